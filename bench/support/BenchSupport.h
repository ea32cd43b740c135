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

// Prints one result line: "name: value unit".
void report(const QString &name, double value, const QString &unit);

// Runs `program --measure <scale>` runs times, each in a fresh process (the database of the scale made
// first, before anything is timed), and returns what each printed, split at blanks. A run that fails
// ends the benchmark.
std::vector<QStringList> measureInFreshProcesses(const QString &program, hospitaldb::Scale scale, int runs);

// The middle value (the upper one of an even count).
double median(std::vector<double> values);

} // namespace caretide::bench
