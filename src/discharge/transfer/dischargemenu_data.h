#pragma once

#include "platform/compat/Money.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace caretide::db {
class Recordset;
}

namespace caretide {

class AdmissionToWrite;
class ChartToWrite;

// The statements of the chart's discharge, the room transfer and the room-transfer notices. Each runs on
// the shared connection with its values bound; failures reach the caller.

// The status letter of the admission's discharge order ("P" once Billing processed it); nothing when no
// order was saved.
std::optional<QString> dischargeNoticeStatus(const QString &idNum);

// Whether a request of the admission waits for its department.
bool hasPendingRequests(const QString &idNum);

// Whether the admission stands on the cashier's list of patients who may go home.
bool onCashierDischargeList(const QString &idNum);

// Closes the admission's account for billing at that moment (one client's rule, inside the discharge).
void stampBillingDate(const AdmissionToWrite &admission, const QDateTime &when);

// The station's patients whose discharge order Billing has processed, in the nine columns of the list
// (admission and hospital numbers, name, order sent, good up to, admission date, room, doctor, last charge).
db::Recordset patientsReadyForDischarge(const QString &stationId);

// Whether the admission is still among the station's patients ready for discharge (by the list's first
// column, the admission number).
bool stillReadyForDischarge(const QString &stationId, const QString &idNum);

// Keeps the final diagnosis the nurse wrote at the discharge with the admission's history.
void storeFinalDiagnosis(const AdmissionToWrite &admission, const QString &finalDiagnosis);
// Inside the caller's transaction: the final diagnosis of the admission's history, under its row's update
// lock held to the commit; "" when it has none.
QString lockedFinalDiagnosis(const QString &idNum);

// The kinds of the station's room-transfer notices.
enum class NoticeKind { Incoming = 1, Outgoing = 2 };

// The station's pending notices of that kind, in the columns the notice list shows: name, hospital and
// admission numbers, request date and time, from and to rooms, rate, who moved the patient, from and to
// stations, transfer number.
db::Recordset roomTransferNotices(const QString &stationId, NoticeKind kind);
bool hasRoomTransferNotices(const QString &stationId, NoticeKind kind);

// One settling of a notice, in the values the station sends.
struct NoticeAction {
    QString hospNum;
    QString userId;
    QString oldRoom;
    QString newRoom;
    QVariant transNum;
    enum Action { Confirm = 1, Revoke = 2 } action = Confirm;
};
// Settles the notice in one transaction that first finds it still pending, under a lock held to the
// commit. False, with nothing written, when it was settled already (at another station meanwhile);
// ChangedMeanwhile, with nothing kept, when the procedure left it pending. Not a write for the open chart:
// the notice is one of the station's list, of any of its patients, and the admission is the list's.
bool settleNotice(const AdmissionToWrite &admission, const NoticeAction &notice);

// Moves the confined admission into the room at that moment ("MM/DD/YYYY hh:mm:ss AM/PM"), by the user, at
// the room's rate. The hospital's procedure returns nothing; the caller checks that the move still holds.
void transferRoom(const ChartToWrite &chart, const QString &newRoom, const QString &transferred, const QString &userId,
                  Money rate);

} // namespace caretide
