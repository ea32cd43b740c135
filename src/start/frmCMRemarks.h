#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"

namespace caretide {

// The list of the standard remarks of cancellations and returns; the nurse picks one for the reason of
// a cancellation. The choice is handed back in SelectedRemarks.
class frmCMRemarks : public forms::FormOf<frmCMRemarks> {
public:
    frmCMRemarks() : FormOf("frmCMRemarks") {}

    // The last remark chosen since the program started: leaving the list without a choice keeps it.
    QString SelectedRemarks;
    QString CMRemarks;
    QString CMRemarksID;

    controls::Label *picBand = nullptr;
    controls::Label *lblDoctor = nullptr;
    std::vector<controls::Picture *> imgLegend;
    controls::FlexGrid *mshFlexCMRemarks = nullptr;
    controls::Frame *fraMessage = nullptr;
    controls::Label *lblMessage = nullptr;

    void Form_Load() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;

private:
    void Load_CMRemarks();
    void Choose_Remark();
};

} // namespace caretide
