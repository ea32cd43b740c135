#include "platform/Error.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Timer.h"
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"
#include "platform/forms/ModalSeam.h"
#include "platform/forms/MsgBox.h"
#include "support/FormTesting.h"
#include "support/TestDatabase.h"

#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QCursor>
#include <gtest/gtest.h>

namespace caretide::forms {
namespace {

using controls::CheckBox;
using controls::CommandButton;
using controls::TabControl;
using controls::TextBox;

// A window with a little of everything, and counters for what happened to it.
class frmProbe : public FormOf<frmProbe> {
public:
    frmProbe() : FormOf("frmProbe") {}

    TextBox *txtName = nullptr;
    TextBox *txtCode = nullptr;
    CheckBox *chkFlag = nullptr;
    TabControl *tabPages = nullptr;
    std::vector<CommandButton *> cmdOption;
    controls::Timer *tmrTick = nullptr;

    // The window's own values: they outlive its controls.
    QString strRemembered;
    int loads = 0, activates = 0, unloads = 0, changes = 0, flagClicks = 0, ticks = 0, validations = 0;
    std::vector<int> optionClicks;
    int tabPrevious = -2;
    bool swallowDigits = false, upperCase = false, refuseUnload = false, refuseValidation = false;
    std::function<void()> onOption, onLoad, onActivate;

    void Form_Load() override
    {
        ++loads;
        if (onLoad)
            onLoad();
    }
    void Form_Activate() override
    {
        ++activates;
        if (onActivate)
            onActivate();
    }
    void Form_Unload(int &) override { ++unloads; }
    void Form_QueryUnload(int &Cancel, int) override { Cancel = refuseUnload ? 1 : 0; }
    void Form_KeyPress(int &KeyAscii) override
    {
        if (swallowDigits && KeyAscii >= '0' && KeyAscii <= '9')
            KeyAscii = 0;
    }

protected:
    void build(QWidget *window) override
    {
        setCaption(QStringLiteral("Probe"));
        KeyPreview = true;
        add(txtName, QStringLiteral("txtName"), window);
        add(txtCode, QStringLiteral("txtCode"), window);
        txtCode->move(0, 40);
        add(chkFlag, QStringLiteral("chkFlag"), window);
        chkFlag->move(0, 80);
        add(tabPages, QStringLiteral("tabPages"), window);
        tabPages->addPage(QStringLiteral("One"));
        tabPages->addPage(QStringLiteral("Two"));
        tabPages->move(0, 200);
        for (int i = 0; i < 2; ++i) {
            addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
            cmdOption[static_cast<size_t>(i)]->move(0, 120 + 30 * i);
            cmdOption[static_cast<size_t>(i)]->Click = [this, i] { cmdOption_Click(i); };
        }
        add(tmrTick, QStringLiteral("tmrTick"), window);
        tmrTick->Tick = [this] { ++ticks; };

        txtName->Change = [this] { ++changes; };
        txtName->KeyPress = [this](int &k) {
            if (upperCase && k >= 'a' && k <= 'z')
                k -= 32;
        };
        txtName->Validate = [this](bool &cancel) {
            ++validations;
            cancel = refuseValidation;
        };
        chkFlag->Click = [this] { ++flagClicks; };
        tabPages->Click = [this](int previous) { tabPrevious = previous; };
    }

    void cmdOption_Click(int index)
    {
        optionClicks.push_back(index);
        if (onOption)
            onOption();
    }
};

class frmChild : public FormOf<frmChild> {
public:
    frmChild() : FormOf("frmChild") {}
    CommandButton *cmdClose = nullptr;

protected:
    void build(QWidget *window) override
    {
        add(cmdClose, QStringLiteral("cmdClose"), window);
        cmdClose->Click = [this] { Unload(); };
    }
};

// A window whose first tab page holds a box with a check, beside a second page, a panel the window hides
// at times, and a box after them: where the focus goes when what holds it is hidden.
class frmPages : public FormOf<frmPages> {
public:
    frmPages() : FormOf("frmPages") {}
    TabControl *tabPages = nullptr;
    TextBox *txtChecked = nullptr;
    TextBox *txtOnFirst = nullptr;
    TextBox *txtOnSecond = nullptr;
    controls::Frame *fraPanel = nullptr;
    TextBox *txtInPanel = nullptr;
    TextBox *txtAfter = nullptr;
    int checks = 0;
    bool refuse = true;

protected:
    void build(QWidget *window) override
    {
        window->resize(400, 320);
        add(tabPages, QStringLiteral("tabPages"), window);
        tabPages->setGeometry(0, 0, 300, 150);
        QWidget *first = tabPages->addPage(QStringLiteral("&First"));
        QWidget *second = tabPages->addPage(QStringLiteral("&Second"));
        add(txtChecked, QStringLiteral("txtChecked"), first);
        txtChecked->setGeometry(10, 10, 100, 24);
        add(txtOnFirst, QStringLiteral("txtOnFirst"), first);
        txtOnFirst->setGeometry(10, 40, 100, 24);
        add(txtOnSecond, QStringLiteral("txtOnSecond"), second);
        txtOnSecond->setGeometry(10, 10, 100, 24);
        add(fraPanel, QStringLiteral("fraPanel"), window);
        fraPanel->setGeometry(0, 160, 300, 60);
        add(txtInPanel, QStringLiteral("txtInPanel"), fraPanel);
        txtInPanel->setGeometry(10, 20, 100, 24);
        add(txtAfter, QStringLiteral("txtAfter"), window);
        txtAfter->setGeometry(10, 240, 100, 24);
        for (TextBox *checked : {txtChecked, txtInPanel})
            checked->Validate = [this](bool &Cancel) {
                ++checks;
                Cancel = refuse;
            };
    }
};

class FormRuntime : public ::testing::Test {
protected:
    frmProbe &probe = frmProbe::instance();
    test::ScriptedMessages messages;
    test::ModalDrivers drivers;
};

TEST_F(FormRuntime, ValuesOutliveUnloadAndControlsAreBuiltAfresh)
{
    probe.Load();
    probe.txtName->setText(QStringLiteral("typed"));
    probe.strRemembered = QStringLiteral("kept");
    probe.Unload();
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_EQ(probe.txtName, nullptr);
    EXPECT_TRUE(probe.cmdOption.empty());
    EXPECT_EQ(probe.strRemembered, QStringLiteral("kept"));

    probe.Load();
    EXPECT_EQ(probe.txtName->Text(), QString());
    EXPECT_EQ(probe.loads, 2);
    EXPECT_EQ(&frmProbe::instance(), &probe); // one object for the whole run
}

TEST_F(FormRuntime, APreparedWindowIsLoadedOnlyByItsLoad)
{
    probe.prepare();
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_EQ(probe.loads, 0);
    EXPECT_TRUE(forms::Forms::loadedForms().empty());
    TextBox *built = probe.txtName;
    ASSERT_NE(built, nullptr);
    built->setText(QStringLiteral("no event yet"));
    EXPECT_EQ(probe.changes, 0); // nothing fires before the load
    probe.prepare(); // once is enough

    EXPECT_EQ(probe.Caption(), QStringLiteral("Probe"));
    EXPECT_EQ(probe.loads, 1);
    EXPECT_EQ(probe.txtName, built); // the controls built ahead are the window's
    probe.txtName->setText(QStringLiteral("typed"));
    EXPECT_EQ(probe.changes, 1);

    probe.Unload();
    probe.Load(); // a later load builds afresh
    EXPECT_EQ(probe.loads, 2);
    EXPECT_EQ(probe.txtName->Text(), QString());
    probe.Unload();
}

TEST_F(FormRuntime, TouchingTheCaptionLoadsTheWindow)
{
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_EQ(probe.Caption(), QStringLiteral("Probe"));
    EXPECT_TRUE(probe.isLoaded());
    EXPECT_EQ(probe.loads, 1);
    probe.setCaption(probe.Caption() + QStringLiteral(" ( ICU )"));
    probe.Unload();
    EXPECT_EQ(probe.Caption(), QStringLiteral("Probe")); // the design caption again
    EXPECT_TRUE(probe.Unload());
    EXPECT_TRUE(probe.Unload()); // unloading an unloaded window does nothing
}

TEST_F(FormRuntime, ControlsAreFoundByTheirNames)
{
    probe.Load();
    EXPECT_EQ(probe.control(QStringLiteral("cmdOption(1)")), probe.cmdOption[1]);
    EXPECT_EQ(probe.cmdOption[1]->accessibleDescription(), QStringLiteral("cmdOption(1)"));
    test::click(probe, QStringLiteral("cmdOption(1)"));
    EXPECT_EQ(probe.optionClicks, std::vector<int>{1});
}

TEST_F(FormRuntime, LoadedWindowsAreKeptInLoadOrder)
{
    probe.Load();
    frmChild::instance().Load();
    ASSERT_EQ(Forms::loadedForms().size(), 2u);
    EXPECT_EQ(Forms::loadedForms()[0], &probe);
    probe.Unload();
    ASSERT_EQ(Forms::loadedForms().size(), 1u);
    EXPECT_EQ(Forms::loadedForms()[0], &frmChild::instance());
}

TEST_F(FormRuntime, ActivateOnFirstShowAndOnReturnFromAModalWindow)
{
    probe.Show();
    EXPECT_EQ(probe.activates, 1);
    bool driven = false;
    drivers.once(QStringLiteral("frmChild"), [&](Form &child) {
        driven = true;
        test::click(child, QStringLiteral("cmdClose"));
    });
    frmChild::instance().ShowModal();
    EXPECT_TRUE(driven);
    EXPECT_FALSE(frmChild::instance().isLoaded());
    EXPECT_EQ(probe.activates, 2);
}

// What the opening read before it failed is not all the window would show (a list half-filled, a Save
// left on): the window goes, its unload resetting what it keeps, and the error reaches the code that
// opened it, whose event guard shows it. An Activate on coming back from a modal window is no opening.
TEST_F(FormRuntime, AWindowWhoseOpeningFailsDoesNotOpen)
{
    const auto busy = [] { throw Error(3146, QStringLiteral("The table is busy.")); };
    struct Case {
        const char *name;
        std::function<void()> open;
        bool opens;
    };
    const Case cases[] = {
        {"its load fails", [&] { probe.onLoad = busy; probe.ShowModal(); }, false},
        {"the activate of its first show fails", [&] { probe.onActivate = busy; probe.ShowModal(); }, false},
        {"a modeless first show fails", [&] { probe.onActivate = busy; probe.Show(); }, false},
        {"its opening run again fails",
         [&] {
             probe.Load();
             probe.onLoad = busy;
             probe.reopen();
         },
         false},
        {"it fails on coming back from a modal window",
         [&] {
             probe.Show();
             probe.onActivate = busy;
             drivers.once(QStringLiteral("frmChild"), [](Form &child) { test::click(child, QStringLiteral("cmdClose")); });
             frmChild::instance().ShowModal();
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        drivers.on(QStringLiteral("frmProbe"), [&](Form &f) {
            shown = true;
            f.Unload();
        });
        const int unloads = probe.unloads;
        runEvent(c.open);
        EXPECT_EQ(probe.isLoaded(), c.opens);
        if (!c.opens) {
            EXPECT_FALSE(shown) << "a modal window's nurse never sees it";
            EXPECT_EQ(probe.unloads, unloads + 1);
        }
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Run-time error '3146':\n\nThe table is busy.")});
        probe.onLoad = probe.onActivate = nullptr;
        probe.Unload();
        messages.clear();
    }
}

// A statement that waits for another station's lock shows the busy cursor over the windows for as long
// as it waits; one that waits for nothing changes no cursor.
TEST_F(FormRuntime, AStatementWaitingForAnotherStationShowsTheBusyCursor)
{
    test::TestDatabase hospital;
    probe.Load(); // the windows watch the waits from their first window on
    std::vector<int> cursors;
    db::WaitObserver windows = db::setWaitObserver(nullptr);
    db::setWaitObserver([&](bool waiting) {
        if (windows)
            windows(waiting);
        const QCursor *cursor = QGuiApplication::overrideCursor();
        cursors.push_back(cursor ? cursor->shape() : -1);
    });
    db::EmbeddedConnection &mine = hospital.connection();
    mine.setCommandTimeout(1);
    mine.execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = EmployeeRights WHERE 1 = 0"));
    EXPECT_TRUE(cursors.empty());
    {
        auto other = hospital.openAnother();
        db::Transaction theirs(*other);
        EXPECT_THROW(mine.execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = EmployeeRights WHERE 1 = 0")),
                     db::DbError);
    }
    db::setWaitObserver(windows);
    EXPECT_EQ(cursors, (std::vector<int>{Qt::WaitCursor, -1}));
}

TEST_F(FormRuntime, AModalWindowWithoutADriverIsReportedNotAwaited)
{
    frmChild::instance().ShowModal();
    EXPECT_FALSE(frmChild::instance().isLoaded());
    ASSERT_EQ(ModalSeam::problems().size(), 1);
    ModalSeam::clearProblems(); // the problem was the point of this test
}

TEST_F(FormRuntime, QueryUnloadMayRefuse)
{
    probe.Load();
    probe.refuseUnload = true;
    EXPECT_FALSE(probe.Unload());
    EXPECT_TRUE(probe.isLoaded());
    probe.refuseUnload = false;
    EXPECT_TRUE(probe.Unload());
}

TEST_F(FormRuntime, EventsFireOnChangesMadeByCode)
{
    probe.Load();
    EXPECT_EQ(probe.changes, 0); // not while the window was built
    probe.txtName->setText(QStringLiteral("x"));
    probe.chkFlag->setValue(1);
    probe.tabPages->setTab(1);
    EXPECT_EQ(probe.changes, 1);
    EXPECT_EQ(probe.flagClicks, 1);
    EXPECT_EQ(probe.tabPrevious, 0);
}

// A long value in a narrow box shows its beginning where the box only shows it, its end where it is typed.
TEST_F(FormRuntime, ALockedBoxShowsTheBeginningOfALongValue)
{
    probe.Show();
    probe.txtName->resize(40, 24);
    const QString diagnosis = QStringLiteral("HEMORRHAGE, UNSPECIFIED, OF THE LOWER GASTROINTESTINAL TRACT");
    probe.txtName->setText(diagnosis);
    EXPECT_EQ(probe.txtName->cursorPosition(), diagnosis.size());
    probe.txtName->setLocked(true);
    EXPECT_EQ(probe.txtName->cursorPosition(), 0);
    probe.txtName->setText(diagnosis.left(30));
    EXPECT_EQ(probe.txtName->cursorPosition(), 0);
}

TEST_F(FormRuntime, KeyHandlersSwallowAndReplaceKeys)
{
    probe.Show();
    probe.upperCase = true;
    test::typeInto(probe, QStringLiteral("txtName"), QStringLiteral("ab1"));
    EXPECT_EQ(probe.txtName->Text(), QStringLiteral("AB1"));
    probe.swallowDigits = true; // the window's key preview runs first
    test::typeInto(probe, QStringLiteral("txtCode"), QStringLiteral("x9y"));
    EXPECT_EQ(probe.txtCode->Text(), QStringLiteral("xy"));
}

TEST_F(FormRuntime, LettersOutsideAsciiAreTyped)
{
    probe.Show();
    const QString name = QString::fromUtf8("Peña Ñoño 李小龍 Ωμέγα");
    test::typeInto(probe, QStringLiteral("txtName"), name);
    EXPECT_EQ(probe.txtName->Text(), name);
    EXPECT_EQ(probe.changes, static_cast<int>(name.size()));
}

TEST_F(FormRuntime, AnUntrappedErrorIsShownAndTheProgramGoesOn)
{
    probe.Load();
    probe.onOption = [] { throw Error(13, QStringLiteral("Type mismatch")); };
    test::click(probe, QStringLiteral("cmdOption(0)"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("Type mismatch")));
    EXPECT_EQ(messages.last().icon(), vbCritical);
    probe.onOption = nullptr;
    test::click(probe, QStringLiteral("cmdOption(1)"));
    EXPECT_EQ(probe.optionClicks, (std::vector<int>{0, 1}));
}

TEST_F(FormRuntime, SendTabMovesTheFocusAfterTheHandlerReturns)
{
    probe.Show();
    test::activate(probe);
    probe.txtName->SetFocus();
    SendTab(probe.txtName);
    EXPECT_EQ(test::focusedControl(), probe.txtName);
    test::pumpEvents();
    EXPECT_EQ(test::focusedControl(), probe.txtCode);
}

TEST_F(FormRuntime, ValidateCanKeepTheFocusAndStopTheClick)
{
    probe.Show();
    test::activate(probe);
    probe.txtName->SetFocus();
    probe.refuseValidation = true;
    test::click(probe, QStringLiteral("cmdOption(0)"));
    EXPECT_EQ(probe.validations, 1);
    EXPECT_TRUE(probe.optionClicks.empty());
    EXPECT_EQ(test::focusedControl(), probe.txtName);
    probe.refuseValidation = false;
    test::click(probe, QStringLiteral("cmdOption(0)"));
    EXPECT_EQ(probe.optionClicks, std::vector<int>{0});
}

// A switch of page by the nurse moves the focus out of the page first, as a click on a tab does: where
// the tab control causes validation the box's check runs, and while it refuses the page stays and the
// focus with it; where it does not, no check runs. Either way the focus never rests in a box the switch
// hid, and what is typed next reaches no hidden box.
TEST_F(FormRuntime, APageSwitchNeverLeavesTheFocusInTheBoxItHid)
{
    frmPages &form = frmPages::instance();
    const struct Road {
        const char *name;
        std::function<void()> take;
    } roads[] = {
        {"Ctrl+Tab", [&] { QTest::keyClick(test::focusedControl(), Qt::Key_Tab, Qt::ControlModifier); }},
        {"a click on the tab", [&] {
             QTabBar *strip = form.tabPages->tabBar();
             QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
         }},
        {"the tab's access key", [&] { QTest::keyClick(test::focusedControl(), Qt::Key_S, Qt::AltModifier); }},
        {"an assistive tool's press", [&] {
             QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(form.tabPages->tabBar());
             strip->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    for (const Road &road : roads) {
        for (const bool causesValidation : {false, true}) {
            SCOPED_TRACE(std::string(road.name) + (causesValidation ? ", the tabs cause validation" : ", the tabs cause no validation"));
            form.Show();
            test::activate(form);
            form.tabPages->CausesValidation = causesValidation;
            form.checks = 0;
            form.refuse = true;
            form.txtChecked->SetFocus();
            test::pumpEvents();
            ASSERT_EQ(test::focusedControl(), form.txtChecked);
            road.take();
            test::pumpEvents();
            if (causesValidation) {
                EXPECT_EQ(form.checks, 1);
                EXPECT_EQ(form.tabPages->Tab(), 0) << "the page switched while the check refused";
                EXPECT_EQ(test::focusedControl(), form.txtChecked);
                form.refuse = false;
                road.take();
                test::pumpEvents();
            } else {
                EXPECT_EQ(form.checks, 0) << "a switch of page ran the check";
            }
            EXPECT_EQ(form.tabPages->Tab(), 1);
            ASSERT_NE(test::focusedControl(), nullptr);
            EXPECT_TRUE(shownInItsWindow(test::focusedControl())) << test::focusedControl()->objectName().toStdString() << " is not shown";
            QTest::keyClicks(test::focusedControl(), QStringLiteral("ab"));
            EXPECT_EQ(form.txtChecked->Text(), QString());
            form.Unload();
        }
    }
}

// A control hidden while it has the focus (its page switched by the window's code, its panel hidden)
// gives the focus to the next control shown, without its check; code that gives the focus to a control
// not shown gives it to the next one shown; and what is typed next reaches no hidden box.
TEST_F(FormRuntime, AHiddenControlNeitherKeepsNorTakesTheFocusNorKeys)
{
    frmPages &form = frmPages::instance();
    const struct Case {
        const char *name;
        TextBox *frmPages::*box;
        std::function<void()> hide;
        TextBox *frmPages::*next;
    } cases[] = {
        {"its page switched by code", &frmPages::txtChecked, [&] { form.tabPages->setTab(1); }, &frmPages::txtOnSecond},
        {"its panel hidden", &frmPages::txtInPanel, [&] { form.fraPanel->setVisible(false); }, &frmPages::txtAfter},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form.Show();
        test::activate(form);
        TextBox *box = form.*c.box;
        form.checks = 0;
        box->SetFocus();
        test::pumpEvents();
        ASSERT_EQ(test::focusedControl(), box);
        c.hide();
        test::pumpEvents();
        EXPECT_EQ(form.checks, 0);
        EXPECT_EQ(test::focusedControl(), form.*c.next);
        box->SetFocus();
        test::pumpEvents();
        EXPECT_EQ(test::focusedControl(), form.*c.next) << "code put the focus into a control not shown";
        QTest::keyClicks(test::focusedControl(), QStringLiteral("ab"));
        EXPECT_EQ(box->Text(), QString());
        form.Unload();
    }
}

// When a window opened over another closes, the focus is back on the control that had it, the one that
// opened the window, without a window manager to hand the input back; when that control can no longer
// take it, on the window's first control. A message box that took the input gives it back the same way.
TEST_F(FormRuntime, AClosedWindowGivesTheFocusBack)
{
    class BoxTakingTheInput final : public MessageBoxHandler {
    public:
        int messageBox(const QString &, int, const QString &) override
        {
            QWidget box;
            box.show();
            QApplication::setActiveWindow(&box);
            test::pumpEvents();
            return vbOK;
        }
        QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    };
    const auto closedBy = [this](const std::function<void(Form &)> &work) {
        drivers.once(QStringLiteral("frmChild"), [work](Form &child) {
            test::activate(child);
            work(child);
            test::click(child, QStringLiteral("cmdClose"));
        });
        frmChild::instance().ShowModal();
    };
    const struct Case {
        const char *name;
        std::function<void()> open;
        std::function<QWidget *()> back;
    } cases[] = {
        {"a modal window", [&] { closedBy([](Form &) {}); }, [this] { return probe.txtCode; }},
        {"a modal window that disabled the opener", [&] { closedBy([this](Form &) { probe.txtCode->setEnabled(false); }); },
         [this] { return probe.txtName; }},
        {"a message box",
         [this] {
             BoxTakingTheInput box;
             setMessageBoxHandler(&box);
             MsgBox(QStringLiteral("Saved."), vbInformation, QString());
             setMessageBoxHandler(&messages);
         },
         [this] { return probe.txtCode; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        probe.Show();
        test::activate(probe);
        probe.txtCode->SetFocus();
        test::pumpEvents();
        ASSERT_EQ(test::focusedControl(), probe.txtCode);
        c.open();
        test::pumpEvents();
        EXPECT_EQ(QApplication::activeWindow(), probe.window());
        EXPECT_EQ(test::focusedControl(), c.back());
        probe.Unload();
    }
}

TEST_F(FormRuntime, TimersTickOnTheTestClock)
{
    test::TestClockScope clock;
    probe.Load();
    probe.tmrTick->setInterval(1000);
    clock.advance(5000);
    EXPECT_EQ(probe.ticks, 0); // not enabled
    probe.tmrTick->setEnabled(true);
    clock.advance(3500);
    EXPECT_EQ(probe.ticks, 3);
    probe.tmrTick->setInterval(0);
    clock.advance(5000);
    EXPECT_EQ(probe.ticks, 3); // interval 0 never fires
    probe.tmrTick->setInterval(100);
    probe.Unload();
    clock.advance(1000);
    EXPECT_EQ(probe.ticks, 3); // nothing after the window is gone
}

} // namespace
} // namespace caretide::forms
