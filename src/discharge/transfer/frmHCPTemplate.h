#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <QStringList>
#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
}

// "Home Care Plan": the station's home-care-plan templates, in use or not. One is shown read-only from
// the list; "&AddNew" and "&Edit" open the boxes and "&Save" stores the template under a validated user.
class frmHCPTemplate : public forms::FormOf<frmHCPTemplate> {
public:
    frmHCPTemplate() : FormOf("frmHCPTemplate") {}

    controls::FlexGrid *MSHFlexBuild = nullptr;
    controls::Frame *fraDetails = nullptr;
    // 0 title, 1 activity level, 2 diet instructions, 3 other considerations, 4 what to observe,
    // 5 treatments, 6 code (never open for typing).
    std::vector<controls::TextArea *> txtHCP;
    controls::CheckBox *chkStatus = nullptr;
    controls::CommandButton *btnAdd = nullptr;
    controls::CommandButton *btnEdit = nullptr;
    controls::CommandButton *btnSave = nullptr;
    controls::CommandButton *btnExit = nullptr;

    void Form_Load() override;
    void Load_HCPTemplates();
    void MSHFlexBuild_Click();
    void btnAdd_Click();
    void btnEdit_Click();
    void btnSave_Click();
    void btnExit_Click();
    void txtHCP_KeyPress(int Index, int &KeyAscii);

protected:
    void build(QWidget *window) override;

private:
    void showListing();
    void openBoxes();
    void enableBoxes(bool enabled);
    // The boxes and the status as they stand, to tell whether the nurse changed anything.
    QStringList entry() const;
    // The template being worked on in this opening: each opening (Form_Load) starts it afresh, so that no
    // entry left at the last closing is asked about or written over.
    struct TemplateEntry {
        bool entering = false; // adding or editing
        QStringList atStart;   // the boxes as the adding or editing began
        QStringList shown;     // the chosen template's row as the list showed it: an edit's save writes only over it
    };
    TemplateEntry m_entry;
};

} // namespace caretide
