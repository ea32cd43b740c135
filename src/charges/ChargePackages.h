#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace caretide {

namespace controls {
class FlexGrid;
}

// A grid of package item lines (the charge window's two hidden grids): one fixed row and column, then
// RevenueID, SummaryCode, ItemID, Quantity, Amount, LocationID and PackageID in columns 1 to 7. It is
// empty when column 1 of row 1 is.
enum PackageItemCol { PkgRevenueCol = 1, PkgSummaryCol, PkgItemCol, PkgQuantityCol, PkgAmountCol, PkgLocationCol, PkgPackageCol };
// Empties the grid: 2 rows, 8 columns.
void resetPackageItemGrid(controls::FlexGrid &grid);
// Adds a line (the seven fields in order): into row 1 while the grid is empty, else into a new last row.
void appendPackageItemLine(controls::FlexGrid &grid, const QStringList &fields);
// Adds the package item lines of a result set (the seven fields first, in order).
void appendPackageItemLines(controls::FlexGrid &grid, const db::Recordset &lines);

// The statements of the nurse-station packages, over the shared connection. Errors reach the caller.

// The kind of package the stations charge.
inline constexpr int NurseStationPackages = 14;

// The nurse-station packages: Code, Description, Gross, by code.
db::Recordset nurseStationPackages();
// A package's items in the package's order: an empty first field, Code, Revenue, Description, Qty, Amt,
// Location and the mark the item is offered with ("1" used, "2" un-used, anything else neither).
db::Recordset nurseStationPackageItems(const QString &packageCode);

// True when the revenue department charges packages.
bool isPackageRevenue(const QString &RevenueID);
// The package's items kept in stock, as package item lines: RevenueID, SummaryCode, ItemID, Quantity,
// Amount (0 when the master has none), LocationID, PackageID.
db::Recordset packageStockLines(const QString &PackageID);

// Records one item of a package that was charged without it (nine values: admission, package,
// department, summary code, quantity, amount, location, user, charge slip).
void saveUnusedPackageItem(const QVariantList &values);

// The stock-card line of the item under the reference that no package claims yet; none when there is
// none. Then marks a stock-card line as belonging to the package.
std::optional<qlonglong> unclaimedStockCardLine(const QString &IDNum, const QString &ItemID, const QString &RefNum);
void setStockCardPackage(qlonglong SequenceNumber, const QString &PackageID);

} // namespace caretide
