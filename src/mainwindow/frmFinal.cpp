// The main window's start and reset, the patient-choice step, leaving the patient and the station, and
// the window's timers.
#include "mainwindow/frmFinal.h"

#include "components/ChartFinder/Finder.h"
#include "components/WardLogon/SignOn.h"
#include "components/WardTasks/StayLog.h"
#include "components/WardTasks/StayOutcomes.h"
#include "components/WardTasks/TaskOrders.h"
#include "components/WardTasks/TaskOutcomes.h"
#include "chart/frmNurseMonitorProtocol.h"
#include "discharge/transfer/frmDischargeComm.h"
#include "mainwindow/GatedWork.h"
#include "mainwindow/ctrMenu.h"
#include "mainwindow/frmFinal_data.h"
#include "mainwindow/frmMessage.h"
#include "mainwindow/frmPatientList.h"
#include "mainwindow/frmSOP.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramState.h"
#include "platform/Sound.h"
#include "platform/compat/Convert.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Timer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"


namespace caretide {

bool blnSkipPatientList = false;
bool blnWheelSetUp = false;
bool blnAdmDiagBlinkOn = false;

void unloadWindows(std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (forms::Form *form = forms::Forms::find(QLatin1String(name)))
            form->Unload();
}

namespace {

constexpr unsigned int AdmissionAlertColor = 0xC0FFFF;
constexpr unsigned int InstructionsBlinkColor = 0x808000;

} // namespace

// ---- Start and reset ----

void frmFinal::Form_Load()
{
    onChartLeft([] {
        if (frmFinal &main = frmFinal::instance(); main.isLoaded())
            main.Leave_ChangedChart();
    });
    Form_Initialize();
    if (!blnWheelSetUp) {
        MouseWheelSetup();
        blnWheelSetUp = true;
    }
    StatusBar1->setPanelText(9, QStringLiteral("Server Name : ") + (objSignOn ? objSignOn->servername : QString()));
    HelpFile = programFolder() + QStringLiteral("\\Reports\\Nurse.Hlp");
    for (int hidden : {5, 6, 8})
        tabSSTab2->setTabVisible(hidden, false);
    MonthView1->setValue(dtServerDate.date());

    if (!blnSkipPatientList) {
        // The first load for the station: the patient list opens as soon as this event is over.
        Timer1->setEnabled(true);
        const bool print = HospitalInfo.IsNursePrint;
        cmdResultX[2]->setVisible(print);
        cmdResultU[2]->setVisible(print);
        cmdCTExit[2]->setVisible(print);
    }
    // The tabs as they stand before any patient: every chart load puts them back so.
    if (!m_chartTabsAsBuilt.isRecorded())
        m_chartTabsAsBuilt.record(tabSSTab1);
}

void frmFinal::Form_Unload(int &)
{
    tmrDCRInstructions->setEnabled(false);
    setLoadedChart({});
    // The department pick lists, which the request tab's reset made, go with the window.
    unloadWindows({"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmHeart", "frmNuclear", "frmNeuRoExams"});
}

// ---- The patient-choice step ----

void frmFinal::Timer1_Timer()
{
    Load_HospitalInfo();
    Timer1->setEnabled(false);
    setLoadedChart({}); // the nurse chooses again: nothing is written for the chart left
    blnSkipPatientList = true;
    // Every road off a chart passes here. Whatever the request side holds belongs to the chart being left
    // (every way out offers unsent orders first): it goes with the request side's reset, orders or not,
    // and never reaches the next patient.
    Form_Initialize();
    CountRequests();

    frmPatientList &list = frmPatientList::instance();
    list.ShowModal();
    if (list.blnExit()) {
        // "Exit Station" in the list: it has closed this window already.
        list.setCLICKEDExit(false);
        Unload();
        return;
    }

    tmrRefresh->setEnabled(true);
    if (Load_PatientChart()) {
        Get_VitalSigns();
        // A transfer to confirm comes before any work: a chart whose notice cannot be read or settled
        // does not stay open unconfirmed.
        try {
            Confirm_RoomTransfer();
        } catch (const Error &e) {
            Refuse_PatientChart(failedChartText(Trim(loadedChart().idNum), e.description()));
        }
    }
    tmrDCRInstructions->setEnabled(true);
}

bool frmFinal::hasUnsentOrders()
{
    const int rows = mshflexOrders->Rows();
    return rows > 2 || (rows == 2 && !mshflexOrders->TextMatrix(1, 1).isEmpty());
}

// ---- Leaving the patient and the station ----

bool frmFinal::offerUnsentOrders(bool firstTab)
{
    if (!hasUnsentOrders())
        return true;
    frmMessage::instance().ShowModal();
    if (!blnMessageYes)
        return true;
    if (firstTab)
        tabSSTab1->setTab(0);
    return cmdSave_Click();
}

void frmFinal::Close_Chart()
{
    if (!offerUnsentOrders())
        return; // the nurse was told the orders stay; the chart stays with them
    Timer1->setEnabled(true);
    reopen(); // the orders not sent go with the reset
}

void frmFinal::cmdExit_Click()
{
    if (hasUnsentOrders()) {
        if (!offerUnsentOrders(true))
            return; // the nurse was told the orders stay; the chart stays with them
        unloadWindows({"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmNuclear", "frmNeuRoExams"});
        blnSkipPatientList = true;
        Form_Initialize();
    }
    if (MsgBox(QStringLiteral("Do you want to Exit?"), vbQuestion + vbYesNo, QStringLiteral("Notification!")) != vbYes)
        return;

    unloadWindows({"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmHeart", "frmNuclear", "frmPatientList",
                   "frmScheduleRequestStatus", "frmNeuRoExams"});
    Unload();
    if (objTaskOutcomes)
        objTaskOutcomes->Class_Terminate();
    if (objTaskOrders)
        objTaskOrders->Class_Terminate();
    if (objStayLog)
        objStayLog->Class_Terminate();
    if (objStayOutcomes)
        objStayOutcomes->Class_Terminate();
    blnWheelSetUp = false;
}

// ---- Timers ----

void frmFinal::Timer2_Timer()
{
    if (!blnAdmDiagBlinkOn) {
        ctrMenu1->cmdMenuBackColor(8, AdmissionAlertColor);
        blnAdmDiagBlinkOn = true;
    } else {
        ctrMenu1->cmdMenuBackColor(8, forms::SystemColor::MenuBar);
        blnAdmDiagBlinkOn = false;
    }
}

void frmFinal::tmrDCRInstructions_Timer()
{
    // The whole station's patients, not only the open one.
    const bool waiting = stationNeedsDischargeInstructions(Trim(strStationID));
    cmdDCRInstructionsMedicationSheet->setEnabled(waiting);
    tmrDCRInsMeds->setEnabled(waiting);
    tmrDCRInstructions->setEnabled(!waiting);
}

void frmFinal::tmrDCRInsMeds_Timer()
{
    controls::PictureButton *button = cmdDCRInstructionsMedicationSheet;
    if (button->BackColor() == forms::SystemColor::ButtonFace)
        button->setBackColor(InstructionsBlinkColor);
    else if (button->BackColor() == InstructionsBlinkColor)
        button->setBackColor(forms::SystemColor::ButtonFace);
}

void frmFinal::tmrRefresh_Timer()
{
    Get_ServerDate();
    dtpVitalSigns[1]->setTime(dtServerDate.time());
}

void frmFinal::tmrSoundAlarm_Timer()
{
    playSoundFile(programFolder() + QStringLiteral("\\ringout.wav"));
}

// ---- Procedures that nothing calls yet ----

void frmFinal::Show_DischargeCommunication()
{
    if (workRefused(Work::Discharge))
        return;
    frmDischargeComm::instance().ShowModal();
    if (objChartFinder->ValidateAdmission(Trim(loadedChart().idNum)))
        objChartFinder->Admission().Refresh();
}

void frmFinal::Unload_StationForms()
{
    if (txtPatient->Text().startsWith(u' '))
        return; // no patient
    unloadWindows({"frmPTFile", "frmCTfile", "frmRTfile", "frmHeart", "frmNuclear", "frmDischargeMenu"});
    Unload();
}

void frmFinal::Close_StationWindow()
{
    if (txtPatient->Text().startsWith(u' '))
        return;
    unloadWindows({"frmPTFile", "frmCTfile", "frmRTfile", "frmHeart", "frmNuclear", "frmDischargeMenu"});
    Timer1->setEnabled(false);
    Unload();
}

void frmFinal::Show_MonitorProtocol()
{
    frmNurseMonitorProtocol::instance().ShowModal();
    if (blnProtocolPicked) {
        txtId->setText(strProtocolAdmission);
        Timer1->setEnabled(true);
    }
}

void frmFinal::cmdViewSOP_Click()
{
    frmSOP::instance().ShowModal();
}

namespace {
const ProgramStateReset mainWindowReset([] {
    blnSkipPatientList = false;
    blnWheelSetUp = false;
    blnAdmDiagBlinkOn = false;
});
} // namespace

} // namespace caretide
