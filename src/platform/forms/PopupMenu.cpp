#include "platform/forms/PopupMenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace caretide::forms {

namespace {
PopupMenuHandler *handler = nullptr;
}

void setPopupMenuHandler(PopupMenuHandler *h) { handler = h; }

int PopupMenu(QWidget *owner, const QList<PopupItem> &items)
{
    QStringList captions;
    QList<int> indexes;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].visible) {
            captions << items[i].caption;
            indexes << i;
        }
    }
    int shown = -1;
    if (handler) {
        shown = handler->popupMenu(captions);
    } else {
        QMenu menu(owner);
        for (const QString &caption : captions)
            menu.addAction(caption);
        if (QAction *chosen = menu.exec(QCursor::pos()))
            shown = static_cast<int>(menu.actions().indexOf(chosen));
    }
    return shown >= 0 && shown < indexes.size() ? indexes[shown] : -1;
}

} // namespace caretide::forms
