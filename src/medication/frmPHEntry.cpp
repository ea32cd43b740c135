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
#include <QStyle>

namespace caretide {

namespace {

// Column 9 is headed on its own; column 8 has no heading.
const QString EntryFormat = QStringLiteral("<# |<Code |<Item Description    |<Freq.  |<Quantity|<Amount |<Remarks    |<STAT");
constexpr int ItemCodeLength = 15;
const QString CodePrompt = QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>....");

QFont arial9(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(bold);
    return font;
}

} // namespace

frmPHEntry::frmPHEntry() : FormOf("frmPHEntry")
{
    EntryGridEditor::Settings &s = Editor.settings;
    s.prompts = {{CodeCol, CodePrompt},
                 {DosageCol, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>....")},
                 {QuantityCol, QStringLiteral("Type Quantity to request then Press <Enter>....")},
                 {RemarksCol, QStringLiteral("Type Addition Remarks and then Press <Enter>....")},
                 {StatCol, QStringLiteral("Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then Press <Enter>....")}};
    s.promptShown = EntryGridEditor::Prompt::OnTyping;
    s.boxInset = {25, 20, 25, 0};
    s.requiredColumns = {CodeCol, DosageCol, QuantityCol, AmountCol};
    s.codeColumn = CodeCol;
    s.departmentColumn = -1;
    s.checkCodeLastRow = true;
    s.addRowOnLeaveBelow = GenericCol;
    s.gridClickEntersCell = true;
    s.KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
}

void frmPHEntry::build(QWidget *window)
{
    setCaption(QStringLiteral("Pharmacy Request Entry"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(11745, 5910);
    centerOnScreen();
    KeyPreview = true;

    add(mshflexEntry, QStringLiteral("mshflexEntry"), window);
    forms::placeTwips(mshflexEntry, 120, 120, 11505, 4740);
    mshflexEntry->setAccessibleName(QStringLiteral("Medicines requested"));
    add(txtEntry, QStringLiteral("txtEntry"), window);
    txtEntry->setAccessibleName(QStringLiteral("Cell entry"));
    txtEntry->setFont(arial9(true));
    txtEntry->setStyleSheet(QStringLiteral("background: %1; color: %2")
                                .arg(forms::vbColor(0x00FFFFC0).name(), forms::vbColor(forms::SystemColor::InfoText).name()));
    forms::placeTwips(txtEntry, 960, 480, 800, 255);
    txtEntry->setVisible(false);

    add(lblMessage, QStringLiteral("lblMessage"), window);
    lblMessage->setFont(arial9(true));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setAccessibleName(QStringLiteral("Instruction"));
    forms::placeTwips(lblMessage, 240, 5160, 6200, 495);

    const struct {
        int index;
        const char *caption;
        int left;
        QStyle::StandardPixmap picture;
    } buttons[] = {{0, "&Save", 6550, QStyle::SP_DialogSaveButton},
                   {2, "&Delete", 8300, QStyle::SP_TrashIcon},
                   {1, "&Close", 10020, QStyle::SP_DialogCloseButton}};
    for (const auto &b : buttons) {
        controls::PictureButton *button = addAt(cmdMedOption, b.index, QStringLiteral("cmdMedOption"), window);
        button->setCaption(QLatin1String(b.caption));
        button->setPicture(window->style()->standardIcon(b.picture));
        button->setFont(arial9(b.index == 0));
        forms::placeTwips(button, b.left, 4950, 1600, 850);
        button->Click = [this, i = b.index] { cmdMedOption_Click(i); };
    }

    Editor.attach(mshflexEntry, txtEntry, lblMessage);
}

void frmPHEntry::Form_Load()
{
    Load_HospitalInfo();
    // The code takes any code the item master holds (its codes run past five characters).
    Editor.intColMaxLength = {0, ItemCodeLength, 35, 8, 3, 3, 30, 0, 0, 1};
    Editor.blnNumericCol = {false, false, false, false, true, true, false, false, false, false};
    // Columns without a box: the number, description, amount and the hidden ones; STAT under the bypass
    // (entry 5, set again at every key); Quantity when the dosage sets it.
    Editor.intExemptCols = {0, DescriptionCol, AmountCol, GenericCol, UnitPriceCol, UnitPriceCol,
                            HospitalInfo.PHQtyBaseFrequency ? QuantityCol : 0};
    SetStatExemption();
    Editor.intRowCount = 1;
    txtEntry->setText(QString());

    controls::FlexGrid &grid = *mshflexEntry;
    grid.setRedraw(false);
    grid.Clear();
    grid.setFormatString(EntryFormat);
    grid.setCols(EntryCols);
    grid.setRows(2);
    grid.setTextMatrix(1, NumberCol, QStringLiteral("1"));
    const int widths[] = {0, 800, 4900, 800, 1000, HospitalInfo.IsShowAmount ? 800 : 0, 2200, 1, 1, 600};
    for (int col = 0; col < EntryCols; ++col)
        grid.setColWidth(col, widths[col]);
    grid.setTextMatrix(0, StatCol, QStringLiteral("STAT"));
    grid.setRedraw(true);
    grid.setScrollTrack(true);

    grid.setCell(1, CodeCol);
    lblMessage->setCaption(CodePrompt);
    PutTextBox(CodeCol, 1);
}

void frmPHEntry::Form_KeyDown(int &KeyCode, int)
{
    if (KeyCode == vbKeyF3)
        DeleteRow(mshflexEntry->Row());
}

void frmPHEntry::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 39)
        KeyAscii = 0;
}

// Under the bypass STAT is always "Y" and gets no box.
void frmPHEntry::SetStatExemption()
{
    Editor.intExemptCols[5] = blnCashBasisBypass ? StatCol : UnitPriceCol;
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
    return accountChargedElsewhere(AdmissionNumber);
}

// ---- the buttons ----

void frmPHEntry::cmdMedOption_Click(int Index)
{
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
