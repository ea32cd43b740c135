#include "platform/controls/Control.h"

#include "platform/forms/EventGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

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

    if (form->KeyPreview)
        forms::runEvent([&] { form->Form_KeyDown(keyCode, shift); });
    if (alive() && keyCode != 0)
        fire(KeyDown, keyCode, shift);
    if (typed != 0 && alive()) {
        if (form->KeyPreview)
            forms::runEvent([&] { form->Form_KeyPress(keyAscii); });
        if (alive() && keyAscii != 0)
            fire(KeyPress, keyAscii);
    }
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
    if (passesEnterToDefaultButton()) {
        QAbstractButton *button = nullptr;
        if (keyAscii == vbKeyReturn)
            button = form->defaultButton();
        else if (keyAscii == vbKeyEscape)
            button = form->cancelButton();
        if (button && button->isEnabled() && button->isVisible()) {
            button->click();
            return true;
        }
    }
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

} // namespace caretide::controls
