// The tests' own ODBC driver: Debian's SQLite ODBC driver, answering in two ways as SQL Server does,
// so that the ODBC road can be tested where the SQLite driver alone cannot show it.
//
// - A batch ("a; b; c") is run one statement per result, the next at SQLMoreResults, as SQL Server
//   returns a batch or a procedure's statements. A statement that fails there fails SQLMoreResults with
//   the SQLite driver's own diagnostic record: an error after the first result. (The SQLite driver
//   alone refuses several statements in one execute.) Later statements of a batch take no parameters.
// - The SQLite driver ignores SQL_ATTR_QUERY_TIMEOUT; this one keeps what each statement handle was
//   given and writes it, as it stands when the statement executes, where a statement says
//   @@QUERY_TIMEOUT.
// - Its stored procedures are batches of their own, answering as a server's procedure does: "EXEC
//   QueryTimeout" the time-out as above; "EXEC NotesTwice" a row count, then the notes, then their
//   count; "EXEC NotesRefused" the notes, then an error.
// - It keeps the types each statement's values were bound with; "EXEC LastBindings" answers with those
//   of the statement executed last, a row per value (Value, SqlType, ColumnSize).
// - With CARETIDE_TEST_ODBC_DBMS set in the environment it names itself that database (SQL_DBMS_NAME),
//   as SQL Server names itself; it then answers the session's "SET ..." statements itself, keeping them,
//   and "EXEC SessionSettings" answers with those it was sent, in order (Setting).
// - What SQLite never answers: "EXEC Deadlock", "EXEC LockTimeout" and "EXEC TimeoutExpired" fail as
//   the server's deadlock victim (40001, 1205), lock request time-out (1222) and query time-out (HYT00)
//   do; after "EXEC CommitWithInfo", the connection's next commit succeeds with information
//   (SQL_SUCCESS_WITH_INFO and a diagnostic record), as a server's message at the commit makes it.
//
// The SQLite driver is a needed library of this one: the driver manager looks up every other entry
// point by name on this library and finds the SQLite driver's, and the ones here reach it with
// RTLD_NEXT. Nothing here links the driver manager, whose own entry points would shadow the driver's.

#include <dlfcn.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct Binding {
    SQLUSMALLINT value;
    SQLSMALLINT sqlType;
    SQLULEN columnSize;
};

struct Statement {
    std::vector<std::string> batch; // as prepared or executed, one statement each
    size_t next = 0;                // the statement the next SQLMoreResults runs
    SQLULEN queryTimeout = 0;
    std::string procedure;          // the first statement, when it is one of this driver's procedures
    std::vector<Binding> bindings;  // as the values were bound, in the order of binding
};

struct Diagnostic {
    const char *state;
    SQLINTEGER native;
    const char *text;
};

std::mutex mutex;
std::unordered_map<SQLHSTMT, Statement> statements;
// The diagnostic record of a handle's last call, where this driver answered it rather than SQLite's.
std::unordered_map<SQLHANDLE, Diagnostic> diagnostics;
bool commitWithInfo = false; // the next commit succeeds with information
std::vector<Binding> lastBindings;         // of the statement executed last
std::vector<std::string> sessionSettings;  // the SET statements answered, in order

const std::unordered_map<std::string, Diagnostic> &failingProcedures()
{
    static const std::unordered_map<std::string, Diagnostic> procedures = {
        {"EXEC Deadlock",
         {"40001", 1205,
          "[CaretideTest][SQL Server]Transaction (Process ID 57) was deadlocked on lock resources with another process and has "
          "been chosen as the deadlock victim. Rerun the transaction."}},
        {"EXEC LockTimeout", {"HY000", 1222, "[CaretideTest][SQL Server]Lock request time out period exceeded."}},
        {"EXEC TimeoutExpired", {"HYT00", 0, "[CaretideTest]Query timeout expired"}},
    };
    return procedures;
}
const Diagnostic commitInformation{"01000", 0, "[CaretideTest][SQL Server]The transaction was committed with a message."};

template <typename Function>
Function *sqliteDriver(const char *name)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}

// The driver manager may count a terminating NUL in the length it passes on.
std::string text(const SQLCHAR *sql, SQLINTEGER length)
{
    const char *chars = reinterpret_cast<const char *>(sql);
    return length == SQL_NTS ? std::string(chars) : std::string(chars, strnlen(chars, static_cast<size_t>(length)));
}

std::string trimmed(const std::string &s)
{
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

const std::string timeoutMarker = "@@QUERY_TIMEOUT";

bool isProcedure(const std::string &sql)
{
    return sql == "EXEC QueryTimeout" || sql == "EXEC CommitWithInfo" || sql == "EXEC LastBindings" || sql == "EXEC SessionSettings"
           || failingProcedures().count(sql);
}

// The database this driver names itself, when it is to answer as another.
const char *namedDbms()
{
    const char *name = std::getenv("CARETIDE_TEST_ODBC_DBMS");
    return name && *name ? name : nullptr;
}

// A session's "SET ..." statement, which this driver answers itself while it names itself another database.
bool isSessionSetting(const std::string &sql)
{
    return namedDbms() && trimmed(sql).rfind("SET ", 0) == 0;
}

std::string quoted(const std::string &text)
{
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// Rows of one column, or none: "SELECT 'a' AS Name UNION ALL SELECT 'b' ...".
std::string rowsOf(const std::string &column, const std::vector<std::string> &values)
{
    if (values.empty())
        return "SELECT '' AS " + column + " WHERE 0";
    std::string sql;
    for (const std::string &v : values)
        sql += (sql.empty() ? "SELECT " : " UNION ALL SELECT ") + v + " AS " + column;
    return sql;
}

// The procedure a statement calls, when it is one whose call this driver answers itself.
std::string procedureOf(const std::string &sql)
{
    const std::string call = trimmed(sql);
    return isProcedure(call) ? call : std::string();
}

// This driver's stored procedures, each as the batch that answers it; empty for any other statement.
std::string procedureBody(const std::string &sql)
{
    if (sql == "EXEC QueryTimeout")
        return "SELECT " + timeoutMarker + " AS QueryTimeout";
    if (sql == "EXEC NotesTwice")
        return "UPDATE tbNote SET Remark = Remark; SELECT ID, Note FROM tbNote ORDER BY ID; SELECT COUNT(*) AS Notes FROM tbNote";
    if (sql == "EXEC NotesRefused")
        return "SELECT ID, Note FROM tbNote ORDER BY ID; INSERT INTO tbNote (ID, Note, Remark) VALUES (99, 'again', 'refused')";
    if (sql == "EXEC LastBindings") {
        if (lastBindings.empty())
            return "SELECT 0 AS Value, 0 AS SqlType, 0 AS ColumnSize WHERE 0";
        std::string rows;
        for (const Binding &b : lastBindings)
            rows += (rows.empty() ? "SELECT " : " UNION ALL SELECT ") + std::to_string(b.value) + " AS Value, "
                    + std::to_string(b.sqlType) + " AS SqlType, " + std::to_string(b.columnSize) + " AS ColumnSize";
        return rows;
    }
    if (sql == "EXEC SessionSettings") {
        std::vector<std::string> texts;
        for (const std::string &setting : sessionSettings)
            texts.push_back(quoted(setting));
        return rowsOf("Setting", texts);
    }
    if (isSessionSetting(sql)) {
        sessionSettings.push_back(trimmed(sql));
        return "PRAGMA caretide_nothing"; // SQLite passes over a pragma it does not know, as the server does a SET
    }
    return isProcedure(sql) ? "SELECT 1 AS Done" : std::string();
}

std::vector<std::string> splitBatch(const std::string &sql);

// One statement of a batch; a procedure's call becomes the statements of its body.
void addStatement(std::vector<std::string> &parts, const std::string &statement)
{
    const std::string body = procedureBody(statement);
    if (body.empty()) {
        parts.push_back(statement);
        return;
    }
    for (const std::string &inner : splitBatch(body))
        parts.push_back(inner);
}

// Splits at the semicolons outside quoted text and names.
std::vector<std::string> splitBatch(const std::string &sql)
{
    std::vector<std::string> parts;
    std::string current;
    char quote = 0;
    for (const char c : sql) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '[') {
            quote = ']';
        } else if (c == ';') {
            if (!trimmed(current).empty())
                addStatement(parts, trimmed(current));
            current.clear();
            continue;
        }
        current += c;
    }
    if (!trimmed(current).empty() || parts.empty())
        addStatement(parts, trimmed(current));
    return parts;
}

// The statement as the SQLite driver is to run it, with the time-out its handle now carries.
std::string forSqlite(std::string sql, SQLULEN queryTimeout)
{
    for (size_t at = sql.find(timeoutMarker); at != std::string::npos; at = sql.find(timeoutMarker, at))
        sql.replace(at, timeoutMarker.size(), std::to_string(queryTimeout));
    return sql;
}

// What a procedure of this driver does when it is executed; SQL_SUCCESS lets SQLite's answer stand.
SQLRETURN runProcedure(SQLHSTMT handle, const std::string &procedure)
{
    if (procedure == "EXEC CommitWithInfo") {
        commitWithInfo = true;
        return SQL_SUCCESS;
    }
    if (const auto failing = failingProcedures().find(procedure); failing != failingProcedures().end()) {
        diagnostics[handle] = failing->second;
        return SQL_ERROR;
    }
    return SQL_SUCCESS;
}

SQLRETURN prepareFirst(SQLHSTMT handle, const std::string &first, SQLULEN queryTimeout)
{
    static const auto prepare = sqliteDriver<decltype(SQLPrepare)>("SQLPrepare");
    std::string sql = forSqlite(first, queryTimeout);
    return prepare(handle, reinterpret_cast<SQLCHAR *>(sql.data()), SQL_NTS);
}

} // namespace

SQLRETURN SQL_API SQLPrepare(SQLHSTMT handle, SQLCHAR *sql, SQLINTEGER length)
{
    std::string first;
    SQLULEN queryTimeout = 0;
    {
        std::lock_guard lock(mutex);
        diagnostics.erase(handle);
        Statement &statement = statements[handle];
        statement.bindings.clear();
        statement.batch = splitBatch(text(sql, length));
        statement.procedure = procedureOf(text(sql, length));
        statement.next = statement.batch.size();
        first = statement.batch.front();
        queryTimeout = statement.queryTimeout;
    }
    return prepareFirst(handle, first, queryTimeout);
}

SQLRETURN SQL_API SQLExecute(SQLHSTMT handle)
{
    static const auto execute = sqliteDriver<decltype(SQLExecute)>("SQLExecute");
    std::string first;
    SQLULEN queryTimeout = 0;
    {
        std::lock_guard lock(mutex);
        diagnostics.erase(handle);
        Statement &statement = statements[handle];
        statement.next = 1;
        lastBindings = statement.bindings;
        if (runProcedure(handle, statement.procedure) == SQL_ERROR)
            return SQL_ERROR;
        if (!statement.batch.empty() && statement.batch.front().find(timeoutMarker) != std::string::npos)
            first = statement.batch.front();
        queryTimeout = statement.queryTimeout;
    }
    // Prepared again now that the statement's time-out is known; the parameters stay bound.
    if (!first.empty()) {
        const SQLRETURN prepared = prepareFirst(handle, first, queryTimeout);
        if (!SQL_SUCCEEDED(prepared))
            return prepared;
    }
    return execute(handle);
}

SQLRETURN SQL_API SQLExecDirect(SQLHSTMT handle, SQLCHAR *sql, SQLINTEGER length)
{
    static const auto execDirect = sqliteDriver<decltype(SQLExecDirect)>("SQLExecDirect");
    std::string first;
    {
        std::lock_guard lock(mutex);
        diagnostics.erase(handle);
        Statement &statement = statements[handle];
        statement.batch = splitBatch(text(sql, length));
        statement.procedure = procedureOf(text(sql, length));
        statement.next = 1;
        if (runProcedure(handle, statement.procedure) == SQL_ERROR)
            return SQL_ERROR;
        first = forSqlite(statement.batch.front(), statement.queryTimeout);
    }
    return execDirect(handle, reinterpret_cast<SQLCHAR *>(first.data()), SQL_NTS);
}

SQLRETURN SQL_API SQLMoreResults(SQLHSTMT handle)
{
    static const auto moreResults = sqliteDriver<decltype(SQLMoreResults)>("SQLMoreResults");
    static const auto freeStmt = sqliteDriver<decltype(SQLFreeStmt)>("SQLFreeStmt");
    static const auto execDirect = sqliteDriver<decltype(SQLExecDirect)>("SQLExecDirect");
    std::string sql;
    {
        std::lock_guard lock(mutex);
        Statement &statement = statements[handle];
        if (statement.next < statement.batch.size())
            sql = forSqlite(statement.batch[statement.next++], statement.queryTimeout);
    }
    if (sql.empty())
        return moreResults(handle);
    freeStmt(handle, SQL_CLOSE);
    const SQLRETURN executed = execDirect(handle, reinterpret_cast<SQLCHAR *>(sql.data()), SQL_NTS);
    // A write that touched no row is still a result of the batch, not the end of it.
    return executed == SQL_NO_DATA ? SQL_SUCCESS : executed;
}

SQLRETURN SQL_API SQLSetStmtAttr(SQLHSTMT handle, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    static const auto setStmtAttr = sqliteDriver<decltype(SQLSetStmtAttr)>("SQLSetStmtAttr");
    if (attribute == SQL_ATTR_QUERY_TIMEOUT) {
        std::lock_guard lock(mutex);
        statements[handle].queryTimeout = reinterpret_cast<SQLULEN>(value);
    }
    return setStmtAttr(handle, attribute, value, length);
}

SQLRETURN SQL_API SQLBindParameter(SQLHSTMT handle, SQLUSMALLINT number, SQLSMALLINT direction, SQLSMALLINT cType,
                                   SQLSMALLINT sqlType, SQLULEN columnSize, SQLSMALLINT digits, SQLPOINTER value, SQLLEN room,
                                   SQLLEN *length)
{
    static const auto bindParameter = sqliteDriver<decltype(SQLBindParameter)>("SQLBindParameter");
    {
        std::lock_guard lock(mutex);
        statements[handle].bindings.push_back({number, sqlType, columnSize});
    }
    return bindParameter(handle, number, direction, cType, sqlType, columnSize, digits, value, room, length);
}

SQLRETURN SQL_API SQLGetInfo(SQLHDBC handle, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT room, SQLSMALLINT *length)
{
    static const auto getInfo = sqliteDriver<decltype(SQLGetInfo)>("SQLGetInfo");
    const char *dbms = namedDbms();
    if (type != SQL_DBMS_NAME || !dbms)
        return getInfo(handle, type, value, room, length);
    const size_t size = std::strlen(dbms);
    if (length)
        *length = static_cast<SQLSMALLINT>(size);
    if (value && room > 0) {
        const size_t copied = std::min(size, static_cast<size_t>(room - 1));
        std::memcpy(value, dbms, copied);
        static_cast<char *>(value)[copied] = 0;
    }
    return value && static_cast<size_t>(room) > size ? SQL_SUCCESS : SQL_SUCCESS_WITH_INFO;
}

SQLRETURN SQL_API SQLFreeStmt(SQLHSTMT handle, SQLUSMALLINT option)
{
    static const auto freeStmt = sqliteDriver<decltype(SQLFreeStmt)>("SQLFreeStmt");
    {
        std::lock_guard lock(mutex);
        if (option == SQL_RESET_PARAMS)
            statements[handle].bindings.clear();
        if (option == SQL_DROP) {
            statements.erase(handle);
        } else if (option == SQL_CLOSE) {
            if (const auto found = statements.find(handle); found != statements.end())
                found->second.next = found->second.batch.size();
        }
    }
    return freeStmt(handle, option);
}

SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle)
{
    static const auto freeHandle = sqliteDriver<decltype(SQLFreeHandle)>("SQLFreeHandle");
    {
        std::lock_guard lock(mutex);
        statements.erase(handle);
        diagnostics.erase(handle);
    }
    return freeHandle(type, handle);
}

SQLRETURN SQL_API SQLEndTran(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT completion)
{
    static const auto endTran = sqliteDriver<decltype(SQLEndTran)>("SQLEndTran");
    {
        std::lock_guard lock(mutex);
        diagnostics.erase(handle);
    }
    const SQLRETURN ended = endTran(type, handle, completion);
    std::lock_guard lock(mutex);
    if (ended == SQL_SUCCESS && completion == SQL_COMMIT && std::exchange(commitWithInfo, false)) {
        diagnostics[handle] = commitInformation;
        return SQL_SUCCESS_WITH_INFO;
    }
    return ended;
}

// The record this driver made itself, once, as the driver manager asks for each handle's records
// (SQLError hands each record out once); any other handle's are SQLite's.
SQLRETURN SQL_API SQLError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR *state, SQLINTEGER *native,
                           SQLCHAR *message, SQLSMALLINT room, SQLSMALLINT *length)
{
    static const auto error = sqliteDriver<decltype(SQLError)>("SQLError");
    Diagnostic found{};
    {
        std::lock_guard lock(mutex);
        const auto made = diagnostics.find(statement ? statement : connection);
        if (made == diagnostics.end())
            return error(environment, connection, statement, state, native, message, room, length);
        found = made->second;
        diagnostics.erase(made);
    }
    if (state)
        std::memcpy(state, found.state, SQL_SQLSTATE_SIZE + 1);
    if (native)
        *native = found.native;
    const size_t size = std::strlen(found.text);
    if (length)
        *length = static_cast<SQLSMALLINT>(size);
    if (message && room > 0) {
        const size_t copied = std::min(size, static_cast<size_t>(room - 1));
        std::memcpy(message, found.text, copied);
        message[copied] = 0;
    }
    return message && static_cast<size_t>(room) > size ? SQL_SUCCESS : SQL_SUCCESS_WITH_INFO;
}
