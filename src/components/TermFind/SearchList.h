#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace caretide::TermFind {

// What the search window lists. At every change of the typed text the window asks for the rows that
// match it and shows them under the list's columns; the first field of each row is the code the window
// hands back when the nurse chooses the row.
class SearchList {
public:
    struct Column {
        QString heading;
        int widthTwips;
        bool rightAligned = false; // numbers: stock, prices
    };

    virtual ~SearchList() = default;

    // What the window says it lists ("Doctors", "Pharmacy Items by Brand Name").
    virtual QString title() const = 0;
    // The label before the typing box.
    virtual QString prompt() const { return QStringLiteral("Code or name :"); }
    // One column per field of the rows, in their order.
    virtual std::vector<Column> columns() const = 0;
    // The rows matching text (trimmed; "" lists everything), in the order shown. The typed text is
    // taken letter for letter: it only ever travels as a bound value.
    virtual db::Recordset rows(const QString &text) const = 0;

protected:
    // Rows a list formatted itself, under its column headings.
    db::Recordset listed(std::vector<db::Recordset::Row> rows) const
    {
        QStringList headings;
        for (const Column &column : columns())
            headings << column.heading;
        return db::Recordset(headings, std::move(rows));
    }
};

} // namespace caretide::TermFind
