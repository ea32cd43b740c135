/*
 * The clinical department's assessment window. build creates and places its controls and wires
 * their events, Editor runs the entry grid, and saving, reprinting and revoking are handed to the
 * shared assessment functions along with this window's chart, header and grids. Init_EntryGrid
 * resets the grid at load and after each save. Get_Charges refills the list on every activation
 * and after each save or revoke. The listed row picked by a click, an option or a double-click is
 * kept in intListRow for reprint and revoke, and every one of these paths first asks chartToWrite
 * and stops when it yields none.
 */
#include "assessments/frmAssessmentClinical.h"

#include "assessments/AssessmentGlobals.h"
#include "assessments/AssessmentRevoke.h"
#include "assessments/AssessmentSave.h"
#include "assessments/AssessmentWindow.h"
#include "charges/ChargePricing.h"
#include "charges/ChargeSlip.h"
#include "charges/frmCdfViewing.h"
#include "common/PatientHeaderCopy.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "requests/flow/requeststatus_data.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

#include <QFont>

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

frmAssessmentClinical::frmAssessmentClinical() : FormOf("frmAssessmentClinical")
{
    EntryGridEditor::Settings &s = Editor.settings;
    // Prompt texts keyed by the column the box is placed on: department, item, quantity and
    // amount.
    s.prompts = {{1, QStringLiteral("Type the Charging Code..(See Department Codes for the list)")},
                 {2, QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key")},
                 {4, QStringLiteral("Type how many quantity to charge...")},
                 {6, QStringLiteral("Type the total amount to charge.....")}};
    s.promptShown = EntryGridEditor::Prompt::OnPlacing;
    s.requiredColumns = {DeptCol, ItemCol, QuantityCol, PriceCol, AmountCol};
    s.codeColumn = ItemCol;
    s.departmentColumn = DeptCol;
    s.rowNumbers = EntryGridEditor::RowNumbers::Plain;
    s.addRowOnLeaveBelow = 0; // only Enter appends a row
    s.boxClickEntersCell = true;
    s.scrollReloadsBox = true;
    s.deleteQuestion = QStringLiteral("Are you sure to delete this item?");
    // The editor passes the box's KeyDown to this window's own handler.
    s.KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
}

void frmAssessmentClinical::build(QWidget *window)
{
    setCaption(QStringLiteral("Assessment Entry For Clinical Department"));
    setBorder(Border::FixedDialog, false);
    setClientSizeTwips(15195, 8625);
    setStartMaximized(true);
    window->setFont(arial(9));
    // KeyPreview lets Form_KeyDown and Form_KeyPress see keys typed in any control. That is how F3
    // deletes a row and how the apostrophe is refused everywhere.
    KeyPreview = true;

    buildHeader(window);

    add(Frame1, QStringLiteral("Frame1"), window);
    add(lvwDepartments, QStringLiteral("lvwDepartments"), Frame1);
    add(mshflexEntry, QStringLiteral("mshflexEntry"), window);
    add(txtEntry, QStringLiteral("txtEntry"), window);
    // Save, Ignore, Delete and close are created in the order they stand from top to bottom. The
    // list button (3) is added later, with the bottom row.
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
    // There is no entry frame, so the grid lies on the window at 1650, level with the Save button.
    // The captions and the list's accessible name are this window's own.
    layOutAssessmentWindow({Frame1, lvwDepartments, nullptr, mshflexEntry, txtEntry, Command1, fraMessage, lblMessage, cmdCDF, fraList,
                            mshflexList, txtMessage, lblNote, cmdOption, lblDeptCode, QStringLiteral("E&xit"),
                            QStringLiteral("&List of Assessment Entered"), QStringLiteral("Reprint Assessment Slip"),
                            QStringLiteral("Cancel Assessment"), QStringLiteral("No Assessment Entered"), QStringLiteral("Assessments entered")});

    Editor.attach(mshflexEntry, txtEntry, lblMessage);
    for (int i = 0; i < 5; ++i)
        Command1[i]->Click = [this, i] { Command1_Click(i); };
    // Close is the cancel button, so Escape leads to the same unsaved-lines question as clicking
    // it.
    setCancelButton(Command1[2]);
    for (int i : {0, 1})
        cmdOption[i]->Click = [this, i] { cmdOption_Click(i); };
    cmdCDF->Click = [this] { cmdCDF_Click(); };
    mshflexList->Click = [this] { mshflexList_Click(); };
    mshflexList->DblClick = [this] { mshflexList_DblClick(); };
}

void frmAssessmentClinical::buildHeader(QWidget *window)
{
    add(frame3, QStringLiteral("frame3"), window);
    frame3->setFont(arial(8.25, true));
    placePatientHeaderFrame(frame3);

    // The slot order matches the index layOutPatientHeader passes with each box's name.
    controls::TextBox **slots[] = {&txtPatient, &txtDoctor1, &txtDoctor2, &txtDoctor3, &txtId, &txtPno,
                                   &txtDateAdmitted, &txtDob, &txtRoom, &txtDateDischarged, &txtAge, &txtSex,
                                   &txtBloodType, &txtStatus, &txtAdiet, &txtDiagnosis};
    layOutPatientHeader([&](int i, const QString &name) { return add(*slots[i], name, frame3); },
                        [&](int i) { return addAt(lblHeader, i, QStringLiteral("lblHeader"), frame3); }, QStringLiteral("Diag."));
}

void frmAssessmentClinical::Form_Load()
{
    Init_EntryGrid();
}

// Also run after every save: the entry grid starts afresh, the department list and header stay.
void frmAssessmentClinical::Init_EntryGrid()
{
    // The line being entered is reset, and so are the editor's exempt columns; the exempt table
    // keeps its size.
    lineEntry = {};
    Editor.intExemptCols.assign(Editor.intExemptCols.size(), 0);
    Init_AssessmentGrid(Editor, *mshflexEntry, *txtEntry, EntryCols);
    // The list stays disabled until Get_Charges finds rows; Form_Activate or the save path runs it
    // next.
    mshflexList->setEnabled(false);
}

// Every return to the window (its first showing, the end of each dialog or viewer it opened) refills the
// list of assessments.
void frmAssessmentClinical::Form_Activate()
{
    Get_Charges();
}

void frmAssessmentClinical::Form_KeyDown(int &KeyCode, int)
{
    // F3 deletes the grid's current row wherever the focus is.
    if (KeyCode == vbKeyF3)
        Editor.DeleteRow(mshflexEntry->Row());
}

// No apostrophe is typed anywhere in the window.
void frmAssessmentClinical::Form_KeyPress(int &KeyAscii)
{
    // 39 is the apostrophe, and setting KeyAscii to 0 swallows the key.
    if (KeyAscii == 39)
        KeyAscii = 0;
}

void frmAssessmentClinical::Get_Charges()
{
    // Thirteen columns, the first only 1 twip wide; ListAmountCol is hidden when amounts are not
    // shown. The reader is a lambda, so the open chart's admission is read again at each refill.
    Fill_AssessmentList(*mshflexList, *txtMessage, *cmdOption[1], {1, 1000, 2500, 1000, 1000, 3000, 1000, 1000, 2500, 1000, 1000, 1000, 4000},
                        ListAmountCol, [this] { return clinicalAssessmentStatus(loadedChart().idNum); });
}

void frmAssessmentClinical::Command1_Click(int Index)
{
    switch (Index) {
    case 0:
        cmdSave_Click();
        break;
    case 1:
        Editor.ClearRows();
        break;
    case 2: {
        // Lines not yet saved are dropped only when the nurse says so.
        bool entered = false;
        // The scan stops at the first row the editor counts as qualified. No is the default answer
        // and keeps the window open.
        for (int r = 1; r < mshflexEntry->Rows() && !entered; ++r)
            entered = Editor.QualifiedRow(r);
        if (entered && MsgBox(QStringLiteral("The items entered are not yet saved. Close the window and drop them?"),
                              vbYesNo + vbQuestion + vbDefaultButton2, Notification) != vbYes)
            return;
        Unload();
        break;
    }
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

// The settings are not re-read here: the reprint follows the print switch as last loaded.
void frmAssessmentClinical::mshflexList_Click()
{
    // Reprint is enabled by the print-slip switch. Cancel is enabled whenever a row is picked.
    cmdOption[0]->setEnabled(HospitalInfo.IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    intListRow = mshflexList->Row();
}

void frmAssessmentClinical::cmdOption_Click(int Index)
{
    // The row is read again when the option is clicked, so it is the list's current row even if it
    // moved without a click.
    intListRow = mshflexList->Row();
    if (Index == 0)
        Reprint_Assessment();
    else
        Revoke_Assessment();
}

void frmAssessmentClinical::mshflexList_DblClick()
{
    intListRow = mshflexList->Row();
    Revoke_Assessment();
}

void frmAssessmentClinical::cmdCDF_Click()
{
    frmCdfViewing::instance().ShowModal();
}

// ---- Saving, reprint and revoke ----

void frmAssessmentClinical::cmdSave_Click()
{
    const auto chart = chartToWrite(*this);
    // With no chart to write, nothing is saved and the grid stays as it is.
    if (!chart)
        return;
    const AssessmentSaveResult result =
        Save_Assessment(*chart, assessmentPatientOf(*this), assessmentRows(*mshflexEntry), AssessmentForm::Clinical);
    switch (result.outcome) {
    case AssessmentSaveOutcome::Blank:
        mshflexEntry->setFocus();
        return;
    case AssessmentSaveOutcome::Incomplete:
        // The box goes to the department cell of the first row that has entries but is not
        // complete.
        mshflexEntry->setCell(result.row, DeptCol);
        Editor.EnterCell();
        return;
    case AssessmentSaveOutcome::NotSigned:
    // The grid is left as it was so the nurse can try again.
    case AssessmentSaveOutcome::Failed:
        return;
    case AssessmentSaveOutcome::ChartLeft:
        // The chart went back to the patient list, so the window closes.
        Unload();
        return;
    case AssessmentSaveOutcome::Saved:
        break;
    }
    // After a save, the slip's remarks are kept in strAssessRemarks, and the list is refilled to
    // show the new assessment.
    strAssessRemarks = result.saved.slipText;
    txtEntry->setFocus();
    reopen();
    Get_Charges();
}

void frmAssessmentClinical::Reprint_Assessment()
{
    // A reprint also stops when chartToWrite yields none.
    if (!chartToWrite(*this))
        return;
    Reprint_AssessmentSlip(assessmentPatientOf(*this), *mshflexList, intListRow, AssessmentForm::Clinical);
}

void frmAssessmentClinical::Revoke_Assessment()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    switch (Revoke_ListedAssessment(*chart, *mshflexList, intListRow, AssessmentForm::Clinical)) {
    // When the revoke is refused, the list is left as it was.
    case AssessmentRevokeOutcome::Refused:
        return;
    case AssessmentRevokeOutcome::ChartLeft:
        Unload();
        return;
    case AssessmentRevokeOutcome::Reload:
        break;
    }
    // After a revoke, the cancel option is disabled until another row is clicked, and the list is
    // refilled.
    cmdOption[1]->setEnabled(false);
    Get_Charges();
}

} // namespace caretide
