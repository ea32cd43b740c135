#include "platform/controls/FlexGrid.h"

#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace caretide::controls {

namespace {
constexpr int DefaultColWidthTwips = 960;
constexpr int DefaultRowHeightTwips = 240;
} // namespace

// ---- FlexGridModel ----

FlexGridModel::FlexGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    resize(2, 2);
}

int FlexGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int FlexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Cell &c = cell(index.row(), index.column());
    const bool fixed = index.row() < fixedRows || index.column() < fixedCols;
    switch (role) {
    case Qt::DisplayRole:
        return c.text;
    case Qt::BackgroundRole:
        if (c.back.isValid())
            return c.back;
        return fixed ? QApplication::palette().color(QPalette::Button) : QVariant();
    case Qt::ForegroundRole:
        return c.fore.isValid() ? QVariant(c.fore) : QVariant();
    case Qt::FontRole:
        if (c.bold) {
            QFont font = QApplication::font();
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole: {
        int a = colAlignment(index.column());
        if (a == flexAlignGeneral) {
            bool number = false;
            c.text.toDouble(&number);
            a = number ? flexAlignRightCenter : flexAlignLeftCenter;
        }
        const Qt::Alignment horizontal = a <= 2 ? Qt::AlignLeft : a <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

void FlexGridModel::resize(int rowCount, int colCount)
{
    beginResetModel();
    m_cols = colCount;
    m_cells.resize(static_cast<size_t>(rowCount));
    for (auto &row : m_cells)
        row.resize(static_cast<size_t>(colCount));
    m_alignment.resize(static_cast<size_t>(colCount), flexAlignGeneral);
    endResetModel();
}

const FlexGridModel::Cell &FlexGridModel::cell(int row, int col) const
{
    static const Cell empty;
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        return empty;
    return m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

FlexGridModel::Cell &FlexGridModel::cellForWrite(int row, int col)
{
    return m_cells.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

void FlexGridModel::touch(int row, int col)
{
    const QModelIndex i = index(row, col);
    Q_EMIT dataChanged(i, i);
}

void FlexGridModel::setText(int row, int col, const QString &text)
{
    cellForWrite(row, col).text = text;
    touch(row, col);
}

void FlexGridModel::clearTexts()
{
    beginResetModel();
    for (auto &row : m_cells)
        for (Cell &c : row)
            c = Cell();
    endResetModel();
}

void FlexGridModel::insertRow(int at, const QStringList &texts)
{
    beginInsertRows(QModelIndex(), at, at);
    std::vector<Cell> row(static_cast<size_t>(m_cols));
    for (int c = 0; c < m_cols && c < texts.size(); ++c)
        row[static_cast<size_t>(c)].text = texts[c];
    m_cells.insert(m_cells.begin() + at, std::move(row));
    endInsertRows();
}

void FlexGridModel::removeRow(int at)
{
    beginRemoveRows(QModelIndex(), at, at);
    m_cells.erase(m_cells.begin() + at);
    endRemoveRows();
}

int FlexGridModel::colAlignment(int col) const
{
    return (col >= 0 && col < m_cols) ? m_alignment[static_cast<size_t>(col)] : flexAlignGeneral;
}

void FlexGridModel::setColAlignment(int col, int alignment)
{
    m_alignment.at(static_cast<size_t>(col)) = alignment;
    Q_EMIT dataChanged(index(0, col), index(rows() - 1, col));
}

// ---- FlexGrid ----

FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent)
{
    setModel(&m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(flexSelectionFree);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    QObject::connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex &current) { onCurrentChanged(current); });
    m_colWidths.assign(2, -1);
    m_rowHeights.assign(2, -1);
    applySizes();
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()})
        QObject::connect(bar, &QScrollBar::valueChanged, this, [this] {
            // Scrolling to show a cell that code made current is told once the cell change is over.
            if (m_syncing)
                m_scrollPending = true;
            else
                fire(Scroll);
        });
    setScrollTrack(false);
}

void FlexGrid::setRows(int rows)
{
    rows = std::max(rows, m_model.fixedRows + 1);
    m_model.resize(rows, m_model.cols());
    m_rowHeights.resize(static_cast<size_t>(rows), -1);
    applySizes();
    if (m_row >= rows)
        moveTo(rows - 1, m_col, false);
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(cols, m_model.fixedCols + 1);
    m_model.resize(m_model.rows(), cols);
    m_colWidths.resize(static_cast<size_t>(cols), -1);
    applySizes();
    if (m_col >= cols)
        moveTo(m_row, cols - 1, false);
}

void FlexGrid::setFixedRows(int rows)
{
    m_model.fixedRows = rows;
    if (m_model.rows() <= rows)
        setRows(rows + 1);
}

void FlexGrid::setFixedCols(int cols)
{
    m_model.fixedCols = cols;
    if (m_model.cols() <= cols)
        setCols(cols + 1);
}

void FlexGrid::setRow(int row)
{
    moveTo(row, m_col, false);
}

void FlexGrid::setCol(int col)
{
    moveTo(m_row, col, false);
}

void FlexGrid::moveTo(int row, int col, bool byUser)
{
    row = std::clamp(row, 0, m_model.rows() - 1);
    col = std::clamp(col, 0, m_model.cols() - 1);
    if (row == m_row && col == m_col) {
        if (!byUser)
            syncView();
        firePendingScroll();
        return;
    }
    fire(LeaveCell);
    m_row = m_rowSel = row;
    m_col = m_colSel = col;
    if (!byUser)
        syncView();
    fire(RowColChange);
    fire(EnterCell);
    fire(SelChange);
    firePendingScroll();
}

void FlexGrid::firePendingScroll()
{
    if (std::exchange(m_scrollPending, false))
        fire(Scroll);
}

void FlexGrid::syncView()
{
    m_syncing = true;
    // Rows just added must count before the view scrolls to the current cell.
    if (isVisible())
        updateGeometries();
    const auto flags = QItemSelectionModel::ClearAndSelect
                       | (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
    selectionModel()->setCurrentIndex(m_model.index(m_row, m_col), flags);
    m_syncing = false;
}

void FlexGrid::onCurrentChanged(const QModelIndex &current)
{
    if (m_syncing || !current.isValid())
        return;
    moveTo(current.row(), current.column(), true);
}

int FlexGrid::TopRow() const
{
    return std::max(rowAt(0), m_model.fixedRows);
}

void FlexGrid::setTopRow(int row)
{
    // Scrolling to a cell of a hidden column (the fixed column is often 1 twip wide) does nothing.
    int col = 0;
    while (col < m_model.cols() - 1 && (isColumnHidden(col) || columnWidth(col) == 0))
        ++col;
    scrollTo(m_model.index(std::clamp(row, 0, m_model.rows() - 1), col), QAbstractItemView::PositionAtTop);
}

int FlexGrid::ColPos(int col) const
{
    // A hidden column begins where the next shown one does.
    int x = 0;
    for (int c = 0; c < col && c < m_model.cols(); ++c)
        x += columnWidth(c);
    return forms::pixelsToTwips(frameWidth() + x - horizontalHeader()->offset());
}

int FlexGrid::RowPos(int row) const
{
    const int y = verticalHeader()->sectionPosition(std::clamp(row, 0, m_model.rows() - 1));
    return forms::pixelsToTwips(frameWidth() + y - verticalHeader()->offset());
}

int FlexGrid::CellWidth() const
{
    return forms::pixelsToTwips(columnWidth(m_col));
}

int FlexGrid::CellHeight() const
{
    return forms::pixelsToTwips(rowHeight(m_row));
}

bool FlexGrid::RowIsVisible(int row) const
{
    if (row < 0 || row >= m_model.rows())
        return false;
    const int y = rowViewportPosition(row);
    return y + rowHeight(row) > 0 && y < viewport()->height();
}

bool FlexGrid::ColIsVisible(int col) const
{
    if (col < 0 || col >= m_model.cols() || isColumnHidden(col))
        return false;
    const int x = columnViewportPosition(col);
    return x + columnWidth(col) > 0 && x < viewport()->width();
}

void FlexGrid::setScrollTrack(bool track)
{
    m_scrollTrack = track;
    verticalScrollBar()->setTracking(track);
    horizontalScrollBar()->setTracking(track);
}

void FlexGrid::setRedraw(bool redraw)
{
    m_redraw = redraw;
    setUpdatesEnabled(redraw);
}

void FlexGrid::Refresh()
{
    if (isVisible())
        updateGeometries();
    viewport()->update();
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    return m_model.cell(row, col).text;
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || row >= m_model.rows() || col < 0 || col >= m_model.cols())
        throw Error(30009, QStringLiteral("Invalid Row value"));
    m_model.setText(row, col, text);
}

int FlexGrid::ColWidth(int col) const
{
    const int w = (col >= 0 && col < static_cast<int>(m_colWidths.size())) ? m_colWidths[static_cast<size_t>(col)] : -1;
    return w < 0 ? DefaultColWidthTwips : w;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_model.cols())
        throw Error(30010, QStringLiteral("Invalid Col value"));
    m_colWidths[static_cast<size_t>(col)] = twips;
    applySizes();
}

int FlexGrid::RowHeight(int row) const
{
    const int h = (row >= 0 && row < static_cast<int>(m_rowHeights.size())) ? m_rowHeights[static_cast<size_t>(row)] : -1;
    return h < 0 ? DefaultRowHeightTwips : h;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= m_model.rows())
        throw Error(30009, QStringLiteral("Invalid Row value"));
    m_rowHeights[static_cast<size_t>(row)] = twips;
    applySizes();
}

void FlexGrid::applySizes()
{
    for (int c = 0; c < m_model.cols(); ++c) {
        const int px = forms::twipsToPixels(ColWidth(c));
        setColumnHidden(c, px <= 0);
        if (px > 0)
            setColumnWidth(c, px);
    }
    for (int r = 0; r < m_model.rows(); ++r)
        QTableView::setRowHeight(r, forms::twipsToPixels(RowHeight(r)));
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    m_model.setColAlignment(col, alignment);
}

void FlexGrid::setFormatString(const QString &format)
{
    // "|<Heading |^Other" sets the columns, their headings (blanks kept) and alignments, and widths
    // that fit the headings; a part after ";" gives the fixed column's row headings.
    m_formatString = format;
    const qsizetype semicolon = format.indexOf(u';');
    const QString columnPart = semicolon < 0 ? format : format.left(semicolon);
    const QStringList headings = columnPart.split(u'|');
    setCols(static_cast<int>(headings.size()));
    const QFontMetrics metrics(font());
    for (int c = 0; c < headings.size(); ++c) {
        QString text = headings[c];
        if (!text.isEmpty() && (text[0] == u'<' || text[0] == u'^' || text[0] == u'>')) {
            setColAlignment(c, text[0] == u'<' ? flexAlignLeftCenter : text[0] == u'^' ? flexAlignCenterCenter : flexAlignRightCenter);
            text = text.mid(1);
        }
        if (m_model.fixedRows > 0)
            m_model.setText(0, c, text);
        setColWidth(c, forms::pixelsToTwips(metrics.horizontalAdvance(text) + 8));
    }
    if (semicolon >= 0) {
        const QStringList rowHeadings = format.mid(semicolon + 1).split(u'|');
        setRows(std::max(static_cast<int>(rowHeadings.size()), m_model.rows()));
        for (int r = 0; r < rowHeadings.size(); ++r)
            m_model.setText(r, 0, rowHeadings[r]);
    }
}

void FlexGrid::setSelectionMode(int mode)
{
    QTableView::setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(mode == flexSelectionByRow ? SelectRows : mode == flexSelectionByColumn ? SelectColumns : SelectItems);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor &color)
{
    m_model.cellForWrite(row, col).back = color;
    m_model.touch(row, col);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor &color)
{
    m_model.cellForWrite(row, col).fore = color;
    m_model.touch(row, col);
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    m_model.cellForWrite(row, col).bold = bold;
    m_model.touch(row, col);
}

void FlexGrid::Clear()
{
    m_model.clearTexts();
}

void FlexGrid::AddItem(const QString &tabbedText, int index)
{
    const int at = (index < 0 || index > m_model.rows()) ? m_model.rows() : index;
    m_model.insertRow(at, tabbedText.split(u'\t'));
    m_rowHeights.insert(m_rowHeights.begin() + at, -1);
    applySizes();
    // Row keeps its number; the view would have followed the row that moved down.
    if (at <= m_row) {
        syncView();
        firePendingScroll();
    }
}

void FlexGrid::RemoveItem(int index)
{
    if (index < m_model.fixedRows || index >= m_model.rows())
        throw Error(30009, QStringLiteral("Invalid Row value"));
    if (m_model.rows() <= m_model.fixedRows + 1)
        throw Error(30015, QStringLiteral("Cannot remove last non-fixed row"));
    // Row keeps its number, now on the row that moved up into its place (the last row when it was the
    // last); the view's own choice of a new current row is not followed.
    m_syncing = true;
    m_model.removeRow(index);
    m_syncing = false;
    m_rowHeights.erase(m_rowHeights.begin() + index);
    moveTo(std::min(m_row, m_model.rows() - 1), m_col, false);
}

void FlexGrid::setDataSource(const db::Recordset &recordset)
{
    const int fieldCount = recordset.fieldCount();
    const int first = m_model.fixedCols;
    setCols(std::max(first + fieldCount, m_model.fixedCols + 1));
    setRows(std::max(m_model.fixedRows + recordset.recordCount(), m_model.fixedRows + 1));
    m_model.clearTexts();
    for (int f = 0; f < fieldCount; ++f) {
        if (m_model.fixedRows > 0)
            m_model.cellForWrite(0, first + f).text = recordset.fieldName(f);
        for (int r = 0; r < recordset.recordCount(); ++r)
            m_model.cellForWrite(m_model.fixedRows + r, first + f).text = textOf(recordset.at(r, f));
    }
    m_model.resize(m_model.rows(), m_model.cols()); // one refresh of the whole view
    applySizes();
    moveTo(m_model.fixedRows, first, false);
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    deliverKeyPress(event, [this](QKeyEvent *k) { QTableView::keyPressEvent(k); });
}

void FlexGrid::keyReleaseEvent(QKeyEvent *event)
{
    deliverKeyRelease(event, [this](QKeyEvent *k) { QTableView::keyReleaseEvent(k); });
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    m_mouseRow = at.isValid() ? at.row() : -1;
    m_mouseCol = at.isValid() ? at.column() : -1;
    // The fixed cells are headings: clicking one does not move the current cell.
    if (at.isValid() && (at.row() < m_model.fixedRows || at.column() < m_model.fixedCols)) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QTableView::mousePressEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    fire(Click);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    fire(DblClick);
}

} // namespace caretide::controls
