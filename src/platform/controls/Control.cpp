#include "platform/controls/Control.h"

#include "platform/forms/EventGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace caretide::controls {

Control::~Control() = default;

namespace {
// A key the widget had no use for (F3 in a text box) would travel on to the window, whose preview has
// already seen it. Keys with Ctrl or Alt still go on, for the containers that use them (the tabs).
void keepFromWindow(QKeyEvent *event)
{
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        event->accept();
}
} // namespace

bool Control::canFire() const
{
    return m_form && m_form->eventsEnabled();
}

void Control::fire(const std::function<void()> &handler)
{
    if (!handler || !canFire())
        return;
    forms::runEvent(handler);
}

void Control::SetFocus()
{
    widget()->setFocus(Qt::OtherFocusReason);
}

QString Control::ToolTipText()
{
    return widget()->toolTip();
}

void Control::setToolTipText(const QString &text)
{
    widget()->setToolTip(text);
}

bool Control::firePress(int &keyAscii)
{
    QPointer<QWidget> self(widget());
    QPointer<forms::Form> form(m_form);
    const auto alive = [&] { return self && form && form->eventsEnabled(); };
    if (form->KeyPreview)
        forms::runEvent([&] { form->Form_KeyPress(keyAscii); });
    if (alive() && keyAscii != 0)
        fire(KeyPress, keyAscii);
    return alive();
}

bool Control::deliverKeyPress(QKeyEvent *event, const std::function<void(QKeyEvent *)> &defaultAction)
{
    event->accept(); // keys never travel on to the controls around this one
    if (!canFire()) {
        defaultAction(event);
        return true;
    }
    QPointer<QWidget> self(widget());
    QPointer<forms::Form> form(m_form);
    const auto alive = [&] { return self && form && form->eventsEnabled(); };

    int keyCode = forms::keyCodeOf(*event);
    const int keyCodeBefore = keyCode;
    const int shift = forms::shiftOf(*event);
    const int typed = forms::keyAsciiOf(*event);
    int keyAscii = typed;

    // Esc is the window's Close before it is a key: no key handler sees it while a Close can be pressed
    // (a box's key filter that drops what is not a digit drops no way out), as the runtime had it.
    if (typed == vbKeyEscape && form->pressCancelButton())
        return true;
    if (form->KeyPreview)
        forms::runEvent([&] { form->Form_KeyDown(keyCode, shift); });
    if (alive() && keyCode != 0)
        fire(KeyDown, keyCode, shift);
    // Ctrl+Tab and Ctrl+Shift+Tab belong to the tab control the control lies in, from whatever control
    // of its pages has the focus (a date picker would take them for its own fields).
    if (alive() && keyCode == vbKeyTab && (shift & vbCtrlMask)) {
        event->ignore();
        return false;
    }
    if (typed != 0 && alive())
        firePress(keyAscii);
    // A KeyDown handler cancels the key by zeroing its code; a character that has no key code of its
    // own (a letter outside ASCII, such as the "ñ" of Peña) is still typed.
    const bool cancelled = keyCode == 0 && (keyCodeBefore != 0 || typed == 0);
    if (!alive() || cancelled || (typed != 0 && keyAscii == 0))
        return false;

    if (keyAscii != typed) {
        // The handler typed another character in place of this one.
        const QString text(QChar(static_cast<char16_t>(keyAscii)));
        QKeyEvent replaced(QEvent::KeyPress, keyAscii >= 'a' && keyAscii <= 'z' ? keyAscii - 32 : keyAscii,
                           event->modifiers(), text);
        defaultAction(&replaced);
        return true;
    }
    if (keyAscii == vbKeyReturn && passesEnterToDefaultButton() && form->pressDefaultButton())
        return true;
    defaultAction(event);
    keepFromWindow(event);
    return true;
}

void Control::deliverKeyRelease(QKeyEvent *event, const std::function<void(QKeyEvent *)> &defaultAction)
{
    event->accept();
    if (!canFire()) {
        defaultAction(event);
        return;
    }
    int keyCode = forms::keyCodeOf(*event);
    const int shift = forms::shiftOf(*event);
    if (m_form->KeyPreview)
        forms::runEvent([&] { m_form->Form_KeyUp(keyCode, shift); });
    if (keyCode != 0 && m_form && m_form->eventsEnabled())
        fire(KeyUp, keyCode, shift);
    defaultAction(event);
    keepFromWindow(event);
}

namespace {

bool isLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

} // namespace

bool isLineReturn(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
           && !event->isAutoRepeat();
}

bool typedByKeys(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isPrint(c) || category == QChar::Other_Format || category == QChar::Other_PrivateUse;
}

void Control::typeText(const QString &text, bool multiLine, const TypeCharacter &type)
{
    const QList<uint> characters = text.toUcs4();
    QPointer<QWidget> self(widget());
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        QString character;
        int keyAscii = 0;
        if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < characters.size() && characters[i + 1] == u'\n')
                ++i; // one line break
            if (!multiLine)
                continue;
            character = QStringLiteral("\n");
            keyAscii = vbKeyReturn;
        } else if (typedByKeys(c)) {
            character = QString::fromUcs4(&c, 1);
            // A typed key hands its handlers the first unit of its text, so a letter beyond the basic
            // plane meets them as its high surrogate here too.
            keyAscii = character[0].unicode();
        } else {
            continue;
        }
        const int original = keyAscii;
        if (canFire() && !firePress(keyAscii))
            return;
        if (!self)
            return;
        if (keyAscii != original) {
            const auto replacement = static_cast<char32_t>(keyAscii);
            if (keyAscii <= 0 || !typedByKeys(replacement))
                continue; // swallowed, or a key rather than a character
            character = QString::fromUcs4(&replacement, 1);
        }
        if (!type(character))
            return;
    }
}

void keepDropACopy(QWidget *box, QDropEvent *event)
{
    auto *source = qobject_cast<QWidget *>(event->source());
    const bool fromTheBox = source && (source == box || box->isAncestorOf(source));
    if (event->isAccepted() && !fromTheBox)
        event->setDropAction(Qt::CopyAction);
}

void Control::deliverInputMethod(QInputMethodEvent *event, const std::function<void(QInputMethodEvent *)> &defaultAction,
                                 const std::function<void(const QString &)> &typePasted)
{
    if (event->commitString().isEmpty()) {
        defaultAction(event);
        return;
    }
    QPointer<QWidget> self(widget());
    QInputMethodEvent replaced;
    replaced.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    defaultAction(&replaced);
    typePasted(event->commitString());
    if (!self)
        return;
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    defaultAction(&composing);
    event->accept();
}

void Control::fireChange(const std::function<void()> &change)
{
    if (m_changeHeld > 0) {
        m_heldChange = &change;
        return;
    }
    fire(change);
}

Control::OneChange::OneChange(Control &control) : m_control(control), m_widget(control.widget())
{
    ++m_control.m_changeHeld;
}

Control::OneChange::~OneChange()
{
    if (!m_widget || --m_control.m_changeHeld > 0)
        return;
    if (const std::function<void()> *change = std::exchange(m_control.m_heldChange, nullptr))
        m_control.fire(*change);
}

} // namespace caretide::controls
