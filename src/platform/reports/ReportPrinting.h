#pragma once

#include "platform/reports/ReportPages.h"

#include <QString>

class QWidget;

namespace caretide::reports {

// Where printed reports go. The program prints on the workstation's printers; tests install a sink that
// writes each printout to a PDF file instead and records how it was asked for.
class PrintSink {
public:
    enum class Outcome { Printed, NoPrinter, Cancelled };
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

} // namespace caretide::reports
