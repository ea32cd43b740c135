#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace caretide::db {
class EmbeddedConnection;
}

namespace caretide::test {

// The demo hospital as `make run` makes it, with a week of admissions instead of a year: the same
// building, catalogue and staff, every bed's patient with the chart, medicines, supplies and charges of a
// stay. Making it takes a while, so a test program makes it once, on first use, for tests that read it;
// a test that writes rolls its writes back.
db::EmbeddedConnection &demoHospital();

// The demo hospital of `make run` whole, as a newcomer finds it the day after it was made: made at noon of
// the clock's day and moved a day forward as the program moves it when it starts. A test program makes it
// once, on first use; tests read its folder with the server clock set to `today`, and `said` is what the
// move told.
struct WholeDemo {
    QString folder;
    QDateTime today;
    QStringList said;
};
const WholeDemo &wholeDemoHospital();

} // namespace caretide::test
