#include "hospitaldb/HospitalDatabase.h"

#include "hospitaldb/demo/ChargeEntryRows.h"
#include "hospitaldb/demo/ChargeSlipRows.h"
#include "hospitaldb/demo/ChartMenuRows.h"
#include "hospitaldb/demo/DemoDay.h"
#include "hospitaldb/demo/DemoCharts.h"
#include "hospitaldb/demo/DemoHospital.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "hospitaldb/demo/DischargeInstructionsRows.h"
#include "hospitaldb/demo/NewcomerRows.h"
#include "hospitaldb/demo/PatientListRows.h"
#include "hospitaldb/demo/ResultPrintRows.h"
#include "hospitaldb/demo/BillingCheckListRows.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "hospitaldb/demo/FinalDiagnosisRows.h"
#include "hospitaldb/demo/ResultsRows.h"
#include "hospitaldb/demo/RoomTransferRows.h"
#include "hospitaldb/demo/VerifiedResultsRows.h"
#include "hospitaldb/demo/ORScheduleRows.h"
#include "hospitaldb/demo/RequestDetailsRows.h"
#include "hospitaldb/demo/OtherDepartmentsRows.h"
#include "hospitaldb/demo/RequestStatusRows.h"
#include "hospitaldb/demo/AssessmentRows.h"
#include "hospitaldb/demo/CashAssessmentRows.h"
#include "hospitaldb/demo/PharmacyRequestRows.h"
#include "hospitaldb/demo/UnitDoseRows.h"
#include "hospitaldb/demo/SupplyAndTakeHomeRows.h"
#include "hospitaldb/demo/ReturnedMedicinesRows.h"
#include "hospitaldb/demo/SendOrdersRows.h"
#include "hospitaldb/procedures/NativeProcedures.h"
#include "platform/Error.h"
#include "platform/ProgramEnd.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/FolderLock.h"
#include "platform/db/ServerClock.h"
#include "platform/db/ServerColumns.h"
#include "platform/db/SqliteFunctions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

namespace caretide::hospitaldb {

namespace {

// Raise it whenever the demo generator changes what it writes, so that older demo databases are rebuilt.
constexpr int DemoGeneratorVersion = 51;

const char *InfoTable = "CaretideInfo";

Error cannotCreate(const QString &file, const QString &reason)
{
    return Error(db::dberrors::CannotOpen, QStringLiteral("Cannot create the hospital database %1: %2").arg(file, reason));
}

QString schemaText(const QString &database)
{
    QFile file(QStringLiteral(":/hospitaldb/schema/%1.sql").arg(database));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

class SqliteFile {
public:
    explicit SqliteFile(const QString &path) : m_path(path)
    {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            throw cannotCreate(path, QString::fromUtf8(m_handle ? sqlite3_errmsg(m_handle) : sqlite3_errstr(rc)));
        db::registerServerFunctions(m_handle);
    }
    ~SqliteFile() { sqlite3_close_v2(m_handle); }
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    void exec(const QString &sql)
    {
        char *error = nullptr;
        if (sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString message = QString::fromUtf8(error ? error : "unknown error");
            sqlite3_free(error);
            throw cannotCreate(m_path, message);
        }
    }

    // Runs a schema script statement by statement, so that a fault names the statement's line.
    void runSchema(const QString &script, const QString &name)
    {
        QString statement;
        int line = 0, startLine = 1;
        for (const QString &text : script.split(u'\n')) {
            ++line;
            if (statement.trimmed().isEmpty())
                startLine = line;
            statement += text + u'\n';
            const QByteArray utf8 = statement.toUtf8();
            if (!sqlite3_complete(utf8.constData()))
                continue;
            const bool createTable = statement.contains(QRegularExpression(
                QStringLiteral(R"(^\s*(--[^\n]*\n\s*)*CREATE\s+TABLE)"), QRegularExpression::CaseInsensitiveOption));
            try {
                exec(createTable ? db::withServerColumns(statement) : statement);
            } catch (const Error &e) {
                throw cannotCreate(m_path, QStringLiteral("%1 (schema %2.sql, line %3)").arg(e.description(), name).arg(startLine));
            }
            statement.clear();
        }
    }

private:
    QString m_path;
    sqlite3 *m_handle = nullptr;
};

void createFiles(const QString &folder, Scale scale)
{
    for (const QString &name : databaseNames()) {
        const QString script = schemaText(name);
        if (script.isNull())
            throw cannotCreate(name, QStringLiteral("the program carries no schema for it"));
        SqliteFile file(QDir(folder).filePath(name + QStringLiteral(".db")));
        file.runSchema(script, name);
    }
    SqliteFile main(QDir(folder).filePath(db::EmbeddedConnection::mainFileName()));
    main.exec(QStringLiteral("CREATE TABLE %1 (Key TEXT PRIMARY KEY, Value TEXT)").arg(QLatin1String(InfoTable)));
    // The version is a hex digest and the scale one of our names: neither is outside input.
    main.exec(QStringLiteral("INSERT INTO %1 VALUES ('SchemaVersion', '%2'), ('Scale', '%3')")
                  .arg(QLatin1String(InfoTable), schemaVersion(), scaleName(scale)));
    // The day the demo's dates are counted from (moveDemoToToday).
    if (scale == Scale::Demo)
        main.exec(QStringLiteral("INSERT INTO %1 VALUES ('MadeOn', '%2')").arg(QLatin1String(InfoTable), DemoReferenceDay.toString(Qt::ISODate)));
}

// Nobody else uses the files while the hospital is generated, and a failure discards the whole folder: the
// rows are written with the rollback journal in memory, without waiting for the disk, and with a large
// cache. The connection ends with the generation; the next one keeps its journals beside the files.
void generating(db::EmbeddedConnection &connection)
{
    QStringList files = databaseNames();
    files << QStringLiteral("main");
    for (const QString &name : std::as_const(files)) {
        // The names are our own constants, never outside input.
        const QString file = QStringLiteral("\"%1\".").arg(name);
        connection.runScript(QStringLiteral("PRAGMA %1journal_mode = MEMORY").arg(file), {});
        connection.runScript(QStringLiteral("PRAGMA %1synchronous = OFF").arg(file), {});
        connection.runScript(QStringLiteral("PRAGMA %1cache_size = -131072").arg(file), {});
    }
}

// Puts the finished folder `building` where `target` is, in one step: a station never finds the target
// missing or half there. What was there before ends up at `building`. False when the system can't.
bool swapIntoPlace(const QString &building, const QString &target)
{
    const QByteArray from = QFile::encodeName(building);
    const QByteArray to = QFile::encodeName(target);
    if (QFileInfo::exists(target)) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0)
            return true;
        if (errno != EINVAL && errno != ENOSYS)
            return false;
        // A file system that can't swap: the old folder goes aside first, for as short a time as can be.
        const QString aside = building + QStringLiteral(".old");
        if (!QDir().rename(target, aside))
            return false;
        if (!QDir().rename(building, target)) {
            QDir().rename(aside, target);
            return false;
        }
        return QDir().rename(aside, building);
    }
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    return (errno == EINVAL || errno == ENOSYS) && !QFileInfo::exists(target) && QDir().rename(building, target);
}

std::function<void(const QString &)> replaceWatcher;

// The unfinished folder of a build into `target`, hidden beside it. It names the process that builds it
// from the moment it is made, so a later build can always tell whether the build that left it still runs
// (a lock taken after the folder is made would leave a moment in which a running build's folder looks
// abandoned).
QString buildingFolder(const QFileInfo &target, const QString &unique)
{
    return QDir(target.absolutePath())
        .filePath(QStringLiteral(".%1.building-%2-%3").arg(target.fileName(), QString::number(::getpid()), unique));
}

// Whether the build that made an unfinished folder of this name has ended: its process is gone (a kill,
// a power cut). A process of that number that runs, even another program that took the number since,
// keeps the folder until a later build. A name without a process (an earlier Caretide's) is judged by
// its use: nothing has its databases open.
bool buildEnded(const QString &folder, const QString &suffix)
{
    static const QRegularExpression withProcess(QStringLiteral("^(\\d+)-[0-9a-f]+(\\.gone|\\.old)?$"));
    static const QRegularExpression withoutProcess(QStringLiteral("^[0-9a-f]{8}(\\.gone|\\.old)?$"));
    const QRegularExpressionMatch match = withProcess.match(suffix);
    if (match.hasMatch()) {
        const pid_t process = static_cast<pid_t>(match.captured(1).toLongLong());
        return process > 0 && ::kill(process, 0) != 0 && errno == ESRCH;
    }
    return withoutProcess.match(suffix).hasMatch() && db::FolderLock(folder, db::FolderLock::Mode::Exclusive).held();
}

// Removes what builds into `target` that no longer run left beside it: their unfinished folders, also
// those a stop or a swap had renamed (".gone", ".old"). A build still under way keeps its folder.
void removeEndedBuilds(const QFileInfo &target)
{
    const QString prefix = QStringLiteral(".%1.building-").arg(target.fileName());
    const QDir parent(target.absolutePath());
    for (const QString &name : parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString folder = parent.filePath(name);
        if (name.startsWith(prefix) && buildEnded(folder, name.mid(prefix.size())))
            QDir(folder).removeRecursively();
    }
}

// The database holds the users' passwords in a form that can be turned back (the hospital's scrambled
// form) and the patients' records: only the user who made it may open its folder and files. SQLite gives
// the journal files it makes later the mode of their database file.
void keepToOwner(const QString &folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files)
        QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString scaleName(Scale scale)
{
    switch (scale) {
    case Scale::Test: return QStringLiteral("test");
    case Scale::Demo: return QStringLiteral("demo");
    case Scale::Bench: return QStringLiteral("bench");
    }
    return {};
}

Scale scaleFromName(const QString &name)
{
    for (Scale s : {Scale::Test, Scale::Demo, Scale::Bench})
        if (scaleName(s) == name)
            return s;
    throw Error(errors::InvalidProcedureCall, QStringLiteral("Unknown scale \"%1\": use test, demo or bench.").arg(name));
}

const QStringList &databaseNames()
{
    static const QStringList names = {
        QStringLiteral("STATION"),   QStringLiteral("BUILD_FILE"), QStringLiteral("PATIENT_DATA"),
        QStringLiteral("INVENTORY"), QStringLiteral("BILLING"),    QStringLiteral("Medicare"),
        QStringLiteral("RADIOLOGY"), QStringLiteral("LABORATORY"), QStringLiteral("SCHEDULE"),
        QStringLiteral("HEMODIALYSIS")};
    return names;
}

QString schemaVersion()
{
    static const QString version = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString &name : databaseNames())
            hash.addData(schemaText(name).toUtf8());
        hash.addData(QByteArray::number(DemoGeneratorVersion));
        return QString::fromLatin1(hash.result().toHex().left(16));
    }();
    return version;
}

FolderInfo inspect(const QString &folder)
{
    const QString path = QDir(folder).filePath(db::EmbeddedConnection::mainFileName());
    FolderInfo info;
    if (!QFileInfo::exists(path))
        return info;
    sqlite3 *handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        const QByteArray sql = QStringLiteral("SELECT Key, Value FROM %1").arg(QLatin1String(InfoTable)).toUtf8();
        if (sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const QString key = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
                const QString value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
                if (key == QLatin1String("SchemaVersion"))
                    info.schemaVersion = value;
                else if (key == QLatin1String("Scale"))
                    info.scale = value;
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(handle);
    return info;
}

HospitalPlan planOf(Scale scale)
{
    switch (scale) {
    case Scale::Test: return {Scale::Test, 0, 0, 0};
    case Scale::Demo: return {Scale::Demo, 1, 365, 6};
    case Scale::Bench: return {Scale::Bench, 10, 3650, 6};
    }
    return {};
}

void create(const QString &folder, Scale scale)
{
    create(folder, planOf(scale));
}

namespace {

// A folder that holds anything but a hospital database of ours may hold somebody's data: it is never
// replaced.
void refuseForeignFolder(const QString &folder)
{
    if (inspect(folder).schemaVersion.isEmpty() && QFileInfo::exists(folder) && !QDir(folder).isEmpty())
        throw cannotCreate(folder, QStringLiteral("the folder exists and is not a Caretide hospital database"));
}

} // namespace

void create(const QString &folder, const HospitalPlan &plan)
{
    refuseForeignFolder(folder);
    // Whatever is saved in a database a program works on would be lost with it: the folder is replaced
    // only while nothing has it open, and nothing opens it until it has been.
    std::optional<db::FolderLock> unused;
    if (QFileInfo::exists(folder)) {
        unused.emplace(folder, db::FolderLock::Mode::Exclusive);
        if (unused->outcome() == db::FolderLock::Outcome::InUse)
            throw cannotCreate(folder, QStringLiteral("it is in use; close Caretide, and whatever else has it open, first"));
        if (unused->outcome() == db::FolderLock::Outcome::Failed)
            throw cannotCreate(folder, unused->failure());
    }
    const Scale scale = plan.scale;
    const QFileInfo target(folder);
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent))
        throw cannotCreate(parent, QStringLiteral("the folder can't be created"));

    // What an earlier build into it left, killed before it could clean up, goes first.
    removeEndedBuilds(target);
    const QString building = buildingFolder(target, QUuid::createUuid().toString(QUuid::Id128).left(8));
    if (!QDir().mkpath(building))
        throw cannotCreate(building, QStringLiteral("the folder can't be created"));
    keepToOwner(building); // before any file is made in it
    // A stop from outside ends the program where the work stands and takes the unfinished folder away,
    // out of the work's reach first, so that it makes nothing more in it meanwhile.
    const StoppableWork stoppable([building] {
        const QString gone = building + QStringLiteral(".gone");
        QDir(QDir().rename(building, gone) ? gone : building).removeRecursively();
    });

    std::optional<db::FolderLock> finished;
    try {
        createFiles(building, scale);
        {
            auto connection = open(building);
            generating(*connection);
            // The demo is built around its own day and then moved to today; the others around today.
            std::optional<GenerationDay> day(std::in_place, scale == Scale::Demo ? QDateTime(DemoReferenceDay, DemoTimeOfDay)
                                                                                  : db::ServerClock::now());
            db::Transaction transaction(*connection);
            generateDemoHospital(*connection, plan);
            generateDemoCharts(*connection, scale);
            generatePatientListRows(*connection, scale);
            generateChartMenuRows(*connection, scale);
            generateDemoResults(*connection, scale);
            generateResultPrintRows(*connection, scale);
            generateORSchedule(*connection, scale);
            generateRequestDetails(*connection, scale);
            generateOtherDepartments(*connection, scale);
            generateSendOrdersRows(*connection, scale);
            generateRequestStatusRows(*connection, scale);
            generateVerifiedResults(*connection, scale); // after every result the stations have
            generateAssessmentRows(*connection, scale);
            generateCashAssessmentRows(*connection, scale);
            generatePharmacyRequestRows(*connection, scale);
            generateUnitDoseRows(*connection, scale);
            generateSupplyAndTakeHomeRows(*connection, scale);
            generateReturnedMedicinesRows(*connection, scale);
            generateFinalDiagnosisRows(*connection, scale);
            generateDischargeOrderRows(*connection, scale); // its orders name the coded diagnoses
            generateBillingCheckListRows(*connection, scale);
            generateRoomTransferRows(*connection, scale);
            generateDischargeSheets(*connection, scale); // dated with the orders written before
            generateNewcomerRows(*connection, scale); // after the rows it finishes
            generateChargeEntry(*connection, scale); // it marks admissions the charts have written
            generateChargeSlipCounters(*connection); // last: the counters stand past what was posted
            if (scale == Scale::Demo) // what it holds for today lies before the moment it is made at
                holdDatesTo(*connection, generationNow());
            transaction.commit();
            day.reset(); // the clock is the machine's again
            moveDemoToToday(*connection, [](const QString &) {});
        }
        keepToOwner(building);
        // Once in place, the new folder is kept from the stations until the old one is gone.
        finished.emplace(building, db::FolderLock::Mode::Exclusive);
        if (!finished->held())
            throw cannotCreate(building, finished->failure());
    } catch (const Error &) {
        QDir(building).removeRecursively();
        throw;
    } catch (const std::exception &e) {
        QDir(building).removeRecursively();
        throw cannotCreate(building, QString::fromLocal8Bit(e.what()));
    }

    // The finished folder takes the target's place in one step, under both folders' locks; the older one
    // is removed after.
    const bool replacing = target.exists();
    if (!swapIntoPlace(building, target.absoluteFilePath())) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QDir(building).removeRecursively();
        throw cannotCreate(target.absoluteFilePath(), QStringLiteral("the new database can't be moved into place (%1)").arg(why));
    }
    if (replaceWatcher)
        replaceWatcher(target.absoluteFilePath());
    if (replacing)
        QDir(building).removeRecursively();
}

void setReplaceWatcher(std::function<void(const QString &)> watcher)
{
    replaceWatcher = std::move(watcher);
}

bool ensureDemo(const QString &folder, Scale scale, const std::function<void(const QString &)> &say)
{
    const FolderInfo info = inspect(folder);
    if (info.schemaVersion == schemaVersion()) {
        keepToOwner(folder); // one made before its files were kept to their owner
        return false;
    }
    if (info.schemaVersion.isEmpty()) {
        refuseForeignFolder(folder);
        say(QStringLiteral("Creating the %1 hospital database in %2 ...").arg(scaleName(scale), folder));
    } else {
        say(QStringLiteral("The %1 hospital database in %2 was made by an older Caretide; rebuilding it ...")
                .arg(info.scale.isEmpty() ? scaleName(scale) : info.scale, folder));
    }
    create(folder, scale);
    return true;
}

std::unique_ptr<db::EmbeddedConnection> open(const QString &folder)
{
    registerNativeProcedures();
    auto connection = db::EmbeddedConnection::open(folder, databaseNames());
    // What the hospital's server does by itself as rows are written, each connection does by its own
    // temporary triggers; they are never stored, so a hospital's database never gets them.
    QDirIterator triggers(QStringLiteral(":/hospitaldb/triggers"), {QStringLiteral("*.sql")}, QDir::Files);
    while (triggers.hasNext()) {
        QFile file(triggers.next());
        if (!file.open(QIODevice::ReadOnly))
            throw Error(db::dberrors::CannotOpen, QStringLiteral("The program's trigger %1 can't be read.").arg(file.fileName()));
        connection->runScript(QString::fromUtf8(file.readAll()), {});
    }
    return connection;
}

QString defaultDemoFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("Caretide/hospital-demo"));
}

} // namespace caretide::hospitaldb

namespace caretide::hospitaldb {

QStringList describe(db::Connection &connection)
{
    const auto count = [&](const char *sql) {
        return connection.execute(QLatin1String(sql)).value(0).toLongLong();
    };
    const db::Recordset hospital = connection.execute(QStringLiteral("SELECT Company FROM PATIENT_DATA..tbHospitalInfo"));
    QStringList lines;
    lines << QStringLiteral("Hospital: %1").arg(hospital.eof() ? QStringLiteral("(no settings row)") : hospital.value(0).toString());
    lines << QStringLiteral("Stations: %1, rooms: %2, beds: %3")
                 .arg(count("SELECT COUNT(*) FROM BUILD_FILE..tbcoStation"))
                 .arg(count("SELECT COUNT(*) FROM BUILD_FILE..tbCoRoom"))
                 .arg(count("SELECT IFNULL(SUM(Beds), 0) FROM BUILD_FILE..tbCoRoom"));
    lines << QStringLiteral("Patients: %1, admissions: %2 (%3 confined now, %4 out-patients)")
                 .arg(count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster"))
                 .arg(count("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient"))
                 .arg(count("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE DischargeDate IS NULL AND RoomID IS NOT NULL"))
                 .arg(count("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE IDNum LIKE '%B'"));
    lines << QStringLiteral("Doctors: %1, users: %2")
                 .arg(count("SELECT COUNT(*) FROM BUILD_FILE..tbCoDoctor"))
                 .arg(count("SELECT COUNT(*) FROM BUILD_FILE..tbCoEmployee"));
    return lines;
}

} // namespace caretide::hospitaldb
