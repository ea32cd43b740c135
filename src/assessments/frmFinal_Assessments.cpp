// The cash assessment of the chart menu.
#include "mainwindow/frmFinal.h"

#include "assessments/frmCashAssessment.h"
#include "charges/postedcharges_data.h"
#include "common/PatientHeaderCopy.h"
#include "components/ChartFinder/Finder.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/ListView.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "start/modStart.h"

namespace caretide {

// Returns at once when the cash assessment's gated work is refused, before the admission is
// refreshed or the window is touched.
void frmFinal::Post_Assessment()
{
    if (workRefused(Work::CashAssessment))
        return;
    try {
        // The room may have changed at the admitting desk since the chart was opened.
        ChartFinder::Admission &admission = objChartFinder->Admission();
        admission.Refresh();
        // A room class that is blank or only spaces stops here, so the cash window is neither
        // filled nor shown.
        if (Trim(admission.Room().RoomClassID).isEmpty()) {
            MsgBox(QStringLiteral("Patient Has Incomplete Admission Records! Please Refer to the Admission Dept. To Check His/Her "
                                  "Record Especially the Room."),
                   vbCritical, QStringLiteral("Notification!"));
            return;
        }
        const std::vector<ChargingDepartment> departments = stationChargingCodes(strStationID);
        frmCashAssessment &cash = frmCashAssessment::instance();
        // The window is a single instance, so its department list is cleared before refilling;
        // otherwise lines from an earlier opening would remain. AddItem returns the new row, whose
        // sub-item 1 takes the item name.
        cash.loaded().lvwDepartments->Clear();
        for (const ChargingDepartment &department : departments) {
            const int item = cash.lvwDepartments->AddItem(department.revenueId);
            cash.lvwDepartments->setSubItem(item, 1, department.itemName);
        }
        cash.lblDeptCode->setCaption(strStationID);
        copyPatientHeader(*this, cash);
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The cash assessment could not be opened.\r\n") + e.description(), vbCritical,
               QStringLiteral("Notification!"));
        return;
    }
    // Shown outside the try, so errors raised while the modal window runs are not caught by this
    // handler.
    frmCashAssessment::instance().ShowModal();
}

} // namespace caretide
