// The room-transfer confirmation: a transfer made elsewhere in the hospital is settled by the station,
// confirmed or revoked under a validated user, before the chart is worked.
#include "mainwindow/frmFinal.h"

#include "mainwindow/ctrMenu.h"
#include "mainwindow/frmFinal_data.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"

namespace caretide {

namespace {

bool validated()
{
    return ValidateWithRetry(QStringLiteral("Do you want to save and confirm the room transfer?"),
                             QStringLiteral("Transaction will not be save! "));
}

} // namespace

void frmFinal::Confirm_RoomTransfer()
{
    const std::optional<RoomTransferNotice> notice = pendingRoomTransfer(Trim(txtId->Text()));
    if (!notice)
        return;

    const QString question = QStringLiteral("Record(s) indicate that this Patient was transfered from Room:")
                             + Trim(notice->oldRoomId) + QStringLiteral(" To:") + Trim(notice->newRoomId)
                             + QStringLiteral("\n\rPlease confirm first the transfer before doing any transactions!")
                             + QStringLiteral("\n\rDo you want to confirm the Room Transfer?");
    const auto settle = [&](RoomTransferAction action) {
        settleRoomTransfer(txtPno->Text(), txtId->Text(), strValidUserID, *notice, action);
    };

    if (MsgBox(question, vbCritical + vbYesNo, QStringLiteral("Notification!")) == vbYes) {
        if (validated()
            && MsgBox(QStringLiteral("Are you sure you want to Confirm this transfer?"), vbQuestion + vbYesNo,
                      QStringLiteral("Notification!")) == vbYes) {
            Get_ServerDate();
            settle(RoomTransferAction::Confirm);
            MsgBox(QStringLiteral("Room Transfer successfully confirmed!"), vbInformation, QStringLiteral("Notification!"));
            return; // the chart stays open
        }
    } else if (MsgBox(QStringLiteral("Do you want to revoke/cancel the Room Transfer request?"), vbCritical + vbYesNo,
                      QStringLiteral("Notification!")) == vbYes
               && validated()) {
        settle(RoomTransferAction::Revoke);
        MsgBox(QStringLiteral("Room Transfer successfully revoked!"), vbInformation, QStringLiteral("Notification!"));
    }
    // Not confirmed: the chart is left for the patient list.
    ctrMenu1->cmdMenu_Click(ctrMenu::PatientList);
}

} // namespace caretide
