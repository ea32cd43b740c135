// The station patient list: the search by one criterion, the colours and the cash-basis note, the
// record number, choosing a patient, leaving the station, the next charge-slip number and the menus.
#include "mainwindow/PatientListFixture.h"

#include "platform/compat/Convert.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Toolbar.h"
#include "platform/forms/Twips.h"
#include "start/frmAccessCode.h"
#include "support/HostileText.h"

#include <QToolButton>

namespace caretide::test {
namespace {

using forms::Form;

// Colour texts that rows() is expected to carry for a billed, a cash-basis and a plain row. They
// are compared as text, so their spelling must match what rows() yields.
const QString Billed = QStringLiteral("ff0000");
const QString CashBasis = QStringLiteral("0000ff");
const QString Plain = QStringLiteral("000000");

// One search case: which box is filled, what is typed into it, and which admissions must appear.
struct Search {
    const char *name;
    int box;          // -1: every box empty
    const char *text;
    QStringList found; // admission numbers in the list's order; empty: the blank row alone
};
// Lets gtest print a case by its name rather than by the bytes of the struct.
void PrintTo(const Search &s, std::ostream *os) { *os << s.name; }

class PatientListSearch : public PatientListTest, public ::testing::WithParamInterface<Search> {};

// Each case either types into one search box and presses Enter, or clicks Command2 when the box is
// -1. With nobody found, the grid keeps two rows: the heading row and one blank row. Its headings
// stay and the record label is emptied. Otherwise the label counts from the first row, so three
// patients give "1  out of  3", with two spaces on each side of "out of".
TEST_P(PatientListSearch, ListsThePatientsOfTheOneCriterion)
{
    const Search &s = GetParam();
    showList([&] {
        if (s.box >= 0) {
            typeInto(list, QStringLiteral("txtSearch(%1)").arg(s.box), QLatin1String(s.text));
            pressKey(list, QStringLiteral("txtSearch(%1)").arg(s.box), Qt::Key_Return);
        } else {
            click(list, QStringLiteral("Command2"));
        }
        if (s.found.isEmpty()) {
            EXPECT_EQ(list.MSHFlexGrid1->Rows(), 2);
            EXPECT_EQ(list.MSHFlexGrid1->TextMatrix(1, 1), QString());
            EXPECT_EQ(list.MSHFlexGrid1->TextMatrix(0, 2), QStringLiteral("LastName          ")) << "the headings stay";
            EXPECT_EQ(list.lblRecNum->Caption(), QString());
        } else {
            EXPECT_EQ(admissions(), s.found);
            EXPECT_EQ(list.lblRecNum->Caption(), QStringLiteral("1  out of  %1").arg(s.found.size()));
        }
    });
    // No search, not even one that finds nobody, may raise a message box; the prompts are joined
    // into the failure text to show what was raised.
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
}

// The last three cases find nobody. Under a LIKE match, "%" would list everyone and "S_ntos" would
// match a name such as Santos. The quotes and brackets must reach the search as plain text.
INSTANTIATE_TEST_SUITE_P(
    Criteria, PatientListSearch,
    ::testing::Values(
        Search{"AllBoxesEmptyListTheWholeStation", -1, "", {"260003", "260002", "260004"}},
        Search{"LastNameBeginning", 0, "re", {"260002"}},
        Search{"HospitalNumber", 1, "1000004", {"260004"}},
        Search{"AdmissionNumberBeginning", 2, "26000", {"260003", "260002", "260004"}},
        Search{"APatientOfAnotherStationIsNotListed", 2, "260001", {}},
        Search{"NobodyFound", 0, "Zamora", {}},
        Search{"PercentIsNoWildcard", 0, "%", {}},
        Search{"UnderscoreIsNoWildcard", 0, "S_ntos", {}},
        Search{"QuotesAndBracketsAreText", 0, "'; DROP TABLE x; --[a]", {}}),
    [](const auto &info) { return std::string(info.param.name); });

// Every hostile text goes into each of the three boxes in turn and is searched with Command1. The
// table must still hold its seven patients afterwards.
TEST_F(PatientListTest, HostileTextsInEveryBoxFindNobodyAndChangeNothing)
{
    showList([&] {
        for (int box = 0; box < 3; ++box) {
            for (const HostileText &hostile : hostileTexts()) {
                SCOPED_TRACE(hostile.name);
                const QString &text = hostile.text;
                list.txtSearch[static_cast<size_t>(box)]->setText(text);
                click(list, QStringLiteral("Command1"));
                // A text that trims to blank is not checked, since an empty criterion is not a
                // search for that text.
                if (!Trim(text).isEmpty()) {
                    EXPECT_EQ(list.MSHFlexGrid1->TextMatrix(1, 1), QString()) << "box " << box;
                }
            }
            // Each box is emptied before the next box is tried, so every search runs on one
            // criterion alone.
            list.txtSearch[static_cast<size_t>(box)]->setText(QString());
        }
    });
    EXPECT_EQ(db.connection().execute(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient")).value(0).toInt(), 7);
}

// Command1 stays disabled until a box holds text. Moving the focus to box 1 empties box 0. Enter
// in box 1 searches without the button, and the apostrophe key is swallowed.
TEST_F(PatientListTest, AFocusedBoxEmptiesTheOthersAndEnterSearchesAtOnce)
{
    showList([&] {
        EXPECT_FALSE(list.Command1->isEnabled());
        typeInto(list, QStringLiteral("txtSearch(0)"), QStringLiteral("Santos"));
        EXPECT_TRUE(list.Command1->isEnabled());
        list.txtSearch[1]->SetFocus();
        pumpEvents();
        EXPECT_EQ(list.txtSearch[0]->Text(), QString());
        typeInto(list, QStringLiteral("txtSearch(1)"), QStringLiteral("1000002"));
        pressKey(list, QStringLiteral("txtSearch(1)"), Qt::Key_Return);
        EXPECT_EQ(admissions(), QStringList{QStringLiteral("260002")});
        typeInto(list, QStringLiteral("txtSearch(1)"), QStringLiteral("'"));
        EXPECT_EQ(list.txtSearch[1]->Text(), QStringLiteral("1000002")) << "an apostrophe never reaches a box";
    });
}

// Patient 260003 is both billed and on cash basis, yet its row takes the billed colour and a flag
// of 0, so billing wins. Only 260002 gets flag 1.
TEST_F(PatientListTest, BilledRowsAreBlueCashBasisRowsRedAndBilledWins)
{
    // 260003 is billed and also on cash basis for the pharmacy.
    chart().okey(QStringLiteral("260003"), QStringLiteral("OkeyPH"), false);
    showList([&] {
        EXPECT_EQ(rows(), (QStringList{QStringLiteral("260003|%1|0").arg(Billed), QStringLiteral("260002|%1|1").arg(CashBasis),
                                       QStringLiteral("260004|%1|0").arg(Plain)}));
        controls::FlexGrid &grid = *list.MSHFlexGrid1;
        // The grid's background is shaded only in some cells: row 2, column 5 differs from the
        // same column in row 1 and from row 3, column 12.
        EXPECT_EQ(grid.model().cell(1, 5).back, forms::vbColor(0xFFFFFF));
        EXPECT_EQ(grid.model().cell(2, 5).back, forms::vbColor(0xFEE2C5));
        EXPECT_EQ(grid.model().cell(3, 12).back, forms::vbColor(0xFFFFFF));

        // Clicking any column of the cash-basis row shows its note, moves the record label to that
        // row, and puts the grid's column back to 1.
        clickCell(*list.MSHFlexGrid1, 2, 3);
        EXPECT_FALSE(list.lblLegend[1]->isHidden());
        EXPECT_EQ(list.lblLegend[1]->Caption(), QStringLiteral("Cash basis for Laboratory, X-ray")) << "without its last comma";
        EXPECT_EQ(list.lblRecNum->Caption(), QStringLiteral("2  out of  3"));
        EXPECT_EQ(grid.Col(), 1);
        EXPECT_EQ(grid.palette().color(QPalette::HighlightedText), forms::vbColor(0x0000FF)) << "the chosen row stays red";

        // Choosing a billed row afterwards must hide the note again and clear its caption, not
        // leave the previous row's caption in place.
        clickCell(*list.MSHFlexGrid1, 1, 2);
        EXPECT_TRUE(list.lblLegend[1]->isHidden()) << "a billed row never shows the note";
        EXPECT_EQ(list.lblLegend[1]->Caption(), QString());
    });
    EXPECT_TRUE(messages.shown().empty());
}

// The note is read from column 14 of the row. The last character is cut whatever it is: "X"
// becomes empty, and an empty note stays empty without failing.
TEST_F(PatientListTest, TheCashBasisNoteLosesItsLastCharacter)
{
    const struct {
        const char *note;
        const char *shown;
    } notes[] = {{"Cash basis for Pharmacy,", "Cash basis for Pharmacy"}, {"X", ""}, {"", ""}};
    showList([&] {
        controls::FlexGrid &grid = *list.MSHFlexGrid1;
        for (const auto &n : notes) {
            SCOPED_TRACE(n.note);
            grid.setTextMatrix(2, 14, QLatin1String(n.note));
            // Clicking row 1 and then row 2 makes the row-2 handler run again on the cell just
            // edited.
            clickCell(grid, 1, 1);
            clickCell(grid, 2, 1);
            EXPECT_EQ(list.lblLegend[1]->Caption(), QLatin1String(n.shown));
        }
    });
}

// When nobody is found, clicking the blank row only says "No patient found.". Enter on the grid
// still closes the list and hands empty admission and hospital numbers to the main window.
TEST_F(PatientListTest, TheBlankRowOfAnEmptyListSaysNoPatientAndHandsOnEmptyNumbers)
{
    showList([&] {
        typeInto(list, QStringLiteral("txtSearch(0)"), QStringLiteral("Nobody"));
        click(list, QStringLiteral("Command1"));
        EXPECT_TRUE(messages.shown().empty());
        clickCell(*list.MSHFlexGrid1, 1, 1);
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("No patient found.")});
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
        pressKey(list, QStringLiteral("MSHFlexGrid1"), Qt::Key_Return);
    });
    EXPECT_FALSE(list.isLoaded());
    EXPECT_EQ(main.txtId->Text(), QString());
    EXPECT_EQ(main.txtPno->Text(), QString());
}

// Both ways of choosing a patient hand over 260004's admission and hospital numbers and raise both
// reload flags. A double-click moves the main window to tab 0, while Enter leaves it on tab 3.
TEST_F(PatientListTest, ChoosingAPatientHandsTheNumbersToTheMainWindow)
{
    const struct {
        const char *name;
        bool doubleClick;
        int tabAfter;
    } ways[] = {{"double-click resets the tab", true, 0}, {"Enter keeps the tab", false, 3}};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        // The tab and the reload flags are set beforehand, so each check proves the choice itself
        // changed them.
        main.tabSSTab1->setTab(3);
        blnReloadXray = blnReloadMRI = false;
        showList([&] {
            if (way.doubleClick) {
                doubleClickCell(*list.MSHFlexGrid1, 3, 2);
            } else {
                clickCell(*list.MSHFlexGrid1, 3, 2);
                pressKey(list, QStringLiteral("MSHFlexGrid1"), Qt::Key_Return);
            }
            EXPECT_FALSE(list.isLoaded());
        });
        EXPECT_EQ(main.txtId->Text(), QStringLiteral("260004"));
        EXPECT_EQ(main.txtPno->Text(), QStringLiteral("1000004"));
        EXPECT_EQ(main.tabSSTab1->Tab(), way.tabAfter);
        EXPECT_TRUE(blnReloadXray && blnReloadMRI);
        EXPECT_FALSE(list.blnExit());
    }
}

// The menu item and the toolbar button each unload both windows without a prompt and raise
// blnExit.
TEST_F(PatientListTest, ExitStationClosesTheListAndTheMainWindowWithoutAsking)
{
    const struct {
        const char *name;
        std::function<void(frmPatientList &)> leave;
    } ways[] = {{"menu", [](frmPatientList &l) { l.mnuExitStation->trigger(); }},
                {"toolbar", [](frmPatientList &l) { l.Toolbar1->button(QStringLiteral("Exit"))->click(); }}};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        // The main window is loaded again and the exit flag lowered for each way, because the way
        // before unloaded the window and left the flag raised.
        main.Load();
        list.setCLICKEDExit(false);
        showList([&] { way.leave(list); });
        EXPECT_FALSE(list.isLoaded());
        EXPECT_FALSE(main.isLoaded());
        EXPECT_TRUE(list.blnExit());
    }
    EXPECT_TRUE(messages.shown().empty());
    // The flag outlives the list: a new load keeps it until the main window lowers it.
    list.Load();
    EXPECT_TRUE(list.blnExit());
}

// Closing the window frame leaves the list loaded. Of the toolbar buttons checked, only Exit is
// visible, and the toolbar is 600 twips high.
TEST_F(PatientListTest, TheToolbarOffersOnlyExitStationAndTheWindowHasNoCloseBox)
{
    showList([&] {
        list.window()->close();
        EXPECT_TRUE(list.isLoaded()) << "closing the window is no way out";
        EXPECT_TRUE(list.Toolbar1->ButtonVisible(QStringLiteral("Exit")));
        for (const char *idle : {"Open", "Report", "Build"})
            EXPECT_FALSE(list.Toolbar1->ButtonVisible(QLatin1String(idle))) << idle;
        EXPECT_EQ(list.Toolbar1->height(), forms::twipsToPixels(600));
    });
}

// The label shows the station's charge-slip counter, and the caption names the station.
TEST_F(PatientListTest, ShowsTheStationsNextChargeSlipEachTimeItIsActivated)
{
    db.connection().execute(QStringLiteral("UPDATE STATION..tbNurseChargeSlipTerminal SET ChargeSlip = 500123 WHERE StationID = 'MED2'"));
    showList([&] {
        EXPECT_EQ(list.lblCS[1]->Caption(), QStringLiteral("500123"));
        EXPECT_EQ(list.Caption(), QStringLiteral("Patient List ( Medical Ward - 2nd Floor )"));
        // The rights dialog over the list: back from it, the number and the list are read again.
        db.connection().execute(QStringLiteral("UPDATE STATION..tbNurseChargeSlipTerminal SET ChargeSlip = 500124 WHERE StationID = 'MED2'"));
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-01-10 08:00:00.000' WHERE IDNum = '260004'"));
        // The access-code dialog is unloaded at once by its driver. On returning to the list, the
        // counter is read again (500124) and the patients are reread, which drops 260004 because
        // it now has a discharge date.
        drivers.once(QStringLiteral("frmAccessCode"), [](Form &f) { f.Unload(); });
        list.mnuUserRights->trigger();
        // The user-rights menu opens the dialog in mode 0 and the settings menu opens it in mode
        // 1.
        EXPECT_EQ(frmAccessCode::instance().Mode(), 0);
        EXPECT_EQ(list.lblCS[1]->Caption(), QStringLiteral("500124"));
        EXPECT_EQ(admissions(), (QStringList{QStringLiteral("260003"), QStringLiteral("260002")}));
        drivers.once(QStringLiteral("frmAccessCode"), [](Form &f) { f.Unload(); });
        list.mnuSettings->trigger();
        EXPECT_EQ(frmAccessCode::instance().Mode(), 1);
    });
    // A station without a counter keeps the label as it was designed.
    db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseChargeSlipTerminal WHERE StationID = 'MED2'"));
    // With the station's counter row deleted, the label keeps its design-time caption instead of
    // showing a blank.
    showList([&] { EXPECT_EQ(list.lblCS[1]->Caption(), QStringLiteral("Charge Slip #")); });
}

// Only rows with RecordStatus 1 become menu items, so Audit is left out. Each item's Tag holds the
// ReportType. The report with a NULL name gets an empty caption and comes first, and the two
// posted-item reports (types 4 and 5) are disabled.
TEST_F(PatientListTest, TheReportMenuListsTheOfferedReportsByNameWithPostedItemsDisabled)
{
    db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurse_ReportList"));
    db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES "
                                           "(4, 'List of Medicines Posted', 1), (0, 'Diet List', 1), (12, 'Audit', 0), "
                                           "(5, 'List of Supplies Posted', 1), (99, NULL, 1)"));
    showList([&] {
        ASSERT_TRUE(list.mnuMainReports->isVisible());
        QStringList items;
        for (controls::MenuItem *item : list.mnuReports)
            items << QStringLiteral("%1:%2:%3").arg(item->Tag.toInt()).arg(item->Caption()).arg(item->isEnabled() ? 1 : 0);
        EXPECT_EQ(items, (QStringList{QStringLiteral("99::1"), QStringLiteral("0:Diet List:1"), QStringLiteral("4:List of Medicines Posted:0"),
                                      QStringLiteral("5:List of Supplies Posted:0")}));
        EXPECT_FALSE(list.mnuReportsD->isVisible());
        EXPECT_FALSE(list.mnuReportsD->isEnabled());
        // Item 0 carries type 99, which opens no report and raises no message.
        list.mnuReports[0]->trigger(); // a number no report has does nothing
    });
    EXPECT_TRUE(messages.shown().empty());

    db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurse_ReportList"));
    // With no offered reports at all, the whole Reports menu is hidden.
    showList([&] { EXPECT_FALSE(list.mnuMainReports->isVisible()); });
}

// After the window grows by 300 by 200 pixels, Frame1 keeps within 0.01 the share 5235/8460 of the
// height below the menu bar. The lower frame reaches the bottom edge, Frame1 keeps a right margin
// of 150 twips, and Picture2 ends where Picture1 does.
TEST_F(PatientListTest, TheGridsShareTheHeightAsDesignedWhenTheWindowGrows)
{
    showList([&] {
        QWidget *w = list.window();
        w->resize(w->width() + 300, w->height() + 200);
        pumpEvents();
        // The menu bar's height is taken off before the share is computed, because the designed
        // proportion excludes it.
        const double frameShare = static_cast<double>(list.Frame1->height()) / (w->height() - list.mnuBar->height());
        EXPECT_NEAR(frameShare, 5235.0 / 8460.0, 0.01);
        EXPECT_EQ(list.fraNewAdmission->y() + list.fraNewAdmission->height(), w->height());
        EXPECT_EQ(list.Frame1->x() + list.Frame1->width(), w->width() - forms::twipsToPixels(150));
        EXPECT_EQ(list.Picture2->y() + list.Picture2->height(), list.Picture1->height());
    });
}

} // namespace
} // namespace caretide::test
