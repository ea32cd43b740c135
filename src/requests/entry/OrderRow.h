#pragma once

#include <QString>

namespace caretide::controls {
class FlexGrid;
}

namespace caretide {

// One row of the main window's orders list `mshflexOrders`: an examination chosen for the open chart and
// not sent yet. Every cell is text. Row 0 is the heading; the grid never has fewer than 2 rows, and an
// empty orders list is 2 rows whose row 1 is empty.
//
// Writing: the examination goes into row 1 when row 1's DEPT is empty, else into a row appended at the
// end (addOrderRow). Removing: a removal that would leave no data row empties row 1 instead, columns 1 to
// 16 and the approval; REASON, DOCTOR and ONCALL keep their text until the next writer overwrites them
// (removeOrderRow).
//
// A row entered under a supervisor's STAT bypass of a department's cash basis carries that approval in two
// hidden columns of its own, so that the approval goes with the row: deleted with it, never lent to a row
// added later nor to another patient's orders.
struct OrderRow {
    enum Column : int {
        Dept = 1,   // two-letter department code
        Code,       // examination code
        Description,
        Qty,
        Amount,     // price text
        Section,    // laboratory section; empty for the other departments
        Stat,       // "Y" or "N" (empty from the audiometry list)
        Remarks,
        List,       // the name of the list the row came from; empty for rows typed in the request entry
        String,     // that list's whole line as it was when ticked
        Index,      // the line's position in its list, from 0
        Specimen,
        Transplant,
        Dialysis,
        AMPickUp,   // "1" or "0"
        Portable,   // "1" or "0"
        Reason,     // reason for the procedure
        DoctorText, // requesting-doctor text
        OnCall,
        Supervisor,       // the supervisor who approved the STAT bypass; empty for an ordinary request
        SupervisorReason, // the reason the supervisor dialog gave for it
    };
    static constexpr int Columns = 22;
    // The last column that emptying the only row clears.
    static constexpr int LastEmptied = Portable;

    QString dept, code, description, qty, amount, section, stat, remarks, list, string, index, specimen,
        transplant, dialysis, amPickUp, portable, reason, doctorText, onCall, supervisor, supervisorReason;

    // The cell of one column.
    QString &operator[](Column column);
    const QString &operator[](Column column) const;
};

// The grid's heading row and column widths: twips, with the grid's own width W as it stands; AMOUNT shows
// only when showAmount is on.
void layOutOrdersGrid(controls::FlexGrid &grid, bool showAmount);

OrderRow readOrderRow(const controls::FlexGrid &grid, int row);
void writeOrderRow(controls::FlexGrid &grid, int row, const OrderRow &order);
// Writes the order by the writing rule; returns the row it went into.
int addOrderRow(controls::FlexGrid &grid, const OrderRow &order);
// Takes the row out by the removal rule.
void removeOrderRow(controls::FlexGrid &grid, int row);
// The first row that holds this department's examination (both compared trimmed), 0 when none does: the
// same code may stand for another examination in another department.
int findOrderRow(const controls::FlexGrid &grid, const QString &department, const QString &code);
// Whether the grid holds no order: 2 rows and row 1's column holds nothing (the counter tests CODE, the
// writers DEPT).
bool isOrdersGridEmpty(const controls::FlexGrid &grid, int column = OrderRow::Code);
// The number of orders the counter shows.
int orderCount(const controls::FlexGrid &grid);

} // namespace caretide
