#pragma once

class QApplication;

namespace caretide {

// The program's life inside its application object: the look, how it ends (its last window gone, or
// something outside ending it), Main, and the event loop for as long as a window is on the screen, then
// the windows and components released. Returns the program's exit status.
int runProgram(QApplication &app);

} // namespace caretide
