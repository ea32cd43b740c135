#pragma once

#include "platform/forms/VbConstants.h"

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <memory>
#include <typeindex>
#include <vector>


namespace caretide::controls {
class Control;
}

namespace caretide::forms {

class FormWindow;

// One window of the program, as the windows were written: the object lives for the whole run, while the
// window itself (its controls and their contents) exists only between Load and Unload. Values the form
// keeps in its own members survive an unload; controls are built afresh at every load. Subclasses build
// their controls in build() and handle the runtime's events by overriding Form_Load, Form_Activate, ...
class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(QString name);
    ~Form() override;

    const QString &name() const { return m_name; }

    // Loading and unloading. Touching a control of an unloaded window loads it: other windows reach
    // controls through loaded() (frmFinal::instance().loaded().txtId).
    // A window whose opening fails (its Form_Load, or the Form_Activate of its first show, raises) does
    // not open half-filled: it unloads, and the error goes on to the code that opened it, whose own trap
    // or event guard tells the nurse. Nothing is left on the screen to save from.
    bool isLoaded() const { return m_window != nullptr; }
    void Load();
    Form &loaded();
    // Builds the window's controls ahead of its first load (while the program waits anyway), so that
    // loading it later runs only its load event. It is not loaded until then.
    void prepare();
    // Runs Form_QueryUnload and Form_Unload; returns false when one of them cancelled. Unloading a window
    // that is not loaded does nothing.
    bool Unload(int unloadMode = vbFormCode);

    // Showing: modeless returns at once; modal returns when the window is hidden or unloaded.
    void Show();
    void ShowModal();
    void Hide();
    bool Visible() const;
    bool isShownModally() const { return m_modalDepth > 0; }

    QString Caption();
    void setCaption(const QString &caption);
    QWidget *window();

    // The control of the given name ("txtUserID", "cmdOption(1)"), or nullptr; loads the window.
    QWidget *control(const QString &name);

    // The window's events. They are public because other windows call some of them directly, as the
    // windows were written to (frmFinal.Form_Load). Form_Initialize runs once, when the object is made.
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int &Cancel, int UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void Form_Unload(int &Cancel) { (void)Cancel; }
    virtual void Form_Resize() {}
    virtual void Form_KeyPress(int &KeyAscii) { (void)KeyAscii; }
    virtual void Form_KeyDown(int &KeyCode, int Shift) { (void)KeyCode; (void)Shift; }
    virtual void Form_KeyUp(int &KeyCode, int Shift) { (void)KeyCode; (void)Shift; }

    // The window sees every key before its controls do (the runtime's KeyPreview).
    bool KeyPreview = false;

    // Return anywhere it has no meaning of its own (not on a button, nor in a box of several lines, nor where
    // a key handler takes it) presses the window's default button. Esc anywhere presses its Close or
    // Cancel before any key handler sees it, as the runtime had it: of the ones the window declared, the
    // first that is shown and enabled now (a window with a Close on each tab page, or a Cancel on a panel
    // it shows at times, declares each); with none to press, Esc is a key like any other. A button, or a
    // picture or label used as one, is pressed as the mouse presses it. Each returns whether a button was
    // pressed.
    bool pressDefaultButton();
    bool pressCancelButton();
    // The button Esc presses now, or nullptr.
    QWidget *cancelButton() const;

    // Whether the window's events may run now (loaded, not being built).
    bool eventsEnabled() const { return isLoaded() && !m_building; }

    // Runs the window's opening again (Form_Load), as a window does after a save to show what is stored
    // now; when it fails, the window goes as at a failed first opening. A window re-runs its own
    // opening through this, never by calling Form_Load itself.
    void reopen();

    // A control that a user control (a composite control of ours) creates inside itself: it is named
    // and belongs to this window like the window's own controls, so its events run under the window's
    // rules (key preview included).
    void adoptUserControlPart(QObject *control, const QString &name) { adopt(control, name); }

    // A button whose click must not run: validation kept the focus from reaching it.
    void blockClick(QWidget *button) { m_blockedClick = button; }
    bool takeBlockedClick(QWidget *button);

Q_SIGNALS:
    void closedModal();

protected:
    // Creates the window's controls on window; runs at every load, before Form_Load.
    virtual void build(QWidget *window) = 0;

    // Creates a control as a child of parent and names it; the member that holds it is cleared when the
    // window unloads, so nothing touches a control of an unloaded window by accident.
    template <class C, class... Args>
    C *add(C *&slot, const QString &name, QWidget *parent, Args &&...args)
    {
        slot = new C(std::forward<Args>(args)..., parent);
        m_clearers.push_back([&slot] { slot = nullptr; });
        adopt(slot, name);
        return slot;
    }

    // The same for one element of a control array: cmdOption(1) goes into cmdOption[1].
    template <class C, class... Args>
    C *addAt(std::vector<C *> &array, int index, const QString &name, QWidget *parent, Args &&...args)
    {
        if (array.size() <= static_cast<size_t>(index))
            array.resize(static_cast<size_t>(index) + 1, nullptr);
        C *control = new C(std::forward<Args>(args)..., parent);
        array[static_cast<size_t>(index)] = control;
        if (m_clearedArrays.insert(static_cast<void *>(&array)).second)
            m_clearers.push_back([&array] { array.clear(); });
        adopt(control, QStringLiteral("%1(%2)").arg(name).arg(index));
        return control;
    }

    void setDefaultButton(QWidget *button) { m_defaultButton = button; }
    void setCancelButton(QWidget *button) { setCancelButtons({button}); }
    void setCancelButtons(std::initializer_list<QWidget *> buttons);

    // Window styles the windows are described with.
    enum class Border { Sizable, FixedSingle, FixedDialog, None };
    void setBorder(Border border, bool controlBox = true, bool minButton = false, bool maxButton = false);
    void setClientSizeTwips(int width, int height);
    void centerOnScreen();
    void setStartMaximized(bool maximized) { m_startMaximized = maximized; }

private:
    friend class FormWindow;
    friend class Forms;
    void adopt(QObject *control, const QString &name);
    void buildWindow();
    void destroyWindow();
    void fireActivate();
    void showWindow();
    // Runs one step of the window's opening; when it raises, the window unloads and the error goes on.
    void open(const std::function<void()> &step);

    QString m_name;
    QPointer<QWidget> m_window; // a FormWindow
    QPointer<QWidget> m_prepared; // built by prepare(), not yet loaded
    QString m_caption;
    bool m_building = false;
    bool m_startMaximized = false;
    bool m_shownOnce = false;
    int m_modalDepth = 0;
    QPointer<QWidget> m_defaultButton;
    std::vector<QPointer<QWidget>> m_cancelButtons;
    QPointer<QWidget> m_blockedClick;
    std::vector<std::function<void()>> m_clearers;
    std::set<void *> m_clearedArrays;
    std::vector<QPointer<QWidget>> m_controls; // in the order they were made
};

// The registry of the program's windows: one object per window class, made on first use and kept for
// the whole run, and the loaded windows in the order they were loaded.
class Forms {
public:
    template <class T>
    static T &get()
    {
        auto &slot = instances()[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>();
            slot->Form_Initialize();
        }
        return static_cast<T &>(*slot);
    }

    // The loaded windows, first loaded first.
    static std::vector<Form *> loadedForms();
    static Form *find(const QString &name);
    // The loaded window that an object of its (a control, a menu item, a menu) belongs to, or nullptr.
    static Form *owning(const QObject *object);

    // Unloads every window without running its events and deletes every window object; the program's
    // last act, and the end of every test.
    static void releaseAll();

    // The window that is active now (the last one shown and not yet closed).
    static Form *activeForm();

    // Called, once control is back in the event loop, when a window has gone and none is left on the
    // screen: the program then ends.
    static void setOnLastWindowGone(std::function<void()> handler);

private:
    friend class Form;
    static std::map<std::type_index, std::unique_ptr<Form>> &instances();
    static std::vector<QPointer<Form>> &loadOrder();
    static std::vector<QPointer<Form>> &shownStack();
    static void windowGone();
};

// While a window opened over the one that holds the input lives (a modal window, a message box), this
// remembers that window and its control with the focus, the control that opened the new one. When it goes
// (or giveBack() is called), the input goes back to that window and the focus to that control, or, when
// the control is no longer shown and enabled, to the window's first control: the nurse goes on where she
// was, by keys, with or without a window manager to hand the input back. A window that went meanwhile
// hands it to the window now on top. Where nothing held the input, nothing is given back.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn() { giveBack(); }
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;
    void giveBack();

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
    bool m_held = false;
};

// The base of a window class: FormOf<frmSplash> gives frmSplash::instance(). Windows that share a set of
// controls and their handlers derive through a common base of their own (Base, itself a Form).
template <class T, class Base = Form>
class FormOf : public Base {
public:
    static T &instance() { return Forms::get<T>(); }
    // Loads the window if need be and returns it as itself (frmFinal::instance().loaded().txtId).
    T &loaded()
    {
        this->Load();
        return static_cast<T &>(*this);
    }

protected:
    using Base::Base;
};

} // namespace caretide::forms
