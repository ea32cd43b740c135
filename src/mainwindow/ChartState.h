#pragma once

#include <QString>
#include <functional>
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
    // Where the admission lay when the chart loaded: every write checks again, under the admission's lock,
    // that it still lies there (its station always, its room where the write depends on the room).
    QString room;    // the room's ID, as the header shows it
    QString station; // the room's station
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

// Another terminal has changed the open chart's admission so that nothing can be written for it any more
// (discharged, moved to another station, renumbered or cancelled): the chart closes at once, so that no
// window writes for it again, and the main window goes back to the patient list (what it does is set by
// onChartLeft). Nothing happens for an admission that is not the open chart's.
void leaveChangedChart(const QString &idNum);
void onChartLeft(std::function<void()> goBackToThePatientList);

// What this station itself does to the open chart's admission, which the chart then remembers: a room
// transfer made here (the chart shows the new room, and the writes that follow are held to it), a
// discharge made here (the orders the nurse left unsent are still sent from the chart, as the discharge's
// chart reset does).
void chartMovedHere(const QString &room, const QString &station);
void chartDischargedHere();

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
// Whether the chart the window was opened for is still open (the door would hand it back), told to
// nobody: a window that opened another for the chart closes once that one has left the chart.
bool chartStillOpenFor(forms::Form &window);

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
    const QString &room() const { return m_chart.room; }
    const QString &station() const { return m_chart.station; }
    // This station discharged the patient from this chart (chartDischargedHere).
    bool dischargedHere() const { return m_dischargedHere; }

private:
    friend std::optional<ChartToWrite> chartToWrite(forms::Form &window);
    ChartToWrite(const LoadedChart &chart, bool dischargedHere) : m_chart(chart), m_dischargedHere(dischargedHere) {}
    LoadedChart m_chart;
    bool m_dischargedHere;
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
