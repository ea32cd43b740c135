#include "medication/pharmacyrequest_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

bool accountChargedElsewhere(const QString &IDNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT ISNULL(HospNum, '') AS HospNum, ISNULL(AccountNum, '') AS AccountNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
        {IDNum});
    return !rs.eof() && textOf(rs.value("AccountNum")) != textOf(rs.value("HospNum"));
}

std::optional<Money> companyPrice(const QString &ItemID, const QString &LocationID)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), {ItemID, LocationID});
    if (rs.eof())
        return std::nullopt;
    return Money::fromVariant(rs.value("CompanyPrice"));
}

bool highAlertNoticeOn()
{
    const db::Recordset rs = sharedConnection().execute(QStringLiteral("SELECT isHighAlertRefrigerated FROM STATION..tbSettings"));
    return !rs.eof() && !rs.value(0).isNull() && rs.value(0).toBool();
}

QString highAlertText(const QString &Code)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {Code});
    if (rs.eof())
        return QString();
    const bool highAlert = !rs.value("HighAlert").isNull() && rs.value("HighAlert").toBool();
    const bool refrigerated = !rs.value("Refrigerated").isNull() && rs.value("Refrigerated").toBool();
    if (highAlert && refrigerated)
        return QStringLiteral("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED!");
    if (highAlert)
        return QStringLiteral("ITEM IS TAGGED AS HIGH ALERT!");
    if (refrigerated)
        return QStringLiteral("ITEM IS TAGGED AS REFRIGERATED!");
    return QString();
}

QString sentRequestNum(const QString &IDNum, const QString &RevenueID, const QString &ItemID, const QString &UserID,
                       const QString &StationID)
{
    // The send's own row is the newest, and first looked for by who sent it and where: an older pending
    // request of the item must not lend its number to this one. Where the hospital's log-book procedure
    // stores the user or the station otherwise, the admission's pending request of the item is taken.
    const QString pending = QStringLiteral("SELECT ISNULL(RequestNum, '') AS RequestNum FROM STATION..tbNurseCommunicationFile"
                                           " WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND ISNULL(RecordStatus, '') = ''");
    const QString newestFirst = QStringLiteral(" ORDER BY RequestDate DESC, RequestNum DESC");
    db::Connection &cn = sharedConnection();
    db::Recordset rs = cn.execute(pending + QStringLiteral(" AND UserID = ? AND StationID = ?") + newestFirst,
                                  {IDNum, RevenueID, ItemID, UserID, StationID});
    if (rs.eof())
        rs = cn.execute(pending + newestFirst, {IDNum, RevenueID, ItemID});
    return rs.eof() ? QString() : Trim(textOf(rs.value(0)));
}

} // namespace caretide
