// The other-departments list of the "&Send Requests" tab. Ticking a department runs the gate (the right to
// request, the department's clearance, the closed account), then the department's cash basis; a department
// that may charge on credit opens its pick list or its request entry, which write the orders. A cash-basis
// refusal may be bypassed for a STAT request when the hospital allows it and a supervisor logs in.
#include "mainwindow/frmFinal.h"

#include "components/ChartFinder/Finder.h"
#include "mainwindow/GatedWork.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "requests/entry/CashBasisBypass.h"
#include "requests/entry/ExamListLine.h"
#include "requests/entry/OrderSources.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmAudio.h"
#include "requests/entry/frmCTfile.h"
#include "requests/entry/frmHeart.h"
#include "requests/entry/frmNeuRoExams.h"
#include "requests/entry/frmNuclear.h"
#include "requests/entry/frmPTFile.h"
#include "requests/entry/frmRTfile.h"
#include "requests/entry/frmRequest.h"
#include "requests/entry/requestentry_data.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/Validation.h"
#include "start/frmSupervisorAccessCode.h"
#include "start/modStart.h"

#include <functional>

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");

// A pick list window as the other-departments list reaches it: the window, loaded, and its hidden box.
struct PickListWindow {
    forms::Form *window;
    controls::TextBox *departmentLine;
};
template <class Window>
PickListWindow pickListOf(controls::TextBox *Window::*departmentLine)
{
    Window &window = Window::instance().loaded();
    return {&window, window.*departmentLine};
}

// The departments the list knows by code; any other code is a revenue item of its own.
struct NamedDepartment {
    const char *code;
    const char *name;    // in the cleared message
    const char *charges; // the cash-basis refusal's middle sentence
    bool refer;          // its last sentence sends to Credit & Collection instead of the Billing staff
    // How the cash basis is read: the admission's Okey flag for the pick lists, the patient's own flag
    // for the request entries.
    const QVariant &(ChartFinder::Admission::*okey)() const;
    PickListWindow (*pickList)();
    const char *patientFlag;
    const char *caption; // of the request entry
};

const NamedDepartment namedDepartments[] = {
    {"PT", "Physical Therapy", "for ( Physical Therapy Charges ) by the Billing Officer. ", false,
     &ChartFinder::Admission::OkeyPT, [] { return pickListOf(&frmPTFile::txtPtDept); }, nullptr, nullptr},
    {"CT", "CT-Scan ", "for ( CT-SCAN Charges ) by the Billing Officer. ", false, &ChartFinder::Admission::OkeyCT,
     [] { return pickListOf(&frmCTfile::txtCtdept); }, nullptr, nullptr},
    {"NU", "Nuclear Medicine", "for ( Nuclear Medicine Charges ) by the Billing Officer. ", false,
     &ChartFinder::Admission::OkeyNU, [] { return pickListOf(&frmNuclear::txtNUDept); }, nullptr, nullptr},
    {"NE", "Neurology", "", false, nullptr, [] { return pickListOf(&frmNeuRoExams::txtNEDept); }, nullptr, nullptr},
    {"HS", "Heart Station", "for ( Heart Station Charges ) by the Billing Officer. ", false,
     &ChartFinder::Admission::OkeyHS, [] { return pickListOf(&frmHeart::txtHSDept); }, nullptr, nullptr},
    {"AU", "Audiometry", "for ( Audiometry Charges ) by the Credit & Collection Officer. ", true,
     &ChartFinder::Admission::OkeyAU, [] { return pickListOf(&frmAudio::txtAUDept); }, nullptr, nullptr},
    {"PA", "Pulmonary", "for ( PULMONARY Charges ) by the Billing Officer. ", false, &ChartFinder::Admission::OkeyRTS,
     [] { return pickListOf(&frmRTfile::txtRTdept); }, nullptr, nullptr},
    {"MI", "MAGNETIC RESONANCE IMAGING", "for ( MRI Charges ) by the Credit & Collection Officer. ", true, nullptr,
     nullptr, "okeymri", "MRI Request Entry"},
    {"MR", "MAGNETIC RESONANCE IMAGING", "for ( MRI Charges ) by the Credit & Collection Officer. ", true, nullptr,
     nullptr, "okeymri", "MRI Request Entry"},
    {"WC", "CENTRE FOR WOMEN", "for ( Center For Women Charges ) by the Credit & Collection Officer. ", true, nullptr,
     nullptr, "okeymammo", "Centre for Women Request Entry"},
};

const NamedDepartment *namedDepartment(const QString &code)
{
    for (const NamedDepartment &d : namedDepartments)
        if (code == QLatin1String(d.code))
            return &d;
    return nullptr;
}

bool okeyTrue(const QVariant &okey)
{
    return !okey.isNull() && okey.toBool();
}

void refuseCashBasis(const QString &charges, bool refer)
{
    MsgBox(QStringLiteral("The patient's account has been placed under cash basis ") + u'\r' + charges + u'\r'
               + (refer ? QStringLiteral("Please refer to Credit & Collection Department for further instructions.")
                        : QStringLiteral("Please advise the patient/watcher to see the Billing staff immediately for further instructions.")),
           vbExclamation, Notification);
}

// Takes the check mark off the line when it still has one. The line is looked up by its text: the window
// that was open may have put it back in its place already.
void untickWhenTicked(controls::ListBox &list, const QString &line)
{
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == line && list.Selected(i)) {
            Untick_ListLine(list, i, line);
            return;
        }
}

} // namespace

void frmFinal::lstListOthers_Click()
{
    controls::ListBox &list = *lstListOthers;
    const int index = list.ListIndex();
    if (index < 0)
        return;
    if (workRefused(Work::RequestOtherExams))
        return;
    ChartFinder::Admission &admission = objChartFinder->Admission();
    admission.Refresh();

    const QString line = list.List(index);
    const OtherDepartmentLine other = OtherDepartmentLine::read(Trim(line));
    const QString code = Trim(other.department);
    const NamedDepartment *named = namedDepartment(code);
    if (named)
        strRequestDept = code;
    const QString name = named ? QLatin1String(named->name) : other.name;

    if (Check_ClearedDepartment(loadedChart().idNum, code)) {
        MsgBox(QStringLiteral("Patient is already cleared by (") + name + QStringLiteral(" Department). ") + u'\r'
                   + QStringLiteral("If you have requests to make, notify the Billing staff") + u'\r'
                   + QStringLiteral(" immediately for further instructions."),
               vbInformation, Notification);
        CountRequests();
        return;
    }
    if (accountClosed(admission.BillingDate())) {
        MsgBox(QStringLiteral("The patient's account is already closed . ") + u'\r'
                   + QStringLiteral("If you have charges to make, notify the Billing staff") + u'\r'
                   + QStringLiteral(" immediately for further instructions."),
               vbExclamation, Notification);
        CountRequests();
        return;
    }
    if (!list.Selected(index)) {
        CountRequests();
        return;
    }

    // The department's own window, opened once it may charge on credit and again under the bypass.
    std::function<void()> open;
    bool refused = false;
    if (named && named->pickList) {
        const PickListWindow pickList = named->pickList();
        pickList.departmentLine->setText(line);
        open = [pickList] { pickList.window->ShowModal(); };
        if (!named->okey) { // neurology: no cash basis to test
            open();
            return;
        }
        if (okeyTrue((admission.*named->okey)())) {
            open();
        } else {
            refuseCashBasis(QLatin1String(named->charges), named->refer);
            untickWhenTicked(list, pickList.departmentLine->Text());
            refused = true;
        }
    } else {
        QString charges;
        bool refer = true;
        std::optional<bool> onCredit;
        if (named) {
            open = [caption = QLatin1String(named->caption), code] { openRequestEntry(caption, code); };
            charges = QLatin1String(named->charges);
            refer = named->refer;
            onCredit = patientOkeyFlag(QLatin1String(named->patientFlag), loadedChart().idNum);
        } else {
            open = [name, code] { openRequestEntry(name, code); };
            if (accountClosed(admission.BillingDate())) {
                MsgBox(QStringLiteral("The patient's account has already been closed . "
                                      "If you have charges to make, notify the Billing staff immediately for further instructions....."),
                       vbExclamation, Notification);
                untickWhenTicked(list, line);
                CountRequests();
                return;
            }
            if (const std::optional<DepartmentCashBasis> cash = otherDepartmentCashBasis(loadedChart().idNum, code)) {
                onCredit = !cash->cashBasis;
                charges = QStringLiteral("for ( ") + Trim(cash->department) + QStringLiteral(" ) by the Credit & Collection Officer. ");
            }
        }
        if (!onCredit) { // nothing known of the patient's credit here: nothing opens, the tick stays
            CountRequests();
            return;
        }
        if (*onCredit)
            open();
        else
            refuseCashBasis(charges, refer);
        untickWhenTicked(list, line);
        refused = !*onCredit;
    }

    if (!refused) {
        CountRequests();
        return;
    }
    if (!supervisorApprovesBypass(QStringLiteral("Note: You can bypass the cash basis condition if the request is really a 'STAT'.\n\r"
                                                 "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r"
                                                 "Do you want to Proceed?"),
                                  QStringLiteral("Selected transaction will not continue! \r\n"
                                                 "Are you sure you want to bypass the cash basis condition if the request is really a 'STAT'?")))
        return;
    const CashBasisBypass bypass;
    open();
}

} // namespace caretide
