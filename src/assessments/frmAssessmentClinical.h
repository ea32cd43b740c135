#pragma once

#include "common/EntryGridEditor.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListView.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

// "Assessment Entry For Clinical Department": the nurse prices the services, examinations, medicines and
// supplies of the clinical departments that the patient pays at the cashier; the lines are saved as one
// assessment under an "NS" number and its slip printed. The lower part lists the admission's clinical
// assessments with the cashier's status, from which a slip is reprinted or an assessment revoked. Modal
// and maximized; its one opener (the chart menu's "Clinical Assessment") fills the department list, the
// hidden station label and the copy of the patient header before showing it.
//
// The entry grid's columns: 0 row number, 1 department code ("OX" oxygen, "MD" a doctor), 2 item code,
// 3 description, 4 quantity, 5 unit price, 6 amount, then columns the nurse does not see: 7 stock
// location, 8 to 10 unused, 11 PSI flag, 12 and 13 the oxygen readings, 14 the tank, 15 the specimen,
// 16 the remarks. The list's (as its procedure gives them): 1 the line's key, 2 item code, 3 department,
// 4 quantity, 5 amount, 6 assessment number, 7 hospital number, 8 item, 9 date and time, 10 the nurse,
// 11 status, 12 remarks.
class frmAssessmentClinical : public forms::FormOf<frmAssessmentClinical> {
public:
    // The entry grid's columns by what they hold.
    enum EntryCol {
        RowNumberCol = 0,
        DeptCol = 1,
        ItemCol = 2,
        DescriptionCol = 3,
        QuantityCol = 4,
        PriceCol = 5,
        AmountCol = 6,
        LocationCol = 7,
        PSIFlagCol = 11,
        InitialReadingCol = 12,
        LastReadingCol = 13,
        TankCol = 14,
        SpecimenCol = 15,
        RemarksCol = 16,
        EntryCols = 17,
    };
    // The list's columns the window and its commands read.
    enum ListCol {
        ListLineCol = 1,
        ListDeptCol = 3,
        ListAmountCol = 5,
        ListAssessNumCol = 6,
        ListDateCol = 9,
        ListStatusCol = 11,
        ListRemarksCol = 12,
        ListCols = 13,
    };

    frmAssessmentClinical();

    // The entry grid's editor (PutTextBox, ExcemptCol, CompleteRow, AddRow, DeleteRow, Check_Code,
    // QualifiedRow) and its tables. The columns a department's line took the box from stay exempt on the
    // later lines, until the entry grid starts afresh.
    EntryGridEditor Editor;
    // ---- Line entry: what the window works out while the lines of one assessment are entered ----
    // They carry over from line to line, never past the lines they were worked out for: the entry grid
    // started afresh (each opening, and after each save) starts them afresh too.
    struct LineEntry {
        // The last oxygen question was answered Yes: the unit price and the amount take no edit on any
        // row until an oxygen line is answered No.
        bool blnPSIOxygen = false;
    };
    LineEntry lineEntry;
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
    controls::FlexGrid *mshflexEntry = nullptr;
    controls::TextBox *txtEntry = nullptr;
    controls::Frame *fraMessage = nullptr;
    controls::Label *lblMessage = nullptr;
    // 0 "&Save", 1 "&Ignore", 2 "E&xit", 3 "&List of Assessment Entered", 4 "&Delete"
    std::vector<controls::CommandButton *> Command1;
    controls::CommandButton *cmdCDF = nullptr; // disabled; nothing enables it
    controls::Frame *Frame1 = nullptr;
    controls::ListView *lvwDepartments = nullptr; // item text the department code, sub-item 1 its name
    controls::Label *lblDeptCode = nullptr;       // the station; hidden

    // ---- The assessments entered ----
    controls::Frame *fraList = nullptr;
    controls::FlexGrid *mshflexList = nullptr;
    controls::TextBox *txtMessage = nullptr;          // "No Assessment Entered"
    std::vector<controls::CommandButton *> cmdOption; // 0 "Reprint Assessment Slip", 1 "Cancel Assessment"
    controls::Label *lblNote = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;
    void Form_KeyPress(int &KeyAscii) override;

    // Refills the list of the admission's clinical assessments. A list that can't be read is said so,
    // never shown as empty.
    void Get_Charges();

    // True when the code is one of the listed departments (exactly, not trimmed); False for a blank one.
    bool CheckDepartment(const QString &DeptCode) const;
    // True when the department keeps stock at a location, which becomes strLocationID.
    bool Check_LocationID(const QString &RevenueID);

    // The window's commands, as the buttons run them.
    void Command1_Click(int Index);
    void cmdOption_Click(int Index);
    void mshflexList_Click();
    void mshflexList_DblClick();
    void cmdCDF_Click();

    // "&Save": every complete line saved as one assessment, its slip printed, the grid loaded afresh.
    void cmdSave_Click();
    // "Reprint Assessment Slip" for the assessment of list row intListRow.
    void Reprint_Assessment();
    // "Cancel Assessment" (and a double-click on the list): revokes the assessment of list row intListRow
    // after one question; no signer, right or reason is asked for.
    void Revoke_Assessment();

protected:
    void build(QWidget *window) override;

private:
    void buildHeader(QWidget *window);
    void Init_EntryGrid();

    // Line entry (the entry box's keys): Enter commits the column the grid stands on and moves on.
    void txtEntry_KeyDown(int &KeyCode, int Shift);
    bool Commit_Department();
    bool Commit_Item();
    bool Lookup_InventoryItem();
    bool Lookup_Service(const QString &department);
    bool Lookup_DoctorFee();
    void Ask_Remarks();
    bool Zero_PriceTest();
    bool Commit_Quantity();
    bool Commit_UnitPrice();
    bool Commit_Amount();
    void Advance(int Col);
    // The admission's row values the pricing reads.
    QString admissionNumber() const;
};

} // namespace caretide
