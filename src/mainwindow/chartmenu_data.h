#pragma once

#include "platform/compat/Money.h"

#include <QString>
#include <optional>
#include <vector>

namespace caretide {

// The statements the chart menu runs itself, on the shared connection with their values bound; failures
// reach the caller.

// What the admission still owes for the remote control, as the first row gives it (a Null amount is
// 0); nothing when no row comes back.
std::optional<Money> remoteControlCharges(const QString &idNum);

// A department the station may assess for the admission, for the clinical assessment's list.
struct AssessableDepartment {
    QString revenueId;
    QString itemName;
};
// In the order the procedure gives them; withoutValidation is the setting that allows every department.
std::vector<AssessableDepartment> clinicalDepartments(const QString &idNum, bool withoutValidation);

} // namespace caretide
