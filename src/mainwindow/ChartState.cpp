#include "mainwindow/ChartState.h"

#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"

#include <QPointer>
#include <algorithm>
#include <vector>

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
bool chartOpen = false; // the loaded chart's whole load succeeded
bool dischargedHere = false; // this station discharged the loaded chart's patient
std::function<void()> chartLeft; // the main window's way back to the patient list

// The windows that stood open when the open chart loaded: they were opened for an earlier chart. A window
// opened again is a new window, so it is not among them.
std::vector<QPointer<QWidget>> windowsOfEarlierCharts;

bool openedForAnEarlierChart(forms::Form &window)
{
    if (window.name() == QLatin1String("frmFinal") || !window.isLoaded())
        return false;
    const QWidget *shown = window.window();
    return std::any_of(windowsOfEarlierCharts.begin(), windowsOfEarlierCharts.end(),
                       [shown](const QPointer<QWidget> &w) { return w && w == shown; });
}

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

void beginChartLoad(const LoadedChart &chart)
{
    theLoadedChart = chart;
    chartOpen = false;
    dischargedHere = false;
    windowsOfEarlierCharts.clear();
    for (forms::Form *form : forms::Forms::loadedForms())
        windowsOfEarlierCharts.emplace_back(form->window());
}

void openLoadedChart()
{
    chartOpen = !Trim(theLoadedChart.idNum).isEmpty();
}

void setLoadedChart(const LoadedChart &chart)
{
    beginChartLoad(chart);
    openLoadedChart();
}

void leaveChangedChart(const QString &idNum)
{
    if (Trim(idNum).isEmpty() || Trim(idNum).compare(Trim(theLoadedChart.idNum), Qt::CaseInsensitive) != 0)
        return;
    setLoadedChart({});
    if (chartLeft)
        chartLeft();
}

void onChartLeft(std::function<void()> goBackToThePatientList)
{
    chartLeft = std::move(goBackToThePatientList);
}

void chartMovedHere(const QString &room, const QString &station)
{
    theLoadedChart.room = room;
    theLoadedChart.station = station;
}

void chartDischargedHere()
{
    dischargedHere = true;
}

namespace {

// Whether a chart is open; with none, the nurse is told so.
bool chartOpenElseTell()
{
    if (!chartOpen)
        MsgBox(QStringLiteral("No patient's chart is open. Choose the patient in the Patient List first."),
               vbInformation, QStringLiteral("Notification!"));
    return chartOpen;
}

} // namespace

std::optional<LoadedChart> chartToPrint()
{
    if (!chartOpenElseTell())
        return std::nullopt;
    return theLoadedChart;
}

std::optional<ChartToWrite> chartToWrite(forms::Form &window)
{
    if (!chartOpenElseTell())
        return std::nullopt;
    if (openedForAnEarlierChart(window)) {
        MsgBox(QStringLiteral("The chart in the main window was closed or changed while this window was open. "
                              "Nothing was saved: close this window and open it again from the patient's chart."),
               vbExclamation, QStringLiteral("Notification!"));
        return std::nullopt;
    }
    return ChartToWrite(theLoadedChart, dischargedHere);
}

bool chartStillOpenFor(forms::Form &window)
{
    return chartOpen && !openedForAnEarlierChart(window);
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
    chartOpen = false;
    dischargedHere = false;
    chartLeft = nullptr;
    windowsOfEarlierCharts.clear();
});
} // namespace

} // namespace caretide
