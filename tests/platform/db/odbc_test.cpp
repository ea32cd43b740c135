#include "platform/db/DbError.h"
#include "platform/db/OdbcConnection.h"
#include "support/HostileText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace caretide::db {
namespace {

// The ODBC road, driven end to end through Debian's SQLite ODBC driver, registered in a private
// odbcinst.ini so that nothing of the machine's own ODBC set-up is touched.
class OdbcRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile ini(QDir(m_dir.path()).filePath(QStringLiteral("odbcinst.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=libsqlite3odbc.so\n");
        ini.close();
        qputenv("ODBCSYSINI", QFile::encodeName(m_dir.path()));
        const QString file = QDir(m_dir.path()).filePath(QStringLiteral("odbc.db"));
        m_connection = OdbcConnection::open(QStringLiteral("DRIVER={SQLite3};Database=%1").arg(file));
        m_connection->execute(QStringLiteral("CREATE TABLE tbNote (ID INTEGER PRIMARY KEY, Note VARCHAR(4000), Remark VARCHAR(20))"));
    }

    int noteCount() { return m_connection->execute(QStringLiteral("SELECT COUNT(*) FROM tbNote")).value(0).toInt(); }

    QTemporaryDir m_dir;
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

TEST_F(OdbcRoad, ErrorsAreReportedNotSwallowed)
{
    EXPECT_THROW(m_connection->execute(QStringLiteral("SELECT * FROM tbMissing")), DbError);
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
