/*
 * Lists and measures what the pharmacy's charge slips still have out with an admission.
 * outstandingSql holds the shared SELECT, ending in a WHERE that callers extend with AND clauses
 * and then close with GROUP BY. IssuedList adds the filters and a HAVING clause that drops lines
 * with nothing out. QuantityOnSlip narrows the same query to one slip and item. choose resets
 * ChargeSlip and IssuedQuantity, shows the list, and reads the slip from the chosen row before
 * recomputing its quantity.
 */
#include "components/DispenseLog/DispensedItems.h"

#include "components/Component.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/SearchList.h"
#include "components/TermFind/TermCatalogue.h"
#include "components/TermFind/frmTermSearch.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"

namespace caretide::DispenseLog {

namespace {

// What each charge slip still has out of an item: issues (cancellations are issues with a negative
// quantity) less the returns made against the slip, over the pharmacy's locations.
QString outstandingSql()
{
    // TransType 1 adds to the total, 2 subtracts, and any other type counts 0. For example, an
    // issue of 10 and a return of 3 leave 7. Issued is the earliest type-1 date. Locations of type
    // 'C' and rows without a RefNum are left out.
    return QStringLiteral("SELECT K.ItemID, K.RefNum, %1 AS Medicine,"
                          " SUM(CASE K.TransType WHEN 1 THEN K.Quantity WHEN 2 THEN -K.Quantity ELSE 0 END) AS Outstanding,"
                          " MIN(CASE WHEN K.TransType = 1 THEN K.TransDate END) AS Issued"
                          " FROM INVENTORY..tbInvStockCard K"
                          " JOIN INVENTORY..tbInvLocation L ON L.LocationID = K.LocationID"
                          " LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = K.ItemID"
                          " WHERE K.IDNum = ? AND ISNULL(L.InventoryType, '') <> 'C' AND ISNULL(K.RefNum, '') <> ''")
        .arg(MedData::itemNameSql(QStringLiteral("M")));
}

// Holds a reference to the connection, so it must not outlive it. choose keeps it only for the
// length of the pick.
class IssuedList : public TermFind::SearchList {
public:
    IssuedList(db::Connection &connection, QString idNum, QString chargeSlip, QString heading)
        : m_connection(connection), m_idNum(std::move(idNum)), m_chargeSlip(std::move(chargeSlip)), m_heading(std::move(heading))
    {
    }

    QString title() const override { return m_heading; }
    QString prompt() const override { return QStringLiteral("Code or medicine :"); }
    std::vector<Column> columns() const override
    {
        return {{QStringLiteral("Code"), 1100},
                {QStringLiteral("Charge Slip"), 1400},
                {QStringLiteral("Medicine"), 4600},
                {QStringLiteral("Qty. Issued"), 1200, true},
                {QStringLiteral("Date Issued"), 2200}};
    }
    db::Recordset rows(const QString &text) const override
    {
        QString sql = outstandingSql();
        // The admission binds the first ?. The values that follow keep the order in which their
        // clauses are appended.
        QVariantList values{m_idNum};
        // An empty charge slip lists every slip of the admission.
        if (!m_chargeSlip.isEmpty()) {
            sql += QStringLiteral(" AND K.RefNum = ?");
            values << m_chargeSlip;
        }
        if (!text.isEmpty()) {
            sql += QStringLiteral(" AND (K.ItemID LIKE ? ESCAPE '\\' OR ISNULL(M.DrugName, '') + ' ' + ISNULL(M.Description, '') LIKE ? ESCAPE '\\')");
            // The code matches from its start. The medicine, which is brand and description joined
            // by a space, matches anywhere.
            values << TermFind::likePattern(QStringLiteral("%1%"), text) << TermFind::likePattern(QStringLiteral("%%1%"), text);
        }
        // HAVING repeats the sum, so lines that are fully returned or cancelled drop out. The rows
        // are ordered by first issue date.
        sql += QStringLiteral(" GROUP BY K.ItemID, K.RefNum, M.DrugName, M.Description HAVING SUM(CASE K.TransType WHEN 1 THEN"
                              " K.Quantity WHEN 2 THEN -K.Quantity ELSE 0 END) > 0 ORDER BY Issued, K.RefNum, Medicine");
        const db::Recordset rs = m_connection.execute(sql, values);
        std::vector<db::Recordset::Row> rows;
        rows.reserve(rs.recordCount());
        for (const db::Recordset::Row &r : rs.rows())
            rows.push_back({r[0], r[1], textOf(r[2]), MedData::quantityText(r[3].toDouble()),
                            r[4].isNull() ? QString() : CDate(r[4]).toString(QStringLiteral("MM/dd/yyyy hh:mm AP"))});
        return listed(std::move(rows));
    }

private:
    db::Connection &m_connection;
    QString m_idNum;
    QString m_chargeSlip;
    QString m_heading;
};

} // namespace

bool DispensedItems::InitConnection(const QString &connectionString)
{
    db::Connection *connection = components::connectionNamed(connectionString);
    // A string naming another database gives nullptr, and the method returns false without any
    // read test.
    return connection && InitConnection(*connection);
}

bool DispensedItems::InitConnection(db::Connection &connection)
{
    // The test reads the stock card and returns no rows. If it fails, m_connection is left as it
    // was.
    if (!components::canRead(connection, {"SELECT IDNum FROM INVENTORY..tbInvStockCard WHERE 1 = 0"}))
        return false;
    m_connection = &connection;
    return true;
}

db::Connection &DispensedItems::connection() const
{
    // connectionFor with an empty string always yields the shared connection.
    return m_connection ? *m_connection : components::connectionFor(QString());
}

double DispensedItems::QuantityOnSlip(const QString &idNum, const QString &chargeSlip, const QString &itemCode) const
{
    // Trims its own arguments. With no HAVING clause, a line that nets to zero or less returns
    // that sum. Only a slip with no matching rows at all gives eof.
    const db::Recordset rs = connection().execute(outstandingSql() +
                                                      QStringLiteral(" AND K.RefNum = ? AND K.ItemID = ? GROUP BY K.ItemID, K.RefNum, M.DrugName, M.Description"),
                                                  {Trim(idNum), Trim(chargeSlip), Trim(itemCode)});
    // Column 3 is Outstanding.
    return rs.eof() ? 0.0 : rs.value(3).toDouble();
}

QString DispensedItems::choose(const QString &idNum, const QString &chargeSlip, const QString &heading)
{
    // Cleared first, so a pick the user gives up on leaves both empty.
    ChargeSlip.clear();
    IssuedQuantity = 0;
    const IssuedList list(connection(), Trim(idNum), Trim(chargeSlip), heading);
    const QString code = TermFind::frmTermSearch::pick(list);
    // Read from the window after pick returns. Index 1 is the Charge Slip column.
    const QStringList chosen = TermFind::frmTermSearch::instance().ChosenRow;
    if (code.isEmpty() || chosen.size() < 2)
        return QString();
    ChargeSlip = chosen.at(1);
    // The quantity is queried again rather than taken from the list's formatted text.
    IssuedQuantity = QuantityOnSlip(idNum, ChargeSlip, code);
    return code;
}

QString DispensedItems::ListIssuedbyDrugs(const QString &idNum)
{
    return choose(idNum, QString(), QStringLiteral("Medicines Issued"));
}

QString DispensedItems::ShowList(const QString &idNum, const QString &chargeSlip, const QString &patientName)
{
    const QString name = Trim(patientName);
    return choose(idNum, chargeSlip,
                  name.isEmpty() ? QStringLiteral("Medicines of Slip %1").arg(Trim(chargeSlip))
                                 : QStringLiteral("Medicines of Slip %1 - %2").arg(Trim(chargeSlip), name));
}

} // namespace caretide::DispenseLog
