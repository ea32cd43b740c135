// The cumulative laboratory table: its sections, tests, normal values and days on small fixtures.
#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/ResultsRows.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/EmbeddedProcedures.h"
#include "platform/forms/Twips.h"
#include "results/clsLaboratoryTabularFormat.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

// One detail line of a laboratory result, given in braces to result(): its line number within the
// result, the test name, the result text and the normal-value text.
struct Value {
    int line;
    const char *test;
    const char *result;
    const char *normal;
};

// Each test seeds results in a test database, loads them into a grid through
// clsLaboratoryTabularFormat, and compares what picture() reads back; the grid and the table
// object are reused across loads within a test.
class LabTable : public ::testing::Test {
protected:
    void SetUp() override { db.signOn(); }

    // A laboratory result of admission 260002 with its values, reported on a day of January 2026.
    void result(const char *requestNum, const char *exam, int day, int hour, std::initializer_list<Value> values)
    {
        // The two trailing empty fields are where the viewing tests put a single reported result
        // and its range; leaving them empty here makes every value come from the detail lines
        // added below.
        hospitaldb::ChartBuilder(db.connection())
            .labResult({QLatin1String(requestNum), QStringLiteral("260002"), QLatin1String(exam),
                        QDateTime(QDate(2026, 1, day), QTime(hour, 0)), QStringLiteral("CS1"), QString(), QString()});
        // The trailing underscore keeps this builder from shadowing the values parameter it loops
        // over.
        hospitaldb::ResultsBuilder values_(db.connection());
        for (const Value &v : values)
            values_.labValue({QLatin1String(requestNum), v.line, QLatin1String(v.test), QLatin1String(v.result), QString(),
                              QLatin1String(v.normal), QString()});
    }

    // The default admission carries blanks on both sides, so every test that uses it also checks
    // that the table still finds admission 260002 through surrounding spaces.
    void load(const QString &admission = QStringLiteral(" 260002 "))
    {
        table.setAdmissionNumber(admission);
        // The same grid is refilled by each load, which is what lets a test see whether an earlier
        // table is cleared.
        table.Load_Results(grid);
    }

    // The table as a nurse reads it: the texts of the columns that show, then the hidden examination ID.
    QStringList picture() const
    {
        QStringList rows;
        for (int r = 0; r < grid.Rows(); ++r) {
            QStringList cells;
            // The last column is left out of this loop because it is hidden yet still read; any
            // other column of zero width, such as a day without values, is dropped from the text.
            for (int c = 0; c < grid.Cols() - 1; ++c)
                if (grid.ColWidth(c) > 0)
                    cells << grid.TextMatrix(r, c);
            // The examination ID always ends the row, so a header or section row ends in an empty
            // field, as in "BLOOD CHEMISTRY||||".
            cells << grid.TextMatrix(r, grid.Cols() - 1);
            rows << cells.join(u'|');
        }
        return rows;
    }

    test::TestDatabase db;
    controls::FlexGrid grid;
    clsLaboratoryTabularFormat table;
};

// The examination heading keeps the leading blanks the table writes into it.
const QString Header = QStringLiteral("             EXAMINATION|NORMAL VALUES");

// Rows are checked in full: a section heading, then one indented line per test, each with its
// normal values and one cell per day.
TEST_F(LabTable, ShowsEachTestOnOneLineUnderItsSectionWithADayPerColumn)
{
    result("LB1", "L001", 7, 6, {{1, "HEMOGLOBIN", "128", "120 - 160 g/L"}, {2, "PLATELET COUNT", "250", "150 - 400"}});
    result("LB2", "L001", 9, 6, {{1, "HEMOGLOBIN", "118", "120 - 160 g/L"}, {2, "PLATELET COUNT", "180", "150 - 400"}});
    // With the result at 18:00 below, the 9th holds two sodium values; they share one cell as
    // "135.5, 140", the earlier first, and 135.50 loses its trailing zero.
    result("LB3", "L019", 9, 6, {{1, "SODIUM", "135.50", "135 - 145 mmol/L"}});
    result("LB4", "L019", 9, 18, {{1, "SODIUM", "140", "135 - 145 mmol/L"}});
    // Three values of one examination become three lines under CLINICAL MICROSCOPY, kept in their
    // line order.
    result("LB5", "L030", 7, 8,
           {{1, "COLOR", "Yellow", "Yellow"}, {2, "PROTEIN", "Trace", "Negative"}, {3, "SUGAR", "1+", "Negative"}});
    load();

    EXPECT_EQ(picture(), QStringList({Header + QStringLiteral("|01/07/26|01/09/26|"),
                                      QStringLiteral("BLOOD CHEMISTRY||||"),
                                      QStringLiteral(" SODIUM|135 - 145 mmol/L||135.5, 140|L019"),
                                      QStringLiteral("CLINICAL MICROSCOPY||||"),
                                      QStringLiteral(" COLOR|Yellow|Yellow||L030"),
                                      QStringLiteral(" PROTEIN|Negative|Trace||L030"),
                                      QStringLiteral(" SUGAR|Negative|1+||L030"),
                                      QStringLiteral("HEMATOLOGY||||"),
                                      QStringLiteral(" HEMOGLOBIN|120 - 160 g/L|128|118|L001"),
                                      QStringLiteral(" PLATELET COUNT|150 - 400|250|180|L001")}));
    // Three days, the 8th without a value and hidden; the exam and normal-value columns fixed.
    ASSERT_EQ(grid.Cols(), 6);
    // The 8th still gets a column between the 7th and the 9th; it only has no width.
    EXPECT_EQ(grid.TextMatrix(0, 3), QStringLiteral("01/08/26"));
    EXPECT_EQ(grid.ColWidth(3), 0);
    // Widths are in twips: 3500 for the examination, 2000 for the normal values and 800 for a day
    // that shows.
    EXPECT_EQ(grid.ColWidth(0), 3500);
    EXPECT_EQ(grid.ColWidth(1), 2000);
    EXPECT_EQ(grid.ColWidth(2), 800);
    EXPECT_EQ(grid.ColWidth(5), 0);
    // Two fixed columns keep the examination and its normal values in view while the days scroll.
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_FALSE(grid.TextMatrix(2, 0).isEmpty());
    // Row 2 is SODIUM and column 4 the 9th, so the two-value cell is the one with this background.
    EXPECT_EQ(grid.model().cell(2, 4).back, forms::vbColor(0xC0C0FF));
    // Row 1, the first section heading, is written in bold.
    EXPECT_TRUE(grid.model().cell(1, 0).bold);
}

// A new line starts whenever the section or examination changes, even if the test name is the same
// as the line above.
TEST_F(LabTable, KeepsSectionsAndRunsOfOneTestApart)
{
    // The blood bank's last test and the chemistry's first share a name; the glucose of one examination
    // is interrupted by another test, then goes on under another examination.
    result("LB1", "L060", 7, 6, {{1, "REMARKS", "Compatible", "  None  "}});
    // Two days of one blood-bank test fill one line; the normal value "  None  " is shown trimmed.
    result("LB2", "L060", 8, 6, {{1, "REMARKS", "Compatible", "  None  "}});
    result("LB3", "L010", 7, 6, {{1, "REMARKS", "Fasting", ""}, {2, "GLUCOSE", "5.20", "4.1 - 5.9"}, {3, "INSULIN", "8", ""}});
    result("LB4", "L010", 8, 6, {{2, "GLUCOSE", "6.1", "4.1 - 5.9"}});
    // The same test name under examination L011 gets its own line at the end of the section, with
    // its own normal values.
    result("LB5", "L011", 8, 12, {{1, "GLUCOSE", "7.85", "3.9 - 7.8"}});
    load();

    EXPECT_EQ(picture(), QStringList({Header + QStringLiteral("|01/07/26|01/08/26|"),
                                      QStringLiteral("BLOOD BANK||||"),
                                      QStringLiteral(" REMARKS|None|Compatible|Compatible|L060"),
                                      QStringLiteral("BLOOD CHEMISTRY||||"),
                                      QStringLiteral(" REMARKS||Fasting||L010"),
                                      QStringLiteral(" GLUCOSE|4.1 - 5.9|5.2|6.1|L010"),
                                      QStringLiteral(" INSULIN||8||L010"),
                                      QStringLiteral(" GLUCOSE|3.9 - 7.8||7.85|L011")}));
}

// With no result for the admission, the grid is a blank 3 by 3 frame whose last column stays
// hidden.
TEST_F(LabTable, WithoutResultsIsAnEmptyFrame)
{
    result("LB1", "L001", 7, 6, {{1, "HEMOGLOBIN", "128", "120 - 160 g/L"}}); // another admission's
    // Moving every result to admission 260004 leaves 260002 with nothing to show.
    db.connection().execute(QStringLiteral("UPDATE LABORATORY..tbLabResult SET IDNum = '260004'"));
    load();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(picture(), QStringList({QStringLiteral("||"), QStringLiteral("||"), QStringLiteral("||")}));
    EXPECT_EQ(grid.ColWidth(2), 0);
    EXPECT_TRUE(grid.TextMatrix(2, 0).isEmpty());

    // A table shown before is gone.
    db.connection().execute(QStringLiteral("UPDATE LABORATORY..tbLabResult SET IDNum = '260002'"));
    load();
    // This load must fill the grid first, or the next check would prove nothing about clearing.
    ASSERT_FALSE(grid.TextMatrix(2, 0).isEmpty());
    // Loading an admission with no results, given with a trailing blank, blanks the table that was
    // shown.
    load(QStringLiteral("260004 "));
    EXPECT_TRUE(grid.TextMatrix(2, 0).isEmpty());
}

// Day columns come from the dates of the results themselves, whatever start date and count the
// procedure returns.
TEST_F(LabTable, ShowsEveryValueWhateverDaysTheServerGives)
{
    // A server whose span of days misses the results, or gives none: each value still has its day.
    result("LB1", "L010", 7, 6, {{1, "GLUCOSE", "5.2", "4.1 - 5.9"}});
    result("LB2", "L044", 9, 6, {{1, "C-REACTIVE PROTEIN", "Positive", "Negative"}});
    // The first span is two columns from 1900, long before any result; the second is an empty
    // recordset.
    const std::vector<db::Recordset::Row> spans[] = {{{2, QDateTime(QDate(1900, 1, 1), QTime(0, 0))}}, {}};
    for (const auto &span : spans) {
        // Tracing the span size tells which of the two spans failed.
        SCOPED_TRACE(span.size());
        const test::ProcedureStandIn days(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"),
                                          [span](db::Connection &, const QVariantList &) {
                                              return db::Recordset({QStringLiteral("maxcol"), QStringLiteral("StartDate")}, span);
                                          });
        load();
        EXPECT_EQ(picture(), QStringList({Header + QStringLiteral("|01/07/26|01/09/26|"),
                                          QStringLiteral("BLOOD CHEMISTRY||||"),
                                          QStringLiteral(" GLUCOSE|4.1 - 5.9|5.2||L010"),
                                          QStringLiteral("SEROLOGY||||"),
                                          QStringLiteral(" C-REACTIVE PROTEIN|Negative||Positive|L044")}));
    }
}

} // namespace
} // namespace caretide
