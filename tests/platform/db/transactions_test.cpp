#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/EmbeddedProcedures.h"
#include "platform/db/SqliteFunctions.h"
#include "support/ProcedureContracts.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <vector>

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

// The embedded files keep rollback journals, so that a commit over several of them is whole: a reader
// then waits while another station's commit writes the files, and a commit waits for the readers. Neither
// may hold what the other waits for: a write outside a transaction takes every file's write lock before it
// reads any, and a procedure that reads in several statements takes all its read locks at once, in the
// order a commit takes its own. Each case makes the station wait, and while it waits, another commits.
TEST(Transactions, AStationThatWaitsHoldsNothingAnotherCommitNeeds)
{
    const test::ProcedureUseUnwatched unwatched; // a procedure of the test's own
    const QString readTwice = QStringLiteral("STATION..test_ReadHemodialysisThenStation");
    std::optional<EmbeddedProcedure> original = replaceEmbeddedProcedure(
        readTwice, EmbeddedProcedure{QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemo_Communication; "
                                                    "SELECT COUNT(*) AS Users FROM STATION..tbNurseUserRights"),
                                     {}});
    // Other programs on the same files, through SQLite itself.
    const auto rawOpen = [](const QString &folder, const char *file) {
        sqlite3 *handle = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(QDir(folder).filePath(QLatin1String(file))).constData(), &handle), SQLITE_OK);
        registerServerFunctions(handle);
        return handle;
    };
    const auto exec = [](sqlite3 *handle, const QByteArray &sql) {
        EXPECT_EQ(sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    };
    const struct Case {
        const char *name;
        // Takes the other station's locks; returns the commit to try while the station waits, which also
        // lets the station go on.
        std::function<std::function<bool()>(test::TestDatabase &, std::vector<sqlite3 *> &)> arrange;
        std::function<void(Connection &)> station;
    } cases[] = {
        {"a write outside a transaction, reading another file",
         [&](test::TestDatabase &db, std::vector<sqlite3 *> &handles) -> std::function<bool()> {
             // Another station's save, both files written, not yet committed.
             handles.push_back(rawOpen(db.folder(), "STATION.db"));
             const QByteArray attach = "ATTACH '" + QFile::encodeName(QDir(db.folder()).filePath(QStringLiteral("PATIENT_DATA.db"))) + "' AS P";
             exec(handles[0], attach);
             exec(handles[0], "BEGIN IMMEDIATE; UPDATE main.tbNurseUserRights SET UpdatedBy = 'W'; UPDATE P.tbPatient SET RoomID = RoomID");
             return [handle = handles[0]] { return sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK; };
         },
         [](Connection &cn) {
             cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL "
                                       "WHERE EXISTS (SELECT 1 FROM STATION..tbNurseUserRights)"));
         }},
        {"a procedure reading two files",
         [&](test::TestDatabase &db, std::vector<sqlite3 *> &handles) -> std::function<bool()> {
             // One program writes the later file and is about to commit; another is committing to the
             // earlier one.
             handles.push_back(rawOpen(db.folder(), "HEMODIALYSIS.db"));
             handles.push_back(rawOpen(db.folder(), "STATION.db"));
             exec(handles[0], "BEGIN IMMEDIATE; UPDATE tbHemo_Communication SET StationID = StationID");
             exec(handles[1], "BEGIN EXCLUSIVE");
             return [handles] {
                 const bool committed = sqlite3_exec(handles[0], "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
                 sqlite3_exec(handles[1], "ROLLBACK", nullptr, nullptr, nullptr);
                 return committed;
             };
         },
         [&](Connection &cn) { EXPECT_GT(cn.call(readTwice).value(0).toInt(), 0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestDatabase db;
        std::vector<sqlite3 *> handles;
        const std::function<bool()> commitMeanwhile = c.arrange(db, handles);
        std::optional<bool> committed;
        const WaitObserver windows = setWaitObserver([&](bool waiting) {
            if (waiting && !committed)
                committed = commitMeanwhile();
        });
        EXPECT_NO_THROW(c.station(db.connection()));
        setWaitObserver(windows);
        for (sqlite3 *handle : handles)
            sqlite3_close(handle);
        ASSERT_TRUE(committed.has_value()) << "the station did not wait";
        EXPECT_TRUE(*committed) << "the other commit waited for the waiting station";
    }
    replaceEmbeddedProcedure(readTwice, std::move(original));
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
