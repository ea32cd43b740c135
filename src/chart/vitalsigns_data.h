#pragma once

#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace caretide {

class ChartToWrite;

// The statements of the vital signs and of the monitoring of patients, on the shared connection.
// Database failures reach the caller.

// The monitoring profiles a nurse chooses with a reading, in the list's order; a profile's number is its
// place in the list, counted from 1.
inline constexpr std::array<const char *, 6> MonitoringProfiles = {
    "Once Every Shift", "Every Hour", "Every 2 hours", "Every 4 hours", "Every 15  minutes", "Every 30 minutes",
};

// One reading as the vital-signs tab saves it. The values are texts, kept as the nurse typed them.
struct VitalSignsEntry {
    QString taken;            // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString bloodPressure;    // "120/80"
    QString temperature;
    QString pulseRate;        // may be empty
    QString respiratoryRate;
    QString encoder;          // the signed-on user
    QString oxygenSaturation; // may be empty
    QString profile;          // one of MonitoringProfiles
    QString profileNumber;    // "1" to "6"
    QString status = QStringLiteral("DONE");
    QString scanMark;         // "SCANNED" when the chart was opened by the bar-code scan
};

// Writes the reading and then the admission's monitor marker (the reading's values and profile, without
// the time taken, the oxygen saturation or the scan mark) in one transaction: both or neither.
void saveVitalSigns(const ChartToWrite &chart, const VitalSignsEntry &entry);

// The station's patients due for monitoring at the moment given (sent to the minute), nine fields:
// the patient with room and profile, the admission number, then five the list does not show, the time
// of the last reading and when the next was due.
db::Recordset patientsDueForMonitoring(const QString &stationId, const QDateTime &moment);

} // namespace caretide
