/*
 * Prices a cash assessment line from its cell texts. It picks the rate class for services and for
 * doctors' fees, and computes the amount from quantity and unit price, adding a surcharge of one
 * unit when the line's STAT answer is "Y".
 */
#include "assessments/CashAssessmentPricing.h"

#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/SharedLookups.h"

namespace caretide::assessment::cash {

using namespace pricing;

QString serviceRateClass(const QString &room)
{
    const QString roomClass = Get_RoomClassification(room);
    // Both lookups run before the choice, so the room's class is read even for ER/OPD.
    return room == QLatin1String("ER/OPD") ? QStringLiteral("A") : roomClass;
}

QString doctorRateClass(const QString &idNum, const QString &room)
{
    const QString outPatient = Get_OPDClassification(idNum);
    const QString roomClass = Get_RoomClassification(room);
    // The admission number is trimmed before its last character is tested.
    return Trim(idNum).endsWith(u'B') ? outPatient : roomClass;
}

Money lineTotal(const Line &line, double ratePercent)
{
    const Money price = money(line[PriceCol]);
    Money amount = price.times(number(line[QuantityCol]));
    if (line[StatCol] == QLatin1String("Y"))
        amount = amount + price.times(ratePercent / 100);
    return amount.roundedToCentavos();
}

void answerStat(Line &line, bool stat, double ratePercent)
{
    line[StatCol] = stat ? QStringLiteral("Y") : QStringLiteral("N");
    line[AmountCol] = text(lineTotal(line, ratePercent));
}

bool unitPriceRule(Line &line, const QString &box, double ratePercent)
{
    if (!(money(box) > Money())) {
        MsgBox(QStringLiteral("Unit Price should be greater than Zero!"), vbInformation, QStringLiteral("Notification"));
        return false;
    }
    line[PriceCol] = text(money(box));
    line[AmountCol] = text(lineTotal(line, ratePercent));
    return true;
}

} // namespace caretide::assessment::cash
