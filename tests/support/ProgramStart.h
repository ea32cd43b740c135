#pragma once

#include "support/FormTesting.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

namespace caretide::test {

// Runs the program's start (Main) on a test database: the sign-on component's settings point at it,
// the single-copy lock lives in a folder of this test's own, the sign-on dialog is answered by a
// driver and the splash passes on the test clock. The settings folder and the runtime folder are the
// process's: they are given back when it goes, so the tests after it never look into a removed folder.
class ProgramStart {
public:
    ProgramStart(TestDatabase &db, ModalDrivers &drivers, TestClockScope &clock);
    ~ProgramStart();
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    // Signs on through the dialog with the given pair; every later showing gets the same pair.
    void signOnAs(const QString &user, const QString &password = QStringLiteral("caretide"));
    // The splash's second passes as soon as it shows.
    void splashPasses();

private:
    QTemporaryDir m_settingsDir;
    QByteArray m_runtimeDir; // XDG_RUNTIME_DIR before
    ModalDrivers &m_drivers;
    TestClockScope &m_clock;
};

} // namespace caretide::test
