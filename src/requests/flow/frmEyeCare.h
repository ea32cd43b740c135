#pragma once

#include "common/EntryGridEditor.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
} // namespace controls

// "Ear Care Center and Eye Care Request Entry": the requests of the chart's patient to the ear care
// center ("HC") and the eye care center ("EC"), one item per row of the entry grid, looked up in the
// department's catalogue and priced by the rate class of the patient's room. "&Save" asks for the
// requesting doctor and writes every row to the station log book in one transaction; the departments
// take their requests from there.
//
// The entry grid's columns: 0 #, 1 Dept., 2 Code, 3 Item Description, 4 Dosage (hidden, empty),
// 5 Qty, 6 Amount (hidden), 7 Remarks, 8 the unit price of the rate class (hidden).
class frmEyeCare : public forms::FormOf<frmEyeCare> {
public:
    frmEyeCare();

    enum Column : int {
        NumberCol = 0,
        DeptCol,
        CodeCol,
        DescriptionCol,
        DosageCol,
        QtyCol,
        AmountCol,
        RemarksCol,
        UnitPriceCol,
    };

    // The entry grid's editor and its tables (entry-box lengths, digits-only and exempt columns, the
    // row counter).
    EntryGridEditor Editor;

    controls::FlexGrid *mshflexEntry = nullptr;
    controls::TextBox *txtEntry = nullptr;
    controls::Label *lblMessage = nullptr;
    std::vector<controls::CommandButton *> cmdMedOption; // (0) "&Save", (1) "&Close", (2) "&Delete"

    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;

    void PutTextBox(int Col, int Row) { Editor.PutTextBox(Col, Row); }
    bool ExcemptCol(int Col) const { return Editor.ExcemptCol(Col); }
    bool CompleteRow(int Row) const { return Editor.CompleteRow(Row); }
    void AddRow(int Row) { Editor.AddRow(Row); }
    void DeleteRow(int Row) { Editor.DeleteRow(Row); }
    bool Check_Code(const QString &Code) const { return Editor.Check_Code(Code); }
    bool QualifiedRow(int Row) const { return Editor.QualifiedRow(Row); }

    void cmdMedOption_Click(int Index);

protected:
    void build(QWidget *window) override;

private:
    void txtEntry_KeyDown(int &KeyCode, int Shift);
    void Entry_KeyDown(int KeyCode);
    // The Enter action of each column; false when it refused and the box stays as it is.
    bool Enter_Department();
    bool Enter_Item();
    bool Enter_Quantity();
    // A complete row gets the next row below it; then the box moves on.
    void Complete_Enter(int Col);
    // Empties the item's columns of the current row (code, description, quantity, amount, unit price).
    void Clear_Item(int Row);
    void Save_Requests();
    // The first row with an item chosen that is not complete; 0 when there is none.
    int IncompleteRow() const;
};

} // namespace caretide
