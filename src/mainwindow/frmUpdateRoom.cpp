#include "mainwindow/frmUpdateRoom.h"

#include "common/WriteOverLoaded.h"
#include "mainwindow/frmRoomStatus.h"
#include "mainwindow/stationviews_data.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"

#include <QStyle>

namespace caretide {

namespace {

constexpr int DialogWidth = 5520;
constexpr int Rows = 6;

struct Line {
    const char *caption;
    int boardColumn; // 0: the status list
};

constexpr Line lines[Rows] = {
    {"Room ID", frmRoomStatus::RoomID},     {"Station", frmRoomStatus::Station},
    {"Capacity", frmRoomStatus::Capacity},  {"Beds Left", frmRoomStatus::BedsLeft},
    {"Accomodation", frmRoomStatus::Accomodation}, {"Status", 0},
};

} // namespace

void frmUpdateRoom::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(DialogWidth, 3900);
    centerOnScreen();

    add(lblTitle, QStringLiteral("lblTitle"), window);
    lblTitle->setCaption(QStringLiteral("Update Room Status"));
    lblTitle->setForeColor(forms::Colors::red());
    QFont title = lblTitle->font();
    title.setPointSizeF(12);
    title.setBold(true);
    lblTitle->setFont(title);
    forms::placeTwips(lblTitle, 240, 150, 4500, 375);
    addAt(imgLegend, 1, QStringLiteral("imgLegend"), window);
    imgLegend[1]->setPicture(window->style()->standardPixmap(QStyle::SP_DialogCloseButton));
    imgLegend[1]->setAlignment(Qt::AlignCenter);
    imgLegend[1]->setToolTipText(QStringLiteral("Exit"));
    forms::placeTwips(imgLegend[1], DialogWidth - 540, 90, 420, 420);

    for (int i = 0; i < Rows; ++i) {
        const int top = 720 + i * 450;
        addAt(lblCaption, i, QStringLiteral("lblCaption"), window);
        controls::Label *caption = lblCaption[static_cast<size_t>(i)];
        caption->setCaption(QLatin1String(lines[i].caption));
        if (lines[i].boardColumn != frmRoomStatus::BedsLeft)
            caption->setForeColor(forms::vbColor(0xC00000));
        forms::placeTwips(caption, 240, top + 45, 1260, 255);
        if (lines[i].boardColumn == 0)
            break;
        addAt(lblDescription, i, QStringLiteral("lblDescription"), window);
        lblDescription[static_cast<size_t>(i)]->setBorder(true);
        forms::placeTwips(lblDescription[static_cast<size_t>(i)], 1560, top, 3720, 330);
    }
    add(cboStatus, QStringLiteral("cboStatus"), window);
    forms::placeTwips(cboStatus, 1560, 720 + (Rows - 1) * 450, 3720, 330);

    add(cmdOption, QStringLiteral("cmdOption"), window);
    cmdOption->setCaption(QStringLiteral("Update"));
    forms::placeTwips(cmdOption, DialogWidth - 1440, 3345, 1200, 420);

    imgLegend[1]->Click = [this] { Unload(); };
    setCancelButton(imgLegend[1]);
    cmdOption->Click = [this] { cmdOption_Click(); };
}

// Filled afresh on every activation, from the status master and the board's current row.
void frmUpdateRoom::Form_Activate()
{
    Fill_Room();
}

void frmUpdateRoom::Fill_Room()
{
    const db::Recordset statuses = roomStatuses();
    if (!statuses.isEmpty()) {
        cboStatus->Clear();
        for (int r = 0; r < statuses.recordCount(); ++r) {
            cboStatus->AddItem(textOf(statuses.at(r, 1)));
            cboStatus->setItemData(r, statuses.at(r, 0));
        }
    }

    const controls::FlexGrid &board = *frmRoomStatus::instance().loaded().mshFlexRooms;
    const int row = board.Row();
    for (int i = 0; i < Rows - 1; ++i)
        lblDescription[static_cast<size_t>(i)]->setCaption(u' ' + board.TextMatrix(row, lines[i].boardColumn));

    // The room's own status is chosen by its ID; a status the list lacks leaves none chosen.
    const QString statusId = Trim(board.TextMatrix(row, frmRoomStatus::StatusID));
    int chosen = -1;
    for (int i = 0; i < cboStatus->ListCount(); ++i)
        if (!statusId.isEmpty() && cboStatus->ItemData(i).toString() == statusId)
            chosen = i;
    cboStatus->setListIndex(chosen);

    // A room without free beds is shown but cannot be changed.
    const bool bedsLeft = Val(Trim(lblDescription[3]->Caption())) > 0;
    cmdOption->setEnabled(bedsLeft);
    cboStatus->setEnabled(bedsLeft);
    m_roomRead = {statusId, bedsLeft};
}

// No control box: the Exit picture closes the dialog without saving.
void frmUpdateRoom::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

void frmUpdateRoom::cmdOption_Click()
{
    if (cboStatus->ListIndex() < 0) {
        MsgBox(QStringLiteral("Please choose the room's status."), vbExclamation, QStringLiteral("Notification!"));
        return;
    }
    const QString roomId = Trim(lblDescription[0]->Caption());
    const int statusId = cboStatus->ItemData(cboStatus->ListIndex()).toInt();
    // Only over the room as the board showed it: another station may have changed its status meanwhile,
    // or taken its last bed.
    const auto outcome = writeOverLoadedRow(m_roomRead, [&] { return lockedRoom(strStationID, roomId); },
                                            [&] { updateRoomStatus(roomId, statusId); });
    if (!outcome.written) {
        tellChangedMeanwhile(ChangedMeanwhile(QStringLiteral("Room ") + roomId + QStringLiteral(" was changed at another terminal meanwhile.")));
        frmRoomStatus::instance().Show_Room(roomId);
        Fill_Room();
        return;
    }
    MsgBox(QStringLiteral("Room Status Successfully Updated!"), vbInformation, QStringLiteral("Notification!"));
    Unload();
}

} // namespace caretide
