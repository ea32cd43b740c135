// What an assistive tool does through the accessibility interface (press, toggle, choose, select, type)
// reaches a control only when keys and mouse could: shown, enabled, and not behind an open modal window.
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Toolbar.h"
#include "platform/forms/Form.h"
#include "support/FormTesting.h"

#include <QAccessible>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace caretide::controls {
namespace {

// A window with a control of every kind that acts, on the first page of an outer tab control, a menu and
// a toolbar; each counts what reached it.
class frmActs : public forms::FormOf<frmActs> {
public:
    frmActs() : FormOf("frmActs") {}
    MenuBar *menuBar = nullptr;
    MenuItem *mnuFile = nullptr, *mnuFileSave = nullptr;
    Toolbar *tbrTools = nullptr;
    TabControl *tabOuter = nullptr;
    CommandButton *cmdSave = nullptr;
    CheckBox *chkAllergy = nullptr;
    std::vector<OptionButton *> optShift;
    TabControl *tabPages = nullptr;
    FlexGrid *grdList = nullptr;
    ListBox *lstLines = nullptr;
    ComboBox *cboShift = nullptr;
    DTPicker *dtpDate = nullptr;
    TextBox *txtNote = nullptr;
    int presses = 0, menuClicks = 0, toolClicks = 0, scrolls = 0;

protected:
    void build(QWidget *window) override
    {
        window->resize(640, 520);
        add(menuBar, QStringLiteral("menuBar"), window);
        add(mnuFile, QStringLiteral("mnuFile"), menuBar);
        mnuFile->setCaption(QStringLiteral("&File"));
        add(mnuFileSave, QStringLiteral("mnuFileSave"), mnuFile->menu());
        mnuFileSave->setCaption(QStringLiteral("&Save"));
        mnuFileSave->Click = [this] { ++menuClicks; };
        add(tbrTools, QStringLiteral("tbrTools"), window);
        tbrTools->move(0, 30);
        tbrTools->addButton(QStringLiteral("Print"), QStringLiteral("Print"), QStringLiteral("Print"), QIcon());
        tbrTools->ButtonClick = [this](const QString &) { ++toolClicks; };

        add(tabOuter, QStringLiteral("tabOuter"), window);
        tabOuter->setGeometry(0, 80, 640, 440);
        QWidget *page = tabOuter->addPage(QStringLiteral("Entry"));
        tabOuter->addPage(QStringLiteral("Other"));
        add(cmdSave, QStringLiteral("cmdSave"), page);
        cmdSave->setGeometry(10, 10, 90, 26);
        cmdSave->setCaption(QStringLiteral("&Save"));
        cmdSave->Click = [this] { ++presses; };
        add(chkAllergy, QStringLiteral("chkAllergy"), page);
        chkAllergy->setGeometry(110, 10, 100, 26);
        chkAllergy->setCaption(QStringLiteral("Penicillin"));
        for (int i = 0; i < 2; ++i) {
            addAt(optShift, i, QStringLiteral("optShift"), page);
            optShift[static_cast<size_t>(i)]->setGeometry(220 + 90 * i, 10, 80, 26);
            optShift[static_cast<size_t>(i)]->setCaption(i == 0 ? QStringLiteral("Day") : QStringLiteral("Night"));
        }
        optShift[0]->setValue(true);
        add(tabPages, QStringLiteral("tabPages"), page);
        tabPages->setGeometry(10, 50, 300, 80);
        for (const char *caption : {"&One", "&Two", "T&hree"})
            tabPages->addPage(QLatin1String(caption));
        add(grdList, QStringLiteral("grdList"), page);
        grdList->setGeometry(10, 140, 300, 100);
        grdList->setCols(3);
        grdList->setRows(30);
        grdList->setSelectionMode(flexSelectionByRow);
        grdList->Scroll = [this] { ++scrolls; };
        add(lstLines, QStringLiteral("lstLines"), page);
        lstLines->setGeometry(320, 50, 200, 90);
        for (const char *line : {"Urinalysis", "Albumin", "Creatinine"})
            lstLines->AddItem(QLatin1String(line));
        add(cboShift, QStringLiteral("cboShift"), page);
        cboShift->setGeometry(320, 150, 200, 24);
        for (const char *item : {"6AM-2PM", "2PM-10PM", "10PM-6AM"})
            cboShift->AddItem(QLatin1String(item));
        add(dtpDate, QStringLiteral("dtpDate"), page);
        dtpDate->setGeometry(320, 190, 140, 24);
        dtpDate->setValue(QDateTime(QDate(2026, 1, 10), QTime()));
        add(txtNote, QStringLiteral("txtNote"), page);
        txtNote->setGeometry(320, 230, 200, 24);
    }
};

// A small modal window over it.
class frmOver : public forms::FormOf<frmOver> {
public:
    frmOver() : FormOf("frmOver") {}

protected:
    void build(QWidget *window) override { window->resize(200, 100); }
};

QAccessibleInterface *faceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

void act(QAccessibleInterface *face, const QString &action)
{
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(action)) << action.toStdString();
    face->actionInterface()->doAction(action);
}

// One kind of control: what a tool does to it, how it is hidden and disabled as a window does, and
// whether it acted.
struct Kind {
    const char *name;
    std::function<void(frmActs &)> use;
    std::function<void(frmActs &)> hide;
    std::function<void(frmActs &)> disable;
    std::function<bool(frmActs &)> acted;
    bool onThePage = true; // on the outer tab control's first page
};

const QString Press = QAccessibleActionInterface::pressAction();
const QString Toggle = QAccessibleActionInterface::toggleAction();

std::vector<Kind> kinds()
{
    const auto hideWidget = [](QWidget *(*of)(frmActs &)) { return [of](frmActs &f) { of(f)->hide(); }; };
    const auto disableWidget = [](QWidget *(*of)(frmActs &)) { return [of](frmActs &f) { of(f)->setEnabled(false); }; };
    using Of = QWidget *(*)(frmActs &);
    const Of button = [](frmActs &f) -> QWidget * { return f.cmdSave; };
    const Of check = [](frmActs &f) -> QWidget * { return f.chkAllergy; };
    const Of option = [](frmActs &f) -> QWidget * { return f.optShift[1]; };
    const Of grid = [](frmActs &f) -> QWidget * { return f.grdList; };
    const Of list = [](frmActs &f) -> QWidget * { return f.lstLines; };
    const Of combo = [](frmActs &f) -> QWidget * { return f.cboShift; };
    const Of picker = [](frmActs &f) -> QWidget * { return f.dtpDate; };
    const Of box = [](frmActs &f) -> QWidget * { return f.txtNote; };
    const Of tool = [](frmActs &f) -> QWidget * { return f.tbrTools->button(QStringLiteral("Print")); };
    return {
        {"a command button", [=](frmActs &f) { act(faceOf(button(f)), Press); }, hideWidget(button), disableWidget(button),
         [](frmActs &f) { return f.presses > 0; }},
        {"a check box", [=](frmActs &f) { act(faceOf(check(f)), Toggle); }, hideWidget(check), disableWidget(check),
         [](frmActs &f) { return f.chkAllergy->Value() == 1; }},
        {"an option", [=](frmActs &f) { act(faceOf(option(f)), Toggle); }, hideWidget(option), disableWidget(option),
         [](frmActs &f) { return f.optShift[1]->Value(); }},
        {"a tab",
         [](frmActs &f) {
             QAccessibleInterface *strip = faceOf(f.tabPages->tabBar());
             ASSERT_NE(strip, nullptr);
             ASSERT_EQ(strip->childCount(), 3);
             EXPECT_EQ(strip->child(2)->text(QAccessible::Name), QStringLiteral("Three"));
             act(strip->child(2), Press);
         },
         [](frmActs &f) { f.tabPages->setTabVisible(2, false); }, [](frmActs &f) { f.tabPages->setTabEnabled(2, false); },
         [](frmActs &f) { return f.tabPages->Tab() == 2; }},
        {"a grid's line",
         [=](frmActs &f) {
             QAccessibleInterface *table = faceOf(grid(f));
             ASSERT_NE(table, nullptr);
             ASSERT_NE(table->tableInterface(), nullptr);
             act(table->tableInterface()->cellAt(2, 1), Toggle);
         },
         hideWidget(grid), disableWidget(grid), [](frmActs &f) { return f.grdList->selectionModel()->isRowSelected(2, {}); }},
        {"a grid's scroll bar",
         [](frmActs &f) {
             QAccessibleInterface *bar = faceOf(f.grdList->verticalScrollBar());
             ASSERT_NE(bar, nullptr);
             ASSERT_NE(bar->valueInterface(), nullptr);
             bar->valueInterface()->setCurrentValue(5);
         },
         hideWidget(grid), disableWidget(grid), [](frmActs &f) { return f.grdList->verticalScrollBar()->value() == 5; }},
        {"a list's line", [=](frmActs &f) { act(faceOf(list(f))->child(1), Toggle); }, hideWidget(list), disableWidget(list),
         [](frmActs &f) { return f.lstLines->item(1)->isSelected(); }},
        {"a combo's list", [=](frmActs &f) { act(faceOf(combo(f)), QAccessibleActionInterface::showMenuAction()); }, hideWidget(combo),
         disableWidget(combo), [](frmActs &f) { return f.cboShift->view()->isVisible(); }},
        {"a date picker", [=](frmActs &f) { faceOf(picker(f))->setText(QAccessible::Value, QStringLiteral("01/05/2026")); },
         hideWidget(picker), disableWidget(picker), [](frmActs &f) { return f.dtpDate->Value().date() == QDate(2026, 1, 5); }},
        {"a text box", [=](frmActs &f) { faceOf(box(f))->setText(QAccessible::Value, QStringLiteral("typed")); }, hideWidget(box),
         disableWidget(box), [](frmActs &f) { return f.txtNote->Text() == QLatin1String("typed"); }},
        {"a menu entry",
         [](frmActs &f) {
             // As a tool walks the menus: the bar's entry, its menu, the menu's entry.
             QAccessibleInterface *bar = faceOf(f.menuBar);
             ASSERT_NE(bar, nullptr);
             QAccessibleInterface *file = bar->child(0);
             ASSERT_NE(file, nullptr);
             EXPECT_EQ(file->text(QAccessible::Name), QStringLiteral("File"));
             ASSERT_EQ(file->childCount(), 1);
             act(file->child(0)->child(0), Press);
         },
         [](frmActs &f) { f.mnuFile->setVisible(false); }, [](frmActs &f) { f.mnuFileSave->setEnabled(false); },
         [](frmActs &f) { return f.menuClicks > 0; }, false},
        {"a toolbar button", [=](frmActs &f) { act(faceOf(tool(f)), Press); },
         [](frmActs &f) { f.tbrTools->setButtonVisible(QStringLiteral("Print"), false); }, disableWidget(tool),
         [](frmActs &f) { return f.toolClicks > 0; }, false},
    };
}

enum class Condition { Reachable, Hidden, Disabled, OnAPageNotShown, BehindAModal };

class ActionRoads : public ::testing::Test {
protected:
    void TearDown() override { forms::Forms::releaseAll(); }

    test::ModalDrivers drivers;
};

TEST_F(ActionRoads, AToolActsOnlyWhereKeysAndMouseCould)
{
    const std::pair<Condition, const char *> conditions[] = {
        {Condition::Reachable, "shown and enabled"},   {Condition::Hidden, "hidden"},
        {Condition::Disabled, "disabled"},             {Condition::OnAPageNotShown, "on a page not shown"},
        {Condition::BehindAModal, "behind a modal window"},
    };
    for (const Kind &kind : kinds()) {
        for (const auto &[condition, conditionName] : conditions) {
            if (condition == Condition::OnAPageNotShown && !kind.onThePage)
                continue;
            SCOPED_TRACE(std::string(kind.name) + ", " + conditionName);
            forms::Forms::releaseAll();
            frmActs &form = frmActs::instance().loaded();
            form.Show();
            test::activate(form);
            form.grdList->verticalScrollBar()->setValue(0);
            form.scrolls = 0;
            switch (condition) {
            case Condition::Hidden: kind.hide(form); break;
            case Condition::Disabled: kind.disable(form); break;
            case Condition::OnAPageNotShown: form.tabOuter->setTab(1); break;
            default: break;
            }
            if (condition == Condition::BehindAModal) {
                bool drove = false;
                drivers.once(QStringLiteral("frmOver"), [&](forms::Form &over) {
                    drove = true;
                    kind.use(form);
                    test::pumpEvents();
                    EXPECT_FALSE(kind.acted(form));
                    over.Unload();
                });
                frmOver::instance().ShowModal();
                EXPECT_TRUE(drove);
            } else {
                kind.use(form);
                test::pumpEvents();
            }
            EXPECT_EQ(kind.acted(form), condition == Condition::Reachable);
            form.cboShift->hidePopup();
        }
    }
}

// A button pressed while its work on an earlier press still runs (behind a dialog the work opened, say)
// takes no second press, and tells a tool it is unavailable until the work ends.
TEST_F(ActionRoads, AButtonAtWorkTakesNoFurtherPress)
{
    frmActs &form = frmActs::instance().loaded();
    form.Show();
    QAccessibleInterface *face = faceOf(form.cmdSave);
    bool unavailable = false;
    form.cmdSave->Click = [&] {
        if (++form.presses > 1)
            return;
        unavailable = face->state().disabled;
        act(face, Press);
        form.cmdSave->click();
    };
    act(face, Press);
    EXPECT_EQ(form.presses, 1);
    EXPECT_TRUE(unavailable);
    EXPECT_FALSE(face->state().disabled);
    act(face, Press); // the work has ended: the next press runs
    EXPECT_EQ(form.presses, 2);
}

} // namespace
} // namespace caretide::controls
