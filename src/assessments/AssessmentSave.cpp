#include "assessments/AssessmentSave.h"

#include "common/ChangedMeanwhile.h"
#include "charges/chargesave_data.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

using namespace pricing;

namespace {

const QString Notification = QStringLiteral("Notification!");

bool filled(const QString &cell)
{
    return !cell.isEmpty();
}

} // namespace

bool AssessmentRow::complete() const
{
    return filled(cells[DeptCol]) && filled(cells[ItemCol]) && filled(cells[QuantityCol]) && number(cells[PriceCol]) > 0 &&
           number(cells[AmountCol]) > 0;
}

bool AssessmentRow::hasEntries() const
{
    for (size_t c = 1; c < cells.size(); ++c)
        if (!Trim(cells[c]).isEmpty())
            return true;
    return false;
}

AssessmentRow assessmentRow(const controls::FlexGrid &grid, int row)
{
    AssessmentRow r;
    for (int c = 0; c < LineCols && c < grid.Cols(); ++c)
        r.cells[static_cast<size_t>(c)] = grid.TextMatrix(row, c);
    return r;
}

std::vector<AssessmentRow> assessmentRows(const controls::FlexGrid &grid)
{
    std::vector<AssessmentRow> rows;
    for (int r = 1; r < grid.Rows(); ++r)
        rows.push_back(assessmentRow(grid, r));
    return rows;
}

QVariantList AssessmentLineEntry(const AssessmentPosting &posting, const AssessmentRow &row)
{
    QVariantList values{posting.chart.hospNum(), posting.chart.idNum(), posting.patientName, posting.serverTime,
                        row.cells[ItemCol],      row.cells[QuantityCol], posting.number,      row.cells[AmountCol],
                        Trim(posting.userID),    row.dept()};
    if (posting.form == AssessmentForm::Cash)
        values << (row.statHoliday.isEmpty() ? posting.statHoliday : row.statHoliday);
    else
        values << row.remarks() << row.specimen();
    return values;
}

QVariantList assessmentOxygenEntry(const AssessmentPosting &posting, const AssessmentRow &row)
{
    return oxygenMonitoringEntry(posting.chart.idNum(), posting.number, row.cells, posting.userID, posting.stationID);
}

QString AssessmentSlipText(const std::vector<AssessmentRow> &savedRows)
{
    QString text;
    for (const AssessmentRow &row : savedRows) {
        if (!Trim(text).isEmpty())
            text += QStringLiteral(", ");
        text += QStringLiteral("FOR ") + row.dept() + QStringLiteral(": ") + row.remarks();
    }
    return text;
}

std::optional<qlonglong> assessmentCounter()
{
    const db::Recordset rs = sharedConnection().execute(QStringLiteral("SELECT AssessNum FROM STATION..tbNurseChargeSlip"));
    if (rs.eof())
        return std::nullopt;
    return rs.value(0).toLongLong();
}

void setAssessmentCounter(qlonglong next)
{
    db::Connection &cn = sharedConnection();
    cn.execute(QStringLiteral("UPDATE STATION..tbNurseChargeSlip SET AssessNum = ?"), {next});
    if (cn.rowsAffected() == 0)
        cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseChargeSlip (AssessNum) VALUES (?)"), {next});
}

QString Take_AssessmentNumber()
{
    db::Connection &cn = sharedConnection();
    // Raised before it is read back: the row stays locked to this save until it ends, so another
    // terminal waits for the next number instead of taking this one.
    cn.execute(QStringLiteral("UPDATE STATION..tbNurseChargeSlip SET AssessNum = AssessNum + 1"));
    if (cn.rowsAffected() == 0)
        return QString();
    const db::Recordset rs = cn.execute(QStringLiteral("SELECT AssessNum - 1 FROM STATION..tbNurseChargeSlip"));
    return QStringLiteral("NS") + Trim(QString::number(rs.value(0).toLongLong()));
}

SavedAssessment writeAssessment(AssessmentPosting &posting, const std::vector<AssessmentRow> &rows)
{
    db::Connection &cn = sharedConnection();
    db::Transaction transaction(cn);
    // Priced by the room's class: the patient must still lie in the room the chart showed.
    lockAdmission(AdmissionToWrite(posting.chart).inTheRoomShown());
    SavedAssessment saved;
    std::vector<AssessmentRow> written;
    for (const AssessmentRow &row : rows) {
        if (!row.complete())
            continue;
        if (posting.number.isEmpty()) {
            posting.number = Take_AssessmentNumber();
            if (posting.number.isEmpty())
                return saved; // rolled back: no line without a number
        }
        cn.call(QStringLiteral("STATION..sp_Nurse_AssessmentEntry"), AssessmentLineEntry(posting, row));
        if (isPSIOxygenLine(row.cells))
            cn.call(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"), assessmentOxygenEntry(posting, row));
        written.push_back(row);
    }
    if (written.empty())
        return saved;
    transaction.commit();
    saved.number = posting.number;
    saved.lines = static_cast<int>(written.size());
    saved.slipText = AssessmentSlipText(written);
    return saved;
}

void printAssessmentWork(const QString &number)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_PrintAssessment"), {number});
}

QVariantList assessmentSlipValues(const AssessmentPatient &patient, const AssessmentSlip &slip)
{
    return {slip.number,
            patient.patientName,
            patient.hospNum,
            Trim(patient.age) + QStringLiteral(" / ") + Trim(patient.sex),
            strMembership,
            strAccountCompany,
            patient.room,
            patient.idNum,
            slip.dateTime,
            slip.dateTime,
            patient.attendingDoctor,
            strAdmissionType,
            slip.userName,
            QStringLiteral("(") + Trim(slip.userID) + QStringLiteral(") ") + slip.userName,
            slip.userName,
            slip.copy,
            slip.remarks};
}

void Print_AssessmentSlip(const AssessmentPatient &patient, const AssessmentSlip &slip, const QString &caption)
{
    printAssessmentWork(slip.number);
    Open_Report(programFolder() + QStringLiteral("\\Reports\\Assessment_Slip_BlankForm.rpt"), assessmentSlipValues(patient, slip));
    Show_Report(false, caption, false);
}

namespace {

// The texts in which the two windows ask and refuse.
struct SaveTexts {
    QString blank;
    QString confirmation; // empty: no confirmation
    QString signQuestion;
    QString signRefusal;
};

SaveTexts saveTexts(AssessmentForm form)
{
    if (form == AssessmentForm::Cash)
        return {QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first....."),
                QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the Department Code and the "
                               "Item Code of the Procedure/Item.\n\rDo you want to proceed in saving this charge(s)?"),
                QStringLiteral("Are you sure you want to save this Charge(s)?"), QStringLiteral("Selected charge(s) will not be saved! ")};
    return {QStringLiteral("Can't save a blank charge! Please enter charges."), QString(),
            QStringLiteral("Are you sure you want to save these charges?"),
            QStringLiteral("You have entered invalid user informtion. Entered charges were not saved! ")};
}

} // namespace

AssessmentSaveResult Save_Assessment(const ChartToWrite &chart, const AssessmentPatient &patient, const std::vector<AssessmentRow> &rows,
                                     AssessmentForm form)
{
    const SaveTexts texts = saveTexts(form);
    AssessmentSaveResult result;
    // Nothing is written while a line is half entered: the nurse is shown which. A grid without any entry
    // is blank by its lines, however many empty rows F3 has left in it.
    bool anyComplete = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].complete()) {
            anyComplete = true;
        } else if (rows[i].hasEntries()) {
            result.outcome = AssessmentSaveOutcome::Incomplete;
            result.row = static_cast<int>(i) + 1;
            MsgBox(QStringLiteral("Line %1 is not complete. Please complete it, or delete it with F3, before saving.").arg(result.row),
                   vbExclamation, Notification);
            return result;
        }
    }
    if (!anyComplete) {
        MsgBox(texts.blank, vbExclamation);
        return result;
    }

    result.outcome = AssessmentSaveOutcome::NotSigned;
    if (!texts.confirmation.isEmpty() &&
        MsgBox(texts.confirmation, vbYesNo + vbInformation, QStringLiteral("Important Message")) != vbYes)
        return result;
    if (!ValidateWithRetry(texts.signQuestion, texts.signRefusal))
        return result;

    result.outcome = AssessmentSaveOutcome::Failed;
    AssessmentPosting posting{.form = form,
                              .chart = chart,
                              .patientName = patient.patientName,
                              .serverTime = {}, // read just before the write
                              .number = {},     // taken by the write
                              .userID = strValidUserID,
                              .stationID = strStationID,
                              .statHoliday = strStatHoliday};
    try {
        Get_ServerDate();
        posting.serverTime = formatDateTime(dtServerDate, QLatin1String(DateFormat::DateTime));
        result.saved = writeAssessment(posting, rows);
    } catch (const ChangedMeanwhile &change) {
        if (!tellChangedMeanwhile(change))
            result.outcome = AssessmentSaveOutcome::ChartLeft;
        return result;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The assessment could not be saved; nothing of it was written and the lines are kept.\r\n") + e.description(),
               vbCritical, Notification);
        return result;
    }
    if (result.saved.number.isEmpty()) {
        MsgBox(QStringLiteral("No assessment number is set up for the hospital. Nothing was saved and the lines are kept; "
                              "please notify the EDP department."),
               vbCritical, Notification);
        return result;
    }
    result.outcome = AssessmentSaveOutcome::Saved;

    try {
        Load_HospitalInfo();
        if (HospitalInfo.IsPrintChargeSlip) {
            AssessmentSlip slip{result.saved.number, posting.serverTime, strValidUserID, strValidUserName, OriginalCopy,
                                form == AssessmentForm::Cash ? QString() : result.saved.slipText};
            Print_AssessmentSlip(patient, slip, QStringLiteral("Print Assessment Slip"));
        }
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The assessment %1 was saved, but its slip could not be printed; reprint it from the list.\r\n")
                       .arg(result.saved.number) +
                   e.description(),
               vbExclamation, Notification);
    }
    return result;
}

} // namespace caretide
