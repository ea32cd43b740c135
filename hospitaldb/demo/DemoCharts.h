#pragma once

#include "hospitaldb/HospitalDatabase.h"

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

// How many services the operating room's catalogue lists at the demo and bench scales.
constexpr int DemoOperatingRoomServices = 5000;

} // namespace caretide::hospitaldb
