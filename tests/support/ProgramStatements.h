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

// The stored procedures the program calls: the first argument of each call(...) of the sources, as
// written (a name composed with %1 keeps it), and each template's procedure.
std::vector<ProgramText> calledProcedures();

} // namespace caretide::test
