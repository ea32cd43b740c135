#pragma once

#include <QString>

namespace caretide {

// What the validation, supervisor and requesting-doctor dialogs hand back, read by their callers right
// after the dialog closes. An empty ID means refused or cancelled.
extern QString strValidUserID;   // the user the validation dialog accepted, trimmed
extern QString strValidUserName; // that user's (or the accepted supervisor's) full name
extern QString strSupervisorID;  // the supervisor the supervisor dialog accepted, trimmed
extern QString strCancelReason;  // the reason of a cancellation or return, or "Allowed " after a supervisor
extern QString strReqDoctorCode; // the requesting doctor's code, "0" for one typed by name
extern QString strReqDoctorName;
extern QString strReqDoctorIDNum; // the admission the requesting doctor was entered for

// Whether the user may work at the current station: the password is scrambled as the hospital stores
// it and the database decides. Sets strValidUserName to the user's full name, or "" when refused. The
// password goes nowhere else. Errors of the statement reach the caller.
bool acceptsStationUser(const QString &userID, const QString &password);

// The message both dialogs give a user the station does not accept.
void showUnauthorizedUser();

// Where an action needs a signer: shows the validation dialog until a user is accepted (true) or the
// nurse answers No to "Unable to continue this transaction! " and the action's question (false, and the
// caller changes nothing). A few actions lead their question with a text of their own. postOrCancel 1
// opens the dialog for a cancellation or return, which also asks for its reason (strCancelReason).
bool ValidateWithRetry(const QString &question,
                       const QString &refusal = QStringLiteral("Unable to continue this transaction! "), short postOrCancel = 0);

// The supervisor the hospital asks for before a cancellation or a return
// (IsAllowSupervisorCodeForCancellationOfCharges, read again each time): true with strSupervisorID
// emptied when it asks for none, true once the supervisor dialog accepted one, false when the nurse
// answers No to the refusal and the question after a refused or cancelled dialog.
bool SupervisorWhenRequired(const QString &refusal, const QString &question);

// The reason text after the nurse picked a stored remark from the list: the remark is added (after
// ", " when the reason already says something) unless the reason holds it already.
QString addPickedCMRemark(const QString &reason);

} // namespace caretide
