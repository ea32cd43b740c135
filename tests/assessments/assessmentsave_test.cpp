/*
 * Tests Save_Assessment and its parts. Grid rows built from "|" text are checked for blanks and
 * completeness, then signed for, then written to tbNurseAssessment under one number taken from the
 * counter in tbNurseChargeSlip, all with one server time; PSI oxygen lines also get a
 * tbNurseOxygenMonitoring record. AssessmentLineEntry builds the values a line is posted with, for
 * either form. A refusal or a failed statement must leave no lines and the counter where it was.
 * With printing on, the slip is filled only from the saved lines of its own number.
 */
#include "assessments/AssessmentSave.h"
#include "assessments/AssessmentTesting.h"
#include "platform/compat/DateText.h"
#include "start/HospitalInfo.h"

namespace caretide {
namespace {

using forms::Form;

// An assessment grid row from columns 1 to 16, "|" between cells.
AssessmentRow row(const QString &cells)
{
    // Cell 0 is left empty and part c goes to cell c + 1; parts past the last line column are
    // dropped, and a short text leaves the later cells empty.
    AssessmentRow r;
    const QStringList parts = cells.split(u'|');
    for (int c = 0; c < parts.size() && c + 1 < pricing::LineCols; ++c)
        r.cells[static_cast<size_t>(c + 1)] = parts[c];
    return r;
}

// Cells 1 to 6 hold department, item, description, quantity, price and amount; cell 15 is saved as
// the specimen and cell 16 as the remarks, as the first saved line shows. The grid's description
// is not what gets written: the line is saved as "COMPLETE BLOOD COUNT (CBC)".
const QString Cbc = QStringLiteral("LB|L001|CBC|1|450|450|||||||||BLD|FASTING");
const QString ChestPA = QStringLiteral("XR|X001|CHEST PA|1|650|650||||||||||PORTABLE, O'NEIL'S ROOM");
// A supply whose size the item master keeps apart from its name; the grid shows the name alone.
const QString Syringe = QStringLiteral("CS|200001|SYRINGE 3CC|2|8.5|17||||||||||");
// The two oxygen rows differ in cell 11 (0 and 1) and in the tank in cell 14; only the row with 1
// gets a monitoring record, with its readings 2000 and 1900 from cells 12 and 13.
const QString OxygenNotPSI = QStringLiteral("OX|OX001|OXYGEN|100|1|100|||||0|2000|1900|T-7||");
const QString OxygenPSI = QStringLiteral("OX|OX001|OXYGEN|100|1|100|||||1|2000|1900|12/5||");

class AssessmentSave : public test::AssessmentFixture {
protected:
    // Clinical is the default form; each text becomes one row, in order.
    AssessmentSaveResult save(const QStringList &cells, AssessmentForm form = AssessmentForm::Clinical)
    {
        std::vector<AssessmentRow> rows;
        for (const QString &c : cells)
            rows.push_back(row(c));
        return Save_Assessment(patient(), rows, form);
    }
    // -1 stands for a counter with no value, as in the case that deletes the counter row.
    qlonglong counter() { return assessmentCounter().value_or(-1); }
    std::string lines()
    {
        // ISNULL to '-' tells NULL from an empty string, so the expected text shows the chest
        // line's empty specimen stored as empty while Stat stays NULL; ORDER BY LineID gives the
        // order the lines were written in.
        return rows("SELECT AssessNum, RevenueID, ItemID, Quantity, Amount, UserID, ISNULL(Remarks, '-'), ISNULL(SpecimenID, '-'), "
                    "ISNULL(Stat, '-'), AssessType, HospNum, IDNum, PatientName, Description "
                    "FROM STATION..tbNurseAssessment ORDER BY LineID");
    }
};

TEST_F(AssessmentSave, WritesTheCompleteRowsUnderOneNumberWithOneTimeAndTheirOxygenRecords)
{
    signs("1001");
    // The trailing blank row is skipped, so four lines are saved.
    const AssessmentSaveResult result = save({Cbc, ChestPA, OxygenNotPSI, OxygenPSI, QString()});

    EXPECT_EQ(result.outcome, AssessmentSaveOutcome::Saved);
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
    // Worked: the counter's 1001 names the assessment NS1001 and is advanced once, to 1002, for
    // all four lines.
    EXPECT_EQ(result.saved.number, QStringLiteral("NS1001"));
    EXPECT_EQ(result.saved.lines, 4);
    EXPECT_EQ(counter(), 1002) << "one number for the whole assessment";
    // AssessType is C for the clinical form; the user is 1001, who signed.
    EXPECT_EQ(lines(),
              "NS1001|LB|L001|1|450|1001|FASTING|BLD|-|C|1000002|260002|O'Brien, Maria|COMPLETE BLOOD COUNT (CBC)\n"
              "NS1001|XR|X001|1|650|1001|PORTABLE, O'NEIL'S ROOM||-|C|1000002|260002|O'Brien, Maria|CHEST PA\n"
              "NS1001|OX|OX001|100|100|1001|||-|C|1000002|260002|O'Brien, Maria|OXYGEN, LARGE TANK (PER PSI)\n"
              "NS1001|OX|OX001|100|100|1001|||-|C|1000002|260002|O'Brien, Maria|OXYGEN, LARGE TANK (PER PSI)");
    // DISTINCT returning a single value shows that every line carries the same time, the server
    // date.
    EXPECT_EQ(rows("SELECT DISTINCT FORMAT(TransDate, 'MM/dd/yyyy hh:mm:ss tt') FROM STATION..tbNurseAssessment"),
              formatDateTime(dtServerDate, QLatin1String(DateFormat::DateTime)).toStdString());
    // Only the PSI oxygen line gets its tank readings; the tank keeps its slash.
    EXPECT_EQ(rows("SELECT IDNum, RefNum, ItemID, InitialReading, LastReading, Quantity, Amount, TankNo, UserID, StationID "
                   "FROM STATION..tbNurseOxygenMonitoring"),
              "260002|NS1001|OX001|2000|1900|100|100|12/5|1001|MED2");
    // Each saved line adds "FOR <department>: <remarks>", joined by ", ", even when its remarks
    // are empty, as on the oxygen lines.
    EXPECT_EQ(result.saved.slipText, QStringLiteral("FOR LB: FASTING, FOR XR: PORTABLE, O'NEIL'S ROOM, FOR OX: , FOR OX: "));
    EXPECT_EQ(objReport, nullptr) << "slips are not printed";
}

TEST_F(AssessmentSave, OneBuilderGivesTheClinicalAndTheCashLine)
{
    // The user ID has a trailing blank, and the built values hold it as "1001", so it is trimmed.
    AssessmentPosting posting{AssessmentForm::Clinical, QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("O'Brien, Maria"),
                              QStringLiteral("01/09/2026 02:05:09 PM"), QStringLiteral("NS77"), QStringLiteral("1001 "),
                              QStringLiteral("MED2"), QStringLiteral("Y")};
    const AssessmentRow line = row(Cbc);
    // The clinical values end with remarks and specimen; the cash values end with the STAT answer
    // instead. Neither holds the unit price or the station.
    const QVariantList clinical = AssessmentLineEntry(posting, line);
    EXPECT_EQ(QVariant(clinical).toStringList().join(u'|'),
              QStringLiteral("1000002|260002|O'Brien, Maria|01/09/2026 02:05:09 PM|L001|1|NS77|450|1001|LB|FASTING|BLD"));
    posting.form = AssessmentForm::Cash;
    const QVariantList cash = AssessmentLineEntry(posting, line);
    EXPECT_EQ(QVariant(cash).toStringList().join(u'|'),
              QStringLiteral("1000002|260002|O'Brien, Maria|01/09/2026 02:05:09 PM|L001|1|NS77|450|1001|LB|Y"));

    // The cash line keeps its STAT answer and no remarks.
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_AssessmentEntry"), cash);
    // Posting the cash values through the stored procedure stores AssessType S with the STAT
    // answer, and NULL remarks and specimen.
    EXPECT_EQ(rows("SELECT AssessType, Stat, ISNULL(Remarks, '-'), ISNULL(SpecimenID, '-') FROM STATION..tbNurseAssessment"), "S|Y|-|-");
}

TEST_F(AssessmentSave, WritesNothingWhenRefusedOrWhenAStatementFails)
{
    struct Case {
        const char *name;
        QStringList rows;
        int signer;         // 0: the save stops before signing; 1: 1001 signs; -1: refused three times, then No
        const char *before; // a statement run first, or ""
        AssessmentSaveOutcome outcome;
        int row;
        QStringList messages;
    };
    // The prompt after a refused signing; a Yes lets the user sign again, so three refusals
    // answered Yes, Yes, No show it three times.
    const QString notSigned = QStringLiteral("You have entered invalid user informtion. Entered charges were not saved! \r\n"
                                             "Are you sure you want to save these charges?");
    const QString failed = QStringLiteral("The assessment could not be saved; nothing of it was written and the lines are kept.\r\n");
    // The half-entered row stops at cell 4 and is reported by its row number, 2. The trigger
    // aborts the insert of the second line after the first was written, so the empty tables show
    // that the first line was undone too.
    const Case cases[] = {
        {"blank grid", {QString()}, 0, "", AssessmentSaveOutcome::Blank, 0,
         {QStringLiteral("Can't save a blank charge! Please enter charges.")}},
        {"a half-entered row", {Cbc, QStringLiteral("XR|X001|CHEST PA|1"), QString()}, 0, "", AssessmentSaveOutcome::Incomplete, 2,
         {QStringLiteral("Line 2 is not complete. Please complete it, or delete it with F3, before saving.")}},
        {"only blank rows", {QString(), QString()}, 0, "", AssessmentSaveOutcome::Blank, 0,
         {QStringLiteral("Can't save a blank charge! Please enter charges.")}},
        {"signer refused three times, then No", {Cbc, QString()}, -1, "", AssessmentSaveOutcome::NotSigned, 0,
         {notSigned, notSigned, notSigned}},
        {"no counter row", {Cbc, QString()}, 1, "DELETE FROM STATION..tbNurseChargeSlip", AssessmentSaveOutcome::Failed, 0,
         {QStringLiteral("No assessment number is set up for the hospital. Nothing was saved and the lines are kept; please notify "
                         "the EDP department.")}},
        {"a fault at the second line", {Cbc, ChestPA, OxygenPSI, QString()}, 1,
         "CREATE TRIGGER STATION.trFailChest BEFORE INSERT ON tbNurseAssessment WHEN NEW.ItemID = 'X001' "
         "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
         AssessmentSaveOutcome::Failed, 0, {failed + QStringLiteral("disk full")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // The counter is reset to 1001 before each case, so the later check of 1001 tests only
        // what this case did.
        sql("DELETE FROM STATION..tbNurseChargeSlip");
        sql("INSERT INTO STATION..tbNurseChargeSlip (AssessNum) VALUES (1001)");
        if (*c.before)
            sql(c.before);
        if (c.signer < 0) {
            for (int i = 0; i < 3; ++i)
                refusesToSign();
            messages.answer(vbYes);
            messages.answer(vbYes);
            messages.answer(vbNo);
        } else if (c.signer > 0) {
            signs("1001");
        }
        const AssessmentSaveResult result = save(c.rows);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.row, c.row);
        EXPECT_EQ(messages.prompts(), c.messages);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM STATION..tbNurseAssessment"), "0");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM STATION..tbNurseOxygenMonitoring"), "0");
        // In that case the counter row is gone and counter() returns -1.
        if (QLatin1String(c.name) != QLatin1String("no counter row")) {
            EXPECT_EQ(counter(), 1001) << "the number goes back with the lines";
        }
        // IF EXISTS lets this run after cases that made no trigger; dropping it keeps the fault
        // inside its own case.
        sql("DROP TRIGGER IF EXISTS STATION.trFailChest");
    }
}

TEST_F(AssessmentSave, PrintsTheSlipOfItsOwnNumberWithSeventeenValues)
{
    // With printing on, viewSlip makes the save record the shown slip in seen.
    setting("IsPrintChargeSlip", true);
    // Another terminal's slip, printing meanwhile.
    sql("INSERT INTO STATION..tbNurseAssessPrint (AssessNum, RevenueID, ItemID, Description, Quantity, Amount) "
        "VALUES ('NS0999', 'LB', 'L002', 'URINALYSIS', 1, 150)");
    signs("1001");
    Viewed seen;
    viewSlip(seen);
    const AssessmentSaveResult result = save({Cbc, ChestPA, Syringe, QString()});
    ASSERT_EQ(result.outcome, AssessmentSaveOutcome::Saved);
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();

    const QString when = formatDateTime(dtServerDate, QLatin1String(DateFormat::DateTime));
    EXPECT_EQ(seen.caption, QStringLiteral("Print Assessment Slip"));
    EXPECT_TRUE(seen.templateFile.endsWith(QLatin1String("Assessment_Slip_BlankForm.rpt"))) << seen.templateFile.toStdString();
    ASSERT_EQ(seen.values.size(), 17);
    // In order, the values hold the number, the patient, the hospital number, age and sex, the
    // chart's details, the time twice, the doctor, the user name in three forms, OriginalCopy and
    // the slip text.
    EXPECT_EQ(seen.values, (QStringList{QStringLiteral("NS1001"), QStringLiteral("O'Brien, Maria"), QStringLiteral("1000002"),
                                        QStringLiteral("45 / F"), QStringLiteral("PHILHEALTH MEMBER"), QStringLiteral("PERSONAL"),
                                        QStringLiteral("201"), QStringLiteral("260002"), when, when, QStringLiteral("D'Souza, Ramon"),
                                        QStringLiteral("REGULAR"), strValidUserName,
                                        QStringLiteral("(1001) ") + strValidUserName, strValidUserName, OriginalCopy,
                                        QStringLiteral("FOR LB: FASTING, FOR XR: PORTABLE, O'NEIL'S ROOM, FOR CS: ")}));
    // The supply by its whole name, as every paper names it; who assessed it and when, as the lines have
    // them; not yet paid.
    const QString printed = seen.printed.simplified();
    // Worked: the total 1,117.00 is 450 + 650 + 17 (two syringes at 8.5); the assessed time is
    // printed only to the minute.
    for (const QString &text : {QStringLiteral("ASSESSMENT SLIP"), QStringLiteral("ORIGINAL COPY"), QStringLiteral("NS1001"),
                                QStringLiteral("O'Brien, Maria"), QStringLiteral("COMPLETE BLOOD COUNT (CBC)"), QStringLiteral("CHEST PA"),
                                QStringLiteral("SYRINGE 3CC WITH NEEDLE G23 X 1"), QStringLiteral("1,117.00"),
                                QStringLiteral("FOR LB: FASTING, FOR XR: PORTABLE, O'NEIL'S ROOM"),
                                QStringLiteral("Assessed by: Santos, Maria Reyes (1001)"),
                                QStringLiteral("Assessed on: ") + formatDateTime(dtServerDate, QStringLiteral("MM/dd/yyyy hh:mm AP")),
                                QStringLiteral("Please pay this assessment at the cashier.")})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << "\n" << printed.toStdString();
    for (const char *text : {"URINALYSIS", "Reprinted"})
        EXPECT_FALSE(printed.contains(QLatin1String(text))) << text;

    // The other slip's work stays; printing this one again replaces its own lines.
    printAssessmentWork(QStringLiteral("NS1001"));
    // NS0999 was already in the print table from another number. Printing NS1001 again leaves
    // NS0999's line and one set of NS1001's three lines, in line order.
    EXPECT_EQ(rows("SELECT AssessNum, ItemID FROM STATION..tbNurseAssessPrint ORDER BY AssessNum, LineNum"),
              "NS0999|L002\nNS1001|L001\nNS1001|X001\nNS1001|200001");
}

} // namespace
} // namespace caretide
