#pragma once

#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace caretide {

class ChartToWrite;

// The statements of the nurses' notes, on the shared connection. Database failures reach the caller.

// The nurses' shifts, in the order the shift lists offer them.
inline constexpr std::array<const char *, 3> NurseShifts = {"6AM-2PM", "2PM-10PM", "10PM-6AM"};

// The shift a note written at that moment belongs to by default: each shift until the end of the hour in
// which it nominally ends (6:00 to 14:59 the day shift, 15:00 to 22:59 the evening, else the night).
QString defaultShift(const QDateTime &moment);

// A new note. The values are texts, the note kept as the nurse wrote it.
struct NewNurseNote {
    QString written; // "mm/dd/yyyy hh:mm:ss AM/PM", as the nurse dated it
    QString notes;
    QString shift;
    QString userID;  // the nurse who validated the save
    QString station;
};
// Saves it in a transaction of its own.
void saveNurseNote(const ChartToWrite &chart, const NewNurseNote &note);

// The admission's notes, five fields in this order: date and time, shift, who wrote it, that nurse's user
// ID, the note's number (TransNum).
db::Recordset nurseNotesOf(const QString &idNum);

struct StoredNurseNote {
    QDateTime written;
    QString shift;
    QString notes;
    bool operator==(const StoredNurseNote &) const = default;
};
// The note of that number; none when there is no such note.
std::optional<StoredNurseNote> readNurseNote(const QString &transNum);

// Whether the note of that number was written by that user.
bool isNoteWrittenBy(const QString &transNum, const QString &userID);

// Corrects a note's shift, date and time ("mm/dd/yyyy hh:mm:ss AM/PM") and text.
void updateNurseNote(const QString &shift, const QString &written, const QString &notes, const QString &transNum);

} // namespace caretide
