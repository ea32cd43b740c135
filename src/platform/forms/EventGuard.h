#pragma once

#include <exception>
#include <functional>

namespace caretide::forms {

// Runs one event handler. An error that nothing in the handler traps is shown in a message box with its
// number and description, and the rest of that event is abandoned; the program keeps running (the
// runtime the windows were written for ended the program here, losing the nurse's unsent work).
// Every event is guarded on its own, also one that another handler's code sets off (a box's Change
// fired by setting its text): errors never travel through the window toolkit's own code.
void runEvent(const std::function<void()> &handler);

// Runs one step of a routine that goes on past its errors: an error ends the step, shows nothing, and
// the routine's next step runs. Returns whether the step ran to its end.
bool resumeNext(const std::function<void()> &step);

// Shows an error the way runEvent does.
void reportUntrappedError(const std::exception &error);

} // namespace caretide::forms
