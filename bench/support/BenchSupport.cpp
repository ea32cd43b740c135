#include "support/BenchSupport.h"

#include <QDir>
#include <QElapsedTimer>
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

} // namespace caretide::bench
