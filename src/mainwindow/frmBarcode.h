#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class Timer;
}

// "BarCode Entry": a bar-code scanner types a patient's admission number into the box; half a second
// after the last key the number is checked against the station, and a valid one opens that chart in the
// main window, marked as opened by scan. Shown over the main window, whose patient header it empties.
class frmBarcode : public forms::FormOf<frmBarcode> {
public:
    frmBarcode() : FormOf("frmBarcode") {}

    controls::Picture *picLeft = nullptr;
    controls::Label *lblScan = nullptr;
    controls::TextBox *txtIdNum = nullptr;
    controls::Picture *picRight = nullptr;
    controls::Timer *Timer1 = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    void txtIdNum_KeyDown(int &KeyCode, int Shift);
    void Timer1_Timer();
};

} // namespace caretide
