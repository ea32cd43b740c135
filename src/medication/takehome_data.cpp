#include "medication/takehome_data.h"

#include "common/ChangedMeanwhile.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "requests/flow/NurseLogBook.h"
#include "start/modStart.h"

namespace caretide {

void appendTakeHomeRequest(const ChartToWrite &chart, const NurseLogBookEntry &entry)
{
    sharedConnection().call(QStringLiteral("STATION..Nurse_AppendHomeMeds"), entry.itemRequestValues(chart));
}

QSet<QString> pendingTakeHomeRequests(const QString &IDNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT REQUESTNUM FROM STATION..TBNURSEHOMEMEDS WHERE IDNUM = ? AND ISNULL(RECORDSTATUS, '') = ''"), {Trim(IDNum)});
    QSet<QString> numbers;
    for (int r = 0; r < rs.recordCount(); ++r)
        numbers.insert(Trim(textOf(rs.at(r, 0))));
    return numbers;
}

void recheckNoTakeHomeSentMeanwhile(const ChartToWrite &chart, const std::vector<NurseLogBookEntry> &entries, const QSet<QString> &seen)
{
    if (entries.empty())
        return;
    // Take-home requests are numbered and kept apart from the log book's: a send of one is seen here only.
    const db::Recordset pending = sharedConnection().execute(
        QStringLiteral("SELECT REVENUEID, ITEMID, REQUESTDATE, REQUESTNUM FROM STATION..TBNURSEHOMEMEDS WITH (UPDLOCK, HOLDLOCK) "
                       "WHERE IDNUM = ? AND ISNULL(RECORDSTATUS, '') = '' ORDER BY REQUESTDATE"),
        {Trim(chart.idNum())});
    // The server compares the codes without case and trailing blanks, and so does the match here.
    const auto key = [](const QVariant &dept, const QVariant &item) { return Trim(textOf(dept)).toUpper() + u'|' + Trim(textOf(item)).toUpper(); };
    for (const NurseLogBookEntry &entry : entries)
        for (int r = 0; r < pending.recordCount(); ++r)
            if (!seen.contains(Trim(textOf(pending.at(r, 3)))) && key(pending.at(r, 0), pending.at(r, 1)) == key(entry.RevenueID, entry.ItemID))
                throw requestedMeanwhile(entry, pending.at(r, 2));
}

db::Recordset takeHomeRequests(const QString &HospNum, const QString &IDNum, const QString &StationID)
{
    return sharedConnection().call(QStringLiteral("STATION..List_AllTakeHomeMeds"), {HospNum, IDNum, StationID});
}

bool revokeTakeHomeRequest(const ChartToWrite &chart, const QString &RequestNum, const QString &UserID, const QString &StationID)
{
    db::Connection &cn = sharedConnection();
    db::Transaction revoke(cn);
    lockAdmission(chart);
    // Only a request still pending is revoked: one the pharmacy processed meanwhile stays as it is.
    cn.execute(QStringLiteral("UPDATE STATION..TBNURSEHOMEMEDS SET RECORDSTATUS = 'R', REVOKE_USERID = ?, REVOKE_DATE = GETDATE(), "
                              "REVOKE_STATIONID = ? WHERE REQUESTNUM = ? AND ISNULL(RECORDSTATUS, '') = ''"),
               {UserID, StationID, RequestNum});
    const bool revoked = cn.rowsAffected() > 0;
    revoke.commit();
    return revoked;
}

} // namespace caretide
