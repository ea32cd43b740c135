#include "discharge/transfer/frmDischargeMenu.h"

#include "platform/forms/Twips.h"
#include "start/UserRights.h"

namespace caretide {

void frmDischargeMenu::build(QWidget *window)
{
    setCaption(QStringLiteral("Room Transfer"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(7200, 3000);
    centerOnScreen();
    KeyPreview = true;

    add(SSTab1, QStringLiteral("SSTab1"), window);
    forms::placeTwips(SSTab1, 120, 120, 6960, 2160);
    QWidget *discharge = SSTab1->addPage(QStringLiteral("Discharge Patient"));
    SSTab1->addPage(QStringLiteral("Room Transfer"));
    const struct {
        controls::TextBox *&box;
        const char *name;
        const char *label;
        int top;
    } boxes[] = {{txtADMDate, "txtADMDate", "Admission Date", 240}, {txtADMTime, "txtADMTime", "Admission Time", 660}};
    for (const auto &b : boxes) {
        auto *label = new controls::Label(discharge);
        label->setCaption(QLatin1String(b.label));
        forms::placeTwips(label, 240, b.top + 30, 1500, 255);
        add(b.box, QLatin1String(b.name), discharge);
        b.box->setLocked(true);
        forms::placeTwips(b.box, 1800, b.top, 1800, 315);
    }
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 5880, 2460, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

void frmDischargeMenu::Form_Load()
{
    const bool discharge = Check_UserRights(UserRightCode::Discharge);
    const bool transfer = Check_UserRights(UserRightCode::RoomTransfer);
    if (discharge)
        setCaption(QStringLiteral("Discharge Patient"));
    SSTab1->setTabEnabled(0, discharge);
    SSTab1->setTabEnabled(1, transfer);
}

} // namespace caretide
