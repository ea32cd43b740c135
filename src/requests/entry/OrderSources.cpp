#include "requests/entry/OrderSources.h"

#include "mainwindow/frmFinal.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/frmAudio.h"
#include "requests/entry/frmCTfile.h"
#include "requests/entry/frmHeart.h"
#include "requests/entry/frmNeuRoExams.h"
#include "requests/entry/frmNuclear.h"
#include "requests/entry/frmPTFile.h"
#include "requests/entry/frmRTfile.h"

namespace caretide {

controls::ListBox *sourceListNamed(const QString &listName)
{
    if (listName == QLatin1String("lstListUltra"))
        return frmFinal::instance().loaded().lstListUltra;
    if (listName == QLatin1String("lstListXray"))
        return frmFinal::instance().loaded().lstListXray;
    if (listName == QLatin1String("lstListLaboratory"))
        return frmFinal::instance().loaded().lstListLaboratory;
    if (listName == QLatin1String("lstListAudio"))
        return frmAudio::instance().loaded().lstListAudio;
    if (listName == QLatin1String("lstListCT"))
        return frmCTfile::instance().loaded().lstListCT;
    if (listName == QLatin1String("lstListHS"))
        return frmHeart::instance().loaded().lstListHS;
    if (listName == QLatin1String("lstListNuclear"))
        return frmNuclear::instance().loaded().lstListNuclear;
    if (listName == QLatin1String("lstListPT"))
        return frmPTFile::instance().loaded().lstListPT;
    if (listName == QLatin1String("lstListRTS"))
        return frmRTfile::instance().loaded().lstListRTS;
    if (listName == QLatin1String("lstListNeuro"))
        return frmNeuRoExams::instance().loaded().lstListNeuro;
    return nullptr;
}

void Untick_ListLine(controls::ListBox &list, int index, const QString &line)
{
    list.RemoveItem(index);
    list.AddItem(line);
    list.Refresh();
}

void untickSourceLine(const OrderRow &order)
{
    controls::ListBox *list = sourceListNamed(order.list);
    if (!list)
        return;
    bool isNumber = false;
    int index = order.index.toInt(&isNumber);
    if (!isNumber || list->List(index) != order.string) {
        index = -1;
        for (int i = 0; i < list->ListCount() && index < 0; ++i)
            if (list->List(i) == order.string)
                index = i;
    }
    if (index >= 0)
        Untick_ListLine(*list, index, order.string);
}

} // namespace caretide
