// Cash assessment line entry: the entry box's keys, the commit of each column and the look-up of each
// kind of item.
#include "assessments/frmCashAssessment.h"

#include "assessments/AssessmentPricing.h"
#include "assessments/AssessmentWindow.h"
#include "assessments/CashAssessmentPricing.h"
#include "charges/frmPSIReading.h"
#include "components/ChartFinder/Finder.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/ListView.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

namespace caretide {

using namespace pricing;

namespace {

const QString Notification = QStringLiteral("Notification");
const QString NotificationBang = QStringLiteral("Notification!");

constexpr int OtherRevenueSearch = 21;
constexpr int DoctorSearch = 1;

const QString Oxygen = QStringLiteral("OX");
const QString Doctor = QStringLiteral("MD");

QString department(const Line &line)
{
    return Trim(line[DeptCol]).toUpper();
}

} // namespace

QString frmCashAssessment::CheckDepartment(const QString &strDept) const
{
    const QString wanted = Trim(strDept);
    if (wanted.isEmpty())
        return QString();
    for (int i = 1; i <= lvwDepartments->ListCount(); ++i) {
        const QString code = Trim(lvwDepartments->Text(i));
        if (code.compare(wanted, Qt::CaseInsensitive) == 0)
            return code;
    }
    return QString();
}

bool frmCashAssessment::Check_LocationID(const QString &strRevenueID)
{
    return caretide::Check_LocationID(strRevenueID);
}

// The description never takes the box; the amount is typed where amounts may be edited, else the unit
// price is, on a doctor's line only.
void frmCashAssessment::CellEntering(int Row)
{
    const QString dept = CheckDepartment(mshflexEntry->TextMatrix(Row, DeptCol));
    Editor.intExemptCols[1] = DescriptionCol;
    Editor.intExemptCols[2] = HospitalInfo.IsAllowEditAmount ? PriceCol : AmountCol;
    Editor.intExemptCols[3] = !HospitalInfo.IsAllowEditAmount && dept != Doctor ? PriceCol : 0;
}

void frmCashAssessment::txtEntry_KeyDown(int &KeyCode, int)
{
    AssessmentEntry_KeyDown(Editor, *mshflexEntry, KeyCode, AmountCol, [this](int Col) {
        switch (Col) {
        case DeptCol:
            return Commit_Department();
        case ItemCol:
            return Commit_Item();
        case QuantityCol:
            return Commit_Quantity();
        case PriceCol:
            return Commit_UnitPrice();
        case AmountCol:
            return Commit_Amount();
        default:
            return true;
        }
    }, [this](int Col) { Advance(Col); }, QStringLiteral("Cash Assessment"));
}

// After a commit: a complete row gets a new one below it; the last column the nurse types in leads to
// column 1 of the next row, any other to the next column with a box. The columns past the amount hold
// what the nurse does not type, so the box never goes there.
void frmCashAssessment::Advance(int Col)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (Col < 8 && Editor.CompleteRow(row))
        Editor.AddRow(row);
    const int lastEntry = HospitalInfo.IsShowAmount && HospitalInfo.IsAllowEditAmount ? AmountCol : QuantityCol;
    if (Col >= lastEntry)
        grid.setCell(row < grid.Rows() - 1 ? row + 1 : row, DeptCol);
    else if (const int next = Editor.NextEntryColumn(Col, AmountCol); next > 0)
        grid.setCol(next);
    Editor.EnterCell();
}

bool frmCashAssessment::Commit_Department()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const QString typed = txtEntry->Text();
    const QString dept = CheckDepartment(typed);
    if (dept.isEmpty()) {
        // The typed code stays in the cell and the box, to be corrected.
        grid.setTextMatrix(grid.Row(), DeptCol, typed);
        MsgBox(QStringLiteral("Department code does not exist!"), vbInformation, Notification);
        return false;
    }
    // Kept as the station's list names it: blanks or case typed otherwise don't reach the assessment.
    grid.setTextMatrix(grid.Row(), DeptCol, dept);
    CellEntering(grid.Row());
    return true;
}

bool frmCashAssessment::Commit_Item()
{
    const QString dept = CheckDepartment(mshflexEntry->TextMatrix(mshflexEntry->Row(), DeptCol));
    if (dept.isEmpty())
        return true; // nothing to look up: on to the quantity
    if (Check_LocationID(dept))
        return Lookup_InventoryItem();
    if (dept == Doctor)
        return Lookup_DoctorFee();
    return Lookup_Service(dept);
}

namespace {

// A new item on a line drops what was answered for the item it replaces: its oxygen readings and its
// STAT answer come with its quantity.
void newItem(Line &line)
{
    for (int c = frmCashAssessment::PSIFlagCol; c <= frmCashAssessment::StatCol; ++c)
        line[static_cast<size_t>(c)].clear();
    line[QuantityCol] = QStringLiteral("1");
    assessment::lookupAmount(line);
}

} // namespace

bool frmCashAssessment::Lookup_InventoryItem()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (!(number(txtEntry->Text()) > 0)) {
        txtEntry->setText(objBrandRoll->ShowList(txtEntry, false, strLocationID));
        if (Trim(txtEntry->Text()).isEmpty())
            return false; // the pick list was closed without a choice
    }
    MedData::DrugItem &drug = objMedItem->Drug();
    if (!drug.SearchDrug(txtEntry, strLocationID)) {
        MsgBox(QStringLiteral("Code does not exist!"), vbInformation, Notification);
        return false;
    }
    txtEntry->setText(drug.DrugCode());
    if (Editor.Check_Code(drug.DrugCode())) {
        MsgBox(QStringLiteral("Can't charge the same Medicine/Supply!"), vbInformation, Notification);
        grid.setTextMatrix(row, DescriptionCol, QString());
        return false;
    }

    Line line = readLine(grid, row);
    line[ItemCol] = drug.DrugCode();
    line[DescriptionCol] = drug.DrugName();
    // A package is priced by the chart's room class, a medicine or supply by its selling price.
    if (Trim(line[ItemCol]).endsWith(u'P'))
        line[PriceCol] = Get_PackageRate(line[ItemCol], strRoomClassID);
    else
        line[PriceCol] = text(drug.Invent().SellingPriceIn);
    newItem(line);
    line[LocationCol] = strLocationID;
    line[ARCodeCol] = Get_ARCode(department(line), QStringLiteral("ERM"), QStringLiteral("1"));
    writeLine(grid, row, line);
    return Zero_PriceTest();
}

bool frmCashAssessment::Lookup_Service(const QString &dept)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    objTermDialog->OtherSectionID = dept;
    if (!objTermDialog->SearchListing(Trim(txtEntry->Text()), OtherRevenueSearch))
        return false;
    const TermFind::OtherRevenueRecordType service = objTermDialog->OtherRevenueRecord();
    txtEntry->setText(service.ResultCode);
    if (Editor.Check_Code(service.ResultCode)) {
        MsgBox(QStringLiteral("Can't charge the same Service!"), vbInformation, Notification);
        return false;
    }
    Line line = readLine(grid, row);
    line[ItemCol] = service.ResultCode;
    line[DescriptionCol] = service.OtherRevenue;
    objChartFinder->Admission().Refresh();
    // A class without a rate column leaves no price, which the zero-price test then refuses.
    const auto rate = assessment::classRate(service, assessment::cash::serviceRateClass(txtRoom->Text()));
    line[PriceCol] = rate ? text(*rate) : QString();
    line[LocationCol].clear();
    line[ARCodeCol] = Get_ARCode(dept, QStringLiteral("ERM"), QStringLiteral("1"));
    newItem(line);
    writeLine(grid, row, line);
    return Zero_PriceTest();
}

// A doctor may stand on several lines: no duplicate test.
bool frmCashAssessment::Lookup_DoctorFee()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (!objTermDialog->SearchListing(txtEntry->Text(), DoctorSearch))
        return false;
    const TermFind::DoctorRecordType doctor = objTermDialog->DoctorRecord();
    txtEntry->setText(doctor.ResultCode);
    Line line = readLine(grid, row);
    line[ItemCol] = doctor.ResultCode;
    line[DescriptionCol] = Trim(doctor.Lastname) + QStringLiteral(", ") + Trim(doctor.FirstName);
    line[QuantityCol] = QStringLiteral("1");
    writeLine(grid, row, line);

    Load_HospitalInfo();
    const std::optional<Money> fee =
        doctorFeeByClass(doctor.ResultCode, line[DescriptionCol], assessment::cash::doctorRateClass(loadedChart().idNum, txtRoom->Text()),
                         HospitalInfo.IsShowAmount);
    if (!fee) {
        MsgBox(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance."), vbCritical,
               NotificationBang);
        Clear_Line();
        return false;
    }
    // A picker closed without a choice gives no fee: the line stays unpriced.
    line[PriceCol] = text(*fee);
    line[LocationCol].clear();
    line[ARCodeCol].clear();
    newItem(line);
    writeLine(grid, row, line);
    return Zero_PriceTest();
}

// A line without a price can't be assessed when prices are not shown: it is taken out whole, to be
// entered again from its department. Where prices are shown it stays, incomplete, for the nurse to price.
bool frmCashAssessment::Zero_PriceTest()
{
    if (number(mshflexEntry->TextMatrix(mshflexEntry->Row(), PriceCol)) > 0 || HospitalInfo.IsShowAmount)
        return true;
    MsgBox(QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance."),
           vbOKOnly + vbCritical, NotificationBang);
    Clear_Line();
    return false;
}

void frmCashAssessment::Clear_Line()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    for (int c = 1; c < EntryCols; ++c)
        grid.setTextMatrix(row, c, QString());
    txtEntry->setText(QString());
    grid.setCol(DeptCol);
    Editor.EnterCell();
}

bool frmCashAssessment::Commit_Quantity()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    const QString typed = txtEntry->Text();
    Line line = readLine(grid, row);

    const auto wholeQuantity = [&] { return Accept_WholeQuantity(Editor, typed); };

    if (department(line) == Oxygen) {
        if (Ask_PSIOxygen(grid, row, line)) {
            line[QuantityCol] = intPSIConsumed > 0 ? QString::number(intPSIConsumed) : QStringLiteral("1");
            pricing::oxygenAmount(line, intPSIConsumed);
        } else {
            // Oxygen by the tank or the hour is counted in whole units too.
            if (!wholeQuantity()) {
                writeLine(grid, row, line);
                return false;
            }
            assessment::commitQuantity(line, typed);
        }
    } else {
        if (!wholeQuantity())
            return false;
        assessment::commitQuantity(line, typed);
    }

    Reload_HospitalInfo();
    if (HospitalInfo.isstat) {
        const bool stat = MsgBox(QStringLiteral("Is it Stat/Holiday?"), vbYesNo + vbQuestion + vbDefaultButton2) == vbYes;
        assessment::cash::answerStat(line, stat, HospitalInfo.CashStatRate);
        strStatHoliday = line[assessment::cash::StatCol];
    } else {
        line[assessment::cash::StatCol] = QStringLiteral("N");
    }
    writeLine(grid, row, line);
    return true;
}

// An oxygen line's price and amount follow its reading, never a typed figure.
bool frmCashAssessment::Commit_UnitPrice()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    Line line = readLine(grid, row);
    if (department(line) == Oxygen)
        return true;
    if (!assessment::cash::unitPriceRule(line, txtEntry->Text(), HospitalInfo.CashStatRate))
        return false;
    writeLine(grid, row, line);
    return true;
}

bool frmCashAssessment::Commit_Amount()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    Line line = readLine(grid, row);
    if (department(line) == Oxygen)
        return true;
    QString box = txtEntry->Text();
    const bool taken = assessment::amountRule(line, box);
    writeLine(grid, row, line);
    txtEntry->setText(box);
    return taken;
}

} // namespace caretide
