#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/EmbeddedProcedures.h"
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
    test::TestDatabase db;
    Connection &cn = db.connection();
    registerNativeProcedure(QStringLiteral("STATION..test_HalfDone"), [](Connection &c, const QVariantList &) {
        addDoctor(c, QStringLiteral("H1"));
        addDoctor(c, QStringLiteral("H1"));
        return Recordset();
    });
    EXPECT_THROW(cn.call(QStringLiteral("STATION..test_HalfDone")), DbError);
    EXPECT_EQ(doctorCount(cn), 3);
}

} // namespace
} // namespace caretide::db
