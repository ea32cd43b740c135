#pragma once

#include "common/EntryGridEditor.h"
#include "medication/returns_data.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

class ChartToWrite;

namespace controls {
class FlexGrid;
class UpDown;
} // namespace controls

// "Post Returned Medicines": the medicines the pharmacy issued to the admission PatientID that the
// patient gives back. The nurse picks each one from the admission's issues (the "..." button or Enter on
// the Code column), types the quantity returned and sees the amount credited; "&Returned" posts the
// complete lines under one credit-memo number, prints the credit-memo slip and reloads for the next
// return.
class frmReturn : public forms::FormOf<frmReturn> {
public:
    frmReturn();

    // Set by the opener before the window is shown.
    QString PatientID;          // the admission (untrimmed, as the header holds it)
    int ReturnOrAdjustment = 0; // 1 returns, 2 adjustments (caption and number shown)
    int InorOut = 0;            // 1 "Admission No.", 2 "OPD No."

    enum Column : int {
        ChargeSlipCol = 0,
        CodeCol = 1,
        DescriptionCol = 2,
        IssuedCol = 3,
        ReturnedCol = 4,
        StockCol = 5,
        AmountCol = 6,
        RemarksCol = 7,
        SellingPriceCol = 8,
        UnitAmountCol = 10,
    };
    static constexpr int Lines = 30;

    // The patient labels, by their index: 9 admission, 0 hospital number, 5 credit memo, 6 total
    // charges, 2 name, 3 doctor, 4 room, 1 station, 7 age, 8 sex; Label1 are their captions.
    std::vector<controls::Label *> lblPatInfo;
    std::vector<controls::Label *> Label1;
    controls::Frame *fraPatient = nullptr;
    controls::Frame *fraList = nullptr;
    controls::FlexGrid *flexMSEntry = nullptr;
    controls::FlexGrid *mshflexReturnDrugs = nullptr; // the posting list; never shown
    controls::TextBox *txtEntry = nullptr;
    controls::CommandButton *cmdEntry = nullptr; // "..."
    controls::UpDown *UpDown = nullptr;
    controls::CommandButton *cmdClearRow = nullptr;
    controls::CommandButton *cmdPosted = nullptr;
    controls::CommandButton *cmdPrintSave = nullptr; // "&Returned"
    controls::CommandButton *cmdSave = nullptr;      // the older save; hidden
    controls::CommandButton *cmdClose = nullptr;
    controls::CommandButton *cmdFind = nullptr; // hidden and disabled
    controls::TextBox *txtFind = nullptr;        // hidden

    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

    // The editor over the grid's cell; Control 1 the "..." button, 2 the spinner, 0 none.
    void PutTextBox(int Row, int Col, float Control, int MaxLength);
    bool ExcemptCol(int Col) const;
    // The sum of the Amount column, "0.00" when none.
    QString TotalCharges() const;
    bool CanSave() const;
    // Quantity and amount above 0, code and charge slip given.
    bool CanSaveRow(int Row) const;
    bool Check_Complete_Row(int Row) const { return CanSaveRow(Row); }
    // Columns 1 to 11 empty (the charge slip is not looked at).
    bool BlankRow(int Row) const;
    void ClearAll();
    // The first line holding the item under the charge slip; 0 when none.
    int DrugPosition(const QString &ItemCode, const QString &ChargeSlip) const;
    // The unit amount the charge slip charged for the item, as the line keeps it; "0" when none.
    QString GetActualAmount(const QString &ChargeSlip, const QString &ItemCode) const;

    // The posting list rebuilt from the complete lines.
    void FillReturnList();
    // Writes the posting list as one return; false (and nothing written, the lines kept) when it failed.
    bool PostReturns(const ChartToWrite &chart);

    // The buttons and the editor's steps, reached directly by the tests.
    void cmdPrintSave_Click();
    void cmdSave_Click();
    void cmdClearRow_Click();
    void cmdPosted_Click();
    void cmdEntry_Click();          // the code lookup
    void AcceptEntry();             // Enter on the quantity or the remarks
    void UpDown_UpClick();
    void UpDown_DownClick();
    void flexMSEntry_Scroll();

    // The Credit Memo label's text; a change of it empties the lines' columns 1 to 11.
    void setCreditMemoLabel(const QString &text);

protected:
    void build(QWidget *window) override;

private:
    void flexMSEntry_Click();
    void flexMSEntry_EnterCell();
    void flexMSEntry_GotFocus();
    void txtEntry_KeyDown(int &KeyCode, int Shift);
    void txtEntry_KeyPress(int &KeyAscii);
    void SetButtons();
    void HideEditor();
    bool LookupCode();
    void GoToLine(int Row, int Col);
    bool QuantityFits(int Row, const QString &typed);
    void StoreQuantity(int Row, const QString &typed);
    void ResetPostingList();
    bool WriteReturn(const ChartToWrite &chart, ReturnPosting &posting);
    QString label(int index) const;

    EntryGridEditor Editor;
    bool m_posted = false;     // this load's return has been written
    bool m_firstFocus = true;
    bool m_loading = false;
};

} // namespace caretide
