#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>

class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;

namespace caretide::forms {
class Form;
}

namespace caretide::controls {

// What every control of a window has besides its own kind: the key, focus and validation events of the
// runtime, its Tag, and the window it belongs to. Handlers are plain functions set by the window when it
// builds its controls (txtUserID->KeyPress = [this](int &k) { txtUserID_KeyPress(k); }); each runs under
// the untrapped-error rule, and none runs while the window is being built or after it has unloaded.
class Control {
public:
    virtual ~Control();

    std::function<void(int &KeyAscii)> KeyPress;           // 0 swallows the key; another code replaces it
    std::function<void(int &KeyCode, int Shift)> KeyDown;  // 0 cancels the key's own action
    std::function<void(int &KeyCode, int Shift)> KeyUp;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(bool &Cancel)> Validate;            // runs when the focus leaves for a control that causes validation

    bool CausesValidation = true;
    QVariant Tag;

    forms::Form *form() const { return m_form; }
    virtual QWidget *widget() = 0;

    // Gives the control the focus. (Visible and Enabled are the widget's own setVisible, isHidden,
    // setEnabled and isEnabled.)
    void SetFocus();
    QString ToolTipText();
    void setToolTipText(const QString &text);

    // Runs a handler of this control under the event rules above.
    void fire(const std::function<void()> &handler);
    template <typename... Args, typename... Values>
    void fire(const std::function<void(Args...)> &handler, Values &&...values)
    {
        if (handler)
            fire(std::function<void()>([&] { handler(std::forward<Values>(values)...); }));
    }

    // Where the control's key presses come in: runs the window's key preview and the control's own key
    // events, then the key's default action (given) unless a handler swallowed it; replaced characters
    // are typed in place of the original. Returns whether the default action ran.
    bool deliverKeyPress(QKeyEvent *event, const std::function<void(QKeyEvent *)> &defaultAction);
    void deliverKeyRelease(QKeyEvent *event, const std::function<void(QKeyEvent *)> &defaultAction);

    // Text that comes by another road than a typed key (a paste, a drop, an input method): each
    // character passes the window's key preview and the control's KeyPress as if it were typed, and
    // `type` puts what passes (or what a handler typed in its place) into the box. A box then holds only
    // what its key handlers allow, whatever road the text took. Characters no key types into a box
    // (Tab, control characters) are left out; a line break is typed as Enter where the box takes several
    // lines and left out elsewhere. `type` returns false once the box is full, which ends the typing, as
    // does a handler that unloads the window.
    using TypeCharacter = std::function<bool(const QString &character)>;
    void typeText(const QString &text, bool multiLine, const TypeCharacter &type);
    // An input method's event: its committed text goes to typePasted (the box's own road for text that
    // comes at once, which types it as above); the rest of it (a range it replaces, the text still being
    // composed) goes to the widget's own handling.
    void deliverInputMethod(QInputMethodEvent *event, const std::function<void(QInputMethodEvent *)> &defaultAction,
                            const std::function<void(const QString &)> &typePasted);

    // Runs the control's Change handler, unless a OneChange of the control lives: then the first change
    // waits for its end.
    void fireChange(const std::function<void()> &change);
    // While one lives, the changes of the control raise one Change when it ends: text that comes at once
    // (a paste) is one change of the box, however many characters its key handlers see.
    class OneChange {
    public:
        explicit OneChange(Control &control);
        ~OneChange();
        OneChange(const OneChange &) = delete;
        OneChange &operator=(const OneChange &) = delete;

    private:
        Control &m_control;
        QPointer<QWidget> m_widget; // the control goes with its widget
    };

    // Whether Enter in this control may work the window's default button: it has a meaning of its own in
    // some (a button, a box of several lines). Esc works the cancel button from every control.
    virtual bool passesEnterToDefaultButton() const { return true; }

    // What the mouse does on the control beyond the toolkit's own work: a click that runs a handler of the
    // window (a picture or label used as a button), a double-click on a line that does (a grid's or a
    // list's). Such a control offers the same work to the keys and to assistive tools: a control that acts
    // on a click takes the focus in tab order, Space and Enter press it and tools see a button; Return on a
    // line, and a tool's activate action on it, double-click it.
    virtual bool actsOnClick() const { return false; }
    virtual bool actsOnLineDoubleClick() const { return false; }
    // The work of a click, as the mouse does it; once per press (runPress).
    virtual void pressAsClicked() {}
    // Called once the window has built the control and set its handlers.
    virtual void handlersSet() {}

private:
    friend class forms::Form;
    bool canFire() const;
    // The window's key preview, then this control's KeyPress, for one character; false when the window
    // went away meanwhile.
    bool firePress(int &keyAscii);
    forms::Form *m_form = nullptr; // windows live for the whole run
    int m_changeHeld = 0;
    const std::function<void()> *m_heldChange = nullptr;
};

// Whether the key is Return (or the number pad's Enter) without Ctrl or Alt: on a line whose double-click
// does work, it does that work.
bool isLineReturn(const QKeyEvent *event);

// Whether a key can type the character into a box: printable characters, and the invisible ones that shape
// the text around them (the marks of writing direction, the joiner that makes one emoji of several), which
// the toolkit's boxes take from a key as well; private-use characters too.
bool typedByKeys(char32_t c);

// A drop from elsewhere is copied, never moved, so that what a box's key handlers refuse stays where it
// came from; a move within the box itself stays a move.
void keepDropACopy(QWidget *box, QDropEvent *event);

} // namespace caretide::controls
