#include "assessments/frmCashAssessment.h"

#include "assessments/AssessmentRevoke.h"
#include "assessments/AssessmentSave.h"
#include "assessments/AssessmentWindow.h"
#include "assessments/CashAssessmentPricing.h"
#include "assessments/cashassessment_data.h"
#include "charges/frmCdfViewing.h"
#include "common/PatientHeaderCopy.h"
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
    KeyPreview = true;

    buildHeader(window);

    add(Frame1, QStringLiteral("Frame1"), window);
    Frame1->setCaption(QStringLiteral("Department Codes"));
    Frame1->setFont(arial(9, true));
    Frame1->setCaptionColor(forms::vbColor(forms::SystemColor::Highlight));
    forms::placeTwips(Frame1, 11880, 0, 3255, 8535);
    add(lvwDepartments, QStringLiteral("lvwDepartments"), Frame1);
    lvwDepartments->setFont(arial(9));
    lvwDepartments->addColumnHeader(QStringLiteral("Code"), 700);
    lvwDepartments->addColumnHeader(QStringLiteral("Department"), 2200);
    forms::placeTwips(lvwDepartments, 120, 360, 3015, 8055);

    add(fraCharges, QStringLiteral("fraCharges"), window);
    forms::placeTwips(fraCharges, 0, 1560, 9735, 3420);
    add(mshflexEntry, QStringLiteral("mshflexEntry"), fraCharges);
    forms::placeTwips(mshflexEntry, 60, 90, 9615, 3270);
    mshflexEntry->setAccessibleName(QStringLiteral("Assessment lines"));
    add(txtEntry, QStringLiteral("txtEntry"), fraCharges);
    txtEntry->setAccessibleName(QStringLiteral("Cell entry"));
    forms::placeTwips(txtEntry, 1740, 360, 1575, 315);
    txtEntry->setFont(arial(9, true));
    txtEntry->setStyleSheet(QStringLiteral("background: %1; color: %2")
                                .arg(forms::vbColor(0x00FFFFC0).name(), forms::vbColor(forms::SystemColor::InfoText).name()));

    const struct {
        int index;
        const char *caption;
        int top;
    } commands[] = {{0, "&Save", 1650}, {1, "&Ignore", 2070}, {4, "&Delete", 2490}, {2, "&Close", 2910}};
    for (const auto &c : commands) {
        addAt(Command1, c.index, QStringLiteral("Command1"), window);
        Command1[c.index]->setCaption(QLatin1String(c.caption));
        forms::placeTwips(Command1[c.index], 9780, c.top, 2055, 375);
    }
    QFont bold = Command1[0]->font();
    bold.setBold(true);
    Command1[0]->setFont(bold);

    add(fraMessage, QStringLiteral("fraMessage"), window);
    fraMessage->setCaption(QStringLiteral("Message"));
    fraMessage->setFont(arial(9, true));
    forms::placeTwips(fraMessage, 9780, 3330, 2055, 1200);
    add(lblMessage, QStringLiteral("lblMessage"), fraMessage);
    lblMessage->setFont(arial(8.25));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    forms::placeTwips(lblMessage, 60, 195, 1935, 975);

    add(cmdCDF, QStringLiteral("cmdCDF"), window);
    cmdCDF->setCaption(QStringLiteral("CDF"));
    cmdCDF->setEnabled(false); // nothing enables it
    forms::placeTwips(cmdCDF, 9780, 4575, 2055, 375);

    add(fraList, QStringLiteral("fraList"), window);
    fraList->setCaption(QStringLiteral("List of Charges Entered"));
    fraList->setFont(arial(9.75, true));
    forms::placeTwips(fraList, 0, 5040, 11835, 2910);
    add(mshflexList, QStringLiteral("mshflexList"), fraList);
    mshflexList->setFont(arial(9));
    mshflexList->setAccessibleName(QStringLiteral("Cash assessments entered"));
    forms::placeTwips(mshflexList, 60, 240, 11715, 2610);
    add(txtMessage, QStringLiteral("txtMessage"), fraList);
    txtMessage->setText(QStringLiteral("No Assessments Entered"));
    txtMessage->setFont(arial(14.25, true));
    txtMessage->setFrame(false);
    txtMessage->setLocked(true);
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->setFocusPolicy(Qt::NoFocus);
    forms::placeTwips(txtMessage, 3660, 1320, 4515, 510);
    txtMessage->setVisible(false);

    add(lblNote, QStringLiteral("lblNote"), window);
    lblNote->setCaption(QStringLiteral("Note  :  To cancel assessment, click on the list of cash assessment entered.Use the Arrow Keys to "
                                       "choose and then press the Enter Key or Double Click the Assessment.."));
    lblNote->setFont(arial(8.25));
    lblNote->setWordWrap(true);
    forms::placeTwips(lblNote, 60, 7980, 5040, 615);

    addAt(Command1, 3, QStringLiteral("Command1"), window);
    Command1[3]->setCaption(QStringLiteral("&List of Assessments"));
    forms::placeTwips(Command1[3], 5160, 8100, 2235, 375);
    const struct {
        int index;
        const char *caption;
        int left;
        int width;
    } options[] = {{0, "&Reprint Assessment Slip", 7440, 2415}, {1, "&Cancel Assessment", 9900, 1935}};
    for (const auto &o : options) {
        addAt(cmdOption, o.index, QStringLiteral("cmdOption"), window);
        cmdOption[o.index]->setCaption(QLatin1String(o.caption));
        cmdOption[o.index]->setEnabled(false);
        forms::placeTwips(cmdOption[o.index], o.left, 8100, o.width, 375);
    }

    add(lblDeptCode, QStringLiteral("lblDeptCode"), window);
    forms::placeTwips(lblDeptCode, 9780, 1560, 795, 375);
    lblDeptCode->setVisible(false);

    Editor.attach(mshflexEntry, txtEntry, lblMessage);
    for (int i = 0; i < 5; ++i)
        Command1[i]->Click = [this, i] { Command1_Click(i); };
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
    forms::placeTwips(frame3, 0, -60, 11835, 1620);

    controls::TextBox **slots[] = {&txtPatient, &txtDoctor1, &txtDoctor2, &txtDoctor3, &txtId, &txtPno,
                                   &txtDateAdmitted, &txtDob, &txtRoom, &txtDateDischarged, &txtAge, &txtSex,
                                   &txtBloodType, &txtStatus, &txtAdiet, &txtDiagnosis};
    layOutPatientHeader([&](int i, const QString &name) { return add(*slots[i], name, frame3); },
                        [&](int i) { return addAt(lblHeader, i, QStringLiteral("lblHeader"), frame3); }, QStringLiteral("Diag."));
    // The two attending doctors share one caption; their names tell them apart.
    txtDoctor2->setAccessibleName(QStringLiteral("Attending Dr. (first)"));
    txtDoctor3->setAccessibleName(QStringLiteral("Attending Dr. (second)"));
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
    Fill_AssessmentList(*mshflexList, *txtMessage, *cmdOption[1], {1, 1000, 2500, 1000, 1000, 3000, 1000, 1000, 2500, 1000, 1000, 1000}, 5,
                        [this] { return cashAssessmentStatus(txtId->Text()); });
}

void frmCashAssessment::Command1_Click(int Index)
{
    switch (Index) {
    case 0:
        cmdSave_Click();
        break;
    case 1:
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
    Load_HospitalInfo();
    cmdOption[0]->setEnabled(HospitalInfo.IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
    intListRow = mshflexList->Row();
}

void frmCashAssessment::cmdOption_Click(int Index)
{
    intListRow = mshflexList->Row();
    if (Index == 0) {
        Reprint_AssessmentSlip(assessmentPatientOf(*this), *mshflexList, intListRow, AssessmentForm::Cash);
        return;
    }
    mshflexList_DblClick();
}

void frmCashAssessment::mshflexList_DblClick()
{
    intListRow = mshflexList->Row();
    if (!Revoke_ListedAssessment(txtId->Text(), *mshflexList, intListRow))
        return;
    cmdOption[1]->setEnabled(false);
    Get_Charges();
}

void frmCashAssessment::cmdCDF_Click()
{
    frmCdfViewing::instance().ShowModal();
}

void frmCashAssessment::cmdSave_Click()
{
    std::vector<AssessmentRow> rows = assessmentRows(*mshflexEntry);
    // Each line carries its own STAT/holiday answer; one never asked is not STAT.
    for (AssessmentRow &row : rows)
        row.statHoliday = row.cells[StatCol] == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
    const AssessmentSaveResult result = Save_Assessment(assessmentPatientOf(*this), rows, AssessmentForm::Cash);
    switch (result.outcome) {
    case AssessmentSaveOutcome::Blank:
        mshflexEntry->setFocus();
        return;
    case AssessmentSaveOutcome::Incomplete:
        if (result.row > 0) {
            mshflexEntry->setCell(result.row, DeptCol);
            Editor.EnterCell();
        } else {
            mshflexEntry->setFocus();
        }
        return;
    case AssessmentSaveOutcome::NotSigned:
    case AssessmentSaveOutcome::Failed:
        return;
    case AssessmentSaveOutcome::Saved:
        break;
    }
    Form_Load();
    txtEntry->setFocus();
    Get_Charges();
}

} // namespace caretide
