/*
 * Maps OrderRow onto the orders grid's columns through a table of member pointers indexed by
 * column number. Because of that table, reading, writing and operator[] can loop over column
 * numbers. The grid helpers lay out the grid and apply the writing and removal rules: a row is
 * added into an empty row 1 or appended at the end, and when the last data row is removed it is
 * emptied instead of deleted. They also find a row by department and code and count the orders.
 */
#include "requests/entry/OrderRow.h"

#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"

#include <cmath>

namespace caretide {

namespace {

// The position in this table equals the Column value. Entry 0 is empty to stand for the grid's
// fixed column, and readers and writers start at Dept. A new column needs an entry here in enum
// order, as well as a change to Columns.
QString OrderRow::*const members[OrderRow::Columns] = {
    nullptr,             &OrderRow::dept,       &OrderRow::code,     &OrderRow::description, &OrderRow::qty,
    &OrderRow::amount,   &OrderRow::section,    &OrderRow::stat,     &OrderRow::remarks,     &OrderRow::list,
    &OrderRow::string,   &OrderRow::index,      &OrderRow::specimen, &OrderRow::transplant,  &OrderRow::dialysis,
    &OrderRow::amPickUp, &OrderRow::portable,   &OrderRow::reason,   &OrderRow::doctorText,  &OrderRow::onCall,
    &OrderRow::supervisor, &OrderRow::supervisorReason,
};

} // namespace

QString &OrderRow::operator[](Column column)
{
    return this->*members[column];
}

const QString &OrderRow::operator[](Column column) const
{
    return this->*members[column];
}

void layOutOrdersGrid(controls::FlexGrid &grid, bool showAmount)
{
    // Redrawing is switched off during the layout steps and switched back on at the end.
    grid.setRedraw(false);
    grid.Clear();
    grid.setRows(2);
    // The headings name columns 0 to 14; the columns after them have none.
    grid.setFormatString(QStringLiteral(" |<DEPT|<CODE|<DESCRIPTION                                      |QTY|<AMOUNT|<SECTION"
                                        "|STAT|<REMARKS|LIST|STRING|INDEX|SPECIMEN|TRANSPLANT|DIALYSIS"));
    grid.setCols(OrderRow::Columns);
    const int width = forms::pixelsToTwips(grid.width());
    // For example, a grid 13000 twips wide gives narrow columns of 13000 / 13 + 500 = 1500.
    const int narrow = static_cast<int>(std::lround(width / 13.0 + 500));
    grid.setColWidth(0, 1);
    for (int column : {OrderRow::Dept, OrderRow::Code, OrderRow::Qty, OrderRow::Section, OrderRow::Stat})
        grid.setColWidth(column, narrow);
    // This depends on column 0 having just been set to 1, so DESCRIPTION is 4001 wide.
    grid.setColWidth(OrderRow::Description, grid.ColWidth(0) + 4000);
    // A width of 0 hides AMOUNT when amounts are not shown.
    grid.setColWidth(OrderRow::Amount, showAmount ? narrow : 0);
    grid.setColWidth(OrderRow::Remarks, static_cast<int>(std::lround(width / 13.0 + 3000)));
    // LIST to REASON hold bookkeeping and request details, so they are given a width of 0.
    for (int column = OrderRow::List; column <= OrderRow::Reason; ++column)
        grid.setColWidth(column, 0);
    for (int column : {OrderRow::Supervisor, OrderRow::SupervisorReason})
        grid.setColWidth(column, 0);
    grid.setRedraw(true);
}

OrderRow readOrderRow(const controls::FlexGrid &grid, int row)
{
    OrderRow order;
    for (int column = OrderRow::Dept; column < OrderRow::Columns; ++column)
        order[OrderRow::Column(column)] = grid.TextMatrix(row, column);
    return order;
}

void writeOrderRow(controls::FlexGrid &grid, int row, const OrderRow &order)
{
    for (int column = OrderRow::Dept; column < OrderRow::Columns; ++column)
        grid.setTextMatrix(row, column, order[OrderRow::Column(column)]);
}

int addOrderRow(controls::FlexGrid &grid, const OrderRow &order)
{
    int row = 1;
    // Row 1 is reused only when its DEPT is empty, which is the writers' test for an empty grid.
    if (!grid.TextMatrix(1, OrderRow::Dept).isEmpty()) {
        grid.setRows(grid.Rows() + 1);
        row = grid.Rows() - 1;
    }
    writeOrderRow(grid, row, order);
    return row;
}

void removeOrderRow(controls::FlexGrid &grid, int row)
{
    if (grid.Rows() > 2) {
        grid.RemoveItem(row);
        return;
    }
    // Columns up to LastEmptied are cleared; the columns after it are left as they are, apart from
    // the approval pair.
    for (int column = OrderRow::Dept; column <= OrderRow::LastEmptied; ++column)
        grid.setTextMatrix(1, column, QString());
    // The approval is the row's own: it goes with the row.
    for (int column : {OrderRow::Supervisor, OrderRow::SupervisorReason})
        grid.setTextMatrix(1, column, QString());
}

int findOrderRow(const controls::FlexGrid &grid, const QString &department, const QString &code)
{
    const QString wantedCode = Trim(code);
    const QString wantedDepartment = Trim(department);
    // An empty code returns 0, so the empty row 1 is never reported as holding an order.
    if (wantedCode.isEmpty())
        return 0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (Trim(grid.TextMatrix(row, OrderRow::Code)) == wantedCode && Trim(grid.TextMatrix(row, OrderRow::Dept)) == wantedDepartment)
            return row;
    return 0;
}

bool isOrdersGridEmpty(const controls::FlexGrid &grid, int column)
{
    return grid.Rows() == 2 && grid.TextMatrix(1, column).isEmpty();
}

int orderCount(const controls::FlexGrid &grid)
{
    // For example, 4 grid rows mean 3 orders; an emptied row 1 in a 2-row grid counts as 0.
    return isOrdersGridEmpty(grid) ? 0 : grid.Rows() - 1;
}

} // namespace caretide
