#pragma once

#include <QVariant>
#include <functional>

class QKeyEvent;
class QWidget;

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

    // Whether Enter and Esc in this control may work the window's default and cancel buttons.
    virtual bool passesEnterToDefaultButton() const { return true; }

private:
    friend class forms::Form;
    bool canFire() const;
    forms::Form *m_form = nullptr; // windows live for the whole run
};

} // namespace caretide::controls
