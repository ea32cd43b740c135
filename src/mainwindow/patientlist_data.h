#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace caretide {

namespace db {
class Recordset;
}

// The statements of the station patient list, its alerts and the station reports. Each runs on the
// shared connection with its values bound; failures reach the caller.

// The station's confined patients in the list's fourteen columns, by one criterion: the texts name the
// beginning of a last name, hospital number or admission number, and all empty list every patient.
db::Recordset stationPatients(const QString &station, const QString &lastName, const QString &hospNum, const QString &idNum);

// The number the station's next charge slip will take, as text; nothing when the station has no counter.
std::optional<QString> nextChargeSlip(const QString &station);

// The station's patients admitted in the last day and still confined.
db::Recordset newAdmissions(const QString &station);

// Whether a verified result of the station waits to be printed.
bool verifiedResultsWaiting(const QString &station);

// "Good Up To" of the station's first patient ready for discharge (a date and time, or Null); nothing
// when no patient is ready.
std::optional<QVariant> firstReadyForDischarge(const QString &station);

// Whether a bill claim slip of the station waits to be printed.
bool claimSlipsWaiting(const QString &station);

// The offered station reports: number, an empty column and the name, by name.
db::Recordset reportCatalogue();

// The statements some station reports run before their template is opened.
void takeStationCensus(const QString &day, const QString &station);     // day as "yyyy/mm/dd"
void listStationDischarges(const QString &station, const QString &day); // day as "MM/DD/YYYY"
void summariseRoomTransfers(const QString &idNum);

} // namespace caretide
