// The "Schedule Operation" tab.
#include "mainwindow/frmFinal.h"

namespace caretide {

void frmFinal::Load_ORRooms()
{
    // For now: the operating rooms and the day scheduler come with the operating-room requests.
}

void frmFinal::Reset_ORRequest()
{
    // For now: there is no request entry on the tab yet.
}

} // namespace caretide
