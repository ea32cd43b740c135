#pragma once

class QWidget;

namespace caretide {

namespace controls {
class FlexGrid;
}

// Mouse-wheel scrolling of the grids of a window. The hook that would route the wheel to a window's
// MouseWheel member is never installed (Hook_MouseWheel does nothing), so the grids scroll by
// themselves and these routines stay unused, as they always were.
void Hook_MouseWheel(QWidget *window);
void Unhook_MouseWheel(QWidget *window);

// Scrolls the grid's top row by one row up (Rotation above 0) or down, when a row lies below the top
// row to scroll to; errors are ignored.
void Scroll_Grid(controls::FlexGrid &grid, int MouseKeys, int Rotation, int Xpos, int Ypos);

// Scrolls every grid of the window that lies under the screen point, as the windows' MouseWheel members do.
void Scroll_GridsAt(QWidget *window, int MouseKeys, int Rotation, int Xpos, int Ypos);

// Whether the screen point lies in the window's screen rectangle, edges included.
bool Is_PointInWindow(QWidget *window, int X, int Y);

} // namespace caretide
