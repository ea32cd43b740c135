#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <optional>

namespace caretide {

class ChartToWrite;

// The laboratory request and reference numbers of the last send of this run that charged the laboratory,
// and the admission that send was for. A send's own form shows only the slip that send charged (none when
// it charged nothing); the form's reprint shows this one on that patient's chart alone.
extern QString strLabRequestNum;
extern QString strLabReferenceNum;
extern QString strLabChargedIDNum;
// The reference number of the last laboratory charging when it was the admission's; "" otherwise.
QString lastLabReferenceNumOf(const QString &IDNum);

// The statements of sending the orders and of the laboratory request form, each on the shared connection
// with its values bound. Errors reach the caller.

// The admission's admitting diagnosis, "" when it has none or no history row.
QString admittingDiagnosis(const QString &IDNum);
// Where the patient lies now when it is not the room the chart shows.
struct PatientPlace {
    QString RoomID;
    QString StationID;
};
std::optional<PatientPlace> patientMovedFrom(const QString &IDNum, const QString &HospNum, const QString &RoomID);
// Empties the user's rows of the two work tables of a send.
void clearSendWorkTables(const QString &UserID);
void saveStatRequest(const QString &ExamID, const QString &SpecimenID, const QString &SectionID, const QString &UserID,
                     const QString &Stat, const QString &StationID, const QString &RequestDate);
// The pending request of the admission's examination, "" when there is none.
QString pendingRequestNum(const QString &IDNum, const QString &RevenueID, const QString &ItemID);
// The laboratory direct charging of a send: the user's last laboratory request, the ward's copy, the
// charging itself and the charge slip it gave that request.
QString labRequestNum(const QString &IDNum, const QString &UserID);
void printToWard(const QString &RequestDate, const QString &StationID);
void labNurseCharging(const ChartToWrite &chart);
QString labReferenceNum(const QString &IDNum, const QString &UserID, const QString &RequestNum);
// The direct charging of the x-ray, ultrasound, CT-scan or heart-station requests the user sent.
void departmentCharging(const QString &RevenueID, const ChartToWrite &chart, const QString &UserID);
// Whether the user's last send left laboratory rows.
bool Count_StatRequests(const QString &UserID);

// The laboratory rows of the user's last send with their request numbers (SectionID, Stat, ExamID,
// SpecimenID, RequestNum).
db::Recordset labStatRequests(const QString &IDNum, const QString &UserID, const QString &ReferenceNum);
void cleanUpLabRequestForm(const QString &UserID);
// The 12 values of one line of the laboratory request form, in LABORATORY..Lab_SaveRequestForm's order.
struct LabRequestFormEntry {
    QString ExamID, SpecimenID, UserID, SectionID, RequestedBy, Priority, AccountNum, RequestNum, DoctorID, RequestDate,
        EncodedBy;
    QVariantList values() const;
};
void saveLabRequestFormLine(const LabRequestFormEntry &entry);

// True when the admission's nursing charges are on cash basis (OkeyNS False); a missing row or a Null
// flag is not.
bool Is_NursingCashBasis(const QString &IDNum);

} // namespace caretide
