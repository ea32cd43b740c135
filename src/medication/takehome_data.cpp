#include "medication/takehome_data.h"

#include "common/ChangedMeanwhile.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "requests/flow/NurseLogBook.h"
#include "start/modStart.h"

namespace caretide {

void appendTakeHomeRequest(const NurseLogBookEntry &entry)
{
    sharedConnection().call(QStringLiteral("STATION..Nurse_AppendHomeMeds"), entry.itemRequestValues());
}

void recheckNoTakeHomePending(const std::vector<NurseLogBookEntry> &entries)
{
    if (entries.empty())
        return;
    // Take-home requests are numbered and kept apart from the log book's: a send of one is seen here only.
    const db::Recordset pending = sharedConnection().execute(
        QStringLiteral("SELECT REVENUEID, ITEMID, REQUESTDATE FROM STATION..TBNURSEHOMEMEDS WITH (UPDLOCK, HOLDLOCK) "
                       "WHERE IDNUM = ? AND ISNULL(RECORDSTATUS, '') = '' ORDER BY REQUESTDATE"),
        {Trim(entries.front().IDNum)});
    if (const std::optional<PendingEntry> found = firstPending(entries, pending))
        throw requestedMeanwhile(*found->entry, pending.at(found->row, 2));
}

db::Recordset takeHomeRequests(const QString &HospNum, const QString &IDNum, const QString &StationID)
{
    return sharedConnection().call(QStringLiteral("STATION..List_AllTakeHomeMeds"), {HospNum, IDNum, StationID});
}

bool revokeTakeHomeRequest(const QString &RequestNum, const QString &UserID, const QString &StationID)
{
    db::Connection &cn = sharedConnection();
    db::Transaction revoke(cn);
    // Only a request still pending is revoked: one the pharmacy processed meanwhile stays as it is.
    cn.execute(QStringLiteral("UPDATE STATION..TBNURSEHOMEMEDS SET RECORDSTATUS = 'R', REVOKE_USERID = ?, REVOKE_DATE = GETDATE(), "
                              "REVOKE_STATIONID = ? WHERE REQUESTNUM = ? AND ISNULL(RECORDSTATUS, '') = ''"),
               {UserID, StationID, RequestNum});
    const bool revoked = cn.rowsAffected() > 0;
    revoke.commit();
    return revoked;
}

} // namespace caretide
