#include "start/frmCMRemarks.h"

#include "platform/db/Connection.h"
#include "platform/forms/Twips.h"
#include "start/modStart.h"

#include <QStyle>

namespace caretide {

namespace {

// The kind of remarks the nursing stations' cancellations and returns use.
constexpr int StationRemarks = 7;

} // namespace

void frmCMRemarks::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(4470, 4545);
    centerOnScreen();

    add(picBand, QStringLiteral("picBand"), window);
    picBand->setBackColor(forms::vbColor(0xE0C8A0));
    forms::placeTwips(picBand, 0, 0, 4470, 570);
    add(lblDoctor, QStringLiteral("lblDoctor"), picBand);
    lblDoctor->setForeColor(forms::Colors::red());
    QFont bold = lblDoctor->font();
    bold.setBold(true);
    bold.setPointSize(11);
    lblDoctor->setFont(bold);
    forms::placeTwips(lblDoctor, 120, 150, 3600, 300);

    addAt(imgLegend, 1, QStringLiteral("imgLegend"), picBand);
    imgLegend[1]->setPicture(window->style()->standardPixmap(QStyle::SP_DialogCloseButton));
    imgLegend[1]->setToolTipText(QStringLiteral("Exit"));
    forms::placeTwips(imgLegend[1], 3960, 105, 360, 360);

    add(mshFlexCMRemarks, QStringLiteral("mshFlexCMRemarks"), window);
    mshFlexCMRemarks->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(mshFlexCMRemarks, 60, 630, 4350, 2880);

    add(fraMessage, QStringLiteral("fraMessage"), window);
    fraMessage->setCaption(QStringLiteral("Important Message"));
    fraMessage->setCaptionColor(forms::Colors::darkGreen());
    forms::placeTwips(fraMessage, 60, 3570, 4350, 900);
    add(lblMessage, QStringLiteral("lblMessage"), fraMessage);
    lblMessage->setCaption(QStringLiteral("Double click the list to select the CM Remark(s) or Use the arrow keys Up/Down "
                                          "to choose then press Enter Key....."));
    lblMessage->setWordWrap(true);
    forms::placeTwips(lblMessage, 120, 240, 4110, 600);

    imgLegend[1]->Click = [this] { Unload(); };
    mshFlexCMRemarks->DblClick = [this] { Choose_Remark(); };
    mshFlexCMRemarks->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii == vbKeyReturn) {
            KeyAscii = 0;
            Choose_Remark();
        }
    };
}

void frmCMRemarks::Form_Load()
{
    Load_CMRemarks();
}

// No control box: the Exit picture or a choice closes the list.
void frmCMRemarks::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

void frmCMRemarks::Load_CMRemarks()
{
    mshFlexCMRemarks->Clear();
    mshFlexCMRemarks->setCols(3);
    mshFlexCMRemarks->setRows(2);
    mshFlexCMRemarks->setColWidth(0, 0);
    mshFlexCMRemarks->setColWidth(1, 800);
    mshFlexCMRemarks->setColWidth(2, 2500);

    const db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), {StationRemarks});
    if (rs.eof()) {
        mshFlexCMRemarks->widget()->setEnabled(false); // nothing to choose
    } else {
        mshFlexCMRemarks->setDataSource(rs);
        mshFlexCMRemarks->widget()->setEnabled(true);
    }
    lblDoctor->setCaption(QStringLiteral("List of CM Remarks"));
}

void frmCMRemarks::Choose_Remark()
{
    SelectedRemarks = mshFlexCMRemarks->TextMatrix(mshFlexCMRemarks->Row(), 2);
    Unload();
}

} // namespace caretide
