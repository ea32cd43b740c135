#include "requests/flow/NurseLogBook.h"

#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

QVariantList NurseLogBookEntry::values() const
{
    return {HospNum,     IDNum,     InOut,        ItemID,     Amount,        Quantity,   Dosage,
            SectionID,   RequestDate, RevenueID,  DoctorID,   QStringLiteral(" "), UserID, Remarks,
            Description, StationID, Stat,         QStringLiteral("0"), Specimen, TransplantID, DialysisID,
            AMPickUp,    DoctorName, Portable,    0,          Reason,        DoctorText, OnCall};
}

void appendNurseLogBook(const NurseLogBookEntry &entry)
{
    sharedConnection().call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), entry.values());
}

} // namespace caretide
