#include "mainwindow/ctrMenu.h"

#include "mainwindow/frmFinal.h"
#include "mainwindow/frmMessage.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Timer.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"

#include <QStyle>

namespace caretide {

namespace {

struct ButtonLook {
    int index;
    const char *caption;
    QStyle::StandardPixmap picture;
};

// Row by row, left column first.
constexpr ButtonLook looks[ctrMenu::Buttons] = {
    {2, "Pharmacy", QStyle::SP_DriveFDIcon},          {3, "Central Supplies", QStyle::SP_DirHomeIcon},
    {0, "Post Charge", QStyle::SP_FileDialogListView}, {1, "Cash Assessment", QStyle::SP_FileDialogDetailedView},
    {10, "Clinical Assessment", QStyle::SP_FileDialogInfoView}, {8, "Adm. Diagnosis", QStyle::SP_MessageBoxInformation},
    {9, "Room Transfer", QStyle::SP_ArrowRight},       {6, "Discharge Order", QStyle::SP_DialogApplyButton},
    {7, "Weight/Height", QStyle::SP_ToolBarVerticalExtensionButton}, {11, "New Diet", QStyle::SP_FileIcon},
    {4, "Administered Medicines", QStyle::SP_DialogYesButton},
    {5, "         Stop            Medicines", QStyle::SP_BrowserStop},
    {12, "Patient List", QStyle::SP_FileDialogBack},   {13, "Exit Station", QStyle::SP_DialogCloseButton},
};

constexpr int ButtonWidth = 1305;
constexpr int ButtonHeight = 975;
constexpr int LastRowHeight = 855;

} // namespace

ctrMenu::ctrMenu(QWidget *parent) : QFrame(parent), cmdMenu(Buttons, nullptr)
{
    setFrameShape(QFrame::NoFrame);
    for (int slot = 0; slot < Buttons; ++slot) {
        const ButtonLook &look = looks[slot];
        auto *button = new controls::PictureButton(this);
        button->setCaption(QLatin1String(look.caption));
        button->setPicture(style()->standardIcon(look.picture));
        const int row = slot / 2;
        forms::placeTwips(button, (slot % 2) * ButtonWidth, row * ButtonHeight, ButtonWidth,
                          row == Buttons / 2 - 1 ? LastRowHeight : ButtonHeight);
        const int index = look.index;
        button->Click = [this, index] { cmdMenu_Click(index); };
        cmdMenu[static_cast<size_t>(index)] = button;
    }
}

void ctrMenu::adoptButtons(forms::Form &window)
{
    for (int i = 0; i < Buttons; ++i)
        window.adoptUserControlPart(cmdMenu[static_cast<size_t>(i)], QStringLiteral("cmdMenu(%1)").arg(i));
}

void ctrMenu::cmdMenuEnable(int Index, bool Value)
{
    cmdMenu.at(static_cast<size_t>(Index))->setEnabled(Value);
}

void ctrMenu::cmdMenuBackColor(int Index, unsigned int Value)
{
    cmdMenu.at(static_cast<size_t>(Index))->setBackColor(Value);
}

void ctrMenu::cmdMenuCaption(int Index, const QString &Value)
{
    cmdMenu.at(static_cast<size_t>(Index))->setCaption(Value);
}

void ctrMenu::cmdMenu_Click(int Index)
{
    frmFinal &main = frmFinal::instance();
    switch (Index) {
    case PatientList:
        // Leave the patient: unsent orders are offered first, then the one road back to the list.
        if (main.hasUnsentOrders()) {
            frmMessage::instance().ShowModal();
            if (blnMessageYes)
                main.cmdSave_Click();
        }
        main.Timer1->setEnabled(true);
        main.Form_Load();
        main.CountRequests();
        break;
    case ExitStation:
        main.cmdExit_Click();
        break;
    default:
        // For now: the chart's other tasks open here once their windows and gates exist.
        break;
    }
}

} // namespace caretide
