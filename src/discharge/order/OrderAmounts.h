#pragma once

#include "platform/compat/Money.h"

#include <QString>

namespace caretide {

// The discharge order's amounts as its grids and labels show them: whole units with thousands
// separators, zero as the empty text ("#,###").
QString wholeAmountText(Money amount);

// The amount a cell or label holds: its leading number once the commas are removed ("1,500" 1500,
// "1500.5" 1500.5, "12abc" 12); an empty text or one that starts with no number is 0.
Money amountOf(const QString &text);

// A text's amount shown as "#,###" (what the runtime's Format of the text gives).
inline QString wholeAmountText(const QString &text) { return wholeAmountText(amountOf(text)); }

} // namespace caretide
