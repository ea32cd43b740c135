#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"

namespace caretide::TermFind {

class SearchList;

// The search list of the hospital's components (codes, diagnoses, drugs): the nurse types letters of a
// code or a name, the list narrows as she types, the arrows move through it, Enter or a double-click
// chooses, Esc gives up.
class frmTermSearch : public forms::FormOf<frmTermSearch> {
public:
    frmTermSearch() : FormOf("frmTermSearch") {}

    // Set by the component before it shows the window: what to list, and the text it starts with.
    const SearchList *List = nullptr;
    QString StartText;
    QString CompanyName;

    // What the nurse chose: empty when she gave up. ChosenRow holds every field of the chosen row, for
    // the lists whose rows a code alone does not tell apart.
    QString ChosenCode;
    QStringList ChosenRow;

    controls::Label *lblSearch = nullptr;
    controls::TextBox *txtSearch = nullptr;
    controls::FlexGrid *grdList = nullptr;
    controls::Label *lblCount = nullptr;
    controls::CommandButton *cmdChoose = nullptr;
    controls::CommandButton *cmdCancel = nullptr;

    void Form_Load() override;
    void Form_Activate() override;

    // Shows the window over the list, seeded with startText; the chosen code, "" when the nurse gave
    // up (ChosenRow then holds the chosen row's fields).
    static QString pick(const SearchList &list, const QString &startText = QString());

protected:
    void build(QWidget *window) override;

private:
    void Arrange();
    void Fill_List();
    void txtSearch_KeyDown(int &KeyCode, int Shift);
    void Choose();
    void cmdCancel_Click();
};

} // namespace caretide::TermFind
