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
#include <algorithm>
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

using Checked = ProgramStatement;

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
    // A few processes at once for the whole program; one for a handful of cases.
    const size_t parts = std::clamp<size_t>(statements.size() / 100, 1, 4);
    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<size_t> firsts;
    for (size_t p = 0; p < parts; ++p) {
        QJsonArray input;
        const size_t first = statements.size() * p / parts, last = statements.size() * (p + 1) / parts;
        for (size_t i = first; i < last; ++i)
            input.append(QJsonObject{{QStringLiteral("text"), withValues(statements[i].text)},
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
    for (ProgramStatement &t : programStatements()) {
        t.piece = t.piece || unfinished(t.text);
        statements.push_back(t);
    }
    for (ProgramText &t : templateStatements())
        statements.push_back({t, false});
    ASSERT_GT(statements.size(), 200u); // the sources were found and read

    const std::vector<QStringList> faults = check(statements);
    ASSERT_EQ(faults.size(), statements.size());
    for (size_t i = 0; i < statements.size(); ++i)
        if (!faults[i].isEmpty() && !allowed(statements[i]))
            ADD_FAILURE() << statements[i].where.toStdString() << ": " << faults[i].join(QStringLiteral("; ")).left(600).toStdString()
                          << "\n    " << statements[i].text.simplified().left(400).toStdString();
}

// The checker itself finds what it is there for: each form SQL Server 2012 refuses, put into a statement
// or a piece, is a fault; the same statement without it is none.
TEST(TransactSql, TheCheckerRefusesSqliteAndLaterServerForms)
{
    const QString fine = QStringLiteral("SELECT LTRIM(RTRIM(ISNULL(A.x, '') + ' ' + B.y)), ROUND(A.n, 2), SUBSTRING(A.x, 1, 3), LEN(A.x), "
                                        "CONVERT(DATE, A.d), CAST(A.d AS TIME(0)), MAX(A.n), A.[True] FROM STATION..tbX A WITH (UPDLOCK) "
                                        "JOIN T B ON 1 = 1 WHERE A.z = ?");
    const std::vector<Checked> cases{
        {{"fine", fine}, false},
        {{"fine as a piece", QStringLiteral(" AND ISNULL(x, 0) = ? AND LEFT(y, 2) = ?")}, true},
        {{"trim", QStringLiteral("SELECT TRIM(x) FROM STATION..tbX")}, false},
        {{"concat", QStringLiteral("SELECT CONCAT(x, y) FROM STATION..tbX")}, false},
        {{"format", QStringLiteral("SELECT FORMAT(d, 'MM/dd/yyyy') FROM STATION..tbX")}, false},
        {{"limit", QStringLiteral("SELECT x FROM STATION..tbX LIMIT 1")}, false},
        {{"bars", QStringLiteral(" AND x || y = ?")}, true},
        {{"length", QStringLiteral("SELECT x FROM STATION..tbX WHERE LENGTH(x) > 2")}, false},
        {{"ifnull", QStringLiteral(" AND IFNULL(x, 0) = ?")}, true},
        {{"substr", QStringLiteral("SELECT SUBSTR(x, 2, 3) FROM STATION..tbX")}, false},
        {{"instr", QStringLiteral("SELECT x FROM STATION..tbX WHERE INSTR(x, 'A') > 0")}, false},
        {{"group_concat", QStringLiteral("SELECT GROUP_CONCAT(x) FROM STATION..tbX")}, false},
        {{"printf", QStringLiteral("SELECT printf('%05d', n) FROM STATION..tbX")}, false},
        {{"strftime", QStringLiteral("SELECT strftime('%Y', d) FROM STATION..tbX")}, false},
        {{"datetime", QStringLiteral("SELECT x FROM STATION..tbX WHERE d < datetime('now')")}, false},
        {{"date", QStringLiteral("SELECT x FROM STATION..tbX WHERE date(d) = ?")}, false},
        {{"total", QStringLiteral("SELECT TOTAL(n) FROM STATION..tbX")}, false},
        {{"true", QStringLiteral("SELECT x FROM STATION..tbX WHERE flag = TRUE")}, false},
        {{"false", QStringLiteral(" AND flag = FALSE")}, true},
        {{"double-quoted text", QStringLiteral("SELECT x FROM STATION..tbX WHERE \"A\" = \"A\"")}, false},
        {{"one-argument round", QStringLiteral("SELECT ROUND(n) FROM STATION..tbX")}, false},
        {{"two-argument substring", QStringLiteral("SELECT SUBSTRING(x, 2) FROM STATION..tbX")}, false},
        {{"several-value max", QStringLiteral("SELECT MAX(a, b) FROM STATION..tbX")}, false},
        {{"truncated", QStringLiteral("SELECT x FROM STATION..tbX WHERE")}, false},
        {{"characters to trim", QStringLiteral("SELECT LTRIM(x, ' ') FROM STATION..tbX")}, false},
        {{"characters to trim in a piece", QStringLiteral(" AND RTRIM(x, '0') = ?")}, true},
        {{"nulls last", QStringLiteral(" ORDER BY x NULLS LAST")}, true},
        {{"isnull as an operator", QStringLiteral(" AND x ISNULL")}, true},
        {{"double equals", QStringLiteral("SELECT x FROM STATION..tbX WHERE a == 1")}, false},
        {{"insert or replace", QStringLiteral("INSERT OR REPLACE INTO STATION..tbX (a) VALUES (1)")}, false},
        {{"sqlite collation", QStringLiteral(" AND x = ? COLLATE NOCASE")}, true},
        {{"rowid", QStringLiteral("SELECT rowid FROM STATION..tbX")}, false},
        {{"several character codes", QStringLiteral("SELECT CHAR(13, 10) FROM STATION..tbX")}, false},
    };
    const std::vector<QStringList> faults = check(cases);
    ASSERT_EQ(faults.size(), cases.size());
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(faults[i].isEmpty()) << cases[i].where.toStdString() << ": " << faults[i].join(u';').toStdString();
    for (size_t i = 2; i < cases.size(); ++i)
        EXPECT_FALSE(faults[i].isEmpty()) << cases[i].where.toStdString();
}

// A piece the program appends to a statement is checked with it, whether the statement joins it at once
// or the code appends it to the statement's variable later.
TEST(TransactSql, APieceAppendedToAStatementIsCheckedWithIt)
{
    const struct {
        const char *name;
        const char *cpp;
    } cases[] = {
        {"appended", R"(QString sql = QStringLiteral("SELECT K.RefNum FROM INVENTORY..tbInvStockCard K WHERE K.IDNum = ?");
                        if (!text.isEmpty())
                            sql += QStringLiteral(" AND K.RefNum LIKE ?");
                        sql += QStringLiteral(" LIMIT 200");
                        return cn.execute(sql, values);)"},
        {"joined", R"(return cn.execute(QStringLiteral("SELECT K.RefNum FROM INVENTORY..tbInvStockCard K WHERE K.IDNum = ?") + order
                                       + QLatin1String(" LIMIT 200"), {idNum});)"},
        {"appended after a name", R"(QString sql = QStringLiteral("SELECT * FROM ") + table;
                                     sql += u" WHERE x = ? LIMIT 1";)"},
    };
    std::vector<ProgramStatement> found;
    std::vector<size_t> firsts;
    for (const auto &c : cases) {
        firsts.push_back(found.size());
        for (ProgramStatement &t : statementsIn(QString::fromUtf8(c.name), QString::fromUtf8(c.cpp)))
            found.push_back(t);
    }
    firsts.push_back(found.size());
    const std::vector<QStringList> faults = check(found);
    ASSERT_EQ(faults.size(), found.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        QStringList all;
        for (size_t k = firsts[i]; k < firsts[i + 1]; ++k)
            all << faults[k];
        EXPECT_TRUE(all.join(u';').contains(QStringLiteral("LIMIT"))) << cases[i].name << ": " << all.join(u';').toStdString();
    }
    // A statement composed from the function's text variables is parsed whole: a fault only the parser
    // sees, in the piece a variable holds, is found; the same statement without it passes.
    const auto composed = [](const char *order) {
        return statementsIn(QStringLiteral("case.cpp"),
                            QStringLiteral(R"(Recordset f() {
                                const QString pending = QStringLiteral("SELECT K.RefNum FROM INVENTORY..tbInvStockCard K WHERE K.IDNum = ?");
                                const QString order = QStringLiteral("%1");
                                return cn.execute(pending + QStringLiteral(" AND K.RefNum LIKE ?") + order, {idNum, text});
                            })").arg(QLatin1String(order)));
    };
    for (const auto &[order, fine] : {std::pair{" ORDER BY K.RefNum", true}, std::pair{" ORDER K.RefNum", false}}) {
        const std::vector<ProgramStatement> found = composed(order);
        const auto whole = std::find_if(found.begin(), found.end(), [](const ProgramStatement &t) {
            return !t.piece && t.text.contains(QStringLiteral("AND K.RefNum LIKE ?"));
        });
        ASSERT_NE(whole, found.end()) << order;
        EXPECT_EQ(whole->text.toStdString(),
                  "SELECT K.RefNum FROM INVENTORY..tbInvStockCard K WHERE K.IDNum = ? AND K.RefNum LIKE ?" + std::string(order));
        const std::vector<QStringList> orderFaults = check({*whole});
        ASSERT_EQ(orderFaults.size(), 1u) << order;
        EXPECT_EQ(orderFaults[0].isEmpty(), fine) << order;
    }

    // Without the piece, the same statement composed passes whole: it is parsed with what is appended.
    const std::vector<ProgramStatement> whole =
        statementsIn(QStringLiteral("case.cpp"), QStringLiteral(R"(QString sql = QStringLiteral("SELECT K.RefNum FROM INVENTORY..tbInvStockCard K WHERE K.IDNum = ?");
                                                                   sql += QStringLiteral(" AND K.RefNum LIKE ?");
                                                                   sql += QStringLiteral(" GROUP BY K.RefNum ORDER BY K.RefNum");)"));
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_FALSE(whole[0].piece);
    EXPECT_EQ(whole[0].text.toStdString(), "SELECT K.RefNum FROM INVENTORY..tbInvStockCard K WHERE K.IDNum = ? AND K.RefNum LIKE ? GROUP BY K.RefNum ORDER BY K.RefNum");
    const std::vector<QStringList> wholeFaults = check(whole);
    ASSERT_EQ(wholeFaults.size(), 1u);
    EXPECT_TRUE(wholeFaults[0].isEmpty());
}

} // namespace
} // namespace caretide::test
