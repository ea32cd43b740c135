#pragma once

#include <QString>

namespace caretide {

namespace controls {
class ListBox;
}
struct ExamListLine;
struct OrderRow;

// The examination lists an order can come from, found by the name the order keeps in its LIST column:
// the main window's "lstListLaboratory", "lstListXray" and "lstListUltra", and the pick lists'
// "lstListAudio", "lstListCT", "lstListHS", "lstListNuclear", "lstListPT", "lstListRTS" and
// "lstListNeuro" (their windows are loaded, hidden, when need be). None for any other name, such as the
// empty name of an order typed in the request entry.
controls::ListBox *sourceListNamed(const QString &listName);

// Takes the check mark off a line of a sorted check-box list without a Click: the line is taken out and
// its text added back, which returns it to its place unticked.
void Untick_ListLine(controls::ListBox &list, int index, const QString &line);

// Takes the check mark off the line the order came from: the line at the order's INDEX when it still reads
// as the order's STRING, else the line that does. An order typed in the request entry has none.
void untickSourceLine(const OrderRow &order);

// The order a ticked examination line becomes: the line's department, code and name, one of it at the
// given amount, what the request details left (Stat, remarks, specimen, morning pick-up, reason, doctor,
// on call) and the chart's transplant and dialysis codes; its LIST, STRING and INDEX find the line again.
OrderRow tickedOrder(const ExamListLine &line, const QString &amount, const QString &listName, const QString &listLine, int index);

} // namespace caretide
