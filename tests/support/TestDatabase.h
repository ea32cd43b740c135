#pragma once

#include "hospitaldb/demo/HospitalBuilder.h"
#include "platform/db/EmbeddedProcedures.h"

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

// Stands a C++ procedure in for one of the database's for as long as it lives, then puts the original
// back, so that no later test of the program meets the stand-in. The stand-in takes as many values as
// the original (parameterCount where the name had none).
class ProcedureStandIn {
public:
    ProcedureStandIn(const QString &name, db::NativeProcedure procedure, int parameterCount = 0)
        : m_name(name),
          m_original(db::replaceEmbeddedProcedure(name, standIn(db::findEmbeddedProcedure(name), std::move(procedure), parameterCount)))
    {
    }
    ~ProcedureStandIn() { db::replaceEmbeddedProcedure(m_name, std::move(m_original)); }
    ProcedureStandIn(const ProcedureStandIn &) = delete;
    ProcedureStandIn &operator=(const ProcedureStandIn &) = delete;

private:
    static db::EmbeddedProcedure standIn(const std::optional<db::EmbeddedProcedure> &original, db::NativeProcedure procedure,
                                         int parameterCount)
    {
        return {QString(), std::move(procedure), original ? original->parameterCount : parameterCount,
                original ? original->requiredCount : parameterCount};
    }

    QString m_name;
    std::optional<db::EmbeddedProcedure> m_original;
};

} // namespace caretide::test
