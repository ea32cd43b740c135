// The discharge order window: what each stored status does to the buttons, dates, status bar and watch,
// a new order's defaults, the settings that switch frames, the server clock, the posted procedures,
// and failing statements.
#include "../../mainwindow/MainWindowFixture.h"

#include "discharge/order/frmHBPS.h"
#include "discharge/transfer/DischargeInstructionsMode.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "platform/db/ServerClock.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/Twips.h"

#include <functional>

namespace caretide {
namespace {

// The fixed server time all these tests run at; a new order defaults to its date and time.
const QDateTime Now(QDate(2026, 1, 13), QTime(10, 0, 5));
// The dates in the notice row that storedOrder writes, which are read back into the pickers and
// the status bar.
const QDateTime Ordered(QDate(2026, 1, 11), QTime(7, 45, 0));
const QDateTime Operated(QDate(2026, 1, 9), QTime(10, 20, 0));
const QDateTime Noticed(QDate(2026, 1, 11), QTime(8, 5, 30));

class DischargeOrder : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The server clock is fixed before Get_ServerDate reads it, so dtServerDate starts at Now.
        db::ServerClock::setFixed(Now);
        Get_ServerDate();
    }

    hospitaldb::DischargeOrderBuilder orders() { return hospitaldb::DischargeOrderBuilder(db.connection()); }

    // Writes one notice for 260004 with the given status, procedures and operation date; the other
    // columns are fixed, and remarks are stored as Null, which the window shows as empty text.
    void storedOrder(const QVariant &status, const QVariant &procedures = QStringLiteral("44950 - APPENDECTOMY"),
                     const QVariant &operationDate = Operated)
    {
        hospitaldb::DischargeNoticeRow row;
        row.idNum = QStringLiteral("260004");
        row.recordStatus = status;
        row.orderedDate = Ordered;
        row.billUpTo = QDateTime(QDate(2026, 1, 12), QTime(0, 0));
        row.operationDate = operationDate;
        row.procedures = procedures;
        row.medicalFees = QStringLiteral("Dr. Reyes - 5,000");
        row.remarks = QVariant();
        row.finalDiagnosis = QStringLiteral("ACUTE APPENDICITIS");
        row.noticeDate = Noticed;
        orders().notice(row);
    }

    void setting(const char *column, bool on)
    {
        // The column name is spliced into the statement, so only the fixed names the tests pass
        // belong here; the value is bound, and Load_HospitalInfo reloads the program's settings
        // after the update.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(column)), {on ? 1 : 0});
        Load_HospitalInfo();
    }

    // Opens the order of 260004, opening its chart first when no chart is open.
    frmHBPS &openOrder()
    {
        if (!main.isLoaded())
            openChart(QStringLiteral("260004"));
        // Clearing leaves only what the order's own load shows.
        messages.clear();
        frmHBPS &order = frmHBPS::instance();
        order.Load();
        return order;
    }
};

// ---- What each stored status does ----

struct StatusCase {
    const char *name;
    // Whether a notice row is written at all; without one, status is not used.
    bool stored;
    QVariant status;
    // Expected results: send is Command1[1] enabled, revoke is cmdRevoke enabled, panel6 is the
    // notice time in panel 6, and closes is the window unloading once the watch has run.
    bool send;
    bool revoke;
    bool panel6;
    bool closes;
};
// Lets gtest print a case by its name in failure output.
void PrintTo(const StatusCase &c, std::ostream *os) { *os << c.name; }

class Status : public DischargeOrder, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(Status, DecidesButtonsDatesPanelAndWatch)
{
    const StatusCase &c = GetParam();
    if (c.stored)
        storedOrder(c.status);
    frmHBPS &order = openOrder();

    EXPECT_TRUE(order.Command1[0]->isEnabled());
    EXPECT_EQ(order.Command1[1]->isEnabled(), c.send);
    EXPECT_EQ(order.cmdRevoke->isEnabled(), c.revoke);
    EXPECT_EQ(order.blnNoticeExists, c.stored);
    EXPECT_EQ(order.StatusBar1->PanelText(6), c.panel6 ? QStringLiteral("01/11/2026 08:05:30 AM") : QString());
    EXPECT_EQ(order.StatusBar1->PanelText(2), QStringLiteral("1001"));
    EXPECT_EQ(order.StatusBar1->PanelText(4), QString()); // the account is open
    EXPECT_EQ(order.lblAuto->isVisibleTo(order.window()), !c.stored);
    // lblAuto shows only for a new order, and the order time picker only for a stored one.
    EXPECT_EQ(order.dtpOrderTime->isVisibleTo(order.window()), c.stored);
    EXPECT_TRUE(blnDCRFromDischarge);
    if (c.stored) {
        // Stored dates and operation, also for a saved order.
        EXPECT_EQ(order.dtpOrder->Value().date(), Ordered.date());
        EXPECT_EQ(order.dtpOrderTime->Value().time(), Ordered.time());
        EXPECT_EQ(order.dtpBill->Value().date(), QDate(2026, 1, 12));
        EXPECT_EQ(order.dtpOperation->Value().date(), Operated.date());
        EXPECT_EQ(order.dtpOperTime->Value().time(), Operated.time());
        EXPECT_TRUE(order.optWithOperation[0]->Value());
        EXPECT_TRUE(order.txtOperation->isEnabled());
        EXPECT_EQ(order.txtOperation->Text(), QStringLiteral("44950 - APPENDECTOMY"));
        EXPECT_EQ(order.txtMedicalFees->Text(), QStringLiteral("Dr. Reyes - 5,000"));
        EXPECT_EQ(order.txtRemarks->Text(), QString());
        EXPECT_EQ(order.txtMedDiagnosis->Text(), QStringLiteral("ACUTE APPENDICITIS"));
        // A Null status reads back as a single blank, the same as a stored blank.
        EXPECT_EQ(order.strNoticeStatus, c.status.isNull() ? QStringLiteral(" ") : c.status.toString());
    } else {
        // Today's defaults, no earlier date selectable, the operation no later than today.
        for (controls::DTPicker *picker : {order.dtpOrder, order.dtpBill, order.dtpOperation}) {
            SCOPED_TRACE(picker->objectName().toStdString());
            EXPECT_EQ(picker->Value(), QDateTime(Now.date(), QTime(0, 0)));
            EXPECT_EQ(picker->MinDate(), Now.date());
        }
        EXPECT_EQ(order.dtpOperation->MaxDate(), Now.date());
        // Only the order time picker carries the server time of day, 10:00:05.
        EXPECT_EQ(order.dtpOrderTime->Value().time(), Now.time());
        EXPECT_TRUE(order.optWithOperation[1]->Value());
        EXPECT_FALSE(order.dtpOperation->isEnabled());
        EXPECT_FALSE(order.txtOperation->isEnabled());
        EXPECT_EQ(order.strNoticeStatus, QString());
    }
    EXPECT_TRUE(messages.shown().empty());

    // Four seconds of timer ticks in two steps let the window's watch run; only an exact Y makes
    // it close with the forwarded-to-Billing notice.
    clock.advance(1000);
    clock.advance(3000);
    EXPECT_EQ(order.isLoaded(), !c.closes);
    if (c.closes) {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, QStringLiteral("The patient`s processing sheet has been forwarded to Billing."));
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification"));
        EXPECT_EQ(messages.last().icon(), vbInformation);
    } else {
        EXPECT_TRUE(messages.shown().empty());
    }
}

// Tracing the table: F, with or without surrounding blanks, enables revoke and shows the notice
// time; P only shows the time; R disables both; exact upper-case Y closes the window, while y, Y
// with a trailing blank and X keep it open with send and revoke enabled; Null and a blank act as a
// saved order.
INSTANTIATE_TEST_SUITE_P(
    Letters, Status,
    ::testing::Values(StatusCase{"noOrder", false, {}, true, false, false, false},
                      StatusCase{"saved", true, QStringLiteral("S"), true, false, false, false},
                      StatusCase{"sent", true, QStringLiteral("F"), false, true, true, false},
                      StatusCase{"processed", true, QStringLiteral("P"), false, false, true, false},
                      StatusCase{"returned", true, QStringLiteral("R"), false, false, false, false},
                      StatusCase{"forwarded", true, QStringLiteral("Y"), true, true, false, true},
                      StatusCase{"nullCountsAsSaved", true, QVariant(), true, false, false, false},
                      StatusCase{"blankCountsAsSaved", true, QStringLiteral(" "), true, false, false, false},
                      StatusCase{"sentWithinBlanks", true, QStringLiteral(" F "), false, true, true, false},
                      StatusCase{"lowerCaseYStays", true, QStringLiteral("y"), true, true, false, false},
                      StatusCase{"yWithABlankStays", true, QStringLiteral("Y "), true, true, false, false},
                      StatusCase{"unknownLetter", true, QStringLiteral("X"), true, true, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- The stored operation ----

TEST_F(DischargeOrder, StoredOperation)
{
    // Every case stores status F; only the procedures text and the operation date vary.
    const struct {
        const char *name;
        QVariant procedures;
        QVariant operationDate;
        bool withOperation;
        int noneTicked;
    } cases[] = {
        {"noneKeepsItsDateInDisabledPickers", QStringLiteral("NONE"), Operated, false, 1},
        {"emptyProcedures", QStringLiteral(""), Operated, false, 1},
        {"nullProceduresIsAnOperation", QVariant(), Operated, true, 0},
        {"lowerCaseNoneIsAnOperation", QStringLiteral("none"), Operated, true, 0},
        {"noOperationDate", QStringLiteral("44950 - APPENDECTOMY"), QVariant(), false, 0},
    };
    // Per the cases, procedures of exactly NONE or empty mean no operation with the No Operation
    // box ticked; Null or lower-case none count as an operation; a missing operation date means no
    // operation with the box left clear.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Deleting all notices first keeps one stored row per case, so the order reads that case's
        // row.
        db.connection().execute(QStringLiteral("DELETE FROM STATION..TBNURSEDISCHARGENOTICE"));
        storedOrder(QStringLiteral("F"), c.procedures, c.operationDate);
        frmHBPS &order = openOrder();
        EXPECT_EQ(order.optWithOperation[0]->Value(), c.withOperation);
        EXPECT_EQ(order.optWithOperation[1]->Value(), !c.withOperation);
        EXPECT_EQ(order.dtpOperation->isEnabled(), c.withOperation);
        EXPECT_EQ(order.dtpOperTime->isEnabled(), c.withOperation);
        EXPECT_EQ(order.txtOperation->isEnabled(), c.withOperation);
        EXPECT_EQ(order.chkNoOperation->Value(), c.noneTicked);
        // Without an operation date there is no stored date or text to compare.
        if (!c.operationDate.isNull()) {
            EXPECT_EQ(order.dtpOperation->Value().date(), Operated.date());
            EXPECT_EQ(order.txtOperation->Text(), c.procedures.toString());
            // The operation text has the window colour with an operation and the button-face
            // colour without one.
            EXPECT_EQ(order.txtOperation->palette().color(QPalette::Base),
                      forms::vbColor(c.withOperation ? forms::SystemColor::Window : forms::SystemColor::ButtonFace));
        }
        order.Unload();
    }
}

// ---- Settings and the account ----

TEST_F(DischargeOrder, SettingsSwitchFrames)
{
    const struct {
        const char *column;
        bool on;
        std::function<bool(frmHBPS &)> shows;
    } cases[] = {
        {"UseICDNurseDischarge", false, [](frmHBPS &o) { return o.Frame3->isVisibleTo(o.window()) && !o.Frame6->isVisibleTo(o.window()); }},
        {"UseICDNurseDischarge", true,
         [](frmHBPS &o) {
             return !o.Frame3->isVisibleTo(o.window()) && o.Frame6->isVisibleTo(o.window()) && o.mshflxICD->Cols() == 9 &&
                    o.mshflxICD->TextMatrix(0, 5) == QLatin1String("Case Rate/Subgroup");
         }},
        {"IsAutoSavingOfDischargeOrderDateTime", true, [](frmHBPS &o) { return !o.dtpOrder->isEnabled() && o.lblAuto->isVisibleTo(o.window()); }},
        {"IsAutoSavingOfDischargeOrderDateTime", false, [](frmHBPS &o) { return o.dtpOrder->isEnabled(); }},
        {"IsAllowBillingCheckListEntry", false, [](frmHBPS &o) { return !o.mshFlexCheckList->isEnabled() && o.fraCheckList->isVisibleTo(o.window()); }},
        {"IsAllowBillingCheckListEntry", true, [](frmHBPS &o) { return o.mshFlexCheckList->isEnabled() && o.mshFlexCheckList->Cols() == 5; }},
        {"isClearFinalDiag", true, [](frmHBPS &o) { return o.Frame3->styleSheet().contains(forms::Colors::red().name()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.column) + (c.on ? " on" : " off"));
        setting(c.column, c.on);
        frmHBPS &order = openOrder();
        EXPECT_TRUE(c.shows(order));
        // Always: the fee grid, the procedures grid, no "With Operation?" label.
        EXPECT_TRUE(order.frmGridPF->isVisibleTo(order.window()));
        EXPECT_FALSE(order.Frame4->isVisibleTo(order.window()));
        EXPECT_TRUE(order.frmNewOR->isVisibleTo(order.window()));
        EXPECT_FALSE(order.Label4->isVisibleTo(order.window()));
        EXPECT_TRUE(messages.shown().empty());
        order.Unload();
        // Turning the setting back off after each case keeps it from leaking into the cases that
        // follow.
        setting(c.column, false);
    }
}

TEST_F(DischargeOrder, ClosedAccountShowsItsBillingDateOnlyWithAStoredOrder)
{
    // The billing date closes the account, but panel 4 shows it only once a stored notice exists.
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-01-10 06:00:00' WHERE IDNum = '260004'"));
    frmHBPS &order = openOrder();
    EXPECT_EQ(order.StatusBar1->PanelText(4), QString());
    order.Unload();
    storedOrder(QStringLiteral("S"));
    // The form is a single instance, so the order reference from the first open still names it.
    openOrder();
    EXPECT_EQ(order.StatusBar1->PanelText(4), QStringLiteral("01/10/2026 06:00:00 AM"));
}

// ---- The server clock ----

TEST_F(DischargeOrder, ServerClockTicksEverySecond)
{
    frmHBPS &order = openOrder();
    // After Form_Activate the label shows the fixed server time.
    order.Form_Activate();
    EXPECT_EQ(order.lblServerDateTime->Caption(), QStringLiteral(" SERVER DATE/TIME: 01/13/2026 10:00:05 AM"));
    db::ServerClock::advance(1000);
    clock.advance(1000);
    EXPECT_EQ(order.lblServerDateTime->Caption(), QStringLiteral(" SERVER DATE/TIME: 01/13/2026 10:00:06 AM"));
    // Each tick also refreshes the program-wide dtServerDate.
    EXPECT_EQ(dtServerDate, Now.addSecs(1));
    // The server clock and the window's timer advance separately, and the label shows whatever the
    // server reads at the tick, so a 59-second server jump appears after one tick as 10:01:05.
    db::ServerClock::advance(59000);
    clock.advance(1000);
    EXPECT_EQ(order.lblServerDateTime->Caption(), QStringLiteral(" SERVER DATE/TIME: 01/13/2026 10:01:05 AM"));
}

// ---- The posted procedures ----

TEST_F(DischargeOrder, PostedProcedures)
{
    // Without posted procedures: the seven headings and one empty row.
    frmHBPS &order = openOrder();
    ASSERT_EQ(order.flxRVS->Rows(), 2);
    ASSERT_EQ(order.flxRVS->Cols(), 7);
    const QStringList headings = {"RVS Code", "Description", "RUV Points", "Operation Date", "Hospital Fee", "Professional Fee", "Case Rate"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(order.flxRVS->TextMatrix(0, c), headings[c]);
        EXPECT_EQ(order.flxRVS->TextMatrix(1, c), QString());
    }
    EXPECT_FALSE(order.txtOREntry->isVisibleTo(order.window()));
    EXPECT_FALSE(order.cmdEdit[0]->isEnabled());
    order.Unload();

    // With them, for an admission number typed with blanks: in operation order, cancelled ones left out.
    auto build = orders();
    // The expected fees match the first share of T900: 31000 less 10800 is 20200 to the hospital,
    // and 10800 is the professional fee.
    build.package({"T900", "CHOLECYSTECTOMY", 31000, 10800, 35, 15, 50, true});
    build.procedureCaseRate("T4756", "T900", "LAPAROSCOPIC CHOLECYSTECTOMY");
    build.rvsUnit("T4756", "LAPAROSCOPIC CHOLECYSTECTOMY", 20);
    build.postedProcedure({"260004", "T4756", "CHOLECYSTECTOMY (BILLING)", Operated, "A"});
    build.postedProcedure({"260004", "T3150", "ENDOTRACHEAL INTUBATION", Operated.addSecs(-3600), "A"});
    // Status C marks a cancelled posting, and the 260003 row belongs to another admission; neither
    // may appear.
    build.postedProcedure({"260004", "T4495", "APPENDECTOMY", Operated, "C"});
    build.postedProcedure({"260003", "T4495", "APPENDECTOMY", Operated, "A"});
    // The blanks around the typed number must be trimmed for 260004's rows to be found.
    main.txtId->setText(QStringLiteral(" 260004 "));
    // The main window is still open after the earlier unload, so the order can be loaded again
    // directly.
    order.Load();
    // T3150, posted an hour earlier, comes first; it has no case rate or RVS unit, so those cells
    // stay empty.
    const QStringList rows[] = {
        {"T3150", "ENDOTRACHEAL INTUBATION", "", "01/09/2026", "", "", ""},
        {"T4756", "LAPAROSCOPIC CHOLECYSTECTOMY", "20", "01/09/2026", "20200", "10800", "CHOLECYSTECTOMY"},
    };
    ASSERT_EQ(order.flxRVS->Rows(), 3);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(order.flxRVS->TextMatrix(0, c), headings[c]);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 7; ++c) {
            SCOPED_TRACE(QStringLiteral("row %1 col %2").arg(r + 1).arg(c).toStdString());
            EXPECT_EQ(order.flxRVS->TextMatrix(r + 1, c), rows[r][c]);
        }
}

// ---- Failures ----

// The order cannot be read as the window opens: the nurse is told, and no order opens to be saved over
// the one it could not read; the program goes on.
TEST_F(DischargeOrder, AFailingNoticeIsShownAndTheOrderDoesNotOpen)
{
    openChart(QStringLiteral("260004"));
    messages.clear();
    db.connection().execute(QStringLiteral("DROP TABLE STATION..TBNURSEDISCHARGENOTICE"));
    frmHBPS &order = frmHBPS::instance();
    // Loaded through runEvent, the failure appears as the single message checked below instead of
    // escaping the test.
    forms::runEvent([&] { order.Load(); });
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("TBNURSEDISCHARGENOTICE"), Qt::CaseInsensitive));
    EXPECT_FALSE(order.isLoaded());
    // No watch of the order is left running.
    clock.advance(2000);
    EXPECT_EQ(messages.shown().size(), 1u);
}

} // namespace
} // namespace caretide
