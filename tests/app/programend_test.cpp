// How the program ends when something outside it ends it. Each road is taken for real against a process
// of its own: the program waiting at its sign-on, signed on with its patient list open over the main
// window (two modal loops on the stack) and a transaction begun, signed on and waiting for a lock another
// station holds, or making the demo hospital at its first start; and the database tool making the demo.
// The process must exit on its own, with the status the road gives, say why, and leave nothing of the
// transaction or of the demo written; from a lock wait or the demo's making, within seconds.
#include "hospitaldb/HospitalDatabase.h"
#include "platform/Error.h"
#include "platform/ProgramEnd.h"
#include "platform/forms/Form.h"
#include "platform/forms/ModalSeam.h"
#include "start/RunProgram.h"
#include "start/modStart.h"
#include "platform/db/EmbeddedConnection.h"
#include "support/FormTesting.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <optional>
#include <gtest/gtest.h>

namespace caretide {
namespace {

// What the signed-on child writes inside its transaction, and what must not stay written.
const QString HalfWritten = QStringLiteral("HALFWRIT");

const char ChildVariable[] = "CARETIDE_PROGRAM_END_CHILD";
// Set for the child that ends itself the way a library underneath may: exit() from inside its loops.
const char ExitVariable[] = "CARETIDE_PROGRAM_END_EXIT";
// Set for the child that, once the parent holds a write lock, saves and waits for it.
const char LockWaitVariable[] = "CARETIDE_PROGRAM_END_LOCK_WAIT";
// The file of the child whose work a stop's clean-up takes away.
const char LostFileVariable[] = "CARETIDE_PROGRAM_END_LOST_FILE";

// The child: the program signed on to the database the parent names, its sign-on and splash driven, every
// other window running its own event loop as in the program. Once the patient list shows, it begins a
// transaction, writes, and says so; then it waits for the parent to end it.
TEST(ProgramEndChild, SignedOnInATransaction)
{
    if (qEnvironmentVariableIsEmpty(ChildVariable))
        GTEST_SKIP() << "runs only as the child of ProgramEnd";
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Caretide"), QStringLiteral("WardLogon"))
        .setValue(QStringLiteral("Connection/Folder"), qEnvironmentVariable(ChildVariable));
    forms::ModalSeam::setTestMode(false);
    forms::ModalSeam::setDriver(QStringLiteral("frmSignOn"), [](forms::Form &f) {
        test::typeInto(f, QStringLiteral("txtUserID"), QStringLiteral("1001"));
        test::typeInto(f, QStringLiteral("txtPassword"), QStringLiteral("caretide"));
        test::click(f, QStringLiteral("cmdOK"));
    });
    forms::ModalSeam::setDriver(QStringLiteral("frmSplash"), [](forms::Form &f) { f.Unload(); });
    forms::ModalSeam::setDriver(QStringLiteral("frmPatientList"), [](forms::Form &) {
        db::Connection &cn = sharedConnection();
        if (!qEnvironmentVariableIsEmpty(LockWaitVariable)) {
            // A save, as the program's own begin with the write lock, once the parent holds it.
            cn.setCommandTimeout(120);
            QTextStream(stdout) << "ready" << Qt::endl;
            QTextStream(stdin).readLine();
            QTextStream(stdout) << "waiting for the lock" << Qt::endl;
            db::Transaction save(cn);
            cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, '1')"), {HalfWritten});
            save.commit();
            QEventLoop().exec(); // the stop is acted on between events, had it waited for the lock's end
            return;
        }
        cn.beginTransaction();
        cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, '1')"), {HalfWritten});
        QTextStream(stdout) << "in a transaction" << Qt::endl;
        if (!qEnvironmentVariableIsEmpty(ExitVariable))
            QTimer::singleShot(0, [] { std::exit(3); });
        QEventLoop().exec(); // as the list's own loop would, until the program is ended from outside
    });
    runProgram(*qApp);
    ADD_FAILURE() << "the program returned instead of being ended";
}

// The child: a tool's work, cut short by a stop, whose clean-up runs on the thread that ends the program.
// The clean-up takes the work's file away first and then takes its time, as the removal of a large
// half-made folder does; the work meanwhile finds its file gone and fails, and would say so and exit
// with its own status, were it not made to wait for the end the other thread is bringing.
TEST(ProgramEndChild, WorkThatLosesItsFile)
{
    if (qEnvironmentVariableIsEmpty(LostFileVariable))
        GTEST_SKIP() << "runs only as the child of ProgramEnd";
    const QString file = qEnvironmentVariable(LostFileVariable);
    endOnOutsideRequests({}, RequestedStop::LeavesUnfinished);
    int status = 0;
    try {
        const StoppableWork work([file] {
            QFile::remove(file);
            QThread::sleep(2);
        });
        QTextStream(stdout) << "working" << Qt::endl;
        while (QFile::exists(file))
            QThread::msleep(5);
        throw Error(75, QStringLiteral("The work's file is gone."));
    } catch (const Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        status = 1;
    }
    programEndedNormally();
    std::exit(status);
}

enum class Road { Terminate, Interrupt, HangUp, DisplayLost, LibraryExit };
enum class Where { WaitingAtSignOn, SignedOnInATransaction, WaitingForALock, MakingTheDemo, TheToolMakingTheDemo };

struct Case {
    const char *name;
    Road road;
    Where where;
    int status;
};

const Case Cases[] = {
    {"SIGTERMAtTheSignOn", Road::Terminate, Where::WaitingAtSignOn, 0},
    {"DisplayLostAtTheSignOn", Road::DisplayLost, Where::WaitingAtSignOn, 1},
    {"SIGTERMInATransaction", Road::Terminate, Where::SignedOnInATransaction, 0},
    {"SIGINTInATransaction", Road::Interrupt, Where::SignedOnInATransaction, 0},
    {"SIGHUPInATransaction", Road::HangUp, Where::SignedOnInATransaction, 1},
    {"DisplayLostInATransaction", Road::DisplayLost, Where::SignedOnInATransaction, 1},
    {"ALibrarysExitInATransaction", Road::LibraryExit, Where::SignedOnInATransaction, 1},
    {"SIGTERMInALockWait", Road::Terminate, Where::WaitingForALock, 0},
    {"SIGHUPInALockWait", Road::HangUp, Where::WaitingForALock, 1},
    {"DisplayLostInALockWait", Road::DisplayLost, Where::WaitingForALock, 1},
    {"SIGTERMWhileMakingTheDemo", Road::Terminate, Where::MakingTheDemo, 0},
    {"DisplayLostWhileMakingTheDemo", Road::DisplayLost, Where::MakingTheDemo, 1},
    // The database tool stopped before it finished: its work was not done, so "create ... && next" must
    // not go on; it ends as the shell reports the signal.
    {"SIGTERMWhileTheToolMakesTheDemo", Road::Terminate, Where::TheToolMakingTheDemo, 128 + SIGTERM},
    {"SIGINTWhileTheToolMakesTheDemo", Road::Interrupt, Where::TheToolMakingTheDemo, 128 + SIGINT},
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// Reads a process's output until it holds `expected`, or the process ends, or a minute passes.
QByteArray readUntil(QProcess &process, const QByteArray &expected)
{
    QByteArray said;
    while (!said.contains(expected)) {
        said += process.readAllStandardOutput();
        if (said.contains(expected) || !process.waitForReadyRead(60000))
            break;
    }
    return said;
}

// A display of the test's own, so that losing it ends nothing else.
class OwnDisplay {
public:
    OwnDisplay()
    {
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x1024x24")});
        m_number = readUntil(m_server, "\n").trimmed();
    }
    ~OwnDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }
    QString name() const { return m_number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(m_number); }
    void lose()
    {
        m_server.kill();
        m_server.waitForFinished();
    }

private:
    QProcess m_server;
    QByteArray m_number;
};

class ProgramEnd : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramEnd, ExitsCleanlyAndWritesNothingHalf)
{
    const Case &c = GetParam();
    test::TestDatabase db;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    std::unique_ptr<OwnDisplay> display;
    if (c.road == Road::DisplayLost) {
        display = std::make_unique<OwnDisplay>();
        ASSERT_FALSE(display->name().isEmpty()) << "Xvfb did not start";
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display->name());
    }
    QProcess program;
    const QString demo = QDir(home.path()).filePath(QStringLiteral("data/Caretide/hospital-demo"));
    if (c.where == Where::WaitingAtSignOn || c.where == Where::MakingTheDemo) {
        // The program itself, its sign-on settings pointing at the test's database, or at none: then it
        // makes the demo hospital in its data folder first.
        const QString config = QDir(home.path()).filePath(QStringLiteral("config"));
        QSettings ini(QDir(config).filePath(QStringLiteral("Caretide/WardLogon.ini")), QSettings::IniFormat);
        if (c.where == Where::WaitingAtSignOn)
            ini.setValue(QStringLiteral("Connection/Folder"), db.folder());
        else
            ini.setValue(QStringLiteral("Connection/Backend"), QStringLiteral("embedded"));
        ini.sync();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home.path()).filePath(QStringLiteral("data")));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(CARETIDE_BIN_DIR "/caretide"));
    } else if (c.where == Where::TheToolMakingTheDemo) {
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(CARETIDE_BIN_DIR "/caretide-hospitaldb"), {QStringLiteral("create"), QStringLiteral("demo"), demo});
    } else {
        env.insert(QLatin1String(ChildVariable), db.folder());
        if (c.road == Road::LibraryExit)
            env.insert(QLatin1String(ExitVariable), QStringLiteral("1"));
        if (c.where == Where::WaitingForALock)
            env.insert(QLatin1String(LockWaitVariable), QStringLiteral("1"));
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProgramEndChild.*")});
    }
    std::optional<db::Transaction> held; // the other station's write, for as long as the child may wait
    if (c.where == Where::WaitingForALock) {
        const QByteArray ready = readUntil(program, "ready");
        ASSERT_TRUE(ready.contains("ready")) << ready.toStdString() << program.readAllStandardError().toStdString();
        held.emplace(db.connection());
        program.write("go\n");
    }
    if (c.where == Where::TheToolMakingTheDemo) {
        // The tool says nothing until it is done: it is making the demo once its unfinished folder is there.
        const QDir parent(QFileInfo(demo).path());
        for (int i = 0; i < 600 && parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty(); ++i)
            QThread::msleep(100);
        ASSERT_FALSE(parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << program.readAllStandardError().toStdString();
    } else {
        const QByteArray waiting = c.where == Where::WaitingAtSignOn   ? "waiting for a user to sign on"
                                   : c.where == Where::WaitingForALock ? "waiting for the lock"
                                   : c.where == Where::MakingTheDemo   ? "Creating the demo hospital database"
                                                                       : "in a transaction";
        const QByteArray said = readUntil(program, waiting);
        ASSERT_TRUE(said.contains(waiting)) << said.toStdString() << program.readAllStandardError().toStdString();
    }
    const bool making = c.where == Where::MakingTheDemo || c.where == Where::TheToolMakingTheDemo;
    if (c.where == Where::WaitingForALock || making)
        QThread::msleep(500); // well into the wait, or the making

    switch (c.road) {
    case Road::Terminate: ::kill(static_cast<pid_t>(program.processId()), SIGTERM); break;
    case Road::Interrupt: ::kill(static_cast<pid_t>(program.processId()), SIGINT); break;
    case Road::HangUp: ::kill(static_cast<pid_t>(program.processId()), SIGHUP); break;
    case Road::DisplayLost: display->lose(); break;
    case Road::LibraryExit: break; // the child's own doing
    }
    // From a lock wait or the demo's making, within seconds: long before the wait or the making ends.
    const bool ended = program.waitForFinished(c.where == Where::WaitingForALock || making ? 10000 : 60000);
    if (!ended)
        program.kill();
    held.reset();
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    ASSERT_TRUE(ended) << "still running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString(); // no crash, no signal's death
    EXPECT_EQ(program.exitCode(), c.status) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Caretide ends: "))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("Sanitizer"))) << errors.toStdString();
    EXPECT_EQ(db.connection()
                  .execute(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {HalfWritten})
                  .value(0)
                  .toInt(),
              0);
    // Nothing of a demo half made: neither the folder nor what it was made in.
    EXPECT_EQ(QDir(QFileInfo(demo).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Roads, ProgramEnd, ::testing::ValuesIn(Cases), [](const auto &info) { return std::string(info.param.name); });

// A stop while a thread's work loses its files to the clean-up the stopping thread runs: the tool ends
// as the stop says (143 for SIGTERM), and tells nothing but why it ends; the work's failure is no error
// of its own.
TEST(ProgramEndWhileWorkFails, EndsAsTheStopSaysAndTellsNoErrorOfTheWork)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("work"));
    QFile(file).open(QIODevice::WriteOnly);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(LostFileVariable), file);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProgramEndChild.WorkThatLosesItsFile")});
    const QByteArray said = readUntil(child, "working");
    ASSERT_TRUE(said.contains("working")) << said.toStdString() << child.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    const bool ended = child.waitForFinished(20000);
    if (!ended)
        child.kill();
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    ASSERT_TRUE(ended) << "still running";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(child.exitCode(), 128 + SIGTERM) << errors.toStdString();
    EXPECT_EQ(errors.trimmed(), QStringLiteral("Caretide ends: it was asked to stop (SIGTERM). What was not saved is not written."));
    EXPECT_FALSE(QFile::exists(file));
}

// A build killed outright (SIGKILL: nothing of it runs any more) leaves its unfinished folder beside the
// target; the next build into that target removes it, and whatever else builds that no longer run left
// there (one of an earlier Caretide, named without its process), but never the folder of a build still
// under way (one named after a process that runs: this one).
TEST(KilledBuild, TheNextBuildIntoItsTargetRemovesWhatItLeft)
{
    QTemporaryDir home;
    const QDir parent(home.path());
    const QString target = parent.filePath(QStringLiteral("hospital-demo"));
    QProcess tool;
    tool.start(QStringLiteral(CARETIDE_BIN_DIR "/caretide-hospitaldb"), {QStringLiteral("create"), QStringLiteral("demo"), target});
    const auto beside = [&] { return parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name); };
    for (int i = 0; i < 600 && beside().isEmpty(); ++i)
        QThread::msleep(100);
    QThread::msleep(300); // well into the making
    ::kill(static_cast<pid_t>(tool.processId()), SIGKILL);
    ASSERT_TRUE(tool.waitForFinished(10000));
    const QStringList left = beside();
    ASSERT_EQ(left.size(), 1) << left.join(u' ').toStdString() << tool.readAllStandardError().toStdString();
    EXPECT_TRUE(left.front().startsWith(QStringLiteral(".hospital-demo.building-"))) << left.front().toStdString();

    const QString underWay = QStringLiteral(".hospital-demo.building-%1-0badcafe").arg(QCoreApplication::applicationPid());
    const QString earlier = QStringLiteral(".hospital-demo.building-1a2b3c4d.gone");
    for (const QString &name : {underWay, earlier}) {
        ASSERT_TRUE(parent.mkpath(name));
        QFile(parent.filePath(name + QStringLiteral("/STATION.db"))).open(QIODevice::WriteOnly);
    }
    hospitaldb::create(target, hospitaldb::Scale::Test);
    EXPECT_EQ(beside(), QStringList({underWay, QStringLiteral("hospital-demo")}));
    EXPECT_EQ(hospitaldb::inspect(target).scale, QStringLiteral("test"));
}

} // namespace
} // namespace caretide
