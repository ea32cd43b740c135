/*
 * Lets the nurse pick a station package, mark each of its items to charge or leave out, and enter
 * the charged items into the charge window's grids. Form_Load lists the packages, and a click on
 * one runs Load_PackageItems, which fills the item grid and shows each item's state as a picture.
 * Clicking an item flips its hidden state between Selected and Unused. Accept then runs
 * Check_Items, Keep_UnusedItems and Accept_Package. Selected items become lines of SourceGrid,
 * numbered through SourceRowCount, while un-used stocked items go to PackageGrid. SourceGrid,
 * PackageGrid and SourceRowCount are set by the caller; Accept_Package does nothing without
 * SourceGrid.
 */
#include "charges/frmListPackage.h"

#include "charges/ChargePackages.h"
#include "charges/ChargePricing.h"
#include "common/SmallDialogs.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"

#include <QPainter>
#include <QPolygonF>
#include <QPalette>
#include <QPixmap>

namespace caretide {

namespace {

constexpr int WindowWidth = 10740;
constexpr int WindowHeight = 6675;

// The item list's columns.
constexpr int MarkCol = 1;
// Columns 2 to 6 are visible item data; columns 7 and 8 are hidden at width zero yet are read by
// the accept code.
constexpr int CodeCol = 2;
constexpr int RevenueCol = 3;
constexpr int DescriptionCol = 4;
constexpr int QtyCol = 5;
constexpr int AmtCol = 6;
constexpr int LocationCol = 7;
// Holds the hidden state text, Selected or Unused; the picture in MarkCol only mirrors it.
constexpr int StateCol = 8;
constexpr int ItemCols = 9;

// State codes kept in StateCol; any other value counts as neither, shows no picture and is not
// charged.
const QString Selected = QStringLiteral("1");
const QString Unused = QStringLiteral("2");
const QString Notification = QStringLiteral("Notification!");

QColor windowText()
{
    return forms::vbColor(forms::SystemColor::WindowText);
}

// The marks of the image list: an empty box, a box ticked green, a box crossed red.
QPixmap markPicture(int kind)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0.5, 0.5, 13, 13));
    // Kind 1 draws only the empty box; 2 adds the green tick and 3 the red cross.
    if (kind == 2) {
        painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.2));
        painter.drawPolyline(QPolygonF({QPointF(3, 7.5), QPointF(6, 10.5), QPointF(11, 3.5)}));
    } else if (kind == 3) {
        painter.setPen(QPen(QColor(0xD0, 0x00, 0x00), 2.2));
        painter.drawLine(QPointF(3.5, 3.5), QPointF(10.5, 10.5));
        painter.drawLine(QPointF(10.5, 3.5), QPointF(3.5, 10.5));
    }
    return pixmap;
}

} // namespace

void frmListPackage::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(WindowWidth, WindowHeight);
    centerOnScreen();
    KeyPreview = true;
    QPalette white = window->palette();
    white.setColor(QPalette::Window, Qt::white);
    window->setPalette(white);
    window->setAutoFillBackground(true);

    // The three marks are registered under the keys that Load_PackageItems and the item click look
    // up by name.
    ImageList1 = new controls::ImageList(window);
    ImageList1->add(QStringLiteral("Unchecked"), markPicture(1));
    ImageList1->add(QStringLiteral("Checked"), markPicture(2));
    ImageList1->add(QStringLiteral("Crossed"), markPicture(3));

    add(lblTitle, QStringLiteral("lblTitle"), window);
    addAt(imgLegend, 1, QStringLiteral("imgLegend"), lblTitle);
    setUpDialogBand(lblTitle, QStringLiteral("NURSE STATION PACKAGES"), WindowWidth, imgLegend[1]);

    add(lblHeading, QStringLiteral("lblHeading"), window);
    lblHeading->setCaption(QStringLiteral("LIST OF PACKAGES"));
    QFont bold = lblHeading->font();
    bold.setBold(true);
    lblHeading->setFont(bold);
    forms::placeTwips(lblHeading, 120, 600, 3240, 255);
    add(mshflexPackage, QStringLiteral("mshflexPackage"), window);
    mshflexPackage->setSelectionMode(controls::flexSelectionByRow);
    mshflexPackage->setAccessibleName(QStringLiteral("Packages"));
    forms::placeTwips(mshflexPackage, 120, 900, 3360, 3960);

    const struct {
        int index;
        const char *caption;
        int left, top, width;
        bool bold;
    } legend[] = {{0, "Guideline:", 120, 4980, 3360, true},
                  {1, "Click on the List of Packages to view the details.", 240, 5220, 3240, false},
                  {2, "LEGEND:", 120, 5700, 3360, true},
                  {3, "Selected Item", 600, 5970, 1500, false},
                  {4, "Un-used Item", 2400, 5970, 1200, false}};
    for (const auto &l : legend) {
        addAt(lblLegend, l.index, QStringLiteral("lblLegend"), window);
        lblLegend[l.index]->setCaption(QLatin1String(l.caption));
        if (l.bold)
            lblLegend[l.index]->setFont(bold);
        // Only the guideline text at index 1 is given two lines' height (420 twips) so its
        // word-wrapped sentence fits.
        forms::placeTwips(lblLegend[l.index], l.left, l.top, l.width, l.index == 1 ? 420 : 255);
    }
    lblLegend[1]->setWordWrap(true);
    lblLegend[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const struct {
        int index;
        const char *tip;
        int left;
        int picture;
    } marks[] = {{2, "Mark of a selected item", 300, 2}, {0, "Mark of an un-used item", 2100, 3}};
    for (const auto &m : marks) {
        addAt(imgLegend, m.index, QStringLiteral("imgLegend"), window);
        imgLegend[m.index]->setPicture(ImageList1->ListImage(m.picture));
        imgLegend[m.index]->setToolTipText(QLatin1String(m.tip));
        imgLegend[m.index]->setAccessibleName(QLatin1String(m.tip));
        forms::placeTwips(imgLegend[m.index], m.left, 5970, 255, 255);
    }

    const struct {
        int index;
        int left, width;
    } infos[] = {{3, 3600, 900}, {1, 4560, 4200}, {2, 8820, 1800}};
    for (const auto &i : infos) {
        addAt(lblInfo, i.index, QStringLiteral("lblInfo"), window);
        lblInfo[i.index]->setFont(bold);
        forms::placeTwips(lblInfo[i.index], i.left, 600, i.width, 255);
    }
    lblInfo[3]->setAccessibleName(QStringLiteral("Package code"));
    lblInfo[1]->setAccessibleName(QStringLiteral("Package description"));
    lblInfo[2]->setAccessibleName(QStringLiteral("Package gross"));
    lblInfo[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    add(mshflexPackageItems, QStringLiteral("mshflexPackageItems"), window);
    mshflexPackageItems->setAccessibleName(QStringLiteral("Items of the package"));
    forms::placeTwips(mshflexPackageItems, 3600, 900, 7020, 4860);

    const struct {
        int index;
        const char *caption;
        int left;
    } commands[] = {{1, "Accept ", 7800}, {0, "Close", 9240}};
    for (const auto &c : commands) {
        addAt(cmdOption, c.index, QStringLiteral("cmdOption"), window);
        cmdOption[c.index]->setCaption(QLatin1String(c.caption));
        forms::placeTwips(cmdOption[c.index], c.left, 5940, 1380, 435);
    }

    mshflexPackage->Click = [this] { mshflexPackage_Click(); };
    mshflexPackageItems->Click = [this] { mshflexPackageItems_Click(); };
    for (int i : {0, 1})
        cmdOption[i]->Click = [this, i] { cmdOption_Click(i); };
    for (int i : {0, 1, 2})
        imgLegend[i]->Click = [this, i] { imgLegend_Click(i); };
}

void frmListPackage::Form_Load()
{
    lblInfo[1]->setCaption(QString());
    lblInfo[2]->setCaption(QString());
    lblInfo[3]->setCaption(QString());
    m_hasRows = false;
    // Row 0 is the package list's heading, so m_packageRow stays 0 until a package is clicked.
    m_packageRow = 0;

    controls::FlexGrid &list = *mshflexPackage;
    list.Clear();
    list.setCols(4);
    list.setRows(2);
    list.setFixedRows(1);
    list.setFixedCols(1);
    const db::Recordset packages = nurseStationPackages();
    if (!packages.eof()) {
        list.setDataSource(packages);
        list.setEnabled(true);
    } else {
        list.setEnabled(false);
    }
    // Column 3 is hidden but still holds the gross shown in lblInfo[2]; column 0 is hidden too.
    const int widths[] = {0, 500, 2500, 0};
    for (int c = 0; c < 4; ++c)
        list.setColWidth(c, widths[c]);
    list.setTextMatrix(0, 1, QStringLiteral("Code"));
    list.setTextMatrix(0, 2, QStringLiteral("Description"));
    list.setTextMatrix(0, 3, QString());

    // An empty code gives an empty, disabled item grid with only headings, which also disables
    // Accept.
    Load_PackageItems(QString());
    // Accept stays off until a package with items has been clicked.
    cmdOption[1]->setEnabled(false);
    cmdOption[0]->setEnabled(true);
}

void frmListPackage::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vbKeyEscape) {
        KeyAscii = 0;
        Unload();
    }
}

// No control box: Accept, Close, Esc or a picture closes it.
void frmListPackage::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

void frmListPackage::mshflexPackage_Click()
{
    controls::FlexGrid &list = *mshflexPackage;
    const int row = list.Row();
    // Ignores clicks on the heading or on a disabled, empty list.
    if (!list.isEnabled() || row < list.FixedRows())
        return;
    lblInfo[1]->setCaption(QString());
    lblInfo[2]->setCaption(QString());
    // Load_PackageItems turns Accept back off when the package has no items.
    cmdOption[1]->setEnabled(true);
    list.setRedraw(false);
    Load_PackageItems(list.TextMatrix(row, 1));
    m_packageRow = row;
    lblInfo[3]->setCaption(Trim(list.TextMatrix(row, 1)));
    lblInfo[1]->setCaption(Trim(list.TextMatrix(row, 2)));
    lblInfo[2]->setCaption(QStringLiteral("Gross: ") + Trim(list.TextMatrix(row, 3)));
    // The chosen package row is drawn red and underlined and every other row is reset, so only one
    // row stands out after a change of choice.
    for (int r = 0; r < list.Rows(); ++r) {
        const bool chosen = r == m_packageRow;
        for (int c = 1; c < list.Cols(); ++c) {
            list.setCellForeColor(r, c, chosen ? forms::Colors::red() : windowText());
            list.setCellFontUnderline(r, c, chosen);
        }
    }
    list.setRow(m_packageRow);
    list.setRedraw(true);
}

void frmListPackage::Load_PackageItems(const QString &PackageCode)
{
    // Cleared first so the item clicks and Accept see no rows until a non-empty recordset is set.
    m_hasRows = false;
    controls::FlexGrid &items = *mshflexPackageItems;
    items.Clear();
    items.setCols(ItemCols);
    items.setRows(2);
    items.setFixedRows(1);
    items.setFixedCols(1);
    // A blank code skips the query and leaves the grid empty.
    if (!Trim(PackageCode).isEmpty()) {
        const db::Recordset rs = nurseStationPackageItems(PackageCode);
        m_hasRows = !rs.eof();
        if (m_hasRows)
            items.setDataSource(rs);
    }
    items.setEnabled(m_hasRows);
    cmdOption[1]->setEnabled(m_hasRows);
    const int widths[] = {0, 350, 600, 800, 3500, 400, 800, 0, 0};
    const char *headings[] = {"", "", "Code", "Revenue", "Description", "Qty", "Amt", "Location", ""};
    for (int c = 0; c < ItemCols; ++c) {
        items.setColWidth(c, widths[c]);
        items.setTextMatrix(0, c, QLatin1String(headings[c]));
    }

    items.setRedraw(false);
    // The m_hasRows test keeps the placeholder row of an empty grid from getting a picture.
    for (int r = 1; m_hasRows && r < items.Rows(); ++r) {
        items.setRowHeight(r, 280);
        const QString state = Trim(items.TextMatrix(r, StateCol));
        // The picture follows the stored state: Selected is ticked, Unused is crossed, anything
        // else is left blank.
        items.setCellPicture(r, MarkCol,
                             state == Selected ? ImageList1->ListImage(QStringLiteral("Checked"))
                             : state == Unused ? ImageList1->ListImage(QStringLiteral("Crossed"))
                                               : QPixmap());
    }
    items.setRedraw(true);
}

// A click turns a selected item un-used and any other selected.
void frmListPackage::mshflexPackageItems_Click()
{
    controls::FlexGrid &items = *mshflexPackageItems;
    const int row = items.Row();
    if (!m_hasRows || row < items.FixedRows())
        return;
    items.setRedraw(false);
    // Moves the current cell to the mark column so the picture change lands on the clicked row's
    // box.
    items.setCell(row, MarkCol);
    // Anything not exactly Selected becomes Selected; only Selected becomes Unused.
    const bool wasSelected = Trim(items.TextMatrix(row, StateCol)) == Selected;
    items.setCellPicture(row, MarkCol, ImageList1->ListImage(wasSelected ? QStringLiteral("Crossed") : QStringLiteral("Checked")));
    items.setTextMatrix(row, StateCol, wasSelected ? Unused : Selected);
    Paint_ItemRow(row);
    items.setRow(row);
    items.setRedraw(true);
}

void frmListPackage::Paint_ItemRow(int Row)
{
    controls::FlexGrid &items = *mshflexPackageItems;
    // Un-used rows turn red and selected rows go back to the window text colour.
    const bool selected = Trim(items.TextMatrix(Row, StateCol)) == Selected;
    for (int c = 1; c < items.Cols(); ++c)
        items.setCellForeColor(Row, c, selected ? windowText() : forms::Colors::red());
}

// True when every item is marked un-used.
bool frmListPackage::No_ItemSelected() const
{
    const controls::FlexGrid &items = *mshflexPackageItems;
    // Starts from the data row count and subtracts each Unused row: with 4 items, 4 marked Unused
    // leave 0 and the check fails; 3 leave 1.
    int count = items.Rows() - 1;
    for (int r = 1; r < items.Rows(); ++r)
        if (Trim(items.TextMatrix(r, StateCol)) == Unused)
            --count;
    return count <= 0;
}

void frmListPackage::cmdOption_Click(int Index)
{
    if (Index == 0) {
        Unload();
        return;
    }
    // Accept refuses a package whose items are all marked un-used.
    if (No_ItemSelected()) {
        MsgBox(QStringLiteral("Please select Package Items!"), vbCritical + vbOKOnly, Notification);
        return;
    }
    Accept_Package();
}

void frmListPackage::imgLegend_Click(int)
{
    Unload();
}

// Nothing is written while the package is on the slip already or an item to charge has no quantity to
// price it by: the nurse is told which.
bool frmListPackage::Check_Items(const QString &PackageCode)
{
    const controls::FlexGrid &grid = *SourceGrid;
    for (int r = 1; r < grid.Rows(); ++r) {
        // Any row of SourceGrid whose package column already holds this code blocks a second entry
        // of the same package.
        if (Trim(grid.TextMatrix(r, pricing::PackageCol)) == PackageCode) {
            MsgBox(QStringLiteral("Package %1 is already in the charge lines. Delete its lines first to enter it again.").arg(PackageCode),
                   vbExclamation, Notification);
            return false;
        }
    }
    const controls::FlexGrid &items = *mshflexPackageItems;
    for (int r = 1; r < items.Rows(); ++r) {
        if (Trim(items.TextMatrix(r, StateCol)) != Selected)
            continue;
        const QString qty = Trim(items.TextMatrix(r, QtyCol));
        bool isNumber = false;
        const double quantity = qty.toDouble(&isNumber);
        // Only selected items are checked, because Accept_Package divides their amount by this
        // quantity; a blank, non-numeric, zero or negative quantity stops the entry.
        if (!isNumber || quantity <= 0) {
            MsgBox(QStringLiteral("The quantity of %1 in this package is \"%2\": it can't be charged. Mark the item un-used, or have "
                                  "the package corrected.")
                       .arg(Trim(items.TextMatrix(r, DescriptionCol)), qty),
                   vbExclamation, Notification);
            return false;
        }
    }
    return true;
}

// Every selected item becomes a charge line: an empty last row is filled first, the others are added
// after it, numbered on from the entry's counter. The un-used items with a stock location go to the
// charge window's package grid for the save to record.
void frmListPackage::Accept_Package()
{
    // Without a charge grid there is nowhere to write, so Accept does nothing and the window stays
    // open.
    if (!SourceGrid)
        return;
    // m_packageRow was set by the last package click; Accept is enabled only after such a click.
    const QString packageCode = Trim(mshflexPackage->TextMatrix(m_packageRow, 1));
    if (!Check_Items(packageCode))
        return;
    try {
        // Runs before any charge line is written, so a failure here leaves SourceGrid unchanged.
        Keep_UnusedItems(packageCode);
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The package's items could not be read; nothing was entered.\r\n") + e.description(), vbCritical,
               Notification);
        return;
    }

    controls::FlexGrid &grid = *SourceGrid;
    const controls::FlexGrid &items = *mshflexPackageItems;
    for (int r = 1; r < items.Rows(); ++r) {
        if (Trim(items.TextMatrix(r, StateCol)) != Selected)
            continue;
        // Checks whether the grid's last row is blank in every column from 1 on; a grid with only
        // its heading row has no such row, so one is added.
        int row = grid.Rows() - 1;
        bool lastEmpty = row >= 1;
        for (int c = 1; c < grid.Cols() && lastEmpty; ++c)
            lastEmpty = Trim(grid.TextMatrix(row, c)).isEmpty();
        if (!lastEmpty) {
            grid.setRows(grid.Rows() + 1);
            row = grid.Rows() - 1;
            // A new row takes the next counter value when a counter is given: with the counter at
            // 3, the row is numbered 4 and the counter becomes 4. Without a counter it takes its
            // row index.
            int number = row;
            if (SourceRowCount)
                number = ++*SourceRowCount;
            grid.setTextMatrix(row, 0, QString::number(number));
        } else if (Trim(grid.TextMatrix(row, 0)).isEmpty()) {
            grid.setTextMatrix(row, 0, QString::number(SourceRowCount ? *SourceRowCount : row));
        }
        // Unit price is the amount divided by the quantity: an amount of 300 for a quantity of 3
        // gives 100.
        const QString price =
            pricing::text(Money::fromDouble(pricing::number(items.TextMatrix(r, AmtCol)) / pricing::number(items.TextMatrix(r, QtyCol))));
        // The 15 values fill columns 1 to 15 of the charge line: revenue, code, description,
        // quantity, unit price, amount and location, then the unit price again in column 10 and
        // the package code in column 15.
        const QString values[] = {Trim(items.TextMatrix(r, RevenueCol)),
                                  Trim(items.TextMatrix(r, CodeCol)),
                                  Trim(items.TextMatrix(r, DescriptionCol)),
                                  Trim(items.TextMatrix(r, QtyCol)),
                                  price,
                                  Trim(items.TextMatrix(r, AmtCol)),
                                  Trim(items.TextMatrix(r, LocationCol)),
                                  QString(),
                                  QString(),
                                  price,
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  packageCode};
        for (int c = 1; c <= 15; ++c)
            grid.setTextMatrix(row, c, values[c - 1]);
    }
    // Closes after all selected items are written; the caller reads the results from its own
    // grids.
    Unload();
}

void frmListPackage::Keep_UnusedItems(const QString &PackageCode)
{
    // With no package grid the un-used items are not recorded, but the charge lines are still
    // written.
    if (!PackageGrid)
        return;
    controls::FlexGrid &kept = *PackageGrid;
    // A package entered again after its lines were deleted: its earlier un-used items go first.
    for (int r = kept.Rows() - 1; r >= 1; --r) {
        // Rows are walked bottom-up so that removing one does not shift rows not yet visited.
        if (Trim(kept.TextMatrix(r, PkgPackageCol)) != PackageCode)
            continue;
        // A grid with only its heading and one data row keeps that row and blanks its revenue to
        // package columns instead of removing it.
        if (kept.Rows() > 2)
            kept.RemoveItem(r);
        else
            for (int c = PkgRevenueCol; c <= PkgPackageCol; ++c)
                kept.setTextMatrix(r, c, QString());
    }
    const controls::FlexGrid &items = *mshflexPackageItems;
    QStringList unused;
    for (int r = 1; r < items.Rows(); ++r)
        if (Trim(items.TextMatrix(r, StateCol)) == Unused && !Trim(items.TextMatrix(r, LocationCol)).isEmpty())
            unused << Trim(items.TextMatrix(r, CodeCol));
    // With no un-used item that has a stock location, there are no lines to fetch.
    if (unused.isEmpty())
        return;
    const db::Recordset lines = packageStockLines(PackageCode);
    for (int r = 0; r < lines.recordCount(); ++r) {
        // The recordset is zero-based while the Pkg column constants are grid columns, hence the
        // minus one; only lines whose item code is among the un-used codes are kept.
        if (!unused.contains(Trim(textOf(lines.at(r, PkgItemCol - 1)))))
            continue;
        QStringList fields;
        // Copies the recordset fields 0 to PkgPackageCol-1 in order as the new line's fields.
        for (int c = 0; c < PkgPackageCol; ++c)
            fields << textOf(lines.at(r, c));
        appendPackageItemLine(kept, fields);
    }
}

} // namespace caretide
