#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace caretide::bench {

// The folder of a benchmark database of the given scale, created on first use and reused after
// (rebuilt when the program's schema changed).
QString databaseFolder(hospitaldb::Scale scale);

// Milliseconds that fn takes, the best of a few runs.
double bestOf(int runs, const std::function<void()> &fn);

// Prints one result line: "name: value unit".
void report(const QString &name, double value, const QString &unit);

// The middle value (of an even count, the upper of the two middle ones).
double median(std::vector<double> values);

// A measurement in a fresh process: the program starts itself again with "--measure <scale>"; that run
// measures and prints its numbers on one line (printMeasurement). Returns each run's numbers, in order;
// a run that fails ends the benchmark.
std::vector<std::vector<double>> measureInFreshProcesses(const QString &program, hospitaldb::Scale scale, int runs);

// The scale to measure when the program was started by measureInFreshProcesses, none otherwise.
std::optional<hospitaldb::Scale> measureRequested(const QStringList &arguments);

// The one line of numbers that measureInFreshProcesses reads back.
void printMeasurement(const std::vector<double> &numbers);

} // namespace caretide::bench
