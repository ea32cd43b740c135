#pragma once

#include "platform/db/Recordset.h"

#include <QSet>
#include <QString>
#include <vector>

namespace caretide {

class ChartToWrite;
struct NurseLogBookEntry;

// The statements of the take-home requests, each on the shared connection with its values bound. Errors
// reach the caller.

// Sends one take-home medicine with the 23 values of a medicine request, inside the caller's transaction.
void appendTakeHomeRequest(const ChartToWrite &chart, const NurseLogBookEntry &entry);
// The admission's take-home requests still pending, by request number: the window reads them with its
// list, so that its send knows which pending requests the nurse had before her.
QSet<QString> pendingTakeHomeRequests(const QString &IDNum);
// Inside a take-home send's transaction, before it writes any: the admission's take-home requests still
// pending, read under an update lock held to the commit. Throws ChangedMeanwhile, naming the first entry
// (in the send's order) of whose item a pending request stands that is not among `seen`: one another
// terminal sent since the window read its list. A request the window had seen (the nurse's own earlier
// send among them) is hers to send again.
void recheckNoTakeHomeSentMeanwhile(const ChartToWrite &chart, const std::vector<NurseLogBookEntry> &entries, const QSet<QString> &seen);
// The admission's take-home requests made at the station; the last two columns are the status text and
// the request number.
db::Recordset takeHomeRequests(const QString &HospNum, const QString &IDNum, const QString &StationID);
// Marks the request revoked by the user at the station, in a transaction of its own, while it is still
// pending; false when it no longer was (nothing changed).
bool revokeTakeHomeRequest(const ChartToWrite &chart, const QString &RequestNum, const QString &UserID, const QString &StationID);

} // namespace caretide
