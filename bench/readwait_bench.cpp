// What a station's reads wait while another station saves. The embedded hospital keeps a rollback journal
// per file, so that a save over several files is whole after a kill or a power loss: a reader then waits
// while a commit writes the files (a write-ahead log would let it read on, but a save over several files
// could be left half made). A chart's reads are timed one by one on the demo hospital, alone and while a
// second station commits a save over three databases every 50 ms (the whole hospital's stations saving
// at once are fewer); the saves are timed too.
#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/EmbeddedConnection.h"
#include "support/BenchSupport.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace caretide;

namespace {

constexpr int Runs = 5;
constexpr int Reads = 4000;
constexpr int SavesApartMs = 50;
// The worst read of a chart while another station saves, and a save: within the wait a nurse does not feel.
constexpr double GoalMs = 100;

// A chart's reads of one admission: its row, its station's room, its requests.
void readChart(db::Connection &cn, const QString &idNum)
{
    cn.execute(QStringLiteral("SELECT P.HospNum, P.RoomID, P.AdmDate, R.StationID FROM PATIENT_DATA..tbPatient P "
                              "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID WHERE P.IDNum = ?"),
               {idNum});
    cn.execute(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = ?"), {idNum});
}

// Milliseconds of each of `count` chart reads over the admissions in turn.
bench::Sample timedReads(db::Connection &cn, const std::vector<QString> &ids, int count)
{
    bench::Sample sample;
    for (int i = 0; i < count; ++i)
        sample.add(bench::millisecondsOf([&] { readChart(cn, ids[static_cast<size_t>(i) % ids.size()]); }));
    return sample;
}

double percentile(bench::Sample sample, double share)
{
    std::vector<double> values = sample.values();
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

// One measuring run on the scale named: the reads alone, then again while the other station saves.
int measure(const QStringList &arguments)
{
    const QString folder = bench::databaseFolder(hospitaldb::scaleFromName(arguments.value(0)));
    auto reader = hospitaldb::open(folder);
    const std::vector<QString> ids = bench::spreadAdmissions(*reader, 500, 0);
    timedReads(*reader, ids, static_cast<int>(ids.size())); // every page the reads need, read once
    const bench::Sample alone = timedReads(*reader, ids, Reads);

    // The other station, on a thread of its own: saves that write three databases and change nothing.
    auto writer = hospitaldb::open(folder);
    std::atomic<bool> reading = true;
    bench::Sample saves;
    std::thread saving([&] {
        while (reading) {
            saves.add(bench::millisecondsOf([&] {
                db::Transaction save(*writer);
                writer->execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET UpdatedDate = UpdatedDate WHERE EmployeeID = '1001'"));
                writer->execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = RoomID WHERE IDNum = ?"), {ids.front()});
                writer->execute(QStringLiteral("UPDATE BUILD_FILE..tbCoEmployee SET Status = Status WHERE EmployeeID = '1001'"));
                save.commit();
            }));
            std::this_thread::sleep_for(std::chrono::milliseconds(SavesApartMs));
        }
    });
    const bench::Sample beside = timedReads(*reader, ids, Reads);
    reading = false;
    saving.join();

    bench::handBack(QStringLiteral("alone p50"), percentile(alone, 0.5));
    bench::handBack(QStringLiteral("alone p99"), percentile(alone, 0.99));
    bench::handBack(QStringLiteral("beside p50"), percentile(beside, 0.5));
    bench::handBack(QStringLiteral("beside p99"), percentile(beside, 0.99));
    bench::handBack(QStringLiteral("beside worst"), beside.high());
    bench::handBack(QStringLiteral("save"), saves.median());
    bench::handBack(QStringLiteral("saves"), saves.count());
    return 0;
}

int compare()
{
    const QString scale = hospitaldb::scaleName(hospitaldb::Scale::Demo);
    bench::databaseFolder(hospitaldb::Scale::Demo);
    bench::note(QStringLiteral("%1 chart reads alone, then %1 while another station saves over three databases, %2 fresh processes")
                    .arg(Reads)
                    .arg(Runs));
    std::map<QString, bench::Sample> figures = bench::freshRuns(Runs, {scale});
    bench::heading(scale);
    const std::pair<const char *, const char *> shown[] = {
        {"alone p50", "a chart's read, alone: median"},
        {"alone p99", "a chart's read, alone: 99th percentile"},
        {"beside p50", "a chart's read while another station saves: median"},
        {"beside p99", "a chart's read while another station saves: 99th percentile"},
        {"beside worst", "a chart's read while another station saves: the worst"},
        {"save", "the other station's save over three databases: median"},
    };
    for (const auto &[figure, what] : shown)
        bench::printSample(QLatin1String(what), figures[QLatin1String(figure)], QStringLiteral("ms"));
    bench::printSample(QStringLiteral("saves during the reads"), figures[QStringLiteral("saves")], QString());
    bench::printJudged(QStringLiteral("the worst read while another station saves"), figures[QStringLiteral("beside worst")].median(), GoalMs,
                       QStringLiteral("ms"));
    bench::printJudged(QStringLiteral("a save over three databases"), figures[QStringLiteral("save")].median(), GoalMs, QStringLiteral("ms"));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Core, measure, compare, {QStringLiteral("test")});
}
