#include "common/EntryGridEditor.h"

#include "components/StrokeGuard/StrokeFilter.h"
#include "platform/compat/Convert.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

#include <algorithm>
#include <utility>

namespace caretide {

namespace {
// The most a text box takes when its column sets no limit.
constexpr int NoLimit = 32767;

bool isCaretKey(int KeyCode)
{
    switch (KeyCode) {
    case vbKeyHome:
    case vbKeyEnd:
    case vbKeyLeft:
    case vbKeyRight:
    case vbKeyUp:
    case vbKeyDown:
        return true;
    default:
        return false;
    }
}
} // namespace

void EntryGridEditor::attach(controls::FlexGrid *grid, controls::TextBox *box, controls::Label *message)
{
    m_grid = grid;
    m_box = box;
    m_message = message;
    m_attached.clear();
    m_boxLimit = 0;
    m_boxRow = m_boxCol = -1;
    m_parked = m_parkedWithFocus = false;

    box->setFrame(false);
    grid->EnterCell = [this] { EnterCell(); };
    grid->LeaveCell = [this] { LeaveCell(); };
    grid->Click = [this] {
        if (settings.gridClickEntersCell)
            EnterCell();
    };
    grid->Scroll = [this] { onScroll(); };
    box->GotFocus = [this] { onBoxGotFocus(); };
    box->KeyDown = [this](int &KeyCode, int Shift) {
        if (!settings.KeyDown)
            return;
        const int entriesBefore = m_cellEntries;
        settings.KeyDown(KeyCode, Shift);
        // A caret key that took the box to a cell, or gave it its cell's text back, has done its work:
        // the box moving its caret as well would undo the selection of that text.
        if (m_cellEntries != entriesBefore && isCaretKey(KeyCode))
            KeyCode = 0;
    };
    box->KeyPress = [this](int &KeyAscii) {
        if (settings.KeyPress)
            settings.KeyPress(KeyAscii);
        else
            FilterKey(KeyAscii);
    };
    box->Change = [this] {
        if (settings.promptShown != Prompt::OnTyping || !m_message)
            return;
        const auto prompt = settings.prompts.find(m_grid->Col());
        if (prompt != settings.prompts.end())
            m_message->setCaption(prompt->second);
    };
    box->Click = [this] {
        if (settings.boxClickEntersCell)
            EnterCell();
    };
    QObject::connect(box, &QLineEdit::textChanged, box, [this] { applyBoxLimit(); });
}

void EntryGridEditor::attachControl(int Col, QWidget *control)
{
    m_attached[Col] = control;
    control->hide();
}

// ---- placing the box ----

void EntryGridEditor::PutTextBox(int Col, int Row)
{
    showPrompt(Col, ExcemptCol(Col));
    if (hasBox(Col))
        placeBox(Row, Col);
    setBoxText(m_grid->TextMatrix(Row, Col));
}

void EntryGridEditor::showPrompt(int Col, bool exempt)
{
    if (!m_message)
        return;
    const auto prompt = settings.prompts.find(Col);
    switch (settings.promptShown) {
    case Prompt::OnPlacing:
        if (prompt != settings.prompts.end())
            m_message->setCaption(prompt->second);
        break;
    case Prompt::OnPlacingBox:
        if (!exempt)
            m_message->setCaption(prompt != settings.prompts.end() ? prompt->second : QString());
        break;
    case Prompt::OnTyping:
        break;
    }
}

// The box goes only where the nurse can type: not on an exempt column, a working column beyond the
// tables, or a column too narrow to be seen.
bool EntryGridEditor::hasBox(int Col) const
{
    return Col >= 0 && Col < static_cast<int>(intColMaxLength.size()) && Col < m_grid->Cols() && !ExcemptCol(Col)
           && !m_grid->isColumnHidden(Col);
}

void EntryGridEditor::placeBox(int Row, int Col)
{
    controls::FlexGrid &grid = *m_grid;
    m_boxRow = Row;
    m_boxCol = Col;
    QWidget *attached = nullptr;
    for (auto &[col, control] : m_attached) {
        if (!control)
            continue;
        if (col == Col)
            attached = control;
        else
            control->hide();
    }

    // A cell scrolled out of sight keeps its box hidden until it comes back.
    if (grid.isVisible() && !(grid.RowIsVisible(Row) && grid.ColIsVisible(Col))) {
        if (!m_parked) {
            m_parked = true;
            m_parkedWithFocus = m_box->hasFocus() || (attached && attached->hasFocus());
        }
        m_box->hide();
        if (attached)
            attached->hide();
        return;
    }

    const Inset &inset = settings.boxInset;
    QWidget *parent = m_box->parentWidget();
    const QPoint origin = parent ? parent->mapFromGlobal(grid.mapToGlobal(QPoint(0, 0))) : grid.mapToGlobal(QPoint(0, 0));
    const int left = origin.x() + forms::twipsToPixels(grid.ColPos(Col) + inset.left);
    const int top = origin.y() + forms::twipsToPixels(grid.RowPos(Row) + inset.top);
    // The cell as drawn (a row is never lower than its text needs).
    const int height = grid.rowHeight(Row) - forms::twipsToPixels(inset.heightLess);
    int width = grid.columnWidth(Col) - forms::twipsToPixels(inset.widthLess);
    if (attached)
        width -= attached->width();
    m_box->setGeometry(left, top, std::max(width, 1), height);
    m_box->raise();
    if (m_box->isHidden())
        m_box->show();
    if (attached) {
        attached->setGeometry(left + std::max(width, 1), top, attached->width(), height);
        attached->raise();
        attached->show();
    }
    if (m_parked) {
        m_parked = false;
        if (std::exchange(m_parkedWithFocus, false))
            m_box->SetFocus();
    }
}

void EntryGridEditor::HideBox()
{
    m_box->hide();
    for (auto &[col, control] : m_attached)
        if (control)
            control->hide();
    m_box->setText(QString());
    m_boxRow = m_boxCol = -1;
    m_parked = m_parkedWithFocus = false;
}

void EntryGridEditor::onScroll()
{
    if (!m_grid || !m_box)
        return;
    if (settings.scrollReloadsBox)
        PutTextBox(m_grid->Col(), m_grid->Row());
    else if (m_boxRow >= 0)
        placeBox(m_boxRow, m_boxCol);
}

// ---- the box's text and length ----

// A cell may hold more than its column's length (a catalogue's long name, a text written elsewhere):
// the box shows it whole, so confirming it unchanged writes it back unchanged, and typing cannot make it
// longer; once shortened to the column's length the length holds again.
void EntryGridEditor::applyBoxLimit()
{
    const int length = static_cast<int>(m_box->text().size());
    setBoxRoom(std::max(m_boxLimit > 0 ? m_boxLimit : NoLimit, length));
}

// The line edit re-sets its text when its length changes, which drops the selection and puts the caret
// at the end; the box keeps both, as a length set on entering the box (GotFocus) must not undo the
// selection of the cell's text.
void EntryGridEditor::setBoxRoom(int room)
{
    if (m_box->maxLength() == room)
        return;
    const int start = m_box->selectionStart();
    const int length = static_cast<int>(m_box->selectedText().size());
    const int caret = m_box->cursorPosition();
    m_box->QLineEdit::setMaxLength(room);
    if (start < 0)
        m_box->setCursorPosition(caret);
    else if (caret == start)
        m_box->setSelection(start + length, -length);
    else
        m_box->setSelection(start, length);
}

void EntryGridEditor::setBoxMaxLength(int length)
{
    m_boxLimit = length;
    applyBoxLimit();
}

void EntryGridEditor::setBoxText(const QString &text)
{
    const int room = std::max({m_boxLimit > 0 ? m_boxLimit : NoLimit, static_cast<int>(text.size()),
                               static_cast<int>(m_box->text().size())});
    setBoxRoom(room);
    if (m_box->text() != text)
        m_box->setText(text);
    applyBoxLimit();
}

void EntryGridEditor::onBoxGotFocus()
{
    const int col = m_grid->Col();
    if (col >= 0 && col < static_cast<int>(intColMaxLength.size()))
        setBoxMaxLength(intColMaxLength[static_cast<size_t>(col)]);
}

void EntryGridEditor::FilterKey(int &KeyAscii) const
{
    const int col = m_grid->Col();
    if (col >= 0 && col < static_cast<int>(blnNumericCol.size()) && blnNumericCol[static_cast<size_t>(col)])
        Numeric_KeyFilter(KeyAscii);
    else
        KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
}

// ---- the grid's cell events ----

void EntryGridEditor::EnterCell()
{
    ++m_cellEntries;
    if (settings.CellEntering)
        settings.CellEntering(m_grid->Row());
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    if (col < 0 || col >= static_cast<int>(intColMaxLength.size()))
        return; // the working columns beyond the tables get no box
    setBoxMaxLength(intColMaxLength[static_cast<size_t>(col)]);
    setBoxText(m_grid->TextMatrix(row, col));
    PutTextBox(col, row);
    m_box->selectAll();
    if (m_box->isVisible())
        m_box->SetFocus();
}

void EntryGridEditor::LeaveCell()
{
    HideBox();
    const int row = m_grid->Row();
    if (settings.addRowOnLeaveBelow > 0 && m_grid->Col() < settings.addRowOnLeaveBelow && CompleteRow(row))
        AddRow(row);
}

// ---- rows ----

bool EntryGridEditor::ExcemptCol(int Col) const
{
    return std::find(intExemptCols.begin(), intExemptCols.end(), Col) != intExemptCols.end();
}

bool EntryGridEditor::CompleteRow(int Row) const
{
    for (int col : settings.requiredColumns)
        if (m_grid->TextMatrix(Row, col).isEmpty())
            return false;
    for (int col : settings.positiveColumns)
        if (!(Val(m_grid->TextMatrix(Row, col)) > 0))
            return false;
    return true;
}

bool EntryGridEditor::QualifiedRow(int Row) const
{
    for (int col = 1; col < m_grid->Cols(); ++col)
        if (!Trim(m_grid->TextMatrix(Row, col)).isEmpty())
            return true;
    return false;
}

namespace {
QString numberText(EntryGridEditor::RowNumbers style, int n)
{
    switch (style) {
    case EntryGridEditor::RowNumbers::None:
        return QString();
    case EntryGridEditor::RowNumbers::Plain:
        return QString::number(n);
    case EntryGridEditor::RowNumbers::SignBlank:
        return QStringLiteral(" ") + QString::number(n);
    }
    return QString();
}
} // namespace

QString EntryGridEditor::rowNumberText(int n) const
{
    return numberText(settings.rowNumbers, n);
}

void EntryGridEditor::AddRow(int Row)
{
    controls::FlexGrid &grid = *m_grid;
    if (grid.Rows() > grid.FixedRows() + 1 && !CompleteRow(grid.Rows() - 1))
        return; // never two incomplete rows at the end
    if (!CompleteRow(Row))
        return;
    grid.AddItem(QString());
    if (settings.rowNumbers != RowNumbers::None) {
        ++intRowCount;
        grid.setTextMatrix(grid.Rows() - 1, 0, rowNumberText(intRowCount));
    }
    grid.setRedraw(true);
    grid.Refresh();
}

void EntryGridEditor::blankRow(int Row, int lastCol)
{
    for (int col = 1; col <= std::min(lastCol, m_grid->Cols() - 1); ++col)
        m_grid->setTextMatrix(Row, col, QString());
}

void EntryGridEditor::renumberRows(RowNumbers style)
{
    for (int row = m_grid->FixedRows(); row < m_grid->Rows(); ++row)
        m_grid->setTextMatrix(row, 0, numberText(style, row - m_grid->FixedRows() + 1));
}

void EntryGridEditor::DeleteRow(int Row)
{
    controls::FlexGrid &grid = *m_grid;
    if (Row == grid.FixedRows() && (settings.f3KeepsFirstRow || grid.Rows() == grid.FixedRows() + 1)) {
        blankRow(Row, settings.firstRowBlankThrough < 0 ? grid.Cols() - 1 : settings.firstRowBlankThrough);
    } else {
        grid.RemoveItem(Row);
        if (settings.rowNumbers != RowNumbers::None) {
            --intRowCount;
            renumberRows(settings.rowNumbers);
        }
    }
    const int last = grid.Rows() - 1;
    grid.setCell(last, 1);
    PutTextBox(1, last);
    m_box->SetFocus();
}

void EntryGridEditor::DeleteCurrentRow()
{
    controls::FlexGrid &grid = *m_grid;
    const int row = grid.Row();
    if (!QualifiedRow(row)) {
        MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."), vbInformation,
               QStringLiteral("Notification!"));
        return;
    }
    if (MsgBox(settings.deleteQuestion, vbYesNo + vbQuestion, QStringLiteral("Notification!")) == vbYes) {
        if (settings.RowDeleting)
            settings.RowDeleting(row);
        if (grid.Rows() < grid.FixedRows() + 2) {
            m_box->setText(QString());
            blankRow(row, grid.Cols() - 1);
        } else {
            grid.RemoveItem(row);
            if (settings.rowNumbers != RowNumbers::None)
                --intRowCount;
            setBoxText(grid.Text());
        }
    }
    if (settings.rowNumbers != RowNumbers::None)
        renumberRows(RowNumbers::Plain);
}

void EntryGridEditor::ClearRows()
{
    controls::FlexGrid &grid = *m_grid;
    const int first = grid.FixedRows();
    grid.setCell(first, 1);
    while (grid.Rows() > first + 1)
        grid.RemoveItem(grid.Rows() - 1);
    blankRow(first, grid.Cols() - 1);
    intRowCount = 1;
    PutTextBox(1, first);
    m_box->SetFocus();
}

bool EntryGridEditor::Check_Code(const QString &Code) const
{
    const controls::FlexGrid &grid = *m_grid;
    const int current = grid.Row();
    const QString code = Trim(Code);
    const bool byDepartment = settings.departmentColumn >= 0;
    const QString department = byDepartment ? Trim(grid.TextMatrix(current, settings.departmentColumn)) : QString();
    const int last = settings.checkCodeLastRow ? grid.Rows() - 1 : grid.Rows() - 2;
    for (int row = grid.FixedRows(); row <= last; ++row) {
        if (row == current)
            continue;
        if (byDepartment && Trim(grid.TextMatrix(row, settings.departmentColumn)) != department)
            continue;
        if (Trim(grid.TextMatrix(row, settings.codeColumn)) == code)
            return true;
    }
    return false;
}

// ---- moving between columns ----

bool EntryGridEditor::MoveByKey(int KeyCode, int LastCol)
{
    controls::FlexGrid &grid = *m_grid;
    const int row = grid.Row();
    const int col = grid.Col();
    switch (KeyCode) {
    case vbKeyHome:
        if (const int previous = PreviousEntryColumn(col); previous > 0)
            grid.setCol(previous);
        return true;
    case vbKeyEnd:
        if (const int next = NextEntryColumn(col, LastCol); next > 0)
            grid.setCol(next);
        return true;
    case vbKeyUp:
        if (row > grid.FixedRows())
            grid.setRow(row - 1);
        return true;
    case vbKeyDown:
        if (row < grid.Rows() - 1)
            grid.setRow(row + 1);
        return true;
    default:
        return false;
    }
}

bool EntryGridEditor::MoveBoxByKey(int KeyCode, int EndLimit)
{
    switch (KeyCode) {
    case vbKeyHome:
    case vbKeyUp:
    case vbKeyDown:
        MoveByKey(KeyCode);
        break;
    case vbKeyEnd:
        MoveByKey(KeyCode, EndLimit);
        break;
    case vbKeyLeft:
    case vbKeyRight:
        break;
    default:
        return false;
    }
    EnterCell();
    return true;
}

int EntryGridEditor::PreviousEntryColumn(int Col) const
{
    for (int col = Col - 1; col >= 1; --col)
        if (!ExcemptCol(col))
            return col;
    return -1;
}

int EntryGridEditor::NextEntryColumn(int Col, int LastCol) const
{
    const int last = LastCol < 0 ? m_grid->Cols() - 1 : std::min(LastCol, m_grid->Cols() - 1);
    for (int col = Col + 1; col <= last; ++col)
        if (!ExcemptCol(col))
            return col;
    return -1;
}

} // namespace caretide
