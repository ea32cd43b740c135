#pragma once

#include "platform/reports/ReportPages.h"

#include <QString>
#include <functional>

class QWidget;

namespace caretide::reports {

class Report;

// Where printed reports go. The program prints on the workstation's printers; tests install a sink that
// writes each printout to a PDF file instead and records how it was asked for.
class PrintSink {
public:
    // Refused: the print rule stopped the print before it reached a sink (sinks never answer it).
    enum class Outcome { Printed, NoPrinter, Cancelled, Refused };
    virtual ~PrintSink() = default;
    // To the default printer, with no dialog and the printer's own settings.
    virtual Outcome printDirect(const LaidOutReport &report) = 0;
    // After the print dialog, where the user picks the printer and the pages.
    virtual Outcome printWithDialog(const LaidOutReport &report, QWidget *parent) = 0;
};

// Installs a sink (nullptr restores the workstation's printers); the caller keeps ownership.
void setPrintSink(PrintSink *sink);
PrintSink &printSink();

// What the nurse is told when there is no printer to print on.
QString noPrinterMessage();
// Tells it, as a plain notice, with `more` after the sentence.
void tellNoPrinter(const QString &more = QString());

// The program's rule on who may print which paper, named by its template's path. It is asked with `tell`
// at the moment a report goes to paper, whoever prints it (the viewer's print button, a direct print, a
// window printing its own result), and answers false to stop the print, having told the user why; and
// without `tell` where a window decides whether to offer printing at all. Unset, every paper prints.
using PrintRule = std::function<bool(const QString &templatePath, bool tell)>;
void setPrintRule(PrintRule rule);
// Whether the paper of this template may be printed now, telling nothing.
bool printAllowed(const QString &templatePath);

// Every printout goes through here: the rule first, then the sink, straight to the default printer or
// after the print dialog. The caller tells a missing printer (tellNoPrinter), as it goes on differently.
enum class PrintMode { Direct, WithDialog };
PrintSink::Outcome printReport(Report &report, PrintMode mode, QWidget *parent = nullptr);
// Straight to the default printer: true when it got there; a missing printer is told here.
bool printDirectly(Report &report);

} // namespace caretide::reports
