#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace caretide {

// The discharge order's own reads. Both take the admission number trimmed; failures reach the caller.

// The admission's discharge notice (first row: RecordStatus, BillUpTo, OperationDate, procedures,
// OrderedDate, medicalfees, Remarks, FinalDiagnosis, Noticedate); no row when no order was saved.
db::Recordset dischargeNotice(const QString &IDNum);

// The discharge order as a window read it: whether there was one, its status letter (trimmed) and when
// it was written last. A write of another station changes at least one of them.
struct DischargeNoticeState {
    bool exists = false;
    QString status;
    QVariant noticeDate;
    bool operator==(const DischargeNoticeState &) const = default;
};
// The state of a notice row as dischargeNotice() reads it; an empty recordset is no order.
DischargeNoticeState dischargeNoticeState(const db::Recordset &notice);

// What a status letter means to the nurse, for the messages that tell of another station's change:
// "sent to Billing", "processed by Billing", ...; nothing stored reads "no longer saved".
QString dischargeNoticeMeaning(const std::optional<QString> &status);

// Takes the admission's discharge order under a lock held to the end of the caller's transaction, so that
// Billing's processing or withdrawing of it, or another station's write, waits until this one is done.
void lockDischargeNotice(const QString &IDNum);

// The operation procedures posted to the admission's account, in the columns of the procedures grid
// (RVS code, description, RUV points, operation date, hospital fee, professional fee, case rate).
db::Recordset postedProcedures(const QString &IDNum);

} // namespace caretide

namespace caretide {

// The admission's stored coded final diagnosis in the diagnosis grid's nine columns (order number, ICD
// code, ...); the admission number as given. No row when none was stored.
db::Recordset storedDiagnoses(const QString &IDNum);

// The stored case-rate tags (IDNUM, CASETYPE, RVS, ICD) of the admission's diagnosis with that ICD code,
// or of its procedure with that RVS code; the admission number and code as given.
db::Recordset storedTagOfDiagnosis(const QString &IDNum, const QString &ICDCode);
db::Recordset storedTagOfProcedure(const QString &IDNum, const QString &RVSCode);

// The admission's saved professional fees ([Doctor's ID], [Doctor's Name], Amount) in their order;
// whether there are any. The admission number trimmed.
bool hasSavedFees(const QString &IDNum);
db::Recordset savedFees(const QString &IDNum);

// The admission's seven doctor codes with their names (AttendingDr1, ..., AtDr1Name, ...); its further
// doctors (ID, Name). The admission number trimmed.
db::Recordset admissionDoctors(const QString &IDNum);
db::Recordset additionalDoctors(const QString &IDNum);

} // namespace caretide
