#pragma once

class QKeyEvent;
class QWidget;

namespace caretide::forms {

// The runtime's view of a key: KeyDown's key code and shift state, and KeyPress's character code
// (0 when the key types no character).
int keyCodeOf(const QKeyEvent &event);
int shiftOf(const QKeyEvent &event);
int keyAsciiOf(const QKeyEvent &event);

// "Send a Tab keystroke": queued like the runtime's SendKeys, so the handler that sends it returns
// first; then the focus moves on from whatever control of origin's window holds it.
void SendTab(QWidget *origin);

// Moves the focus on to the next control in tab order at once.
void focusNext(QWidget *from);

// The control Tab (forward) or Shift+Tab moves the focus to from `from` (a control of `window`, or the
// window itself), or nullptr when there is none. Tab stops only where a click could fall: on a control
// that takes the focus from Tab, enabled, shown, and lying at least partly in the shown part of its
// window (not below the window's lower edge, nor outside the frame or panel that holds it). Every Tab of
// a window goes this way, and so does SendTab.
QWidget *nextTabStop(QWidget *window, QWidget *from, bool forward);

// Whether the widget is shown within its window: neither it nor anything it lies in (a tab page that is
// not the current one, a frame) is hidden. Its window itself need not be on the screen yet.
bool shownInItsWindow(const QWidget *widget);

// Whether any of the widget lies in the shown part of its window: its rectangle, cut by the rectangle of
// every widget it lies in up to the window's own, is not empty.
bool liesInShownPart(const QWidget *widget);

} // namespace caretide::forms
