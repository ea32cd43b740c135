#pragma once

#include "platform/compat/Money.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <QHash>
#include <QPair>
#include <vector>

namespace caretide {

namespace db {
class Recordset;
}

namespace controls {
class FlexGrid;
}

struct DischargeOrderCode;

// True when a data row other than SkipRow holds the code in the column, capitals or not.
bool codeInOtherRow(const controls::FlexGrid &Grid, int Col, const QString &Code, int SkipRow);

// Where the windows that carry the coded final diagnosis part ways.
struct DiagnosisGridVariant {
    // A code gets its case-rate description, package name and fees only when its package has a name
    // (otherwise as soon as it has a package ID).
    bool caseRateNeedsPackageName = false;
    // The grid takes no clicks while the cell editor's Enter is handled.
    bool disableGridWhileEntering = true;
};

// The coded final diagnosis (ICD and RVS rows, PHIC first and second case-rate tags held as the rows'
// colours, the totals of the tagged rows) and the grid of operation procedures posted to the account:
// the controls and their handlers, shared by the discharge order and the final-diagnosis editor.
class CodedDiagnosisForm : public forms::Form {
public:
    CodedDiagnosisForm(QString name, DiagnosisGridVariant variant) : Form(std::move(name)), m_variant(variant) {}

    controls::Label *lblServerDateTime = nullptr; // the server clock, at the top right

    // ---- Final-diagnosis grid ----
    controls::Frame *Frame6 = nullptr; // "Final Diagnosis (ICD)"
    controls::FlexGrid *mshflxICD = nullptr;
    controls::TextBox *txtDiagEntry = nullptr;
    std::vector<controls::CommandButton *> cmdICDSearch;
    controls::Label *lblHF = nullptr;
    controls::Label *lblPF = nullptr;
    std::vector<controls::Label *> Label7; // the legend: "LEGEND:", first and second case rate
    controls::Label *Label6 = nullptr;     // how to tag
    controls::Label *Label11 = nullptr;    // "Total PhilHealth Benefit"
    // The popup menu's last choice: 0 first case rate, 1 second, 2 untag, 3 none.
    int intCaseRateChoice = 3;

    void Load_FinalDiagnosis();
    void Place_ICDSearchButtons();
    void Add_ProcedureRows();
    void Total_CaseRateFees();
    void Restore_DiagnosisTag(const QString &ICDCode, int Row);
    void Restore_ProcedureTag(const QString &ICDCode, const QString &RVSCode, int Row);
    bool Is_PostedProcedure(const QString &RVSCode);
    void Clear_DiagnosisRow();
    bool Is_DuplicateICD(const QString &ICDCode, int Row);
    void Show_DiagnosisEditor(int Col, int Row);
    void mshflxICD_Click();
    void mshflxICD_MouseDown(int Button, int Shift, int X, int Y);
    void mshflxICD_Scroll();
    void txtDiagEntry_KeyDown(int &KeyCode, int Shift);
    void txtDiagEntry_KeyPress(int &KeyAscii);
    void txtDiagEntry_KeyUp(int &KeyCode, int Shift);
    void cmdICDSearch_Click(int Index);
    void mnuCase1_Click();
    void mnuCase2_Click();
    void mnuUntag_Click();

    // ---- Operation procedures grid ----
    controls::Frame *frmNewOR = nullptr; // "Operation Information" as posted procedures
    controls::FlexGrid *flxRVS = nullptr;
    controls::TextBox *txtOREntry = nullptr;
    std::vector<controls::CommandButton *> cmdEdit; // 0 "Save", 1 "Edit": no action

    void Load_PostedProcedures();

    // The grid's rows for the database and the final-diagnosis text built from them: every row with an
    // ICD or RVS code in row order with its tag; a piece of text per row with an ICD code, joined by "; ".
    std::vector<DischargeOrderCode> Coded_DiagnosisRows(QString &FinalDiagnosis) const;
    // Refuses, with a message, a final-diagnosis text so built that is longer than the column that keeps
    // it (maxLength characters): every diagnosis row adds to it, and the server would refuse the save.
    static bool Refused_LongFinalDiagnosis(const QString &FinalDiagnosis, int maxLength);

protected:
    // The admission whose posted procedures are listed, as the window knows it (trimmed there).
    virtual QString postedProceduresAdmission() const = 0;
    // A row newly tagged first case rate, and the case-rate popup closed: the discharge order's fee grid
    // reacts; a window without one does nothing.
    virtual void firstCaseRateTagged() {}
    virtual void caseRatePopupClosed() {}

    // The server clock's bordered label, and the frames with their controls, in twips on the window.
    void buildServerDateTime(QWidget *window);
    void buildDiagnosisFrame(QWidget *window, int left, int top, int width, int height);
    void buildProceduresFrame(QWidget *window, int left, int top, int width, int height);
    // The grids as every opening sets them: headings, widths and their empty rows.
    void layOutProceduresGrid();
    void layOutDiagnosisGrid();

    unsigned int diagnosisRowColor(int Row) const;

    // A text box's background; a label of one line, in twips.
    static void setBoxBackColor(QWidget *box, unsigned int color);
    static controls::Label *addCaption(QWidget *parent, const QString &text, int left, int top, int width);

private:
    void paintDiagnosisRow(int Row, unsigned int color);
    void showCaseRateName(int Row, const QString &name);
    void showPackageAmounts(int Row, const QString &PackageID, short CaseRateOrder);
    void setFeeCell(int Row, int Col, Money amount);
    Money feeCell(int Row, int Col) const;
    bool hasCaseRate(const QString &PackageID) const;
    QString rowPackageID(int Row) const;
    void applyStoredTag(const db::Recordset &tag, int Row);
    void applyCaseRateChoice(int ClickedRow);

    DiagnosisGridVariant m_variant;
    QHash<QPair<int, int>, Money> m_exactFees; // the diagnosis grid's fees as amounts, by cell
};

} // namespace caretide
