/*
 * Reads and writes the nurses' notes, each through a stored procedure or a parameterised query on
 * the shared connection, and picks the default shift for a given time.
 */
#include "chart/nursesnotes_data.h"

#include "common/ChangedMeanwhile.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

QString defaultShift(const QDateTime &moment)
{
    const int hour = moment.time().hour();
    // Hour 14 (up to 14:59) still belongs to the day shift and 15 to 22 to the evening; 23 and 0
    // to 5 fall to the night.
    if (hour >= 6 && hour <= 14)
        return QLatin1String(NurseShifts[0]);
    if (hour >= 15 && hour <= 22)
        return QLatin1String(NurseShifts[1]);
    return QLatin1String(NurseShifts[2]);
}

void saveNurseNote(const ChartToWrite &chart, const NewNurseNote &n)
{
    db::Connection &connection = sharedConnection();
    db::Transaction transaction(connection);
    // The admission is locked inside the transaction before the insert, and the commit comes only
    // after the call returns.
    lockAdmission(chart);
    connection.call(QStringLiteral("STATION..Nurse_SaveNursingNotes"), {chart.idNum(), n.written, n.notes, n.shift, n.userID, n.station});
    transaction.commit();
}

db::Recordset nurseNotesOf(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_GetNotes"), {idNum});
}

std::optional<StoredNurseNote> readNurseNote(const QString &transNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT TransDate, Dayshift, Notes FROM station..tbNurseNotes WHERE TransNum = ?"), {transNum});
    // No row gives nullopt, so the caller can tell a missing note from an empty one.
    if (rs.eof())
        return std::nullopt;
    return StoredNurseNote{CDate(rs.value(0)), textOf(rs.value(1)), textOf(rs.value(2))};
}

bool isNoteWrittenBy(const QString &transNum, const QString &userID)
{
    // True when any row matches both the number and the user.
    return !sharedConnection()
                .execute(QStringLiteral("SELECT TransNum FROM Station..tbNurseNotes WHERE TransNum = ? AND UserID = ?"),
                         {transNum, userID})
                .eof();
}

void updateNurseNote(const QString &shift, const QString &written, const QString &notes, const QString &transNum)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Update_NurseNotes_New"), {shift, written, notes, transNum});
}

} // namespace caretide
