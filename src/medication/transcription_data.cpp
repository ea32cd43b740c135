#include "medication/transcription_data.h"

#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "requests/flow/NurseLogBook.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset transcriptionStatus(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_TranscriptionStatus"), {IDNum});
}

std::optional<QString> transcriptionNoteStatus(const QString &IDNum, const QString &ItemID, const QString &AssessNum)
{
    // The list's code, assessment number and status stand in its third, fifth and seventh fields.
    const db::Recordset rs = transcriptionStatus(IDNum);
    for (int r = 0; r < rs.recordCount(); ++r)
        if (Trim(textOf(rs.at(r, 2))) == Trim(ItemID) && Trim(textOf(rs.at(r, 4))) == Trim(AssessNum))
            return Trim(textOf(rs.at(r, 6)));
    return std::nullopt;
}

void revokeTranscriptionNote(const ChartToWrite &chart, const QString &ItemID, const QString &AssessNum)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_RevokeTranscriptionNotes"), {Trim(chart.idNum()), ItemID, AssessNum});
}

QString takeAssessmentNumber()
{
    db::Connection &connection = sharedConnection();
    connection.execute(QStringLiteral("UPDATE BILLING..tbAssessmentNum SET AssessmentNum = AssessmentNum + 1"));
    const db::Recordset rs = connection.execute(QStringLiteral("SELECT AssessmentNum - 1 AS Taken FROM BILLING..tbAssessmentNum"));
    if (rs.eof())
        return QString();
    return QStringLiteral("AS") + Trim(textOf(rs.value(QStringLiteral("Taken"))));
}

void saveTranscriptionNote(const ChartToWrite &chart, const NurseLogBookEntry &entry, const QString &AssessNum, const QString &RoomID)
{
    QVariantList values = entry.itemRequestValues(chart).mid(0, 18);
    values << AssessNum << RoomID;
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_SaveTranscriptionNote"), values);
}

} // namespace caretide
