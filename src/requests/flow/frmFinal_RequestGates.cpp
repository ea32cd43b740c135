// The gates of the request, central-supply, pharmacy and charge entries: the work's right and gates
// (GatedWork.h), a fresh read of the admission, the department's clearance, the closed account and the
// department's cash basis, whose refusal the request and central-supply entries may bypass for a STAT
// request that a supervisor approves.
#include "mainwindow/frmFinal.h"

#include "charges/frmCharge.h"
#include "charges/postedcharges_data.h"
#include "common/PatientHeaderCopy.h"
#include "components/ChartFinder/Finder.h"
#include "mainwindow/GatedWork.h"
#include "medication/frmCSREntry.h"
#include "medication/frmPHEntry.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "requests/entry/CashBasisBypass.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmRequest.h"
#include "requests/flow/RequestGates.h"
#include "requests/flow/sendorders_data.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/modStart.h"

#include <functional>
#include <utility>

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");
const QString AdviseBilling = QStringLiteral("Please advice the patient/watcher to see the Billing staff immediately for further instructions.");

// For "Pharmacy" this returns "for ( Pharmacy Charges ) by the Billing Officer. ".
QString cashBasisPart(const char *charges)
{
    return QStringLiteral("for ( ") + QLatin1String(charges) + QStringLiteral(" Charges ) by the Billing Officer. ");
}

void refuseCashBasis(const char *charges)
{
    MsgBox(QStringLiteral("The patient's account has been placed under cash basis ") + cashBasisPart(charges) + AdviseBilling,
           vbExclamation, Notification);
}

void refuseClosedAccount(const QString &title)
{
    MsgBox(QStringLiteral("The patient's account has already been closed . ")
               + QStringLiteral("If you have charges to make, notify the Billing staff")
               + QStringLiteral(" immediately for further instructions....."),
           vbExclamation, title);
}

bool okeyTrue(const QVariant &okey)
{
    // A null flag counts as false, so an unset value refuses like a false one.
    return !okey.isNull() && okey.toBool();
}

bool bypassApproved()
{
    return supervisorApprovesBypass(
        QStringLiteral("Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\r"
                       "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r"
                       "Do You want to Proceed?"),
        QStringLiteral("Selected transaction will not continue! \r\n"
                       "Are you sure you want to by pass the cash basis condition if the request is really a 'STAT'?"));
}

// One entry point's gate: what it checks and what it opens.
struct Gate {
    // Left empty for the pharmacy-menu entry, which therefore skips the right check.
    std::optional<Work> work;         // the gated work the entry starts, checked first
    const char *clearance = nullptr;  // the department whose clearance refuses, or none
    const char *cleared = nullptr;    // that department's name in the clearance message
    QString closedTitle;              // null: the program's own title
    const QVariant &(ChartFinder::Admission::*okey)() const = nullptr;
    const char *charges = nullptr;    // the cash-basis message's department
    bool bypass = false;
    std::function<void()> open;
};

// Runs the checks in a fixed order and stops at the first refusal: the work's right, then the
// department's clearance, the closed account, and the cash-basis flag. Only a true flag opens the
// entry directly. okey must be set, because it is called unconditionally.
void runGate(const Gate &gate)
{
    // The right is checked before the admission is touched, so a refused user triggers no refresh.
    if (gate.work && workRefused(*gate.work))
        return;
    ChartFinder::Admission &admission = objChartFinder->Admission();
    // Refreshed so that each check below reads the admission as it stands now, not as it stood
    // when the chart was loaded.
    admission.Refresh();
    // Skipped for gates with no clearance department, such as the central-supply and pharmacy
    // gates.
    if (gate.clearance && Check_ClearedDepartment(loadedChart().idNum, QLatin1String(gate.clearance))) {
        MsgBox(QStringLiteral("Patient is already cleared by (") + QLatin1String(gate.cleared) + QStringLiteral(" Department). ")
                   + QStringLiteral("If you have requests to make, notify the Billing staff")
                   + QStringLiteral(" immediately for further instructions....."),
               vbInformation, Notification);
        return;
    }
    if (accountClosed(admission.BillingDate())) {
        refuseClosedAccount(gate.closedTitle);
        return;
    }
    // Calls the gate's chosen Okey accessor on the refreshed admission, so each department reads
    // its own cash-basis flag.
    if (okeyTrue((admission.*gate.okey)())) {
        gate.open();
        return;
    }
    // The cash-basis notice is always shown first, even on a gate that then offers the bypass.
    refuseCashBasis(gate.charges);
    // A gate without bypass, or a declined approval, ends here and opens nothing.
    if (!gate.bypass || !bypassApproved())
        return;
    // Created just before open and destroyed when runGate returns, so its lifetime spans exactly
    // the call to open.
    const CashBasisBypass bypass;
    gate.open();
}

// The department's display name serves both the clearance message and the cash-basis message.
// Closed-account refusals carry the Notification title.
Gate requestGate(Work work, const char *department, const char *name, const char *caption,
                 const QVariant &(ChartFinder::Admission::*okey)() const)
{
    Gate gate;
    gate.work = work;
    gate.clearance = department;
    gate.cleared = name;
    gate.closedTitle = Notification;
    gate.okey = okey;
    gate.charges = name;
    gate.bypass = true;
    // Captures the raw pointers. Callers pass string literals, which live for the whole program.
    // The request department is set before the entry opens.
    gate.open = [department, caption] {
        strRequestDept = QLatin1String(department);
        openRequestEntry(QLatin1String(caption), QLatin1String(department));
    };
    return gate;
}

} // namespace

void frmFinal::cmdLabMore_Click()
{
    runGate(requestGate(Work::RequestLaboratory, "LB", "Laboratory", "Laboratory Request Entry", &ChartFinder::Admission::OkeyLab));
}

void frmFinal::cmdXrayMore_Click()
{
    runGate(requestGate(Work::RequestXray, "XR", "Xray", "Xray Request Entry", &ChartFinder::Admission::OkeyXray));
}

void frmFinal::cmdUltraMore_Click()
{
    runGate(requestGate(Work::RequestUltrasound, "US", "Ultrasound", "Ultrasound Request Entry", &ChartFinder::Admission::OkeyUltra));
}

// The central-supply request, from the chart menu or F7: the work's right and gates, then the entry's.
void frmFinal::CSR()
{
    // No clearance is set, so a cleared patient can still reach this entry. The closed-account
    // message keeps the program's own title.
    Gate gate;
    gate.work = Work::RequestSupplies;
    gate.okey = &ChartFinder::Admission::OkeyCS;
    gate.charges = "Central Supply";
    gate.bypass = true;
    // The request lists are reloaded after the modal entry closes, so new requests show at once.
    gate.open = [this] {
        frmCSREntry::instance().ShowModal();
        Get_CanPenProc();
    };
    runGate(gate);
}

namespace {

// The shared pharmacy gate has no right check, no clearance and no bypass. Each caller adds what
// it needs.
Gate pharmacyGate()
{
    Gate gate;
    gate.okey = &ChartFinder::Admission::OkeyPH;
    gate.charges = "Pharmacy";
    gate.open = [] { frmPHEntry::instance().ShowModal(); };
    return gate;
}

} // namespace

// F6 starts the medicine request that the chart menu's "Pharmacy" starts, with its right and gates, so
// that the key is no way around them; it offers no STAT bypass.
void frmFinal::Open_PHEntry()
{
    Gate gate = pharmacyGate();
    gate.work = Work::RequestMedicines;
    // Replaces the base open so the request lists are reloaded after the entry. Bypass stays
    // false.
    gate.open = [this] {
        frmPHEntry::instance().ShowModal();
        Get_CanPenProc();
    };
    runGate(gate);
}

void openPharmacyRequestEntry()
{
    // Unlike F6, this path checks no right, offers the STAT bypass and does not reload the lists.
    Gate gate = pharmacyGate();
    gate.bypass = true;
    runGate(gate);
}

void frmFinal::PostCharges()
{
    // Checked outside the try, so a refusal shows no error box.
    if (workRefused(Work::PostCharges))
        return;
    try {
        ChartFinder::Admission &admission = objChartFinder->Admission();
        admission.Refresh();
        if (accountClosed(admission.BillingDate())) {
            refuseClosedAccount(Notification);
            return;
        }
        // A blank room class, after trimming, means the admission has no usable room.
        if (Trim(admission.Room().RoomClassID).isEmpty()) {
            MsgBox(QStringLiteral("Patient Has Incomplete Admission Records! Please Refer to the Admission Dept. To Check His/Her "
                                  "Record Especially the Room."),
                   vbCritical, Notification);
            return;
        }
        // Nursing cash basis refuses only when the hospital setting disallows nurse posting.
        // Otherwise posting goes on.
        if (Is_NursingCashBasis(loadedChart().idNum)) {
            Load_HospitalInfo();
            if (!HospitalInfo.ISAllowNursePostChargesIfCashBasis) {
                MsgBox(QStringLiteral("The patient's account has been placed under cash basis ") + cashBasisPart("Nursing")
                           + QStringLiteral("\n\r\n\r") + AdviseBilling,
                       vbExclamation, Notification);
                return;
            }
        }
        const std::vector<ChargingDepartment> departments = stationChargingCodes(Trim(strStationID));
        frmCharge &charge = frmCharge::instance();
        // The department list is emptied before filling. Column 0 holds the revenue id and
        // sub-item 1 the item name.
        charge.loaded().lvwDepartments->Clear();
        for (const ChargingDepartment &department : departments) {
            const int item = charge.lvwDepartments->AddItem(department.revenueId);
            charge.lvwDepartments->setSubItem(item, 1, department.itemName);
        }
        charge.lblDeptCode->setCaption(strStationID);
        charge.setCaption(QStringLiteral("POST CHARGES"));
        copyPatientHeader(*this, charge);
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Post Charges Nursing  ") + e.description());
        return;
    }
    // Shown outside the try, so errors raised by the charge form itself are not caught here.
    frmCharge::instance().ShowModal();
}

} // namespace caretide
