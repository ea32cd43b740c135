#pragma once

#include "platform/db/ServerTypes.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace caretide::db {

class ColumnTypes;

// The tables a statement names with their databases ("STATION..tbX P", "PATIENT_DATA.dbo.tbPatient"), by
// alias and by name.
struct StatementTables {
    struct Table {
        QString database;
        QString table;
    };
    QHash<QString, Table> byName; // an alias or a table's name, in lower case
    std::vector<Table> all;
};

StatementTables tablesOf(const QString &sql);

// The number or date type of the column a reference names ("P.RoomID", "[RoomID]") in the statement's
// tables: nothing for a text column, or a name the tables do not settle (text in one, a number in another).
std::optional<ServerType> typedColumn(QStringView reference, const StatementTables &tables, const ColumnTypes &types);

// The embedded database's statement (names already mapped) with each value that an INSERT (VALUES or
// SELECT) or an UPDATE's SET list writes into a number or date column given as SERVER_STORED(value,
// 'type'): converted as the server converts what it stores before SQLite's column affinity reads a text
// as a number ('12.5' is no int, where the affinity would give the column 12.5 to cut; '20261214' is a
// day, not a count of days). tables are the statement's, read before its names were mapped.
QString withStoredValues(const QString &sql, const StatementTables &tables, const ColumnTypes &types);

// The same statement with its arithmetic of whole numbers (+, - and * of whole-number literals and of
// columns of the integer types) as SERVER_WHOLE(a, 'op', b, 'type'), which refuses a result beyond the
// type as the server does (2147483647 + 1 is no int), where SQLite would go on in 64 bits.
QString withWholeArithmetic(const QString &sql, const StatementTables &tables, const ColumnTypes &types);

} // namespace caretide::db
