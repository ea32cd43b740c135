#pragma once

#include "platform/controls/CommonDialog.h"
#include "platform/reports/ReportPrinting.h"
#include "support/Recorded.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <map>
#include <optional>
#include <vector>

class QAccessibleInterface;
class QWidget;

namespace caretide::test {

// Prints to PDF files instead of printers, and records each printout; noPrinter makes it a workstation
// without a printer.
class PdfPrinter : public reports::PrintSink {
public:
    struct Printout {
        bool direct = false;
        QString pdf;   // the file written
        int pages = 0;
    };

    PdfPrinter();
    ~PdfPrinter() override;

    bool noPrinter = false;
    const Recorded<Printout> &printouts() const { return m_printouts; }
    // The text of the last printout, read back from its PDF.
    QString lastText() const;

    Outcome printDirect(const reports::LaidOutReport &report) override;
    Outcome printWithDialog(const reports::LaidOutReport &report, QWidget *parent) override;

private:
    Outcome print(const reports::LaidOutReport &report, bool direct);
    QTemporaryDir m_dir;
    Recorded<Printout> m_printouts;
};

// Answers the common dialogs from a script: a file name, or a cancel. A dialog without an answer is
// cancelled and marked unscripted.
class ScriptedFileDialogs : public controls::CommonDialogHandler {
public:
    struct Shown {
        QString filter;
        QString fileName; // what the dialog offered
        QString title;
        bool scripted = false;
    };

    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;

    void choose(const QString &file) { m_answers.push_back(file); }
    void cancel() { m_answers.push_back(std::nullopt); }
    const Recorded<Shown> &shown() const { return m_shown; }

    std::optional<QString> showSave(const controls::CommonDialog &dialog) override;

private:
    std::deque<std::optional<QString>> m_answers;
    Recorded<Shown> m_shown;
};

// The text of a PDF file as pdftotext reads it (laid out as on the page, ligatures as their letters).
QString pdfText(const QString &pdf);

// The lines of each page of a printout's text (pdfText), as the eye reads them: blanks within a line run
// together, empty lines left out.
std::vector<QStringList> printedPages(const QString &text);

// The object a screen reader reads when the window comes up: the one with the focus in it.
QAccessibleInterface *focusedInterface(QWidget *window);

// A document read as a screen reader reads it: line by line from its top through its text interface,
// blanks within a line run together, empty lines left out. Nothing when it has no text interface.
QStringList readAloud(QAccessibleInterface *document);

// The cells of the first sheet of a spreadsheet workbook, by reference ("A1"): numbers as their number
// text, texts as themselves, each with the number format of its cell ("" for none).
struct Cell {
    QString value;
    bool isNumber = false;
    QString format;
};
std::map<QString, Cell> readWorkbook(const QString &file);

} // namespace caretide::test
