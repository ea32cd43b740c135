/*
 * Lists the station's patients for discharge or discharged today and, for the chosen one, opens
 * the discharge instructions and medications sheet and the home care plan on their own tabs. Two
 * modes follow blnDCRFromDischarge: opened from the discharge, only the loaded chart's patient is
 * shown and the sheet is saved as a draft before the window closes; opened alone, a double-click
 * on a row loads that patient and Save & Print returns to a refreshed list. emptyPatient clears
 * every box and the remembered loaded texts between patients. Those loaded texts tell sheetChanged
 * what was edited, and go to saveDischargeSheet so that it can refuse a save when another terminal
 * changed the sheet meanwhile.
 */
#include "discharge/transfer/frmDCRInstructionMedicationSheet.h"

#include "common/ChangedMeanwhile.h"
#include "common/SavedText.h"
#include "common/SmallDialogs.h"
#include "components/ChartFinder/Finder.h"
#include "discharge/transfer/DischargeChoices.h"
#include "discharge/transfer/DischargeInstructionsMode.h"
#include "discharge/transfer/dischargeinstructions_data.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/PictureButton.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/Validation.h"
#include "start/modStart.h"

#include <QStyle>

namespace caretide {

namespace {

// The window's client size in twips. The band, the tab and the command positions are all derived
// from these two values.
constexpr int WindowWidth = 10440;
constexpr int WindowHeight = 8805;

// The list's columns as the procedure gives them.
constexpr int IDNumCol = 1;
constexpr int NameCol = 3;
// These columns hold dates. Load_DischargeList rewrites them in ListDateFormat, and
// mshFlexDcrList_DblClick reads the admission and discharge dates back from them.
constexpr int DischargeCol = 4;
constexpr int SheetSavedCol = 5;
constexpr int AdmissionCol = 6;

// Row text colours of the list, and of the legend beside it. Rows with an empty discharge column
// take the first colour; all other rows take the second.
constexpr unsigned int ForDischargeColor = 0x008000;
constexpr unsigned int DischargedColor = 0x0040C0;

const QString Notification = QStringLiteral("Notification!");
// Written in the Format style. mshFlexDcrList_DblClick parses the same text with the Qt pattern
// "MM/dd/yyyy hh:mm:ss AP", so the two formats must change together.
const QString ListDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// Page indices of tabDcr, in the order build adds the pages.
enum Tab { ListTab = 0, SheetTab = 1, HomeCareTab = 2 };

} // namespace

// ---- Building ----

void frmDCRInstructionMedicationSheet::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setCaption(QStringLiteral("Discharge Instructions & Medications Sheet / Home Care Plan"));
    setClientSizeTwips(WindowWidth, WindowHeight);
    centerOnScreen();
    // Lets Form_KeyPress see each key before the focused box does, so its filter applies to every
    // box of the window.
    KeyPreview = true;

    add(lblInfo, QStringLiteral("lblInfo"), window);
    addAt(imgLegend, 1, QStringLiteral("imgLegend"), lblInfo);
    setUpDialogBand(lblInfo, QStringLiteral("Discharge Instructions & Medications Sheet / Home Care Plan"), WindowWidth, imgLegend[1]);
    // The Exit picture in the band. imgLegend_Click unloads the window only for index 1.
    imgLegend[1]->Click = [this] { imgLegend_Click(1); };

    add(imgPatient, QStringLiteral("imgPatient"), window);
    add(lblPatient, QStringLiteral("lblPatient"), window);
    // The patient line stays hidden, with no caption, until a patient is chosen. emptyPatient
    // hides it again.
    setUpPatientLine(imgPatient, lblPatient, 9600);

    add(tabDcr, QStringLiteral("tabDcr"), window);
    // The tab fills the window below the band with a 60-twip margin on each side: 10440 - 120 =
    // 10320 wide and 8805 - 960 = 7845 high.
    forms::placeTwips(tabDcr, 60, 900, WindowWidth - 120, WindowHeight - 960);
    QWidget *listPage = tabDcr->addPage(QStringLiteral("List of Patients for Discharge or Discharged Today"));
    // The doubled ampersand shows as a single "&" in the tab caption instead of marking a shortcut
    // letter.
    QWidget *sheetPage = tabDcr->addPage(QStringLiteral("Discharge Instructions && Medications Sheet Entry"));
    QWidget *homeCarePage = tabDcr->addPage(QStringLiteral("Home Care Plan"));

    add(mshFlexDcrList, QStringLiteral("mshFlexDcrList"), listPage);
    // A click selects the whole row. mshFlexDcrList_EnterCell also keeps the current cell in the
    // admission-number column.
    mshFlexDcrList->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(mshFlexDcrList, 60, 60, WindowWidth - 300, 6300);
    mshFlexDcrList->DblClick = [this] { mshFlexDcrList_DblClick(); };
    mshFlexDcrList->EnterCell = [this] { mshFlexDcrList_EnterCell(); };

    // Index 0 is the bold "LEGEND:" heading. Indices 1 and 2 each pair a caption with the
    // shpLegend square of the same index.
    addAt(lblLegend, 0, QStringLiteral("lblLegend"), listPage);
    lblLegend[0]->setCaption(QStringLiteral("LEGEND:"));
    QFont legendFont = lblLegend[0]->font();
    legendFont.setBold(true);
    lblLegend[0]->setFont(legendFont);
    forms::placeTwips(lblLegend[0], 120, 6540, 840, 255);
    const struct {
        int index;
        const char *caption;
        unsigned int color;
        int left;
        int width;
    } legend[] = {{1, "For Discharge", ForDischargeColor, 1020, 1500}, {2, "Discharged Patient(s)", DischargedColor, 2940, 2100}};
    // Each legend entry is a 240-twip square in its colour, with the caption 330 twips to its
    // right. For example, the "For Discharge" square sits at 1020 and its caption at 1350.
    for (const auto &l : legend) {
        addAt(shpLegend, l.index, QStringLiteral("shpLegend"), listPage);
        shpLegend[l.index]->setBackColor(forms::vbColor(l.color));
        forms::placeTwips(shpLegend[l.index], l.left, 6540, 240, 240);
        addAt(lblLegend, l.index, QStringLiteral("lblLegend"), listPage);
        lblLegend[l.index]->setCaption(QLatin1String(l.caption));
        lblLegend[l.index]->setForeColor(forms::vbColor(l.color));
        lblLegend[l.index]->setFont(legendFont);
        forms::placeTwips(lblLegend[l.index], l.left + 330, 6540, l.width, 255);
    }

    add(cmdRefreshList, QStringLiteral("cmdRefreshList"), listPage);
    cmdRefreshList->setCaption(QStringLiteral("Refresh List"));
    cmdRefreshList->setToolTipText(QStringLiteral("Refresh List"));
    cmdRefreshList->setPicture(window->style()->standardIcon(QStyle::SP_BrowserReload));
    forms::placeTwips(cmdRefreshList, WindowWidth - 1800, 6420, 1440, 780);
    cmdRefreshList->Click = [this] { cmdRefreshList_Click(); };

    buildSheetTab(sheetPage);
    buildHomeCareTab(homeCarePage);

    // The commands of both tabs: each caption over its own picture.
    setUpCommandPictures({lblExit[0], lblExit[1], lblExit[2], lblHomeCare[0], lblHomeCare[1], lblHomeCare[2]},
                         {imgOption[0], imgOption[1], imgOption[4], imgOption[3], imgOption[2], imgOption[5]});
    // Esc leaves as the shown tab's own Exit or Close does, and from the list as the Exit picture does.
    setCancelButtons({lblExit[0], lblHomeCare[0], imgLegend[1]});

    // The handler receives the tab being left, which tabDcr_Click returns to when the user keeps
    // unsaved changes.
    tabDcr->Click = [this](int PreviousTab) { tabDcr_Click(PreviousTab); };
}

// Appends a label at the next free index of the given array, so labels are numbered in the order
// they are placed. The control name depends on the array: lblSheet gets its own name and any other
// array gets the home care name. Every label is 255 twips high.
void frmDCRInstructionMedicationSheet::placeLabel(std::vector<controls::Label *> &labels, QWidget *parent, const QString &caption,
                                                  int left, int top, int width)
{
    const int index = static_cast<int>(labels.size());
    addAt(labels, index, &labels == &lblSheet ? QStringLiteral("lblSheet") : QStringLiteral("lblHomeCarePlan"), parent);
    labels[index]->setCaption(caption);
    forms::placeTwips(labels[index], left, top, width, 255);
}

void frmDCRInstructionMedicationSheet::buildSheetTab(QWidget *page)
{
    add(fraPatientInfo, QStringLiteral("fraPatientInfo"), page);
    fraPatientInfo->setCaption(QStringLiteral("Patient Information"));
    forms::placeTwips(fraPatientInfo, 60, 60, WindowWidth - 300, 1620);

    // Places a caption and, right after it, a read-only box. The caption sits 45 twips lower so
    // its text lines up with the box's text. Example: "Admission No." spans 120 to 1440, and
    // txtIDnum starts at 1440 with a width of 1500.
    const auto lockedBox = [&](controls::TextBox *&box, const char *name, const char *caption, int labelLeft, int labelWidth, int top,
                               int boxWidth) {
        placeLabel(lblSheet, fraPatientInfo, QLatin1String(caption), labelLeft, top + 45, labelWidth);
        add(box, QLatin1String(name), fraPatientInfo);
        // These boxes are filled only from the admission, from the list row or from the stored
        // sheet, never by typing.
        box->setLocked(true);
        forms::placeTwips(box, labelLeft + labelWidth, top, boxWidth, 315);
    };
    lockedBox(txtIDnum, "txtIDnum", "Admission No.", 120, 1320, 300, 1500);
    lockedBox(txtSex, "txtSex", "Sex", 3060, 420, 300, 900);
    lockedBox(txtCS, "txtCS", "Civil Status", 4500, 960, 300, 1500);
    lockedBox(txtAge, "txtAge", "Age", 7080, 420, 300, 1200);
    lockedBox(txtADMDate, "txtADMDate", "Admission Date", 120, 1320, 690, 2700);
    lockedBox(txtADMTime, "txtADMTime", "Admission Time", 4320, 1320, 690, 1500);
    lockedBox(txtDcrDate, "txtDcrDate", "Discharge Date", 120, 1320, 1080, 2700);
    lockedBox(txtDcrTime, "txtDcrTime", "Discharge Time", 4320, 1320, 1080, 1500);
    // The doctor's name has the frame's right part to itself, under its label.
    placeLabel(lblSheet, fraPatientInfo, QStringLiteral("Attending Physician(s)"), 7260, 735, 2600);
    add(txtDoctors, QStringLiteral("txtDoctors"), fraPatientInfo);
    txtDoctors->setLocked(true);
    forms::placeTwips(txtDoctors, 7260, 1080, 2760, 315);

    placeLabel(lblSheet, page, QStringLiteral("Final Diagnosis"), 60, 1740, 2000);
    lblSheet.back()->setForeColor(forms::vbColor(0x0000FF));
    add(txtFinalDiagnosis, QStringLiteral("txtFinalDiagnosis"), page);
    // Shown for reference only: the sheet does not keep a final diagnosis of its own.
    txtFinalDiagnosis->setLocked(true);
    forms::placeTwips(txtFinalDiagnosis, 60, 1995, WindowWidth - 300, 675);

    // The medications and instructions frames sit side by side, each 4980 wide: one at 60 and the
    // other at 5160, which is 60 + 4980 + 120.
    const struct {
        controls::Frame *&frame;
        const char *frameName;
        const char *caption;
        controls::TextArea *&box;
        const char *boxName;
        int left;
    } texts[] = {{fraDCRMedications, "fraDCRMedications", "Discharge Medications", txtDCRMedications, "txtDCRMedications", 60},
                 {fraDCRInstructions, "fraDCRInstructions", "Discharge Instructions", txtDCRInstructions, "txtDCRInstructions", 5160}};
    for (const auto &t : texts) {
        add(t.frame, QLatin1String(t.frameName), page);
        t.frame->setCaption(QLatin1String(t.caption));
        forms::placeTwips(t.frame, t.left, 2760, 4980, 3240);
        add(t.box, QLatin1String(t.boxName), t.frame);
        t.box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        forms::placeTwips(t.box, 120, 270, 4740, 2850);
    }

    placeLabel(lblSheet, page, QStringLiteral("Follow-up/Check-up With"), 60, 6150, 2040);
    add(txtCheckUp, QStringLiteral("txtCheckUp"), page);
    // Both check-up boxes share one length limit, column::DischargeCheckUp.
    txtCheckUp->setMaxLength(column::DischargeCheckUp);
    forms::placeTwips(txtCheckUp, 2100, 6105, 3900, 315);
    placeLabel(lblSheet, page, QStringLiteral("On/In"), 6120, 6150, 540);
    add(txtCheckInOn, QStringLiteral("txtCheckInOn"), page);
    txtCheckInOn->setMaxLength(column::DischargeCheckUp);
    forms::placeTwips(txtCheckInOn, 6660, 6105, WindowWidth - 6900, 315);

    // Each entry pairs a lblExit index with an imgOption picture index. Save & Print and Save as
    // Draft share one place; showSaveButtons shows only one of them at a time. The label index is
    // the Index that lblExit_Click switches on.
    const struct {
        int label;
        int picture;
        const char *caption;
        int left;
    } commands[] = {{1, 1, "Save & Print", WindowWidth - 3300}, {2, 4, "Save as Draft", WindowWidth - 3300}, {0, 0, "Exit", WindowWidth - 1800}};
    for (const auto &c : commands) {
        addAt(imgOption, c.picture, QStringLiteral("imgOption"), page);
        addAt(lblExit, c.label, QStringLiteral("lblExit"), page);
        placeCommand(lblExit[c.label], imgOption[c.picture], QLatin1String(c.caption), c.left, 6570, 1440, 435);
        // Captures the label index by value, so each command calls lblExit_Click with its own
        // index.
        lblExit[c.label]->Click = [this, i = c.label] { lblExit_Click(i); };
    }
}

void frmDCRInstructionMedicationSheet::buildHomeCareTab(QWidget *page)
{
    add(fraHCPPatient, QStringLiteral("fraHCPPatient"), page);
    fraHCPPatient->setCaption(QStringLiteral("Patient Information"));
    forms::placeTwips(fraHCPPatient, 60, 60, WindowWidth - 300, 1110);

    // Same layout rule as on the sheet tab, but the captions go into lblHomeCarePlan inside
    // fraHCPPatient.
    const auto lockedBox = [&](controls::TextBox *&box, const char *name, const char *caption, int labelLeft, int labelWidth, int top,
                               int boxWidth) {
        placeLabel(lblHomeCarePlan, fraHCPPatient, QLatin1String(caption), labelLeft, top + 45, labelWidth);
        add(box, QLatin1String(name), fraHCPPatient);
        box->setLocked(true);
        forms::placeTwips(box, labelLeft + labelWidth, top, boxWidth, 315);
    };
    lockedBox(txtName, "txtName", "Patient Name", 120, 1200, 300, 3900);
    lockedBox(txtAdmNum, "txtAdmNum", "Admission No.", 5340, 1260, 300, 1500);
    lockedBox(txtAge2, "txtAge2", "Age", 8220, 420, 300, 1200);
    placeLabel(lblHomeCarePlan, fraHCPPatient, QStringLiteral("Date"), 120, 735, 1200);
    add(dtpOrder, QStringLiteral("dtpOrder"), fraHCPPatient);
    dtpOrder->showDate();
    forms::placeTwips(dtpOrder, 1320, 690, 1500, 315);
    lockedBox(txtPhysician, "txtPhysician", "Attending Physician(s)", 3000, 1920, 690, 4920);

    add(fraHomeCarePlan, QStringLiteral("fraHomeCarePlan"), page);
    fraHomeCarePlan->setCaption(QStringLiteral("Home Care Plan"));
    forms::placeTwips(fraHomeCarePlan, 60, 1230, WindowWidth - 300, 690);
    placeLabel(lblHomeCarePlan, fraHomeCarePlan, QStringLiteral("Search Home Care Plan"), 120, 315, 1980);
    add(txtSearch, QStringLiteral("txtSearch"), fraHomeCarePlan);
    forms::placeTwips(txtSearch, 2100, 270, WindowWidth - 2520, 315);
    txtSearch->KeyPress = [this](int &KeyAscii) { txtSearch_KeyPress(KeyAscii); };
    // Hidden and locked, at the same place as the search box. It is never typed in and
    // emptyPatient clears it with the other boxes.
    add(txtDescID, QStringLiteral("txtDescID"), fraHomeCarePlan);
    txtDescID->setLocked(true);
    txtDescID->setVisible(false);
    txtDescID->setAccessibleName(QStringLiteral("Home care plan template code"));
    forms::placeTwips(txtDescID, 2100, 270, 1200, 315);

    add(SSTab1, QStringLiteral("SSTab1"), page);
    forms::placeTwips(SSTab1, 60, 1980, WindowWidth - 300, 4530);
    QWidget *instructions = SSTab1->addPage(QStringLiteral("Instructions"));
    QWidget *others = SSTab1->addPage(QStringLiteral("Others"));

    // The plan's frames form two columns of HalfWidth, at 60 and at 60 + 4980 + 60 = 5100.
    constexpr int HalfWidth = 4980;
    const struct {
        int index;
        const char *caption;
        controls::TextArea *&box;
        const char *boxName;
        QWidget *page;
        int left;
        int top;
        int height;
    } texts[] = {{0, "Activity Level", txtActivityLevel, "txtActivityLevel", instructions, 60, 60, 1980},
                 {1, "Diet Instructions", txtDietInstructions, "txtDietInstructions", instructions, 60 + HalfWidth + 60, 60, 1980},
                 {2, "Other Considerations", txtConsideration, "txtConsideration", instructions, 60, 2100, 1980},
                 {3, "What To Observe", txtObserve, "txtObserve", instructions, 60 + HalfWidth + 60, 2100, 1980},
                 {4, "Treatments", txtTreatments, "txtTreatments", others, 60, 60, 4020}};
    for (const auto &t : texts) {
        addAt(fraPlan, t.index, QStringLiteral("fraPlan"), t.page);
        fraPlan[t.index]->setCaption(QLatin1String(t.caption));
        forms::placeTwips(fraPlan[t.index], t.left, t.top, HalfWidth, t.height);
        add(t.box, QLatin1String(t.boxName), fraPlan[t.index]);
        t.box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Each box leaves 120 twips at both sides of its frame and 270 at the top for the caption.
        // The frame height minus 390 leaves 120 below the box.
        forms::placeTwips(t.box, 120, 270, HalfWidth - 240, t.height - 390);
    }

    // The follow-up frame is index 5 of fraPlan and takes the right column of the Others page,
    // beside Treatments.
    addAt(fraPlan, 5, QStringLiteral("fraPlan"), others);
    controls::Frame *followUp = fraPlan[5];
    followUp->setCaption(QStringLiteral("Follow-Up Information"));
    forms::placeTwips(followUp, 60 + HalfWidth + 60, 60, HalfWidth, 4020);
    placeLabel(lblHomeCarePlan, followUp, QStringLiteral("Follow-up/Check-up With"), 120, 300, 2400);
    add(txtDoc, QStringLiteral("txtDoc"), followUp);
    // Disabled, so it cannot be typed in. Load_StoredSheet fills it with the stored check-up
    // doctor, and cmdShowdoctor sits beside it.
    txtDoc->setEnabled(false);
    forms::placeTwips(txtDoc, 120, 555, 4260, 315);
    add(cmdShowdoctor, QStringLiteral("cmdShowdoctor"), followUp);
    cmdShowdoctor->setCaption(QStringLiteral("..."));
    cmdShowdoctor->setToolTipText(QStringLiteral("Show All Doctors"));
    forms::placeTwips(cmdShowdoctor, 4440, 540, 420, 345);
    cmdShowdoctor->Click = [this] { cmdShowdoctor_Click(); };
    placeLabel(lblHomeCarePlan, followUp, QStringLiteral("On/In"), 120, 990, 1200);
    add(dtDocDate, QStringLiteral("dtDocDate"), followUp);
    dtDocDate->showDate();
    forms::placeTwips(dtDocDate, 120, 1245, 1800, 315);
    placeLabel(lblHomeCarePlan, followUp, QStringLiteral("Received By:"), 120, 1680, 1200);
    add(txtReceivedBy, QStringLiteral("txtReceivedBy"), followUp);
    // All three person boxes share the column::HomeCarePerson length limit.
    txtReceivedBy->setMaxLength(column::HomeCarePerson);
    forms::placeTwips(txtReceivedBy, 120, 1935, 2760, 315);
    placeLabel(lblHomeCarePlan, followUp, QStringLiteral("Date"), 3000, 1680, 1200);
    add(dtReceivedDate, QStringLiteral("dtReceivedDate"), followUp);
    dtReceivedDate->showDate();
    forms::placeTwips(dtReceivedDate, 3000, 1935, 1860, 315);
    placeLabel(lblHomeCarePlan, followUp, QStringLiteral("Parent/Guardian:"), 120, 2370, 2400);
    add(txtGuardian, QStringLiteral("txtGuardian"), followUp);
    txtGuardian->setMaxLength(column::HomeCarePerson);
    forms::placeTwips(txtGuardian, 120, 2625, 4740, 315);
    placeLabel(lblHomeCarePlan, followUp, QStringLiteral("Discharge Nurse"), 120, 3060, 2400);
    add(txtDiscNurse, QStringLiteral("txtDiscNurse"), followUp);
    txtDiscNurse->setMaxLength(column::HomeCarePerson);
    forms::placeTwips(txtDiscNurse, 120, 3315, 4740, 315);

    const struct {
        int label;
        int picture;
        const char *caption;
        int left;
    } commands[] = {{1, 2, "Save & Print", WindowWidth - 3300}, {2, 5, "Save As Draft", WindowWidth - 3300}, {0, 3, "Close", WindowWidth - 1800}};
    for (const auto &c : commands) {
        addAt(imgOption, c.picture, QStringLiteral("imgOption"), page);
        addAt(lblHomeCare, c.label, QStringLiteral("lblHomeCare"), page);
        placeCommand(lblHomeCare[c.label], imgOption[c.picture], QLatin1String(c.caption), c.left, 6570, 1440, 435);
        lblHomeCare[c.label]->Click = [this, i = c.label] { lblHomeCare_Click(i); };
    }
}

// ---- Opening and the list ----

void frmDCRInstructionMedicationSheet::Form_Load()
{
    loadStep();
}

// No control box: the window ends through its own commands.
void frmDCRInstructionMedicationSheet::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // Only the close request from the window's own menu is refused. Every other way of unloading,
    // such as Unload from the commands, still goes through.
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

// No typed apostrophe reaches a box.
void frmDCRInstructionMedicationSheet::Form_KeyPress(int &KeyAscii)
{
    // Setting KeyAscii to 0 drops the key before it reaches the box.
    if (KeyAscii == 39)
        KeyAscii = 0;
}

// Empties the patient and shows the list. Opened alone, the sheet and plan tabs stay disabled
// until a row is double-clicked; in discharge mode, openInDischargeMode enables them again.
void frmDCRInstructionMedicationSheet::resetStep()
{
    emptyPatient();
    tabDcr->setTab(ListTab);
    if (!blnDCRFromDischarge) {
        tabDcr->setTabEnabled(SheetTab, false);
        tabDcr->setTabEnabled(HomeCareTab, false);
    }
}

// Runs on opening, on Refresh List and after Save & Print, so each of these starts from an empty
// patient.
void frmDCRInstructionMedicationSheet::loadStep()
{
    resetStep();
    if (blnDCRFromDischarge)
        openInDischargeMode();
    else
        Load_DischargeList();
}

// Every box of the sheet and the plan, so that nothing of one patient is shown or saved for the next.
void frmDCRInstructionMedicationSheet::emptyPatient()
{
    m_idNum.clear();
    m_patientName.clear();
    strPrintName.clear();
    strLoadedInstructions.clear();
    strLoadedMedications.clear();
    strLoadedCheckUp.clear();
    strLoadedCheckInOn.clear();
    // Zero stands for the case where no stored sheet was read; Load_StoredSheet changes it only
    // when a sheet is found.
    TransNum = 0;
    for (controls::TextBox *box : {txtIDnum, txtSex, txtCS, txtAge, txtADMDate, txtADMTime, txtDcrDate, txtDcrTime, txtDoctors, txtCheckUp,
                                   txtCheckInOn, txtName, txtAdmNum, txtAge2, txtPhysician, txtSearch, txtDescID, txtDoc, txtReceivedBy,
                                   txtGuardian, txtDiscNurse})
        box->setText(QString());
    for (controls::TextArea *box :
         {txtFinalDiagnosis, txtDCRInstructions, txtDCRMedications, txtActivityLevel, txtDietInstructions, txtObserve, txtTreatments, txtConsideration})
        box->setText(QString());
    m_loadedPlan = QStringList(9);
    m_storedPlan.reset();
    lblPatient->setCaption(QString());
    lblPatient->setVisible(false);
    imgPatient->setVisible(false);
}

void frmDCRInstructionMedicationSheet::setPickersToServerDate()
{
    // Refreshes dtServerDate from the server before it is read. The order date keeps only the day,
    // at midnight, while the other two pickers take the full time.
    Get_ServerDate();
    dtpOrder->setValue(QDateTime(dtServerDate.date(), QTime(0, 0)));
    dtDocDate->setValue(dtServerDate);
    dtReceivedDate->setValue(dtServerDate);
}

// True shows Save as Draft on both tabs (lblExit[2] with imgOption[4], lblHomeCare[2] with
// imgOption[5]); false shows Save & Print. lblExit_Click accepts each of these only in its own
// mode.
void frmDCRInstructionMedicationSheet::showSaveButtons(bool draft)
{
    lblExit[1]->setVisible(!draft);
    imgOption[1]->setVisible(!draft);
    lblHomeCare[1]->setVisible(!draft);
    imgOption[2]->setVisible(!draft);
    lblExit[2]->setVisible(draft);
    imgOption[4]->setVisible(draft);
    lblHomeCare[2]->setVisible(draft);
    imgOption[5]->setVisible(draft);
}

void frmDCRInstructionMedicationSheet::openInDischargeMode()
{
    tabDcr->setTab(SheetTab);
    tabDcr->setTabEnabled(ListTab, false);
    tabDcr->setTabEnabled(SheetTab, true);
    tabDcr->setTabEnabled(HomeCareTab, true);
    showSaveButtons(true);
    lblPatient->setVisible(false);
    imgPatient->setVisible(false);
    lblPatient->setCaption(QString());

    ChartFinder::Admission &admission = objChartFinder->Admission();
    admission.Refresh();
    // Stops, with the boxes left empty, when the finder's admission does not validate against the
    // loaded chart's admission number.
    if (!objChartFinder->ValidateAdmission(loadedChart().idNum))
        return;
    const ChartFinder::Patient &patient = admission.Patient();
    m_idNum = admission.IDNumber();
    // Builds the name as "Last, First Middle", with each part right-trimmed.
    m_patientName = RTrim(patient.Lastname) + QStringLiteral(", ") + RTrim(patient.FirstName) + QStringLiteral(" ") + RTrim(patient.MiddleName);
    txtName->setText(m_patientName);
    txtSex->setText(patient.Sex);
    txtCS->setText(patient.CivilStatus.Description);
    // Shows the admitting diagnosis at first. Load_StoredSheet replaces it with the stored final
    // diagnosis when a sheet exists.
    txtFinalDiagnosis->setText(admission.History().admittingdiagnosis);
    txtAge->setText(admission.Age());
    txtIDnum->setText(m_idNum);
    txtAdmNum->setText(m_idNum);
    txtADMDate->setText(FormatDate(admission.AdmissionDate(), ListDateFormat));
    txtADMTime->setText(FormatDate(admission.AdmissionDate(), QStringLiteral("hh:mm:ss AM/PM")));
    // A patient who is not yet discharged has a null discharge date, and both discharge boxes stay
    // empty.
    if (!admission.DischargeDate().isNull()) {
        txtDcrDate->setText(FormatDate(admission.DischargeDate().toDateTime(), ListDateFormat));
        txtDcrTime->setText(FormatDate(admission.DischargeDate().toDateTime(), QStringLiteral("hh:mm:ss AM/PM")));
    }
    // The doctor's name is shown only when the first attending doctor has a code.
    const QString doctor = admission.AttendingDoctor1().Code.isEmpty() ? QString() : admission.AttendingDoctor1().CompleteName;
    txtDoctors->setText(doctor);
    txtPhysician->setText(doctor);
    setPickersToServerDate();
    // Opened from the discharge on this patient alone: without the stored sheet there is nothing to show.
    if (!Load_DischargeSheet())
        Unload();
}

void frmDCRInstructionMedicationSheet::Load_DischargeList()
{
    controls::FlexGrid *grid = mshFlexDcrList;
    grid->Clear();
    // Row 0 is the header. Two rows leave one empty data row when nothing is bound.
    grid->setRows(2);
    grid->setCols(9);
    grid->setRedraw(false);
    // A width of 0 hides a column. Columns 0, 6, 7 and 8 are hidden, yet mshFlexDcrList_DblClick
    // still reads the admission date from column 6.
    const int widths[] = {0, 1000, 1000, 3000, 2150, 2150, 0, 0, 0};
    for (int c = 0; c < 9; ++c)
        grid->setColWidth(c, widths[c]);

    bool any = false;
    try {
        const db::Recordset rs = dischargeInstructionsList(Trim(strStationID));
        grid->setDataSource(rs);
        // The widths are set again after setDataSource, so the bound columns keep these widths,
        // the hidden ones included.
        for (int c = 0; c < 9; ++c)
            grid->setColWidth(c, widths[c]);
        any = !rs.eof();
        for (int r = 0; r < rs.recordCount(); ++r)
            for (int c : {DischargeCol, SheetSavedCol, AdmissionCol}) {
                // Record r is shown on grid row r + 1, below the header, and field c - 1 is shown
                // in grid column c. A null date leaves the cell empty.
                const QVariant value = dateOrNull(rs.at(r, c - 1));
                grid->setTextMatrix(r + 1, c, value.isNull() ? QString() : Format(value, ListDateFormat));
            }
    } catch (const Error &e) {
        // After a failure, any stays false and the list is left disabled with its one empty row.
        MsgBox(QStringLiteral("The patients for discharge could not be listed.\r\n") + e.description(), vbCritical, Notification);
    }
    if (!any) {
        grid->setRows(2);
        grid->setEnabled(false);
    } else {
        grid->setEnabled(true);
        // Rows alternate between two background colours, starting at row 1. The text colour
        // follows the discharge column, as the legend shows. Column 0 is hidden and keeps its own
        // colours.
        for (int r = 1; r < grid->Rows(); ++r) {
            const QColor back = forms::vbColor(r % 2 == 1 ? 0xFFFFFF : 0xFEE2C5);
            const QColor fore = forms::vbColor(Trim(grid->TextMatrix(r, DischargeCol)).isEmpty() ? ForDischargeColor : DischargedColor);
            for (int c = 1; c < grid->Cols(); ++c) {
                grid->setCellBackColor(r, c, back);
                grid->setCellForeColor(r, c, fore);
            }
        }
    }
    grid->setRedraw(true);
    // Opened alone, the window offers Save & Print, never Save as Draft.
    showSaveButtons(false);
    setPickersToServerDate();
}

void frmDCRInstructionMedicationSheet::cmdRefreshList_Click()
{
    // Also drops any chosen patient, without asking, and returns to the list tab.
    loadStep();
}

void frmDCRInstructionMedicationSheet::mshFlexDcrList_EnterCell()
{
    // The whole row is the choice: the current cell stays in the admission number's column. The chosen
    // row keeps the standard highlight: a legend colour on it would be hard to read.
    if (mshFlexDcrList->Col() != IDNumCol && mshFlexDcrList->Cols() > IDNumCol)
        mshFlexDcrList->setCol(IDNumCol);
}

void frmDCRInstructionMedicationSheet::mshFlexDcrList_DblClick()
{
    controls::FlexGrid *grid = mshFlexDcrList;
    const int row = grid->Row();
    // Ignores a disabled list (nothing was listed), the header row and a row without an admission
    // number.
    if (!grid->isEnabled() || row < 1 || Trim(grid->TextMatrix(row, IDNumCol)).isEmpty())
        return;

    // Emptied first, so no value of the previous patient remains if this one fails to load.
    emptyPatient();
    setPickersToServerDate();
    const auto parsed = [&](int col) {
        // Parses the text that Load_DischargeList wrote in ListDateFormat. An empty cell gives an
        // invalid QDateTime, and the matching boxes stay empty.
        return QDateTime::fromString(grid->TextMatrix(row, col), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    };
    const QDateTime admitted = parsed(AdmissionCol);
    const QDateTime discharged = parsed(DischargeCol);
    if (admitted.isValid()) {
        txtADMDate->setText(FormatDate(admitted, QStringLiteral("MM/DD/YYYY")));
        txtADMTime->setText(FormatDate(admitted, QStringLiteral("hh:mm:ss AM/PM")));
    }
    if (discharged.isValid()) {
        txtDcrDate->setText(FormatDate(discharged, QStringLiteral("MM/DD/YYYY")));
        txtDcrTime->setText(FormatDate(discharged, QStringLiteral("hh:mm:ss AM/PM")));
    }
    // Kept as the grid shows it; Load_StoredSheet trims it before the query.
    m_idNum = grid->TextMatrix(row, IDNumCol);
    txtIDnum->setText(m_idNum);
    const QString name = Trim(grid->TextMatrix(row, NameCol));
    m_patientName = name;
    lblPatient->setCaption(name);
    lblPatient->setVisible(true);
    imgPatient->setVisible(true);
    strPrintName = name;
    txtName->setText(name);
    txtAdmNum->setText(m_idNum);
    // On a failed read the patient is emptied again and the window stays on the list, with the
    // other tabs still disabled.
    if (!Load_DischargeSheet()) {
        emptyPatient();
        return;
    }
    tabDcr->setTabEnabled(SheetTab, true);
    tabDcr->setTabEnabled(HomeCareTab, true);
    tabDcr->setTab(SheetTab);
}

bool frmDCRInstructionMedicationSheet::Load_DischargeSheet()
{
    // Short-circuits: the home care plan is not read when the stored sheet could not be.
    return Load_StoredSheet() && Load_HomeCarePlan();
}

bool frmDCRInstructionMedicationSheet::Load_StoredSheet()
{
    try {
        // With no stored sheet, the boxes keep what was filled before, the remembered texts stay
        // empty and TransNum stays 0. The function still returns true, so the sheet opens empty.
        if (const std::optional<DischargeSheet> sheet = storedDischargeSheet(Trim(m_idNum))) {
            txtCS->setText(sheet->civilStatus);
            txtSex->setText(sheet->sex);
            txtAge->setText(sheet->age);
            txtAge2->setText(sheet->age);
            txtDoctors->setText(sheet->physician);
            txtPhysician->setText(sheet->physician);
            txtFinalDiagnosis->setText(sheet->finalDiagnosis);
            txtDCRInstructions->setText(sheet->instructions);
            strLoadedInstructions = sheet->instructions;
            txtDCRMedications->setText(sheet->medications);
            strLoadedMedications = sheet->medications;
            txtCheckUp->setText(sheet->checkUpTo);
            strLoadedCheckUp = sheet->checkUpTo;
            txtDoc->setText(sheet->checkUpTo);
            txtCheckInOn->setText(sheet->checkUpInOn);
            strLoadedCheckInOn = sheet->checkUpInOn;
            // Kept as the expected value for saveDischargeSheet, together with the four remembered
            // texts.
            TransNum = sheet->transNum;
        }
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The discharge instructions of this patient could not be read.\r\n") + e.description(), vbCritical, Notification);
        return false;
    }
    return true;
}

// ---- Tabs ----

bool frmDCRInstructionMedicationSheet::sheetChanged() const
{
    // Compares trimmed texts, so blanks added only at either end do not count as a change.
    return Trim(txtDCRInstructions->Text()) != Trim(strLoadedInstructions) || Trim(txtDCRMedications->Text()) != Trim(strLoadedMedications)
           || Trim(txtCheckUp->Text()) != Trim(strLoadedCheckUp) || Trim(txtCheckInOn->Text()) != Trim(strLoadedCheckInOn);
}

void frmDCRInstructionMedicationSheet::tabDcr_Click(int PreviousTab)
{
    // Acts only on a move to the list from another tab.
    if (tabDcr->Tab() != ListTab || PreviousTab == ListTab)
        return;
    if ((sheetChanged() || planChanged())
        && MsgBox(QStringLiteral("The discharge instructions or the home care plan of this patient were changed and not saved.\r\n"
                                 "Do you want to go back to the list and leave the changes unsaved?"),
                  vbYesNo + vbQuestion, Notification)
               != vbYes) {
        // Puts back the tab that was left, keeping the typed changes.
        tabDcr->setTab(PreviousTab);
        return;
    }
    resetStep();
}

// ---- Saving the sheet ----

void frmDCRInstructionMedicationSheet::lblExit_Click(int Index)
{
    // Index 0 is Exit. Index 1, Save & Print, works only when the window was opened alone. Index
    // 2, Save as Draft, works only in discharge mode and then closes the window.
    switch (Index) {
    case 0:
        Unload();
        return;
    case 1:
        if (blnDCRFromDischarge || !saveSheet())
            return;
        try {
            // The report receives the admission number, the hospital's name and address, and the
            // name taken from the chosen row.
            Open_Report(programFolder() + QStringLiteral("\\Reports\\DischargeInstructions_MedicationSheet.rpt"),
                        {Trim(m_idNum), HospitalInfo.Company, HospitalInfo.Address1, strPrintName});
            Show_Report(false, QString(), false);
        } catch (const Error &e) {
            MsgBox(QStringLiteral("The discharge instructions were saved but could not be printed.\r\n") + e.description(), vbCritical, Notification);
        }
        // Runs even after a failed print, since the sheet is already saved, and returns to a
        // refreshed list.
        loadStep();
        return;
    case 2:
        if (!blnDCRFromDischarge || !saveSheet())
            return;
        Unload();
        return;
    default:
        return;
    }
}

// Both save commands: the required texts, a signer, the statement and the nurse told. False when nothing
// was saved; the boxes keep what was typed.
bool frmDCRInstructionMedicationSheet::saveSheet()
{
    // A box holding only blanks, tabs or line breaks says nothing to the patient.
    if (txtDCRMedications->Text().trimmed().isEmpty() || txtDCRInstructions->Text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Please Enter discharge instructions and discharge medications!"), vbInformation, Notification);
        return false;
    }
    // The length limit is checked on the trimmed text, which is the same text that is saved.
    if (refusedAsTooLong({{fraDCRMedications->Caption(), Trim(txtDCRMedications->Text()), column::DischargeSheetText, txtDCRMedications},
                          {fraDCRInstructions->Caption(), Trim(txtDCRInstructions->Text()), column::DischargeSheetText, txtDCRInstructions}}))
        return false;
    DischargeSheetSave sheet;
    // Taken before the signer is asked for, from the boxes as they stand against the texts last
    // loaded.
    sheet.changed = sheetChanged();
    // When this fails, nothing is written. The signer's id is read from strValidUserID right after
    // it.
    if (!ValidateWithRetry(QStringLiteral("Selected transaction(s) will not be saved! "),
                           QStringLiteral("Are you sure you want to save this Discharge Instructions and Medications?")))
        return false;
    sheet.idNum = Trim(m_idNum);
    sheet.instructions = Trim(txtDCRInstructions->Text());
    sheet.medications = Trim(txtDCRMedications->Text());
    sheet.userId = Trim(strValidUserID);
    sheet.checkUpTo = Trim(txtCheckUp->Text());
    sheet.checkUpInOn = Trim(txtCheckInOn->Text());
    sheet.transNum = TransNum;
    try {
        // The second argument holds the values as they were loaded. A false return means the
        // stored sheet no longer matches them, and the stored sheet is read again into the boxes.
        if (!saveDischargeSheet(sheet, {strLoadedInstructions, strLoadedMedications, strLoadedCheckUp, strLoadedCheckInOn, TransNum})) {
            MsgBox(QStringLiteral("The discharge instructions of this patient were saved at another terminal meanwhile. Nothing was "
                                  "saved here; the sheet now shows what was saved there."),
                   vbExclamation, Notification);
            Load_StoredSheet();
            return false;
        }
    } catch (const ChangedMeanwhile &change) {
        // Tells the user what changed meanwhile; nothing is reported as saved.
        tellChangedMeanwhile(change);
        return false;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The discharge instructions could not be saved.\r\n") + e.description(), vbCritical, Notification);
        return false;
    }
    MsgBox(QStringLiteral("Data successfully saved!"), vbInformation, Notification);
    return true;
}

void frmDCRInstructionMedicationSheet::imgLegend_Click(int Index)
{
    // Only index 1 exists in build, and it is the Exit picture in the band.
    if (Index == 1)
        Unload();
}

} // namespace caretide
