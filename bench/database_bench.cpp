// The database layer against SQLite itself: 10,000 indexed point queries at the demo and bench scales.
#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/EmbeddedConnection.h"
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <vector>

using namespace caretide;

namespace {

constexpr int Queries = 10000;

std::vector<QString> sampleAdmissions(db::Connection &cn)
{
    const db::Recordset rs = cn.execute(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient"));
    std::vector<QString> ids;
    const int step = std::max(1, rs.recordCount() / Queries);
    for (int i = 0; i < rs.recordCount() && static_cast<int>(ids.size()) < Queries; i += step)
        ids.push_back(rs.at(i, 0).toString());
    while (static_cast<int>(ids.size()) < Queries)
        ids.push_back(ids[ids.size() % std::max<size_t>(1, ids.size())]);
    return ids;
}

double layerMicros(db::Connection &cn, const std::vector<QString> &ids)
{
    return bench::bestOf(3, [&] {
               for (const QString &id : ids) {
                   const db::Recordset rs = cn.execute(
                       QStringLiteral("SELECT HospNum, RoomID, AdmDate FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {id});
                   if (rs.eof())
                       qFatal("admission %s not found", qPrintable(id));
               }
           }) * 1000.0 / Queries;
}

double sqliteMicros(const QString &folder, const std::vector<QString> &ids)
{
    sqlite3 *handle = nullptr;
    sqlite3_open_v2(QFile::encodeName(QDir(folder).filePath(QStringLiteral("PATIENT_DATA.db"))).constData(), &handle,
                    SQLITE_OPEN_READONLY, nullptr);
    // The same collation the layer registers, so the index is usable the same way.
    sqlite3_create_collation(handle, "SERVER_CI", SQLITE_UTF8, nullptr, [](void *, int la, const void *a, int lb, const void *b) {
        return sqlite3_strnicmp(static_cast<const char *>(a), static_cast<const char *>(b), std::min(la, lb)) != 0
                   ? sqlite3_strnicmp(static_cast<const char *>(a), static_cast<const char *>(b), std::min(la, lb))
                   : la - lb;
    });
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT HospNum, RoomID, AdmDate FROM tbPatient WHERE IDNum = ?", -1, &stmt, nullptr);
    std::vector<QByteArray> keys;
    for (const QString &id : ids)
        keys.push_back(id.toUtf8());
    const double ms = bench::bestOf(3, [&] {
        for (const QByteArray &key : keys) {
            sqlite3_bind_text(stmt, 1, key.constData(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (sqlite3_step(stmt) != SQLITE_ROW)
                qFatal("admission not found");
            (void)sqlite3_column_text(stmt, 0);
            (void)sqlite3_column_text(stmt, 1);
            (void)sqlite3_column_text(stmt, 2);
            sqlite3_reset(stmt);
        }
    });
    sqlite3_finalize(stmt);
    sqlite3_close_v2(handle);
    return ms * 1000.0 / Queries;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    double perScale[2] = {0, 0};
    int i = 0;
    for (hospitaldb::Scale scale : {hospitaldb::Scale::Demo, hospitaldb::Scale::Bench}) {
        const QString folder = bench::databaseFolder(scale);
        auto cn = hospitaldb::open(folder);
        const auto ids = sampleAdmissions(*cn);
        const QString name = hospitaldb::scaleName(scale);
        perScale[i] = layerMicros(*cn, ids);
        bench::report(QStringLiteral("%1: point query through the layer").arg(name), perScale[i], QStringLiteral("us"));
        bench::report(QStringLiteral("%1: the same query on SQLite directly").arg(name), sqliteMicros(folder, ids), QStringLiteral("us"));
        ++i;
    }
    bench::report(QStringLiteral("bench / demo per-query ratio"), perScale[1] / perScale[0], QStringLiteral("x"));
    return 0;
}
