#pragma once

#include "support/ProgramStatements.h"

#include <QHash>
#include <QString>

#include <map>
#include <vector>

// The program's C++ sources as the checks of its statements and procedure calls read them: each file with
// its comments blanked out and its string literals taken apart, and the few ways of walking its code that
// those checks share. Internal to the test support.
namespace caretide::test::source {

struct Literal {
    qsizetype begin; // where its first piece starts in the file
    qsizetype end;   // where its last piece ends
    QString text;
};

// One C++ source: its string literals, adjacent ones joined, and its code with every comment blanked out
// and every literal filled with quote marks (same length, so positions agree).
struct Source {
    QString relative;
    QString text;
    QString code;
    std::vector<Literal> literals;
    QHash<QString, int> constants; // the file's text constants ("const char *const Sql = "..""): their literal
    // Text variables a function gives one literal and never changes ("const QString order = QStringLiteral(\" ORDER BY ..\")"):
    // from where they are defined to the end of their block.
    struct Local {
        QString name;
        qsizetype from, to;
        int literal;
    };
    std::vector<Local> locals;

    int lineAt(qsizetype position) const { return static_cast<int>(text.left(position).count(u'\n')) + 1; }
};

// One C++ source of the program (src/, relative to the source folder), read and taken apart.
Source parseSource(const QString &relative, const QString &text);

// Every C++ source under src/ but the embedded database's own code, which never reaches the server.
const std::vector<Source> &sources();

// The literal that lies whole between begin and end; -1 when none does.
int literalAt(const Source &source, qsizetype begin, qsizetype end);

// ---- Walking the code. In Source::code comments are blanks and literals quote marks, so every bracket and
// operator seen is the program's own.
bool isNameChar(QChar c);
// The first character at or after i that is not a blank; the size of the code when none is.
qsizetype nextChar(const QString &code, qsizetype i);
// The last character before i that is not a blank; -1 when none is.
qsizetype previousChar(const QString &code, qsizetype i);
// Just past the bracket that closes the one at open.
qsizetype pastClosing(const QString &code, qsizetype open);
// The bracket that opens the one that closes at close; -1 when none does.
qsizetype openingOf(const QString &code, qsizetype close);
// The word that ends just before i (blanks skipped), and where it starts.
QString wordBefore(const QString &code, qsizetype i, qsizetype *start = nullptr);
// Where the block that holds position i ends (its closing brace), or the end of the code.
qsizetype blockEnd(const QString &code, qsizetype i);
// Where each brace of the code closes (by the position of its opening one).
std::map<qsizetype, qsizetype> braces(const QString &code);

struct FunctionBlock {
    QString name;
    qsizetype open, close;
    QString head; // what precedes the body: return type, name, parameters, initializers
};
// The function bodies of a source, outermost only (a lambda or a block inside a body is part of it).
std::vector<FunctionBlock> functionBlocks(const Source &s);

// A stretch of a source as the checks hand it on.
ProgramCode stretch(const Source &s, qsizetype from, qsizetype to);

// Whether the source is the program's own, not the database layer's.
bool ownCode(const Source &s);

} // namespace caretide::test::source
