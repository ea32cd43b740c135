#include "support/ReportTesting.h"

#include "platform/reports/ReportRender.h"

#include <QAccessible>
#include <QFile>
#include <QProcess>
#include <QWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace caretide::test {

PdfPrinter::PdfPrinter()
{
    reports::setPrintSink(this);
}

PdfPrinter::~PdfPrinter()
{
    reports::setPrintSink(nullptr);
}

reports::PrintSink::Outcome PdfPrinter::print(const reports::LaidOutReport &report, bool direct)
{
    // With noPrinter set nothing is written or recorded, so m_printouts counts only printouts that
    // succeeded.
    if (noPrinter)
        return Outcome::NoPrinter;
    Printout p;
    p.direct = direct;
    // Numbered from one by the printouts so far: the first is printout-1.pdf, the third
    // printout-3.pdf.
    p.pdf = m_dir.filePath(QStringLiteral("printout-%1.pdf").arg(m_printouts.size() + 1));
    p.pages = static_cast<int>(report.pages.size());
    reports::writePdf(report, p.pdf);
    m_printouts.push_back(p);
    return Outcome::Printed;
}

reports::PrintSink::Outcome PdfPrinter::printDirect(const reports::LaidOutReport &report)
{
    return print(report, true);
}

// The dialog's parent is ignored; both paths record the same way and differ only in the direct
// flag.
reports::PrintSink::Outcome PdfPrinter::printWithDialog(const reports::LaidOutReport &report, QWidget *)
{
    return print(report, false);
}

QString PdfPrinter::lastText() const
{
    return m_printouts.empty() ? QString() : pdfText(m_printouts.back().pdf);
}

ScriptedFileDialogs::ScriptedFileDialogs()
{
    controls::setCommonDialogHandler(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    controls::setCommonDialogHandler(nullptr);
}

std::optional<QString> ScriptedFileDialogs::showSave(const controls::CommonDialog &dialog)
{
    // Every showing is recorded, answered or not, so a test can check the title, filter and
    // suggested name even when its script ran out.
    Shown s{dialog.Filter, dialog.FileName, dialog.DialogTitle, !m_answers.empty()};
    m_shown.push_back(s);
    if (m_answers.empty())
        return std::nullopt;
    // Answers are used in the order they were queued; a queued nullopt is returned like an
    // exhausted queue but is counted as answered.
    const std::optional<QString> answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

namespace {

QByteArray run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // A timeout after 30 seconds counts as a failure, as does a nonzero exit; the failure does not
    // stop the test, and the caller gets an empty result.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

QByteArray member(const QString &file, const char *name)
{
    // unzip -p writes the archive member to standard output, which is what run returns.
    return run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QLatin1String(name)});
}

} // namespace

QString pdfText(const QString &pdf)
{
    // Ligatures read as their letters ("ﬁ" as "fi").
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}))
        .normalized(QString::NormalizationForm_KC);
}

namespace {

QStringList linesAsRead(const QString &text)
{
    QStringList lines;
    // simplified() collapses runs of whitespace, so lines laid out with padding compare as
    // single-spaced text, and blank lines are dropped.
    for (const QString &line : text.split(u'\n'))
        if (const QString read = line.simplified(); !read.isEmpty())
            lines << read;
    return lines;
}

} // namespace

std::vector<QStringList> printedPages(const QString &text)
{
    std::vector<QStringList> pages;
    // pdftotext separates pages with form feeds; a page with no nonblank line is skipped, so blank
    // pages do not count.
    for (const QString &page : text.split(u'\f', Qt::SkipEmptyParts))
        if (const QStringList lines = linesAsRead(page); !lines.isEmpty())
            pages.push_back(lines);
    return pages;
}

QAccessibleInterface *focusedInterface(QWidget *window)
{
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
    return top ? top->focusChild() : nullptr;
}

QStringList readAloud(QAccessibleInterface *document)
{
    QAccessibleTextInterface *text = document ? document->textInterface() : nullptr;
    QStringList heard;
    for (int at = 0; text && at < text->characterCount();) {
        int start = -1, end = -1;
        const QString line = text->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
        heard << linesAsRead(line);
        // Moves on by at least one character even if the interface reports no end, so the loop
        // always finishes.
        at = std::max(end, at + 1);
    }
    return heard;
}

std::map<QString, Cell> readWorkbook(const QString &file)
{
    // Shared texts, cell formats and number formats first: cells refer to them by number.
    QStringList shared;
    {
        QXmlStreamReader xml(member(file, "xl/sharedStrings.xml"));
        QString current;
        bool inItem = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                inItem = true;
                current.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("t") && inItem) {
                current += xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("si")) {
                shared << current;
                inItem = false;
            }
        }
    }
    // Seeded because a cell can use this format number without styles.xml declaring it.
    std::map<int, QString> numberFormats = {{14, QStringLiteral("mm-dd-yy")}};
    std::vector<int> cellFormats;
    {
        QXmlStreamReader xml(member(file, "xl/styles.xml"));
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            // Only xf elements inside cellXfs are collected: a cell's s attribute indexes that
            // list, and the xf entries of cellStyleXfs would shift the indexes.
            if (xml.isStartElement() && xml.name() == QLatin1String("numFmt"))
                numberFormats[xml.attributes().value(QLatin1String("numFmtId")).toInt()] = xml.attributes().value(QLatin1String("formatCode")).toString();
            else if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs"))
                inCellXfs = true;
            else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
                inCellXfs = false;
            else if (inCellXfs && xml.isStartElement() && xml.name() == QLatin1String("xf"))
                cellFormats.push_back(xml.attributes().value(QLatin1String("numFmtId")).toInt());
        }
    }
    std::map<QString, Cell> cells;
    QXmlStreamReader xml(member(file, "xl/worksheets/sheet1.xml"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("c"))
            continue;
        const QString ref = xml.attributes().value(QLatin1String("r")).toString();
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        const int style = xml.attributes().value(QLatin1String("s")).toInt();
        Cell cell;
        // Style 0 and styles whose number format is unknown leave format empty; for example s="2"
        // with cellFormats[2] == 14 gives "mm-dd-yy".
        if (style > 0 && style < static_cast<int>(cellFormats.size()) && numberFormats.count(cellFormats[static_cast<size_t>(style)]))
            cell.format = numberFormats[cellFormats[static_cast<size_t>(style)]];
        QString raw;
        // Collects v, or the t of an inline string, up to the cell's end tag.
        while (!(xml.isEndElement() && xml.name() == QLatin1String("c")) && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && (xml.name() == QLatin1String("v") || xml.name() == QLatin1String("t")))
                raw += xml.readElementText();
        }
        if (type == QLatin1String("s")) {
            // A shared-string cell holds an index into shared; an index out of range gives an
            // empty text.
            cell.value = shared.value(raw.toInt());
        } else if (type == QLatin1String("inlineStr") || type == QLatin1String("str")) {
            cell.value = raw;
        } else if (type == QLatin1String("b")) {
            // A boolean keeps its raw text and is not flagged as a number.
            cell.value = raw;
        } else {
            // Any other type, including none, is numeric; the value stays as its text and isNumber
            // tells the caller to read it as a number.
            cell.value = raw;
            cell.isNumber = true;
        }
        cells[ref] = cell;
    }
    return cells;
}

} // namespace caretide::test
