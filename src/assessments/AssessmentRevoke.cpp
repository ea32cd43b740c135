#include "assessments/AssessmentRevoke.h"

#include "assessments/cashassessment_data.h"
#include "common/ChangedMeanwhile.h"
#include "common/CheckedRevoke.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "requests/flow/requeststatus_data.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");
const QString Revoked = QStringLiteral("REVOKED");
const QString Given = QStringLiteral("Given");

// The list's date as the slip prints it; a text that is no date stays as it is.
QString slipDateTime(const QString &text)
{
    const auto moment = parseDateTimeText(text);
    return moment ? formatDateTime(*moment, QLatin1String(DateFormat::DateTime)) : text;
}

} // namespace

AssessmentListLine assessmentListLine(const controls::FlexGrid &list, int row)
{
    using L = AssessmentListLine;
    return {list.TextMatrix(row, L::KeyCol),           list.TextMatrix(row, L::DeptCol),
            Trim(list.TextMatrix(row, L::NumberCol)), Trim(list.TextMatrix(row, L::DateCol)),
            Trim(list.TextMatrix(row, L::StatusCol)), list.TextMatrix(row, L::RemarksCol)};
}

QString reprintSlipText(const controls::FlexGrid &list, const QString &number)
{
    QString text;
    for (int r = 1; r < list.Rows(); ++r) {
        const AssessmentListLine line = assessmentListLine(list, r);
        if (line.number != number)
            continue;
        if (!Trim(text).isEmpty())
            text += QStringLiteral(", ");
        text += QStringLiteral("FOR ") + line.dept + QStringLiteral(": ") + line.remarks;
    }
    return Trim(text);
}

std::optional<QString> assessmentLineStatus(AssessmentForm form, const QString &idNum, const QString &key)
{
    // The list's key and status stand in its first and eleventh fields (grid columns 1 and 11).
    const db::Recordset rs = form == AssessmentForm::Cash ? cashAssessmentStatus(idNum) : clinicalAssessmentStatus(idNum);
    for (int r = 0; r < rs.recordCount(); ++r)
        if (textOf(rs.at(r, AssessmentListLine::KeyCol - 1)) == key)
            return Trim(textOf(rs.at(r, AssessmentListLine::StatusCol - 1)));
    return std::nullopt;
}

void revokeAssessment(const ChartToWrite &chart, const QString &key, const std::optional<AssessmentRevoker> &revoker)
{
    QVariantList values{chart.idNum(), key};
    if (revoker)
        values << revoker->userID << revoker->reason;
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"), values);
}

void Reprint_AssessmentSlip(const AssessmentPatient &patient, const controls::FlexGrid &list, int row, AssessmentForm form)
{
    if (row < 1 || row >= list.Rows())
        return;
    // Read before the signer: the list is refilled whenever the window comes back from a dialog.
    const AssessmentListLine line = assessmentListLine(list, row);
    const QString remarks = form == AssessmentForm::Cash ? QString() : reprintSlipText(list, line.number);
    // A revoked assessment is no longer owed: its slip must not reach the cashier again.
    if (line.status == Revoked) {
        MsgBox(QStringLiteral("You can't print this assessment. This assessment is already REVOKED."), vbExclamation, Notification);
        return;
    }
    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to reprint this assessment?"),
                           QStringLiteral("Can't reprint this assessment! ")))
        return;
    try {
        Load_HospitalInfo();
        if (!HospitalInfo.IsPrintChargeSlip)
            return;
        const AssessmentSlip slip{line.number,
                                  slipDateTime(line.dateTime),
                                  strValidUserID,
                                  strValidUserName,
                                  ReprintedCopy,
                                  remarks};
        Print_AssessmentSlip(patient, slip, QStringLiteral("Reprint Assessment Slip"));
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The assessment slip could not be reprinted.\r\n") + e.description(), vbCritical, Notification);
    }
}

AssessmentRevokeOutcome Revoke_ListedAssessment(const ChartToWrite &chart, const controls::FlexGrid &list, int row, AssessmentForm form)
{
    if (row < 1 || row >= list.Rows())
        return AssessmentRevokeOutcome::Refused;
    const AssessmentListLine line = assessmentListLine(list, row);
    if (line.status == Revoked) {
        MsgBox(QStringLiteral("Can't Revoke this Assessment! It is already been REVOKED.."), vbExclamation, Notification);
        return AssessmentRevokeOutcome::Refused;
    }
    if (line.status == Given) {
        MsgBox(QStringLiteral("Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER.."), vbExclamation, Notification);
        return AssessmentRevokeOutcome::Refused;
    }
    // The clinical revoke asks for no signer, right or reason; the cash one for all three.
    std::optional<AssessmentRevoker> revoker;
    if (form == AssessmentForm::Cash) {
        if (MsgBox(QStringLiteral("Are you sure you want to Cancel this Assessment?"), vbYesNo + vbQuestion) != vbYes)
            return AssessmentRevokeOutcome::Refused;
        if (!ValidateWithRetry(QStringLiteral("Are you sure you want to Cancel this Assessment(s)?"),
                               QStringLiteral("Selected Assessment(s) will not be cancelled! "), 1))
            return AssessmentRevokeOutcome::Refused;
        revoker = AssessmentRevoker{strValidUserID, strCancelReason};
    }
    try {
        if (revoker && signedWorkRefused(Work::CancelAssessment, revoker->userID))
            return AssessmentRevokeOutcome::Refused;
        if (MsgBox(QStringLiteral("Are you sure you want to Cancel Transaction?"), vbYesNo + vbInformation, Notification) != vbYes)
            return AssessmentRevokeOutcome::Refused;
        // Under the admission's lock, which every station's revoke takes first, the status read again
        // holds until the revoke is written.
        CheckedRevoke<std::optional<QString>> steps;
        steps.read = [&] { return assessmentLineStatus(form, chart.idNum(), line.key); };
        steps.refuse = [](const std::optional<QString> &now) {
            if (!now)
                throw ChangedMeanwhile(QStringLiteral("The assessment is no longer listed: it was changed at another terminal meanwhile."));
            if (*now == Revoked)
                throw ChangedMeanwhile(QStringLiteral("The assessment was revoked at another terminal meanwhile."));
            if (*now == Given)
                throw ChangedMeanwhile(QStringLiteral("The assessment was processed by the cashier meanwhile."));
        };
        steps.revoke = [&] { revokeAssessment(chart, line.key, revoker); };
        steps.unchanged = QStringLiteral("The assessment was not revoked: it is listed as before.");
        checkedRevoke(chart, steps);
    } catch (const ChangedMeanwhile &change) {
        if (!tellChangedMeanwhile(change))
            return AssessmentRevokeOutcome::ChartLeft;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The assessment could not be revoked; nothing was changed.\r\n") + e.description(), vbCritical,
               Notification);
    }
    return AssessmentRevokeOutcome::Reload;
}

} // namespace caretide
