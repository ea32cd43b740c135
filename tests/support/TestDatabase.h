#pragma once

#include "hospitaldb/demo/HospitalBuilder.h"

#include <QTemporaryDir>
#include <memory>

namespace caretide::db {
class EmbeddedConnection;
}

namespace caretide::test {

// A fresh hospital database for one test: a copy of the test-scale hospital in a folder of its own,
// removed when the test ends. build() adds the rows a case needs, a line each.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();

    QString folder() const { return m_dir.path(); }
    db::EmbeddedConnection &connection() { return *m_connection; }
    hospitaldb::HospitalBuilder &build() { return *m_builder; }

    // A second, independent connection to the same files.
    std::unique_ptr<db::EmbeddedConnection> openAnother() const;

    // Makes this database the program's shared connection, signed on as the given user at the station.
    void signOn(const QString &employeeCode = QStringLiteral("1001"), const QString &station = QStringLiteral("MED2"));

private:
    QTemporaryDir m_dir;
    std::unique_ptr<db::EmbeddedConnection> m_connection;
    std::unique_ptr<hospitaldb::HospitalBuilder> m_builder;
};

} // namespace caretide::test
