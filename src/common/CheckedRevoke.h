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

namespace detail {

// The steps, inside the caller's transaction and after its locks.
template <typename Record>
void revokeChecked(db::Transaction &transaction, const CheckedRevoke<Record> &steps)
{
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

} // namespace detail

// Runs the steps in one transaction on the shared connection, under the admission's lock first. Nothing
// is kept when a step refuses, fails or finds nothing changed; a refusal reaches the caller as
// ChangedMeanwhile.
template <typename Record>
void checkedRevoke(const AdmissionToWrite &admission, const CheckedRevoke<Record> &steps)
{
    db::Transaction transaction(sharedConnection());
    lockAdmission(admission);
    detail::revokeChecked(transaction, steps);
}

// The same for a record the window cannot tie to an admission (a line of a department's own list), which
// no admission's lock covers.
template <typename Record>
void checkedRevokeOfNoAdmission(const CheckedRevoke<Record> &steps)
{
    db::Transaction transaction(sharedConnection());
    detail::revokeChecked(transaction, steps);
}

} // namespace caretide
