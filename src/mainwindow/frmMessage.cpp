#include "mainwindow/frmMessage.h"

#include "platform/ProgramState.h"
#include "platform/forms/Twips.h"

#include <QFontMetrics>
#include <QStyle>

namespace caretide {

bool blnMessageYes = false;

void frmMessage::build(QWidget *window)
{
    setCaption(QStringLiteral("IMPORTANT MESSAGE"));
    setBorder(Border::FixedDialog, true, false, false);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, forms::vbColor(0x0080FFFF));
    window->setPalette(palette);

    add(Image1, QStringLiteral("Image1"), window);
    Image1->setPicture(window->style()->standardPixmap(QStyle::SP_MessageBoxWarning));
    forms::placeTwips(Image1, 240, 360, 720, 720);

    add(lblMessage, QStringLiteral("lblMessage"), window);
    // The blanks wrap the message into its three lines: the label is as wide as the first line.
    const QString firstLine = QStringLiteral("  The requests entered are not yet sent to the departments!");
    lblMessage->setCaption(firstLine + QString(22, u' ') + QStringLiteral("Press YES Button to send the requests now")
                           + QString(34, u' ') + QStringLiteral("Press NO Button to cancel the requests."));
    lblMessage->setWordWrap(true);
    lblMessage->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    const int lineWidth = QFontMetrics(lblMessage->font()).horizontalAdvance(firstLine) + 8;
    const int left = forms::twipsToPixels(1080);
    lblMessage->setGeometry(left, forms::twipsToPixels(240), lineWidth, forms::twipsToPixels(1500));

    const int width = left + lineWidth + forms::twipsToPixels(240);
    const char *captions[] = {"YES", "NO"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        controls::CommandButton *button = cmdOption[static_cast<size_t>(i)];
        button->setCaption(QLatin1String(captions[i]));
        button->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        const int buttonWidth = forms::twipsToPixels(1215);
        button->setGeometry(i == 0 ? width / 2 - buttonWidth - 40 : width / 2 + 40, forms::twipsToPixels(1920), buttonWidth,
                            forms::twipsToPixels(495));
        button->Click = [this, i] { cmdOption_Click(i); };
    }
    window->resize(width, forms::twipsToPixels(2640));
    centerOnScreen();
}

void frmMessage::cmdOption_Click(int Index)
{
    blnMessageYes = (Index == 0);
    Unload();
}

namespace {
const ProgramStateReset messageAnswerReset([] { blnMessageYes = false; });
} // namespace

} // namespace caretide
