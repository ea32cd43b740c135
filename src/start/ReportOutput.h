#pragma once

#include <QString>
#include <QVariantList>
#include <memory>

namespace caretide {

namespace reports {
class Report;
}
namespace controls {
class CommonDialog;
}

// The one open report: set by Open_Report, released after a direct print, after an export, and when the
// viewer window unloads.
extern std::shared_ptr<reports::Report> objReport;

// The period chosen in the date dialog frmReport; both empty when it was closed or refused its dates.
extern QString strReportDateFrom;
extern QString strReportDateTo;

// Opens the template at the given path (the program's folder followed by "\Reports\" and its file name)
// into objReport and gives its parameter fields the values in order: fields beyond the values get none,
// values beyond the fields are ignored. The report reads its data through the shared connection.
void Open_Report(const QString &strReportPath, const QVariantList &varParameters);

// Gives the named subreport of the open report its values the same way.
void Open_SubReport(const QString &strSubReportName, const QVariantList &varParameters);

// Prints the open report at once on the default printer, or shows it in the viewer with the caption.
void Show_Report(bool ShowGroupTree, const QString &strCaption, bool DirectPrint);

// Offers to export the open report to a spreadsheet file; true when it was exported (the caller then
// shows nothing), false when the user chose to view it or gave no file name.
bool Export_Report(const QString &strTitle);

// The common dialog on which the export asks for the file: the patient list's dlgopen once that window
// hands it over (nullptr gives back the module's own).
void setExportDialog(controls::CommonDialog *dialog);
controls::CommonDialog &exportDialog();

// Back to the state at program start (tests).
void resetReportOutput();

} // namespace caretide
