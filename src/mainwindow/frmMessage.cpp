#include "mainwindow/frmMessage.h"

#include "platform/forms/Twips.h"

#include <QStyle>

namespace caretide {

bool blnMessageYes = false;

void frmMessage::build(QWidget *window)
{
    setCaption(QStringLiteral("IMPORTANT MESSAGE"));
    setBorder(Border::FixedDialog, true, false, false);
    setClientSizeTwips(7200, 2640);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, forms::vbColor(0x0080FFFF));
    window->setPalette(palette);

    add(Image1, QStringLiteral("Image1"), window);
    Image1->setPicture(window->style()->standardPixmap(QStyle::SP_MessageBoxWarning));
    forms::placeTwips(Image1, 240, 360, 720, 720);

    add(lblMessage, QStringLiteral("lblMessage"), window);
    // The blanks wrap the message into its three lines.
    lblMessage->setCaption(QStringLiteral("  The requests entered are not yet sent to the departments!")
                           + QString(22, u' ') + QStringLiteral("Press YES Button to send the requests now")
                           + QString(34, u' ') + QStringLiteral("Press NO Button to cancel the requests."));
    lblMessage->setWordWrap(true);
    lblMessage->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    forms::placeTwips(lblMessage, 1080, 240, 5880, 1500);

    const char *captions[] = {"YES", "NO"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        cmdOption[static_cast<size_t>(i)]->setCaption(QLatin1String(captions[i]));
        cmdOption[static_cast<size_t>(i)]->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        forms::placeTwips(cmdOption[static_cast<size_t>(i)], i == 0 ? 1800 : 4200, 1920, 1215, 495);
        cmdOption[static_cast<size_t>(i)]->Click = [this, i] { cmdOption_Click(i); };
    }
    centerOnScreen();
}

void frmMessage::cmdOption_Click(int Index)
{
    blnMessageYes = (Index == 0);
    Unload();
}

} // namespace caretide
