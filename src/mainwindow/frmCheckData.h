#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

// "Please Enter the Missing Information": the admitting diagnosis, the chief complaint and the diet of
// the admission in the main window's header, saved together. When the window closes by its buttons the
// chart menu's "Adm. Diagnosis" button goes on blinking while the diagnosis or the complaint is missing,
// and stops once both are there.
class frmCheckData : public forms::FormOf<frmCheckData> {
public:
    frmCheckData() : FormOf("frmCheckData") {}

    std::vector<controls::Frame *> fraEntry;      // (0) "Admitting Diagnosis", (1) "Chief Complaints"
    std::vector<controls::TextArea *> txtEntry;   // (0) admitting diagnosis, (1) chief complaint
    controls::Frame *fraDiet = nullptr;
    std::vector<controls::TextBox *> txtDiet;     // (0) the diet's name, (1) its code (hidden)
    controls::CommandButton *cmdDiet = nullptr;
    std::vector<controls::CommandButton *> cmdOption; // (0) "&Save", (1) "&Close"

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;

protected:
    void build(QWidget *window) override;

private:
    bool Choose_Diet();
    void txtDiet_KeyPress(int &KeyAscii);
    void cmdOption_Click(int Index);
    void Save_Entry();
    void Close_Entry();
    bool entryChanged();
    void Set_Blink();

    QString m_matchedDiet; // the name of the diet whose code is held

    // What the save writes back whole, as stored: the window writes only over it as it opened on it.
    struct StoredEntries {
        QString admittingDiagnosis, chiefComplaint;
        QString dietName, dietId;
        bool operator==(const StoredEntries &other) const
        {
            return admittingDiagnosis == other.admittingDiagnosis && chiefComplaint == other.chiefComplaint && dietId == other.dietId;
        }
    };
    StoredEntries m_entriesRead;
    static StoredEntries storedEntries(const QString &idNum);
};

} // namespace caretide
