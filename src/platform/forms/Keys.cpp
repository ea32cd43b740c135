#include "platform/forms/Keys.h"

#include "platform/forms/VbConstants.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRect>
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
    const QString text = event.text();
    if (text.size() != 1 || text[0].unicode() >= 128)
        return 0;
    const char16_t c = text[0].unicode();
    // The number pad's signs have codes of their own (its "." is not Delete).
    if (event.modifiers() & Qt::KeypadModifier) {
        switch (c) {
        case u'*': return 106;
        case u'+': return 107;
        case u'-': return 109;
        case u'.': return 110;
        case u'/': return 111;
        default: break;
        }
    }
    // A punctuation key has the code of the key, not of its character (the code of "'" is not 39, the
    // Right arrow's): a shifted digit is its digit, the others have the codes of their keys.
    switch (c) {
    case u')': return '0';
    case u'!': return '1';
    case u'@': return '2';
    case u'#': return '3';
    case u'$': return '4';
    case u'%': return '5';
    case u'^': return '6';
    case u'&': return '7';
    case u'*': return '8';
    case u'(': return '9';
    case u';': case u':': return 186;
    case u'=': case u'+': return 187;
    case u',': case u'<': return 188;
    case u'-': case u'_': return 189;
    case u'.': case u'>': return 190;
    case u'/': case u'?': return 191;
    case u'`': case u'~': return 192;
    case u'[': case u'{': return 219;
    case u'\\': case u'|': return 220;
    case u']': case u'}': return 221;
    case u'\'': case u'"': return 222;
    default: return QChar(c).toUpper().unicode();
    }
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
    if (QWidget *next = nextTabStop(from->window(), from, true))
        next->setFocus(Qt::TabFocusReason);
}

bool shownInItsWindow(const QWidget *widget)
{
    return widget && widget->isVisibleTo(widget->window());
}

bool liesInShownPart(const QWidget *widget)
{
    QRect shown = widget->rect();
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget *holder = w->parentWidget();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(holder->parentWidget());
        if (area && area->viewport() == holder)
            shown = holder->rect(); // what a scroll area holds can be scrolled into view
        else
            shown = shown.translated(w->pos()) & holder->rect();
        if (shown.isEmpty())
            return false;
    }
    return !shown.isEmpty();
}

namespace {

// The widget that takes the focus for w: the end of its chain of focus proxies.
QWidget *focusTaker(QWidget *w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

bool isTabStop(QWidget *window, QWidget *w, QWidget *from, bool forward)
{
    if (w->window() != window || !w->isEnabled() || !w->isVisibleTo(window))
        return false;
    QWidget *taker = focusTaker(w);
    if (taker == from || !taker->isEnabled() || (taker->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
        return false;
    // A composite (an editable combo and its line, a date picker and its box) is one stop: it is entered
    // at the widget whose proxy lies the way Tab goes, as the toolkit's own tab order does.
    if (taker != w && (forward ? taker->isAncestorOf(w) : w->isAncestorOf(taker)))
        return false;
    return liesInShownPart(w) && liesInShownPart(taker);
}

} // namespace

QWidget *nextTabStop(QWidget *window, QWidget *from, bool forward)
{
    if (!window || !from)
        return nullptr;
    for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (isTabStop(window, w, from, forward))
            return w;
    }
    return nullptr;
}

} // namespace caretide::forms
