// The discharge window's older diagnosis grid: case rates by row position, the package test between the
// two case-rate rows, and the column widths.
#include "DischargeMenuFixture.h"

#include "discharge/order/CaseRateLookups.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"

namespace caretide {
namespace {

// Colour values in the form forms::vbColor takes them; rowText converts both and compares column
// 3's fore colour against them, and calls any other colour black.
constexpr unsigned int Blue = 0xFF0000;
constexpr unsigned int Red = 0x0000FF;

// The fixture seeds two packages, each tied to two diagnosis codes. TONE, whose last field is
// false, is refused as the second case rate in the cases below. TTWO, whose last field is true, is
// accepted there.
class DischargeMenuGrid : public test::DischargeMenuTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so its database connection exists before the builder writes to
        // it.
        DischargeMenuTest::SetUp();
        hospitaldb::DischargeOrderBuilder build(db.connection());
        build.package({"TONE", "FIRST ONLY", 800, 200, 35, 15, 100, false});
        build.package({"TTWO", "EITHER", 1000, 300, 35, 15, 50, true});
        // A27.9 gets no case rate here, which the noCaseRate case relies on. ZZZ99 is used below
        // as a code the catalogue lacks.
        build.diagnosisCaseRate(QStringLiteral("A01.0"), QStringLiteral("TONE"), QStringLiteral("Typhoid, first only"));
        build.diagnosisCaseRate(QStringLiteral("A15.0"), QStringLiteral("TTWO"), QStringLiteral("Tuberculosis, either"));
        build.diagnosisCaseRate(QStringLiteral("B54"), QStringLiteral("TTWO"), QStringLiteral("Malaria, either"));
        build.diagnosisCaseRate(QStringLiteral("D64.9"), QStringLiteral("TONE"), QStringLiteral("Anaemia, first only"));
    }

    // Returns the window's instance after Load, so every helper call in a test works on the same
    // grid.
    frmDischargeMenu &open()
    {
        frmDischargeMenu &menu = frmDischargeMenu::instance();
        menu.Load();
        return menu;
    }
    // The code typed into the row's editor and Enter pressed; a code the catalogue lacks leaves its search unanswered.
    void enter(frmDischargeMenu &menu, int row, const QString &code)
    {
        // Selects the code column of the chosen row and clicks it, so the typed text goes to that
        // row.
        menu.mshflxICD->setRow(row);
        menu.mshflxICD->setCol(1);
        menu.mshflxICD_Click();
        menu.txtDiagEntry->setText(code);
        // Must be registered before the key press, because the search window opens inside
        // txtDiagEntry_KeyDown.
        drivers.once(QStringLiteral("frmTermSearch"), [](forms::Form &search) { search.Unload(); });
        // KeyDown takes the key by reference, so it needs a named variable.
        int key = vbKeyReturn;
        menu.txtDiagEntry_KeyDown(key, 0);
    }
    // Columns 1 to 5, then the colour of column 3.
    static QString rowText(frmDischargeMenu &menu, int row)
    {
        controls::FlexGrid &g = *menu.mshflxICD;
        const QColor fore = g.model().cell(row, 3).fore;
        // Only column 3's colour is reported. A looked-up package shows blue, while a kept refusal
        // or a missing case rate shows red.
        const char *colour = fore == forms::vbColor(Blue) ? "blue" : fore == forms::vbColor(Red) ? "red" : "black";
        return QStringList{g.TextMatrix(row, 1), g.TextMatrix(row, 2), g.TextMatrix(row, 3), g.TextMatrix(row, 4), g.TextMatrix(row, 5),
                           QLatin1String(colour)}
            .join(u'|');
    }
};

TEST_F(DischargeMenuGrid, CaseRatesFollowTheRow)
{
    // Descriptions come from the same lookup the window uses, so the expectations do not hard-code
    // catalogue text.
    const QString anaemia = Get_ICDDescription(QStringLiteral("D64.9"));
    const QString leptospirosis = Get_ICDDescription(QStringLiteral("A27.9"));
    // Cases run in order on one grid, and each depends on the rows the earlier ones left. An entry
    // in the last row adds a row (3, 4, then 5). A refused or unknown code in rows 1 or 2 keeps
    // the count. An unknown code in row 3 removes that row, taking 5 to 4.
    const struct {
        const char *name;
        int row;
        const char *code;
        int answer; // to the second-case-rate question, 0 when none is asked
        QString shown;
        int rows; // the grid's rows afterwards
    } cases[] = {
        {"firstCaseRate", 1, "A01.0", 0, QStringLiteral("A01.0|Typhoid, first only|FIRST ONLY|600|200|blue"), 3},
        {"secondCaseRateAllowed", 2, "A15.0", 0, QStringLiteral("A15.0|Tuberculosis, either|EITHER|350|150|blue"), 4},
        {"furtherDiagnosisShowsOnlyItsDescription", 3, "B54", 0, QStringLiteral("B54|") + Get_ICDDescription(QStringLiteral("B54")) + QStringLiteral("||||black"), 5},
        {"secondNotAllowedRefused", 2, "D64.9", vbNo, QStringLiteral("||(PHIC Case Rate 2)|||black"), 5},
        {"secondNotAllowedKept", 2, "D64.9", vbYes, QStringLiteral("D64.9|") + anaemia + QStringLiteral("|FIRST ONLY is not eligible for PHIC Case Rate 2.|||red"), 5},
        {"noCaseRate", 1, "A27.9", 0, QStringLiteral("A27.9|") + leptospirosis + QStringLiteral("|No case rate.|||red"), 5},
        {"notFoundBeyondRowTwoRemovesTheRow", 3, "ZZZ99", 0, QString(), 4},
        {"notFoundInRowOneLeavesThePlaceholder", 1, "ZZZ99", 0, QStringLiteral("||(PHIC Case Rate 1)|||black"), 4},
    };
    frmDischargeMenu &menu = open();
    // Six columns, 0 to 5; rowText reads columns 1 to 5.
    ASSERT_EQ(menu.mshflxICD->Cols(), 6);
    // The diagnosis frame starts hidden; the editor inside it is checked after the duplicate entry
    // below.
    ASSERT_FALSE(menu.fraICD->isVisibleTo(menu.window()));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Messages are cleared per case, so the count checked at the end covers only this case. An
        // answer is queued only where the second-case-rate question is asked.
        messages.clear();
        if (c.answer)
            messages.answer(c.answer);
        enter(menu, c.row, QLatin1String(c.code));
        // An empty expectation marks the removed row, whose text is no longer there to read.
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(rowText(menu, c.row), c.shown);
        }
        EXPECT_EQ(menu.mshflxICD->Rows(), c.rows);
        // After every entry, the grid's column goes back to 1, the code column.
        EXPECT_EQ(menu.mshflxICD->Col(), 1);
        EXPECT_EQ(messages.shown().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(messages.last().prompt, QStringLiteral("Case rate FIRST ONLY is not allowed for PHIC Case 2.\r\nThis won't be included in PHIC "
                                                             "computation. Do you want to continue?"));
        }
    }

    // A code already in another row, and a keyword too short, keep the editor open with a message.
    enter(menu, 2, QStringLiteral("A15.0"));
    // Row 2 was set back to A15.0 just above. The lower-case a15.0 in row 3 still counts as a
    // duplicate, so the comparison ignores case, and the message carries the description in
    // capitals.
    enter(menu, 3, QStringLiteral("a15.0"));
    EXPECT_EQ(messages.last().prompt, Get_ICDDescription(QStringLiteral("A15.0")).toUpper() +
                                          QStringLiteral(" diagnosis is already selected. Please double-check the code."));
    // The editor stays visible in the frame after the refusal, so the code can be corrected.
    EXPECT_TRUE(menu.txtDiagEntry->isVisibleTo(menu.fraICD));
    // Two characters are refused as a keyword; three is the least.
    enter(menu, 3, QStringLiteral("A1"));
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Please enter at least three characters for the keyword."));
}

TEST_F(DischargeMenuGrid, DistinctPackagesAndColumnWidths)
{
    frmDischargeMenu &menu = open();
    controls::FlexGrid &grid = *menu.mshflxICD;
    // Four rows give rows 1 to 3 under the header. Row 1 holds A15.0, package TTWO, for every
    // case.
    grid.setRows(4);
    grid.setTextMatrix(1, 1, QStringLiteral("A15.0"));
    // Is_DistinctCaseRatePackage compares a code against the other case-rate row. B54 in row 2
    // shares TTWO with row 1, so it is not distinct, while A01.0 (TONE) is distinct. Row 3, an
    // empty other row and a code without a package all come out distinct.
    const struct {
        const char *name;
        const char *code;
        int row;
        const char *other; // row 2's code
        bool distinct;
    } cases[] = {
        {"samePackageInTheOtherRow", "B54", 2, "", false},
        {"otherPackage", "A01.0", 2, "", true},
        {"rowOneAgainstRowTwo", "A15.0", 1, "B54", false},
        {"rowOneAgainstAnEmptyRowTwo", "A15.0", 1, "", true},
        {"beyondTheCaseRateRows", "B54", 3, "", true},
        {"codeWithoutPackageAgainstOne", "A27.9", 2, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Row 2 is rewritten for each case because the row-1 cases compare against it.
        grid.setTextMatrix(2, 1, QLatin1String(c.other));
        EXPECT_EQ(menu.Is_DistinctCaseRatePackage(QLatin1String(c.code), c.row), c.distinct);
    }

    // Columns widen to their longest text and never narrow; column 0 is left alone.
    grid.setTextMatrix(2, 3, QStringLiteral("FIRST ONLY is not eligible for PHIC Case Rate 2."));
    // Column 0 is set narrow and column 1 wide, to show that neither is touched nor narrowed.
    grid.setColWidth(0, 300);
    grid.setColWidth(1, 5000);
    grid.setColWidth(3, 200);
    menu.AutoSize_GridColumns(&grid);
    EXPECT_EQ(grid.ColWidth(0), 300);
    EXPECT_EQ(grid.ColWidth(1), 5000);
    // The expected width is the text's pixel width, rounded, converted to twips, plus 110. At 15
    // twips a pixel, a 100-pixel text gives 1500 + 110 = 1610.
    const int wanted = menu.PixelsToTwips(static_cast<int>(std::lround(
                           menu.Get_TextWidth(grid.TextMatrix(2, 3), 8, QStringLiteral("MS Sans Serif"), false)))) +
                       110;
    EXPECT_EQ(grid.ColWidth(3), wanted);
    // Ensures the text needs more than the 200 it was given, so the test really shows a widening.
    EXPECT_GT(wanted, 1500);
    // Pins the conversion at 15 twips per pixel, which the worked width relies on.
    EXPECT_EQ(menu.PixelsToTwips(10), 150);
}

} // namespace
} // namespace caretide
