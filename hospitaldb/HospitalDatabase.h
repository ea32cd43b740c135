#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace caretide::db {
class Connection;
class EmbeddedConnection;
} // namespace caretide::db

namespace caretide::hospitaldb {

// How big a demo hospital to generate: a handful of rows for tests, a 300-bed hospital with a year of
// admissions for trying the program, ten times that with ten years of history for benchmarks.
enum class Scale { Test, Demo, Bench };

QString scaleName(Scale scale);
Scale scaleFromName(const QString &name); // raises caretide::Error for an unknown name

// What a scale generates. The test scale is a small fixed hospital that tests name row by row; the others
// are copies of one twelve-station, 300-bed building with their admissions up to today, each admission
// with its chart at the same density at every scale, so that the chart tables grow with the admissions.
struct HospitalPlan {
    Scale scale = Scale::Test;
    int buildings = 0;         // copies of the building
    int historyDays = 0;       // how far back the admissions and their charts go
    int outPatientsPerDay = 0; // a building's out-patient visits on an average day
};
HospitalPlan planOf(Scale scale);

// The hospital's databases, each one file of the embedded folder.
const QStringList &databaseNames();

// Identifies the schema and the demo generator this program was built with; a folder made with another
// one is out of date.
QString schemaVersion();

// Creates a complete embedded hospital database in folder, with the demo hospital of the given scale.
// It is built beside the folder and moved into place only when whole, so a failure leaves nothing that
// looks usable. Raises caretide::Error naming the file and the reason when it can't.
void create(const QString &folder, Scale scale);
void create(const QString &folder, const HospitalPlan &plan);

// The scale and schema version a folder was made with; empty texts when it isn't a hospital database.
struct FolderInfo {
    QString schemaVersion;
    QString scale;
};
FolderInfo inspect(const QString &folder);

// Makes sure folder holds a current demo database: creates it when missing, rebuilds it when it was made
// by an older program (reporting that through say), and leaves it alone otherwise. Returns true when it
// had to create or rebuild.
bool ensureDemo(const QString &folder, Scale scale, const std::function<void(const QString &)> &say);

// Opens the folder's databases. The connection carries the triggers by which the demo hospital's server
// moves what is written where the hospital's own processes would (hospitaldb/triggers).
std::unique_ptr<db::EmbeddedConnection> open(const QString &folder);

// A demo hospital is made around its day: what it holds for "today" (requests processed this morning, a
// service charged this morning) holds on the day it was made. Opened by the program on a later day, every
// date in it moves forward by the days since (saying so through `say`), so that it holds on the day it is
// used; "today" is the server's. The test hospital, whose rows the tests name by their dates, and a
// database that was not generated are never touched.
void moveDemoToToday(db::EmbeddedConnection &connection, const std::function<void(const QString &)> &say);

// The folder in the user's data folder that `make run` uses.
QString defaultDemoFolder();

} // namespace caretide::hospitaldb

namespace caretide::hospitaldb {

// A few lines that say what a hospital database holds (stations, beds, patients, users).
QStringList describe(db::Connection &connection);

} // namespace caretide::hospitaldb
