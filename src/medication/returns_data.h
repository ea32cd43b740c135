#pragma once

#include "platform/compat/Money.h"

#include <QString>
#include <optional>
#include <vector>

namespace caretide {

class ChartToWrite;

namespace MedData {
class DrugItem;
}
namespace DispenseLog {
class DispensedItems;
}

// The statements of returned medicines and their credit memos, each on the shared connection with its
// values bound. Errors reach the caller.

// Clears the credit-memo print lines a user left for an admission and a credit memo (values as given).
void Erase_CreditMemo(const QString &ID, const QString &IDNum, const QString &RefNum);
// Appends one print line; the description is cut to the 90 characters a line holds.
void Append_CreditMemo(const QString &UserID, const QString &RefNum, const QString &Description, double Quantity, Money Amount,
                       const QString &ChargeSlip, double QtyIssued, const QString &IDNum);
// True when a stock-card line of any admission carries the credit-memo number (trimmed).
bool Check_CreditMemo(const QString &CreditMemoNum);

// The unit amount the charge slip charged for the item; none when the slip issued none of it.
std::optional<Money> unitAmountCharged(const QString &ChargeSlip, const QString &ItemCode);

// The item as a credit memo names it: generic, description and brand, with the class of an IV fluid;
// "" when the drug component no longer finds the code. Leaves the item current in the component.
QString creditMemoDescription(MedData::DrugItem &drug, const QString &ItemCode);

// One returned medicine: what the window shows of it.
struct ReturnLine {
    QString ChargeSlip;
    QString ItemID;
    QString Description; // as the line shows it; printed when the drug component no longer finds the item
    double QtyIssued = 0;
    double QtyReturned = 0;
    Money Amount; // recomputed by the posting
};

// One return of the open chart's patient: the patient as the window shows it, who validated and approved
// it, and its lines.
struct ReturnPosting {
    QString Doctor;
    QString Room;         // "room number - room"
    QString UserID;       // the validated user
    QString SupervisorID; // "" when none was asked for
    QString Reason;       // the reason the user typed
    QString StationID;
    std::vector<ReturnLine> Lines;
    // False for the older save of the window: only the stock card and the pharmacy's record are
    // written (no log book, bill adjustment, reason or print line).
    bool Complete = true;
};

// Posts the return in one transaction: the first credit-memo number from shownNumber on that no
// stock-card line carries (skipped and advanced inside the transaction, so two terminals never share
// one), then for each line the stock card, the log book, the pharmacy's record, the bill adjustment, the
// reason on the stock card and the slip's print line. Each quantity is tested again against what its
// charge slip still has out and each amount recomputed from the slip's unit amount. Returns the credit
// memo used, and moves the component's counter on. A refused line or a failing statement raises and
// leaves nothing written.
QString postReturn(const ChartToWrite &chart, ReturnPosting &posting, const QString &shownNumber, MedData::DrugItem &drug,
                   DispenseLog::DispensedItems &issued);

// The reprint's lines: the credit memo's returned lines are read back and written again as the user's
// print lines. False when the credit memo has no line (nothing is written). dispenser and encoder come
// from the first line.
bool rebuildCreditMemoLines(const QString &UserID, const QString &IDNum, const QString &RefNum, MedData::DrugItem &drug,
                            QString &dispenser, QString &encoder);
// The reason kept with the credit memo's bill adjustments; "" when none.
QString creditMemoRemarks(const QString &RefNum);

} // namespace caretide
