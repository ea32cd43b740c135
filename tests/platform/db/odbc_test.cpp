#include "platform/db/DbError.h"
#include "platform/db/OdbcConnection.h"
#include "support/HostileText.h"
#include "support/ProcedureContracts.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

namespace caretide::db {
namespace {

// Registers the drivers of these tests in a private odbcinst.ini, so that nothing of the machine's own
// ODBC set-up is touched. The driver manager reads ODBCSYSINI once per process: one file serves every test.
void registerTestDrivers()
{
    static QTemporaryDir dir;
    static const bool registered = [] {
        QFile ini(QDir(dir.path()).filePath(QStringLiteral("odbcinst.ini")));
        if (!dir.isValid() || !ini.open(QIODevice::WriteOnly))
            return false;
        ini.write("[SQLite3]\nDriver=libsqlite3odbc.so\n"
                  "[CaretideTest]\nDriver=" CARETIDE_TEST_ODBC_DRIVER "\n");
        ini.close();
        qputenv("ODBCSYSINI", QFile::encodeName(dir.path()));
        return true;
    }();
    ASSERT_TRUE(registered);
}

// The ODBC road, driven end to end through Debian's SQLite ODBC driver.
class OdbcRoad : public ::testing::Test {
protected:
    virtual QString driver() const { return QStringLiteral("SQLite3"); }

    void SetUp() override
    {
        registerTestDrivers();
        ASSERT_TRUE(m_dir.isValid());
        m_file = QDir(m_dir.path()).filePath(QStringLiteral("odbc.db"));
        m_connection = openAnother();
        m_connection->execute(QStringLiteral("CREATE TABLE tbNote (ID INTEGER PRIMARY KEY, Note VARCHAR(4000), Remark VARCHAR(20))"));
    }

    // A connection to the same file; it waits 20 ms for another connection's lock (Timeout, in ms).
    std::unique_ptr<OdbcConnection> openAnother() const
    {
        return OdbcConnection::open(QStringLiteral("DRIVER={%1};Database=%2;Timeout=20").arg(driver(), m_file));
    }

    int noteCount() { return m_connection->execute(QStringLiteral("SELECT COUNT(*) FROM tbNote")).value(0).toInt(); }
    static QString notes(Connection &cn, const QString &note)
    {
        return cn.execute(QStringLiteral("SELECT COUNT(*) FROM tbNote WHERE Note = ?"), {note}).value(0).toString();
    }

    const test::ProcedureUseUnwatched m_unwatched; // the driver's own procedures, not the hospital's
    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<OdbcConnection> m_connection;
};

TEST_F(OdbcRoad, ParametersCarryHostileTextAndNull)
{
    int id = 0;
    for (const auto &hostile : test::hostileTexts())
        m_connection->execute(QStringLiteral("INSERT INTO tbNote (ID, Note, Remark) VALUES (?, ?, ?)"), {++id, hostile.text, QVariant()});
    const Recordset rs = m_connection->execute(QStringLiteral("SELECT Note, Remark FROM tbNote ORDER BY ID"));
    ASSERT_EQ(rs.recordCount(), static_cast<int>(test::hostileTexts().size()));
    for (int i = 0; i < rs.recordCount(); ++i) {
        EXPECT_EQ(rs.at(i, 0).toString(), test::hostileTexts()[static_cast<size_t>(i)].text) << test::hostileTexts()[static_cast<size_t>(i)].name;
        EXPECT_TRUE(rs.at(i, 1).isNull());
    }
}

TEST_F(OdbcRoad, TransactionsCommitAndRollBack)
{
    {
        Transaction t(*m_connection);
        m_connection->execute(QStringLiteral("INSERT INTO tbNote (ID, Note) VALUES (1, 'kept')"));
        t.commit();
    }
    try {
        Transaction t(*m_connection);
        m_connection->execute(QStringLiteral("INSERT INTO tbNote (ID, Note) VALUES (2, 'lost')"));
        m_connection->execute(QStringLiteral("INSERT INTO tbNote (ID, Note) VALUES (1, 'duplicate')"));
        t.commit();
        FAIL() << "the duplicate key must fail";
    } catch (const DbError &) {
    }
    EXPECT_EQ(noteCount(), 1);
}

// Another connection reads in a transaction of its own, so the commit, which must wait for its read
// lock, fails. The commit's transaction is rolled back at once and the connection is back in
// autocommit: the next single write is committed on its own, and the save tried again is written once.
TEST_F(OdbcRoad, AFailedCommitRollsBackAndTheNextWritesStandAlone)
{
    auto other = openAnother();
    {
        Transaction reading(*other);
        EXPECT_EQ(notes(*other, QStringLiteral("save")), QStringLiteral("0"));
        Transaction save(*m_connection);
        m_connection->execute(QStringLiteral("INSERT INTO tbNote (Note) VALUES ('save')"));
        EXPECT_THROW(save.commit(), DbError);
        EXPECT_EQ(m_connection->transactionDepth(), 0);
        reading.commit();
    }

    m_connection->execute(QStringLiteral("INSERT INTO tbNote (Note) VALUES ('single')"));
    EXPECT_EQ(notes(*other, QStringLiteral("single")), QStringLiteral("1")) << "committed on its own";
    EXPECT_EQ(notes(*other, QStringLiteral("save")), QStringLiteral("0")) << "the failed save was rolled back";

    {
        Transaction retry(*m_connection);
        m_connection->execute(QStringLiteral("INSERT INTO tbNote (Note) VALUES ('save')"));
        retry.commit();
    }
    EXPECT_EQ(notes(*other, QStringLiteral("save")), QStringLiteral("1"));
}

TEST_F(OdbcRoad, ErrorsAreReportedNotSwallowed)
{
    EXPECT_THROW(m_connection->execute(QStringLiteral("SELECT * FROM tbMissing")), DbError);
}

// The same road through the tests' own driver (tests/support/odbcdriver), which answers as SQL Server
// does: a batch returns one result per statement, and a statement shows the time-out it carried.
class ServerLikeOdbc : public OdbcRoad {
protected:
    QString driver() const override { return QStringLiteral("CaretideTest"); }

    void SetUp() override
    {
        OdbcRoad::SetUp();
        // Stands for a procedure that raises an error after its first statements; created beside the
        // ODBC connection because a trigger's body is itself a batch.
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(m_file).constData(), &db), SQLITE_OK);
        const int created = sqlite3_exec(db,
                                         "CREATE TRIGGER tbNoteRefused BEFORE INSERT ON tbNote WHEN NEW.Remark = 'refused' "
                                         "BEGIN SELECT RAISE(ABORT, 'The dose was given at another terminal.'); END",
                                         nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(created, SQLITE_OK);
    }
};

TEST_F(ServerLikeOdbc, EveryResultOfABatchIsRead)
{
    const Recordset rs = m_connection->execute(
        QStringLiteral("INSERT INTO tbNote (ID, Note) VALUES (1, 'a'); INSERT INTO tbNote (ID, Note) VALUES (2, 'b'); "
                       "SELECT COUNT(*) FROM tbNote"));
    EXPECT_EQ(rs.value(0).toInt(), 2);
}

// A procedure's answer is its first result set, as the hospital's procedures are read: the row count
// before it is skipped and the result sets after it are drained, their errors raised.
TEST_F(ServerLikeOdbc, AProcedureAnswersWithItsFirstResultSet)
{
    m_connection->execute(QStringLiteral("INSERT INTO tbNote (ID, Note) VALUES (1, 'a'); INSERT INTO tbNote (ID, Note) VALUES (2, 'b')"));
    const Recordset notes = m_connection->call(QStringLiteral("NotesTwice"));
    EXPECT_EQ(notes.fields().join(u','), QStringLiteral("ID,Note"));
    ASSERT_EQ(notes.recordCount(), 2);
    EXPECT_EQ(notes.at(1, 1).toString(), QStringLiteral("b"));

    try {
        m_connection->call(QStringLiteral("NotesRefused"));
        ADD_FAILURE() << "the error after the first result set must raise";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("The dose was given at another terminal."))) << e.what();
    }
    EXPECT_EQ(noteCount(), 2);
}

TEST_F(ServerLikeOdbc, AnErrorAfterTheFirstResultIsRaisedAndRollsBack)
{
    const struct {
        const char *name;
        QString batch;
    } cases[] = {
        {"after a write", QStringLiteral("INSERT INTO tbNote (ID, Note) VALUES (1, 'given'); "
                                         "INSERT INTO tbNote (ID, Note, Remark) VALUES (2, 'again', 'refused')")},
        {"after rows", QStringLiteral("SELECT ID, Note FROM tbNote; INSERT INTO tbNote (ID, Note, Remark) VALUES (2, 'again', 'refused')")},
        {"after two writes", QStringLiteral("INSERT INTO tbNote (ID, Note) VALUES (1, 'given'); UPDATE tbNote SET Note = 'changed'; "
                                            "INSERT INTO tbNote (ID, Note, Remark) VALUES (2, 'again', 'refused')")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Transaction transaction(*m_connection);
            m_connection->execute(c.batch);
            transaction.commit();
            ADD_FAILURE() << "the refused statement must raise";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.description().contains(QStringLiteral("The dose was given at another terminal."))) << e.what();
        }
        EXPECT_EQ(noteCount(), 0);
        EXPECT_EQ(m_connection->transactionDepth(), 0);
    }
}

TEST_F(ServerLikeOdbc, EveryStatementCarriesTheCommandTimeout)
{
    const struct {
        const char *name;
        std::function<Recordset(Connection &)> run;
    } cases[] = {
        {"a statement", [](Connection &cn) { return cn.execute(QStringLiteral("SELECT @@QUERY_TIMEOUT")); }},
        {"a statement with parameters",
         [](Connection &cn) { return cn.execute(QStringLiteral("SELECT @@QUERY_TIMEOUT WHERE ? = 'x'"), {QStringLiteral("x")}); }},
        {"a batch's last statement",
         [](Connection &cn) { return cn.execute(QStringLiteral("UPDATE tbNote SET Note = 'x'; SELECT @@QUERY_TIMEOUT")); }},
        {"a procedure call", [](Connection &cn) { return cn.call(QStringLiteral("QueryTimeout")); }},
        {"a statement in a transaction",
         [](Connection &cn) {
             Transaction transaction(cn);
             Recordset rs = cn.execute(QStringLiteral("SELECT @@QUERY_TIMEOUT"));
             transaction.commit();
             return rs;
         }},
    };
    const auto expectEveryCarries = [&](int seconds) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << seconds << " s");
            EXPECT_EQ(c.run(*m_connection).value(0).toInt(), seconds);
        }
    };
    expectEveryCarries(30); // the connection's default
    m_connection->setCommandTimeout(7);
    expectEveryCarries(7);
}

// A commit that the server answers with a message (SQL_SUCCESS_WITH_INFO) is a commit.
TEST_F(ServerLikeOdbc, ACommitWithInformationIsACommit)
{
    auto other = openAnother();
    {
        Transaction save(*m_connection);
        m_connection->execute(QStringLiteral("INSERT INTO tbNote (Note) VALUES ('save')"));
        m_connection->execute(QStringLiteral("EXEC CommitWithInfo"));
        EXPECT_NO_THROW(save.commit());
    }
    EXPECT_EQ(m_connection->transactionDepth(), 0);
    m_connection->execute(QStringLiteral("INSERT INTO tbNote (Note) VALUES ('single')"));
    EXPECT_EQ(notes(*other, QStringLiteral("save")), QStringLiteral("1"));
    EXPECT_EQ(notes(*other, QStringLiteral("single")), QStringLiteral("1")) << "autocommit is back";
}

// A wait for another connection that ends in an error reaches the nurse as one plain sentence, with the
// server's own words kept for the log; any other failure keeps the server's description.
TEST_F(ServerLikeOdbc, AWaitThatEndsInAnErrorIsToldInTheNursesWords)
{
    const struct {
        const char *call;
        long number;
        const char *serverSays;
    } cases[] = {
        {"EXEC Deadlock", 1205, "chosen as the deadlock victim"},
        {"EXEC LockTimeout", 1222, "Lock request time out period exceeded."},
        {"EXEC TimeoutExpired", 0, "Query timeout expired"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.call);
        try {
            Transaction save(*m_connection);
            m_connection->execute(QStringLiteral("INSERT INTO tbNote (Note) VALUES ('save')"));
            m_connection->execute(QLatin1String(c.call));
            save.commit();
            ADD_FAILURE() << "the call must fail";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.isLockConflict());
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.statedAs(QStringLiteral("Run-time error '%1': %2")), LockConflictMessage);
            EXPECT_TRUE(e.serverText().contains(QLatin1String(c.serverSays))) << e.serverText().toStdString();
        }
        EXPECT_EQ(noteCount(), 0);
    }
    try {
        m_connection->execute(QStringLiteral("SELECT * FROM tbMissing"));
        ADD_FAILURE() << "the statement must fail";
    } catch (const DbError &e) {
        EXPECT_FALSE(e.isLockConflict());
        EXPECT_TRUE(e.description().contains(QStringLiteral("tbMissing"))) << e.what();
    }
}

// Every text goes to the server as nvarchar, a long one as nvarchar(max): never as the long text type
// (SQL_WLONGVARCHAR, ntext on SQL Server) that the server can neither compare nor join. The values arrive
// whole, the longest and the non-ASCII ones too.
TEST_F(ServerLikeOdbc, TextsGoAsNvarcharAndLongOnesAsNvarcharMax)
{
    const QString shortText = QStringLiteral("Peña");
    const QString longText = QString(300, u'ñ');     // past the 127 characters Qt's driver binds as a long text
    const QString longestText = QString(5000, u'x'); // past nvarchar(4000)
    const struct {
        QVariant value;
        int sqlType;
        int columnSize;
    } cases[] = {
        {shortText, SQL_WVARCHAR, 4000},
        {longText, SQL_WVARCHAR, 4000},
        {longestText, SQL_WVARCHAR, 0}, // nvarchar(max)
        {QVariant(), SQL_WVARCHAR, 1},
        {7, SQL_INTEGER, 10},
        {2.5, SQL_DOUBLE, 15},
    };
    QVariantList values;
    for (const auto &c : cases)
        values << c.value;
    m_connection->execute(QStringLiteral("SELECT COUNT(*) FROM tbNote WHERE Note IN (?, ?, ?, ?) OR ID IN (?, ?)"), values);
    const Recordset bound = m_connection->call(QStringLiteral("LastBindings"));
    ASSERT_EQ(bound.recordCount(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < bound.recordCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "value " << i + 1);
        EXPECT_EQ(bound.at(i, 0).toInt(), i + 1);
        EXPECT_EQ(bound.at(i, 1).toInt(), cases[i].sqlType);
        EXPECT_EQ(bound.at(i, 2).toInt(), cases[i].columnSize);
    }
    int id = 0;
    for (const QString &text : {shortText, longText, longestText}) {
        m_connection->execute(QStringLiteral("INSERT INTO tbNote (ID, Note) VALUES (?, ?)"), {++id, text});
        EXPECT_EQ(notes(*m_connection, text), QStringLiteral("1")) << text.left(20).toStdString();
    }
}

// On a SQL Server the session is set as the statements and the procedures' values expect it, whatever
// the login's defaults: dates read month first, the affected rows counted, NULLs and names as written.
TEST_F(ServerLikeOdbc, ASqlServerSessionIsSetAsTheStatementsExpect)
{
    qputenv("CARETIDE_TEST_ODBC_DBMS", "Microsoft SQL Server");
    const auto restore = qScopeGuard([] { qunsetenv("CARETIDE_TEST_ODBC_DBMS"); });
    const std::unique_ptr<OdbcConnection> server = openAnother();
    const Recordset settings = server->call(QStringLiteral("SessionSettings"));
    QStringList sent;
    for (int i = 0; i < settings.recordCount(); ++i)
        sent << settings.at(i, 0).toString();
    for (const char *setting : {"SET NOCOUNT OFF", "SET DATEFORMAT mdy", "SET ANSI_NULLS ON", "SET CONCAT_NULL_YIELDS_NULL ON",
                                "SET QUOTED_IDENTIFIER ON"})
        EXPECT_TRUE(sent.contains(QLatin1String(setting))) << setting << " among " << sent.join(u'|').toStdString();
}

TEST(OdbcConnectionStrings, PasswordsNeverLeaveTheConnection)
{
    EXPECT_EQ(OdbcConnection::withoutPassword(QStringLiteral("DRIVER={FreeTDS};Server=h;UID=nurse;PWD=secret;Database=STATION")),
              QStringLiteral("DRIVER={FreeTDS};Server=h;UID=nurse;Database=STATION"));
    EXPECT_EQ(OdbcConnection::withoutPassword(QStringLiteral("PWD={a;b};DRIVER={FreeTDS}")), QStringLiteral("DRIVER={FreeTDS}"));
    EXPECT_EQ(OdbcConnection::withoutPassword(QStringLiteral("DSN=Hospital;Password=x")), QStringLiteral("DSN=Hospital;"));
}

} // namespace
} // namespace caretide::db
