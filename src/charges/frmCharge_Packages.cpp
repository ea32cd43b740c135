/*
 * Handles package charges. A modal package list fills the entry grid and a separate package-items
 * grid, and the nurse then goes on typing below the package's lines. At save, the items of each
 * package still on a complete row are recorded as unused package items. Posting and cancelling
 * share one routine: it writes each item line to the stock card with a sign of +1 or -1, inside
 * one transaction, and then resets the grid it read. Remove_PackageItems takes a package's item
 * rows out of a grid and keeps at least one data row.
 */
#include "charges/ChargePackages.h"
#include "charges/ChargePricing.h"
#include "charges/frmCharge.h"
#include "charges/frmListPackage.h"
#include "common/ChangedMeanwhile.h"
#include "components/MedData/MedItem.h"
#include "components/WardLogon/SignOn.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

void frmCharge::View_Packages()
{
    frmListPackage &packages = frmListPackage::instance();
    packages.SourceGrid = mshflexEntry;
    packages.PackageGrid = mshflexPackageItems;
    packages.SourceRowCount = &Editor.intRowCount;
    packages.ShowModal();

    // The nurse goes on typing below the package's lines.
    controls::FlexGrid &grid = *mshflexEntry;
    // AddRow is given the grid's last row, so the new row goes after whatever the package list
    // appended, and the cursor lands in column 1 of the grid's last row.
    Editor.AddRow(grid.Rows() - 1);
    grid.setCell(grid.Rows() - 1, 1);
    Editor.EnterCell();
}

bool frmCharge::Has_PackageRow()
{
    const controls::FlexGrid &grid = *mshflexEntry;
    for (int row = 1; row < grid.Rows(); ++row)
        if (!Trim(grid.TextMatrix(row, pricing::PackageCol)).isEmpty())
            return true;
    return false;
}

// Only the items of packages still on the slip: a package whose lines were deleted was not charged.
void frmCharge::Save_UnusedPackageItems(const ChartToWrite &chart, const QString &RefNum)
{
    const controls::FlexGrid &grid = *mshflexEntry;
    QStringList charged;
    // Only complete rows contribute their package code, so a half-typed package row does not make
    // its items count as charged.
    for (int row = 1; row < grid.Rows(); ++row)
        if (Editor.CompleteRow(row))
            charged << Trim(grid.TextMatrix(row, pricing::PackageCol));
    const controls::FlexGrid &items = *mshflexPackageItems;
    for (int row = 1; row < items.Rows(); ++row) {
        const QString package = Trim(items.TextMatrix(row, PkgPackageCol));
        // Item rows without a package code are skipped, like those of packages no complete row
        // names.
        if (package.isEmpty() || !charged.contains(package))
            continue;
        saveUnusedPackageItem({Trim(chart.idNum()), package, Trim(items.TextMatrix(row, PkgRevenueCol)),
                               Trim(items.TextMatrix(row, PkgSummaryCol)), Trim(items.TextMatrix(row, PkgQuantityCol)),
                               Trim(items.TextMatrix(row, PkgAmountCol)), Trim(items.TextMatrix(row, PkgLocationCol)), strValidUserID,
                               RefNum});
    }
}

void frmCharge::Check_If_Package(const QString &RevenueID, const QString &ItemID, controls::FlexGrid &Grid)
{
    if (!isPackageRevenue(RevenueID))
        return;
    appendPackageItemLines(Grid, packageStockLines(ItemID));
}

void frmCharge::Remove_PackageItems(const QString &RevenueID, const QString &ItemID, controls::FlexGrid &Grid)
{
    if (!isPackageRevenue(RevenueID))
        return;
    const QString package = Trim(ItemID);
    // Rows are walked from the bottom, so removing a row does not shift rows still to be visited.
    // When only the header and one data row are left, that row is blanked from PkgRevenueCol to
    // PkgPackageCol instead of being removed.
    for (int row = Grid.Rows() - 1; row >= 1; --row) {
        if (Trim(Grid.TextMatrix(row, PkgPackageCol)) != package)
            continue;
        if (Grid.Rows() > 2) {
            Grid.RemoveItem(row);
        } else {
            for (int col = PkgRevenueCol; col <= PkgPackageCol; ++col)
                Grid.setTextMatrix(row, col, QString());
        }
    }
}

void frmCharge::Save_PackageItems(const ChartToWrite &chart, const QString &RefNum)
{
    Post_PackageItems(chart, *mshflexPackageItems, 1, RefNum);
}

void frmCharge::Cancel_PackageItems(const ChartToWrite &chart, const QString &RefNum)
{
    Post_PackageItems(chart, *mshflexCancelPackageItems, -1, RefNum);
}

// Each line goes on the stock card under the reference, and the stock-card line is marked with its
// package; all lines or none (one transaction), and the grid is emptied once they are written. An empty
// grid posts nothing.
void frmCharge::Post_PackageItems(const ChartToWrite &chart, controls::FlexGrid &Grid, int sign, const QString &RefNum)
{
    // The grid counts as empty when it has no data row or when row 1 has a blank revenue cell.
    if (Grid.Rows() < 2 || Grid.TextMatrix(1, PkgRevenueCol).isEmpty())
        return;
    // This check is made before the transaction opens, so a missing drug component throws without
    // anything being written.
    if (!objMedItem || !objMedItem->isConnected())
        throw Error(errors::InvalidProcedureCall, QStringLiteral("The drug and supply component is not connected."));
    Get_ServerDate();
    const QString when = formatDateTime(dtServerDate, QLatin1String(DateFormat::DateTime));
    db::Transaction transaction(sharedConnection());
    // The admission is locked inside the transaction, before the first stock-card line.
    lockAdmission(chart);
    for (int row = 1; row < Grid.Rows(); ++row) {
        const QString item = Grid.TextMatrix(row, PkgItemCol);
        // The list has 26 slots; any slot not set below stays an invalid QVariant.
        QVariantList values(26);
        values[0] = chart.hospNum();
        values[1] = chart.idNum();
        values[2] = item;
        values[3] = when;
        values[4] = RefNum;
        // The sign flips both quantity and amount. For example, cancelling 2 units at 150.00
        // writes -2 and -150.00.
        values[5] = sign * pricing::number(Grid.TextMatrix(row, PkgQuantityCol));
        values[6] = 0;
        values[7] = QVariant::fromValue(sign < 0 ? -pricing::money(Grid.TextMatrix(row, PkgAmountCol))
                                                 : pricing::money(Grid.TextMatrix(row, PkgAmountCol)));
        values[8] = objSignOn->EmployeeCode;
        values[9] = QString();
        values[10] = QString();
        values[11] = Grid.TextMatrix(row, PkgLocationCol);
        values[12] = QString();
        values[13] = txtRoom->Text();
        values[14] = 1;
        values[15] = Grid.TextMatrix(row, PkgSummaryCol);
        values[16] = Grid.TextMatrix(row, PkgSummaryCol);
        values[21] = QStringLiteral("I");
        values[25] = 0;
        objMedItem->Drug().AppendStockCard(values);
        // The stock-card line just appended is found again by admission, item and reference. If
        // none is found, or the line number is 0, the line is left without a package mark.
        const std::optional<qlonglong> line = unclaimedStockCardLine(chart.idNum(), item, RefNum);
        if (line && *line != 0)
            setStockCardPackage(*line, Grid.TextMatrix(row, PkgPackageCol));
    }
    transaction.commit();
    // The grid is reset only after the commit, so a failure keeps its lines for another try.
    resetPackageItemGrid(Grid);
}

} // namespace caretide
