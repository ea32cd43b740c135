/*
 * Builds and starts the request-entry window that the pharmacy entry and the entries derived from
 * it share. The constructor copies the kind's prompts and required columns into the grid editor's
 * settings and routes the editor's key and cell-entering hooks back to this window. build lays out
 * the grid, entry box, instruction label and the kind's buttons, then attaches the editor to them.
 * Form_Load fills the editor's length, numeric and exempt-column tables and empties the grid. The
 * grid helpers below pass straight to that editor, so the window and the editor share one grid
 * state.
 */
#include "medication/frmPHEntry.h"

#include "medication/pharmacyrequest_data.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "requests/entry/RequestValues.h"
#include "start/HospitalInfo.h"

#include <QFont>
#include <QPalette>
#include <QStyle>

namespace caretide {

namespace {

QFont arial9(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(bold);
    return font;
}

} // namespace

// The pharmacy entry uses its own kind; derived entries call the protected constructor with their
// own name and kind.
frmPHEntry::frmPHEntry() : frmPHEntry("frmPHEntry", pharmacyEntryKind()) {}

frmPHEntry::frmPHEntry(const char *name, const MedicineEntryKind &kind) : FormOf(name), Kind(kind)
{
    EntryGridEditor::Settings &s = Editor.settings;
    // Clearing first leaves only the kind's prompts in the editor.
    s.prompts.clear();
    for (const auto &[col, prompt] : Kind.prompts)
        s.prompts[col] = prompt;
    s.promptShown = EntryGridEditor::Prompt::OnTyping;
    s.boxInset = {25, 20, 25, 0};
    s.requiredColumns = Kind.requiredColumns;
    // A request of no units is never complete, so never sent.
    s.positiveColumns = {QuantityCol};
    s.codeColumn = CodeCol;
    s.departmentColumn = -1;
    s.checkCodeLastRow = true;
    s.addRowOnLeaveBelow = 7;
    s.gridClickEntersCell = true;
    s.KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
    // Each cell entered recomputes the quantity exemption for its row, so with QuantityByDosage
    // the quantity box opens only where that row's dosage gave no quantity.
    s.CellEntering = [this](int Row) { SetQuantityExemption(Row); };
}

void frmPHEntry::build(QWidget *window)
{
    setCaption(Kind.caption);
    setBorder(Kind.sizable ? Border::Sizable : Border::FixedSingle, false);
    setClientSizeTwips(Kind.width, Kind.height);
    // A zero backColour keeps the platform's default window background.
    if (Kind.backColour != 0) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, forms::vbColor(Kind.backColour));
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
    centerOnScreen();
    KeyPreview = true;

    add(mshflexEntry, QStringLiteral("mshflexEntry"), window);
    forms::placeTwips(mshflexEntry, 120, 120, 11505, 4740);
    mshflexEntry->setAccessibleName(QStringLiteral("Medicines requested"));
    add(txtEntry, QStringLiteral("txtEntry"), window);
    txtEntry->setAccessibleName(QStringLiteral("Cell entry"));
    txtEntry->setFont(arial9(true));
    txtEntry->setStyleSheet(QStringLiteral("background: %1; color: %2")
                                .arg(forms::vbColor(Kind.boxColour).name(), forms::vbColor(forms::SystemColor::InfoText).name()));
    forms::placeTwips(txtEntry, 960, 480, 800, 255);
    txtEntry->setVisible(false);

    add(lblMessage, QStringLiteral("lblMessage"), window);
    lblMessage->setFont(arial9(true));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setAccessibleName(QStringLiteral("Instruction"));
    forms::placeTwips(lblMessage, Kind.messagePlace[0], Kind.messagePlace[1], Kind.messagePlace[2], Kind.messagePlace[3]);

    for (const MedicineEntryKind::Button &b : Kind.buttons) {
        static const struct {
            const char *caption;
            QStyle::StandardPixmap picture;
        } looks[] = {{"&Save", QStyle::SP_DialogSaveButton}, {"&Close", QStyle::SP_DialogCloseButton}, {"&Delete", QStyle::SP_TrashIcon}};
        // The looks table is indexed by the button's slot (0 Save, 1 Close, 2 Delete), the same
        // slot that cmdMedOption_Click switches on.
        controls::PictureButton *button = addAt(cmdMedOption, b.index, QStringLiteral("cmdMedOption"), window);
        button->setCaption(QLatin1String(looks[b.index].caption));
        button->setPicture(window->style()->standardIcon(looks[b.index].picture));
        button->setFont(arial9(b.bold));
        forms::placeTwips(button, b.left, b.top, 1600, 850);
        // The slot is captured by value, so each button reports its own index.
        button->Click = [this, i = b.index] { cmdMedOption_Click(i); };
    }
    setCancelButton(cmdMedOption[1]);

    // Attaching comes last because the editor needs the grid, box and label to exist.
    Editor.attach(mshflexEntry, txtEntry, lblMessage);
}

void frmPHEntry::Form_Load()
{
    Load_HospitalInfo();
    Editor.intColMaxLength = Kind.maxLengths;
    Editor.blnNumericCol = Kind.numeric;
    // Columns without a box: the number, description, amount and the hidden ones (and a supply's dosage);
    // STAT under the bypass (entry 5, set again at every key); Quantity when the dosage sets it (entry
    // 6, set again at every cell and key: open on a row whose dosage gave no quantity).
    const auto &e = Kind.exempt;
    QuantityByDosage = !Kind.supplies && HospitalInfo.PHQtyBaseFrequency;
    // The table has seven entries: 0 to 4 come from the kind; entry 5 starts as e[4], the value
    // SetStatExemption writes outside the bypass, and is set right below; entry 6 exempts Quantity
    // only when the dosage sets it.
    Editor.intExemptCols = {e[0], e[1], e[2], e[3], e[4], e[4], QuantityByDosage ? int(QuantityCol) : 0};
    SetStatExemption();
    // The exemptions must be in place before Reset_Grid, which puts the box on the first code
    // cell.
    Reset_Grid();
}

void frmPHEntry::Reset_Grid()
{
    // One row is counted, matching the single numbered data row set up below.
    Editor.intRowCount = 1;
    txtEntry->setText(QString());

    controls::FlexGrid &grid = *mshflexEntry;
    grid.setRedraw(false);
    grid.Clear();
    grid.setFormatString(Kind.format);
    grid.setCols(Kind.columns);
    grid.setRows(2);
    grid.setTextMatrix(1, NumberCol, QStringLiteral("1"));
    for (int col = 0; col < Kind.columns; ++col)
        grid.setColWidth(col, col == AmountCol && !HospitalInfo.IsShowAmount ? 0 : Kind.widths[col]);
    // The STAT header is written after the format string and columns are set, so they cannot
    // overwrite it.
    grid.setTextMatrix(0, Kind.statCol, QStringLiteral("STAT"));
    grid.setRedraw(true);
    grid.setScrollTrack(Kind.scrollTrack);

    grid.setCell(1, CodeCol);
    lblMessage->setCaption(Kind.codePrompt);
    PutTextBox(CodeCol, 1);
}

void frmPHEntry::Form_KeyDown(int &KeyCode, int)
{
    // With KeyPreview set, F3 deletes the current row wherever the focus is.
    if (KeyCode == vbKeyF3)
        DeleteRow(mshflexEntry->Row());
}

void frmPHEntry::Form_KeyPress(int &KeyAscii)
{
    // The apostrophe (character 39) is swallowed by setting it to 0 before any control of the
    // window receives it.
    if (KeyAscii == 39)
        KeyAscii = 0;
}

// Under the bypass STAT is always "Y" and gets no box.
void frmPHEntry::SetStatExemption()
{
    // Under the bypass entry 5 exempts the STAT column; otherwise it repeats e[4] and exempts
    // nothing new.
    Editor.intExemptCols[5] = blnCashBasisBypass ? Kind.statCol : Kind.exempt[4];
}

// ---- the editor's members ----

void frmPHEntry::PutTextBox(int Col, int Row)
{
    Editor.PutTextBox(Col, Row);
}

bool frmPHEntry::ExcemptCol(int Col) const
{
    return Editor.ExcemptCol(Col);
}

bool frmPHEntry::CompleteRow(int Row) const
{
    return Editor.CompleteRow(Row);
}

void frmPHEntry::AddRow(int Row)
{
    Editor.AddRow(Row);
}

void frmPHEntry::DeleteRow(int Row)
{
    Editor.DeleteRow(Row);
}

bool frmPHEntry::Check_Code(const QString &Code) const
{
    return Editor.Check_Code(Code);
}

bool frmPHEntry::QualifiedRow(int Row) const
{
    return Editor.QualifiedRow(Row);
}

bool frmPHEntry::GetCompanyPrice(const QString &AdmissionNumber) const
{
    // Only reports whether the account is charged elsewhere; the price itself is looked up by
    // DrugPrice.
    return accountChargedElsewhere(AdmissionNumber);
}

// ---- the buttons ----

void frmPHEntry::cmdMedOption_Click(int Index)
{
    // Slots 0, 1 and 2 are Save, Close and Delete; any other index is ignored.
    switch (Index) {
    case 0:
        Save_Requests();
        break;
    case 1:
        Unload();
        break;
    case 2:
        Editor.DeleteCurrentRow();
        break;
    default:
        break;
    }
}

} // namespace caretide
