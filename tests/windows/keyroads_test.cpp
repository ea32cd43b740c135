// Every window of the program, walked control by control: what the mouse can do in it, the keys and an
// assistive tool can do too. A picture or label whose click does work is a named button that Tab reaches
// and Space or Enter press; a grid's or list's line whose double-click does work is double-clicked by
// Return and by its activate action; Tab stops only on controls the window shows. Then the windows whose
// only way out is a picture, left by keys alone.
#include "discharge/transfer/frmDischargeComm.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/frmRoomStatus.h"
#include "mainwindow/frmUpdateRoom.h"
#include "platform/controls/AccessibleControls.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListView.h"
#include "platform/forms/Keys.h"
#include "support/AllWindows.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace caretide {
namespace {

// The double-click handler of a grid or list.
std::function<void()> *doubleClickOf(QWidget *w)
{
    if (auto *grid = dynamic_cast<controls::FlexGrid *>(w))
        return &grid->DblClick;
    if (auto *list = dynamic_cast<controls::ListBox *>(w))
        return &list->DblClick;
    if (auto *view = dynamic_cast<controls::ListView *>(w))
        return &view->DblClick;
    return nullptr;
}

// While it lives, the frames and pages that disable a control are enabled, so that a key reaches it as it
// would once the window enables them.
class EnabledForAKey {
public:
    explicit EnabledForAKey(QWidget *control)
    {
        for (QWidget *w = control; w && !w->isWindow(); w = w->parentWidget())
            if (w->testAttribute(Qt::WA_Disabled))
                m_disabled.push_back(w);
        for (QWidget *w : m_disabled)
            w->setEnabled(true);
    }
    ~EnabledForAKey()
    {
        for (QWidget *w : m_disabled)
            w->setEnabled(false);
    }
    EnabledForAKey(const EnabledForAKey &) = delete;
    EnabledForAKey &operator=(const EnabledForAKey &) = delete;

private:
    std::vector<QPointer<QWidget>> m_disabled;
};

// While it lives, the control is shown as the nurse sees it once she has chosen its tab page and the
// window has shown its panel (the tab controls' events kept quiet), so that a key reaches it.
class ShownForAKey {
public:
    explicit ShownForAKey(QWidget *control)
    {
        for (QWidget *w = control; w && !w->isWindow(); w = w->parentWidget()) {
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (const int page = tabs->indexOf(w); page >= 0 && page != tabs->currentIndex()) {
                    m_pages.emplace_back(tabs, tabs->currentIndex());
                    const QSignalBlocker quiet(tabs);
                    tabs->setCurrentIndex(page);
                    continue;
                }
            if (w->isHidden()) {
                m_hidden.emplace_back(w);
                w->setVisible(true);
            }
        }
    }
    ~ShownForAKey()
    {
        for (const QPointer<QWidget> &w : m_hidden)
            if (w)
                w->setVisible(false);
        for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it)
            if (it->first) {
                const QSignalBlocker quiet(it->first);
                it->first->setCurrentIndex(it->second);
            }
    }
    ShownForAKey(const ShownForAKey &) = delete;
    ShownForAKey &operator=(const ShownForAKey &) = delete;

private:
    std::vector<std::pair<QPointer<QTabWidget>, int>> m_pages;
    std::vector<QPointer<QWidget>> m_hidden;
};

// What is missing for the keys and tools of one control whose click or line double-click does work; an
// empty list when nothing is. Its handlers are stood in for by counters while keys try it, so no work of
// the window runs.
QStringList missingRoads(controls::Control &control, QWidget *w, const std::vector<QWidget *> &stops, QWidget *window)
{
    QStringList missing;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    const bool reachableNow = w->isVisibleTo(window) && w->isEnabled() && forms::liesInShownPart(w);
    if (auto *label = dynamic_cast<controls::Label *>(w)) {
        if (!face || face->role() != QAccessible::PushButton || !face->actionInterface()
            || !face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            missing << QStringLiteral("no button a tool can press");
        else if (face->text(QAccessible::Name).trimmed().isEmpty())
            missing << QStringLiteral("a button without a name");
        if (!(w->focusPolicy() & Qt::TabFocus))
            missing << QStringLiteral("takes no focus from Tab");
        else if (reachableNow && std::find(stops.begin(), stops.end(), w) == stops.end())
            missing << QStringLiteral("Tab never reaches it");
        const std::function<void()> work = label->Click;
        int presses = 0;
        label->Click = [&] { ++presses; };
        {
            EnabledForAKey enabled(w);
            ShownForAKey shown(w);
            for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
                QTest::keyClick(w, key);
        }
        label->Click = work;
        if (presses != 2)
            missing << QStringLiteral("Space and Enter pressed it %1 times of 2").arg(presses);
        return missing;
    }

    QAccessibleTableInterface *table = face ? face->tableInterface() : nullptr;
    if (table && table->rowCount() > 0 && table->columnCount() > 0) {
        QAccessibleInterface *cell = table->cellAt(table->rowCount() - 1, table->columnCount() - 1);
        if (!cell || !cell->actionInterface() || !cell->actionInterface()->actionNames().contains(controls::lineActivateAction()))
            missing << QStringLiteral("a line a tool cannot activate");
    }
    // Return double-clicks the current line, unless a key handler of the grid takes Return for a meaning
    // the window gives it.
    std::function<void()> *doubleClick = doubleClickOf(w);
    const std::function<void()> work = *doubleClick;
    const auto keyPress = control.KeyPress;
    const auto keyDown = control.KeyDown;
    int doubled = 0, ownMeaning = 0;
    *doubleClick = [&] { ++doubled; };
    if (keyPress)
        control.KeyPress = [&](int &KeyAscii) {
            if (KeyAscii == vbKeyReturn) {
                KeyAscii = 0;
                ++ownMeaning;
            }
        };
    if (keyDown)
        control.KeyDown = [&](int &KeyCode, int) {
            if (KeyCode == vbKeyReturn) {
                KeyCode = 0;
                ++ownMeaning;
            }
        };
    {
        EnabledForAKey enabled(w);
        ShownForAKey shown(w);
        QTest::keyClick(w, Qt::Key_Return);
    }
    *doubleClick = work;
    control.KeyPress = keyPress;
    control.KeyDown = keyDown;
    if (doubled + ownMeaning != 1)
        missing << QStringLiteral("Return double-clicked its line %1 times, its own key handler took it %2 times").arg(doubled).arg(ownMeaning);
    if (!(w->focusPolicy() & Qt::TabFocus))
        missing << QStringLiteral("takes no focus from Tab");
    else if (reachableNow && std::find(stops.begin(), stops.end(), w) == stops.end())
        missing << QStringLiteral("Tab never reaches it");
    return missing;
}

// Controls a window places beyond what it shows, and keeps there whatever it does: Tab passes them by.
// Every other control that says it is shown lies at least partly in the shown part of its window (what a
// short window leaves out is hidden).
bool keptOutOfSight(const QString &window, const QString &control)
{
    static const std::map<QString, QStringList> kept = {
        // doctor slots 7 to 9 lie below what the slots' frame shows; they are saved empty
        {"frmDoctors", {"lblSlot(7)", "lblSlot(8)", "lblSlot(9)", "txtDoctor(7)", "txtDoctor(8)", "txtDoctor(9)", "cmdDoc(7)",
                        "cmdDoc(8)", "cmdDoc(9)", "lblDoctorName(7)", "lblDoctorName(8)", "lblDoctorName(9)"}},
        // the chart header's fourth row lies below the header frame
        {"frmFinal", {"txtDoctor1", "txtDoctor3", "txtDateDischarged"}},
        // the final diagnosis lies below the discharge tab's visible area, filled and never read
        {"frmDischargeMenu", {"fraFinaldiagnosis"}},
    };
    const auto found = kept.find(window);
    return found != kept.end() && found->second.contains(control);
}

class KeyRoads : public test::MainWindowTest {};

TEST_F(KeyRoads, EveryMouseActionOfEveryWindowHasAKeysAndAToolsRoad)
{
    QElapsedTimer walk;
    walk.start();
    int clickables = 0, lines = 0;
    for (const test::WindowEntry &entry : test::allWindows()) {
        forms::Form &form = entry.instance();
        SCOPED_TRACE(form.name().toStdString());
        const test::LoadedForALook loaded(form, db);
        ASSERT_TRUE(form.isLoaded());
        messages.clear();
        QWidget *window = form.window();
        window->show(); // laid out as the nurse sees it: a tab control places its pages when shown
        const bool keyPreview = form.KeyPreview;
        form.KeyPreview = false; // the keys go to the control alone: no work of the window's runs

        const std::vector<QWidget *> stops = test::tabStops(window);
        for (QWidget *stop : stops)
            EXPECT_TRUE(forms::liesInShownPart(stop)) << "Tab stops on " << stop->objectName().toStdString()
                                                      << ", outside the shown part of the window";
        for (QWidget *w : window->findChildren<QWidget *>()) {
            auto *control = dynamic_cast<controls::Control *>(w);
            if (!control || control->form() != &form)
                continue;
            if (w->isVisibleTo(window) && forms::liesInShownPart(w->parentWidget()) && !forms::liesInShownPart(w)
                && !keptOutOfSight(form.name(), w->objectName()))
                ADD_FAILURE() << w->objectName().toStdString() << " says it is shown, but lies outside the shown part of the window";
            if (auto *label = dynamic_cast<controls::Label *>(w); label && label->DblClick && !label->Click)
                ADD_FAILURE() << w->objectName().toStdString() << ": a double-click on a label, with no other road";
            if (!control->actsOnClick() && !control->actsOnLineDoubleClick())
                continue;
            ++(control->actsOnClick() ? clickables : lines);
            const QStringList missing = missingRoads(*control, w, stops, window);
            EXPECT_TRUE(missing.isEmpty()) << w->objectName().toStdString() << ": " << missing.join(QStringLiteral("; ")).toStdString();
        }
        form.KeyPreview = keyPreview;
    }
    // The walk meets the pictures and labels used as buttons, and the grids whose lines are double-clicked.
    EXPECT_GE(clickables, 20);
    EXPECT_GE(lines, 25);
    RecordProperty("seconds", QString::number(walk.elapsed() / 1000.0, 'f', 1).toStdString());
}

// ---- The windows a picture alone closes ----

// Tab until the control has the focus; false when it never gets it.
bool tabTo(forms::Form &form, const QString &control)
{
    QWidget *target = form.control(control);
    for (int tabs = 0; tabs < 40 && test::focusedControl() != target; ++tabs)
        QTest::keyClick(test::focusedControl() ? test::focusedControl() : form.window(), Qt::Key_Tab);
    return test::focusedControl() == target;
}

// Alt+F4 and Ctrl+W close none of them, nor does Esc the room board, whose picture is its only way out
// (Esc is the others' Exit, closingkeys_test): Tab reaches the picture, and a key presses it.
void leaveByKeys(forms::Form &form, Qt::Key key)
{
    test::activate(form);
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> others = {{Qt::Key_F4, Qt::AltModifier}, {Qt::Key_W, Qt::ControlModifier}};
    if (form.name() == QLatin1String("frmRoomStatus"))
        others.emplace_back(Qt::Key_Escape, Qt::NoModifier);
    for (const auto &[other, modifiers] : others) {
        QTest::keyClick(test::focusedControl() ? test::focusedControl() : form.window(), other, modifiers);
        test::pumpEvents();
        ASSERT_TRUE(form.isLoaded()) << "a key the window does not offer closed it";
    }
    ASSERT_TRUE(tabTo(form, QStringLiteral("imgLegend(1)")));
    test::pressKey(form, QStringLiteral("imgLegend(1)"), key);
}

TEST_F(KeyRoads, TheRoomBoardAndItsDialogAreLeftByKeysAlone)
{
    openChart(QStringLiteral("260004"));
    frmRoomStatus &board = frmRoomStatus::instance();
    frmUpdateRoom &dialog = frmUpdateRoom::instance();
    bool dialogShown = false;
    drivers.once(board.name(), [&](forms::Form &f) {
        test::activate(f);
        ASSERT_TRUE(tabTo(f, QStringLiteral("mshFlexRooms")));
        drivers.once(dialog.name(), [&](forms::Form &d) {
            dialogShown = true;
            leaveByKeys(d, Qt::Key_Return);
            EXPECT_FALSE(dialog.isLoaded());
        });
        test::pressKey(f, QStringLiteral("mshFlexRooms"), Qt::Key_Return);
        leaveByKeys(f, Qt::Key_Space);
    });
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_F4);
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(board.isLoaded());
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'|').toStdString();
}

TEST_F(KeyRoads, ThePatientsReadyForDischargeAreLeftByKeysAlone)
{
    frmDischargeComm &list = frmDischargeComm::instance();
    drivers.once(list.name(), [&](forms::Form &f) { leaveByKeys(f, Qt::Key_Return); });
    list.ShowModal();
    EXPECT_FALSE(list.isLoaded());
}

} // namespace
} // namespace caretide
