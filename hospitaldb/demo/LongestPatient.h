#pragma once

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// A patient whose every value is the longest the demo gives: the longest of its names, attended and
// admitted by a doctor of the longest names, a two-digit age, the longest civil status, diagnosis,
// complaint, diet and membership, the widest blood type, and the three longest diagnoses coded as its
// final diagnosis. The windows are checked with this patient, so
// that nothing the demo can hold is shown cut.
struct LongestPatient {
    QString idNum;
    QString hospNum;
    QString doctorId;
    QString patient; // as the chart's header shows the name: "Last, First Middle"
};

// Admits that patient to the room (of the station the windows are checked at), in a hospital that has
// the standard code lists.
LongestPatient admitLongestPatient(db::Connection &connection, const QString &room);

} // namespace caretide::hospitaldb
