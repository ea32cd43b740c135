/*
 * A modal window that lists the rows of a SearchList and lets the nurse pick one. build creates
 * the controls and wires their events, and Arrange sizes the window to the list's columns.
 * Form_Load resets the last choice and seeds the text, and every change of the text runs the
 * list's query again in Fill_List. The arrow keys move the grid row while focus stays in the box.
 * Choose takes the code from grid column 1 and the whole row into ChosenRow. Callers set List
 * before ShowModal and clear it afterwards, as pick does.
 */
#include "components/TermFind/frmTermSearch.h"

#include "components/TermFind/SearchList.h"
#include "platform/forms/Twips.h"

#include <algorithm>

namespace caretide::TermFind {

namespace {

// The list's own columns, and the width they take with the grid's frame and scroll bar.
int listWidth(const SearchList &list)
{
    // A catalogue list gives 1500 + 5700 + 420 = 7620 twips. The four charge-slip columns give
    // 6000 + 420 = 6420.
    int width = 0;
    for (const SearchList::Column &column : list.columns())
        width += column.widthTwips;
    return width + 420;
}

} // namespace

void frmTermSearch::build(QWidget *window)
{
    // Controls are added before Arrange places them, and events are wired only after layout.
    setBorder(Border::FixedDialog, true);

    add(lblSearch, QStringLiteral("lblSearch"), window);
    add(txtSearch, QStringLiteral("txtSearch"), window);
    add(grdList, QStringLiteral("grdList"), window);
    grdList->setSelectionMode(controls::flexSelectionByRow);
    add(lblCount, QStringLiteral("lblCount"), window);
    add(cmdChoose, QStringLiteral("cmdChoose"), window);
    cmdChoose->setCaption(QStringLiteral("&Select"));
    add(cmdCancel, QStringLiteral("cmdCancel"), window);
    cmdCancel->setCaption(QStringLiteral("&Cancel"));
    // Enter triggers Select and Esc triggers Cancel.
    setDefaultButton(cmdChoose);
    setCancelButton(cmdCancel);
    Arrange();

    // Each change of the text runs a new query through Fill_List.
    txtSearch->Change = [this] { Fill_List(); };
    txtSearch->KeyDown = [this](int &KeyCode, int Shift) { txtSearch_KeyDown(KeyCode, Shift); };
    grdList->DblClick = [this] { Choose(); };
    cmdChoose->Click = [this] { Choose(); };
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

// The window grows with the list's columns: a list of codes and names, or one with stock and prices.
void frmTermSearch::Arrange()
{
    // The grid is never narrower than 7560 twips, with a 120-twip margin on each side. For a
    // catalogue list the grid is 7620 wide, right is 7740 and the client area is 7860 wide.
    const int gridWidth = std::max(7560, List ? listWidth(*List) : 0);
    const int right = 120 + gridWidth;
    setClientSizeTwips(right + 120, 6000);
    centerOnScreen();
    lblSearch->setCaption(List ? List->prompt() : QStringLiteral("Code or name :"));
    forms::placeTwips(lblSearch, 120, 150, 2400, 285);
    forms::placeTwips(txtSearch, 2580, 120, right - 2580, 315);
    forms::placeTwips(grdList, 120, 540, gridWidth, 4680);
    forms::placeTwips(lblCount, 120, 5400, 3600, 285);
    // The two 1260-wide buttons end at the grid's right edge, with a 120-twip gap between them.
    forms::placeTwips(cmdChoose, right - 2640, 5340, 1260, 420);
    forms::placeTwips(cmdCancel, right - 1260, 5340, 1260, 420);
}

QString frmTermSearch::pick(const SearchList &list, const QString &startText)
{
    frmTermSearch &search = instance();
    search.List = &list;
    search.StartText = startText;
    // With no company name the caption reads just "Search <title>".
    search.CompanyName.clear();
    search.ShowModal();
    search.List = nullptr;
    return search.ChosenCode;
}

void frmTermSearch::Form_Load()
{
    // Clearing the last choice first means that closing the window by any other route also returns
    // "".
    ChosenCode.clear();
    ChosenRow.clear();
    const QString title = List ? List->title() : QStringLiteral("Codes");
    setCaption(CompanyName.trimmed().isEmpty() ? QStringLiteral("Search %1").arg(title)
                                               : QStringLiteral("%1 - Search %2").arg(CompanyName.trimmed(), title));
    txtSearch->setText(StartText);
    if (StartText.isEmpty())
        Fill_List(); // setting an empty text changes nothing, so the list fills here
    // Selecting the seeded text lets the first key typed replace it.
    txtSearch->selectAll();
}

void frmTermSearch::Form_Activate()
{
    txtSearch->SetFocus();
}

void frmTermSearch::Fill_List()
{
    if (!List)
        return; // shown by nobody who said what to list
    const std::vector<SearchList::Column> columns = List->columns();
    const int cols = static_cast<int>(columns.size()) + 1;
    grdList->Clear();
    // Column 0 is a 1-twip-wide spare column, and the list's fields start at column 1. Two rows
    // keep the heading and one empty row when nothing matches, so Choose then finds an empty code
    // and does nothing.
    grdList->setRows(2);
    grdList->setCols(cols);
    const db::Recordset rows = List->rows(txtSearch->Text().trimmed());
    if (!rows.isEmpty())
        grdList->setDataSource(rows);
    grdList->setColWidth(0, 1);
    for (int c = 1; c < cols; ++c) {
        const SearchList::Column &column = columns[static_cast<size_t>(c - 1)];
        grdList->setTextMatrix(0, c, column.heading);
        grdList->setColWidth(c, column.widthTwips);
        grdList->setColAlignment(c, column.rightAligned ? controls::flexAlignRightCenter : controls::flexAlignLeftCenter);
    }
    // The first data row is selected so that Enter chooses the top match.
    grdList->setRow(1);
    lblCount->setCaption(rows.recordCount() == 1 ? QStringLiteral("1 found") : QStringLiteral("%1 found").arg(rows.recordCount()));
}

void frmTermSearch::txtSearch_KeyDown(int &KeyCode, int)
{
    // The arrows move through the list while the typing stays in the box.
    int row = grdList->Row();
    // The row is kept between 1 and Rows−1, because row 0 holds the headings. With 5 rows and row
    // 3 selected, PageDown gives min(18, 4) = 4.
    if (KeyCode == vbKeyDown)
        row = std::min(row + 1, grdList->Rows() - 1);
    else if (KeyCode == vbKeyUp)
        row = std::max(row - 1, 1);
    else if (KeyCode == vbKeyPageDown)
        row = std::min(row + 15, grdList->Rows() - 1);
    else if (KeyCode == vbKeyPageUp)
        row = std::max(row - 15, 1);
    else
        return;
    grdList->setRow(row);
    // Zeroing KeyCode keeps the text box from also acting on the key. Keys not handled here return
    // before this point and pass through unchanged.
    KeyCode = 0;
}

void frmTermSearch::Choose()
{
    // The first field of the selected row is the code the caller gets back.
    const QString code = grdList->TextMatrix(grdList->Row(), 1);
    if (code.isEmpty())
        return; // nothing listed to choose
    ChosenCode = code;
    ChosenRow.clear();
    // Column 0 holds no field, so the chosen row's fields are read from column 1 onward.
    for (int c = 1; c < grdList->Cols(); ++c)
        ChosenRow << grdList->TextMatrix(grdList->Row(), c);
    Unload();
}

void frmTermSearch::cmdCancel_Click()
{
    // Clearing both makes pick return "" and leaves no earlier row behind.
    ChosenCode.clear();
    ChosenRow.clear();
    Unload();
}

} // namespace caretide::TermFind
