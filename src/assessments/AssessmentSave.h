#pragma once

#include "charges/ChargePricing.h"
#include "charges/ChargeSlip.h" // the copy texts
#include "mainwindow/ChartState.h"

#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
}

// Saving an assessment that the patient pays at the cashier: the clinical and the cash assessment
// windows turn the complete rows of their entry grid into one assessment under one "NS" number, write
// one line per row and one oxygen record per PSI oxygen row, and print the assessment slip.

// One row of an assessment entry grid, cells as they stand (columns 0 to 14 are the charge grid's, see
// pricing::Col; the clinical grid adds the specimen and the remarks).
struct AssessmentRow {
    enum Col { SpecimenCol = 15, RemarksCol = 16 };

    pricing::Line cells;
    // A cash line's own STAT/holiday answer ("Y" or "N"); "" takes the posting's.
    QString statHoliday;

    const QString &dept() const { return cells[pricing::DeptCol]; }
    const QString &remarks() const { return cells[RemarksCol]; }
    const QString &specimen() const { return cells[SpecimenCol]; }
    // Department, item, quantity, unit price and amount all hold text (not trimmed), and the unit price
    // and the amount are above zero: a line at price 0 is owed nothing and is never written.
    bool complete() const;
    // Something typed in any cell after the row number.
    bool hasEntries() const;
};

// Row `row` of the grid; cells beyond the grid's columns read "".
AssessmentRow assessmentRow(const controls::FlexGrid &grid, int row);
// Every data row of the grid, in order.
std::vector<AssessmentRow> assessmentRows(const controls::FlexGrid &grid);

enum class AssessmentForm {
    Clinical, // lines carry remarks and specimen; the slip prints the remarks
    Cash,     // lines carry the STAT answer; the slip prints no remarks
};

// Whom an assessment is for, who signs it, when and under which number: the same for every line.
struct AssessmentPosting {
    AssessmentForm form = AssessmentForm::Clinical;
    ChartToWrite chart;  // the open chart: the hospital number and admission assessed
    QString patientName;
    QString serverTime;  // the server's clock read once, "mm/dd/yyyy hh:mm:ss AM/PM"
    QString number;      // "NS" + the counter
    QString userID;      // the signer, untrimmed
    QString stationID;   // the station being worked, untrimmed
    QString statHoliday; // a cash assessment's STAT answer, "Y" or "N"
};

// STATION..sp_Nurse_AssessmentEntry: one assessed line; 12 values for a clinical assessment (remarks and
// specimen last), 11 for a cash assessment (its STAT answer last).
QVariantList AssessmentLineEntry(const AssessmentPosting &posting, const AssessmentRow &row);
// STATION..sp_Save_Oxygen_Monitoring for a PSI oxygen row under the assessment number.
QVariantList assessmentOxygenEntry(const AssessmentPosting &posting, const AssessmentRow &row);
// The remarks the slip prints: "FOR " + department + ": " + remarks for each saved row, joined by ", ".
QString AssessmentSlipText(const std::vector<AssessmentRow> &savedRows);

// The assessment counter: the number the next assessment takes, none when the counter has no row.
std::optional<qlonglong> assessmentCounter();
// Sets the counter, making its row when there is none.
void setAssessmentCounter(qlonglong next);
// Takes the next assessment number ("NS" + the counter) and raises the counter in one statement, so two
// terminals never share one; run it inside the save's transaction. "" when the counter has no row.
QString Take_AssessmentNumber();

// What a save wrote.
struct SavedAssessment {
    QString number;   // "" when nothing was written
    int lines = 0;
    QString slipText; // AssessmentSlipText of the rows written
};

// Writes the complete rows as one assessment, in one transaction: the number, one line per row in grid
// order, the oxygen record of each PSI oxygen row. Incomplete rows are skipped. No complete row, or no
// counter row: nothing is written and the number stays "". A failing statement raises Error and leaves
// nothing written. posting.number is set to the number taken.
SavedAssessment writeAssessment(AssessmentPosting &posting, const std::vector<AssessmentRow> &rows);

// STATION..sp_Nurse_PrintAssessment: the slip's print work for one assessment number.
void printAssessmentWork(const QString &number);

// The patient of an assessment window: the open chart's, with the rest of the header as its boxes show it.
struct AssessmentPatient {
    QString patientName; // as txtPatient shows it
    QString hospNum;
    QString idNum;
    QString age;         // txtAge
    QString sex;         // txtSex
    QString room;        // txtRoom
    QString attendingDoctor; // txtDoctor2
};

// The open chart's patient, and the rest of the header from the boxes of an assessment window (both
// windows name them alike).
template <class Window>
AssessmentPatient assessmentPatientOf(const Window &w)
{
    return {loadedChart().patient, loadedChart().hospNum, loadedChart().idNum, w.txtAge->Text(),
            w.txtSex->Text(),    w.txtRoom->Text(),   w.txtDoctor2->Text()};
}

// One printing of an assessment slip.
struct AssessmentSlip {
    QString number;
    QString dateTime;  // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString userID;    // the signer
    QString userName;
    QString copy;      // OriginalCopy or ReprintedCopy
    QString remarks;   // AssessmentSlipText, "" on a cash slip
};

// The 17 values of "Assessment_Slip_BlankForm.rpt", in the template's order.
QVariantList assessmentSlipValues(const AssessmentPatient &patient, const AssessmentSlip &slip);
// Fills the print work of the slip's number, opens the template with its values and shows it in the
// report viewer with the caption. Errors reach the caller.
void Print_AssessmentSlip(const AssessmentPatient &patient, const AssessmentSlip &slip, const QString &caption);

// How "&Save" of an assessment window ended.
enum class AssessmentSaveOutcome {
    Blank,      // no line holds an entry: the caller gives the grid the focus
    Incomplete, // a row with entries is not complete: see `row`
    NotSigned,  // the nurse gave up signing: the grid stays as it was
    Failed,     // nothing written (the nurse was told why); the grid stays as it was
    ChartLeft,  // nothing written: another terminal changed the admission (the nurse was told), and its
                // chart went back to the patient list; the caller closes
    Saved,      // written (and the slip shown when slips are printed): the caller reloads the window
};
struct AssessmentSaveResult {
    AssessmentSaveOutcome outcome = AssessmentSaveOutcome::Blank;
    int row = 0; // Incomplete: the first row with entries that is not complete
    SavedAssessment saved;
};

// The save of an assessment window over its grid's rows: the blank test, the incomplete rows, the
// signer, one server time, the lines in one transaction, the slip. Every refusal and failure is shown to
// the nurse. Sets strValidUserID/strValidUserName (the signer) and dtServerDate.
AssessmentSaveResult Save_Assessment(const ChartToWrite &chart, const AssessmentPatient &patient, const std::vector<AssessmentRow> &rows,
                                     AssessmentForm form);

} // namespace caretide
