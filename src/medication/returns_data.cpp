/*
 * Posts pharmacy returns as credit memos and keeps their printed lines. The small helpers wrap
 * stored procedures and queries: erase or append print lines, test whether a credit-memo number is
 * already used in the stock card, read the unit amount charged on a slip, and build a print
 * description of a drug. postReturn combines them in one transaction under the admission's lock.
 * It takes a free number, checks each line against what is still outstanding on its charge slip,
 * and writes the stock card and communication file. For a complete posting it also writes the bill
 * adjustment, remarks and print lines. rebuildCreditMemoLines rewrites the print lines of an
 * existing memo from the pharmacy's data.
 */
#include "medication/returns_data.h"

#include "charges/BillAdjustEntry.h"
#include "common/ChangedMeanwhile.h"
#include "components/DispenseLog/DispensedItems.h"
#include "components/MedData/MedItem.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// Every return is posted under this department, in the stock card, the communication file and the
// bill adjustment.
const QString ReturnsDepartment = QStringLiteral("PC");

// Checks fail with an Error, like a database error, so postReturn's catch handles them the same
// way and the transaction is not committed.
[[noreturn]] void refuse(const QString &text)
{
    throw Error(errors::InvalidProcedureCall, text);
}

} // namespace

void Erase_CreditMemo(const QString &ID, const QString &IDNum, const QString &RefNum)
{
    sharedConnection().call(QStringLiteral("Inventory.dbo.Pharma_EraseCM"), {ID, IDNum, RefNum});
}

void Append_CreditMemo(const QString &UserID, const QString &RefNum, const QString &Description, double Quantity, Money Amount,
                       const QString &ChargeSlip, double QtyIssued, const QString &IDNum)
{
    // The description is cut to 90 characters, and the amount is passed as a double.
    sharedConnection().call(QStringLiteral("Inventory.dbo.Pharma_AppendCM"),
                            {UserID, RefNum, Description.left(90), Quantity, Amount.toDouble(), ChargeSlip, QtyIssued, IDNum});
}

bool Check_CreditMemo(const QString &CreditMemoNum)
{
    // True when any stock-card row already carries the number, meaning the number is taken.
    return !sharedConnection()
                .execute(QStringLiteral("SELECT IdNum FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum = ?"),
                         {Trim(CreditMemoNum)})
                .eof();
}

std::optional<Money> unitAmountCharged(const QString &ChargeSlip, const QString &ItemCode)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("Inventory..Pharma_GetActualAmount"), {ChargeSlip, ItemCode});
    // None when the slip has no row for the item or its Amount is NULL.
    if (rs.eof())
        return std::nullopt;
    const QVariant amount = rs.value(QStringLiteral("Amount"));
    if (amount.isNull())
        return std::nullopt;
    return Money::fromVariant(amount);
}

QString creditMemoDescription(MedData::DrugItem &drug, const QString &ItemCode)
{
    if (!drug.SearchDrug(ItemCode))
        return QString();
    // With generic "G", description "D" and drug name "N", this gives "G D (N)". Without a generic
    // name it gives "N D".
    QString description = drug.GenericName().isEmpty()
                              ? Trim(drug.DrugName()) + u' ' + Trim(drug.Description())
                              : Trim(drug.GenericName()) + u' ' + Trim(drug.Description()) + QStringLiteral(" (") +
                                    Trim(drug.DrugName()) + u')';
    // Only classification code "I" appends the classification name, for example "G D (N) (C)".
    if (drug.Classification().ClassificationCode == QLatin1String("I"))
        description += QStringLiteral(" (") + drug.Classification().Classification + u')';
    return description;
}

QString postReturn(const ChartToWrite &chart, ReturnPosting &posting, const QString &shownNumber, MedData::DrugItem &drug,
                   DispenseLog::DispensedItems &issued)
{
    // An empty posting is refused before any transaction is opened or any number is taken.
    if (posting.Lines.empty())
        refuse(QStringLiteral("There is no complete line to return."));
    db::Connection &cn = sharedConnection();
    const QString idNum = Trim(chart.idNum());
    const QString hospNum = Trim(chart.hospNum());
    QString number = Trim(shownNumber);
    bool numberMoved = false;
    try {
        db::Transaction transaction(cn);
        // Returns of one admission are posted one station at a time, so that what is left on a charge
        // slip, read below, holds until the commit.
        lockAdmission(chart);
        // The number shown was taken from the counter when the window loaded; one that a posting of
        // another terminal has used since is skipped here, under the same transaction as the lines.
        if (number.isEmpty()) {
            number = Trim(drug.ChargeSlip().CurrentCreditMemo());
            numberMoved = true;
        }
        // Example: the shown "105" is already in the stock card, so the counter advances and "106"
        // is taken; the loop ends at the first unused number.
        while (Check_CreditMemo(number)) {
            drug.ChargeSlip().UpdateCreditMemo();
            number = Trim(drug.ChargeSlip().CurrentCreditMemo());
            numberMoved = true;
        }
        if (number.isEmpty())
            refuse(QStringLiteral("No credit-memo number could be taken for this return."));

        // A complete posting first clears any print lines stored under the number, so the slip
        // holds only this posting.
        if (posting.Complete)
            Erase_CreditMemo(posting.UserID, idNum, number);
        const QString reason = Trim(posting.Reason);
        for (size_t i = 0; i < posting.Lines.size(); ++i) {
            ReturnLine &line = posting.Lines[i];
            const QString slip = Trim(line.ChargeSlip);
            const QString code = Trim(line.ItemID);
            const QString where = QStringLiteral("Line %1 (%2): ").arg(i + 1).arg(code);
            if (slip.isEmpty() || code.isEmpty())
                refuse(where + QStringLiteral("the medicine or its charge slip is missing."));
            if (!(line.QtyReturned > 0))
                refuse(where + QStringLiteral("enter the quantity returned."));
            // What was issued less what came back since, read under the transaction.
            const double outstanding = issued.QuantityOnSlip(idNum, slip, code);
            // Example: 3 left on the slip and 4 returned is refused with "(3 left on charge slip
            // ...)"; returning exactly 3 is accepted.
            if (line.QtyReturned > outstanding)
                refuse(where + QStringLiteral("quantity returned is greater than quantity issued (%1 left on charge slip %2).")
                                   .arg(MedData::quantityText(outstanding), slip));
            const std::optional<Money> unit = unitAmountCharged(slip, code);
            // The charged unit amount must exist and be above zero, otherwise the line's amount
            // would be zero.
            if (!unit || !(*unit > Money()))
                refuse(where + QStringLiteral("charge slip %1 shows no amount for this medicine.").arg(slip));
            // QtyIssued is overwritten with the outstanding quantity read here. The amount is unit
            // × returned, so 12.50 × 2 gives 25.00.
            line.QtyIssued = outstanding;
            line.Amount = unit->times(line.QtyReturned).roundedToCentavos();

            // The server date is read again for each line, so each stock-card row gets the time of
            // its own write.
            Get_ServerDate();
            drug.AppendStockCard({hospNum, idNum, code, FormatDate(dtServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss")), slip,
                                  line.QtyReturned, line.QtyIssued, line.Amount.toDouble(), posting.UserID, QString(),
                                  posting.Doctor, QStringLiteral("20"), QString(), posting.Room, 1, ReturnsDepartment,
                                  ReturnsDepartment, QVariant(), QStringLiteral("C"), QVariant(), QVariant(), QVariant(),
                                  QVariant(), 2, number, 0, QVariant(), posting.UserID});
            // For a complete posting, the item's communication-file rows on that slip in the
            // returns department take the posting's station.
            if (posting.Complete)
                cn.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET StationID = ?"
                                          " WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND ReferenceNum = ?"),
                           {Trim(posting.StationID), idNum, ReturnsDepartment, code, slip});
            // Every line, complete posting or not, is recorded in the communication file with its
            // quantities, amount and credit-memo number.
            cn.call(QStringLiteral("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile"),
                    {hospNum, idNum, ReturnsDepartment, code, line.QtyIssued, line.QtyReturned, line.Amount.toDouble(), slip,
                     number, QString(), posting.UserID, posting.StationID});
            // An incomplete posting stops here for each line: no bill adjustment, remarks or print
            // line is written.
            if (!posting.Complete)
                continue;
            appendBillAdjustment(chart, {ReturnsDepartment, code, line.Amount, Trim(posting.SupervisorID), line.QtyReturned, number, reason});
            // The remarks go on every stock-card row of the number, so they are written again for
            // each line.
            if (!reason.isEmpty())
                cn.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET Remarks = ? WHERE CreditMemoNum = ?"), {reason, number});
            // The slip prints what was posted; an item the component no longer finds prints as the line
            // showed it.
            QString description = creditMemoDescription(drug, code);
            if (description.isEmpty())
                description = Trim(line.Description).isEmpty() ? code : Trim(line.Description);
            Append_CreditMemo(posting.UserID, number, description, line.QtyReturned, line.Amount, slip, line.QtyIssued, idNum);
        }
        transaction.commit();
    } catch (...) {
        // A number taken under the failed transaction went back with it: the next posting takes one anew.
        if (numberMoved)
            drug.ChargeSlip().UpdateCreditMemo();
        throw;
    }
    // After the commit the counter moves past the number just used, so the next posting does not
    // start from it.
    drug.ChargeSlip().UpdateCreditMemo();
    return number;
}

bool rebuildCreditMemoLines(const QString &UserID, const QString &IDNum, const QString &RefNum, MedData::DrugItem &drug,
                            QString &dispenser, QString &encoder)
{
    // Read by the names the pharmacy's procedure gives its columns, whatever their order.
    db::Recordset lines = sharedConnection().call(QStringLiteral("Inventory.dbo.Pharma_GetCMPrint"), {Trim(IDNum), Trim(RefNum)});
    // Returns false when the procedure returns no rows, with nothing erased and the dispenser and
    // encoder left unchanged.
    if (lines.eof())
        return false;
    // The dispenser and encoder are read from the first row only.
    dispenser = textOf(lines.value(QStringLiteral("DispenserName")));
    encoder = textOf(lines.value(QStringLiteral("Encoder")));
    db::Transaction transaction(sharedConnection());
    // Old lines are erased and new ones appended in one transaction; if an error occurs before the
    // commit, the transaction is not committed.
    Erase_CreditMemo(UserID, Trim(IDNum), Trim(RefNum));
    for (; !lines.eof(); lines.moveNext()) {
        // An item the drug component no longer finds is left off the slip.
        const QString description = creditMemoDescription(drug, textOf(lines.value(QStringLiteral("ItemID"))));
        if (description.isEmpty())
            continue;
        // Any sign on the quantity is dropped, and quantity issued is written as 0.
        Append_CreditMemo(UserID, RefNum, description, std::abs(lines.value(QStringLiteral("Quantity")).toDouble()),
                          Money::fromVariant(lines.value(QStringLiteral("Amount"))), textOf(lines.value(QStringLiteral("REFNUM"))), 0,
                          Trim(IDNum));
    }
    transaction.commit();
    return true;
}

QString creditMemoRemarks(const QString &RefNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT ISNULL(Remarks, '') AS Remarks FROM BILLING..tbBillAdjustInfo WHERE Refnum = ?"), {Trim(RefNum)});
    // Returns "" when no bill adjustment has this reference number.
    return rs.eof() ? QString() : textOf(rs.value(0));
}

} // namespace caretide
