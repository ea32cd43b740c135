// Every nurse action at a hospital's distance: the benchmarks that do a nurse's actions run again on the
// bench hospital with the database a round trip away (DistantConnection): none, 0.5 ms (a good ward
// network) and 2 ms (a poor one), in turn, a few fresh processes each. Each action's statements, round
// trips and mean time are gathered from what the runs hand back (timedAction), and printed as the table
// of bench/README.md, each action judged against 100 ms at 2 ms, the wait below which a nurse feels none.
//
//   distance_bench [demo|bench] [--readme]
// --readme writes the table into bench/README.md in place of the one there. A benchmark whose runs fail
// is named and left out of the table, and the others go on.
// The short run (--short) gathers the first benchmark's actions once on the test hospital, with no round
// trip: the other benchmarks' short runs are their own tests.
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>

using namespace caretide;

namespace {

// The benchmarks whose measuring runs time a nurse's actions, in the order of a nurse's day.
const char *const Programs[] = {"patientlist_bench",   "chartopen_bench",      "resulttab_bench",      "sendrequests_bench",
                                "chargeentry_bench",   "charges_bench",        "chargesave_bench",     "pharmacyrequest_bench",
                                "returns_bench",       "assessmentsave_bench", "cashassessmentsave_bench",
                                "dischargeorder_bench", "sendorder_bench"};

// The round trips, in milliseconds: the first counts them without waiting.
const QStringList RoundTrips = {QStringLiteral("0"), QStringLiteral("0.5"), QStringLiteral("2")};
constexpr int Runs = 3;
constexpr double GoalMs = 100.0; // at the last round trip

const QString TableStart = QStringLiteral("<!-- distance table: written by distance_bench --readme -->");
const QString TableEnd = QStringLiteral("<!-- end of distance table -->");

QString milliseconds(double ms)
{
    return QString::number(ms, 'f', ms >= 100 ? 0 : 1) + QStringLiteral(" ms");
}

QString count(double n)
{
    return QString::number(n, 'f', std::floor(n) == n ? 0 : 1);
}

// One action's figures at every round trip.
struct Action {
    QString name;
    double statements = 0;
    double roundTrips = 0;
    std::vector<double> ms; // median of the runs' means, one per round trip
};

// The programs' actions at each round trip; the programs whose runs failed go into `failed`.
std::vector<Action> measureAll(const std::vector<const char *> &programs, const QString &scale, int runsEach,
                               const QStringList &roundTrips, QStringList &failed)
{
    std::vector<Action> actions;
    for (const char *program : programs) {
        // The round trips in turn, so that whatever else the machine does falls on each alike.
        std::vector<std::map<QString, bench::Sample>> figures(static_cast<size_t>(roundTrips.size()));
        QStringList order;
        try {
            for (int run = 0; run < runsEach; ++run)
                for (size_t r = 0; r < figures.size(); ++r) {
                    const auto runs = bench::freshRunsOf(QLatin1String(program), 1, {scale},
                                                         {{QLatin1String(bench::RoundTripVariable), roundTrips[static_cast<qsizetype>(r)]}});
                    for (const auto &[name, sample] : runs.figures)
                        figures[r][name].add(sample);
                    for (const QString &name : runs.order)
                        if (!order.contains(name))
                            order << name;
                }
        } catch (const std::exception &e) {
            bench::note(QStringLiteral("FAILED: %1").arg(QString::fromLocal8Bit(e.what())));
            failed << QLatin1String(program);
            continue;
        }
        for (const QString &figure : order) {
            const QStringList parts = figure.split(u'|');
            if (parts.size() != 3 || parts[0] != QLatin1String("action") || parts[2] != QLatin1String("ms"))
                continue;
            Action action;
            action.name = parts[1];
            action.statements = figures[0][bench::actionFigure(action.name, QStringLiteral("statements"))].median();
            action.roundTrips = figures[0][bench::actionFigure(action.name, QStringLiteral("round trips"))].median();
            for (auto &atRoundTrip : figures)
                action.ms.push_back(atRoundTrip[figure].median());
            actions.push_back(std::move(action));
        }
    }
    return actions;
}

QStringList table(const std::vector<Action> &actions, const QStringList &roundTrips)
{
    QStringList lines;
    QString head = QStringLiteral("| nurse action | statements | round trips |");
    QString rule = QStringLiteral("|---|---:|---:|");
    for (const QString &roundTrip : roundTrips) {
        head += roundTrip == QLatin1String("0") ? QStringLiteral(" embedded |") : QStringLiteral(" at %1 ms |").arg(roundTrip);
        rule += QStringLiteral("---:|");
    }
    lines << head + QStringLiteral(" ≤ %1 ms at %2 ms |").arg(GoalMs).arg(roundTrips.last()) << rule + QStringLiteral("---|");
    for (const Action &action : actions) {
        QString line = QStringLiteral("| %1 | %2 | %3 |").arg(action.name, count(action.statements), count(action.roundTrips));
        for (double ms : action.ms)
            line += QStringLiteral(" %1 |").arg(milliseconds(ms));
        const double worst = action.ms.back();
        line += worst <= GoalMs ? QStringLiteral(" met (%1) |").arg(worst / GoalMs, 0, 'f', 2)
                                : QStringLiteral(" MISSED (%1) |").arg(worst / GoalMs, 0, 'f', 2);
        lines << line;
    }
    return lines;
}

// Puts the table in place of the one between the markers of bench/README.md.
void writeReadme(const QStringList &lines, const QString &scaleName)
{
    QFile file(QStringLiteral(CARETIDE_BENCH_README));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const qsizetype start = text.indexOf(TableStart);
    const qsizetype end = text.indexOf(TableEnd);
    if (start < 0 || end < start)
        qFatal("%s has no distance table between its markers", qPrintable(file.fileName()));
    const QString measured = QStringLiteral("Measured on the %1 hospital on %2:\n\n").arg(scaleName, QDate::currentDate().toString(Qt::ISODate));
    text.replace(start, end - start, TableStart + u'\n' + measured + lines.join(u'\n') + u'\n');
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(file.fileName()));
    bench::note(QStringLiteral("written into %1").arg(file.fileName()));
}

int compare()
{
    const QStringList arguments = QCoreApplication::arguments();
    const hospitaldb::Scale scale = arguments.contains(QStringLiteral("demo")) ? hospitaldb::Scale::Demo : hospitaldb::Scale::Bench;
    const QString scaleName = hospitaldb::scaleName(scale);
    bench::databaseFolder(scale); // made (once) before anything is timed
    bench::note(QStringLiteral("every nurse action on the %1 hospital with the database a round trip of 0, 0.5 and 2 ms away, "
                               "in turn, %2 fresh processes each; each figure the median of the processes' means")
                    .arg(scaleName)
                    .arg(Runs));
    QStringList failed;
    const std::vector<Action> actions = measureAll({std::begin(Programs), std::end(Programs)}, scaleName, Runs, RoundTrips, failed);

    const QStringList lines = table(actions, RoundTrips);
    bench::heading(QStringLiteral("the nurse's actions at a distance (%1 hospital)").arg(scaleName));
    for (const QString &line : lines)
        bench::note(line);
    const auto met = std::count_if(actions.begin(), actions.end(), [](const Action &a) { return a.ms.back() <= GoalMs; });
    bench::note(QStringLiteral("%1 of %2 actions within %3 ms at %4 ms a round trip").arg(met).arg(actions.size()).arg(GoalMs).arg(RoundTrips.last()));
    if (!failed.isEmpty()) {
        // A table without them would pass for the whole: the README keeps the last whole one.
        bench::note(QStringLiteral("FAILED, left out of the table: %1").arg(failed.join(QStringLiteral(", "))));
        return 1;
    }
    if (arguments.contains(QStringLiteral("--readme")))
        writeReadme(lines, scaleName);
    return 0;
}

// The short run: the first benchmark's measuring run once on the test hospital, the round trips counted
// without waiting, and the table printed.
int measure(const QStringList &)
{
    QStringList failed;
    const QStringList roundTrips = {QStringLiteral("0")};
    const std::vector<Action> actions = measureAll({Programs[0]}, QStringLiteral("test"), 1, roundTrips, failed);
    for (const QString &line : table(actions, roundTrips))
        bench::note(line);
    if (!failed.isEmpty()) {
        bench::note(QStringLiteral("FAILED: %1").arg(failed.join(QStringLiteral(", "))));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Core, measure, compare, {QStringLiteral("short")});
}
