#pragma once

#include "charges/chargesave_data.h"
#include "platform/compat/Money.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace caretide {

// A line of the list of charges posted, as the list shows it.
struct PostedLine {
    QString department; // column 1
    QString itemCode;   // column 2
    QString quantity;   // column 4; negative on a cancellation
    QString amount;     // column 5
    QString slip;       // column 6
    QString location;   // column 9; empty for an item that is not kept in stock

    bool isCancellation() const;
    bool isStockItem() const;
};

// What is left to cancel of the line: its total amount under its slip, cancellations included; none when
// the server has no such line. Values go untrimmed.
std::optional<Money> verifyCharge(const QString &idNum, const PostedLine &line);

// Who cancels, why, and when; the posting's user is the validated user.
struct ChargeCancellation {
    ChargePosting posting;  // hospital number, admission, room (the header's), user, server time
    QString chartRoom;      // the admission's room as the patient-search component holds it
    QString supervisorID;   // "" when no supervisor was asked
    QString reason;         // the reason typed in the validation dialog
    QString arCode;         // the cancellation's receivable code (kind "2")
};

// The stock-card reversal of a stock line: quantity and amount negative, marked "D".
QVariantList stockCardReversal(const ChargeCancellation &c, const PostedLine &line, const QString &inventoryDepartment);
// STATION..Nurse_UpdateCharging: the cancellation of any other line, amount and quantity as listed.
QVariantList updateChargingEntry(const ChargeCancellation &c, const PostedLine &line);

// Writes the cancellation in one transaction, after verifying the line again inside it with the admission
// and the line's postings locked to the commit: a stock line's reversal and its bill adjustment, or the
// charging procedure's cancellation of any other line. Throws ChangedMeanwhile, with nothing written, when
// nothing is left to cancel (another terminal or the cashier cancelled it meanwhile) or when the line is
// left as it was after the cancellation; a line the server has no row for is cancelled like any
// other. Errors reach the caller with nothing written.
void postCancellation(const ChargeCancellation &c, const PostedLine &line);

} // namespace caretide
