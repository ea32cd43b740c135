#pragma once

#include <functional>

namespace caretide {

// How the program ends when something outside it ends it: its display gone (the X connection broke, as
// when an ssh -X session drops), the session closed (SIGHUP), a request to stop (SIGTERM, or Ctrl+C's
// SIGINT), or an exit() called by a library underneath. None of these waits for the windows: the modal
// loops on the stack are never returned to, so no code after a ShowModal runs on a half-closed window,
// and the window objects are never destroyed, since destroying them under a running modal loop is what
// crashed. Instead, once, a line on the standard error says why, `abandon` gives back what the program
// holds outside itself (the shared connection's open transaction is rolled back), and the process exits.
// A requested stop exits with 0, a lost display or session with 1.
//
// Installed once by the program's start, after the application object is made.
void endOnOutsideRequests(std::function<void()> abandon);

// The program has ended its own way and released its windows: an exit after this is the normal one.
void programEndedNormally();

} // namespace caretide
