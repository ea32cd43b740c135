// The database layer against SQLite itself: 10,000 indexed point queries on distinct admissions, at the
// demo and bench scales, each side measured in fresh processes. SQLite's side does what a caller of it
// must: binds the key, steps until the statement is done and reads every column it returns.
#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/SqliteFunctions.h"
#include "support/BenchSupport.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

using namespace caretide;

namespace {

constexpr int Queries = 10000;
constexpr int WarmUp = 1000;
constexpr int Runs = 7;
constexpr double Goal = 1.5; // the layer's time over SQLite's

const char *LayerQuery = "SELECT HospNum, RoomID, AdmDate FROM PATIENT_DATA..tbPatient WHERE IDNum = ?";
const char *SqliteQuery = "SELECT HospNum, RoomID, AdmDate FROM tbPatient WHERE IDNum = ?";

double layerRun(db::Connection &cn, const std::vector<QString> &ids)
{
    const QString sql = QLatin1String(LayerQuery);
    qsizetype read = 0;
    const double ms = bench::millisecondsOf([&] {
        for (const QString &id : ids) {
            const db::Recordset rs = cn.execute(sql, {id});
            if (rs.eof())
                qFatal("admission %s not found", qPrintable(id));
            for (int c = 0; c < rs.fieldCount(); ++c)
                read += rs.value(c).isNull() ? 0 : 1;
        }
    });
    if (read == 0)
        qFatal("nothing read");
    return ms;
}

double sqliteRun(const QString &folder, const std::vector<QString> &ids)
{
    sqlite3 *handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(QDir(folder).filePath(QStringLiteral("PATIENT_DATA.db"))).constData(), &handle,
                        SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        qFatal("cannot open the database");
    // Configured as the layer configures it: the same collation, so the same index is used the same way,
    // and the same page cache.
    db::registerServerFunctions(handle);
    sqlite3_exec(handle, QByteArray("PRAGMA cache_size = " + QByteArray::number(-db::EmbeddedConnection::CacheKiB)).constData(),
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(handle, SqliteQuery, -1, &stmt, nullptr);
    std::vector<QByteArray> keys;
    for (const QString &id : ids)
        keys.push_back(id.toUtf8());
    qsizetype read = 0;
    const double ms = bench::millisecondsOf([&] {
        for (const QByteArray &key : keys) {
            sqlite3_bind_text(stmt, 1, key.constData(), static_cast<int>(key.size()), SQLITE_STATIC);
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    if (sqlite3_column_text(stmt, c))
                        read += sqlite3_column_bytes(stmt, c);
                }
            }
            if (rc != SQLITE_DONE)
                qFatal("the query failed: %s", sqlite3_errmsg(handle));
            sqlite3_reset(stmt);
        }
    });
    if (read == 0)
        qFatal("nothing read");
    sqlite3_finalize(stmt);
    sqlite3_close_v2(handle);
    return ms;
}

// One measuring run: "layer" or "sqlite", then the scale. Both sides first run a thousand other
// admissions, so that neither pays alone for preparing its statement or for the first pages read.
int measure(const QStringList &arguments)
{
    const bool layer = arguments.value(0) == QLatin1String("layer");
    const QString folder = bench::databaseFolder(hospitaldb::scaleFromName(arguments.value(1)));
    auto cn = hospitaldb::open(folder);
    const std::vector<QString> ids = bench::spreadAdmissions(*cn, Queries, 0);
    std::vector<QString> warm = bench::spreadAdmissions(*cn, Queries, 0.5);
    warm.resize(std::min(warm.size(), static_cast<size_t>(WarmUp)));
    const double queries = static_cast<double>(ids.size()); // fewer in a smaller hospital
    if (layer) {
        layerRun(*cn, warm);
        bench::handBack(QStringLiteral("us"), layerRun(*cn, ids) * 1000.0 / queries);
    } else {
        cn.reset();
        sqliteRun(folder, warm);
        bench::handBack(QStringLiteral("us"), sqliteRun(folder, ids) * 1000.0 / queries);
    }
    return 0;
}

int compare()
{
    bench::note(QStringLiteral("%1 indexed point queries on distinct admissions, %2 fresh processes a side").arg(Queries).arg(Runs));
    double layerMedian[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const QString scale = hospitaldb::scaleName(bench::Scales[i]);
        bench::databaseFolder(bench::Scales[i]);
        bench::heading(scale);
        auto sides = bench::freshRunsInTurn(Runs, {{QStringLiteral("layer"), scale}, {QStringLiteral("sqlite"), scale}});
        const bench::Sample &layer = sides[0][QStringLiteral("us")];
        const bench::Sample &sqlite = sides[1][QStringLiteral("us")];
        bench::printSample(QStringLiteral("%1: a point query through the layer").arg(scale), layer, QStringLiteral("us"));
        bench::printSample(QStringLiteral("%1: the same on SQLite directly").arg(scale), sqlite, QStringLiteral("us"));
        bench::printJudged(QStringLiteral("%1: layer over SQLite").arg(scale), layer.median() / sqlite.median(), Goal);
        layerMedian[i] = layer.median();
    }
    bench::heading(QStringLiteral("scale"));
    bench::note(QStringLiteral("bench over demo, through the layer: %1").arg(layerMedian[1] / layerMedian[0], 0, 'f', 2));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Core, measure, compare, {QStringLiteral("layer"), QStringLiteral("test")});
}
