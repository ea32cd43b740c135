#pragma once

#include "common/ChangedMeanwhile.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

#include <utility>

namespace caretide {

// A window that shows a stored record and writes it back whole writes only over the record as it read
// it: another station's change made meanwhile is never overwritten unseen. In one transaction on the
// shared connection this takes a lock, reads the record again (`read`), and writes (`write`) only when it
// is still as `loaded`. A failure writes nothing and reaches the caller.
template <typename Record>
struct WriteOverLoaded {
    bool written = false;
    // As written, read back under the same locks for the window's next save to be checked against; or,
    // with nothing written, as another station left it.
    Record stored;
};

namespace detail {

template <typename Record, typename Read, typename Write>
WriteOverLoaded<Record> writeIfStillAsLoaded(db::Transaction &transaction, const Record &loaded, Read &read, Write &write)
{
    if (Record now = read(); !(now == loaded))
        return {false, std::move(now)};
    write();
    Record written = read();
    transaction.commit();
    return {true, std::move(written)};
}

} // namespace detail

// A record of an admission: the admission's lock comes first, as every guarded write of the admission
// takes it. Without an admission there is nothing to lock, and nothing is written.
template <typename Record, typename Read, typename Write>
WriteOverLoaded<Record> writeOverLoaded(const AdmissionToWrite &admission, const Record &loaded, Read read, Write write)
{
    if (Trim(admission.idNum()).isEmpty())
        throw Error(errors::InvalidProcedureCall, QStringLiteral("A record of an admission is written only for an admission."));
    db::Transaction transaction(sharedConnection());
    lockAdmission(admission);
    return detail::writeIfStillAsLoaded(transaction, loaded, read, write);
}

// A record of no admission (a user's rights, the hospital's settings, a room, a template): `lockedRead`
// takes the record's own update lock, held to the commit, with the first statement it runs.
template <typename Record, typename LockedRead, typename Write>
WriteOverLoaded<Record> writeOverLoadedRow(const Record &loaded, LockedRead lockedRead, Write write)
{
    db::Transaction transaction(sharedConnection());
    return detail::writeIfStillAsLoaded(transaction, loaded, lockedRead, write);
}

} // namespace caretide
