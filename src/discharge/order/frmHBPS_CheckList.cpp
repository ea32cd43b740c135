// The discharge order's billing checklist.
#include "discharge/order/frmHBPS.h"

#include "platform/controls/FlexGrid.h"
#include "start/HospitalInfo.h"

namespace caretide {

void frmHBPS::Load_BillingCheckList()
{
    Load_HospitalInfo();
    if (!HospitalInfo.IsAllowBillingCheckListEntry) {
        mshFlexCheckList->setEnabled(false);
        return;
    }
    fraCheckList->setEnabled(true);
    mshFlexCheckList->setEnabled(true);
    mshFlexCheckList->Clear();
    mshFlexCheckList->setCols(10);
    mshFlexCheckList->setRows(2);
    const int widths[] = {0, 300, 3400, 0, 0};
    for (int c = 0; c < 5; ++c)
        mshFlexCheckList->setColWidth(c, widths[c]);
    // For now: the admission's checklist items are listed here with the billing checklist.
}

} // namespace caretide
