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

void report(const QString &name, double value, const QString &unit)
{
    QTextStream(stdout) << name << ": " << QString::number(value, 'f', 3) << ' ' << unit << Qt::endl;
}

std::vector<QStringList> measureInFreshProcesses(const QString &program, hospitaldb::Scale scale, int runs)
{
    databaseFolder(scale);
    std::vector<QStringList> results;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.start(program, {QStringLiteral("--measure"), hospitaldb::scaleName(scale)});
        if (!child.waitForFinished(600000) || child.exitCode() != 0)
            qFatal("measurement failed: %s", child.readAllStandardError().constData());
        results.push_back(QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(u' '));
    }
    return results;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace caretide::bench
