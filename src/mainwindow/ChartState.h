#pragma once

#include <QString>
#include <optional>

namespace caretide {

namespace forms {
class Form;
}

// The chart open in the main window, as the hospital gave it when it loaded. Every save and send for the
// patient takes the admission, the hospital number and the name from here: the header boxes only show
// them, and their text can be changed behind the program's back (assistive technology sets it directly).
struct LoadedChart {
    QString idNum;   // the admission number; empty while no chart is open
    QString hospNum; // the patient's hospital number
    QString patient; // "Last, First Middle", as the header shows it
};
const LoadedChart &loadedChart();
// A chart has loaded; an empty LoadedChart: none is open (a number that found no admission, the patient
// list or the scan choosing another, the station left).
void setLoadedChart(const LoadedChart &chart);
// A chart is loading: the steps of its load read it through loadedChart(), but it is not open, and
// nothing is written for it (chartToWrite refuses) until openLoadedChart() says the whole load succeeded.
// A load that fails sets an empty chart instead, so a half-loaded chart is never written for.
void beginChartLoad(const LoadedChart &chart);
void openLoadedChart();

// The account an admission is billed to, as every paper names it: its number (the patient's hospital
// number when it has none), and its company, or "PERSONAL" when the number is the patient's own.
struct AccountName {
    QString number;
    QString company;
};
AccountName accountName(const QString &accountNumber, const QString &company, const QString &hospitalNumber);

class ChartToWrite;

// The one door of every write and send for the patient, passed before any gate, number or statement: it
// answers the open chart, or tells the nurse why nothing can be written for a patient and answers none.
// Nothing is written when no chart is open (none chosen yet, the chosen one failed to load or is still
// loading), nor from a window opened for a chart that the main window has left since: such a window still
// shows the patient it was opened for. `window` is the window whose event writes; the main window's tabs
// are emptied at every chart and so always belong to the open one.
std::optional<ChartToWrite> chartToWrite(forms::Form &window);

// The door of a paper about the open chart's patient (the requests processed for the chart, its posted
// medicines and supplies), wherever the paper is chosen, the patient list included: it answers the open
// chart, or tells the nurse that no chart is open and answers none, so that no paper prints with blank
// patient lines.
std::optional<LoadedChart> chartToPrint();

// The open chart as the door handed it to a write. Only the door makes one, and every writer for the
// patient (the guarded writes, the admission's lock, each data module's save and send) takes it instead of
// an admission number: a write that did not pass the door does not compile. The writer takes the
// admission from here.
class ChartToWrite {
public:
    const QString &idNum() const { return m_chart.idNum; }
    const QString &hospNum() const { return m_chart.hospNum; }
    const QString &patient() const { return m_chart.patient; }

private:
    friend std::optional<ChartToWrite> chartToWrite(forms::Form &window);
    explicit ChartToWrite(const LoadedChart &chart) : m_chart(chart) {}
    LoadedChart m_chart;
};

// What the program keeps of the open chart besides the main window's header boxes: set when a chart
// loads, read by the windows that charge, assess, request and print for it.
extern QString strAttendingDoctor1; // attending doctor 1's code; the requesting-doctor dialog proposes it
extern QString strRoomClassID;      // the room's rate class; empty means incomplete admission records
extern QString strRoomRate;         // the room's rate, as text
extern QString strAccountCompany;   // the account's company, or "PERSONAL"
extern QString strMembership;       // the PhilHealth membership; empty when none
extern QString strAdmissionType;
extern QString strPatientAddress;   // the patient master's complete address
extern QString strPatientName;      // first, middle and last name
extern QString strDietID;           // the admission's diet as last read from the database
// "SCANNED" while the open chart is the one the bar-code scan chose, else empty; every vital-signs
// reading is saved with it.
extern QString strScanMark;

// The admission number last taken from the bar-code scan box (also one refused).
extern QString strScannedAdmission;

// The scan accepted this admission: strScanMark becomes "SCANNED" for the chart that opens next.
void markChartScanned(const QString &idNum);
// A chart is opening: the scan mark stays only when the scan has just chosen this admission, so a chart
// opened any other way (from the list, again later) saves its readings unmarked.
void settleScanMark(const QString &openingIdNum);

// One flag per chart tab and result sub-tab: raised when a patient is chosen, lowered by the tab's
// handler once it has loaded, so that each tab loads once per chosen patient.
extern bool blnReloadXray;
extern bool blnReloadClinicalSummary;
extern bool blnReloadORSchedule;
extern bool blnReloadUltrasound;
extern bool blnReloadCT;
extern bool blnReloadLab;
extern bool blnReloadHeart;
extern bool blnReloadPT;
extern bool blnReloadNuclear;
extern bool blnReloadPulmonary;
extern bool blnReloadNeuro;
extern bool blnReloadMRI;

// Raises all twelve: a patient was chosen.
void raiseChartReloadFlags();

} // namespace caretide
