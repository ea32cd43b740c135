#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class FlexGrid;
}

// The station's patients ready for discharge, from which the nurse discharges them. For now an empty
// list that closes; the list and the discharge from it come with their own work.
class frmDischargeComm : public forms::FormOf<frmDischargeComm> {
public:
    frmDischargeComm() : FormOf("frmDischargeComm") {}

    controls::Label *lblTitle = nullptr;
    controls::FlexGrid *mshFlexDcrList = nullptr;
    controls::CommandButton *cmdClose = nullptr;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
