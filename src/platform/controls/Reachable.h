#pragma once

#include <functional>

class QObject;
class QWidget;

namespace caretide::controls {

// Whether keys and mouse could reach a control at this moment: it is shown (with every widget it lies
// in, so not on a tab page that is not the current one, nor in a window not on the screen), enabled
// (with every frame and page it lies in), and in the window that holds the input: while a modal window
// is open, only that window and what it opened. Every other road to a control (an assistive tool
// through the accessibility interface) acts on it only when this holds.
bool reachableNow(const QWidget *control);

// A button's work runs once for each press. From the press until its handler has returned the button
// takes no further press by any road (a press behind a dialog that the handler opened, an assistive
// tool's), and tells assistive tools that it is unavailable. Runs the work and returns true, or runs
// nothing and returns false while a press of the same button is at work.
bool runPress(QObject *button, const std::function<void()> &work);
bool pressAtWork(const QObject *button);

} // namespace caretide::controls
