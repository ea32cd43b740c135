/*
 * Drives FlexGrid through frmGrid, a small form whose handlers count clicks, double-clicks and
 * cell entries, collect key codes, and log cell entries and scrolls in the order they arrive. Some
 * tests use a bare grid; others call longGrid to show a 40-row grid that cannot fit the window.
 * They then change rows, columns, scrolling and focus by code, mouse, wheel and keys. Row, Col,
 * TopRow and the twip positions are compared with where the view actually draws. frmGrid::instance
 * is shared between tests, so tests clear events or compare counts with a value saved before
 * acting.
 */
#include "platform/Error.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"
#include "support/FormTesting.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace caretide::controls {
namespace {

// One grid and one text box; the handlers wired in build record what the grid raises, so tests can
// assert on the count and order of events.
class frmGrid : public forms::FormOf<frmGrid> {
public:
    frmGrid() : FormOf("frmGrid") {}
    FlexGrid *grdList = nullptr;
    TextBox *txtFind = nullptr;
    // Running totals that are never reset by the form itself; only events is cleared by longGrid
    // and the tests.
    int clicks = 0, doubleClicks = 0, entered = 0, previewedF3 = 0;
    std::vector<int> keys;
    QStringList events; // cell entries and scrolls, in order

    // Reached because build sets KeyPreview, so F3 comes here before the focused control handles
    // it; the preview test expects one count per press whichever control has focus.
    void Form_KeyDown(int &KeyCode, int) override
    {
        if (KeyCode == vbKeyF3)
            ++previewedF3;
    }

protected:
    // The 580x280 pixel grid is too short for longGrid's 40 rows, which the scrolling tests rely
    // on; txtFind sits below the grid as the next control that Tab must reach.
    void build(QWidget *window) override
    {
        window->resize(600, 340);
        KeyPreview = true;
        add(grdList, QStringLiteral("grdList"), window);
        grdList->resize(580, 280);
        add(txtFind, QStringLiteral("txtFind"), window);
        txtFind->setGeometry(0, 300, 200, 24);
        grdList->Click = [this] { ++clicks; };
        grdList->DblClick = [this] { ++doubleClicks; };
        grdList->EnterCell = [this] {
            ++entered;
            // Row() is read inside the handler, so the log names the row being entered, such as
            // "enter 35".
            events << QStringLiteral("enter %1").arg(grdList->Row());
        };
        grdList->Scroll = [this] { events << QStringLiteral("scroll"); };
        // The key code arrives by reference, as a handler that could change it; here it is only
        // collected, and Return shows up as 13.
        grdList->KeyPress = [this](int &k) { keys.push_back(k); };
    }
};

// A shown grid of 40 numbered rows; column 2 is wide, column 3 hidden.
FlexGrid &longGrid(frmGrid &form)
{
    // Shown first so the viewport has a real size for the visibility checks; pumpEvents lets
    // layout and any scrolling settle before events is cleared, keeping setup out of the tests'
    // logs.
    form.Show();
    FlexGrid &grid = *form.grdList;
    grid.setCols(5);
    // 41 rows: row 0 is the heading, rows 1 to 40 carry their own number in column 1.
    grid.setRows(41);
    for (int r = 1; r < 41; ++r)
        grid.setTextMatrix(r, 1, QString::number(r));
    // Widths are in twips; 1500 makes column 2 wide and 0 hides column 3.
    grid.setColWidth(2, 1500);
    grid.setColWidth(3, 0);
    test::pumpEvents();
    form.events.clear();
    return grid;
}

db::Recordset sample()
{
    // Two records; the second Name is a null QVariant, used to check that Null shows as empty
    // text.
    return db::Recordset({QStringLiteral("Code"), QStringLiteral("Name")},
                         {{QStringLiteral("ICU"), QStringLiteral("Intensive Care Unit")}, {QStringLiteral("NUL"), QVariant()}});
}

TEST(FlexGrid, FormatStringKeepsHeadingsVerbatimAndSetsAlignment)
{
    FlexGrid grid;
    // Each "|" starts a column. A leading "<" sets left-centre alignment and is dropped, and the
    // rest, spaces included, is the heading. That makes 13 pieces and 13 columns; "< " leaves
    // column 8 a single space, and the unprefixed first piece keeps both spaces.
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
    // Field i goes into column i+1, and column 0 stays the fixed one; Rows is the heading plus two
    // records, 3.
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
    // The leading tab leaves column 0 empty, so A, B and C fill columns 1 to 3 of the new row 2.
    grid.AddItem(QStringLiteral("\tA\tB\tC"));
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("C"));
    // Removing row 1 moves the added row up into row 1.
    grid.RemoveItem(1);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("A"));
    grid.setCellBackColor(1, 1, Qt::red);
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());
    EXPECT_EQ(grid.Rows(), 2);
    // Row 5 is past the last row (Rows is 2), so setting its text throws Error rather than growing
    // the grid.
    EXPECT_THROW(grid.setTextMatrix(5, 1, QStringLiteral("x")), Error);

    // A width of 1 twip hides a column just as 0 does.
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
    // The form is shared, so EnterCell is counted from the value before this test's setRow.
    const int before = form.entered;
    grid->setRow(2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(form.entered, before + 1);

    // The model's index maps straight onto grid row 1, column 2; clicking its centre makes that
    // cell current and raises Click once.
    const QRect cell = grid->visualRect(grid->model().index(1, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(form.clicks, 1);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(form.doubleClicks, 1);

    // Return reaches the KeyPress handler as its ASCII code, 13.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(form.keys, std::vector<int>{13});
}

TEST(FlexGrid, CellPlacesFollowTheScrolling)
{
    test::ScriptedMessages messages;
    frmGrid &form = frmGrid::instance();
    FlexGrid &grid = longGrid(form);
    // At TopRow 1 the 280-pixel-high grid shows row 1 but not row 35.
    EXPECT_TRUE(grid.RowIsVisible(1));
    EXPECT_FALSE(grid.RowIsVisible(35));

    // Code that makes a row out of sight current scrolls to it; the grid tells the scroll once the
    // cell has been entered.
    grid.setCell(35, 2);
    EXPECT_EQ(form.events, (QStringList{"enter 35", "scroll"}));
    EXPECT_TRUE(grid.RowIsVisible(35));
    EXPECT_FALSE(grid.RowIsVisible(1));
    EXPECT_GT(grid.TopRow(), 1);

    // Places in twips from the grid's own corner, where the cell is drawn now.
    const QRect cell = grid.visualRect(grid.model().index(35, 2));
    // visualRect is in viewport coordinates; mapping to the grid adds the heading and frame in
    // front of the data area, which is the origin ColPos and RowPos measure from.
    const QPoint corner = grid.viewport()->mapTo(&grid, cell.topLeft());
    EXPECT_EQ(grid.ColPos(2), forms::pixelsToTwips(corner.x()));
    EXPECT_EQ(grid.RowPos(35), forms::pixelsToTwips(corner.y()));
    EXPECT_EQ(grid.ColPos(4), grid.ColPos(3)) << "a hidden column begins where the next one does";
    EXPECT_EQ(grid.CellWidth(), forms::pixelsToTwips(grid.columnWidth(2)));
    EXPECT_EQ(grid.CellHeight(), forms::pixelsToTwips(grid.rowHeight(35)));
    EXPECT_TRUE(grid.ColIsVisible(2));
    EXPECT_FALSE(grid.ColIsVisible(3));

    form.events.clear();
    grid.setTopRow(1);
    EXPECT_EQ(form.events, QStringList{"scroll"});
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_TRUE(grid.RowIsVisible(1));
    // Scrolled to the top, row 0 begins just inside the frame.
    EXPECT_EQ(grid.RowPos(0), forms::pixelsToTwips(grid.frameWidth()));
    EXPECT_EQ(grid.RowPos(1), grid.RowPos(0) + grid.RowHeight(0)) << "right below the heading";

    // Rows added at the end can be scrolled to at once.
    grid.AddItem(QStringLiteral("\t41"));
    grid.setRow(41);
    EXPECT_TRUE(grid.RowIsVisible(41));

    EXPECT_FALSE(grid.ScrollTrack()); // the runtime's default: the rows follow the scroll box when let go
    EXPECT_FALSE(grid.verticalScrollBar()->hasTracking());
    grid.setScrollTrack(true);
    EXPECT_TRUE(grid.verticalScrollBar()->hasTracking());
    // setRedraw(false) switches off the widget's updates; switching it back on and calling Refresh
    // must leave both Redraw and updatesEnabled true.
    grid.setRedraw(false);
    EXPECT_FALSE(grid.updatesEnabled());
    grid.setRedraw(true);
    grid.Refresh();
    EXPECT_TRUE(grid.Redraw());
    EXPECT_TRUE(grid.updatesEnabled());
}

TEST(FlexGrid, RemovingOrAddingRowsKeepsTheCurrentRowNumber)
{
    test::ScriptedMessages messages;
    frmGrid &form = frmGrid::instance();
    FlexGrid &grid = longGrid(form);
    // Reads the view's own current row, so each check can confirm that Row and the view agree.
    const auto viewRow = [&] { return grid.currentIndex().row(); };

    grid.setCell(5, 1);
    form.events.clear();
    grid.RemoveItem(5); // the current row goes: the next row takes its place, as the current row
    EXPECT_EQ(grid.Row(), 5);
    // The current column is 1, and row 5 now holds the former row 6, whose column 1 reads "6".
    EXPECT_EQ(grid.Text(), QStringLiteral("6"));
    EXPECT_EQ(viewRow(), 5);
    grid.RemoveItem(2); // a row above
    EXPECT_EQ(grid.Row(), 5);
    // The rows shifted up once more, so row 5 stays current but now shows "7".
    EXPECT_EQ(grid.Text(), QStringLiteral("7"));
    // Neither removal raised EnterCell or Scroll, though the current row's content changed twice.
    EXPECT_TRUE(form.events.isEmpty());

    // Inserting at row 1 pushes everything down, so row 5 now holds the former row 4, "6"; the
    // current row number still stays 5.
    grid.AddItem(QStringLiteral("\tnew"), 1);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(viewRow(), 5);
    EXPECT_EQ(grid.Text(), QStringLiteral("6"));

    grid.setRow(grid.Rows() - 1);
    form.events.clear();
    grid.RemoveItem(grid.Rows() - 1); // the last row: the row above becomes current
    EXPECT_EQ(grid.Row(), grid.Rows() - 1);
    EXPECT_EQ(viewRow(), grid.Row());
    // Exactly one entry is logged, for the row that became current, and no other row is entered
    // along the way.
    EXPECT_EQ(form.events.filter(QStringLiteral("enter")), QStringList{QStringLiteral("enter %1").arg(grid.Row())});
}

TEST(FlexGrid, TheFixedCellsStayWhileTheDataScrolls)
{
    test::ScriptedMessages messages;
    frmGrid &form = frmGrid::instance();
    FlexGrid &grid = longGrid(form);
    grid.setColWidth(4, 6000); // wider than the grid: it scrolls sideways too
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setTextMatrix(0, c, QStringLiteral("Head %1").arg(c));
    for (int r = 1; r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 0, QStringLiteral("R%1").arg(r));
    // The current cell is set before the pictures are taken, and it must survive the heading
    // clicks at the end.
    grid.setCell(2, 2);
    test::pumpEvents();
    const QRect data = grid.viewport()->geometry();
    // The data area starts below and to the right of the frame, because the heading row and fixed
    // column are drawn outside the viewport.
    ASSERT_GT(data.top(), grid.frameWidth());
    ASSERT_GT(data.left(), grid.frameWidth());
    // The heading strip spans the grid's width above the data; the row-heading strip spans the
    // left edge down to the data's last pixel.
    const QRect headings(0, 0, grid.width(), data.top());
    const QRect rowHeadings(0, 0, data.left(), data.bottom() + 1);
    // Grabs render the given area of the grid, so pixel comparisons before and after scrolling
    // show what moved.
    const auto look = [&](const QRect &area) { return grid.grab(area).toImage(); };
    const QImage headingsAtTop = look(headings);
    const QImage rowHeadingsAtTop = look(rowHeadings);

    form.events.clear();
    grid.setTopRow(20);
    EXPECT_EQ(form.events, QStringList{"scroll"});
    EXPECT_EQ(grid.TopRow(), 20);
    EXPECT_TRUE(look(headings) == headingsAtTop) << "the heading row stays in place";
    // The row headings read R1, R2 and so on, so scrolling to row 20 changes what the strip shows.
    EXPECT_FALSE(look(rowHeadings) == rowHeadingsAtTop) << "the row headings scroll with their rows";
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_FALSE(grid.RowIsVisible(19));
    EXPECT_EQ(grid.RowPos(20), grid.RowPos(0) + grid.RowHeight(0)) << "the top data row lies right below the heading";
    // Viewport point (1,1) falls in row 20, column 1, so the view's own hit testing agrees with
    // TopRow.
    EXPECT_EQ(grid.indexAt(QPoint(1, 1)), grid.model().index(20, 1));

    // Sideways the fixed column stays.
    QScrollBar *across = grid.horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    // One step sideways takes column 1 out of view while column 0 stays; setTopRow(1) then brings
    // back the rows, so the left strip must match its first picture again.
    across->setValue(1);
    grid.setTopRow(1);
    EXPECT_TRUE(look(rowHeadings) == rowHeadingsAtTop) << "the fixed column stays in place";
    EXPECT_TRUE(grid.ColIsVisible(0));
    EXPECT_FALSE(grid.ColIsVisible(1));
    // columnAt(0) is the first column at the data area's left edge, and it must start right after
    // the fixed column.
    EXPECT_EQ(grid.ColPos(grid.columnAt(0)), grid.ColPos(0) + grid.ColWidth(0));

    // A click on a heading tells where it fell and leaves the current cell, scrolled or not.
    grid.setTopRow(20);
    const int clicks = form.clicks;
    // The points are in each header's own viewport; column 4's position plus 5 pixels lands inside
    // its heading.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(grid.columnViewportPosition(4) + 5, 5));
    EXPECT_EQ(std::pair(grid.MouseRow(), grid.MouseCol()), std::pair(0, 4));
    QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, grid.rowViewportPosition(22) + 5));
    EXPECT_EQ(std::pair(grid.MouseRow(), grid.MouseCol()), std::pair(22, 0));
    test::clickCell(grid, 30, 0);
    EXPECT_EQ(std::pair(grid.MouseRow(), grid.MouseCol()), std::pair(30, 0));
    // All three heading clicks raise Click, yet the current cell stays at 2,2.
    EXPECT_EQ(form.clicks, clicks + 3);
    EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(2, 2));
}

TEST(FlexGrid, TheWheelAndTheScrollBoxMoveTheRows)
{
    test::ScriptedMessages messages;
    frmGrid &form = frmGrid::instance();
    FlexGrid &grid = longGrid(form);
    const auto wheelDown = [](QWidget *over) {
        // An angle delta of -120 is one notch downwards.
        QWheelEvent wheel(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &wheel);
    };
    // The rows moved per notch come from the application's setting rather than a fixed count.
    const int lines = QApplication::wheelScrollLines();
    wheelDown(grid.viewport());
    EXPECT_EQ(grid.TopRow(), 1 + lines);
    EXPECT_EQ(form.events, QStringList{"scroll"});
    wheelDown(grid.horizontalHeader()->viewport()); // over the headings
    EXPECT_EQ(grid.TopRow(), 1 + 2 * lines);

    // Without ScrollTrack the rows follow the scroll box once it is let go; with it, at once.
    QScrollBar *bar = grid.verticalScrollBar();
    form.events.clear();
    // While the slider is held and ScrollTrack is off, moving it changes neither TopRow nor raises
    // Scroll.
    bar->setSliderDown(true);
    bar->setSliderPosition(10);
    EXPECT_EQ(grid.TopRow(), 1 + 2 * lines);
    EXPECT_TRUE(form.events.isEmpty());
    bar->setSliderDown(false);
    // Slider value 10 gives TopRow 11, since value 0 shows row 1; with tracking on, value 4 gives
    // 5 at once.
    EXPECT_EQ(grid.TopRow(), 11);
    EXPECT_EQ(form.events, QStringList{"scroll"});
    grid.setScrollTrack(true);
    bar->setSliderDown(true);
    bar->setSliderPosition(4);
    EXPECT_EQ(grid.TopRow(), 5);
    bar->setSliderDown(false);
    // Reset because the form, and with it this setting, is shared with later tests.
    grid.setScrollTrack(false);
}

TEST(FlexGrid, TheArrowsMoveFromAHiddenCellToTheNeighbouringShownOne)
{
    test::ScriptedMessages messages;
    frmGrid &form = frmGrid::instance();
    FlexGrid &grid = longGrid(form);
    // Column 0 is fixed, 1, 3 and 5 are hidden, 2 and 4 shown; row 0 is the heading.
    grid.setCols(6);
    // Column 3 was already hidden by longGrid; 1 twip and 0 hide columns 1 and 5.
    grid.setColWidth(1, 1);
    grid.setColWidth(5, 0);
    // Each case starts on a cell, possibly hidden or fixed, presses one arrow and names the cell
    // that must become current. For example, from 5,1 Down goes to 6,2, because column 1 is hidden
    // and 2 is the nearest shown column. From 5,2 Left stays put, because column 1 is hidden and
    // column 0 is fixed.
    struct Case {
        int row, col;
        Qt::Key key;
        int toRow, toCol;
    } const cases[] = {
        {5, 1, Qt::Key_Down, 6, 2},  {5, 1, Qt::Key_Up, 4, 2},    {5, 1, Qt::Key_Right, 5, 2},
        {5, 1, Qt::Key_Left, 5, 2},  {5, 3, Qt::Key_Left, 5, 2},  {5, 3, Qt::Key_Right, 5, 4},
        {5, 3, Qt::Key_Down, 6, 4},  {5, 5, Qt::Key_Right, 5, 4}, {5, 0, Qt::Key_Down, 6, 2},
        {0, 2, Qt::Key_Down, 1, 2},  {0, 3, Qt::Key_Up, 1, 4},    {1, 1, Qt::Key_Up, 1, 2},
        // From shown cells the arrows skip the hidden ones and never enter the fixed ones.
        {5, 2, Qt::Key_Right, 5, 4}, {5, 2, Qt::Key_Left, 5, 2},  {1, 2, Qt::Key_Up, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " key " << c.key);
        grid.setCell(c.row, c.col);
        form.events.clear();
        QTest::keyClick(&grid, c.key);
        EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(c.toRow, c.toCol));
        // The entry is checked only when the cell moved; a key that leaves the cell in place has
        // no entry to check.
        if (c.toRow != c.row || c.toCol != c.col) {
            EXPECT_EQ(form.events.filter(QStringLiteral("enter")), QStringList{QStringLiteral("enter %1").arg(c.toRow)});
        }
    }
}

TEST(FlexGrid, ALongTextIsCutAtItsCellsEdge)
{
    test::ScriptedMessages messages;
    frmGrid &form = frmGrid::instance();
    FlexGrid &grid = longGrid(form);
    // The same text in a narrow column and in a wide one: the narrow cell shows the wide one's start.
    grid.setColWidth(2, 600);
    grid.setColWidth(4, 3000);
    const QString text = QStringLiteral("MMMMMMMMMMMMMMMM");
    for (int c : {2, 4}) {
        grid.setColAlignment(c, flexAlignLeftCenter);
        for (int r : {0, 1})
            grid.setTextMatrix(r, c, text);
    }
    // Keeps the current cell off columns 2 and 4, so neither compared cell is drawn as the current
    // one.
    grid.setCell(5, 1);
    const QImage shown = grid.grab().toImage();
    for (int row : {0, 1}) { // the heading and a data row
        SCOPED_TRACE(row);
        // Translated by the viewport's position so the rectangles match the grab of the whole
        // grid.
        const QRect narrow = grid.visualRect(grid.model().index(row, 2)).translated(grid.viewport()->pos());
        const QRect wide = grid.visualRect(grid.model().index(row, 4)).translated(grid.viewport()->pos());
        ASSERT_LT(narrow.width(), grid.fontMetrics().horizontalAdvance(text));
        // The 10-pixel margin makes sure the wide cell shows the text's start in full.
        ASSERT_GT(wide.width(), grid.fontMetrics().horizontalAdvance(text) + 10);
        const QRect part(QPoint(0, 0), narrow.size());
        // The narrow cell must equal an equally sized piece at the wide cell's corner, which holds
        // only if the text is simply cut at the edge.
        EXPECT_TRUE(shown.copy(narrow) == shown.copy(part.translated(wide.topLeft()))) << "no \"...\" at the end";
    }
}

TEST(FlexGrid, AKeyReachesTheWindowsPreviewOnce)
{
    test::ScriptedMessages messages;
    frmGrid &form = frmGrid::instance();
    form.Show();
    // The key is sent to the named control; the form's preview must count it once, not once more
    // as it passes through the grid.
    test::pressKey(form, QStringLiteral("grdList"), Qt::Key_F3);
    EXPECT_EQ(form.previewedF3, 1);
    test::pressKey(form, QStringLiteral("txtFind"), Qt::Key_F3);
    EXPECT_EQ(form.previewedF3, 2);
}

// A modal list with one command below it: Tab must reach the command, not walk the cells.
TEST(FlexGrid, TabLeavesTheGridForTheNextControl)
{
    frmGrid &form = frmGrid::instance();
    FlexGrid &grid = longGrid(form);
    // The window is made active so that setFocus and Tab work while the test runs.
    QApplication::setActiveWindow(grid.window());
    grid.setRow(1);
    grid.setCol(1);
    grid.setFocus();
    test::pumpEvents();
    // Tab moves focus to txtFind, and the current cell stays at 1,1.
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.txtFind);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
}

TEST(FlexGrid, ACellShowsAPictureOfTheImageListUntilCleared)
{
    // Two pictures: red, and white with one blue dot; laid over with white see-through, the dot alone
    // covers the red.
    QPixmap red(4, 4), dotted(4, 4);
    red.fill(Qt::red);
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::white);
    // One blue pixel at (1,2) on an otherwise white picture.
    dot.setPixel(1, 2, qRgb(0, 0, 255));
    dotted = QPixmap::fromImage(dot);
    ImageList pictures;
    pictures.add(QStringLiteral("Red"), red);
    pictures.add(QStringLiteral("Dot"), dotted);
    EXPECT_EQ(pictures.ListCount(), 2);
    // With two pictures, index 3 is past the end and gives a null pixmap.
    EXPECT_TRUE(pictures.ListImage(3).isNull());
    EXPECT_EQ(pictures.ListImage(QStringLiteral("Dot")).toImage(), dotted.toImage());
    // White becomes see-through in overlays, so only the dot of the second picture covers the
    // first.
    pictures.setMaskColor(Qt::white);
    const QImage over = pictures.Overlay(1, 2).toImage();
    EXPECT_EQ(over.pixelColor(1, 2), QColor(Qt::blue));
    EXPECT_EQ(over.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(over.pixelColor(3, 3), QColor(Qt::red));
    // There is no picture 12, so the overlay is null.
    EXPECT_TRUE(pictures.Overlay(1, 12).isNull());

    frmGrid &form = frmGrid::instance();
    // Load without Show: the model's picture data does not need a visible window.
    form.Load();
    FlexGrid &grid = *form.grdList;
    grid.setCols(3);
    grid.setRows(3);
    grid.setCellPicture(2, 1, red);
    grid.setTextMatrix(2, 1, QStringLiteral("Census"));
    // DecorationRole carries the picture only in the cell it was set on; the text set afterwards
    // does not remove it.
    EXPECT_FALSE(grid.model().data(grid.model().index(2, 1), Qt::DecorationRole).isNull());
    EXPECT_TRUE(grid.model().data(grid.model().index(1, 1), Qt::DecorationRole).isNull());
    grid.setRow(2);
    grid.setCol(1);
    EXPECT_EQ(grid.CellPicture().toImage(), red.toImage());
    // Clear removes pictures as well as text.
    grid.Clear();
    EXPECT_TRUE(grid.CellPicture().isNull());
}

} // namespace
} // namespace caretide::controls
