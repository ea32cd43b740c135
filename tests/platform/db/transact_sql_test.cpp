// Every statement the program can send to the hospital's server is Transact-SQL that SQL Server 2012
// runs: parsed with a T-SQL grammar (tests/support/tsql), and searched for the forms of later servers or
// of SQLite that the embedded demo database would run and the real server would not.
#include "support/ProgramStatements.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace caretide::test {
namespace {

// Valid Transact-SQL that the grammar rejects, each with why it is kept, keyed by where it is and a piece
// of its text. None so far.
struct Allowed {
    const char *where;
    const char *piece;
    const char *why;
};
const std::vector<Allowed> allowList{};

bool allowed(const ProgramText &statement)
{
    for (const Allowed &a : allowList)
        if (statement.where.startsWith(QLatin1String(a.where)) && statement.text.contains(QLatin1String(a.piece)))
            return true;
    return false;
}

// The statement as the server would see it with values in place: each "?" outside quotes becomes a
// text, and each "%1" of a composed statement a name.
QString withValues(const QString &sql)
{
    QString out;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"' || c == u'[') {
            quote = c == u'[' ? QChar(u']') : c;
            out += c;
        } else if (c == u'?') {
            out += QLatin1String("'0'");
        } else if (c == u'%' && i + 1 < sql.size() && sql[i + 1].isDigit()) {
            out += QLatin1String("X");
            out += sql[++i];
        } else {
            out += c;
        }
    }
    return out;
}

// A statement that stops where the program appends the rest ("SELECT * FROM " + table) is only searched.
bool unfinished(const QString &sql)
{
    static const QRegularExpression open(QStringLiteral(R"((\b(FROM|WHERE|AND|OR|JOIN|ON|SET|BY|IN|VALUES|SELECT)|[(,=])\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return open.match(sql).hasMatch();
}

struct Checked {
    ProgramText statement;
    bool piece;
};

// Runs the checker on the statements, in a few processes at once; the faults found for each.
std::vector<QStringList> check(const std::vector<Checked> &statements)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString tool = QDir(QStringLiteral(CARETIDE_SOURCE_DIR)).filePath(QStringLiteral("tests/support/tsql"));
    if (node.isEmpty() || !QDir(tool).exists(QStringLiteral("node_modules/antlr4ts-sql"))) {
        ADD_FAILURE() << "The T-SQL checker is not installed: scripts/deps.sh installs node and runs npm ci in " << tool.toStdString();
        return {};
    }
    QTemporaryDir dir;
    const size_t parts = 4;
    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<size_t> firsts;
    for (size_t p = 0; p < parts; ++p) {
        QJsonArray input;
        const size_t first = statements.size() * p / parts, last = statements.size() * (p + 1) / parts;
        for (size_t i = first; i < last; ++i)
            input.append(QJsonObject{{QStringLiteral("text"), withValues(statements[i].statement.text)},
                                     {QStringLiteral("piece"), statements[i].piece}});
        const QString file = dir.filePath(QStringLiteral("part%1.json").arg(p));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.write(QJsonDocument(input).toJson(QJsonDocument::Compact));
        out.close();
        auto process = std::make_unique<QProcess>();
        process->start(node, {QDir(tool).filePath(QStringLiteral("check.js")), file});
        processes.push_back(std::move(process));
        firsts.push_back(first);
    }
    std::vector<QStringList> faults(statements.size());
    for (size_t p = 0; p < parts; ++p) {
        QProcess &process = *processes[p];
        if (!process.waitForFinished(300000) || process.exitCode() != 0) {
            ADD_FAILURE() << "The T-SQL checker failed: " << process.readAllStandardError().toStdString();
            return {};
        }
        const QJsonArray results = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
        for (qsizetype i = 0; i < results.size(); ++i)
            for (const QJsonValue &fault : results[i].toArray())
                faults[firsts[p] + static_cast<size_t>(i)] << fault.toString();
    }
    return faults;
}

TEST(TransactSql, EveryStatementOfTheProgramAndItsReportsParses)
{
    std::vector<Checked> statements;
    for (ProgramText &t : programLiterals()) {
        if (isStatement(t.text))
            statements.push_back({t, unfinished(t.text)});
        else if (isStatementPiece(t.text))
            statements.push_back({t, true});
    }
    for (ProgramText &t : templateStatements())
        statements.push_back({t, false});
    ASSERT_GT(statements.size(), 200u); // the sources were found and read

    const std::vector<QStringList> faults = check(statements);
    ASSERT_EQ(faults.size(), statements.size());
    for (size_t i = 0; i < statements.size(); ++i)
        if (!faults[i].isEmpty() && !allowed(statements[i].statement))
            ADD_FAILURE() << statements[i].statement.where.toStdString() << ": " << faults[i].join(QStringLiteral("; ")).left(600).toStdString()
                          << "\n    " << statements[i].statement.text.simplified().left(400).toStdString();
}

// The checker itself finds what it is there for.
TEST(TransactSql, TheCheckerRefusesSqliteAndLaterServerForms)
{
    const std::vector<Checked> cases{
        {{"fine", "SELECT LTRIM(RTRIM(ISNULL(A.x, '') + ' ' + B.y)) FROM STATION..tbX A WITH (UPDLOCK) JOIN T B ON 1 = 1 WHERE A.z = ?"}, false},
        {{"trim", "SELECT TRIM(x) FROM STATION..tbX"}, false},
        {{"concat", "SELECT CONCAT(x, y) FROM STATION..tbX"}, false},
        {{"format", "SELECT FORMAT(d, 'MM/dd/yyyy') FROM STATION..tbX"}, false},
        {{"limit", "SELECT x FROM STATION..tbX LIMIT 1"}, false},
        {{"bars", " AND x || y = ?"}, true},
        {{"ifnull", " AND IFNULL(x, 0) = ?"}, true},
        {{"truncated", "SELECT x FROM STATION..tbX WHERE"}, false},
    };
    const std::vector<QStringList> faults = check(cases);
    ASSERT_EQ(faults.size(), cases.size());
    EXPECT_TRUE(faults[0].isEmpty()) << faults[0].join(u';').toStdString();
    for (size_t i = 1; i < cases.size(); ++i)
        EXPECT_FALSE(faults[i].isEmpty()) << cases[i].statement.where.toStdString();
}

} // namespace
} // namespace caretide::test
