// What a chart reads as it opens and as each tab is first shown: every statement finds its rows through
// an index, so that a chart opens as fast on a hospital with years of admissions as on a small one. The
// plans are the database's own (EXPLAIN QUERY PLAN); the test hospital is planned as a large one would
// be, since neither has statistics that tell the planner the tables' sizes.
#include "MainWindowFixture.h"

#include <QRegularExpression>

namespace caretide {
namespace {

using test::MainWindowTest;

// Tables whose size is the hospital's make-up, not its history, read whole on purpose: the settings row,
// the operating room's working day and its rooms, the station reports and the examination lists of the
// request tab.
const QStringList SmallTables = {
    QStringLiteral("tbHospitalInfo"),  QStringLiteral("tbORApplication"), QStringLiteral("tbORRoom"), QStringLiteral("tbNurse_ReportList"),
    QStringLiteral("LaboratoryExams"), QStringLiteral("XrayExams"),       QStringLiteral("UltraExams"),
    QStringLiteral("CTExams"),         QStringLiteral("HSExams"),         QStringLiteral("PTExams"),
    QStringLiteral("NuclearExams"),    QStringLiteral("NeuroExams"),      QStringLiteral("AudioExams"),
    QStringLiteral("RTSExams"),        QStringLiteral("OtherExams"),
};

// The tables a statement names, by the names and aliases it reads them under.
QHash<QString, QString> tablesOf(const QString &statement)
{
    static const QRegularExpression named(QStringLiteral(R"(\b(?:FROM|JOIN)\s+(?:\w+\.)?(\w+)(?:\s+(?:AS\s+)?(\w+))?)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QStringList notAliases = {QStringLiteral("WHERE"), QStringLiteral("JOIN"),  QStringLiteral("LEFT"),
                                           QStringLiteral("INNER"), QStringLiteral("ON"),    QStringLiteral("ORDER"),
                                           QStringLiteral("GROUP"), QStringLiteral("UNION"), QStringLiteral("CROSS"),
                                           QStringLiteral("OUTER"), QStringLiteral("LIMIT"), QStringLiteral("SET")};
    QHash<QString, QString> tables;
    for (auto it = named.globalMatch(statement); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        tables.insert(m.captured(1).toLower(), m.captured(1));
        if (!m.captured(2).isEmpty() && !notAliases.contains(m.captured(2), Qt::CaseInsensitive))
            tables.insert(m.captured(2).toLower(), m.captured(1));
    }
    return tables;
}

// The steps of a plan that read a table of the hospital's history from end to end.
QStringList scansOfLargeTables(const QString &statement, const QStringList &plan)
{
    static const QRegularExpression scan(QStringLiteral(R"(^SCAN (?:\w+\.)?(\w+))"));
    const QHash<QString, QString> tables = tablesOf(statement);
    QStringList scans;
    for (const QString &step : plan) {
        const QRegularExpressionMatch m = scan.match(step);
        if (!m.hasMatch())
            continue;
        const QString table = tables.value(m.captured(1).toLower()); // none for a subquery's rows or a constant row
        if (!table.isEmpty() && !SmallTables.contains(table, Qt::CaseInsensitive))
            scans << step;
    }
    return scans;
}

// The searches of a plan that stop short of an index column the statement compares with a value: the
// column after the constrained ones is compared in the statement ("P.DischargeDate >= ..."), yet the
// search leaves it out, and reads every row of the constrained prefix (a room's admissions of all time).
QStringList searchesCutShort(db::EmbeddedConnection &cn, const QString &statement, const QStringList &plan)
{
    static const QRegularExpression search(QStringLiteral(R"(^SEARCH (?:\w+\.)?(\w+) USING (?:COVERING )?INDEX (\w+) \(([^)]*)\))"));
    QStringList cut;
    for (const QString &step : plan) {
        const QRegularExpressionMatch m = search.match(step);
        if (!m.hasMatch() || SmallTables.contains(tablesOf(statement).value(m.captured(1).toLower()), Qt::CaseInsensitive))
            continue;
        const qsizetype used = m.captured(3).split(QStringLiteral(" AND ")).size();
        const db::Recordset columns =
            cn.execute(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {m.captured(2)});
        if (used >= columns.recordCount())
            continue;
        const QString next = columns.at(static_cast<int>(used), 0).toString();
        const QRegularExpression compared(QStringLiteral(R"(\b%1\.%2\s*(=|<|>|<=|>=)[^=])").arg(m.captured(1), next),
                                          QRegularExpression::CaseInsensitiveOption);
        if (compared.match(statement).hasMatch())
            cut << step;
    }
    return cut;
}

class ChartReads : public MainWindowTest {};

TEST_F(ChartReads, AChartOpenAndEachTabsFirstShowingSearchTheirIndexes)
{
    auto &cn = static_cast<db::EmbeddedConnection &>(sharedConnection());
    QStringList statements;
    cn.observeStatements([&](const QString &statement) {
        // A trigger's statements are told by the trigger's name; the trigger is planned with its statement.
        if (!statement.startsWith(QLatin1String("-- TRIGGER ")) && !statements.contains(statement))
            statements << statement;
    });
    openChart(QStringLiteral("260001"));
    ASSERT_EQ(loadedChart().idNum, QStringLiteral("260001"));
    for (int tab = 1; tab < main.tabSSTab1->Tabs(); ++tab)
        main.tabSSTab1->setTab(tab);
    cn.observeStatements({});
    ASSERT_GT(statements.size(), 20);

    for (const QString &statement : std::as_const(statements)) {
        const QStringList plan = cn.queryPlan(statement);
        EXPECT_EQ(scansOfLargeTables(statement, plan) + searchesCutShort(cn, statement, plan), QStringList())
            << statement.simplified().toStdString() << "\n" << plan.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace caretide
