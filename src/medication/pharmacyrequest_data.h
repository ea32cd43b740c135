#pragma once

#include "platform/compat/Money.h"

#include <QString>
#include <optional>

namespace caretide {

// The statements of the pharmacy request entry, each on the shared connection with its values bound.
// Errors reach the caller.

// True when the admission's account is charged to another account than the patient's own (a company):
// its AccountNum differs from its HospNum. False when it has no row.
bool accountChargedElsewhere(const QString &IDNum);
// The company price of the item at the location; none when the item has no company price there.
std::optional<Money> companyPrice(const QString &ItemID, const QString &LocationID);
// Whether the station warns of high-alert and refrigerated medicines.
bool highAlertNoticeOn();
// The warning of a requested medicine (an item or a generic) that the pharmacy tags as high alert,
// refrigerated or both; "" when it has no tag.
QString highAlertText(const QString &Code);
// The number of the pending request that a send has just written for the item: the admission's newest
// pending request of the item in the department, by the user at the station, else by anyone anywhere.
// "" when there is none.
QString sentRequestNum(const QString &IDNum, const QString &RevenueID, const QString &ItemID, const QString &UserID,
                       const QString &StationID);

} // namespace caretide
