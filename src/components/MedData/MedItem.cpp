/*
 * Implements the drug component: the connection check, the current-item search, the generic
 * lookup, the credit-memo and adjustment-slip numbers, an admission's issued quantity and
 * posted-drug list, and the stock-card insert. MedItem::InitConnect must run first. It hands one
 * connection to DrugItem, its GenericLookup and its ChargeSlipCounter; until then every database
 * member raises through connected(). SearchDrug fills the fields the accessors return, and
 * AppendStockCard writes a line and moves the stock in one transaction. quantityText and itemName
 * format what the lists show, and itemNameSql states itemName's rule in Transact-SQL.
 */
#include "components/MedData/MedItem.h"

#include "components/Component.h"
#include "platform/compat/Convert.h"
#include "platform/controls/Controls.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <cmath>

namespace caretide::MedData {

namespace {

db::Connection &connected(db::Connection *connection)
{
    // A null pointer means InitConnect never succeeded, and raising here keeps every database
    // member from running unconnected.
    if (!connection)
        throw db::DbError(db::dberrors::CannotOpen, QStringLiteral("The drug component is not connected."));
    return *connection;
}

// Quantities travel as doubles, as the callers hold them, and are kept to four decimals so that a stock
// moved by many fractions adds up.
double quantityOf(const QVariant &value)
{
    return value.isNull() ? 0.0 : std::round(CDbl(value) * 10000.0) / 10000.0;
}

} // namespace

QString quantityText(double quantity)
{
    // The value is rounded first, so the text agrees with stored four-decimal quantities. The sign
    // is set aside and added back at the end, so grouping counts digits only. Example: 1250.5
    // gives "1250.5000", which loses its zeros to "1250.5"; the point sits at 4, so a comma goes
    // in at 1: "1,250.5". -0.00004 rounds to zero and shows as "0".
    const double rounded = std::round(quantity * 10000.0) / 10000.0;
    QString text = QString::number(std::fabs(rounded), 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    const qsizetype point = text.indexOf(u'.');
    // Commas go in every three digits, counting from the right of the integer part. The loop stops
    // before position 0, so "123" gets none.
    for (qsizetype i = (point < 0 ? text.size() : point) - 3; i > 0; i -= 3)
        text.insert(i, u',');
    return rounded < 0 ? u'-' + text : text;
}

QString itemName(const QString &drugName, const QString &description)
{
    const QString name = Trim(drugName);
    const QString further = Trim(description);
    // The check is case-sensitive. Example: "Amoxicillin 500 mg" with "500 mg" stays as it is;
    // with "capsule" it becomes "Amoxicillin 500 mg capsule".
    return further.isEmpty() || name.contains(further) ? name : name + u' ' + further;
}

QString itemNameSql(const QString &alias)
{
    // CHARINDEX finds no empty text, so an empty description is told apart first.
    return QStringLiteral("LTRIM(RTRIM(CASE WHEN ISNULL(%1.Description, '') = '' OR CHARINDEX(RTRIM(%1.Description), %1.DrugName) > 0"
                          " THEN ISNULL(%1.DrugName, '') ELSE ISNULL(%1.DrugName, '') + ' ' + %1.Description END))")
        .arg(alias);
}

// ---- Connecting ----

bool MedItem::InitConnect(const QString &connectionString)
{
    db::Connection *connection = components::connectionNamed(connectionString);
    return connection && InitConnect(*connection);
}

bool MedItem::InitConnect(db::Connection &connection)
{
    // The WHERE 1 = 0 probes return no rows; they only prove that both tables can be read on this
    // connection.
    if (!components::canRead(connection, {"SELECT ItemID FROM INVENTORY..tbInvMaster WHERE 1 = 0",
                                          "SELECT ItemID FROM INVENTORY..tbInvStockCard WHERE 1 = 0"}))
        return false;
    // All three objects keep their own pointer, so each must be set. A failed probe leaves any
    // earlier connection in place.
    m_drug.m_connection = &connection;
    m_drug.m_generic.m_connection = &connection;
    m_drug.m_chargeSlip.m_connection = &connection;
    return true;
}

db::Connection &DrugItem::connection() const
{
    return connected(m_connection);
}

// ---- The current item ----

void DrugItem::clear()
{
    m_drugCode.clear();
    m_drugName.clear();
    m_description.clear();
    m_genericName.clear();
    m_inactive = false;
    m_invent = {};
    m_classification = {};
}

bool DrugItem::SearchDrug(const QString &code, const QString &locationID)
{
    // The connection is fetched before clear(), so an unconnected call raises and leaves the last
    // item's fields untouched.
    db::Connection &cn = connection();
    clear();
    const QString item = Trim(code);
    const QString location = Trim(locationID);
    if (item.isEmpty())
        return false;

    static const QString fields = QStringLiteral(
        "SELECT M.ItemID, M.DrugName, M.Description, M.Status, M.SellingPriceIn, M.SellingPriceOut, M.AverageCost, "
        "G.GenericName, M.ClassificationID, C.Classification, ");
    static const QString joins = QStringLiteral(
        " LEFT JOIN INVENTORY..tbInvGeneric G ON G.GenericID = M.GenericID"
        " LEFT JOIN INVENTORY..tbInvClassification C ON C.ClassificationID = M.ClassificationID");
    // The inner join to tbInvStock finds the item only where the location has a stock row, even
    // one at zero.
    static const QString atLocation = fields + QStringLiteral(
        "S.StockOnHand FROM INVENTORY..tbInvMaster M"
        " JOIN INVENTORY..tbInvStock S ON S.ItemID = M.ItemID AND S.LocationID = ?") + joins
        + QStringLiteral(" WHERE M.ItemID = ?");
    // Without a location, stock is summed over every location whose InventoryType is not C. An
    // item with no such rows gets NULL, which is read as 0 below.
    static const QString atPharmacies = fields + QStringLiteral(
        "(SELECT SUM(S.StockOnHand) FROM INVENTORY..tbInvStock S"
        " JOIN INVENTORY..tbInvLocation L ON L.LocationID = S.LocationID"
        " WHERE S.ItemID = M.ItemID AND ISNULL(L.InventoryType, '') <> 'C') AS StockOnHand"
        " FROM INVENTORY..tbInvMaster M") + joins + QStringLiteral(" WHERE M.ItemID = ?");

    // The parameters follow the order of the ? markers: in the located query the location comes
    // before the item.
    const db::Recordset rs = location.isEmpty() ? cn.execute(atPharmacies, {item}) : cn.execute(atLocation, {location, item});
    if (rs.eof())
        return false;
    m_drugCode = textOf(rs.value(0));
    m_drugName = textOf(rs.value(1));
    m_description = textOf(rs.value(2));
    // Only a status of I, in either case and with blanks trimmed, marks the item inactive. A null
    // status counts as active.
    m_inactive = Trim(textOf(rs.value(3))).compare(QLatin1String("I"), Qt::CaseInsensitive) == 0;
    m_invent.SellingPriceIn = Money::fromVariant(rs.value(4));
    m_invent.SellingPriceOut = Money::fromVariant(rs.value(5));
    m_invent.averagecost = Money::fromVariant(rs.value(6));
    m_genericName = textOf(rs.value(7));
    m_classification.ClassificationCode = textOf(rs.value(8));
    m_classification.Classification = textOf(rs.value(9));
    m_invent.StockOnHand = rs.value(10).isNull() ? 0.0 : rs.value(10).toDouble();
    return true;
}

bool DrugItem::SearchDrug(const controls::TextBox *box, const QString &locationID)
{
    // A null box searches for an empty code, which answers False.
    return SearchDrug(box ? box->Text() : QString(), locationID);
}

bool GenericLookup::Search(const QString &genericCode)
{
    db::Connection &cn = connected(m_connection);
    GenericCode.clear();
    GenericName.clear();
    ClassificationName.clear();
    StockOnHand = 0;
    const QString code = Trim(genericCode);
    if (code.isEmpty())
        return false;
    // The pharmacy dispenses any active brand of a generic, so its stock is theirs together.
    const db::Recordset rs = cn.execute(
        QStringLiteral("SELECT G.GenericID, G.GenericName, C.Classification,"
                       " (SELECT SUM(S.StockOnHand) FROM INVENTORY..tbInvMaster M"
                       " JOIN INVENTORY..tbInvStock S ON S.ItemID = M.ItemID"
                       " JOIN INVENTORY..tbInvLocation L ON L.LocationID = S.LocationID"
                       " WHERE M.GenericID = G.GenericID AND ISNULL(M.Status, 'A') NOT IN ('I', 'i')"
                       " AND ISNULL(L.InventoryType, '') <> 'C') AS StockOnHand"
                       " FROM INVENTORY..tbInvGeneric G"
                       " LEFT JOIN INVENTORY..tbInvClassification C ON C.ClassificationID = G.ClassificationID"
                       " WHERE G.GenericID = ?"),
        {code});
    if (rs.eof())
        return false;
    GenericCode = textOf(rs.value(0));
    GenericName = textOf(rs.value(1));
    ClassificationName = textOf(rs.value(2));
    StockOnHand = rs.value(3).isNull() ? 0.0 : rs.value(3).toDouble();
    return true;
}

// ---- Numbers for returns and adjustments ----

QString ChargeSlipCounter::takeCreditMemo()
{
    const QString counter = QStringLiteral("CreditMemo");
    db::Connection &cn = connected(m_connection);
    // The raise and the read back run as one unit: the raise holds the counter until the read is done.
    db::Transaction transaction(cn);
    // Example: a counter holding 1234 is raised to 1235, the read gives back 1234, and the number
    // is "CM0001234".
    cn.execute(QStringLiteral("UPDATE INVENTORY..tbInvChargeSlip SET NextNumber = NextNumber + 1 WHERE CounterID = ?"), {counter});
    if (cn.rowsAffected() == 0) {
        // A hospital whose counter was never started starts it at 1; a terminal that starts it at the
        // same moment fails on the key rather than share the number.
        cn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvChargeSlip (CounterID, NextNumber) VALUES (?, 2)"), {counter});
    }
    const db::Recordset rs =
        cn.execute(QStringLiteral("SELECT NextNumber - 1 FROM INVENTORY..tbInvChargeSlip WHERE CounterID = ?"), {counter});
    transaction.commit();
    // The width of seven only pads; a number longer than seven digits is written in full.
    return QStringLiteral("CM%1").arg(rs.value(0).toLongLong(), 7, 10, QLatin1Char('0'));
}

QString ChargeSlipCounter::CurrentCreditMemo()
{
    // The number is taken once and cached. UpdateCreditMemo drops it without giving it back to the
    // counter, so a number that was never used leaves a gap.
    if (m_creditMemo.isEmpty())
        m_creditMemo = takeCreditMemo();
    return m_creditMemo;
}

void ChargeSlipCounter::UpdateCreditMemo()
{
    m_creditMemo.clear();
}

QString ChargeSlipCounter::CurrentAdjustmentSlip()
{
    const db::Recordset rs = connected(m_connection).execute(
        QStringLiteral("SELECT NextNumber FROM INVENTORY..tbInvChargeSlip WHERE CounterID = 'AdjustmentSlip'"));
    // A counter that was never started reads as 1. Nothing is raised here, so repeated calls give
    // the same number until something else raises the counter.
    const long long next = rs.eof() ? 1 : rs.value(0).toLongLong();
    return QStringLiteral("AJ%1").arg(next, 7, 10, QLatin1Char('0'));
}

// ---- What was posted to an admission ----

double DrugItem::QuantityIssued(const QString &idNum, const QString &itemCode) const
{
    // Issues (type 1) count in, returns (type 2) count out, and adjustments count nothing.
    // Example: 10 issued, 2 cancelled as a negative issue and 3 returned give 10 - 2 - 3 = 5. With
    // no lines the sum is NULL, which is read as 0.
    const db::Recordset rs = connection().execute(
        QStringLiteral("SELECT SUM(CASE TransType WHEN 1 THEN Quantity WHEN 2 THEN -Quantity ELSE 0 END)"
                       " FROM INVENTORY..tbInvStockCard WHERE IDNum = ? AND ItemID = ?"),
        {Trim(idNum), Trim(itemCode)});
    return rs.eof() || rs.value(0).isNull() ? 0.0 : quantityOf(rs.value(0));
}

db::Recordset DrugItem::ListPostedDrugs(const QString &idNum, int list) const
{
    // Any list other than 2 raises before the database is touched.
    if (list != 2)
        throw Error(errors::InvalidProcedureCall, QStringLiteral("The drug component keeps no list %1 of posted items.").arg(list));
    // The inner join to tbInvLocation drops lines whose location has no row there, as well as the
    // central-supply lines that the WHERE excludes.
    const db::Recordset rs = connection().execute(
        QStringLiteral(
            "SELECT K.RefNum, K.CreditMemoNum, M.DrugName, M.Description, G.GenericName, K.ItemID, K.TransType,"
            " K.Quantity, K.Amount, K.TransDate, K.UserID, U.Lastname, U.FirstName, K.Encoder, E.Lastname, E.FirstName,"
            " L.Location, K.SequenceNumber, K.Remarks"
            " FROM INVENTORY..tbInvStockCard K"
            " JOIN INVENTORY..tbInvLocation L ON L.LocationID = K.LocationID"
            " LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = K.ItemID"
            " LEFT JOIN INVENTORY..tbInvGeneric G ON G.GenericID = M.GenericID"
            " LEFT JOIN BUILD_FILE..tbCoEmployee U ON U.EmployeeID = K.UserID"
            " LEFT JOIN BUILD_FILE..tbCoEmployee E ON E.EmployeeID = K.Encoder"
            " WHERE K.IDNum = ? AND ISNULL(L.InventoryType, '') <> 'C'"
            " ORDER BY K.TransDate, K.SequenceNumber"),
        {Trim(idNum)});

    // Formats a person from three column indexes. It gives "Last, First", or "Last" alone without
    // a first name, or the raw code when the last name is empty.
    const auto person = [&](int row, int code, int last, int first) {
        const QString lastName = textOf(rs.at(row, last));
        if (lastName.isEmpty())
            return textOf(rs.at(row, code));
        const QString firstName = textOf(rs.at(row, first));
        return firstName.isEmpty() ? lastName : lastName + QStringLiteral(", ") + firstName;
    };
    std::vector<db::Recordset::Row> rows;
    rows.reserve(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r) {
        const int type = rs.at(r, 6).toInt();
        // Type 2 is a return and type 3 an adjustment; every other type, 1 included, shows as an
        // issue.
        const QString kind = type == 2 ? QStringLiteral("Returned") : type == 3 ? QStringLiteral("Adjusted") : QStringLiteral("Issued");
        const QString drugName = textOf(rs.at(r, 2));
        const QString description = textOf(rs.at(r, 3));
        const QString generic = textOf(rs.at(r, 4));
        QString details = itemName(drugName, description);
        if (!generic.isEmpty())
            details += QStringLiteral(" (%1)").arg(generic);
        if (const QString remarks = Trim(textOf(rs.at(r, 18))); !remarks.isEmpty())
            details += QStringLiteral(" - ") + remarks;
        // A return shows its credit-memo number as the reference, and every other line shows its
        // RefNum. The values follow the 13 headings given below, in order.
        rows.push_back({type == 2 ? textOf(rs.at(r, 1)) : textOf(rs.at(r, 0)), drugName, description, textOf(rs.at(r, 5)), kind,
                        quantityText(quantityOf(rs.at(r, 7))), Money::fromVariant(rs.at(r, 8)).text(),
                        formatDateTime(rs.at(r, 9).toDateTime(), QLatin1String(DateFormat::DateTime)), person(r, 10, 11, 12),
                        person(r, 13, 14, 15), textOf(rs.at(r, 16)), textOf(rs.at(r, 17)), details});
    }
    return db::Recordset({QStringLiteral("Ref. #"), QStringLiteral("Drug Name"), QStringLiteral("Description"),
                          QStringLiteral("Drug Code"), QStringLiteral("Transaction"), QStringLiteral("Qty"), QStringLiteral("Amount"),
                          QStringLiteral("Trans. Date"), QStringLiteral("Issued by"), QStringLiteral("Encoder"),
                          QStringLiteral("Location"), QStringLiteral("Seq. #"), QStringLiteral("Details")},
                         std::move(rows));
}

// ---- The stock card ----

void DrugItem::AppendStockCard(const QVariantList &values)
{
    // More values than the insert's 28 columns raise. Fewer are allowed, and the missing tail
    // takes its defaults.
    constexpr int Positions = 28;
    if (values.size() > Positions)
        throw Error(errors::InvalidProcedureCall,
                    QStringLiteral("A stock-card line takes at most %1 values, not %2.").arg(Positions).arg(values.size()));
    db::Connection &cn = connection();
    // Position p (counted from 1) as passed; a null value for one omitted.
    const auto at = [&](int p) { return p <= values.size() ? values.at(p - 1) : QVariant(); };
    const auto text = [&](int p) { return textOf(at(p)); };
    // CLng converts any value that is present; only a null takes the fallback.
    const auto number = [&](int p, int fallback) { return at(p).isNull() ? fallback : CLng(at(p)); };

    const QString itemID = text(3);
    const QString locationID = text(12);
    // The required codes are checked before the transaction opens, so a bad call touches nothing.
    if (Trim(itemID).isEmpty() || Trim(locationID).isEmpty())
        throw Error(errors::InvalidProcedureCall, QStringLiteral("A stock-card line needs its item and its location."));
    const QString idNum = text(2);
    const double quantity = quantityOf(at(6));
    const int transType = number(24, 1);
    if (transType < 1 || transType > 3)
        throw Error(errors::InvalidProcedureCall,
                    QStringLiteral("%1 is no kind of stock-card line (1 issue, 2 return, 3 adjustment).").arg(transType));
    const QString userID = text(9);
    // A null date becomes a null parameter, which COALESCE in the insert turns into the server's
    // clock.
    const QVariant when = at(4).isNull() ? QVariant() : QVariant(CDate(at(4)));

    db::Transaction transaction(cn);
    // The LEFT JOIN returns the item row even when the location is unknown. An absent item (no
    // row) and an absent location (a null LocationID) therefore raise separately.
    const db::Recordset item = cn.execute(
        QStringLiteral("SELECT M.ItemID, L.LocationID, L.InventoryType FROM INVENTORY..tbInvMaster M"
                       " LEFT JOIN INVENTORY..tbInvLocation L ON L.LocationID = ? WHERE M.ItemID = ?"),
        {Trim(locationID), Trim(itemID)});
    if (item.eof())
        throw Error(errors::InvalidProcedureCall, QStringLiteral("Item %1 is not in the item master.").arg(Trim(itemID)));
    if (item.value(1).isNull())
        throw Error(errors::InvalidProcedureCall, QStringLiteral("%1 is not a stock location.").arg(Trim(locationID)));
    // The line keeps the codes as the master and the locations spell them.
    const QString itemCode = textOf(item.value(0));
    const QString location = textOf(item.value(1));
    const QString revenueID = at(16).isNull()
                                  ? (Trim(textOf(item.value(2))) == QLatin1String("C") ? QStringLiteral("CS") : QStringLiteral("PH"))
                                  : text(16);
    // The test ignores case, so a trailing b also marks an out-patient.
    const QString inOut = at(22).isNull() ? (Trim(idNum).endsWith(u'B', Qt::CaseInsensitive) ? QStringLiteral("O") : QStringLiteral("I"))
                                          : text(22);

    // The values follow the column list one for one, 28 in all, with TransDate's marker inside
    // COALESCE. SummaryCode and Encoder fall back to the department and the user worked out above.
    cn.execute(QStringLiteral(
                   "INSERT INTO INVENTORY..tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, QuantityIssued,"
                   " Amount, UserID, RequestNum, DoctorID, LocationID, Remarks, RoomID, Billed, RevenueID, SummaryCode, PackageID,"
                   " Reversal, Discount, AdjustmentSlipNum, InOut, HomeMeds, TransType, CreditMemoNum, IsCash, QuantityRec, Encoder)"
                   " VALUES (?, ?, ?, COALESCE(?, GETDATE()), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {text(1), idNum, itemCode, when, text(5), quantity, quantityOf(at(7)), Money::fromVariant(at(8)).toDouble(), userID,
                text(10), text(11), location, text(13), text(14), number(15, 1), revenueID,
                at(17).isNull() ? revenueID : text(17), text(18), text(19), Money::fromVariant(at(20)).toDouble(), text(21), inOut,
                number(23, 0), transType, text(25), number(26, 0), quantityOf(at(27)), at(28).isNull() ? userID : text(28)});

    // The stock moves in one statement, so two terminals never lose each other's change.
    const double change = transType == 1 ? -quantity : transType == 2 ? quantity : 0.0;
    // Example: an issue of 2.5 against a stock of 10 gives a change of -2.5 and leaves 7.5. An
    // issue of -2.5 gives 2.5 back. An adjustment changes nothing and skips the update.
    if (change != 0.0) {
        cn.execute(QStringLiteral("UPDATE INVENTORY..tbInvStock SET StockOnHand = ROUND(StockOnHand + ?, 4)"
                                  " WHERE LocationID = ? AND ItemID = ?"),
                   {change, location, itemCode});
        // The new stock row starts at the change itself, so an issue at such a location leaves the
        // stock negative.
        if (cn.rowsAffected() == 0) {
            // The location did not carry the item yet: it does from now on.
            cn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, StockOnHand) VALUES (?, ?, ?)"),
                       {location, itemCode, change});
        }
    }
    // The commit comes only after both the line and the stock move have run; an exception before
    // it skips the commit.
    transaction.commit();
}

} // namespace caretide::MedData
