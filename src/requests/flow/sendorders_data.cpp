#include "requests/flow/sendorders_data.h"

#include "mainwindow/ChartState.h"
#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

QString strLabRequestNum;
QString strLabReferenceNum;
QString strLabChargedIDNum;

namespace {

QString firstText(const db::Recordset &rs, const char *field)
{
    return rs.eof() ? QString() : textOf(rs.value(QLatin1String(field)));
}

} // namespace

QString admittingDiagnosis(const QString &IDNum)
{
    return firstText(sharedConnection().execute(QStringLiteral("SELECT ISNULL(ADMDiagnosis, '') AS ADMDiagnosis "
                                                               "FROM Patient_data..tbPatientHistory WHERE Idnum = ?"),
                                                {IDNum}),
                     "ADMDiagnosis");
}

std::optional<PatientPlace> patientMovedFrom(const QString &IDNum, const QString &HospNum, const QString &RoomID)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..Nurse_CheckPatientRoom"), {IDNum, HospNum, RoomID});
    if (rs.eof())
        return std::nullopt;
    return PatientPlace{textOf(rs.value(QStringLiteral("RoomID"))), textOf(rs.value(QStringLiteral("StationID")))};
}

void clearSendWorkTables(const QString &UserID)
{
    sharedConnection().execute(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest WHERE UserID = ?"), {UserID});
    sharedConnection().execute(QStringLiteral("DELETE FROM STATION..tbNurse_DepartmentCharging WHERE UserID = ?"), {UserID});
}

void saveStatRequest(const QString &ExamID, const QString &SpecimenID, const QString &SectionID, const QString &UserID,
                     const QString &Stat, const QString &StationID, const QString &RequestDate)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
                            {ExamID, SpecimenID, SectionID, UserID, Stat, StationID, RequestDate});
}

QString pendingRequestNum(const QString &IDNum, const QString &RevenueID, const QString &ItemID)
{
    return firstText(sharedConnection().execute(QStringLiteral("SELECT ISNULL(Requestnum, '') AS Requestnum FROM STATION..tbNurseCommunicationFile "
                                                               "WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND ISNULL(RecordStatus, '') = ''"),
                                                {IDNum, RevenueID, ItemID}),
                     "Requestnum");
}

QString labRequestNum(const QString &IDNum, const QString &UserID)
{
    return firstText(sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                                             {IDNum, UserID, QString(), QString()}),
                     "RequestNum");
}

void printToWard(const QString &RequestDate, const QString &StationID)
{
    sharedConnection().call(QStringLiteral("STATION..spNurse_PrintToWard"), {RequestDate, StationID});
}

void labNurseCharging(const ChartToWrite &chart)
{
    sharedConnection().call(QStringLiteral("LABORATORY..Lab_NurseCharging2"), {Trim(chart.idNum())});
}

QString labReferenceNum(const QString &IDNum, const QString &UserID, const QString &RequestNum)
{
    return firstText(sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                                             {IDNum, UserID, RequestNum, QStringLiteral("X")}),
                     "ReferenceNum");
}

void departmentCharging(const QString &RevenueID, const ChartToWrite &chart, const QString &UserID)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Save_%1Charging").arg(RevenueID), {Trim(chart.idNum()), UserID});
}

bool Count_StatRequests(const QString &UserID)
{
    const db::Recordset rs =
        sharedConnection().execute(QStringLiteral("SELECT COUNT(*) AS Exams FROM STATION..tbNurse_StatRequest WHERE UserID = ?"), {UserID});
    return rs.value(QStringLiteral("Exams")).toInt() > 0;
}

db::Recordset labStatRequests(const QString &IDNum, const QString &UserID, const QString &ReferenceNum)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"), {IDNum, UserID, ReferenceNum});
}

void cleanUpLabRequestForm(const QString &UserID)
{
    sharedConnection().call(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), {UserID});
}

QVariantList LabRequestFormEntry::values() const
{
    return {QStringLiteral("NS"), ExamID, SpecimenID, UserID, SectionID, RequestedBy, Priority, AccountNum, RequestNum, DoctorID,
            RequestDate, EncodedBy};
}

void saveLabRequestFormLine(const LabRequestFormEntry &entry)
{
    sharedConnection().call(QStringLiteral("LABORATORY..Lab_SaveRequestForm"), entry.values());
}

bool Is_NursingCashBasis(const QString &IDNum)
{
    const db::Recordset rs =
        sharedConnection().execute(QStringLiteral("SELECT OkeyNS FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {Trim(IDNum)});
    if (rs.eof())
        return false;
    const QVariant okey = rs.value(QStringLiteral("OkeyNS"));
    return !okey.isNull() && !okey.toBool();
}

QString lastLabReferenceNumOf(const QString &IDNum)
{
    return !Trim(IDNum).isEmpty() && Trim(IDNum) == Trim(strLabChargedIDNum) ? strLabReferenceNum : QString();
}

namespace {
const ProgramStateReset labRequestNumbersReset([] {
    strLabRequestNum.clear();
    strLabReferenceNum.clear();
    strLabChargedIDNum.clear();
});
} // namespace

} // namespace caretide
