#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

// The statements of the notifications for hemodialysis, on the shared connection with their values
// bound. Errors reach the caller.
namespace caretide {

class ChartToWrite;

// The admission's patient class ('P' pay, 'S' service, "" none recorded); no value when the admission
// has no row of further data.
std::optional<QString> admissionPatientClass(const QString &IDNum);

// The dialyzers whose description begins with typed (its characters taken literally), by description:
// Code and Description.
db::Recordset listDialyzers(const QString &typed);

// When the admission's pending notification was sent (a date-time); no value when none is pending. Inside
// a transaction the read holds an update lock to the commit.
std::optional<QVariant> pendingHemodialysisRequest(const QString &IDNum);

// One notification as the station sends it: every value a text, sent as the window holds it.
// The notification's patient and admission are the open chart's.
struct HemodialysisRequest {
    QString TransDate;       // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString WardNo;          // the station of the patient's room
    QString RoomNo;
    QString PatientClass;    // "P", "S" or ""
    QString HemoDate;        // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString Duration;
    QString AccessType;      // "0" AVF ... "5" SC
    QString DialyzerID;
    QString ConsultantID;
    QString ResidentID;
    QString Diagnosis;
    QString Dialysate;       // "0" Na ... "4" KCL
    QString Heparin;
    QString ProtamineSulfate;
    QString Others;
    QString TransactionType; // "0" cash, "1" charge
    QString InOut = QStringLiteral("I");

    // The procedure's 19 values, in its order.
    QVariantList values(const ChartToWrite &chart) const;
};
// Sends the notification when none is pending for the admission, checked again in the send's own
// transaction; throws ChangedMeanwhile when another terminal sent one since the window's check.
void saveHemodialysisRequest(const ChartToWrite &chart, const HemodialysisRequest &request);

// The station's notifications, the notification's number in the second column.
db::Recordset listHemodialysisRequests(const QString &StationID);

// Revokes the notification of the list's key (its second column); the unit's procedure decides what
// becomes of a notification it has worked already. The station's list is read before and after the
// call: a notification no longer listed, or listed the same after the call (the unit's procedure left it
// as it was), throws ChangedMeanwhile and nothing is kept. Not a write for the open chart: the
// notification is a line of the unit's list, which the window ties to no admission.
void revokeHemodialysisRequest(const QString &StationID, const QString &RequestNum);

} // namespace caretide
