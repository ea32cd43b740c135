#include "requests/flow/frmNotificationforHemodialysis.h"

#include "mainwindow/frmFinal.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmNotificationforHemodialysis::build(QWidget *window)
{
    setCaption(QStringLiteral("Notification for Hemodialysis"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(6000, 1500);
    centerOnScreen();
    add(lblPatient, QStringLiteral("lblPatient"), window);
    forms::placeTwips(lblPatient, 240, 240, 5520, 300);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 4560, 840, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

void frmNotificationforHemodialysis::Form_Load()
{
    // The admission is the main window's, read again as the window opens.
    m_idNum = frmFinal::instance().loaded().txtId->Text();
    // For now: the notification's entry and its list come here with the hemodialysis requests.
    lblPatient->setCaption(QStringLiteral("Admission No. ") + m_idNum + QStringLiteral("   Hospital No. ") + m_hospNum);
}

} // namespace caretide
