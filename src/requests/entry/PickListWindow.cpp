#include "requests/entry/PickListWindow.h"

#include "platform/controls/Controls.h"
#include "platform/forms/Twips.h"

namespace caretide {

void layOutPickList(controls::ListBox *list, controls::TextBox *departmentLine, controls::CommandButton *close)
{
    list->setCheckBoxStyle(true);
    list->setSorted(true);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(9.75);
    list->setFont(font);
    forms::placeTwips(list, 120, 120, PickListWidth - 240, PickListHeight - 780);
    departmentLine->setVisible(false);
    forms::placeTwips(departmentLine, 120, PickListHeight - 540, 1200, 315);
    close->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(close, PickListWidth - 1440, PickListHeight - 540, 1320, 420);
}

} // namespace caretide
