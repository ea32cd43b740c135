// The interfaces of the grids and lists (and the lists a combo opens): a table of cells, whose lines a
// tool selects as a click would, and only while a click could.
#include "platform/controls/AccessibleKinds.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>
#include <QTreeView>

namespace caretide::controls::accessible {

namespace {

class ViewAccessible;

class CellAccessible final : public PartAccessible, public QAccessibleTableCellInterface {
public:
    CellAccessible(QAbstractItemView *view, int row, int column) : PartAccessible(view), m_row(row), m_column(column) {}

    bool isValid() const override
    {
        if (!PartAccessible::isValid() || !view()->model())
            return false;
        const QAbstractItemModel *model = view()->model();
        return m_row < model->rowCount(view()->rootIndex()) && m_column < model->columnCount(view()->rootIndex());
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return PartAccessible::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return index().data(Qt::DisplayRole).toString();
        if (t == QAccessible::Description)
            return index().data(Qt::ToolTipRole).toString();
        return {};
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect shown = view()->visualRect(index());
        return shown.isEmpty() ? QRect() : QRect(view()->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override
    {
        if (qobject_cast<const QTreeView *>(control()))
            return QAccessible::TreeItem;
        if (qobject_cast<const QListView *>(control()))
            return QAccessible::ListItem;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QModelIndex at = index();
        const Qt::ItemFlags flags = at.flags();
        state.invisible = !view()->isVisible() || hiddenInView();
        state.offscreen = !view()->viewport()->rect().intersects(view()->visualRect(at));
        state.disabled = !view()->isEnabled() || !(flags & Qt::ItemIsEnabled);
        state.selectable = (flags & Qt::ItemIsSelectable) && view()->selectionMode() != QAbstractItemView::NoSelection;
        state.selected = isSelected();
        state.focusable = true;
        state.focused = view()->hasFocus() && view()->currentIndex() == at;
        const QVariant check = at.data(Qt::CheckStateRole);
        state.checkable = check.isValid();
        state.checked = check.toInt() == Qt::Checked;
        return state;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &action) override;

    bool isSelected() const override { return isValid() && view()->selectionModel() && view()->selectionModel()->isSelected(index()); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(control()); }
    QModelIndex index() const { return view()->model()->index(m_row, m_column, view()->rootIndex()); }
    bool hiddenInView() const
    {
        if (const auto *table = qobject_cast<const QTableView *>(control()))
            return table->isRowHidden(m_row) || table->isColumnHidden(m_column);
        if (const auto *tree = qobject_cast<const QTreeView *>(control()))
            return tree->isRowHidden(m_row, view()->rootIndex()) || tree->isColumnHidden(m_column);
        if (const auto *list = qobject_cast<const QListView *>(control()))
            return list->isRowHidden(m_row);
        return false;
    }

    int m_row;
    int m_column;
};

class ViewAccessible final : public ActingAccessible, public QAccessibleTableInterface {
public:
    explicit ViewAccessible(QAbstractItemView *view) : ActingAccessible(view, roleOf(view)) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return ActingAccessible::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        return index >= 0 && columns > 0 && index < childCount() ? cellAt(index / columns, index % columns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *cell = dynamic_cast<const CellAccessible *>(child);
        if (!cell || cell->parent() != this || !cell->isValid())
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() && at.parent() == view()->rootIndex() ? cellAt(at.row(), at.column()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() && current.parent() == view()->rootIndex() ? cellAt(current.row(), current.column())
                                                                                                  : nullptr;
    }

    // ---- The table ----

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return m_cells.get({row, column}, [&] { return new CellAccessible(view(), row, column); });
    }
    int selectedCellCount() const override { return static_cast<int>(selectedIndexes().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (const QModelIndex &at : selectedIndexes())
            if (QAccessibleInterface *cell = cellAt(at.row(), at.column()))
                cells << cell;
        return cells;
    }
    QString columnDescription(int column) const override
    {
        return model() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int row) const override { return model() ? model()->headerData(row, Qt::Vertical).toString() : QString(); }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override
    {
        if (!model())
            return 0;
        return qobject_cast<const QListView *>(view()) ? 1 : model()->columnCount(view()->rootIndex());
    }
    int rowCount() const override { return model() ? model()->rowCount(view()->rootIndex()) : 0; }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        if (view()->selectionModel())
            for (const QModelIndex &at : view()->selectionModel()->selectedColumns())
                columns << at.column();
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        if (view()->selectionModel())
            for (const QModelIndex &at : view()->selectionModel()->selectedRows())
                rows << at.row();
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        return view()->selectionModel() && view()->selectionModel()->isColumnSelected(column, view()->rootIndex());
    }
    bool isRowSelected(int row) const override { return view()->selectionModel() && view()->selectionModel()->isRowSelected(row, view()->rootIndex()); }
    bool selectRow(int row) override { return select(row, -1, true); }
    bool selectColumn(int column) override { return select(-1, column, true); }
    bool unselectRow(int row) override { return select(row, -1, false); }
    bool unselectColumn(int column) override { return select(-1, column, false); }
    // The cells are told by their places, so a change of the rows leaves nothing to mend: the cells
    // are made again when next asked for.
    void modelChange(QAccessibleTableModelChangeEvent *) override { m_cells.clear(); }

    // Selects or unselects a row (column -1), a column (row -1) or one cell, as the view's selection
    // allows, and only as a click could.
    bool select(int row, int column, bool on)
    {
        QItemSelectionModel *selection = view()->selectionModel();
        const QAbstractItemView::SelectionMode mode = view()->selectionMode();
        if (!mayAct() || !selection || !model() || mode == QAbstractItemView::NoSelection)
            return false;
        const QModelIndex at = model()->index(std::max(row, 0), std::max(column, 0), view()->rootIndex());
        if (!at.isValid() || !(at.flags() & Qt::ItemIsEnabled))
            return false;
        QItemSelectionModel::SelectionFlags how = on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
        if (row < 0 || view()->selectionBehavior() == QAbstractItemView::SelectColumns)
            how |= QItemSelectionModel::Columns;
        else if (column < 0 || view()->selectionBehavior() == QAbstractItemView::SelectRows)
            how |= QItemSelectionModel::Rows;
        if (on && mode == QAbstractItemView::SingleSelection)
            how |= QItemSelectionModel::Clear;
        selection->select(at, how);
        return true;
    }

private:
    static QAccessible::Role roleOf(const QAbstractItemView *view)
    {
        if (qobject_cast<const QTreeView *>(view))
            return QAccessible::Tree;
        if (qobject_cast<const QListView *>(view))
            return QAccessible::List;
        return QAccessible::Table;
    }
    QAbstractItemView *view() const { return static_cast<QAbstractItemView *>(widget()); }
    QAbstractItemModel *model() const { return view()->model(); }
    QModelIndexList selectedIndexes() const
    {
        QModelIndexList indexes;
        if (view()->selectionModel())
            for (const QModelIndex &at : view()->selectionModel()->selectedIndexes())
                if (at.parent() == view()->rootIndex())
                    indexes << at;
        return indexes;
    }

    struct Place {
        int row;
        int column;
        bool operator==(const Place &) const = default;
    };
    friend size_t qHash(const Place &place, size_t seed) { return qHashMulti(seed, place.row, place.column); }
    mutable PartInterfaces<Place> m_cells;
};

void CellAccessible::doAction(const QString &action)
{
    if (action != toggleAction() || !isValid())
        return;
    auto *table = dynamic_cast<ViewAccessible *>(parent());
    if (table)
        table->select(m_row, m_column, !isSelected());
}

} // namespace

QAccessibleInterface *itemViewInterface(QObject *object)
{
    auto *view = qobject_cast<QAbstractItemView *>(object);
    if (!view || qobject_cast<QHeaderView *>(view))
        return nullptr;
    return new ViewAccessible(view);
}

} // namespace caretide::controls::accessible
