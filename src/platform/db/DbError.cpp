#include "platform/db/DbError.h"

#include <QtGlobal>

namespace caretide::db {

DbError DbError::lockConflict(long number, const QString &serverText)
{
    // The nurse reads the sentence; whoever looks into why stations waited reads the server's words here.
    qWarning("A statement gave up waiting for another connection (%ld): %s", number, qPrintable(serverText.simplified()));
    DbError error(number, LockConflictMessage, QString(), Refusal);
    error.m_lockConflict = true;
    error.m_serverText = serverText;
    return error;
}

} // namespace caretide::db
