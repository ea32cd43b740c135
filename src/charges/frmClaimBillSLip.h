#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"

#include <map>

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

    // The admissions whose slips this opening marked printed, with the nurse it marked them for: they
    // may be printed again from here; any other slip only while it still waits.
    std::map<QString, QString> m_markedHere;
};

} // namespace caretide
