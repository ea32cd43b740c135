/*
 * Shows one page of a laid-out report as a widget, scaled by the zoom and the screen's logical DPI
 * inside a fixed border, and offers assistive tools the page's text as a read-only document.
 * show() keeps the report, the pages and the page number, resizes the widget, reads the page's
 * text and its spans, and tells assistive tools when the page or its text changed. placeOf() and
 * offsetAt() translate between offsets in that text and widget pixels through characterEdges(),
 * which measures each text with the same font as drawing. The accessible interface answers through
 * them and through the caret kept in the view, and paintEvent() draws the paper by scaling the
 * painter with the same factor.
 */
#include "platform/reports/ReportPageView.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportLayout.h"
#include "platform/reports/ReportRender.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>

namespace caretide::reports {

namespace {

// The page to assistive tools: a read-only document of several lines, whose text is the page's.
class PageDocumentAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageDocumentAccessible(PageView *view) : QAccessibleWidget(view, QAccessible::Document) {}

    // The name is the report's title and the description is the "Page n of m" line, so a reader
    // can announce which page is open.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return view()->title();
        if (t == QAccessible::Description)
            return view()->pageShown();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }
    // Without answering for TextInterface, tools would see the document role but could not read
    // its characters.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Nothing of a paper is selected: it is read, not edited.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    // The caret lives in the view, so it outlasts this interface and is reset by show() when the
    // page changes.
    int cursorPosition() const override { return view()->caret(); }
    void setCursorPosition(int position) override { view()->setCaret(position); }
    // Offsets out of range are clamped, not refused: asking for (-5, 1000) on a 12-character page
    // gives all 12, and an end before the start gives an empty string.
    QString text(int startOffset, int endOffset) const override
    {
        const QString &all = view()->reading().text;
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(view()->reading().text.size()); }
    // Widget coordinates are turned into screen coordinates, as the interface reports them; an
    // offset in no span gives an empty rect.
    QRect characterRect(int offset) const override
    {
        const QRect place = view()->placeOf(offset, offset + 1);
        return place.isEmpty() ? QRect() : QRect(view()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint &point) const override { return view()->offsetAt(view()->mapFromGlobal(point)); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        const QRect place = view()->placeOf(startIndex, endIndex);
        // A scroll area holds its widget inside a viewport, so the area is the view's grandparent;
        // a view outside a scroll area does not scroll.
        auto *area = view()->parentWidget() ? qobject_cast<QScrollArea *>(view()->parentWidget()->parentWidget()) : nullptr;
        // Margins of half the place's size plus 20 pixels keep the whole place and a little around
        // it in sight.
        if (area && !place.isEmpty())
            area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 20, place.height() / 2 + 20);
    }
    // One run of plain text: a paper's emphasis is not told.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    PageView *view() const { return static_cast<PageView *>(widget()); }
};

// Registered for every object; returning null for anything but a PageView leaves other widgets to
// the toolkit's own interfaces.
QAccessibleInterface *pageDocumentInterface(const QString &, QObject *object)
{
    auto *view = dynamic_cast<PageView *>(object);
    return view ? new PageDocumentAccessible(view) : nullptr;
}

// Where each character of a text of the page is drawn, in points from the paper's corner: the left edge
// of character i is at edges[i], the text's right end at edges.back().
std::vector<double> characterEdges(const LaidOutReport &pages, const PageText &t)
{
    // Advances come in tenths of a point and are divided by 10, so a 300-unit advance is 30 points
    // on the paper.
    const QFontMetricsF metrics(pageFont(pages.fontFamily, t.style)); // in tenths of a point, as drawn
    const double whole = metrics.horizontalAdvance(t.text) / 10;
    // A right or centered text starts where its measured width leaves it: a 20-point text centered
    // in a 50-point box at 100 starts at 115.
    double left = t.rect.left();
    if (t.align == Align::Right)
        left = t.rect.right() - whole;
    else if (t.align == Align::Center)
        left += (t.rect.width() - whole) / 2;
    std::vector<double> edges;
    edges.reserve(static_cast<size_t>(t.text.size()) + 1);
    // Each prefix is measured whole, so kerning between characters is counted; i runs to the full
    // length, giving size + 1 edges.
    for (qsizetype i = 0; i <= t.text.size(); ++i)
        edges.push_back(left + metrics.horizontalAdvance(t.text.left(i)) / 10);
    return edges;
}

} // namespace

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    // The factory is installed once per process, however many views are made.
    static const bool installed = [] {
        QAccessible::installFactory(pageDocumentInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // An interface the toolkit made while this was a bare widget under construction makes way for the
    // document's.
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(this); face && !dynamic_cast<PageDocumentAccessible *>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    setAutoFillBackground(false);
    // Tab and click both give focus, which paintEvent shows with a frame.
    setFocusPolicy(Qt::StrongFocus);
}

// A 595-point page at 100% on a 96 DPI screen is 595 × 96 / 72 ≈ 793 pixels, plus the border on
// both sides.
int PageView::widthAt(const LaidOutReport &pages, int zoom) const
{
    return static_cast<int>(pages.pageSize().width() * zoom / 100.0 * logicalDpiX() / 72.0) + 2 * Border;
}

void PageView::show(std::shared_ptr<Report> report, const LaidOutReport *pages, int page, int zoom)
{
    // Compared before the members are overwritten, to tell whether another report, layout or page
    // is now shown.
    const bool turned = pages != m_pages || page != m_page || report != m_report;
    m_report = std::move(report);
    m_pages = pages;
    m_page = page;
    // Pixels per point; the same factor places the paper, the character rects and the painter's
    // scale.
    m_scale = zoom / 100.0 * logicalDpiX() / 72.0;
    const QSizeF size = pages ? pages->pageSize() * m_scale : QSizeF(0, 0);
    setFixedSize(size.toSize() + QSize(2 * Border, 2 * Border));
    update();
    // Read again each time: the spans point into the pages shown now, which a report filled again lays
    // out anew.
    const QString before = m_reading.text;
    // A page number past the end reads as an empty page.
    m_reading = m_pages && m_page < static_cast<int>(m_pages->pages.size()) ? m_pages->pages[static_cast<size_t>(m_page)].reading()
                                                                             : PageReading();
    // Same page and same text: the caret stays where the reader put it and no events are sent.
    if (!turned && m_reading.text == before)
        return;
    m_caret = 0;
    // A reader told of the new page reads it from its top.
    QAccessibleTextUpdateEvent text(this, 0, before, m_reading.text);
    QAccessible::updateAccessibility(&text);
    // The description carries the page number, so it is announced as changed too.
    QAccessibleEvent told(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&told);
}

QString PageView::title() const
{
    // Simplified, so a title of only blanks counts as empty and the window's title is used.
    const QString title = m_pages ? m_pages->title.simplified() : QString();
    return title.isEmpty() ? window()->windowTitle() : title;
}

QString PageView::pageShown() const
{
    const int count = m_pages ? static_cast<int>(m_pages->pages.size()) : 0;
    // Pages are counted from 1 for the reader; with no pages the description is empty.
    return count == 0 ? QString() : QStringLiteral("Page %1 of %2").arg(m_page + 1).arg(count);
}

void PageView::setCaret(int offset)
{
    // The caret may sit after the last character but never outside the text.
    m_caret = std::clamp(offset, 0, static_cast<int>(m_reading.text.size()));
    QAccessibleTextCursorEvent moved(this, m_caret);
    QAccessible::updateAccessibility(&moved);
}

QRect PageView::placeOf(qsizetype from, qsizetype to) const
{
    if (!m_pages || m_reading.spans.empty())
        return {};
    // The text the offset falls in, or the one before the blanks or line break it falls on.
    auto span = std::upper_bound(m_reading.spans.begin(), m_reading.spans.end(), from,
                                  [](qsizetype offset, const PageReading::Span &p) { return offset < p.start; });
    // upper_bound needs the spans ordered by start and finds the first span starting after from,
    // so the one before it holds from; an offset before the first span has no place.
    if (span == m_reading.spans.begin())
        return {};
    --span;
    const std::vector<double> edges = characterEdges(*m_pages, *span->source);
    const auto last = static_cast<qsizetype>(edges.size()) - 1;
    // Offsets past the span's end, on the blanks or break before the next text, stay at its right
    // end; to is measured within from's span.
    const auto edge = [&](qsizetype offset) { return edges[static_cast<size_t>(std::clamp<qsizetype>(offset - span->start, 0, last))]; };
    const QRectF &line = span->source->rect;
    const double left = edge(from);
    // At least one point wide, so a caret with from equal to to still gets a visible rect.
    const double right = std::max(edge(to), left + 1);
    return QRectF(Border + left * m_scale, Border + line.top() * m_scale, (right - left) * m_scale, line.height() * m_scale).toAlignedRect();
}

int PageView::offsetAt(const QPoint &point) const
{
    if (!m_pages)
        return -1;
    // The reverse of placeOf: widget pixels back to points on the paper.
    const QPointF at((point.x() - Border) / m_scale, (point.y() - Border) / m_scale);
    for (const PageReading::Span &span : m_reading.spans) {
        const QRectF &line = span.source->rect;
        // Rows are half-open, so a point on the line two texts share belongs to the lower one.
        if (at.y() < line.top() || at.y() >= line.bottom())
            continue;
        const std::vector<double> edges = characterEdges(*m_pages, *span.source);
        // The first span and character whose edges enclose x win; a point past a text's right end
        // or between texts matches none.
        for (size_t i = 0; i + 1 < edges.size(); ++i)
            if (at.x() >= edges[i] && at.x() < edges[i + 1])
                return static_cast<int>(span.start + static_cast<qsizetype>(i));
    }
    return -1;
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The dark fill is what shows in the border around the paper.
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (!m_pages || m_pages->pages.empty())
        return;
    const QSizeF size = m_pages->pageSize() * m_scale;
    if (hasFocus()) {
        // The keys are on the page: white under black dots in the border around it.
        const QRectF frame(QPointF(Border / 2.0, Border / 2.0), size + QSizeF(Border, Border));
        // The frame sits halfway into the border, outside the paper, so it never covers the page.
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(frame);
    }
    painter.fillRect(QRectF(QPointF(Border, Border), size), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // From here the painter works in points from the paper's corner, so paintPage needs to know
    // nothing of zoom or DPI.
    painter.translate(Border, Border);
    painter.scale(m_scale, m_scale);
    paintPage(painter, *m_pages, m_page);
}

// Repainted so the focus frame appears; focusOutEvent removes it the same way.
void PageView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void PageView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace caretide::reports
