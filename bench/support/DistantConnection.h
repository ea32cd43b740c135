#pragma once

#include "platform/db/Connection.h"

#include <chrono>
#include <memory>

namespace caretide::bench {

// The hospital's server across a ward's network, simulated over the embedded database: everything that
// would cross the network to SQL Server first waits one round trip, then runs on the connection beneath.
// Counted as the ODBC driver talks to the server:
//   - a statement or a procedure call: one round trip (prepare and execute go together, and every row of
//     its results comes back in the same exchange, since this layer's recordsets are read whole);
//   - a transaction begun (SET IMPLICIT_TRANSACTIONS ON): one; committed or rolled back: two (the end
//     itself, then SET IMPLICIT_TRANSACTIONS OFF as autocommit comes back);
//   - a nested transaction's SAVE TRANSACTION and ROLLBACK TRANSACTION to it: one each; SQL Server has no
//     release, so an inner commit costs nothing.
// A benchmark that must leave the bench hospital as it found it wraps an action in an envelope (see
// KeepNothing): a transaction rolled back after, which crosses nothing, and inside which the action's own
// transaction is counted as the outermost it is at the hospital.
// With CARETIDE_BENCH_TRACE set, each statement and procedure call is written to the log as it crosses,
// to find what an action reads more than once.
class DistantConnection final : public db::Connection {
public:
    DistantConnection(std::unique_ptr<db::Connection> near, std::chrono::nanoseconds roundTrip);
    ~DistantConnection() override;

    long long roundTrips() const { return m_roundTrips; }
    // The next transaction begun is the benchmark's envelope.
    void envelopeNext() { m_envelopeNext = true; }

    long long rowsAffected() const override { return m_near->rowsAffected(); }
    QString connectionString() const override { return m_near->connectionString(); }
    QString backendName() const override { return m_near->backendName(); }

protected:
    db::Recordset run(const QString &sql, const QVariantList &params) override;
    db::Recordset runProcedure(const QString &procedure, const QVariantList &args) override;
    void applyCommandTimeout(int seconds) override;
    void beginOuter() override;
    void commitOuter() override;
    void rollbackOuter() override;
    QString savepointSql(const QString &name) const override;
    QString releaseSql(const QString &name) const override;
    QString rollbackToSql(const QString &name) const override;

private:
    void crossNetwork(int roundTrips = 1);

    std::unique_ptr<db::Connection> m_near;
    std::chrono::nanoseconds m_roundTrip;
    bool m_trace;
    long long m_roundTrips = 0;
    bool m_rolledBack = false; // a nested rollback just ended the transaction beneath; its release is done
    bool m_envelopeNext = false;
    bool m_inEnvelope = false;
    int m_nesting = 0; // savepoints open beneath the outermost transaction
};

} // namespace caretide::bench
