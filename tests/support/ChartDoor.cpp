/*
 * Hands tests the writer's view of an open chart without opening its window. The loaded chart is
 * set, and then frmFinal's door, chartToWrite, is asked for it. chartAsLoaded builds a LoadedChart
 * from the shared connection's patient and room rows.
 */
#include "support/ChartDoor.h"

#include "mainwindow/frmFinal.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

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
    // An empty answer from the door fails the test setup loudly, with std::logic_error, instead of
    // returning an empty chart.
    if (!handed)
        throw std::logic_error("the door refused: no chart is open");
    return *handed;
}

LoadedChart chartAsLoaded(const QString &idNum, const QString &hospNum, const QString &patient)
{
    const db::Recordset place = sharedConnection().execute(QStringLiteral("SELECT P.RoomID, R.StationID FROM PATIENT_DATA..tbPatient P "
                                                                         "LEFT OUTER JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                                                                         "WHERE P.IDNum = ?"),
                                                          {Trim(idNum)});
    LoadedChart chart{idNum, hospNum, patient, QString(), QString()};
    // With no patient row for the trimmed idNum, room and station stay empty. The left join keeps
    // a patient whose room is missing from tbCoRoom.
    if (!place.eof()) {
        chart.room = textOf(place.value(0));
        chart.station = textOf(place.value(1));
    }
    return chart;
}

} // namespace caretide::test
