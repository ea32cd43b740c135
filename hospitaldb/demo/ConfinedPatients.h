#pragma once

#include <QStringList>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The patients confined at a station now, by admission number.
QStringList confinedAt(db::Connection &connection, const QString &station);

} // namespace caretide::hospitaldb
