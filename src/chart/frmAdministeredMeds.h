#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

class ChangedMeanwhile;

namespace controls {
class FlexGrid;
}

// The medicines issued to the chart open in the main window, and the doses given of them: the nurse
// chooses a medicine line, sees its issues and the pharmacy's lines of each, records a dose, corrects
// the quantity the patient handed over and the doctor's order date, declares what is left unused or
// goes home, and prints the medication sheet.
class frmAdministeredMeds : public forms::FormOf<frmAdministeredMeds> {
public:
    frmAdministeredMeds() : FormOf("frmAdministeredMeds") {}

    // The chosen line; they survive the window, and the next line choice clears them.
    QString strIDNum;           // the admission the line was chosen for
    QString strItemCode;        // the line's medicine
    QString strRequestNum;      // the line's own number
    QString strTransRequestNum; // the request number of the chosen issue of the medicine

    controls::Frame *fraMedicines = nullptr;
    controls::FlexGrid *mshFlexList = nullptr;
    controls::TabControl *tabAdministered = nullptr;
    controls::Frame *fraTransactions = nullptr;
    controls::FlexGrid *mshflexMeds = nullptr;
    controls::Frame *fraTransactionDetails = nullptr;
    controls::FlexGrid *mshFlexTrans = nullptr;

    controls::Frame *fraUnusedMeds = nullptr;
    controls::CheckBox *chkUnusedEntry = nullptr;
    controls::TextBox *txtUnused = nullptr;
    controls::CommandButton *cmdUpdateUnusedMeds = nullptr;

    controls::Frame *Frame1 = nullptr;
    std::vector<controls::Label *> lblHeading; // "Drug Name:", "Qty. Posted", "Qty. Administered:"
    std::vector<controls::Label *> lblMed;     // 4 request number (hidden), 5 name, 6 posted, 7 administered
    controls::Frame *fraFromPx = nullptr;
    controls::CheckBox *chkFromPx = nullptr;
    controls::TextBox *txtRecievedFromPx = nullptr;
    controls::Frame *fraOrder = nullptr;
    controls::CheckBox *chkOrder = nullptr;
    controls::DTPicker *dtpOrder = nullptr;
    controls::CommandButton *cmdPrintMedsSheet = nullptr;
    controls::CommandButton *cmdUpdate = nullptr;

    controls::Frame *fraDetails = nullptr;
    controls::FlexGrid *mshflexDetails = nullptr;
    controls::Frame *fraEntry = nullptr;
    std::vector<controls::Label *> lblEntry; // "Date/Time Administered:", "Qty:"
    controls::DTPicker *dtpADM = nullptr;
    controls::TextBox *txtQuantity = nullptr;
    std::vector<controls::CommandButton *> cmdOption; // 0 "&Save", 1 "&Close"
    std::vector<controls::Label *> lblInfo;           // 1 "Administered By:", 2 the picked user (both hidden)
    controls::CommandButton *cmdUserSearch = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;

    void Init_MedicineGrids();
    void Load_PatientMedicines();
    void Load_AdministeredPerItem();
    void Load_AdministeredDetails();

protected:
    void build(QWidget *window) override;

private:
    void mshFlexList_Click();
    void mshflexMeds_Click();
    void tabAdministered_Click(int PreviousTab);
    void cmdOption_Click(int Index);
    void chkFromPx_Click();
    void chkOrder_Click();
    void cmdUpdate_Click();
    void chkUnusedEntry_Click();
    void cmdUpdateUnusedMeds_Click();
    void cmdPrintMedsSheet_Click();
    void cmdUserSearch_Click();
    void txtQuantity_KeyPress(int &KeyAscii);
    void txtUnused_KeyPress(int &KeyAscii);

    void Save_AdministeredDose();
    void showLineColours(controls::FlexGrid *grid, int chosen);
    void followTickBoxes();
    bool lineChosen() const;
    // Another terminal changed the line: the nurse is told, everything is read again and the line is
    // chosen again, so the window shows what is true now.
    void reloadAfterChange(const ChangedMeanwhile &change, const QString &requestNum);

    // The row of the medicine list chosen last; 0 until a line is chosen after the window last opened.
    // The unused quantity is declared on this line, wherever the list's current row has moved since.
    int m_chosenRow = 0;
};

} // namespace caretide
