#include "assessments/AssessmentPricing.h"

#include "components/MedData/MedItem.h"
#include "components/TermFind/TermDialog.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

namespace caretide {

using namespace pricing;

QString Get_PackageRate(const QString &PackageID, const QString &RateClass)
{
    const db::Recordset rs =
        sharedConnection().execute(QStringLiteral("Select * from INVENTORY..tbInvPackage where packageid = ?"), {Trim(PackageID)});
    if (rs.eof())
        return QString();
    const QString rateClass = Trim(RateClass);
    static const QString classes = QStringLiteral("ABCDE");
    if (rateClass.size() != 1 || !classes.contains(rateClass[0]))
        return QString();
    const QVariant rate = rs.value(QStringLiteral("Rate") + rateClass);
    if (rate.isNull())
        return QString();
    const Money value = Money::fromVariant(rate);
    // The sign's place: a blank before a rate that is not negative.
    return value < Money() ? text(value) : u' ' + text(value);
}

namespace assessment {

namespace {

// Percent of an amount, to centavos.
Money percentOf(Money amount, double ratePercent)
{
    return amount.times(ratePercent / 100);
}

} // namespace

QString clinicalRateClass(const QString &idNum, const QString &room)
{
    const QString roomClass = Get_RoomClassification(room);
    if (!HospitalInfo.IsRateforClinicalAssessmentByAccomodation)
        return HospitalInfo.RateForClinicalAssessment;
    return Trim(idNum).endsWith(u'B') ? QStringLiteral("A") : roomClass;
}

std::optional<Money> classRate(const TermFind::RatesAtoH &rates, const QString &rateClass)
{
    if (rateClass.size() != 1 || rateClass[0] < u'A' || rateClass[0] > u'H')
        return std::nullopt;
    return rates.Rate(rateClass);
}

Money inventoryPrice(const MedData::InventRecord &invent)
{
    return HospitalInfo.IsRateforClinicalAssessmentByAccomodation ? invent.SellingPriceIn : invent.SellingPriceOut;
}

Money portablePrice(Money price)
{
    return price + Money::fromUnits(100 * Money::Scale);
}

void lookupAmount(Line &line)
{
    line[AmountCol] = text(lineAmount(money(line[PriceCol]), number(line[QuantityCol])));
}

void commitQuantity(Line &line, const QString &typed)
{
    line[AmountCol] = text(lineAmount(money(line[PriceCol]), number(typed)));
    line[QuantityCol] = typed;
}

void oxygenAmount(Line &line, int psiConsumed)
{
    const Money price = money(line[PriceCol]);
    line[AmountCol] = text(psiConsumed < 100 ? price.roundedToCentavos() : lineAmount(price, psiConsumed / 100.0));
}

void statStep(Line &line)
{
    Reload_HospitalInfo();
    if (!HospitalInfo.isstat)
        return;
    const bool stat = MsgBox(QStringLiteral("Is it Stat/Holiday?"), vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Confirmation")) == vbYes;
    strStatHoliday = stat ? QStringLiteral("Y") : QStringLiteral("N");
    if (!stat)
        return;
    // The surcharge goes on the amount as it stands, so an oxygen line's amount by the hundred PSI keeps
    // its own basis.
    const Money amount = money(line[AmountCol]);
    line[AmountCol] = text((amount + percentOf(amount, HospitalInfo.CashStatRate)).roundedToCentavos());
}

bool unitPriceRule(Line &line, const QString &box)
{
    const Money typed = money(box);
    if (!(typed > Money())) {
        MsgBox(QStringLiteral("Unit Price should be greater than Zero!"), vbInformation, QStringLiteral("Notification"));
        return false;
    }
    const double q = number(line[QuantityCol]);
    if (strStatHoliday == QLatin1String("Y")) {
        // A STAT line keeps the price it was found at; its amount carries the surcharge.
        line[AmountCol] = text(surcharged(money(line[PriceCol]), q, HospitalInfo.CashStatRate));
        return true;
    }
    line[AmountCol] = text(lineAmount(typed, q));
    line[PriceCol] = box;
    return true;
}

bool amountRule(Line &line, QString &box)
{
    const double typed = number(box);
    if (!(typed > 0)) {
        MsgBox(QStringLiteral("Amount should be greater than Zero!"), vbInformation, QStringLiteral("Notification"));
        return false;
    }
    const Money price = money(line[PriceCol]);
    const double q = number(line[QuantityCol]);
    if (price.isZero() && !(q > 0)) {
        // No unit price follows from an amount without a quantity.
        MsgBox(QStringLiteral("Quantity should be greater than Zero!"), vbInformation, QStringLiteral("Notification"));
        return false;
    }
    const Money amount = Money::fromDouble(typed).roundedToCentavos();
    const Money minimum = price.isZero() ? amount : lineAmount(price, q);
    if (amount >= minimum) {
        line[AmountCol] = text(amount);
        if (price.isZero())
            line[PriceCol] = text(Money::fromDouble(amount.toDouble() / q));
        return true;
    }
    MsgBox(QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price!"), vbOKOnly);
    box = text(lineAmount(price, q));
    line[AmountCol] = box;
    return false;
}

} // namespace assessment
} // namespace caretide
