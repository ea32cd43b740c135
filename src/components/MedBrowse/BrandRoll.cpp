/*
 * Builds the brand-name pick list for one stock place. A private DrugList subclass supplies the
 * title, the six columns and the rows, and BrandRoll::ShowList hands an instance to show() with
 * the typed text. The rows come from one grouped query over the place's stock rows, so an item's
 * stock is summed over every stock row the place's condition admits. Inactive items are left out.
 */
#include "components/MedBrowse/BrandRoll.h"

#include "components/MedData/MedItem.h"
#include "components/TermFind/TermCatalogue.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"

namespace caretide::MedBrowse {

namespace {

class BrandList : public DrugList {
public:
    using DrugList::DrugList;

    QString title() const override { return m_place.name + QStringLiteral(" Items by Brand Name"); }

    std::vector<Column> columns() const override
    {
        return {{QStringLiteral("Code"), 1100},           {QStringLiteral("Brand Name"), 2700},
                {QStringLiteral("Description"), 3200},    {QStringLiteral("Generic Name"), 3000},
                {QStringLiteral("Stock"), 1000, true},    {QStringLiteral("Price"), 1100, true}};
    }

    db::Recordset rows(const QString &text) const override
    {
        QString sql = QStringLiteral(
            "SELECT M.ItemID, M.DrugName, M.Description, G.GenericName, SUM(S.StockOnHand), M.SellingPriceIn"
            " FROM INVENTORY..tbInvStock S"
            " JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemID"
            " LEFT JOIN INVENTORY..tbInvGeneric G ON G.GenericID = M.GenericID"
            " WHERE ISNULL(M.Status, 'A') NOT IN ('I', 'i') AND ") + m_place.condition;
        // The place's own values come first because its condition comes before the search clause.
        // The three search values then follow the three ? markers in order: the code prefix, then
        // the name-and-description text, then the generic name, both matched anywhere.
        QVariantList values = m_place.values;
        if (!text.isEmpty()) {
            sql += QStringLiteral(" AND (M.ItemID LIKE ? ESCAPE '\\' OR ISNULL(M.DrugName, '') + ' ' + ISNULL(M.Description, '') LIKE ? ESCAPE '\\'"
                                  " OR G.GenericName LIKE ? ESCAPE '\\')");
            const QString holds = TermFind::likePattern(QStringLiteral("%%1%"), text);
            values << TermFind::likePattern(QStringLiteral("%1%"), text) << holds << holds;
        }
        sql += QStringLiteral(" GROUP BY M.ItemID, M.DrugName, M.Description, G.GenericName, M.SellingPriceIn"
                              " ORDER BY M.DrugName, M.Description, M.ItemID");
        const db::Recordset rs = m_connection.execute(sql, values);
        std::vector<db::Recordset::Row> rows;
        rows.reserve(rs.recordCount());
        // Each row is built in the order that columns() declares: code, brand, description,
        // generic, stock and price.
        for (const db::Recordset::Row &r : rs.rows())
            rows.push_back({r[0], r[1], textOf(r[2]), textOf(r[3]), MedData::quantityText(r[4].toDouble()),
                            Money::fromVariant(r[5]).text()});
        return listed(std::move(rows));
    }
};

} // namespace

// The unnamed flag is not used; only the text and the location shape the list.
QString BrandRoll::ShowList(const QString &text, bool, const QString &locationID)
{
    return show(BrandList(connection(), stockPlace(locationID)), text);
}

} // namespace caretide::MedBrowse
