#include "requests/flow/orschedule_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

QStringList listORRooms()
{
    db::Recordset rs = sharedConnection().call(QStringLiteral("SCHEDULE..sp_List_ORRooms"));
    QStringList rooms;
    for (; !rs.eof(); rs.moveNext())
        rooms << CStr(rs.value(QStringLiteral("Room Name")));
    return rooms;
}

std::optional<ORWorkingDay> readORWorkingDay()
{
    const db::Recordset rs = sharedConnection().execute(QStringLiteral("Select * from SCHEDULE..tbORApplication"));
    if (rs.eof())
        return std::nullopt;
    return ORWorkingDay{CDate(rs.value(QStringLiteral("StartTime"))), CLng(rs.value(QStringLiteral("DayLength"))),
                        CLng(rs.value(QStringLiteral("ScheduleIncrement")))};
}

db::Recordset listORBookings(const QString &dateText)
{
    return sharedConnection().call(QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), {dateText});
}

QDateTime orTransactionDate()
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("SCHEDULE..sp_Get_TransactionDate"));
    return CDate(rs.value(QStringLiteral("tdate")));
}

QStringList ORScheduleRequestEntry::values() const
{
    return {scheduleText,
            description,
            scheduleText,
            idNum,
            requestBy,
            procedureCode,
            surgeonCode,
            anesthesiologistCode,
            hospNum,
            stationId,
            remarks,
            QString(),
            QString(),
            QString(),
            coSurgeonCodes[0],
            coSurgeonCodes[1],
            QString(),
            QString(),
            coSurgeonCodes[2],
            QString::number(clearanceMarks[0]),
            QString::number(clearanceMarks[1]),
            QString::number(clearanceMarks[2]),
            QString::number(clearanceMarks[3]),
            bloodClearance,
            boClearance};
}

QString orRequestDescription(const QString &patient, const QString &procedure, const QString &surgeon,
                             const QString &anesthesiologist)
{
    return QStringLiteral("Patient Name :") + patient + u' ' + QStringLiteral("Procedure :") + procedure + u' ' +
           QStringLiteral("Surgeon:") + surgeon + u' ' + QStringLiteral("Anesthesiologist :") + anesthesiologist + u' ';
}

int saveORScheduleRequest(const ORScheduleRequestEntry &entry)
{
    QVariantList args;
    for (const QString &value : entry.values())
        args << value;
    const db::Recordset rs = sharedConnection().call(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"), args);
    return rs.eof() ? 0 : CLng(rs.value(0));
}

db::Recordset listORScheduleRequests(const QString &stationId)
{
    return sharedConnection().call(QStringLiteral("SCHEDULE..sp_ListORSchedule_Request"), {stationId});
}

int revokeORScheduleRequest(const QString &idNum, const QString &hospNum, const QString &revokedBy, const QString &requestNum)
{
    const db::Recordset rs =
        sharedConnection().call(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request"), {idNum, hospNum, revokedBy, Trim(requestNum)});
    return rs.eof() ? 0 : CLng(rs.value(0));
}

} // namespace caretide
