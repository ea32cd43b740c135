// Charge line entry: the entry box's keys, the commit of each column and the look-up of each kind of item.
#include "charges/frmCharge.h"

#include "charges/ChargePricing.h"
#include "charges/chargesave_data.h"
#include "charges/frmPSIReading.h"
#include "components/ChartFinder/Finder.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"
#include "start/Validation.h"
#include "start/frmSupervisorAccessCode.h"
#include "start/modStart.h"

namespace caretide {

using namespace pricing;

namespace {

// These are message box titles. The plain one is used when a department code or item code is
// refused, and the one with the bang for the EDP alerts and the PSI question.
const QString Notification = QStringLiteral("Notification");
const QString NotificationBang = QStringLiteral("Notification!");

// Only the codes MD and AN send an item look-up to the doctors' listing. The comparison is exact,
// and Commit_Item passes the cell text here without trimming it.
bool isDoctorDepartment(const QString &code)
{
    return code == QLatin1String("MD") || code == QLatin1String("AN");
}

} // namespace

QString frmCharge::admissionNumber() const
{
    // Every query, posted-today check and fee or rate look-up in this file keys on this id.
    return loadedChart().idNum;
}

bool frmCharge::CheckDepartment(const QString &DeptCode) const
{
    // The check runs against the form's department list view.
    return caretide::CheckDepartment(*lvwDepartments, DeptCode);
}

bool frmCharge::Check_LocationID(const QString &RevenueID)
{
    // A true result makes Commit_Item treat the department as a stock location and use the
    // inventory look-up.
    return caretide::Check_LocationID(RevenueID);
}

bool frmCharge::Check_IfHMO(const QString &IDNum)
{
    return pricing::Check_IfHMO(IDNum);
}

// The description and the amount never get the box; nor does the unit price of a row that is not a
// doctor's while amounts may not be edited (decided row by row, so a doctor's row keeps its box after
// another department's row).
void frmCharge::CellEntering(int Row)
{
    // Slots 1 to 3 of intExemptCols hold columns that get no box, and 0 in slot 3 exempts nothing
    // more. For example, with edits off, a row with LAB gives slot 3 = 5, while MD or an empty
    // department gives 0, so the price box shows until a department is typed. Only MD is compared
    // here, not AN.
    Editor.intExemptCols[1] = 3;
    Editor.intExemptCols[2] = 6;
    const QString department = Trim(mshflexEntry->TextMatrix(Row, DeptCol));
    Editor.intExemptCols[3] = !HospitalInfo.IsAllowEditAmount && !department.isEmpty() && department != QLatin1String("MD") ? 5 : 0;
}

void frmCharge::txtEntry_KeyDown(int &KeyCode, int)
{
    // Only Return, Home, End and the four arrows are handled; every other key is left to the box.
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

    controls::FlexGrid &grid = *mshflexEntry;
    try {
        // Commit_Department sets slot 2 to 5 when amounts may be edited. On each handled key it is
        // set back to 6 here.
        if (HospitalInfo.IsAllowEditAmount) {
            Editor.intExemptCols[1] = 3;
            Editor.intExemptCols[2] = 6;
        }
        const int row = grid.Row();
        const int col = grid.Col();
        switch (KeyCode) {
        case vbKeyHome:
        case vbKeyEnd:
        case vbKeyUp:
        case vbKeyDown:
            // Home, End, Up and Down move through the editor and then re-enter the cell below the
            // switch. Left and Right return at once and leave the grid alone.
            Editor.MoveByKey(KeyCode);
            break;
        case vbKeyLeft:
        case vbKeyRight:
            return;
        case vbKeyReturn: {
            // goOn starts true, so a column without a commit of its own still advances on Return.
            bool goOn = true;
            switch (col) {
            case DeptCol:
                goOn = Commit_Department();
                break;
            case ItemCol:
                goOn = Commit_Item();
                break;
            case QuantityCol:
                goOn = Commit_Quantity();
                break;
            case PriceCol:
            case AmountCol: {
                // The row and the box text are handed to the rule and are written back afterwards,
                // whether or not the rule lets the entry go on.
                Line line = readLine(grid, row);
                QString box = txtEntry->Text();
                // The callback shows the supervisor code form modally and returns the id left in
                // strSupervisorID. The unit price rule decides whether to call it.
                goOn = col == PriceCol ? unitPriceRule(line, box, lineEntry.blnPSIOxygen, [] {
                    frmSupervisorAccessCode::instance().ShowModal();
                    return strSupervisorID;
                })
                                       : amountRule(line, box);
                writeLine(grid, row, line);
                txtEntry->setText(box);
                break;
            }
            default:
                break;
            }
            // A refused commit leaves the box on the same cell for the nurse to correct.
            if (!goOn)
                return;
            Advance(col);
            return;
        }
        default:
            return;
        }
        // Only Home, End, Up and Down reach this point; Return and the other keys return earlier.
        Editor.EnterCell();
    } catch (const Error &e) {
        // The lines typed so far stay; the nurse may go on or close the window.
        MsgBox(e.statedAs(QStringLiteral("Error %1: %2")), vbCritical, QStringLiteral("Error While Posting Charges"));
    }
}

// After a commit: a complete row gets a new one below it; the last column the nurse types in leads to
// column 1 of the next row, any other to the next column with a box.
void frmCharge::Advance(int Col)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    // Only a commit left of LocationCol can trigger a new row, and only once the editor counts the
    // row as complete.
    if (Col < LocationCol && Editor.CompleteRow(row))
        Editor.AddRow(row);
    // The price is the last typed column only when amounts are both shown and editable. For
    // example, IsShowAmount on with IsAllowEditAmount off makes the quantity the last one.
    const int lastEntry = HospitalInfo.IsShowAmount && HospitalInfo.IsAllowEditAmount ? PriceCol : QuantityCol;
    // Past the last entry column only the working columns follow, where no box is shown.
    if (Col >= lastEntry) {
        // On the grid's last row the cursor stays on that row and moves to the department column.
        grid.setCell(row < grid.Rows() - 1 ? row + 1 : row, DeptCol);
    } else if (const int next = Editor.NextEntryColumn(Col); next > 0) {
        grid.setCol(next);
    }
    Editor.EnterCell();
}

void frmCharge::Clear_Row()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    // Column 0 is left as it is, and every column from 1 on is blanked.
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setTextMatrix(row, c, QString());
    txtEntry->setText(QString());
    grid.setCol(DeptCol);
    Editor.EnterCell();
}

bool frmCharge::Commit_Department()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    // The typed code goes into the cell before the check, so a refused code stays visible in the
    // row.
    grid.setTextMatrix(row, DeptCol, txtEntry->Text());
    const QString department = Trim(txtEntry->Text());
    if (!CheckDepartment(department)) {
        MsgBox(QStringLiteral("Department code does not exist!"), vbInformation, Notification);
        return false;
    }
    const bool editAmount = HospitalInfo.IsAllowEditAmount;
    Editor.intExemptCols[1] = 3;
    // Slot 2 exempts column 5 when amounts may be edited, and column 6 otherwise. Slot 3 is not
    // cleared here; CellEntering sets it for each row.
    Editor.intExemptCols[2] = editAmount ? 5 : 6;
    if (department != QLatin1String("MD") && !editAmount)
        Editor.intExemptCols[3] = 5;
    return true;
}

bool frmCharge::Commit_Item()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();

    // The admission type is read on every item commit. Type id 9 sets the list-cost flag, and only
    // then is the markup read.
    const db::Recordset type = sharedConnection().execute(
        QStringLiteral("Select AdmissiontypeID from Patient_data..tbPatient2 where idnum = ?"), {admissionNumber()});
    // Without a patient row, both list-cost fields keep the values from the previous commit.
    if (!type.eof()) {
        const QVariant typeId = type.value(QStringLiteral("AdmissiontypeID"));
        lineEntry.blnListCostAdmission = !typeId.isNull() && CDbl(typeId) == 9;
        if (lineEntry.blnListCostAdmission) {
            // No markup set up: none is added.
            const db::Recordset markup = sharedConnection().execute(QStringLiteral("Select Markup from Station..tbCoMarkUp"));
            lineEntry.strListCostMarkup = markup.eof() ? QString() : textOf(markup.value(QStringLiteral("markup")));
        }
    }

    // The order matters: a known department that is also a stock location uses the stock look-up,
    // MD and AN use the doctors' listing, and any other known department uses the service listing.
    const QString department = grid.TextMatrix(row, DeptCol);
    if (!CheckDepartment(department))
        return true; // nothing to look up: on to the quantity
    if (Check_LocationID(Trim(department)))
        return Lookup_InventoryItem(Trim(department));
    if (isDoctorDepartment(department))
        return Lookup_DoctorFee();
    return Lookup_Service(Trim(department));
}

// A refused item leaves the row as it was before the look-up.
bool frmCharge::Lookup_InventoryItem(const QString &department)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    Line line = readLine(grid, row);

    // A box holding a positive number is searched directly as a code. Text, zero or an empty box
    // opens the brand list, and closing that list empty refuses the commit.
    const bool picked = !(number(txtEntry->Text()) > 0);
    if (picked) {
        txtEntry->setText(objBrandRoll->ShowList(txtEntry, false, strLocationID));
        if (txtEntry->Text().isEmpty())
            return false;
    }
    MedData::DrugItem &drug = objMedItem->Drug();
    // SearchDrug is given the box itself, which by now holds either the typed number or the code
    // picked from the list.
    if (!drug.SearchDrug(txtEntry, strLocationID)) {
        MsgBox(QStringLiteral("Code does not exist!"), vbInformation, Notification);
        return false;
    }
    const QString code = drug.DrugCode();
    const QString name = drug.DrugName();
    const QString description = drug.Description();
    const MedData::InventRecord invent = drug.Invent();

    Reload_HospitalInfo();
    // With the setting on, an item none is left of is refused; with it off the stock is not looked at
    // (the pharmacy may let stock go below zero and correct it later).
    if (HospitalInfo.AllowZeroOnHand && invent.StockOnHand <= 0) {
        MsgBox(name + QStringLiteral(" has no stocks left. The system can't process the specified item."), vbCritical);
        return false;
    }
    // The box shows the resolved code even when a duplicate check below refuses the item.
    txtEntry->setText(code);
    QStringList postedSeen;
    // What the posted-today check reports is collected in postedSeen and kept in PostedSeenCol of
    // the row. A true result refuses the item.
    if (Check_ItemPosted(admissionNumber(), code, department, &postedSeen))
        return false;
    // The editor's check looks for the same code already on the slip, so an item can appear once
    // per charge.
    if (Editor.Check_Code(code)) {
        MsgBox(QStringLiteral("Can't charge the same Medicine/Supply !"), vbOKOnly);
        return false;
    }

    Reload_HospitalInfo();
    // List cost needs both the hospital setting and the type 9 admission. Then the amount for one
    // unit comes from markedUp with the stored markup text; otherwise it comes from lineAmount.
    const bool listCost = HospitalInfo.IsListCost && lineEntry.blnListCostAdmission;
    const Money price = inventoryPrice(invent, listCost);
    line[ItemCol] = code;
    line[DescriptionCol] = HospitalInfo.Clientname == QLatin1String("WUBRO") ? name + u' ' + description : name;
    line[PriceCol] = text(price);
    line[LocationCol] = strLocationID;
    line[ARCodeCol] = Get_ARCode(department, Trim(lblDeptCode->Caption()), QStringLiteral("1"));
    line[QuantityCol] = QStringLiteral("1");
    line[AmountCol] = text(listCost ? markedUp(price, 1, number(lineEntry.strListCostMarkup)) : lineAmount(price, 1));
    // ListPriceCol copies the unit price as looked up, before any edit in the price column.
    line[ListPriceCol] = line[PriceCol];
    line[PostedSeenCol] = postedSeenCell(postedSeen);
    writeLine(grid, row, line);
    return Zero_PriceTest();
}

bool frmCharge::Lookup_Service(const QString &department)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    objTermDialog->OtherSectionID = department;
    if (!objTermDialog->SearchListing(Trim(txtEntry->Text()), 21))
        return false;
    const TermFind::OtherRevenueRecordType service = objTermDialog->OtherRevenueRecord();
    txtEntry->setText(service.ResultCode);
    QStringList postedSeen;
    if (Check_ItemPosted(admissionNumber(), service.ResultCode, department, &postedSeen))
        return false;
    if (Editor.Check_Code(service.ResultCode)) {
        MsgBox(QStringLiteral("Can't charge the same Service !"), vbOKOnly);
        return false;
    }

    // An admission number ending in B is passed to the rate look-up as O; any other number is
    // passed as I.
    strInOutPatient = Trim(admissionNumber()).endsWith(u'B') ? QStringLiteral("O") : QStringLiteral("I");
    Line line = readLine(grid, row);
    line[ItemCol] = service.ResultCode;
    line[DescriptionCol] = service.OtherRevenue;
    ChartFinder::Admission &admission = objChartFinder->Admission();
    // The admission is refreshed so the rate is looked up with its current room.
    admission.Refresh();
    Reload_HospitalInfo();
    const std::optional<Money> rate =
        serviceRate(service, admissionNumber(), strInOutPatient, admission.Room().RoomID, HospitalInfo.Clientname);
    // With no rate found, the price column keeps what it held before, and the amount is computed
    // from that.
    if (rate)
        line[PriceCol] = text(*rate);
    line[ARCodeCol] = Get_ARCode(department, Trim(lblDeptCode->Caption()), QStringLiteral("1"));
    line[QuantityCol] = QStringLiteral("1");
    line[ListPriceCol] = line[PriceCol];
    line[AmountCol] = text(lineAmount(money(line[PriceCol]), 1));
    line[PostedSeenCol] = postedSeenCell(postedSeen);
    writeLine(grid, row, line);
    return Zero_PriceTest();
}

bool frmCharge::Lookup_DoctorFee()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (!objTermDialog->SearchListing(txtEntry->Text(), 1))
        return false;
    const TermFind::DoctorRecordType doctor = objTermDialog->DoctorRecord();
    txtEntry->setText(doctor.ResultCode);
    Line line = readLine(grid, row);
    line[ItemCol] = doctor.ResultCode;
    line[DescriptionCol] = Trim(doctor.Lastname) + QStringLiteral(", ") + Trim(doctor.FirstName);
    line[QuantityCol] = QStringLiteral("1");
    line[PostedSeenCol].clear(); // a doctor's fee is not looked up for a posting today
    // The row is written before the fee look-up, so the doctor's code and name show. If no fee is
    // found, Clear_Row then blanks the whole row.
    writeLine(grid, row, line);

    Reload_HospitalInfo();
    const std::optional<Money> fee = doctorFee(doctor.ResultCode, line[DescriptionCol], admissionNumber(),
                                               objChartFinder->Admission().Room().RoomID, HospitalInfo.IsShowAmount);
    if (!fee) {
        MsgBox(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance."), vbCritical,
               NotificationBang);
        Clear_Row();
        return false;
    }
    line[PriceCol] = text(*fee);
    // The price keeps the fee as returned, while the amount is rounded to centavos, so the two
    // columns can differ by that rounding.
    line[AmountCol] = text(fee->roundedToCentavos());
    line[ListPriceCol] = line[PriceCol];
    writeLine(grid, row, line);
    return Zero_PriceTest();
}

// A line priced at zero can't be charged while amounts are hidden: the nurse could not see it.
bool frmCharge::Zero_PriceTest()
{
    // A price of 0 or below with IsShowAmount off clears the row and refuses it. With amounts
    // shown, a zero price passes.
    if (number(mshflexEntry->TextMatrix(mshflexEntry->Row(), PriceCol)) <= 0 && !HospitalInfo.IsShowAmount) {
        MsgBox(QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance."),
               vbCritical, NotificationBang);
        Clear_Row();
        return false;
    }
    return true;
}

bool frmCharge::Commit_Quantity()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    const QString quantity = txtEntry->Text();
    Reload_HospitalInfo();
    // Type 1 turns on the oxygen question for the OX department and the statStep pass on every
    // quantity commit.
    const bool byPsi = HospitalInfo.PSIOxygenComputationType == 1;
    const QString department = Trim(grid.TextMatrix(row, DeptCol));

    if (byPsi && department == QLatin1String("OX")) {
        if (!Ask_PSIOxygen())
            return false;
    } else {
        const auto refuse = [&](const QString &message) {
            MsgBox(message, vbOKOnly);
            Editor.HideBox();
            return false;
        };
        // The checks run in this order, so a non-positive quantity is refused before the
        // whole-number check is made.
        if (number(quantity) <= 0)
            return refuse(QStringLiteral("Quantity should be greater than Zero!"));
        if (!Is_AllDigits(quantity))
            return refuse(QStringLiteral("You are only allowed to enter whole number for quantity."));
        Line line = readLine(grid, row);
        Reload_HospitalInfo();
        // The markup goes on every stock line of a list-cost admission, whatever the oxygen setting.
        Markup markup;
        // Stock lines are those whose department is a location. Only those get the markup, and
        // only on a list-cost admission with the hospital setting on.
        markup.applies = HospitalInfo.IsListCost && lineEntry.blnListCostAdmission && Check_LocationID(department);
        markup.percent = number(lineEntry.strListCostMarkup);
        line[AmountCol] = text(quantityAmount(line, quantity, markup));
        line[QuantityCol] = quantity;
        writeLine(grid, row, line);
    }
    // statStep runs after either branch whenever the PSI setting is on, on the row as written.
    if (byPsi) {
        Line line = readLine(grid, row);
        statStep(line);
        writeLine(grid, row, line);
    }
    return true;
}

// The oxygen line's question: Yes takes the quantity from the tank's PSI reading, No the typed one.
bool frmCharge::Ask_PSIOxygen()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    const QString quantity = txtEntry->Text();
    // No is the default button, so pressing Return keeps the typed quantity.
    const bool psi = MsgBox(QStringLiteral("Is this a PSI Oxygen?"), vbYesNo + vbQuestion + vbDefaultButton2, NotificationBang) == vbYes;
    Line line = readLine(grid, row);
    // ApprovalCol holds 1 or 0 on an oxygen line. supervisorApproved in the save treats these two
    // values on an OX line as this flag and not as a supervisor.
    line[ApprovalCol] = psi ? QStringLiteral("1") : QStringLiteral("0");
    // Earlier readings and the tank are cleared, so an answer of No leaves no stale PSI data in
    // the row.
    line[InitialReadingCol].clear();
    line[LastReadingCol].clear();
    line[TankCol].clear();
    lineEntry.blnPSIOxygen = psi;
    if (!psi) {
        Reload_HospitalInfo();
        Markup markup;
        markup.applies = HospitalInfo.IsListCost && lineEntry.blnListCostAdmission && Check_LocationID(Trim(line[DeptCol]));
        markup.percent = number(lineEntry.strListCostMarkup);
        line[AmountCol] = text(quantityAmount(line, quantity, markup));
        line[QuantityCol] = quantity;
        writeLine(grid, row, line);
        return true;
    }
    writeLine(grid, row, line);
    // intPSIConsumed is reset before the reading form opens. The form is given the grid and the
    // row, so the row is read again after it closes.
    intPSIConsumed = 0;
    frmPSIReading &reading = frmPSIReading::instance();
    reading.Code = line[ItemCol];
    reading.Description = line[DescriptionCol];
    reading.Grid = mshflexEntry;
    reading.SelectedRow = row;
    reading.ShowModal();
    line = readLine(grid, row);
    // If intPSIConsumed is still 0, the quantity becomes 1, while oxygenAmount is still given 0.
    line[QuantityCol] = intPSIConsumed > 0 ? QString::number(intPSIConsumed) : QStringLiteral("1");
    oxygenAmount(line, intPSIConsumed);
    writeLine(grid, row, line);
    return true;
}

} // namespace caretide
