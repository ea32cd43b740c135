#include "mainwindow/frmRoomStatus.h"

#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmRoomStatus::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(12000, 6000);
    centerOnScreen();
    add(lblTitle, QStringLiteral("lblTitle"), window);
    lblTitle->setCaption(QStringLiteral("ROOM STATUS"));
    lblTitle->setHeadingBand(forms::vbColor(0x800000));
    forms::placeTwips(lblTitle, 0, 0, 12000, 600);
    add(mshFlexRooms, QStringLiteral("mshFlexRooms"), window);
    forms::placeTwips(mshFlexRooms, 0, 660, 12000, 4680);
    add(cmdExit, QStringLiteral("cmdExit"), window);
    cmdExit->setCaption(QStringLiteral("Exit"));
    forms::placeTwips(cmdExit, 10680, 5460, 1200, 420);
    cmdExit->Click = [this] { Unload(); };
    setCancelButton(cmdExit);
}

} // namespace caretide
