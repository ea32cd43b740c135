#include "medication/transcription_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "requests/flow/NurseLogBook.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset transcriptionStatus(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_TranscriptionStatus"), {IDNum});
}

bool revokeTranscriptionNote(const QString &IDNum, const QString &ItemID, const QString &AssessNum, const QString &UserID)
{
    const db::Recordset rs =
        sharedConnection().call(QStringLiteral("STATION..sp_Nurse_RevokeTranscriptionNotes"), {IDNum, ItemID, AssessNum, UserID});
    return !rs.eof() && rs.value(QStringLiteral("Revoked")).toInt() > 0;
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

void saveTranscriptionNote(const NurseLogBookEntry &entry, const QString &AssessNum, const QString &RoomID)
{
    QVariantList values = entry.itemRequestValues().mid(0, 18);
    values << AssessNum << RoomID;
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_SaveTranscriptionNote"), values);
}

} // namespace caretide
