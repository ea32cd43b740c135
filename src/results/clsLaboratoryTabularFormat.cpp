#include "results/clsLaboratoryTabularFormat.h"

#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"
#include "results/results_data.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace caretide {

namespace {

constexpr int ExamWidth = 3500;
constexpr int NormalValuesWidth = 2000;
constexpr int DayWidth = 800;
constexpr int FirstDayColumn = 2;
constexpr unsigned int TableColor = 0xC0C0FF;

// One value of a test, as the statement gives it.
struct TestValue {
    QString section;
    QString exam;
    QVariant normalValue;
    QString labExamID;
    std::optional<QDate> day;
    QString result;
};

// A line of the table: a section's heading, or a test with its values by day.
struct TableLine {
    QString name; // column 0
    QString normalValue;
    QString labExamID;
    std::vector<QString> days;
    bool heading = false;
};

// A value as the table shows it: a plain number in its shortest form ("5.20" reads 5.2), anything else
// as reported ("1+", "Negative", "<0.01").
QString valueText(const QVariant &value)
{
    if (isNumber(value))
        return CStr(value);
    static const QRegularExpression plainNumber(QStringLiteral(R"(^-?(\d+\.?\d*|\.\d+)$)"));
    const QString text = Trim(textOf(value));
    return plainNumber.match(text).hasMatch() ? CStr(text.toDouble()) : text;
}

std::vector<TestValue> readValues(db::Recordset &rows)
{
    std::vector<TestValue> values;
    values.reserve(static_cast<size_t>(rows.recordCount()));
    for (; !rows.eof(); rows.moveNext()) {
        TestValue v;
        v.section = textOf(rows.value(QStringLiteral("Section")));
        v.exam = textOf(rows.value(QStringLiteral("Exam")));
        v.normalValue = rows.value(QStringLiteral("NormalValue"));
        v.labExamID = textOf(rows.value(QStringLiteral("LabExamID")));
        const QVariant resulted = rows.value(QStringLiteral("Resultdate"));
        if (!resulted.isNull())
            v.day = CDate(resulted).date();
        v.result = valueText(rows.value(QStringLiteral("result")));
        values.push_back(std::move(v));
    }
    return values;
}

// The days the table has columns for: the span the statement gives, and every day a value was
// reported on besides, so that no value is left out for want of its column.
std::vector<QDate> tableDays(const std::optional<QDate> &start, int dayCount, const std::vector<TestValue> &values)
{
    std::set<QDate> days;
    if (start && start->isValid())
        for (int i = 0; i < dayCount; ++i)
            days.insert(start->addDays(i));
    for (const TestValue &v : values)
        if (v.day && v.day->isValid())
            days.insert(*v.day);
    return {days.begin(), days.end()};
}

// The lines in order: each section's heading, then its tests; consecutive values of one test share a
// line, and the values of one test and day are joined by ", ".
std::vector<TableLine> tableLines(const std::vector<TestValue> &values, const std::vector<QDate> &days)
{
    std::vector<TableLine> lines;
    QString section;
    bool headingWritten = false;
    bool inTest = false; // the last line is a test the next value may continue
    QString previousExam;
    for (size_t i = 0; i < values.size(); ++i) {
        const TestValue &v = values[i];
        if (i == 0 || Trim(v.section) != Trim(section)) {
            section = v.section;
            headingWritten = false;
        }
        if (!headingWritten) {
            TableLine heading;
            heading.name = Trim(v.section);
            heading.heading = true;
            heading.days.resize(days.size());
            lines.push_back(std::move(heading));
            headingWritten = true;
            inTest = false; // a new section starts its own lines, even for a test of the same name
        }
        const bool continues = inTest && v.exam == previousExam;
        if (!continues) {
            TableLine test;
            test.name = u' ' + v.exam;
            test.normalValue = textOf(v.normalValue);
            test.labExamID = v.labExamID;
            test.days.resize(days.size());
            lines.push_back(std::move(test));
            previousExam = v.exam;
            inTest = true;
        }
        TableLine &line = lines.back();
        if (continues)
            line.normalValue = Trim(textOf(v.normalValue));
        if (!v.day || v.result.isEmpty())
            continue;
        const auto at = std::lower_bound(days.begin(), days.end(), *v.day);
        QString &cell = line.days[static_cast<size_t>(at - days.begin())];
        cell = cell.isEmpty() ? v.result : Trim(cell) + QStringLiteral(", ") + v.result;
    }
    return lines;
}

// The table's frame: its columns and widths, two fixed columns, and the hidden column of IDs.
void layOut(controls::FlexGrid &grid, int dayCount, int rows)
{
    grid.Clear();
    const int cols = dayCount + 3;
    grid.setCols(cols);
    grid.setRows(rows);
    grid.setFixedCols(2);
    grid.setColWidth(0, ExamWidth);
    grid.setColWidth(1, NormalValuesWidth);
    for (int c = FirstDayColumn; c < cols - 1; ++c)
        grid.setColWidth(c, DayWidth);
    grid.setColWidth(cols - 1, 0);
}

// Day columns without a value in any row are hidden.
void hideEmptyDays(controls::FlexGrid &grid)
{
    for (int c = FirstDayColumn; c < grid.Cols(); ++c) {
        bool empty = true;
        for (int r = 1; r < grid.Rows() && empty; ++r)
            empty = grid.TextMatrix(r, c).isEmpty();
        if (empty)
            grid.setColWidth(c, 0);
    }
}

} // namespace

void clsLaboratoryTabularFormat::Load_Results(controls::FlexGrid &Grid)
{
    // Emptied before anything is read, so that a failure never leaves another admission's table.
    layOut(Grid, 0, 3);
    hideEmptyDays(Grid);

    const QString admission = Trim(m_admissionNumber);
    std::optional<QDate> start;
    int dayCount = 0;
    db::Recordset span = labResultDays(admission);
    if (!span.eof()) {
        dayCount = std::max(0, static_cast<int>(CInt(span.value(QStringLiteral("maxcol")))));
        const QVariant startDate = span.value(QStringLiteral("StartDate"));
        if (!startDate.isNull())
            start = CDate(startDate).date();
    }
    db::Recordset rows = labResultValues(admission);
    const std::vector<TestValue> values = readValues(rows);

    if (values.empty()) {
        // No result: the frame alone, with no headings and every day hidden.
        layOut(Grid, dayCount, 3);
        hideEmptyDays(Grid);
        return;
    }

    const std::vector<QDate> days = tableDays(start, dayCount, values);
    const std::vector<TableLine> lines = tableLines(values, days);
    const int cols = static_cast<int>(days.size()) + 3;
    layOut(Grid, static_cast<int>(days.size()), static_cast<int>(lines.size()) + 1);
    Grid.setTextMatrix(0, 0, QStringLiteral("             EXAMINATION"));
    Grid.setTextMatrix(0, 1, QStringLiteral("NORMAL VALUES"));
    for (size_t d = 0; d < days.size(); ++d)
        Grid.setTextMatrix(0, FirstDayColumn + static_cast<int>(d), days[d].toString(QStringLiteral("MM/dd/yy")));
    const QColor background = forms::vbColor(TableColor);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TableLine &line = lines[i];
        const int row = static_cast<int>(i) + 1;
        Grid.setTextMatrix(row, 0, line.name);
        Grid.setCellFontBold(row, 0, line.heading);
        Grid.setTextMatrix(row, 1, line.normalValue);
        for (size_t d = 0; d < line.days.size(); ++d)
            Grid.setTextMatrix(row, FirstDayColumn + static_cast<int>(d), line.days[d]);
        Grid.setTextMatrix(row, cols - 1, line.labExamID);
        for (int c = FirstDayColumn; c < cols; ++c)
            Grid.setCellBackColor(row, c, background);
    }
    hideEmptyDays(Grid);
}

} // namespace caretide
