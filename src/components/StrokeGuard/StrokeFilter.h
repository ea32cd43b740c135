#pragma once

namespace caretide::StrokeGuard {

// Upper-cases typed keys.
class StrokeFilter {
public:
    // The key code upper-cased (a to z become A to Z; every other code is returned as it came).
    int AllUppers(int keyAscii) const { return (keyAscii >= 'a' && keyAscii <= 'z') ? keyAscii - 32 : keyAscii; }
};

} // namespace caretide::StrokeGuard
