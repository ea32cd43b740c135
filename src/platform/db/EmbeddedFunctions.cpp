#include "platform/db/EmbeddedFunctions.h"

#include "platform/db/SqlNames.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <memory>
#include <mutex>
#include <vector>

namespace caretide::db {

namespace {

struct SqlFunction {
    QByteArray name;
    QByteArray sql; // already in the embedded database's names
};

const std::vector<SqlFunction> &sqlFunctions()
{
    static std::vector<SqlFunction> functions;
    static std::once_flag once;
    std::call_once(once, [] {
        QDirIterator it(QStringLiteral(":/hospitaldb/functions"), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                functions.push_back({info.completeBaseName().toUtf8(), toSchemaQualified(QString::fromUtf8(file.readAll())).toUtf8()});
        }
    });
    return functions;
}

struct StatementCloser {
    void operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }
};

// Runs the function's SELECT on the calling statement's own connection, with the arguments bound as
// they came.
void callSqlFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    const auto *function = static_cast<const SqlFunction *>(sqlite3_user_data(context));
    sqlite3 *handle = sqlite3_context_db_handle(context);
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(handle, function->sql.constData(), static_cast<int>(function->sql.size()), &raw, nullptr) != SQLITE_OK)
        return sqlite3_result_error(context, sqlite3_errmsg(handle), -1);
    const std::unique_ptr<sqlite3_stmt, StatementCloser> stmt(raw);
    for (int i = 0; i < argc && i < sqlite3_bind_parameter_count(raw); ++i)
        sqlite3_bind_value(raw, i + 1, argv[i]);
    const int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW)
        return sqlite3_result_value(context, sqlite3_column_value(raw, 0));
    if (rc == SQLITE_DONE)
        return sqlite3_result_null(context);
    sqlite3_result_error(context, sqlite3_errmsg(handle), -1);
}

} // namespace

void registerEmbeddedFunctions(sqlite3 *handle)
{
    for (const SqlFunction &f : sqlFunctions())
        sqlite3_create_function_v2(handle, f.name.constData(), -1, SQLITE_UTF8, const_cast<SqlFunction *>(&f), callSqlFunction, nullptr,
                                   nullptr, nullptr);
}

} // namespace caretide::db
