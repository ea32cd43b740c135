#pragma once

#include "mainwindow/ChartState.h"

namespace caretide::test {

// The open chart as a writer for the patient takes it: set loaded as a chart's whole load sets it, then
// handed back by the door (chartToWrite) as a handler asks it. For tests that call a data module's writer
// without its window; there is no other way to make one.
ChartToWrite chartThroughTheDoor(const LoadedChart &chart);
// The same for the chart open now.
ChartToWrite chartThroughTheDoor();

// The chart of an admission as a whole load sets it, for tests that set one without loading it: the
// numbers and name as given, the room and its station as the shared connection's hospital holds them now.
LoadedChart chartAsLoaded(const QString &idNum, const QString &hospNum, const QString &patient);

} // namespace caretide::test
