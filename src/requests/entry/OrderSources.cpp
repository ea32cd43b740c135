/*
 * Links an order to the examination-list line it came from. A table maps list names to functions
 * that load the owning window and return its list; untickSourceLine uses that table to find the
 * line by position or, failing that, by text. tickedOrder builds a new OrderRow from a parsed line
 * and the shared request values.
 */
#include "requests/entry/OrderSources.h"

#include "mainwindow/frmFinal.h"
#include "requests/entry/ExamListLine.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmAudio.h"
#include "requests/entry/frmCTfile.h"
#include "requests/entry/frmHeart.h"
#include "requests/entry/frmNeuRoExams.h"
#include "requests/entry/frmNuclear.h"
#include "requests/entry/frmPTFile.h"
#include "requests/entry/frmRTfile.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"

namespace caretide {

namespace {

// The function is called at each lookup, so the owning window is loaded only when one of its lists
// is asked for.
struct SourceList {
    const char *name;
    controls::ListBox *(*list)();
};
const SourceList sourceLists[] = {
    {"lstListUltra", [] { return frmFinal::instance().loaded().lstListUltra; }},
    {"lstListXray", [] { return frmFinal::instance().loaded().lstListXray; }},
    {"lstListLaboratory", [] { return frmFinal::instance().loaded().lstListLaboratory; }},
    {"lstListAudio", [] { return frmAudio::instance().loaded().lstListAudio; }},
    {"lstListCT", [] { return frmCTfile::instance().loaded().lstListCT; }},
    {"lstListHS", [] { return frmHeart::instance().loaded().lstListHS; }},
    {"lstListNuclear", [] { return frmNuclear::instance().loaded().lstListNuclear; }},
    {"lstListPT", [] { return frmPTFile::instance().loaded().lstListPT; }},
    {"lstListRTS", [] { return frmRTfile::instance().loaded().lstListRTS; }},
    {"lstListNeuro", [] { return frmNeuRoExams::instance().loaded().lstListNeuro; }},
};

} // namespace

controls::ListBox *sourceListNamed(const QString &listName)
{
    // The name must match exactly; a list name differing only in case finds no list.
    for (const SourceList &source : sourceLists)
        if (listName == QLatin1String(source.name))
            return source.list();
    return nullptr;
}

void Untick_ListLine(controls::ListBox &list, int index, const QString &line)
{
    // Removing the line and adding it back is what clears its check mark; see the header for why
    // this returns it to its place.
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
    // If INDEX is not a number, or that position now holds another text, the first line whose text
    // equals STRING is used instead.
    if (!isNumber || list->List(index) != order.string) {
        index = -1;
        for (int i = 0; i < list->ListCount() && index < 0; ++i)
            if (list->List(i) == order.string)
                index = i;
    }
    // If no line matches STRING, nothing is unticked.
    if (index >= 0)
        Untick_ListLine(*list, index, order.string);
}

OrderRow tickedOrder(const ExamListLine &line, const QString &amount, const QString &listName, const QString &listLine, int index)
{
    OrderRow order;
    order.dept = line.department;
    order.code = line.code;
    order.description = line.description;
    // The quantity is always 1. SECTION, PORTABLE and the supervisor columns are left empty.
    order.qty = QStringLiteral("1");
    order.amount = amount;
    // These values are read when the function is called, so it has to run after the
    // request-details dialog has set them.
    order.stat = strRequestStat;
    order.remarks = strRequestRemarks;
    order.list = listName;
    order.string = listLine;
    order.index = QString::number(index);
    order.specimen = strSpecimenCode;
    order.transplant = strTransplantID;
    order.dialysis = strDialysisID;
    order.amPickUp = blnAMPickUp ? QStringLiteral("1") : QStringLiteral("0");
    order.reason = strRequestReason;
    order.doctorText = strRequestDoctorText;
    order.onCall = strRequestOnCall;
    return order;
}

} // namespace caretide
