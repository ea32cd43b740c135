#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <vector>

namespace caretide {

struct NurseLogBookEntry;

// The statements of the take-home requests, each on the shared connection with its values bound. Errors
// reach the caller.

// Sends one take-home medicine with the 23 values of a medicine request, inside the caller's transaction.
void appendTakeHomeRequest(const NurseLogBookEntry &entry);
// Inside a take-home send's transaction, before it writes any: the admission's take-home requests still
// pending, read under an update lock held to the commit. Throws ChangedMeanwhile, naming the first entry
// (in the send's order) of which another terminal sent a take-home request since the nurse entered it.
void recheckNoTakeHomePending(const std::vector<NurseLogBookEntry> &entries);
// The admission's take-home requests made at the station; the last two columns are the status text and
// the request number.
db::Recordset takeHomeRequests(const QString &HospNum, const QString &IDNum, const QString &StationID);
// Marks the request revoked by the user at the station, in a transaction of its own, while it is still
// pending; false when it no longer was (nothing changed).
bool revokeTakeHomeRequest(const QString &RequestNum, const QString &UserID, const QString &StationID);

} // namespace caretide
