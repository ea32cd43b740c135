#include "requests/flow/orschedule_data.h"

#include "common/ChangedMeanwhile.h"
#include "common/CheckedRevoke.h"
#include "mainwindow/ChartState.h"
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

QStringList ORScheduleRequestEntry::values(const ChartToWrite &chart) const
{
    return {scheduleText,
            description,
            scheduleText,
            chart.idNum(),
            requestBy,
            procedureCode,
            surgeonCode,
            anesthesiologistCode,
            chart.hospNum(),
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

void saveORScheduleRequest(const ChartToWrite &chart, const ORScheduleRequestEntry &entry)
{
    QVariantList args;
    for (const QString &value : entry.values(chart))
        args << value;
    db::Transaction transaction(sharedConnection());
    lockAdmission(chart);
    sharedConnection().call(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"), args);
    transaction.commit();
}

db::Recordset listORScheduleRequests(const QString &stationId)
{
    return sharedConnection().call(QStringLiteral("SCHEDULE..sp_ListORSchedule_Request"), {stationId});
}

namespace {

// The list's fields the station relies on (grid columns 8 and 9 hold fields 7 and 8).
constexpr int ListStatusField = 7;
constexpr int ListRequestNumberField = 8;

bool statusIs(const std::optional<QString> &status, const char *text)
{
    return status && Trim(*status).compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

bool isOpen(const std::optional<QString> &status)
{
    return status && !statusIs(status, "Confirmed") && !statusIs(status, "Revoked");
}

// What the nurse is told when the request is not (or was not) revoked from here.
ChangedMeanwhile notRevoked(const std::optional<QString> &status)
{
    if (!status)
        return ChangedMeanwhile(QStringLiteral("The request is no longer in the station's list: it was changed at another terminal meanwhile."));
    if (isOpen(status))
        return ChangedMeanwhile(QStringLiteral("The operating room did not revoke the request; its status is still \"") + *status +
                                QStringLiteral("\"."));
    return ChangedMeanwhile(QStringLiteral("The request was ") + Trim(*status).toLower() +
                            QStringLiteral(" by the operating room or at another terminal meanwhile."));
}

} // namespace

std::optional<QString> orScheduleRequestStatus(const QString &stationId, const QString &requestNum)
{
    const db::Recordset rs = listORScheduleRequests(stationId);
    for (int r = 0; r < rs.recordCount(); ++r)
        if (Trim(textOf(rs.at(r, ListRequestNumberField))) == Trim(requestNum))
            return Trim(textOf(rs.at(r, ListStatusField)));
    return std::nullopt;
}

void revokeORScheduleRequest(const QString &stationId, const QString &idNum, const QString &hospNum, const QString &revokedBy,
                             const QString &requestNum)
{
    CheckedRevoke<std::optional<QString>> steps;
    steps.read = [&] { return orScheduleRequestStatus(stationId, requestNum); };
    steps.refuse = [](const std::optional<QString> &before) {
        if (!isOpen(before))
            throw notRevoked(before);
    };
    steps.revoke = [&] {
        sharedConnection().call(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request"), {idNum, hospNum, revokedBy, Trim(requestNum)});
    };
    // The operating room's procedure decides a confirmation that came between the two reads.
    steps.verify = [](const std::optional<QString> &, const std::optional<QString> &after) {
        if (!statusIs(after, "Revoked"))
            throw notRevoked(after);
    };
    checkedRevoke(AdmissionToWrite::pickedFromList(idNum), steps);
}

} // namespace caretide
