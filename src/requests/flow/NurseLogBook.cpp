#include "requests/flow/NurseLogBook.h"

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

} // namespace caretide
