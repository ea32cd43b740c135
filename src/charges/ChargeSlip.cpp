/*
 * Builds and prints a charge slip from the loaded charge window and the open chart, and keeps the
 * flag of whether the current slip has taken its number. beginNewSlip clears that flag and the
 * STAT answer together, while a program-state reset clears the flag only. Print_ChargeSlip gathers
 * the 18 template values with chargeSlipValues, opens the chosen template with them and shows it
 * in the viewer.
 */
#include "charges/ChargeSlip.h"

#include "charges/ChargePricing.h"
#include "charges/frmCharge.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "start/ReportOutput.h"
#include "start/modStart.h"

namespace caretide {

bool blnSlipNumbered = false;

void beginNewSlip()
{
    blnSlipNumbered = false;
    // The STAT answer is cleared along with the flag, so a surcharge chosen for the previous slip
    // is not applied to this one.
    strStatHoliday.clear();
}

QVariantList chargeSlipValues(const QString &SlipNumber, const QString &PrintedAt, const QString &UserID, const QString &UserName,
                              const QString &CopyText)
{
    frmCharge &w = frmCharge::instance().loaded();
    // The order is fixed by the template: PrintedAt fills two slots and UserName three, and age
    // and sex are joined as in "34 / F".
    return {SlipNumber,
            loadedChart().patient,
            loadedChart().hospNum,
            Trim(w.txtAge->Text()) + QStringLiteral(" / ") + Trim(w.txtSex->Text()),
            strMembership,
            strAccountCompany,
            w.txtRoom->Text(),
            loadedChart().idNum,
            PrintedAt,
            PrintedAt,
            w.txtDoctor2->Text(),
            strAdmissionType,
            UserName,
            QStringLiteral("(") + UserID + QStringLiteral(") ") + UserName,
            UserName,
            CopyText,
            Trim(strStationID),
            Trim(loadedChart().idNum)};
}

bool Print_ChargeSlip(bool Preprinted, const QString &SlipNumber, const QString &PrintedAt, const QString &UserID,
                      const QString &UserName, const QString &CopyText, const QString &Caption)
{
    const QString path = programFolder() + (Preprinted ? QStringLiteral("\\Reports\\Charge_Slip_New.RPT")
                                                       : QStringLiteral("\\Reports\\Charge_Slip_BlankForm.RPT"));
    try {
        Open_Report(path, chargeSlipValues(SlipNumber, PrintedAt, UserID, UserName, CopyText));
        Show_Report(false, Caption, false);
    } catch (const Error &e) {
        // On failure the report object is reset so that no half-opened report lingers for the next
        // one; the caller learns of the failure only from the false return.
        objReport.reset();
        MsgBox(QStringLiteral("The charge slip %1 could not be printed. What was posted stays posted; the slip can be reprinted "
                              "from the list of charges entered.\r\n")
                       .arg(SlipNumber) +
                   e.description(),
               vbCritical, QStringLiteral("Notification!"));
        return false;
    }
    return true;
}

namespace {
const ProgramStateReset chargeSlipReset([] { blnSlipNumbered = false; });
} // namespace

} // namespace caretide
