/*
 * Shared plumbing for the drug pick lists. It connects only after a read test on the stock table,
 * and otherwise falls back to the shared connection. It turns a location id into a stock condition
 * and a display name, and shows a list in the term search window.
 */
#include "components/DrugRoll.h"

#include "components/Component.h"
#include "components/TermFind/frmTermSearch.h"
#include "platform/compat/Convert.h"
#include "platform/controls/Controls.h"
#include "platform/db/Connection.h"

namespace caretide {

bool DrugRoll::InitConnection(const QString &connectionString)
{
    db::Connection *connection = components::connectionNamed(connectionString);
    // A string naming another database gives nullptr, and the method returns false without any
    // read test.
    return connection && InitConnection(*connection);
}

bool DrugRoll::InitConnection(db::Connection &connection)
{
    if (!components::canRead(connection, {"SELECT ItemID FROM INVENTORY..tbInvStock WHERE 1 = 0"}))
        return false;
    // Set only after the stock table proves readable.
    m_connection = &connection;
    return true;
}

db::Connection &DrugRoll::connection() const
{
    return m_connection ? *m_connection : components::connectionFor(QString());
}

StockPlace DrugRoll::stockPlace(const QString &locationID) const
{
    const QString location = Trim(locationID);
    // An empty location means every location whose InventoryType is not 'C', where NULL counts as
    // not 'C'. This condition binds no values.
    if (location.isEmpty()) {
        return {QStringLiteral("S.LocationID IN (SELECT LocationID FROM INVENTORY..tbInvLocation"
                               " WHERE ISNULL(InventoryType, '') <> 'C')"),
                {},
                QStringLiteral("Pharmacy")};
    }
    const db::Recordset rs =
        connection().execute(QStringLiteral("SELECT Location FROM INVENTORY..tbInvLocation WHERE LocationID = ?"), {location});
    // An unknown location is still listed by its id. For example, an unknown id "PH2" is named
    // "Location PH2".
    return {QStringLiteral("S.LocationID = ?"), {location},
            rs.eof() ? QStringLiteral("Location %1").arg(location) : Trim(textOf(rs.value(0)))};
}

QString DrugRoll::ShowList(const controls::TextBox *box, bool flag, const QString &locationID)
{
    // A null box gives empty text, and so the full list.
    return ShowList(box ? box->Text() : QString(), flag, locationID);
}

QString DrugRoll::show(const TermFind::SearchList &list, const QString &text)
{
    // The seed text is trimmed here, for both drug lists.
    return TermFind::frmTermSearch::pick(list, Trim(text));
}

} // namespace caretide
