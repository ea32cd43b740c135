// Sending the orders list to the departments.
#include "mainwindow/frmFinal.h"

#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"

namespace caretide {

void frmFinal::cmdSave_Click()
{
    if (mshflexOrders->TextMatrix(1, 1).isEmpty()) {
        MsgBox(QStringLiteral("No data to save! Please enter your requests."), vbInformation, QStringLiteral("Notification!"));
        return;
    }
    // For now: the orders are sent here once the sending of requests exists; until then they stay in
    // the grid.
}

} // namespace caretide
