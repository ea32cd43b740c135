#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class FlexGrid;
}

// "LIST Of VERIFIED RESULTS": the station's verified results waiting to be printed. For now it lists
// them and closes; its department tabs and the printing come with the result printing's own work.
class frmAutoPrint : public forms::FormOf<frmAutoPrint> {
public:
    frmAutoPrint() : FormOf("frmAutoPrint") {}

    controls::FlexGrid *grdResults = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
