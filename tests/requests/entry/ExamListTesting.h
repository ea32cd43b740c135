#pragma once

#include "platform/controls/Controls.h"
#include "requests/entry/ExamListLine.h"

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

} // namespace caretide::test
