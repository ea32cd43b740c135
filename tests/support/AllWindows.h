#pragma once

#include "platform/forms/Form.h"
#include "support/FormTesting.h"
#include "support/TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace caretide::db {
class Connection;
}

namespace caretide::test {

// Every window of the program, with the header that declares it. The list is kept by hand in
// AllWindows.cpp; the test of every window checks it against the window classes declared in src/, so a
// window that is not listed fails that test until it is.
struct WindowEntry {
    const char *header; // relative to src/
    forms::Form &(*instance)();
};
const std::vector<WindowEntry> &allWindows();

// One window loaded on the test hospital for a look over it: signed on again where the station picker let
// the connection go, and given the rows it needs when it stays open only with rows to show. It unloads
// when this goes, and so do the windows it loaded to read from (the main window's header).
class LoadedForALook {
public:
    LoadedForALook(forms::Form &form, TestDatabase &db);
    ~LoadedForALook();
    LoadedForALook(const LoadedForALook &) = delete;
    LoadedForALook &operator=(const LoadedForALook &) = delete;

private:
    forms::Form &m_form;
    std::vector<forms::Form *> m_loadedBefore;
};

// The window's Tab stops, in order, as Tab goes round from the window itself.
std::vector<QWidget *> tabStops(QWidget *window);

// A window that stays open only with rows to show is given them (on the test hospital's connection)
// before it loads; others are given nothing.
void giveRowsNeeded(const QString &window, db::Connection &connection);

// The test hospital signed on at MED2, its settings read and the patient search there: any window of the
// program can be loaded.
class AllWindowsTest : public ::testing::Test {
protected:
    void SetUp() override;

    TestDatabase db;
    ScriptedMessages messages;
    ModalDrivers drivers;
    TestClockScope clock;
};

} // namespace caretide::test
