// What the test support records of the program (message boxes, their prompts, file dialogs, printouts)
// may be read by place before a test has counted it: a place the program never filled fails that test and
// reads as empty, so the test program goes on to its other tests instead of aborting.
#include "platform/forms/MsgBox.h"
#include "support/FormTesting.h"
#include "support/ReportTesting.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace caretide {
namespace {

TEST(Recorded, APlaceTheProgramNeverFilledFailsTheTestAndReadsAsEmpty)
{
    test::ScriptedMessages messages;
    test::PdfPrinter printer;
    test::ScriptedFileDialogs dialogs;
    MsgBox(QStringLiteral("Saved."), vbOKOnly, QStringLiteral("Notification!")); // one box shown
    const struct {
        const char *name;
        std::function<QString()> read;
        const char *failure;
    } cases[] = {
        {"the second box", [&] { return messages.shown()[1].prompt; }, "the entry 1 of what was recorded, which holds 1 entry"},
        {"a box at a place past the end", [&] { return messages.shown().at(5).title; }, "the entry 5 of"},
        {"the second prompt", [&] { return messages.prompts()[1]; }, "the entry 1 of what was recorded, which holds 1 entry"},
        {"the first printout", [&] { return printer.printouts().front().pdf; }, "the first entry of what was recorded, which holds 0 entries"},
        {"the last printout", [&] { return printer.printouts().back().pdf; }, "the last entry of what was recorded, which holds 0 entries"},
        {"the first dialog", [&] { return dialogs.shown()[0].fileName; }, "the entry 0 of what was recorded, which holds 0 entries"},
        {"the last dialog", [&] { return dialogs.shown().back().title; }, "the last entry"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString read = QStringLiteral("not read");
        EXPECT_NONFATAL_FAILURE(read = c.read(), c.failure);
        EXPECT_EQ(read, QString()) << "reads as empty";
    }

    // What is there reads as recorded, and fails nothing.
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Notification!"));
    EXPECT_EQ(messages.shown().front().prompt, QStringLiteral("Saved."));
    EXPECT_EQ(messages.shown().back().prompt, QStringLiteral("Saved."));
    EXPECT_EQ(messages.prompts().first(), QStringLiteral("Saved."));
    EXPECT_EQ(messages.prompts().last(), QStringLiteral("Saved."));
    messages.clear();
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(messages.prompts().last(), QString()), "the last entry of what was recorded, which holds 0 entries");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(messages.prompts().first(), QString()), "the first entry of what was recorded, which holds 0 entries");
}

} // namespace
} // namespace caretide
