#pragma once

#include <QString>

namespace caretide {

// What the save of charges asks of the nurse-station packages once its lines are posted, inside its
// transaction: whether package items were taken off the slip, and their posting under the slip number.
bool Has_PackageRow();
void Save_UnusedPackageItems(const QString &RefNum);

} // namespace caretide
