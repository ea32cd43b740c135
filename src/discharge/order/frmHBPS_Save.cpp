// The discharge order's Save, Send and Revoke: the order gathered from the window and written for billing.
#include "discharge/order/frmHBPS.h"

#include "common/ChangedMeanwhile.h"
#include "common/SavedText.h"
#include "discharge/order/CaseRateLookups.h"
#include "discharge/order/OrderAmounts.h"
#include "discharge/order/dischargeorder_write.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/frmTransaction_UserValidation.h"

namespace caretide {

namespace {

// The diagnosis grid's columns, the fee grid's and the procedures grid's.
constexpr int IcdCol = 1;
// These fee grid columns and the checklist columns below must stay in step with the layouts used
// in the ProfessionalFees and CheckList files.
constexpr int DoctorIdCol = 0;
constexpr int DoctorNameCol = 1;
constexpr int AmountCol = 2;
constexpr int RvsCodeCol = 0;
constexpr int ProcedureCol = 1;
// The checklist's columns.
constexpr int ItemCol = 3;
constexpr int StateCol = 4;

// Both questions are repeated after an invalid user, so the nurse can try the validation again.
const QString SendQuestion = QStringLiteral("Are you sure you want to Send Final Discharge Order to the Billing department?");
const QString RevokeQuestion = QStringLiteral("Are you sure you want to REVOKE the Discharge Order?");

QString admissionNumber() { return Trim(loadedChart().idNum); }

// The OK-only button is combined with the icon the caller passes.
void notify(const QString &text, int icon) { MsgBox(text, vbOKOnly + icon, QStringLiteral("Notification!")); }

// A trapped failure: what was being done, then the database's own words.
void showFailure(const QString &context, const Error &e) { MsgBox(context + e.description(), vbCritical, QStringLiteral("Error")); }

} // namespace

// dtServerDate is refreshed first, because Write_Order stamps the notice with it. Both grid
// editors are hidden so no open cell is left behind the message boxes.
void frmHBPS::Command1_Click(int Index)
{
    Get_ServerDate();
    txtEntry->setVisible(false);
    txtDiagEntry->setVisible(false);
    // A coded final diagnosis is made of the codes' own descriptions; a typed one is the box's.
    if (Index <= 1
        && refusedAsTooLong({{Frame3->Caption(), HospitalInfo.UseICDNurseDischarge ? QString() : txtMedDiagnosis->Text(),
                              column::DischargeOrderDiagnosis, txtMedDiagnosis},
                             {Frame5->Caption(), txtRemarks->Text(), column::DischargeOrderRemarks, txtRemarks}}))
        return;
    switch (Index) {
    case 0:
        Save_Order();
        break;
    case 1:
        Send_Order();
        break;
    default:
        // Close, or any index above 1, unloads without writing.
        Unload();
    }
}

void frmHBPS::Save_Order()
{
    const auto chart = chartToWrite(*this);
    if (!chart || workRightRefused(Work::DischargeOrder))
        return;
    // Which of the two ways runs depends on whether Send is enabled. With Send disabled, saving
    // also requires benefits not yet computed, Revoke enabled or status "R", and everything Send
    // requires.
    const bool sendEnabled = Command1[1]->isEnabled();
    DischargeOrderState loaded = m_orderRead;
    if (!sendEnabled) {
        if (Check_MedActual(admissionNumber())) {
            MsgBox(QStringLiteral("Sorry, transaction will not proceed. PhilHealth benefits of ") +
                       loadedChart().patient.toUpper() +
                       QStringLiteral(" was already computed. Please contact the Billing department."),
                   vbCritical, QStringLiteral("Warning"));
            return;
        }
        // The state the write is checked against says benefits are not computed. Benefits computed
        // by billing since then make the stored state differ, and the write is not done.
        loaded.benefitsComputed = false; // and so it must still be when the order is written
        // A revoked order is the station's again: it is saved, then sent anew.
        if (!cmdRevoke->isEnabled() && Trim(strNoticeStatus) != QLatin1String("R")) {
            MsgBox(QStringLiteral("Sorry, transaction will not proceed. Discharge notice was already processed. Please contact the Billing department."),
                   vbCritical, QStringLiteral("Warning"));
            return;
        }
    }
    bool anyCode = false;
    if (HospitalInfo.UseICDNurseDischarge && !Check_ICDRows(anyCode))
        return;
    if (!sendEnabled && !Check_SendRequirements(anyCode))
        return;
    // A plain save shows no message on success; only a save with Send still enabled reminds the
    // nurse to send later.
    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to save Discharge Order?"),
                           QStringLiteral("You have entered invalid user information!")))
        return;
    if (!Write_Order(*chart, QStringLiteral("S"), loaded))
        return;
    if (sendEnabled)
        notify(QStringLiteral("Discharge order successfully saved! Please click 'Send Final Discharge Order to Billing' when ready."),
               vbInformation);
    Unload();
}

void frmHBPS::Send_Order()
{
    const auto chart = chartToWrite(*this);
    if (!chart || workRightRefused(Work::DischargeOrder))
        return;
    bool anyCode = false;
    if (HospitalInfo.UseICDNurseDischarge && !Check_ICDRows(anyCode))
        return;
    if (!Check_SendRequirements(anyCode))
        return;
    // The nurse must confirm and then validate. After an invalid user the question is asked again,
    // and No at either prompt leaves without writing.
    for (;;) {
        if (MsgBox(SendQuestion, vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Notification!")) != vbYes)
            return;
        frmTransaction_UserValidation::instance().ShowModal();
        if (!strValidUserID.isEmpty())
            break;
        if (MsgBox(QStringLiteral("You have entered invalid user information! Selected transaction(s) will not be saved! \r\n") + SendQuestion,
                   vbYesNo + vbInformation, QStringLiteral("Notification!")) != vbYes)
            return;
    }
    // The server date is read again after the dialogs, since time has passed while they were open.
    Get_ServerDate();
    // Send writes status "F" against the order exactly as it was read, with no change to
    // benefitsComputed.
    if (Write_Order(*chart, QStringLiteral("F"), m_orderRead))
        Unload();
}

// Every coded row's ICD code must be in the catalogue: a code left unchecked would reach billing.
bool frmHBPS::Check_ICDRows(bool &anyCode)
{
    // Rows without a code are skipped. The first code missing from the catalogue stops the check,
    // and anyCode tells Check_SendRequirements whether any row was coded.
    anyCode = false;
    for (int row = 1; row < mshflxICD->Rows(); ++row) {
        const QString code = mshflxICD->TextMatrix(row, IcdCol);
        if (code.isEmpty())
            continue;
        anyCode = true;
        if (!Check_ICDCode(code)) {
            MsgBox(code + QStringLiteral(" is an invalid ICD. Please double-check the code."), vbInformation, QStringLiteral("Notification"));
            return false;
        }
    }
    return true;
}

bool frmHBPS::Check_SendRequirements(bool anyCode)
{
    if (HospitalInfo.isClearFinalDiag) {
        // Coded mode needs at least one code; typed mode needs non-blank text, and only the text
        // box can take the focus.
        const bool missing = HospitalInfo.UseICDNurseDischarge ? !anyCode : Trim(txtMedDiagnosis->Text()).isEmpty();
        if (missing) {
            MsgBox(QStringLiteral("Patient's final diagnosis must be entered before sending discharge order!"), vbCritical,
                   QStringLiteral("Notification!"));
            if (!HospitalInfo.UseICDNurseDischarge)
                txtMedDiagnosis->SetFocus();
            return false;
        }
    }
    if (HospitalInfo.RequireNurseMedicalFee) {
        bool anyAmount = false;
        // Any non-empty amount counts as entered, "0" included.
        for (int row = 1; row < mshflxPF->Rows(); ++row)
            anyAmount = anyAmount || !mshflxPF->TextMatrix(row, AmountCol).isEmpty();
        // The attending doctor's PHIC check comes before the check for missing fees, so an
        // attending fee below the rate is reported first.
        if (!lblPF->Caption().isEmpty() && amountOf(lblPF->Caption()) > amountOf(mshflxPF->TextMatrix(1, AmountCol))) {
            MsgBox(QStringLiteral("The professional fee of the attending doctor must not be less than the corresponding PHIC prof. rate."),
                   vbInformation, QStringLiteral("Notification"));
            txtEntry->setText(QString());
            return false;
        }
        if (!anyAmount) {
            MsgBox(QStringLiteral("Professional fees must be entered before sending discharge order!"), vbCritical,
                   QStringLiteral("Notification!"));
            return false;
        }
    }
    return true;
}

// Gathers the order from the window and writes it; a failure is shown and the window keeps every entry.
bool frmHBPS::Write_Order(const ChartToWrite &chart, const QString &status, const DischargeOrderState &loaded)
{
    // "F" is the sending status and "S" the saving status; the chosen status also picks the
    // failure messages below.
    const bool sending = status == QLatin1String("F");
    try {
        DischargeOrder order;
        order.user = strValidUserID;
        order.status = status;
        order.noticeDate = dtServerDate;
        order.ordered = QDateTime(dtpOrder->Value().date(), dtpOrderTime->Value().time());
        // The bill-up-to date is stored at midnight; the time picker plays no part.
        order.billUpTo = QDateTime(dtpBill->Value().date(), QTime(0, 0));
        // The operation is left unset only while the stored order had no operation date and "No"
        // is still chosen.
        if (!(m_noStoredOperationDate && optWithOperation[1]->Value()))
            order.operation = QDateTime(dtpOperation->Value().date(), dtpOperTime->Value().time());
        order.remarks = txtRemarks->Text();
        order.patientName = Trim(loadedChart().patient);
        order.autoOrderTime = HospitalInfo.IsAutoSavingOfDischargeOrderDateTime;

        QStringList lines;
        for (int row = 1; row < mshflxPF->Rows(); ++row) {
            const QString doctor = mshflxPF->TextMatrix(row, DoctorIdCol);
            if (doctor.isEmpty())
                continue;
            const QString name = mshflxPF->TextMatrix(row, DoctorNameCol);
            const QString shown = mshflxPF->TextMatrix(row, AmountCol);
            // Each doctor becomes one text line: the name, 15 spaces, then the amount as shown.
            // Rows with an empty code are left out.
            lines << name + QString(15, u' ') + shown;
            // Stored as a number, whatever separators the grid shows.
            order.fees.push_back({doctor, name, shown.isEmpty() ? QString() : plainAmount(amountOf(shown)), row});
        }
        order.feesText = lines.join(QStringLiteral("\r\n"));

        QStringList procedures;
        for (int row = 1; row < flxRVS->Rows(); ++row) {
            const QString description = flxRVS->TextMatrix(row, ProcedureCol);
            if (!description.isEmpty())
                procedures << description + u'(' + flxRVS->TextMatrix(row, RvsCodeCol) + u')';
        }
        order.procedures = procedures.join(QStringLiteral("; "));

        order.coded = HospitalInfo.UseICDNurseDischarge;
        // Coded_DiagnosisRows returns the code rows and fills finalDiagnosis through its argument.
        if (order.coded) {
            order.codes = Coded_DiagnosisRows(order.finalDiagnosis);
        } else {
            order.finalDiagnosis = txtMedDiagnosis->Text();
        }

        // The texts made of the grids' rows are held to their columns as a typed one is.
        if ((order.coded && Refused_LongFinalDiagnosis(order.finalDiagnosis, column::DischargeOrderDiagnosis)) ||
            refusedAsTooLong(ComposedText{QStringLiteral("The procedures made of the operation procedures"), order.procedures,
                                          column::DischargeOrderProcedures, QStringLiteral("Take out a procedure")}) ||
            refusedAsTooLong(ComposedText{QStringLiteral("The professional fees made of the doctors' fees"), order.feesText,
                                          column::DischargeOrderFees, QStringLiteral("Take out a doctor's fee")}))
            return false;

        // The checklist is stored only when sending and while both the frame and the grid are
        // enabled; Save never writes it.
        if (sending && fraCheckList->isEnabled() && mshFlexCheckList->isEnabled()) {
            // Only the items marked done (2); another state the list was loaded with is not stored.
            std::vector<int> done;
            for (int row = 1; row < mshFlexCheckList->Rows(); ++row) {
                const QString item = mshFlexCheckList->TextMatrix(row, ItemCol);
                if (Trim(item).isEmpty() || Val(Trim(mshFlexCheckList->TextMatrix(row, StateCol))) != 2)
                    continue;
                done.push_back(static_cast<int>(Val(Trim(item))));
            }
            order.doneItems = std::move(done);
        }

        // The write is checked against the state as read. When it is not done, the stored state
        // found is shown and the window reloads.
        const auto write = writeDischargeOrder(chart, order, loaded);
        if (!write.written) {
            Reload_ChangedOrder(loaded, write.stored, sending ? QStringLiteral("Nothing was sent") : QStringLiteral("Nothing was saved"));
            return false;
        }
    } catch (const ChangedMeanwhile &change) {
        // A ChangedMeanwhile is reported through tellChangedMeanwhile; any other Error is shown
        // with its context. Both return false and keep the window open.
        tellChangedMeanwhile(*this, change);
        return false;
    } catch (const Error &e) {
        // The context text ends in two spaces, because the database's message follows it directly.
        showFailure(sending ? QStringLiteral("Error While Sending Discharge Order  ") : QStringLiteral("Error While Saving Discharge Order  "), e);
        return false;
    }
    return true;
}

void frmHBPS::Reload_ChangedOrder(const DischargeOrderState &loaded, const DischargeOrderState &found, const QString &notDone)
{
    // The message gives what changed, then what was not done, then the sentence on the reload.
    notify(dischargeOrderChange(loaded, found, Trim(loadedChart().patient)) + u' ' + notDone +
               QStringLiteral(": the window now shows the order as it is stored."),
           vbExclamation);
    // The buttons as designed, then the order read anew decides them.
    Command1[0]->setEnabled(true);
    Command1[1]->setEnabled(true);
    cmdRevoke->setEnabled(false);
    reopen();
}

void frmHBPS::cmdRevoke_Click()
{
    const auto chart = chartToWrite(*this);
    if (!chart || workRightRefused(Work::DischargeOrder))
        return;
    if (MsgBox(RevokeQuestion, vbYesNo + vbQuestion, QStringLiteral("Notification!")) != vbYes)
        return;
    for (;;) {
        frmTransaction_UserValidation &dialog = frmTransaction_UserValidation::instance();
        dialog.setPostOrCancel(1);
        dialog.ShowModal();
        if (!strValidUserID.isEmpty())
            break;
        if (MsgBox(QStringLiteral("You have entered invalid user information! \r\n") + RevokeQuestion, vbYesNo + vbInformation,
                   QStringLiteral("Notification!")) != vbYes)
            return;
    }
    // The revoke is checked against the order as read at opening, like Save and Send.
    WriteOverLoaded<DischargeOrderState> revoke;
    try {
        revoke = revokeDischargeOrder(*chart, strValidUserID, strCancelReason, HospitalInfo.UseICDNurseDischarge, m_orderRead);
    } catch (const ChangedMeanwhile &unchanged) {
        tellChangedMeanwhile(*this, unchanged);
        return;
    } catch (const Error &e) {
        showFailure(QStringLiteral("Error While Revoking Discharge Order  "), e);
        return;
    }
    // A revoke not done because the order changed reloads the window instead of closing it.
    if (!revoke.written) {
        Reload_ChangedOrder(m_orderRead, revoke.stored, QStringLiteral("Nothing was revoked"));
        return;
    }
    // Only a successful revoke closes the window.
    MsgBox(QStringLiteral("Discharge order was successfully revoked!"), vbExclamation);
    Unload();
}

} // namespace caretide
