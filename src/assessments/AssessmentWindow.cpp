#include "assessments/AssessmentWindow.h"

#include "charges/ChargeSlip.h"
#include "charges/frmPSIReading.h"
#include "common/EntryGridEditor.h"
#include "platform/Error.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

namespace caretide {

namespace {

const QString EntryFormat = QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

constexpr int DeptCol = 1;

} // namespace

void Init_AssessmentGrid(EntryGridEditor &editor, controls::FlexGrid &grid, controls::TextBox &box, int cols)
{
    blnSlipNumbered = false;
    editor.intColMaxLength = {0, 3, 8, 35, 0, 0, 0, 0};
    editor.blnNumericCol = {false, false, false, false, true, false, false, false};
    box.setText(QString());
    editor.intRowCount = 1;

    grid.Clear();
    grid.setFormatString(EntryFormat);
    grid.setCols(cols);
    grid.setRows(2);
    grid.setTextMatrix(1, 0, editor.rowNumberText(1));

    grid.setColWidth(4, 1000);
    grid.setColWidth(0, grid.ColWidth(3) / 3 + 50);
    grid.setColWidth(1, grid.ColWidth(0) * 2 - 300);
    grid.setColWidth(2, grid.ColWidth(0) * 2 - 300);
    grid.setColWidth(3, grid.ColWidth(4) * 4);
    Load_HospitalInfo();
    grid.setColWidth(5, HospitalInfo.IsShowAmount ? 1000 : 0);
    grid.setColWidth(6, HospitalInfo.IsShowAmount ? 1000 : 0);
    for (int c = 7; c <= 10; ++c)
        grid.setColWidth(c, 1);
    for (int c = 11; c < cols; ++c)
        grid.setColWidth(c, 0);

    grid.setCell(1, DeptCol);
    box.setMaxLength(editor.intColMaxLength[DeptCol]);
    editor.PutTextBox(DeptCol, 1);
}

void Fill_AssessmentList(controls::FlexGrid &list, controls::TextBox &emptyNote, controls::CommandButton &cancel,
                         const std::vector<int> &widths, int amountCol, const std::function<db::Recordset()> &read)
{
    const int cols = static_cast<int>(widths.size());
    list.Clear();
    list.setRedraw(false);
    list.setRows(2);
    list.setCols(cols);
    for (int c = 0; c < cols; ++c)
        list.setColWidth(c, widths[static_cast<size_t>(c)]);
    if (!HospitalInfo.IsShowAmount)
        list.setColWidth(amountCol, 0);

    try {
        const db::Recordset rs = read();
        if (rs.eof()) {
            emptyNote.setVisible(true);
            list.setEnabled(false);
        } else {
            list.setDataSource(rs);
            emptyNote.setVisible(false);
            list.setEnabled(true);
            cancel.setVisible(true);
            list.setRow(1);
        }
    } catch (const Error &e) {
        // Not the empty note: the assessments may well be there.
        list.setEnabled(false);
        emptyNote.setVisible(false);
        list.setRedraw(true);
        MsgBox(QStringLiteral("The list of assessments entered could not be read.\r\n") + e.description(), vbCritical,
               QStringLiteral("Notification!"));
        return;
    }
    list.setRedraw(true);
}

bool Accept_WholeQuantity(EntryGridEditor &editor, const QString &typed)
{
    const QString message = !(pricing::number(typed) > 0) ? QStringLiteral("Quantity should be greater than Zero!")
                            : !Is_AllDigits(typed) ? QStringLiteral("You are only allowed to enter whole number for quantity.")
                                                   : QString();
    if (message.isEmpty())
        return true;
    MsgBox(message, vbInformation, QStringLiteral("Notification"));
    editor.HideBox();
    return false;
}

bool Ask_PSIOxygen(controls::FlexGrid &grid, int row, pricing::Line &line)
{
    using namespace pricing;
    const bool psi =
        MsgBox(QStringLiteral("Is this a PSI Oxygen?"), vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Notification!")) == vbYes;
    line[ApprovalCol] = psi ? QStringLiteral("1") : QStringLiteral("0");
    line[InitialReadingCol].clear();
    line[LastReadingCol].clear();
    line[TankCol].clear();
    if (!psi)
        return false;
    writeLine(grid, row, line);
    intPSIConsumed = 0;
    frmPSIReading &reading = frmPSIReading::instance();
    reading.Code = line[ItemCol];
    reading.Description = line[DescriptionCol];
    reading.Grid = &grid;
    reading.SelectedRow = row;
    reading.ShowModal();
    line = readLine(grid, row);
    return true;
}

void AssessmentEntry_KeyDown(EntryGridEditor &editor, const controls::FlexGrid &grid, int KeyCode, int lastCol,
                             const std::function<bool(int Col)> &commit, const std::function<void(int Col)> &advance,
                             const QString &errorTitle)
{
    switch (KeyCode) {
    case vbKeyReturn:
    case vbKeyEnd:
    case vbKeyHome:
    case vbKeyLeft:
    case vbKeyUp:
    case vbKeyRight:
    case vbKeyDown:
        break;
    default:
        return;
    }

    try {
        // A change made in the control panel counts from the next key on.
        Reload_HospitalInfo();
        const int col = grid.Col();
        switch (KeyCode) {
        case vbKeyHome:
        case vbKeyEnd:
        case vbKeyUp:
        case vbKeyDown:
            editor.MoveByKey(KeyCode, lastCol);
            break;
        case vbKeyLeft:
        case vbKeyRight:
            break; // the box takes the cell's stored text again
        default:
            if (commit(col))
                advance(col);
            return;
        }
        editor.EnterCell();
    } catch (const Error &e) {
        // What was entered stays; the nurse may try again or close the window.
        MsgBox(QStringLiteral("Error %1: %2").arg(e.number()).arg(e.description()), vbCritical, errorTitle);
    }
}

} // namespace caretide
