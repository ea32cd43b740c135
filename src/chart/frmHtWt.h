#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

// "Height and Weight Entry": corrects the height and weight of the admission in the main window's
// header, after a validation, and logs the change at the station.
class frmHtWt : public forms::FormOf<frmHtWt> {
public:
    frmHtWt() : FormOf("frmHtWt") {}

    std::vector<controls::TextBox *> txtHeight;       // (0) the weight in kg, (1) the height in cm
    std::vector<controls::Label *> lblMeasure;        // (0) the weight's caption, (1) the height's
    std::vector<controls::CommandButton *> cmdOption; // (0) "&Save", (1) "&Close"

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void cmdOption_Click(int Index);
    void txtHeight_KeyPress(int Index, int &KeyAscii);

protected:
    void build(QWidget *window) override;

private:
    void Save_HeightWeight();

    // The values the header showed when the window opened, for the station log.
    QString m_oldHeight;
    QString m_oldWeight;
};

} // namespace caretide
