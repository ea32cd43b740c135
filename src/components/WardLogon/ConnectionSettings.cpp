/*
 * Reads the sign-on component's INI settings into a ConnectionSettings and turns them into an open
 * database connection. load picks the backend: any value other than odbc falls back to an embedded
 * folder, which is the demo database when no folder is set. For odbc, load builds a connection
 * string from either a DSN or the driver, server, port and database keys, and the password never
 * goes into it. open works from a loaded value: embedded creates the demo database when needed and
 * opens the folder, while odbc reads the password file only then and passes the password
 * separately.
 */
#include "components/WardLogon/ConnectionSettings.h"

#include "hospitaldb/HospitalDatabase.h"
#include "platform/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/OdbcConnection.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace caretide::WardLogon {

ConnectionSettings ConnectionSettings::load()
{
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Caretide"), QStringLiteral("WardLogon"));
    ini.beginGroup(QStringLiteral("Connection"));
    ConnectionSettings s;
    // The value is trimmed and lower-cased, so "ODBC " still selects odbc. Any other value,
    // including an unknown one, falls into the embedded branch below.
    s.backend = ini.value(QStringLiteral("Backend"), QStringLiteral("embedded")).toString().trimmed().toLower();
    if (s.backend != QLatin1String("odbc")) {
        s.backend = QStringLiteral("embedded");
        s.folder = ini.value(QStringLiteral("Folder")).toString();
        // This is remembered so that open creates the demo database first. A folder named in the
        // settings is never filled with demo data.
        s.demoFolder = s.folder.isEmpty();
        if (s.demoFolder)
            s.folder = hospitaldb::defaultDemoFolder();
        s.server = QStringLiteral("(this computer)");
        // For the embedded backend, server and database are only labels for display, and the
        // database shown is the folder path.
        s.database = s.folder;
        return s;
    }
    const QString dsn = ini.value(QStringLiteral("DSN")).toString();
    s.server = ini.value(QStringLiteral("Server")).toString();
    s.database = ini.value(QStringLiteral("Database"), QStringLiteral("STATION")).toString();
    if (!dsn.isEmpty()) {
        // With a DSN, the Driver, Port and TDS_Version keys are ignored and only Database is
        // added. For example, DSN=Hospital with no Database key gives
        // "DSN=Hospital;Database=STATION".
        s.odbcConnectionString = QStringLiteral("DSN=%1;Database=%2").arg(dsn, s.database);
    } else {
        s.odbcConnectionString = QStringLiteral("DRIVER={%1};Server=%2;Port=%3;Database=%4")
                                     .arg(ini.value(QStringLiteral("Driver"), QStringLiteral("FreeTDS")).toString(), s.server,
                                          ini.value(QStringLiteral("Port"), 1433).toString(), s.database);
        if (const QString tds = ini.value(QStringLiteral("TDS_Version")).toString(); !tds.isEmpty())
            s.odbcConnectionString += QStringLiteral(";TDS_Version=") + tds;
    }
    // The value is compared with yes case-insensitively. Any other value, or no key at all, means
    // a login with UID and a password file; with yes, neither is read.
    if (ini.value(QStringLiteral("Trusted_Connection")).toString().compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0) {
        s.odbcConnectionString += QStringLiteral(";Trusted_Connection=Yes");
    } else {
        s.user = ini.value(QStringLiteral("UID")).toString();
        s.passwordFile = ini.value(QStringLiteral("PasswordFile")).toString();
    }
    return s;
}

namespace {

QString readPasswordFile(const QString &path)
{
    // An empty path gives an empty password, so a login without a PasswordFile key still reaches
    // the ODBC open.
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.exists())
        throw Error(db::dberrors::CannotOpen, QStringLiteral("The database password file %1 does not exist.").arg(path));
    // Like ~/.pgpass: a password that others may read is not used.
    if (info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther))
        throw Error(db::dberrors::CannotOpen,
                    QStringLiteral("The database password file %1 may be read by others; make it readable by its owner only "
                                   "(chmod 600).").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(db::dberrors::CannotOpen, QStringLiteral("The database password file %1 can't be read.").arg(path));
    // Only the first line counts, trimmed of whitespace and its line break, so a trailing newline
    // is not part of the password.
    return QString::fromUtf8(file.readLine()).trimmed();
}

} // namespace

std::unique_ptr<db::Connection> ConnectionSettings::open(const std::function<void(const QString &)> &say) const
{
    if (backend == QLatin1String("embedded")) {
        // The demo database is created only for the default folder. Creation progress goes to say.
        if (demoFolder)
            hospitaldb::ensureDemo(folder, hospitaldb::Scale::Demo, say);
        auto connection = hospitaldb::open(folder);
        // This runs on every embedded open, including a configured folder, before the connection
        // is returned.
        hospitaldb::moveDemoToToday(*connection, say);
        return connection;
    }
    // The password is read only here and passed beside the connection string. A missing,
    // unreadable or group/other-accessible file raises before any connection is tried.
    return db::OdbcConnection::open(odbcConnectionString, user, readPasswordFile(passwordFile));
}

} // namespace caretide::WardLogon
