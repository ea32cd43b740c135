#pragma once

#include "platform/reports/ReportPages.h"
#include "platform/reports/ReportValues.h"

#include <QFont>
#include <vector>

namespace caretide::reports {

class ReportSection;
struct FilledData;

// Lays a filled report out into pages: the page header and footer on every page, the column headings at
// the top of every page of a list, groups with their headers and totals, the summary, and the subreports
// before or after the report's own rows.
LaidOutReport layoutReport(const ReportTemplate &t, const ReportContext &context, const ReportSection &main,
                           const FilledData &mainData, const std::vector<ReportSection> &subreports,
                           const std::vector<FilledData> &subreportData);

// The font of a text on the pages. Pages are measured and drawn in tenths of a point, so the font is
// sized in those units (a 9-point text is 90 units high).
QFont pageFont(const QString &family, const TextStyle &style);

} // namespace caretide::reports
