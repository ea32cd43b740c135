#pragma once

#include "common/EntryGridEditor.h"
#include "medication/MedicineEntryKind.h"
#include "platform/compat/Money.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

class ChartToWrite;

struct NurseLogBookEntry;

namespace controls {
class FlexGrid;
class PictureButton;
} // namespace controls

// "Pharmacy Request Entry": the medicines the nurse requests from the pharmacy for the admission in the
// main window's header, one row each. The nurse types a drug or generic code, or the first letters of a
// name (the pick list then opens), into Code; the look-up prices the row and tests it against the other
// rows, the pending and processed requests and the stock; then the dosage, quantity, remarks and STAT.
// "&Save" sends every complete row to the pharmacy through the nurse log book in one transaction and
// closes the window. Opened under the STAT bypass of the cash basis, every row is STAT and each sent row
// also leaves the supervisor's bill-adjustment note. Every opening starts empty.
//
//
// Columns: 0 row number (hidden), 1 Code, 2 Item Description, 3 Freq. (dosage), 4 Quantity, 5 Amount,
// 6 Remarks, 7 generic flag (hidden: "1" a generic, "0" or "" a drug), 8 unit price (hidden), 9 STAT.
//
// The central-supply and take-home entries are this window with other values (MedicineEntryKind); they
// derive from it and keep their own window object. Columns 0 to 6 mean the same in all of them.
class frmPHEntry : public forms::FormOf<frmPHEntry> {
public:
    frmPHEntry();

    const MedicineEntryKind &Kind;

    enum Column : int {
        NumberCol = 0,
        CodeCol,
        DescriptionCol,
        DosageCol,
        QuantityCol,
        AmountCol,
        RemarksCol,
        GenericCol,
        UnitPriceCol,
        StatCol,
    };
    static constexpr int EntryCols = 10;

    // The entry grid's editor and its tables; they live as long as the window object and the load sets
    // them afresh.
    EntryGridEditor Editor;
    // The company price of the last item looked up on a company-charged account.
    Money dblCompanyPrice;
    // PHQtyBaseFrequency as the window was opened with (never for supplies): the dosage sets the
    // quantity, which the nurse types only where the dosage has no frequency.
    bool QuantityByDosage = false;

    controls::FlexGrid *mshflexEntry = nullptr;
    controls::TextBox *txtEntry = nullptr;
    controls::Label *lblMessage = nullptr;
    std::vector<controls::PictureButton *> cmdMedOption; // 0 "&Save", 2 "&Delete", 1 "&Close"

    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;
    void Form_KeyPress(int &KeyAscii) override;

    void PutTextBox(int Col, int Row);
    bool ExcemptCol(int Col) const;
    bool CompleteRow(int Row) const;
    void AddRow(int Row);
    void DeleteRow(int Row);
    // True when another row of the grid, the last included, holds the code.
    bool Check_Code(const QString &Code) const;
    bool QualifiedRow(int Row) const;
    // True when the admission's account is charged to another account (a company), whose items are
    // priced at their company price.
    bool GetCompanyPrice(const QString &AdmissionNumber) const;

    void cmdMedOption_Click(int Index);
    // Sends every complete row in one transaction, as strValidUserID for the requesting doctor
    // (strReqDoctorCode, strReqDoctorName); false when it failed, which the nurse is told, and nothing
    // of it stays.
    bool Send_Requests(const ChartToWrite &chart);

protected:
    frmPHEntry(const char *name, const MedicineEntryKind &kind);
    void build(QWidget *window) override;
    // After a committed send: the pharmacy and central-supply entries close.
    virtual void Sent();
    // Inside the send's transaction, before anything is written: what the entry's checks read is still
    // true (no request of the same item pending), else ChangedMeanwhile.
    virtual void Recheck_Pending(const ChartToWrite &chart, const std::vector<NurseLogBookEntry> &entries);
    // After a send refused for what changed meanwhile, the window shows what is true now (the
    // take-home list); the rows stay.
    virtual void Reload_AfterChange() {}
    // Empties the grid to one numbered row and puts the box on its code.
    void Reset_Grid();

private:
    // ---- Look-ups (frmPHEntry_Lookup.cpp) ----
    void txtEntry_KeyDown(int &KeyCode, int Shift);
    void Handle_Key(int KeyCode);
    // The column's step of an Enter; false when the entry is refused and the box stays.
    bool Enter_Code();
    bool Enter_Dosage();
    bool Enter_Quantity();
    bool Enter_Stat();
    void MoveOn(int Col);
    // The price of the drug just found: its company price on a company-charged account when it has one,
    // else its selling price.
    Money DrugPrice(const QString &Code);
    // The stock test and the high-alert notice of the medicine on the current row; false when it has no
    // stock left (its Code cell is then emptied).
    bool Check_StockAndAlert(const QString &Code, const QString &Name, double StockOnHand);
    void ShowHighAlertNotice(const QString &Code);
    QString StatDefault() const;
    void SetStatExemption();
    // With QuantityByDosage, the quantity gets a box only on a row whose dosage left it to be typed.
    static constexpr int QuantityExemptEntry = 6;
    bool AwaitsTypedQuantity(int Row) const;
    void SetQuantityExemption(int Row);
    // The row's amount from its quantity and unit price.
    void Compute_Amount(int Row);

    // ---- Sending (frmPHEntry_Save.cpp) ----
    void Save_Requests();
    bool HasCompleteRow() const;
};

} // namespace caretide
