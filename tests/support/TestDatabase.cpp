/*
 * Builds a hospital database for one test by copying the template's .db files into a temporary
 * folder and opening them. It can also give the program's shared sign-on its own connection to the
 * same files.
 */
#include "support/TestDatabase.h"

#include "components/WardLogon/SignOn.h"
#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/EmbeddedConnection.h"
#include "start/modStart.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace caretide::test {

TestDatabase::TestDatabase()
{
    const QDir source(QStringLiteral(CARETIDE_TEST_TEMPLATE));
    const QStringList files = source.entryList({QStringLiteral("*.db")}, QDir::Files);
    if (files.isEmpty())
        throw std::runtime_error("the test hospital database template is missing: " CARETIDE_TEST_TEMPLATE);
    for (const QString &file : files)
        QFile::copy(source.filePath(file), QDir(m_dir.path()).filePath(file));
    m_connection = hospitaldb::open(m_dir.path());
    // The builder works on m_connection, which is declared before it and so outlives it.
    m_builder = std::make_unique<hospitaldb::HospitalBuilder>(*m_connection);
}

TestDatabase::~TestDatabase()
{
    // The shared connection may be ours; release it before the files go.
    if (objSignOn)
        objSignOn->disconnect();
}

std::unique_ptr<db::EmbeddedConnection> TestDatabase::openAnother() const
{
    return hospitaldb::open(m_dir.path());
}

void TestDatabase::signOn(const QString &employeeCode, const QString &station)
{
    if (!objSignOn)
        objSignOn = std::make_unique<WardLogon::SignOn>();
    // Each call gives the sign-on a fresh connection of its own, separate from connection(); a
    // second call reuses the same sign-on object.
    objSignOn->useConnection(openAnother());
    objSignOn->EmployeeCode = employeeCode;
    objSignOn->Station = station;
    blnConnected = true;
}

} // namespace caretide::test
