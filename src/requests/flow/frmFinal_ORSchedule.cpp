// The "Schedule Operation" tab.
#include "mainwindow/frmFinal.h"

#include "platform/controls/CommonControls.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmFinal::buildScheduleTab(QWidget *page)
{
    add(MonthView1, QStringLiteral("MonthView1"), page);
    forms::placeTwips(MonthView1, 120, 120, 4200, 3000);
}



void frmFinal::Load_ORRooms()
{
    // For now: the operating rooms and the day scheduler come with the operating-room requests.
}

void frmFinal::Reset_ORRequest()
{
    // For now: there is no request entry on the tab yet.
}

} // namespace caretide
