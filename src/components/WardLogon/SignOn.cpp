#include "components/WardLogon/SignOn.h"

#include "platform/db/Connection.h"
#include "platform/ProgramSettings.h"
#include "platform/db/DbError.h"

namespace caretide::WardLogon {

SignOn::SignOn() = default;
SignOn::~SignOn() = default;

db::Connection &SignOn::SQLConnection() const
{
    if (!m_connection)
        throw db::DbError(db::dberrors::CannotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
    return *m_connection;
}

bool SignOn::checkusersettings() const
{
    return Connected() && PasswordDeptCode == ProgramSettings::administratorDepartmentCode();
}

void SignOn::ShowMain()
{
    // The sign-on dialog comes with the start-up; until then nobody can sign on.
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
