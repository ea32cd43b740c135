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

} // namespace caretide::forms
