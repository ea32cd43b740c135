#include "platform/forms/Form.h"

#include "platform/ProgramState.h"
#include "platform/controls/AccessibleControls.h"
#include "platform/controls/Control.h"
#include "platform/controls/Timer.h"
#include "platform/db/Connection.h"
#include "platform/forms/AccessibleNames.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Look.h"
#include "platform/forms/ModalSeam.h"
#include "platform/forms/Twips.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace caretide::forms {

// The top-level widget of a loaded window.
class FormWindow final : public QWidget {
public:
    explicit FormWindow(Form *form) : QWidget(nullptr), m_form(form) {}

    Form *form() const { return m_form; }
    // Moves the focus on from a control that has it but is not shown.
    void moveFocusOn() { focusNextPrevChild(true); }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The window frame's close button asks the window, which may refuse.
        event->ignore();
        QPointer<Form> form(m_form);
        runEvent([form] {
            if (form)
                form->Unload(vbFormControlMenu);
        });
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (m_form->eventsEnabled())
            runEvent([this] { m_form->Form_Resize(); });
    }

    // Keys that no control took: those typed with the focus on the window itself or on a part of a
    // control that is not one of ours (a tab strip, a date picker's button).
    void keyPressEvent(QKeyEvent *event) override
    {
        event->accept();
        if (!m_form->eventsEnabled())
            return;
        QPointer<Form> form(m_form);
        int keyCode = keyCodeOf(*event);
        int keyAscii = keyAsciiOf(*event);
        // As from a control (Control::deliverKeyPress): Esc presses the Close before any handler sees it.
        if (keyAscii == vbKeyEscape && form->pressCancelButton())
            return;
        if (form->KeyPreview) {
            runEvent([&] { form->Form_KeyDown(keyCode, shiftOf(*event)); });
            if (form && form->eventsEnabled() && keyAscii != 0)
                runEvent([&] { form->Form_KeyPress(keyAscii); });
        }
        if (!form || !form->eventsEnabled() || keyCode == 0)
            return;
        if (keyAscii == vbKeyReturn)
            form->pressDefaultButton();
    }

    void keyReleaseEvent(QKeyEvent *event) override
    {
        event->accept();
        if (!m_form->eventsEnabled() || !m_form->KeyPreview)
            return;
        int keyCode = keyCodeOf(*event);
        runEvent([&] { m_form->Form_KeyUp(keyCode, shiftOf(*event)); });
    }

    // Every Tab and Shift+Tab of the window comes here: it stops only where a click could fall, never on
    // a control outside the shown part of the window. So does the toolkit when it hides the control that
    // has the focus (its tab page, its frame), and a focus given to a control not shown: the window holds
    // the focus until what is shown in its stead is (a page switched in comes after the one switched out),
    // then, unless that took it, the next control shown after the hidden one has it. The focus never rests
    // where nothing is seen, nor passes through a box on its way, whose check would run for a box the nurse
    // never entered.
    bool focusNextPrevChild(bool next) override
    {
        QWidget *from = focusWidget() ? focusWidget() : this;
        if (from != this && !shownInItsWindow(from)) {
            setFocus(Qt::OtherFocusReason);
            QTimer::singleShot(0, this, [this, hidden = QPointer<QWidget>(from)] {
                QWidget *focus = focusWidget();
                if (focus && focus != this && shownInItsWindow(focus))
                    return;
                if (QWidget *to = nextTabStop(this, hidden ? hidden.data() : this, true))
                    to->setFocus(Qt::TabFocusReason);
            });
            return true;
        }
        if (QWidget *to = nextTabStop(this, from, next))
            to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    Form *m_form;
};

namespace {

// What assistive tools are told of a window: a main window (sizable, or filling the screen) or a dialog,
// modal while it is shown modally, named by its caption or, without one, by its heading.
class FormWindowAccessible final : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(FormWindow *window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        return widget()->windowType() == Qt::Dialog && !widget()->isMaximized() ? QAccessible::Dialog : QAccessible::Window;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? windowNameOf(widget()) : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *formWindowInterface(const QString &, QObject *object)
{
    auto *window = dynamic_cast<FormWindow *>(object);
    return window ? new FormWindowAccessible(window) : nullptr;
}

void useFormWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(formWindowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

// The control a widget is or is a part of (a tab control's strip, a combo's line), or nullptr.
controls::Control *controlOwning(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto *control = dynamic_cast<controls::Control *>(w))
            return control;
    return nullptr;
}

// Focus moves are where validation and the focus events happen. A check keeps the focus only in a
// control that is shown: a box that a page switch, a frame or its own window's code hid has lost the
// focus to what is shown, whatever its check would say, and the focus never rests where nothing is seen.
void onFocusChanged(QWidget *old, QWidget *now)
{
    auto *leaving = dynamic_cast<controls::Control *>(old);
    auto *entering = dynamic_cast<controls::Control *>(now);
    static bool refocusing = false;
    if (refocusing)
        return;
    if (leaving && now && leaving->form() && leaving->form()->eventsEnabled() && old->window() == now->window() && shownInItsWindow(old)) {
        const controls::Control *causes = controlOwning(now);
        const bool validates = causes ? causes->CausesValidation : true;
        if (validates && leaving->Validate) {
            bool cancel = false;
            QPointer<QWidget> held(old);
            leaving->fire(leaving->Validate, cancel);
            if (cancel && held && shownInItsWindow(held)) {
                leaving->form()->blockClick(now);
                refocusing = true;
                held->setFocus(Qt::OtherFocusReason);
                refocusing = false;
                return;
            }
        }
    }
    if (leaving && leaving->LostFocus)
        leaving->fire(leaving->LostFocus);
    if (entering) {
        if (entering->form())
            entering->form()->blockClick(nullptr);
        if (entering->GotFocus)
            entering->fire(entering->GotFocus);
    }
    // Code that gives the focus to a control not shown (on a page that is not the current one, in a hidden
    // frame) gives it to the next control that is.
    if (now && now == QApplication::focusWidget() && !shownInItsWindow(now))
        if (auto *window = dynamic_cast<FormWindow *>(now->window()))
            window->moveFocusOn();
}

void watchFocus()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &onFocusChanged);
}

// While a statement waits for another station (a lock held elsewhere), every window shows the busy
// cursor: the program takes no input until the statement ends, and the nurse sees that it is waiting.
void showStatementWaits()
{
    static bool showing = false;
    if (showing || !qApp)
        return;
    showing = true;
    db::setWaitObserver([](bool waiting) {
        if (waiting)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}

} // namespace

Form::Form(QString name) : m_name(std::move(name))
{
    setObjectName(m_name);
}

Form::~Form()
{
    delete m_window.data();
    delete m_prepared.data();
}

void Form::adopt(QObject *control, const QString &name)
{
    control->setObjectName(name);
    if (auto *widget = qobject_cast<QWidget *>(control)) {
        widget->setAccessibleDescription(name);
        m_controls.push_back(widget);
    }
    if (auto *c = dynamic_cast<controls::Control *>(control))
        c->m_form = this;
    else if (auto *t = qobject_cast<controls::Timer *>(control))
        t->m_form = this;
}

void Form::buildWindow()
{
    applyWindowsLook();
    watchFocus();
    controls::useControlAccessibility();
    useFormWindowAccessibility();
    showStatementWaits();
    m_building = true;
    m_window = new FormWindow(this);
    m_window->setObjectName(m_name);
    m_window->setAccessibleDescription(m_name);
    m_window->setWindowTitle(m_caption);
    try {
        build(m_window);
    } catch (...) {
        m_building = false;
        destroyWindow();
        throw;
    }
    m_building = false;
    for (const QPointer<QWidget> &w : m_controls)
        if (auto *control = dynamic_cast<controls::Control *>(w.data()))
            control->handlersSet();
}

void Form::prepare()
{
    if (isLoaded() || m_prepared)
        return;
    buildWindow();
    m_prepared = m_window;
    m_window = nullptr;
}

void Form::Load()
{
    if (isLoaded())
        return;
    if (m_prepared) {
        m_window = m_prepared;
        m_prepared = nullptr;
    } else {
        buildWindow();
    }
    Forms::loadOrder().push_back(this);
    QPointer<Form> self(this);
    open([this] { Form_Load(); });
    if (self && isLoaded())
        nameControlsForScreenReaders(m_controls);
}

void Form::reopen()
{
    if (isLoaded())
        open([this] { Form_Load(); });
}

void Form::open(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
        // What the opening read or wrote before it failed is not all the window would show: a list
        // half-filled, a date never set, a Save left on. The window goes without asking (nothing was
        // entered in it to lose), its unload still resetting what it keeps.
        if (isLoaded()) {
            int cancel = 0;
            resumeNext([&] { Form_Unload(cancel); });
            if (isLoaded())
                destroyWindow();
        }
        throw;
    }
}

Form &Form::loaded()
{
    Load();
    return *this;
}

bool Form::Unload(int unloadMode)
{
    if (!isLoaded())
        return true;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel != 0 || !isLoaded())
        return !isLoaded();
    Form_Unload(cancel);
    if (cancel != 0 || !isLoaded())
        return !isLoaded();
    destroyWindow();
    return true;
}

void Form::destroyWindow()
{
    auto &order = Forms::loadOrder();
    order.erase(std::remove(order.begin(), order.end(), QPointer<Form>(this)), order.end());
    auto &shown = Forms::shownStack();
    shown.erase(std::remove(shown.begin(), shown.end(), QPointer<Form>(this)), shown.end());

    QWidget *window = m_window;
    m_window = nullptr;
    for (auto &clear : m_clearers)
        clear();
    m_clearers.clear();
    m_clearedArrays.clear();
    m_controls.clear();
    m_defaultButton = nullptr;
    m_cancelButtons.clear();
    m_blockedClick = nullptr;
    m_shownOnce = false;
    if (window) {
        window->hide();
        // Later: the handler that unloads the window may be running in one of its controls.
        window->deleteLater();
    }
    if (m_modalDepth > 0)
        Q_EMIT closedModal();
    Forms::windowGone();
}

void Form::Show()
{
    Load();
    if (!m_window->isHidden()) {
        m_window->raise();
        return;
    }
    showWindow();
}

void Form::showWindow()
{
    if (m_startMaximized) {
        // Where no window manager maximizes it (a kiosk session, a bare X server), the window takes the
        // screen's working area itself, so it covers the windows under it as it does elsewhere.
        if (QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen())
            m_window->setGeometry(screen->availableGeometry());
        m_window->showMaximized();
    } else
        m_window->show();
    Forms::shownStack().push_back(this);
    m_window->activateWindow();
    if (m_shownOnce || !eventsEnabled()) {
        fireActivate();
        return;
    }
    // The first Activate is part of the opening: a window that fills itself there does not stay open
    // half-filled either.
    m_shownOnce = true;
    open([this] { Form_Activate(); });
}

void Form::ShowModal()
{
    Load();
    // A window that unloaded itself while loading (nothing to show) is not shown: its opener goes on.
    if (!isLoaded())
        return;
    FocusReturn focusBack;
    ++m_modalDepth;
    m_window->setWindowModality(Qt::ApplicationModal);
    QPointer<Form> self(this);
    try {
        showWindow();
    } catch (...) {
        if (self)
            --m_modalDepth;
        throw;
    }

    if (self && isLoaded() && !m_window->isHidden() && !ModalSeam::drive(*this)) {
        QEventLoop loop;
        connect(this, &Form::closedModal, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
    }
    if (!self)
        return;
    --m_modalDepth;
    if (m_window)
        m_window->setWindowModality(Qt::NonModal);
    auto &shown = Forms::shownStack();
    shown.erase(std::remove(shown.begin(), shown.end(), QPointer<Form>(this)), shown.end());
    // Back from a modal window: the window under it is active again, its focus where it was before the
    // activation's own work moves it.
    focusBack.giveBack();
    if (Form *under = Forms::activeForm(); under && under->isLoaded() && under->Visible())
        under->fireActivate();
}

void Form::Hide()
{
    if (!m_window || m_window->isHidden())
        return;
    m_window->hide();
    auto &shown = Forms::shownStack();
    shown.erase(std::remove(shown.begin(), shown.end(), QPointer<Form>(this)), shown.end());
    if (m_modalDepth > 0)
        Q_EMIT closedModal();
    Forms::windowGone();
}

bool Form::Visible() const
{
    return m_window && !m_window->isHidden();
}

QString Form::Caption()
{
    Load();
    return m_window->windowTitle();
}

void Form::setCaption(const QString &caption)
{
    if (m_building) {
        m_caption = caption; // the design caption, which every load starts from
        m_window->setWindowTitle(caption);
        return;
    }
    Load();
    m_window->setWindowTitle(caption);
}

QWidget *Form::window()
{
    Load();
    return m_window;
}

QWidget *Form::control(const QString &name)
{
    Load();
    if (name == m_name)
        return m_window;
    return m_window->findChild<QWidget *>(name);
}

namespace {

// Whether the nurse could press the button now, in its shown window.
bool mayPress(const QWidget *button)
{
    return button && button->isVisible() && button->isEnabled();
}

// Presses the button as the mouse does: the focus moves to a button first (the check of the box it leaves
// runs and may keep it, and the click with it), then it is clicked; a picture or label used as a button
// runs its click where the focus is.
bool press(QWidget *button)
{
    if (!mayPress(button))
        return false;
    if ((button->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
        button->setFocus(Qt::MouseFocusReason);
    if (auto *control = dynamic_cast<controls::Control *>(button); control && control->actsOnClick()) {
        control->pressAsClicked();
        return true;
    }
    if (auto *clickable = qobject_cast<QAbstractButton *>(button)) {
        clickable->click();
        return true;
    }
    return false;
}

} // namespace

void Form::setCancelButtons(std::initializer_list<QWidget *> buttons)
{
    for (QWidget *button : buttons)
        m_cancelButtons.emplace_back(button);
}

QWidget *Form::cancelButton() const
{
    for (const QPointer<QWidget> &button : m_cancelButtons)
        if (mayPress(button))
            return button;
    return nullptr;
}

bool Form::pressCancelButton()
{
    return press(cancelButton());
}

bool Form::pressDefaultButton()
{
    return press(m_defaultButton);
}

bool Form::takeBlockedClick(QWidget *button)
{
    if (m_blockedClick && m_blockedClick == button) {
        m_blockedClick = nullptr;
        return true;
    }
    return false;
}

void Form::setBorder(Border border, bool controlBox, bool minButton, bool maxButton)
{
    Qt::WindowFlags flags = (border == Border::Sizable) ? Qt::Window : Qt::Dialog;
    if (border == Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (border == Border::FixedSingle || border == Border::FixedDialog)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    m_window->setWindowFlags(flags);
}

void Form::setClientSizeTwips(int width, int height)
{
    m_window->resize(twipsToPixels(width), twipsToPixels(height));
}

void Form::centerOnScreen()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        m_window->move(area.center() - QPoint(m_window->width() / 2, m_window->height() / 2));
    }
}

void Form::fireActivate()
{
    if (!eventsEnabled())
        return;
    m_shownOnce = true;
    runEvent([this] { Form_Activate(); });
}

// ---- FocusReturn ----

FocusReturn::FocusReturn() : m_window(QApplication::activeWindow()), m_control(QApplication::focusWidget()), m_held(m_window != nullptr)
{
}

void FocusReturn::giveBack()
{
    if (!std::exchange(m_held, false))
        return;
    QWidget *window = m_window && m_window->isVisible() ? m_window.data() : nullptr;
    if (!window)
        if (Form *top = Forms::activeForm())
            window = top->window();
    if (!window || !window->isVisible())
        return;
    // Where the input already is back (the toolkit handed it over), it stays.
    QWidget *focus = QApplication::focusWidget();
    if (QApplication::activeWindow() == window && focus && focus->window() == window && shownInItsWindow(focus))
        return;
    QWidget *control = m_control && m_control->window() == window && m_control->isVisible() && m_control->isEnabled() ? m_control.data()
                                                                                                                      : nextTabStop(window, window, true);
    window->activateWindow();
    (control ? control : window)->setFocus(Qt::ActiveWindowFocusReason);
}

// ---- Forms ----

// The registry is never destroyed by the exit handlers: an exit() from under a running modal loop must
// not destroy the windows that loop runs on. The program's own end empties it (releaseAll).
std::map<std::type_index, std::unique_ptr<Form>> &Forms::instances()
{
    static auto *map = new std::map<std::type_index, std::unique_ptr<Form>>;
    return *map;
}

std::vector<QPointer<Form>> &Forms::loadOrder()
{
    static auto *order = new std::vector<QPointer<Form>>;
    return *order;
}

std::vector<QPointer<Form>> &Forms::shownStack()
{
    static auto *stack = new std::vector<QPointer<Form>>;
    return *stack;
}

std::vector<Form *> Forms::loadedForms()
{
    std::vector<Form *> forms;
    for (const QPointer<Form> &f : loadOrder())
        if (f && f->isLoaded())
            forms.push_back(f);
    return forms;
}

Form *Forms::find(const QString &name)
{
    for (auto &[type, form] : instances())
        if (form->name() == name)
            return form.get();
    return nullptr;
}

Form *Forms::owning(const QObject *object)
{
    // Up the object tree, not the widget tree: a menu's popup is a window of its own.
    for (const QObject *o = object; o; o = o->parent())
        for (auto &[type, form] : instances())
            if (form->m_window && form->m_window.data() == o)
                return form.get();
    return nullptr;
}

Form *Forms::activeForm()
{
    auto &stack = shownStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it && (*it)->Visible())
            return *it;
    return nullptr;
}

namespace {
std::function<void()> lastWindowGone;
const ProgramStateReset lastWindowGoneReset([] { lastWindowGone = nullptr; });
} // namespace

void Forms::setOnLastWindowGone(std::function<void()> handler)
{
    lastWindowGone = std::move(handler);
}

void Forms::windowGone()
{
    if (!lastWindowGone)
        return;
    // Checked later: the code that closed this window may be about to show the next one.
    QTimer::singleShot(0, qApp, [] {
        for (Form *form : loadedForms())
            if (form->Visible())
                return;
        if (lastWindowGone)
            lastWindowGone();
    });
}

void Forms::releaseAll()
{
    for (auto &[type, form] : instances())
        if (form->isLoaded())
            form->destroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    instances().clear();
    loadOrder().clear();
    shownStack().clear();
}

} // namespace caretide::forms
