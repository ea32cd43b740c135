/*
 * Checks how CommonDialog reads a Windows-style filter string into Qt name filters, and that a
 * cancelled ShowSave empties FileName. ScriptedFileDialogs answers each ShowSave with whatever
 * choose or cancel queued, and records what each shown dialog offered.
 */
#include "platform/controls/CommonDialog.h"
#include "support/ReportTesting.h"

#include <gtest/gtest.h>

namespace caretide::controls {
namespace {

TEST(CommonDialog, ReadsTheWindowsFilterForm)
{
    struct Case {
        const char *filter;
        QStringList expected;
    };
    // Each filter alternates a description with its patterns. Several patterns joined by ";"
    // become one space-separated list in parentheses. An empty filter gives no filters at all.
    const Case cases[] = {
        {"Microsof Excel (*.xls)|*.xls", {QStringLiteral("Microsof Excel (*.xls)")}},
        {"Text|*.txt;*.log|All files|*.*", {QStringLiteral("Text (*.txt *.log)"), QStringLiteral("All files (*.*)")}},
        {"", {}},
    };
    for (const Case &c : cases) {
        CommonDialog dialog;
        dialog.Filter = QLatin1String(c.filter);
        EXPECT_EQ(dialog.nameFilters(), c.expected) << c.filter;
    }
}

TEST(CommonDialog, ACancelledSaveLeavesNoFileName)
{
    test::ScriptedFileDialogs dialogs;
    CommonDialog dialog;
    dialogs.choose(QStringLiteral("/tmp/first.xls"));
    dialog.ShowSave();
    EXPECT_EQ(dialog.FileName, QStringLiteral("/tmp/first.xls"));
    dialogs.cancel();
    dialog.ShowSave();
    EXPECT_EQ(dialogs.shown().back().fileName, QStringLiteral("/tmp/first.xls")); // offered again
    // The cancel empties FileName even though the dialog was opened with the earlier choice.
    EXPECT_TRUE(dialog.FileName.isEmpty());
}

} // namespace
} // namespace caretide::controls
