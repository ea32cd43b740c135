#include "mainwindow/modMouseWheel.h"

#include "platform/controls/FlexGrid.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace caretide {

namespace {
constexpr const char *PreviousProcedure = "PrevWndProc";
} // namespace

void Hook_MouseWheel(QWidget *)
{
    // Nothing is hooked: the window's own wheel handling stays in place.
}

void Unhook_MouseWheel(QWidget *window)
{
    if (!window)
        return;
    // What a hook would have kept is given back and forgotten.
    window->setProperty(PreviousProcedure, QVariant());
}

void Scroll_GridsAt(QWidget *window, int MouseKeys, int Rotation, int Xpos, int Ypos)
{
    for (controls::FlexGrid *grid : window->findChildren<controls::FlexGrid *>())
        if (Is_PointInWindow(grid, Xpos, Ypos))
            Scroll_Grid(*grid, MouseKeys, Rotation, Xpos, Ypos);
}

void Scroll_Grid(controls::FlexGrid &grid, int, int Rotation, int, int)
{
    if (grid.Rows() == 0)
        return;
    const int top = grid.TopRow();
    // A step only while the row below the top row can be seen.
    const int below = grid.rowViewportPosition(top + 1);
    const int step = (top + 1 < grid.Rows() && below >= 0 && below < grid.viewport()->height()) ? 1 : 0;
    if (Rotation > 0)
        grid.setTopRow(std::max(1, top - step));
    else
        grid.setTopRow(std::min(grid.Rows() - 1, top + step));
}

bool Is_PointInWindow(QWidget *window, int X, int Y)
{
    if (!window)
        return false;
    const QRect r(window->mapToGlobal(QPoint(0, 0)), window->size());
    return X >= r.left() && X <= r.left() + r.width() && Y >= r.top() && Y <= r.top() + r.height();
}

} // namespace caretide
