/*
 * Tests the charge window's save path against the test database: slip numbering, the records one
 * save writes across billing, inventory and station tables, and the cases where a save is refused
 * or nothing is written. The fixture opens admission 260002 with MED2's counter at 57 and adds an
 * ECG service. Each test then fills the entry grid directly or types entries, and presses Save
 * through save() or test::postCharges with a sign-in driver queued. Dialog answers are queued on
 * messages before the click, in the order the window asks them, and drivers.once acts on the next
 * showing of the named form. Results are read with rows(), compared against lines(), which joins
 * expected rows with newlines.
 */
#include "charges/ChargeSlip.h"
#include "charges/ChargeWindowTesting.h"
#include "charges/chargesave_data.h"
#include "charges/frmCharge.h"
#include "charges/frmChargeSlipVerification.h"
#include "components/MedData/MedItem.h"
#include "components/WardLogon/SignOn.h"
#include "platform/compat/Convert.h"
#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "start/ReportOutput.h"
#include "start/StationDialogs.h"
#include "start/Validation.h"
#include "support/ChartDoor.h"

namespace caretide {
namespace {

using forms::Form;

// The chart of 260002 (hospital number 1000002, room 201 at MED2) open in the main window; MED2's
// charge-slip counter at 57. Lines are written straight into the charge window's entry grid, as the line
// entry leaves them, and saved with "&Save".
class ChargeSave : public test::ChargeChart {
protected:
    void SetUp() override
    {
        // The base setup runs first so the chart is open before the station rows are reset.
        ChargeChart::SetUp();
        // Emptied and refilled so every test starts with MED2 at 57 and ICU at 900, whatever an
        // earlier test took.
        sql("DELETE FROM STATION..tbNurseChargeSlipTerminal");
        sql("INSERT INTO STATION..tbNurseChargeSlipTerminal (StationID, ChargeSlip) VALUES ('MED2', 57), ('ICU', 900)");
        sql("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, SectionID, RateA) "
            "VALUES ('ECG01', 'ECG 12 LEADS', 'HS', 'HS', 500)");
        settings("IsPrintChargeSlip = 0, IsListCost = 1, IsAllowEditAmount = 1, IsShowAmount = 1");
        strReqDoctorCode.clear();
        strReqDoctorIDNum.clear();
        strSupervisorID = QStringLiteral("2001");
    }

    void settings(const char *assignments) { sql((QByteArray("UPDATE PATIENT_DATA..tbHospitalInfo SET ") + assignments).constData()); }
    static std::string lines(const QStringList &texts) { return texts.join(u'\n').toStdString(); }
    // -1 when the station has no counter row, so a missing counter differs from any number.
    qlonglong counter() { return chargeSlipCounter(QStringLiteral("MED2")).value_or(-1); }

    // Columns 1 to 14 of each line, "|" between cells; the grid ends with an empty numbered row.
    void fill(const QStringList &lines)
    {
        controls::FlexGrid &grid = *window.mshflexEntry;
        // One heading row, one row per line and the trailing empty numbered row, hence the + 2.
        grid.setRows(static_cast<int>(lines.size()) + 2);
        for (int r = 0; r < lines.size(); ++r) {
            const QStringList cells = lines[r].split(u'|');
            // Column 0 carries the row number, as the window numbers its rows.
            grid.setTextMatrix(r + 1, 0, QString::number(r + 1));
            for (int c = 0; c < cells.size(); ++c)
                grid.setTextMatrix(r + 1, c + 1, cells[c]);
        }
        grid.setTextMatrix(static_cast<int>(lines.size()) + 1, 0, QString::number(lines.size() + 1));
    }

    // The grid's lines after the save, as fill() takes them.
    std::string gridLines() const
    {
        QStringList out;
        const controls::FlexGrid &grid = *window.mshflexEntry;
        // Starts below the heading and includes the trailing row, so an emptied grid reads as 14
        // empty cells, "|||||||||||||".
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 1; c <= 14; ++c)
                cells << grid.TextMatrix(r, c);
            out << cells.join(u'|');
        }
        return out.join(u'\n').toStdString();
    }

    // Fills the grid, presses Save, answers the confirmation Yes and signs in as 1001; then calls after.
    void save(const QStringList &lines, const std::function<void(Form &)> &after = {})
    {
        // The sign-in driver is registered before the click so it is in place when the validation
        // form opens during the save; after runs while the window is still open.
        test::postCharges(drivers, [&](Form &f) {
            fill(lines);
            drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                         [](Form &v) { signIn(v, QStringLiteral("1001"), QStringLiteral("caretide")); });
            test::click(f, QStringLiteral("Command1(0)"));
            if (after)
                after(f);
        });
    }

    // The window's single instance, shared by fill(), gridLines() and the tests.
    frmCharge &window = frmCharge::instance();
};

// Columns 1 to 14.
const QString Syringe = QStringLiteral("CS|200001|SYRINGE 3CC|2|8.5|17|21||8.5|||||");
const QString Insertion = QStringLiteral("NS|NS001|IV INSERTION O'NEIL|1|350|350||1130-MED2|350|||||");
// Quantity 100 at 1 for 100, the PSI flag 1, and readings 2000 and 1900, whose difference is the
// 100 consumed; T-7 is the tank.
const QString Oxygen = QStringLiteral("OX|OX001|OXYGEN, LARGE TANK (PER PSI)|100|1|100|||1||1|2000|1900|T-7");
// Priced 450 against a list price of 500, with 2001 in the approval column; these three values
// reappear in the supervisor record.
const QString Ecg = QStringLiteral("HS|ECG01|ECG 12 LEADS|1|450|450|||500||2001|||");

TEST_F(ChargeSave, NumbersSkipUsedReferencesAndRaiseTheCounterForEveryNumberTried)
{
    struct Case {
        const char *name;
        const char *used; // a statement marking references used, or ""
        qlonglong start;
        const char *expected;
        qlonglong counterAfter;
    };
    // The chart as the door hands it, its admission with the blanks a header may show.
    const ChartToWrite admission = test::chartThroughTheDoor(test::chartAsLoaded(QStringLiteral(" 260002 "), QStringLiteral("1000002"), QStringLiteral("O'Brien, Maria")));
    // Numbers read C<n>N. With C57N already in the daily bill, the call tries 57 and then 58,
    // leaving the counter at 59, one past each number tried. A stock-card use of C60N likewise
    // gives C61N and 62.
    const Case cases[] = {
        {"free", "", 57, "C57N", 58},
        {"used in the daily bill",
         "INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, Quantity, Amount) VALUES ('C57N', '1', 'NS', 1, 1)", 57,
         "C58N", 59},
        {"used on the stock card",
         "INSERT INTO INVENTORY..tbInvStockCard (ItemID, TransDate, RefNum, LocationID) VALUES ('200001', GETDATE(), 'C60N', '21')", 60,
         "C61N", 62},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.used)
            sql(c.used);
        setChargeSlipCounter(QStringLiteral("MED2"), c.start);
        // Print rows for this station and admission, for another admission, and for another
        // station; only the first kind should be emptied by taking a number.
        sql("INSERT INTO STATION..tbNurseChargePrintTerminal (StationID, IDNum, RefNum) VALUES ('MED2', '260002', 'OLD'), "
            "('MED2', '260009', 'OTHER'), ('ICU', '260002', 'ICU')");
        EXPECT_EQ(Take_ChargeSlipNumber(QStringLiteral("MED2"), admission), QLatin1String(c.expected));
        EXPECT_EQ(counter(), c.counterAfter);
        EXPECT_EQ(rows("SELECT RefNum FROM STATION..tbNurseChargePrintTerminal ORDER BY LineNum"),
                  lines({QStringLiteral("OTHER"), QStringLiteral("ICU")}))
            << "only the station's and admission's print work is emptied";
        // Emptied so the next case starts with the same three rows.
        sql("DELETE FROM STATION..tbNurseChargePrintTerminal");
    }
    // A station without a counter row gets an empty number, and no counter row is created for it.
    EXPECT_EQ(Take_ChargeSlipNumber(QStringLiteral("NOROW"), admission), QString());
    EXPECT_EQ(rows("SELECT StationID FROM STATION..tbNurseChargeSlipTerminal WHERE StationID = 'NOROW'"), "");
}

TEST_F(ChargeSave, AMixedSaveWritesEveryRecordUnderOneNumberAndTime)
{
    // C57N is taken by a bill line, so this save is expected under C58N with the counter left at
    // 59.
    sql("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, Quantity, Amount) VALUES ('C57N', '1', 'NS', 1, 1)");
    // A requesting doctor entered for another patient is not sent with this one's heart-station record.
    strReqDoctorCode = QStringLiteral("D100");
    strReqDoctorIDNum = QStringLiteral("260009");
    // The confirmation that save() presses through.
    messages.answer(vbYes);
    std::string after;
    // Read inside after, while the window is still open and the save has finished.
    save({Syringe, Insertion, Oxygen, Ecg}, [&](Form &) { after = gridLines(); });

    EXPECT_EQ(counter(), 59);
    // Only the syringe, a CS stock item, gets a stock-card row: quantity 2, amount 17, location 21
    // from its seventh cell.
    EXPECT_EQ(rows("SELECT CONCAT(HospNum, '|', IDNum, '|', ItemID, '|', RefNum, '|', Quantity, '|', Amount, '|', UserID, '|', "
                   "LocationID, '|', RoomID, '|', RevenueID, '|', SummaryCode, '|', InOut, '|', TransType) "
                   "FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C58N'"),
              "1000002|260002|200001|C58N|2|17|1001|21|201|CS|CS|I|1");
    // The syringe's description here is longer than the grid's short text, and quantities come
    // back as 2.0.
    EXPECT_EQ(rows("SELECT CONCAT(StationID, '|', IDNum, '|', RefNum, '|', RevenueID, '|', ItemID, '|', Description, '|', Quantity, "
                   "'|', Amount) FROM STATION..tbNurseChargePrintTerminal ORDER BY LineNum"),
              lines({QStringLiteral("MED2|260002|C58N|CS|200001|SYRINGE 3CC WITH NEEDLE G23 X 1|2.0|17"),
                           QStringLiteral("MED2|260002|C58N|NS|NS001|IV INSERTION O'NEIL|1.0|350"),
                           QStringLiteral("MED2|260002|C58N|OX|OX001|OXYGEN, LARGE TANK (PER PSI)|100.0|100"),
                           QStringLiteral("MED2|260002|C58N|HS|ECG01|ECG 12 LEADS|1.0|450")}));
    // Ordered by ItemID. The insertion's eighth cell, 1130-MED2, becomes its ARCode; the syringe
    // row has no station and a null ARCode, while the ECG's ARCode is empty rather than null.
    EXPECT_EQ(rows("SELECT CONCAT(RefNum, '|', HospNum, '|', IDNum, '|', RevenueID, '|', ItemID, '|', Description, '|', Quantity, "
                   "'|', Amount, '|', UserID, '|', StationID, '|', RoomID, '|', ISNULL(ARCode, '-'), '|', EntrySide) "
                   "FROM BILLING..tbBillDailyBill WHERE RefNum = 'C58N' ORDER BY ItemID"),
              lines({QStringLiteral("C58N|1000002|260002|CS|200001|SYRINGE 3CC WITH NEEDLE G23 X 1|2.0|17|1001||201|-|D"),
                           QStringLiteral("C58N|1000002|260002|HS|ECG01|ECG 12 LEADS|1.0|450|1001|MED2|201||D"),
                           QStringLiteral("C58N|1000002|260002|NS|NS001|IV INSERTION O'NEIL|1.0|350|1001|MED2|201|1130-MED2|D"),
                           QStringLiteral("C58N|1000002|260002|OX|OX001|OXYGEN, LARGE TANK (PER PSI)|100.0|100|1001|MED2|201||D")}))
        << "no charging line for the stock item: its bill line comes from its stock card, with no station";
    // Initial 2000 and last 1900 are written with a quantity of 2000 - 1900 = 100.
    EXPECT_EQ(rows("SELECT CONCAT(IDNum, '|', RefNum, '|', ItemID, '|', InitialReading, '|', LastReading, '|', Quantity, '|', Amount, "
                   "'|', TankNo, '|', UserID, '|', StationID) FROM STATION..tbNurseOxygenMonitoring"),
              "260002|C58N|OX001|2000.0|1900.0|100.0|100|T-7|1001|MED2");
    // DoctorID is null because the requesting doctor was entered for 260009.
    EXPECT_EQ(rows("SELECT CONCAT(HospNum, '|', IDNum, '|', ItemID, '|', Amount, '|', ISNULL(DoctorID, '-'), '|', UserID, '|', RefNum, "
                   "'|', Quantity, '|', InOut) FROM STATION..tbERCardioMasterfile"),
              "1000002|260002|ECG01|450|-|1001|C58N|1.0|I");
    // Both the ECG and the oxygen line hold a value in the approval column, but only the ECG's
    // 2001 approval is written, with list 500 and unit 450.
    EXPECT_EQ(rows("SELECT CONCAT(IDNum, '|', RevenueID, '|', ItemID, '|', SupervisorID, '|', RefNum, '|', Remarks, '|', ListPrice, '|', "
                   "UnitPrice, '|', UserID) FROM STATION..tbNurseSupervisorTransaction"),
              "260002|HS|ECG01|2001|C58N|Editing of Unit Price|500|450|1001")
        << "only the approved line, never the oxygen line's PSI flag";
    // One distinct TransDate across the three tables shows the whole save uses a single time.
    EXPECT_EQ(rows("SELECT COUNT(DISTINCT TransDate) FROM (SELECT TransDate FROM BILLING..tbBillDailyBill WHERE RefNum = 'C58N' "
                   "UNION ALL SELECT TransDate FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C58N' UNION ALL "
                   "SELECT TransDate FROM STATION..tbERCardioMasterfile)"),
                  "1");
    // After a save the grid holds only one empty row.
    EXPECT_EQ(after, "|||||||||||||") << "the grid set up again";
    EXPECT_FALSE(blnSlipNumbered);
}

TEST_F(ChargeSave, TheHeartStationRecordTakesTheRequestingDoctorOfThisAdmissionOnlyWithListCost)
{
    struct Case {
        const char *name;
        const char *listCost;
        const char *doctorFor;
        QStringList expected;
    };
    const Case cases[] = {
        {"entered for this admission", "IsListCost = 1", "260002", {QStringLiteral("D100")}},
        {"no list cost", "IsListCost = 0", "260002", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied per case so the rows read back are this save's only.
        sql("DELETE FROM STATION..tbERCardioMasterfile");
        settings(c.listCost);
        strReqDoctorCode = QStringLiteral("D100");
        strReqDoctorIDNum = QLatin1String(c.doctorFor);
        messages.answer(vbYes);
        // A requesting doctor is expected only for this admission and only while IsListCost is on.
        save({Ecg});
        EXPECT_EQ(rows("SELECT DoctorID FROM STATION..tbERCardioMasterfile"), lines(c.expected));
    }
}

TEST_F(ChargeSave, AFailureAtTheThirdLineWritesNothingAndKeepsTheGrid)
{
    // Refuses any oxygen record, so the save fails at the third grid line after the first two
    // lines' records.
    sql("CREATE TRIGGER STATION.tgRefuseOxygen BEFORE INSERT ON tbNurseOxygenMonitoring "
        "BEGIN SELECT RAISE(ABORT, 'the oxygen record was refused'); END");
    messages.answer(vbYes);
    std::string kept;
    bool saveEnabled = false;
    save({Syringe, Insertion, Oxygen, Ecg}, [&](Form &) {
        kept = gridLines();
        saveEnabled = window.Command1[0]->isEnabled();
    });
    // The counter stays at 57, so taking the number is undone along with the records.
    EXPECT_EQ(counter(), 57);
    // No table holds a row for this save: the earlier lines' records are gone too.
    for (const char *table : {"BILLING..tbBillDailyBill WHERE RefNum LIKE 'C5%N'", "INVENTORY..tbInvStockCard WHERE RefNum LIKE 'C5%N'",
                              "STATION..tbNurseChargePrintTerminal", "STATION..tbERCardioMasterfile",
                              "STATION..tbNurseSupervisorTransaction"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(rows((QByteArray("SELECT COUNT(*) FROM ") + table).constData()), "0");
    }
    // The grid is kept exactly as filled, trailing empty row included.
    EXPECT_EQ(kept, lines({Syringe, Insertion, Oxygen, Ecg, QStringLiteral("|||||||||||||")}));
    ASSERT_FALSE(messages.shown().empty());
    // The shown message carries the database's error text.
    EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("the oxygen record was refused"))) << messages.last().prompt.toStdString();
    // Save is enabled again so the nurse can retry.
    EXPECT_TRUE(saveEnabled);
}

// Two terminals charge the same syringe to 260002: the other one saves between this line's entry and
// this save. The save checks the item's postings of today again and writes nothing when one came that
// the nurse was not shown; a posting she was shown and chose to repeat is no hindrance.
TEST_F(ChargeSave, AnItemPostedAtAnotherTerminalSinceItWasEnteredIsNotChargedTwice)
{
    const QDateTime now(QDate(2026, 1, 10), QTime(9, 0));
    // A fixed server clock so postings an hour and a minute earlier fall on the same day as the
    // save.
    db::ServerClock::setFixed(now);
    settings("IsAllowEditAmount = 0");
    // Inserts a billed stock-card posting of one syringe at 8.5 by user 1002, with the time and
    // slip bound as parameters.
    const auto posting = [&](const char *slip, const QDateTime &when) {
        sql("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, Amount, UserID, LocationID, "
            "RoomID, Billed, RevenueID, SummaryCode, InOut, TransType) VALUES ('1000002', '260002', '200001', ?, ?, 1, 8.5, '1002', "
            "'21', '201', 1, 'CS', 'CS', 'I', 1)",
            {when, QLatin1String(slip)});
    };
    struct Case {
        const char *name;
        bool postedBefore; // at 08:00, shown to the nurse, who repeats it
        bool postedMeanwhile;
    };
    const Case cases[] = {{"PostedMeanwhile", false, true}, {"RepeatedThenPostedMeanwhile", true, true}, {"Repeated", true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the C7..N and C5..N postings and bills left by the previous case.
        sql("DELETE FROM INVENTORY..tbInvStockCard WHERE RefNum LIKE 'C7%N' OR RefNum LIKE 'C5%N'");
        sql("DELETE FROM BILLING..tbBillDailyBill WHERE RefNum LIKE 'C7%N' OR RefNum LIKE 'C5%N'");
        messages.clear();
        // This posting exists when the line is entered, so it is shown, and the queued Yes repeats
        // the item.
        if (c.postedBefore) {
            posting("C700N", now.addSecs(-3600));
            messages.answer(vbYes); // repeat it
        }
        messages.answer(vbYes); // Stat/Holiday
        messages.answer(vbYes); // the confirmation
        std::string entered, kept;
        QStringList listed;
        test::postCharges(drivers, [&](Form &f) {
            // Department, item and quantity are typed in turn, each confirmed with Return.
            for (const char *typed : {"CS", "200001", "2"}) {
                window.txtEntry->setText(QLatin1String(typed));
                test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Return);
            }
            // The grid as entered, read before the other terminal's posting arrives.
            entered = gridLines();
            if (c.postedMeanwhile)
                posting("C701N", now.addSecs(-60));
            drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                         [](Form &v) { signIn(v, QStringLiteral("1001"), QStringLiteral("caretide")); });
            test::click(f, QStringLiteral("Command1(0)"));
            kept = gridLines();
            // Collects the list grid's rows whose column 2 is the syringe, after the save has read
            // the list again.
            for (int r = 1; r < window.mshflexList->Rows(); ++r)
                if (window.mshflexList->TextMatrix(r, 2) == QLatin1String("200001"))
                    listed << window.mshflexList->TextMatrix(r, 2);
        });
        // With no new posting the save goes through under C57N with the counter at 58.
        if (!c.postedMeanwhile) {
            EXPECT_EQ(counter(), 58);
            EXPECT_EQ(rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C57N'"), "1");
            continue;
        }
        ASSERT_FALSE(messages.shown().empty());
        // The expected text embeds the other posting's TransDate exactly as the database returns
        // it, trimmed.
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Line 1: SYRINGE 3CC was posted to the patient at another terminal meanwhile (today "
                                                         "at %1). Delete the line with F3, or enter its item again to charge it once more.\r\n"
                                                         "Nothing was written; the window shows what is true now.")
                                              .arg(textOf(db.connection()
                                                              .execute(QStringLiteral("SELECT TransDate FROM INVENTORY..tbInvStockCard "
                                                                                      "WHERE RefNum = 'C701N'"))
                                                              .value(0))
                                                       .trimmed()));
        EXPECT_EQ(counter(), 57) << "no number taken";
        EXPECT_EQ(rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C57N'"), "0");
        EXPECT_EQ(kept, entered) << "the line as entered";
        EXPECT_TRUE(QString::fromStdString(kept).startsWith(QStringLiteral("CS|200001|SYRINGE 3CC|2|")));
        // The earlier posting adds one row to the list, so two rows are listed with it and one
        // without.
        EXPECT_EQ(listed.size(), c.postedBefore ? 2 : 1) << "the list of charges, read again, shows the other terminal's";
    }
}

TEST_F(ChargeSave, NothingIsWrittenWhileALineIsHalfEnteredOrNoneIsComplete)
{
    struct Case {
        const char *name;
        QStringList lines;
        const char *message;
    };
    // A zero price counts as incomplete, an empty list leaves only the trailing numbered row, and
    // a blank line is treated like none.
    const Case cases[] = {
        {"a half-entered line", {Syringe, QStringLiteral("NS|NS001||||||||||||")}, "Line 2 is not complete."},
        {"a line priced at zero", {QStringLiteral("NS|NS009|FREE|1|0|0||||||||")}, "Line 1 is not complete."},
        {"only the blank row", {}, "Can't Save a Blank Charge! Please enter your requests."},
        {"only blank rows", {QStringLiteral("|||||||||||||")}, "Can't Save a Blank Charge! Please enter your requests."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        save(c.lines);
        // One message only: the refusal comes before the confirmation and before any sign-in.
        ASSERT_EQ(messages.shown().size(), 1u) << "neither confirmation nor signer";
        EXPECT_TRUE(messages.last().prompt.startsWith(QLatin1String(c.message))) << messages.last().prompt.toStdString();
        EXPECT_EQ(counter(), 57);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM STATION..tbNurseChargePrintTerminal"), "0");
    }
}

// F3 on the empty row below the one complete line leaves the grid with a single line: it is no blank
// charge, and it is saved.
TEST_F(ChargeSave, ALineLeftAloneByF3IsSaved)
{
    int rowsBefore = 0;
    test::postCharges(drivers, [&](Form &f) {
        fill({Syringe});
        // Selects the empty row below the one line, so F3 acts on it.
        window.mshflexEntry->setCell(2, 1);
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_F3);
        rowsBefore = window.mshflexEntry->Rows();
        messages.answer(vbYes); // the confirmation
        drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                     [](Form &v) { signIn(v, QStringLiteral("1001"), QStringLiteral("caretide")); });
        test::click(f, QStringLiteral("Command1(0)"));
    });
    // F3 removed the trailing row, leaving the heading and the line.
    EXPECT_EQ(rowsBefore, 2) << "the heading and the line";
    EXPECT_FALSE(messages.prompts().join(u'\n').contains(QStringLiteral("Blank"))) << messages.prompts().join(u'\n').toStdString();
    EXPECT_EQ(counter(), 58);
    EXPECT_EQ(rows("SELECT CONCAT(IDNum, '|', ItemID, '|', RefNum) FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C57N'"),
              "260002|200001|C57N");
}

// The charge goes to the open chart, whatever the charge window's header and the main window's are made
// to show.
TEST_F(ChargeSave, TheChargeGoesToTheOpenChartWhateverTheHeadersShow)
{
    test::postCharges(drivers, [&](Form &f) {
        fill({Syringe, Insertion});
        // Both windows' admission boxes are changed to another admission.
        for (controls::TextBox *box : {window.txtId, frmFinal::instance().txtId})
            box->setText(QStringLiteral("260003"));
        // Both windows' hospital-number boxes likewise.
        for (controls::TextBox *box : {window.txtPno, frmFinal::instance().txtPno})
            box->setText(QStringLiteral("1000003"));
        messages.answer(vbYes); // the confirmation
        drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                     [](Form &v) { signIn(v, QStringLiteral("1001"), QStringLiteral("caretide")); });
        test::click(f, QStringLiteral("Command1(0)"));
    });
    // The stock card's line and the bill's (the service's, and the supply's as billing enters it) alike.
    EXPECT_EQ(rows("SELECT CONCAT(HospNum, '|', IDNum) FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C57N' UNION "
                   "SELECT CONCAT(HospNum, '|', IDNum) FROM BILLING..tbBillDailyBill WHERE RefNum = 'C57N'"),
              "1000002|260002");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE RefNum = 'C57N' AND ItemID = 'NS001'"), "1");
}

TEST_F(ChargeSave, TheSignerIsAskedAgainUntilAcceptedOrTheNurseGivesUp)
{
    // No at the confirmation: nothing asked further.
    messages.answer(vbNo);
    // The queued No ends the save at the confirmation, so no sign-in driver is needed.
    test::postCharges(drivers, [&](Form &f) {
        fill({Insertion});
        test::click(f, QStringLiteral("Command1(0)"));
    });
    EXPECT_EQ(counter(), 57);

    // Refused twice: Yes asks again, No gives up; then refused once and accepted.
    const auto refuse = [](Form &v) { test::pressKey(v, QStringLiteral("txtUserID"), Qt::Key_Escape); };
    for (bool acceptAtLast : {false, true}) {
        SCOPED_TRACE(acceptAtLast ? "accepted at the second try" : "given up");
        messages.clear();
        messages.answer(vbYes); // the confirmation
        // After the first refusal a Yes asks again; when giving up, the No queued next answers the
        // second refusal.
        messages.answer(vbYes); // try again
        if (!acceptAtLast)
            messages.answer(vbNo);
        test::postCharges(drivers, [&](Form &f) {
            fill({Insertion});
            // Two one-shot drivers, used in order by the first and second showings of the
            // validation form.
            drivers.once(QStringLiteral("frmTransaction_UserValidation"), refuse);
            if (acceptAtLast)
                drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                             [](Form &v) { signIn(v, QStringLiteral("1001"), QStringLiteral("caretide")); });
            else
                drivers.once(QStringLiteral("frmTransaction_UserValidation"), refuse);
            test::click(f, QStringLiteral("Command1(0)"));
        });
        // The counter moves to 58 only when a signer is finally accepted.
        EXPECT_EQ(counter(), acceptAtLast ? 58 : 57);
        EXPECT_TRUE(messages.prompts().join(u'\n').contains(
            QStringLiteral("Selected charge(s) will not be saved! \r\nAre you sure you want to save this Charge(s)?")));
    }
}

TEST_F(ChargeSave, ThePrintQuestionChoosesThePaperAndTheSlipReadsOnlyItsOwnLines)
{
    // Printing on, so the save asks which paper to print on after the records are written.
    settings("IsPrintChargeSlip = 1");
    struct Case {
        int answer;
        const char *templateFile;
        const char *slip;
    };
    // Yes chooses the preprinted template and No the blank form. The first case takes C57N, so the
    // second is under C58N.
    const Case cases[] = {{vbYes, "Charge_Slip_New.RPT", "C57N"}, {vbNo, "Charge_Slip_BlankForm.RPT", "C58N"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.templateFile);
        messages.clear();
        // The confirmation; the answer queued next is for the print question.
        messages.answer(vbYes);
        messages.answer(c.answer);
        QString templateFile, slip, copy, caption;
        QStringList items;
        drivers.once(QStringLiteral("frmReportViewer"), [&](Form &f) {
            // Another terminal's line of another slip of the same station and admission, written meanwhile.
            sql("INSERT INTO STATION..tbNurseChargePrintTerminal (StationID, IDNum, RefNum, ItemID, Quantity, Amount) "
                "VALUES ('MED2', '260002', 'C999N', 'STRAY', 1, 1)");
            caption = f.Caption();
            templateFile = objReport->reportTemplate().path;
            // Parameter 0 holds the slip number and parameter 15 the copy marking.
            slip = objReport->main().parameterValue(0).toString();
            copy = objReport->main().parameterValue(15).toString();
            const reports::FilledData &data = objReport->data();
            for (const QVariantList &row : data.rows)
                items << row.value(data.fieldIndex(QStringLiteral("ItemID"))).toString();
            // Closes the viewer so the save can return.
            f.Unload();
        });
        save({Insertion});
        EXPECT_TRUE(templateFile.endsWith(QLatin1String(c.templateFile))) << templateFile.toStdString();
        EXPECT_EQ(slip, QLatin1String(c.slip));
        EXPECT_EQ(copy, OriginalCopy);
        EXPECT_EQ(caption, QStringLiteral("Print ChargeSlip"));
        // Only the saved line is read, not the stray C999N row.
        EXPECT_EQ(items, QStringList{QStringLiteral("NS001")});
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper"));
    }
}

TEST_F(ChargeSave, TheVerificationWindowCommitsOnlyOnEnterAndMovesPastUsedNumbers)
{
    // C70N is already in the daily bill.
    sql("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, Quantity, Amount) VALUES ('C70N', '1', 'NS', 1, 1)");
    frmChargeSlipVerification &w = frmChargeSlipVerification::instance();
    drivers.once(w.name(), [&](Form &f) {
        test::activate(f);
        EXPECT_EQ(w.txtChargeSlip->Text(), QStringLiteral("57"));
        EXPECT_EQ(w.lblStation[0]->Caption(), QStringLiteral("MED2"));
        // The search image stays disabled because 1001 works at MED2 only.
        EXPECT_FALSE(w.imgSearch->isEnabled()) << "1001 works at MED2 only";
        w.txtChargeSlip->setText(QString());
        // Typing "7a0 " leaves "70": the letter and the blank are dropped, and nothing is
        // committed until Enter.
        typeText(f, QStringLiteral("txtChargeSlip"), QStringLiteral("7a0 "));
        EXPECT_EQ(w.txtChargeSlip->Text(), QStringLiteral("70"));
        EXPECT_TRUE(messages.shown().empty()) << "a letter or a blank commits nothing";
        EXPECT_EQ(counter(), 57);
        // 70 is used, so 71 is offered; the counter then holds 71 itself, not one past it as
        // taking a number leaves it.
        test::pressKey(f, QStringLiteral("txtChargeSlip"), Qt::Key_Return);
        EXPECT_EQ(counter(), 71);
        EXPECT_EQ(w.txtChargeSlip->Text(), QStringLiteral("71"));
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Available Charge Slip Number : 71"));
        // lblExit(0) closes the window after the check.
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    w.ShowModal();

    // A station without a counter gets one.
    sql("DELETE FROM STATION..tbNurseChargeSlipTerminal WHERE StationID = 'MED2'");
    drivers.once(w.name(), [&](Form &f) {
        test::activate(f);
        w.txtChargeSlip->setText(QStringLiteral("300"));
        test::click(f, QStringLiteral("lblExit(1)"));
    });
    w.ShowModal();
    EXPECT_EQ(counter(), 300);
    // The window is unloaded after lblExit(1).
    EXPECT_FALSE(w.isLoaded());
}

} // namespace
} // namespace caretide
