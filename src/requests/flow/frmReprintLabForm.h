#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
}

// "List of Posted Laboratory Exams": the laboratory examinations charged to the chart's admission from
// this station; the nurse chooses one and reprints the request form of its charge slip.
class frmReprintLabForm : public forms::FormOf<frmReprintLabForm> {
public:
    frmReprintLabForm() : FormOf("frmReprintLabForm") {}

    controls::FlexGrid *mshflexLabList = nullptr;
    std::vector<controls::CommandButton *> cmdOption; // (0) "Reprint Request Form", (1) "Close"

    void Form_Load() override;
    void Reprint_LabRequestForm();

protected:
    void build(QWidget *window) override;

private:
    void cmdOption_Click(int Index);
};

} // namespace caretide
