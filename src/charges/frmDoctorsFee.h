#pragma once

#include "platform/compat/Money.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"

namespace caretide {

// The picker of one doctor's professional fees: the nurse chooses the fee line to charge, and the caller
// takes its amount from SelectedDoctorFee.
class frmDoctorsFee : public forms::FormOf<frmDoctorsFee> {
public:
    frmDoctorsFee() : FormOf("frmDoctorsFee") {}

    // Set by the caller before SearchRecord and the showing.
    QString DoctorCode;
    QString DoctorName;
    // The amount of the fee chosen at this showing; zero when the nurse left without a choice.
    Money SelectedDoctorFee;

    // Whether the doctor has any fee in force (active, above zero). Does not load the window.
    bool SearchRecord() const;

    controls::Label *lblDoctor = nullptr;
    controls::FlexGrid *mshFlexDoctorsFee = nullptr;
    controls::Frame *fraMessage = nullptr;
    controls::Label *lblMsg = nullptr;

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;

private:
    void Load_DoctorFees();
    void mshFlexDoctorsFee_DblClick();
    void mshFlexDoctorsFee_KeyPress(int &KeyAscii);
    void Choose_Fee();
};

} // namespace caretide
