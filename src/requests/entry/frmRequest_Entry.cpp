// Code entry in the request-entry grid: the entry box's keys, the look-up of a typed code or name in the
// department's catalogue, its price and checks, the request details, and the quantity.
#include "requests/entry/frmRequest.h"

#include "charges/ChargePricing.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/frmFinal.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "requests/entry/LabProfiles.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmRemarks.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

#include <QRegularExpression>
#include <optional>

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");

// What one department's search finds: the kind the code search lists and the chosen record's code,
// name, prices and (laboratory only) section.
struct FoundExam {
    QString code;
    QString name;
    const TermFind::RatesAtoH *rates = nullptr;
    QString section;
};

std::optional<FoundExam> searchDepartment(const QString &department, const QString &typed)
{
    TermFind::TermDialog &search = *objTermDialog;
    if (department == QLatin1String("LB")) {
        if (!search.SearchListing(typed, 18))
            return std::nullopt;
        const auto &r = search.LabExamRecord();
        return FoundExam{r.ResultCode, r.LabExam, &r, r.LabSectionID};
    }
    if (department == QLatin1String("XR")) {
        if (!search.SearchListing(typed, 29))
            return std::nullopt;
        const auto &r = search.XrayExamRecord();
        return FoundExam{r.ResultCode, r.XrayExam, &r, QString()};
    }
    if (department == QLatin1String("US")) {
        if (!search.SearchListing(typed, 27))
            return std::nullopt;
        const auto &r = search.UltrasoundRecord();
        return FoundExam{r.ResultCode, r.UltraExam, &r, QString()};
    }
    search.OtherSectionID = department;
    if (!search.SearchListing(typed, 21))
        return std::nullopt;
    const auto &r = search.OtherRevenueRecord();
    return FoundExam{r.ResultCode, r.OtherRevenue, &r, QString()};
}

bool isRateClass(const QString &letter)
{
    return letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'H';
}

} // namespace

void frmRequest::txtEntry_KeyDown(int &KeyCode, int)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    const int col = grid.Col();
    switch (KeyCode) {
    case vbKeyReturn: {
        bool goOn = true;
        switch (col) {
        case CodeCol:
            goOn = Enter_Code();
            break;
        case QtyCol:
            goOn = Enter_Quantity();
            break;
        case StatCol:
            goOn = Enter_Stat();
            break;
        case RemarksCol:
            grid.setTextMatrix(row, col, txtEntry->Text());
            break;
        default:
            break;
        }
        if (goOn)
            Complete_Enter(col);
        return;
    }
    default:
        // Nothing the nurse types lies right of REMARKS.
        Editor.MoveBoxByKey(KeyCode, RemarksCol);
        return;
    }
}

// After an Enter that was not refused: a complete row gets the next row below it; REMARKS leads to the
// code cell of the next row, any other column to the next one with a box.
void frmRequest::Complete_Enter(int Col)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (Col < SpecimenCol && CompleteRow(row))
        AddRow(row);
    if (Col == RemarksCol) {
        grid.setCell(row < grid.Rows() - 1 ? row + 1 : row, CodeCol);
    } else {
        int c = Col;
        if (c < grid.Cols() - 1) {
            ++c;
            while (ExcemptCol(c) && c < grid.Cols() - 1)
                ++c;
        }
        grid.setCol(c);
    }
    Editor.EnterCell();
}

void frmRequest::Clear_Row(const QString &BoxText)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    for (int c = CodeCol; c <= AMPickUpCol; ++c)
        grid.setTextMatrix(row, c, QString());
    grid.setCol(CodeCol);
    Editor.EnterCell();
    txtEntry->setText(BoxText);
}

bool frmRequest::Enter_Code()
{
    controls::FlexGrid &grid = *mshflexEntry;
    frmFinal &main = frmFinal::instance().loaded();
    const int row = grid.Row();
    const QString department = Trim(Department);
    const bool laboratory = department == QLatin1String("LB");

    strInOutPatient = Trim(loadedChart().idNum).endsWith(u'B') ? QStringLiteral("O") : QStringLiteral("I");
    const std::optional<FoundExam> found = searchDepartment(department, Trim(txtEntry->Text()));
    if (!found)
        return false;

    // A code the row held before is replaced: the members of a profile entered on it leave with it.
    const QString previous = Trim(grid.TextMatrix(row, CodeCol));
    if (!previous.isEmpty())
        Remove_ProfileRows(previous, *mshflexProfileList);
    txtEntry->setText(found->code);
    grid.setTextMatrix(row, DescriptionCol, found->name);
    grid.setTextMatrix(row, CodeCol, found->code);

    // An examination the patient's rate class has no price for can't be ordered: the nurse is told and
    // the row is free for the next one.
    const QString rateClass = Get_PatientType(loadedChart().idNum, strInOutPatient, main.txtRoom->Text());
    if (!isRateClass(rateClass)) {
        MsgBox(found->name + QStringLiteral(" can't be priced: the patient's rate class (") + rateClass
                   + QStringLiteral(") is none of A to H.\r\nPlease notify the Billing staff."),
               vbExclamation, Notification);
        Clear_Row(QString());
        return false;
    }
    const Money rate = found->rates->Rate(rateClass);
    grid.setTextMatrix(row, AmountCol, rate.decimalText());
    m_entered[found->code] = EnteredExam{rate, 1};
    if (laboratory)
        grid.setTextMatrix(row, SectionCol, found->section);
    grid.setTextMatrix(row, QtyCol, QStringLiteral("1"));
    grid.setTextMatrix(row, StatCol, blnCashBasisBypass ? QStringLiteral("Y") : QStringLiteral("N"));

    // The checks take the code found, which may be longer than the box lets the nurse type.
    const QString code = Trim(found->code);
    if (Check_Code(code)) {
        MsgBox(QStringLiteral("Can't Request the Same Examination!"), vbExclamation, Notification);
        Clear_Row(QString());
        return false;
    }
    if (Check_Code_Exist(code)) {
        MsgBox(QStringLiteral("Examination is already in the Orders List!"), vbExclamation, Notification);
        Clear_Row(QString());
        return false;
    }
    if (Check_ExamStatus(loadedChart().idNum, code, department) || Check_ExamPosted(loadedChart().idNum, code, department)) {
        Clear_Row(code);
        return false;
    }

    if (laboratory) {
        // A profile looked up again lists its members once.
        Remove_ProfileRows(code, *mshflexProfileList);
        if (Load_ProfileList(code, *mshflexProfileList)) {
            // A member ordered already leaves; the profile's row waits on its code for another Enter.
            controls::FlexGrid *orders = nullptr;
            int codeColumn = 0;
            if (Check_ProfileInOrders(*mshflexProfileList, grid, CodeCol)) {
                orders = &grid;
                codeColumn = CodeCol;
            } else if (Check_ProfileInOrders(*mshflexProfileList, *main.mshflexOrders, OrderRow::Code)) {
                orders = main.mshflexOrders;
                codeColumn = OrderRow::Code;
            }
            if (orders) {
                Remove_ProfileFromOrders(*mshflexProfileList, *orders, codeColumn);
                // Rows taken out above move the profile's row up.
                for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
                    if (Trim(grid.TextMatrix(r, CodeCol)) == code) {
                        grid.setCell(r, CodeCol);
                        break;
                    }
                Editor.EnterCell();
                return false;
            }
        } else if (Check_ExamInProfile(code, *mshflexProfileList) || Check_ExamInProfile(code, *main.mshflexProfileList)) {
            Clear_Row(code);
            return false;
        }
    }

    frmRemarks &remarks = frmRemarks::instance();
    if (remarks.isLoaded())
        remarks.Unload(); // every examination's details start from the dialog's own opening
    if (laboratory) {
        remarks.ExamID = code;
        remarks.DeptID = department;
    } else {
        remarks.loaded();
        remarks.lblSpecimen[1]->setEnabled(false);
        remarks.cmdSpecimen->setEnabled(false);
        if (department == QLatin1String("XR") || department == QLatin1String("US") || department == QLatin1String("MI")
            || department == QLatin1String("MR"))
            remarks.DeptID = department;
    }
    remarks.ShowModal();

    grid.setTextMatrix(row, StatCol, strRequestStat);
    QString remarksLine = strRequestRemarks;
    remarksLine.replace(u'\r', u' ').replace(u'\n', u' ');
    grid.setTextMatrix(row, RemarksCol, remarksLine);
    grid.setTextMatrix(row, SpecimenCol, strSpecimenCode);
    grid.setTextMatrix(row, TransplantCol, strTransplantID);
    grid.setTextMatrix(row, DialysisCol, strDialysisID);
    grid.setTextMatrix(row, AMPickUpCol, blnAMPickUp ? QStringLiteral("1") : QStringLiteral("0"));
    grid.setTextMatrix(row, PortableCol, blnPortable ? QStringLiteral("1") : QStringLiteral("0"));
    grid.setTextMatrix(row, ReasonCol, strRequestReason);

    if (isQuantityDepartment())
        m_entered[found->code].maxQty = MaxQuantity(code);
    Set_RowExemptions(row);
    return true;
}

double frmRequest::MaxQuantity(const QString &Code) const
{
    const QString department = Trim(Department);
    if (department == QLatin1String("LB"))
        return Get_LabMaxQty(Code);
    if (department == QLatin1String("XR"))
        return Get_XrayMaxQty(Code);
    if (department == QLatin1String("US"))
        return Get_UltraMaxQty(Code);
    return 1;
}

// The quantity is a whole number from 1 to the examination's maximum; anything else is refused and
// the box goes back over the quantity stored.
bool frmRequest::Enter_Quantity()
{
    if (!isQuantityDepartment())
        return true;
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    const QString code = grid.TextMatrix(row, CodeCol);
    const double max = MaxQuantity(code);
    const QString typed = Trim(txtEntry->Text());
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
    const bool whole = wholeNumber.match(typed).hasMatch();
    const double quantity = Val(typed);
    if (!whole || quantity <= 0 || quantity > max) {
        const QString limit = QString::number(max, 'g', 15);
        MsgBox(whole || typed.isEmpty() ? QStringLiteral("Quantity should be > 0 and <= ") + limit + u'!'
                                        : QStringLiteral("Quantity should be a whole number > 0 and <= ") + limit + u'!');
        Editor.EnterCell();
        return false;
    }
    const auto exam = m_entered.find(Trim(code));
    const Money rate = exam != m_entered.end() ? exam->second.unitRate : Money();
    grid.setTextMatrix(row, QtyCol, QString::number(static_cast<qint64>(quantity)));
    grid.setTextMatrix(row, AmountCol, rate.times(quantity).decimalText());
    return true;
}

// STAT is "Y" or "N"; anything else is refused with the column's prompt and the stored value comes back.
bool frmRequest::Enter_Stat()
{
    const QString typed = Trim(txtEntry->Text());
    if (typed != QLatin1String("Y") && typed != QLatin1String("N")) {
        MsgBox(QStringLiteral("Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine"), vbExclamation, Notification);
        Editor.EnterCell();
        return false;
    }
    mshflexEntry->setTextMatrix(mshflexEntry->Row(), StatCol, typed);
    return true;
}

} // namespace caretide
