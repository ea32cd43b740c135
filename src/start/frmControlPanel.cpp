#include "start/frmControlPanel.h"

#include "common/WriteOverLoaded.h"
#include "platform/db/Connection.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

#include <array>

namespace caretide {

namespace {

struct Switch {
    const char *caption;
    bool HospitalSettings::*setting;
};

// The boxes in index order; a box's index decides both where it shows and which value of the update it
// sends.
const std::array<Switch, 34> switches = {{
    {"Print Xray, Ultra, CT Results", &HospitalSettings::IsNursePrint},
    {"Laboratory - Direct Charging", &HospitalSettings::IsLBDirectCharging},
    {"XRAY - Direct Charging", &HospitalSettings::IsXRDirectCharging},
    {"UltraSound - Direct Charging", &HospitalSettings::IsUSDirectCharging},
    {"Heart Station - Direct Charging", &HospitalSettings::IsHSDirectCharging},
    {"CT Scan - Direct Charging", &HospitalSettings::IsCTDirectCharging},
    {"Allow Print Charge Slip", &HospitalSettings::IsPrintChargeSlip},
    {"Show Amounts (Charging, reports etc.)", &HospitalSettings::IsShowAmount},
    {"Clearance Cut Off Time", &HospitalSettings::IsCutoffClearance},
    {"Validate Room Transfer", &HospitalSettings::IsValidateRoomTransfer},
    {"Show Bill Claim Slip", &HospitalSettings::IsShowBillClaimSlip},
    {"Allow Room Transfer with Pending Requests", &HospitalSettings::IsAllowRoomTransferWithPendingRequest},
    {"Allow Billing Check List Entry", &HospitalSettings::IsAllowBillingCheckListEntry},
    {"Set Rate of Clinical Assessment by Accomodation", &HospitalSettings::IsRateforClinicalAssessmentByAccomodation},
    {"Auto-save Discharge Order Date/Time", &HospitalSettings::IsAutoSavingOfDischargeOrderDateTime},
    {"Allow Post Return Medicines", &HospitalSettings::IsAllowPostReturnMedicinesInNurseStations},
    {"Supervisor Code - Cancel Charges", &HospitalSettings::IsAllowSupervisorCodeForCancellationOfCharges},
    {"Clinical Assessment w/o Validation", &HospitalSettings::IsAllowClinicalAssessmentWithoutValidation},
    {"Entry for Reason of Cancellation", &HospitalSettings::IsAllowEntryOfReasonForCancellation},
    {"Allow Nurse Post Charges If Cash Basis ", &HospitalSettings::ISAllowNursePostChargesIfCashBasis},
    {"Bypass Clinical Dept. Cash Basis", &HospitalSettings::IsAllowByPassClinicalDepartmentCashBasis},
    {"STAT Charging", &HospitalSettings::isstat},
    {"Zero on Hand Charging", &HospitalSettings::AllowZeroOnHand},
    {"Show Level of Care", &HospitalSettings::isShowLevelOfCare},
    {"Show SOP", &HospitalSettings::isshowSOP},
    {"Use List Cost", &HospitalSettings::IsListCost},
    {"Company Price", &HospitalSettings::IsCompanyPrice},
    {"Allow Nurse to Discharge", &HospitalSettings::IsAllowNurseToDischarge},
    {"Edit Amount (Charging)", &HospitalSettings::IsAllowEditAmount},
    {"Allow Lower Unit Price", &HospitalSettings::isAllowLowerUnitPrice},
    {"Blinking Alert (Available Results)", &HospitalSettings::AllowViewLabVerifiedResult},
    {"View Discharged Patients", &HospitalSettings::AllowToViewDischargePatients},
    {"Sound Alarm (Available Results)", &HospitalSettings::isAllowSoundAlarmNurse},
    {"Base PH Qty on Frequency", &HospitalSettings::PHQtyBaseFrequency},
}};

// Boxes 22 to 24 stand in the right column but belong to the window, so locking the frame leaves them free.
bool outsideTheFrame(int index)
{
    return index >= 22 && index <= 24;
}

} // namespace

void frmControlPanel::build(QWidget *window)
{
    setCaption(QStringLiteral("Station - Control Panel"));
    setBorder(Border::FixedSingle, true);
    setClientSizeTwips(9360, 6960);
    centerOnScreen();
    window->setAutoFillBackground(true);
    QPalette white = window->palette();
    white.setColor(QPalette::Window, forms::Colors::white());
    window->setPalette(white);

    constexpr int frameLeft = 120, frameTop = 120, rowHeight = 270, firstRow = 300;
    add(Frame1, QStringLiteral("Frame1"), window);
    Frame1->setCaption(QStringLiteral("GLOBAL SETTINGS"));
    Frame1->setCaptionColor(forms::Colors::darkBlue(), true);
    forms::placeTwips(Frame1, frameLeft, frameTop, 9120, 6000);

    for (int i = 0; i < static_cast<int>(switches.size()); ++i) {
        const bool left = i <= 20;
        const int row = left ? i : i - 21;
        const int x = left ? 180 : 4680;
        const int y = firstRow + row * rowHeight;
        QWidget *parent = outsideTheFrame(i) ? window : Frame1;
        addAt(chkBox, i, QStringLiteral("chkBox"), parent);
        controls::CheckBox *box = chkBox[static_cast<size_t>(i)];
        box->setCaption(QLatin1String(switches[static_cast<size_t>(i)].caption));
        if (outsideTheFrame(i))
            forms::placeTwips(box, frameLeft + x, frameTop + y, 4300, 255);
        else
            forms::placeTwips(box, x, y, 4300, 255);
    }

    add(cmdSave, QStringLiteral("cmdSave"), window);
    cmdSave->setCaption(QStringLiteral("Edit"));
    forms::placeTwips(cmdSave, 6600, 6300, 1200, 420);
    add(cmdExit, QStringLiteral("cmdExit"), window);
    cmdExit->setCaption(QStringLiteral("Close"));
    forms::placeTwips(cmdExit, 7920, 6300, 1200, 420);

    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdExit->Click = [this] { cmdExit_Click(); };
    setCancelButton(cmdExit);
}

void frmControlPanel::Form_Load()
{
    Show_HospitalFlags();
    Enable_Settings(false);
}

namespace {

// The switches as the settings hold them now. The panel writes every switch back: settings that cannot
// be read are an error here, never switches shown off and saved so. A hospital without a settings row
// has every switch off, and its first save adds the row.
std::vector<bool> storedSwitches()
{
    if (sharedConnection().execute(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbHospitalInfo")).at(0, 0).toInt() == 0)
        Load_HospitalInfo();
    else
        Reload_HospitalInfo();
    std::vector<bool> on;
    for (const Switch &s : switches)
        on.push_back(HospitalInfo.*s.setting);
    return on;
}

} // namespace

void frmControlPanel::Show_HospitalFlags()
{
    m_switchesShown = storedSwitches();
    for (size_t i = 0; i < switches.size(); ++i)
        chkBox[i]->setValue(m_switchesShown[i] ? vbChecked : vbUnchecked);
}

void frmControlPanel::Save_HospitalFlags()
{
    QVariantList values;
    for (controls::CheckBox *box : chkBox)
        values << (box->Value() == vbChecked ? QStringLiteral("1") : QStringLiteral("0"));
    // Every switch is written back: only over the switches as they were shown.
    const auto lockedSwitches = [] {
        sharedConnection().execute(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbHospitalInfo WITH (UPDLOCK, HOLDLOCK)"));
        return storedSwitches();
    };
    const auto outcome = writeOverLoadedRow(m_switchesShown, lockedSwitches,
                                            [&] { sharedConnection().call(QStringLiteral("Patient_data..UpdateHospitalInfo"), values); });
    if (!outcome.written)
        tellChangedMeanwhile(ChangedMeanwhile(QStringLiteral("The hospital's settings were changed at another terminal meanwhile.")));
    Show_HospitalFlags();
}

void frmControlPanel::Enable_Settings(bool enabled)
{
    Frame1->QWidget::setEnabled(enabled);
}

void frmControlPanel::cmdSave_Click()
{
    if (cmdSave->Caption() != QLatin1String("Save")) {
        cmdSave->setCaption(QStringLiteral("Save"));
        cmdExit->setCaption(QStringLiteral("Cancel"));
        Enable_Settings(true);
        return;
    }
    {
        // A failed update is reported by the caller of this event; the button must not stay dead.
        cmdSave->QWidget::setEnabled(false);
        struct Reenable {
            controls::CommandButton *button;
            ~Reenable() { button->QWidget::setEnabled(true); }
        } reenable{cmdSave};
        Save_HospitalFlags();
    }
    cmdSave->setCaption(QStringLiteral("Edit"));
    Enable_Settings(false);
    cmdExit->setCaption(QStringLiteral("Close"));
}

void frmControlPanel::cmdExit_Click()
{
    if (cmdExit->Caption() != QLatin1String("Close")) {
        cmdExit->setCaption(QStringLiteral("Close"));
        cmdSave->setCaption(QStringLiteral("Edit"));
        Enable_Settings(false);
        Show_HospitalFlags();
        return;
    }
    Unload();
}

} // namespace caretide
