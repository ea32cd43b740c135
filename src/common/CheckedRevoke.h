#pragma once

#include "common/ChangedMeanwhile.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

#include <QString>
#include <functional>

namespace caretide {

// A revoke or cancel tells the nurse when it changed nothing. The hospital's procedures that revoke
// answer nothing and quietly leave alone a record they will not revoke (one no longer pending, one the
// department has taken), so the record is read before and after the call: a revoke whose record reads
// the same afterwards did nothing, and is not reported done.
template <typename Record>
struct CheckedRevoke {
    // The record as stored now, read under the transaction's locks.
    std::function<Record()> read;
    // Throws ChangedMeanwhile when the record, as read, may no longer be revoked.
    std::function<void(const Record &)> refuse = [](const Record &) {};
    // The revoke itself.
    std::function<void()> revoke;
    // What the nurse is told when the record reads the same after the revoke as before it.
    QString unchanged;
    // Where the record tells more than "changed": throws ChangedMeanwhile unless `after` is revoked.
    std::function<void(const Record &before, const Record &after)> verify;
};

// Runs the steps in one transaction on the shared connection, under the admission's lock first (IDNum
// empty: a record the window cannot tie to an admission). Nothing is kept when a step refuses, fails or
// finds nothing changed; a refusal reaches the caller as ChangedMeanwhile.
template <typename Record>
void checkedRevoke(const QString &IDNum, const CheckedRevoke<Record> &steps)
{
    db::Transaction transaction(sharedConnection());
    if (!IDNum.isEmpty())
        lockAdmission(IDNum);
    const Record before = steps.read();
    steps.refuse(before);
    steps.revoke();
    const Record after = steps.read();
    if (steps.verify)
        steps.verify(before, after);
    else if (after == before)
        throw ChangedMeanwhile(steps.unchanged);
    transaction.commit();
}

} // namespace caretide
