/*
 * Cancels one posted charge line. verifyCharge asks the server what is left of the line, and the
 * two builders lay out the values that the stock card and the charging procedure take.
 * postCancellation hands four steps to checkedRevoke with the chart. The read step locks the
 * slip's postings and verifies again. The refuse step stops a line with nothing left. The revoke
 * step writes either a stock reversal with its bill adjustment or a charging-procedure
 * cancellation, chosen by isStockItem. The verify step compares the amounts before and after.
 */
#include "charges/chargecancel_data.h"

#include "charges/BillAdjustEntry.h"
#include "charges/ChargePricing.h"
#include "common/ChangedMeanwhile.h"
#include "common/CheckedRevoke.h"
#include "components/MedData/MedItem.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

bool PostedLine::isCancellation() const
{
    // Either sign is enough: quantity "-2" with amount "150.00" still counts as a cancellation.
    return pricing::number(quantity) < 0 || pricing::number(amount) < 0;
}

bool PostedLine::isStockItem() const
{
    // A location of only blanks counts as no location, so such a line takes the charging-procedure
    // branch of postCancellation.
    return !Trim(location).isEmpty();
}

std::optional<Money> verifyCharge(const QString &idNum, const PostedLine &line)
{
    // Only the first row's Amount is read. No row gives none, which postCancellation lets through
    // rather than refuses.
    const db::Recordset rs =
        sharedConnection().call(QStringLiteral("STATION..sp_VerifyNurse_Charges"), {idNum, line.itemCode, line.slip, line.department});
    if (rs.eof())
        return std::nullopt;
    return Money::fromVariant(rs.value(QStringLiteral("Amount")));
}

QVariantList stockCardReversal(const ChargeCancellation &c, const PostedLine &line, const QString &inventoryDepartment)
{
    // Holds the same 26 positions as stockCardEntry, and unset positions stay null. The slip is
    // the line's own, and quantity and amount are negated: quantity "3" and amount "45.00" become
    // -3 and -45.00.
    QVariantList values(26);
    values[0] = c.posting.chart.hospNum();
    values[1] = c.posting.chart.idNum();
    values[2] = line.itemCode;
    values[3] = c.posting.serverTime;
    values[4] = line.slip;
    values[5] = -pricing::number(line.quantity);
    values[6] = 0;
    values[7] = QVariant::fromValue(-pricing::money(line.amount));
    values[8] = Trim(c.posting.userID);
    values[9] = QString();
    values[10] = QString();
    values[11] = line.location;
    values[12] = QString();
    values[13] = c.posting.room;
    values[14] = 1;
    values[15] = inventoryDepartment;
    values[16] = inventoryDepartment;
    values[18] = QStringLiteral("D");
    values[21] = QStringLiteral("I");
    values[25] = 0;
    return values;
}

QVariantList updateChargingEntry(const ChargeCancellation &c, const PostedLine &line)
{
    // Fifteen values in the procedure's order. Amount and quantity go as the listed cell texts,
    // not negated, and the room is chartRoom rather than the posting's room.
    return {c.posting.chart.hospNum(),
            c.posting.chart.idNum(),
            line.itemCode,
            line.amount,
            line.quantity,
            c.posting.serverTime,
            line.department,
            Trim(c.posting.userID),
            QStringLiteral("I"),
            QStringLiteral("C"),
            c.chartRoom,
            line.slip,
            c.arCode,
            Trim(c.supervisorID),
            Trim(c.reason)};
}

namespace {

// The line's postings on the bill and on the stock card, locked to the commit: no other writer (another
// station, the cashier) adds to them or changes them until the cancellation has been written or not.
void lockPostedLine(const QString &idNum, const PostedLine &line)
{
    db::Connection &cn = sharedConnection();
    // HOLDLOCK keeps the range locked even where no row matches yet, so a posting inserted under
    // the same slip also waits. The bill is locked by slip alone, while the stock card is locked
    // by slip, admission and item.
    cn.execute(QStringLiteral("SELECT Refnum FROM BILLING..tbBillDailyBill WITH (UPDLOCK, HOLDLOCK) WHERE Refnum = ?"), {Trim(line.slip)});
    cn.execute(QStringLiteral("SELECT RefNum FROM INVENTORY..tbInvStockCard WITH (UPDLOCK, HOLDLOCK) WHERE RefNum = ? AND IDNum = ? AND ItemID = ?"),
               {Trim(line.slip), Trim(idNum), Trim(line.itemCode)});
}

} // namespace

void postCancellation(const ChargeCancellation &c, const PostedLine &line)
{
    db::Connection &cn = sharedConnection();
    // The read step yields the amount left, or none, and refuse and verify both judge that value.
    CheckedRevoke<std::optional<Money>> steps;
    // Read again inside the transaction: another terminal may have cancelled the line since the check.
    steps.read = [&] {
        lockPostedLine(c.posting.chart.idNum(), line);
        return verifyCharge(c.posting.chart.idNum(), line);
    };
    // A line the server keeps no verification row for is cancelled like any other.
    steps.refuse = [](const std::optional<Money> &left) {
        // Nothing left means zero or less: 150.00 posted and -150.00 already cancelled leaves 0,
        // so the line is refused. None passes.
        if (left && *left <= Money())
            throw ChangedMeanwhile(QStringLiteral("Can't Cancel this Charges. It was cancelled meanwhile at another terminal; nothing more was written."));
    };
    steps.revoke = [&] {
        if (line.isStockItem()) {
            // The check runs before any stock record is built, so a missing component stops the
            // line with nothing appended.
            if (!objMedItem || !objMedItem->isConnected())
                throw Error(errors::InvalidProcedureCall, QStringLiteral("The drug and supply component is not connected."));
            // "CS" or "PH" from the location's inventory type. The same department goes on the
            // stock card and as the adjustment's RevenueID, so both records name it alike.
            const QString department = inventoryDepartment(line.location);
            objMedItem->Drug().AppendStockCard(stockCardReversal(c, line, department));
            BillAdjustEntry adjustment;
            adjustment.RevenueID = department;
            adjustment.ItemID = Trim(line.itemCode);
            // Negated like the stock reversal, so the bill and the stock card drop by the same
            // figures.
            adjustment.Amount = -pricing::money(line.amount);
            adjustment.SupervisorID = Trim(c.supervisorID);
            adjustment.Quantity = -pricing::number(line.quantity);
            adjustment.Refnum = line.slip;
            adjustment.Remarks = Trim(c.reason);
            appendBillAdjustment(c.posting.chart, adjustment);
        } else {
            cn.call(QStringLiteral("STATION..Nurse_UpdateCharging"), updateChargingEntry(c, line));
        }
    };
    steps.unchanged = QStringLiteral("The charge was not cancelled: the bill still shows it as before.");
    steps.verify = [&](const std::optional<Money> &before, const std::optional<Money> &after) {
        // Only a line that had a verification row is compared. When the amount after is still
        // equal, as with 150.00 before and 150.00 after, the write changed nothing and the
        // unchanged message is thrown.
        if (before && after == before)
            throw ChangedMeanwhile(steps.unchanged);
    };
    checkedRevoke(c.posting.chart, steps);
}

} // namespace caretide
