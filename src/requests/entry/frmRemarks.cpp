/*
 * Collects the details that go with one examination request: Routine or Stat, remarks, reason, the
 * specimen of a laboratory exam, AM pick-up or portable machine, and for one client a reader and
 * on-call text. build lays the controls out once; Form_Load and Form_Activate then set them for
 * the department in DeptID and the exam in ExamID, and Form_Activate runs its setup only once per
 * load. Enter (Command1_Click) checks the required fields, copies the values into the shared
 * request globals, writes transplant and dialysis status back to the chart, then clears ExamID and
 * DeptID and unloads.
 */
#include "requests/entry/frmRemarks.h"

#include "common/SavedText.h"
#include "common/SmallDialogs.h"
#include "common/SpecimenList.h"
#include "common/WriteOverLoaded.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/requestentry_data.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

#include <QStyle>

namespace caretide {

// Request details for the code that opened the window: Command1_Click sets the stat flag, remarks,
// reason, AM pick-up and portable flags, and for one client the doctor and on-call text;
// Form_Activate reads strRequestDept to pick the tall layout, and requestValuesReset empties each
// of them.
QString strRequestDept;
QString strExamAmount;
QString strRequestStat;
QString strRequestRemarks;
QString strRequestReason;
bool blnAMPickUp = false;
bool blnPortable = false;
QString strRequestDoctorText;
QString strRequestOnCall;

namespace {

// Indices into the Option1 control array.
constexpr int Routine = 0;
constexpr int Stat = 1;
// Indices into txtRequestingDoctor; build creates only these two.
constexpr int ReaderCode = 2;
constexpr int ReaderName = 3;
constexpr int DoctorSearch = 1; // the code search's kind for doctors
// Width in twips: each full-width control runs from 120 to 120 + 5370 = 5490, leaving 120 at the
// right edge.
constexpr int WindowWidth = 5610;
// The short window ends under "Enter"; the tall one also shows the reader and the on-call text.
constexpr int ShortHeight = 3720;
// Worked: Enter ends at 3180 + 420 = 3600, inside the short 3720; txtOnCall ends at 4680 + 480 =
// 5160, inside the tall 5250.
constexpr int TallHeight = 5250;

// The code for a reader outside the hospital's list, whose name is typed by hand.
const QString UnlistedDoctor = QStringLiteral("0");

// Exact, case-sensitive match of HospitalInfo.Clientname against the code, with no trimming.
bool isClient(const char *code)
{
    return HospitalInfo.Clientname == QLatin1String(code);
}

} // namespace

void frmRemarks::build(QWidget *window)
{
    setCaption(QStringLiteral("Remarks Entry"));
    setBorder(Border::FixedDialog, false);
    setClientSizeTwips(WindowWidth, ShortHeight);
    centerOnScreen();
    // Lets Form_KeyPress see each key before the focused box does, so its filtering covers the
    // whole window.
    KeyPreview = true;

    add(lblExam, QStringLiteral("lblExam"), window);
    lblExam->setCaption(QStringLiteral("Examination Type"));
    forms::placeTwips(lblExam, 120, 120, 2000, 255);
    // Routine and Stat share the Option1 array, indexed by the constants above; Routine starts
    // selected.
    addAt(Option1, Routine, QStringLiteral("Option1"), window);
    Option1[Routine]->setCaption(QStringLiteral("Routine"));
    forms::placeTwips(Option1[Routine], 240, 420, 1200, 255);
    addAt(Option1, Stat, QStringLiteral("Option1"), window);
    Option1[Stat]->setCaption(QStringLiteral("Stat"));
    forms::placeTwips(Option1[Stat], 1560, 420, 1000, 255);
    Option1[Routine]->setValue(true);

    // The two boxes share a place: a laboratory examination shows the first, x-ray and ultrasound the second.
    add(chkAMPickUp, QStringLiteral("chkAMPickUp"), window);
    chkAMPickUp->setCaption(QStringLiteral("In AM Pick UP"));
    forms::placeTwips(chkAMPickUp, 2880, 420, 2400, 255);
    chkAMPickUp->setVisible(false);
    add(chkPortable, QStringLiteral("chkPortable"), window);
    chkPortable->setCaption(QStringLiteral("Use Portable Machine"));
    forms::placeTwips(chkPortable, 2880, 420, 2400, 255);
    chkPortable->setVisible(false);

    // The frame only groups the specimen row so Form_Load can enable and show it as one; the style
    // sheet strips its border and spacing.
    add(fraSpecimen, QStringLiteral("fraSpecimen"), window);
    fraSpecimen->setFlat(true);
    fraSpecimen->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    forms::placeTwips(fraSpecimen, 120, 780, 5370, 375);
    addAt(lblSpecimen, 0, QStringLiteral("lblSpecimen"), fraSpecimen);
    lblSpecimen[0]->setCaption(QStringLiteral("Specimen"));
    forms::placeTwips(lblSpecimen[0], 0, 60, 900, 255);
    // lblSpecimen[1] shows the chosen specimen's name; its code is kept in strSpecimenCode.
    addAt(lblSpecimen, 1, QStringLiteral("lblSpecimen"), fraSpecimen);
    lblSpecimen[1]->setBorder(true);
    lblSpecimen[1]->setBackColor(forms::Colors::white());
    forms::placeTwips(lblSpecimen[1], 960, 30, 3900, 285);
    add(cmdSpecimen, QStringLiteral("cmdSpecimen"), fraSpecimen);
    cmdSpecimen->setCaption(QStringLiteral("..."));
    cmdSpecimen->setToolTipText(QStringLiteral("List of Specimens"));
    forms::placeTwips(cmdSpecimen, 4920, 0, 420, 315);

    addAt(lblRemarks, 0, QStringLiteral("lblRemarks"), window);
    lblRemarks[0]->setCaption(QStringLiteral("Remarks"));
    forms::placeTwips(lblRemarks[0], 120, 1230, 5370, 255);
    add(txtRemarks, QStringLiteral("txtRemarks"), window);
    // Remarks, reason and on-call text are each capped at 100 characters.
    txtRemarks->setMaxLength(100);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    forms::placeTwips(txtRemarks, 120, 1470, 5370, 780);
    addAt(lblRemarks, 1, QStringLiteral("lblRemarks"), window);
    lblRemarks[1]->setCaption(QStringLiteral("Reason of Procedure ( Excluding Additional Requests )"));
    forms::placeTwips(lblRemarks[1], 120, 2310, 5370, 255);
    add(txtReason, QStringLiteral("txtReason"), window);
    txtReason->setMaxLength(100);
    forms::placeTwips(txtReason, 120, 2550, 5370, 540);

    add(Command1, QStringLiteral("Command1"), window);
    Command1->setCaption(QStringLiteral("Enter"));
    forms::placeTwips(Command1, 4200, 3180, 1290, 420);

    add(Frame2, QStringLiteral("Frame2"), window);
    forms::placeTwips(Frame2, 120, 3780, 5370, 600);
    add(Label5, QStringLiteral("Label5"), Frame2);
    Label5->setCaption(QStringLiteral("Reader"));
    forms::placeTwips(Label5, 120, 225, 660, 255);
    addAt(txtRequestingDoctor, ReaderCode, QStringLiteral("txtRequestingDoctor"), Frame2);
    // The code and name boxes share the limit column::RequestDoctorText, since either may become
    // strRequestDoctorText on Enter.
    txtRequestingDoctor[ReaderCode]->setMaxLength(column::RequestDoctorText);
    forms::placeTwips(txtRequestingDoctor[ReaderCode], 780, 180, 900, 315);
    add(Label6, QStringLiteral("Label6"), Frame2);
    Label6->setCaption(QStringLiteral("-"));
    Label6->setAlignment(Qt::AlignCenter);
    forms::placeTwips(Label6, 1695, 225, 150, 255);
    addAt(txtRequestingDoctor, ReaderName, QStringLiteral("txtRequestingDoctor"), Frame2);
    txtRequestingDoctor[ReaderName]->setMaxLength(column::RequestDoctorText);
    forms::placeTwips(txtRequestingDoctor[ReaderName], 1860, 180, 2940, 315);
    // Stays disabled until Check_ReaderCode sees the unlisted code; for a listed code the name
    // comes from the search.
    txtRequestingDoctor[ReaderName]->setEnabled(false);
    txtRequestingDoctor[ReaderName]->setAccessibleName(QStringLiteral("Reader's name"));
    add(cmdReqDoc, QStringLiteral("cmdReqDoc"), Frame2);
    cmdReqDoc->setIcon(window->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Clicking the search button does not first run the code box's Validate, so a code can be
    // searched without the check's refusal.
    cmdReqDoc->CausesValidation = false;
    forms::placeTwips(cmdReqDoc, 4890, 150, 375, 375);

    addAt(lblRemarks, 2, QStringLiteral("lblRemarks"), window);
    lblRemarks[2]->setCaption(QStringLiteral("On-Call(Remakrs)"));
    forms::placeTwips(lblRemarks[2], 120, 4440, 5370, 255);
    add(txtOnCall, QStringLiteral("txtOnCall"), window);
    txtOnCall->setMaxLength(100);
    forms::placeTwips(txtOnCall, 120, 4680, 5370, 480);

    // Picture1 is a panel floating over the specimen and remarks area that holds the specimen
    // grid; it stays hidden until Load_SpecimenList shows it.
    add(Picture1, QStringLiteral("Picture1"), window);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    QPalette blue = Picture1->palette();
    blue.setColor(QPalette::Window, forms::vbColor(0x800000));
    Picture1->setPalette(blue);
    forms::placeTwips(Picture1, 420, 720, 4770, 2340);
    add(lblHeading, QStringLiteral("lblHeading"), Picture1);
    lblHeading->setCaption(QStringLiteral("Click on the list to Select a Specimen"));
    lblHeading->setForeColor(forms::vbColor(0x00FFFF));
    forms::placeTwips(lblHeading, 120, 90, 4530, 255);
    add(mshflexSpecimen, QStringLiteral("mshflexSpecimen"), Picture1);
    mshflexSpecimen->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(mshflexSpecimen, 120, 390, 4530, 1830);
    Picture1->setVisible(false);
    hideOnBackgroundClick(window, Picture1); // a click beside the list puts it away

    // Transplant and dialysis controls are built, filled, then hidden and disabled; Form_Load
    // still sets their text from the stored values and Command1_Click still maps it back to IDs.
    add(lblTransplant, QStringLiteral("lblTransplant"), window);
    lblTransplant->setCaption(QStringLiteral("Transplant"));
    forms::placeTwips(lblTransplant, 120, 3270, 900, 255);
    add(cboTransplant, QStringLiteral("cboTransplant"), window);
    cboTransplant->setEditable(true);
    forms::placeTwips(cboTransplant, 1020, 3210, 1500, 315);
    add(lblDialysis, QStringLiteral("lblDialysis"), window);
    lblDialysis->setCaption(QStringLiteral("Dialysis"));
    forms::placeTwips(lblDialysis, 120, 3600, 900, 255);
    add(cboDialysis, QStringLiteral("cboDialysis"), window);
    cboDialysis->setEditable(true);
    forms::placeTwips(cboDialysis, 1020, 3540, 1500, 315);
    for (const QString &item : {QStringLiteral("Non-Transplant"), QStringLiteral("Transplant")})
        cboTransplant->AddItem(item);
    for (const QString &item : {QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis")})
        cboDialysis->AddItem(item);
    for (QWidget *hidden : std::initializer_list<QWidget *>{lblTransplant, cboTransplant, lblDialysis, cboDialysis}) {
        hidden->setEnabled(false);
        hidden->setVisible(false);
    }
    // Hidden holder of the laboratory ExamID, read back by the Set_StatOption calls in
    // Form_Activate and chkAMPickUp_Click.
    add(lblLBExamID, QStringLiteral("lblLBExamID"), window);
    forms::placeTwips(lblLBExamID, 2640, 3270, 900, 255);
    lblLBExamID->setVisible(false);

    Command1->Click = [this] { Command1_Click(); };
    setDefaultButton(Command1);
    chkAMPickUp->Click = [this] { chkAMPickUp_Click(); };
    cmdSpecimen->Click = [this] { cmdSpecimen_Click(); };
    mshflexSpecimen->Click = [this] { mshflexSpecimen_Click(); };
    cmdReqDoc->Click = [this] { cmdReqDoc_Click(); };
    // Starts short; Form_Activate picks the final height.
    fitHeight(false);
    // Letters typed in remarks and reason are turned to upper case by the stroke filter.
    txtRemarks->KeyPress = [this](int &KeyAscii) { UpperCase_KeyPress(KeyAscii); };
    txtReason->KeyPress = [this](int &KeyAscii) { UpperCase_KeyPress(KeyAscii); };
    // Both reader boxes share one handler, which learns the box from its index.
    for (int index : {ReaderCode, ReaderName})
        txtRequestingDoctor[static_cast<size_t>(index)]->KeyPress = [this, index](int &KeyAscii) {
            txtRequestingDoctor_KeyPress(index, KeyAscii);
        };
    // Only the code box validates when focus leaves it; the name box has no check.
    txtRequestingDoctor[ReaderCode]->Validate = [this](bool &Cancel) { txtRequestingDoctor_Validate(Cancel); };
}

void frmRemarks::Form_Load()
{
    // Cleared so that the next Form_Activate runs its setup again for this load.
    m_activated = false;
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    strRequestRemarks.clear();
    Init_SpecimenGrid();
    // The hidden combos take the stored dialysis and transplant text, which Command1_Click turns
    // back into IDs.
    cboDialysis->setText(strDialysisText);
    cboTransplant->setText(strTransplantText);
    // Snapshot of the chart's transplant and dialysis values at opening; on Enter they are written
    // back only over these.
    m_otherInfoRead = otherInfoAsRead();
    blnAMPickUp = false;
    // The specimen goes with the examination whose dialog shows it: no other department's row carries
    // the one a laboratory examination chose before.
    strSpecimenCode = QStringLiteral("0");
    if (DeptID == QLatin1String("LB")) {
        // For a laboratory exam the ExamID is kept in lblLBExamID, and the specimen name
        // Get_LabSpecimen returns for it fills the caption.
        lblLBExamID->setCaption(ExamID);
        QString specimenCode;
        lblSpecimen[1]->setCaption(Get_LabSpecimen(Trim(ExamID), specimenCode));
        Load_SpecimenList();
    }
    fraSpecimen->setEnabled(true);
    fraSpecimen->setVisible(true);
}

void frmRemarks::Form_Activate()
{
    // Once per opening: coming back from the reader search must not undo the nurse's choices.
    if (m_activated)
        return;
    m_activated = true;
    blnPortable = false;
    const bool laboratory = DeptID == QLatin1String("LB");
    if (laboratory)
        Load_SpecimenList();
    // For departments other than US, XR and LB both boxes stay hidden.
    chkPortable->setVisible(DeptID == QLatin1String("US") || DeptID == QLatin1String("XR"));
    chkAMPickUp->setVisible(laboratory);
    // A cash-basis bypass forces Stat and locks both buttons, so neither the nurse nor the
    // laboratory rule can change it.
    if (blnCashBasisBypass) {
        Option1[Stat]->setValue(true);
        Option1[Routine]->setEnabled(false);
        Option1[Stat]->setEnabled(false);
    } else {
        Option1[Routine]->setValue(true);
        Option1[Routine]->setEnabled(true);
        Option1[Stat]->setEnabled(true);
        // A laboratory examination opens with its own STAT rule, so that one the laboratory never runs as
        // Stat cannot be sent as Stat.
        if (laboratory)
            Set_StatOption(Trim(lblLBExamID->Caption()), *this);
    }
    // Tall only for one client's HS requests; strRequestDept "HS" at any other client still gets
    // the short window.
    fitHeight(isClient("KDW") && strRequestDept == QLatin1String("HS"));
}

// The short window leaves the reader and the on-call text out: they are hidden, not only below its edge.
void frmRemarks::fitHeight(bool tall)
{
    setClientSizeTwips(WindowWidth, tall ? TallHeight : ShortHeight);
    // Hidden widgets also drop out of the tab order, which resizing alone would not do.
    for (QWidget *below : std::initializer_list<QWidget *>{Frame2, lblRemarks[2], txtOnCall})
        below->setVisible(tall);
}

void frmRemarks::Form_KeyPress(int &KeyAscii)
{
    // Key 39 is discarded window-wide, since KeyPreview brings keys here first.
    if (KeyAscii == 39)
        KeyAscii = 0;
}

// "Enter" is the only way out.
void frmRemarks::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // Only the close box is refused; an unload started by code, such as Unload in Command1_Click,
    // goes through.
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

void frmRemarks::UpperCase_KeyPress(int &KeyAscii)
{
    // AllUppers returns the key code to use, which replaces the caller's key in place.
    KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
}

// ---- The specimen ----

void frmRemarks::Init_SpecimenGrid()
{
    resetSpecimenList(*mshflexSpecimen);
}

void frmRemarks::Load_SpecimenList()
{
    // A single-specimen exam needs no choice: the grid is emptied and the panel stays hidden.
    if (!blnMultiSpecimen) {
        Init_SpecimenGrid();
        Picture1->setVisible(false);
        return;
    }
    // Fills the grid with ExamID's specimens and raises the panel above the controls it covers.
    fillSpecimenList(*mshflexSpecimen, ExamID);
    Picture1->setVisible(true);
    Picture1->raise();
}

void frmRemarks::cmdSpecimen_Click()
{
    Load_SpecimenList();
}

void frmRemarks::mshflexSpecimen_Click()
{
    // Column 1 of the clicked row is the specimen code, column 2 its name; picking one closes the
    // panel.
    const int row = mshflexSpecimen->Row();
    strSpecimenCode = mshflexSpecimen->TextMatrix(row, 1);
    lblSpecimen[1]->setCaption(mshflexSpecimen->TextMatrix(row, 2));
    Picture1->setVisible(false);
}

// ---- Routine or Stat ----

void frmRemarks::chkAMPickUp_Click()
{
    // Ticking overwrites the remarks with a fixed text, forces Routine and disables Stat;
    // unticking clears the remarks, even text typed after the tick, and reapplies the laboratory's
    // Stat rule.
    if (chkAMPickUp->Value() == 1) {
        txtRemarks->setText(QStringLiteral("In AM PICK UP"));
        Option1[Stat]->setEnabled(false);
        Option1[Routine]->setValue(true);
        blnAMPickUp = true;
    } else {
        txtRemarks->setText(QString());
        Option1[Stat]->setEnabled(true);
        Set_StatOption(Trim(lblLBExamID->Caption()), *this);
        blnAMPickUp = false;
    }
}

// Applies the laboratory's STAT flag for LabExamID: Y forces Stat and locks Routine, N forces
// Routine and locks Stat, any other value leaves both open and chooses by server time. With no
// flag found the buttons stay as they are.
void Set_StatOption(const QString &LabExamID, frmRemarks &RemarksWindow)
{
    const std::optional<LabStatFlag> flag = labStatFlag(LabExamID);
    if (!flag)
        return;
    controls::OptionButton *routine = RemarksWindow.Option1[Routine];
    controls::OptionButton *stat = RemarksWindow.Option1[Stat];
    if (flag->stat == QLatin1String("Y")) {
        stat->setValue(true);
        routine->setEnabled(false);
        stat->setEnabled(true);
    } else if (flag->stat == QLatin1String("N")) {
        routine->setValue(true);
        stat->setEnabled(false);
        routine->setEnabled(true);
    } else {
        routine->setEnabled(true);
        stat->setEnabled(true);
        // The day is read from the server's date itself, whatever day the server counts a week from.
        const bool after5 = flag->serverNow.time() > QTime(17, 0);
        const bool saturday = flag->serverNow.date().dayOfWeek() == Qt::Saturday;
        (after5 || saturday ? stat : routine)->setValue(true);
    }
}

// ---- The reader ----

frmRemarks::ReaderCheck frmRemarks::Check_ReaderCode()
{
    // Raised for the whole check so that txtRequestingDoctor_Validate ignores the focus moves this
    // call makes; the Done guard lowers it on every return path.
    m_checkingReader = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_checkingReader};

    controls::TextBox *name = txtRequestingDoctor[ReaderName];
    const QString code = Trim(txtRequestingDoctor[ReaderCode]->Text());
    // A listed code locks the name box and is looked up; when found, the search's code and name
    // are shown.
    if (code != UnlistedDoctor) {
        name->setEnabled(false);
        if (objTermDialog->SearchListing(code, DoctorSearch)) {
            Show_FoundReader();
            return ReaderCheck::Passed;
        }
        MsgBox(QStringLiteral("Doctor code does not exist!"), vbInformation, QStringLiteral("Notification"));
        return ReaderCheck::Refused;
    }
    // The unlisted code opens the name box for typing and passes only once a name is there; an
    // empty name gives NameMissing after the warning.
    name->setEnabled(true);
    if (name->isVisible())
        name->SetFocus();
    if (!name->Text().isEmpty())
        return ReaderCheck::Passed;
    MsgBox(QStringLiteral("Please Enter the Name of the requesting Doctor!"), vbExclamation, QStringLiteral("Notification!"));
    if (name->isVisible())
        name->SetFocus();
    return ReaderCheck::NameMissing;
}

void frmRemarks::Show_FoundReader()
{
    const TermFind::DoctorRecordType &doctor = objTermDialog->DoctorRecord();
    txtRequestingDoctor[ReaderCode]->setText(doctor.ResultCode);
    // The name is shown as "Lastname, FirstName", with each part trimmed.
    txtRequestingDoctor[ReaderName]->setText(Trim(doctor.Lastname) + QStringLiteral(", ") + Trim(doctor.FirstName));
}

void frmRemarks::txtRequestingDoctor_KeyPress(int Index, int &KeyAscii)
{
    // Any key but Return is upper-cased; Return is swallowed and acts according to the box.
    if (KeyAscii != vbKeyReturn) {
        KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
        return;
    }
    KeyAscii = 0;
    if (Index == ReaderName) {
        forms::SendTab(txtRequestingDoctor[ReaderName]);
        return;
    }
    // A name typed by hand for the unlisted reader stays; any other code's name comes from the search.
    if (Trim(txtRequestingDoctor[ReaderCode]->Text()) != UnlistedDoctor)
        txtRequestingDoctor[ReaderName]->setText(QString());
    // The result is not needed here, because the check shows its own messages.
    Check_ReaderCode();
}

void frmRemarks::txtRequestingDoctor_Validate(bool &Cancel)
{
    if (m_checkingReader)
        return; // the check itself is moving the focus
    // Any result but Passed keeps focus in the code box, including NameMissing for the unlisted
    // code.
    Cancel = Check_ReaderCode() != ReaderCheck::Passed;
}

void frmRemarks::cmdReqDoc_Click()
{
    // Looks up the code as typed and shows the match or the same not-found message as
    // Check_ReaderCode; it leaves the name box's enabled state alone.
    if (objTermDialog->SearchListing(Trim(txtRequestingDoctor[ReaderCode]->Text()), DoctorSearch))
        Show_FoundReader();
    else
        MsgBox(QStringLiteral("Doctor code does not exist!"), vbInformation, QStringLiteral("Notification"));
}

// ---- Enter ----

void frmRemarks::Command1_Click()
{
    // With no chart to write, nothing is taken and the window stays open.
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    static const QStringList reasonDepartments = {QStringLiteral("MR"), QStringLiteral("MI"), QStringLiteral("CT"),
                                                  QStringLiteral("US"), QStringLiteral("XR")};
    // The reason is required for these departments for one client or when blnRequireRadioReason is
    // set; text of only spaces counts as empty.
    if ((isClient("GQT") || HospitalInfo.blnRequireRadioReason) && reasonDepartments.contains(DeptID)
        && Trim(txtReason->Text()).isEmpty()) {
        MsgBox(QStringLiteral("Please enter reason of procedure!"), vbCritical, QStringLiteral("Notification!"));
        txtReason->SetFocus();
        return;
    }
    // Portable and the doctor fields are stored before the specimen check, so they are set even
    // when a missing specimen refuses Enter.
    blnPortable = chkPortable->Value() == 1;
    if (isClient("KDW")) {
        const QString code = txtRequestingDoctor[ReaderCode]->Text();
        // The unlisted reader is known only by the name typed for him.
        strRequestDoctorText = Trim(code) == UnlistedDoctor && !Trim(txtRequestingDoctor[ReaderName]->Text()).isEmpty()
                                   ? txtRequestingDoctor[ReaderName]->Text()
                                   : code;
        strRequestOnCall = txtOnCall->Text();
    }
    // Form_Load sets the code to "0", so until a grid row is picked the shown name decides this
    // check.
    if (DeptID == QLatin1String("LB") && (strSpecimenCode.isEmpty() || lblSpecimen[1]->Caption().isEmpty())) {
        MsgBox(QStringLiteral("Please Select Specimen!"), vbExclamation, QStringLiteral("Notification!"));
        Load_SpecimenList();
        return;
    }
    strRequestStat = Option1[Stat]->Value() ? QStringLiteral("Y") : QStringLiteral("N");
    strRequestRemarks = txtRemarks->Text();
    strRequestReason = txtReason->Text();

    // Text that matches no listed item leaves strTransplantID and strDialysisID as they were,
    // since the combos are editable.
    const QString transplant = Trim(cboTransplant->Text());
    if (transplant == QLatin1String("Non-Transplant"))
        strTransplantID = QStringLiteral("0");
    else if (transplant == QLatin1String("Transplant"))
        strTransplantID = QStringLiteral("1");
    const QString dialysis = Trim(cboDialysis->Text());
    if (dialysis == QLatin1String("None"))
        strDialysisID = QStringLiteral("0");
    else if (dialysis == QLatin1String("Pre-Dialysis"))
        strDialysisID = QStringLiteral("1");
    else if (dialysis == QLatin1String("Post-Dialysis"))
        strDialysisID = QStringLiteral("2");

    // The request details are complete: a failing write-back is told, and the examination still goes on.
    // The codes are written back only over the codes the window opened on.
    try {
        const QString idNum = chart->idNum();
        // writeOverLoaded gets the chart, the values read at load, a reader of the stored values
        // and the write through Update_OtherInfo; when it reports not written, the nurse is told
        // the other terminal's values stand.
        const auto outcome =
            writeOverLoaded(*chart, m_otherInfoRead, [&] { return storedOtherInfo(idNum); }, [&] { Update_OtherInfo(*chart); });
        if (!outcome.written)
            tellChangedMeanwhile(ChangedMeanwhile(QStringLiteral("The patient's transplant or dialysis status was changed at another terminal "
                                                                 "meanwhile; it stays as stored there.")));
        // Reloads the globals from the chart so they match what is stored, whether or not this
        // write happened.
        Get_OtherInfo();
    } catch (const ChangedMeanwhile &change) {
        // A reload follows only when tellChangedMeanwhile returns true.
        if (tellChangedMeanwhile(change))
            Get_OtherInfo();
    } catch (const Error &e) {
        // Other errors are shown, and the exam still goes on.
        MsgBox(e.description(), vbCritical, QStringLiteral("Notification!"));
    }
    // Read from the box again at the end, so the flag matches the final tick.
    blnAMPickUp = chkAMPickUp->Value() == 1;
    // Clearing ExamID, DeptID and strRequestDept before unloading means the next opening must set
    // them again.
    ExamID.clear();
    DeptID.clear();
    strRequestDept.clear();
    Unload();
}

void Update_OtherInfo(const ChartToWrite &chart)
{
    // Writes the current global transplant and dialysis IDs, as mapped by Command1_Click, to the
    // given chart.
    updateOtherInfo(chart, strTransplantID, strDialysisID);
}

namespace {
// On a program-state reset the request details go back to empty and false; strSpecimenCode and the
// transplant and dialysis IDs are not reset here.
const ProgramStateReset requestValuesReset([] {
    strRequestDept.clear();
    strExamAmount.clear();
    strRequestStat.clear();
    strRequestRemarks.clear();
    strRequestReason.clear();
    blnAMPickUp = false;
    blnPortable = false;
    strRequestDoctorText.clear();
    strRequestOnCall.clear();
});
} // namespace

} // namespace caretide
