#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/EmbeddedProcedures.h"
#include "support/ProcedureContracts.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide::db {
namespace {

int doctorCount(Connection &cn)
{
    return cn.execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoDoctor")).value(0).toInt();
}

void addDoctor(Connection &cn, const QString &id)
{
    cn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Lastname) VALUES (?, 'Test')"), {id});
}

TEST(Transactions, AFailureMidwayLeavesNothingWritten)
{
    test::TestDatabase db;
    Connection &cn = db.connection();
    const int before = doctorCount(cn);
    try {
        Transaction transaction(cn);
        addDoctor(cn, QStringLiteral("T1"));
        cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = '999' WHERE IDNum = '260001'"));
        addDoctor(cn, QStringLiteral("T1")); // duplicate key: fails here
        transaction.commit();
        FAIL() << "the duplicate must fail";
    } catch (const DbError &) {
    }
    EXPECT_EQ(doctorCount(cn), before);
    EXPECT_EQ(cn.execute(QStringLiteral("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = '260001'")).value(0).toString(),
              QStringLiteral("ICU-01"));
    EXPECT_EQ(cn.transactionDepth(), 0);
}

TEST(Transactions, CommittedWorkIsSeenByAnotherConnection)
{
    test::TestDatabase db;
    auto other = db.openAnother();
    {
        Transaction transaction(db.connection());
        addDoctor(db.connection(), QStringLiteral("T2"));
        EXPECT_EQ(doctorCount(*other), 3); // not yet
        transaction.commit();
    }
    EXPECT_EQ(doctorCount(*other), 4);
}

TEST(Transactions, InnerOnesAreSavepoints)
{
    test::TestDatabase db;
    Connection &cn = db.connection();
    {
        Transaction outer(cn);
        addDoctor(cn, QStringLiteral("O1"));
        {
            Transaction inner(cn);
            addDoctor(cn, QStringLiteral("I1"));
        } // rolled back alone
        outer.commit();
    }
    EXPECT_EQ(cn.execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoDoctor WHERE DoctorID IN ('O1', 'I1')")).value(0).toInt(), 1);
}

TEST(Transactions, AProcedureThatFailsHalfwayUndoesItself)
{
    const test::ProcedureUseUnwatched unwatched; // procedures of the test's own
    test::TestDatabase db;
    Connection &cn = db.connection();
    registerNativeProcedure(QStringLiteral("STATION..test_HalfDone"), 0, [](Connection &c, const QVariantList &) {
        addDoctor(c, QStringLiteral("H1"));
        addDoctor(c, QStringLiteral("H1"));
        return Recordset();
    });
    EXPECT_THROW(cn.call(QStringLiteral("STATION..test_HalfDone")), DbError);
    EXPECT_EQ(doctorCount(cn), 3);
}

// A procedure that only reads takes no write lock, so it never waits for another connection's write,
// whether it has one statement or several. One that writes waits, and when the wait runs out nothing of
// it is written and the failure is told in the nurse's words.
TEST(Transactions, OnlyAProcedureThatWritesWaitsForAnotherConnectionsWrite)
{
    const test::ProcedureUseUnwatched unwatched; // procedures of the test's own
    test::TestDatabase db;
    Connection &cn = db.connection();
    const QString count = QStringLiteral("SELECT COUNT(*) AS Doctors FROM BUILD_FILE..tbCoDoctor");
    const std::pair<QString, QString> procedures[] = {
        {QStringLiteral("STATION..test_ReadOnce"), count},
        {QStringLiteral("STATION..test_ReadTwice"), QStringLiteral("SELECT RoomID FROM BUILD_FILE..tbCoRoom; ") + count},
        {QStringLiteral("STATION..test_Write"),
         QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Lastname) VALUES (?1, 'Test'); ") + count},
    };
    std::vector<std::pair<QString, std::optional<EmbeddedProcedure>>> originals;
    for (const auto &[name, sql] : procedures)
        originals.emplace_back(name, replaceEmbeddedProcedure(name, EmbeddedProcedure{sql, {}}));

    cn.setCommandTimeout(1);
    auto other = db.openAnother();
    {
        Transaction theirs(*other);
        addDoctor(*other, QStringLiteral("W1"));
        EXPECT_EQ(cn.call(QStringLiteral("STATION..test_ReadOnce")).value(0).toInt(), 3);
        EXPECT_EQ(cn.call(QStringLiteral("STATION..test_ReadTwice")).value(0).toInt(), 3);
        try {
            cn.call(QStringLiteral("STATION..test_Write"), {QStringLiteral("T3")});
            ADD_FAILURE() << "the write must give up waiting";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.isLockConflict()) << e.serverText().toStdString();
            EXPECT_EQ(e.description(), LockConflictMessage);
        }
        EXPECT_EQ(cn.transactionDepth(), 0);
    }
    EXPECT_EQ(doctorCount(cn), 3);
    EXPECT_EQ(cn.call(QStringLiteral("STATION..test_Write"), {QStringLiteral("T3")}).value(0).toInt(), 4) << "once the way is clear";

    for (auto &[name, original] : originals)
        replaceEmbeddedProcedure(name, std::move(original));
}

} // namespace
} // namespace caretide::db
