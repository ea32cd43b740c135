#pragma once

#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The operating room's scheduling statements, over the shared connection: its rooms and working day,
// one day's bookings, and the stations' requests for an operation schedule.
namespace caretide {

class ChartToWrite;

// The rooms the day view shows, in the scheduling database's order.
QStringList listORRooms();

// The operating room's working day: the day view's first time, its length and its row increment (in
// the scheduling database's unit, minutes). None when the database holds no row.
struct ORWorkingDay {
    QDateTime startTime;
    int dayLength = 0;
    int increment = 0;
};
std::optional<ORWorkingDay> readORWorkingDay();

// The bookings of the day written as dateText ("mm/dd/yyyy "): RoomName, StartTime, Length, Description,
// CategoryName.
db::Recordset listORBookings(const QString &dateText);

// The scheduling server's clock.
QDateTime orTransactionDate();

// One request for an operation schedule, as the station sends it for the open chart's patient. The codes
// are sent as they stand; an empty anesthesiologist or co-surgeon means none.
struct ORScheduleRequestEntry {
    QString scheduleText; // the date and time asked for: "mm/dd/yyyy " and the starting time as typed
    QString description;
    QString requestBy;
    QString procedureCode;
    QString surgeonCode;
    QString anesthesiologistCode;
    QString stationId;
    QString remarks;
    QString coSurgeonCodes[3];
    short clearanceMarks[4] = {0, 0, 0, 0}; // CON, BO, BLOOD, CP/P: 0 none, 1 "( + )", 2 "( - )"
    QString bloodClearance;
    QString boClearance;

    // The procedure's 25 values in their order.
    QStringList values(const ChartToWrite &chart) const;
};

// The request's description: the patient, the procedure and the two doctors as the entry shows them.
QString orRequestDescription(const QString &patient, const QString &procedure, const QString &surgeon,
                             const QString &anesthesiologist);

// Saves the request (the procedure returns nothing).
void saveORScheduleRequest(const ChartToWrite &chart, const ORScheduleRequestEntry &entry);

// The station's requests, the columns the request list shows (admission and hospital numbers in the
// sixth and seventh, the status eighth, the request's number ninth).
db::Recordset listORScheduleRequests(const QString &stationId);

// The request's status as the station's list gives it now; none when the list no longer holds it.
std::optional<QString> orScheduleRequestStatus(const QString &stationId, const QString &requestNum);

// Revokes an open request (the values as the list shows them) inside one transaction: its status is read
// again from the station's list before the revoke and after it. The request is one of the station's list,
// of any of its patients, not the open chart's: its admission is the list's. Throws ChangedMeanwhile, with nothing
// changed, when the operating room or another terminal confirmed or revoked it meanwhile.
void revokeORScheduleRequest(const QString &stationId, const QString &idNum, const QString &hospNum, const QString &revokedBy,
                             const QString &requestNum);

} // namespace caretide
