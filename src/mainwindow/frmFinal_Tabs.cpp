// The chart tabs' switch with its rights and load-once rule, the window-wide keys, the statement of
// account, "Show All Doctors", the fit after a display change and the (inert) grid wheel.
#include "mainwindow/frmFinal.h"

#include "components/ChartFinder/Finder.h"
#include "components/DiagnosisLookup/DiagnosisFinder.h"
#include "components/WardLogon/SignOn.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "mainwindow/ctrMenu.h"
#include "mainwindow/frmRoomStatus.h"
#include "mainwindow/modMouseWheel.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/frmDoctors.h"
#include "start/frmUserRights.h"
#include "start/modStart.h"

namespace caretide {

namespace {

enum ChartTab { SendRequests, ActivityRequests, ViewResults, VitalSigns, NursesNotes, PatientProfile, ClinicalSummary,
                ScheduleOperation };

} // namespace

// ---- The main tab switch ----

void frmFinal::tabSSTab1_Click(int)
{
    const int tab = tabSSTab1->Tab();
    // A refused tab's page is left unable to act until a switch to it is allowed.
    const auto refused = [this, tab](Work work) {
        if (!workRefused(work))
            return false;
        tabSSTab1->page(tab)->setEnabled(false);
        tabSSTab1->setTab(SendRequests);
        return true;
    };

    if (tab == ViewResults) {
        if (refused(Work::ViewResults))
            return;
        if (blnReloadXray && Get_XrayResults()) // a failed load is tried again at the next switch
            blnReloadXray = false;
    }

    Get_VitalSigns();
    const QDate today = dtServerDate.date();
    dtpVitalSigns[0]->setMaxDate(today);
    dtpVitalSigns[0]->setDate(today);

    switch (tab) {
    case NursesNotes:
        Load_NursesNotes();
        break;
    case PatientProfile:
        if (refused(Work::PatientProfile))
            return;
        Load_PatientProfile();
        break;
    case ClinicalSummary:
        if (blnReloadClinicalSummary) {
            Load_ClinicalSummary();
            blnReloadClinicalSummary = false;
        }
        break;
    case ScheduleOperation:
        if (refused(Work::ScheduleOperation))
            return;
        if (blnReloadORSchedule) {
            Load_ORRooms();
            Reset_ORRequest();
            blnReloadORSchedule = false;
        }
        break;
    default:
        break;
    }
    tabSSTab1->page(tab)->setEnabled(true);
    tabSSTab2->setTab(0);
}

// ---- Keys ----

void frmFinal::Form_KeyDown(int &KeyCode, int)
{
    // The keys of the chart's tasks work on the open chart only; with none open they do nothing more
    // than say so.
    switch (KeyCode) {
    case vbKeyF6:
    case vbKeyF7:
    case vbKeyF8:
    case vbKeyF9:
    case vbKeyF11:
    case vbKeyF12:
        if (!chartToWrite(*this)) {
            KeyCode = 0;
            return;
        }
        break;
    default:
        break;
    }
    switch (KeyCode) {
    case vbKeyEscape:
        KeyCode = 0;
        Close_Chart();
        break;
    case vbKeyF2:
        KeyCode = 0;
        if (objSignOn->checkusersettings()) {
            frmUserRights::instance().ShowModal();
        } else {
            MsgBox(QStringLiteral("Please provide an administrator access."), vbCritical, QStringLiteral("Invalid Password"));
            (void)objSignOn->checkusersettings();
        }
        break;
    case vbKeyF4:
        KeyCode = 0;
        frmRoomStatus::instance().ShowModal();
        break;
    case vbKeyF5:
        ctrMenu1->cmdMenu_Click(ctrMenu::PatientList); // the key goes on to the control
        break;
    // F6 to F9 start the chart's work through the same checks as its menu: a key is no way around a
    // right or a gate.
    case vbKeyF6:
        KeyCode = 0;
        Open_PHEntry();
        break;
    case vbKeyF7:
        KeyCode = 0;
        CSR();
        break;
    case vbKeyF8:
        KeyCode = 0;
        ctrMenu1->cmdMenu_Click(ctrMenu::RoomTransferButton); // the window fills in the admission's date and time
        break;
    case vbKeyF9:
        KeyCode = 0;
        ctrMenu1->cmdMenu_Click(ctrMenu::DischargeOrderButton);
        break;
    case vbKeyF10:
        KeyCode = 0;
        (void)objDiagnosisFinder->ValidateICDCode();
        break;
    case vbKeyF11:
        KeyCode = 0;
        Show_StatementOfAccount();
        break;
    case vbKeyF12:
        KeyCode = 0;
        frmDoctors::instance().ShowModal();
        break;
    default:
        break; // F1 and every other key go on to the control
    }
}

void frmFinal::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == '\'')
        KeyAscii = 0;
}

void frmFinal::txtPatient_KeyPress(int &KeyAscii)
{
    KeyAscii = QChar(static_cast<char16_t>(KeyAscii)).toUpper().unicode();
}

// ---- The statement of account (F11) ----

void frmFinal::Show_StatementOfAccount()
{
    if (workRefused(Work::StatementOfAccount))
        return;

    ChartFinder::PatientMaster &master = objChartFinder->PatientMaster();
    // The account of the admission, named as its charge slips name it (not the patient master's, which
    // knows no company the admission is billed to).
    const ChartFinder::Account &billed = objChartFinder->Admission().Account();
    const AccountName account = accountName(billed.AccountNumber, billed.Company, loadedChart().hospNum);
    const QString admitted = txtDateAdmitted->Text();
    const QString discharged = txtDateDischarged->Text();
    const QVariantList values = {
        loadedChart().idNum,
        HospitalInfo.Address1,
        loadedChart().patient,
        Trim(master.Address().CompleteAddress),
        account.number,
        Trim(account.company),
        loadedChart().hospNum,
        Format(admitted, QStringLiteral("mm/dd/yyyy")),
        Format(discharged, QStringLiteral("mm/dd/yyyy")),
        txtRoom->Text(),
        strRoomRate,
        Format(admitted, QStringLiteral("hh:mm:ss AM/PM")),
        Format(discharged, QStringLiteral("hh:mm:ss AM/PM")),
        QString(), // a date and a time that nothing sets
        QString(),
        objSignOn->employeename,
        txtDoctor2->Text(),
    };
    Open_Report(programFolder() + QStringLiteral("\\Reports\\StatementOfAccountPatientsLedgerByDepartment.RPT"), values);
    Open_SubReport(QStringLiteral("HospitalBill"), {loadedChart().idNum});
    Open_SubReport(QStringLiteral("MedicalFee"), {loadedChart().idNum});
    Show_Report(false, QStringLiteral("Statement Of Accounts"), false); // its printing asks right 17
}

// ---- Show All Doctors ----

void frmFinal::cmdShowdoctor_Click()
{
    frmDoctors::instance().ShowModal();
    objChartFinder->Admission().Refresh(); // the doctors may have changed
}

// ---- Display change ----

void frmFinal::SysInfo1_DisplayChanged()
{
    forms::Form *active = forms::Forms::activeForm();
    if (!active || !active->isLoaded())
        return;
    QWidget *window = active->window();
    const QRect work = controls::SysInfo::WorkArea();
    if (work.isEmpty())
        return;
    QRect fitted = window->geometry();
    if (work.width() < fitted.width()) {
        fitted.moveLeft(work.left());
        fitted.setWidth(work.width());
    }
    if (work.height() < fitted.height()) {
        fitted.moveTop(work.top());
        fitted.setHeight(work.height());
    }
    window->setGeometry(fitted);
}

// ---- The grid wheel ----

void frmFinal::MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos)
{
    Scroll_GridsAt(window(), MouseKeys, Rotation, Xpos, Ypos);
}

void frmFinal::MouseWheelSetup()
{
    Hook_MouseWheel(window());
}

void frmFinal::MousewheelUnload()
{
    Unhook_MouseWheel(window());
}

} // namespace caretide
