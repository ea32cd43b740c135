/*
 * Lists the station's pending room-transfer notices and lets the nurse revoke or confirm one.
 * Form_Load reads notices of the kind ShowType picks into a grid whose hidden trailing columns
 * carry the stations and the transaction number. A row click enables the options and, for incoming
 * notices, fills the details panel. Revoking acts straight from the grid row, while confirming
 * goes through the panel's Save. Both first loop on user validation, check the signer's right and
 * ask, then settle sends a NoticeAction keyed by the row's transaction number, and reopen follows.
 */
#include "discharge/transfer/frmProcessNotification.h"

#include "common/ChangedMeanwhile.h"
#include "discharge/transfer/dischargemenu_data.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/Validation.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modStart.h"

#include <QFrame>

namespace caretide {

namespace {

// The grid's columns of a notice.
enum Column { NameCol = 1, HospNumCol = 2, IdNumCol = 3, FromRoomCol = 5, ToRoomCol = 6, FromStationCol = 9,
              // Columns 9 to 11 are among the four that Form_Load hides with 1-twip widths;
              // TransNumCol identifies the notice to settle.
              ToStationCol = 10, TransNumCol = 11 };

const QString Notification = QStringLiteral("Notification!");

} // namespace

void frmProcessNotification::build(QWidget *window)
{
    setCaption(QStringLiteral("List of Notifications for Room Transfer to Other Stations"));
    setBorder(Border::FixedDialog);
    setClientSizeTwips(10440, 5100);
    centerOnScreen();

    add(mshflexnotification, QStringLiteral("mshflexnotification"), window);
    mshflexnotification->setAccessibleName(QStringLiteral("Notifications for room transfer"));
    // The grid and Close both end at 10320 twips (120 + 10200 and 9120 + 1200).
    forms::placeTwips(mshflexnotification, 120, 120, 10200, 4200);
    mshflexnotification->setSelectionMode(controls::flexSelectionByRow);
    mshflexnotification->Click = [this] { mshflexnotification_Click(); };

    const struct {
        int index;
        const char *caption;
        int left, width;
    } options[] = {{0, "Revoke Request", 5280, 1560}, {1, "Close", 9120, 1200}};
    for (const auto &o : options) {
        controls::CommandButton *button = addAt(cmdOption, o.index, QStringLiteral("cmdOption"), window);
        button->setCaption(QLatin1String(o.caption));
        forms::placeTwips(button, o.left, 4500, o.width, 450);
        // Both options start disabled; Form_Load and row clicks decide when they work.
        button->setEnabled(false);
        button->Click = [this, i = o.index] { cmdOption_Click(i); };
    }
    add(cmdConfirm, QStringLiteral("cmdConfirm"), window);
    cmdConfirm->setCaption(QStringLiteral("Confirm the Room Transfer"));
    forms::placeTwips(cmdConfirm, 6960, 4500, 2040, 450);
    cmdConfirm->setEnabled(false);
    cmdConfirm->Click = [this] { cmdConfirm_Click(); };

    // The details panel covers the middle of the grid and stays hidden until cmdConfirm_Click
    // shows it.
    pctDetails = new QFrame(window);
    pctDetails->setObjectName(QStringLiteral("pctDetails"));
    pctDetails->setFrameShape(QFrame::Box);
    pctDetails->setAutoFillBackground(true);
    forms::placeTwips(pctDetails, 2400, 360, 5640, 3840);
    add(Shape1, QStringLiteral("Shape1"), pctDetails);
    Shape1->setCaption(QStringLiteral("Details"));
    // A dark-blue band with a light-blue border and a yellow title.
    Shape1->setStyleSheet(QStringLiteral("background-color: %1; color: %2; border: 1px solid %3;")
                              .arg(forms::vbColor(0xC00000).name(), forms::vbColor(0x00FFFF).name(), forms::vbColor(0xFFFF00).name()));
    Shape1->setAlignment(Qt::AlignCenter);
    QFont bold = Shape1->font();
    bold.setBold(true);
    Shape1->setFont(bold);
    forms::placeTwips(Shape1, 60, 60, 5520, 360);
    const char *labels[] = {"Patient Name", "Hospital No.", "Admission No.", "Old Room No.", "Old Station", "New Room No.", "New Station"};
    for (int i = 0; i < 7; ++i) {
        auto *label = new controls::Label(pctDetails);
        label->setCaption(QLatin1String(labels[i]));
        // Rows are 390 twips apart, each label 30 twips below its box's top; the last box ends at
        // 2880 + 315 = 3195, above the Save and Cancel buttons at 3300.
        forms::placeTwips(label, 180, 570 + i * 390, 1440, 255);
        controls::TextBox *box = addAt(txtInfo, i, QStringLiteral("txtInfo"), pctDetails);
        box->setLocked(true);
        forms::placeTwips(box, 1680, 540 + i * 390, 3780, 315);
    }
    const char *saveCaptions[] = {"Save", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        controls::CommandButton *button = addAt(cmdSave, i, QStringLiteral("cmdSave"), pctDetails);
        button->setCaption(QLatin1String(saveCaptions[i]));
        forms::placeTwips(button, 3000 + i * 1260, 3300, 1200, 420);
        button->Click = [this, i] { cmdSave_Click(i); };
    }
    pctDetails->setVisible(false);
    // Over the list, the details' Cancel; else the window's Close.
    setCancelButtons({cmdSave[1], cmdOption[1]});
}

void frmProcessNotification::Form_Load()
{
    // Everything starts disabled and empty, so nothing of a previously chosen row carries over.
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(false);
    cmdConfirm->setEnabled(false);
    for (controls::TextBox *box : txtInfo)
        box->setText(QString());

    controls::FlexGrid &grid = *mshflexnotification;
    grid.Clear();
    grid.setRows(2);
    grid.setFormatString(QStringLiteral(" |<Patient Name               |<Hosp. No. |<Adm. No.  |<Request Date/Time  |<From Room#|<To Room#|<Room Rate"));
    grid.setCols(12); // the headings name the first eight; the last four are read, never shown
    // A width of 1 hides column 0 and the four trailing columns that carry the stations and the
    // transaction number.
    const int widths[] = {1, 3000, 1000, 1000, 2000, 1000, 1000, 1000, 1, 1, 1, 1};
    for (int c = 0; c < 12; ++c)
        grid.setColWidth(c, widths[c]);

    // ShowType 1 reads the notices coming into this station; any other value reads those sent out.
    const bool incoming = ShowType == 1;
    setCaption(incoming ? QStringLiteral("List of Pending Request of Notifications for Room Transfer ( From Other Stations )")
                        : QStringLiteral("List of Notifications for Room Transfer to Other Stations"));
    db::Recordset notices;
    try {
        notices = roomTransferNotices(strStationID, incoming ? NoticeKind::Incoming : NoticeKind::Outgoing);
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Loading Room Transfer Notifications  ") + e.description(), vbCritical, QStringLiteral("Alert"));
    }
    // An empty list disables the grid and leaves only Close usable; with rows, both options wait
    // for a row click.
    if (notices.eof()) {
        grid.setEnabled(false);
        cmdOption[1]->setEnabled(true);
        return;
    }
    grid.setDataSource(notices);
    grid.setEnabled(true);
}

void frmProcessNotification::mshflexnotification_Click()
{
    controls::FlexGrid &grid = *mshflexnotification;
    const int row = grid.Row();
    // Ignores the heading row and any row without a transaction number, such as the blank row of
    // an empty grid.
    if (row < 1 || Trim(grid.TextMatrix(row, TransNumCol)).isEmpty())
        return;
    cmdOption[0]->setEnabled(true);
    cmdOption[1]->setEnabled(true);
    // Outgoing notices can only be revoked, so Confirm and the details stay untouched.
    if (ShowType != 1)
        return;
    cmdConfirm->setEnabled(true);
    // Box order against columns: for example, box 3 (old room) takes column 5, box 4 (old station)
    // column 9, and box 5 (new room) column 6.
    const int columns[] = {NameCol, HospNumCol, IdNumCol, FromRoomCol, FromStationCol, ToRoomCol, ToStationCol};
    for (int i = 0; i < 7; ++i)
        txtInfo[static_cast<size_t>(i)]->setText(grid.TextMatrix(row, columns[i]));
}

bool frmProcessNotification::validatedOrClosed(const QString &question, const QString &title)
{
    for (;;) {
        frmTransaction_UserValidation::instance().ShowModal();
        if (!strValidUserID.isEmpty())
            return true;
        // Unloading on No means the caller must stop at once; the false result tells it so.
        if (MsgBox(QStringLiteral("Transaction will not be saved! \r\n") + question, vbInformation + vbYesNo, title) != vbYes) {
            Unload();
            return false;
        }
    }
}

bool frmProcessNotification::settle(int action, const QStringList &values)
{
    const controls::FlexGrid &grid = *mshflexnotification;
    NoticeAction notice;
    // values holds hospital number, admission number, old room and new room, in the order both
    // callers build it.
    notice.hospNum = values[0];
    notice.userId = strValidUserID;
    notice.oldRoom = values[2];
    notice.newRoom = values[3];
    // The transaction number comes from the grid's current row, so the row must still be the one
    // clicked.
    notice.transNum = Trim(grid.TextMatrix(grid.Row(), TransNumCol)).toLongLong();
    notice.action = static_cast<NoticeAction::Action>(action);
    try {
        // A notice of the station's list, of any of its patients.
        if (settleNotice(AdmissionToWrite::pickedFromList(values[1]), notice))
            return true;
        // A false from settleNotice means the notice was no longer pending; the nurse is told the
        // patient's name and nothing is written.
        MsgBox(QStringLiteral("The room transfer of ") + Trim(grid.TextMatrix(grid.Row(), NameCol))
                   + QStringLiteral(" was confirmed or revoked at another terminal meanwhile. Nothing was saved here; "
                                    "the list now shows the notices still pending."),
               vbExclamation, Notification);
    } catch (const ChangedMeanwhile &unchanged) {
        tellChangedMeanwhile(unchanged);
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Updating Room Transfer  ") + e.description(), vbCritical, QStringLiteral("Alert"));
    }
    // Every failure path (settled elsewhere, changed meanwhile, or an error) returns false, so no
    // success message follows.
    return false;
}

void frmProcessNotification::cmdOption_Click(int Index)
{
    if (Index == 1) {
        Unload();
        return;
    }
    // Validation, the signed-right check and the question run in that order; a refusal at the
    // first two leaves without calling reopen.
    if (!validatedOrClosed(QStringLiteral("Do you want to revoke/cancel the room transfer?"), QStringLiteral("Confirmation")))
        return;
    // Settling a notice asks the signer's right, as the chart's own confirmation on opening does.
    if (signedWorkRefused(Work::SettleTransferNotice, strValidUserID))
        return;
    if (MsgBox(QStringLiteral("Are you sure you want to Revoke this notification?"), vbQuestion + vbYesNo,
               QStringLiteral("Confirmation"))
        == vbYes) {
        const controls::FlexGrid &grid = *mshflexnotification;
        const int row = grid.Row();
        const auto cell = [&](int col) { return Trim(grid.TextMatrix(row, col)); };
        // The four values are trimmed from the chosen row, in settle's order.
        if (settle(NoticeAction::Revoke, {cell(HospNumCol), cell(IdNumCol), cell(FromRoomCol), cell(ToRoomCol)}))
            MsgBox(QStringLiteral("Successfully cancelled the Room Transfer of ") + cell(NameCol), vbInformation, Notification);
    }
    // Reached whether the answer was Yes or No, so the list is reread either way.
    reopen();
    if (mshflexnotification->isEnabled())
        mshflexnotification->SetFocus();
}

void frmProcessNotification::cmdConfirm_Click()
{
    // The panel is raised over the grid; with Confirm and Revoke disabled, only its Save and
    // Cancel, or Close, act.
    pctDetails->setVisible(true);
    pctDetails->raise();
    cmdConfirm->setEnabled(false);
    cmdOption[0]->setEnabled(false);
}

void frmProcessNotification::cmdSave_Click(int Index)
{
    if (Index == 1) {
        Close_Details();
        return;
    }
    if (!validatedOrClosed(QStringLiteral("Do you want to save and confirm the room transfer?"), Notification))
        return;
    if (signedWorkRefused(Work::SettleTransferNotice, strValidUserID))
        return;
    if (MsgBox(QStringLiteral("Are you sure you want to confirm this transfer?"), vbQuestion + vbYesNo, Notification) != vbYes)
        return;
    // These boxes were filled from the row by mshflexnotification_Click: 1 hospital number, 2
    // admission number, 3 old room, 5 new room.
    const QString newRoom = txtInfo[5]->Text();
    if (settle(NoticeAction::Confirm, {txtInfo[1]->Text(), txtInfo[2]->Text(), txtInfo[3]->Text(), newRoom}))
        MsgBox(QStringLiteral("Patient was successfully transfered to ") + newRoom, vbInformation, Notification);
    // Once the question is answered Yes, the panel closes and reopen follows whether or not the
    // settle succeeded; an earlier refusal leaves the panel open.
    Close_Details();
    reopen();
}

void frmProcessNotification::Close_Details()
{
    for (controls::TextBox *box : txtInfo)
        box->setText(QString());
    pctDetails->setVisible(false);
    // A new row click is needed before Confirm or Revoke works again.
    cmdConfirm->setEnabled(false);
    cmdOption[0]->setEnabled(false);
}

} // namespace caretide
