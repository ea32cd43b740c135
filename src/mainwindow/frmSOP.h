#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class FlexGrid;
}

// "Standard Operating Procedure": the hospital's procedures, listed by title and code and narrowed by
// the search box at each keystroke; "&SELECT" shows the chosen one whole.
class frmSOP : public forms::FormOf<frmSOP> {
public:
    frmSOP() : FormOf("frmSOP") {}

    controls::Frame *frameHeader = nullptr;
    controls::Label *lblTitle = nullptr;
    controls::Label *shpSearch = nullptr; // the white outline of the search box
    controls::Picture *picSearch = nullptr;
    controls::TextBox *txtSearch = nullptr;
    controls::FlexGrid *grid1 = nullptr;
    controls::CommandButton *cmdSelect = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;
    // Reloads the list for the text in the search box.
    void Load_SOP();

protected:
    void build(QWidget *window) override;

private:
    void Init_SOPGrid();
    void txtSearch_KeyDown(int &KeyCode, int Shift);
    void cmdSelect_Click();

    QString m_searchText; // the last text searched for
};

} // namespace caretide
