#include "platform/reports/ReportRender.h"

#include "platform/reports/ReportError.h"
#include "platform/reports/ReportLayout.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace caretide::reports {

namespace {

Qt::Alignment qtAlign(Align a)
{
    return a == Align::Right ? Qt::AlignRight : a == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

void paintPage(QPainter &painter, const LaidOutReport &report, int index)
{
    const Page &page = report.pages.at(static_cast<size_t>(index));
    painter.save();
    QPen pen(Qt::black);
    pen.setWidthF(0.5);
    painter.setPen(pen);
    for (const PageRule &rule : page.rules)
        painter.drawLine(rule.line);
    // Texts are drawn in tenths of a point, the units in which they were measured.
    painter.scale(0.1, 0.1);
    for (const PageText &t : page.texts) {
        painter.setFont(pageFont(report.fontFamily, t.style));
        const QRectF rect(t.rect.left() * 10, t.rect.top() * 10, t.rect.width() * 10, t.rect.height() * 10);
        painter.drawText(rect, static_cast<int>(qtAlign(t.align) | Qt::AlignTop | Qt::TextSingleLine), t.text);
    }
    painter.restore();
}

static QPageLayout pageLayoutOf(const LaidOutReport &report)
{
    const QPageSize size(report.setup.paper == PageSetup::Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
    return QPageLayout(size, report.setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void paintPages(const LaidOutReport &report, QPagedPaintDevice &device, const QString &deviceName)
{
    device.setPageLayout(pageLayoutOf(report));
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(reporterrors::PrintFailed, QStringLiteral("The report could not be sent to %1.").arg(deviceName));
    // Points from the paper's corner, whatever the device's resolution.
    const double scale = device.logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            throw ReportError(reporterrors::PrintFailed, QStringLiteral("The report could not be sent to %1.").arg(deviceName));
        paintPage(painter, report, static_cast<int>(i));
    }
    if (!painter.end())
        throw ReportError(reporterrors::PrintFailed, QStringLiteral("The report could not be sent to %1.").arg(deviceName));
}

void writePdf(const LaidOutReport &report, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(reporterrors::ExportFailed,
                          QStringLiteral("The report could not be written to \"%1\": %2.").arg(path, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Caretide"));
        writer.setResolution(720);
        paintPages(report, writer, QStringLiteral("\"%1\"").arg(path));
    }
    file.close();
}

} // namespace caretide::reports
