#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Charge Slip Sequence Number": shows a station's next charge-slip number and sets it. A user of all
// stations may pick another station with the search picture (which commits at once). Enter in the number
// or "Save" commits: a number already used as a reference is moved past, the station's counter is set
// (a station without one gets it) and the number is shown. Nothing in the program opens it yet; it is
// kept for the hospital's maintenance.
class frmChargeSlipVerification : public forms::FormOf<frmChargeSlipVerification> {
public:
    frmChargeSlipVerification() : FormOf("frmChargeSlipVerification") {}

    controls::Label *lblheading = nullptr;
    std::vector<controls::Label *> lblInfo;
    controls::TextBox *txtChargeSlip = nullptr;
    std::vector<controls::Label *> lblStation;
    controls::Picture *imgSearch = nullptr;
    std::vector<controls::Picture *> imgLegend;
    std::vector<controls::Picture *> imgOption;
    std::vector<controls::Label *> lblExit;

    void Form_Activate() override;
    void Form_KeyPress(int &KeyAscii) override;

    // Commits the number in the box for the station shown; False (nothing changed) for a box that holds
    // no number above 0 or a failing statement, each said to the nurse.
    bool Save_NextChargeSlip();

protected:
    void build(QWidget *window) override;

private:
    void Show_Counter(const QString &station);
    void imgSearch_Click();
    void txtChargeSlip_KeyPress(int &KeyAscii);
    void lblExit_Click(int Index);
};

} // namespace caretide
