#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

namespace caretide::db {
class Connection;
}

namespace caretide::AssayScope {

// One printed line of a laboratory result: a test of an examination (an examination reported as one
// value is its own test).
struct LabResultLine {
    QString section;
    QString examination;
    QString requestNum;
    QDateTime resulted;
    QString verifiedBy;
    QString test;
    QString result;
    QString unit;
    QString normalValue;
    QString flag; // "H" above, "L" below the normal values, "" within
};

// The verified result lines of an admission's charge slip, of one request of it when requestNum is not
// empty; by section, examination and line. Raises on a failing statement.
std::vector<LabResultLine> labResultLines(db::Connection &connection, const QString &idNum, const QString &csNumber,
                                          const QString &requestNum);


} // namespace caretide::AssayScope
