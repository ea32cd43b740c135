/*
 * Drives EntryGridEditor through a small entry window that is built here the same way the
 * program's entry windows build theirs. The window's build attaches the editor to its grid, box
 * and message label. Its Load sets the per-column lengths, numeric flags and exempt columns and
 * places the box on row 1, column 1. Its key handler writes cells, adds rows and moves the current
 * cell, then asks the editor to enter that cell. A test changes editor.settings before open(), and
 * a case that opens the window again first unloads it so the next Load starts afresh. Keys and
 * clicks go through the test helpers, so focus, selection and geometry are what a user would get.
 */
#include "common/EntryGridEditor.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace caretide {
namespace {

using Editor = EntryGridEditor;

// A small entry window, configured by each test, as the entry windows configure theirs:
// # | Dept. | Code | Description (no box) | Qty (digits) | Price | Amount | Remarks | a hidden working
// column | a column beyond the tables.
// Its key handler is the usual one: Enter writes the box into the cell, appends a row when the row is
// complete and moves on (from Remarks to column 1 of the next row); Home, End, Up and Down move; Left
// and Right take the cell's text back; F3 deletes the current row.
class frmEntryDemo : public forms::FormOf<frmEntryDemo> {
public:
    // Remarks is the last column a user fills; Enter there goes to column 1 of the next row
    // instead of onward.
    static constexpr int LastEntryCol = 7;

    frmEntryDemo() : FormOf("frmEntryDemo")
    {
        // Only columns 1, 2, 4 and 6 have a prompt, so the price and remarks columns leave the
        // label to the prompt rule under test.
        Editor.settings.prompts = {{1, QStringLiteral("Type the department")},
                                   {2, QStringLiteral("Type the item code")},
                                   {4, QStringLiteral("Type the quantity")},
                                   {6, QStringLiteral("Type the amount")}};
        // For a row to count as complete, columns 1, 2 and 4 must be filled and columns 5 and 6
        // must be above zero. A price of 0 therefore keeps a row from ever adding one below it.
        Editor.settings.requiredColumns = {1, 2, 4};
        Editor.settings.positiveColumns = {5, 6};
        // Leaving a complete row from any column below 8 adds a row, so with Remarks at 7 every
        // entry column qualifies.
        Editor.settings.addRowOnLeaveBelow = 8;
        // The editor calls this for the box's keys, which is how Enter, Home, End and the arrows
        // reach txtEntry_KeyDown.
        Editor.settings.KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
    }

    EntryGridEditor Editor;
    // Copied into intExemptCols at every Load, so a slot changed by a test is gone on the next
    // open. The entries are column numbers, 3 being the description. Slot 2 is the one the
    // CellEntering hook in the exempt-column test rewrites.
    std::vector<int> exemptAtLoad = {0, 3, 0, 0, 0, 0};

    controls::Frame *fraEntry = nullptr;
    controls::FlexGrid *mshflexEntry = nullptr;
    controls::TextBox *txtEntry = nullptr;
    controls::Label *lblMessage = nullptr;
    controls::CommandButton *cmdDelete = nullptr;
    controls::CommandButton *cmdIgnore = nullptr;
    controls::CommandButton *cmdLookup = nullptr;

    void Form_Load() override
    {
        // Per-column limits: 3 for Dept., 8 for Code, 35 for Description and 30 for Remarks, so
        // typing "lb2x" in Dept. stops at "LB2". The list has nine entries, so column 9 lies past
        // the tables.
        Editor.intColMaxLength = {0, 3, 8, 35, 0, 0, 0, 30, 0};
        // Only the quantity is numeric; its box lets through digits, "." and "/" alone.
        Editor.blnNumericCol = {false, false, false, false, true, false, false, false, false};
        Editor.intExemptCols = exemptAtLoad;
        // Counts the rows numbered so far; the row-number case shows it stays 1 when rows are not
        // numbered.
        Editor.intRowCount = 1;
        // Redraw is off while the grid is cleared and shaped, then turned on again.
        mshflexEntry->setRedraw(false);
        mshflexEntry->Clear();
        mshflexEntry->setFormatString(
            QStringLiteral("<# |<Dept.|<Code |<Description           |<Qty|<Price |<Amount |<Remarks "));
        // The format string names 8 columns, but 10 are set. Column 8 is the hidden working
        // column, 1 twip wide, and column 9 has no heading.
        mshflexEntry->setCols(10);
        mshflexEntry->setRows(2);
        const int widths[] = {400, 700, 1000, 2000, 600, 900, 900, 2000, 1, 600};
        for (int c = 0; c < 10; ++c)
            mshflexEntry->setColWidth(c, widths[c]);
        mshflexEntry->setRedraw(true);
        // Row 1 takes its number through the editor, so it follows the numbering setting, and the
        // box is placed on its column 1.
        mshflexEntry->setTextMatrix(1, 0, Editor.rowNumberText(1));
        mshflexEntry->setCell(1, 1);
        Editor.PutTextBox(1, 1);
    }

    // With KeyPreview set in build, F3 reaches here from whichever control has the keys, the grid
    // included, and deletes the current row.
    void Form_KeyDown(int &KeyCode, int) override
    {
        if (KeyCode == vbKeyF3)
            Editor.DeleteRow(mshflexEntry->Row());
    }

protected:
    void build(QWidget *window) override
    {
        setCaption(QStringLiteral("Entry Demo"));
        setClientSizeTwips(10200, 4200);
        // The grid, box and look-up button sit in the frame, so the box's geometry is in the
        // frame's coordinates, which boxRectOver maps to.
        add(fraEntry, QStringLiteral("fraEntry"), window);
        forms::placeTwips(fraEntry, 60, 60, 10000, 3000);
        add(mshflexEntry, QStringLiteral("mshflexEntry"), fraEntry);
        forms::placeTwips(mshflexEntry, 120, 300, 9700, 2500);
        add(txtEntry, QStringLiteral("txtEntry"), fraEntry);
        txtEntry->setStyleSheet(QStringLiteral("background: #C0FFFF"));
        add(lblMessage, QStringLiteral("lblMessage"), window);
        forms::placeTwips(lblMessage, 120, 3180, 6000, 500);
        add(cmdDelete, QStringLiteral("cmdDelete"), window);
        cmdDelete->setCaption(QStringLiteral("&Delete"));
        forms::placeTwips(cmdDelete, 6300, 3180, 1500, 400);
        add(cmdIgnore, QStringLiteral("cmdIgnore"), window);
        cmdIgnore->setCaption(QStringLiteral("&Ignore"));
        forms::placeTwips(cmdIgnore, 7900, 3180, 1500, 400);
        // The look-up button stays hidden until a test attaches it to a column, and it is 20
        // pixels wide.
        add(cmdLookup, QStringLiteral("cmdLookup"), fraEntry);
        cmdLookup->setCaption(QStringLiteral("..."));
        cmdLookup->resize(20, 16);
        cmdLookup->hide();

        // Lets the form see keys before the focused control, which Form_KeyDown needs for F3.
        KeyPreview = true;
        // The editor is tied to the grid, box and label here, ready for Load to place the box.
        Editor.attach(mshflexEntry, txtEntry, lblMessage);
        // Delete goes through the editor's own delete, which asks and renumbers; Ignore clears
        // every row.
        cmdDelete->Click = [this] { Editor.DeleteCurrentRow(); };
        cmdIgnore->Click = [this] { Editor.ClearRows(); };
    }

private:
    // Handles the keys the editor passes on from the box. Every handled key ends in EnterCell,
    // which places the box over the current cell with that cell's text.
    void txtEntry_KeyDown(int &KeyCode, int)
    {
        controls::FlexGrid &grid = *mshflexEntry;
        const int row = grid.Row();
        const int col = grid.Col();
        switch (KeyCode) {
        case vbKeyReturn:
            // Only Enter writes the box's text into the cell; every other key leaves the cell as
            // it was.
            grid.setTextMatrix(row, col, txtEntry->Text());
            // A row completed by this Enter gets a new row below it, and that new row is where the
            // remarks' Enter then moves.
            if (col < 8 && Editor.CompleteRow(row))
                Editor.AddRow(row);
            // From Remarks the box goes to the next row's column 1, clamped to the last row, so an
            // incomplete last row keeps the box on itself. Otherwise it goes to the next entry
            // column, skipping exempt ones: from 2 the next is 4, because the description is
            // exempt. A result of 0 means none, and the column stays.
            if (col == LastEntryCol)
                grid.setCell(std::min(row + 1, grid.Rows() - 1), 1);
            else if (const int next = Editor.NextEntryColumn(col, LastEntryCol); next > 0)
                grid.setCol(next);
            break;
        case vbKeyHome:
            // Home goes to the previous entry column; a result of 0 keeps the column, so Home at
            // column 1 stays there.
            if (const int previous = Editor.PreviousEntryColumn(col); previous > 0)
                grid.setCol(previous);
            break;
        case vbKeyEnd:
            if (const int next = Editor.NextEntryColumn(col); next > 0)
                grid.setCol(next);
            break;
        case vbKeyUp:
            // Up and Down are clamped to the data rows, 1 to Rows − 1.
            grid.setRow(std::max(row - 1, 1));
            break;
        case vbKeyDown:
            grid.setRow(std::min(row + 1, grid.Rows() - 1));
            break;
        // Left and Right move nothing. They only re-enter the cell, which takes back the cell's
        // text and drops what was typed.
        case vbKeyLeft:
        case vbKeyRight:
            break;
        default:
            // Any other key is left to the box, with no EnterCell, so typing goes on.
            return;
        }
        Editor.EnterCell();
    }
};

class EntryGrid : public ::testing::Test {
protected:
    test::ScriptedMessages messages;
    frmEntryDemo &form = frmEntryDemo::instance();
    Editor &editor = form.Editor;

    // The stroke filter exists before the window is used, and it is released only after every form
    // is.
    EntryGrid() { objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>(); }
    ~EntryGrid() override
    {
        forms::Forms::releaseAll();
        objStrokeFilter.reset();
    }

    void open()
    {
        // Shown and activated so focus and visibility behave as on screen.
        form.Show();
        test::activate(form);
    }

    controls::FlexGrid &grid() { return *form.mshflexEntry; }
    controls::TextBox &box() { return *form.txtEntry; }
    QString cell(int row, int col) { return grid().TextMatrix(row, col); }
    QString prompt() { return form.lblMessage->Caption(); }
    bool boxShown() { return box().isVisible(); }

    void type(const QString &text) { test::typeInto(form, QStringLiteral("txtEntry"), text); }
    void press(Qt::Key key) { test::pressKey(form, QStringLiteral("txtEntry"), key); }
    void enter(const QString &text)
    {
        type(text);
        press(Qt::Key_Return);
    }
    // One whole line through the keyboard, ending in column 1 of the next row.
    void enterLine(const QString &dept, const QString &code, const QString &qty, const QString &price,
                   const QString &amount)
    {
        // Six Enters: department, code, quantity (skipping the description), price, amount and an
        // empty remark. The amount's Enter completes the row and adds one, and the remark's Enter
        // moves to that new row's column 1.
        for (const QString &text : {dept, code, qty, price, amount, QString()})
            enter(text);
    }
    // Column 0 of each data row, in order.
    QStringList numbers()
    {
        QStringList shown;
        for (int r = 1; r < grid().Rows(); ++r)
            shown << cell(r, 0);
        return shown;
    }

    // Where the box must lie over a cell: inset from the cell's corner, narrower by widthLess, as high
    // as the cell less heightLess (twips), in the box's parent.
    QRect boxRectOver(int row, int col, Editor::Inset inset = {})
    {
        // The cell's rectangle is in the viewport's coordinates; mapping its corner into the box's
        // parent gives where the box must stand.
        const QRect cellRect = grid().visualRect(grid().model().index(row, col));
        const QPoint corner = grid().viewport()->mapTo(box().parentWidget(), cellRect.topLeft());
        return {corner.x() + forms::twipsToPixels(inset.left), corner.y() + forms::twipsToPixels(inset.top),
                grid().columnWidth(col) - forms::twipsToPixels(inset.widthLess),
                grid().rowHeight(row) - forms::twipsToPixels(inset.heightLess)};
    }
    // The box must be shown and lie exactly over that rectangle.
    bool boxOver(int row, int col) { return boxShown() && box().geometry() == boxRectOver(row, col); }
};

TEST_F(EntryGrid, TheBoxTakesTheTypingWithinTheColumnsLengthAndFilter)
{
    open();
    EXPECT_TRUE(boxOver(1, 1));
    EXPECT_EQ(prompt(), QStringLiteral("Type the department"));

    type(QStringLiteral("lb2x")); // three characters at most, upper-cased
    EXPECT_EQ(box().Text(), QStringLiteral("LB2"));
    EXPECT_EQ(cell(1, 1), QString()); // nothing reaches the cell before Enter
    press(Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), QStringLiteral("LB2"));
    EXPECT_TRUE(boxOver(1, 2));
    EXPECT_EQ(prompt(), QStringLiteral("Type the item code"));

    enter(QStringLiteral("cbc-12345678"));
    // Eight characters at most: "cbc-12345678" keeps "CBC-1234", with the hyphen passing in the
    // code column.
    EXPECT_EQ(cell(1, 2), QStringLiteral("CBC-1234"));
    EXPECT_TRUE(boxOver(1, 4)) << "the description takes no box";
    type(QStringLiteral("1x2./-a3"));
    EXPECT_EQ(box().Text(), QStringLiteral("12./3")); // digits, ".", "/" only
    press(Qt::Key_Backspace);
    EXPECT_EQ(box().Text(), QStringLiteral("12./"));

    // A window that filters its own keys replaces the standard filter.
    editor.settings.KeyPress = [](int &KeyAscii) { KeyAscii = KeyAscii == 'q' ? 0 : KeyAscii; };
    type(QStringLiteral("q9q"));
    EXPECT_EQ(box().Text(), QStringLiteral("12./9"));
    editor.settings.KeyPress = nullptr;

    // Punctuation is typed, never taken for the keys that move the box.
    grid().setCell(1, 7);
    // As key codes, "$" and "#" share 36 and 35 with Home and End, and "%", "&", "'" and "(" share
    // 37 to 40 with the arrows. All of them stay in the box, and the box stays on its cell.
    type(QStringLiteral("o'brien (x) #1. $5 & 10%"));
    EXPECT_EQ(box().Text(), QStringLiteral("O'BRIEN (X) #1. $5 & 10%"));
    EXPECT_TRUE(boxOver(1, 7));
}

TEST_F(EntryGrid, ACellsTextIsShownAndWrittenBackVerbatim)
{
    open();
    // Each hostile text is put straight into the cell, past the filter and the length limit, and
    // must come back in the box unchanged: not upper-cased and not cut.
    for (const test::HostileText &hostile : test::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        // Column 2 takes 8 characters and column 7 takes 30.
        for (auto [col, length] : {std::pair{2, 8}, {7, 30}}) {
            grid().setTextMatrix(1, col, hostile.text);
            grid().setCell(1, col);
            EXPECT_EQ(box().Text(), hostile.text);
            // A text at or past its column's length takes no more, so a Z typed at its end leaves
            // it as it was.
            if (hostile.text.size() >= length) {
                box().setCursorPosition(static_cast<int>(hostile.text.size()));
                type(QStringLiteral("Z")); // it cannot grow
                EXPECT_EQ(box().Text(), hostile.text);
            }
            // Enter writes the text back to the cell unchanged.
            press(Qt::Key_Return);
            EXPECT_EQ(cell(1, col), hostile.text);
        }
    }
    // Shortened to the column's length, the length holds again.
    grid().setCell(1, 2);
    box().selectAll();
    type(QStringLiteral("abcdefghij"));
    EXPECT_EQ(box().Text(), QStringLiteral("ABCDEFGH"));
}

TEST_F(EntryGrid, KeysAndClicksMoveTheBoxAndOnlyEnterWritesTheCell)
{
    open();
    enterLine(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("1"), QStringLiteral("150"),
              QStringLiteral("150"));
    // Three rows: the header, the entered line and the row the amount's Enter added.
    ASSERT_EQ(grid().Rows(), 3);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_TRUE(boxOver(2, 1));

    struct Move {
        const char *name;
        Qt::Key key;
        int row, col;
    };
    // Each move starts where the previous one stopped, beginning at row 2, column 1. End goes to
    // 2, then to 4 past the description, and Home goes back to 2. Up reaches row 1 and goes no
    // further, Down reaches row 2 (the last) and goes no further, and Home reaches column 1 and
    // stays there.
    const Move moves[] = {
        {"End skips the description", Qt::Key_End, 2, 2},   {"", Qt::Key_End, 2, 4},
        {"Home skips it back", Qt::Key_Home, 2, 2},          {"Up", Qt::Key_Up, 1, 2},
        {"Up stops at the first row", Qt::Key_Up, 1, 2},     {"Down", Qt::Key_Down, 2, 2},
        {"Down stops at the last row", Qt::Key_Down, 2, 2}, {"Home to column 1", Qt::Key_Home, 2, 1},
        {"Home stops at column 1", Qt::Key_Home, 2, 1},
    };
    for (const Move &m : moves) {
        SCOPED_TRACE(m.name);
        press(m.key);
        EXPECT_EQ(grid().Row(), m.row);
        EXPECT_EQ(grid().Col(), m.col);
        EXPECT_TRUE(boxOver(m.row, m.col));
        EXPECT_EQ(box().selectedText(), box().Text()); // the cell's text, selected whole
    }

    // Typing without Enter: Left takes the cell's text back; leaving the cell drops it.
    press(Qt::Key_Up);
    type(QStringLiteral("XR"));
    press(Qt::Key_Left);
    EXPECT_EQ(box().Text(), QStringLiteral("LB"));
    type(QStringLiteral("US"));
    // A click elsewhere drops the unentered "US": the cell still holds "LB", and the box over the
    // price shows its 150.
    test::clickCell(grid(), 1, 5);
    EXPECT_EQ(cell(1, 1), QStringLiteral("LB"));
    EXPECT_TRUE(boxOver(1, 5));
    EXPECT_EQ(box().Text(), QStringLiteral("150"));
    EXPECT_EQ(test::focusedControl(), &box());

    // A click on the description shows no box; the prompt stays the last prompted column's.
    press(Qt::Key_End); // to the amount: its prompt
    EXPECT_EQ(prompt(), QStringLiteral("Type the amount"));
    test::clickCell(grid(), 1, 3);
    EXPECT_TRUE(box().isHidden());
    EXPECT_EQ(prompt(), QStringLiteral("Type the amount"));
    // Column 0 holds the row numbers, so clicking it leaves the current cell on the description.
    test::clickCell(grid(), 1, 0); // the numbers are headings: the current cell stays
    EXPECT_EQ(grid().Col(), 3);
}

// However the nurse reaches a filled cell, its text stands selected whole, so what she types replaces it:
// a quantity of 12 typed as 2 must not become 12.
TEST_F(EntryGrid, AFilledCellIsEnteredWithItsTextSelectedByEveryRoad)
{
    // Needed for the second road, where a click on the current cell must re-enter it.
    editor.settings.gridClickEntersCell = true;
    open();
    enterLine(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("1"), QStringLiteral("150"),
              QStringLiteral("150"));
    enterLine(QStringLiteral("XR"), QStringLiteral("CHEST"), QStringLiteral("1"), QStringLiteral("300"),
              QStringLiteral("300"));
    // Each road starts where the previous one ended. The "2" typed there is never entered, so
    // every cell keeps its text and the next road still finds a filled cell. Only the Enter road
    // writes its "2" into row 2's quantity before moving to the price.
    struct Road {
        const char *name;
        std::function<void()> go;
        int row, col;
    } const roads[] = {
        {"a click on another row's quantity", [&] { test::clickCell(grid(), 1, 4); }, 1, 4},
        {"a click on the current cell", [&] { test::clickCell(grid(), 1, 4); }, 1, 4},
        {"Left takes the stored text back", [&] { press(Qt::Key_Left); }, 1, 4},
        {"Right too", [&] { press(Qt::Key_Right); }, 1, 4},
        {"Down", [&] { press(Qt::Key_Down); }, 2, 4},
        {"End", [&] { press(Qt::Key_End); }, 2, 5},
        {"Home", [&] { press(Qt::Key_Home); }, 2, 4},
        {"Enter moves on", [&] { press(Qt::Key_Return); }, 2, 5},
        // The window's own step (a look-up that opened a dialog) leaves the focus elsewhere; the box
        // takes it back as it is placed.
        {"a cell entered while another control has the focus",
         [&] {
             form.cmdDelete->setFocus();
             grid().setCell(1, 5);
         },
         1, 5},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        road.go();
        ASSERT_EQ(grid().Row(), road.row);
        ASSERT_EQ(grid().Col(), road.col);
        EXPECT_EQ(test::focusedControl(), &box());
        EXPECT_FALSE(box().Text().isEmpty());
        EXPECT_EQ(box().selectedText(), box().Text());
        // The typed "2" replaces the whole selection rather than joining it.
        type(QStringLiteral("2"));
        EXPECT_EQ(box().Text(), QStringLiteral("2"));
    }
}

TEST_F(EntryGrid, ACompleteRowGetsOneNumberedRowBelowIt)
{
    struct Case {
        const char *name;
        Editor::RowNumbers numbers;
        QStringList expected;
    } const cases[] = {
        {"plain", Editor::RowNumbers::Plain, {"1", "2", "3"}},
        {"with the sign's blank", Editor::RowNumbers::SignBlank, {" 1", " 2", " 3"}},
        {"not numbered", Editor::RowNumbers::None, {"", "", ""}},
    };
    // Each case opens the window afresh and unloads it at the end, so a new Load reads the
    // numbering setting.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        editor.settings.rowNumbers = c.numbers;
        open();
        // A price of 0 is never complete: Enter and leaving the row add nothing.
        enterLine(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("1"), QStringLiteral("0"),
                  QStringLiteral("150"));
        EXPECT_EQ(grid().Rows(), 2);
        // Entering 150 as the price completes row 1, and that Enter adds row 2.
        grid().setCell(1, 5);
        enter(QStringLiteral("150"));
        EXPECT_EQ(grid().Rows(), 3);
        // Leaving a complete row again adds nothing while the last row is incomplete.
        test::clickCell(grid(), 1, 2);
        test::clickCell(grid(), 2, 1);
        EXPECT_EQ(grid().Rows(), 3);
        enterLine(QStringLiteral("XR"), QStringLiteral("CHEST"), QStringLiteral("1"), QStringLiteral("300"),
                  QStringLiteral("300"));
        // SignBlank puts a blank before each number, and None leaves column 0 empty.
        EXPECT_EQ(numbers(), c.expected);
        // IntRowCount grows only while rows are numbered.
        EXPECT_EQ(editor.intRowCount, c.numbers == Editor::RowNumbers::None ? 1 : 3);
        EXPECT_TRUE(boxOver(3, 1));
        form.Unload();
    }
}

TEST_F(EntryGrid, LeavingACompleteRowAddsARowOnlyFromTheColumnsTheWindowSays)
{
    struct Case {
        const char *name;
        int below, leaveFrom, rows;
    } const cases[] = {
        {"below 8, from the remarks", 8, 7, 3},
        {"below 7, from the remarks", 7, 7, 2},
        {"below 7, from the quantity", 7, 4, 3},
        {"never on leaving (only Enter adds)", 0, 4, 2},
    };
    // Each case fills row 1's required and positive cells straight into the grid, where no Enter
    // can add a row, then leaves the cell by clicking column 2. Three rows means leaving added
    // one: from Remarks (7) below 8, or from the quantity (4) below 7. Leaving Remarks below 7
    // adds nothing, and a limit of 0 never adds.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        editor.settings.addRowOnLeaveBelow = c.below;
        open();
        grid().setCell(1, c.leaveFrom);
        for (auto [col, text] : {std::pair{1, "LB"}, {2, "CBC"}, {4, "1"}, {5, "150"}, {6, "150"}})
            grid().setTextMatrix(1, col, QString::fromLatin1(text));
        test::clickCell(grid(), 1, 2);
        EXPECT_EQ(grid().Rows(), c.rows);
        form.Unload();
    }
}

TEST_F(EntryGrid, ExemptColumnsAndColumnsBeyondTheTablesGetNoBox)
{
    // The window sets the unit price's box by the row's department at every cell entry, so a row that
    // closed it does not keep it closed for the next.
    editor.settings.CellEntering = [&](int Row) {
        // MD in the department opens column 5; any other department puts 5 into slot 2 of the
        // exempt list, which closes it.
        editor.intExemptCols[2] = cell(Row, 1) == QStringLiteral("MD") ? 0 : 5;
    };
    open();
    // Row 1 is an MD row, and AddItem appends row 2 numbered 2 with department LB.
    grid().setTextMatrix(1, 1, QStringLiteral("MD"));
    grid().AddItem(QStringLiteral("2\tLB"));
    struct Case {
        const char *name;
        int row, col;
        bool box;
    } const cases[] = {
        {"the row number", 1, 0, false},     {"the description", 1, 3, false}, {"a doctor's unit price", 1, 5, true},
        {"a service's unit price", 2, 5, false}, {"the doctor's again", 1, 5, true},
        {"a hidden working column", 1, 8, false}, {"a column beyond the tables", 1, 9, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grid().setCell(c.row, c.col);
        EXPECT_EQ(boxShown(), c.box);
        // ExcemptCol is true for 0, 3 and a closed 5 only. Columns 8 and 9 are not in the list yet
        // still get no box: 8 is the hidden working column and 9 lies past the tables.
        EXPECT_EQ(editor.ExcemptCol(c.col), c.col == 0 || c.col == 3 || (c.col == 5 && !c.box));
    }
    // Click: on the window's grid a click on the current cell enters it again.
    grid().setCell(1, 7);
    type(QStringLiteral("typed"));
    // By default a click on the current cell keeps the unentered typing.
    test::clickCell(grid(), 1, 7);
    EXPECT_EQ(box().Text(), QStringLiteral("TYPED"));
    editor.settings.gridClickEntersCell = true;
    // With gridClickEntersCell the same click enters the cell again, taking back its empty text.
    test::clickCell(grid(), 1, 7);
    EXPECT_EQ(box().Text(), QString());
    // ... or a click on the box does.
    type(QStringLiteral("again"));
    // By default a click on the box keeps the typing; boxClickEntersCell makes the next click
    // re-enter the cell.
    QTest::mouseClick(&box(), Qt::LeftButton);
    EXPECT_EQ(box().Text(), QStringLiteral("AGAIN"));
    editor.settings.boxClickEntersCell = true;
    QTest::mouseClick(&box(), Qt::LeftButton);
    EXPECT_EQ(box().Text(), QString());
}

TEST_F(EntryGrid, ThePromptFollowsTheWindowsRule)
{
    const QString code = QStringLiteral("Type the item code");
    const QString quantity = QStringLiteral("Type the quantity");
    struct Case {
        const char *name;
        Editor::Prompt shown;
        // after entering the code, then the description (no box), then the remarks (no prompt), then the
        // quantity; and after typing there
        QStringList seen;
    } const cases[] = {
        {"on placing", Editor::Prompt::OnPlacing, {code, code, code, quantity, quantity}},
        {"on placing the box", Editor::Prompt::OnPlacingBox, {code, code, "", quantity, quantity}},
        {"on typing", Editor::Prompt::OnTyping, {"", "", "", "", quantity}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        editor.settings.promptShown = c.shown;
        open();
        // The label is cleared after open so Load's department prompt does not count as seen.
        form.lblMessage->setCaption(QString());
        QStringList seen;
        // Column 3 has no box and column 7 no prompt. OnPlacing keeps the code's prompt through
        // both. OnPlacingBox clears it only where a box is placed without a prompt. OnTyping shows
        // nothing until a key is typed in the quantity.
        for (int col : {2, 3, 7, 4}) {
            grid().setCell(1, col);
            seen << prompt();
        }
        type(QStringLiteral("2"));
        seen << prompt();
        EXPECT_EQ(seen, c.seen);
        form.Unload();
    }
}

TEST_F(EntryGrid, TheBoxStaysOverItsCellPastTheVisibleRows)
{
    open();
    // Twelve lines push the grid past its visible rows, and after each line the box must lie on
    // the new row's column 1.
    for (int line = 1; line <= 12; ++line) {
        enterLine(QStringLiteral("LB"), QStringLiteral("C%1").arg(line), QStringLiteral("1"), QStringLiteral("10"),
                  QStringLiteral("10"));
        SCOPED_TRACE(line);
        ASSERT_EQ(grid().Row(), line + 1);
        EXPECT_TRUE(boxOver(line + 1, 1)) << "not a row off, however many rows";
    }
    // Fourteen rows: the header, the 12 lines and the empty row the last line added.
    EXPECT_EQ(grid().Rows(), 14);
    EXPECT_GT(grid().TopRow(), 1);
    EXPECT_TRUE(grid().RowIsVisible(13));

    // The nurse scrolls while typing: the box goes with its cell and keeps the typing; out of sight it
    // hides, and comes back with the focus.
    for (int up = 0; up < 3; ++up)
        press(Qt::Key_Up);
    // Three Ups from row 13 reach row 10.
    ASSERT_TRUE(boxOver(10, 1));
    type(QStringLiteral("XR"));
    QScrollBar *bar = grid().verticalScrollBar();
    // The bar stands at its bottom. One step up still shows row 10, while scrolling to the top
    // hides it.
    const int bottom = bar->value();
    bar->setValue(bottom - 1);
    EXPECT_TRUE(boxOver(10, 1));
    bar->setValue(0);
    EXPECT_TRUE(box().isHidden());
    bar->setValue(bottom);
    EXPECT_TRUE(boxOver(10, 1));
    EXPECT_EQ(box().Text(), QStringLiteral("XR"));
    EXPECT_EQ(test::focusedControl(), &box());

    // Windows whose box is placed again on scrolling drop the typing.
    editor.settings.scrollReloadsBox = true;
    // With scrollReloadsBox, even a scroll that keeps row 10 in sight replaces the unentered "XR"
    // with the cell's "LB".
    bar->setValue(bottom - 1);
    EXPECT_TRUE(boxOver(10, 1));
    EXPECT_EQ(box().Text(), QStringLiteral("LB"));
}

TEST_F(EntryGrid, F3BlanksTheFirstRowOrRemovesAnotherAndTheRowsKeepTheirOrder)
{
    // With 6 set, F3 on row 1 blanks its columns up to 6 rather than removing the row.
    editor.settings.firstRowBlankThrough = 6;
    open();
    for (const char *dept : {"LB", "XR", "US"})
        enterLine(QString::fromLatin1(dept), QStringLiteral("CODE"), QStringLiteral("1"), QStringLiteral("10"),
                  QStringLiteral("10"));
    // Put straight into the grid so it can show that column 7 survives the blanking.
    grid().setTextMatrix(1, 7, QStringLiteral("REMARK"));
    ASSERT_EQ(numbers(), (QStringList{"1", "2", "3", "4"}));

    // F3 on a later row, from a column without a box: the row goes and the others are renumbered.
    grid().setCell(2, 3);
    EXPECT_TRUE(box().isHidden());
    // The key goes to the grid and reaches Form_KeyDown through KeyPreview.
    test::pressKey(form, QStringLiteral("mshflexEntry"), Qt::Key_F3);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));
    // The XR row went, so US moves up to row 2.
    EXPECT_EQ(cell(2, 1), QStringLiteral("US"));
    EXPECT_EQ(editor.intRowCount, 3);
    // The box, the focus and the current cell: column 1 of the last row.
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().Col(), 1);
    EXPECT_TRUE(boxOver(3, 1));
    EXPECT_EQ(test::focusedControl(), &box());
    enterLine(QStringLiteral("CT"), QStringLiteral("HEAD"), QStringLiteral("1"), QStringLiteral("10"),
              QStringLiteral("10"));
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"})) << "the next row continues the sequence";

    // F3 on the first data row blanks its columns 1 to 6 and keeps it.
    grid().setCell(1, 2);
    // F3 typed in the box also reaches Form_KeyDown.
    press(Qt::Key_F3);
    // Still five rows: row 1 stays, blanked.
    EXPECT_EQ(grid().Rows(), 5);
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(1, 6), QString());
    EXPECT_EQ(cell(1, 7), QStringLiteral("REMARK"));
    // The blanked row 1 still counts.
    EXPECT_EQ(editor.intRowCount, 4);
    EXPECT_TRUE(boxOver(4, 1));

    // F3 on the only data row blanks it all.
    form.Unload();
    // With -1, F3 on the only data row blanks every column, the working column 9 included, and
    // keeps the number 1.
    editor.settings.firstRowBlankThrough = -1;
    open();
    grid().setTextMatrix(1, 9, QStringLiteral("work"));
    press(Qt::Key_F3);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(cell(1, 9), QString());
    EXPECT_EQ(cell(1, 0), QStringLiteral("1"));
}

TEST_F(EntryGrid, TheDeleteButtonAsksAndRenumbersWhateverTheAnswer)
{
    editor.settings.rowNumbers = Editor::RowNumbers::SignBlank;
    editor.settings.deleteQuestion = QStringLiteral("Are you sure to delete this item?");
    std::vector<int> deleting;
    // Records each row the editor is about to delete, so the No answer can show that no delete
    // began.
    editor.settings.RowDeleting = [&](int Row) { deleting.push_back(Row); };
    open();

    // With no entries yet, the button only reports that.
    test::click(form, QStringLiteral("cmdDelete"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Row cannot be deleted because there are no entries yet."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    EXPECT_EQ(messages.last().icon(), vbInformation);

    for (const char *code : {"A", "B", "C"})
        enterLine(QStringLiteral("LB"), QString::fromLatin1(code), QStringLiteral("1"), QStringLiteral("10"),
                  QStringLiteral("10"));
    // SignBlank numbers carry a leading blank.
    ASSERT_EQ(numbers(), (QStringList{" 1", " 2", " 3", " 4"}));

    grid().setCell(2, 2);
    messages.answer(vbNo);
    test::click(form, QStringLiteral("cmdDelete"));
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Are you sure to delete this item?"));
    EXPECT_EQ(messages.last().buttons, vbYesNo + vbQuestion);
    EXPECT_EQ(grid().Rows(), 5);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"})) << "renumbered plainly even on No";
    EXPECT_TRUE(deleting.empty());

    messages.answer(vbYes);
    test::click(form, QStringLiteral("cmdDelete"));
    // The hook sees row 2, then the rows after it move up, so C, the third code, now sits in row 2
    // under the box.
    EXPECT_EQ(deleting, std::vector<int>{2});
    EXPECT_EQ(cell(2, 2), QStringLiteral("C"));
    EXPECT_EQ(box().Text(), QStringLiteral("C"));
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(editor.intRowCount, 3);
    grid().setCell(3, 1);
    enterLine(QStringLiteral("XR"), QStringLiteral("D"), QStringLiteral("1"), QStringLiteral("10"),
              QStringLiteral("10"));
    // The new row's number is written with the blank again, though the rows above were renumbered
    // plain.
    EXPECT_EQ(cell(4, 0), QStringLiteral(" 4"));

    // Ignore leaves one empty row numbered 1.
    test::click(form, QStringLiteral("cmdIgnore"));
    EXPECT_EQ(grid().Rows(), 2);
    // Ignore leaves a single empty row that is not qualified.
    EXPECT_FALSE(editor.QualifiedRow(1));
    EXPECT_EQ(cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(editor.intRowCount, 1);
    EXPECT_TRUE(boxOver(1, 1));

    // Yes on the only data row blanks it; the row stays.
    grid().setTextMatrix(1, 7, QStringLiteral("only a remark"));
    grid().setCell(1, 7);
    messages.answer(vbYes);
    test::click(form, QStringLiteral("cmdDelete"));
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(cell(1, 7), QString());
    EXPECT_EQ(box().Text(), QString());
}

TEST_F(EntryGrid, CheckCodeFindsTheCodeOnAnotherRowButTheLast)
{
    open();
    // Row 1's code carries blanks on both sides to show codes are trimmed before comparing.
    const QStringList rows[] = {{"LB", " CBC "}, {"XR", "CBC"}, {"LB", "FBS"}, {"LB", "UA"}};
    // AddItem appends after the empty row Load made; removing that row leaves these four as rows 1
    // to 4.
    for (const QStringList &r : rows)
        grid().AddItem(QStringLiteral("\t") + r.join(u'\t'));
    grid().RemoveItem(1); // rows 1 to 4 as above
    // The current row and the last row are never searched. With departmentColumn 1 only rows
    // sharing the current row's department count; with -1 every row counts. So row 1's " CBC "
    // matches "CBC" from LB row 3, and " FBS" from row 2 matches row 3 only when any department
    // counts.
    struct Case {
        const char *name;
        int current, departmentColumn;
        QString code;
        bool duplicate;
    } const cases[] = {
        {"same department, trimmed", 3, 1, "CBC", true},
        {"another department's code", 2, 1, "FBS", false},
        {"only on the current row", 3, 1, "FBS", false},
        {"only on the last row", 1, 1, "UA", false},
        {"any department", 2, -1, " FBS", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        editor.settings.departmentColumn = c.departmentColumn;
        // The current row is chosen with the code column as the current cell.
        grid().setCell(c.current, 2);
        EXPECT_EQ(editor.Check_Code(c.code), c.duplicate);
    }
}

TEST_F(EntryGrid, TheBoxLiesWithinItsCellAsTheWindowPlacesIt)
{
    struct Case {
        const char *name;
        Editor::Inset inset;
        bool withLookup;
    } const cases[] = {
        {"25 and 25 in, 20 narrower", {}, false},
        {"25 and 20 in, 25 narrower", {25, 20, 25, 0}, false},
        {"at the corner, 25 lower, a button beside it", {0, 0, 0, 25}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        editor.settings.boxInset = c.inset;
        open();
        // Attaching the button to column 2 makes it show beside the box there.
        if (c.withLookup)
            editor.attachControl(2, form.cmdLookup);
        grid().setCell(1, 2);
        QRect expected = boxRectOver(1, 2, c.inset);
        if (c.withLookup) {
            // The button takes its width from the box. It sits right after the box's last pixel,
            // at the box's top, 20 wide and as high as the box.
            expected.setWidth(expected.width() - form.cmdLookup->width());
            EXPECT_FALSE(form.cmdLookup->isHidden());
            EXPECT_EQ(form.cmdLookup->geometry(), QRect(expected.right() + 1, expected.top(), 20, expected.height()));
        }
        EXPECT_EQ(box().geometry(), expected);
        if (c.withLookup) {
            // In column 4 the button hides and the box alone shows.
            grid().setCell(1, 4); // a column without it
            EXPECT_TRUE(form.cmdLookup->isHidden());
            EXPECT_TRUE(boxShown());
        }
        form.Unload();
    }
}

} // namespace
} // namespace caretide
