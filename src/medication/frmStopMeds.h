#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <map>
#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
}

// "List of Medicines for Unit Dose" of the admission in the main window's header: the pharmacy's
// unit-dose lines, each continued ("YES") or discontinued ("NO"). The nurse toggles a line with a
// double-click or Enter, or sets them all at once; "&Save" asks who decides and sends every line back in
// one transaction, so that a failure leaves every line as it was, and only while no line was decided at
// another terminal since it was read. Every opening reads the lines afresh.
//
// Columns, as the list gives them from column 0: 1 the line's key, 5 "YES"/"NO"; the others are the
// server's, only shown.
class frmStopMeds : public forms::FormOf<frmStopMeds> {
public:
    frmStopMeds() : FormOf("frmStopMeds") {}

    enum Column : int { KeyCol = 1, ContinueCol = 5 };

    controls::Frame *fraListDosage = nullptr;
    controls::FlexGrid *mshflexMeds = nullptr;
    controls::Label *lblMessage = nullptr;
    std::vector<controls::OptionButton *> optOption;   // 0 "Continue  All", 1 "Discontinue  All"
    std::vector<controls::CommandButton *> cmdOption;  // 0 "&Save", 1 "&Close"

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int &KeyAscii) override;

    void mshflexMeds_DblClick();
    void optOption_Click(int Index);
    void cmdOption_Click(int Index);
    // Sends every line as the grid shows it, for strValidUserID; false when it failed, which the nurse
    // is told, and nothing of it stays.
    bool Send_UnitDose();

protected:
    void build(QWidget *window) override;

private:
    // Each line's flag as read at the last loading (key -> "YES"/"NO"): a save sends the lines only while
    // no other terminal has changed them since.
    std::map<QString, QString> m_readFlags;
};

} // namespace caretide
