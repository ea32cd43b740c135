/*
 * Runs the sign-on flow. ShowMain loads the connection settings, opens a pending connection and
 * shows frmSignOn. Only if the dialog was accepted does the pending connection become the shared
 * one. While the dialog is open, it calls back into checkUser, which queries that connection and
 * fills in the user's code, name, station and department. SQLConnection hands out the shared
 * connection and raises when none is held. useConnection and disconnect set or drop it without the
 * dialog.
 */
#include "components/WardLogon/SignOn.h"

#include "components/WardLogon/ConnectionSettings.h"
#include "components/WardLogon/frmSignOn.h"
#include "platform/Error.h"
#include "platform/ProgramSettings.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/forms/MsgBox.h"
#include "start/modEncryption.h"

#include <QTextStream>

namespace caretide::WardLogon {

SignOn::SignOn() = default;
SignOn::~SignOn() = default;

db::Connection &SignOn::SQLConnection() const
{
    // Raises a DbError rather than returning a reference to nothing, so code that may run before
    // sign-on needs Connected first.
    if (!m_connection)
        throw db::DbError(db::dberrors::CannotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
    return *m_connection;
}

bool SignOn::checkusersettings() const
{
    // Returns false before sign-on even though PasswordDeptCode may already hold the program's
    // department code, because Connected is checked first.
    return Connected() && PasswordDeptCode == ProgramSettings::administratorDepartmentCode();
}

void SignOn::ShowMain()
{
    // Any earlier shared connection is dropped first, so a failed or cancelled ShowMain leaves the
    // program not connected.
    m_connection.reset();
    const ConnectionSettings settings = ConnectionSettings::load();
    const auto say = [](const QString &line) { QTextStream(stdout) << line << Qt::endl; };
    try {
        m_pending = settings.open(say);
    } catch (const Error &e) {
        // No patient is open yet: a wait for another station that ran out names none.
        const auto *dbError = dynamic_cast<const db::DbError *>(&e);
        // A lock conflict shows the fixed start-up message; any other Error shows its own
        // description.
        const QString why = dbError && dbError->isLockConflict() ? db::StartUpLockConflictMessage : e.description();
        MsgBox(QStringLiteral("Cannot connect to the hospital database.\n\n%1").arg(why), vbCritical, QStringLiteral("Sign On"));
        // Returns with no pending connection and no user taken; servername and Database keep their
        // earlier values.
        return;
    }
    servername = settings.server;
    Database = settings.database;

    frmSignOn &dialog = frmSignOn::instance();
    // The dialog is one shared instance. signOn is attached only for this modal run, and after it
    // is cleared an OK fails as a wrong pair.
    dialog.signOn = this;
    // Whoever started the program from a terminal learns where it waits (its window may be on a display
    // they do not see).
    say(QStringLiteral("Caretide is waiting for a user to sign on in its \"%1\" window.").arg(dialog.Caption()));
    dialog.ShowModal();
    dialog.signOn = nullptr;
    // Only an accepted dialog keeps the connection. On Cancel, the reset below closes the pending
    // one.
    if (dialog.accepted)
        m_connection = std::move(m_pending);
    m_pending.reset();
}

bool SignOn::checkUser(const QString &userId, const QString &password)
{
    // The pending connection is used during ShowMain, otherwise the shared one, so a SignOn given
    // useConnection can still check a user.
    db::Connection *connection = m_pending ? m_pending.get() : m_connection.get();
    if (!connection)
        return false;
    // The typed password is scrambled with the program's key and compared with the stored column,
    // so the stored values must use the same scrambling.
    const QString scrambled = Trim(Scramble_Text(QStringLiteral("E"), ProgramSettings::scrambleKey(), password));
    // Only an active user signs on; a user without a status is not one (the validation dialog's check
    // reads it the same way).
    const db::Recordset rs = connection->execute(
        QStringLiteral("SELECT EmployeeID, Lastname, FirstName, MiddleName, DepartmentCode, StationID "
                       "FROM BUILD_FILE..tbCoEmployee WHERE EmployeeID = ? AND Password = ? AND Status = 'A'"),
        {userId, scrambled});
    if (rs.eof())
        return false;
    EmployeeCode = Trim(textOf(rs.value(QStringLiteral("EmployeeID"))));
    // For example, Santos, Maria with an empty middle name gives "Santos, Maria ", which is then
    // trimmed to "Santos, Maria".
    employeename = QStringLiteral("%1, %2 %3")
                       .arg(Trim(textOf(rs.value(QStringLiteral("Lastname")))), Trim(textOf(rs.value(QStringLiteral("FirstName")))),
                            Trim(textOf(rs.value(QStringLiteral("MiddleName")))))
                       .trimmed();
    // Unlike the other fields, the station is not trimmed.
    Station = textOf(rs.value(QStringLiteral("StationID")));
    // This overwrites the department code written before sign-on; checkusersettings compares
    // against it.
    PasswordDeptCode = Trim(textOf(rs.value(QStringLiteral("DepartmentCode"))));
    return true;
}

void SignOn::useConnection(std::unique_ptr<db::Connection> connection)
{
    m_connection = std::move(connection);
}

void SignOn::disconnect()
{
    m_connection.reset();
}

} // namespace caretide::WardLogon
