#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace caretide::db {
class Connection;
}

namespace caretide::WardLogon {

// Where the hospital's databases are, as the sign-on component's settings file says
// (WardLogon.ini: the user's ~/.config/Caretide/, else the machine's /etc/xdg/Caretide/).
//
//   [Connection]
//   Backend=odbc                  ; or embedded (the default)
//   Folder=/path/to/folder        ; embedded: a hospital database folder (default: the demo database)
//   DSN=Hospital                  ; odbc: a data source of odbc.ini, or else the four below
//   Driver=FreeTDS
//   Server=sqlserver.hospital.local
//   Port=1433
//   Database=STATION
//   UID=caretide                  ; the database login, when not a trusted connection
//   PasswordFile=/etc/caretide/database-password   ; its password, in a file only its owner may read
//   Trusted_Connection=no         ; yes: log on with the user's Kerberos ticket instead
//
// The password never travels in the connection string the program hands out.
struct ConnectionSettings {
    QString backend;      // "embedded" or "odbc"
    QString folder;       // embedded
    bool demoFolder = false;
    QString odbcConnectionString; // without the password
    QString user;
    QString passwordFile;
    QString server;       // for reports' and the user's information
    QString database;

    static ConnectionSettings load();
    // Opens the connection; raises caretide::Error with a clear reason when it can't. `say` receives
    // the lines worth telling the person starting the program (creating the demo database).
    std::unique_ptr<db::Connection> open(const std::function<void(const QString &)> &say) const;
};

} // namespace caretide::WardLogon
