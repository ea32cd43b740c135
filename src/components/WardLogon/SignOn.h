#pragma once

#include <QString>
#include <memory>

namespace caretide::db {
class Connection;
}

namespace caretide::WardLogon {

// The hospital's sign-on component: it signs the user on, opens the one connection the program shares,
// and tells who signed on at which station.
class SignOn {
public:
    SignOn();
    ~SignOn();

    // Written before sign-on with the program's department code; afterwards the signed-on user's.
    QString PasswordDeptCode;

    bool Connected() const { return static_cast<bool>(m_connection); }
    db::Connection &SQLConnection() const;

    QString Station;
    QString EmployeeCode;
    QString employeename;

    // Uses an already open connection (tests and tools).
    void useConnection(std::unique_ptr<db::Connection> connection);
    void disconnect();

private:
    std::unique_ptr<db::Connection> m_connection;
};

} // namespace caretide::WardLogon
