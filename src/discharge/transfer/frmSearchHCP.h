#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class FlexGrid;
}
namespace db {
class Recordset;
}

// The grids of home-care-plan templates: the title and status shown, the code CodeWidth twips wide and
// the five texts hidden. Laying out clears the grid to its heading; binding shows the rows, if any.
void layOutTemplateGrid(controls::FlexGrid &Grid, int CodeWidth);
void bindTemplateRows(controls::FlexGrid &Grid, const db::Recordset &Rows, int CodeWidth);

// "Search Home Care Plan": the station's templates in use whose title begins with the text typed in the
// home care plan's search box; a double-click copies the chosen one into the plan.
class frmSearchHCP : public forms::FormOf<frmSearchHCP> {
public:
    frmSearchHCP() : FormOf("frmSearchHCP") {}

    controls::Label *lblTitle = nullptr;
    controls::TextBox *txtSearchStr = nullptr;
    controls::CommandButton *cmdCancel = nullptr;
    controls::Frame *fraRecords = nullptr;
    controls::FlexGrid *grdDispWindow = nullptr;
    controls::Label *lblCount = nullptr;
    controls::Label *lblTip = nullptr;

    void Form_Load() override;

    void grdDispWindow_DblClick();
    void cmdCancel_Click();
    void txtSearchStr_KeyPress(int &KeyAscii);

protected:
    void build(QWidget *window) override;

private:
    void Search_HCP();
};

} // namespace caretide
