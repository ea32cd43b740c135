#include "platform/Error.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"
#include "support/FormTesting.h"

#include <QTest>
#include <gtest/gtest.h>

namespace caretide::controls {
namespace {

class frmGrid : public forms::FormOf<frmGrid> {
public:
    frmGrid() : FormOf("frmGrid") {}
    FlexGrid *grdList = nullptr;
    int clicks = 0, doubleClicks = 0, entered = 0;
    std::vector<int> keys;

protected:
    void build(QWidget *window) override
    {
        window->resize(600, 300);
        add(grdList, QStringLiteral("grdList"), window);
        grdList->resize(580, 280);
        grdList->Click = [this] { ++clicks; };
        grdList->DblClick = [this] { ++doubleClicks; };
        grdList->EnterCell = [this] { ++entered; };
        grdList->KeyPress = [this](int &k) { keys.push_back(k); };
    }
};

db::Recordset sample()
{
    return db::Recordset({QStringLiteral("Code"), QStringLiteral("Name")},
                         {{QStringLiteral("ICU"), QStringLiteral("Intensive Care Unit")}, {QStringLiteral("NUL"), QVariant()}});
}

TEST(FlexGrid, FormatStringKeepsHeadingsVerbatimAndSetsAlignment)
{
    FlexGrid grid;
    grid.setFormatString(QStringLiteral(
        "  |<Date / Time         |<BP      |<Temp. |<R.R |<P.R  |<O.S. |<Encoder |< |< |< |< |<ScheduleTime"));
    ASSERT_EQ(grid.Cols(), 13);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("  "));
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("Date / Time         "));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("BP      "));
    EXPECT_EQ(grid.TextMatrix(0, 8), QStringLiteral(" "));
    EXPECT_EQ(grid.TextMatrix(0, 12), QStringLiteral("ScheduleTime"));
    EXPECT_EQ(grid.ColAlignment(1), flexAlignLeftCenter);
    EXPECT_GT(grid.ColWidth(1), grid.ColWidth(3)); // widths follow the headings' text
}

TEST(FlexGrid, BindingPutsFieldIIntoColumnIPlusOne)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setColWidth(1, 1000);
    grid.setDataSource(sample());
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("Code"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("ICU"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("Intensive Care Unit"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QString()); // Null shows empty
    EXPECT_EQ(grid.ColWidth(1), 1000);          // set widths stay

    grid.setDataSource(db::Recordset({QStringLiteral("Code")}, {}));
    EXPECT_EQ(grid.Rows(), 2); // an empty grid is two rows with a blank row 1
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());
}

TEST(FlexGrid, RowsColsAndEditing)
{
    FlexGrid grid;
    grid.setRows(1);
    EXPECT_EQ(grid.Rows(), 2); // never fewer rows than the headings and one more
    grid.setCols(4);
    grid.AddItem(QStringLiteral("\tA\tB\tC"));
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("C"));
    grid.RemoveItem(1);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("A"));
    grid.setCellBackColor(1, 1, Qt::red);
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_THROW(grid.setTextMatrix(5, 1, QStringLiteral("x")), Error);

    grid.setColWidth(1, 1);
    grid.setColWidth(2, 0);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_FALSE(grid.isColumnHidden(3));
}

TEST(FlexGrid, CellEventsFromTheMouseKeysAndCode)
{
    test::ScriptedMessages messages;
    frmGrid &form = frmGrid::instance();
    form.Show();
    FlexGrid *grid = form.grdList;
    grid->setCols(3);
    grid->setDataSource(sample());
    const int before = form.entered;
    grid->setRow(2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(form.entered, before + 1);

    const QRect cell = grid->visualRect(grid->model().index(1, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(form.clicks, 1);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(form.doubleClicks, 1);

    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(form.keys, std::vector<int>{13});
}

} // namespace
} // namespace caretide::controls
