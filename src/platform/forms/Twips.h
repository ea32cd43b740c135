#pragma once

#include <QColor>
#include <QRect>

class QWidget;

namespace caretide::forms {

// The windows' places and sizes are given in twips (1/1440 inch); the screen is taken at 96 dots per
// inch, 15 twips to the pixel, as the windows were designed.
constexpr int TwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// Places a control: left, top, width and height in twips.
void placeTwips(QWidget *widget, int left, int top, int width, int height);

// A colour given as the platform's 0x00BBGGRR value (blue in the high byte), or one of the system's
// colours named by role (0x80000000 plus the role's number: 0x8000000F button face, 0x80000004 menu
// bar, ...), taken from the application's palette.
QColor vbColor(unsigned int bgr);

// The system colours the windows name.
namespace SystemColor {
inline constexpr unsigned int MenuBar = 0x80000004;
inline constexpr unsigned int Window = 0x80000005;
inline constexpr unsigned int WindowText = 0x80000008;
inline constexpr unsigned int ButtonFace = 0x8000000F;
inline constexpr unsigned int ButtonText = 0x80000012;
inline constexpr unsigned int Highlight = 0x8000000D;
inline constexpr unsigned int InfoText = 0x80000017;
inline constexpr unsigned int InfoBackground = 0x80000018; // tool tips
} // namespace SystemColor

// Colours the windows name often.
namespace Colors {
inline QColor white() { return vbColor(0xFFFFFF); }
inline QColor blue() { return vbColor(0xFF0000); }
inline QColor red() { return vbColor(0x0000FF); }
inline QColor darkBlue() { return vbColor(0x800000); }
inline QColor darkRed() { return vbColor(0x000080); }
inline QColor darkGreen() { return vbColor(0x008000); }
} // namespace Colors

} // namespace caretide::forms
