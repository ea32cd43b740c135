/*
 * Fills the charge window's hidden package grids and wraps the nurse-station package statements on
 * the shared connection. resetPackageItemGrid must run before lines are appended, because
 * appendPackageItemLine treats a blank row 1 as an empty grid and fills that row before it adds
 * any. The lookups read the packages, their items and their stocked lines. The stock-card helpers
 * find the newest line of an item under a reference that no package claims and tag it with a
 * package.
 */
#include "charges/ChargePackages.h"

#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

void resetPackageItemGrid(controls::FlexGrid &grid)
{
    grid.Clear();
    grid.setRows(2);
    grid.setCols(8);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
}

void appendPackageItemLine(controls::FlexGrid &grid, const QStringList &fields)
{
    int row = 1;
    // After a reset the grid has 2 rows, so the first line fills row 1; with row 1 filled and 2
    // rows, Rows becomes 3 and the line goes to row 2.
    if (!grid.TextMatrix(1, PkgRevenueCol).isEmpty()) {
        grid.setRows(grid.Rows() + 1);
        row = grid.Rows() - 1;
    }
    // Field c lands in column c + 1, up to seven fields; extra fields are dropped and missing ones
    // leave their columns blank.
    for (int c = 0; c < fields.size() && c < PkgPackageCol; ++c)
        grid.setTextMatrix(row, c + 1, fields[c]);
}

void appendPackageItemLines(controls::FlexGrid &grid, const db::Recordset &lines)
{
    for (int r = 0; r < lines.recordCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < PkgPackageCol; ++c)
            fields << textOf(lines.at(r, c));
        appendPackageItemLine(grid, fields);
    }
}

db::Recordset nurseStationPackages()
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Get_AdmPackages"), {NurseStationPackages});
}

db::Recordset nurseStationPackageItems(const QString &packageCode)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Get_ADMPackage_Items"), {Trim(packageCode), NurseStationPackages});
}

bool isPackageRevenue(const QString &RevenueID)
{
    return !sharedConnection()
                .execute(QStringLiteral("SELECT 1 FROM Build_File..tbCoREvenueCode WHERE Revenueid = ? AND Ispackage = 1"), {Trim(RevenueID)})
                .eof();
}

db::Recordset packageStockLines(const QString &PackageID)
{
    return sharedConnection().execute(
        QStringLiteral("SELECT RevenueID, SummaryCode, ItemID, Quantity, ISNULL(Amount, 0) AS Amount, LocationID, PackageID "
                       "FROM Build_File..tbCoPackageItems WHERE PackageID = ? AND NOT ISNULL(LocationID, '') = '' ORDER BY [LineNo]"),
        {Trim(PackageID)});
}

void saveUnusedPackageItem(const QVariantList &values)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Save_PackageItems_Unused"), values);
}

std::optional<qlonglong> unclaimedStockCardLine(const QString &IDNum, const QString &ItemID, const QString &RefNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT SequenceNumber FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemId = ? AND RefNum = ? "
                       "AND ISNULL(PackageID, '') = '' ORDER BY SequenceNumber DESC"),
        {Trim(IDNum), Trim(ItemID), Trim(RefNum)});
    // The DESC order puts the highest sequence number first, so the newest unclaimed line is
    // returned.
    if (rs.eof())
        return std::nullopt;
    return rs.value(0).toLongLong();
}

void setStockCardPackage(qlonglong SequenceNumber, const QString &PackageID)
{
    sharedConnection().execute(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET PackageID = ? WHERE SequenceNumber = ?"),
                               {Trim(PackageID), SequenceNumber});
}

} // namespace caretide
