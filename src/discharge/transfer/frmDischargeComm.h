#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class FlexGrid;
}

// The station's patients ready for discharge, from which the nurse discharges them. For now the list
// alone, which the nurse closes; the discharge from it comes with its own work.
class frmDischargeComm : public forms::FormOf<frmDischargeComm> {
public:
    frmDischargeComm() : FormOf("frmDischargeComm") {}

    controls::Label *lblTitle = nullptr;
    controls::FlexGrid *mshFlexDcrList = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    void Load_PatientsForDischarge();
};

} // namespace caretide
