#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class FlexGrid;
}

// "List of Medicines for Unit Dose" of the admission in the main window's header, in which the nurse
// continues or stops each unit-dose medicine. For now it shows the patient and an empty list; the list
// and its decisions come with the unit-dose work.
class frmStopMeds : public forms::FormOf<frmStopMeds> {
public:
    frmStopMeds() : FormOf("frmStopMeds") {}

    controls::Label *lblPatient = nullptr;
    controls::FlexGrid *mshflexMeds = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
