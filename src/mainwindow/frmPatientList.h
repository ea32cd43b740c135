#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <QString>
#include <vector>

class QWidget;

namespace caretide {

namespace controls {
class Agent;
class CommonDialog;
class FlexGrid;
class MenuBar;
class MenuItem;
class PictureButton;
class SysInfo;
class Timer;
class Toolbar;
} // namespace controls

// The station patient list, from which the nurse chooses the patient whose chart the main window opens:
// the station's confined patients with the search by one criterion and the colours of billed and
// cash-basis patients, the next charge-slip number, the new admissions, the alerts that poll for
// verified results, patients ready for discharge and bill claim slips (with the alarm sound and the
// desktop character), and the station's menus: user rights, settings, reports and "Exit Station".
class frmPatientList : public forms::FormOf<frmPatientList> {
public:
    frmPatientList() : FormOf("frmPatientList") {}

    // ---- Menus and toolbar ----
    controls::MenuBar *mnuBar = nullptr;
    controls::MenuItem *mnuFile = nullptr;
    controls::MenuItem *mnuUserRights = nullptr;
    controls::MenuItem *mnuSettings = nullptr;
    controls::MenuItem *mnuExitStation = nullptr;
    controls::MenuItem *mnuMainReports = nullptr;
    std::vector<controls::MenuItem *> mnuReports;
    // A second set of report entries that the window defines hidden and disabled, each for a fixed report.
    controls::MenuItem *mnuReportsD = nullptr;
    std::vector<controls::MenuItem *> mnuReportsDItem;
    controls::Toolbar *Toolbar1 = nullptr;

    // ---- The search panel ----
    controls::Frame *Frame2 = nullptr;
    controls::Picture *Picture1 = nullptr;
    std::vector<controls::TextBox *> txtSearch; // (0) last name, (1) hospital number, (2) admission number
    controls::CommandButton *Command1 = nullptr; // "&Search"
    controls::CommandButton *Command2 = nullptr; // "&Refresh"
    controls::Label *lblRecNum = nullptr;
    std::vector<controls::Label *> lblLegend; // (0) "LEGEND:", (1) the cash-basis note
    controls::Picture *Picture2 = nullptr;
    std::vector<controls::Label *> lblCS;     // (0) "Next Charge Slip #", (1) the number

    // ---- The grids ----
    controls::Frame *Frame1 = nullptr;
    controls::FlexGrid *MSHFlexGrid1 = nullptr;
    controls::Frame *fraNewAdmission = nullptr;
    controls::FlexGrid *mshflexNewAdmission = nullptr;

    // ---- Alerts ----
    controls::PictureButton *cmdCommunication = nullptr; // verified results waiting to be printed
    controls::PictureButton *cmdDischarge = nullptr;     // patients ready for discharge
    controls::PictureButton *cmdClaimSlip = nullptr;     // bill claim slips ready for printing
    controls::Timer *tmrComm = nullptr;
    controls::Timer *tmrSoundAlarm = nullptr;
    controls::Timer *tmrChkDischarge = nullptr;
    controls::Timer *tmrChkClaimSlip = nullptr;
    controls::Timer *tmrButton = nullptr;
    controls::Agent *Agent1 = nullptr;

    controls::SysInfo *SysInfo1 = nullptr;
    controls::CommonDialog *dlgopen = nullptr;

    // The exit flag: raised by "Exit Station", lowered by the main window once it has read it. It
    // outlives the window's unloading.
    void setCLICKEDExit(bool value) { m_CLICKEDExit = value; }
    bool blnExit() const { return m_CLICKEDExit; }

    // The blink phase of the alert buttons, 0 to 11; kept across loads of the list.
    int intAlertPhase = 0;

    // The grid-wheel members the main window has too; the hook that would call MouseWheel is never set.
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);
    void MouseWheelSetup();
    void MousewheelUnload();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void Form_Unload(int &Cancel) override;
    void Form_KeyPress(int &KeyAscii) override;

    // The timers' and the alert buttons' handlers.
    void tmrComm_Timer();
    void tmrSoundAlarm_Timer();
    void tmrChkDischarge_Timer();
    void tmrChkClaimSlip_Timer();
    void tmrButton_Timer();
    void cmdCommunication_Click();
    void cmdDischarge_Click();
    void cmdClaimSlip_Click();
    void Agent1_Click(const QString &CharacterID, int Button, int Shift, int x, int y);

    // The menus' handlers.
    void mnuReports_Click(int Index);
    void mnuUserRights_Click();
    void mnuSettings_Click();
    void mnuExitStation_Click();

protected:
    void build(QWidget *window) override;

private:
    void buildMenus(QWidget *window);
    void buildSearchPanel(QWidget *window);
    void buildGrids(QWidget *window);
    void buildAlerts(QWidget *window);
    // Places a control of the window's client area, below the menu bar, in twips.
    void placeInClient(QWidget *control, int left, int top, int width, int height);
    int clientHeight();

    void Load_PatientList();
    void Paint_PatientRows();
    void Save_FrameLayout();
    void Resize_PatientList();
    void Check_ClientBVN();
    void Load_NewAdmissions();
    void Load_ReportMenu();
    void Show_NextChargeSlip();
    void Fit_WorkArea();

    void txtSearch_Change(int Index);
    void txtSearch_GotFocus(int Index);
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_EnterCell();
    void Show_CashBasisNote(); // the grid's Click action
    void Choose_Patient(bool resetTab);
    void Toolbar1_ButtonClick(const QString &Key);
    void Exit_Station();
    // What waits shows, on the poll's answer.
    void Show_ResultsAlert(bool waiting);
    void Announce_Discharges();

    bool m_CLICKEDExit = false;
    // The grid's events stay quiet while the list is rebuilt, and the EnterCell action does not run
    // itself again when it moves to column 1.
    bool m_loadingList = false;
    bool m_enteringCell = false;
    bool m_rowShownByEnterCell = false;
    // A poll whose statement fails says so once, and again only after it has worked in between.
    bool m_resultsPollFailed = false;
    bool m_claimSlipPollFailed = false;
    // The layout as designed, taken when the window loads: the inner height, the patient frame's height,
    // and the new-admissions frame's height and top.
    short m_designHeight = 0;
    short m_designFrameHeight = 0;
    short m_designNewAdmissionHeight = 0;
    short m_designNewAdmissionTop = 0;
};

} // namespace caretide
