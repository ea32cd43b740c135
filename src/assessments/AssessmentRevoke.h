#pragma once

#include "assessments/AssessmentSave.h"

#include <QString>
#include <optional>

namespace caretide {

namespace controls {
class FlexGrid;
}

// The list of an admission's assessments (bound to its status procedure) and what a nurse does from it:
// reprint a slip and revoke an assessment the cashier has not processed.

// The columns of a list row that the windows rely on.
struct AssessmentListLine {
    enum Col { KeyCol = 1, DeptCol = 3, NumberCol = 6, DateCol = 9, StatusCol = 11, RemarksCol = 12 };

    QString key;      // what the revoke sends
    QString dept;
    QString number;   // "NS" number, trimmed
    QString dateTime; // the assessment's date and time, trimmed
    QString status;   // "Given", "REVOKED" or anything else (open), trimmed
    QString remarks;
};

AssessmentListLine assessmentListLine(const controls::FlexGrid &list, int row);

// The reprinted slip's remarks: "FOR " + department + ": " + remarks for every list row of the number, in
// list order, joined by ", "; trimmed.
QString reprintSlipText(const controls::FlexGrid &list, const QString &number);

// The status of the list line `key` (column 1) as the window's list procedure gives it now; none when the
// list no longer holds it.
std::optional<QString> assessmentLineStatus(AssessmentForm form, const QString &idNum, const QString &key);

// Who revokes a cash assessment, and why (a clinical revoke names neither).
struct AssessmentRevoker {
    QString userID;
    QString reason;
};

// STATION..sp_Nurse_Revoke_Assessment: revokes the open lines of the assessment that holds the list line
// `key`; with the revoker (cash) also sent. The procedure returns nothing.
void revokeAssessment(const ChartToWrite &chart, const QString &key, const std::optional<AssessmentRevoker> &revoker);

// Reprint of the list's row `row`: refused for a revoked assessment; the signer; nothing when slips are
// not printed; the slip with the list's number and date, "REPRINTED COPY" and, on a clinical slip, the
// remarks of the number's rows. Every refusal and failure is shown to the nurse.
void Reprint_AssessmentSlip(const AssessmentPatient &patient, const controls::FlexGrid &list, int row, AssessmentForm form);

// Revoke of the list's row `row`: refused for a given or revoked assessment; in the cash window, a
// question, a validated user holding right "22" and the reason of the cancellation; then "Are you sure
// you want to Cancel Transaction?", the line's status read again in the revoke's transaction, and the
// statement. Every refusal and failure is shown to the nurse.
enum class AssessmentRevokeOutcome {
    Refused,   // nothing asked of the database, or the nurse stopped: the list stays
    Reload,    // the revoke was sent, the cashier or another terminal settled the assessment meanwhile, or it failed
    ChartLeft, // another terminal changed the admission, and its chart went back to the patient list: the window closes
};
AssessmentRevokeOutcome Revoke_ListedAssessment(const ChartToWrite &chart, const controls::FlexGrid &list, int row, AssessmentForm form);

} // namespace caretide
