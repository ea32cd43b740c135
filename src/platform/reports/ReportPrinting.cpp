#include "platform/reports/ReportPrinting.h"

#include "platform/forms/MsgBox.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportRender.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace caretide::reports {

namespace {

class WorkstationPrinters final : public PrintSink {
public:
    Outcome printDirect(const LaidOutReport &report) override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return Outcome::NoPrinter;
        QPrinter printer(info, QPrinter::HighResolution);
        return print(report, printer);
    }

    Outcome printWithDialog(const LaidOutReport &report, QWidget *parent) override
    {
        if (QPrinterInfo::availablePrinters().isEmpty())
            return Outcome::NoPrinter;
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(report.title);
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, static_cast<int>(report.pages.size()));
        if (dialog.exec() != QDialog::Accepted)
            return Outcome::Cancelled;
        if (printer.printRange() == QPrinter::PageRange) {
            LaidOutReport range = report;
            range.pages.clear();
            for (int p = printer.fromPage(); p <= printer.toPage() && p <= static_cast<int>(report.pages.size()); ++p)
                range.pages.push_back(report.pages[static_cast<size_t>(p - 1)]);
            return print(range, printer);
        }
        return print(report, printer);
    }

private:
    static Outcome print(const LaidOutReport &report, QPrinter &printer)
    {
        printer.setDocName(report.title);
        printer.setFullPage(true);
        paintPages(report, printer, QStringLiteral("the printer \"%1\"").arg(printer.printerName()));
        return Outcome::Printed;
    }
};

PrintSink *current = nullptr;

PrintRule &rule()
{
    static PrintRule installed; // set while other files are still being initialised
    return installed;
}

} // namespace

void setPrintSink(PrintSink *sink)
{
    current = sink;
}

PrintSink &printSink()
{
    static WorkstationPrinters printers;
    return current ? *current : printers;
}

QString noPrinterMessage()
{
    return QStringLiteral("No printer is set up on this computer, so the report was not printed.");
}

void tellNoPrinter(const QString &more)
{
    MsgBox(noPrinterMessage() + more, vbExclamation, QStringLiteral("Notification!"));
}

void setPrintRule(PrintRule printRule)
{
    rule() = std::move(printRule);
}

bool printAllowed(const QString &templatePath)
{
    return !rule() || rule()(templatePath, false);
}

PrintSink::Outcome printReport(Report &report, PrintMode mode, QWidget *parent)
{
    if (rule() && !rule()(report.reportTemplate().path, true))
        return PrintSink::Outcome::Refused;
    const LaidOutReport &pages = report.pages();
    return mode == PrintMode::Direct ? printSink().printDirect(pages) : printSink().printWithDialog(pages, parent);
}

bool printDirectly(Report &report)
{
    const PrintSink::Outcome outcome = printReport(report, PrintMode::Direct);
    if (outcome == PrintSink::Outcome::NoPrinter)
        tellNoPrinter();
    return outcome == PrintSink::Outcome::Printed;
}

} // namespace caretide::reports
