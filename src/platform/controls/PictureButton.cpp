#include "platform/controls/PictureButton.h"

#include "platform/forms/Twips.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace caretide::controls {

namespace {
constexpr int Margin = 4;
constexpr int PictureSize = 24;
constexpr int CaptionFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
} // namespace

PictureButton::PictureButton(QWidget *parent) : CommandButton(parent), m_backColor(forms::SystemColor::ButtonFace) {}

void PictureButton::setPicture(const QIcon &picture)
{
    m_picture = picture;
    update();
}

void PictureButton::setBackColor(unsigned int color)
{
    m_backColor = color;
    update();
}

QSize PictureButton::sizeHint() const
{
    return {forms::twipsToPixels(1305), forms::twipsToPixels(975)};
}

QSize PictureButton::captionRoom() const
{
    return rect().adjusted(Margin, Margin, -Margin, -Margin).size();
}

QSize PictureButton::captionNeeds() const
{
    const QSize room = captionRoom();
    return fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), CaptionFlags, text()).size();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    option.palette.setColor(QPalette::Button, forms::vbColor(m_backColor));
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), forms::vbColor(m_backColor));

    QRect area = rect().adjusted(Margin, Margin, -Margin, -Margin);
    // The caption is shown whole: the picture takes only what the wrapped caption leaves.
    const int textHeight = text().isEmpty() ? 0 : captionNeeds().height();
    const int side = std::min(PictureSize, area.height() - textHeight - 2);
    if (!m_picture.isNull() && side >= 12) {
        const QRect pictureRect(area.center().x() - side / 2, area.top(), side, side);
        m_picture.paint(&painter, pictureRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        area.setTop(pictureRect.bottom() + 2);
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, CaptionFlags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace caretide::controls
