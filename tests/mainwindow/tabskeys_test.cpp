// The chart tabs' rights, the window-wide keys, the statement of account, "Show All Doctors", the fit
// after a display change and the grid-wheel routines.
#include "MainWindowFixture.h"

#include "discharge/transfer/frmDischargeMenu.h"
#include "mainwindow/modMouseWheel.h"
#include "start/ReportOutput.h"
#include "platform/reports/ReportViewer.h"
#include "start/frmReportViewer.h"
#include "support/ReportTesting.h"

#include <QScreen>
#include <QToolButton>

namespace caretide {
namespace {

using forms::Form;
using test::MainWindowTest;

// ---- The tab switch ----

struct TabRightCase {
    const char *name;
    int tab;
    const char *right;
    const char *refusal;
};
// Lets GoogleTest print each case by its name instead of as raw bytes.
void PrintTo(const TabRightCase &c, std::ostream *os) { *os << c.name; }

class TabRights : public MainWindowTest, public ::testing::WithParamInterface<TabRightCase> {};

// Each case is tried twice on the same chart: first without its right, then with every right
// restored.
TEST_P(TabRights, RefuseWithoutTheRightAndLetInWithIt)
{
    const TabRightCase &c = GetParam();
    openChart(QStringLiteral("260001"));
    // Tab 4 of the second strip is chosen first, so that a later switch back to 0 can be seen.
    main.tabSSTab2->setTab(4);

    // Takes the case's right out of the list with its leading bar. For "10", removing "|10" from
    // "|1|10|11|12|16" leaves "|1|11|12|16", and the other rights stay.
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|10|11|12|16").remove(QStringLiteral("|") + QLatin1String(c.right)));
    main.tabSSTab1->setTab(c.tab);
    // A refused switch leaves the first strip on tab 0.
    EXPECT_EQ(main.tabSSTab1->Tab(), 0);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QLatin1String(c.refusal));
    EXPECT_EQ(messages.last().icon(), vbInformation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    // The second strip is still reset to 0 when the switch is refused.
    EXPECT_EQ(main.tabSSTab2->Tab(), 0); // from the switch back to tab 0

    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|10|11|12|16"));
    main.tabSSTab2->setTab(4);
    main.tabSSTab1->setTab(c.tab);
    EXPECT_EQ(main.tabSSTab1->Tab(), c.tab);
    // The count stays at the one refusal from before, so the allowed switch shows no message.
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(main.tabSSTab2->Tab(), 0);
}

// The lambda names each instantiated test after its case, such as
// Tabs/TabRights.RefuseWithoutTheRightAndLetInWithIt/results.
INSTANTIATE_TEST_SUITE_P(
    Tabs, TabRights,
    ::testing::Values(TabRightCase{"results", 2, "10", "Sorry you don't have access right to View Results!"},
                      TabRightCase{"profile", 5, "11", "Sorry you don't have access right to Update Patient Profile!"},
                      TabRightCase{"operations", 7, "12", "Sorry you don't have access right to Schedule Operation!"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, EverySwitchReloadsTheVitalSigns)
{
    openChart(QStringLiteral("260001"));
    // Five rows are shown before the new reading is stored; the test depends on that count.
    ASSERT_EQ(main.mshflexProcessed[3]->Rows(), 5);
    // Stores a reading straight through the chart service, behind the window's back, so only a
    // reload can show it.
    chart().vitalSigns({QStringLiteral("260001"), QDateTime(QDate(2026, 1, 9), QTime(18, 0)), QStringLiteral("100/60"),
                        QStringLiteral("36.6"), QStringLiteral("80"), QStringLiteral("18"), QStringLiteral("98"),
                        QStringLiteral("1001"), std::nullopt, QString(), QString()});
    // Any tab switch reloads the grid: six rows, with the new reading in row 1.
    main.tabSSTab1->setTab(1);
    EXPECT_EQ(main.mshflexProcessed[3]->Rows(), 6);
    EXPECT_EQ(main.mshflexProcessed[3]->TextMatrix(1, 2), QStringLiteral("100/60"));
    // The picker may not go past the server's date, and it starts on that date.
    EXPECT_EQ(main.dtpVitalSigns[0]->MaxDate(), dtServerDate.date());
    EXPECT_EQ(main.dtpVitalSigns[0]->date(), dtServerDate.date());
}

// ---- Function keys ----

struct KeyCase {
    const char *name;
    // The key that test::pressKey sends to txtMannerOfAdmission.
    Qt::Key key;
    const char *window;  // shown modally by the key, or "" for none
    bool reachesControl; // the focused control receives the key
};
void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

class FunctionKeys : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// On the chart of 260004, which no gate of the keys' work refuses (260001 has requests pending).
TEST_P(FunctionKeys, ActWhateverHasTheFocus)
{
    const KeyCase &c = GetParam();
    openChart(QStringLiteral("260004"));
    int received = 0;
    // Counts the keys the focused box still gets after the window's key handling.
    main.txtMannerOfAdmission->KeyDown = [&](int &, int) { ++received; };
    int shown = 0;
    // A case with an empty window name registers no handler, so it expects nothing to be shown.
    if (*c.window)
        drivers.once(QLatin1String(c.window), [&](Form &f) {
            ++shown;
            f.Unload();
        });
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), c.key);
    EXPECT_EQ(shown, *c.window ? 1 : 0);
    EXPECT_EQ(received, c.reachesControl ? 1 : 0);
}

// F1, F5 and a plain letter pass through to the control. Esc and every key that opens a window are
// kept from it.
INSTANTIATE_TEST_SUITE_P(
    Keys, FunctionKeys,
    ::testing::Values(KeyCase{"F1", Qt::Key_F1, "", true}, KeyCase{"F4", Qt::Key_F4, "frmRoomStatus", false},
                      KeyCase{"F5", Qt::Key_F5, "", true}, KeyCase{"F6", Qt::Key_F6, "frmPHEntry", false},
                      KeyCase{"F7", Qt::Key_F7, "frmCSREntry", false}, KeyCase{"F8", Qt::Key_F8, "frmDischargeMenu", false},
                      KeyCase{"F9", Qt::Key_F9, "frmHBPS", false}, KeyCase{"F10", Qt::Key_F10, "frmTermSearch", false},
                      KeyCase{"F12", Qt::Key_F12, "frmDoctors", false}, KeyCase{"Esc", Qt::Key_Escape, "", false},
                      KeyCase{"letter", Qt::Key_A, "", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, F8HandsTheAdmissionDateAndTimeToTheDischargeWindow)
{
    openChart(QStringLiteral("260004"));
    QString date, time;
    drivers.once(QStringLiteral("frmDischargeMenu"), [&](Form &f) {
        // The cast relies on the handler being registered for the form named frmDischargeMenu.
        auto &discharge = static_cast<frmDischargeMenu &>(f);
        date = discharge.txtADMDate->Text();
        time = discharge.txtADMTime->Text();
        f.Unload();
    });
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_F8);
    // The admission date and time appear in the discharge window's text as MM/DD/YYYY and hh:mm:ss
    // AM/PM.
    EXPECT_EQ(date, QStringLiteral("01/09/2026"));
    EXPECT_EQ(time, QStringLiteral("08:30:00 AM"));
}

TEST_F(MainWindowTest, F2OpensTheRightsEditorOnlyForAnAdministrator)
{
    openChart(QStringLiteral("260001"));
    // Under the sign-on's current department code, F2 refuses with one critical message.
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_F2);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Please provide an administrator access."));
    EXPECT_EQ(messages.last().icon(), vbCritical);
    EXPECT_EQ(messages.last().title, QStringLiteral("Invalid Password"));

    // With this department code the same key opens frmUserRights.
    objSignOn->PasswordDeptCode = QStringLiteral("07");
    bool opened = false;
    drivers.once(QStringLiteral("frmUserRights"), [&](Form &f) {
        opened = true;
        f.Unload();
    });
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_F2);
    EXPECT_TRUE(opened);
    // The count stays at the earlier refusal: opening the editor adds no message.
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(MainWindowTest, ShowAllDoctorsOpensTheDoctorsAndRefreshesTheAdmission)
{
    openChart(QStringLiteral("260001"));
    // Changes the attending doctor while the doctors window is open. The check below then shows
    // the admission is read again after the window closes.
    drivers.once(QStringLiteral("frmDoctors"), [this](Form &f) {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr1 = 'D0003' WHERE IDNum = '260001'"));
        f.Unload();
    });
    test::click(main, QStringLiteral("cmdShowdoctor"));
    EXPECT_EQ(objChartFinder->Admission().AttendingDoctor1().Code, QStringLiteral("D0003"));
}

// ---- Statement of account ----

TEST_F(MainWindowTest, TheStatementOfAccountNeedsItsRight)
{
    openChart(QStringLiteral("260001"));
    // F11 asks for the statement of account. The fixture's default rights lack the right it needs.
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_F11);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Sorry, you don't have access right to View Statement Of Account!"));
    EXPECT_EQ(messages.last().icon(), vbInformation);
    // When refused, no report object is created.
    EXPECT_FALSE(objReport);
}

// The statement names the account as the admission's charge slips do (an HMO, not "PERSONAL"), and lists
// the doctors' and the anesthesiologists' fees each under its department.
TEST_F(MainWindowTest, TheStatementOfAccountShowsTheLedgerTheBillAndTheFees)
{
    // Captures the text of whatever is printed, so the report's content can be checked.
    test::PdfPrinter printer;
    // Grants the rights this test's F11 path needs.
    services().userRights(QStringLiteral("1001"), QStringLiteral("|19|17"));
    // Adds an anesthesia fee for D0003, so the statement gets an ANESTHESIA FEE section beside the
    // DOCTOR'S FEE one.
    db.connection().execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, DoctorID, Description, "
                                           "Quantity, Amount, TransDate) VALUES ('PF0002', '260001', 'AN', '', 'D0003', "
                                           "'Professional fee, anesthesia', 1, 3500, '2026-01-06 10:00:00')"));
    struct Case {
        const char *idNum;
        std::vector<const char *> shown;
        std::vector<const char *> notShown = {"Discharged"}; // both still confined: no caption without its date
    };
    const Case cases[] = {
        {"260001",
         {"Patient: Dela Cruz, Juan Santos", "Admission #: 260001", "Hospital #: 1000001", "Account: 1000001 PERSONAL",
          "Room: ICU-01 Rate: 6,000.00", "Admitted: 01/05/2026 09:30 AM", "Attending: Lacson, Teresita Ramos (D0002)",
          "ROOM AND BOARD, ICU-01", "Total ROOM AND BOARD: 18,000.00", "CK-MB", "Total hospital charges: 23,201.00", "Prepared by: Santos, Maria Reyes (1001)",
          "Hospital Bill", "Hospital bill: 23,201.00", "Professional Fees Doctor Description Amount DOCTOR'S FEE",
          "DOCTOR'S FEE Lacson, Teresita Ramos (D0002) Professional fee, cardiology 5,000.00 Total DOCTOR'S FEE: 5,000.00",
          "ANESTHESIA FEE Tan, Paolo (D0003)", "Professional fee, anesthesia 3,500.00 Total ANESTHESIA FEE: 3,500.00", "Professional fees: 8,500.00"}},
        {"260004", {"Account: HMO01 Tanglaw Health Plans, Inc."}},
    };
    // Only the first patient is opened directly. Each later one is chosen over the chart already
    // open.
    openChart(QLatin1String(cases[0].idNum));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.idNum);
        if (&c != cases)
            chooseAnotherPatient(QLatin1String(c.idNum));
        QString caption, text;
        // Runs while the viewer is shown modally. It records the caption, prints through the
        // viewer's own print button, keeps the printed text, then closes the viewer.
        drivers.once(QStringLiteral("frmReportViewer"), [&](Form &f) {
            caption = f.Caption();
            auto *print = static_cast<frmReportViewer &>(f).CRViewer1->findChild<QToolButton *>(QStringLiteral("cmdPrint"));
            // A failed ASSERT here only leaves the lambda. The caption checks below then fail too,
            // because the text stays empty.
            ASSERT_TRUE(print && !print->isHidden());
            print->click();
            // Simplifying turns line breaks and runs of spaces into single spaces, so the expected
            // phrases can span the report's lines.
            text = printer.lastText().simplified();
            f.Unload();
        });
        test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_F11);
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(caption, QStringLiteral("Statement Of Accounts"));
        for (const char *expected : c.shown)
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
        for (const char *absent : c.notShown)
            EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent << "\n" << text.toStdString();
        // The word "PERSONAL" appears for 260001 only. 260004's statement names its HMO instead.
        EXPECT_EQ(text.contains(QLatin1String("PERSONAL")), QLatin1String(c.idNum) == u"260001");
    }
}

// ---- Key filters ----

TEST_F(MainWindowTest, AnApostropheIsDroppedInEveryBoxAndThePatientNameIsUpperCased)
{
    openChart(QStringLiteral("260001"));
    QList<int> typed;
    // Records the key codes that reach the box after the window has filtered them.
    main.txtMannerOfAdmission->KeyPress = [&](int &KeyAscii) { typed << KeyAscii; };
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_Apostrophe);
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_B);
    // Only 'b' arrives: the apostrophe is dropped before the box's handler runs.
    EXPECT_EQ(typed, QList<int>{'b'});

    // The patient-name filter upper-cases letters, including ñ to Ñ, and leaves digits as they
    // are. For example, 'a' (97) becomes 'A' (65).
    for (const auto &[in, out] : {std::pair{u'a', u'A'}, std::pair{u'ñ', u'Ñ'}, std::pair{u'7', u'7'}}) {
        int key = in;
        main.txtPatient_KeyPress(key);
        EXPECT_EQ(key, out);
    }
}

// ---- Display change ----

TEST_F(MainWindowTest, ADisplayChangeFitsTheActiveWindowIntoTheWorkArea)
{
    // Shows the main window without the patient list opening first.
    blnSkipPatientList = true;
    main.Show();
    const QRect work = controls::SysInfo::WorkArea();
    ASSERT_FALSE(work.isEmpty());
    // Moves the window 40 by 30 into the work area and makes it 300 by 200 bigger than the area,
    // so it can't fit.
    main.window()->setGeometry(work.left() + 40, work.top() + 30, work.width() + 300, work.height() + 200);
    main.SysInfo1->notifyDisplayChanged();
    // The whole window is set to exactly the work area.
    EXPECT_EQ(main.window()->geometry(), work);

    // A window that fits stays where it is.
    main.window()->setGeometry(work.left() + 40, work.top() + 30, 400, 300);
    main.SysInfo1->notifyDisplayChanged();
    EXPECT_EQ(main.window()->geometry(), QRect(work.left() + 40, work.top() + 30, 400, 300));
}

// ---- The grid wheel (inert, as it always was) ----

TEST_F(MainWindowTest, TheWheelRoutinesScrollByOneRowWithinTheGrid)
{
    blnSkipPatientList = true;
    main.Show();
    controls::FlexGrid &grid = *main.mshflexProcessed[3];
    // Tab 3 shows the grid, and 60 rows are enough to scroll.
    main.tabSSTab1->setTab(3);
    grid.setRows(60);
    // Processes pending events so the grid is laid out before its screen coordinates are mapped.
    test::pumpEvents();
    const QPoint inside = grid.mapToGlobal(QPoint(5, 5));
    EXPECT_TRUE(Is_PointInWindow(&grid, inside.x(), inside.y()));
    // Ten pixels left of the point at 5,5 inside the grid lies outside it.
    EXPECT_FALSE(Is_PointInWindow(&grid, inside.x() - 10, inside.y()));
    // A null window contains no point.
    EXPECT_FALSE(Is_PointInWindow(nullptr, 0, 0));

    grid.setTopRow(1);
    // A positive delta of 120 scrolls up one row. At top row 1 nothing moves.
    main.MouseWheel(0, 120, inside.x(), inside.y()); // up, but not above the first row
    EXPECT_EQ(grid.TopRow(), 1);
    // A delta of -120 scrolls down one row.
    main.MouseWheel(0, -120, inside.x(), inside.y());
    EXPECT_EQ(grid.TopRow(), 2);
    main.MouseWheel(0, -120, inside.x() - 10000, inside.y()); // elsewhere: nothing moves
    EXPECT_EQ(grid.TopRow(), 2);
    // Removes the wheel routines once the checks are done.
    main.MousewheelUnload();
}

} // namespace
} // namespace caretide
