// Clinical assessment line entry: the entry box's keys, the commit of each column and the look-up of
// each kind of item.
#include "assessments/frmAssessmentClinical.h"

#include "assessments/AssessmentGlobals.h"
#include "assessments/AssessmentPricing.h"
#include "assessments/AssessmentWindow.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "charges/frmPSIReading.h"
#include "components/ChartFinder/Finder.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

namespace caretide {

using namespace pricing;

namespace {

// Message box captions: the plain one for the information boxes, the one with the bang for the
// portable-machine question and for the inactive-record, doctor's-fee and zero-price warnings.
const QString Notification = QStringLiteral("Notification");
const QString NotificationBang = QStringLiteral("Notification!");

// The examination catalogues of the code search, by department.
struct Catalogue {
    const char *department;
    int kind;
};
// Each department code with the search kind SearchListing takes for its catalogue; Lookup_Service
// turns to these only when the department's other-revenue search finds nothing, and foundExam must
// know every kind listed here.
constexpr Catalogue Catalogues[] = {{"LB", 18}, {"XR", 29}, {"US", 27}, {"CT", 14}, {"HS", 17}, {"NU", 20}, {"PT", 23}, {"PA", 25}};

// The search kind for a department's other-revenue services, which Lookup_Service tries first for
// every department.
constexpr int OtherRevenueSearch = 21;
constexpr int DoctorSearch = 1;
// The stock location whose pick list and drug search a CS line uses; a PH line searches with an
// empty location and gets no pick list.
const QString CentralSupplyLocation = QStringLiteral("21");

// The examination found by the department's catalogue search: its code, name and rates.
struct FoundExam {
    QString code;
    QString name;
    TermFind::RatesAtoH rates;
};

// Builds the result from any catalogue record that has a ResultCode; the record itself initializes
// rates, so every record type foundExam passes must convert to TermFind::RatesAtoH.
template <class Record>
FoundExam found(const Record &record, const QString &name)
{
    return {record.ResultCode, name, record};
}

// Reads the record of the search just run, chosen by its kind; kind 25 (PA) is the only listed
// kind that lands on the default branch, and an unlisted kind would read that record too.
FoundExam foundExam(const TermFind::TermDialog &search, int kind)
{
    switch (kind) {
    case 18:
        return found(search.LabExamRecord(), search.LabExamRecord().LabExam);
    case 29:
        return found(search.XrayExamRecord(), search.XrayExamRecord().XrayExam);
    case 27:
        return found(search.UltrasoundRecord(), search.UltrasoundRecord().UltraExam);
    case 14:
        return found(search.CTExamRecord(), search.CTExamRecord().CTExam);
    case 17:
        return found(search.HSExamRecord(), search.HSExamRecord().HSExam);
    case 20:
        return found(search.NuclearExamRecord(), search.NuclearExamRecord().NuclearExam);
    case 23:
        return found(search.PTExamRecord(), search.PTExamRecord().PTExam);
    default:
        return found(search.RTSExamRecord(), search.RTSExamRecord().RTSExam);
    }
}

// An exact, untrimmed match against the table, so callers pass a trimmed code; 0 means no
// catalogue: "XR" gives 29, "PH" gives 0.
int catalogueKind(const QString &department)
{
    for (const Catalogue &c : Catalogues)
        if (department == QLatin1String(c.department))
            return c.kind;
    return 0;
}

// A number as the quantity message shows it, with its sign's place.
QString signedText(double value)
{
    // Up to 15 significant digits; a value not below zero gets a leading space where a minus would
    // stand: 3 gives " 3", 2.5 gives " 2.5", -1 gives "-1".
    const QString plain = QString::number(value, 'g', 15);
    return value < 0 ? plain : u' ' + plain;
}

} // namespace

QString frmAssessmentClinical::admissionNumber() const
{
    return loadedChart().idNum;
}

bool frmAssessmentClinical::CheckDepartment(const QString &DeptCode) const
{
    // Checks against this window's lvwDepartments; Commit_Department passes the trimmed box text,
    // Commit_Item the cell text as it was written.
    return caretide::CheckDepartment(*lvwDepartments, DeptCode);
}

bool frmAssessmentClinical::Check_LocationID(const QString &RevenueID)
{
    // Commit_Item relies on this call leaving the department's location in strLocationID before
    // Lookup_InventoryItem searches and prices there.
    return caretide::Check_LocationID(RevenueID);
}

void frmAssessmentClinical::txtEntry_KeyDown(int &KeyCode, int)
{
    // The commit callback answers false to keep the box on the cell and true to let Advance move
    // on; a column with no commit of its own always passes.
    AssessmentEntry_KeyDown(Editor, *mshflexEntry, KeyCode, -1, [this](int Col) {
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
    }, [this](int Col) { Advance(Col); }, QStringLiteral("Clinical Assessment"));
}

// After a commit: a complete row gets a new one below it; the last column the nurse types in leads to
// column 1 of the next row, any other to the next column with a box.
void frmAssessmentClinical::Advance(int Col)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    // Only a commit of a column below 8 can add a row, and a complete row gets its new row before
    // the move, so a next row is normally there.
    if (Col < 8 && Editor.CompleteRow(row))
        Editor.AddRow(row);
    const bool doctor = grid.TextMatrix(row, DeptCol) == QLatin1String("MD");
    // Example: a line of a department other than MD, with amount editing off, ends at the quantity
    // (4), so committing column 4 goes to column 1 of the next row; a doctor's line ends at the
    // unit price (5).
    const int lastEntry = HospitalInfo.IsAllowEditAmount || doctor ? PriceCol : QuantityCol;
    // Past the last entry column only the hidden columns follow, where no box is shown.
    if (Col >= lastEntry)
        grid.setCell(row < grid.Rows() - 1 ? row + 1 : row, DeptCol);
    else if (const int next = Editor.NextEntryColumn(Col); next > 0)
        grid.setCol(next);
    Editor.EnterCell();
}

bool frmAssessmentClinical::Commit_Department()
{
    const QString typed = txtEntry->Text();
    // The check uses the trimmed code, but the cell keeps the text as typed, spaces included;
    // Commit_Item and Advance later compare that cell exactly.
    const QString department = Trim(typed);
    if (!CheckDepartment(department)) {
        MsgBox(QStringLiteral("Department code does not exist!"), vbInformation, Notification);
        return false;
    }
    mshflexEntry->setTextMatrix(mshflexEntry->Row(), DeptCol, typed);
    // From the first department on, the description and the amount get no box; the unit price loses its
    // box, for the later lines too, at the first department other than a doctor's while amounts may not
    // be edited.
    Editor.intExemptCols[1] = DescriptionCol;
    Editor.intExemptCols[2] = AmountCol;
    if (department != QLatin1String("MD") && !HospitalInfo.IsAllowEditAmount)
        Editor.intExemptCols[3] = PriceCol;
    return true;
}

bool frmAssessmentClinical::Commit_Item()
{
    const QString department = mshflexEntry->TextMatrix(mshflexEntry->Row(), DeptCol);
    if (!CheckDepartment(department))
        return true; // nothing to look up: on to the quantity
    // A department that keeps stock is tried before the MD and service cases, so it is always
    // priced as inventory.
    if (Check_LocationID(Trim(department)))
        return Lookup_InventoryItem();
    if (department == QLatin1String("MD"))
        return Lookup_DoctorFee();
    return Lookup_Service(Trim(department));
}

bool frmAssessmentClinical::Lookup_InventoryItem()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    // Text that isn't a positive number opens the pick list of strLocationID's stock; a positive
    // number is taken as a code and searched directly.
    if (!(number(txtEntry->Text()) > 0)) {
        txtEntry->setText(objBrandRoll->ShowList(txtEntry, false, strLocationID));
        if (txtEntry->Text().isEmpty())
            return false; // the pick list was closed without a choice
    }
    MedData::DrugItem &drug = objMedItem->Drug();
    if (!drug.SearchDrug(txtEntry, strLocationID)) {
        MsgBox(QStringLiteral("Code does not exist!"), vbInformation, Notification);
        return false;
    }
    txtEntry->setText(drug.DrugCode());
    // A code Check_Code reports as already charged is refused: the description cell is emptied and
    // the box stays on the item.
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
        line[PriceCol] = text(assessment::inventoryPrice(drug.Invent()));
    line[LocationCol] = strLocationID;
    // Column 8 is emptied and the quantity set to 1 on each new pick, so lookupAmount works on a
    // fresh line, not on what an earlier item left.
    line[8].clear();
    line[QuantityCol] = QStringLiteral("1");
    assessment::lookupAmount(line);
    writeLine(grid, row, line);
    return Zero_PriceTest();
}

bool frmAssessmentClinical::Lookup_Service(const QString &department)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    Line line = readLine(grid, row);
    bool found = true; // cells 2, 3 and 5 hold the item to finish

    // Set before the search, which reads it; the catalogue, drug and empty branches below run only
    // when this other-revenue search finds nothing.
    objTermDialog->OtherSectionID = department;
    if (objTermDialog->SearchListing(Trim(txtEntry->Text()), OtherRevenueSearch)) {
        const TermFind::OtherRevenueRecordType service = objTermDialog->OtherRevenueRecord();
        txtEntry->setText(service.ResultCode);
        if (Editor.Check_Code(service.ResultCode)) {
            MsgBox(QStringLiteral("Can't charge the same Service!"), vbInformation, Notification);
            return false;
        }
        line[ItemCol] = service.ResultCode;
        line[DescriptionCol] = service.OtherRevenue;
        // The admission is refreshed before its rate class is worked out from the admission number
        // and the room box.
        objChartFinder->Admission().Refresh();
        // With no rate for the class, the unit price keeps whatever the row already held.
        if (const auto rate = assessment::classRate(service, assessment::clinicalRateClass(admissionNumber(), txtRoom->Text())))
            line[PriceCol] = text(*rate);
    } else if (const int kind = catalogueKind(department); kind != 0) {
        if (!objTermDialog->SearchListing(Trim(txtEntry->Text()), kind))
            return false;
        const FoundExam exam = foundExam(*objTermDialog, kind);
        txtEntry->setText(exam.code);
        line[DescriptionCol] = exam.name;
        line[ItemCol] = exam.code;
        if (const auto rate = assessment::classRate(exam.rates, assessment::clinicalRateClass(admissionNumber(), txtRoom->Text())))
            line[PriceCol] = text(*rate);
        // The portable question comes after the class rate, so portablePrice works on that rate;
        // only XR lines are asked.
        if (department == QLatin1String("XR")
            && MsgBox(QStringLiteral("Use Portable Machine?"), vbYesNo + vbInformation, NotificationBang) == vbYes)
            line[PriceCol] = text(assessment::portablePrice(money(line[PriceCol])));
    } else if (department == QLatin1String("PH") || department == QLatin1String("CS")) {
        const QString location = department == QLatin1String("CS") ? CentralSupplyLocation : QString();
        if (!location.isEmpty()) {
            txtEntry->setText(objBrandRoll->ShowList(txtEntry->Text(), false, location));
            if (txtEntry->Text().isEmpty())
                return false; // the pick list was closed without a choice
        }
        MedData::DrugItem &drug = objMedItem->Drug();
        if (!drug.SearchDrug(txtEntry->Text(), location)) {
            MsgBox(QStringLiteral("Code does not exist!"), vbInformation, Notification);
            return false;
        }
        if (drug.Status()) {
            MsgBox(QStringLiteral("Record is inactive...please reenter..."), vbOKOnly + vbExclamation, NotificationBang);
            return false;
        }
        txtEntry->setText(drug.DrugCode());
        line[DescriptionCol] = drug.DrugName();
        line[ItemCol] = drug.DrugCode();
        line[PriceCol] = text(assessment::inventoryPrice(drug.Invent()));
    } else {
        found = false; // nothing to look up: the row keeps its item, if any
    }

    // Only a found item resets column 8 and the quantity; when nothing was found, the row's own
    // item and quantity are re-amounted as they stand.
    if (found) {
        line[8].clear();
        line[QuantityCol] = QStringLiteral("1");
    }
    assessment::lookupAmount(line);
    writeLine(grid, row, line);
    // Remarks are asked for every line that reaches here, found or not, and before the zero-price
    // test, which may then empty the row, remarks included.
    Ask_Remarks();
    return Zero_PriceTest();
}

// A doctor's line is priced as the charge window prices a doctor's fee, with the clinical rate class.
bool frmAssessmentClinical::Lookup_DoctorFee()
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
    // Written before the fee look-up, so the doctor shows on the row while it runs; a failed
    // look-up empties the row again.
    writeLine(grid, row, line);

    const std::optional<Money> fee =
        doctorFeeByClass(doctor.ResultCode, line[DescriptionCol], assessment::clinicalRateClass(admissionNumber(), txtRoom->Text()),
                         HospitalInfo.IsShowAmount);
    if (!fee) {
        MsgBox(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance."), vbCritical,
               NotificationBang);
        // With no fee, the whole line is emptied and the entry goes back to the department column,
        // so the line starts over from its department.
        line.fill(QString());
        writeLine(grid, row, line);
        txtEntry->setText(QString());
        grid.setCol(DeptCol);
        Editor.EnterCell();
        return false;
    }
    line[PriceCol] = text(*fee);
    line[QuantityCol] = QStringLiteral("1");
    line[8].clear();
    assessment::lookupAmount(line);
    writeLine(grid, row, line);
    return Zero_PriceTest();
}

// The remarks of the line and, for a laboratory examination, its specimen.
void frmAssessmentClinical::Ask_Remarks()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    frmClinicalAssessmentRemarks &remarks = frmClinicalAssessmentRemarks::instance();
    // The dialog gets the trimmed exam and department codes and leaves its answers in
    // strAssessSpecimenID and strAssessRemarks, which are read back once it closes.
    remarks.ExamID = Trim(grid.TextMatrix(row, ItemCol));
    remarks.DeptID = Trim(grid.TextMatrix(row, DeptCol));
    remarks.ShowModal();
    grid.setTextMatrix(row, SpecimenCol, strAssessSpecimenID);
    grid.setTextMatrix(row, RemarksCol, strAssessRemarks);
}

// A line without a price can't be assessed: it is taken out whole, to be entered again from its
// department.
bool frmAssessmentClinical::Zero_PriceTest()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    // A price cell that doesn't read as above 0 fails, zero and negative alike.
    if (number(grid.TextMatrix(row, PriceCol)) > 0)
        return true;
    MsgBox(QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance."),
           vbOKOnly + vbCritical, NotificationBang);
    // Column 0, the row number, is kept; columns 1 to 16 are emptied, hidden ones included, so no
    // oxygen reading, specimen or remarks outlive the line.
    for (int c = 1; c < EntryCols; ++c)
        grid.setTextMatrix(row, c, QString());
    txtEntry->setText(QString());
    grid.setCol(DeptCol);
    Editor.EnterCell();
    return false;
}

bool frmAssessmentClinical::Commit_Quantity()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    const QString typed = txtEntry->Text();
    const QString department = Trim(grid.TextMatrix(row, DeptCol));
    Line line = readLine(grid, row);

    const auto wholeQuantity = [&] { return Accept_WholeQuantity(Editor, typed); };

    if (department == QLatin1String("OX")) {
        const bool psi = Ask_PSIOxygen(grid, row, line);
        // Every OX line overwrites the flag; a line of any other department leaves it as the last
        // OX line set it.
        lineEntry.blnPSIOxygen = psi;
        if (psi) {
            // Example: 40 consumed gives the quantity " 40"; nothing consumed leaves the quantity
            // blank.
            line[QuantityCol] = intPSIConsumed > 0 ? u' ' + QString::number(intPSIConsumed) : QString();
            assessment::oxygenAmount(line, intPSIConsumed);
        } else {
            if (!wholeQuantity()) {
                // The row is written back even though the quantity is refused, keeping what the
                // oxygen question filled in.
                writeLine(grid, row, line);
                return false;
            }
            assessment::commitQuantity(line, typed);
        }
    } else if (department == QLatin1String("LB")) {
        // LB quantities are not held to whole numbers, only to the item's limit: with a limit of
        // 3, "2.5" passes while "0" and "4" are refused.
        const double most = Get_LabMaxQty(line[ItemCol]);
        const double q = number(typed);
        if (!(q > 0) || q > most) {
            MsgBox(QStringLiteral("Quantity should be > 0 and <= ") + signedText(most) + u'!', vbOKOnly);
            Editor.EnterCell();
            return false;
        }
        assessment::commitQuantity(line, typed);
    } else {
        if (!wholeQuantity())
            return false;
        assessment::commitQuantity(line, typed);
    }
    // The row is written before the STAT step, so the grid holds the quantity while the step runs,
    // and written again to keep what the step changed in the line.
    writeLine(grid, row, line);

    assessment::statStep(line);
    writeLine(grid, row, line);
    return true;
}

bool frmAssessmentClinical::Commit_UnitPrice()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    // OX rows, and any row while blnPSIOxygen is set, pass without the unit-price rule.
    if (Trim(grid.TextMatrix(row, DeptCol)) == QLatin1String("OX") || lineEntry.blnPSIOxygen)
        return true;
    Line line = readLine(grid, row);
    if (!assessment::unitPriceRule(line, txtEntry->Text()))
        return false;
    writeLine(grid, row, line);
    return true;
}

bool frmAssessmentClinical::Commit_Amount()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (Trim(grid.TextMatrix(row, DeptCol)) == QLatin1String("OX") || lineEntry.blnPSIOxygen)
        return true;
    Line line = readLine(grid, row);
    QString box = txtEntry->Text();
    // amountRule may rewrite both the line and the box text; both are written back whether the
    // amount is taken or not, and false keeps the box on the amount.
    const bool taken = assessment::amountRule(line, box);
    writeLine(grid, row, line);
    txtEntry->setText(box);
    return taken;
}

} // namespace caretide
