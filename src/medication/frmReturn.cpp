/*
 * Posts returned medicines, or adjusts posted ones, for one patient. Form_Load fills the patient
 * boxes from objPersonInfo and the credit memo or adjustment slip from objMedItem, then enables
 * the entry grid; without a loaded patient the grid stays disabled and every grid handler returns
 * early. Editor places the text box, the "..." button and the up-down control over the current
 * cell. A code enters a line only through LookupCode, which fills the line's slip, issued quantity
 * and amounts; a quantity enters through QuantityFits and StoreQuantity, which recompute the
 * line's amount and the total. SetButtons ties the save buttons to CanSave, and Form_QueryUnload
 * asks before a saveable line is dropped.
 */
#include "medication/frmReturn.h"

#include "components/DispenseLog/DispensedItems.h"
#include "components/MedData/MedItem.h"
#include "components/PersonData/PersonInfo.h"
#include "medication/frmListPosted.h"
#include "medication/returns_data.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/UpDown.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/modStart.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace caretide {

namespace {

// The header names eight columns, but the grid has twelve; Form_Load gives the last four width
// zero, so they hold values the user never sees.
const QString EntryHeader =
    QStringLiteral("<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock |<Amount |<Remarks/Reason");
// Seven captions for the seven columns of the hidden posting list, which ResetPostingList
// rebuilds.
const QString PostingHeader =
    QStringLiteral("<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock#|<Amount ");
constexpr int EntryCols = 12;
constexpr int PostingCols = 7;

// Slots of the lblPatInfo and Label1 arrays. The slot order is not the screen order; the places
// table in build decides where each slot appears.
enum Info : int { Hospital = 0, Station = 1, Name = 2, Doctor = 3, Room = 4, CreditMemo = 5, Total = 6, Age = 7, Sex = 8, Admission = 9 };

// A number as the window writes it back: the plain decimal text, no grouping, no trailing zeros.
QString plainNumber(double value)
{
    // With 15 significant digits, 2.5 gives "2.5" and 3.0 gives "3". Values of 1e15 and up come
    // out in exponent form.
    return QString::number(value, 'g', 15);
}

// Each call builds a new font, and build calls it once for every patient box.
QFont boldArial()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

} // namespace

// The editor shows no row numbers and knows the code column; the department column is set to -1.
frmReturn::frmReturn() : FormOf("frmReturn")
{
    EntryGridEditor::Settings &s = Editor.settings;
    s.boxInset = {0, 0, 0, 25};
    s.rowNumbers = EntryGridEditor::RowNumbers::None;
    s.codeColumn = CodeCol;
    s.departmentColumn = -1;
}

// Returns the caption of a patient box. Index is an Info value.
QString frmReturn::label(int index) const
{
    return lblPatInfo[static_cast<size_t>(index)]->Caption();
}

void frmReturn::build(QWidget *window)
{
    setCaption(QStringLiteral("Post Returned Medicine"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(12000, 7680);
    centerOnScreen();
    // KeyPreview lets Form_KeyDown see Escape before the focused control does.
    KeyPreview = true;

    add(fraPatient, QStringLiteral("fraPatient"), window);
    fraPatient->setTitle(QStringLiteral("Patient Information"));
    forms::placeTwips(fraPatient, 120, 60, 11760, 2220);
    // Caption and box of each patient label, in two columns: left admission, hospital number, name,
    // doctor, room; right credit memo, total charges, station, age, sex.
    struct Place {
        int index;
        const char *caption;
        int column;
        int line;
    };
    static const Place places[] = {{Admission, "&Admission No.", 0, 0}, {Hospital, "Hospital No.", 0, 1}, {Name, "Name", 0, 2},
                                   {Doctor, "Doctor", 0, 3},           {Room, "Room No.", 0, 4},        {CreditMemo, "Credit Memo", 1, 0},
                                   {Total, "Total Charges", 1, 1},      {Station, "Station", 1, 2},       {Age, "Age", 1, 3},
                                   {Sex, "Sex", 1, 4}};
    for (const Place &p : places) {
        const int left = p.column == 0 ? 120 : 6360;
        const int top = 300 + p.line * 375;
        controls::Label *caption = addAt(Label1, p.index, QStringLiteral("Label1"), fraPatient);
        caption->setCaption(QString::fromLatin1(p.caption));
        forms::placeTwips(caption, left, top + 30, 1335, 255);
        controls::Label *box = addAt(lblPatInfo, p.index, QStringLiteral("lblPatInfo"), fraPatient);
        box->setBorder(true);
        box->setBackColor(Qt::white);
        box->setFont(boldArial());
        forms::placeTwips(box, left + 1380, top, p.column == 0 ? 4680 : 3900, 315);
    }

    add(fraList, QStringLiteral("fraList"), window);
    fraList->setTitle(QStringLiteral("&List of Requests"));
    forms::placeTwips(fraList, 120, 2340, 11760, 4560);
    add(flexMSEntry, QStringLiteral("flexMSEntry"), fraList);
    forms::placeTwips(flexMSEntry, 120, 270, 11520, 4170);
    flexMSEntry->setAccessibleName(QStringLiteral("Returned medicines"));
    Label1[Admission]->setBuddy(flexMSEntry); // Alt+A leads to the lines
    add(txtEntry, QStringLiteral("txtEntry"), fraList);
    txtEntry->setAccessibleName(QStringLiteral("Cell entry"));
    txtEntry->setStyleSheet(QStringLiteral("background: %1").arg(forms::vbColor(0x00C0FFFF).name()));
    txtEntry->setVisible(false);
    add(cmdEntry, QStringLiteral("cmdEntry"), fraList);
    cmdEntry->setCaption(QStringLiteral("..."));
    cmdEntry->setAccessibleName(QStringLiteral("Pick an issued medicine"));
    forms::placeTwips(cmdEntry, 0, 0, 300, 255);
    cmdEntry->setVisible(false);
    add(UpDown, QStringLiteral("UpDown"), fraList);
    UpDown->setAccessibleName(QStringLiteral("Change the quantity"));
    forms::placeTwips(UpDown, 0, 0, 255, 255);
    UpDown->setVisible(false);

    // The posting list lies below what the window shows.
    add(mshflexReturnDrugs, QStringLiteral("mshflexReturnDrugs"), window);
    // Top 8400 is below the client height of 7680, so the list lies off the visible area as well
    // as being hidden.
    forms::placeTwips(mshflexReturnDrugs, 120, 8400, 7600, 1000);
    mshflexReturnDrugs->setAccessibleName(QStringLiteral("Medicines to post"));
    mshflexReturnDrugs->setVisible(false);

    // Every bottom button shares top 7020 and height 480; only left and width vary.
    const auto button = [&](controls::CommandButton *&slot, const char *name, const char *caption, int left, int width) {
        add(slot, QString::fromLatin1(name), window);
        slot->setCaption(QString::fromLatin1(caption));
        forms::placeTwips(slot, left, 7020, width, 480);
    };
    button(cmdClearRow, "cmdClearRow", "&Clear Row", 120, 1320);
    button(cmdPosted, "cmdPosted", "&List of Posted Medicines", 1560, 2400);
    button(cmdSave, "cmdSave", "&Save", 7920, 1200);
    button(cmdPrintSave, "cmdPrintSave", "&Returned", 9240, 1260);
    button(cmdClose, "cmdClose", "&Close", 10620, 1260);
    // cmdSave stays hidden; the visible saving button is cmdPrintSave ("&Returned"). SetButtons
    // switches both together.
    cmdSave->setVisible(false);
    add(txtFind, QStringLiteral("txtFind"), window);
    forms::placeTwips(txtFind, 4200, 7080, 1800, 315);
    txtFind->setAccessibleName(QStringLiteral("Find admission"));
    txtFind->setVisible(false);
    add(cmdFind, QStringLiteral("cmdFind"), window);
    cmdFind->setCaption(QStringLiteral("&Find"));
    forms::placeTwips(cmdFind, 6060, 7020, 900, 480);
    cmdFind->setVisible(false);
    cmdFind->setEnabled(false);

    // The code column gets the "..." picker and the returned-quantity column gets the up-down
    // control, so only these two cells show an extra control beside the box.
    Editor.attach(flexMSEntry, txtEntry, nullptr);
    Editor.attachControl(CodeCol, cmdEntry);
    Editor.attachControl(ReturnedCol, UpDown);
    flexMSEntry->EnterCell = [this] { flexMSEntry_EnterCell(); };
    flexMSEntry->Click = [this] { flexMSEntry_Click(); };
    flexMSEntry->Scroll = [this] { flexMSEntry_Scroll(); };
    flexMSEntry->LeaveCell = nullptr;
    flexMSEntry->GotFocus = [this] { flexMSEntry_GotFocus(); };
    // In the grid, Escape moves focus to Close, and Return acts like a click, which opens the box
    // over the current cell.
    flexMSEntry->KeyDown = [this](int &KeyCode, int) {
        if (KeyCode == vbKeyEscape)
            cmdClose->SetFocus();
        else if (KeyCode == vbKeyReturn)
            flexMSEntry_Click();
    };
    txtEntry->KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
    txtEntry->KeyPress = [this](int &KeyAscii) { txtEntry_KeyPress(KeyAscii); };
    cmdEntry->Click = [this] { cmdEntry_Click(); };
    cmdEntry->KeyDown = [this](int &KeyCode, int) {
        if (KeyCode == vbKeyEscape)
            cmdClose->SetFocus();
    };
    UpDown->UpClick = [this] { UpDown_UpClick(); };
    UpDown->DownClick = [this] { UpDown_DownClick(); };
    cmdClearRow->Click = [this] { cmdClearRow_Click(); };
    cmdPosted->Click = [this] { cmdPosted_Click(); };
    cmdPrintSave->Click = [this] { cmdPrintSave_Click(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdClose->Click = [this] { Unload(); };
}

void frmReturn::Form_Load()
{
    // The grid setup below fires cell and focus events. While m_loading is true, Click, EnterCell,
    // GotFocus and Scroll do nothing, until it is cleared at the end.
    m_loading = true;
    m_posted = false;
    // 1 means returns and 2 means adjustments. Any other value keeps the caption set in build.
    // InorOut below works the same way for the number's label.
    if (ReturnOrAdjustment == 1)
        setCaption(QStringLiteral("Post Returned Medicines"));
    else if (ReturnOrAdjustment == 2)
        setCaption(QStringLiteral("Adjust Posted Medicines"));
    if (InorOut == 1)
        Label1[Admission]->setCaption(QStringLiteral("Admission No."));
    else if (InorOut == 2)
        Label1[Admission]->setCaption(QStringLiteral("OPD No."));

    // The editor's tables: the box only on the code, the quantity (five characters) and the remarks.
    Editor.intExemptCols = {0, 2, 3, 5, 6, 8, 9, 10, 11};
    // Only the returned quantity has a length limit (five). No column is marked numeric, because
    // digit filtering happens in txtEntry_KeyPress.
    Editor.intColMaxLength = std::vector<int>(EntryCols, 0);
    Editor.intColMaxLength[ReturnedCol] = 5;
    Editor.blnNumericCol = std::vector<bool>(EntryCols, false);

    controls::FlexGrid &grid = *flexMSEntry;
    grid.Clear();
    grid.setFixedCols(0);
    grid.setFormatString(EntryHeader);
    grid.setCols(EntryCols);
    // Row 0 is the header, and lines run from 1 to Lines. Every loop in this file uses that range.
    grid.setRows(Lines + 1);
    // u is one sixteenth of the grid's width in twips, rounded. If the grid is 11520 twips wide, u
    // is 720. The code column is then 1120, the description 3600 and the remarks 4580.
    const int u = static_cast<int>(std::lround(forms::pixelsToTwips(grid.width()) / 16.0));
    const int widths[EntryCols] = {2 * u - 150, u + 400, 5 * u, 2 * u - 150, 2 * u + 100, 2 * u - 500, 2 * u, 4 * u + 1700, 0, 0, 0, 0};
    for (int c = 0; c < EntryCols; ++c)
        grid.setColWidth(c, widths[c]);
    // The grid stays disabled unless the patient loads below. With an empty PatientID or a failed
    // LoadInfo, the window opens with the grid unusable.
    grid.setEnabled(false);
    ResetPostingList();
    m_firstFocus = true;

    const QString id = PatientID;
    if (!id.isEmpty() && objPersonInfo->LoadInfo(id)) {
        const PersonData::PersonInfo &p = *objPersonInfo;
        lblPatInfo[Admission]->setCaption(u' ' + p.AdmissionNumber);
        lblPatInfo[Hospital]->setCaption(u' ' + p.HospitalNumber);
        lblPatInfo[Name]->setCaption(u' ' + p.PatientName);
        lblPatInfo[Doctor]->setCaption(u' ' + p.Doctor);
        lblPatInfo[Room]->setCaption(u' ' + p.RoomNumber + QStringLiteral(" - ") + p.Room);
        lblPatInfo[Station]->setCaption(u' ' + p.StationID + QStringLiteral(" - ") + p.Station);
        lblPatInfo[Age]->setCaption(u' ' + p.Age);
        lblPatInfo[Sex]->setCaption(u' ' + p.Sex.left(1));
        // ReturnOrAdjustment 1 shows the current credit memo; any other value shows the current
        // adjustment slip. If the text differs from the label, setCreditMemoLabel also clears the
        // lines.
        setCreditMemoLabel(u' ' + (ReturnOrAdjustment == 1 ? objMedItem->Drug().ChargeSlip().CurrentCreditMemo()
                                                           : objMedItem->Drug().ChargeSlip().CurrentAdjustmentSlip()));
        cmdFind->setEnabled(false);
        grid.setEnabled(true);
        // The first line's code cell becomes current, so the first focus opens the box there.
        grid.setCell(1, CodeCol);
        for (int r = 1; r <= Lines; ++r)
            for (int c = 0; c < EntryCols; ++c)
                grid.setTextMatrix(r, c, QString());
        txtEntry->setText(QString());
    }
    // The buttons start disabled whether or not a patient loaded. SetButtons turns them on once a
    // line qualifies.
    HideEditor();
    cmdPrintSave->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdClearRow->setEnabled(false);
    m_loading = false;
}

void frmReturn::ResetPostingList()
{
    // Two rows leave the header plus one empty line. Column 1 is 600 wide, column 2 is 2000, and
    // the rest are 1000.
    controls::FlexGrid &list = *mshflexReturnDrugs;
    list.Clear();
    list.setFixedCols(0);
    list.setFormatString(PostingHeader);
    list.setCols(PostingCols);
    list.setRows(2);
    for (int c = 0; c < PostingCols; ++c)
        list.setColWidth(c, c == 1 ? 600 : c == 2 ? 2000 : 1000);
}

void frmReturn::setCreditMemoLabel(const QString &text)
{
    // The same number keeps the lines, so setting the label again costs no entries.
    if (lblPatInfo[CreditMemo]->Caption() == text)
        return;
    lblPatInfo[CreditMemo]->setCaption(text);
    // Another number: the lines picked for the last one are gone; the charge slips stay as guides.
    for (int r = 1; r <= Lines && r < flexMSEntry->Rows(); ++r)
        for (int c = 1; c < EntryCols; ++c)
            flexMSEntry->setTextMatrix(r, c, QString());
    txtEntry->setText(QString());
    cmdPrintSave->setEnabled(false);
    cmdSave->setEnabled(false);
    HideEditor();
}

// ---- the editor ----

bool frmReturn::ExcemptCol(int Col) const
{
    return Editor.ExcemptCol(Col);
}

// The maximum length is stored in the column's table entry before the editor places the box. Focus
// moves only if the box ended up enabled and visible.
void frmReturn::PutTextBox(int Row, int Col, float, int MaxLength)
{
    if (ExcemptCol(Col))
        return;
    Editor.intColMaxLength[static_cast<size_t>(Col)] = MaxLength;
    Editor.PutTextBox(Col, Row);
    txtEntry->setMaxLength(MaxLength);
    if (txtEntry->isEnabled() && txtEntry->isVisible())
        txtEntry->SetFocus();
}

void frmReturn::HideEditor()
{
    Editor.HideBox();
}

void frmReturn::flexMSEntry_Click()
{
    // The click is ignored while loading or when no patient is loaded. Otherwise the box is hidden
    // and reopened over the new cell, unless that column is exempt.
    if (m_loading || !flexMSEntry->isEnabled())
        return;
    txtEntry->setLocked(false);
    HideEditor();
    const int col = flexMSEntry->Col();
    if (!ExcemptCol(col))
        PutTextBox(flexMSEntry->Row(), col, col == CodeCol ? 1.0f : col == ReturnedCol ? 2.0f : 0.0f,
                   col == ReturnedCol ? 5 : 0);
}

void frmReturn::flexMSEntry_EnterCell()
{
    if (m_loading)
        return;
    // Every change of current cell reopens the box and re-evaluates the buttons.
    flexMSEntry_Click();
    SetButtons();
}

void frmReturn::flexMSEntry_GotFocus()
{
    if (m_loading)
        return;
    // Only the first focus after Form_Load opens the box; later focus changes only refresh the
    // buttons.
    if (std::exchange(m_firstFocus, false))
        flexMSEntry_Click();
    SetButtons();
}

void frmReturn::SetButtons()
{
    // The save buttons depend on the whole grid. Clear Row depends only on the current line.
    const bool canSave = CanSave();
    cmdPrintSave->setEnabled(canSave);
    cmdSave->setEnabled(canSave);
    cmdClearRow->setEnabled(!BlankRow(flexMSEntry->Row()));
}

// Moves the current cell; the cell's entry places the editor again.
void frmReturn::GoToLine(int Row, int Col)
{
    HideEditor();
    flexMSEntry->setCell(std::clamp(Row, 1, Lines), Col);
    flexMSEntry_Click();
    SetButtons();
}

void frmReturn::txtEntry_KeyDown(int &KeyCode, int)
{
    const int row = flexMSEntry->Row();
    const int col = flexMSEntry->Col();
    switch (KeyCode) {
    case vbKeyEscape:
        cmdClose->SetFocus();
        return;
    case vbKeyHome: {
        // If there is no earlier entry column (0 or less), the cell stays where it is.
        const int previous = Editor.PreviousEntryColumn(col);
        GoToLine(row, previous > 0 ? previous : col);
        break;
    }
    case vbKeyEnd:
        // From the quantity on, the next entry column is the code of the next line.
        if (col >= ReturnedCol)
            GoToLine(row + 1, CodeCol);
        else
            GoToLine(row, ReturnedCol);
        break;
    case vbKeyUp:
        GoToLine(row - 1, col);
        break;
    case vbKeyDown:
        GoToLine(row + 1, col);
        break;
    case vbKeyPageUp:
        // Page keys move 15 lines; GoToLine clamps the result.
        GoToLine(row - 15, col);
        break;
    case vbKeyPageDown:
        GoToLine(row + 15, col);
        break;
    default:
        return;
    }
    // Zeroing KeyCode keeps handled keys from acting in the box as well. Unhandled keys leave
    // through the default branch untouched.
    KeyCode = 0;
}

void frmReturn::txtEntry_KeyPress(int &KeyAscii)
{
    const int col = flexMSEntry->Col();
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        if (col == CodeCol)
            cmdEntry_Click();
        else
            AcceptEntry();
        return;
    }
    if (col == CodeCol) {
        // The code comes only from the list of issued medicines.
        KeyAscii = 0;
    } else if (col == ReturnedCol) {
        // Only digits, dots and Backspace pass. Several dots can be typed, and Val reads up to the
        // second one.
        if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != '.' && KeyAscii != vbKeyBack)
            KeyAscii = 0;
    } else if (KeyAscii >= 'a' && KeyAscii <= 'z') {
        // In the remaining box column (the remarks), lowercase ASCII letters are turned to
        // uppercase.
        KeyAscii = KeyAscii - 'a' + 'A';
    }
}

// ---- the code lookup ----

QString frmReturn::GetActualAmount(const QString &ChargeSlip, const QString &ItemCode) const
{
    // "0" when no unit charge is found for the code on that slip, so the line's amount becomes
    // zero and it cannot be saved.
    const std::optional<Money> unit = unitAmountCharged(ChargeSlip, ItemCode);
    return unit ? unit->decimalText() : QStringLiteral("0");
}

int frmReturn::DrugPosition(const QString &ItemCode, const QString &ChargeSlip) const
{
    // The slip is compared trimmed and case-sensitively, and the code trimmed but
    // case-insensitively. The function returns 0 for no match, which never collides with a line
    // because lines start at 1.
    for (int r = 1; r <= Lines; ++r)
        if (Trim(flexMSEntry->TextMatrix(r, ChargeSlipCol)) == Trim(ChargeSlip) &&
            Trim(flexMSEntry->TextMatrix(r, CodeCol)).compare(Trim(ItemCode), Qt::CaseInsensitive) == 0)
            return r;
    return 0;
}

bool frmReturn::LookupCode()
{
    controls::FlexGrid &grid = *flexMSEntry;
    const int row = grid.Row();
    const QString id = Trim(PatientID);
    const QString typed = Trim(txtEntry->Text());
    QString slip = Trim(grid.TextMatrix(row, ChargeSlipCol));
    // The unit amount always comes from the issue's own charge slip: a code without one is picked from
    // the list, like a code that was never issued.
    if (typed.isEmpty() || slip.isEmpty() || objDispensedItems->QuantityOnSlip(id, slip, typed) <= 0) {
        // This message appears only when the typed code was never issued to the patient at all. A
        // code issued on another slip just reopens the list.
        if (!typed.isEmpty() && objMedItem->Drug().QuantityIssued(id, typed) == 0)
            MsgBox(QStringLiteral("That medicine was not posted to the patient."), vbInformation);
        if (slip.isEmpty()) {
            // With no slip on the line, the list covers every issued drug, and the picked issue's
            // slip becomes the line's slip. Otherwise the list is limited to the line's slip.
            txtEntry->setText(objDispensedItems->ListIssuedbyDrugs(id));
            slip = Trim(objDispensedItems->ChargeSlip);
        } else {
            txtEntry->setText(objDispensedItems->ShowList(id, slip, lblPatInfo[Name]->Caption()));
        }
    }
    const QString code = Trim(txtEntry->Text());
    // A cancelled pick leaves the code or slip empty, and the line stays unfilled.
    if (code.isEmpty() || slip.isEmpty())
        return false;

    const int position = DrugPosition(code, slip);
    // The same line already holds this code and slip, so nothing is fetched again.
    if (position == row)
        return true;
    // Each code may appear only once per slip. A second line naming it is refused and points to
    // the first.
    if (position != 0) {
        MsgBox(QStringLiteral("Drug code is already in line ") + u' ' + QString::number(position) + u'.', vbOKOnly);
        return false;
    }
    MedData::DrugItem &drug = objMedItem->Drug();
    // SearchDrug reads the code from txtEntry. A code it cannot find leaves the line's other cells
    // unchanged.
    if (!drug.SearchDrug(txtEntry))
        return false;
    grid.setTextMatrix(row, DescriptionCol, drug.DrugName() + u' ' + drug.Description());
    grid.setTextMatrix(row, StockCol, plainNumber(drug.Invent().StockOnHand));
    grid.setTextMatrix(row, SellingPriceCol, drug.Invent().SellingPriceIn.decimalText());
    grid.setTextMatrix(row, UnitAmountCol, GetActualAmount(slip, code));
    grid.setTextMatrix(row, IssuedCol, plainNumber(objDispensedItems->QuantityOnSlip(id, slip, code)));
    grid.setTextMatrix(row, ChargeSlipCol, slip);
    // The amount is the unit charged times the returned quantity. For example, 12.50 times 2 gives
    // 25, rounded to centavos. A new pick usually has no quantity yet, so it starts at 0.
    const Money amount = Money::fromDouble(Val(grid.TextMatrix(row, UnitAmountCol))).times(Val(grid.TextMatrix(row, ReturnedCol)));
    grid.setTextMatrix(row, AmountCol, amount.roundedToCentavos().plainText());
    return true;
}

void frmReturn::cmdEntry_Click()
{
    if (!flexMSEntry->isEnabled())
        return;
    const int row = flexMSEntry->Row();
    const bool found = LookupCode();
    // The box text is written to the code cell even when the lookup fails, so a refused code stays
    // visible for correction.
    flexMSEntry->setTextMatrix(row, CodeCol, txtEntry->Text());
    if (!found || Trim(txtEntry->Text()).isEmpty()) {
        if (txtEntry->isVisible())
            txtEntry->SetFocus();
        return;
    }
    GoToLine(row, ReturnedCol);
}

// ---- the quantity ----

bool frmReturn::QuantityFits(int Row, const QString &typed)
{
    // The keys let no minus through, but a pasted one would credit a negative amount.
    if (Val(typed) < 0) {
        MsgBox(QStringLiteral("Quantity returned should not be less than zero."), vbExclamation, QStringLiteral("Notification"));
        return false;
    }
    // Returning exactly the issued quantity is allowed. With 3 issued, 3 passes and 3.5 is
    // refused. A line without an issued quantity reads as 0 and refuses any positive quantity.
    if (Val(flexMSEntry->TextMatrix(Row, IssuedCol)) >= Val(typed))
        return true;
    MsgBox(QStringLiteral("Quantity returned is greater than quantity issued."), vbExclamation, QStringLiteral("Notification"));
    return false;
}

void frmReturn::StoreQuantity(int Row, const QString &typed)
{
    // The cell shows the number the amount and the posting read ("1..5" is 1), never the text as typed.
    const double quantity = Val(typed);
    // An empty entry clears the cell instead of writing "0".
    flexMSEntry->setTextMatrix(Row, ReturnedCol, Trim(typed).isEmpty() ? QString() : plainNumber(quantity));
    const Money amount = Money::fromDouble(Val(flexMSEntry->TextMatrix(Row, UnitAmountCol))).times(quantity);
    flexMSEntry->setTextMatrix(Row, AmountCol, amount.roundedToCentavos().plainText());
    // The total is summed again from every line, not adjusted by the difference.
    lblPatInfo[Total]->setCaption(u' ' + TotalCharges());
}

void frmReturn::AcceptEntry()
{
    const int row = flexMSEntry->Row();
    const int col = flexMSEntry->Col();
    const QString typed = txtEntry->Text();
    if (col == ReturnedCol) {
        // A refused quantity keeps the box on the same cell. An accepted one, or any other column,
        // moves on to the next line's code.
        if (!QuantityFits(row, typed)) {
            txtEntry->SetFocus();
            return;
        }
        StoreQuantity(row, typed);
    } else {
        flexMSEntry->setTextMatrix(row, col, typed);
    }
    GoToLine(row + 1, CodeCol);
}

void frmReturn::UpDown_UpClick()
{
    // Up rounds first, then adds one: 2.4 becomes 3 and 2.6 becomes 4.
    txtEntry->setText(plainNumber(std::round(Val(txtEntry->Text())) + 1));
}

// Down stops at zero: 0.5 goes to 0, not to -0.5.
void frmReturn::UpDown_DownClick()
{
    const double value = Val(txtEntry->Text());
    if (value > 0)
        txtEntry->setText(plainNumber(std::max(0.0, value - 1)));
}

void frmReturn::flexMSEntry_Scroll()
{
    // A quantity left in the box is kept when the grid scrolls, under the same test and with its
    // amount, as if Enter had been pressed.
    if (!m_loading && flexMSEntry->Col() == ReturnedCol && txtEntry->isVisible()) {
        const int row = flexMSEntry->Row();
        const QString typed = txtEntry->Text();
        // The test runs only when the box differs from the cell. If it is refused, the message
        // shows, the cell keeps its old value and the box is hidden anyway.
        if (typed != flexMSEntry->TextMatrix(row, ReturnedCol) && QuantityFits(row, typed))
            StoreQuantity(row, typed);
    }
    HideEditor();
}

// ---- line rules ----

bool frmReturn::CanSaveRow(int Row) const
{
    const controls::FlexGrid &grid = *flexMSEntry;
    // All four conditions must hold. For example, 2 returned at a unit charge of 0 gives amount 0,
    // and the line is not saveable.
    return Val(grid.TextMatrix(Row, ReturnedCol)) > 0 && Val(grid.TextMatrix(Row, AmountCol)) > 0 &&
           !Trim(grid.TextMatrix(Row, CodeCol)).isEmpty() && !Trim(grid.TextMatrix(Row, ChargeSlipCol)).isEmpty();
}

bool frmReturn::CanSave() const
{
    for (int r = 1; r <= Lines && r < flexMSEntry->Rows(); ++r)
        if (CanSaveRow(r))
            return true;
    return false;
}

bool frmReturn::BlankRow(int Row) const
{
    // Column 0 is skipped, so a line holding only its charge slip, as setCreditMemoLabel leaves
    // it, counts as blank and cannot be cleared.
    for (int c = 1; c < EntryCols && c < flexMSEntry->Cols(); ++c)
        if (!Trim(flexMSEntry->TextMatrix(Row, c)).isEmpty())
            return false;
    return true;
}

QString frmReturn::TotalCharges() const
{
    Money total;
    // Blank amounts read as 0. The sum is rounded to centavos once, at the end.
    for (int r = 1; r <= Lines && r < flexMSEntry->Rows(); ++r)
        total += Money::fromDouble(Val(flexMSEntry->TextMatrix(r, AmountCol)));
    return total.roundedToCentavos().plainText();
}

void frmReturn::ClearAll()
{
    for (int r = 1; r <= Lines; ++r)
        for (int c = 0; c < EntryCols; ++c)
            flexMSEntry->setTextMatrix(r, c, QString());
    // Besides emptying every line, including its slip, this re-enables the find box and button.
    txtFind->setEnabled(true);
    txtFind->setText(QString());
    cmdFind->setEnabled(true);
    cmdPrintSave->setEnabled(false);
    cmdSave->setEnabled(false);
    HideEditor();
}

// ---- buttons ----

void frmReturn::cmdClearRow_Click()
{
    const int row = flexMSEntry->Row();
    if (BlankRow(row))
        return;
    if (MsgBox(QStringLiteral("Are you sure to delete the request?"), vbYesNo + vbQuestion) != vbYes)
        return;
    // Unlike a change of credit memo, clearing a line also removes its charge slip.
    for (int c = 0; c < EntryCols; ++c)
        flexMSEntry->setTextMatrix(row, c, QString());
    lblPatInfo[Total]->setCaption(u' ' + TotalCharges());
    cmdClearRow->setEnabled(false);
    HideEditor();
    if (flexMSEntry->isEnabled())
        flexMSEntry->SetFocus();
    FillReturnList();
}

void frmReturn::cmdPosted_Click()
{
    frmListPosted &list = frmListPosted::instance();
    // The posted list is opened for the same patient, with the ID trimmed.
    list.IDNUM = Trim(PatientID);
    list.ShowModal();
}

void frmReturn::Form_KeyDown(int &KeyCode, int)
{
    // With KeyPreview on, Escape anywhere in the window ends up here and closes it.
    if (KeyCode == vbKeyEscape) {
        KeyCode = 0;
        Unload();
    }
}

void frmReturn::Form_QueryUnload(int &Cancel, int)
{
    // The question is asked only while some line would be saved. Answering No cancels the unload;
    // with no saveable line the window closes without asking.
    if (CanSave() &&
        MsgBox(QStringLiteral("You have unsaved entry.  Do you wish to exit?"), vbYesNo + vbInformation) == vbNo)
        Cancel = 1;
}

} // namespace caretide
