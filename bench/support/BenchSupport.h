#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QString>
#include <functional>

namespace caretide::bench {

// The folder of a benchmark database of the given scale, created on first use and reused after
// (rebuilt when the program's schema changed).
QString databaseFolder(hospitaldb::Scale scale);

// Milliseconds that fn takes, the best of a few runs.
double bestOf(int runs, const std::function<void()> &fn);

// Prints one result line: "name: value unit".
void report(const QString &name, double value, const QString &unit);

} // namespace caretide::bench
