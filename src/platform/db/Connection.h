#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

namespace caretide::db {

// Told true when a statement starts waiting for another connection (a lock another station holds), and
// false when that statement is over; the windows show the wait meanwhile. Returns the observer it replaces.
using WaitObserver = std::function<void(bool waiting)>;
WaitObserver setWaitObserver(WaitObserver observer);

// One connection to the hospital's databases. Statements keep the hospital's three-part names
// ("STATION..tbNurseUserRights"); the backend maps them. Every value travels as a bound parameter:
// statement texts hold "?" where a value goes and never the value itself.
class Connection {
public:
    virtual ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Runs one statement (or several separated by ";") and returns the rows of the last one that has
    // columns; an empty recordset when none has. Failures raise DbError.
    Recordset execute(const QString &sql, const QVariantList &params = {});

    // Calls a stored procedure by its three-part name ("STATION..Nurse_CensusList") with its arguments in order
    // and returns its first result set with columns (row counts are skipped); an empty recordset when it
    // gives none. Every later result is still drained, and a failure in any of them raises DbError.
    Recordset call(const QString &procedure, const QVariantList &args = {});

    // How many statements and procedure calls this connection has run (benchmarks count them).
    long long statementsRun() const { return m_statementsRun; }

    // Rows written by the last statement that wrote any.
    virtual long long rowsAffected() const = 0;

    // What components are given to find the same databases; it never holds a password.
    virtual QString connectionString() const = 0;
    virtual QString backendName() const = 0;

    // The command time-out in seconds, and the cursor location (3 = client side). Every recordset of this
    // layer is client-side already; the location is kept for callers that read it back.
    void setCommandTimeout(int seconds);
    int commandTimeout() const { return m_commandTimeout; }
    void setCursorLocation(int location) { m_cursorLocation = location; }
    int cursorLocation() const { return m_cursorLocation; }

    // Transactions nest: the outermost one begins and commits the real transaction, inner ones are
    // savepoints. A commit of the outermost one that fails has rolled it back when it raises, and the
    // connection is back in autocommit at depth 0. Prefer the Transaction guard below to calling these
    // directly.
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();
    int transactionDepth() const { return m_depth; }

    // The backend's word that the statement under way waits: for a lock another connection holds, or,
    // where the backend cannot tell a wait from work, for the server. Said once per statement.
    void statementWaits();

protected:
    Connection();

    virtual Recordset run(const QString &sql, const QVariantList &params) = 0;
    virtual Recordset runProcedure(const QString &procedure, const QVariantList &args) = 0;
    virtual void applyCommandTimeout(int seconds) = 0;
    virtual void beginOuter() = 0;
    virtual void commitOuter() = 0;
    virtual void rollbackOuter() = 0;
    virtual QString savepointSql(const QString &name) const = 0;
    virtual QString releaseSql(const QString &name) const = 0; // empty when the backend has no release
    virtual QString rollbackToSql(const QString &name) const = 0;

private:
    class Running;

    int m_commandTimeout = 30;
    int m_cursorLocation = 2;
    int m_depth = 0;
    long long m_statementsRun = 0;
    int m_running = 0;      // statements under way, a procedure's own ones inside its call
    bool m_waiting = false; // one of them said it waits
};

// Told of each procedure call, with the number of values it passes, before it runs. Tests hold the calls to
// what the hospital's procedures take; nothing watches in the program.
using CallObserver = void (*)(const QString &procedure, qsizetype argumentCount);
void setCallObserver(CallObserver observer);

// Rolls back unless committed: a failure anywhere between construction and commit() leaves nothing
// of the transaction written.
class Transaction {
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    bool isOpen() const { return m_open; }

private:
    Connection &m_connection;
    bool m_open = true;
};

} // namespace caretide::db
