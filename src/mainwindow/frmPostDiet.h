#pragma once

#include "mainwindow/admissionentries_data.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <optional>
#include <vector>

namespace caretide {

// "Post New Diet": the nurse orders a new diet for the patient in the main window's header, picked from
// the diet catalogue, with its remarks and an extra meal, and saves it after a validation. The diet and
// its station log entry are written together or not at all.
class frmPostDiet : public forms::FormOf<frmPostDiet> {
public:
    frmPostDiet() : FormOf("frmPostDiet") {}

    controls::Label *Label1 = nullptr;
    controls::TextBox *txtOldDiet = nullptr;
    controls::Label *Label2 = nullptr;
    controls::TextBox *txtNewDiet = nullptr;
    controls::CommandButton *cmdSearchDiet = nullptr;
    controls::Label *Label4 = nullptr;
    controls::TextArea *txtRemarks = nullptr;
    controls::CheckBox *chkExtraMeal = nullptr;
    controls::TextBox *txtDietCode = nullptr; // the code to post; hidden
    std::vector<controls::CommandButton *> Command1; // (0) "&Save", (1) "&Close"

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;

private:
    bool Load_CurrentDiet();
    void Choose_Diet(const QString &text);
    void cmdSearchDiet_Click();
    void txtNewDiet_KeyPress(int &KeyAscii);
    void Command1_Click(int Index);
    void Save_Diet();

    QString m_oldRemarks; // the remarks as the window opened with them, for the log
    QString m_chosenDiet; // the name of the diet last chosen
    // The admission's diet as the window read it, which a posting replaces: only while it still stands.
    std::optional<CurrentDiet> m_dietRead;
};

} // namespace caretide
