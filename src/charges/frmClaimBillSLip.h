#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"

namespace caretide {

// The station's bill claim slips waiting to be printed: a double-click on one asks who prints it, prints
// it and marks it printed by that nurse.
class frmClaimBillSLip : public forms::FormOf<frmClaimBillSLip> {
public:
    frmClaimBillSLip() : FormOf("frmClaimBillSLip") {}

    controls::Label *lblInfo = nullptr;
    std::vector<controls::Picture *> imgLegend;
    controls::FlexGrid *mshflexClaimBillSlip = nullptr;
    controls::Label *lblNote = nullptr;
    std::vector<controls::Picture *> imgOption;
    std::vector<controls::Label *> lblExit;

    void Form_Load() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;

private:
    void Load_ClaimSlips();
    void mshflexClaimBillSlip_DblClick();
    void lblExit_Click(int Index);
    void imgLegend_Click();
};

} // namespace caretide
