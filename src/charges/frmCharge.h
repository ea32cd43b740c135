#pragma once

#include "charges/ChargePricing.h"
#include "common/EntryGridEditor.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListView.h"
#include "platform/forms/Form.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

namespace caretide {

class ChartToWrite;

struct ChargePosting;
struct PostedLine;

using pricing::readLine;

// "POST CHARGES": the nurse posts charges to the account of the patient open in the main window. Each
// row of the entry grid is one charge line; the lines are saved under one charge-slip number and the
// slip is printed. The lower part lists the charges the station has posted for the admission, from
// which a slip is reprinted or a line cancelled. Modal; its one opener (frmFinal.PostCharges) fills the
// department list, the hidden station label, the caption and the patient header before showing it.
//
// The entry grid's columns: 0 row number, 1 department code, 2 item code, 3 description, 4 quantity,
// 5 unit price, 6 amount, then working columns the nurse does not see: 7 stock location, 8 AR code,
// 9 list unit price, 10 package unit price, 11 PSI flag or supervisor, 12 and 13 the oxygen readings,
// 14 the tank, 15 the package code, 16 unused. The list's: 1 department, 2 item code, 3 description,
// 4 quantity (negative for a cancellation), 5 amount, 6 charge slip, 7 date and time posted, 8 who
// posted it, 9 stock location.
class frmCharge : public forms::FormOf<frmCharge> {
public:
    frmCharge();

    // The entry grid's editor (PutTextBox, ExcemptCol, CompleteRow, AddRow, DeleteRow, Check_Code,
    // QualifiedRow) and its tables; they live as long as the window object.
    EntryGridEditor Editor;
    // The list row chosen for a cancellation, kept while its dialogs run.
    int intListRow = 0;

    // ---- Line entry: what the window works out while the lines of one slip are entered ----
    // They carry over from line to line, never past the lines they were worked out for: the entry grid
    // started afresh (each opening, and after each save) starts them afresh too, so that no patient's
    // lines are priced by what was worked out for another's.
    struct LineEntry {
        bool blnListCostAdmission = false; // the admission is of type 9: stock items at cost plus the markup
        QString strListCostMarkup;         // the markup, in percent, read for such an admission
        bool blnPSIOxygen = false;         // the last oxygen question was answered Yes
    };
    LineEntry lineEntry;

    // ---- The patient header, copied from the main window's ----
    controls::Frame *fraHeader = nullptr;
    controls::TextBox *txtPatient = nullptr;
    controls::TextBox *txtDoctor1 = nullptr;
    controls::TextBox *txtDoctor2 = nullptr;
    controls::TextBox *txtDoctor3 = nullptr;
    controls::TextBox *txtId = nullptr;
    controls::TextBox *txtPno = nullptr;
    controls::TextBox *txtDateAdmitted = nullptr;
    controls::TextBox *txtDob = nullptr;
    controls::TextBox *txtRoom = nullptr;
    controls::TextBox *txtDateDischarged = nullptr;
    controls::TextBox *txtAge = nullptr;
    controls::TextBox *txtSex = nullptr;
    controls::TextBox *txtBloodType = nullptr;
    controls::TextBox *txtStatus = nullptr;
    controls::TextBox *txtAdiet = nullptr;
    controls::TextBox *txtDiagnosis = nullptr;
    std::vector<controls::Label *> lblHeader; // the boxes' captions, in the order above

    // ---- Departments, entry and commands ----
    controls::Frame *fraDepartments = nullptr;
    controls::ListView *lvwDepartments = nullptr;
    controls::FlexGrid *mshflexEntry = nullptr;
    controls::TextBox *txtEntry = nullptr;
    std::vector<controls::CommandButton *> Command1; // 0 Save, 1 packages, 2 Close, 3 list, 4 Delete
    controls::Frame *fraMessage = nullptr;
    controls::Label *lblMessage = nullptr;
    controls::CommandButton *cmdCDF = nullptr;
    controls::Label *lblDeptCode = nullptr;
    controls::FlexGrid *mshflexPackageItems = nullptr;
    controls::FlexGrid *mshflexCancelPackageItems = nullptr;

    // ---- The charges posted ----
    controls::Frame *fraList = nullptr;
    controls::FlexGrid *mshflexList = nullptr;
    controls::TextBox *txtMessage = nullptr;
    controls::Label *lblNote = nullptr;
    std::vector<controls::CommandButton *> cmdOption; // 0 Reprint ChargeSlip, 1 Cancel Charges

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;
    void Form_KeyPress(int &KeyAscii) override;

    // The mouse-wheel members: the hook is never installed, so MouseWheel is never called.
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);
    void MouseWheelSetup();
    void MousewheelUnload();

    // Rebuilds the list of charges posted for the admission at this station. The line the nurse clicked
    // stays the current row; when a refresh no longer shows it, Reprint and Cancel are disabled. A list
    // that can't be read is said so, never shown as empty. The result is ignored by every caller.
    QVariant Get_Charges();

    // True when the code is one of the station's charging departments as listed (exactly, not trimmed).
    bool CheckDepartment(const QString &DeptCode) const;
    // True when the department keeps stock at a location, which becomes strLocationID.
    bool Check_LocationID(const QString &RevenueID);
    // True when the admission's account is carried by an HMO.
    bool Check_IfHMO(const QString &IDNum);

    // ---- Saving ----
    int intSaveRow = 0; // the row being saved
    // True when row intSaveRow is a heart-station procedure; meaningful only while a save runs.
    bool IsProcedure();

    // ---- Nurse-station packages ----
    // The inventory items of a package charged under a package revenue, added to the grid as package
    // item lines (revenue, summary code, item, quantity, amount, location, package in columns 1 to 7);
    // nothing for a revenue that is not a package revenue.
    void Check_If_Package(const QString &RevenueID, const QString &ItemID, controls::FlexGrid &Grid);
    // Takes the package's lines out of the grid again; the grid keeps one data row, emptied.
    void Remove_PackageItems(const QString &RevenueID, const QString &ItemID, controls::FlexGrid &Grid);
    // Posts the lines of mshflexPackageItems to the stock card under the reference, each marked with its
    // package, and empties the grid; Cancel_PackageItems posts the reversal of mshflexCancelPackageItems.
    // An empty grid posts nothing.
    void Save_PackageItems(const ChartToWrite &chart, const QString &RefNum);
    void Cancel_PackageItems(const ChartToWrite &chart, const QString &RefNum);

protected:
    void build(QWidget *window) override;

private:
    void buildHeader(QWidget *window);
    void Init_EntryGrid();
    void Mark_CancelledRows();
    void mshflexList_Click();
    void mshflexList_DblClick();
    void cmdOption_Click(int Index);
    void Command1_Click(int Index);
    void cmdCDF_Click();
    void Reprint_ChargeSlip();

    // Line entry (the entry box's keys): Enter commits the column the grid stands on and moves on.
    void txtEntry_KeyDown(int &KeyCode, int Shift);
    void CellEntering(int Row);
    bool Commit_Department();
    bool Commit_Item();
    bool Lookup_InventoryItem(const QString &department);
    bool Lookup_Service(const QString &department);
    bool Lookup_DoctorFee();
    bool Commit_Quantity();
    bool Ask_PSIOxygen();
    bool Zero_PriceTest();
    void Advance(int Col);
    void Clear_Row();
    QString admissionNumber() const;

    // The save ("&Save"): every complete line posted under one charge-slip number in one transaction,
    // then the slip printed and the grid set up again.
    void Save_Charges();
    bool Check_BeforeSaving();
    // The save's hook for packages: whether a line of the entry grid came from a package, and the items
    // the nurse marked un-used in the package list, recorded under the slip; then the grid is emptied.
    bool Has_PackageRow();
    void Save_UnusedPackageItems(const ChartToWrite &chart, const QString &RefNum);
    // "View List of Package": the package list writes its lines into the entry grid.
    void View_Packages();
    void Post_PackageItems(const ChartToWrite &chart, controls::FlexGrid &Grid, int sign, const QString &RefNum);
    void Post_ChargeLines(ChargePosting &posting);
    void Post_ChargeLine(const ChargePosting &posting, const pricing::Line &line);

    // The texts of the list line the nurse clicked last; empty when none is chosen.
    QStringList m_chosenLine;
    QStringList listLine(int row) const;
    PostedLine postedLine(int row) const;
    // When a slip was charged: its first posted line's time in the list (a slip's lines may be posted
    // seconds apart, and a cancellation comes later), as its slip reads it.
    QDateTime slipChargedAt(const QString &slip) const;
};

} // namespace caretide
