#include "support/ChartDoor.h"

#include "mainwindow/frmFinal.h"

#include <stdexcept>

namespace caretide::test {

ChartToWrite chartThroughTheDoor(const LoadedChart &chart)
{
    setLoadedChart(chart);
    return chartThroughTheDoor();
}

ChartToWrite chartThroughTheDoor()
{
    // The main window's events always write for the open chart.
    std::optional<ChartToWrite> handed = chartToWrite(frmFinal::instance());
    if (!handed)
        throw std::logic_error("the door refused: no chart is open");
    return *handed;
}

} // namespace caretide::test
