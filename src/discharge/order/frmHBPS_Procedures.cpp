// The discharge order's operation procedures: the procedures billing has posted to the account.
#include "discharge/order/frmHBPS.h"

#include "components/TermFind/TermDialog.h"
#include "mainwindow/ChartState.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/VbConstants.h"
#include "start/modStart.h"

namespace caretide {

QString frmHBPS::postedProceduresAdmission() const { return loadedChart().idNum; }

// Tagging a new first case rate asks the attending doctor's fee anew.
void frmHBPS::firstCaseRateTagged() { mshflxPF->setTextMatrix(1, 2, QString()); }

void frmHBPS::caseRatePopupClosed() { txtEntry->setVisible(false); }

// The operating-room item search of the box laid over a procedure cell. Nothing in the window shows the
// box, so it stays unreachable, as the buttons cmdEdit stay without action.
void frmHBPS::txtOREntry_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != vbKeyReturn) {
        Clear_ProcedureRow();
        return;
    }
    objTermDialog->OtherSectionID = QStringLiteral("OR");
    objTermDialog->SearchMode = true;
    if (objTermDialog->SearchListing(txtOREntry->Text(), 21)) {
        flxRVS->setTextMatrix(flxRVS->Row(), 0, objTermDialog->OtherRevenueRecord().ResultCode);
        flxRVS->setTextMatrix(flxRVS->Row(), 1, objTermDialog->OtherRevenueRecord().OtherRevenue);
        txtOREntry->setVisible(false);
        if (flxRVS->Row() == flxRVS->Rows() - 1)
            flxRVS->setRows(flxRVS->Rows() + 1);
    } else {
        Clear_ProcedureRow();
    }
}

void frmHBPS::Clear_ProcedureRow()
{
    for (int col = 0; col <= 5; ++col)
        flxRVS->setTextMatrix(flxRVS->Row(), col, QString());
}

} // namespace caretide
