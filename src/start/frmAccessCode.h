#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// The administrator lock in front of the rights editor (Mode 0) and the station control panel (Mode 1):
// it opens only for the administrators' access code typed by a user of the administrators' department.
class frmAccessCode : public forms::FormOf<frmAccessCode> {
public:
    frmAccessCode() : FormOf("frmAccessCode") {}

    // Which window the lock opens; set by the caller before showing it. 0 until set.
    void setMode(short mode) { m_Mode = mode; }
    short Mode() const { return m_Mode; }

    controls::Label *lblTitle = nullptr;
    controls::Label *lblPrompt = nullptr;
    controls::TextBox *txtAccessCode = nullptr;

    void Form_KeyPress(int &KeyAscii) override;

protected:
    void build(QWidget *window) override;

private:
    void txtAccessCode_KeyPress(int &KeyAscii);
    bool Check_AccessCode() const;

    short m_Mode = 0;
};

} // namespace caretide
