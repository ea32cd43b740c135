/*
 * Collects a free-text remark and, for a laboratory examination only, the specimen it uses; the
 * results are left in strAssessRemarks and strAssessSpecimenID. Form_Load clears both and shows
 * the specimen frame only when DeptID is "LB", taking the examination's specimen from
 * Get_LabSpecimen. When the examination has several specimens, cmdSpecimen_Click opens the overlay
 * list, and a click on one of its rows sets the code and caption. Ok refuses a laboratory line
 * that has no specimen, cleans the remarks, clears ExamID and DeptID, and unloads the dialog.
 */
#include "assessments/frmClinicalAssessmentRemarks.h"

#include "assessments/AssessmentGlobals.h"
#include "common/SmallDialogs.h"
#include "common/SpecimenList.h"
#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/RequestChecks.h"

namespace caretide {

// These are the dialog's results, kept in shared state. Each load clears them, and so does the
// program-state reset at the end of the file.
QString strAssessRemarks;
QString strAssessSpecimenID;

namespace {

const QString Laboratory = QStringLiteral("LB");

} // namespace

void frmClinicalAssessmentRemarks::build(QWidget *window)
{
    setCaption(QStringLiteral("Entry for Clinical Assessment Remarks and Lab Specimen"));
    setBorder(Border::FixedSingle, true);
    setClientSizeTwips(5610, 2880);
    centerOnScreen();

    add(fraSpecimen, QStringLiteral("fraSpecimen"), window);
    fraSpecimen->setFlat(true);
    fraSpecimen->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    forms::placeTwips(fraSpecimen, 120, 120, 5370, 375);
    addAt(lblSpecimen, 0, QStringLiteral("lblSpecimen"), fraSpecimen);
    lblSpecimen[0]->setCaption(QStringLiteral("Specimen"));
    forms::placeTwips(lblSpecimen[0], 0, 60, 900, 255);
    addAt(lblSpecimen, 1, QStringLiteral("lblSpecimen"), fraSpecimen);
    lblSpecimen[1]->setBorder(true);
    lblSpecimen[1]->setBackColor(forms::Colors::white());
    lblSpecimen[1]->setAccessibleName(QStringLiteral("Chosen specimen"));
    forms::placeTwips(lblSpecimen[1], 960, 30, 3900, 285);
    add(cmdSpecimen, QStringLiteral("cmdSpecimen"), fraSpecimen);
    cmdSpecimen->setCaption(QStringLiteral("..."));
    QFont bold = cmdSpecimen->font();
    bold.setBold(true);
    cmdSpecimen->setFont(bold);
    cmdSpecimen->setAccessibleName(QStringLiteral("List of Specimens"));
    forms::placeTwips(cmdSpecimen, 4920, 0, 420, 315);

    // This caption sits on the window, not in fraSpecimen, so "Remarks" stays visible when the
    // specimen frame is hidden for other departments.
    addAt(lblSpecimen, 2, QStringLiteral("lblSpecimen"), window);
    lblSpecimen[2]->setCaption(QStringLiteral("Remarks"));
    forms::placeTwips(lblSpecimen[2], 120, 600, 5370, 255);
    add(txtRemarks, QStringLiteral("txtRemarks"), window);
    txtRemarks->setMaxLength(100);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setStyleSheet(QStringLiteral("background: %1").arg(forms::vbColor(0x00C0FFFF).name()));
    forms::placeTwips(txtRemarks, 120, 855, 5370, 1290);

    add(cmdOption, QStringLiteral("cmdOption"), window);
    cmdOption->setCaption(QStringLiteral("&Ok"));
    cmdOption->setFont(bold);
    forms::placeTwips(cmdOption, 4200, 2280, 1290, 420);

    // An overlay holding the specimen list, drawn over the remarks box. It stays hidden until
    // cmdSpecimen_Click finds several specimens.
    add(Picture1, QStringLiteral("Picture1"), window);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    QPalette blue = Picture1->palette();
    blue.setColor(QPalette::Window, forms::vbColor(0x800000));
    Picture1->setPalette(blue);
    forms::placeTwips(Picture1, 420, 480, 4770, 2220);
    add(lblHeading, QStringLiteral("lblHeading"), Picture1);
    lblHeading->setCaption(QStringLiteral("Click on the list to Select a Specimen"));
    lblHeading->setForeColor(forms::vbColor(0x00FFFF));
    lblHeading->setAlignment(Qt::AlignCenter);
    forms::placeTwips(lblHeading, 120, 90, 4530, 255);
    add(mshflexSpecimen, QStringLiteral("mshflexSpecimen"), Picture1);
    mshflexSpecimen->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(mshflexSpecimen, 120, 390, 4530, 1710);
    Picture1->setVisible(false);
    hideOnBackgroundClick(window, Picture1); // a click beside the list puts it away, nothing chosen

    cmdSpecimen->Click = [this] { cmdSpecimen_Click(); };
    mshflexSpecimen->Click = [this] { mshflexSpecimen_Click(); };
    cmdOption->Click = [this] { cmdOption_Click(); };
}

void frmClinicalAssessmentRemarks::Form_Load()
{
    // Clearing here stops a previous opening's specimen or remarks from carrying into this one.
    m_specimenCode.clear();
    strAssessRemarks.clear();
    strAssessSpecimenID.clear();
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    resetSpecimenList(*mshflexSpecimen);
    if (DeptID != Laboratory) {
        fraSpecimen->setEnabled(false);
        fraSpecimen->setVisible(false);
        return;
    }
    fraSpecimen->setEnabled(true);
    fraSpecimen->setVisible(true);
    // "None" and the code "0" for an examination without specimens, its one specimen, or nothing yet
    // when it has several.
    lblSpecimen[1]->setCaption(Get_LabSpecimen(Trim(ExamID), m_specimenCode));
    strAssessSpecimenID = m_specimenCode;
    // Opens the list at once when the examination has several specimens; otherwise the label keeps
    // the one specimen or "None".
    cmdSpecimen_Click();
}

void frmClinicalAssessmentRemarks::Form_Activate()
{
    // Each activation of a laboratory entry reopens the list, so a list dismissed by a background
    // click comes back.
    if (DeptID == Laboratory)
        cmdSpecimen_Click();
}

// The close box hands back what the dialog holds (no remarks), but not a laboratory line without its
// specimen.
void frmClinicalAssessmentRemarks::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // Cancel=1 keeps the dialog open. Only the close box is checked, and unlike Ok it leaves
    // ExamID and DeptID set.
    if (UnloadMode == vbFormControlMenu && !SpecimenChosen())
        Cancel = 1;
}

void frmClinicalAssessmentRemarks::cmdSpecimen_Click()
{
    // With a single specimen or none, the list is emptied and put away. The caption set at load
    // stands.
    if (!blnMultiSpecimen) {
        resetSpecimenList(*mshflexSpecimen);
        Picture1->setVisible(false);
        return;
    }
    fillSpecimenList(*mshflexSpecimen, ExamID);
    Picture1->setVisible(true);
    Picture1->raise();
}

void frmClinicalAssessmentRemarks::mshflexSpecimen_Click()
{
    const int row = mshflexSpecimen->Row();
    // A click on a fixed header row chooses nothing and leaves the list open.
    if (row < mshflexSpecimen->FixedRows())
        return;
    // Column 1 holds the specimen code, which becomes the result; column 2 holds the name shown in
    // the label.
    strAssessSpecimenID = mshflexSpecimen->TextMatrix(row, 1);
    lblSpecimen[1]->setCaption(mshflexSpecimen->TextMatrix(row, 2));
    Picture1->setVisible(false);
}

bool frmClinicalAssessmentRemarks::SpecimenChosen()
{
    // Other departments always pass. A laboratory line needs both a code and a caption, so the
    // "None"/"0" set at load also counts as chosen.
    if (DeptID != Laboratory || (!strAssessSpecimenID.isEmpty() && !lblSpecimen[1]->Caption().isEmpty()))
        return true;
    MsgBox(QStringLiteral("Please Select Specimen!"), vbExclamation, QStringLiteral("Notification!"));
    // Reopens the list for a multi-specimen examination so the nurse can pick one.
    cmdSpecimen_Click();
    return false;
}

void frmClinicalAssessmentRemarks::cmdOption_Click()
{
    if (!SpecimenChosen())
        return;
    QString remarks = Trim(txtRemarks->Text());
    // Blank remarks leave strAssessRemarks empty, as Form_Load cleared it.
    if (!remarks.isEmpty()) {
        // Apostrophes become backquotes and line breaks become spaces, so the remark is kept as
        // one line without quote marks.
        remarks.replace(u'\'', u'`');
        remarks.replace(u'\r', u' ');
        remarks.replace(u'\n', u' ');
        strAssessRemarks = remarks;
    }
    // These are cleared only on Ok, after the checks have passed.
    ExamID.clear();
    DeptID.clear();
    Unload();
}

namespace {
// Clears the two results whenever the program's shared state is reset.
const ProgramStateReset assessRemarksReset([] {
    strAssessRemarks.clear();
    strAssessSpecimenID.clear();
});
} // namespace

} // namespace caretide
