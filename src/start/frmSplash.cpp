#include "start/frmSplash.h"

#include "platform/forms/Twips.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace caretide {

namespace {

// The splash picture, drawn rather than shipped as a file.
QPixmap splashPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(forms::vbColor(0x7F3F00)); // a deep blue
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"), 28, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(0, size.height() / 4, size.width(), 60), Qt::AlignCenter, QStringLiteral("Caretide"));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    painter.drawText(QRect(0, size.height() / 4 + 70, size.width(), 30), Qt::AlignCenter, QStringLiteral("Nursing Services"));
    return picture;
}

} // namespace

void frmSplash::build(QWidget *window)
{
    setBorder(Border::FixedDialog, false);
    setClientSizeTwips(7200, 4320);
    add(imgSplash, QStringLiteral("imgSplash"), window);
    forms::placeTwips(imgSplash, 0, 0, 7200, 4320);
    imgSplash->setPicture(splashPicture(imgSplash->size()));
    add(lblFooter, QStringLiteral("lblFooter"), window);
    lblFooter->setVisible(false);
    add(Timer1, QStringLiteral("Timer1"), window);
    Timer1->Tick = [this] { Timer1_Timer(); };
    centerOnScreen();
}

void frmSplash::Form_Load()
{
    Timer1->setEnabled(true);
    Timer1->setInterval(1000);
}

void frmSplash::Timer1_Timer()
{
    Timer1->setEnabled(false);
    Unload();
}

} // namespace caretide
