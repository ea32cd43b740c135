/*
 * Runs the cash assessment window: lines are typed into an entry grid driven by the shared
 * EntryGridEditor, and the assessments already entered for the loaded chart are listed below it
 * for reprint or cancel. The constructor sets the editor's prompts, required and positive columns
 * and duplicate check, and routes its cell-entering and key events back to the window; build then
 * creates the controls, hands them to the shared layout and wires each button to its handler.
 * Every activation refills the list, whose chosen row is passed to the shared reprint and revoke
 * helpers. Save, reprint and cancel first need a chart that may be written to; save passes the
 * grid's rows to Save_Assessment and, on success, reopens the window with an empty grid.
 */
#include "assessments/frmCashAssessment.h"

#include "assessments/AssessmentRevoke.h"
#include "assessments/AssessmentSave.h"
#include "assessments/AssessmentWindow.h"
#include "assessments/CashAssessmentPricing.h"
#include "assessments/cashassessment_data.h"
#include "charges/frmCdfViewing.h"
#include "common/PatientHeaderCopy.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/ListView.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

#include <QFont>

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");

// Arial at the given point size, bold on request, for the window and the header frame.
QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

frmCashAssessment::frmCashAssessment() : FormOf("frmCashAssessment")
{
    EntryGridEditor::Settings &s = Editor.settings;
    // Prompts keyed by column, shown as the box is placed: department, item, quantity and amount;
    // the unit price has none.
    s.prompts = {{1, QStringLiteral("Type the Charging Code..(See Department Codes for the list)")},
                 {2, QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key")},
                 {4, QStringLiteral("Type how many quantity to charge...")},
                 {6, QStringLiteral("Type the total amount to charge.....")}};
    s.promptShown = EntryGridEditor::Prompt::OnPlacing;
    s.requiredColumns = {DeptCol, ItemCol, QuantityCol};
    s.positiveColumns = {PriceCol, AmountCol}; // a line at price 0 is owed nothing
    s.codeColumn = ItemCol;
    s.departmentColumn = DeptCol;
    // A duplicate in the last row counts too, so the row being typed below it can't repeat it.
    s.checkCodeLastRow = true;
    s.rowNumbers = EntryGridEditor::RowNumbers::SignBlank;
    s.addRowOnLeaveBelow = 8;
    s.gridClickEntersCell = true;
    s.scrollReloadsBox = true;
    // The editor calls back into the window for each cell entered and each key in the box, so the
    // window's own entry steps run through it.
    s.CellEntering = [this](int Row) { CellEntering(Row); };
    s.KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
}

void frmCashAssessment::build(QWidget *window)
{
    setCaption(QStringLiteral("Assessment Entry"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(15195, 8625);
    setStartMaximized(true);
    window->setFont(arial(9));
    // The window sees keys before its controls, which is what lets Form_KeyDown and Form_KeyPress
    // catch F3 and the apostrophe wherever the focus is.
    KeyPreview = true;

    buildHeader(window);

    add(Frame1, QStringLiteral("Frame1"), window);
    add(lvwDepartments, QStringLiteral("lvwDepartments"), Frame1);
    add(fraCharges, QStringLiteral("fraCharges"), window);
    add(mshflexEntry, QStringLiteral("mshflexEntry"), fraCharges);
    add(txtEntry, QStringLiteral("txtEntry"), fraCharges);
    // The buttons are added in the order 0, 1, 4, 2, with 3 later after the list's controls; addAt
    // keeps each at its own index, so Command1[i] still matches Command1_Click's cases.
    for (int i : {0, 1, 4, 2})
        addAt(Command1, i, QStringLiteral("Command1"), window);
    add(fraMessage, QStringLiteral("fraMessage"), window);
    add(lblMessage, QStringLiteral("lblMessage"), fraMessage);
    add(cmdCDF, QStringLiteral("cmdCDF"), window);
    add(fraList, QStringLiteral("fraList"), window);
    add(mshflexList, QStringLiteral("mshflexList"), fraList);
    add(txtMessage, QStringLiteral("txtMessage"), fraList);
    add(lblNote, QStringLiteral("lblNote"), window);
    addAt(Command1, 3, QStringLiteral("Command1"), window);
    for (int i : {0, 1})
        addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
    add(lblDeptCode, QStringLiteral("lblDeptCode"), window);
    layOutAssessmentWindow({Frame1, lvwDepartments, fraCharges, mshflexEntry, txtEntry, Command1, fraMessage, lblMessage, cmdCDF, fraList,
                            mshflexList, txtMessage, lblNote, cmdOption, lblDeptCode, QStringLiteral("&Close"),
                            QStringLiteral("&List of Assessments"), QStringLiteral("&Reprint Assessment Slip"),
                            QStringLiteral("&Cancel Assessment"), QStringLiteral("No Assessments Entered"),
                            QStringLiteral("Cash assessments entered")});

    Editor.attach(mshflexEntry, txtEntry, lblMessage);
    for (int i = 0; i < 5; ++i)
        Command1[i]->Click = [this, i] { Command1_Click(i); };
    // Escape runs Command1[2], which unloads the window.
    setCancelButton(Command1[2]);
    for (int i : {0, 1})
        cmdOption[i]->Click = [this, i] { cmdOption_Click(i); };
    cmdCDF->Click = [this] { cmdCDF_Click(); };
    mshflexList->Click = [this] { mshflexList_Click(); };
    mshflexList->DblClick = [this] { mshflexList_DblClick(); };
}

void frmCashAssessment::buildHeader(QWidget *window)
{
    add(frame3, QStringLiteral("frame3"), window);
    frame3->setFont(arial(8.25, true));
    placePatientHeaderFrame(frame3);

    // layOutPatientHeader asks for each box by its index into this array, so this order, with
    // txtRoom before txtDateDischarged, decides which box each place in the header gets.
    controls::TextBox **slots[] = {&txtPatient, &txtDoctor1, &txtDoctor2, &txtDoctor3, &txtId, &txtPno,
                                   &txtDateAdmitted, &txtDob, &txtRoom, &txtDateDischarged, &txtAge, &txtSex,
                                   &txtBloodType, &txtStatus, &txtAdiet, &txtDiagnosis};
    layOutPatientHeader([&](int i, const QString &name) { return add(*slots[i], name, frame3); },
                        [&](int i) { return addAt(lblHeader, i, QStringLiteral("lblHeader"), frame3); }, QStringLiteral("Diag."));
}

// Also run after every save: the entry grid starts afresh, the department list and header stay.
void frmCashAssessment::Form_Load()
{
    Init_AssessmentGrid(Editor, *mshflexEntry, *txtEntry, EntryCols);
    mshflexList->setEnabled(false);
}

// Every return to the window (its first showing, the end of each dialog or viewer it opened) refills the
// list of assessments.
void frmCashAssessment::Form_Activate()
{
    Get_Charges();
}

void frmCashAssessment::Form_KeyDown(int &KeyCode, int)
{
    // F3 deletes the row the grid stands on, whichever control has the focus.
    if (KeyCode == vbKeyF3)
        Editor.DeleteRow(mshflexEntry->Row());
}

// No apostrophe is typed anywhere in the window.
void frmCashAssessment::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 39)
        KeyAscii = 0;
}

void frmCashAssessment::Get_Charges()
{
    // The status is read afresh from cashAssessmentStatus for the chart loaded at each refill; the
    // cancel-assessment button is handed over with the list.
    Fill_AssessmentList(*mshflexList, *txtMessage, *cmdOption[1], {1, 1000, 2500, 1000, 1000, 3000, 1000, 1000, 2500, 1000, 1000, 1000}, 5,
                        [this] { return cashAssessmentStatus(loadedChart().idNum); });
}

void frmCashAssessment::Command1_Click(int Index)
{
    switch (Index) {
    case 0:
        cmdSave_Click();
        break;
    case 1:
        // Ignore clears every row of the entry grid; Delete, case 4, takes out only the current
        // one.
        Editor.ClearRows();
        break;
    case 2:
        Unload();
        break;
    case 3:
        Get_Charges();
        break;
    case 4:
        Editor.DeleteCurrentRow();
        break;
    default:
        break;
    }
}

void frmCashAssessment::mshflexList_Click()
{
    // Hospital info is loaded again so the reprint button follows the current slip-printing
    // setting; the cancel button is enabled and shown for any row clicked.
    Load_HospitalInfo();
    cmdOption[0]->setEnabled(HospitalInfo.IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
    intListRow = mshflexList->Row();
}

void frmCashAssessment::cmdOption_Click(int Index)
{
    // Nothing runs without a chart that may be written to.
    if (!chartToWrite(*this))
        return;
    // A reprint is the assessment's work; a revoke asks its signer's own right.
    if (Index == 0 && workRightRefused(Work::CashAssessment))
        return;
    // The row is read again from the list rather than taken from the last click.
    intListRow = mshflexList->Row();
    if (Index == 0) {
        Reprint_AssessmentSlip(assessmentPatientOf(*this), *mshflexList, intListRow, AssessmentForm::Cash);
        return;
    }
    // Cancel goes through the double-click path, so both ask the same.
    mshflexList_DblClick();
}

void frmCashAssessment::mshflexList_DblClick()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    intListRow = mshflexList->Row();
    // Refused leaves the list as it was; ChartLeft closes the window; Reload falls through to the
    // refill below.
    switch (Revoke_ListedAssessment(*chart, *mshflexList, intListRow, AssessmentForm::Cash)) {
    case AssessmentRevokeOutcome::Refused:
        return;
    case AssessmentRevokeOutcome::ChartLeft:
        Unload();
        return;
    case AssessmentRevokeOutcome::Reload:
        break;
    }
    // The cancel button stays off until another list row is clicked, which enables it again.
    cmdOption[1]->setEnabled(false);
    Get_Charges();
}

void frmCashAssessment::cmdCDF_Click()
{
    frmCdfViewing::instance().ShowModal();
}

void frmCashAssessment::cmdSave_Click()
{
    const auto chart = chartToWrite(*this);
    // Both the chart and the work right are checked before any row is read.
    if (!chart || workRightRefused(Work::CashAssessment))
        return;
    std::vector<AssessmentRow> rows = assessmentRows(*mshflexEntry);
    // Each line carries its own STAT/holiday answer; one never asked is not STAT.
    for (AssessmentRow &row : rows)
        row.statHoliday = row.cells[StatCol] == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
    const AssessmentSaveResult result = Save_Assessment(*chart, assessmentPatientOf(*this), rows, AssessmentForm::Cash);
    // Blank puts the focus on the grid; Incomplete opens the box on the department cell of the row
    // the result names; NotSigned and Failed keep every line for another try; ChartLeft closes the
    // window.
    switch (result.outcome) {
    case AssessmentSaveOutcome::Blank:
        mshflexEntry->setFocus();
        return;
    case AssessmentSaveOutcome::Incomplete:
        mshflexEntry->setCell(result.row, DeptCol);
        Editor.EnterCell();
        return;
    case AssessmentSaveOutcome::NotSigned:
    case AssessmentSaveOutcome::Failed:
        return;
    case AssessmentSaveOutcome::ChartLeft:
        Unload();
        return;
    case AssessmentSaveOutcome::Saved:
        break;
    }
    // Only a saved assessment gets here: reopen starts the entry grid afresh, as Form_Load notes,
    // and the refill shows the new assessment in the list.
    reopen();
    txtEntry->setFocus();
    Get_Charges();
}

} // namespace caretide
