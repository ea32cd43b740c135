#pragma once

#include "common/ChangedMeanwhile.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

#include <utility>

namespace caretide {

// A window that shows a stored record and writes it back whole writes only over the record as it read
// it: another station's change made meanwhile is never overwritten unseen. In one transaction on the
// shared connection this takes the admission's lock (for a record of no admission, IDNum is empty and
// `read` takes its row's update lock), reads the record again (`read`), and writes (`write`) only when it
// is still as `loaded`. A failure writes nothing and reaches the caller.
template <typename Record>
struct WriteOverLoaded {
    bool written = false;
    // As written, read back under the same locks for the window's next save to be checked against; or,
    // with nothing written, as another station left it.
    Record stored;
};

template <typename Record, typename Read, typename Write>
WriteOverLoaded<Record> writeOverLoaded(const QString &IDNum, const Record &loaded, Read read, Write write)
{
    db::Transaction transaction(sharedConnection());
    if (!IDNum.isEmpty())
        lockAdmission(IDNum);
    if (Record now = read(); !(now == loaded))
        return {false, std::move(now)};
    write();
    Record written = read();
    transaction.commit();
    return {true, std::move(written)};
}

} // namespace caretide
