// The keys that close a window and the focus they leave behind: Esc does what each window's Close,
// Cancel or Exit does, from wherever the focus is in it; Return presses a dialog's default button; a
// page switch never leaves the focus in a box it hid; and when a window closes, the focus is back on the
// control that opened it.
#include "components/TermFind/frmTermSearch.h"
#include "discharge/transfer/frmDischargeMenu.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/frmRoomStatus.h"
#include "mainwindow/frmUpdateRoom.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Keys.h"
#include "requests/entry/frmRemarks.h"
#include "support/AllWindows.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <map>

namespace caretide {
namespace {

// The text a box shows (a text box, a date picker's line).
QString shownText(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(box))
        return spin->text();
    return {};
}

// What a click on a control runs, for the kinds a window's Close, Cancel or Exit is made of.
std::function<void()> *clickOf(QWidget *w)
{
    if (auto *button = dynamic_cast<controls::CommandButton *>(w))
        return &button->Click;
    if (auto *label = dynamic_cast<controls::Label *>(w))
        return label->Click ? &label->Click : nullptr;
    return nullptr;
}

// The window's Close, Cancel and Exit that the nurse could press now, read as the eye reads them: the
// button's caption, the picture's tool tip.
std::vector<QWidget *> closesShown(forms::Form &form)
{
    std::vector<QWidget *> closes;
    for (QWidget *w : form.window()->findChildren<QWidget *>()) {
        auto *control = dynamic_cast<controls::Control *>(w);
        if (!control || control->form() != &form || !clickOf(w) || !w->isVisible() || !w->isEnabled() || !forms::liesInShownPart(w))
            continue;
        QString reads = w->toolTip();
        if (auto *button = dynamic_cast<controls::CommandButton *>(w))
            reads = button->Caption();
        else if (auto *label = dynamic_cast<controls::Label *>(w); label && !label->Caption().isEmpty())
            reads = label->Caption();
        reads = reads.remove(u'&').trimmed();
        if (reads == QLatin1String("Close") || reads == QLatin1String("Cancel") || reads == QLatin1String("Exit"))
            closes.push_back(w);
    }
    return closes;
}

// The controls of a kind that the window builds, built (not loaded: its opening reads nothing) for a look.
template <class Kind>
QList<Kind *> builtControls(forms::Form &form)
{
    form.prepare();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == form.name())
            return window->findChildren<Kind *>();
    return {};
}

// Windows in which Esc keeps a meaning of its own, and why.
const std::map<QString, const char *> &escOfTheirOwn()
{
    static const std::map<QString, const char *> own = {
        {"frmFinal", "Esc leaves the chart, as the tabs' Close buttons do, from every tab (lifecycle_test, onechart_test)"},
        {"frmRoomStatus", "the Exit picture is the board's only way back; Esc leaves it open"},
        {"frmDoctors", "Esc has no effect in the admission's doctors; Save or Close leaves"},
        {"frmCMRemarks", "the window takes no key of its own: Esc does nothing, the Exit picture closes it"},
        {"frmEditDiagnosis", "Esc does nothing in the final-diagnosis editor; its Close asks the server's clock and closes"},
    };
    return own;
}

class ClosingKeys : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        useCodeSearch(); // the entry windows' key filter
    }
};

// One Tab stop of each kind of control the window's Tab stops at (a box, a box of several lines, a
// button, a grid, a list, a date picker, a tab strip ...): the roads a key takes differ by kind.
std::vector<QPointer<QWidget>> oneStopOfEachKind(QWidget *window)
{
    std::vector<QPointer<QWidget>> stops;
    QStringList kinds;
    for (QWidget *stop : test::tabStops(window)) {
        const QString kind = QLatin1String(stop->metaObject()->className());
        if (!kinds.contains(kind)) {
            kinds << kind;
            stops.push_back(stop);
        }
    }
    return stops;
}

// From every kind of place the focus can rest in every window with a Close, Cancel or Exit on the screen,
// Esc presses it (or the window's own Esc handling closes it): no window traps a nurse who leaves by keys.
TEST_F(ClosingKeys, EscDoesWhatTheWindowsCloseDoesFromEveryControl)
{
    int windowsWithAClose = 0, presses = 0;
    for (const test::WindowEntry &entry : test::allWindows()) {
        forms::Form &form = entry.instance();
        if (escOfTheirOwn().count(form.name()))
            continue;
        SCOPED_TRACE(form.name().toStdString());
        const test::LoadedForALook loaded(form, db);
        ASSERT_TRUE(form.isLoaded());
        test::activate(form); // shown as the nurse sees it: its pages placed, its panels hidden
        const std::vector<QPointer<QWidget>> stops = oneStopOfEachKind(form.window());
        if (!closesShown(form).empty())
            ++windowsWithAClose;
        // Until the window's own Esc handling closes it, which it does from wherever the focus is.
        for (size_t stop = 0; stop < std::max<size_t>(stops.size(), 1) && form.isLoaded() && form.Visible(); ++stop) {
            const std::vector<QWidget *> closes = closesShown(form);
            if (closes.empty())
                break;
            QWidget *at = stops.empty() ? form.window() : stops[stop].data();
            if (!at || !at->isVisible() || !at->isEnabled())
                continue; // gone or disabled by what an earlier Esc did
            messages.clear();
            int pressed = 0;
            std::vector<std::pair<std::function<void()> *, std::function<void()>>> work;
            for (QWidget *close : closes) {
                work.emplace_back(clickOf(close), *clickOf(close));
                *clickOf(close) = [&pressed] { ++pressed; };
            }
            at->setFocus(Qt::TabFocusReason);
            test::pumpEvents();
            const QString from = test::focusedControl() ? test::focusedControl()->objectName() : QStringLiteral("(nothing)");
            QTest::keyClick(test::focusedControl() ? test::focusedControl() : form.window(), Qt::Key_Escape);
            test::pumpEvents();
            const bool gone = !form.isLoaded() || !form.Visible();
            if (!gone)
                for (auto &[click, original] : work)
                    *click = original;
            QStringList closeNames;
            for (QWidget *close : closes)
                closeNames << close->objectName();
            EXPECT_TRUE(pressed == 1 || (pressed == 0 && gone))
                << "Esc from " << from.toStdString() << " pressed the window's " << closeNames.join(u'/').toStdString() << " " << pressed
                << " times and left the window " << (gone ? "closed" : "open");
            presses += pressed;
        }
    }
    EXPECT_GE(windowsWithAClose, 50);
    EXPECT_GE(presses, 100);
}

// Return anywhere it has no meaning of its own presses the dialog's default button.
TEST_F(ClosingKeys, ReturnPressesTheDialogsDefaultButton)
{
    const auto remarks = [](const char *department) {
        return [department]() -> forms::Form & {
            frmRemarks::instance().DeptID = QLatin1String(department);
            return frmRemarks::instance();
        };
    };
    const struct Case {
        const char *from;
        const char *button;
        std::function<forms::Form &()> window;
    } cases[] = {
        {"chkAMPickUp", "Command1", remarks("LB")},
        {"Option1(0)", "Command1", remarks("XR")},
        {"chkPortable", "Command1", remarks("XR")},
        {"txtSearch", "cmdChoose", [] () -> forms::Form & { return TermFind::frmTermSearch::instance(); }},
    };
    for (const Case &c : cases) {
        forms::Form &form = c.window();
        SCOPED_TRACE(form.name().toStdString() + " from " + c.from);
        const test::LoadedForALook loaded(form, db);
        form.Show();
        test::activate(form);
        auto *button = test::controlOf<controls::CommandButton>(form, QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        int pressed = 0;
        const auto work = button->Click;
        button->Click = [&pressed] { ++pressed; };
        QWidget *from = test::controlOf(form, QLatin1String(c.from));
        ASSERT_TRUE(from && from->isVisible());
        from->setFocus();
        test::pumpEvents();
        ASSERT_EQ(test::focusedControl(), from);
        QTest::keyClick(from, Qt::Key_Return);
        test::pumpEvents();
        button->Click = work;
        EXPECT_EQ(pressed, 1);
        form.Hide();
    }
}

// Every tab control whose pages hold a box with a check: a switch of page by Ctrl+Tab leaves the focus on
// something shown, with the check run only where the tab control causes validation (and then the page
// stays while the check refuses); Tab then goes on from there and typed keys reach no hidden box.
TEST_F(ClosingKeys, APageSwitchNeverLeavesTheFocusInABoxItHid)
{
    int boxes = 0;
    for (const test::WindowEntry &entry : test::allWindows()) {
        forms::Form &form = entry.instance();
        std::vector<QString> names; // a tab control, its page and a box on it with a check
        for (auto *tabs : builtControls<controls::TabControl>(form))
            for (int page = 0; page < tabs->Tabs(); ++page)
                for (QWidget *w : tabs->page(page)->findChildren<QWidget *>())
                    if (auto *box = dynamic_cast<controls::Control *>(w); box && box->Validate && box->form() == &form)
                        names.push_back(tabs->objectName() + u'/' + QString::number(page) + u'/' + w->objectName());
        for (const QString &name : names) {
            SCOPED_TRACE((form.name() + u' ' + name).toStdString());
            const QStringList parts = name.split(u'/');
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                const test::LoadedForALook loaded(form, db);
                messages.clear();
                test::activate(form);
                auto *tabs = test::controlOf<controls::TabControl>(form, parts[0]);
                const int page = parts[1].toInt();
                QWidget *box = test::controlOf(form, parts[2]);
                auto *control = dynamic_cast<controls::Control *>(box);
                if (!tabs->TabEnabled(page) || !box->isVisibleTo(tabs->page(page)) || !box->isEnabled())
                    continue;
                tabs->setTab(page);
                tabs->tabBar()->setFocus(); // from where no check runs
                int checks = 0;
                control->Validate = [&checks](bool &Cancel) {
                    ++checks;
                    Cancel = true;
                };
                box->setFocus();
                test::pumpEvents();
                ASSERT_EQ(test::focusedControl(), box);
                QTest::keyClick(box, key, Qt::ControlModifier);
                test::pumpEvents();
                QWidget *focus = test::focusedControl();
                ASSERT_NE(focus, nullptr);
                EXPECT_TRUE(forms::shownInItsWindow(focus)) << "the focus rests in " << focus->objectName().toStdString() << ", which is not shown";
                if (tabs->CausesValidation) {
                    EXPECT_EQ(tabs->Tab(), page) << "the page switched while the check refused";
                    EXPECT_EQ(focus, box);
                } else {
                    EXPECT_EQ(checks, 0) << "a switch of page ran the box's check";
                    EXPECT_NE(tabs->Tab(), page);
                    EXPECT_NE(focus, box);
                    const QString before = shownText(box);
                    QTest::keyClicks(focus, QStringLiteral("ab"));
                    test::pumpEvents();
                    EXPECT_EQ(shownText(box), before) << "typed keys reached the hidden box";
                    QTest::keyClick(test::focusedControl(), Qt::Key_Tab);
                    test::pumpEvents();
                    ASSERT_NE(test::focusedControl(), nullptr);
                    EXPECT_TRUE(forms::shownInItsWindow(test::focusedControl()));
                    EXPECT_EQ(checks, 0);
                }
                ++boxes;
            }
        }
    }
    EXPECT_GE(boxes, 4); // the room transfer's new room and time, both ways
}

// The room transfer as the nurse met it: the tab strip's arrow to the transfer page puts the focus in the
// empty new-room box, whose check refuses an empty room; Ctrl+Tab then shows the discharge page with the
// focus on the tab strip, the room check never ran, typed keys go nowhere, and Tab and Esc work again.
TEST_F(ClosingKeys, CtrlTabFromAnEmptyNewRoomShowsTheDischargePageAndFreesTheKeys)
{
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|4|5"));
    openChart(QStringLiteral("260002"));
    messages.clear();
    bool closed = false;
    drivers.once(QStringLiteral("frmDischargeMenu"), [&](forms::Form &f) {
        auto &w = static_cast<frmDischargeMenu &>(f);
        test::activate(w);
        QTabBar *strip = w.SSTab1->tabBar();
        strip->setFocus(Qt::TabFocusReason);
        QTest::keyClick(strip, Qt::Key_Right);
        test::pumpEvents();
        ASSERT_EQ(test::focusedControl(), w.txtNewRoom);
        QTest::keyClick(w.txtNewRoom, Qt::Key_Tab, Qt::ControlModifier);
        test::pumpEvents();
        EXPECT_EQ(w.SSTab1->Tab(), 0);
        EXPECT_EQ(test::focusedControl(), strip);
        QTest::keyClicks(test::focusedControl(), QStringLiteral("ab"));
        EXPECT_EQ(w.txtNewRoom->Text(), QString());
        QTest::keyClick(test::focusedControl(), Qt::Key_Tab);
        test::pumpEvents();
        EXPECT_TRUE(forms::shownInItsWindow(test::focusedControl()));
        EXPECT_NE(test::focusedControl(), strip);
        QTest::keyClick(test::focusedControl(), Qt::Key_Escape);
        test::pumpEvents();
        closed = !w.isLoaded();
    });
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_F8);
    EXPECT_TRUE(closed) << "Esc did not close the window";
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'|').toStdString();
}

// When a window closes, the focus is back on the control that opened it, by keys alone, whatever road
// closed the window.
TEST_F(ClosingKeys, AClosedWindowGivesTheFocusBackToTheControlThatOpenedIt)
{
    openChart(QStringLiteral("260004"));
    frmRoomStatus &board = frmRoomStatus::instance();
    frmUpdateRoom &dialog = frmUpdateRoom::instance();
    const struct Case {
        const char *name;
        std::function<void(forms::Form &)> leaveDialog;
    } roads[] = {
        {"an update of the room's status", [this](forms::Form &d) {
             messages.answer(vbOK);
             test::click(d, QStringLiteral("cmdOption"));
         }},
        {"the dialog's Exit picture", [](forms::Form &d) { test::click(d, QStringLiteral("imgLegend(1)")); }},
        {"Esc in the dialog", [](forms::Form &) { QTest::keyClick(test::focusedControl(), Qt::Key_Escape); }},
    };
    QWidget *focusAfterTheBoard = nullptr;
    drivers.once(board.name(), [&](forms::Form &f) {
        test::activate(f);
        QWidget *grid = test::controlOf(f, QStringLiteral("mshFlexRooms"));
        for (const Case &road : roads) {
            SCOPED_TRACE(road.name);
            grid->setFocus();
            test::pumpEvents();
            ASSERT_EQ(test::focusedControl(), grid);
            drivers.once(dialog.name(), [&](forms::Form &d) {
                test::activate(d);
                road.leaveDialog(d);
                EXPECT_FALSE(dialog.isLoaded());
            });
            QTest::keyClick(grid, Qt::Key_Return);
            test::pumpEvents();
            EXPECT_EQ(test::focusedControl(), grid);
            EXPECT_EQ(QApplication::activeWindow(), f.window());
        }
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    test::activate(main);
    QWidget *opener = forms::nextTabStop(main.window(), main.window(), true);
    opener->setFocus();
    test::pumpEvents();
    QTest::keyClick(opener, Qt::Key_F4);
    test::pumpEvents();
    focusAfterTheBoard = test::focusedControl();
    EXPECT_FALSE(board.isLoaded());
    EXPECT_EQ(focusAfterTheBoard, opener) << "the board gave the focus back to "
                                         << (focusAfterTheBoard ? focusAfterTheBoard->objectName().toStdString() : "nothing");
}

} // namespace
} // namespace caretide
