#include "support/BenchSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <limits>

namespace caretide::bench {

QString databaseFolder(hospitaldb::Scale scale)
{
    const QString folder = QDir(QStringLiteral(CARETIDE_BENCH_DATA)).filePath(hospitaldb::scaleName(scale));
    QTextStream out(stdout);
    QElapsedTimer timer;
    timer.start();
    if (hospitaldb::ensureDemo(folder, scale, [&](const QString &line) { out << line << Qt::endl; }))
        report(QStringLiteral("generate %1 database").arg(hospitaldb::scaleName(scale)), timer.elapsed() / 1000.0, QStringLiteral("s"));
    return folder;
}

double bestOf(int runs, const std::function<void()> &fn)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        fn();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

FreshRuns runInFreshProcesses(const QString &program, const QStringList &args, int count)
{
    FreshRuns runs;
    for (int run = 0; run < count; ++run) {
        QProcess child;
        child.start(program, args);
        if (!child.waitForFinished(600000) || child.exitCode() != 0)
            qFatal("measurement failed: %s", child.readAllStandardError().constData());
        const QStringList result = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(u' ');
        runs.times.push_back(result.value(0).toDouble());
        runs.figure = result.value(1).toDouble();
    }
    std::vector<double> sorted = runs.times;
    std::sort(sorted.begin(), sorted.end());
    if (!sorted.empty()) {
        runs.median = sorted[sorted.size() / 2];
        runs.low = sorted.front();
        runs.high = sorted.back();
    }
    return runs;
}

void report(const QString &name, double value, const QString &unit)
{
    QTextStream(stdout) << name << ": " << QString::number(value, 'f', 3) << ' ' << unit << Qt::endl;
}

} // namespace caretide::bench
