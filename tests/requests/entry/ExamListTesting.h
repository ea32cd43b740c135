#pragma once

#include "hospitaldb/demo/ChartBuilder.h"
#include "platform/controls/Controls.h"
#include "requests/entry/ExamListLine.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

namespace caretide::test {

// The line of that examination code in an examination list.
inline int lineOfCode(const controls::ListBox &list, const QString &code)
{
    for (int i = 0; i < list.ListCount(); ++i)
        if (ExamListLine::read(list.List(i)).code == code)
            return i;
    ADD_FAILURE() << "no line " << code.toStdString();
    return -1;
}

// The codes of the ticked lines, in the list's order.
inline QStringList tickedCodes(const controls::ListBox &list)
{
    QStringList codes;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i))
            codes << ExamListLine::read(list.List(i)).code;
    return codes;
}

// A request of the admission's examination made at MED2 early today, so that "today" holds whenever the
// test runs: pending when status is empty, processed early today as well when it is "X".
inline hospitaldb::RequestRow requestToday(const QString &idNum, const QString &department, const QString &code, const QString &status)
{
    hospitaldb::RequestRow r;
    r.idNum = idNum;
    r.department = department;
    r.itemId = code;
    r.requested = QDateTime(QDate::currentDate(), QTime(0, 0, 1));
    r.station = QStringLiteral("MED2");
    r.status = status;
    if (status == QLatin1String("X")) {
        r.processed = QDateTime(QDate::currentDate(), QTime(0, 0, 2));
        r.processedBy = QStringLiteral("9001");
    }
    return r;
}

} // namespace caretide::test
