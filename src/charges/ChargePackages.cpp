#include "charges/ChargePackages.h"

namespace caretide {

// For now: no package item reaches the charge window; the packages fill both with their own work.
bool Has_PackageRow()
{
    return false;
}

void Save_UnusedPackageItems(const QString &)
{
}

} // namespace caretide
