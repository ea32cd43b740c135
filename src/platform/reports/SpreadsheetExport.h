#pragma once

#include <QString>

namespace caretide::reports {

class Report;

// Writes the report's rows to a spreadsheet workbook under exactly the given file name: a row of
// column headings, then one row per row of the report, numbers as numbers and dates as dates in the
// columns' formats. Raises ReportError (or DbError while reading the data) when it can't.
void exportSpreadsheet(Report &report, const QString &path);

} // namespace caretide::reports
