#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace caretide {

// The two halves of the duplicate-request message, set when the main window initialises.
extern QString strMsgSameExam;
extern QString strMsgPending;

// The specimen of the laboratory examination last asked of Get_LabSpecimen, and whether it takes
// several specimens to choose from.
extern QString strSpecimenCode;
extern bool blnMultiSpecimen;

// The questions the entry windows ask before an examination, medicine or supply joins the orders, and
// before a request is revoked. Each runs one statement on the shared connection with its arguments
// trimmed; database failures reach the caller.

// True when the same examination is pending for the admission; the nurse has been told when.
bool Check_ExamStatus(const QString &IDNum, const QString &ExamCode, const QString &DeptCode);
// True when the examination was processed today and the nurse chose not to repeat it.
bool Check_ExamPosted(const QString &IDNum, const QString &ExamCode, const QString &DeptCode);
// True when the item was already processed or posted for the admission today and the nurse chose not
// to charge it again. When it lets the item through, seen (if given) gets the times of today's postings
// the nurse was shown (none when there were none), so that a save can tell a posting made since.
bool Check_ItemPosted(const QString &IDNum, const QString &ItemCode, const QString &DeptCode, QStringList *seen = nullptr);
// The times (ProcessDate, trimmed) at which the examination or item was processed or posted for the
// admission today; empty when it was not.
QStringList doneTodayTimes(const QString &IDNum, const QString &ItemCode, const QString &DeptCode);
// The description of the examination's specimen, "None" (code "0") when it takes none, "" (code "")
// when it takes several; the code goes to SpecimenCode and strSpecimenCode.
QString Get_LabSpecimen(const QString &LabExamID, QString &SpecimenCode);
// True when the department has cleared the admission for discharge.
bool Check_ClearedDepartment(const QString &IDNum, const QString &DeptCode);
// True when the request must not be revoked (another station's, revoked or processed); the nurse has
// been told why.
bool Check_RequestRevoke(const QString &RefNum);
// Whether an admission's account is closed, by its billing date (Admission.BillingDate) compared with 0:
// a Null, an empty text or the date 0 (30 December 1899) is an open account.
bool accountClosed(const QVariant &billingDate);
// The largest quantity of a laboratory examination that may be ordered; 1 when it is unknown.
double Get_LabMaxQty(const QString &LabExamID);
// The same of an examination of another catalogue (Table, e.g. "BUILD_FILE..tbCoXrayExam", keyed by
// KeyColumn): more than 1 only for a procedure with an open quantity; 1 for an unknown examination and
// for such a procedure without a limit set.
double Get_ExamMaxQty(const QString &Table, const QString &KeyColumn, const QString &ExamID);

} // namespace caretide
