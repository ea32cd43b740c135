#include "chart/administeredmeds_data.h"

#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

void copyPatientMedicines(const QString &idNum)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {idNum});
}

db::Recordset patientMedicines(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Nurse_GetPatientMedicines"), {idNum});
}

db::Recordset administeredPerItem(const QString &idNum, const QString &itemCode)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_Administered_Medicines_PerItem"), {idNum, itemCode});
}

db::Recordset administeredDetails(const QString &requestNum, const QString &itemCode, const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_AdministeredMeds_Details"), {requestNum, itemCode, idNum});
}

db::Recordset postedDrugs(const QString &idNum, const QString &drugCode, const QString &transRequestNum)
{
    return sharedConnection().call(QStringLiteral("Inventory.dbo.Drug_ListPostedDrugs"),
                                   {idNum, QStringLiteral("3"), drugCode, transRequestNum});
}

void saveAdministeredDose(const AdministeredDose &dose)
{
    sharedConnection().call(QStringLiteral("Station..sp_Nurse_Save_Patient_AdministeredMedicines"),
                            {dose.idNum, dose.itemCode, dose.quantity, dose.requestNum,
                             formatDateTime(dose.administered, QLatin1String(DateFormat::DateTime)), dose.userID, dose.userID,
                             dose.transRequestNum});
}

void updatePatientMedicine(double requestNum, double fromPatient, const std::optional<QDateTime> &orderedDate,
                           const QString &userID)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Update_PatientMedicines"),
                            {requestNum, fromPatient,
                             orderedDate ? QVariant(formatDateTime(*orderedDate, QLatin1String(DateFormat::DateTime))) : QVariant(),
                             userID});
}

bool saveUnusedQuantity(double sequenceNumber, const QString &refNum, double quantity)
{
    db::Connection &cn = sharedConnection();
    cn.execute(QStringLiteral("Update INVENTORY..tbInvStockCard  Set QuantityRec = ?,  HomeMeds = ?  Where SequenceNumber = ? and  RefNum = ?;"),
               {quantity, quantity > 0 ? 1 : 0, sequenceNumber, refNum});
    return cn.rowsAffected() > 0;
}

} // namespace caretide
