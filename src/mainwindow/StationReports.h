#pragma once

namespace caretide {

// While true, the patient list's Reports menu offers the spreadsheet export before it shows an income
// report. Raised by the first patient-list load in an installation whose client name is "BVN", and
// never lowered.
extern bool blnOfferExport;

// Where a station report is started; each place runs the reports with its small differences.
enum class ReportPlace {
    PatientListMenu, // the patient list's Reports menu (the income reports may offer the export)
    HiddenMenu,      // the patient list's second, hidden set of report entries (no export offer)
    ChartGrid,       // the main window's report grid (no export offer)
    ChartLabel,      // the main window's hidden report labels
};

// Runs the station report of the number: its right, its dates, the statement it runs first, its
// template with its values, and the viewer. Numbers no report has do nothing.
void Run_StationReport(int reportType, ReportPlace place);

// The pending requests of the current station, or of every station.
void Run_PendingRequestsReport(bool allStations);

// Back to the state at program start (tests).
void resetStationReports();

} // namespace caretide
