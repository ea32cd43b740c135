#include "mainwindow/patientlist_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset stationPatients(const QString &station, const QString &lastName, const QString &hospNum, const QString &idNum)
{
    sharedConnection().setCursorLocation(3); // client side, as the list always opened it
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_PatientList_New"),
                                   {Trim(station), lastName, hospNum, idNum, QString()});
}

std::optional<QString> nextChargeSlip(const QString &station)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT * FROM STATION..tbNurseChargeSlipTerminal WHERE StationID = ?"), {Trim(station)});
    if (rs.eof())
        return std::nullopt;
    return Trim(textOf(rs.value(QStringLiteral("ChargeSlip"))));
}

db::Recordset newAdmissions(const QString &station)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_New_Admissions"), {Trim(station)});
}

bool verifiedResultsWaiting(const QString &station)
{
    return !sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint"), {station}).eof();
}

std::optional<QVariant> firstReadyForDischarge(const QString &station)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge"), {station});
    if (rs.eof())
        return std::nullopt;
    return rs.value(QStringLiteral("Good Up To"));
}

bool claimSlipsWaiting(const QString &station)
{
    return !sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_ClaimSlip"), {station}).eof();
}

db::Recordset reportCatalogue()
{
    return sharedConnection().execute(QStringLiteral(
        "Select ReportType,'',ReportName [Report Name] From STATION..tbNurse_ReportList Where RecordStatus=1 Order By ReportName"));
}

void takeStationCensus(const QString &day, const QString &station)
{
    sharedConnection().call(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"), {day, station});
}

void listStationDischarges(const QString &station, const QString &day)
{
    sharedConnection().call(QStringLiteral("STATION..Nurse_dischargeList"), {station, day});
}

void summariseRoomTransfers(const QString &idNum)
{
    sharedConnection().call(QStringLiteral("Patient_data..sp_adm_SummaryOfRoomTransfer"), {idNum});
}

} // namespace caretide
