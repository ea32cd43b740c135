#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Enter Requesting Doctor": asks which doctor requested what is about to be sent, proposing the chart's
// first attending doctor. It closes only with a code and a name (code "0" with a name typed by hand),
// handed back in strReqDoctorCode and strReqDoctorName.
class frmRequestingDoctor : public forms::FormOf<frmRequestingDoctor> {
public:
    frmRequestingDoctor() : FormOf("frmRequestingDoctor") {}

    controls::Label *Label1 = nullptr;
    controls::Label *Label2 = nullptr;
    std::vector<controls::TextBox *> txtRequestingDoctor; // 0 the name, 1 the code
    controls::CommandButton *cmdReqDoc = nullptr;
    controls::CommandButton *cmdOption = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;

private:
    enum class CodeCheck { Passed, Refused, NameMissing };
    CodeCheck Check_DoctorCode();
    void Show_FoundDoctor();
    void txtRequestingDoctor_KeyPress(int Index, int &KeyAscii);
    void txtRequestingDoctor_Validate(bool &Cancel);
    void cmdReqDoc_Click();
    void cmdOption_Click();

    bool m_checking = false;
};

} // namespace caretide
