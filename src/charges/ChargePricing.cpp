/*
 * Holds the pricing rules of a charge line as functions over the row's cell texts (Line), plus the
 * shared strings strLocationID, strInOutPatient and strStatHoliday, which a program-state reset
 * clears. A window reads a row with readLine, passes it through quantityAmount, statStep,
 * oxygenAmount, unitPriceRule or amountRule, and writes it back with writeLine. number and money
 * parse a cell's leading number with Val, and text writes amounts back without trailing zeros.
 * Several rules re-read the hospital settings before each decision, so a setting changed elsewhere
 * takes effect at the next edit.
 */
#include "charges/ChargePricing.h"

#include "charges/frmDoctorsFee.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/TermDialog.h"
#include "platform/ProgramState.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListView.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

namespace caretide {

QString strLocationID;
QString strInOutPatient;
QString strStatHoliday;

bool Check_LocationID(const QString &RevenueID)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("Select isnull(locationid,'') AS LocationID from BUILD_FILE..tbCoRevenueCode where revenueid = ?"), {Trim(RevenueID)});
    // A missing revenue row and a null or blank location both return false with strLocationID left
    // unchanged.
    if (rs.eof())
        return false;
    const QString location = textOf(rs.value(QStringLiteral("LocationID")));
    if (location.isEmpty())
        return false;
    strLocationID = location;
    return true;
}

bool CheckDepartment(const controls::ListView &departments, const QString &DeptCode)
{
    if (Trim(DeptCode).isEmpty())
        return false;
    // The list's items are read from 1 to ListCount, and the codes are compared exactly, so
    // trailing spaces prevent a match.
    for (int i = 1; i <= departments.ListCount(); ++i)
        if (departments.Text(i) == DeptCode)
            return true;
    return false;
}

namespace pricing {

namespace {

// The hospital that prices an HMO member's services at the HMO rate.
const QString HmoRateClient = QStringLiteral("DXVE");

Money surcharge(Money price, double quantity, double ratePercent)
{
    // The per-unit surcharge is taken from the price as a double, then multiplied by the quantity:
    // price 100 at 25 percent gives 25, times 3 units gives 75. Rounding to centavos is left to
    // the caller.
    return Money::fromDouble(price.toDouble() * ratePercent / 100).times(quantity);
}

bool isOutPatient(const QString &idNum)
{
    // An admission number that ends in B after trimming is taken as out-patient.
    return Trim(idNum).endsWith(u'B');
}

} // namespace

Line readLine(const controls::FlexGrid &grid, int row)
{
    Line line;
    // Cells beyond the grid's own column count stay empty strings.
    for (int c = 0; c < LineCols && c < grid.Cols(); ++c)
        line[static_cast<size_t>(c)] = grid.TextMatrix(row, c);
    return line;
}

void writeLine(controls::FlexGrid &grid, int row, const Line &line)
{
    // Starts at column 1, so column 0 is read but never written back.
    for (int c = 1; c < LineCols && c < grid.Cols(); ++c)
        if (grid.TextMatrix(row, c) != line[static_cast<size_t>(c)])
            grid.setTextMatrix(row, c, line[static_cast<size_t>(c)]);
}

double number(const QString &text)
{
    return Val(text);
}

Money money(const QString &text)
{
    return Money::fromDouble(Val(text));
}

QString text(Money value)
{
    // Integer division truncates toward zero, so a value between -1 and 0 has the whole part "0";
    // its sign is put back by hand, and the fraction's sign is dropped below.
    QString plain = QString::number(value.units() / Money::Scale);
    std::int64_t fraction = value.units() % Money::Scale;
    if (value.units() < 0 && plain == QLatin1String("0"))
        plain = QStringLiteral("-0");
    if (fraction < 0)
        fraction = -fraction;
    if (fraction == 0)
        return plain;
    // The fraction is padded to four digits and its trailing zeros are stripped: 500 gives "0500",
    // then "05", so 12 whole units with fraction 500 print "12.05".
    QString decimals = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    return plain + u'.' + decimals;
}

Money lineAmount(Money price, double quantity)
{
    // Only the product is rounded, not the unit price, so a four-decimal price keeps its precision
    // up to the total.
    return price.times(quantity).roundedToCentavos();
}

Money markedUp(Money price, double quantity, double markupPercent)
{
    const Money amount = price.times(quantity);
    // The markup applies to the whole amount and is rounded once: 200 at 10 percent gives 220.
    return (amount + amount.times(markupPercent / 100)).roundedToCentavos();
}

Money surcharged(Money price, double quantity, double ratePercent)
{
    return (price.times(quantity) + surcharge(price, quantity, ratePercent)).roundedToCentavos();
}

Money inventoryPrice(const MedData::InventRecord &invent, bool listCost)
{
    return listCost ? invent.averagecost : invent.SellingPriceIn;
}

bool Check_IfHMO(const QString &IDNum)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {Trim(IDNum)});
    // Only the first row's Class is read; "P" alone counts as HMO, and no row counts as not HMO.
    return !rs.eof() && textOf(rs.value(QStringLiteral("Class"))) == QLatin1String("P");
}

std::optional<Money> serviceRate(const TermFind::RatesAtoH &rates, const QString &idNum, const QString &inOut, const QString &room,
                                 const QString &clientName)
{
    // The HMO check, a stored-procedure call, runs only for the DXVE client.
    if (clientName == HmoRateClient && Check_IfHMO(idNum))
        return rates.RateH;
    const QString rateClass = Get_PatientType(idNum, inOut, room);
    // A class that is empty, longer than one letter, or outside A to H yields no price.
    if (rateClass.size() != 1 || rateClass[0] < u'A' || rateClass[0] > u'H')
        return std::nullopt;
    return rates.Rate(rateClass);
}

std::optional<Money> doctorFee(const QString &doctorCode, const QString &doctorName, const QString &idNum, const QString &room,
                               bool showAmount)
{
    // The class is looked up only when the rate table is read.
    if (!Check_DoctorBill(Trim(doctorCode)) && showAmount) {
        // Out-patients take their OPD class, and everyone else takes their room's class.
        const QString rateClass = isOutPatient(idNum) ? Get_OPDClassification(idNum) : Get_RoomClassification(room);
        return Get_DoctorsRate(doctorCode, rateClass);
    }
    // Otherwise the picker path is taken: showAmount is passed as false, so doctorFeeByClass skips
    // the rate table and opens the fee list.
    return doctorFeeByClass(doctorCode, doctorName, QString(), false);
}

std::optional<Money> doctorFeeByClass(const QString &doctorCode, const QString &doctorName, const QString &rateClass, bool showAmount)
{
    if (showAmount && !Check_DoctorBill(Trim(doctorCode)))
        return Get_DoctorsRate(doctorCode, rateClass);
    frmDoctorsFee &picker = frmDoctorsFee::instance();
    picker.DoctorCode = doctorCode;
    picker.DoctorName = doctorName;
    // When SearchRecord finds no fee list, none is returned and the picker is never shown;
    // otherwise the nurse's choice is read after the modal window closes.
    if (!picker.SearchRecord())
        return std::nullopt;
    picker.ShowModal();
    return picker.SelectedDoctorFee;
}

Money quantityAmount(const Line &line, const QString &quantity, const Markup &markup)
{
    const Money price = money(line[PriceCol]);
    const double q = number(quantity);
    // The typed quantity sets the amount, not the cell's: price 50 with "3" gives 150, or 165 with
    // a 10 percent markup.
    return markup.applies ? markedUp(price, q, markup.percent) : lineAmount(price, q);
}

void statStep(Line &line)
{
    Money amount = money(line[AmountCol]);
    Reload_HospitalInfo();
    // When isstat is off the line is left untouched and strStatHoliday keeps its last answer.
    if (!HospitalInfo.isstat)
        return;
    // No is the default button, so pressing Enter adds no surcharge.
    const bool stat = MsgBox(QStringLiteral("Is it Stat/Holiday?"), vbYesNo + vbQuestion + vbDefaultButton2) == vbYes;
    strStatHoliday = stat ? QStringLiteral("Y") : QStringLiteral("N");
    if (stat)
        amount = (amount + surcharge(money(line[PriceCol]), number(line[QuantityCol]), HospitalInfo.CashStatRate)).roundedToCentavos();
    line[AmountCol] = text(amount);
}

void oxygenAmount(Line &line, int psiConsumed)
{
    Reload_HospitalInfo();
    const Money price = money(line[PriceCol]);
    const double q = number(line[QuantityCol]);
    // Computation type 1 prices by quantity alone, whatever the PSI consumed.
    if (HospitalInfo.PSIOxygenComputationType == 1) {
        line[AmountCol] = text(lineAmount(price, q));
    } else if (psiConsumed < 1) {
        // Below 1 PSI the line loses its PSI flag, readings and tank and is priced by quantity.
        line[ApprovalCol] = QStringLiteral("0");
        line[InitialReadingCol].clear();
        line[LastReadingCol].clear();
        line[TankCol].clear();
        line[AmountCol] = text(lineAmount(price, q));
    } else if (psiConsumed < 100) {
        // From 1 to 99 PSI the line costs one unit price, whatever the quantity.
        line[AmountCol] = text(price.roundedToCentavos());
    } else {
        // From 100 PSI up the price is per hundred: price 20 at 250 PSI gives 20 × 2.5 = 50.
        line[AmountCol] = text(lineAmount(price, psiConsumed / 100.0));
    }
}

Money listPrice(const Line &line)
{
    // A package line carries its package price instead of a price found.
    if (Trim(line[ListPriceCol]).isEmpty() && !Trim(line[PackageCol]).isEmpty())
        return money(line[PackagePriceCol]);
    return money(line[ListPriceCol]);
}

bool unitPriceRule(Line &line, QString &box, bool psiOxygen, const std::function<QString()> &approve)
{
    const QString department = Trim(line[DeptCol]);
    const double q = number(line[QuantityCol]);
    QString typedText = box;
    // Commas are stripped so "1,250.50" reads as 1250.5; Val would otherwise stop at the comma and
    // read 1.
    typedText.remove(u',');
    const Money typed = money(typedText);
    const Money list = listPrice(line);

    // After a Yes to STAT every price the line takes carries the surcharge.
    const auto amountAt = [&](Money price) {
        return strStatHoliday == QLatin1String("Y") ? surcharged(price, q, HospitalInfo.CashStatRate) : lineAmount(price, q);
    };
    // Every refusal restores the price, the amount and the box to the list price, with the STAT
    // surcharge when one was answered Yes.
    const auto backToList = [&] {
        line[PriceCol] = text(list);
        line[AmountCol] = text(amountAt(list));
        box = text(list);
    };

    // Oxygen lines (department OX, or a Yes to PSI oxygen) skip the price floor and the price
    // change, but still face the supervisor check below.
    if (department != QLatin1String("OX") && !psiOxygen) {
        Reload_HospitalInfo();
        // With the floor on, a typed price under the list price is refused: list 100, typed 80
        // shows the message and puts the line back at 100.
        if (HospitalInfo.isAllowLowerUnitPrice && list > typed) {
            MsgBox(QStringLiteral("Unit Price should be greater >= ") + text(list), vbOKOnly);
            backToList();
            return false;
        }
        if (!HospitalInfo.isAllowLowerUnitPrice && strStatHoliday == QLatin1String("Y")) {
            // After a Yes to STAT the line keeps its price, surcharged: billing takes the STAT price
            // as the list price plus its surcharge.
            line[AmountCol] = text(amountAt(money(line[PriceCol])));
        } else {
            line[PriceCol] = text(typed);
            line[AmountCol] = text(amountAt(typed));
        }
    }

    Reload_HospitalInfo();
    // Approval is asked at most once per line: a filled ApprovalCol, or a typed price equal to the
    // list price, skips it, and department MD never asks. On an oxygen line that column holds the
    // PSI flag, so a set flag skips the check too.
    if (HospitalInfo.IsAllowEditAmount && department != QLatin1String("MD") && Trim(line[ApprovalCol]).isEmpty() && typed != list) {
        const QString supervisor = approve();
        if (supervisor.isEmpty()) {
            // An empty answer is a refusal and takes the line back to the list price, even after
            // the step above has set the typed price.
            backToList();
            return false;
        }
        line[ApprovalCol] = supervisor;
        line[PriceCol] = text(typed);
        line[AmountCol] = text(amountAt(typed));
    }
    return true;
}

bool amountRule(Line &line, QString &box)
{
    const double typed = number(box);
    // Zero, negative amounts and text that reads as 0 are refused without touching the line.
    if (!(typed > 0)) {
        MsgBox(QStringLiteral("Amount should be greater than Zero!"), vbInformation, QStringLiteral("Notification"));
        return false;
    }
    const double q = number(line[QuantityCol]);
    if (!(q > 0)) {
        // No unit price follows from an amount without a quantity.
        MsgBox(QStringLiteral("Quantity should be greater than Zero!"), vbOKOnly);
        return false;
    }
    const Money price = money(line[PriceCol]);
    const Money amount = Money::fromDouble(typed).roundedToCentavos();
    // With no unit price any positive amount passes; otherwise the floor is quantity × price, so
    // price 50 with quantity 2 needs at least 100.
    const Money minimum = price.isZero() ? amount : lineAmount(price, q);
    if (amount > Money() && amount >= minimum) {
        line[AmountCol] = text(amount);
        // Whenever the unit price is below the total, it becomes amount ÷ quantity: 150 for 2
        // gives 75, and an amount at the floor gives back the same price.
        if (price < amount)
            line[PriceCol] = text(Money::fromDouble(amount.toDouble() / q));
        return true;
    }
    MsgBox(QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price!"), vbOKOnly);
    // A refused amount is replaced by the floor in both the box and the cell.
    box = text(lineAmount(price, q));
    line[AmountCol] = box;
    return false;
}

} // namespace pricing
namespace {
const ProgramStateReset chargePricingReset([] {
    strLocationID.clear();
    strInOutPatient.clear();
    strStatHoliday.clear();
});
} // namespace

} // namespace caretide
