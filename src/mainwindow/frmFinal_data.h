#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace caretide {

// The statements of the main window: the chart load's diet, membership and PhilHealth class, the
// station's discharge-instructions poll and the room-transfer notice. Each runs on the shared
// connection with its values bound; failures reach the caller.

struct AdmissionDiet {
    QString diet;   // the diet's name; "" when the diet has none
    QString dietId;
};
// The admission's diet; nothing when the admission has no row of further data.
std::optional<AdmissionDiet> admissionDiet(const QString &idNum);

struct AdmissionMembership {
    QString membership;    // the PhilHealth membership; "" when none
    QString admissionType;
};
std::optional<AdmissionMembership> admissionMembership(const QString &idNum);

// The PhilHealth class of a patient's master record ("0" for none, also when the record holds Null);
// nothing when the patient has no such record.
std::optional<QString> masterPhilhealthClass(const QString &hospNum);

// The header's PhilHealth label: " " and "NON-PHIC", the membership, or "WITH-PHIC". An admission number
// ending in "B" is an out-patient's, whose class is the master record's (or, without one, the
// membership); an in-patient shows the membership itself.
QString phicLabel(const QString &idNum, const QString &membership, const std::optional<QString> &masterClass);

// Whether any patient of the station waits for discharge instructions.
bool stationNeedsDischargeInstructions(const QString &stationId);

// A room transfer made elsewhere that the station has not confirmed or revoked yet.
struct RoomTransferNotice {
    QString oldRoomId;
    QString newRoomId;
    QVariant transNum;
};
// The admission's first pending notice.
std::optional<RoomTransferNotice> pendingRoomTransfer(const QString &idNum);

} // namespace caretide
