/*
 * Lays out and runs what the clinical and cash assessment windows share. layOutAssessmentWindow
 * sizes and places the controls each window made, and Init_AssessmentGrid resets the entry grid
 * through the window's EntryGridEditor. Fill_AssessmentList refills the list of assessments from a
 * reader the window supplies. While the nurse types, AssessmentEntry_KeyDown sends the box's keys
 * either to the editor or to the window's commit and advance callbacks, and Accept_WholeQuantity
 * and Ask_PSIOxygen check a quantity. No state is kept here, except that Ask_PSIOxygen resets the
 * shared intPSIConsumed before the reading dialog sets it.
 */
#include "assessments/AssessmentWindow.h"

#include "charges/ChargePricing.h"
#include "charges/ChargeSlip.h"
#include "charges/frmPSIReading.h"
#include "common/EntryGridEditor.h"
#include "common/PatientHeaderCopy.h"
#include "platform/Error.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListView.h"
#include "platform/forms/Twips.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

#include <QFont>

namespace caretide {

namespace {

// Headings of the first seven columns, each left-aligned by its leading '<'. Init_AssessmentGrid
// sets the column count apart from this, so columns past the amount get no heading.
const QString EntryFormat = QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

constexpr int DeptCol = 1;

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

void layOutAssessmentWindow(const AssessmentLayout &l)
{
    l.departmentsFrame->setCaption(QStringLiteral("Department Codes"));
    l.departmentsFrame->setFont(arial(9, true));
    l.departmentsFrame->setCaptionColor(forms::vbColor(forms::SystemColor::Highlight));
    // Below the patient header, which runs the window's width.
    forms::placeTwips(l.departmentsFrame, 11880, PatientHeaderBottom, 3255, 8535 - PatientHeaderBottom);
    l.departments->setFont(arial(9));
    l.departments->addColumnHeader(QStringLiteral("Code"), 700);
    l.departments->addColumnHeader(QStringLiteral("Department"), 2200);
    // All sizes are twips, relative to the parent. The frame is 8535 - PatientHeaderBottom high,
    // and the list starts 360 down inside it and is 480 shorter, so it ends 120 above the frame's
    // bottom.
    forms::placeTwips(l.departments, 120, 360, 3015, 8055 - PatientHeaderBottom);

    // Inside its frame the grid lies where the frame's border leaves room.
    int left = 60, top = 1650;
    // With an entry frame (which sits at 1560 on the window), the grid lies 90 inside it. Without
    // one, the grid stands on the window at 1650, level with the Save button.
    if (l.entryFrame) {
        forms::placeTwips(l.entryFrame, 0, 1560, 9735, 3420);
        top = 90;
    }
    forms::placeTwips(l.entry, left, top, 9615, l.entryFrame ? 3270 : 3300);
    l.entry->setAccessibleName(QStringLiteral("Assessment lines"));
    l.entryBox->setAccessibleName(QStringLiteral("Cell entry"));
    forms::placeTwips(l.entryBox, 1740, top + 270, 1575, 315);
    l.entryBox->setFont(arial(9, true));
    l.entryBox->setStyleSheet(QStringLiteral("background: %1; color: %2")
                                  .arg(forms::vbColor(0x00FFFFC0).name(), forms::vbColor(forms::SystemColor::InfoText).name()));

    // The indices follow the order of l.commands, where close is 2 and Delete is 4. The buttons
    // step down 420 twips each, so Delete stands above the close button.
    const struct {
        int index;
        QString caption;
        int top;
    } commands[] = {{0, QStringLiteral("&Save"), 1650}, {1, QStringLiteral("&Ignore"), 2070}, {4, QStringLiteral("&Delete"), 2490},
                    {2, l.closeCaption, 2910}};
    for (const auto &c : commands) {
        l.commands[c.index]->setCaption(c.caption);
        forms::placeTwips(l.commands[c.index], 9780, c.top, 2055, 375);
    }
    QFont bold = l.commands[0]->font();
    bold.setBold(true);
    l.commands[0]->setFont(bold);

    l.messageFrame->setCaption(QStringLiteral("Message"));
    l.messageFrame->setFont(arial(9, true));
    forms::placeTwips(l.messageFrame, 9780, 3330, 2055, 1200);
    l.message->setFont(arial(8.25));
    l.message->setWordWrap(true);
    l.message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    forms::placeTwips(l.message, 60, 195, 1935, 975);

    l.cdf->setCaption(QStringLiteral("CDF"));
    l.cdf->setEnabled(false); // nothing enables it
    forms::placeTwips(l.cdf, 9780, 4575, 2055, 375);

    l.listFrame->setCaption(QStringLiteral("List of Charges Entered"));
    l.listFrame->setFont(arial(9.75, true));
    forms::placeTwips(l.listFrame, 0, 5040, 11835, 2910);
    l.list->setFont(arial(9));
    l.list->setAccessibleName(l.listName);
    forms::placeTwips(l.list, 60, 240, 11715, 2610);
    l.emptyNote->setText(l.emptyNoteText);
    l.emptyNote->setFont(arial(14.25, true));
    l.emptyNote->setFrame(false);
    l.emptyNote->setLocked(true);
    l.emptyNote->setAlignment(Qt::AlignCenter);
    l.emptyNote->setFocusPolicy(Qt::NoFocus);
    forms::placeTwips(l.emptyNote, 3660, 1320, 4515, 510);
    l.emptyNote->setVisible(false);

    l.note->setCaption(QStringLiteral("Note  :  To cancel assessment, click on the list of cash assessment entered.Use the Arrow Keys to "
                                      "choose and then press the Enter Key or Double Click the Assessment.."));
    l.note->setFont(arial(8.25));
    l.note->setWordWrap(true);
    forms::placeTwips(l.note, 60, 7980, 5040, 615);

    l.commands[3]->setCaption(l.listCaption);
    forms::placeTwips(l.commands[3], 5160, 8100, 2475, 375);
    const struct {
        int index;
        QString caption;
        int left;
        int width;
    } options[] = {{0, l.reprintCaption, 7680, 2235}, {1, l.cancelCaption, 9960, 1875}};
    // Both options start disabled, and the window decides when to enable them; the clinical window
    // does so on a click in its list.
    for (const auto &o : options) {
        l.options[o.index]->setCaption(o.caption);
        l.options[o.index]->setEnabled(false);
        forms::placeTwips(l.options[o.index], o.left, 8100, o.width, 375);
    }

    forms::placeTwips(l.deptCode, 9780, 1560, 795, 375);
    l.deptCode->setVisible(false);
}

void Init_AssessmentGrid(EntryGridEditor &editor, controls::FlexGrid &grid, controls::TextBox &box, int cols)
{
    beginNewSlip();
    // Per-column limits for the box: 3 characters for the department code, 8 for the item code, 35
    // for the description and 0 for the rest. Only column 4, the quantity, is marked numeric.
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
    // The order of these steps matters. Column 0 is sized from column 3 before column 3 is set,
    // and columns 1 and 2 are sized from column 0. With column 3 at 1500, column 0 gets 550,
    // columns 1 and 2 get 800 each, and column 3 then becomes 4 x 1000 = 4000.
    grid.setColWidth(0, grid.ColWidth(3) / 3 + 50);
    grid.setColWidth(1, grid.ColWidth(0) * 2 - 300);
    grid.setColWidth(2, grid.ColWidth(0) * 2 - 300);
    grid.setColWidth(3, grid.ColWidth(4) * 4);
    // Read again here so that the price and amount columns follow IsShowAmount as it stands now;
    // at width 0 they are hidden.
    Load_HospitalInfo();
    grid.setColWidth(5, HospitalInfo.IsShowAmount ? 1000 : 0);
    grid.setColWidth(6, HospitalInfo.IsShowAmount ? 1000 : 0);
    // Columns 7 to 10 get a width of 1 twip, and every column from 11 on gets none. So a grid's
    // specimen and remarks columns (15 and 16) hold their text but are not shown.
    for (int c = 7; c <= 10; ++c)
        grid.setColWidth(c, 1);
    for (int c = 11; c < cols; ++c)
        grid.setColWidth(c, 0);
    // The amount stays in sight: the description gives up what the columns are too wide.
    grid.fitColumnToGrid(3);

    grid.setCell(1, DeptCol);
    box.setMaxLength(editor.intColMaxLength[DeptCol]);
    editor.PutTextBox(DeptCol, 1);
}

void Fill_AssessmentList(controls::FlexGrid &list, controls::TextBox &emptyNote, controls::CommandButton &cancel,
                         const std::vector<int> &widths, int amountCol, const std::function<db::Recordset()> &read)
{
    const int cols = static_cast<int>(widths.size());
    list.Clear();
    // Drawing is switched off while the list is refilled and switched back on in both paths; the
    // error path does so before its message box.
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
            // When rows are found, the cancel option is made visible but its enabling is left to
            // the window, and row 1, the first data row, becomes current.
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
    // The zero test runs first, so text that fails both tests gets only the zero message. The
    // whole-number message goes only to text that passes the zero test.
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
    // The flag is set and the readings are cleared on either answer, so a line answered No keeps
    // no reading left from an earlier Yes.
    line[ApprovalCol] = psi ? QStringLiteral("1") : QStringLiteral("0");
    line[InitialReadingCol].clear();
    line[LastReadingCol].clear();
    line[TankCol].clear();
    if (!psi)
        return false;
    // The row is written before the dialog opens because the dialog works on the grid row itself
    // (Grid and SelectedRow). It is read back into line once the modal dialog closes.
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
    // Only these keys are handled. Any other key goes to the box untouched, and the settings are
    // not re-read for it.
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
            // Home, End, Up and Down move the cell through the editor, with End stopping at
            // lastCol. Left and Right skip the move. All six fall through to EnterCell, which
            // reloads the box.
            editor.MoveByKey(KeyCode, lastCol);
            break;
        case vbKeyLeft:
        case vbKeyRight:
            break; // the box takes the cell's stored text again
        default:
            // For Enter, advance runs only when commit accepts the column. EnterCell is skipped,
            // because moving the box on is left to advance.
            if (commit(col))
                advance(col);
            return;
        }
        editor.EnterCell();
    } catch (const Error &e) {
        // What was entered stays; the nurse may try again or close the window.
        MsgBox(e.statedAs(QStringLiteral("Error %1: %2")), vbCritical, errorTitle);
    }
}

} // namespace caretide
