#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace caretide::bench {

// The folder of a benchmark database of the given scale, created on first use and reused after
// (rebuilt when the program's schema changed).
QString databaseFolder(hospitaldb::Scale scale);

// Milliseconds that fn takes, the best of a few runs.
double bestOf(int runs, const std::function<void()> &fn);

// Measurements taken each in a fresh process of its own: the times in milliseconds, their median and
// spread, and the figure the last process gave beside its time (a statement count).
struct FreshRuns {
    std::vector<double> times;
    double median = 0, low = 0, high = 0;
    double figure = 0;
};

// Runs program with args count times; each run prints "<milliseconds> <figure>" and exits 0.
FreshRuns runInFreshProcesses(const QString &program, const QStringList &args, int count);

// Prints one result line: "name: value unit".
void report(const QString &name, double value, const QString &unit);

} // namespace caretide::bench
