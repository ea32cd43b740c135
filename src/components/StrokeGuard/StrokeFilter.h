#pragma once

namespace caretide::StrokeGuard {

// The key filter: entry boxes that take capitals only pass their typed keys through it.
class StrokeFilter {
public:
    // The character code to type instead of keyAscii: a lower-case letter becomes its capital ("a" to
    // "A", "ñ" to "Ñ"); every other code, and a letter whose capital is not one character, comes back as
    // it came.
    int AllUppers(int keyAscii) const;
};

} // namespace caretide::StrokeGuard
