#pragma once

#include "charges/ChargePricing.h"

#include <optional>

namespace caretide {

// The rate of a package (INVENTORY..tbInvPackage, rates "A" to "E") for a rate class (trimmed), as text
// with a sign place: " 250" for 250, "-5" for -5. "" when no package matches, the class has no rate
// column, or the rate is not set. The clinical and the cash assessment price package items by it.
QString Get_PackageRate(const QString &PackageID, const QString &RateClass);

// How a clinical assessment line is priced. The rules work on the row's cell texts (pricing::Line, the
// columns of the charge window's grid in the same places), as the charge pricing does, and share its
// number reading and writing: cells are read by their leading number, prices and amounts written as plain
// decimal text, line amounts rounded to centavos.
namespace assessment {

// The rate class of the clinical departments: with IsRateforClinicalAssessmentByAccomodation on, "A" for
// an out-patient (admission number ending in "B") and the room's class for an in-patient; otherwise the
// setting RateForClinicalAssessment. The room's class is looked up every time. Reads the settings as
// last loaded.
QString clinicalRateClass(const QString &idNum, const QString &room);

// The catalogue rate of a class "A" to "H", exactly as written (upper case, no blanks); none for any other.
std::optional<Money> classRate(const TermFind::RatesAtoH &rates, const QString &rateClass);

// A medicine's or supply's unit price: in-patient when the rate class follows the accommodation, else
// out-patient.
Money inventoryPrice(const MedData::InventRecord &invent);

// The unit price of an x-ray examination done with the portable machine.
Money portablePrice(Money price);

// The amount of a line just found: its quantity (column 4) times its unit price.
void lookupAmount(pricing::Line &line);

// The nurse's quantity (typed, not yet in the cell): amount := quantity × unit price, then the quantity
// is stored as typed.
void commitQuantity(pricing::Line &line, const QString &typed);

// A PSI oxygen line after the reading: below 100 PSI one unit's price, from 100 on the price per hundred.
void oxygenAmount(pricing::Line &line, int psiConsumed);

// The STAT/holiday question after a quantity, when the setting isstat is on (re-read first): No leaves
// the amount as it stands, Yes adds CashStatRate percent of it. Sets strStatHoliday.
void statStep(pricing::Line &line);

// The nurse's unit price (Enter in its column) with the typed text in box: refused when not above 0
// ("Unit Price should be greater than Zero!"); after a Yes to STAT the price stays and the amount is
// recomputed with the surcharge; otherwise the price is taken and the amount follows it.
bool unitPriceRule(pricing::Line &line, const QString &box);

// The nurse's amount (Enter in its column): not below quantity × unit price; a line priced 0 takes its
// unit price from the amount. Refused: the amount and box go back to quantity × unit price.
bool amountRule(pricing::Line &line, QString &box);

} // namespace assessment
} // namespace caretide
