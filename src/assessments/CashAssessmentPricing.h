#pragma once

#include "charges/ChargePricing.h"

namespace caretide::assessment::cash {

// How a cash assessment line is priced, on the row's cell texts (pricing::Line). The cash grid keeps the
// line's own STAT/holiday answer in column StatCol, so one line's answer never prices or labels another.
constexpr int StatCol = 15;

// The rate class of a service: "A" in the emergency room ("ER/OPD"), else the room's class. The room's
// class is looked up in both cases.
QString serviceRateClass(const QString &room);
// The rate class of a doctor's fee: the out-patient class of an admission number ending in "B", else the
// room's class (both looked up).
QString doctorRateClass(const QString &idNum, const QString &room);

// The amount of the line's quantity and unit price, with one unit's surcharge (ratePercent of the unit
// price) once on a STAT line: 3 units at 100 with 10 percent make 310.
Money lineTotal(const pricing::Line &line, double ratePercent);

// The STAT/holiday answer of the line ("Y" or "N"): kept in the line, the amount recomputed from its
// quantity and unit price (replacing an oxygen line's amount by the hundred PSI).
void answerStat(pricing::Line &line, bool stat, double ratePercent);

// The nurse's unit price (Enter in its column, typed text in box): refused when not above zero ("Unit
// Price should be greater than Zero!"); else the price is taken and the amount follows it, with the
// line's STAT surcharge.
bool unitPriceRule(pricing::Line &line, const QString &box, double ratePercent);

} // namespace caretide::assessment::cash
