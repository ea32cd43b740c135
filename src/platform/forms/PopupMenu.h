#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace caretide::forms {

// One item of a window's popup menu, by its caption; a hidden item is not offered.
struct PopupItem {
    QString caption;
    bool visible = true;
};

// Opens a popup menu of the given items at the mouse, over owner, and returns the index of the chosen
// item, or -1 when the menu was dismissed. Both mouse buttons choose.
int PopupMenu(QWidget *owner, const QList<PopupItem> &items);

// Where popup menus go: tests install a handler that answers from a script (the real menu blocks).
class PopupMenuHandler {
public:
    virtual ~PopupMenuHandler() = default;
    virtual int popupMenu(const QStringList &shownCaptions) = 0; // an index into shownCaptions, or -1
};

// Installs a handler (nullptr restores the real menu); the caller keeps ownership.
void setPopupMenuHandler(PopupMenuHandler *handler);

} // namespace caretide::forms
