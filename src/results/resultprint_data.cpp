/*
 * Runs the statements behind showing and printing one result, all on sharedConnection, with
 * arguments passed as bound parameters. The radiology reads pick their table or procedure by
 * department. writeRadiologyPrintData clears the user's radiology print rows for the chart before
 * calling the print procedure. The heart-station functions fetch package exams and readings and
 * hand report rows on.
 */
#include "results/resultprint_data.h"

#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset radiologyResult(RadiologyDepartment department, const QString &requestNum)
{
    // MRI breaks out to the shared return below, which also serves any value outside the enum.
    switch (department) {
    case RadiologyDepartment::Xray:
        return sharedConnection().execute(QStringLiteral("Select * From Radiology..tbXRResult Where Requestnum = ?"), {requestNum});
    case RadiologyDepartment::Ultrasound:
        // The inner join drops an ultrasound result whose ItemCode matches no UltraExamID, and
        // Isnull keeps FormType from coming back Null.
        return sharedConnection().execute(QStringLiteral("Select Isnull(E.FormType,'') As FormType,U.* From Radiology..tbUlResult U "
                                                         " Inner Join Build_File..tbcoUltraExam E On U.ItemCode = E.UltraExamID "
                                                         " Where U.Requestnum = ?"),
                                          {requestNum});
    case RadiologyDepartment::CT:
        return sharedConnection().execute(QStringLiteral("Select * From Radiology..tbCTResult Where Requestnum = ?"), {requestNum});
    case RadiologyDepartment::MRI:
        break;
    }
    return sharedConnection().execute(QStringLiteral("Select * From Radiology..tbMRIResult Where Requestnum = ?"), {requestNum});
}

db::Recordset radiologyPrintData(RadiologyDepartment department, const QString &requestNum)
{
    if (department == RadiologyDepartment::MRI)
        return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_GetMRI_Result"), {requestNum});
    // The lookup numbers the departments 1 x-ray, 2 CT, 3 ultrasound.
    const int kind = department == RadiologyDepartment::Xray ? 1 : department == RadiologyDepartment::CT ? 2 : 3;
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"), {requestNum, kind});
}

void writeRadiologyPrintData(RadiologyDepartment department, const QString &userID, const ChartToWrite &chart,
                             const QVariantList &values)
{
    db::Connection &cn = sharedConnection();
    if (department == RadiologyDepartment::MRI) {
        cn.call(QStringLiteral("RADIOLOGY..spMRI_ResultPrint"), values);
        return;
    }
    // This delete, for the user and the trimmed admission number, must run before the print
    // procedure; the MRI path above does no delete.
    cn.execute(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioResult WHERE UserID = ? and AdmNum = ?"), {userID, Trim(chart.idNum())});
    cn.call(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"), values);
}

db::Recordset heartStationPackageExams(const QString &idNum, const QString &requestNum)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams"), {idNum, requestNum});
}

db::Recordset heartStationReadings(const QString &letter, const QString &requestNum)
{
    return sharedConnection().call(QStringLiteral("sp_hrtsearchresult"), {letter, requestNum});
}

void addHeartStationReport(const QString &letter, const QVariantList &values)
{
    // Only "E" selects the ECG procedure; any other letter goes to the pulmonary one.
    sharedConnection().call(letter == u"E" ? QStringLiteral("Nurse_addecg_rep") : QStringLiteral("Nurse_addpulmo_rep"), values);
}

} // namespace caretide
