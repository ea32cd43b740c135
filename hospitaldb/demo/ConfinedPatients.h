#pragma once

#include <QStringList>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The patients confined at a station now, by admission number.
QStringList confinedAt(db::Connection &connection, const QString &station);

// The admission's patient as the discharge order names them: "Last, First Middle", trimmed; "" for none.
QString patientName(db::Connection &connection, const QString &idNum);

} // namespace caretide::hospitaldb
