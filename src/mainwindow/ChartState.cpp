#include "mainwindow/ChartState.h"

#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"

namespace caretide {

QString strAttendingDoctor1;
QString strRoomClassID;
QString strRoomRate;
QString strAccountCompany;
QString strMembership;
QString strAdmissionType;
QString strPatientAddress;
QString strPatientName;
QString strDietID;
QString strScanMark;

QString strScannedAdmission;

bool blnReloadXray = false;
bool blnReloadClinicalSummary = false;
bool blnReloadORSchedule = false;
bool blnReloadUltrasound = false;
bool blnReloadCT = false;
bool blnReloadLab = false;
bool blnReloadHeart = false;
bool blnReloadPT = false;
bool blnReloadNuclear = false;
bool blnReloadPulmonary = false;
bool blnReloadNeuro = false;
bool blnReloadMRI = false;

namespace {

// The admission the scan has chosen, until a chart opens.
QString scanChosenAdmission;

LoadedChart theLoadedChart;

void setChartReloadFlags(bool raised)
{
    for (bool *flag : {&blnReloadXray, &blnReloadClinicalSummary, &blnReloadORSchedule, &blnReloadUltrasound,
                       &blnReloadCT, &blnReloadLab, &blnReloadHeart, &blnReloadPT, &blnReloadNuclear,
                       &blnReloadPulmonary, &blnReloadNeuro, &blnReloadMRI})
        *flag = raised;
}

} // namespace

const LoadedChart &loadedChart()
{
    return theLoadedChart;
}

void setLoadedChart(const LoadedChart &chart)
{
    theLoadedChart = chart;
}

AccountName accountName(const QString &accountNumber, const QString &company, const QString &hospitalNumber)
{
    QString number = Trim(accountNumber);
    if (number.isEmpty())
        number = Trim(hospitalNumber);
    return {number, number == Trim(hospitalNumber) ? QStringLiteral("PERSONAL") : company};
}

void markChartScanned(const QString &idNum)
{
    strScanMark = QStringLiteral("SCANNED");
    scanChosenAdmission = Trim(idNum);
}

void settleScanMark(const QString &openingIdNum)
{
    if (scanChosenAdmission.isEmpty() || Trim(openingIdNum) != scanChosenAdmission)
        strScanMark.clear();
    scanChosenAdmission.clear();
}

void raiseChartReloadFlags()
{
    setChartReloadFlags(true);
}

namespace {
const ProgramStateReset chartStateReset([] {
    for (QString *value : {&strAttendingDoctor1, &strRoomClassID, &strRoomRate, &strAccountCompany, &strMembership,
                           &strAdmissionType, &strPatientAddress, &strPatientName, &strDietID, &strScanMark,
                           &strScannedAdmission, &scanChosenAdmission})
        value->clear();
    setChartReloadFlags(false);
    theLoadedChart = {};
});
} // namespace

} // namespace caretide
