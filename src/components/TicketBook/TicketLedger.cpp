/*
 * Lists a patient's charge slips from the inventory stock card so the user can pick one. SlipList
 * is a SearchList whose query groups stock-card lines by reference number. InitConnection keeps a
 * connection only after a probe statement on the stock card passes canRead. ShowList builds the
 * list for one patient and returns the reference number chosen in frmTermSearch, or "" when
 * nothing is chosen.
 */
#include "components/TicketBook/TicketLedger.h"

#include "components/Component.h"
#include "components/TermFind/SearchList.h"
#include "components/TermFind/TermCatalogue.h"
#include "components/TermFind/frmTermSearch.h"
#include "platform/compat/Convert.h"
#include "platform/compat/Money.h"
#include "platform/db/Connection.h"

namespace caretide::TicketBook {

namespace {

class SlipList : public TermFind::SearchList {
public:
    SlipList(db::Connection &connection, QString idNum, QString heading)
        : m_connection(connection), m_idNum(std::move(idNum)), m_heading(std::move(heading))
    {
    }

    QString title() const override { return m_heading; }
    QString prompt() const override { return QStringLiteral("Charge slip :"); }
    std::vector<Column> columns() const override
    {
        return {{QStringLiteral("Charge Slip"), 1600},
                {QStringLiteral("Date"), 2200},
                {QStringLiteral("Lines"), 800, true},
                {QStringLiteral("Amount"), 1400, true}};
    }
    db::Recordset rows(const QString &text) const override
    {
        // Each slip is one RefNum among the patient's TransType 1 lines that have a non-empty
        // RefNum. The query returns its earliest date, its line count and its total amount.
        QString sql = QStringLiteral("SELECT K.RefNum, MIN(K.TransDate), COUNT(*), SUM(K.Amount) FROM INVENTORY..tbInvStockCard K"
                                     " WHERE K.IDNum = ? AND K.TransType = 1 AND ISNULL(K.RefNum, '') <> ''");
        QVariantList values{m_idNum};
        // Empty text lists every slip. Otherwise the slip number must hold the text, matched
        // literally through likePattern.
        if (!text.isEmpty()) {
            sql += QStringLiteral(" AND K.RefNum LIKE ? ESCAPE '\\'");
            values << TermFind::likePattern(QStringLiteral("%%1%"), text);
        }
        // The newest slips come first, and slips with the same date are ordered by RefNum
        // descending.
        sql += QStringLiteral(" GROUP BY K.RefNum ORDER BY MIN(K.TransDate) DESC, K.RefNum DESC");
        const db::Recordset rs = m_connection.execute(sql, values);
        std::vector<db::Recordset::Row> rows;
        rows.reserve(rs.recordCount());
        // Each row is turned into display text: the date as "MM/dd/yyyy hh:mm AP", the count as a
        // string and the amount through Money. The slip number stays first, so the window returns
        // it as the chosen code.
        for (const db::Recordset::Row &r : rs.rows())
            rows.push_back({r[0], CDate(r[1]).toString(QStringLiteral("MM/dd/yyyy hh:mm AP")), r[2].toString(),
                            Money::fromVariant(r[3]).text()});
        return listed(std::move(rows));
    }

private:
    db::Connection &m_connection;
    QString m_idNum;
    QString m_heading;
};

} // namespace

bool TicketLedger::InitConnection(const QString &connectionString)
{
    db::Connection *connection = components::connectionNamed(connectionString);
    return connection && InitConnection(*connection);
}

bool TicketLedger::InitConnection(db::Connection &connection)
{
    // The probe statement asks for no rows, so it only tests that the stock card's RefNum can be
    // selected before the connection is kept.
    if (!components::canRead(connection, {"SELECT RefNum FROM INVENTORY..tbInvStockCard WHERE 1 = 0"}))
        return false;
    m_connection = &connection;
    return true;
}

QString TicketLedger::ShowList(const QString &idNum, const QString &patientName)
{
    const QString name = Trim(patientName);
    // Without InitConnection the list uses components::connectionFor(QString()). A blank patient
    // name gives the plain "Charge Slips" heading.
    const SlipList list(m_connection ? *m_connection : components::connectionFor(QString()), Trim(idNum),
                        name.isEmpty() ? QStringLiteral("Charge Slips") : QStringLiteral("Charge Slips of %1").arg(name));
    return TermFind::frmTermSearch::pick(list);
}

} // namespace caretide::TicketBook
