#pragma once

#include "platform/compat/Money.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace caretide {

namespace controls {
class FlexGrid;
class ListView;
}
namespace MedData {
struct InventRecord;
}
namespace TermFind {
struct RatesAtoH;
}

// Values the charge and assessment entries share for the life of the program.
extern QString strLocationID;   // stock location of the last department found to have one
extern QString strInOutPatient; // "O" or "I": the admission whose service is being priced
extern QString strStatHoliday;  // the last answer to the STAT/holiday question, on any row: "Y" or "N"

// True when the revenue department (trimmed code) keeps stock at a location, which becomes strLocationID;
// False leaves strLocationID as it was. Failures reach the caller.
bool Check_LocationID(const QString &RevenueID);
// True when the code is the text of one of the entry window's departments, exactly (not trimmed); False
// for a blank code.
bool CheckDepartment(const controls::ListView &departments, const QString &DeptCode);

// How a charge line (a row of the charge or assessment entry grid) is priced: the price of each kind of
// item, the amounts of a quantity, the oxygen and STAT rules, and the nurse's edits of the unit price and
// the amount. The rules work on the row's cell texts, so they are tested without a window.
//
// Cells hold numbers as text: a cell is read by its leading number ("" and a text that begins with none
// are 0), and prices and amounts are written back as plain decimal text with "." whatever the locale, no
// grouping and no trailing zeros ("120", "33.333"). Prices keep four decimals, as the catalogue's money
// does; line amounts are rounded to centavos.
namespace pricing {

// The columns of an entry grid row that pricing reads and writes.
enum Col {
    DeptCol = 1,
    ItemCol = 2,
    DescriptionCol = 3,
    QuantityCol = 4,
    PriceCol = 5,
    AmountCol = 6,
    LocationCol = 7,
    ARCodeCol = 8,
    ListPriceCol = 9,
    PackagePriceCol = 10,
    ApprovalCol = 11, // the PSI flag of an oxygen line, else the supervisor who approved the price
    InitialReadingCol = 12,
    LastReadingCol = 13,
    TankCol = 14,
    PackageCol = 15,
    PostedSeenCol = 16, // the item's postings of today the nurse was shown at entry (chargesave_data.h)
    LineCols = 17,
};

using Line = std::array<QString, LineCols>;

// The texts of an entry-grid row, columns 0 to 16; writeLine puts columns 1 to 16 back, touching only
// the cells that changed.
Line readLine(const controls::FlexGrid &grid, int row);
void writeLine(controls::FlexGrid &grid, int row, const Line &line);

double number(const QString &text);
Money money(const QString &text);
QString text(Money value);

// Quantity × price, to centavos.
Money lineAmount(Money price, double quantity);
// Quantity × price with the list-cost markup (percent) on top, to centavos.
Money markedUp(Money price, double quantity, double markupPercent);
// Quantity × price with the STAT/holiday surcharge (percent of the price, per unit) on top, to centavos.
Money surcharged(Money price, double quantity, double ratePercent);

// The inventory item's unit price: its average cost for a list-cost admission (setting IsListCost and an
// admission of type 9), else its in-patient selling price, for in- and out-patients alike.
Money inventoryPrice(const MedData::InventRecord &invent, bool listCost);

// True when the company carrying the admission's account is an HMO.
bool Check_IfHMO(const QString &IDNum);

// A service's price for the admission: its HMO rate (RateH) for an HMO admission where the hospital is
// the client that prices so (DXVE), else the rate of the patient's rate class; none when that class is
// not one of "A" to "H".
std::optional<Money> serviceRate(const TermFind::RatesAtoH &rates, const QString &idNum, const QString &inOut, const QString &room,
                                 const QString &clientName);

// A doctor's fee: from the doctors' rate table by the patient's rate class when the doctor keeps no fee
// list and amounts are shown (0 when the table has none), else the fee the nurse picks from the doctor's
// fee list. None when the doctor has no fee list to pick from.
std::optional<Money> doctorFee(const QString &doctorCode, const QString &doctorName, const QString &idNum, const QString &room,
                               bool showAmount);
// The same with the rate class given (the clinical assessment prices doctors by its own class).
std::optional<Money> doctorFeeByClass(const QString &doctorCode, const QString &doctorName, const QString &rateClass, bool showAmount);

// What a quantity commit of an inventory line of a list-cost admission adds; the window decides whether
// the line is one.
struct Markup {
    bool applies = false;
    double percent = 0;
};

// The amount of the line's quantity (typed, not yet in the cell) at its unit price, with the markup.
Money quantityAmount(const Line &line, const QString &quantity, const Markup &markup);

// The STAT/holiday question, asked at every quantity commit while the setting isstat is on: No keeps
// the line's amount, Yes adds the surcharge to it (CashStatRate percent of the unit price, per unit).
// Sets strStatHoliday; re-reads the settings first.
void statStep(Line &line);

// The oxygen rule after the PSI reading (quantity already in the cell): re-reads the settings; per PSI
// when oxygen is computed by PSI, else by the PSI consumed (below 1: the line is no PSI line; up to 99:
// one unit; 100 and more: per hundred).
void oxygenAmount(Line &line, int psiConsumed);

// The nurse's edit of the unit price (Enter in its column), with the typed text in box. psiOxygen: the
// last oxygen question was answered Yes. approve shows the supervisor's log-in and returns the supervisor
// accepted, "" when refused. Without the list-price floor, a price typed after a Yes to STAT is not
// taken: the line's price stays and its amount is surcharged. Returns False when the edit was refused
// (line and box back to the list price); True to go on.
bool unitPriceRule(Line &line, QString &box, bool psiOxygen, const std::function<QString()> &approve);

// The nurse's edit of the amount (Enter in its column). Returns False when refused.
bool amountRule(Line &line, QString &box);

// The list unit price the edits are held to: the package price of a package line, else the price found.
Money listPrice(const Line &line);

} // namespace pricing
} // namespace caretide
