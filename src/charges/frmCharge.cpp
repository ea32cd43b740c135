/*
 * Runs the Post Charges window. It has an entry grid worked by EntryGridEditor, a department list,
 * and a list of the charges posted for the loaded chart at this station. It also holds buttons to
 * save, view packages, delete rows, reprint a slip or cancel a listed line. The constructor sets
 * the editor's rules, build lays out the controls and wires their clicks, and Form_Load prepares
 * the entry grid. Every activation reads the posted list again through Get_Charges, which finds
 * the nurse's chosen line again by its texts (m_chosenLine). Reprint and cancel act on that line,
 * and two hidden grids keep package items.
 */
#include "charges/frmCharge.h"

#include "charges/ChargePackages.h"
#include "charges/ChargeSlip.h"
#include "charges/frmCdfViewing.h"
#include "common/PatientHeaderCopy.h"
#include "charges/postedcharges_data.h"
#include "components/WardLogon/SignOn.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "mainwindow/modMouseWheel.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

#include <QCursor>
#include <QFont>
#include <cmath>

namespace caretide {

namespace {

// The caption of every message box the window raises.
const QString Notification = QStringLiteral("Notification!");

// Gives captions to columns 0 to 6 only. Columns 7 to 16 have none and are sized in
// Init_EntryGrid.
const QString EntryFormat = QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");
// Captions for columns 0 to 6. Column 7, the posting time, has none.
const QString ListFormat = QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #");

constexpr int EntryCols = 17;
constexpr int ListCols = 8;

// The list's columns that the buttons read.
constexpr int ListQuantityCol = 4;
// The slip that Reprint_ChargeSlip prints, and that slipChargedAt matches on.
constexpr int ListSlipCol = 6;
// The posting time, read back through CDate when a slip is reprinted.
constexpr int ListPostedCol = 7;

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

frmCharge::frmCharge() : FormOf("frmCharge")
{
    EntryGridEditor::Settings &s = Editor.settings;
    // Prompts are keyed by column: 1 department, 2 item, 4 quantity, 6 amount. The unit price in
    // column 5 has none.
    s.prompts = {{1, QStringLiteral("Type the Charging Code..(See Department Codes for the list)")},
                 {2, QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key")},
                 {4, QStringLiteral("Type how many quantity to charge...")},
                 {6, QStringLiteral("Type the total amount to charge.....")}};
    s.promptShown = EntryGridEditor::Prompt::OnPlacing;
    // Department, item and quantity must be filled, while unit price and amount must be positive.
    s.requiredColumns = {1, 2, 4};
    s.positiveColumns = {5, 6};
    s.codeColumn = 2;
    s.departmentColumn = 1;
    s.rowNumbers = EntryGridEditor::RowNumbers::Plain;
    s.addRowOnLeaveBelow = 8;
    s.gridClickEntersCell = true;
    // The editor calls back into the window for cell entry and key handling.
    s.CellEntering = [this](int Row) { CellEntering(Row); };
    s.KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
}

void frmCharge::build(QWidget *window)
{
    setCaption(QStringLiteral("Post Charges"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(15195, 8625);
    setStartMaximized(true);
    window->setFont(arial(9));
    KeyPreview = true;

    buildHeader(window);

    add(fraDepartments, QStringLiteral("fraDepartments"), window);
    fraDepartments->setCaption(QStringLiteral("Department Codes"));
    fraDepartments->setFont(arial(9, true));
    fraDepartments->setCaptionColor(forms::vbColor(forms::SystemColor::Highlight));
    // Below the patient header, which runs the window's width.
    forms::placeTwips(fraDepartments, 11880, PatientHeaderBottom, 3255, 8175 - PatientHeaderBottom);
    add(lvwDepartments, QStringLiteral("lvwDepartments"), fraDepartments);
    lvwDepartments->setFont(arial(9));
    lvwDepartments->addColumnHeader(QStringLiteral("Code"), 700);
    lvwDepartments->addColumnHeader(QStringLiteral("Department"), 2200);
    forms::placeTwips(lvwDepartments, 120, 360, 3015, 7725 - PatientHeaderBottom);

    add(mshflexEntry, QStringLiteral("mshflexEntry"), window);
    forms::placeTwips(mshflexEntry, 60, 1650, 9615, 3300);
    mshflexEntry->setAccessibleName(QStringLiteral("Charge lines"));
    add(txtEntry, QStringLiteral("txtEntry"), window);
    txtEntry->setAccessibleName(QStringLiteral("Cell entry"));
    forms::placeTwips(txtEntry, 1740, 1920, 1575, 315);
    txtEntry->setFont(arial(9, true));
    txtEntry->setStyleSheet(QStringLiteral("background: %1; color: %2")
                                .arg(forms::vbColor(0x00FFFFC0).name(), forms::vbColor(forms::SystemColor::InfoText).name()));

    const struct {
        int index;
        const char *caption;
        int top;
    } commands[] = {{4, "&Delete", 1560}, {0, "&Save", 1980}, {1, "View List of Package", 2400}, {2, "&Close", 2820}};
    for (const auto &c : commands) {
        addAt(Command1, c.index, QStringLiteral("Command1"), window);
        Command1[c.index]->setCaption(QLatin1String(c.caption));
        forms::placeTwips(Command1[c.index], 9840, c.top, 1995, 375);
    }
    QFont bold = Command1[0]->font();
    bold.setBold(true);
    // Save alone shows bold.
    Command1[0]->setFont(bold);

    add(fraMessage, QStringLiteral("fraMessage"), window);
    fraMessage->setCaption(QStringLiteral("Message"));
    fraMessage->setFont(arial(9, true));
    forms::placeTwips(fraMessage, 9780, 3300, 2055, 1260);
    add(lblMessage, QStringLiteral("lblMessage"), fraMessage);
    lblMessage->setFont(arial(8.25));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    forms::placeTwips(lblMessage, 60, 195, 1935, 975);

    add(cmdCDF, QStringLiteral("cmdCDF"), window);
    cmdCDF->setCaption(QStringLiteral("CDF"));
    cmdCDF->setEnabled(false); // nothing enables it
    forms::placeTwips(cmdCDF, 9780, 4620, 2055, 375);

    add(fraList, QStringLiteral("fraList"), window);
    fraList->setCaption(QStringLiteral("List of Charges Entered"));
    fraList->setFont(arial(9.75, true));
    forms::placeTwips(fraList, 0, 5160, 11835, 3015);
    add(mshflexList, QStringLiteral("mshflexList"), fraList);
    mshflexList->setFont(arial(9));
    forms::placeTwips(mshflexList, 60, 240, 11715, 2715);
    add(txtMessage, QStringLiteral("txtMessage"), fraList);
    txtMessage->setText(QStringLiteral("No Charges Entered"));
    txtMessage->setFont(arial(14.25, true));
    txtMessage->setFrame(false);
    txtMessage->setLocked(true);
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->setFocusPolicy(Qt::NoFocus);
    forms::placeTwips(txtMessage, 4560, 1500, 3495, 510);
    txtMessage->setVisible(false);

    add(lblNote, QStringLiteral("lblNote"), window);
    lblNote->setCaption(QStringLiteral("Note  :  To cancel charges, click on the list of charges entered.Use the Arrow Keys to choose and "
                                       "then press the Enter Key or Double Click the Charges.."));
    lblNote->setFont(arial(8.25));
    lblNote->setWordWrap(true);
    forms::placeTwips(lblNote, 60, 8160, 6255, 435);

    // Index 3 is placed apart, on the bottom row beside the option buttons.
    addAt(Command1, 3, QStringLiteral("Command1"), window);
    Command1[3]->setCaption(QStringLiteral("&List of Charges Entered"));
    forms::placeTwips(Command1[3], 6360, 8220, 2115, 375);
    const struct {
        int index;
        const char *caption;
        int left;
        int width;
    } options[] = {{0, "Reprint ChargeSlip", 8520, 1755}, {1, "Cancel Charges", 10320, 1515}};
    for (const auto &o : options) {
        addAt(cmdOption, o.index, QStringLiteral("cmdOption"), window);
        cmdOption[o.index]->setCaption(QLatin1String(o.caption));
        forms::placeTwips(cmdOption[o.index], o.left, 8220, o.width, 375);
    }

    add(lblDeptCode, QStringLiteral("lblDeptCode"), window);
    forms::placeTwips(lblDeptCode, 9780, 1560, 795, 375);
    lblDeptCode->setVisible(false);
    // Both package grids share one spot over the entry grid and stay hidden.
    for (controls::FlexGrid **grid : {&mshflexPackageItems, &mshflexCancelPackageItems}) {
        add(*grid, grid == &mshflexPackageItems ? QStringLiteral("mshflexPackageItems") : QStringLiteral("mshflexCancelPackageItems"),
            window);
        forms::placeTwips(*grid, 60, 1650, 1200, 600);
        (*grid)->setVisible(false);
    }
    mshflexPackageItems->setAccessibleName(QStringLiteral("Package items to post"));
    mshflexCancelPackageItems->setAccessibleName(QStringLiteral("Package items to cancel"));

    Editor.attach(mshflexEntry, txtEntry, lblMessage);
    // All five slots are filled by now (0, 1, 2 and 4 above, 3 at the bottom), so each gets its
    // click.
    for (int i = 0; i < 5; ++i)
        Command1[i]->Click = [this, i] { Command1_Click(i); };
    // Esc runs Close, which unloads the window.
    setCancelButton(Command1[2]);
    for (int i : {0, 1})
        cmdOption[i]->Click = [this, i] { cmdOption_Click(i); };
    cmdCDF->Click = [this] { cmdCDF_Click(); };
    mshflexList->Click = [this] { mshflexList_Click(); };
    mshflexList->DblClick = [this] { mshflexList_DblClick(); };
}

void frmCharge::buildHeader(QWidget *window)
{
    add(fraHeader, QStringLiteral("fraHeader"), window);
    fraHeader->setFont(arial(8.25, true));
    placePatientHeaderFrame(fraHeader);

    controls::TextBox **slots[] = {&txtPatient, &txtDoctor1, &txtDoctor2, &txtDoctor3, &txtId, &txtPno,
                                   &txtDateAdmitted, &txtDob, &txtRoom, &txtDateDischarged, &txtAge, &txtSex,
                                   &txtBloodType, &txtStatus, &txtAdiet, &txtDiagnosis};
    layOutPatientHeader([&](int i, const QString &name) { return add(*slots[i], name, fraHeader); },
                        [&](int i) { return addAt(lblHeader, i, QStringLiteral("lblHeader"), fraHeader); }, QStringLiteral("Diagnosis"));
}

void frmCharge::Form_Load()
{
    Init_EntryGrid();
    MouseWheelSetup();
}

// Every return to the window (its first showing, the end of each dialog or viewer it opened) rebuilds
// the list of charges posted.
void frmCharge::Form_Activate()
{
    Get_Charges();
}

void frmCharge::Form_KeyDown(int &KeyCode, int)
{
    // With KeyPreview on, F3 deletes the entry grid's current row wherever the focus is.
    if (KeyCode == vbKeyF3)
        Editor.DeleteRow(mshflexEntry->Row());
}

// No apostrophe is typed anywhere in the window.
void frmCharge::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 39)
        KeyAscii = 0;
}

void frmCharge::Init_EntryGrid()
{
    beginNewSlip();
    lineEntry = {};

    // Maximum lengths per column: department 3, item 8, description 35. Only column 4, the
    // quantity, is numeric.
    Editor.intColMaxLength = {0, 3, 8, 35, 0, 0, 0, 0};
    Editor.blnNumericCol = {false, false, false, false, true, false, false, false};
    txtEntry->setText(QString());
    Editor.intRowCount = 1;

    controls::FlexGrid &grid = *mshflexEntry;
    grid.Clear();
    grid.setFormatString(EntryFormat);
    grid.setCols(EntryCols);
    grid.setRows(2);
    grid.setTextMatrix(1, 0, QStringLiteral("1"));

    grid.setColWidth(4, 1000);
    // The order matters. Column 0 is sized from column 3's width before column 3 is reset to four
    // times column 4, which is 4000. With column 3 at 3000, column 0 gets 1050 and columns 1 and 2
    // get 1800 each.
    grid.setColWidth(0, grid.ColWidth(3) / 3 + 50);
    grid.setColWidth(1, grid.ColWidth(0) * 2 - 300);
    grid.setColWidth(2, grid.ColWidth(0) * 2 - 300);
    grid.setColWidth(3, grid.ColWidth(4) * 4);
    // Loaded here so the amount columns follow the current IsShowAmount setting.
    Load_HospitalInfo();
    grid.setColWidth(5, HospitalInfo.IsShowAmount ? 1000 : 0);
    grid.setColWidth(6, HospitalInfo.IsShowAmount ? 1000 : 0);
    // Columns 7 to 10 keep a 1-twip width while 11 to 16 get 0.
    for (int c = 7; c <= 10; ++c)
        grid.setColWidth(c, 1);
    for (int c = 11; c < EntryCols; ++c)
        grid.setColWidth(c, 0);
    // The amount stays in sight: the description gives up what the columns are too wide.
    grid.fitColumnToGrid(3);

    // Entry starts at the department code, with the text box limited to its 3 characters.
    grid.setCell(1, 1);
    txtEntry->setMaxLength(Editor.intColMaxLength[1]);
    Editor.PutTextBox(grid.Col(), grid.Row());

    // The list and both option buttons stay off until the list is read and a line is clicked.
    mshflexList->setEnabled(false);
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(false);
    m_chosenLine.clear();

    // The un-used items of packages entered: none before the first package, none left after a save.
    resetPackageItemGrid(*mshflexPackageItems);
    resetPackageItemGrid(*mshflexCancelPackageItems);
}

QVariant frmCharge::Get_Charges()
{
    controls::FlexGrid &list = *mshflexList;
    list.Clear();
    list.setRedraw(false);
    list.setRows(2);
    list.setFormatString(ListFormat);
    list.setCols(ListCols);
    // Widths follow the list's width. At 11715 twips these are: column 1 781, column 2 901, column
    // 3 5858 (781 × 7.5 rounded), column 4 585, column 5 1622 or 0, column 6 1722.
    const int width = forms::pixelsToTwips(list.width());
    list.setColWidth(0, 1);
    list.setColWidth(1, width / 15);
    list.setColWidth(2, width / 13);
    list.setColWidth(3, static_cast<int>(std::nearbyint(list.ColWidth(1) * 7.5)));
    list.setColWidth(4, width / 20);
    list.setColWidth(5, HospitalInfo.IsShowAmount ? list.ColWidth(1) * 2 + 60 : 0);
    list.setColWidth(6, list.ColWidth(1) * 2 + 160);
    list.setColWidth(7, 2000);

    sharedConnection().setCursorLocation(3);
    bool listed = false;
    try {
        const db::Recordset rs = listAllCharges(loadedChart().hospNum, loadedChart().idNum, strStationID);
        // Set only once the call returns, so after an error the marking and the search for the
        // chosen line are skipped.
        listed = true;
        if (rs.eof()) {
            list.setEnabled(false);
            // An empty result keeps one blank row, with "No Charges Entered" shown over the list.
            list.setRows(2);
            txtMessage->setVisible(true);
        } else {
            list.setDataSource(rs);
            txtMessage->setVisible(false);
            list.setEnabled(true);
        }
    } catch (const Error &e) {
        // Not "No Charges Entered": the charges may well be there.
        list.setEnabled(false);
        txtMessage->setVisible(false);
        MsgBox(QStringLiteral("The list of charges entered could not be read.\r\n") + e.description(), vbCritical, Notification);
    }
    list.setRedraw(true);
    if (listed)
        Mark_CancelledRows();
    list.setCol(1); // the list shown from its first column, not scrolled to the last one marked

    // The buttons act on the line the nurse clicked, wherever the refresh put it; a line the list no
    // longer shows can't be acted on.
    if (!m_chosenLine.isEmpty()) {
        int found = -1;
        // The search stops when the list is off, so a list that failed or is empty drops the
        // chosen line.
        for (int r = list.FixedRows(); listed && list.isEnabled() && r < list.Rows() && found < 0; ++r)
            if (listLine(r) == m_chosenLine)
                found = r;
        if (found >= 0) {
            list.setRow(found);
        } else {
            // The chosen line is gone, so reprint and cancel are turned off until another click.
            m_chosenLine.clear();
            cmdOption[0]->setEnabled(false);
            cmdOption[1]->setEnabled(false);
        }
    }
    return QVariant();
}

void frmCharge::Mark_CancelledRows()
{
    controls::FlexGrid &list = *mshflexList;
    // Row 0 is the header, and its "QTY" caption never starts with "-". Colouring works on the
    // current cell, hence setRow and setCol before each cell.
    for (int r = 0; r < list.Rows(); ++r) {
        list.setRow(r);
        if (list.TextMatrix(r, ListQuantityCol).startsWith(u'-')) {
            for (int c = 0; c < list.Cols(); ++c) {
                list.setCol(c);
                list.setCellForeColor(forms::Colors::red());
            }
        }
    }
}

QStringList frmCharge::listLine(int row) const
{
    QStringList texts;
    // Column 0 is skipped: it is the 1-twip column with no caption.
    for (int c = 1; c < mshflexList->Cols(); ++c)
        texts << mshflexList->TextMatrix(row, c);
    return texts;
}

QDateTime frmCharge::slipChargedAt(const QString &slip) const
{
    QDateTime first;
    for (int r = mshflexList->FixedRows(); r < mshflexList->Rows(); ++r) {
        // The slip's earliest posting that is not a cancellation. Rows of C57N posted at 08:10 and
        // 09:30, with a cancellation at 10:00, give 08:10.
        if (Trim(mshflexList->TextMatrix(r, ListSlipCol)) != slip || mshflexList->TextMatrix(r, ListQuantityCol).startsWith(u'-'))
            continue;
        const QDateTime posted = CDate(Trim(mshflexList->TextMatrix(r, ListPostedCol)));
        if (!first.isValid() || posted < first)
            first = posted;
    }
    // When every row of the slip is a cancellation, the time of the current row is used.
    return first.isValid() ? first : CDate(Trim(mshflexList->TextMatrix(mshflexList->Row(), ListPostedCol)));
}

void frmCharge::mshflexList_Click()
{
    Load_HospitalInfo();
    // Reprint needs the hospital's slip-printing setting, while cancel is always offered.
    cmdOption[0]->setEnabled(HospitalInfo.IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
    const int row = mshflexList->Row();
    // A click on the header row leaves the chosen line as it was.
    if (row >= mshflexList->FixedRows())
        m_chosenLine = listLine(row);
}

void frmCharge::cmdOption_Click(int Index)
{
    if (Index == 0)
        Reprint_ChargeSlip();
    else
        mshflexList_DblClick();
}

void frmCharge::Reprint_ChargeSlip()
{
    const auto chart = chartToWrite(*this);
    if (!chart || workRightRefused(Work::PostCharges))
        return;
    Load_HospitalInfo();
    // The setting is read again, since it may have changed since the click.
    if (!HospitalInfo.IsPrintChargeSlip || m_chosenLine.isEmpty())
        return;
    const int row = mshflexList->Row();
    const QString slip = Trim(mshflexList->TextMatrix(row, ListSlipCol));
    QString printedAt;
    try {
        // An error while finding the time or preparing the slip shows a message and prints
        // nothing.
        printedAt = Format(slipChargedAt(slip), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
        prepareChargeSlipReprint(slip, Trim(strStationID), *chart);
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The charge slip %1 could not be prepared for reprinting.\r\n").arg(slip) + e.description(), vbCritical,
               Notification);
        return;
    }
    // The second button is the default, so Enter chooses blank paper.
    const bool preprinted = MsgBox(QStringLiteral("Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                   vbYesNo + vbInformation + vbDefaultButton2, Notification) == vbYes;
    Print_ChargeSlip(preprinted, slip, printedAt, Trim(objSignOn->EmployeeCode), objSignOn->employeename, ReprintedCopy,
                     QStringLiteral("Reprint ChargeSlip"));
}

void frmCharge::Command1_Click(int Index)
{
    switch (Index) {
    case 0:
        Save_Charges();
        break;
    case 1:
        View_Packages();
        break;
    case 2:
        Unload();
        break;
    case 3:
        Get_Charges();
        break;
    case 4:
        Editor.DeleteCurrentRow();
        break;
    default:
        break;
    }
}

void frmCharge::cmdCDF_Click()
{
    frmCdfViewing::instance().ShowModal();
}

void frmCharge::MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos)
{
    // Only the grid under the pointer scrolls, and missing grids are passed over.
    for (controls::FlexGrid *grid : {mshflexEntry, mshflexList, mshflexPackageItems, mshflexCancelPackageItems})
        if (grid && Is_PointInWindow(grid, Xpos, Ypos))
            Scroll_Grid(*grid, MouseKeys, Rotation, Xpos, Ypos);
}

void frmCharge::MouseWheelSetup()
{
    Hook_MouseWheel(window());
}

void frmCharge::MousewheelUnload()
{
    Unhook_MouseWheel(window());
}

} // namespace caretide
