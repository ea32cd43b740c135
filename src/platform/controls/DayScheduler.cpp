/*
 * Lays out the day's bookings in one column per room against a time scale, on a scroll area's
 * viewport. Rooms and bookings are kept in the order they are added. The start of day, day length,
 * increment, column width and row height feed rowCount, the scroll ranges and bookingRect.
 * bookingRect places a booking by its room's column and its start's offset from the start of day,
 * and both painting and mouse picking go through it, so what is drawn and what a click hits agree.
 * A pick sets the current booking and fires SelChange with its row.
 */
#include "platform/controls/DayScheduler.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace caretide::controls {

namespace {

// A calm colour per category, the same one for every booking of it.
QColor categoryColor(const QString &category)
{
    // The key is trimmed and upper-cased, so "icu " and "ICU" get the same colour.
    static const QColor palette[] = {QColor(0xC6, 0xDB, 0xF0), QColor(0xFF, 0xE0, 0xB0), QColor(0xF4, 0xC2, 0xC2),
                                     QColor(0xD4, 0xED, 0xC9), QColor(0xE1, 0xD5, 0xF0)};
    // A booking with no category gets a neutral grey outside the palette.
    if (category.isEmpty())
        return QColor(0xE8, 0xE8, 0xE8);
    return palette[qHash(category.trimmed().toUpper()) % std::size(palette)];
}

} // namespace

DayScheduler::DayScheduler(QWidget *parent) : QAbstractScrollArea(parent)
{
    // Takes the focus by Tab as well as by click; a press also sets the focus itself.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void DayScheduler::ClearRooms()
{
    m_rooms.clear();
    updateScrollBars();
    viewport()->update();
}

void DayScheduler::AddRoom(const QString &name, int)
{
    m_rooms.push_back(name);
    updateScrollBars();
    viewport()->update();
}

void DayScheduler::ClearBookings(int)
{
    m_bookings.clear();
    // The index is reset so that a booking added later is not taken as the current one.
    m_current = -1;
    viewport()->update();
}

void DayScheduler::AddBooking(const QString &key, const QDate &date, const QString &room, const QDateTime &start, int length,
                              const QString &description, const QString &category, int)
{
    // The room is not checked here: a booking whose room was never added gets an empty rectangle,
    // so it is neither drawn nor clickable.
    m_bookings.push_back({key, date, room, start, length, description, category});
    viewport()->update();
}

void DayScheduler::setStartOfDay(const QTime &time)
{
    // An invalid time leaves the start unchanged; seconds are dropped, so 07:30:45 becomes 07:30.
    if (time.isValid())
        m_startOfDay = QTime(time.hour(), time.minute());
    updateScrollBars();
    viewport()->update();
}

void DayScheduler::setDayLength(int minutes)
{
    m_dayLength = std::clamp(minutes, 1, 24 * 60);
    updateScrollBars();
    viewport()->update();
}

void DayScheduler::setTimeIncrement(int minutes)
{
    // At least 1, since rowCount and pickBooking divide by it.
    m_increment = std::clamp(minutes, 1, 24 * 60);
    updateScrollBars();
    viewport()->update();
}

void DayScheduler::setColumnWidth(int pixels)
{
    // Unlike the time settings, these do not repaint the viewport.
    m_columnWidth = std::max(20, pixels);
    updateScrollBars();
}

void DayScheduler::setRowHeight(int pixels)
{
    m_rowHeight = std::max(8, pixels);
    updateScrollBars();
}

const DayScheduler::Booking *DayScheduler::CurrentBooking() const
{
    if (m_current < 0 || m_current >= static_cast<int>(m_bookings.size()))
        return nullptr;
    return &m_bookings[static_cast<size_t>(m_current)];
}

void DayScheduler::pickBooking(int index)
{
    // Any index out of range means no booking; SelChange still fires, with row 0.
    m_current = index >= 0 && index < static_cast<int>(m_bookings.size()) ? index : -1;
    viewport()->update();
    int row = 0;
    if (const Booking *b = CurrentBooking())
        row = std::max(0, m_startOfDay.secsTo(b->start.time()) / 60 / m_increment);
    fire(SelChange, row);
}

void DayScheduler::KeepSelection(int &) {}

int DayScheduler::rowCount() const
{
    // Rounds up so a partial last increment gets a row: 600 minutes at 45 gives (600 + 44) / 45 =
    // 14 rows.
    return (m_dayLength + m_increment - 1) / m_increment;
}

int DayScheduler::headerHeight() const
{
    return fontMetrics().height() + 8;
}

int DayScheduler::timeColumnWidth() const
{
    // Sized to a sample time text plus a margin.
    return fontMetrics().horizontalAdvance(QStringLiteral("00:00 AM")) + 12;
}

QRect DayScheduler::bookingRect(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_bookings.size()))
        return {};
    const Booking &b = m_bookings[static_cast<size_t>(index)];
    // With duplicate room names, the first match takes the booking.
    const auto room = std::find(m_rooms.begin(), m_rooms.end(), b.room);
    if (room == m_rooms.end())
        return {};
    const int column = static_cast<int>(room - m_rooms.begin());
    const double minutes = m_startOfDay.secsTo(b.start.time()) / 60.0;
    // With a row height of 20 and an increment of 15, a booking 30 minutes after the start and 45
    // minutes long sits 40 px below the header and is 60 px high. It is never shorter than half a
    // row, and it is inset 2 px at the sides and 1 px at the top and bottom.
    const double pixelsPerMinute = static_cast<double>(m_rowHeight) / m_increment;
    const int top = headerHeight() + static_cast<int>(minutes * pixelsPerMinute) - verticalScrollBar()->value();
    const int height = std::max(m_rowHeight / 2, static_cast<int>(b.length * pixelsPerMinute));
    const int left = timeColumnWidth() + column * m_columnWidth - horizontalScrollBar()->value();
    return QRect(left + 2, top + 1, m_columnWidth - 4, height - 2);
}

void DayScheduler::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    const int header = headerHeight();
    const int timeWidth = timeColumnWidth();
    const QColor grid = palette().color(QPalette::Mid);

    // The time scale's rows, the hour marked.
    for (int r = 0; r < rowCount(); ++r) {
        const int y = header + r * m_rowHeight - dy;
        // Rows wholly scrolled out of view are skipped.
        if (y + m_rowHeight < header || y > viewport()->height())
            continue;
        const QTime at = m_startOfDay.addSecs(r * m_increment * 60);
        p.setPen(grid);
        p.drawLine(timeWidth, y, viewport()->width(), y);
        // The first row is labelled even when it is not on the hour, so a 7:30 start shows 7:30
        // and then 8:00.
        if (at.minute() == 0 || r == 0) {
            p.setPen(palette().color(QPalette::Text));
            p.drawText(QRect(2, y, timeWidth - 6, m_rowHeight), Qt::AlignRight | Qt::AlignTop,
                       QLocale::c().toString(at, QStringLiteral("h:mm AP")));
        }
    }

    // The bookings, clipped below the room heads.
    p.save();
    // The clip keeps bookings scrolled up or left from drawing over the room heads or the time
    // column; restore lifts it before the heads are drawn.
    p.setClipRect(QRect(timeWidth, header, viewport()->width() - timeWidth, viewport()->height() - header));
    for (int i = 0; i < static_cast<int>(m_bookings.size()); ++i) {
        const QRect r = bookingRect(i);
        if (r.isEmpty())
            continue;
        const Booking &b = m_bookings[static_cast<size_t>(i)];
        // The current booking gets a 2 px highlight border.
        p.setPen(i == m_current ? QPen(palette().color(QPalette::Highlight), 2) : QPen(grid));
        p.setBrush(categoryColor(b.category));
        p.drawRect(r);
        p.setPen(palette().color(QPalette::Text));
        const QString text = QLocale::c().toString(b.start.time(), QStringLiteral("h:mm AP")) + u' ' + b.description;
        p.drawText(r.adjusted(4, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    p.restore();

    // Room heads and the time column's edge.
    p.fillRect(QRect(0, 0, viewport()->width(), header), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::ButtonText));
    for (size_t c = 0; c < m_rooms.size(); ++c) {
        const QRect head(timeWidth + static_cast<int>(c) * m_columnWidth - dx, 0, m_columnWidth, header);
        p.drawText(head.adjusted(3, 0, -3, 0), Qt::AlignCenter, m_rooms[c]);
        p.setPen(grid);
        p.drawLine(head.right(), 0, head.right(), viewport()->height());
        p.setPen(palette().color(QPalette::ButtonText));
    }
    p.setPen(grid);
    p.drawLine(timeWidth, 0, timeWidth, viewport()->height());
    p.drawLine(0, header, viewport()->width(), header);
}

void DayScheduler::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    // A press on the heads or the time column returns before picking, leaving the current booking
    // as it was.
    if (at.y() < headerHeight() || at.x() < timeColumnWidth())
        return;
    int picked = -1;
    // Searched from the last to the first, because later bookings are drawn on top: where bookings
    // overlap, the one seen is picked. A press on empty space picks -1, which clears the current
    // booking.
    for (int i = static_cast<int>(m_bookings.size()) - 1; i >= 0 && picked < 0; --i)
        if (bookingRect(i).contains(at))
            picked = i;
    pickBooking(picked);
}

void DayScheduler::resizeEvent(QResizeEvent *event)
{
    // The base class runs first so the viewport already has its new size.
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void DayScheduler::updateScrollBars()
{
    const int contentHeight = headerHeight() + rowCount() * m_rowHeight;
    const int contentWidth = timeColumnWidth() + static_cast<int>(m_rooms.size()) * m_columnWidth;
    // The range is the content's overflow beyond the viewport, and 0 when everything fits; one
    // arrow step scrolls one row.
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(m_rowHeight);
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

} // namespace caretide::controls
