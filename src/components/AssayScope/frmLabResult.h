#pragma once

#include "components/AssayScope/LabResultData.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <functional>

namespace caretide::controls {
class FlexGrid;
}

namespace caretide::AssayScope {

class AssayWindow;

// The laboratory result viewer's window: the patient, the charge slip and the result, section by section,
// each test with its value, unit, normal values and flag (values out of range in red).
class frmLabResult : public forms::FormOf<frmLabResult> {
public:
    frmLabResult() : FormOf("frmLabResult") {}

    // Set by the component before it shows the window.
    const AssayWindow *Viewer = nullptr;
    std::vector<LabResultLine> Lines;
    std::function<void()> Print; // prints the result shown; tells why when it can't

    std::vector<controls::Label *> lblCaption; // (0) to (7)
    std::vector<controls::Label *> lblValue;   // (0) to (7), beside their captions
    controls::FlexGrid *grdResult = nullptr;
    controls::CommandButton *cmdPrint = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    void Fill_Result();
};

} // namespace caretide::AssayScope
