#pragma once

#include "chart/nursesnotes_data.h"
#include "chart/profile_data.h"
#include "common/ControlsAsBuilt.h"
#include "mainwindow/ChartState.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <QFrame>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace caretide {

namespace controls {
class DayScheduler;
class FlexGrid;
class ImageList;
class MonthView;
class PictureButton;
class ProgressBar;
class RichTextBox;
class StatusBar;
class SysInfo;
class Timer;
} // namespace controls
class ctrMenu;
struct OrderRow;

// False until the main window has run its patient-choice step for the station (the station picker
// clears it); while it is False, Form_Load arms the one-shot timer that shows the patient list.
extern bool blnSkipPatientList;
// The main window's grid mouse-wheel set-up has run.
extern bool blnWheelSetUp;
// Blink phase of the chart menu's "Adm. Diagnosis" button: True while it shows the alert colour.
extern bool blnAdmDiagBlinkOn;

// Unloads the named windows of the station's chart (the department pick lists and the like) when they
// are loaded; a window of which nothing was ever made has nothing to unload.
void unloadWindows(std::initializer_list<const char *> names);

// What the nurse reads when a step of opening a chart failed: what it means, then what the database said.
QString failedChartText(const QString &idNum, const QString &description);

// The station's main window: the patient header, the chart's tabs, the chart menu, the function keys
// and the timers, and the one road back to the patient list. Its members are defined by the subsystem
// that owns each tab or routine, each in a file of its own folder (frmFinal_<Tab>.cpp); this class is
// the one place they are declared.
class frmFinal : public forms::FormOf<frmFinal> {
public:
    frmFinal() : FormOf("frmFinal") {}

    // ---- The patient header ----
    controls::Frame *frame3 = nullptr;
    controls::TextBox *txtPatient = nullptr;
    controls::TextBox *txtDoctor1 = nullptr;
    controls::TextBox *txtDoctor2 = nullptr;
    controls::TextBox *txtDoctor3 = nullptr;
    controls::TextBox *txtDateAdmitted = nullptr;
    controls::TextBox *txtDateDischarged = nullptr;
    controls::TextBox *txtId = nullptr;
    controls::TextBox *txtPno = nullptr;
    controls::TextBox *txtRoom = nullptr;
    controls::TextBox *txtDob = nullptr;
    controls::TextBox *txtStatus = nullptr;
    controls::TextBox *txtAdiet = nullptr;
    controls::TextBox *txtAge = nullptr;
    controls::TextBox *txtWt = nullptr;
    controls::TextBox *txtHt = nullptr;
    controls::TextBox *txtSex = nullptr;
    controls::TextBox *txtBloodType = nullptr;
    controls::TextArea *txtDiagnosis = nullptr;
    std::vector<controls::Label *> lblPhilhealth; // (0) "PHIC TYPE ", (1) the patient's class
    controls::CommandButton *cmdShowdoctor = nullptr;

    // ---- Around the tabs ----
    controls::TabControl *tabSSTab1 = nullptr;
    ctrMenu *ctrMenu1 = nullptr;
    controls::PictureButton *cmdDCRInstructionsMedicationSheet = nullptr;
    controls::StatusBar *StatusBar1 = nullptr;
    QFrame *pctMeter = nullptr; // "Loading Patient Records", shown while a chart loads
    controls::Label *lblMeter = nullptr;
    controls::ProgressBar *ProgressBarMeter = nullptr;
    controls::SysInfo *SysInfo1 = nullptr;

    controls::Timer *Timer1 = nullptr;             // the patient-choice step, one shot
    controls::Timer *Timer2 = nullptr;             // blink of the menu's "Adm. Diagnosis"
    controls::Timer *tmrDCRInstructions = nullptr; // station poll for discharge instructions
    controls::Timer *tmrDCRInsMeds = nullptr;      // blink of the discharge-instructions button
    controls::Timer *tmrRefresh = nullptr;         // server clock into the vital-signs time
    controls::Timer *tmrSoundAlarm = nullptr;      // alarm sound; nothing enables it

    // ---- Tab 0 "&Send Requests" ----
    controls::ListBox *lstListLaboratory = nullptr;
    controls::ListBox *lstListXray = nullptr;
    controls::ListBox *lstListUltra = nullptr;
    controls::CommandButton *cmdLabMore = nullptr;
    controls::CommandButton *cmdXrayMore = nullptr;
    controls::CommandButton *cmdUltraMore = nullptr;
    controls::FlexGrid *mshflexOrders = nullptr; // one OrderRow per row from row 1
    controls::Label *lblTotalRequests = nullptr;
    controls::CommandButton *cmdSave = nullptr;
    controls::CommandButton *cmdDelete = nullptr;
    controls::ListBox *lstListOthers = nullptr;        // the other departments and revenue items
    controls::FlexGrid *mshflexProfileList = nullptr; // hidden: the members of the laboratory profiles ordered

    // ---- Tab 1 "Nurses Activity Request" (and the vital-signs list, index 3) ----
    std::vector<controls::FlexGrid *> mshflexProcessed; // (0) processed, (1) pending, (2) with results, (3) vital signs
    controls::FlexGrid *mshflexList = nullptr;          // assessments entered
    controls::TextBox *txtMessage = nullptr;
    std::vector<controls::CommandButton *> cmdView;      // (0) "Refresh", (1) "&Close"
    controls::CommandButton *cmdViewSOP = nullptr;
    // The station reports, refilled by the request tab's reset: column 1 the report's number, column 2 its
    // picture, column 3 its name. Its place, its double-click and the controls beside it are the station
    // reports' (src/mainwindow).
    controls::FlexGrid *mshflexReports = nullptr;
    controls::ImageList *imgListReports = nullptr;

    // ---- Station reports on tab 1 (src/mainwindow) ----
    std::vector<controls::Picture *> imgPendingRequest; // (0) this station's pending requests, (1) every station's
    std::vector<controls::Label *> lblPendingRequest;
    std::vector<controls::Label *> lblReports;          // hidden report labels 0 to 6, 8 and 9
    void mshflexReports_DblClick();
    void imgPendingRequest_Click(int Index);
    void lblReports_Click(int Index);
    void lblReports_MouseMove(int Index);

    // ---- Tab 2 "&View  Results" (src/results) ----
    controls::TabControl *tabSSTab2 = nullptr;
    // X-ray, ultrasound and CT: one array of captions and value boxes, (6) to (11) the x-ray values,
    // (12) to (17) the ultrasound values, (24) to (29) the CT values.
    std::vector<controls::Label *> lblXrayInfo;
    controls::RichTextBox *txtXrayInterp = nullptr;
    controls::RichTextBox *txtUltraInterp = nullptr;
    controls::RichTextBox *txtCTInterp = nullptr;
    controls::FlexGrid *mshflexXray = nullptr; // one RadiologyResultRow per row
    controls::FlexGrid *mshflexUltra = nullptr;
    controls::FlexGrid *mshflexCT = nullptr;
    std::vector<controls::CommandButton *> cmdResultX; // (0) "Refresh", (1) "Close", (2) "View"
    std::vector<controls::CommandButton *> cmdResultU; // the same for the ultrasound sub-tab
    std::vector<controls::CommandButton *> cmdCTExit;  // the same for the CT sub-tab
    // Laboratory: the list (one LabResultRow per row) and, in its place, the cumulative table.
    controls::FlexGrid *mshflexLab = nullptr;
    controls::FlexGrid *mshflexLabTabular = nullptr;
    controls::CommandButton *cmdTabular = nullptr;
    controls::CommandButton *cmdPrintTab = nullptr;
    std::vector<controls::CommandButton *> cmdExitResultL; // (0) "Close", (1) "Refresh List"
    std::vector<controls::CommandButton *> cmdLabView;     // (0) per examination, (1) per charge slip
    controls::CommandButton *cmdViewHistory = nullptr;
    // Heart station (and the rehabilitation sub-tab's Close, (3) of cmdExitResultE).
    controls::Frame *fraHeart = nullptr;
    std::vector<controls::Label *> lblHEart; // (0) to (5) captions, (6) to (11) values
    controls::FlexGrid *mshflexHeart = nullptr;
    std::vector<controls::CommandButton *> cmdExitResultE; // (0) "Close", (1) "View", (2) "Refresh", (3) "Close"
    // Rehabilitation medicine.
    controls::FlexGrid *mshflexPT = nullptr;
    std::vector<controls::Frame *> fraPT;
    std::vector<controls::TextArea *> txtPT; // (0) result, (1) initial evaluation, (2) endorsement
    controls::CommandButton *cmdPT = nullptr;
    // Nuclear medicine.
    std::vector<controls::Label *> lblNuclearInfo; // (0) to (4) captions, (5) to (9) values
    controls::Frame *fraInterpretation = nullptr;
    controls::RichTextBox *txtNucInterp = nullptr;
    controls::FlexGrid *mshflexNuclear = nullptr;
    std::vector<controls::CommandButton *> cmdNuclear; // (0) "Refresh", (1) "&Close"
    // Pulmonary.
    std::vector<controls::Label *> lblPulmoInfo; // (0) to (4) captions, (5) to (9) values
    controls::Frame *fraPulmo = nullptr;
    controls::TextArea *txtPulmoInterpretation = nullptr;
    controls::FlexGrid *mshflexPulmo = nullptr;
    std::vector<controls::CommandButton *> cmdPulmo; // (0) "Refresh", (1) "Close"
    // Neurology.
    controls::FlexGrid *mshflexNeuro = nullptr;
    std::vector<controls::CommandButton *> cmdNeuro; // (0) "Refresh", (1) "View", (2) "Close"
    // MRI.
    std::vector<controls::Label *> lblMRIInfo; // (0) to (5) captions, (6) to (11) values
    controls::RichTextBox *txtMRIInterp = nullptr;
    controls::FlexGrid *MSHFlexMRI = nullptr; // one RadiologyResultRow per row
    std::vector<controls::CommandButton *> cmdMRIResult; // (0) "Refresh", (1) "Close", (2) "View"

    // ---- Tab 3 "Vita&L Signs" ----
    std::vector<controls::DTPicker *> dtpVitalSigns; // (0) date taken, (1) time taken
    controls::Frame *Frame13 = nullptr;               // "Change Monitoring Profile"
    controls::ComboBox *cmbProfile = nullptr;         // the monitoring profiles; nothing chosen at first
    controls::Frame *frame5 = nullptr;                // "Vital Signs Data Entry:"
    std::vector<controls::TextBox *> txtBloodPressure; // (0) systolic, (1) diastolic
    std::vector<controls::Label *> lblBp;              // (1) "/", (2) the temperature's unit
    controls::TextBox *txtTemperature = nullptr;
    controls::TextBox *txtRespiratoryrate = nullptr;
    controls::TextBox *txtPulserate = nullptr;
    controls::TextBox *txtO2Sat = nullptr;
    controls::CommandButton *cmdSaveVitalSign = nullptr;
    std::vector<controls::CommandButton *> cmdVitalExit; // (0) "&Close", (1) "&Refresh"
    controls::CommandButton *cmdPrintVitalSigns = nullptr;
    std::vector<controls::Picture *> imgVitalSigns;       // (0) the heading over the list

    // ---- Tab 4 "&Nurses Notes" ----
    controls::TabControl *SSNotebookNotes = nullptr;      // "Notes Entry" and "Past Notes"
    std::vector<controls::DTPicker *> dtpNotes;           // (0) date, (1) time of a new note; (2), (3) of a past one
    std::vector<controls::ComboBox *> cboShift;           // (0) a new note's shift, (1) a past one's
    controls::TextArea *txtNotesEntry = nullptr;
    std::vector<controls::CommandButton *> cmdSaveNotes;  // (0) "Save", (1) "Edit", (2) "Update"
    controls::FlexGrid *mshflexPrevNotes = nullptr;       // the admission's notes; column 5 (hidden) their TransNum
    std::vector<controls::Label *> lblInfo;               // (13) who entered the chosen note
    controls::TextArea *txtPrevNotes = nullptr;
    controls::CommandButton *cmdNotesPrint = nullptr;
    controls::CommandButton *cmdPrintAll = nullptr;
    controls::CommandButton *cmdNotesExit = nullptr;

    // ---- Tab 5 "Patient Pro&File" ----
    controls::TextArea *txtADMDiagnosis = nullptr;
    controls::TextArea *txtChiefComplaints = nullptr;
    controls::TextArea *txtImpression = nullptr;
    controls::TextBox *txtMannerOfAdmission = nullptr;
    controls::TabControl *tabPatientProfile = nullptr; // (0) "Admitting Information", (1) "Physical Examination"
    controls::Frame *fraHistory = nullptr;
    controls::TextArea *txtBriefHistory = nullptr;
    controls::Frame *frame8 = nullptr;  // "Past History:"
    controls::Frame *frame9 = nullptr;  // "Allergies:"
    controls::Frame *frame10 = nullptr; // "Personal & Social History"
    controls::Frame *frame11 = nullptr; // "Family History:"
    std::vector<controls::CheckBox *> chkPH;      // a box per past-history code, at most four ticked
    std::vector<controls::CheckBox *> chkAllergy; // a box per allergy code, at most five ticked
    std::vector<controls::CheckBox *> chkFH;      // a box per family-history code, at most four ticked
    std::vector<controls::CheckBox *> chkPSH;     // a box per personal and social history code
    controls::TextBox *txtAllergyOthers = nullptr;
    controls::TextBox *txtFMOthers = nullptr;
    controls::TextArea *txtSkin = nullptr;
    controls::TextArea *txtHeadNeck = nullptr;
    controls::TextArea *txtThorax = nullptr;
    controls::TextArea *txtAbdomen = nullptr;
    controls::TextArea *txtExtremeties = nullptr;
    controls::TextArea *txtLympNodes = nullptr;
    controls::TextArea *txtNeurological = nullptr;
    controls::TextArea *txtGenitalia = nullptr;
    controls::TextArea *txtRectal = nullptr;
    controls::TextArea *txtOtherPE = nullptr;
    controls::CommandButton *cmdUpdate = nullptr;      // "&Edit"
    controls::CommandButton *cmdSaveprofile = nullptr; // "&Save"
    controls::CommandButton *cmdProfileRefresh = nullptr;
    controls::CommandButton *cmdEXitProfile = nullptr;
    controls::CommandButton *cmdViewSummary = nullptr; // the summary report of the open admission
    // The open patient's twelve allergy codes as the profile last read them (slot 1 first); the save
    // writes the ticked ones into slots 1 to 5.
    std::array<QString, 12> strAllergyCodes;
    // The profile's rows as the tab last read them (or the last save left them), and whose they are: a
    // save writes only while they are still so.
    struct ProfileAsRead {
        QString hospNum, idNum;
        StoredProfile rows;
    };
    std::optional<ProfileAsRead> m_profileRead;
    // This station stored the admitting diagnosis and chief complaint elsewhere than on this tab: the
    // profile's next save is checked against them as stored.
    void admittingTextsStored(const QString &diagnosis, const QString &complaint);
    void chkAllergy_Click(int Index);
    void chkPH_Click(int Index);
    void chkFH_Click(int Index);
    void txtLympNodes_KeyPress(int &KeyAscii);
    void cmdEXitProfile_Click();
    void cmdUpdate_Click();
    void cmdSaveprofile_Click();
    void cmdViewSummary_Click();

    // ---- Tab 6 "&Clinical Summary" ----
    std::vector<controls::Label *> lblClinHEad; // (0) heading, (1)-(8) captions, (9) and (12)-(18) their values
    controls::FlexGrid *mshflexClin = nullptr;   // the patient's confinements, one per row from row 1
    controls::RichTextBox *rtbClinical = nullptr;
    controls::CommandButton *cmdClinicalPrint = nullptr;
    std::vector<controls::CommandButton *> cmdClinical; // (0) "&View", (1) "Close", (2) "Refresh"
    // The admission of the confinement last clicked in the list, which "Print" prints.
    QString strClinicalIDNum;
    void cmdClinical_Click(int Index);
    void mshflexClin_Click();
    void mshflexClin_DblClick();
    void cmdClinicalPrint_Click();
    void Write_Clinical(const QString &Text, int FontSize, const QString &FontName, unsigned int Color, bool Italic);
    static QString Pad_Right(const QString &Text, int Width);

    // ---- Tab 7 "Schedule Operation" ----
    controls::MonthView *MonthView1 = nullptr;
    controls::Frame *fraMonth = nullptr; // holds the calendar; nothing shows it
    controls::Frame *fraSchedule = nullptr;
    std::vector<controls::DTPicker *> dtpSchedule;       // (0) the schedule date
    controls::ComboBox *cboStartTime = nullptr;
    std::vector<controls::TextBox *> txtOperation;       // (0) procedure code (hidden), (1) its description
    std::vector<controls::TextBox *> txtSurgeon;         // code and name: (0)/(1) surgeon, (2)/(3) to (6)/(7) co-surgeons
    std::vector<controls::TextBox *> txtAnesthesiologist; // (0) code, (1) name
    controls::TextArea *txtScheduleRemarks = nullptr;
    controls::CheckBox *chkClearance = nullptr;
    controls::CommandButton *cmdProcedure = nullptr;
    controls::CommandButton *Command1 = nullptr; // surgeon search
    controls::CommandButton *Command2 = nullptr; // anesthesiologist search
    controls::CommandButton *Command3 = nullptr; // co-surgeon searches
    controls::CommandButton *Command4 = nullptr;
    controls::CommandButton *Command5 = nullptr;
    std::vector<controls::CommandButton *> cmdSaveSchedule; // (0) "Save", (1) "Close", (2) details "Close", (3) the list
    controls::Frame *fraDaySchedule = nullptr;
    controls::DayScheduler *Schedule1 = nullptr;
    QFrame *pictSchedule = nullptr; // "Scheduled Details" of a picked booking
    controls::Label *lblScheduledDetails = nullptr;
    std::vector<controls::TextBox *> txtScheduleRoom; // (2) room
    std::vector<controls::TextBox *> txtDuration;     // (5) date, (2) starting time, (3) length
    controls::TextArea *txtScheduleDetails = nullptr; // the booking's description

    // The application's help file, beside the report templates.
    QString HelpFile;

    // ---- Start, reset and leaving (this folder) ----
    void Form_Initialize() override; // the request side's reset; defined with the request tab
    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    void Form_Resize() override;
    void Timer1_Timer();
    void Close_Chart();
    void cmdExit_Click();
    void Timer2_Timer();
    void tmrDCRInstructions_Timer();
    void tmrDCRInsMeds_Timer();
    void tmrRefresh_Timer();
    void tmrSoundAlarm_Timer();
    void Show_DischargeCommunication();
    void Unload_StationForms();
    void Close_StationWindow();
    void Show_MonitorProtocol();
    // Whether the orders grid holds orders not sent yet.
    bool hasUnsentOrders();
    // The unsent-orders offer of every way out of a patient (first tab selected before the send where
    // the road asks for it). False when the nurse chose to send and the send failed: the orders are
    // still in the grid, and the road must keep the chart open instead of resetting them away.
    bool offerUnsentOrders(bool firstTab = false);

    // ---- Loading a chart ----
    // True when the chart opened: every step of its load succeeded. Otherwise no chart is open, the
    // header and every mark of the load are empty, and the nurse has been told why.
    bool Load_PatientChart();
    // Every road to a chart passes here first: every tab, sub-tab and grid of the chart goes back to how
    // it stood with no patient (action buttons off until a row of the new chart is chosen), what the tabs
    // keep of the patient being left is forgotten, and every tab loads again when it is next shown.
    void Empty_ChartTabs();
    void Check_AdmissionData();
    void Enable_DepartmentRequests();

    // ---- Tabs, keys and the grid wheel ----
    void tabSSTab1_Click(int PreviousTab);
    void Form_KeyDown(int &KeyCode, int Shift) override;
    void Form_KeyPress(int &KeyAscii) override;
    void txtPatient_KeyPress(int &KeyAscii);
    void cmdShowdoctor_Click();
    void SysInfo1_DisplayChanged();
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);
    void MouseWheelSetup();
    void MousewheelUnload();

    // ---- Room-transfer confirmation ----
    void Confirm_RoomTransfer();

    // ---- Chart records (src/chart) ----
    void Get_VitalSigns();
    void Load_NursesNotes();
    void cmdSaveVitalSign_Click();
    void cmdVitalExit_Click(int Index);
    void cmdPrintVitalSigns_Click();
    void txtBloodPressure_KeyPress(int Index, int &KeyAscii);
    void txtTemperature_KeyPress(int &KeyAscii);
    void txtRespiratoryrate_KeyPress(int &KeyAscii);
    void txtPulserate_KeyPress(int &KeyAscii);
    void txtO2Sat_KeyPress(int &KeyAscii);
    void Filter_NumericKey(int &KeyAscii);
    void Clear_VitalSignsEntry();
    void cmdSaveNotes_Click(int Index);
    void mshflexPrevNotes_Click();
    void cmdNotesPrint_Click();
    void cmdPrintAll_Click();
    void cmdNotesExit_Click();
    void Load_PatientProfile();
    void Load_ClinicalSummary();

    // ---- Examination request entry (src/requests/entry) ----
    // The list line being ticked or unticked: its department and code (the ticks set both), its whole
    // text, and whether an orders row already holds that department's examination.
    QString strExamDept;
    QString strExamCode;
    QString strListLine;
    bool blnExamInOrders = false;
    // Puts an order into the orders list. An order entered under the STAT bypass of a department's cash
    // basis carries its approval in its row (the supervisor and the reason the supervisor dialog gave),
    // and its send writes a bill-adjustment note for that row alone; any other order carries none, so a
    // supervisor accepted for anything else, or for a row deleted since, never makes a note.
    void addOrder(const OrderRow &order);
    void CountRequests();
    void mshflexOrders_DblClick();
    void cmdDelete_Click();
    // blnExamInOrders := an orders row holds strExamDept's examination strExamCode.
    void Check_OrderByCode();
    // Takes the first orders row of strExamDept's examination strExamCode out of the orders list.
    void Remove_OrderByCode();
    void Send_TabOnEnter(int &KeyAscii);
    // The ticks of the three lists: a ticked line becomes an order, an unticked one loses its order.
    void lstListLaboratory_Click();
    void lstListXray_Click();
    void lstListUltra_Click();
    struct ExamTick;
    void Tick_ExamLine(const ExamTick &department);
    // Takes the check mark off the list's current line again (its text is in strListLine).
    void Undo_ListTick(controls::ListBox &list);
    // The other-departments list: the gate and the department's cash basis, then its pick list or request
    // entry; a cash-basis refusal may be bypassed for a STAT request that a supervisor approves.
    void lstListOthers_Click();

    // ---- Request sending, tracking and other requests (src/requests/flow) ----
    void Get_CanPenProc();
    void Reload_PendingRequests();
    void Reload_PendingList();
    void cmdView_Click(int Index);
    void mshflexProcessed_DblClick(int Index);
    // False only when a send was tried and nothing was sent: the orders stay in the grid.
    bool cmdSave_Click();
    // Set by Check_PatientRoom when the patient no longer lies in the room the header shows.
    bool blnPatientMoved = false;
    void Check_PatientRoom();
    // Sends the orders as one transaction: true when every row reached its department; false when
    // nothing was sent (the nurse has been told why and the rows stay in the grid).
    bool Save_Orders(const ChartToWrite &chart);
    // Refills the user's lines of the laboratory request form from the send's laboratory rows (inside
    // the send), looked up by the slip the send charged (none when it charged nothing); answers the
    // section of the last line, whether any line is STAT and that slip, or nothing when the form has no
    // line.
    struct LabFormLines {
        QString section;
        bool stat = false;
        QString reference;
    };
    std::optional<LabFormLines> Save_LabRequestForm(const QString &RequestDate, const QString &ReferenceNum);
    void Print_LabRequest(const QString &UserID, const QString &Section, bool Stat, const QString &ReferenceNum);
    bool Check_LabOrderExists(const QString &ExamCode) const;
    void CSR();
    void Open_PHEntry();
    void PostCharges();
    // The search buttons of the laboratory, x-ray and ultrasound lists: the department's request entry.
    void cmdLabMore_Click();
    void cmdXrayMore_Click();
    void cmdUltraMore_Click();
    void Load_ORRooms();
    void Reset_ORRequest();
    void Load_ORSchedule();
    void cmdSaveSchedule_Click(int Index);
    void cmdProcedure_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void txtOperation_KeyPress(int Index, int &KeyAscii);
    void txtSurgeon_KeyPress(int Index, int &KeyAscii);
    void txtAnesthesiologist_KeyPress(int Index, int &KeyAscii);
    void chkClearance_Click();
    void MonthView1_DateClick(const QDate &DateClicked);
    void Schedule1_SelChange(int &Row);
    void cmdViewSOP_Click();

    // ---- Result viewing (src/results) ----
    // Each loader refills its sub-tab's list for the open admission. It shows its own failure and
    // answers whether the list loaded, so that a failed sub-tab is tried again on its next visit.
    bool Get_XrayResults();
    bool Get_UltraResults();
    bool Get_CTResults();
    bool Get_LabResults();
    bool Get_MRIResults();
    bool Get_HeartResults();
    bool Get_PTResults();
    bool Get_NuclearResults();
    bool Get_PulmoResults();
    bool Get_NeuroResults();
    void tabSSTab2_Click(int PreviousTab);
    void cmdResultX_Click(int Index);
    void cmdResultU_Click(int Index);
    void cmdCTExit_Click(int Index);
    void cmdMRIResult_Click(int Index);
    void cmdExitResultL_Click(int Index);
    void cmdTabular_Click();
    void cmdExitResultE_Click(int Index);
    void cmdPT_Click();
    void cmdNuclear_Click(int Index);
    void cmdPulmo_Click(int Index);
    void cmdNeuro_Click(int Index);
    // The laboratory sub-tab's viewing: the charge slip of the row last clicked (emptied by every load of
    // the list, so that a view never takes another load's or another patient's), the views through the
    // laboratory result viewer, the cumulative table's printout and graph, and the viewing history.
    QString strLabCSNumber;
    void mshflexLab_Click();
    void cmdLabView_Click(int Index);
    void cmdPrintTab_Click();
    void mshflexLabTabular_Click();
    void cmdViewHistory_Click();
    // A click on a result shows it beside its list; a radiology, heart-station or neurology click also
    // offers View for it.
    void mshflexXray_Click();
    void mshflexUltra_Click();
    void mshflexCT_Click();
    void MSHFlexMRI_Click();
    void mshflexHeart_Click();
    void mshflexHeart_DblClick();
    void mshflexPT_Click();
    void mshflexNuclear_Click();
    void mshflexPulmo_Click();
    void mshflexNeuro_Click();
    // Prints, one report after another, the examinations done under a heart-station package.
    void Print_HeartStationPackage(const QString &IDNum, const QString &RequestNum);

    // ---- Assessments (src/assessments) ----
    void Post_Assessment();

    // ---- Discharge instructions (src/discharge/transfer) ----
    void cmdDCRInstructionsMedicationSheet_Click();

protected:
    void build(QWidget *window) override;

private:
    // The chart tabs' size in twips, for laying out their pages.
    static constexpr int TabsWidth = 13440;
    static constexpr int TabsHeight = 9000;
    // A label at a place given in twips.
    static controls::Label *addLabel(QWidget *parent, const QString &caption, int left, int top, int width, int height = 255);

    void buildHeader(QWidget *window);
    void buildChartTabs(QWidget *window);
    void buildAroundTabs(QWidget *window);
    // The controls of each tab, made by the subsystem that owns it.
    void buildSendRequestsTab(QWidget *page);
    void buildActivityTab(QWidget *page);
    void buildStationReports(QWidget *page); // the station reports' controls on tab 1
    void buildReportPictures(QWidget *page);  // the report grid's pictures, with its fill
    void buildResultsTab(QWidget *page);
    // The result sub-tabs' pages (src/results).
    struct RadiologyPage;
    struct DepartmentPage;
    void buildRadiologyPage(QWidget *page, const RadiologyPage &layout);
    void buildLaboratoryPage(QWidget *page);
    void buildHeartStationPage(QWidget *page);
    void buildRehabilitationPage(QWidget *page);
    void buildDepartmentPage(QWidget *page, const DepartmentPage &layout);
    void buildNeurologyPage(QWidget *page);
    // What the four radiology sub-tabs' buttons share; department is a RadiologyDepartment.
    void radiologyButton_Click(int Index, int department);
    // A radiology sub-tab's result shown, and printed by View.
    void showRadiologyResult(int department);
    void viewRadiologyResult(int department);
    // The heart-station and neurology sub-tabs' View.
    void viewHeartStationResult();
    void viewNeurologyResult();
    // The nuclear and pulmonary sub-tabs' result shown; rich says whether the interpretation is rich text.
    void showDepartmentResult(controls::FlexGrid &grid, std::vector<controls::Label *> &info, bool rich);
    void buildVitalSignsTab(QWidget *page);
    void buildNursesNotesTab(QWidget *page);
    void buildProfileTab(QWidget *page);
    void buildClinicalSummaryTab(QWidget *page);
    // "&View": the clinical summary of the confinement in the list's current row.
    void Compose_ClinicalSummary();
    void buildScheduleTab(QWidget *page);
    void Show_StatementOfAccount();
    void clearPatientHeader();
    // A chart that loaded (or none): the tabs and the chart menu's tasks work only on an open chart.
    void showChartOpen(bool open);
    // The steps of a load up to the department gating: empty when the chart was read whole, else why it
    // is refused. A failing statement raises.
    QString Read_PatientChart(const QString &chosen);
    // No chart is open: the tabs are emptied and what a load sets besides the header (the window's
    // caption, the PhilHealth label, the admitting-diagnosis blink, the department lists' gating, the
    // chart's transplant, dialysis and membership values) stands as with no patient.
    void Clear_LoadedChart();
    // The chosen chart does not open: the patient search forgets it, no chart is open, the header is
    // emptied, and the nurse reads why (nothing when why is empty).
    void Refuse_PatientChart(const QString &why);
    // Another terminal changed the open chart's admission so that nothing can be written for it (the
    // nurse has been told): the chart is emptied as a refused load empties it, and the patient list
    // opens, as after a discharge.
    void Leave_ChangedChart();
    // The chart's tabs as they stand before any patient is loaded, recorded when the window loads.
    ControlsAsBuilt m_chartTabsAsBuilt;
    // The request tab's reset: the station reports and the examination lists; what could not be read
    // is added to failures.
    void Load_StationReports(QStringList &failures);
    void Load_ExamLists(QStringList &failures);
    void Remove_CurrentOrder();
    // A refused click: a tick is taken back, an untick gets its check mark back, so that the line and its
    // order stay together.
    void Refuse_ListClick(controls::ListBox &list);
    bool m_restoringTick = false; // the check mark is being put back: its Click is no nurse's

    // ---- Chart records (src/chart) ----
    bool bloodPressureVerified();
    void Save_NursesNotes(const ChartToWrite &chart);
    void Edit_NursesNotes();
    void Update_NursesNotes(const ChartToWrite &chart);
    bool refuseOthersNote();
    // The past note shown in the fields: its number and who wrote it, kept from the click that showed
    // it, so that a reload of the list while it is edited never points the update at another note.
    QString m_shownNoteNumber;
    QString m_shownNoteWriter;
    // The note as the fields were filled with it: a correction writes only over it.
    std::optional<StoredNurseNote> m_shownNote;
    void showPastNote(const std::optional<StoredNurseNote> &note);
};

} // namespace caretide
