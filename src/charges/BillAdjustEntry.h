#pragma once

#include "platform/compat/Money.h"

#include <QString>
#include <QVariantList>

namespace caretide {

class ChartToWrite;

// One adjustment line of a patient's bill (BILLING..tbBillAdjustInfo), as the cancellation of a stock
// charge, the return of medicines and the supervisor's bypass of a cash basis write it. Every writer
// builds it here and appends it with appendBillAdjustment.
// The admission is the open chart's.
struct BillAdjustEntry {
    QString RevenueID;    // the department of the item adjusted ("CS", "PH", ...)
    QString ItemID;       // the item or examination
    Money Amount;         // negative for a reversal
    QString SupervisorID; // who approved it; may be empty
    double Quantity = 0;  // negative for a reversal
    QString Refnum;       // the document: charge slip, request or credit memo
    QString Remarks;      // the reason

    // The eight values of Station..sp_Nurse_Append_tbBillAdjustInfo, in its order; amount and quantity
    // as plain decimal text (leading minus, no grouping).
    QVariantList values(const ChartToWrite &chart) const;
};

// Appends the line on the shared connection, inside the caller's transaction when there is one. Errors
// of the statement reach the caller.
void appendBillAdjustment(const ChartToWrite &chart, const BillAdjustEntry &entry);

} // namespace caretide
