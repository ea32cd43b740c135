#include "mainwindow/StationReports.h"

#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "mainwindow/frmPatientList.h"
#include "mainwindow/patientlist_data.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/frmReport.h"
#include "start/modStart.h"

#include <QVariantList>

namespace caretide {

bool blnOfferExport = false;

void resetStationReports()
{
    blnOfferExport = false;
}

namespace {

QString reportPath(const char *file)
{
    return programFolder() + QLatin1String(file);
}

// Asks for the period; false when the nurse closed the dialog. An empty caption keeps the dialog's own.
bool askDates(const QString &caption)
{
    frmReport &dates = frmReport::instance();
    if (!caption.isEmpty())
        dates.setCaption(caption);
    dates.ShowModal();
    return !(strReportDateFrom.isEmpty() && strReportDateTo.isEmpty());
}

// A date of the dialog as "mm/dd/yyyy"; an empty text stays empty.
QString asReportDate(const QString &text)
{
    return text.isEmpty() ? QString() : Format(CDate(text), QStringLiteral("mm/dd/yyyy"));
}

void show(const QString &caption, bool groupTree = false)
{
    Show_Report(groupTree, caption, false);
}

void incomeReport(int reportType, ReportPlace place)
{
    const bool detailed = reportType == 8;
    // Every road asks the right, the chart's labels too, which are never shown.
    if (workRefused(detailed ? Work::DetailedIncomeReport : Work::SummaryIncomeReport))
        return;
    if (!askDates(QStringLiteral("Enter Report Date for Income Report")))
        return;
    QVariantList values{strReportDateFrom, strReportDateTo, strStationID};
    if (place != ReportPlace::ChartLabel)
        values << HospitalInfo.IsShowAmount;
    Open_Report(reportPath(detailed ? "\\Reports\\Nurse_Station_Income_Detailed.RPT" : "\\Reports\\Nurse_Station_Income_Summary.RPT"),
                values);
    if (place == ReportPlace::PatientListMenu && blnOfferExport) {
        const QString title = detailed ? QStringLiteral("Nurse Station Income Detailed - ") : QStringLiteral("Nurse Station Income Summary - ");
        if (Export_Report(title + strReportDateFrom + QStringLiteral(" - ") + strReportDateTo))
            return;
    }
    show(detailed ? QStringLiteral("Income Report (Detailed)") : QStringLiteral("Income Report (Summary)"));
}

void roomTransfersOfPatient()
{
    // The patient of the list's current row, its cells as they stand.
    const controls::FlexGrid &grid = *frmPatientList::instance().loaded().MSHFlexGrid1;
    const int row = grid.Row();
    const QString idNum = grid.TextMatrix(row, 1);
    if (idNum.isEmpty()) {
        MsgBox(QStringLiteral("Please select patient from the list."), vbInformation, QStringLiteral("Notification!"));
        return;
    }
    summariseRoomTransfers(idNum);
    Open_Report(reportPath("\\Reports\\SummaryOfRoomTransfer.rpt"),
                {idNum, grid.TextMatrix(row, 2) + QStringLiteral(", ") + grid.TextMatrix(row, 3) + u' ' + grid.TextMatrix(row, 4)});
    show(QStringLiteral("Room Transfer (By Patient)"));
}

} // namespace

void Run_StationReport(int reportType, ReportPlace place)
{
    const bool label = place == ReportPlace::ChartLabel;
    switch (reportType) {
    case 0:
        Open_Report(reportPath(label ? "\\Diet_List.Rpt" : "\\Reports\\Diet_List.Rpt"),
                    {strStationID, Trim(HospitalInfo.Company), Trim(HospitalInfo.Address1),
                     Trim(strStationName) + QStringLiteral(" - Diet List")});
        show(QStringLiteral("Diet List"));
        break;
    case 1:
        takeStationCensus(Format(dtServerDate, QStringLiteral("yyyy/mm/dd")), Trim(strStationID));
        Open_Report(reportPath("\\Reports\\CensusByStation_KDW.rpt"), {Format(dtServerDate, QStringLiteral("mm/dd/yyyy"))});
        show(QStringLiteral("Census Report by Station"));
        break;
    case 2:
        listStationDischarges(Trim(strStationID), Format(dtServerDate, QStringLiteral("MM/DD/YYYY")));
        Open_Report(reportPath("\\Reports\\NurseDischargeReport.rpt"),
                    {Trim(strStationName), Trim(HospitalInfo.Company), Trim(HospitalInfo.Address1)});
        show(QStringLiteral("Discharged List"));
        break;
    case 3:
        if (!askDates(QString()))
            return;
        Open_Report(reportPath("\\Reports\\List_Of_Proccess_Request_AllPatient.rpt"),
                    {strReportDateFrom, strReportDateTo, strStationID, strStationName});
        show(QStringLiteral("List of Request and Orders"), true);
        break;
    case 4:
    case 5: {
        const auto chart = chartToPrint();
        if (!chart)
            return;
        QVariantList values{chart->idNum};
        if (!label)
            values << HospitalInfo.IsShowAmount;
        Open_Report(reportPath(reportType == 4 ? "\\Reports\\Posted Medicines.RPT" : "\\Reports\\Posted Supplies.RPT"), values);
        show(QString());
        break;
    }
    case 6: {
        const auto chart = chartToPrint();
        if (!chart)
            return;
        Open_Report(reportPath("\\Reports\\List_Of_Proccess_Request_New.rpt"), {chart->idNum, strStationID});
        show(QStringLiteral("List of Processed Request"));
        break;
    }
    case 7:
        Open_Report(reportPath("\\Reports\\PatientDischargeNoticeStatus.RPT"), {strStationID});
        show(QStringLiteral("Patient Discharge Notice Status"));
        break;
    case 8:
    case 9:
        incomeReport(reportType, place);
        break;
    case 10:
        Open_Report(reportPath("\\Reports\\LevelOfCare.RPT"), {strStationID});
        show(QStringLiteral("Level Of Care"));
        break;
    case 13:
        Open_Report(reportPath("\\Reports\\CensusAllPatient_KDW.rpt"), {Format(dtServerDate, QStringLiteral("mm/dd/yyyy")), QString()});
        show(QStringLiteral("Census Report (All Station)"));
        break;
    case 14:
        askDates(QStringLiteral("Enter Report Date for Room Transfer")); // closed, it lists with no dates
        Open_Report(reportPath("\\Reports\\DailySummaryOfRoomTransfer.rpt"),
                    {asReportDate(strReportDateFrom), asReportDate(strReportDateTo), 2});
        show(QStringLiteral("Room Transfer (By Date)"));
        break;
    case 15:
        roomTransfersOfPatient();
        break;
    default:
        break; // 11, 12 and numbers no report has
    }
}

void Run_PendingRequestsReport(bool allStations)
{
    Open_Report(reportPath("\\Reports\\List_Of_All_PendingRequest_ByAll_Station.Rpt"), {allStations ? QString() : strStationID});
    show(allStations ? QStringLiteral("List of All Pending Requests By All Station")
                     : QStringLiteral("List of All Pending Requests By Station"));
}

namespace {
const ProgramStateReset stationReportsReset(resetStationReports);
} // namespace

} // namespace caretide
