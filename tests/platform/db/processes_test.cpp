/*
 * Runs the test binary a second time as a child process so that two processes write into one
 * database folder at the same time. The parent passes the folder through CARETIDE_CHILD_DB and
 * runs only ChildWriter in the child. Each process then inserts 150 doctors, using the prefixes P
 * and C, and adds one bed to room 201 in the same transaction. Once the child exits with 0, the
 * parent checks that every row and every increment from both processes was kept.
 */
#include "platform/db/EmbeddedConnection.h"
#include "hospitaldb/HospitalDatabase.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace caretide::db {
namespace {

constexpr int RowsPerProcess = 150;

// Each row gets its own transaction, so the two processes interleave commit by commit, and a
// doctor's insert always commits together with its bed increment.
void writeDoctors(Connection &cn, const QString &prefix)
{
    for (int i = 0; i < RowsPerProcess; ++i) {
        Transaction t(cn);
        cn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Lastname) VALUES (?, 'Writer')"),
                   {QStringLiteral("%1%2").arg(prefix).arg(i)});
        // This is a read-then-write on one shared row: if one process's increment overwrote the
        // other's, the final Beds would fall short.
        cn.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET Beds = Beds + 1 WHERE RoomID = '201'"));
        t.commit();
    }
}

// Run by the test below in a second process: writes into the database named by the environment.
TEST(TwoProcesses, ChildWriter)
{
    const QString folder = qEnvironmentVariable("CARETIDE_CHILD_DB");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the second process of ShareOneDatabase";
    auto cn = hospitaldb::open(folder);
    cn->setCommandTimeout(30);
    writeDoctors(*cn, QStringLiteral("C"));
}

TEST(TwoProcesses, ShareOneDatabase)
{
    test::TestDatabase db;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CARETIDE_CHILD_DB"), db.folder());
    child.setProcessEnvironment(env);
    // The child is this same executable, and the filter runs only ChildWriter, which skips itself
    // whenever the variable is absent.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TwoProcesses.ChildWriter")});
    ASSERT_TRUE(child.waitForStarted());

    // The parent writes while the child runs, because waitForStarted only ensures that the child
    // has begun.
    writeDoctors(db.connection(), QStringLiteral("P"));
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    Connection &cn = db.connection();
    EXPECT_EQ(cn.execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoDoctor WHERE Lastname = 'Writer'")).value(0).toInt(),
              2 * RowsPerProcess);
    // All 300 transactions add a bed, so a room the test expects to start with 6 beds ends with
    // 306.
    EXPECT_EQ(cn.execute(QStringLiteral("SELECT Beds FROM BUILD_FILE..tbCoRoom WHERE RoomID = '201'")).value(0).toInt(),
              6 + 2 * RowsPerProcess);
}

} // namespace
} // namespace caretide::db
