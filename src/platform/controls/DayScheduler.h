#pragma once

#include "platform/controls/Control.h"

#include <QAbstractScrollArea>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>
#include <vector>

// The day scheduler: one day of bookings, the rooms side by side on a time scale. It only shows what it
// is given; the nurse picks a booking to read its details, and nothing is added, moved or edited here.
namespace caretide::controls {

class DayScheduler : public QAbstractScrollArea, public Control {
public:
    struct Booking {
        QString key;
        QDate date;
        QString room;
        QDateTime start;
        int length = 0; // in the time scale's unit, minutes
        QString description;
        QString category;
    };

    explicit DayScheduler(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    // Rooms, in the order they are added.
    void ClearRooms();
    void AddRoom(const QString &name, int data = 0);
    const std::vector<QString> &Rooms() const { return m_rooms; }

    // Bookings. A booking of a room that is not shown keeps its place in the list but is not drawn.
    void ClearBookings(int data = 0);
    void AddBooking(const QString &key, const QDate &date, const QString &room, const QDateTime &start, int length,
                    const QString &description, const QString &category, int data = 0);
    const std::vector<Booking> &Bookings() const { return m_bookings; }

    // The time scale: the day's first time, its length and the increment of one row, in minutes.
    QTime StartOfDay() const { return m_startOfDay; }
    void setStartOfDay(const QTime &time);
    int DayLength() const { return m_dayLength; }
    void setDayLength(int minutes);
    int TimeIncrement() const { return m_increment; }
    void setTimeIncrement(int minutes);
    void setColumnWidth(int pixels);
    void setRowHeight(int pixels);

    // The booking the nurse picked last; null when none is picked (or the bookings were cleared).
    const Booking *CurrentBooking() const;
    // Picks the booking at that index, as a click on it does, and raises SelChange.
    void pickBooking(int index);
    // Where a booking is drawn, in the viewport's pixels (empty when it is not drawn).
    QRect bookingRect(int index) const;

    // Raised when the nurse picks in the day view; its argument is the picked row of the time scale.
    std::function<void(int &Row)> SelChange;
    // Hands a pick on an empty place back to the view. The view keeps nothing of it.
    void KeepSelection(int &Row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int rowCount() const;
    int headerHeight() const;
    int timeColumnWidth() const;
    void updateScrollBars();

    std::vector<QString> m_rooms;
    std::vector<Booking> m_bookings;
    QTime m_startOfDay{8, 0};
    int m_dayLength = 600;
    int m_increment = 6;
    int m_columnWidth = 150;
    int m_rowHeight = 24;
    int m_current = -1;
};

} // namespace caretide::controls
