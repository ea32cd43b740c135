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

    // The sign-on dialog; returns when the user has signed on or given up.
    void ShowMain();
    bool Connected() const { return static_cast<bool>(m_connection); }
    db::Connection &SQLConnection() const;

    // The signed-on user's station ("ALL" for one who may serve any), code and name.
    QString Station;
    QString EmployeeCode;
    QString employeename;

    // Where the connection goes, for the report engine's log-on. The password is never handed out:
    // reports use the shared connection.
    QString servername;
    QString Database;
    QString ServerPassword() const { return QString(); }

    // True for a user of the administrators' department (the main window's F2 opens the rights editor).
    bool checkusersettings() const;

    // Uses an already open connection (tests and tools).
    void useConnection(std::unique_ptr<db::Connection> connection);
    void disconnect();

    // The sign-on dialog's check: true, and the user's code, name, station and department taken, when
    // the hospital knows the user with this password.
    bool checkUser(const QString &userId, const QString &password);

private:
    std::unique_ptr<db::Connection> m_connection;
    std::unique_ptr<db::Connection> m_pending; // open while the dialog asks who signs on
};

} // namespace caretide::WardLogon
