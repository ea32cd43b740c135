#include "requests/entry/frmRequest.h"

#include "platform/forms/Twips.h"

namespace caretide {

void frmRequest::build(QWidget *window)
{
    setCaption(QStringLiteral("Request Entry"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(6000, 1500);
    centerOnScreen();
    add(lblDept, QStringLiteral("lblDept"), window);
    lblDept->setCaption(QStringLiteral("Department:"));
    forms::placeTwips(lblDept, 240, 285, 1200, 300);
    add(txtDept, QStringLiteral("txtDept"), window);
    txtDept->setReadOnly(true);
    forms::placeTwips(txtDept, 1500, 240, 900, 315);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 4560, 840, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

} // namespace caretide
