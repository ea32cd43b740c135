#include "requests/flow/frmEyeCare.h"

#include "common/ChangedMeanwhile.h"
#include "components/ChartFinder/Finder.h"
#include "components/TermFind/TermDialog.h"
#include "components/WardLogon/SignOn.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/compat/Money.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "requests/flow/NurseLogBook.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"
#include "start/Validation.h"
#include "start/frmRequestingDoctor.h"
#include "start/modStart.h"

#include <QFont>

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");
constexpr int OtherRevenueSearch = 21; // the code search's kind for the departments' services

const QString EntryFormat =
    QStringLiteral("<# |<Dept.|<Code |<Item Description                      |<Dosage |<Qty|<Amount |<Remarks ");

QFont arial9Bold()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

bool isDepartment(const QString &code)
{
    return code == QLatin1String("EC") || code == QLatin1String("HC");
}

bool isRateClass(const QString &letter)
{
    return letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'H';
}

} // namespace

frmEyeCare::frmEyeCare() : FormOf("frmEyeCare")
{
    EntryGridEditor::Settings &s = Editor.settings;
    s.prompts = {{DeptCol, QStringLiteral("Type Department Code: \n     HC - EAR CARE CENTER       EC - EYE CARE CENTER")},
                 {CodeCol, QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>....")},
                 {QtyCol, QStringLiteral("Type Quantity to request then Press <Enter>....")},
                 {RemarksCol, QStringLiteral("Type Addition Remarks and then Press <Enter>....")}};
    s.promptShown = EntryGridEditor::Prompt::OnPlacing;
    s.requiredColumns = {AmountCol, QtyCol, DeptCol};
    s.codeColumn = CodeCol;
    s.departmentColumn = -1;
    s.rowNumbers = EntryGridEditor::RowNumbers::Plain;
    s.addRowOnLeaveBelow = RemarksCol;
    s.firstRowBlankThrough = AmountCol;
    s.KeyDown = [this](int &KeyCode, int Shift) { txtEntry_KeyDown(KeyCode, Shift); };
}

void frmEyeCare::build(QWidget *window)
{
    setCaption(QStringLiteral("Ear Care Center and Eye Care Request Entry"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(10920, 5220);
    centerOnScreen();
    KeyPreview = true;

    add(mshflexEntry, QStringLiteral("mshflexEntry"), window);
    mshflexEntry->setAccessibleName(QStringLiteral("Items requested"));
    forms::placeTwips(mshflexEntry, 120, 120, 10680, 4320);
    add(txtEntry, QStringLiteral("txtEntry"), window);
    txtEntry->setAccessibleName(QStringLiteral("Cell entry"));
    txtEntry->setFont(arial9Bold());
    txtEntry->setStyleSheet(QStringLiteral("background: %1").arg(forms::vbColor(0x00FFFFC0).name()));
    txtEntry->setVisible(false);
    forms::placeTwips(txtEntry, 960, 480, 850, 255);

    add(lblMessage, QStringLiteral("lblMessage"), window);
    lblMessage->setFont(arial9Bold());
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setAccessibleName(QStringLiteral("Instruction"));
    forms::placeTwips(lblMessage, 120, 4560, 6000, 540);

    const struct {
        int index;
        const char *caption;
        int left;
    } buttons[] = {{0, "&Save", 6360}, {2, "&Delete", 7860}, {1, "&Close", 9360}};
    for (const auto &b : buttons) {
        controls::CommandButton *button = addAt(cmdMedOption, b.index, QStringLiteral("cmdMedOption"), window);
        button->setCaption(QLatin1String(b.caption));
        forms::placeTwips(button, b.left, 4560, 1440, 480);
        button->Click = [this, i = b.index] { cmdMedOption_Click(i); };
    }
    setCancelButton(cmdMedOption[1]);
    QFont bold = cmdMedOption[0]->font();
    bold.setBold(true);
    cmdMedOption[0]->setFont(bold);

    Editor.attach(mshflexEntry, txtEntry, lblMessage);
}

void frmEyeCare::Form_Load()
{
    Editor.intColMaxLength = {0, 5, 35, 8, 3, 3, 30, 0};
    Editor.blnNumericCol = {false, false, false, false, true, true, false, false, false};
    Editor.intExemptCols = {DescriptionCol, DosageCol, AmountCol, 0, 0, 0};
    Editor.intRowCount = 1;

    controls::FlexGrid &grid = *mshflexEntry;
    grid.setRedraw(false);
    grid.setCols(7);
    grid.Clear();
    grid.setFormatString(EntryFormat);
    grid.setCols(9);
    grid.setRows(2);
    grid.setTextMatrix(1, NumberCol, QStringLiteral("1"));
    const int widths[] = {400, 700, 1000, 5000, 1, 400, 1, 2800, 1};
    for (int col = 0; col < static_cast<int>(std::size(widths)); ++col)
        grid.setColWidth(col, widths[col]);
    grid.setRedraw(true);
    grid.setCell(1, DeptCol);
    Editor.EnterCell();
}

void frmEyeCare::Form_KeyDown(int &KeyCode, int)
{
    if (KeyCode == vbKeyF3)
        DeleteRow(mshflexEntry->Row());
}

// ---- the entry box's keys ----

// A failing check or look-up is reported and the rows stay, so nothing typed is lost.
void frmEyeCare::txtEntry_KeyDown(int &KeyCode, int)
{
    try {
        Entry_KeyDown(KeyCode);
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Selecting Ear Care and Eye Care  ") + e.description());
    }
}

void frmEyeCare::Entry_KeyDown(int KeyCode)
{
    controls::FlexGrid &grid = *mshflexEntry;
    switch (KeyCode) {
    case vbKeyReturn: {
        const int col = grid.Col();
        bool goOn = true;
        switch (col) {
        case DeptCol:
            goOn = Enter_Department();
            break;
        case CodeCol:
            goOn = Enter_Item();
            break;
        case QtyCol:
            goOn = Enter_Quantity();
            break;
        case RemarksCol:
            grid.setTextMatrix(grid.Row(), RemarksCol, txtEntry->Text());
            break;
        default:
            break;
        }
        if (goOn)
            Complete_Enter(col);
        return;
    }
    default:
        // No further than the amount's column: End leaves the quantity and the remarks where they are.
        Editor.MoveBoxByKey(KeyCode, grid.Cols() - 3);
        return;
    }
}

void frmEyeCare::Complete_Enter(int Col)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (CompleteRow(row))
        AddRow(row);
    if (Col == RemarksCol) {
        grid.setCell(row < grid.Rows() - 1 ? row + 1 : row, DeptCol);
    } else if (const int next = Editor.NextEntryColumn(Col, RemarksCol); next > 0) {
        grid.setCol(next);
    }
    Editor.EnterCell();
}

void frmEyeCare::Clear_Item(int Row)
{
    for (int col : {CodeCol, DescriptionCol, QtyCol, AmountCol, UnitPriceCol})
        mshflexEntry->setTextMatrix(Row, col, QString());
}

bool frmEyeCare::Enter_Department()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    const QString typed = txtEntry->Text();
    if (!isDepartment(Trim(typed))) {
        txtEntry->setText(QString());
        return false;
    }
    // An item belongs to its department: another department takes the row's item out.
    const QString previous = Trim(grid.TextMatrix(row, DeptCol));
    if (!previous.isEmpty() && previous != Trim(typed))
        Clear_Item(row);
    grid.setTextMatrix(row, DeptCol, typed);
    return true;
}

bool frmEyeCare::Enter_Item()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    const QString department = Trim(grid.TextMatrix(row, DeptCol));
    if (grid.TextMatrix(row, CodeCol).isEmpty())
        grid.setTextMatrix(row, CodeCol, txtEntry->Text());
    // Without the department the search would offer every department's services.
    if (department.isEmpty()) {
        MsgBox(QStringLiteral("Type the Department Code first: HC - EAR CARE CENTER or EC - EYE CARE CENTER."), vbExclamation,
               Notification);
        return false;
    }

    TermFind::TermDialog &search = *objTermDialog;
    search.OtherSectionID = department;
    if (!search.SearchListing(Trim(txtEntry->Text()), OtherRevenueSearch))
        return false;
    const TermFind::OtherRevenueRecordType item = search.OtherRevenueRecord();
    txtEntry->setText(item.ResultCode);

    auto refuse = [&] {
        txtEntry->setText(QString());
        grid.setTextMatrix(row, CodeCol, QString());
        return false;
    };
    if (Check_Code(item.ResultCode)) {
        MsgBox(QStringLiteral("Can't Request the Same Exam!"));
        return refuse();
    }
    if (Check_ExamStatus(loadedChart().idNum, item.ResultCode, department)
        || Check_ExamPosted(loadedChart().idNum, item.ResultCode, department))
        return refuse();

    objChartFinder->Admission().Refresh();
    const QString rateClass = Get_RoomClassification(objChartFinder->Admission().Room().RoomID);
    // An item the patient's rate class has no price for is never requested at 0: the row is freed.
    if (!isRateClass(rateClass)) {
        MsgBox(Trim(item.OtherRevenue) + QStringLiteral(" can't be priced: the patient's rate class (") + rateClass
                   + QStringLiteral(") is none of A to H.\r\nPlease notify the Billing staff."),
               vbExclamation, Notification);
        Clear_Item(row);
        txtEntry->setText(QString());
        return false;
    }
    const QString price = item.Rate(rateClass).decimalText();
    grid.setTextMatrix(row, CodeCol, item.ResultCode);
    grid.setTextMatrix(row, DescriptionCol, item.OtherRevenue);
    grid.setTextMatrix(row, AmountCol, price);
    grid.setTextMatrix(row, UnitPriceCol, price);
    grid.setTextMatrix(row, QtyCol, QStringLiteral("1"));
    return true;
}

bool frmEyeCare::Enter_Quantity()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    bool number = false;
    const double quantity = Trim(txtEntry->Text()).toDouble(&number);
    if (!number || !(quantity > 0)) {
        MsgBox(QStringLiteral("Quantity should be greater than zero!"));
        return false;
    }
    // The amount is the item's price times the quantity: without a chosen item there is no price.
    if (grid.TextMatrix(row, DescriptionCol).isEmpty() || grid.TextMatrix(row, UnitPriceCol).isEmpty()) {
        MsgBox(QStringLiteral("Choose the item first, then type its quantity."), vbExclamation, Notification);
        return false;
    }
    grid.setTextMatrix(row, QtyCol, txtEntry->Text());
    grid.setTextMatrix(row, AmountCol, Money::fromVariant(grid.TextMatrix(row, UnitPriceCol)).times(quantity).decimalText());
    return true;
}

// ---- the buttons ----

void frmEyeCare::cmdMedOption_Click(int Index)
{
    strReqDoctorCode.clear();
    strReqDoctorName.clear();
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

// A row with an item chosen that cannot be sent (an item without a price for the room's class): left out
// silently, the nurse would believe it sent. A row without an item (a department typed, remarks) is no
// request and is passed over, as incomplete rows are.
int frmEyeCare::IncompleteRow() const
{
    const controls::FlexGrid &grid = *mshflexEntry;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (!Trim(grid.TextMatrix(row, DescriptionCol)).isEmpty() && !CompleteRow(row))
            return row;
    return 0;
}

// Every row the nurse began must be complete; then the requesting doctor is asked, and only then are
// the rows written, all in one transaction, so that no transaction waits on a dialog and a failure
// leaves nothing written and every row in the grid for another try.
void frmEyeCare::Save_Requests()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    controls::FlexGrid &grid = *mshflexEntry;
    if (const int row = IncompleteRow(); row > 0) {
        MsgBox(QStringLiteral("The request on row %1 is not complete: it needs the department, the item and the quantity.\r\n"
                              "Complete the row or delete it, then save again.")
                   .arg(row),
               vbExclamation, Notification);
        grid.setCell(row, grid.TextMatrix(row, DeptCol).isEmpty() ? DeptCol : QtyCol);
        Editor.EnterCell();
        return;
    }
    std::vector<int> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (CompleteRow(row))
            rows.push_back(row);
    if (rows.empty()) {
        MsgBox(QStringLiteral("There is no request to save yet."), vbInformation, Notification);
        return;
    }

    frmRequestingDoctor::instance().ShowModal();
    if (Trim(strReqDoctorCode).isEmpty() || Trim(strReqDoctorName).isEmpty())
        return; // no doctor named: nothing is sent

    try {
        Get_ServerDate();
        const QString requestDate = Format(dtServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
        db::Transaction transaction(sharedConnection());
        // Priced by the room's class: the patient must still lie in the room the chart showed.
        lockAdmission(AdmissionToWrite(*chart).inTheRoomShown());
        std::vector<NurseLogBookEntry> entries;
        for (int row : rows) {
            NurseLogBookEntry entry;
            entry.ItemID = grid.TextMatrix(row, CodeCol);
            entry.Amount = grid.TextMatrix(row, AmountCol);
            entry.Quantity = grid.TextMatrix(row, QtyCol);
            entry.Dosage = grid.TextMatrix(row, DosageCol);
            entry.SectionID = QStringLiteral(" ");
            entry.RequestDate = requestDate;
            entry.RevenueID = grid.TextMatrix(row, DeptCol);
            entry.DoctorID = strReqDoctorCode;
            entry.UserID = objSignOn->EmployeeCode;
            entry.Remarks = grid.TextMatrix(row, RemarksCol);
            entry.Description = grid.TextMatrix(row, DescriptionCol);
            entry.StationID = strStationID;
            entry.Stat = QStringLiteral("N");
            entry.DoctorName = strReqDoctorName;
            entries.push_back(entry);
        }
        recheckNonePending(*chart, entries);
        for (const NurseLogBookEntry &entry : entries)
            appendItemRequest(*chart, entry);
        transaction.commit();
    } catch (const ChangedMeanwhile &change) {
        // The rows stay as entered; the chart's request lists are refreshed when the window closes.
        if (!tellChangedMeanwhile(change))
            Unload();
        return;
    } catch (const Error &e) {
        MsgBox(e.description());
        return;
    }
    Unload();
}

} // namespace caretide
