#pragma once

#include "platform/controls/CommonControls.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"

namespace caretide {

// "NURSE STATION PACKAGES": the nurse picks a package, looks over its items, marks those not used and
// accepts it; every item still marked selected becomes a line of the charge entry grid, priced from the
// package and tagged with its code, and the items marked un-used are handed to the charge window's
// package grid so the save records them. Modal; the charge window sets SourceGrid, PackageGrid and
// SourceRowCount before every showing.
//
// The item list's columns: 1 the mark's picture, 2 item code, 3 department, 4 description, 5 quantity,
// 6 amount of the whole item line, 7 stock location (hidden), 8 the mark (hidden): "1" selected, "2"
// un-used, anything else neither.
class frmListPackage : public forms::FormOf<frmListPackage> {
public:
    frmListPackage() : FormOf("frmListPackage") {}

    // The charge entry grid "Accept " writes into (17 columns), the hidden grid of package item lines
    // the un-used items go to, and the entry's row counter, which the lines written continue.
    controls::FlexGrid *SourceGrid = nullptr;
    controls::FlexGrid *PackageGrid = nullptr;
    int *SourceRowCount = nullptr;

    controls::Label *lblTitle = nullptr;
    controls::Label *lblHeading = nullptr;
    controls::FlexGrid *mshflexPackage = nullptr;
    controls::FlexGrid *mshflexPackageItems = nullptr;
    std::vector<controls::Label *> lblInfo; // 1 description, 2 gross, 3 code of the chosen package
    std::vector<controls::Label *> lblLegend; // 0 "Guideline:", 1 the guideline, 2 "LEGEND:", 3 and 4 the marks
    std::vector<controls::Picture *> imgLegend; // 1 Exit, 2 the selected mark, 0 the un-used mark
    std::vector<controls::CommandButton *> cmdOption; // 0 Close, 1 Accept
    controls::ImageList *ImageList1 = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;

private:
    void mshflexPackage_Click();
    void mshflexPackageItems_Click();
    void cmdOption_Click(int Index);
    void imgLegend_Click(int Index);
    void Load_PackageItems(const QString &PackageCode);
    bool No_ItemSelected() const;
    bool Check_Items(const QString &PackageCode);
    void Accept_Package();
    void Keep_UnusedItems(const QString &PackageCode);
    void Paint_ItemRow(int Row);

    bool m_hasRows = false;   // the last read returned rows
    int m_packageRow = 0;     // the package row chosen last
};

} // namespace caretide
