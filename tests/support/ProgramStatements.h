#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace caretide::test {

// The SQL the program sends to the hospital's server, read from the sources as written, so that no
// statement escapes a check for want of a test that runs it.
struct ProgramText {
    QString where; // "src/x/y.cpp:12" or "Reports/Name.rpt: data of Sub"
    QString text;
};

// The text of every string literal of the program's C++ sources under src/ (adjacent literals joined as
// the compiler joins them), but for the embedded database's own code, which never reaches the server.
std::vector<ProgramText> programLiterals();

// The literals that are statements of their own ("SELECT ... FROM ...", "UPDATE ... SET ...", "EXEC
// ...") and those that are pieces of statements the program composes (" AND K.RefNum = ?").
bool isStatement(const QString &literal);
bool isStatementPiece(const QString &literal);

// A statement as the program's sources compose it, or a piece of one.
struct ProgramStatement : ProgramText {
    bool piece = false; // only part of a statement is known: searched, not parsed
};

// The statements of C++ source text: the string literals of each text expression that holds a statement
// or a piece of one, joined as the expression joins them ("SELECT .." + " WHERE .."), with the pieces the
// code appends to the variable it initialises (sql += " AND .."). As far as the literals go from the start,
// a statement is whole; from the first operand that is not a literal on, the rest is a piece.
std::vector<ProgramStatement> statementsIn(const QString &where, const QString &cpp);

// Those of every C++ source under src/ but the embedded database's own code, which never reaches the server.
std::vector<ProgramStatement> programStatements();

// Each report template's data: its statement, or "EXEC procedure ?, ..." for a procedure.
std::vector<ProgramText> templateStatements();

// A stretch of the program's code with its comments and literals blanked out (positions kept), and the
// literals that stood in it, by where they begin in the stretch.
struct ProgramCode {
    QString where; // "src/x/y.cpp:12"
    QString code;
    std::vector<std::pair<qsizetype, QString>> literals;
    // The literals of the call whose parenthesis opens at the position, joined.
    QString literalsOfCall(qsizetype open) const;
};

// Every transaction the program opens (each db::Transaction declared in src/, the database layer's own
// excepted): from the end of its declaration to the end of the block it is declared in. `function` is
// the function it is opened in ("Class::name" as the definition spells it).
struct TransactionScope : ProgramCode {
    QString function;
};
std::vector<TransactionScope> transactionScopes();

// The bodies of the program's functions (src/, the database layer's own excepted), by their unqualified
// name; overloads and members of several classes share one.
std::multimap<QString, ProgramCode> functionBodies();

// The same functions one by one, each with its name ("Class::name" as the definition spells it) and
// what precedes its body (return type, name and parameters), comments blanked out.
struct ProgramFunction {
    QString name;
    QString head;
    ProgramCode body;
};
// Those of C++ source text, and those of every source under src/ but the database layer's own.
std::vector<ProgramFunction> functionsIn(const QString &where, const QString &cpp);
std::vector<ProgramFunction> programFunctions();

// Whether the hospital's procedure writes, as its embedded stand-in does (hospitaldb/procedures/): a name
// composed at run time ("sp_Nurse_Save_%1Charging") writes when any procedure it can become does, and one
// the stand-ins lack is taken to write.
bool procedureWrites(const QString &called);

// A call of a stored procedure in the sources (the first argument of call(..), as written: a name composed
// with %1 keeps it), and what the program does with its result.
struct ProcedureCall {
    enum class Use {
        Dropped,  // executed, the result left alone
        RowsOnly, // only whether rows came back (eof, recordCount, moving)
        Read,     // a column read, by name or position, or the result handed on (bound to a grid, returned)
    };
    QString where;
    QString procedure;
    Use use = Use::Dropped;
    QStringList fieldsByName; // the columns read by name where the code reads them
    // How many values it passes, where the code says so: -1 where only the running program knows (a list
    // built in a loop, or under a condition, or handed in by the caller).
    int argumentCount = -1;
    QString valuesFrom; // while it is being found: the function whose braced list the call passes
};
// Those of C++ source text, and those of every source under src/ but the database layer's own.
std::vector<ProcedureCall> callsIn(const QString &where, const QString &cpp);
std::vector<ProcedureCall> procedureCalls();

// The stored procedures the program calls: those of procedureCalls() and each template's procedure.
std::vector<ProgramText> calledProcedures();

} // namespace caretide::test
