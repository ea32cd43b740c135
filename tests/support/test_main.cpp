// The main() of every test program: Qt needs an application object before any window or timer, and
// tests run without a display.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/ProgramFolder.h"
#include "platform/ProgramState.h"
#include "platform/Sound.h"
#include "platform/forms/Form.h"
#include "platform/forms/ModalSeam.h"
#include "support/FormTesting.h"
#include "support/ProcedureContracts.h"
#include "support/SystemSettings.h"
#include <unistd.h>

namespace {

// Each test starts as the program does, whatever the tests before it left behind: no window object
// (so no value a window keeps across unloads) and every module's program-wide values as at start. This
// is the one place that resets them; a fixture only sets up what its case needs.
// No test waits for a user: a modal window without a driver is closed and fails the test that showed it
// (reported before the test's result is printed), in every test, with or without drivers of its own.
class FreshProgramForEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        caretide::forms::Forms::releaseAll();
        caretide::resetProgramState();
        caretide::forms::ModalSeam::clear();
        caretide::forms::ModalSeam::clearProblems();
        caretide::forms::ModalSeam::setTestMode(true);
    }
    void OnTestEnd(const ::testing::TestInfo &) override { caretide::test::reportModalProblems(); }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QStringLiteral("/tmp/caretide-test-runtime-%1").arg(getuid());
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    // Settings and data folders of the test user, never the real ones.
    QStandardPaths::setTestModeEnabled(true);
    caretide::ProgramSettings::setSystemLocation(caretide::test::noSystemSettings());
    QApplication app(argc, argv);
    // The program's folder is the build's, where the report templates are installed.
    caretide::setProgramFolder(QStringLiteral(CARETIDE_BIN_DIR));
    // The alarms ring nowhere: a sound device's thread can hold a test process past its end.
    caretide::watchSoundFiles([](const QString &) {});
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramForEachTest);
    // Every procedure call and every read of a procedure's result, in every test, keeps to the hospital's
    // procedures.
    caretide::test::watchProcedureUse();
    const int result = RUN_ALL_TESTS();
    // Windows go before the application object, as in the program.
    caretide::forms::Forms::releaseAll();
    return result;
}
