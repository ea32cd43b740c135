#include "mainwindow/frmFinal_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

std::optional<AdmissionDiet> admissionDiet(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT tbCoDiet.Diet,tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID "
                       "where tbpatient2.Idnum = ?"),
        {idNum});
    if (rs.eof())
        return std::nullopt;
    return AdmissionDiet{textOf(rs.value(QStringLiteral("Diet"))), textOf(rs.value(QStringLiteral("DietID")))};
}

std::optional<AdmissionMembership> admissionMembership(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"), {idNum});
    if (rs.eof())
        return std::nullopt;
    return AdmissionMembership{textOf(rs.value(QStringLiteral("Membership"))), textOf(rs.value(QStringLiteral("ADMType")))};
}

std::optional<QString> masterPhilhealthClass(const QString &hospNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("Select Isnull(Philhealth,'0') As Philhealth From PATIENT_DATA..tbMaster2 Where Hospnum = ?"), {hospNum});
    if (rs.eof())
        return std::nullopt;
    return textOf(rs.value(QStringLiteral("Philhealth")));
}

QString phicLabel(const QString &idNum, const QString &membership, const std::optional<QString> &masterClass)
{
    const bool outPatient = Trim(idNum).toUpper().endsWith(u'B');
    if (!outPatient)
        return QStringLiteral(" ") + (Trim(membership).isEmpty() ? QStringLiteral("NON-PHIC") : Trim(membership));
    const QString philhealth = masterClass ? *masterClass : membership;
    return QStringLiteral(" ") + (Trim(philhealth) == QLatin1String("0") ? QStringLiteral("NON-PHIC") : QStringLiteral("WITH-PHIC"));
}

bool stationNeedsDischargeInstructions(const QString &stationId)
{
    return !sharedConnection()
                .call(QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"), {stationId})
                .eof();
}

std::optional<RoomTransferNotice> pendingRoomTransfer(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("Select Isnull(RecordStatus,'') As Status,OriginalRoomID As OldRoomID,DestinationRoomID As NewRoomID,"
                       "TransNum from Patient_data..tbRoom_Transfer_Communication Where IDNum = ? and "
                       "Isnull(RecordStatus,'')='' Order By TransNum"),
        {idNum});
    if (rs.eof() || !Trim(textOf(rs.value(QStringLiteral("Status")))).isEmpty())
        return std::nullopt;
    return RoomTransferNotice{textOf(rs.value(QStringLiteral("OldRoomID"))), textOf(rs.value(QStringLiteral("NewRoomID"))),
                              rs.value(QStringLiteral("TransNum"))};
}

} // namespace caretide
