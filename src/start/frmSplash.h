#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/Timer.h"
#include "platform/forms/Form.h"

namespace caretide {

// The splash window: a picture for one second while the program starts.
class frmSplash : public forms::FormOf<frmSplash> {
public:
    frmSplash() : FormOf("frmSplash") {}

    controls::Timer *Timer1 = nullptr;
    controls::Picture *imgSplash = nullptr;
    controls::Label *lblFooter = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    void Timer1_Timer();
};

} // namespace caretide
