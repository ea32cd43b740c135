#pragma once

#include "platform/reports/ReportPages.h"

class QPainter;
class QPagedPaintDevice;

namespace caretide::reports {

// Draws one page; the painter's units are points from the paper's top left corner.
void paintPage(QPainter &painter, const LaidOutReport &report, int index);

// Draws every page on a paged device (a printer or a PDF writer) set to the report's paper; raises
// ReportError when the device can't be drawn on.
void paintPages(const LaidOutReport &report, QPagedPaintDevice &device, const QString &deviceName);

// Writes the pages to a PDF file; raises ReportError when it can't.
void writePdf(const LaidOutReport &report, const QString &path);

} // namespace caretide::reports
