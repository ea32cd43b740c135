#include "mainwindow/ChartState.h"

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

void raiseChartReloadFlags()
{
    for (bool *flag : {&blnReloadXray, &blnReloadClinicalSummary, &blnReloadORSchedule, &blnReloadUltrasound,
                       &blnReloadCT, &blnReloadLab, &blnReloadHeart, &blnReloadPT, &blnReloadNuclear,
                       &blnReloadPulmonary, &blnReloadNeuro, &blnReloadMRI})
        *flag = true;
}

} // namespace caretide
