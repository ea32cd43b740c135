#pragma once

#include "platform/Error.h"

namespace caretide::db {

// A failure reported by the database: the backend's own description and number.
class DbError : public Error {
public:
    using Error::Error;

    // A statement that gave up waiting for another connection: a lock wait that timed out, a deadlock
    // the server ended by choosing this connection, a command time-out. Its transaction is rolled back
    // by its guard, so the description is the whole message for the nurse; the server's own text is
    // kept for the log.
    static DbError lockConflict(long number, const QString &serverText);

    bool isLockConflict() const { return m_lockConflict; }
    const QString &serverText() const { return m_lockConflict ? m_serverText : description(); }

private:
    bool m_lockConflict = false;
    QString m_serverText;
};

// What the nurse is told when another station held what her write needed for too long.
inline const QString LockConflictMessage =
    QStringLiteral("Another station is saving this patient's records; nothing was written. Try again.");
// The same at start-up, when no patient is open yet.
inline const QString StartUpLockConflictMessage =
    QStringLiteral("Another station kept the hospital database busy longer than Caretide waits; nothing was written. Start Caretide "
                   "again.");

// Numbers the layer itself raises, chosen to match what the hospital's server and its client library report.
namespace dberrors {
constexpr long ItemNotFound = 3265;      // no field of that name or ordinal
constexpr long NoCurrentRecord = 3021;   // EOF or BOF
constexpr long ProcedureNotFound = 2812; // no stored procedure of that name
constexpr long CannotOpen = 3709;        // the connection can't be used
constexpr long NoTransaction = 3704;     // a commit or rollback without a transaction
} // namespace dberrors

} // namespace caretide::db
