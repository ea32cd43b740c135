/*
 * Builds the pick list of drugs by generic name. A single UNION ALL query returns one row per
 * generic, with the stock summed over its active items at the place, and one row per active item.
 * The rows are then shaped into the window's six columns. CompoundRoll::ShowList pairs the
 * connection with the stock place for the location and hands the list to DrugRoll::show.
 */
#include "components/CompoundBrowse/CompoundRoll.h"

#include "components/MedData/MedItem.h"
#include "components/TermFind/TermCatalogue.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"

namespace caretide::CompoundBrowse {

namespace {

// Put in the Brand column of a generic's own row.
constexpr const char *AnyBrand = "(any brand)";

class GenericList : public DrugList {
public:
    using DrugList::DrugList;

    QString title() const override { return m_place.name + QStringLiteral(" Items by Generic Name"); }
    QString prompt() const override { return QStringLiteral("Code or generic name :"); }

    std::vector<Column> columns() const override
    {
        return {{QStringLiteral("Code"), 1100},         {QStringLiteral("Generic Name"), 3000},
                {QStringLiteral("Brand Name"), 2700},   {QStringLiteral("Description"), 3200},
                {QStringLiteral("Stock"), 1000, true},  {QStringLiteral("Price"), 1100, true}};
    }

    db::Recordset rows(const QString &text) const override
    {
        // A NULL status counts as active. The place condition filters the S rows, and its ?
        // placeholders bind m_place.values.
        const QString active = QStringLiteral(" WHERE ISNULL(M.Status, 'A') NOT IN ('I', 'i') AND ") + m_place.condition;
        QString generics = QStringLiteral(
            "SELECT G.GenericID AS Code, G.GenericName AS GenericName, '' AS Brand, '' AS Description,"
            " SUM(S.StockOnHand) AS Stock, NULL AS Price, 0 AS Kind, G.GenericName AS SortName"
            " FROM INVENTORY..tbInvGeneric G"
            " JOIN INVENTORY..tbInvMaster M ON M.GenericID = G.GenericID"
            " JOIN INVENTORY..tbInvStock S ON S.ItemID = M.ItemID") + active;
        // The LEFT JOIN keeps items that have no generic. COALESCE then sorts them by DrugName
        // among the generic names.
        QString items = QStringLiteral(
            "SELECT M.ItemID, G.GenericName, M.DrugName, M.Description, SUM(S.StockOnHand), M.SellingPriceIn, 1,"
            " COALESCE(G.GenericName, M.DrugName)"
            " FROM INVENTORY..tbInvStock S"
            " JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemID"
            " LEFT JOIN INVENTORY..tbInvGeneric G ON G.GenericID = M.GenericID") + active;
        // Each half of the UNION binds its own copy of the place values, followed by its own
        // patterns. This matches the order of the ? marks in the joined SQL.
        QVariantList genericValues = m_place.values, itemValues = m_place.values;
        if (!text.isEmpty()) {
            // Filled with text "amox", these would read "amox%" (starts with) and "%amox%"
            // (contains).
            const QString begins = TermFind::likePattern(QStringLiteral("%1%"), text);
            const QString holds = TermFind::likePattern(QStringLiteral("%%1%"), text);
            generics += QStringLiteral(" AND (G.GenericID LIKE ? ESCAPE '\\' OR G.GenericName LIKE ? ESCAPE '\\')");
            genericValues << begins << holds;
            // Items also match on brand and description joined by a space. This half therefore
            // takes three patterns, and the generic half takes two.
            items += QStringLiteral(" AND (M.ItemID LIKE ? ESCAPE '\\' OR G.GenericName LIKE ? ESCAPE '\\'"
                                    " OR ISNULL(M.DrugName, '') + ' ' + ISNULL(M.Description, '') LIKE ? ESCAPE '\\')");
            itemValues << begins << holds << holds;
        }
        // GROUP BY is appended only after every WHERE filter, because the filters extend the WHERE
        // clause.
        generics += QStringLiteral(" GROUP BY G.GenericID, G.GenericName");
        items += QStringLiteral(" GROUP BY M.ItemID, G.GenericName, M.DrugName, M.Description, M.SellingPriceIn");
        // ORDER BY uses the aliases of the first SELECT. With equal SortName, Kind 0 puts a
        // generic's row ahead of its items.
        const db::Recordset rs = m_connection.execute(
            generics + QStringLiteral(" UNION ALL ") + items + QStringLiteral(" ORDER BY SortName, Kind, Brand, Description, Code"),
            genericValues + itemValues);

        std::vector<db::Recordset::Row> rows;
        rows.reserve(rs.recordCount());
        for (const db::Recordset::Row &r : rs.rows()) {
            // Kind 0 marks a generic row. It shows AnyBrand and no price, because its Price is
            // NULL.
            const bool generic = r[6].toInt() == 0;
            rows.push_back({r[0], textOf(r[1]), generic ? QLatin1String(AnyBrand) : textOf(r[2]), textOf(r[3]),
                            MedData::quantityText(r[4].toDouble()), generic ? QString() : Money::fromVariant(r[5]).text()});
        }
        return listed(std::move(rows));
    }
};

} // namespace

QString CompoundRoll::ShowList(const QString &text, bool, const QString &locationID)
{
    return show(GenericList(connection(), stockPlace(locationID)), text);
}

} // namespace caretide::CompoundBrowse
