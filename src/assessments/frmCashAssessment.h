#pragma once

#include "common/EntryGridEditor.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class ListView;
}

// "Assessment Entry": the nurse prices the services, doctors' fees, medicines, supplies and oxygen that a
// patient pays in cash at the cashier; the lines are saved as one assessment under an "NS" number and its
// slip printed. The lower part lists the admission's cash assessments with the cashier's status, from
// which a slip is reprinted or an assessment revoked. Modal and maximized; its one opener
// (frmFinal::Post_Assessment) fills the department list, the hidden station label and the copy of the
// patient header before showing it.
//
// The entry grid's columns: 0 row number (" 1" as loaded and appended), 1 department code ("OX" oxygen,
// "MD" a doctor), 2 item code, 3 description, 4 quantity, 5 unit price, 6 amount, then columns the nurse
// does not see: 7 stock location, 8 receivable code, 9 and 10 unused, 11 PSI flag, 12 and 13 the oxygen
// readings, 14 the tank, 15 the line's STAT/holiday answer.
class frmCashAssessment : public forms::FormOf<frmCashAssessment> {
public:
    enum EntryCol {
        RowNumberCol = 0,
        DeptCol = 1,
        ItemCol = 2,
        DescriptionCol = 3,
        QuantityCol = 4,
        PriceCol = 5,
        AmountCol = 6,
        LocationCol = 7,
        ARCodeCol = 8,
        PSIFlagCol = 11,
        InitialReadingCol = 12,
        LastReadingCol = 13,
        TankCol = 14,
        StatCol = 15,
        EntryCols = 16,
    };

    frmCashAssessment();

    // The entry grid's editor (PutTextBox, ExcemptCol, CompleteRow, AddRow, DeleteRow, Check_Code,
    // QualifiedRow) and its tables.
    EntryGridEditor Editor;
    // The list row chosen, kept while the dialogs of a reprint or revoke run.
    int intListRow = 0;

    // ---- The patient header, copied from the main window's ----
    controls::Frame *frame3 = nullptr;
    controls::TextBox *txtPatient = nullptr;
    controls::TextBox *txtDoctor1 = nullptr; // admitting doctor
    controls::TextBox *txtDoctor2 = nullptr; // attending doctors
    controls::TextBox *txtDoctor3 = nullptr;
    controls::TextBox *txtId = nullptr;
    controls::TextBox *txtPno = nullptr;
    controls::TextBox *txtDateAdmitted = nullptr;
    controls::TextBox *txtDateDischarged = nullptr;
    controls::TextBox *txtDob = nullptr;
    controls::TextBox *txtRoom = nullptr;
    controls::TextBox *txtAge = nullptr;
    controls::TextBox *txtSex = nullptr;
    controls::TextBox *txtBloodType = nullptr;
    controls::TextBox *txtStatus = nullptr;
    controls::TextBox *txtAdiet = nullptr;
    controls::TextBox *txtDiagnosis = nullptr;
    std::vector<controls::Label *> lblHeader; // the boxes' captions, in the order above

    // ---- Entry ----
    controls::Frame *fraCharges = nullptr;
    controls::FlexGrid *mshflexEntry = nullptr;
    controls::TextBox *txtEntry = nullptr;
    controls::Frame *fraMessage = nullptr;
    controls::Label *lblMessage = nullptr;
    // 0 "&Save", 1 "&Ignore", 2 "&Close", 3 "&List of Assessments", 4 "&Delete"
    std::vector<controls::CommandButton *> Command1;
    controls::CommandButton *cmdCDF = nullptr; // disabled; nothing enables it
    controls::Frame *Frame1 = nullptr;
    controls::ListView *lvwDepartments = nullptr; // item text the department code, sub-item 1 its name
    controls::Label *lblDeptCode = nullptr;       // the station; hidden

    // ---- The assessments entered ----
    controls::Frame *fraList = nullptr;
    controls::FlexGrid *mshflexList = nullptr;
    controls::TextBox *txtMessage = nullptr;          // "No Assessments Entered"
    std::vector<controls::CommandButton *> cmdOption; // 0 "&Reprint Assessment Slip", 1 "&Cancel Assessment"
    controls::Label *lblNote = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;
    void Form_KeyPress(int &KeyAscii) override;

    // Refills the list of the admission's cash assessments. A list that can't be read is said so, never
    // shown as empty.
    void Get_Charges();

    // The department (trimmed, any case) of the station's list; "" when it is not one of them.
    QString CheckDepartment(const QString &strDept) const;
    // True when the department keeps stock at a location, which becomes strLocationID.
    bool Check_LocationID(const QString &strRevenueID);

    void Command1_Click(int Index);
    void cmdOption_Click(int Index);
    void mshflexList_Click();
    void mshflexList_DblClick();
    void cmdCDF_Click();

    // "&Save": every complete line saved as one assessment, its slip printed, the grid loaded afresh.
    void cmdSave_Click();

protected:
    void build(QWidget *window) override;

private:
    void buildHeader(QWidget *window);
    // The columns without a box follow the row's own department.
    void CellEntering(int Row);

    // Line entry (the entry box's keys): Enter commits the column the grid stands on and moves on.
    void txtEntry_KeyDown(int &KeyCode, int Shift);
    bool Commit_Department();
    bool Commit_Item();
    bool Lookup_InventoryItem();
    bool Lookup_Service(const QString &department);
    bool Lookup_DoctorFee();
    bool Zero_PriceTest();
    void Clear_Line();
    bool Commit_Quantity();
    bool Commit_UnitPrice();
    bool Commit_Amount();
    void Advance(int Col);
};

} // namespace caretide
