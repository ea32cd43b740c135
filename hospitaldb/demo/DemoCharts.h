#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Fills what the open charts show, once stations, rooms, doctors, users, patients and admissions are in
// place: code lists, examination and service catalogues with their prices, the ICD-10 catalogue,
// patients' particulars, admission histories, cash-basis flags and accounts, and for the patients
// confined now (and the recent past) their requests, results and vital signs. The test scale gets a
// small fixed set that tests name row by row.
void generateDemoCharts(db::Connection &connection, Scale scale);

// A patient confined now and the place of the admission at its station, counted from 0 in room order.
struct ConfinedPlace {
    QString station;
    QString idNum;
    QString hospNum;
    int place = 0;
};

// The patients confined now, station by station in room order: the demo gives the first few of every
// station a situation of their own by their place.
std::vector<ConfinedPlace> confinedByStation(db::Connection &connection);

// The longest of the values the demo gives a chart: the admitting diagnosis (as the chart holds it,
// upper-cased), the codes of the three longest diagnoses (the longest first), the chief complaint and
// the PhilHealth membership.
struct DemoChartValues {
    QString diagnosis;
    QStringList diagnosisCodes;
    QString complaint, membership;
};
DemoChartValues longestDemoChartValues();

// How many services the operating room's catalogue lists at the demo and bench scales.
constexpr int DemoOperatingRoomServices = 5000;

} // namespace caretide::hospitaldb
