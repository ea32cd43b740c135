#include "platform/db/EmbeddedConnection.h"

#include "platform/compat/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedProcedures.h"
#include "platform/db/SqlNames.h"
#include "platform/db/EmbeddedFunctions.h"
#include "platform/db/FolderLock.h"
#include "platform/db/ServerColumns.h"
#include "platform/db/SqliteFunctions.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>

#include <iterator>
#include <optional>
#include <vector>

namespace caretide::db {

// Named, not anonymous: the connection's own state holds these types.
namespace embedded {

// Busy and locked are the embedded database's lock waits that ran out: another connection held what
// the statement needed for longer than the busy time-out. What the server would refuse carries the
// server's number.
DbError sqliteError(int code, const QString &message)
{
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return DbError::lockConflict(code, message);
    if (const auto refusal = serverRefusal(message))
        return DbError(refusal->number, refusal->description);
    return DbError(code, message);
}

[[noreturn]] void fail(sqlite3 *handle, int code)
{
    const char *message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
    throw sqliteError(handle ? sqlite3_extended_errcode(handle) : code, QString::fromUtf8(message));
}

const QString &collatedSuffix()
{
    static const QString suffix = QLatin1String(" COLLATE ") + QLatin1String(ServerCollation);
    return suffix;
}

// The declared type of a result column decides how its stored value reads back.
enum class ColumnKind { Plain, DateTime, Bit, Decimal };

ColumnKind kindOf(const char *declared)
{
    if (!declared)
        return ColumnKind::Plain;
    const QByteArray type = QByteArray(declared).toUpper();
    if (type.contains("DATE") || type.contains("TIME"))
        return ColumnKind::DateTime;
    if (type == "BIT")
        return ColumnKind::Bit;
    if (type.startsWith("MONEY") || type.startsWith("SMALLMONEY") || type.startsWith("DECIMAL")
        || type.startsWith("NUMERIC") || type.startsWith("FLOAT") || type.startsWith("REAL")
        || type.startsWith("DOUBLE"))
        return ColumnKind::Decimal;
    return ColumnKind::Plain;
}

QVariant readColumn(sqlite3_stmt *stmt, int column, ColumnKind kind)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(stmt, column);
        if (kind == ColumnKind::Bit)
            return v != 0;
        if (kind == ColumnKind::Decimal)
            return static_cast<double>(v);
        if (v >= INT32_MIN && v <= INT32_MAX)
            return static_cast<int>(v);
        return v;
    }
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
                          sqlite3_column_bytes(stmt, column));
    default: {
        const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        if (kind == ColumnKind::DateTime) {
            // Dates the database keeps in its own form are read from the bytes; others go through the text.
            if (const auto stored = parseStoredDateTime(utf8, size))
                return *stored;
            const QString text = QString::fromUtf8(utf8, size);
            if (const auto parsed = parseDateTimeText(text))
                return *parsed;
            return text;
        }
        return QString::fromUtf8(utf8, size);
    }
    }
}

// Text values are bound from a buffer the connection keeps, without a copy of their own: the statement
// reads them while it runs, and its bindings are cleared before the buffer is used again.
class BindBuffer {
public:
    // Room for the bytes of one parameter; the rooms stay where they are until clear().
    char *room(qsizetype size)
    {
        if (m_used == m_rooms.size())
            m_rooms.emplace_back();
        QByteArray &room = m_rooms[m_used++];
        room.resize(size);
        return room.data();
    }
    void clear() { m_used = 0; }

private:
    std::vector<QByteArray> m_rooms;
    size_t m_used = 0;
};

int bindText(sqlite3_stmt *stmt, int index, const QString &text, BindBuffer &buffer)
{
    // Most values are ASCII: each character is then one byte. Others take the converter.
    const qsizetype size = text.size();
    char *out = buffer.room(size);
    const QChar *in = text.constData();
    for (qsizetype i = 0; i < size; ++i) {
        if (in[i].unicode() >= 0x80) {
            const QByteArray utf8 = text.toUtf8();
            return sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        }
        out[i] = static_cast<char>(in[i].unicode());
    }
    return sqlite3_bind_text(stmt, index, out, static_cast<int>(size), SQLITE_STATIC);
}

int bindDateTime(sqlite3_stmt *stmt, int index, const QDate &date, const QTime &time, BindBuffer &buffer)
{
    if (!date.isValid() || !time.isValid() || date.year() < 1 || date.year() > 9999) {
        // Nothing a hospital records; the stored form's own formatter says what such a value becomes.
        const QByteArray text = QDateTime(date, time).toString(QLatin1String(DateFormat::Stored)).toUtf8();
        return sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    char *out = buffer.room(StoredLength);
    writeStoredDateTime(date, time, out);
    return sqlite3_bind_text(stmt, index, out, StoredLength, SQLITE_STATIC);
}

void bindValue(sqlite3 *handle, sqlite3_stmt *stmt, int index, const QVariant &value, BindBuffer &buffer)
{
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(stmt, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QString:
            rc = bindText(stmt, index, *static_cast<const QString *>(value.constData()), buffer);
            break;
        case QMetaType::QDateTime: {
            const QDateTime moment = value.toDateTime();
            rc = bindDateTime(stmt, index, moment.date(), moment.time(), buffer);
            break;
        }
        case QMetaType::QDate:
            rc = bindDateTime(stmt, index, value.toDate(), QTime(0, 0), buffer);
            break;
        case QMetaType::QTime:
            rc = bindDateTime(stmt, index, QDate(1900, 1, 1), value.toTime(), buffer);
            break;
        default:
            rc = bindText(stmt, index, value.toString(), buffer);
        }
    }
    if (rc != SQLITE_OK)
        fail(handle, rc);
}

// Where a statement's parameter takes its value: the next value in order ("?"), the N-th ("?N", kept
// as N - 1), or a name, which the layer does not support.
constexpr int NextValue = -1;
constexpr int NamedParameter = -2;

// One statement of a script, prepared once and kept, with where the next one starts.
struct Prepared {
    sqlite3_stmt *stmt;
    int end;
    std::vector<int> parameters; // where each parameter takes its value, read at prepare time
    // The result's shape, read once: it only changes with the schema.
    bool described = false;
    QStringList fields;
    std::vector<ColumnKind> kinds;
};

std::vector<int> parametersOf(sqlite3_stmt *stmt)
{
    std::vector<int> parameters;
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        const char *name = sqlite3_bind_parameter_name(stmt, i);
        parameters.push_back(!name ? NextValue : name[0] == '?' ? QByteArray(name + 1).toInt() - 1 : NamedParameter);
    }
    return parameters;
}

struct Script {
    QByteArray text;
    std::vector<Prepared> statements;
    bool complete = false; // every statement of the text has been prepared
    std::optional<bool> readOnly; // whether no statement of it writes, once known
    bool changesTables = false;   // it makes, changes or drops a table
};

} // namespace embedded

using namespace embedded;

struct EmbeddedConnection::Impl {
    std::unique_ptr<FolderLock> inUse; // let go after the handle is closed
    sqlite3 *handle = nullptr;
    QHash<QString, Script *> cache;
    BindBuffer buffer;
    long long rowsAffected = 0;
    int running = 0; // scripts under way; the cache is never cleared under one
    int lockTimeoutMs = 30000;
    QString readEveryFile; // one statement that takes the read lock of every file at once
    StatementObserver observer;
    ColumnTypes columnTypes; // of the attached databases' tables, for the statements' comparisons
    QStringList databases;   // attached
    bool staleCache = false; // the scripts were rewritten for tables whose columns changed since

    ~Impl()
    {
        clearCache();
        if (handle)
            sqlite3_close_v2(handle);
    }

    void clearCache()
    {
        for (Script *script : std::as_const(cache)) {
            for (const Prepared &p : script->statements)
                sqlite3_finalize(p.stmt);
            delete script;
        }
        cache.clear();
    }

    Script &script(const QString &sql)
    {
        if (staleCache && running == 0) {
            clearCache();
            staleCache = false;
        }
        if (Script *found = cache.value(sql))
            return *found;
        if (cache.size() >= 512 && running == 0)
            clearCache();
        auto *script = new Script;
        // Cached under the text as written, so the names are mapped once per statement, not per call.
        script->text = toSchemaQualified(sql, &columnTypes).toUtf8();
        static const QRegularExpression tableChange(QStringLiteral(R"(\b(CREATE|ALTER|DROP)\s+TABLE\b)"), QRegularExpression::CaseInsensitiveOption);
        script->changesTables = tableChange.match(sql).hasMatch();
        cache.insert(sql, script);
        return *script;
    }

    // The i-th statement of a script, prepared on first use: a later statement may name a table that an
    // earlier one creates.
    Prepared *statement(Script &script, size_t i)
    {
        if (i < script.statements.size())
            return &script.statements[i];
        if (script.complete)
            return nullptr;
        int start = script.statements.empty() ? 0 : script.statements.back().end;
        while (start < script.text.size()) {
            sqlite3_stmt *stmt = nullptr;
            const char *tail = nullptr;
            const char *begin = script.text.constData() + start;
            const int rc = sqlite3_prepare_v2(handle, begin, static_cast<int>(script.text.size() - start), &stmt, &tail);
            if (rc != SQLITE_OK)
                fail(handle, rc);
            const int end = start + static_cast<int>(tail - begin);
            if (stmt) {
                script.statements.push_back({stmt, end, parametersOf(stmt), false, {}, {}});
                return &script.statements.back();
            }
            if (end == start)
                break;
            start = end; // only blanks or a comment so far
        }
        script.complete = true;
        return nullptr;
    }

    // Binds a statement's parameters: "?" takes the next value in order, "?N" the N-th.
    void bind(const Prepared &prepared, const QVariantList &params, int &next, bool missingIsNull)
    {
        sqlite3_stmt *stmt = prepared.stmt;
        buffer.clear();
        for (size_t p = 0; p < prepared.parameters.size(); ++p) {
            const int i = static_cast<int>(p) + 1;
            int index = prepared.parameters[p];
            if (index == NextValue) {
                index = next++;
            } else if (index == NamedParameter) {
                sqlite3_clear_bindings(stmt);
                throw DbError(SQLITE_RANGE, QStringLiteral("Named parameter %1 is not supported.")
                                                .arg(QString::fromUtf8(sqlite3_bind_parameter_name(stmt, i))));
            }
            if (index < 0 || index >= params.size()) {
                if (!missingIsNull) {
                    sqlite3_clear_bindings(stmt);
                    throw DbError(SQLITE_RANGE,
                                  QStringLiteral("The statement expects parameter %1, which was not supplied.").arg(index + 1));
                }
                sqlite3_bind_null(stmt, i);
                continue;
            }
            try {
                bindValue(handle, stmt, i, params[index], buffer);
            } catch (...) {
                sqlite3_clear_bindings(stmt);
                throw;
            }
        }
    }

    Recordset step(Prepared &prepared)
    {
        sqlite3_stmt *stmt = prepared.stmt;
        const int columns = sqlite3_column_count(stmt);
        if (!prepared.described || prepared.fields.size() != columns) {
            prepared.fields.clear();
            prepared.kinds.clear();
            for (int c = 0; c < columns; ++c) {
                QString name = QString::fromUtf8(sqlite3_column_name(stmt, c));
                // An expression without a name is named after its text, which the statement's rewriting
                // gave the server's collation: the name is the text as written.
                name.remove(collatedSuffix());
                // A text given as a column without a name ("Select ReportType,'',ReportName ...") has no
                // name on the hospital's server; SQLite would name it after the text.
                if (name.size() >= 2 && name.startsWith(u'\'') && name.endsWith(u'\''))
                    name.clear();
                prepared.fields << name;
                prepared.kinds.push_back(kindOf(sqlite3_column_decltype(stmt, c)));
            }
            prepared.described = true;
        }
        const std::vector<ColumnKind> &kinds = prepared.kinds;
        std::vector<Recordset::Row> rows;
        for (;;) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW) {
                sqlite3_reset(stmt);
                sqlite3_clear_bindings(stmt);
                fail(handle, rc);
            }
            Recordset::Row row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row.push_back(readColumn(stmt, c, kinds[static_cast<size_t>(c)]));
            rows.push_back(std::move(row));
        }
        if (columns == 0 && !sqlite3_stmt_readonly(stmt))
            rowsAffected = sqlite3_changes64(handle);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return Recordset(prepared.fields, std::move(rows));
    }

    // Runs a script in a transaction of its own: a write begins IMMEDIATE, taking the write lock of every
    // file before it reads any, so two connections never hold what the other waits for.
    enum class Kind { Read, Write };
    Recordset runInTransaction(Script &s, const QVariantList &params, bool numbered, Kind kind)
    {
        exec(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
        try {
            if (kind == Kind::Read) // the read locks of one moment, all at once
                runScript(readEveryFile, {}, true);
            Recordset result = runScript(s, params, numbered);
            exec("COMMIT");
            return result;
        } catch (...) {
            if (!sqlite3_get_autocommit(handle))
                sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // Whether no statement of the script writes, as SQLite itself judges each statement. A statement
    // that cannot be prepared before the ones above it have run (it names a table they make) counts as
    // a write.
    bool readsOnly(Script &s)
    {
        if (s.readOnly)
            return *s.readOnly;
        bool reads = true;
        try {
            for (size_t i = 0; reads; ++i) {
                const Prepared *prepared = statement(s, i);
                if (!prepared)
                    break;
                reads = sqlite3_stmt_readonly(prepared->stmt) != 0;
            }
        } catch (const DbError &e) {
            if (e.isLockConflict())
                return false; // the schema was busy: judged again next time
            reads = false;
        }
        s.readOnly = reads;
        return reads;
    }

    Recordset runScript(const QString &sql, const QVariantList &params, bool numbered)
    {
        return runScript(script(sql), params, numbered);
    }

    Recordset runScript(Script &s, const QVariantList &params, bool numbered)
    {
        ++running;
        struct Done {
            int &running;
            ~Done() { --running; }
        } done{running};
        Recordset result;
        int next = 0;
        for (size_t i = 0;; ++i) {
            Prepared *prepared = statement(s, i);
            if (!prepared)
                break;
            bind(*prepared, params, next, numbered);
            Recordset rs = step(*prepared);
            if (rs.fieldCount() > 0)
                result = std::move(rs);
        }
        return result;
    }

    // The declared types of a database's columns, read from its tables' statements.
    void readColumnTypes(const QString &database)
    {
        // The name is one of our own constants, never outside input.
        const Recordset tables = runScript(
            QStringLiteral("SELECT sql FROM \"%1\".sqlite_master WHERE type = 'table' AND sql IS NOT NULL").arg(database), {}, true);
        for (int row = 0; row < tables.recordCount(); ++row)
            columnTypes.addTable(database, tables.at(row, 0).toString());
    }

    // After a script that made, changed or dropped a table: the statements meet the columns as they are now.
    void tablesChanged()
    {
        columnTypes = ColumnTypes();
        for (const QString &database : std::as_const(databases))
            readColumnTypes(database);
        staleCache = true;
    }

    Recordset ran(Script &s, Recordset result)
    {
        if (s.changesTables)
            tablesChanged();
        return result;
    }

    void exec(const char *sql)
    {
        char *error = nullptr;
        if (sqlite3_exec(handle, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const QString message = QString::fromUtf8(error ? error : "unknown error");
            sqlite3_free(error);
            throw sqliteError(sqlite3_extended_errcode(handle), message);
        }
    }
};

EmbeddedConnection::EmbeddedConnection(QString folder, void *handle)
    : m_folder(std::move(folder)), d(std::make_unique<Impl>())
{
    d->handle = static_cast<sqlite3 *>(handle);
}

EmbeddedConnection::~EmbeddedConnection() = default;

// Called while another connection holds the lock a statement needs: sleeps a little longer each time,
// as the library's busy time-out does, and gives up (the statement fails as busy) once the time-out is spent.
int EmbeddedConnection::waitForLock(void *self, int count)
{
    auto *connection = static_cast<EmbeddedConnection *>(self);
    static constexpr int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    static constexpr int totals[] = {0, 1, 3, 8, 18, 33, 53, 78, 103, 128, 178, 228};
    constexpr int steps = static_cast<int>(std::size(delays));
    const long long timeout = connection->d->lockTimeoutMs;
    long long delay = count < steps ? delays[count] : delays[steps - 1];
    const long long prior = count < steps ? totals[count] : totals[steps - 1] + delays[steps - 1] * static_cast<long long>(count - (steps - 1));
    if (prior + delay > timeout) {
        delay = timeout - prior;
        if (delay <= 0)
            return 0;
    }
    if (count == 0)
        connection->statementWaits();
    sqlite3_sleep(static_cast<int>(delay));
    return 1;
}

std::unique_ptr<EmbeddedConnection> EmbeddedConnection::open(const QString &folder, const QStringList &databases)
{
    const QString mainFile = QDir(folder).filePath(mainFileName());
    auto cannotOpen = [](const QString &file, const QString &reason) {
        return DbError(dberrors::CannotOpen, QStringLiteral("Cannot open the hospital database %1: %2").arg(file, reason));
    };
    if (!QFileInfo::exists(mainFile))
        throw cannotOpen(mainFile, QStringLiteral("the file does not exist"));
    auto inUse = std::make_unique<FolderLock>(folder, FolderLock::Mode::Shared);
    switch (inUse->outcome()) {
    case FolderLock::Outcome::Held:
    case FolderLock::Outcome::Unmarkable: break;
    case FolderLock::Outcome::InUse:
        throw cannotOpen(folder, QStringLiteral("it is being replaced, or its dates moved, by another program; start again when "
                                                "that has ended"));
    case FolderLock::Outcome::Failed: throw cannotOpen(folder, inUse->failure());
    }

    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(mainFile).constData(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        throw cannotOpen(mainFile, reason);
    }
    std::unique_ptr<EmbeddedConnection> connection(new EmbeddedConnection(folder, handle));
    connection->d->inUse = std::move(inUse);
    registerServerFunctions(handle);
    registerEmbeddedFunctions(handle);
    sqlite3_extended_result_codes(handle, 1);
    connection->setCommandTimeout(30);

    // What one transaction changes in several files it changes in all or none, also after a kill or a
    // power loss: each file keeps a rollback journal, which SQLite ties to the others' through a
    // super-journal at every commit that writes more than one, and syncs fully. (A write-ahead log is
    // atomic per file only.) The price: a reader waits while a commit writes the files.
    QStringList reads{QStringLiteral("(SELECT 1 FROM main.sqlite_master LIMIT 1)")};
    const auto keepJournal = [&](const QString &file, const QString &name) {
        // The names are our own constants, never outside input.
        try {
            const QString schema = QStringLiteral("\"%1\".").arg(name);
            connection->d->exec(QStringLiteral("PRAGMA %1journal_mode = DELETE").arg(schema).toUtf8().constData());
            connection->d->exec(QStringLiteral("PRAGMA %1synchronous = FULL").arg(schema).toUtf8().constData());
            connection->d->exec(QStringLiteral("PRAGMA %1cache_size = %2").arg(schema).arg(-CacheKiB).toUtf8().constData());
        } catch (const DbError &e) {
            throw cannotOpen(file, e.serverText());
        }
    };
    keepJournal(mainFile, QStringLiteral("main"));
    for (const QString &name : databases) {
        const QString file = QDir(folder).filePath(name + QStringLiteral(".db"));
        if (!QFileInfo::exists(file))
            throw cannotOpen(file, QStringLiteral("the file does not exist"));
        // The name is one of our own constants, never outside input.
        const QString attach = QStringLiteral("ATTACH DATABASE ?1 AS \"%1\"").arg(name);
        try {
            connection->d->runScript(attach, {file}, true);
        } catch (const DbError &e) {
            throw cannotOpen(file, e.serverText());
        }
        keepJournal(file, name);
        // The columns' types, which the statements' comparisons convert to. The name is one of our own
        // constants, never outside input.
        try {
            connection->d->readColumnTypes(name);
        } catch (const DbError &e) {
            throw cannotOpen(file, e.serverText());
        }
        connection->d->databases << name;
        reads << QStringLiteral("(SELECT 1 FROM \"%1\".sqlite_master LIMIT 1)").arg(name);
    }
    // SQLite takes a statement's locks file by file in the order the files were attached, as a commit
    // takes its own: a read of one moment takes them all in one statement, never one by one while a
    // commit waits for them.
    connection->d->readEveryFile = QStringLiteral("SELECT ") + reads.join(QStringLiteral(", "));
    return connection;
}

long long EmbeddedConnection::rowsAffected() const
{
    return d->rowsAffected;
}

QString EmbeddedConnection::connectionString() const
{
    return QStringLiteral("Provider=Caretide.Embedded;Data Source=%1").arg(m_folder);
}

Recordset EmbeddedConnection::runScript(const QString &sql, const QVariantList &args)
{
    Script &script = d->script(sql);
    return d->ran(script, d->runScript(script, args, true));
}

Recordset EmbeddedConnection::run(const QString &sql, const QVariantList &params)
{
    Script &script = d->script(sql);
    if (transactionDepth() > 0 || d->readsOnly(script))
        return d->ran(script, d->runScript(script, params, false));
    // A write outside a transaction would take the write lock of its file while holding read locks of
    // others, which a committing connection may be waiting for.
    return d->ran(script, d->runInTransaction(script, params, false, Impl::Kind::Write));
}

Recordset EmbeddedConnection::runProcedure(const QString &procedure, const QVariantList &args)
{
    const auto found = findEmbeddedProcedure(procedure);
    if (!found)
        throw DbError(dberrors::ProcedureNotFound,
                      QStringLiteral("Could not find stored procedure '%1'.").arg(procedure.trimmed()));
    // The hospital's procedures take their values as declared: no value is dropped or made up here.
    checkArgumentCount(procedure, *found, args.size());
    const QVariantList values = withDeclaredTypes(*found, args);
    // A procedure that only reads never waits for another station's write: its statements see one
    // moment of the database through a deferred transaction, which takes no write lock (and a single
    // statement needs none). A C++ procedure may write.
    if (!found->native && transactionDepth() == 0) {
        Script &script = d->script(found->sql);
        if (d->readsOnly(script)) {
            if (script.statements.size() <= 1)
                return d->runScript(script, values, true);
            return d->runInTransaction(script, values, true, Impl::Kind::Read);
        }
    }
    // A procedure that writes begins IMMEDIATE (or a savepoint of the caller's transaction), and if it
    // fails halfway leaves nothing of itself behind.
    Transaction transaction(*this);
    Recordset result = found->native ? found->native(*this, values) : runScript(found->sql, values);
    transaction.commit();
    return result;
}

EmbeddedConnection::FolderAlone::FolderAlone(EmbeddedConnection &connection) : m_connection(connection)
{
    FolderLock *lock = connection.d->inUse.get();
    if (!lock || !lock->held())
        return; // a folder nobody can mark: there is no telling who else has it open
    m_alone = lock->tryExclusive();
    if (!lock->held())
        throw DbError(dberrors::CannotOpen, QStringLiteral("Cannot use the hospital database %1: another program took it meanwhile (it is "
                                                           "being replaced, or its dates moved); start again when that has ended.")
                                                .arg(connection.folder()));
}

EmbeddedConnection::FolderAlone::~FolderAlone()
{
    if (m_alone)
        m_connection.d->inUse->share();
}

int EmbeddedConnection::traced(unsigned, void *self, void *statement, void *text)
{
    const StatementObserver &observer = static_cast<EmbeddedConnection *>(self)->d->observer;
    // A trigger's steps come as comments ("-- TRIGGER name", "-- INSERT ...") under the statement that
    // fired them, whose own text is another: they are that statement's, not statements of their own.
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
    if (observer && sql && qstrcmp(sql, static_cast<const char *>(text)) == 0)
        observer(QString::fromUtf8(sql));
    return 0;
}

void EmbeddedConnection::observeStatements(StatementObserver observer)
{
    d->observer = std::move(observer);
    sqlite3_trace_v2(d->handle, d->observer ? SQLITE_TRACE_STMT : 0, d->observer ? &traced : nullptr, this);
}

QStringList EmbeddedConnection::queryPlan(const QString &statement)
{
    const QByteArray sql = (QStringLiteral("EXPLAIN QUERY PLAN ") + statement).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const int rc = sqlite3_prepare_v2(d->handle, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(d->handle, rc);
    QStringList steps;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        steps << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3)));
    sqlite3_finalize(stmt);
    return steps;
}

void EmbeddedConnection::applyCommandTimeout(int seconds)
{
    // The closest the embedded database has to a command time-out: how long to wait for another
    // process's lock before giving up. The wait is the library's own (the same steps as its busy
    // time-out), told to the windows as it begins.
    d->lockTimeoutMs = seconds <= 0 ? INT32_MAX : seconds * 1000;
    sqlite3_busy_handler(d->handle, &waitForLock, this);
}

void EmbeddedConnection::beginOuter()
{
    // IMMEDIATE takes the write lock at once, so two processes never deadlock upgrading read locks.
    d->exec("BEGIN IMMEDIATE");
}

void EmbeddedConnection::commitOuter()
{
    d->exec("COMMIT"); // a failed commit is rolled back by the caller
}

void EmbeddedConnection::rollbackOuter()
{
    if (!sqlite3_get_autocommit(d->handle))
        d->exec("ROLLBACK");
}

QString EmbeddedConnection::savepointSql(const QString &name) const
{
    return QStringLiteral("SAVEPOINT ") + name;
}

QString EmbeddedConnection::releaseSql(const QString &name) const
{
    return QStringLiteral("RELEASE SAVEPOINT ") + name;
}

QString EmbeddedConnection::rollbackToSql(const QString &name) const
{
    return QStringLiteral("ROLLBACK TO SAVEPOINT ") + name;
}

} // namespace caretide::db
