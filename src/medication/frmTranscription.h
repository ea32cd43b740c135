#pragma once

#include "common/EntryGridEditor.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

class ChartToWrite;

namespace controls {
class FlexGrid;
}

// "PHARMACY TRANSCRIPTION NOTES": medication orders of the admission in the main window's header,
// transcribed for the pharmacy one item a row. The nurse types a drug or generic code, or the first
// letters of a name (the pick list then opens), the dosage, the quantity and remarks. "&Save" asks who
// signs and sends every complete row as a transcription note under one new "AS" assessment number, all
// in one transaction. "List of Pending Transcription Notes Entered" shows the admission's notes, from
// which a pending one is revoked.
//
// Columns: 0 row number, 1 Code, 2 Item Description, 3 Dosage, 4 Quantity, 5 amount (hidden), 6 Remarks,
// 7 generic flag (hidden: "1" a generic, "0" or "" a drug), 8 unit price (hidden).
class frmTranscription : public forms::FormOf<frmTranscription> {
public:
    frmTranscription();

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
    };
    static constexpr int EntryCols = 9;

    EntryGridEditor Editor;

    controls::Frame *fraPatient = nullptr;
    controls::TextBox *txtPatient = nullptr;
    controls::TextBox *txtDoctor1 = nullptr;
    controls::TextBox *txtDoctor2 = nullptr;
    controls::TextBox *txtId = nullptr;
    controls::TextBox *txtPno = nullptr;
    controls::TextBox *txtDateAdmitted = nullptr;
    controls::TextBox *txtAccount = nullptr;
    controls::TextBox *txtAssessment = nullptr;
    controls::TextBox *txtRoom = nullptr;
    controls::TextBox *txtDiagnosis = nullptr;
    controls::TextBox *txtSex = nullptr;
    controls::TextBox *txtStatus = nullptr;
    controls::TextBox *txtAge = nullptr;
    std::vector<controls::Label *> lblPatient;

    controls::FlexGrid *mshflexEntry = nullptr;
    controls::TextBox *txtEntry = nullptr;
    controls::Frame *fraInstructions = nullptr;
    controls::Label *lblMessage = nullptr;
    controls::Frame *fraOrders = nullptr;
    controls::TextArea *txtOrders = nullptr;
    std::vector<controls::CommandButton *> cmdMedOption; // 0 "&Save", 1 "&Close", 2 "&Delete"
    controls::CommandButton *cmdListTranscription = nullptr;

    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;

    void PutTextBox(int Col, int Row);
    bool ExcemptCol(int Col) const;
    bool CompleteRow(int Row) const;
    void AddRow(int Row);
    void DeleteRow(int Row);
    bool Check_Code(const QString &Code) const;
    bool QualifiedRow(int Row) const;

    void cmdMedOption_Click(int Index);
    // Sends every complete row under one new assessment number, for strValidUserID; false when it
    // failed, which the nurse is told, and nothing of it stays.
    bool Save_Transcriptions(const ChartToWrite &chart);

protected:
    void build(QWidget *window) override;

private:
    void txtEntry_KeyDown(int &KeyCode, int Shift);
    // The column's step of an Enter; false when the entry is refused and the box stays.
    bool Enter_Code();
    bool Enter_Dosage();
    bool Enter_Quantity();
    void MoveOn(int Col);
    void Compute_Amount(int Row);
    bool HasCompleteRow() const;
    void cmdSave_Click();
};

} // namespace caretide
