#include "requests/flow/NurseLogBook.h"

#include "common/ChangedMeanwhile.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// Values 1 to 18, every writer's.
QVariantList commonValues(const NurseLogBookEntry &e)
{
    return {e.HospNum,   e.IDNum,     e.InOut,       e.ItemID,   e.Amount,        e.Quantity, e.Dosage,  e.SectionID, e.RequestDate,
            e.RevenueID, e.DoctorID,  QStringLiteral(" "), e.UserID, e.Remarks, e.Description, e.StationID, e.Stat, e.Generic};
}

const QString Procedure = QStringLiteral("STATION..Nurse_AppendNurseLogBook");

} // namespace

QVariantList NurseLogBookEntry::values() const
{
    return commonValues(*this) + QVariantList{Specimen, TransplantID, DialysisID, AMPickUp, DoctorName, Portable, 0, Reason, DoctorText, OnCall};
}

QVariantList NurseLogBookEntry::itemRequestValues() const
{
    return commonValues(*this) + QVariantList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0, DoctorName};
}

void appendNurseLogBook(const NurseLogBookEntry &entry)
{
    sharedConnection().call(Procedure, entry.values());
}

void appendItemRequest(const NurseLogBookEntry &entry)
{
    sharedConnection().call(Procedure, entry.itemRequestValues());
}

void recheckNotPending(const NurseLogBookEntry &entry)
{
    db::Connection &cn = sharedConnection();
    const QString idNum = Trim(entry.IDNum);
    const QString dept = Trim(entry.RevenueID);
    const QString item = Trim(entry.ItemID);
    const db::Recordset pending =
        cn.execute(QStringLiteral("SELECT Requestnum FROM STATION..tbNurseCommunicationFile WITH (UPDLOCK, HOLDLOCK) "
                                  "WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND ISNULL(RecordStatus, '') = ''"),
                   {idNum, dept, item});
    if (pending.eof())
        return;
    const db::Recordset status = cn.call(QStringLiteral("STATION..Nurse_CheckExamStatus"), {idNum, item, dept});
    const QString when = status.eof() ? QString() : Trim(Format(status.value(QStringLiteral("Requestdate")), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
    throw ChangedMeanwhile(Trim(entry.Description) + QStringLiteral(" was requested for the patient at another terminal meanwhile") +
                           (when.isEmpty() ? QString() : QStringLiteral(" (at ") + when + u')') +
                           QStringLiteral(" and is pending. Remove it from the list to send the others."));
}

} // namespace caretide
