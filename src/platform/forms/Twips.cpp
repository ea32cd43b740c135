#include "platform/forms/Twips.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace caretide::forms {

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QColor vbColor(unsigned int bgr)
{
    if (bgr & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (bgr) {
        case SystemColor::MenuBar:
        case SystemColor::ButtonFace:
            return palette.color(QPalette::Button);
        case SystemColor::Window:
            return palette.color(QPalette::Base);
        case SystemColor::WindowText:
            return palette.color(QPalette::WindowText);
        case SystemColor::ButtonText:
            return palette.color(QPalette::ButtonText);
        case SystemColor::InfoBackground:
            return palette.color(QPalette::ToolTipBase);
        case SystemColor::Highlight:
            return palette.color(QPalette::Highlight);
        case SystemColor::InfoText:
            return palette.color(QPalette::ToolTipText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace caretide::forms
