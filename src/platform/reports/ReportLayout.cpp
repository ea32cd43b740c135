#include "platform/reports/ReportLayout.h"

#include "platform/compat/Convert.h"
#include "platform/reports/Report.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>

namespace caretide::reports {

QFont pageFont(const QString &family, const TextStyle &style)
{
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.size * 10))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

namespace {

constexpr double CellPadding = 2;   // points inside each side of a column
// Figures stand to the right of their column; where the next column's text starts at its left edge, they
// keep this much more room, so that "98" and "Every 4 hours" never read as one.
constexpr double FigureGutter = 6;
constexpr double BandGap = 6;       // points between the page header or footer and the rows
constexpr double RuleHeight = 4;

// A running total of one <total>. Sums are kept in ten-thousandths, as the server keeps money, so that
// adding many amounts gives the exact centavo.
struct Accumulator {
    long long sum = 0;
    double bigSum = 0; // used once a sum no longer fits
    bool big = false;
    long long count = 0;
    QVariant minimum, maximum;

    void add(const QVariant &value)
    {
        if (value.isNull())
            return;
        ++count;
        if (minimum.isNull() || compareValues(value, minimum) < 0)
            minimum = value;
        if (maximum.isNull() || compareValues(value, maximum) > 0)
            maximum = value;
        bool ok = false;
        const double n = value.typeId() == QMetaType::QString ? 0 : value.toDouble(&ok);
        if (!ok)
            return;
        const double scaled = std::round(n * 10000);
        if (!big && std::fabs(scaled) < 9e17 && std::fabs(static_cast<double>(sum)) < 9e17) {
            sum += static_cast<long long>(scaled);
        } else {
            if (!big)
                bigSum = static_cast<double>(sum) / 10000;
            big = true;
            bigSum += n;
        }
    }
    double total() const { return big ? bigSum : static_cast<double>(sum) / 10000; }

    QVariant result(Total::Function f) const
    {
        switch (f) {
        case Total::Function::Sum: return total();
        case Total::Function::Count: return count;
        case Total::Function::Average: return count == 0 ? QVariant() : QVariant(total() / static_cast<double>(count));
        case Total::Function::Minimum: return minimum;
        case Total::Function::Maximum: return maximum;
        }
        return {};
    }
};

// The totals of one band, one accumulator per <total> line.
struct BandTotals {
    const Band *band = nullptr;
    std::vector<Accumulator> accumulators;
    std::vector<int> fields; // the data field of each total line, -1 for a line without one

    BandTotals(const Band &b, const FilledData &data) : band(&b), accumulators(b.lines.size())
    {
        for (const BandLine &l : b.lines)
            fields.push_back(l.total ? data.fieldIndex(l.total->column) : -1);
    }
    void add(const QVariantList &row)
    {
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i] >= 0)
                accumulators[i].add(row.at(fields[i]));
    }
    void reset() { accumulators.assign(accumulators.size(), Accumulator()); }
};

// One line of output before it is placed: its texts with their places across the page.
struct PendingLine {
    double height = 0;
    std::vector<PageText> texts; // rect.top() relative to the line
    bool rule = false;
};
using Block = std::vector<PendingLine>;

class Layouter {
public:
    Layouter(const ReportTemplate &t, const ReportContext &context) : m_t(t), m_context(context)
    {
        m_out.title = context.title;
        m_out.setup = t.page;
        m_out.fontFamily = t.fontFamily;
        const QSizeF size = t.page.size();
        m_left = t.page.margin;
        m_width = size.width() - 2 * t.page.margin;
    }

    LaidOutReport run(const ReportSection &main, const FilledData &mainData, const std::vector<ReportSection> &subs,
                      const std::vector<FilledData> &subData)
    {
        const QVariantList *firstRow = mainData.rows.empty() ? nullptr : &mainData.rows.front();
        // The page header and footer are measured once with the page numbers as wide as they may get.
        ReportContext measuring = m_context;
        measuring.page = measuring.pages = 9999;
        // A header or footer grown by a long value still leaves two inches of the page to the rows.
        const QSizeF size = m_t.page.size();
        const double usable = size.height() - 2 * m_t.page.margin;
        Block footer = bandBlock(m_t.pageFooter, measuring, main, mainData, firstRow, nullptr);
        m_footerRoom = usable / 3;
        fit(footer, m_footerRoom, QStringLiteral("page footer"));
        const double footerHeight = height(footer);
        m_headerRoom = usable - footerHeight - 2 * BandGap - 144;
        Block header = bandBlock(m_t.pageHeader, measuring, main, mainData, firstRow, nullptr);
        fit(header, m_headerRoom, QStringLiteral("page header"));
        const double headerHeight = height(header);
        m_top = m_t.page.margin + headerHeight + (header.empty() ? 0 : BandGap);
        m_bottom = size.height() - m_t.page.margin - footerHeight - (footer.empty() ? 0 : BandGap);

        newPage();
        for (size_t i = 0; i < subs.size(); ++i)
            if (m_t.subreports[i].position == Subreport::Position::Start)
                body(subs[i], subData[i], false);
        body(main, mainData, true);
        for (size_t i = 0; i < subs.size(); ++i)
            if (m_t.subreports[i].position == Subreport::Position::End)
                body(subs[i], subData[i], false);

        // Now that the pages are counted, every page gets its header and footer.
        ReportContext pageContext = m_context;
        pageContext.pages = static_cast<int>(m_out.pages.size());
        for (size_t p = 0; p < m_out.pages.size(); ++p) {
            pageContext.page = static_cast<int>(p) + 1;
            Block pageHeader = bandBlock(m_t.pageHeader, pageContext, main, mainData, firstRow, nullptr);
            Block pageFooter = bandBlock(m_t.pageFooter, pageContext, main, mainData, firstRow, nullptr);
            fit(pageHeader, m_headerRoom, QStringLiteral("page header"));
            fit(pageFooter, m_footerRoom, QStringLiteral("page footer"));
            stamp(m_out.pages[p], pageHeader, m_t.page.margin);
            stamp(m_out.pages[p], pageFooter, size.height() - m_t.page.margin - footerHeight);
        }
        return std::move(m_out);
    }

private:
    const QFontMetricsF &metrics(const TextStyle &style)
    {
        const auto key = std::make_tuple(std::lround(style.size * 10), style.bold, style.italic);
        auto it = m_metrics.find(key);
        if (it == m_metrics.end())
            it = m_metrics.emplace(key, QFontMetricsF(pageFont(m_t.fontFamily, style))).first;
        return it->second;
    }
    double lineHeight(const TextStyle &style) { return metrics(style).lineSpacing() / 10; }
    double textWidth(const QString &text, const TextStyle &style) { return metrics(style).horizontalAdvance(text) / 10; }

    void unfit(const QString &place, const QString &text)
    {
        UnfitText u{place, text};
        if (std::find(m_out.unfitted.begin(), m_out.unfitted.end(), u) == m_out.unfitted.end())
            m_out.unfitted.push_back(std::move(u));
    }

    // The pieces of a text that fit the width, one per line; together they are the whole text.
    QStringList wrap(const QString &text, const TextStyle &style, double width)
    {
        QStringList lines;
        const QFont font = pageFont(m_t.fontFamily, style);
        const double units = std::max(10.0, width * 10);
        for (const QString &paragraph : text.split(u'\n')) {
            if (paragraph.isEmpty() || metrics(style).horizontalAdvance(paragraph) <= units) {
                lines << paragraph;
                continue;
            }
            QTextLayout layout(paragraph, font);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(units);
                lines << paragraph.mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
        }
        return lines;
    }

    // The text on one line of the width, cut short with an ellipsis when it is wider (place says where).
    QString cut(const QString &text, const TextStyle &style, double width, const QString &place)
    {
        const QFontMetricsF &m = metrics(style);
        const QString single = QString(text).replace(u'\n', u' ');
        if (m.horizontalAdvance(single) <= width * 10)
            return single;
        unfit(place, single);
        return m.elidedText(single, Qt::ElideRight, width * 10);
    }

    // Drops the lines past the given height; the last line kept ends in an ellipsis.
    void fit(Block &block, double room, const QString &place)
    {
        if (height(block) <= room)
            return;
        while (!block.empty() && height(block) > room) {
            for (const PageText &t : block.back().texts)
                unfit(place, t.text);
            block.pop_back();
        }
        if (!block.empty())
            for (PageText &t : block.back().texts)
                t.text += QChar(0x2026);
    }

    // Texts that share a line must each keep clear of the others: a left, a centred and a right text
    // side by side, none wrapped.
    void checkSharedLine(const std::vector<std::pair<QString, const TextCell *>> &cells, const std::vector<QStringList> &wrapped)
    {
        std::vector<std::pair<double, double>> spans;
        for (size_t c = 0; c < cells.size(); ++c) {
            const auto &[text, cell] = cells[c];
            if (wrapped[c].size() > 1) {
                unfit(QStringLiteral("text (line %1)").arg(cell->text.line), text);
                continue;
            }
            const double w = textWidth(text, cell->style);
            if (w <= 0)
                continue;
            const double left = cell->align == Align::Left ? 0 : cell->align == Align::Right ? m_width - w : (m_width - w) / 2;
            for (const auto &[from, to] : spans)
                if (left < to + CellPadding && from < left + w + CellPadding)
                    unfit(QStringLiteral("text (line %1)").arg(cell->text.line), text);
            spans.emplace_back(left, left + w);
        }
    }

    static double height(const Block &block)
    {
        double h = 0;
        for (const PendingLine &l : block)
            h += l.height;
        return h;
    }

    // Lines of texts that each take the full width (several texts of one line share it).
    void textLines(Block &block, const std::vector<std::pair<QString, const TextCell *>> &cells)
    {
        std::vector<QStringList> wrapped;
        int count = 0;
        double lh = 0;
        for (const auto &[text, cell] : cells) {
            wrapped.push_back(wrap(text, cell->style, m_width));
            count = std::max(count, static_cast<int>(wrapped.back().size()));
            lh = std::max(lh, lineHeight(cell->style));
        }
        if (cells.size() > 1)
            checkSharedLine(cells, wrapped);
        for (int i = 0; i < count; ++i) {
            PendingLine line;
            line.height = lh;
            for (size_t c = 0; c < cells.size(); ++c)
                if (i < wrapped[c].size())
                    line.texts.push_back({QRectF(m_left, 0, m_width, lh), wrapped[c][i], cells[c].second->align, cells[c].second->style});
            block.push_back(std::move(line));
        }
    }

    // continued: the band heads the rest of a group on a new page, so its first text says so.
    Block bandBlock(const Band &band, const ReportContext &context, const ReportSection &section, const FilledData &data,
                    const QVariantList *row, const BandTotals *totals, bool continued = false)
    {
        Block block;
        for (size_t i = 0; i < band.lines.size(); ++i) {
            const BandLine &l = band.lines[i];
            if (l.condition && !holds(*l.condition, context, section, data, row))
                continue;
            if (l.separator) {
                PendingLine rule;
                rule.height = RuleHeight;
                rule.rule = true;
                block.push_back(rule);
            }
            if (!l.texts.empty()) {
                std::vector<std::pair<QString, const TextCell *>> cells;
                bool captioned = false;
                for (const TextCell &c : l.texts) {
                    cells.emplace_back(evaluate(c.text, context, section, data, row), &c);
                    captioned = captioned || c.text.hasCaptions();
                    if (continued && !cells.back().first.trimmed().isEmpty()) {
                        cells.back().first += QStringLiteral(" (continued)");
                        continued = false;
                    }
                }
                // A line of captions none of whose values holds anything is left out whole, not left blank.
                const bool leftOut = captioned && std::all_of(cells.begin(), cells.end(), [](const auto &c) { return c.first.isEmpty(); });
                if (!leftOut)
                    textLines(block, cells);
            }
            if (l.total && totals)
                block.push_back(totalLine(*l.total, section.body(), totals->accumulators[i], context, section, data, row));
        }
        return block;
    }

    // Whether a conditional line prints: its field or parameter holds a value other than blanks.
    static bool holds(const LineCondition &condition, const ReportContext &context, const ReportSection &section,
                      const FilledData &data, const QVariantList *row)
    {
        TextTemplate reference;
        reference.pieces.push_back(condition.reference);
        const bool hasValue = !evaluate(reference, context, section, data, row).trimmed().isEmpty();
        return hasValue != condition.negated;
    }

    PendingLine totalLine(const Total &t, const Body &body, const Accumulator &acc, const ReportContext &context,
                          const ReportSection &section, const FilledData &data, const QVariantList *row)
    {
        TextStyle style;
        style.size = m_t.fontSize;
        style.bold = true;
        double x = m_left;
        const Column *column = body.column(t.column);
        size_t index = 0;
        while (&body.columns[index] != column)
            x += body.columns[index++].width;
        const QVariant value = acc.result(t.function);
        QString format = t.format;
        if (format.isEmpty() && t.function != Total::Function::Count)
            format = column->format;
        const QString valueString = valueText(value, format);
        const QString label = evaluate(t.label, context, section, data, row);
        PendingLine line;
        line.height = lineHeight(style);
        const double labelWidth = x - m_left - CellPadding;
        const QString place = QStringLiteral("total under %1 (line %2)").arg(t.column).arg(t.line);
        if (!label.isEmpty() && labelWidth >= 36) {
            line.texts.push_back({QRectF(m_left + CellPadding, 0, labelWidth - CellPadding, line.height),
                                  cut(label, style, labelWidth - CellPadding, place), Align::Left, style});
            line.texts.push_back({QRectF(x + CellPadding, 0, textRoom(body, index), line.height),
                                  cut(valueString, style, textRoom(body, index), place), column->align, style});
        } else {
            // The total stands in the first columns: label and value share the column's place.
            const QString text = label.isEmpty() ? valueString : label + u' ' + valueString;
            line.texts.push_back({QRectF(x + CellPadding, 0, m_left + m_width - x - 2 * CellPadding, line.height),
                                  cut(text, style, m_left + m_width - x - 2 * CellPadding, place), column->align, style});
        }
        return line;
    }

    // The room inside a column for its text: the padding on each side, and a gutter after figures that a
    // left-aligned text follows.
    static double textRoom(const Body &body, size_t c)
    {
        const Column &column = body.columns[c];
        const bool gutter = column.align == Align::Right && c + 1 < body.columns.size() && body.columns[c + 1].align != Align::Right;
        return column.width - 2 * CellPadding - (gutter ? FigureGutter : 0);
    }

    // Only words wrap: a date, a time or an amount is read whole, on one line.
    static bool mayWrap(const QVariant &value, const Column &column, const QString &text)
    {
        static const QRegularExpression figures(QStringLiteral("^[-+(]?[\\d.,/:-]+\\)?( [\\d.,/:-]+)*( ?[AaPp][Mm])?$"));
        switch (value.typeId()) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::Float: case QMetaType::QDate: case QMetaType::QDateTime: case QMetaType::QTime:
            return false;
        default:
            return (column.format.isEmpty() || isTextFormat(column.format)) && !figures.match(text.trimmed()).hasMatch();
        }
    }

    Block headings(const Body &body)
    {
        Block block;
        // No headings at all (a preprinted form has its own): no rule either.
        if (std::all_of(body.columns.begin(), body.columns.end(), [](const Column &c) { return c.heading.isEmpty(); }))
            return block;
        TextStyle style;
        style.size = m_t.fontSize;
        style.bold = true;
        std::vector<QStringList> wrapped;
        int count = 0;
        for (size_t i = 0; i < body.columns.size(); ++i) {
            const Column &c = body.columns[i];
            const double width = textRoom(body, i);
            wrapped.push_back(wrap(c.heading, style, width));
            count = std::max(count, static_cast<int>(wrapped.back().size()));
            // A heading may take a second line between its words, never within one.
            for (const QString &word : c.heading.split(u' ', Qt::SkipEmptyParts))
                if (textWidth(word, style) > width)
                    unfit(QStringLiteral("heading of column %1 (line %2)").arg(c.field).arg(c.line), c.heading);
        }
        const double lh = lineHeight(style);
        for (int i = 0; i < count; ++i) {
            PendingLine line;
            line.height = lh;
            double x = m_left;
            for (size_t c = 0; c < body.columns.size(); ++c) {
                const Column &column = body.columns[c];
                if (i < wrapped[c].size())
                    line.texts.push_back({QRectF(x + CellPadding, 0, textRoom(body, c), lh), wrapped[c][i], column.align, style});
                x += column.width;
            }
            block.push_back(std::move(line));
        }
        PendingLine rule;
        rule.height = RuleHeight;
        rule.rule = true;
        block.push_back(rule);
        return block;
    }

    Block detail(const Body &body, const std::vector<int> &fields, const QVariantList &row)
    {
        TextStyle style;
        style.size = m_t.fontSize;
        const double lh = lineHeight(style);
        std::vector<QStringList> cells;
        int count = 1;
        for (size_t c = 0; c < body.columns.size(); ++c) {
            const Column &column = body.columns[c];
            const QVariant &value = row.at(fields[c]);
            const QString text = orWhenEmpty(valueText(value, column.format, m_context.staff), column.whenEmpty);
            const double width = textRoom(body, c);
            const QString place = QStringLiteral("column %1 (line %2)").arg(column.field).arg(column.line);
            cells.push_back(column.grow ? wrap(text, style, width) : QStringList{cut(text, style, width, place)});
            if (cells.back().size() > 1 && !mayWrap(value, column, text))
                unfit(place, text);
            count = std::max(count, static_cast<int>(cells.back().size()));
        }
        Block block;
        for (int i = 0; i < count; ++i) {
            PendingLine line;
            line.height = lh;
            double x = m_left;
            for (size_t c = 0; c < body.columns.size(); ++c) {
                const Column &column = body.columns[c];
                if (i < cells[c].size() && !cells[c][i].isEmpty())
                    line.texts.push_back({QRectF(x + CellPadding, 0, textRoom(body, c), lh), cells[c][i], column.align, style});
                x += column.width;
            }
            block.push_back(std::move(line));
        }
        return block;
    }

    // A new page repeats what runs on from the last: the column headings, then the header of each group
    // still open, marked as continued, so that no row stands under a heading it does not belong to.
    void newPage()
    {
        m_out.pages.emplace_back();
        m_y = m_top;
        if (m_headings)
            place(*m_headings, false);
        for (const Block &repeat : m_openGroups)
            place(repeat, false);
        m_pageTop = m_y;
    }

    // The room of a new page below what it repeats.
    double pageRoom() const
    {
        double repeated = m_headings ? height(*m_headings) : 0;
        for (const Block &repeat : m_openGroups)
            repeated += height(repeat);
        return m_bottom - m_top - repeated;
    }

    // Places a block whole on this page or the next; one taller than a page runs on line by line.
    // keepWith is the height of what must follow it on the same page (what a header heads: the group
    // headers nested in it and the first row, each as tall as it prints).
    void place(const Block &block, bool mayBreak = true, double keepWith = 0)
    {
        const double h = height(block);
        if (mayBreak && m_y + h + keepWith > m_bottom + 0.01 && h + keepWith <= pageRoom())
            newPage();
        for (const PendingLine &line : block) {
            if (mayBreak && m_y + line.height > m_bottom + 0.01 && m_y > m_pageTop + 0.01)
                newPage();
            Page &page = m_out.pages.back();
            if (line.rule)
                page.rules.push_back({QLineF(m_left, m_y + line.height / 2, m_left + m_width, m_y + line.height / 2)});
            for (PageText text : line.texts) {
                text.rect.moveTop(m_y);
                page.texts.push_back(std::move(text));
            }
            m_y += line.height;
        }
    }

    void stamp(Page &page, const Block &block, double top)
    {
        double y = top;
        for (const PendingLine &line : block) {
            if (line.rule)
                page.rules.push_back({QLineF(m_left, y + line.height / 2, m_left + m_width, y + line.height / 2)});
            for (PageText text : line.texts) {
                text.rect.moveTop(y);
                page.texts.push_back(std::move(text));
            }
            y += line.height;
        }
    }

    // The chart takes its height of one page, after what stands before it.
    void chart(const Chart &c, const ReportSection &section, const FilledData &data, const QVariantList *firstRow)
    {
        static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
        PageChart out;
        out.title = evaluate(c.title, m_context, section, data, firstRow);
        out.xTitle = c.xTitle;
        out.yTitle = c.yTitle;
        const int x = data.fieldIndex(c.x), y = data.fieldIndex(c.y);
        const int series = c.series.isEmpty() ? -1 : data.fieldIndex(c.series);
        for (const QVariantList &row : data.rows) {
            QDateTime when = row.at(x).toDateTime();
            if (!when.isValid())
                when = QDateTime::fromString(valueText(row.at(x)).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const QRegularExpressionMatch number = leadingNumber.match(valueText(row.at(y)));
            if (!when.isValid() || !number.hasMatch())
                continue;
            const QString name = series < 0 ? QString() : valueText(row.at(series));
            auto line = std::find_if(out.series.begin(), out.series.end(), [&](const PageChart::Series &s) { return s.name == name; });
            if (line == out.series.end())
                line = out.series.insert(out.series.end(), PageChart::Series{name, {}});
            line->points.emplace_back(static_cast<double>(when.toMSecsSinceEpoch()), number.captured(0).trimmed().toDouble());
        }
        for (PageChart::Series &s : out.series)
            std::stable_sort(s.points.begin(), s.points.end(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        const double h = std::min(c.height, m_bottom - m_top);
        if (m_y + h > m_bottom + 0.01)
            newPage();
        out.rect = QRectF(m_left, m_y, m_width, h);
        m_out.pages.back().charts.push_back(std::move(out));
        m_y += h + BandGap;
    }

    // What a row opens, in the order it prints: the headers of the groups it starts (from the outermost
    // that changes) and its own line.
    struct Opening {
        std::vector<Block> headers; // one per group level from `first` inward
        size_t first = 0;
        Block row;

        double heightFrom(size_t header) const
        {
            double h = height(row);
            for (size_t i = header; i < headers.size(); ++i)
                h += height(headers[i]);
            return h;
        }
    };

    Opening opening(const ReportSection &section, const FilledData &data, const std::vector<int> &fields, const QVariantList &row,
                    size_t first)
    {
        const Body &b = section.body();
        Opening o;
        o.first = first;
        for (size_t level = first; level < b.groups.size(); ++level)
            o.headers.push_back(bandBlock(b.groups[level].header, m_context, section, data, &row, nullptr));
        if (!b.columns.empty())
            o.row = detail(b, fields, row);
        return o;
    }

    void body(const ReportSection &section, const FilledData &data, bool isMain)
    {
        const Body &b = section.body();
        const QVariantList *firstRow = data.rows.empty() ? nullptr : &data.rows.front();
        if (!isMain && m_y > m_top + 0.01)
            m_y += BandGap;
        m_openGroups.clear();
        std::vector<int> fields;
        for (const Column &c : b.columns)
            fields.push_back(data.fieldIndex(c.field));
        const Block headingBlock = headings(b);
        // A header is kept with what it heads, the column headings and the first row's groups and line,
        // so that a heading such as "Professional Fees" never stands alone at the foot of a page.
        const double firstOpening = firstRow ? opening(section, data, fields, *firstRow, 0).heightFrom(0) : 0;
        const double headed = height(headingBlock) + firstOpening;
        const Block header = bandBlock(b.header, m_context, section, data, firstRow, nullptr);
        place(header, true, header.empty() || b.chart ? 0 : headed);
        if (b.chart)
            chart(*b.chart, section, data, firstRow);

        std::vector<int> groupFields;
        std::vector<BandTotals> groupTotals;
        for (const Group &g : b.groups) {
            groupFields.push_back(data.fieldIndex(g.field));
            groupTotals.emplace_back(g.footer, data);
        }
        BandTotals summaryTotals(b.summary, data);

        if (!headingBlock.empty()) {
            place(headingBlock, true, firstOpening);
            m_headings = &headingBlock;
        }

        std::vector<GroupEntry *> openEntries(b.groups.size(), nullptr);
        const QVariantList *previous = nullptr;
        for (const QVariantList &row : data.rows) {
            size_t changed = b.groups.size();
            for (size_t level = 0; level < b.groups.size(); ++level)
                if (!previous || groupKey(previous->at(groupFields[level])) != groupKey(row.at(groupFields[level]))) {
                    changed = level;
                    break;
                }
            if (previous)
                for (size_t level = b.groups.size(); level-- > changed;) {
                    place(bandBlock(b.groups[level].footer, m_context, section, data, previous, &groupTotals[level]));
                    groupTotals[level].reset();
                    m_openGroups.resize(level);
                }
            const Opening o = opening(section, data, fields, row, changed);
            for (size_t i = 0; i < o.headers.size(); ++i) {
                const size_t level = changed + i;
                const Block &header = o.headers[i];
                place(header, true, o.heightFrom(i + 1));
                m_openGroups.push_back(bandBlock(b.groups[level].header, m_context, section, data, &row, nullptr, true));
                if (isMain) {
                    GroupEntry entry;
                    entry.text = header.empty() || header.front().texts.empty() ? valueText(row.at(groupFields[level]))
                                                                                  : header.front().texts.front().text;
                    entry.page = static_cast<int>(m_out.pages.size()) - 1;
                    std::vector<GroupEntry> &siblings = level == 0 ? m_out.groups : openEntries[level - 1]->children;
                    siblings.push_back(std::move(entry));
                    openEntries[level] = &siblings.back();
                }
            }
            place(o.row);
            for (BandTotals &totals : groupTotals)
                totals.add(row);
            summaryTotals.add(row);
            previous = &row;
        }
        if (previous)
            for (size_t level = b.groups.size(); level-- > 0;) {
                place(bandBlock(b.groups[level].footer, m_context, section, data, previous, &groupTotals[level]));
                m_openGroups.resize(level);
            }
        m_headings = nullptr;
        m_openGroups.clear();
        place(bandBlock(b.summary, m_context, section, data, previous ? previous : firstRow, &summaryTotals));
    }

    const ReportTemplate &m_t;
    ReportContext m_context;
    LaidOutReport m_out;
    std::map<std::tuple<long, bool, bool>, QFontMetricsF> m_metrics;
    double m_left = 0, m_width = 0, m_top = 0, m_bottom = 0, m_y = 0;
    double m_headerRoom = 0, m_footerRoom = 0;
    const Block *m_headings = nullptr; // repeated at the top of each new page while a list runs
    std::vector<Block> m_openGroups;   // the continued headers of the groups open, outermost first
    double m_pageTop = 0;              // where this page's own lines begin, below what it repeats
};

} // namespace

LaidOutReport layoutReport(const ReportTemplate &t, const ReportContext &context, const ReportSection &main,
                           const FilledData &mainData, const std::vector<ReportSection> &subreports,
                           const std::vector<FilledData> &subreportData)
{
    return Layouter(t, context).run(main, mainData, subreports, subreportData);
}

} // namespace caretide::reports
