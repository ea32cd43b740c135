#include "platform/forms/Keys.h"

#include "platform/forms/VbConstants.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace caretide::forms {

int keyCodeOf(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // same codes
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    default:
        break;
    }
    // Punctuation keys: the code of their character, as near as the runtime's own codes go.
    const QString text = event.text();
    if (text.size() == 1 && text[0].unicode() < 128)
        return text[0].toUpper().unicode();
    return 0;
}

int shiftOf(const QKeyEvent &event)
{
    int shift = 0;
    if (event.modifiers() & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (event.modifiers() & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (event.modifiers() & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

int keyAsciiOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    const char16_t c = text[0].unicode();
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    return c < 32 && c != 8 && c != 13 && c != 27 ? 0 : c;
}

void SendTab(QWidget *origin)
{
    QPointer<QWidget> window = origin ? origin->window() : nullptr;
    QTimer::singleShot(0, qApp, [window] {
        QWidget *target = QApplication::focusWidget();
        if (window && (!target || target->window() != window))
            target = window->focusWidget();
        focusNext(target);
    });
}

void focusNext(QWidget *from)
{
    if (!from)
        return;
    QWidget *window = from->window();
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == window && w->isEnabled() && w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace caretide::forms
