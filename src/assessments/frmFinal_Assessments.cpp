// The cash assessment of the chart menu.
#include "mainwindow/frmFinal.h"

#include "mainwindow/ChartState.h"
#include "platform/forms/MsgBox.h"

namespace caretide {

void frmFinal::Post_Assessment()
{
    if (strRoomClassID.isEmpty()) {
        MsgBox(QStringLiteral("Patient Has Incomplete Admission Records! Please Refer to the Admission Dept. To Check "
                              "His/Her Record Especially the Room."),
               vbInformation, QStringLiteral("Notification!"));
        return;
    }
    // For now: the cash-assessment window opens here once it exists.
}

} // namespace caretide
