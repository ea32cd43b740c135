#pragma once

#include <QFont>

namespace caretide::forms {

// The look the windows were drawn for. Their places and sizes are twips measured against the desktop's
// 8-point sans-serif font, whose letters are narrower than those of today's 8-point fonts; a caption fits
// its control only in a font no wider. The windows' font is therefore Arial's metric twin ("Liberation
// Sans") at 7.5 points (10 pixels), with the glyphs' design widths; the families the windows name
// (MS Sans Serif, Tahoma, Arial, Courier New, ...) are found under their metric-compatible stand-ins.
// The widget style is fixed too, to the classic desktop style the windows were drawn in (thin sunken
// boxes, frame captions on the frame's line), so buttons, frames and check boxes take the same room on
// every desktop as in the tests.
QFont windowsFont();

// Applies that look to the application, once; every window's load calls it, and the program calls it
// before its first message box.
void applyWindowsLook();

} // namespace caretide::forms
