// The room-transfer confirmation: a transfer made elsewhere in the hospital is settled by the station,
// confirmed or revoked under a validated user who holds the right to settle it, before the chart is worked.
#include "mainwindow/frmFinal.h"

#include "common/ChangedMeanwhile.h"
#include "components/ChartFinder/Finder.h"
#include "discharge/transfer/dischargemenu_data.h"
#include "mainwindow/GatedWork.h"
#include "mainwindow/ctrMenu.h"
#include "mainwindow/frmFinal_data.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// Signed by a user who may settle the notice: the rule of the list of notices. A signer refused leaves
// the notice pending, and the chart closes as for a transfer not confirmed.
bool signedBySettler()
{
    return ValidateWithRetry(QStringLiteral("Do you want to save and confirm the room transfer?"),
                             QStringLiteral("Transaction will not be save! "))
           && !signedWorkRefused(Work::SettleTransferNotice, strValidUserID);
}

// The notice was settled by another station between the question and the signature: nothing was written
// here, and the nurse learns where the patient lies now.
void tellSettledElsewhere(const RoomTransferNotice &notice)
{
    ChartFinder::Admission &admission = objChartFinder->Admission();
    admission.Refresh();
    MsgBox(QStringLiteral("The Room Transfer from Room:") + Trim(notice.oldRoomId) + QStringLiteral(" To:") + Trim(notice.newRoomId)
               + QStringLiteral(" was confirmed or revoked at another terminal meanwhile. Nothing was saved here.\r\n"
                                "The patient's room is now: ")
               + Trim(admission.Room().RoomID),
           vbExclamation, QStringLiteral("Notification!"));
}

} // namespace

void frmFinal::Confirm_RoomTransfer()
{
    const std::optional<RoomTransferNotice> notice = pendingRoomTransfer(Trim(loadedChart().idNum));
    if (!notice)
        return;
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;

    const QString question = QStringLiteral("Record(s) indicate that this Patient was transfered from Room:")
                             + Trim(notice->oldRoomId) + QStringLiteral(" To:") + Trim(notice->newRoomId)
                             + QStringLiteral("\n\rPlease confirm first the transfer before doing any transactions!")
                             + QStringLiteral("\n\rDo you want to confirm the Room Transfer?");
    // False when another station settled the notice first, or changed the admission; then nothing is written.
    bool chartLeft = false;
    const auto settle = [&](NoticeAction::Action action) {
        NoticeAction settling;
        settling.hospNum = chart->hospNum();
        settling.userId = strValidUserID;
        settling.oldRoom = Trim(notice->oldRoomId);
        settling.newRoom = Trim(notice->newRoomId);
        settling.transNum = notice->transNum;
        settling.action = action;
        try {
            if (settleNotice(*chart, settling))
                return true;
        } catch (const ChangedMeanwhile &unchanged) {
            chartLeft = !tellChangedMeanwhile(unchanged);
            return false;
        }
        tellSettledElsewhere(*notice);
        return false;
    };

    if (MsgBox(question, vbCritical + vbYesNo, QStringLiteral("Notification!")) == vbYes) {
        if (signedBySettler()
            && MsgBox(QStringLiteral("Are you sure you want to Confirm this transfer?"), vbQuestion + vbYesNo,
                      QStringLiteral("Notification!")) == vbYes) {
            Get_ServerDate();
            if (settle(NoticeAction::Confirm)) {
                MsgBox(QStringLiteral("Room Transfer successfully confirmed!"), vbInformation, QStringLiteral("Notification!"));
                return; // the chart stays open
            }
        }
    } else if (MsgBox(QStringLiteral("Do you want to revoke/cancel the Room Transfer request?"), vbCritical + vbYesNo,
                      QStringLiteral("Notification!")) == vbYes
               && signedBySettler()) {
        if (settle(NoticeAction::Revoke))
            MsgBox(QStringLiteral("Room Transfer successfully revoked!"), vbInformation, QStringLiteral("Notification!"));
    }
    // Not confirmed here: the chart is left for the patient list, read anew.
    if (!chartLeft)
        ctrMenu1->cmdMenu_Click(ctrMenu::PatientList);
}

} // namespace caretide
