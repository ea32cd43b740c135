#pragma once

#include "platform/compat/Money.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>

namespace caretide::db {
class Connection;
}
namespace caretide::controls {
class TextBox;
}

namespace caretide::MedData {

// A quantity as the component shows it: thousands grouped, up to four decimals ("1,250", "2.5", "-3").
QString quantityText(double quantity);

// An item's name shown once: the master's DrugName, with its further Description only where the name does
// not hold it already (a master may name a medicine with its strength and form, or keep them apart).
QString itemName(const QString &drugName, const QString &description);
// The same as a statement's expression over the item master under the alias given (Transact-SQL).
QString itemNameSql(const QString &alias);

// What a stock location holds of the current item, and its prices.
struct InventRecord {
    Money SellingPriceIn;  // unit price for in-patients (the price every caller charges unless it says otherwise)
    Money SellingPriceOut; // unit price for out-patients
    Money averagecost;     // the pharmacy's average unit cost
    // Stock on hand: at the location the search named; without one, the sum over the pharmacy
    // locations (every location that is not central supply). 0 or less means none is left.
    double StockOnHand = 0;
};

// The current item's class: the therapeutic class of a medicine, or the kind of supply.
struct ClassificationRecord {
    QString ClassificationCode; // "I" is the class of IV fluids
    QString Classification;     // the class's name
};

// A generic looked up by its code, apart from the current item.
class GenericLookup {
public:
    // True when a generic has the code (trimmed; letter case and trailing blanks ignored); then
    // GenericName, ClassificationName and StockOnHand describe it. False empties them.
    bool Search(const QString &genericCode);

    QString GenericCode;
    QString GenericName;
    QString ClassificationName; // the class of the generic, "" when it has none
    // What the pharmacy locations hold of its active items together; 0 or less means none is left.
    double StockOnHand = 0;

private:
    friend class MedItem;
    db::Connection *m_connection = nullptr;
};

// The numbers the component hands out for returns and adjustments of medicines. A number is taken from
// the hospital-wide counter in one statement, so two terminals never get the same one.
class ChargeSlipCounter {
public:
    // The credit-memo number of the next return, as text ("CM0001234"). The first read takes a number
    // from the counter; later reads give the same number until UpdateCreditMemo.
    QString CurrentCreditMemo();
    // Lets the number go: the next CurrentCreditMemo takes a new one.
    void UpdateCreditMemo();
    // The adjustment-slip number the next adjustment would get ("AJ0000123"); only read, nothing is taken.
    QString CurrentAdjustmentSlip();

private:
    friend class MedItem;
    QString takeCreditMemo();
    db::Connection *m_connection = nullptr;
    QString m_creditMemo;
};

// The drug component's Drug object: one current item (medicine or supply), set by the last search, the
// stock card, and the lists of what was posted to an admission.
class DrugItem {
public:
    // Looks the code up (trimmed; letter case and trailing blanks ignored). With a location ID (trimmed;
    // "" counts as none), the item must be carried at that location, even with no stock left; without
    // one, any item of the master is found. True makes the item current, with its stock at that
    // location (see InventRecord). False leaves no item current: every field below is empty.
    bool SearchDrug(const QString &code, const QString &locationID = QString());
    // The same with the code the entry box holds.
    bool SearchDrug(const controls::TextBox *box, const QString &locationID = QString());

    // The current item. Read them right after a search that answered True.
    const QString &DrugCode() const { return m_drugCode; }     // the item's code as the master holds it
    const QString &DrugName() const { return m_drugName; }     // brand or item name
    const QString &Description() const { return m_description; } // strength and form, "" when none
    const QString &GenericName() const { return m_genericName; } // "" for an item without a generic
    bool Status() const { return m_inactive; }                 // True: the item is inactive
    const InventRecord &Invent() const { return m_invent; }
    const ClassificationRecord &Classification() const { return m_classification; }

    GenericLookup &Generic() { return m_generic; }
    ChargeSlipCounter &ChargeSlip() { return m_chargeSlip; }

    // The quantity of the item still issued to the admission: its issues, less their cancellations and
    // the returns. 0 means nothing of it was posted to the patient (or all of it came back).
    double QuantityIssued(const QString &idNum, const QString &itemCode) const;

    // The stock-card lines of the admission, oldest first. The only list kept is 2: the medicines (lines
    // of the pharmacy locations: issues, cancellations, returns and adjustments). Any other list raises.
    // Fields, in order (a grid bound to it shows field i in column i + 1):
    //   0 "Ref. #"       the charge slip; the credit-memo number of a return
    //   1 "Drug Name"    2 "Description"    3 "Drug Code"
    //   4 "Transaction"  "Issued" (a cancellation is an issue with a negative quantity), "Returned", "Adjusted"
    //   5 "Qty"          6 "Amount" as text, thousands grouped ("1,234.50")
    //   7 "Trans. Date"  "mm/dd/yyyy hh:mm:ss AM/PM"
    //   8 "Issued by"    9 "Encoder" (the user's name, or the code of a user the hospital does not list)
    //   10 "Location"    11 "Seq. #" (the line's SequenceNumber)
    //   12 "Details"     the item's full name, and the line's remarks when it has some
    db::Recordset ListPostedDrugs(const QString &idNum, int list) const;

    // Appends one stock-card line (INVENTORY..tbInvStockCard) and moves its location's stock: an issue
    // takes Quantity off the stock (a negative Quantity gives it back), a return puts it back, an
    // adjustment leaves the stock alone. Both run on the shared connection as one unit, inside the
    // caller's transaction when there is one; a failure raises and leaves neither. The item must be in
    // the master and the location one of the stock locations, or it raises. The callers pass 26 values (charges) or 28 (returns);
    // a position may be omitted (a null QVariant, or the list ending before it) and then takes its default.
    //
    //  pos  meaning                                       column             default
    //   1   hospital number                               HospNum            ""
    //   2   admission number                              IDNum              ""
    //   3   item code                                     ItemID             (required)
    //   4   date and time, "mm/dd/yyyy hh:mm:ss" with or  TransDate          the server's clock
    //       without AM/PM, or a date value
    //   5   reference number: the charge slip             RefNum             ""
    //   6   quantity                                      Quantity           0
    //   7   quantity issued (a return: what was issued)   QuantityIssued     0
    //   8   amount (a number or a Money)                  Amount             0
    //   9   user who issued it                            UserID             ""
    //  10   request number the line answers               RequestNum         ""
    //  11   doctor                                        DoctorID           ""
    //  12   stock location                                LocationID         (required)
    //  13   remarks                                       Remarks            ""
    //  14   room                                          RoomID             ""
    //  15   1 when the line goes to the patient's bill    Billed             1
    //  16   department charged (PH, CS, PC, ...)          RevenueID          "CS" at a central-supply
    //                                                                        location, else "PH"
    //  17   billing summary code                          SummaryCode        position 16
    //  18   nurse-station package                         PackageID          ""
    //  19   reversal mark: "D" a charge cancelled by the  Reversal           ""
    //       station, "C" a return
    //  20   discount                                      Discount           0
    //  21   adjustment-slip number                        AdjustmentSlipNum  ""
    //  22   "I" in-patient, "O" out-patient               InOut              "O" when the admission number
    //                                                                        ends in "B", else "I"
    //  23   1 when the medicine goes home with the patient HomeMeds          0
    //  24   1 issue, 2 return, 3 adjustment               TransType          1
    //  25   credit-memo number of a return                CreditMemoNum      ""
    //  26   1 when paid in cash rather than charged       IsCash             0
    //  27   quantity received back unused                 QuantityRec        0
    //  28   encoder                                       Encoder            position 9
    //
    // The item and location codes are stored as the master and the locations spell them, every other text
    // as given; quantities are kept to four decimals. A value of the wrong kind (a text
    // that is no number where a number goes) raises "Type mismatch"; more than 28 values raise.
    void AppendStockCard(const QVariantList &values);

private:
    friend class MedItem;
    db::Connection &connection() const;
    void clear();

    db::Connection *m_connection = nullptr;
    QString m_drugCode;
    QString m_drugName;
    QString m_description;
    QString m_genericName;
    bool m_inactive = false;
    InventRecord m_invent;
    ClassificationRecord m_classification;
    GenericLookup m_generic;
    ChargeSlipCounter m_chargeSlip;
};

// The drug and supply component: search, stock on hand, selling price, stock-card entries, the list of
// medicines posted to an admission, the quantity issued to it and the credit-memo counter. It works on
// the program's own hospital database, over the shared connection.
class MedItem {
public:
    // Connects the component; False (the chain of start-up connections stops) when the string names
    // another database than the program's, or the inventory tables can't be read there.
    bool InitConnect(const QString &connectionString);
    // The same on a connection at hand (the shared one at start-up; a test's or a benchmark's own).
    bool InitConnect(db::Connection &connection);
    bool isConnected() const { return m_drug.m_connection != nullptr; }

    // The Drug object. Its members raise while the component is not connected.
    DrugItem &Drug() { return m_drug; }

private:
    DrugItem m_drug;
};

} // namespace caretide::MedData
