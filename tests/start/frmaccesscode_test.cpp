#include "components/WardLogon/SignOn.h"
#include "platform/Error.h"
#include "platform/ProgramSettings.h"
#include "start/frmAccessCode.h"
#include "start/frmControlPanel.h"
#include "start/frmUserRights.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"
#include "support/SystemSettings.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace caretide {
namespace {

const QString refusal = QStringLiteral("Sorry, either you entered an invalid access code or you don't have access right.");

class AccessCode : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.signOn(QStringLiteral("9001"), QStringLiteral("MED2"));
        strStationID = QStringLiteral("MED2");
        // The windows behind the lock: note which one opened, and close it.
        for (const char *name : {"frmUserRights", "frmControlPanel"})
            drivers.on(QLatin1String(name), [this](forms::Form &f) {
                opened << f.name();
                f.Unload();
            });
    }

    // Types the code into the lock opened with the mode, as signed on from the department, and presses Enter.
    void enter(const QString &code, const QString &department, short mode)
    {
        objSignOn->PasswordDeptCode = department;
        lock.setMode(mode);
        lock.Show();
        test::typeInto(lock, QStringLiteral("txtAccessCode"), code);
        test::pressKey(lock, QStringLiteral("txtAccessCode"), Qt::Key_Return);
    }

    // The lock, with the default code, opens nothing: the machine's file is refused with a message that
    // names it and says why, and no value of the file is used.
    void expectMachineFileRefused(const QString &file, const char *says)
    {
        enter(QStringLiteral("TARNEK"), QStringLiteral("07"), 0);
        EXPECT_TRUE(opened.isEmpty());
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().prompt.contains(file)) << messages.last().prompt.toStdString();
        EXPECT_TRUE(messages.last().prompt.contains(QLatin1String(says))) << messages.last().prompt.toStdString();
        EXPECT_THROW(ProgramSettings::scrambleKey(), Error);
        lock.Unload();
    }

    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::ModalDrivers drivers;
    frmAccessCode &lock = frmAccessCode::instance();
    QStringList opened;
};

struct LockCase {
    const char *name;
    const char *typed;
    const char *department;
    short mode;
    const char *opens; // "" for nothing
    bool refused;
};
void PrintTo(const LockCase &c, std::ostream *os) { *os << c.name; }

class LockCases : public AccessCode, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockCases, OpensOnlyForTheCodeAndTheAdministratorsDepartment)
{
    const LockCase &c = GetParam();
    enter(QLatin1String(c.typed), QLatin1String(c.department), c.mode);
    if (QLatin1String(c.opens).isEmpty())
        EXPECT_TRUE(opened.isEmpty());
    else
        EXPECT_EQ(opened, QStringList{QLatin1String(c.opens)});
    if (c.refused) {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, refusal);
        EXPECT_EQ(messages.last().buttons, vbOKOnly + vbInformation);
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
        ASSERT_TRUE(lock.isLoaded());
        EXPECT_EQ(lock.txtAccessCode->Text(), QLatin1String(c.typed)); // kept for another try
    } else {
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_FALSE(lock.isLoaded());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockCases,
    ::testing::Values(LockCase{"RightsEditor", "TARNEK", "07", 0, "frmUserRights", false},
                      LockCase{"ControlPanelLowerCaseWithBlanks", "  tarnek ", "07", 1, "frmControlPanel", false},
                      LockCase{"OtherModeOpensNothing", "TARNEK", "07", 2, "", false},
                      LockCase{"WrongCode", "TARNEX", "07", 0, "", true},
                      LockCase{"RightCodeOtherDepartment", "TARNEK", "23", 1, "", true},
                      LockCase{"DepartmentIsComparedExactly", "TARNEK", "7", 0, "", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AccessCode, TheCodeIsMaskedApostrophesAreDroppedAndEscCloses)
{
    objSignOn->PasswordDeptCode = QStringLiteral("07");
    lock.Show();
    EXPECT_EQ(lock.txtAccessCode->echoMode(), QLineEdit::Password);
    test::typeInto(lock, QStringLiteral("txtAccessCode"), QStringLiteral("TAR'NEK"));
    EXPECT_EQ(lock.txtAccessCode->Text(), QStringLiteral("TARNEK"));
    test::pressKey(lock, QStringLiteral("txtAccessCode"), Qt::Key_Escape);
    EXPECT_FALSE(lock.isLoaded());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AccessCode, HostileTextsAreRefusedAndNeverShown)
{
    for (const test::HostileText &t : test::hostileTexts()) {
        SCOPED_TRACE(t.name);
        messages.clear();
        enter(t.text, QStringLiteral("07"), 0);
        EXPECT_EQ(messages.prompts(), QStringList{refusal});
        EXPECT_TRUE(lock.isLoaded());
        lock.Unload();
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AccessCode, TheCodeComesFromTheMachineSettingsFile)
{
    test::SystemSettingsFile machine;
    machine.set(QStringLiteral("Security/AdministratorAccessCode"), QStringLiteral("WARD7KEY"));

    enter(QStringLiteral("TARNEK"), QStringLiteral("07"), 1);
    EXPECT_EQ(messages.prompts(), QStringList{refusal});
    lock.Unload();
    enter(QStringLiteral("ward7key"), QStringLiteral("07"), 1);
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmControlPanel")});

    // A code written in lower case in the settings file is upper-cased too before the comparison.
    machine.set(QStringLiteral("Security/AdministratorAccessCode"), QStringLiteral("ward7key"));
    for (const char *typed : {"WARD7KEY", " Ward7Key "}) {
        opened.clear();
        enter(QLatin1String(typed), QStringLiteral("07"), 0);
        EXPECT_EQ(opened, QStringList{QStringLiteral("frmUserRights")}) << typed;
    }
}

// A nurse who writes the security values into her own settings file gains nothing: neither the lock nor
// F2 takes her department for the administrators', and sign-on keeps the hospital's scramble key.
TEST_F(AccessCode, AUsersOwnSettingsFileChangesNothing)
{
    QSettings own(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Caretide"), QStringLiteral("Caretide"));
    own.setValue(QStringLiteral("Security/AdministratorDepartmentCode"), QStringLiteral("23"));
    own.setValue(QStringLiteral("Security/AdministratorAccessCode"), QStringLiteral("x"));
    own.setValue(QStringLiteral("Security/PasswordScrambleKey"), QStringLiteral("MINE"));
    own.sync();
    const struct RemoveAfter {
        QString file;
        ~RemoveAfter() { QFile::remove(file); }
    } removeAfter{own.fileName()};

    for (const char *typed : {"x", "TARNEK"}) {
        messages.clear();
        enter(QLatin1String(typed), QStringLiteral("23"), 0);
        EXPECT_EQ(messages.prompts(), QStringList{refusal}) << typed;
        lock.Unload();
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(objSignOn->checkusersettings());
    EXPECT_EQ(ProgramSettings::scrambleKey(), QStringLiteral("QUINTAVELLOPS"));
    objSignOn->PasswordDeptCode = QStringLiteral("07");
    EXPECT_TRUE(objSignOn->checkusersettings());
}

// A machine file that others than its administrator may change, or that can't be read, is refused
// with a message that names it, and the lock opens for nobody, not even with the default code.
TEST_F(AccessCode, AMachineFileOthersMayChangeIsRefused)
{
    struct Case {
        const char *name;
        QFile::Permissions file;
        QFile::Permissions folder;
        unsigned ownerOffset; // 1: the file belongs to another user than the one the program trusts
        const char *says;
    };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions ownerFolder = owner | QFile::ExeOwner;
    const Case cases[] = {
        {"fileWritableByTheGroup", owner | QFile::ReadGroup | QFile::WriteGroup, ownerFolder, 0, "may be changed by others"},
        {"fileWritableByAll", owner | QFile::ReadOther | QFile::WriteOther, ownerFolder, 0, "may be changed by others"},
        {"folderWritableByAll", owner, ownerFolder | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther, 0,
         "may be changed by others"},
        {"anotherOwner", owner, ownerFolder, 1, "may be changed by others"},
        {"unreadable", QFile::WriteOwner, ownerFolder, 0, "can't be read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (QLatin1String(c.name) == QLatin1String("unreadable") && getuid() == 0)
            continue; // root reads any file
        test::SystemSettingsFile machine;
        machine.set(QStringLiteral("Security/AdministratorAccessCode"), QStringLiteral("TARNEK"));
        ASSERT_TRUE(QFile::setPermissions(machine.file(), c.file));
        ASSERT_TRUE(QFile::setPermissions(machine.folder(), c.folder));
        ProgramSettings::SystemLocation where = ProgramSettings::systemLocation();
        where.owner += c.ownerOffset;
        ProgramSettings::setSystemLocation(where);

        messages.clear();
        expectMachineFileRefused(machine.file(), c.says);
        QFile::setPermissions(machine.folder(), ownerFolder); // so that it can be removed
    }
}

// The file is judged by its real path: every folder from the root down to it, and every folder a link on
// the way leads through, must be the administrator's alone. A link that leads to nothing is refused
// like a bad file; only a file truly absent gives the defaults. The machine's folder lies at
// etc/xdg/Caretide below the test's own folder, which stands for the root.
TEST_F(AccessCode, TheMachineFileIsJudgedByItsRealPath)
{
    using Build = std::function<void(const QString &top, const QString &file)>;
    const auto link = [](const QString &target, const QString &at) { ASSERT_EQ(::symlink(QFile::encodeName(target), QFile::encodeName(at)), 0); };
    const auto writeCode = [](const QString &file) {
        test::SystemSettingsFile::write(file, QStringLiteral("Security/AdministratorAccessCode"), QStringLiteral("WARD7KEY"));
    };
    const QFile::Permissions everyone(0x7777); // read, write and search for all, as a user's own folder may be
    const auto openToAll = [&](const QString &folder) {
        test::SystemSettingsFile::makeFolder(folder);
        ASSERT_TRUE(QFile::setPermissions(folder, everyone));
    };
    struct Case {
        const char *name;
        Build build;
        const char *opensWith; // the code the lock opens with, or nullptr: the file is refused ...
        const char *says;      // ... with this
    };
    const Case cases[] = {
        {"a chain of links through a folder others may write",
         [&](const QString &top, const QString &file) {
             writeCode(top + QStringLiteral("/opt/caretide/Caretide.ini"));
             openToAll(top + QStringLiteral("/home/nurse"));
             link(top + QStringLiteral("/opt/caretide/Caretide.ini"), top + QStringLiteral("/home/nurse/hop"));
             link(top + QStringLiteral("/home/nurse/hop"), file);
         },
         nullptr, "may be changed by others"},
        {"a folder above the machine's folder others may write",
         [&](const QString &top, const QString &file) {
             writeCode(file);
             ASSERT_TRUE(QFile::setPermissions(top + QStringLiteral("/etc"), everyone));
         },
         nullptr, "may be changed by others"},
        {"a link that leads to nothing", [&](const QString &top, const QString &file) { link(top + QStringLiteral("/gone.ini"), file); },
         nullptr, "leads to nothing"},
        {"the machine's folder a link that leads to nothing",
         [&](const QString &top, const QString &) {
             const QString folder = top + QStringLiteral("/etc/xdg/Caretide");
             ASSERT_TRUE(QDir(folder).removeRecursively());
             link(top + QStringLiteral("/gone"), folder);
         },
         nullptr, "leads to nothing"},
        {"links that go round", [&](const QString &, const QString &file) { link(file, file); }, nullptr, "round in a circle"},
        // What is not a plain file is refused before it is opened: a pipe would hold the reader forever.
        {"a pipe in the file's place", [](const QString &, const QString &file) { ASSERT_EQ(::mkfifo(QFile::encodeName(file), 0644), 0); },
         nullptr, "not a regular file"},
        {"a folder in the file's place", [](const QString &, const QString &file) { test::SystemSettingsFile::makeFolder(file); }, nullptr,
         "not a regular file"},
        {"a malformed file",
         [](const QString &, const QString &file) {
             QFile ini(file);
             ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
             ini.write("[Security\nAdministratorAccessCode=WARD7KEY\n");
             ini.close();
             ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
         },
         nullptr, "malformed"},
        {"a chain of links through the administrator's folders",
         [&](const QString &top, const QString &file) {
             writeCode(top + QStringLiteral("/opt/caretide/Caretide.ini"));
             link(QStringLiteral("../opt/caretide/Caretide.ini"), top + QStringLiteral("/opt/hop"));
             link(top + QStringLiteral("/opt/hop"), file);
         },
         "WARD7KEY", ""},
        {"the machine's folder a link to the administrator's folder",
         [&](const QString &top, const QString &) {
             writeCode(top + QStringLiteral("/opt/caretide/Caretide.ini"));
             const QString folder = top + QStringLiteral("/etc/xdg/Caretide");
             ASSERT_TRUE(QDir(folder).removeRecursively());
             link(top + QStringLiteral("/opt/caretide"), folder);
         },
         "WARD7KEY", ""},
        {"no file", [](const QString &, const QString &) {}, "TARNEK", ""},
        {"no machine's folder",
         [](const QString &top, const QString &) { ASSERT_TRUE(QDir(top + QStringLiteral("/etc/xdg")).removeRecursively()); },
         "TARNEK", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::SystemSettingsFile machine(QStringLiteral("etc/xdg/Caretide"));
        c.build(machine.top(), machine.file());
        messages.clear();
        opened.clear();
        if (c.opensWith) {
            enter(QLatin1String(c.opensWith), QStringLiteral("07"), 0);
            EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
            EXPECT_EQ(opened, QStringList{QStringLiteral("frmUserRights")});
            continue;
        }
        expectMachineFileRefused(machine.file(), c.says);
    }
}

} // namespace
} // namespace caretide
