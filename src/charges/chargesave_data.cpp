/*
 * Backs the saving of charges. It takes slip numbers from the station's counter, checks references
 * against the bill and stock card, and reads again today's postings under the admission lock. It
 * also looks up inventory types and heart-station procedures. The builders turn an entry-grid line
 * plus the save's ChargePosting into the value list of each posting procedure, and they touch no
 * database. Take_ChargeSlipNumber runs its own transaction, while recheckPostedToday relies on the
 * caller's.
 */
#include "charges/chargesave_data.h"

#include "common/ChangedMeanwhile.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/RequestChecks.h"
#include "start/modStart.h"

namespace caretide {

using namespace pricing;

namespace {

// %1 takes the counter in plain decimal: 57 gives "C57N".
const QString NumberedSlip = QStringLiteral("C%1N");

QString slipOf(qlonglong counter)
{
    return NumberedSlip.arg(counter);
}

} // namespace

std::optional<qlonglong> chargeSlipCounter(const QString &StationID)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT ChargeSlip FROM STATION..tbNurseChargeSlipTerminal WHERE StationID = ?"), {StationID});
    // A station with no row gets none. A null counter value reads as 0.
    if (rs.eof())
        return std::nullopt;
    return rs.value(0).toLongLong();
}

void setChargeSlipCounter(const QString &StationID, qlonglong next)
{
    db::Connection &cn = sharedConnection();
    cn.execute(QStringLiteral("UPDATE STATION..tbNurseChargeSlipTerminal SET ChargeSlip = ? WHERE StationID = ?"), {next, StationID});
    // Tries the update first; the insert runs only when no row matched.
    if (cn.rowsAffected() == 0)
        cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseChargeSlipTerminal (StationID, ChargeSlip) VALUES (?, ?)"),
                   {StationID, next});
}

QString Take_ChargeSlipNumber(const QString &StationID, const ChartToWrite &chart)
{
    db::Connection &cn = sharedConnection();
    db::Transaction transaction(cn);
    QString reference;
    do {
        // Raised before it is read back: the row stays locked to this save until it ends, so another
        // terminal waits for the next number instead of taking this one.
        cn.execute(QStringLiteral("UPDATE STATION..tbNurseChargeSlipTerminal SET ChargeSlip = ChargeSlip + 1 WHERE StationID = ?"),
                   {StationID});
        // No counter row: the function returns "" before commit(), so nothing is committed.
        if (cn.rowsAffected() == 0)
            return QString();
        // Reads the value before this raise: a counter at 57 is raised to 58, and the slip is
        // "C57N".
        const db::Recordset rs = cn.execute(
            QStringLiteral("SELECT ChargeSlip - 1 FROM STATION..tbNurseChargeSlipTerminal WHERE StationID = ?"), {StationID});
        reference = slipOf(rs.value(0).toLongLong());
    } while (Check_RefNum(reference));
    // The station's print work for this admission is cleared only once a free number is in hand,
    // inside the same commit.
    cn.execute(QStringLiteral("DELETE FROM STATION..tbNurseChargePrintTerminal WHERE StationID = ? AND IDNum = ?"),
               {StationID, Trim(chart.idNum())});
    transaction.commit();
    return reference;
}

bool Check_RefNum(const QString &RefNum)
{
    db::Connection &cn = sharedConnection();
    const QString ref = Trim(RefNum);
    // The stock card is queried only when the daily bill has no row with the reference.
    return !cn.execute(QStringLiteral("SELECT 1 FROM BILLING..tbBillDailyBill WHERE RefNum = ?"), {ref}).eof() ||
           !cn.execute(QStringLiteral("SELECT 1 FROM INVENTORY..tbInvStockCard WHERE RefNum = ?"), {ref}).eof();
}

namespace {

// Tells a looked-up line from "". postedSeenCell({"08:10","09:30"}) gives "today:08:10;09:30", and
// an empty list still gives "today:", which means looked up with nothing shown.
const QString PostedSeenMark = QStringLiteral("today:");

} // namespace

QString postedSeenCell(const QStringList &times)
{
    return PostedSeenMark + times.join(u';');
}

void recheckPostedToday(const ChartToWrite &chart, const std::vector<pricing::Line> &lines)
{
    // Priced by the room's class: the patient must still lie in the room the chart showed.
    lockAdmission(AdmissionToWrite(chart).inTheRoomShown());
    for (const Line &line : lines) {
        const QString cell = line[PostedSeenCol];
        // A line that was never looked up, such as a doctor's fee or a package item, is not
        // checked.
        if (!cell.startsWith(PostedSeenMark))
            continue;
        // SkipEmptyParts turns "today:" into an empty list, so any posting found now makes that
        // line fail.
        const QStringList seen = cell.mid(PostedSeenMark.size()).split(u';', Qt::SkipEmptyParts);
        // Times are compared as exact strings against what was shown when the item was entered.
        for (const QString &time : doneTodayTimes(chart.idNum(), line[ItemCol], line[DeptCol])) {
            if (!seen.contains(time))
                throw ChangedMeanwhile(QStringLiteral("Line %1: %2 was posted to the patient at another terminal meanwhile (today at %3). "
                                                      "Delete the line with F3, or enter its item again to charge it once more.")
                                           .arg(Trim(line[0]), Trim(line[DescriptionCol]), time));
        }
    }
}

QString Get_InventoryType(const QString &LocationID)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT ISNULL(InventoryType, '') AS InventoryType FROM INVENTORY..tbInvLocation WHERE LocationID = ?"),
        {Trim(LocationID)});
    // An unknown location gives "", which inventoryDepartment then charges to "PH".
    return rs.eof() ? QString() : textOf(rs.value(0));
}

QString inventoryDepartment(const QString &LocationID)
{
    // Only an exact "C" gives "CS"; any other type, and "", gives "PH".
    return Get_InventoryType(LocationID) == QLatin1String("C") ? QStringLiteral("CS") : QStringLiteral("PH");
}

bool isHeartStationProcedure(const QString &DeptCode, const QString &ItemCode)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT ISNULL(SectionID, '') AS SectionID FROM BUILD_FILE..tbCoOtherRevenue"
                       " WHERE OtherSectionID = ? AND OtherRevenueID = ?"),
        {DeptCode, ItemCode});
    // No row, or a section other than "HS" after trimming, gives false.
    return !rs.eof() && Trim(textOf(rs.value(0))) == QLatin1String("HS");
}

QVariantList stockCardEntry(const ChargePosting &posting, const Line &line, const QString &inventoryDepartment)
{
    // Positions 17 to 24, apart from 21, stay null. stockCardReversal in chargecancel_data mirrors
    // this layout with the amounts negated and position 18 set.
    QVariantList values(26);
    values[0] = posting.chart.hospNum();
    values[1] = posting.chart.idNum();
    values[2] = line[ItemCol];
    values[3] = posting.serverTime;
    values[4] = posting.slipNumber;
    values[5] = number(line[QuantityCol]);
    values[6] = 0;
    values[7] = QVariant::fromValue(money(line[AmountCol]));
    values[8] = Trim(posting.userID);
    values[9] = QString();
    values[10] = QString();
    values[11] = line[LocationCol];
    values[12] = QString();
    values[13] = posting.room;
    values[14] = 1;
    values[15] = inventoryDepartment;
    values[16] = inventoryDepartment;
    values[21] = QStringLiteral("I");
    values[25] = 0;
    return values;
}

QVariantList chargingEntry(const ChargePosting &posting, const Line &line, const QString &entrySide)
{
    // The side "D" or "C" goes at position 11, and a fixed "X" at position 7. The two null values
    // fill positions 17 and 18.
    return {posting.chart.hospNum(),
            posting.chart.idNum(),
            line[ItemCol],
            line[AmountCol],
            line[QuantityCol],
            posting.serverTime,
            line[DeptCol],
            QStringLiteral("X"),
            Trim(posting.userID),
            line[DescriptionCol],
            QStringLiteral("I"),
            entrySide,
            posting.room,
            posting.chargingStation,
            QStringLiteral(" "),
            Trim(posting.slipNumber),
            Trim(line[ARCodeCol]),
            QVariant(),
            QVariant(),
            Trim(posting.stationID)};
}

QVariantList chargePrintEntry(const ChargePosting &posting, const Line &line)
{
    return {line[ItemCol],         line[AmountCol],         line[QuantityCol], line[DeptCol], line[DescriptionCol],
            Trim(posting.stationID), Trim(posting.chart.idNum())};
}

QVariantList oxygenMonitoringEntry(const QString &idNum, const QString &refNum, const Line &line, const QString &userID,
                                   const QString &stationID)
{
    // The readings go as numbers, while quantity and amount go as trimmed cell text.
    return {Trim(idNum),
            refNum,
            Trim(line[ItemCol]),
            number(Trim(line[InitialReadingCol])),
            number(Trim(line[LastReadingCol])),
            Trim(line[QuantityCol]),
            Trim(line[AmountCol]),
            Trim(line[TankCol]),
            userID,
            stationID};
}

QVariantList cardioEntry(const ChargePosting &posting, const Line &line, const QString &requestingDoctor)
{
    // The last value is the admission's class from inOutClass, so an admission ending in "B" is
    // sent as "O".
    return {posting.chart.hospNum(), posting.chart.idNum(), line[ItemCol],  line[AmountCol],
            posting.serverTime,      requestingDoctor,      posting.userID, Trim(posting.slipNumber),
            line[QuantityCol],       inOutClass(posting.chart.idNum())};
}

QVariantList supervisorEntry(const ChargePosting &posting, const QString &mainAdmission, const Line &line,
                             const QString &supervisorID)
{
    // The list price and the allowed price go as Money text, in that order, under a fixed remark.
    return {mainAdmission,
            line[DeptCol],
            line[ItemCol],
            supervisorID,
            posting.slipNumber,
            QStringLiteral("Editing of Unit Price"),
            text(money(line[ListPriceCol])),
            text(money(line[PriceCol])),
            posting.userID};
}

bool isPSIOxygenLine(const Line &line)
{
    // Both cells are trimmed: " OX " with flag "1" is true, and "OX" with flag "0" is false.
    return number(Trim(line[ApprovalCol])) > 0 && Trim(line[DeptCol]) == QLatin1String("OX");
}

QString inOutClass(const QString &idNum)
{
    // The number is trimmed first: "12345B " gives "O".
    return Trim(idNum).endsWith(u'B') ? QStringLiteral("O") : QStringLiteral("I");
}

} // namespace caretide
