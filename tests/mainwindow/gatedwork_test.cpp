// Right-gated work meets its own check by every road to it: the chart menu, the function keys, an
// assistive tool's press, a list's menu, and a window or tab left open while an administrator took the
// right away: a window that gated work opened asks the right where it starts a piece of it, and a save
// asks it again at the save. A nurse without the right is told the work's own refusal, and nothing is
// opened, written or printed. Printing asks the paper's right when it prints, and no earlier work leaves
// it granted.
#include "MainWindowFixture.h"

#include "charges/frmCharge.h"
#include "components/AssayScope/AssayWindow.h"
#include "components/MedData/MedItem.h"
#include "discharge/transfer/frmDischargeComm.h"
#include "discharge/transfer/frmDischargeMenu.h"
#include "discharge/transfer/frmProcessNotification.h"
#include "hospitaldb/demo/ChartMenuRows.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "hospitaldb/demo/ResultsRows.h"
#include "medication/frmHomeMeds.h"
#include "medication/frmListPosted.h"
#include "medication/frmReturn.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RichTextBox.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/reports/ReportViewer.h"
#include "requests/entry/OrderRow.h"
#include "results/frmAutoPrint.h"
#include "start/ReportOutput.h"
#include "start/frmReportViewer.h"
#include "support/Components.h"
#include "support/ReportTesting.h"

#include <QAccessible>
#include <QToolButton>
#include <functional>

namespace caretide {
namespace {

using forms::Form;

// Builds a timestamp on the given day of one fixed month at the given whole hour, so every row the
// roads seed shares one calendar and differs only by day and hour.
QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, 0));
}

// Pipe-separated right codes with a leading pipe and no trailing one; each code sits between two
// pipes, which is what lets without() remove one code by exact match.
const QString EveryRight = QStringLiteral("|1|2|3|4|5|6|8|9|10|11|12|16|17|19");

// Declared ahead because GatedRoad::go takes the fixture by reference, and the fixture's parameter
// type is GatedRoad.
class GatedWorkRoads;

// One parameter row: a road the nurse takes to one piece of gated work, the rights removed for it,
// and the exact prompts the test expects to see.
struct GatedRoad {
    // Names the work for PrintTo; it is description only and no code branches on it.
    const char *work;
    const char *road;
    const char *lacking;   // the rights the nurse lacks, as "4|5"
    bool takenWhileOpen;   // the road takes them away itself (takeRights), once its window or tab is open
    // Runs the road on the fixture; it registers any window drivers first and then makes the click
    // or key press that opens them.
    std::function<void(GatedWorkRoads &)> go;
    QStringList refusal;   // shown, in order
};
// Lets GoogleTest print a parameter as "work by road" in failure output instead of dumping the
// struct's bytes.
void PrintTo(const GatedRoad &r, std::ostream *os) { *os << r.work << " by " << r.road; }

// Nurse 1001 at MED2 with every everyday right but the road's; printouts go to PDF files.
class GatedWorkRoads : public test::MainWindowTest, public ::testing::WithParamInterface<GatedRoad> {
public:
    // The roads of the table work the window as the nurse does.
    using MainWindowTest::chart;
    using MainWindowTest::db;
    using MainWindowTest::drivers;
    using MainWindowTest::main;
    using MainWindowTest::messages;
    using MainWindowTest::openChart;
    using MainWindowTest::services;

    // Each road starts with the assay window on the shared connection and with the nurse's rights
    // set before go() runs.
    void SetUp() override
    {
        // The base SetUp runs first, so the services and connection exist before the assay window
        // and the rights are set.
        MainWindowTest::SetUp();
        objAssayWindow = std::make_unique<AssayScope::AssayWindow>();
        objAssayWindow->setSQLConnection(&sharedConnection());
        // A road that takes the rights itself starts with every right, so its window or tab can
        // open; any other road starts without its lacking codes.
        rights(GetParam().takenWhileOpen ? EveryRight : without(GetParam().lacking));
        // The return window shows the credit memo the run holds: it was taken before the window opened.
        test::connectMedicineComponents();
        objMedItem->Drug().ChargeSlip().CurrentCreditMemo();
    }

    // Closes the list with a pipe so the last code is bracketed too, then replaces each "|code|"
    // with "|". For "4|5": "...|3|4|5|6|..." becomes "...|3|5|6|..." and then "...|3|6|...". The
    // kept pipe lets neighbouring codes both match, and "1" never matches inside "10".
    static QString without(const char *lacking)
    {
        // Without the appended pipe the final code "19" would have no closing pipe and could never
        // be removed.
        QString text = EveryRight + u'|';
        // SkipEmptyParts turns an empty lacking string into no codes, so the result is EveryRight
        // unchanged; roads refused for another reason rely on this.
        for (const QString &code : QString::fromLatin1(lacking).split(u'|', Qt::SkipEmptyParts))
            text.replace(u'|' + code + u'|', QStringLiteral("|"));
        // Drops the pipe appended above, so the result has the same shape as EveryRight.
        return text.chopped(1);
    }
    // Writes the rights for user 1001, the nurse every road signs in as.
    void rights(const QString &text) { services().userRights(QStringLiteral("1001"), text); }
    // An administrator takes the road's rights away at another terminal.
    void takeRights() { rights(without(GetParam().lacking)); }

    // Rows the program's own connection has written since it opened.
    long long written() { return static_cast<db::EmbeddedConnection &>(sharedConnection()).runScript(QStringLiteral("SELECT total_changes()"), {}).at(0, 0).toLongLong(); }

    // Clicks the chart menu's button by control name; the index is the button's position and is
    // unrelated to the right code it checks.
    void menu(int index) { test::click(main, QStringLiteral("cmdMenu(%1)").arg(index)); }
    // The function keys go to txtMannerOfAdmission, the control these roads send them to on the
    // chart.
    void key(Qt::Key key) { test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), key); }
    // Presses the control the way an accessibility client does, bypassing mouse and keyboard
    // handling. This checks that the gate sits behind the button's action and not only behind its
    // input events.
    void pressThroughAssistiveTool(QWidget *control)
    {
        // The window is shown and activated before the query, so the control has a live accessible
        // interface whose press action can be run.
        main.window()->show();
        test::activate(main);
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Lets the events the press queued run before the test reads the messages.
        test::pumpEvents();
    }
    // The next user-validation window is signed as the given user. It must be registered before
    // the step that raises the validation, because the driver runs when the window opens.
    void validatedBy(const QString &user)
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this, user](Form &f) { signInAs(f, user); });
    }
    // Runs the nurse's steps in the window when it opens, and closes it after them.
    void inWindow(const char *name, std::function<void(Form &)> steps)
    {
        // A one-shot driver for the next opening of that form. Roads register it before the click
        // that opens the modal window, since the click does not return until the window closes.
        drivers.once(QLatin1String(name), [steps = std::move(steps)](Form &f) {
            steps(f);
            // Closes the window only if the steps left it open, since a refusal or a button inside
            // the steps may already have unloaded it.
            if (f.isLoaded())
                f.Unload();
        });
    }
    // Wraps inWindow for the report viewer form and hands the steps its embedded viewer, the
    // control that owns the print button.
    void inViewer(std::function<void(reports::ReportViewer &)> steps)
    {
        inWindow("frmReportViewer", [steps = std::move(steps)](Form &f) { steps(*static_cast<frmReportViewer &>(f).CRViewer1); });
    }

    // Seeds a CBC request for the admission at MED2 by user 1001 with no status set. The
    // discharge-order road expects this row to block the order, and the cancel road double-clicks
    // it in the pending list.
    void pendingRequest(const QString &idNum)
    {
        hospitaldb::RequestRow r;
        r.idNum = idNum;
        r.department = QStringLiteral("LB");
        r.itemId = QStringLiteral("0101");
        r.description = QStringLiteral("Complete Blood Count (CBC)");
        r.requested = at(10, 6);
        r.station = QStringLiteral("MED2");
        r.user = QStringLiteral("1001");
        chart().request(r);
    }
    // One laboratory result for 260002 with a value inside its range. It fills the laboratory
    // table and result window that the View Results and print roads open.
    void labResult()
    {
        chart().labResult({QStringLiteral("LB101"), QStringLiteral("260002"), QStringLiteral("L010"), at(8, 10), QStringLiteral("CS100"),
                           QStringLiteral("5.2 mmol/L"), QStringLiteral("4.1 - 5.9")});
    }
    // One heart-station ECG result for 260002; its row is the first in mshflexHeart, which the
    // heart road clicks before opening the viewer.
    void heartResult()
    {
        hospitaldb::ResultsBuilder(db.connection())
            .heartStationResult({QStringLiteral("HS300"), QStringLiteral("260002"), QStringLiteral("H001"), at(9, 9), at(9, 13),
                                 QStringLiteral("ECG"), QStringLiteral("D0001"), QStringLiteral("D0002"), QStringLiteral("E"),
                                 QStringLiteral("I"), QString(), QStringLiteral("Normal.")});
    }
    // A verified x-ray of 260002 waiting to be printed at the station.
    void waitingXray()
    {
        // Status "X" together with the processed and resulted times matches the comment's verified
        // x-ray waiting at MED2 to be printed.
        hospitaldb::RequestRow r;
        r.idNum = QStringLiteral("260002");
        r.hospNum = QStringLiteral("1000002");
        r.department = QStringLiteral("XR");
        r.itemId = QStringLiteral("X1");
        r.description = QStringLiteral("CHEST PA");
        r.requested = at(8, 6);
        r.station = QStringLiteral("MED2");
        r.status = QStringLiteral("X");
        r.processed = r.resulted = at(8, 7);
        // The request's generated number is kept so the radiology result written next belongs to
        // this request.
        const QString number = chart().request(r);
        chart().radiologyResult(hospitaldb::Radiology::Xray, {number, r.idNum, r.itemId, r.requested, r.resulted, QStringLiteral("D0001"),
                                                              QStringLiteral("No significant findings.")});
    }
    // 260003 moved from MED2's room 201 to the pediatric ward, the notice still pending.
    void outgoingNotice()
    {
        // The notice names room 201 as the origin and PED-01 as the destination, entered by 1001.
        // Its last field is left empty.
        chart().roomTransferNotice({QStringLiteral("260003"), QStringLiteral("1000003"), QStringLiteral("201"), QStringLiteral("PED-01"),
                                    at(9, 10), QStringLiteral("1001"), QString()});
        // The patient's room is moved to match the notice, so the stored chart agrees with a
        // transfer already made and only the notice is left to settle.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'PED-01' WHERE IDNum = '260003'"));
    }
    // 260002 moved from the ICU into MED2's room 201, the notice waiting for the station.
    void incomingNotice()
    {
        // The incoming notice is entered by another user, 2001, and targets room 201. Opening
        // 260002's chart then raises NoticeQuestion.
        chart().roomTransferNotice({QStringLiteral("260002"), QStringLiteral("1000002"), QStringLiteral("ICU-02"), QStringLiteral("201"),
                                    at(9, 8), QStringLiteral("2001"), QString()});
    }
    // The notices, then Revoke Request on the first, signed by the nurse herself.
    void revokeFromTheDischargeWindow()
    {
        // Three drivers are chained here: the discharge menu opens the room-request list, and the
        // list selects the first notice and presses Revoke Request. The validation is then signed
        // by the nurse. The caller's F8 or menu press opens the chain, so all three must be
        // registered before it.
        inWindow("frmDischargeMenu", [](Form &f) { test::click(f, QStringLiteral("cmdRoomRequest")); });
        inWindow("frmProcessNotification", [](Form &f) {
            // Cell (1,1) is the first data row, below the header row.
            test::clickCell(*static_cast<frmProcessNotification &>(f).mshflexnotification, 1, 1);
            test::click(f, QStringLiteral("cmdOption(0)"));
        });
        validatedBy(QStringLiteral("1001"));
    }

    // 260002's results on a sub-tab of View Results; the right is taken; the nurse clicks the first row.
    void clickResultAfterTheRightIsTaken(int subTab, controls::FlexGrid *frmFinal::*grid)
    {
        openChart(QStringLiteral("260002"));
        main.tabSSTab1->setTab(2);
        main.tabSSTab2->setTab(subTab);
        // The row must be on the grid before the rights change; an ASSERT in this void helper only
        // ends the helper, and the caller's road goes on.
        ASSERT_FALSE((main.*grid)->TextMatrix(1, 1).isEmpty()) << "the list shows the result";
        takeRights();
        // Clicking the row is what would load the result's text, so the callers then expect that
        // text box to stay empty.
        test::clickCell(*(main.*grid), 1, 1);
    }
    // A read result for 260002 in the given department, read by D0003. The item code is passed in
    // because the pulmonary and nuclear roads each use their own.
    void readResult(hospitaldb::ReadResult department, const char *item)
    {
        hospitaldb::ResultsBuilder(db.connection())
            .readResult(department, {QStringLiteral("R100"), QStringLiteral("260002"), QLatin1String(item), at(8, 9), at(8, 13),
                                     QStringLiteral("D0003"), QStringLiteral("Clear lungs.")});
    }

    // A line in the charge window's entry grid, as the line entry leaves it.
    static void chargeLine(frmCharge &window)
    {
        // Row 0 is the header and row 1 takes the line, starting from column 1; column 0 holds the
        // line number. Row 2 is numbered "2" and left blank, like the empty next line the entry
        // keeps below the last one.
        controls::FlexGrid &grid = *window.mshflexEntry;
        // Splitting on "|" keeps the empty strings between adjacent pipes, so the line fills the
        // same columns the entry would, blanks included.
        const QStringList cells = QStringLiteral("NS|NS001|IV INSERTION|1|350|350||1130-MED2|350|||||").split(u'|');
        grid.setRows(3);
        grid.setTextMatrix(1, 0, QStringLiteral("1"));
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(1, c + 1, cells[c]);
        grid.setTextMatrix(2, 0, QStringLiteral("2"));
    }
    // The chart menu's button opens the window on 260004; the right is taken; the nurse presses Save.
    void savePressedAfterTheRightIsTaken(int menuButton, const char *window, const char *save)
    {
        // The window's driver is registered before menu() opens it. Inside, the rights are taken
        // and Save is pressed, so the window opened with every right and the save must ask again.
        openChart(QStringLiteral("260004"));
        inWindow(window, [this, save](Form &f) {
            takeRights();
            test::click(f, QLatin1String(save));
        });
        menu(menuButton);
    }
    // The admission's discharge order, in billing's status.
    void dischargeNotice(const QString &idNum, const QString &status)
    {
        // recordStatus carries billing's status. The callers use "P" for a patient on the
        // ready-for-discharge list and "F" for an order sent to billing, which turns Revoke on.
        hospitaldb::DischargeNoticeRow n;
        n.idNum = idNum;
        n.recordStatus = status;
        n.orderedDate = n.noticeDate = at(10, 6);
        n.billUpTo = at(10, 7);
        hospitaldb::DischargeOrderBuilder(db.connection()).notice(n);
    }
    // The chart menu's Pharmacy on 260004, with returns and take-home medicines switched on: the nurse's
    // steps run in the pharmacy menu.
    void inPharmacyMenu(std::function<void(Form &)> steps)
    {
        // Both flags are written before Load_HospitalInfo, which reads them back; without the
        // reload the pharmacy menu would not offer the return and take-home entries.
        db.build().setHospitalInfo(QStringLiteral("IsAllowPostReturnMedicinesInNurseStations"), true);
        db.build().setHospitalInfo(QStringLiteral("TakeHomeMeds"), true);
        Load_HospitalInfo();
        openChart(QStringLiteral("260004"));
        // The menu's driver must be in place before menu(2) opens the pharmacy menu.
        inWindow("frmPharmacyRequest", std::move(steps));
        menu(2);
    }
    // The same, the menu's entry opening its window, where the nurse's steps run.
    void inPharmacyWindow(int entry, const char *window, std::function<void(Form &)> steps)
    {
        // The target window's driver is registered before the menu's, and both before menu(2). The
        // entry click inside the menu then opens a window that already has its steps.
        inWindow(window, std::move(steps));
        inPharmacyMenu([entry](Form &f) { test::click(f, QStringLiteral("cmdRequest(%1)").arg(entry)); });
    }
    // 260004 was issued two FEBRINIL on P300, and returned one under CM0000950.
    void returnedMedicine()
    {
        hospitaldb::InventoryBuilder inventory(db.connection());
        // Two stock-card lines: type 1 issues 2 units for 11.0 and type 2 returns 1 unit for 5.5
        // under the memo. The hour is 7 + type, so the issue is at 8 and the return at 9. Only the
        // return carries a memo and the "PC" code.
        for (const auto &[quantity, amount, type, memo] : {std::tuple{2.0, 11.0, 1, ""}, std::tuple{1.0, 5.5, 2, "CM0000950"}})
            inventory.stockCardLine({QStringLiteral("1000004"), QStringLiteral("260004"), QStringLiteral("100001"), at(9, 7 + type),
                                     QStringLiteral("P300"), quantity, amount, QStringLiteral("PH101"), QStringLiteral("20"),
                                     QStringLiteral("202"), type == 2 ? QStringLiteral("PC") : QStringLiteral("PH"), type,
                                     QLatin1String(memo)});
    }

    // A chest x-ray in the orders, as the x-ray list puts it there.
    static OrderRow xrayOrder()
    {
        // Fields are set as text, the form the x-ray list leaves them in; only the fields shown
        // are set.
        OrderRow row;
        row.dept = QStringLiteral("XR");
        row.code = QStringLiteral("X001");
        row.description = QStringLiteral("CHEST PA");
        row.qty = QStringLiteral("1");
        row.amount = QStringLiteral(" 150");
        row.stat = QStringLiteral("N");
        row.amPickUp = QStringLiteral("0");
        return row;
    }
    // What the nurse answers to a send of requests: the proposed requesting doctor, her own signature.
    void sendSigned()
    {
        // The term dialog is created on the shared connection before the send, which uses it.
        objTermDialog = std::make_unique<TermFind::TermDialog>();
        objTermDialog->setConnection(&sharedConnection());
        // The requesting-doctor window accepts the proposed doctor via cmdOption, and the
        // validation then signs as the nurse. Both are registered ahead of the Save click that
        // raises them.
        drivers.once(QStringLiteral("frmRequestingDoctor"), [](Form &f) { test::click(f, QStringLiteral("cmdOption")); });
        validatedBy(QStringLiteral("1001"));
    }

    // Printouts go here, so a test can prove nothing reached paper by finding the list empty.
    test::PdfPrinter printer;
};

// Checks every road the same way: the prompts shown are exactly the refusal list, in order. Each
// shown box is a plain notification, no rows were written and no printouts exist.
TEST_P(GatedWorkRoads, RefuseWithTheWorksOwnWordsAndDoNothing)
{
    const GatedRoad &r = GetParam();
    // Counted after SetUp, so the rows the road seeds inside go() must not be writes; the seed
    // helpers therefore write through db.connection() rather than the program's own connection.
    const long long before = written();
    r.go(*this);
    // Comparing the whole list also fails on any extra prompt, such as a question asked before the
    // refusal or a second box after it.
    EXPECT_EQ(messages.prompts(), r.refusal);
    // Each box must carry the "Notification!" title, even when its text matches.
    for (const test::ScriptedMessages::Box &shown : messages.shown())
        EXPECT_EQ(shown.title, QStringLiteral("Notification!"));
    // Any row the refused work wrote through the program's connection would raise total_changes()
    // and fail here.
    EXPECT_EQ(written(), before) << "rows written";
    EXPECT_TRUE(printer.printouts().empty());
}

// The refusals are named once because several rows of different suites expect the same words.
const QString NoDischargeOrder = QStringLiteral("Sorry, you don't have access right to Send Discharge Order!");
const QString NoSupplies = QStringLiteral("Sorry, you don't have access right to request from Central Supplies!");
const QString NoTransfer = QStringLiteral("Sorry, you don't have access right to Discharge and Transfer patient to other room!");
const QString NoSettle = QStringLiteral("Sorry, you don't have access right to Confirm or Revoke a Room Transfer!");
// Carries "\n\r", not "\r\n", so it matches the question's text exactly.
const QString NoticeQuestion = QStringLiteral(
    "Record(s) indicate that this Patient was transfered from Room:ICU-02 To:201\n\rPlease confirm first the transfer "
    "before doing any transactions!\n\rDo you want to confirm the Room Transfer?");
const QString NoMedicines = QStringLiteral("Sorry, you don't have access right to Request Medicines!");
const QString NoViewResults = QStringLiteral("Sorry you don't have access right to View Results!");
const QString NoDischarge = QStringLiteral("You have no user rights to Discharge Patients!");
const QString NoPrintResult = QStringLiteral("Sorry, you don't have access right to Print Results!");

using T = GatedWorkRoads;

// Each suite names its rows by index, so a failing row is found by its position in the list;
// PrintTo supplies the readable name.
INSTANTIATE_TEST_SUITE_P(
    ChartMenuAndKeys, GatedWorkRoads,
    ::testing::Values(
        GatedRoad{"discharge order", "chart menu", "6", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.menu(6); }, {NoDischargeOrder}},
        GatedRoad{"discharge order", "F9", "6", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.key(Qt::Key_F9); }, {NoDischargeOrder}},
        GatedRoad{"discharge order", "an assistive tool's press on the menu", "6", false,
             [](T &t) {
                 t.openChart(QStringLiteral("260004"));
                 // cmdMenu is indexed like the control name "cmdMenu(6)" that menu() clicks, so
                 // this presses the same button by another path.
                 t.pressThroughAssistiveTool(t.main.ctrMenu1->cmdMenu[6]);
             },
             {NoDischargeOrder}},
        GatedRoad{"discharge order with a request pending", "F9", "", false,
             [](T &t) {
                 // The lacking string is empty, so the nurse holds every right and the refusal
                 // comes from the pending request alone.
                 t.pendingRequest(QStringLiteral("260004"));
                 t.openChart(QStringLiteral("260004"));
                 t.key(Qt::Key_F9);
             },
             {QStringLiteral("You can't send discharge order at this time.There are still pending requests.\r\nPlease cancel pending "
                             "requests first or notify concerned cost centers to process requests for this patient.")}},
        GatedRoad{"central-supply request", "chart menu", "1", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.menu(3); }, {NoSupplies}},
        GatedRoad{"central-supply request", "F7", "1", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.key(Qt::Key_F7); }, {NoSupplies}},
        GatedRoad{"central-supply request for a patient central supply cleared", "F7", "", false,
             [](T &t) {
                 // Central supply's clearance of 260004 is recorded before the chart opens. With
                 // every right held, F7 is refused by the clearance check.
                 t.services().clearance(QStringLiteral("260004"), QStringLiteral("CS"), at(10, 7));
                 t.openChart(QStringLiteral("260004"));
                 t.key(Qt::Key_F7);
             },
             {QStringLiteral("Patient is already cleared by (Central Supply Department). If you have requests to make, notify the "
                             "Billing staff immediately for further instructions.")}},
        GatedRoad{"medicine request", "F6", "1", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.key(Qt::Key_F6); },
             {NoMedicines}},
        GatedRoad{"discharge or room transfer", "chart menu", "4|5", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.menu(9); }, {NoTransfer}},
        GatedRoad{"discharge or room transfer", "F8", "4|5", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.key(Qt::Key_F8); }, {NoTransfer}},
        GatedRoad{"post charges", "chart menu", "3", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.menu(0); },
             {QStringLiteral("Sorry, you don't have access right for Post Charges!")}},
        GatedRoad{"cash assessment", "chart menu", "9", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.menu(1); },
             {QStringLiteral("Sorry, you don't have access right for Cash Assessment!")}},
        GatedRoad{"new diet", "chart menu", "6", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.menu(11); },
             {QStringLiteral("Sorry, you don't have access right to Post New Diet!")}},
        GatedRoad{"admitting diagnosis", "chart menu, after a validation", "8", false,
             [](T &t) {
                 // The validation is registered before the menu press, since this road raises a
                 // validation before the right is checked.
                 t.openChart(QStringLiteral("260004"));
                 t.validatedBy(QStringLiteral("1001"));
                 t.menu(8);
             },
             {QStringLiteral("Sorry, you don't have access right to enter Admitting Diagnosis!")}},
        GatedRoad{"statement of account", "F11", "19", false, [](T &t) { t.openChart(QStringLiteral("260004")); t.key(Qt::Key_F11); },
             {QStringLiteral("Sorry, you don't have access right to View Statement Of Account!")}}),
    [](const auto &info) { return std::to_string(info.index); });

// Confirming or revoking a transfer's notice asks the signer's right to transfer on every road: on
// opening the chart and in the list of notices. A refused signer leaves the notice pending, and the chart
// is left for the patient list as for a transfer not confirmed.
INSTANTIATE_TEST_SUITE_P(
    SettlingATransferNotice, GatedWorkRoads,
    ::testing::Values(
        GatedRoad{"confirming a room transfer", "opening the chart, Yes, signed by a nurse without the right", "5", false,
             [](T &t) {
                 // The answers are queued in order: Yes to NoticeQuestion, then Yes to a
                 // confirmation if one is asked. The validation is signed by the nurse lacking
                 // right 5.
                 t.incomingNotice();
                 t.messages.answer(vbYes);
                 t.messages.answer(vbYes); // "Are you sure", were it asked
                 t.validatedBy(QStringLiteral("1001"));
                 t.openChart(QStringLiteral("260002"));
                 // Timer1 running is how the chart shows it has given up the patient and is
                 // returning to the patient list.
                 EXPECT_TRUE(t.main.Timer1->Enabled()) << "the chart is left for the patient list";
             },
             {NoticeQuestion, NoSettle}},
        GatedRoad{"revoking a room transfer", "opening the chart, No, Yes, signed by a nurse without the right", "5", false,
             [](T &t) {
                 // No to confirming, then Yes to revoking, so the refusal comes on the revoke
                 // path, after both questions.
                 t.incomingNotice();
                 t.messages.answer(vbNo);
                 t.messages.answer(vbYes);
                 t.validatedBy(QStringLiteral("1001"));
                 t.openChart(QStringLiteral("260002"));
                 EXPECT_TRUE(t.main.Timer1->Enabled()) << "the chart is left for the patient list";
             },
             {NoticeQuestion, QStringLiteral("Do you want to revoke/cancel the Room Transfer request?"), NoSettle}},
        // The nurse holds the discharge right, so the window opens for her; she has no right to transfer.
        GatedRoad{"undoing a room transfer", "F8, the notices, Revoke Request", "5", false,
             [](T &t) {
                 // The outgoing notice is on 260003, while the chart opened is 260004. The notice
                 // is reached through the discharge window's list, not through the chart's own
                 // question.
                 t.outgoingNotice();
                 t.openChart(QStringLiteral("260004"));
                 t.revokeFromTheDischargeWindow();
                 t.key(Qt::Key_F8);
             },
             {NoSettle}},
        GatedRoad{"undoing a room transfer", "chart menu, the notices, Revoke Request", "5", false,
             [](T &t) {
                 t.outgoingNotice();
                 t.openChart(QStringLiteral("260004"));
                 t.revokeFromTheDischargeWindow();
                 t.menu(9);
             },
             {NoSettle}}),
    [](const auto &info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    TabsAndTheirButtons, GatedWorkRoads,
    ::testing::Values(
        GatedRoad{"scheduling an operation", "its tab", "12", false, [](T &t) { t.openChart(QStringLiteral("260002")); t.main.tabSSTab1->setTab(7); },
             {QStringLiteral("Sorry you don't have access right to Schedule Operation!")}},
        GatedRoad{"scheduling an operation", "the tab's Save, the right taken while the tab is open", "12", true,
             [](T &t) {
                 t.openChart(QStringLiteral("260002"));
                 t.main.tabSSTab1->setTab(7);
                 t.takeRights();
                 test::click(t.main, QStringLiteral("cmdSaveSchedule(0)"));
             },
             {QStringLiteral("Sorry you don't have access right to Schedule Operation!")}},
        GatedRoad{"viewing results", "its tab", "10", false, [](T &t) { t.openChart(QStringLiteral("260002")); t.main.tabSSTab1->setTab(2); },
             {QStringLiteral("Sorry you don't have access right to View Results!")}},
        GatedRoad{"viewing results", "the laboratory table's Print, the right taken while the table is shown", "10", true,
             [](T &t) {
                 // The lab result fills the laboratory sub-tab (3), and cmdTabular shows the table
                 // before the rights are taken. Only the print is pressed without the right.
                 t.labResult();
                 t.openChart(QStringLiteral("260002"));
                 t.main.tabSSTab1->setTab(2);
                 t.main.tabSSTab2->setTab(3);
                 test::click(t.main, QStringLiteral("cmdTabular"));
                 t.takeRights();
                 test::click(t.main, QStringLiteral("cmdPrintTab"));
             },
             {QStringLiteral("Sorry you don't have access right to View Results!")}},
        GatedRoad{"the patient profile", "the clinical summary's View, the right taken while the profile is open", "11", true,
             [](T &t) {
                 t.openChart(QStringLiteral("260002"));
                 t.main.tabSSTab1->setTab(5);
                 t.takeRights();
                 test::click(t.main, QStringLiteral("cmdViewSummary"));
             },
             {QStringLiteral("Sorry you don't have access right to Update Patient Profile!")}},
        GatedRoad{"discharge", "the discharge window's Discharge, the right taken while it is open", "4", true,
             [](T &t) {
                 // The discharge menu opens for a nurse with every right. Its driver takes the
                 // rights and then presses Discharge, so the press must ask right 4 again.
                 t.openChart(QStringLiteral("260004"));
                 t.inWindow("frmDischargeMenu", [&t](Form &f) {
                     t.takeRights();
                     test::click(f, QStringLiteral("cmdOptions(0)"));
                 });
                 t.menu(9);
             },
             {NoDischarge}},
        GatedRoad{"discharge", "the ready-for-discharge list's Discharge, the right taken while it is open", "4", true,
             [](T &t) {
                 // The flag and the "P" discharge notice together put 260002 on the ready list.
                 // Load_HospitalInfo must come after the flag is written for it to take effect.
                 t.db.build().setHospitalInfo(QStringLiteral("IsAllowNurseToDischarge"), true);
                 t.dischargeNotice(QStringLiteral("260002"), QStringLiteral("P"));
                 Load_HospitalInfo();
                 t.openChart(QStringLiteral("260004"));
                 t.inWindow("frmDischargeComm", [&t](Form &f) {
                     auto &list = static_cast<frmDischargeComm &>(f);
                     // Rows() of at least 2 means a header plus the seeded patient; if it fails,
                     // the remaining steps in the driver are skipped.
                     ASSERT_GE(list.mshFlexDcrList->Rows(), 2);
                     list.mshFlexDcrList->setRow(1);
                     // The double-click handler is called directly, after setRow(1) picks the
                     // seeded patient.
                     list.mshFlexDcrList_DblClick();
                     t.takeRights();
                     test::click(f, QStringLiteral("lblExit(1)"));
                 });
                 // Opens the list window directly rather than by a menu road; the driver
                 // registered above works it.
                 t.main.Show_DischargeCommunication();
             },
             {NoDischarge}}),
    [](const auto &info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Printing, GatedWorkRoads,
    ::testing::Values(
        GatedRoad{"printing a result", "the report viewer's Print, the right taken while the result is shown", "16", true,
             [](T &t) {
                 // The viewer's driver is registered after the row click and before
                 // cmdExitResultE(1), the button whose press opens the viewer.
                 t.heartResult();
                 t.openChart(QStringLiteral("260002"));
                 t.main.tabSSTab1->setTab(2);
                 t.main.tabSSTab2->setTab(4);
                 test::clickCell(*t.main.mshflexHeart, 1, 1);
                 t.inViewer([&t](reports::ReportViewer &v) {
                     // With every right the print button must be visible, so hiding it cannot be
                     // what stops this print.
                     ASSERT_FALSE(v.printButton()->isHidden());
                     t.takeRights();
                     v.printButton()->click();
                 });
                 test::click(t.main, QStringLiteral("cmdExitResultE(1)"));
             },
             {NoPrintResult}},
        GatedRoad{"printing a result", "the laboratory result window's Print, the right taken while it is shown", "16", true,
             [](T &t) {
                 t.labResult();
                 t.openChart(QStringLiteral("260002"));
                 t.main.tabSSTab1->setTab(2);
                 t.main.tabSSTab2->setTab(3);
                 // Column 2 of the first lab row is clicked; cmdLabView(0) then opens the
                 // laboratory result window the driver works.
                 test::clickCell(*t.main.mshflexLab, 1, 2);
                 t.inWindow("frmLabResult", [&t](Form &f) {
                     t.takeRights();
                     test::click(f, QStringLiteral("cmdPrint"));
                 });
                 test::click(t.main, QStringLiteral("cmdLabView(0)"));
             },
             {NoPrintResult}},
        GatedRoad{"printing a result", "the verified results' Print Tagged", "16", false,
             [](T &t) {
                 // The station's auto-print list is opened directly and modally, without a chart.
                 // The nurse lacks right 16 from the start, so Print Tagged must ask for it
                 // itself.
                 t.waitingXray();
                 t.inWindow("frmAutoPrint", [](Form &f) {
                     auto &list = static_cast<frmAutoPrint &>(f);
                     list.tabViewResults->setTab(1);
                     // Sub-tab 1 shows the radiology results; clicking the first row tags the
                     // waiting x-ray before Print Tagged.
                     test::clickCell(*list.mshflexRadiology[0], 1, 1);
                     test::click(f, QStringLiteral("cmdPrintTag"));
                 });
                 frmAutoPrint::instance().ShowModal();
             },
             {NoPrintResult}},
        GatedRoad{"printing a result", "the verified results' Print All", "16", false,
             [](T &t) {
                 t.waitingXray();
                 t.inWindow("frmAutoPrint", [](Form &f) {
                     static_cast<frmAutoPrint &>(f).tabViewResults->setTab(1);
                     // Print All needs no row picked; it prints every waiting x-ray on the tab
                     // unless right 16 stops it.
                     test::click(f, QStringLiteral("cmdXrayPrintAll"));
                 });
                 frmAutoPrint::instance().ShowModal();
             },
             {NoPrintResult}},
        GatedRoad{"printing the statement of account", "the report viewer's Print, the right taken while it is shown", "17", true,
             [](T &t) {
                 // F11 opens the statement of account in the viewer. The print button is gated by
                 // right 17 and not 16.
                 t.openChart(QStringLiteral("260004"));
                 t.inViewer([&t](reports::ReportViewer &v) {
                     ASSERT_FALSE(v.printButton()->isHidden());
                     t.takeRights();
                     v.printButton()->click();
                 });
                 t.key(Qt::Key_F11);
             },
             {QStringLiteral("Sorry, you don't have access right to Print the Statement Of Account!")}},
        // The clinical summary prints the x-ray, ultrasound and CT readings: printing it prints results.
        GatedRoad{"printing a result", "the clinical summary's Print, the right taken while the summary is shown", "16", true,
             [](T &t) {
                 t.openChart(QStringLiteral("260002"));
                 // Tab 6 holds the clinical summary list; clicking its first row and then
                 // cmdClinicalPrint opens the viewer.
                 t.main.tabSSTab1->setTab(6);
                 test::clickCell(*t.main.mshflexClin, 1, 1);
                 t.inViewer([&t](reports::ReportViewer &v) {
                     ASSERT_FALSE(v.printButton()->isHidden());
                     t.takeRights();
                     v.printButton()->click();
                 });
                 test::click(t.main, QStringLiteral("cmdClinicalPrint"));
             },
             {NoPrintResult}},
        GatedRoad{"printing a result", "the profile's clinical summary of the current admission, without the right", "16", false,
             [](T &t) {
                 // Without right 16 from the start, the profile's clinical summary opens with the
                 // print button hidden.
                 t.openChart(QStringLiteral("260002"));
                 t.main.tabSSTab1->setTab(5);
                 t.inViewer([](reports::ReportViewer &v) {
                     EXPECT_TRUE(v.printButton()->isHidden()) << "the viewer offers no printing";
                     // The press is made on the hidden button anyway. The empty refusal list means
                     // it must show nothing and print nothing.
                     v.printButton()->click();
                 });
                 test::click(t.main, QStringLiteral("cmdViewSummary"));
             },
             {}}),
    [](const auto &info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Requests, GatedWorkRoads,
    ::testing::Values(
        GatedRoad{"requesting laboratory examinations", "ticking the list", "1", false,
             [](T &t) {
                 // Ticking the first laboratory item is enough to be refused; no request is sent.
                 t.openChart(QStringLiteral("260004"));
                 test::clickLine(*t.main.lstListLaboratory, 0);
             },
             {QStringLiteral("Sorry you don't have access right to Request Laboratory Exams!")}},
        GatedRoad{"requesting x-ray examinations", "the search button", "1", false,
             [](T &t) {
                 t.openChart(QStringLiteral("260004"));
                 test::click(t.main, QStringLiteral("cmdXrayMore"));
             },
             {QStringLiteral("Sorry you don't have access right to Request Xray Exams!")}},
        GatedRoad{"requesting from other departments", "the list", "1", false,
             [](T &t) {
                 t.openChart(QStringLiteral("260004"));
                 test::clickLine(*t.main.lstListOthers, 0);
             },
             {QStringLiteral("Sorry you don't have access right to Request Exams!")}},
        GatedRoad{"cancelling a request", "a double-click on the pending list", "2", false,
             [](T &t) {
                 // The pending request appears on tab 1's processed grid at index 1. A
                 // double-click on its first row would cancel it, which right 2 gates.
                 t.pendingRequest(QStringLiteral("260004"));
                 t.openChart(QStringLiteral("260004"));
                 t.main.tabSSTab1->setTab(1);
                 test::doubleClickCell(*t.main.mshflexProcessed[1], 1, 1);
             },
             {QStringLiteral("Sorry you don't have access right to Cancel Requested Exams!")}}),
    [](const auto &info) { return std::to_string(info.index); });

// A window that gated work opened asks the work's right where it starts a piece of it: the right may
// have been taken at another station since the window opened.
INSTANTIATE_TEST_SUITE_P(
    WindowsAGatedWindowOpens, GatedWorkRoads,
    ::testing::Values(
        GatedRoad{"requesting medicines", "the pharmacy menu's Charge Request Entry, the right taken while the menu is open", "1", true,
             [](T &t) {
                 // The pharmacy menu opens with every right. Charge Request Entry (entry 1) is
                 // pressed after the rights are taken.
                 t.openChart(QStringLiteral("260004"));
                 t.inWindow("frmPharmacyRequest", [&t](Form &f) {
                     t.takeRights();
                     test::click(f, QStringLiteral("cmdRequest(1)"));
                 });
                 t.menu(2);
             },
             {NoMedicines}},
        GatedRoad{"returning medicines", "the pharmacy menu's Post Returned Medicines, the right taken while the menu is open", "1", true,
             [](T &t) {
                 // Entries 3 and 4 exist only with the flags inPharmacyMenu switches on, so these
                 // rows go through it.
                 t.inPharmacyMenu([&t](Form &f) {
                     t.takeRights();
                     test::click(f, QStringLiteral("cmdRequest(3)"));
                 });
             },
             {NoMedicines}},
        GatedRoad{"take-home medicines", "the pharmacy menu's Take Home Medicines, the right taken while the menu is open", "1", true,
             [](T &t) {
                 t.inPharmacyMenu([&t](Form &f) {
                     t.takeRights();
                     test::click(f, QStringLiteral("cmdRequest(4)"));
                 });
             },
             {NoMedicines}},
        GatedRoad{"viewing results", "a row of the pulmonary list, the right taken while the list is shown", "10", true,
             [](T &t) {
                 // Sub-tab 7 lists pulmonary results; the interpretation box stays empty because
                 // the refused click must not load the reading.
                 t.readResult(hospitaldb::ReadResult::Pulmonary, "R002");
                 t.clickResultAfterTheRightIsTaken(7, &frmFinal::mshflexPulmo);
                 EXPECT_EQ(t.main.txtPulmoInterpretation->Text(), QString());
             },
             {NoViewResults}},
        GatedRoad{"viewing results", "a row of the nuclear list, the right taken while the list is shown", "10", true,
             [](T &t) {
                 t.readResult(hospitaldb::ReadResult::Nuclear, "N001");
                 t.clickResultAfterTheRightIsTaken(6, &frmFinal::mshflexNuclear);
                 EXPECT_EQ(t.main.txtNucInterp->Text(), QString());
             },
             {NoViewResults}},
        GatedRoad{"viewing results", "a row of the rehabilitation list, the right taken while the list is shown", "10", true,
             [](T &t) {
                 // Rehabilitation results are on sub-tab 5; after the refused click the first
                 // therapy text box must stay empty.
                 hospitaldb::ResultsBuilder(t.db.connection())
                     .rehabilitationResult({QStringLiteral("RF100"), QStringLiteral("PT100"), QStringLiteral("260002"), QStringLiteral("P001"),
                                            at(8, 13), QStringLiteral("Walked 20 m."), QStringLiteral("Weak legs."), QStringLiteral("Continue.")});
                 t.clickResultAfterTheRightIsTaken(5, &frmFinal::mshflexPT);
                 EXPECT_EQ(t.main.txtPT[0]->Text(), QString());
             },
             {NoViewResults}}),
    [](const auto &info) { return std::to_string(info.index); });

// A save of gated work asks its right again at the save: the right taken at another station while the
// window was open, nothing is written, whatever the nurse would have answered after.
INSTANTIATE_TEST_SUITE_P(
    SavesAfterTheRightIsTaken, GatedWorkRoads,
    ::testing::Values(
        GatedRoad{"posting charges", "the charge window's Save, the right taken while it is open", "3", true,
             [](T &t) {
                 // The charge line is filled and a Yes and a validation are queued before Save.
                 // Because the refusal list holds only the refusal, the right is checked before
                 // any of those answers is used.
                 t.openChart(QStringLiteral("260002"));
                 t.inWindow("frmCharge", [&t](Form &f) {
                     T::chargeLine(static_cast<frmCharge &>(f));
                     t.messages.answer(vbYes);
                     t.validatedBy(QStringLiteral("1001"));
                     t.takeRights();
                     test::click(f, QStringLiteral("Command1(0)"));
                 });
                 t.menu(0);
             },
             {QStringLiteral("Sorry, you don't have access right for Post Charges!")}},
        GatedRoad{"sending a discharge order", "the discharge order's Save, the right taken while it is open", "6", true,
             [](T &t) {
                 t.openChart(QStringLiteral("260004"));
                 // The discharge order window's Command1(0) is its Save; the validation queued
                 // ahead would only be used after the right check.
                 t.inWindow("frmHBPS", [&t](Form &f) {
                     t.validatedBy(QStringLiteral("1001"));
                     t.takeRights();
                     test::click(f, QStringLiteral("Command1(0)"));
                 });
                 t.menu(6);
             },
             {NoDischargeOrder}},
        GatedRoad{"sending requests", "Send Requests' Save, the right taken after a request was entered", "1", true,
             [](T &t) {
                 t.openChart(QStringLiteral("260004"));
                 // The order is added straight to the chart's orders, as the x-ray list would add
                 // it. The doctor and validation answers are then queued for the send.
                 t.main.addOrder(T::xrayOrder());
                 t.sendSigned();
                 t.takeRights();
                 test::click(t.main, QStringLiteral("cmdSave"));
                 // The refused send must not clear the order, so another nurse can still send it.
                 EXPECT_TRUE(t.main.hasUnsentOrders()) << "the request stays for a nurse who may send it";
             },
             {QStringLiteral("Sorry you don't have access right to Request Exams!")}},
        // The other saves ask as these do; the right is asked before anything the window would say.
        GatedRoad{"requesting supplies", "the central-supply entry's Save, the right taken while it is open", "1", true,
             [](T &t) { t.savePressedAfterTheRightIsTaken(3, "frmCSREntry", "cmdMedOption(0)"); }, {NoSupplies}},
        GatedRoad{"cash assessment", "its Save, the right taken while it is open", "9", true,
             [](T &t) { t.savePressedAfterTheRightIsTaken(1, "frmCashAssessment", "Command1(0)"); },
             {QStringLiteral("Sorry, you don't have access right for Cash Assessment!")}},
        GatedRoad{"posting a new diet", "its Save, the right taken while it is open", "6", true,
             [](T &t) { t.savePressedAfterTheRightIsTaken(11, "frmPostDiet", "Command1(0)"); },
             {QStringLiteral("Sorry, you don't have access right to Post New Diet!")}},
        GatedRoad{"entering the admitting diagnosis", "its Save, the right taken while it is open", "8", true,
             [](T &t) {
                 // Queued before the helper, since the admitting-diagnosis window is reached
                 // through a validation as in the chart-menu road.
                 t.validatedBy(QStringLiteral("1001"));
                 t.savePressedAfterTheRightIsTaken(8, "frmCheckData", "cmdOption(0)");
             },
             {QStringLiteral("Sorry, you don't have access right to enter Admitting Diagnosis!")}},
        GatedRoad{"sending a discharge order", "the discharge order's Send, the right taken while it is open", "6", true,
             [](T &t) { t.savePressedAfterTheRightIsTaken(6, "frmHBPS", "Command1(1)"); }, {NoDischargeOrder}},
        GatedRoad{"revoking a discharge order", "the discharge order's Revoke, the right taken while it is open", "6", true,
             [](T &t) {
                 // Status "F" makes the discharge order window offer Revoke, so cmdRevoke can be
                 // pressed.
                 t.dischargeNotice(QStringLiteral("260004"), QStringLiteral("F")); // sent to billing: Revoke is on
                 t.savePressedAfterTheRightIsTaken(6, "frmHBPS", "cmdRevoke");
             },
             {NoDischargeOrder}},
        GatedRoad{"posting charges", "the charge window's Reprint ChargeSlip, the right taken while it is open", "3", true,
             [](T &t) {
                 // Reprinting needs the charge-slip flag. The daily-bill row is inserted with its
                 // time bound as a parameter, so the charge window's list has a posted line to
                 // pick.
                 t.db.build().setHospitalInfo(QStringLiteral("IsPrintChargeSlip"), true);
                 t.db.connection().execute(QStringLiteral(
                     "INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, "
                     "UserID, StationID) VALUES ('C101N', '260004', 'NS', 'NS001', 'IV INSERTION', 1, 350, ?, '1001', 'MED2')"),
                     {at(9, 9)});
                 t.openChart(QStringLiteral("260004"));
                 t.inWindow("frmCharge", [&t](Form &f) {
                     // Column 2 of the first listed charge selects it; cmdOption(0) then reprints
                     // its slip.
                     test::clickCell(*static_cast<frmCharge &>(f).mshflexList, 1, 2);
                     t.takeRights();
                     test::click(f, QStringLiteral("cmdOption(0)"));
                 });
                 t.menu(0);
             },
             {QStringLiteral("Sorry, you don't have access right for Post Charges!")}},
        GatedRoad{"the patient profile", "its Save, the right taken while it is edited", "11", true,
             [](T &t) {
                 t.openChart(QStringLiteral("260002"));
                 t.main.tabSSTab1->setTab(5);
                 // cmdUpdate puts the profile in edit mode while the nurse still holds right 11.
                 // Only the save runs after the rights are taken.
                 test::click(t.main, QStringLiteral("cmdUpdate"));
                 t.takeRights();
                 test::click(t.main, QStringLiteral("cmdSaveprofile"));
             },
             {QStringLiteral("Sorry you don't have access right to Update Patient Profile!")}},
        GatedRoad{"returning medicines", "the return window's Returned, the right taken while it is open", "1", true,
             [](T &t) {
                 t.inPharmacyWindow(3, "frmReturn", [&t](Form &f) {
                     t.takeRights();
                     // The click handlers are called directly on frmReturn, so both its current
                     // and its older save path are checked.
                     static_cast<frmReturn &>(f).cmdPrintSave_Click();
                 });
             },
             {NoMedicines}},
        GatedRoad{"returning medicines", "the return window's older Save, the right taken while it is open", "1", true,
             [](T &t) {
                 t.inPharmacyWindow(3, "frmReturn", [&t](Form &f) {
                     t.takeRights();
                     static_cast<frmReturn &>(f).cmdSave_Click();
                 });
             },
             {NoMedicines}},
        GatedRoad{"reprinting a credit memo", "the posted medicines' Reprint, the right taken while the list is open", "1", true,
             [](T &t) {
                 t.returnedMedicine();
                 t.inWindow("frmListPosted", [&t](Form &f) {
                     controls::FlexGrid &list = *static_cast<frmListPosted &>(f).flexMSHList;
                     // Scans from row 1 for the first row marked "Returned", stopping at the last
                     // row. For example, with Rows() of 4 and no match in rows 1 and 2, the last
                     // row, 3, is used without being checked.
                     int returned = 1;
                     while (returned < list.Rows() - 1 && list.TextMatrix(returned, frmListPosted::KindCol) != QLatin1String("Returned"))
                         ++returned;
                     test::clickCell(list, returned, 2);
                     // Reprint must be enabled for the picked return before the rights change;
                     // otherwise the row would not prove the press is gated.
                     ASSERT_TRUE(static_cast<frmListPosted &>(f).cmdPrint->isEnabled());
                     t.takeRights();
                     test::click(f, QStringLiteral("cmdPrint"));
                 });
                 // frmListPosted is reached through the return window's cmdPosted, so its driver
                 // is registered before inPharmacyWindow opens the chain.
                 t.inPharmacyWindow(3, "frmReturn", [](Form &f) { test::click(f, QStringLiteral("cmdPosted")); });
             },
             {NoMedicines}},
        GatedRoad{"cancelling take-home medicines", "the take-home window's Cancel Charges, the right taken while it is open", "1", true,
             [](T &t) {
                 // Seeds one take-home request for 260004 at MED2, so the take-home window's list
                 // has a line for Cancel Charges.
                 t.db.connection().execute(QStringLiteral(
                     "INSERT INTO STATION..TBNURSEHOMEMEDS (REQUESTNUM, HOSPNUM, IDNUM, ITEMID, STATIONID) "
                     "VALUES ('TH00000007', '1000004', '260004', '100001', 'MED2')"));
                 t.inPharmacyWindow(4, "frmHomeMeds", [&t](Form &f) {
                     auto &window = static_cast<frmHomeMeds &>(f);
                     test::clickCell(*window.mshflexList, 1, 2);
                     t.takeRights();
                     // The handler is called directly once the first line is selected and the
                     // rights are taken.
                     window.cmdOption_Click();
                 });
             },
             {NoMedicines}}),
    [](const auto &info) { return std::to_string(info.index); });

// ---- The print right is the paper's, read when it prints ----

class PrintRight : public test::MainWindowTest {
protected:
    // Every PrintRight test gets one heart-station result on 260004, the chart each of them opens.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        hospitaldb::ResultsBuilder(db.connection())
            .heartStationResult({QStringLiteral("HS300"), QStringLiteral("260004"), QStringLiteral("H001"), at(9, 9), at(9, 13),
                                 QStringLiteral("ECG"), QStringLiteral("D0001"), QStringLiteral("D0002"), QStringLiteral("E"),
                                 QStringLiteral("I"), QString(), QStringLiteral("Normal.")});
    }

    // Views the heart station's first result; whether the viewer offered printing, after pressing its print.
    bool viewOffersPrinting()
    {
        // Selects the results tab and its heart sub-tab (4), then clicks the first result row.
        main.tabSSTab1->setTab(2);
        main.tabSSTab2->setTab(4);
        test::clickCell(*main.mshflexHeart, 1, 1);
        // Starts true, so a viewer that never opens reads as offering printing and fails the tests
        // that expect false.
        bool offered = true;
        // Registered before cmdExitResultE(1), the press that opens the viewer. The button's
        // visibility is read before it is pressed, and the press prints only if the right allows
        // it.
        drivers.once(QStringLiteral("frmReportViewer"), [&offered](Form &f) {
            reports::ReportViewer &v = *static_cast<frmReportViewer &>(f).CRViewer1;
            offered = !v.printButton()->isHidden();
            v.printButton()->click();
            f.Unload();
        });
        test::click(main, QStringLiteral("cmdExitResultE(1)"));
        return offered;
    }

    test::PdfPrinter printer;
};

// The charge and assessment windows once opened the viewer's print for every later report: a refused
// "Post Charge" (a closed account) no longer leaves a result printable for a nurse without right 16.
TEST_F(PrintRight, ARefusedPostChargeLeavesNoResultPrintable)
{
    // The nurse holds rights 1, 3, 9 and 10 but not 16, so results can be viewed but not printed.
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|3|9|10"));
    openChart(QStringLiteral("260004"));
    EXPECT_FALSE(viewOffersPrinting());

    // Setting a billing date closes 260004's account, so Post Charges (cmdMenu(0)) is refused with
    // a single message.
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-01-10 06:00:00' WHERE IDNum = '260004'"));
    messages.clear();
    test::click(main, QStringLiteral("cmdMenu(0)"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The patient's account has already been closed")));
    // Cash assessment's window is closed as soon as it opens; only the opening matters here.
    drivers.once(QStringLiteral("frmCashAssessment"), [](Form &f) { f.Unload(); });
    test::click(main, QStringLiteral("cmdMenu(1)")); // the cash assessment's opener set it too
    // Returns to the first tab so viewOffersPrinting selects the results tab afresh.
    main.tabSSTab1->setTab(0);

    EXPECT_FALSE(viewOffersPrinting());
    // The press inside viewOffersPrinting must not have printed either time.
    EXPECT_TRUE(printer.printouts().empty());
}

// A nurse given right 16 while the chart is open prints at once; one whose right was taken away since
// the viewer opened is refused when she presses it.
TEST_F(PrintRight, IsReadWhenItPrints)
{
    // Only right 10 at first: the result can be viewed but not printed.
    services().userRights(QStringLiteral("1001"), QStringLiteral("|10"));
    openChart(QStringLiteral("260004"));
    EXPECT_FALSE(viewOffersPrinting());
    // Right 16 is granted without reopening the chart; the next viewer must read it when it opens
    // and print on the press.
    services().userRights(QStringLiteral("1001"), QStringLiteral("|10|16"));
    EXPECT_TRUE(viewOffersPrinting());
    EXPECT_EQ(printer.printouts().size(), 1u);
    // A granted print shows no message at all; any prompt is printed with the failure.
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
}

// Without a printer, every window that prints itself says so as the report viewer does: a plain notice.
TEST_F(PrintRight, AMissingPrinterIsAPlainNotice)
{
    services().userRights(QStringLiteral("1001"), QStringLiteral("|10|16"));
    // Every print attempt in this test finds no printer.
    printer.noPrinter = true;
    // As in GatedWorkRoads::SetUp, the assay window is put on the shared connection before the
    // chart opens.
    objAssayWindow = std::make_unique<AssayScope::AssayWindow>();
    objAssayWindow->setSQLConnection(&sharedConnection());
    chart().labResult({QStringLiteral("LB101"), QStringLiteral("260004"), QStringLiteral("L010"), at(8, 10), QStringLiteral("CS100"),
                       QStringLiteral("5.2 mmol/L"), QStringLiteral("4.1 - 5.9")});
    openChart(QStringLiteral("260004"));
    main.tabSSTab1->setTab(2);
    main.tabSSTab2->setTab(3);
    // Each road pairs a trace name with the steps that open one printing window and press its
    // print.
    const std::pair<const char *, std::function<void()>> roads[] = {
        {"the report viewer", [this] { viewOffersPrinting(); }},
        {"the laboratory result window",
         [this] {
             test::clickCell(*main.mshflexLab, 1, 2);
             drivers.once(QStringLiteral("frmLabResult"), [](Form &f) {
                 test::click(f, QStringLiteral("cmdPrint"));
                 f.Unload();
             });
             test::click(main, QStringLiteral("cmdLabView(0)"));
         }},
    };
    for (const auto &[name, road] : roads) {
        SCOPED_TRACE(name);
        // Cleared for each road, so each is checked for exactly one box of its own.
        messages.clear();
        road();
        ASSERT_EQ(messages.shown().size(), 1u) << messages.prompts().join(u'\n').toStdString();
        // Both windows must show the viewer's own no-printer text, with the exclamation icon and
        // the notification title.
        EXPECT_EQ(messages.last().prompt, reports::noPrinterMessage());
        EXPECT_EQ(messages.last().icon(), vbExclamation);
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
        // viewOffersPrinting leaves the heart sub-tab (4) selected, so the laboratory sub-tab is
        // selected again before the next road clicks the lab grid.
        main.tabSSTab2->setTab(3);
    }
}

} // namespace
} // namespace caretide
