// The station reports: started from the patient list's Reports menu, the main window's report grid, the
// pending-request pictures and the hidden entries; each report's right, dates, statement run first,
// template values and viewer caption, and the printed text.
#include "mainwindow/PatientListFixture.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "platform/compat/Convert.h"
#include "platform/forms/Twips.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "start/frmReport.h"
#include "start/frmReportViewer.h"
#include "support/ChartDoor.h"
#include "support/ReportTesting.h"

#include <QTemporaryDir>
#include <map>

namespace caretide::test {
namespace {

using forms::Form;

// These texts appear both as template values and in the printed headers; Ward is also the start of
// the diet list heading.
const QString Company = QStringLiteral("San Rafael Medical Center");
const QString Address = QStringLiteral("1480 Rizal Avenue, Santa Cruz, Manila 1014");
const QString Ward = QStringLiteral("Medical Ward - 2nd Floor");

// What the viewer was given: its caption, whether it shows the group tree, the template's values and the
// printed text.
struct Shown {
    QString caption;
    bool groupTree = false;
    // One entry per template parameter, in parameter order, each formatted by valueText.
    QStringList values;
    QString text;
};

// Turns a parameter value into comparable text. Null gives "-", a date or date-time gives
// mm/dd/yyyy (8 January 2026 becomes "01/08/2026", as in Period), and anything else goes through
// CStr. This is why the true flag in the cases reads "True".
QString valueText(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("-");
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return Format(v, QStringLiteral("mm/dd/yyyy"));
    return CStr(v);
}

// SetUp loads chart 260002 as if the nurse had opened it, and seeds what the reports print. It
// adds two MED2 requests, two stock-card issues worth 30 and 170 (200.00 in total on the income
// reports) and one room-transfer notice. It gives user 1001 the rights 1, 4, 18 and 21.
class StationReports : public PatientListTest {
protected:
    void SetUp() override
    {
        PatientListTest::SetUp();
        hospitaldb::ChartBuilder build = chart();
        // 260002's requests from MED2: one processed yesterday, one pending this morning.
        hospitaldb::RequestRow r;
        r.idNum = QStringLiteral("260002");
        r.hospNum = QStringLiteral("1000002");
        r.station = QStringLiteral("MED2");
        r.user = QStringLiteral("1001");
        r.department = QStringLiteral("LB");
        r.itemId = QStringLiteral("L001");
        r.description = QStringLiteral("FASTING BLOOD SUGAR");
        r.requested = QDateTime(QDate(2026, 1, 9), QTime(7, 0));
        r.status = QStringLiteral("X");
        r.processed = QDateTime(QDate(2026, 1, 9), QTime(9, 0));
        r.requestNum = QStringLiteral("NS00007001");
        // r is reused for the second request: only the number, description and time change.
        // Clearing status and processed makes that request pending.
        build.request(r);
        r.requestNum = QStringLiteral("NS00007002");
        r.description = QStringLiteral("SERUM POTASSIUM");
        r.requested = QDateTime(QDate(2026, 1, 10), QTime(6, 30));
        r.status.clear();
        r.processed.reset();
        build.request(r);
        // The pharmacy and central supply issue to 260002; billing puts the issues on the account.
        hospitaldb::InventoryBuilder issue(db.connection());
        issue.stockCardLine({QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("100001"),
                             QDateTime(QDate(2026, 1, 9), QTime(10, 0)), QStringLiteral("P0701"), 6, 30, QStringLiteral("1001"),
                             QStringLiteral("20"), QStringLiteral("201"), QStringLiteral("PH")});
        issue.stockCardLine({QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("200002"),
                             QDateTime(QDate(2026, 1, 9), QTime(10, 5)), QStringLiteral("S0701"), 2, 170, QStringLiteral("1001"),
                             QStringLiteral("21"), QStringLiteral("201"), QStringLiteral("CS")});
        build.roomTransferNotice({QStringLiteral("260002"), QStringLiteral("1000002"), QStringLiteral("202"), QStringLiteral("201"),
                                  QDateTime(QDate(2026, 1, 8), QTime(14, 0)), QStringLiteral("2001"), QStringLiteral("C")});
        // Right 18 opens the detailed income report and right 21 the summary.
        // TheIncomeReportsNeedTheirRights removes each one in turn and gets the matching refusal.
        services().userRights(QStringLiteral("1001"), QStringLiteral("|1|4|18|21"));
        main.txtId->setText(QStringLiteral("260002"));
        setLoadedChart(test::chartAsLoaded(QStringLiteral("260002"), QStringLiteral("1000002"), QStringLiteral("Reyes, Maria Lopez"))); // as if loaded
        // Form_Initialize fills mshflexReports from the report catalogue. The chart must already
        // count as loaded when it runs.
        main.Form_Initialize(); // the report grid, from the catalogue
    }

    // The next viewer is printed and closed; what it was given lands in shown.
    void expectViewer()
    {
        // shown is reset first, so a viewer that never opens leaves empty fields behind instead of
        // the previous report's.
        shown = Shown();
        drivers.once(QStringLiteral("frmReportViewer"), [this](Form &f) {
            auto &viewer = static_cast<frmReportViewer &>(f);
            shown.caption = f.Caption();
            shown.groupTree = viewer.CRViewer1->DisplayGroupTree();
            // The parameters are read from objReport while the viewer is still open; once it
            // closes, objReport must be empty.
            for (int i = 0; i < objReport->main().parameterCount(); ++i)
                shown.values << valueText(objReport->main().parameterValue(i));
            viewer.CRViewer1->PrintReport();
            // The printed text is whatever PrintReport just sent to the PdfPrinter.
            shown.text = printer.lastText();
            f.Unload();
        });
    }
    // The next date dialog: its caption, then the period (or closed).
    void expectDates(QString *caption, std::optional<std::pair<QDate, QDate>> period)
    {
        // caption is captured as a pointer, so the caller's string must outlive the run.
        // cmdOption(0) accepts the two dates, both set to midnight; cmdOption(1) closes the dialog
        // without a period.
        drivers.once(QStringLiteral("frmReport"), [caption, period](Form &f) {
            auto &dialog = static_cast<frmReport &>(f);
            *caption = f.Caption();
            if (period) {
                dialog.dtpFrom->setValue(QDateTime(period->first, QTime(0, 0)));
                dialog.dtpTo->setValue(QDateTime(period->second, QTime(0, 0)));
                click(f, QStringLiteral("cmdOption(0)"));
            } else {
                click(f, QStringLiteral("cmdOption(1)"));
            }
        });
    }
    // Runs a report from the patient list's Reports menu.
    void fromMenu(int type)
    {
        // Every Reports menu item whose Tag equals type is triggered while the patient list is
        // shown.
        showList([&] {
            for (controls::MenuItem *item : list.mnuReports)
                if (item->Tag.toInt() == type)
                    item->trigger();
        });
    }
    // Runs a report from the main window's report grid.
    void fromGrid(int type)
    {
        // Column 1 of the report grid holds the report type and column 3 its name; the matching
        // row is double-clicked on its name. A type absent from the grid opens nothing.
        controls::FlexGrid &grid = *main.mshflexReports;
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 1) == QString::number(type))
                doubleClickCell(grid, r, 3);
    }

    // Returns the first column of the first row that sql produces, as text.
    QString scalar(const QString &sql) { return db.connection().execute(sql).value(0).toString(); }

    PdfPrinter printer;
    Shown shown;
};

struct ReportCase {
    const char *name;
    int type;
    // true runs the report by double-clicking the main window's grid; false uses the patient
    // list's menu.
    bool fromGrid;
    bool dates;       // the date dialog comes, and the period 01/08/2026 to 01/10/2026 is chosen
    // Left empty when no date dialog is expected, because the test's own caption string then stays
    // empty.
    const char *dialogCaption;
    // The grid reports 4 and 5 expect an empty viewer caption.
    const char *caption;
    QStringList values;
    QStringList printed; // what the printout shows
    bool groupTree = false;
};
// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const ReportCase &c, std::ostream *os) { *os << c.name; }

class EachReport : public StationReports, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(EachReport, OpensItsTemplateWithItsValuesAndCaption)
{
    const ReportCase &c = GetParam();
    // Only for type 2: patient 260004 (Santos) is marked as discharged on 2026-01-10, so the
    // discharges of the day list exactly one patient.
    if (c.type == 2)
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-01-10 08:00:00.000' WHERE IDNum = '260004'"));
    QString dialogCaption;
    if (c.dates)
        expectDates(&dialogCaption, std::make_pair(QDate(2026, 1, 8), QDate(2026, 1, 10)));
    expectViewer();
    if (c.fromGrid)
        fromGrid(c.type);
    else
        fromMenu(c.type);
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
    EXPECT_EQ(dialogCaption, QLatin1String(c.dialogCaption));
    EXPECT_EQ(shown.caption, QLatin1String(c.caption));
    EXPECT_EQ(shown.values, c.values);
    EXPECT_EQ(shown.groupTree, c.groupTree);
    // Each fragment is looked for in the whitespace-simplified printout, so runs of spaces between
    // columns collapse into one, as in "Issued 6 30.00".
    for (const QString &fragment : c.printed)
        EXPECT_TRUE(shown.text.simplified().contains(fragment)) << fragment.toStdString() << " in\n" << shown.text.toStdString();
    // The viewer must release objReport when it unloads.
    EXPECT_FALSE(objReport) << "the viewer let the report go";
}

// The two template values that an accepted date dialog gives, from 8 to 10 January 2026.
const QStringList Period = {QStringLiteral("01/08/2026"), QStringLiteral("01/10/2026")};

// Types 4, 5 and 10 run from the grid; the rest run from the menu. Types 3, 8, 9 and 14 pass
// through the date dialog, and only type 3 shows the group tree. The two income reports total
// 200.00, the 30 of medicine plus the 170 of supplies.
INSTANTIATE_TEST_SUITE_P(
    Types, EachReport,
    ::testing::Values(
        ReportCase{"DietList", 0, false, false, "", "Diet List",
                   {QStringLiteral("MED2"), Company, Address, Ward + QStringLiteral(" - Diet List")},
                   {QStringLiteral("Medical Ward - 2nd Floor - Diet List"), QStringLiteral("Santos, Ana Mendoza"),
                    QStringLiteral("Patients confined: 3")}},
        ReportCase{"CensusByStation", 1, false, false, "", "Census Report by Station", {QStringLiteral("01/10/2026")},
                   {QStringLiteral("Census as of 01/10/2026"), QStringLiteral("Medical Ward - 2nd Floor"),
                    QStringLiteral("Bautista, Pedro Garcia"), QStringLiteral("Patients confined: 3")}},
        ReportCase{"DischargesOfTheDay", 2, false, false, "", "Discharged List", {Ward, Company, Address},
                   {QStringLiteral("Santos, Ana Mendoza"), QStringLiteral("Patients discharged: 1")}},
        ReportCase{"RequestsAndOrders", 3, false, true, "ENTER Report Date", "List of Request and Orders",
                   Period + QStringList{QStringLiteral("MED2"), Ward},
                   {QStringLiteral("From 01/08/2026 to 01/10/2026"), QStringLiteral("FASTING BLOOD SUGAR"), QStringLiteral("SERUM POTASSIUM"),
                    QStringLiteral("Requests and orders in the period: 2")},
                   true},
        ReportCase{"PostedMedicinesFromTheGrid", 4, true, false, "", "", {QStringLiteral("260002"), QStringLiteral("True")},
                   {QStringLiteral("FEBRINIL 500MG TABLET Issued 6 30.00"), QStringLiteral("Total: 30.00")}},
        ReportCase{"PostedSuppliesFromTheGrid", 5, true, false, "", "", {QStringLiteral("260002"), QStringLiteral("True")},
                   {QStringLiteral("IV CANNULA G22 Issued 2 170.00"), QStringLiteral("Total: 170.00")}},
        ReportCase{"ProcessedRequestsOfTheChart", 6, false, false, "", "List of Processed Request",
                   {QStringLiteral("260002"), QStringLiteral("MED2")},
                   {QStringLiteral("FASTING BLOOD SUGAR"), QStringLiteral("Requests processed: 1")}},
        ReportCase{"DischargeNoticeStatus", 7, false, false, "", "Patient Discharge Notice Status", {QStringLiteral("MED2")},
                   {QStringLiteral("No discharge order yet"), QStringLiteral("Patients confined: 3")}},
        ReportCase{"IncomeDetailed", 8, false, true, "Enter Report Date for Income Report", "Income Report (Detailed)",
                   Period + QStringList{QStringLiteral("MED2"), QStringLiteral("True")},
                   {QStringLiteral("FEBRINIL 500MG TABLET"), QStringLiteral("Total PHARMACY:"), QStringLiteral("Total income:"),
                    QStringLiteral("200.00")}},
        ReportCase{"IncomeSummary", 9, false, true, "Enter Report Date for Income Report", "Income Report (Summary)",
                   Period + QStringList{QStringLiteral("MED2"), QStringLiteral("True")},
                   {QStringLiteral("CENTRAL SUPPLY"), QStringLiteral("Total income:"), QStringLiteral("200.00")}},
        ReportCase{"LevelOfCareFromTheGrid", 10, true, false, "", "Level Of Care", {QStringLiteral("MED2")},
                   {QStringLiteral("Patients confined: 3")}},
        ReportCase{"CensusOfAllStations", 13, false, false, "", "Census Report (All Station)", {QStringLiteral("01/10/2026"), QString()},
                   {QStringLiteral("Intensive Care Unit"), QStringLiteral("Dela Cruz, Juan Santos"), QStringLiteral("Patients confined in the hospital: 4")}},
        ReportCase{"RoomTransfersByDate", 14, false, true, "Enter Report Date for Room Transfer", "Room Transfer (By Date)",
                   Period + QStringList{QStringLiteral("2")}, {QStringLiteral("Reyes, Maria Lopez"), QStringLiteral("Room transfers: 1")}}),
    [](const auto &info) { return std::string(info.param.name); });

// The discharge notice status paper tells where each patient stands by the status letter of the
// discharge order: saved at the station ("S"), sent to billing ("F"), processed by billing ("P", ready
// for discharge), none yet, or a letter written elsewhere; the billing date of the account decides
// nothing. The orders are written as the discharge order window writes them; billing's "P" by hand.
TEST_F(StationReports, TheDischargeNoticeStatusGoesByTheOrdersLetter)
{
    const QStringList patients{QStringLiteral("Reyes, Maria Lopez"), QStringLiteral("Bautista, Pedro Garcia"), QStringLiteral("Santos, Ana Mendoza")};
    const QStringList admissions{QStringLiteral("260002"), QStringLiteral("260003"), QStringLiteral("260004")};
    struct Case {
        QStringList letters; // of 260002, 260003, 260004; empty: no order
        QStringList standing;
    };
    const QString saved = QStringLiteral("Saved by the station, not yet sent"), sent = QStringLiteral("Final order sent to billing"),
                  ready = QStringLiteral("Processed by billing, ready for discharge"), none = QStringLiteral("No discharge order yet");
    // Each round writes new orders and checks where every patient lands; the second round covers a
    // missing order and a letter the paper does not name.
    const Case cases[] = {
        {{QStringLiteral("S"), QStringLiteral("F"), QStringLiteral("P")}, {saved, sent, ready}},
        {{QString(), QStringLiteral("R"), QStringLiteral("P")}, {none, QStringLiteral("Discharge order, status \"R\""), ready}},
    };
    // The account's billing date, which once decided it, says the opposite of every order.
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-01-10 08:00:00.000' WHERE IDNum = '260002'"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.letters.join(u',').toStdString());
        // The table is emptied each round so that orders from the previous round cannot be counted
        // again.
        db.connection().execute(QStringLiteral("DELETE FROM STATION..TBNURSEDISCHARGENOTICE"));
        for (int i = 0; i < 3; ++i) {
            if (c.letters[i].isEmpty())
                continue;
            // The procedure is only ever given "S" or "F". A billing letter such as "P" or "R" is
            // first sent as "F" and then overwritten in RecordStatus.
            const QString letter = c.letters[i] == u"S" ? QStringLiteral("S") : QStringLiteral("F");
            db.connection().call(QStringLiteral("STATION..Nurse_SendDcrNotice"),
                                 {admissions[i], QStringLiteral("1001"), QStringLiteral("01/10/2026 09:00:00 AM"),
                                  QStringLiteral("01/10/2026 09:00:00 AM"), QStringLiteral("01/11/2026"), QString(), QStringLiteral("Pneumonia"),
                                  QString(), QString(), QString(), letter, patients[i], QStringLiteral("I"), QString(), 0});
            if (c.letters[i] != letter) // billing's own letter
                db.connection().execute(QStringLiteral("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = ? WHERE IDNum = ?"),
                                        {c.letters[i], admissions[i]});
        }
        expectViewer();
        fromMenu(7);
        // Each patient stands under the heading of the order's state.
        QString heading;
        std::map<QString, QString> standing;
        // The printout is read line by line. A heading line becomes the current heading, and each
        // patient line takes the latest heading above it. For example, Bautista under the heading
        // Discharge order, status "R" gives that standing in the second round.
        for (const QString &line : shown.text.split(u'\n')) {
            const QString text = line.simplified();
            if (text == saved || text == sent || text == ready || text == none || text.startsWith(QLatin1String("Discharge order, status")))
                heading = text;
            for (const QString &patient : patients)
                if (text.contains(patient))
                    standing[patient] = heading;
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(standing[patients[i]], c.standing[i]) << patients[i].toStdString() << "\n" << shown.text.toStdString();
        EXPECT_TRUE(shown.text.simplified().contains(QStringLiteral("Patients confined: 3")));
    }
}

TEST_F(StationReports, TheCensusByStationTakesTheCensusFirstAndTheAllStationCensusDoesNot)
{
    expectViewer();
    // The all-stations census leaves the census table empty; the by-station census then writes
    // MED2's three admissions dated 2026-01-10.
    fromMenu(13);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbAdm_StationCensus")), QStringLiteral("0"));
    expectViewer();
    fromMenu(1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT GROUP_CONCAT(IDNum) FROM PATIENT_DATA..tbAdm_StationCensus "
                                    "WHERE StationID = 'MED2' AND CensusDate = '2026-01-10 00:00:00.000'")),
              QStringLiteral("260002,260003,260004"));
}

TEST_F(StationReports, RoomTransfersByDateGoOnWithoutDatesWhenTheDialogIsClosed)
{
    QString caption;
    expectDates(&caption, std::nullopt);
    expectViewer();
    fromMenu(14);
    // With the dialog closed, both dates reach the template as null and read "-". The station
    // value "2" is still passed, and the one transfer is still printed.
    EXPECT_EQ(shown.values, (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("2")}));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Room transfers: 1")));
}

TEST_F(StationReports, ADateDialogClosedEndsTheRequestsAndIncomeReports)
{
    // For the requests report and the two income reports, closing the date dialog stops the report
    // before any viewer opens.
    for (int type : {3, 8, 9}) {
        SCOPED_TRACE(type);
        QString caption;
        expectDates(&caption, std::nullopt);
        fromMenu(type); // no viewer comes (a modal window without a driver would fail the test)
        EXPECT_FALSE(objReport);
    }
}

TEST_F(StationReports, TheIncomeReportsNeedTheirRights)
{
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|4|21"));
    // Right 18 is missing for the menu's detailed report, then right 21 for the grid's summary.
    // Each refusal is the only thing that happens.
    fromMenu(8);
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|4|18"));
    fromGrid(9);
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Sorry you don't have access right to view Detailed Income Report!"),
                                               QStringLiteral("Sorry you don't have access right to view Summary Income Report!")}));
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    EXPECT_EQ(messages.last().icon(), vbInformation);
}

TEST_F(StationReports, RoomTransfersOfThePatientChosenInTheList)
{
    expectViewer();
    showList([&] {
        // Row 2, column 2 of the patient list is Reyes. Type 15 takes that patient's admission
        // number and name as its values.
        clickCell(*list.MSHFlexGrid1, 2, 2); // Reyes
        for (controls::MenuItem *item : list.mnuReports)
            if (item->Tag.toInt() == 15)
                item->trigger();
    });
    EXPECT_EQ(shown.caption, QStringLiteral("Room Transfer (By Patient)"));
    EXPECT_EQ(shown.values, (QStringList{QStringLiteral("260002"), QStringLiteral("Reyes, Maria Lopez")}));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Patient: Reyes, Maria Lopez"))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Confirmed")));

    // Without a patient in the current row: a message and nothing else.
    showList([&] {
        // Searching "Nobody" leaves the list with no patient in its current row, so type 15 only
        // shows a message.
        typeInto(list, QStringLiteral("txtSearch(0)"), QStringLiteral("Nobody"));
        click(list, QStringLiteral("Command1"));
        for (controls::MenuItem *item : list.mnuReports)
            if (item->Tag.toInt() == 15)
                item->trigger();
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Please select patient from the list.")});
}

// The papers of the chart's patient (its processed requests, its posted medicines and supplies) chosen
// while no chart is open, from the patient list as the station starts: refused with a word to the nurse,
// never printed with blank patient lines.
TEST_F(StationReports, ThePapersOfTheChartsPatientAreRefusedWithoutAChart)
{
    // With no chart loaded, all three ways in (menu type 6, the chart grid for 4 and the chart
    // label for 5) refuse with the same words. That gives three identical prompts, and nothing is
    // printed.
    setLoadedChart({});
    const QString refusal = QStringLiteral("No patient's chart is open. Choose the patient in the Patient List first.");
    fromMenu(6);
    Run_StationReport(4, ReportPlace::ChartGrid);
    Run_StationReport(5, ReportPlace::ChartLabel);
    EXPECT_EQ(messages.prompts(), QStringList(3, refusal));
    EXPECT_FALSE(objReport);
    EXPECT_TRUE(printer.printouts().empty());
}

// A request whose user is not recorded says so under "By", where an empty cell read as a caption
// without its value.
TEST_F(StationReports, ARequestWithoutItsUserSaysNoneUnderBy)
{
    // With UserID cleared on the pending request, its "By" cell reads "none". The processed
    // request still shows the user's name followed by the ID in parentheses.
    db.connection().execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET UserID = NULL WHERE RequestNum = 'NS00007002'"));
    QString caption;
    expectDates(&caption, std::make_pair(QDate(2026, 1, 8), QDate(2026, 1, 10)));
    expectViewer();
    fromMenu(3);
    const QString text = shown.text.simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("FASTING BLOOD SUGAR 1 Processed Santos, Maria Reyes (1001)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SERUM POTASSIUM 1 Pending none"))) << text.toStdString();
}

TEST_F(StationReports, ForBVNTheMenuOffersTheIncomeExportAndTheGridNever)
{
    setting("AllowViewLabVerifiedResult", false);
    // The client name BVN takes effect only after Load_HospitalInfo reloads the hospital
    // information.
    db.build().setHospitalInfo(QStringLiteral("Clientname"), QStringLiteral("BVN"));
    Load_HospitalInfo();
    ScriptedFileDialogs files;
    QTemporaryDir folder;
    const QString workbook = folder.filePath(QStringLiteral("income.xls"));
    // The scripted file dialog returns the workbook path, and the yes answer accepts the export
    // prompt.
    files.choose(workbook);
    messages.answer(vbYes); // export it
    QString caption;
    expectDates(&caption, std::make_pair(QDate(2026, 1, 8), QDate(2026, 1, 10)));
    fromMenu(8); // no viewer: exported
    EXPECT_TRUE(blnOfferExport);
    EXPECT_TRUE(QFile::exists(workbook));
    ASSERT_FALSE(messages.shown().empty());
    // The exported period is printed in the prompt without leading zeros: 1/8/2026 - 1/10/2026.
    EXPECT_TRUE(messages.prompts().join(u'\n').contains(QStringLiteral("Nurse Station Income Detailed - 1/8/2026 - 1/10/2026")))
        << messages.prompts().join(u'\n').toStdString();

    messages.clear();
    expectDates(&caption, std::make_pair(QDate(2026, 1, 8), QDate(2026, 1, 10)));
    expectViewer();
    // From the grid, the summary goes straight to the viewer with no export offer.
    fromGrid(9);
    EXPECT_TRUE(messages.shown().empty()) << "the grid never offers it";
    EXPECT_EQ(shown.caption, QStringLiteral("Income Report (Summary)"));
}

TEST_F(StationReports, TheGridRunsOnlyTheChartsReportsAndIsDisabledWithoutACatalogue)
{
    // Types 13, 14 and 15 have no row in the chart's report grid, so fromGrid finds nothing to
    // double-click.
    for (int type : {13, 14, 15}) {
        SCOPED_TRACE(type);
        fromGrid(type); // nothing opens
    }
    EXPECT_FALSE(objReport);
    ASSERT_TRUE(main.mshflexReports->isEnabled());
    EXPECT_EQ(main.mshflexReports->TextMatrix(0, 3), QStringLiteral("Report Name"));
    // Row 1 holds "Census Report", because the grid is sorted by name.
    EXPECT_EQ(main.mshflexReports->TextMatrix(1, 3), QStringLiteral("Census Report")) << "by name";

    db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurse_ReportList"));
    main.Form_Initialize();
    EXPECT_FALSE(main.mshflexReports->isEnabled());
    // With the catalogue emptied, the grid is disabled and keeps only its header and one blank
    // row.
    EXPECT_EQ(main.mshflexReports->Rows(), 2);
}

TEST_F(StationReports, ThePendingRequestsOfThisStationOrOfAll)
{
    const struct {
        int image;
        const char *caption;
        QStringList values;
    } cases[] = {{0, "List of All Pending Requests By Station", {QStringLiteral("MED2")}},
                 {1, "List of All Pending Requests By All Station", {QString()}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        expectViewer();
        main.imgPendingRequest[static_cast<size_t>(c.image)]->Click();
        EXPECT_EQ(shown.caption, QLatin1String(c.caption));
        EXPECT_EQ(shown.values, c.values);
        EXPECT_TRUE(shown.text.contains(QStringLiteral("SERUM POTASSIUM")));
        // Only the all-stations list reaches the Intensive Care Unit; the pending SERUM POTASSIUM
        // request shows in both.
        EXPECT_EQ(shown.text.contains(QStringLiteral("Intensive Care Unit")), c.image == 1) << shown.text.toStdString();
    }
    EXPECT_EQ(main.imgPendingRequest[1]->toolTip(), QStringLiteral("View All Pending Request in All Station"));
}

TEST_F(StationReports, TheHiddenReportLabelsRunTheirOwnVariants)
{
    struct LabelCase {
        int index;
        QStringList values;
    };
    QString caption;
    // The income report asks its right by every road, these labels too.
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|18"));
    // Where the grid passes "True" as the last value, these labels leave it null, so it reads "-".
    const LabelCase cases[] = {{4, {QStringLiteral("260002"), QStringLiteral("-")}},
                               {8, Period + QStringList{QStringLiteral("MED2"), QStringLiteral("-")}}};
    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.index);
        if (c.index == 8)
            expectDates(&caption, std::make_pair(QDate(2026, 1, 8), QDate(2026, 1, 10)));
        expectViewer();
        main.lblReports_Click(c.index);
        EXPECT_EQ(shown.values, c.values);
    }
    // Type 0 opens the diet list lying in the program's folder itself.
    expectViewer();
    main.lblReports_Click(0);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Medical Ward - 2nd Floor - Diet List")));
    EXPECT_TRUE(messages.shown().empty());

    // Hovering over label 2 gives it colour 0x0000FF, while label 3 keeps 0xC00000.
    main.lblReports_MouseMove(2);
    EXPECT_EQ(main.lblReports[2]->palette().color(QPalette::WindowText), forms::vbColor(0x0000FF));
    EXPECT_EQ(main.lblReports[3]->palette().color(QPalette::WindowText), forms::vbColor(0xC00000));
    EXPECT_TRUE(main.lblReports[0]->isHidden());
    // The label array has ten slots, and slot 7 holds no label.
    EXPECT_EQ(main.lblReports.size(), 10u);
    EXPECT_EQ(main.lblReports[7], nullptr);
}

} // namespace
} // namespace caretide::test
