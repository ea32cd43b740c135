#pragma once

#include "platform/controls/Control.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <QTableView>
#include <vector>

class QPainter;

namespace caretide::db {
class Recordset;
}

namespace caretide::controls {

class FixedBand;
class FixedCorner;

enum FlexAlignment : int {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
};

enum FlexSelectionMode : int { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };

// The grid's content: every cell, the heading row 0 and the fixed column 0 included, counted as the
// windows count them. Tests read it directly.
class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Cell {
        QString text;
        QColor back;
        QColor fore;
        bool bold = false;
        bool underline = false;
        QPixmap picture; // drawn before the text
    };

    explicit FlexGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // A column's heading is what its fixed rows say, a row's what its fixed columns say, as the grid draws
    // them beside the data: what tells of a cell's column and row (to an assistive tool) reads these.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int rows() const { return static_cast<int>(m_cells.size()); }
    int cols() const { return m_cols; }
    void resize(int rows, int cols);
    int fixedRows = 1;
    int fixedCols = 1;

    const Cell &cell(int row, int col) const;
    Cell &cellForWrite(int row, int col);
    void setText(int row, int col, const QString &text);
    void clearTexts();
    void insertRow(int at, const QStringList &texts);
    void removeRow(int at);
    void touch(int row, int col);

    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);

private:
    std::vector<std::vector<Cell>> m_cells;
    std::vector<int> m_alignment;
    int m_cols = 2;
};

// The hierarchical flex grid of the windows: a spreadsheet-like grid with one fixed heading row and one
// fixed column by default. Rows, Cols, Row, Col, TextMatrix, ColWidth (twips; 0 or 1 hides the column),
// FormatString, cell colours, binding to a recordset (field i into column i + 1 from row 1, the field
// names in row 0, Null shown empty), and the Click, DblClick, EnterCell and key events.
// The fixed rows stay above the data and the fixed columns left of it while the data scrolls: the view
// shows the data cells only, and the fixed cells are drawn beside it (its header bands and corner). A
// text too long for its cell is cut at the cell's edge, without "...".
class FlexGrid : public QTableView, public Control {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }
    FlexGridModel &model() { return m_model; }

    int Rows() const { return m_model.rows(); }
    void setRows(int rows);
    int Cols() const { return m_model.cols(); }
    void setCols(int cols);
    int FixedRows() const { return m_model.fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_model.fixedCols; }
    void setFixedCols(int cols);

    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    // Moves the current cell to another row and column in one step: one LeaveCell, one EnterCell.
    void setCell(int row, int col) { moveTo(row, col, false); }
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row) { m_rowSel = row; }
    int ColSel() const { return m_colSel; }
    void setColSel(int col) { m_colSel = col; }
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    int TopRow() const;
    void setTopRow(int row);
    // Where a cell lies on the screen now, in twips from the grid's own left and top edges, as the grid is
    // scrolled: a control laid over a cell (the entry box of the entry windows) is placed by these.
    int ColPos(int col) const;
    int RowPos(int row) const;
    // The current cell's size in twips.
    int CellWidth() const;
    int CellHeight() const;
    // Whether any of the row or column lies in the visible part of the grid (a hidden column never does).
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;
    // Whether dragging the scroll box scrolls the rows along (true) or only once it is let go (false,
    // the runtime's default).
    bool ScrollTrack() const { return m_scrollTrack; }
    void setScrollTrack(bool track);
    // Drawing can be suspended while many cells change; Refresh draws the grid again at once.
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool redraw);
    void Refresh();

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // Narrows the column by what the columns are wider than the grid (with room for its vertical scroll
    // bar), never below its heading: columns worked out from the headings' widths come out wider in the
    // windows' font than in the font they were designed for.
    void fitColumnToGrid(int col);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColAlignment(int col) const { return m_model.colAlignment(col); }
    void setColAlignment(int col, int alignment);
    void setFormatString(const QString &format);
    QString FormatString() const { return m_formatString; }
    void setSelectionMode(int mode);

    // The current cell's look (Row and Col), and any cell's.
    void setCellBackColor(const QColor &color) { setCellBackColor(m_row, m_col, color); }
    void setCellBackColor(int row, int col, const QColor &color);
    void setCellForeColor(const QColor &color) { setCellForeColor(m_row, m_col, color); }
    void setCellForeColor(int row, int col, const QColor &color);
    void setCellFontBold(bool bold) { setCellFontBold(m_row, m_col, bold); }
    void setCellFontBold(int row, int col, bool bold);
    void setCellFontUnderline(bool underline) { setCellFontUnderline(m_row, m_col, underline); }
    void setCellFontUnderline(int row, int col, bool underline);
    QColor CellBackColor() const { return m_model.cell(m_row, m_col).back; }
    // The picture of the current cell, and of any cell.
    void setCellPicture(const QPixmap &picture) { setCellPicture(m_row, m_col, picture); }
    void setCellPicture(int row, int col, const QPixmap &picture);
    QPixmap CellPicture() const { return m_model.cell(m_row, m_col).picture; }

    // Empties every cell (text, look and picture), the headings included; the size stays.
    void Clear();
    // Adds a row of tab-separated cells from column 0, at the end or before row index.
    void AddItem(const QString &tabbedText, int index = -1);
    void RemoveItem(int index);
    // Binds the grid to a recordset: copies its rows and field names as described above.
    void setDataSource(const db::Recordset &recordset);

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> EnterCell;
    std::function<void()> LeaveCell;
    std::function<void()> RowColChange;
    std::function<void()> SelChange;
    std::function<void()> Scroll; // the visible rows or columns moved (scroll bars, wheel, keys or code)
    // A mouse button went down over the grid (vbLeftButton, vbRightButton, ...), MouseRow and MouseCol
    // already set; X and Y in twips from the grid's corner.
    std::function<void(int Button, int Shift, int X, int Y)> MouseDown;

    // Return on the current line double-clicks it (MouseRow and MouseCol then name the current cell): a
    // window whose key handler gives Return a meaning of its own swallows the key.
    bool actsOnLineDoubleClick() const override { return static_cast<bool>(DblClick); }
    bool passesEnterToDefaultButton() const override { return !actsOnLineDoubleClick(); }

    // Where a cell is drawn, in viewport coordinates: the fixed cells lie left of and above the viewport.
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    friend class FixedBand;
    friend class FixedCorner;

    void moveTo(int row, int col, bool byUser);
    void syncView();
    void firePendingScroll();
    void applySizes();
    void onCurrentChanged(const QModelIndex &current);
    // Cells as drawn, in pixels: sizes, where a cell begins in the grid, the fixed cells under a point of
    // their bands, the cell under a viewport point (fixed cells at negative coordinates); then the fixed
    // cells' painting and clicks.
    int rowPixels(int row) const;
    int colPixels(int col) const;
    int colLeft(int col) const;
    int rowTop(int row) const;
    int fixedRowsHeight() const;
    int fixedColsWidth() const;
    int fixedRowAt(int y) const;
    int fixedColAt(int x) const;
    QModelIndex cellAt(const QPoint &point) const;
    void paintCells(QPainter &painter, int firstRow, int rowCount, int top, int firstCol, int colCount, int left) const;
    void fixedCellMouse(QMouseEvent *event, int row, int col);
    void updateFixedCells();
    void fireMouseDown(QMouseEvent *event);

    FlexGridModel m_model;
    FixedCorner *m_corner = nullptr;
    QSize m_bands; // the fixed columns' width and the fixed rows' height, as last laid out
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    int m_mouseRow = 0;
    int m_mouseCol = 0;
    bool m_syncing = false;
    bool m_scrollPending = false;
    bool m_scrollTrack = false;
    bool m_releaseEndsDoubleClick = false;
    bool m_redraw = true;
    QString m_formatString;
    std::vector<int> m_colWidths;  // twips, -1 for the default
    std::vector<int> m_rowHeights; // twips, -1 for the default
};

} // namespace caretide::controls
