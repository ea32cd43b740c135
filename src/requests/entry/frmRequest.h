#pragma once

#include "common/EntryGridEditor.h"
#include "platform/compat/Money.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <map>
#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
class PictureButton;
} // namespace controls

// The request entry of one department: the nurse orders several examinations of the laboratory ("LB"),
// x-ray ("XR"), ultrasound ("US") or another department ("MR", "WC", ...) at once, typing each by its
// code or the first letters of its name into the entry grid. Each row is looked up in the department's
// catalogue, priced by the patient's rate class, checked against the rows above, the orders list, the
// pending and processed requests and the laboratory profiles, and given its request details. "&Save"
// copies the rows into the main window's orders list and the profile members into its profile grid;
// nothing is written to the database here. The opener (openRequestEntry) sets the caption, txtDept and
// Department and shows it modally; every opening starts empty.
//
// The entry grid's columns (a RequestEntryRow): 1 CODE, 2 DESCRIPTION, 3 QTY, 4 AMOUNT, 5 SECTION,
// 6 STAT, 7 REMARKS, then columns the nurse does not see: 8 specimen, 9 transplant, 10 dialysis,
// 11 AM pick-up, 12 portable machine, 13 reason, 14 requesting-doctor text, 15 on-call text.
class frmRequest : public forms::FormOf<frmRequest> {
public:
    frmRequest();

    enum Column : int {
        CodeCol = 1,
        DescriptionCol,
        QtyCol,
        AmountCol,
        SectionCol,
        StatCol,
        RemarksCol,
        SpecimenCol,
        TransplantCol,
        DialysisCol,
        AMPickUpCol,
        PortableCol,
        ReasonCol,
        DoctorTextCol,
        OnCallCol,
    };
    static constexpr int EntryCols = 16;

    // The department the entry orders for ("LB", "XR", "US", "MR", ...), set by the opener with txtDept.
    QString Department;

    // The entry grid's editor and its tables (intColMaxLength is the entry-length table, intExemptCols
    // the exempt-column list); they live as long as the window object, and the load sets them afresh.
    EntryGridEditor Editor;

    controls::Frame *fraReq = nullptr;
    controls::FlexGrid *mshflexEntry = nullptr;
    controls::TextBox *txtEntry = nullptr;
    controls::TextBox *txtDept = nullptr;
    controls::FlexGrid *mshflexProfileList = nullptr; // hidden: the members of the profiles entered here
    controls::Label *lblMessage = nullptr;
    std::vector<controls::PictureButton *> cmdOption; // 0 "&Save", 2 "&Delete", 1 "&Close"

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;
    void Form_KeyPress(int &KeyAscii) override;

    void PutTextBox(int Col, int Row);
    bool ExcemptCol(int Col) const;
    bool CompleteRow(int Row) const;
    void AddRow(int Row);
    // F3: takes the row out, with the members of a profile entered on it; the only data row is emptied
    // instead. A row without entries stays. The box then stands on column 1 of the last row.
    void DeleteRow(int Row);
    // True when another row of the grid holds the code.
    bool Check_Code(const QString &Code) const;
    // True when the main window's orders list holds the code for this department.
    bool Check_Code_Exist(const QString &Code) const;
    bool QualifiedRow(int Row) const;

    void cmdOption_Click(int Index);

protected:
    void build(QWidget *window) override;

private:
    // What the code look-up learnt of an examination entered here: its price for the patient's rate
    // class and how many may be ordered. Kept by code, which stands on one row only.
    struct EnteredExam {
        Money unitRate;
        double maxQty = 1;
    };
    std::map<QString, EnteredExam> m_entered;

    // Which columns of the row get no box: QTY gets one only on a laboratory, x-ray or ultrasound row
    // whose examination may be ordered more than once; STAT none under the cash-basis bypass.
    void Set_RowExemptions(int Row);
    void Copy_ProfileList();
    // The first coded row that is not complete (no price or quantity); 0 when every coded row is.
    int IncompleteRow() const;

    // ---- Code entry (frmRequest_Entry.cpp) ----
    void txtEntry_KeyDown(int &KeyCode, int Shift);
    bool Enter_Code();
    bool Enter_Quantity();
    bool Enter_Stat();
    void Complete_Enter(int Col);
    // Empties CODE through AM pick-up of the current row and puts the box back on its code cell, showing
    // BoxText.
    void Clear_Row(const QString &BoxText);
    // The department's maximum quantity of the examination; 1 for the departments that have none.
    double MaxQuantity(const QString &Code) const;
    bool isQuantityDepartment() const;
};

// Opens the request entry for a department, with its caption, as the search buttons and the
// other-departments list do.
void openRequestEntry(const QString &Caption, const QString &Department);

// The largest quantity of an x-ray or an ultrasound examination that may be ordered; 1 when it is unknown.
double Get_XrayMaxQty(const QString &XrayExamID);
double Get_UltraMaxQty(const QString &UltraExamID);

} // namespace caretide
