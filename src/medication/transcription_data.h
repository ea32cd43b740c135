#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <optional>

namespace caretide {

class ChartToWrite;
struct NurseLogBookEntry;

// The statements of the pharmacy transcription notes, each on the shared connection with its values
// bound. Errors reach the caller.

// The admission's transcription notes with the pharmacy's progress on each: number, patient, code,
// item, "AS" number, amount, status.
db::Recordset transcriptionStatus(const QString &IDNum);
// The status of the admission's note of the item under the assessment number, as the list gives it now;
// none when the list no longer holds it.
std::optional<QString> transcriptionNoteStatus(const QString &IDNum, const QString &ItemID, const QString &AssessNum);
// Revokes the admission's note of the item under the assessment number (the procedure returns nothing).
void revokeTranscriptionNote(const ChartToWrite &chart, const QString &ItemID, const QString &AssessNum);
// Takes the next "AS" assessment number and raises the counter, inside the caller's transaction; the
// counter is raised before it is read, so that two saves never share a number. "" when the counter has no
// row (it is then left alone).
QString takeAssessmentNumber();
// Writes one transcription note: the request's first 18 values as the nurse log book takes them, then the
// save's assessment number and the patient's room.
void saveTranscriptionNote(const ChartToWrite &chart, const NurseLogBookEntry &entry, const QString &AssessNum, const QString &RoomID);

} // namespace caretide
