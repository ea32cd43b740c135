// What Enter does in each column of the pharmacy request grid: the medicine look-up by code or name with
// its checks, price, stock and high-alert notice; the dosage, quantity, remarks and STAT; and where the
// box goes next.
#include "medication/frmPHEntry.h"

#include "components/DrugRoll.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/frmMessage.h"
#include "medication/pharmacyrequest_data.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "requests/entry/RequestValues.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification");
const QString NotificationBang = QStringLiteral("Notification!");

QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

void frmPHEntry::txtEntry_KeyDown(int &KeyCode, int)
{
    switch (KeyCode) {
    case vbKeyReturn:
    case vbKeyHome:
    case vbKeyEnd:
    case vbKeyUp:
    case vbKeyDown:
    case vbKeyLeft:
    case vbKeyRight:
        break;
    default:
        return;
    }
    if (Kind.keyError.isEmpty()) {
        Handle_Key(KeyCode);
        return;
    }
    // The nurse is told what failed; the window and its rows stay for another try.
    try {
        Handle_Key(KeyCode);
    } catch (const Error &e) {
        MsgBox(Kind.keyError + e.description(), vbOKOnly);
    }
}

void frmPHEntry::Handle_Key(int KeyCode)
{
    SetStatExemption();
    const int col = mshflexEntry->Col();
    SetQuantityExemption(mshflexEntry->Row());
    switch (KeyCode) {
    case vbKeyReturn: {
        bool accepted = true;
        if (col == CodeCol)
            accepted = Enter_Code();
        else if (col == DosageCol && !Editor.ExcemptCol(DosageCol))
            accepted = Enter_Dosage();
        else if (col == QuantityCol)
            accepted = Enter_Quantity();
        else if (col == RemarksCol)
            mshflexEntry->setTextMatrix(mshflexEntry->Row(), RemarksCol, txtEntry->Text());
        else if (col == Kind.statCol)
            accepted = Enter_Stat();
        if (accepted)
            MoveOn(col);
        return;
    }
    case vbKeyEnd:
        // Nothing the nurse types lies right of Remarks but STAT, which End does not reach.
        Editor.MoveByKey(KeyCode, Kind.endBound);
        break;
    case vbKeyLeft:
    case vbKeyRight:
        // Typing not yet accepted with Enter is dropped: the cell's text comes back.
        break;
    default:
        Editor.MoveByKey(KeyCode);
        break;
    }
    Editor.EnterCell();
}

// After an accepted Enter: a complete row gets an empty row below it; the last column the nurse types in
// (STAT, or Remarks under the bypass) leads to the code of the next row, any other to the next column
// with a box.
void frmPHEntry::MoveOn(int Col)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (CompleteRow(row) && (!blnCashBasisBypass || (Col >= CodeCol && Col <= RemarksCol)))
        AddRow(row);
    // A dosage without a frequency has just opened the quantity.
    SetQuantityExemption(row);
    if (Col == Kind.statCol || (blnCashBasisBypass && Col == RemarksCol)) {
        grid.setCell(row < grid.Rows() - 1 ? row + 1 : row, CodeCol);
    } else if (const int next = Editor.NextEntryColumn(Col); next > 0) {
        grid.setCol(next);
    }
    Editor.EnterCell();
}

QString frmPHEntry::StatDefault() const
{
    return blnCashBasisBypass ? QStringLiteral("Y") : QStringLiteral("N");
}

// ---- the code ----

bool frmPHEntry::Enter_Code()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    const QString admission = loadedChart().idNum;
    if (Kind.supplies) {
        // A supply keeps what was typed in an empty Code cell, so a refused look-up shows it still.
        if (grid.TextMatrix(row, CodeCol).isEmpty())
            grid.setTextMatrix(row, CodeCol, txtEntry->Text());
    } else if (Trim(txtEntry->Text()) == QLatin1String("00")) {
        txtEntry->setText(QString());
        return true;
    }
    Editor.intExemptCols[1] = DescriptionCol;
    Load_HospitalInfo();

    // A text that starts with a number is a code; letters are the start of a name, chosen from the list.
    if (!(Val(txtEntry->Text()) > 0)) {
        const QString chosen = Kind.supplies ? objBrandRoll->ShowList(txtEntry->Text(), false, Kind.location)
                                             : objMedRoll->ShowList(txtEntry, false);
        txtEntry->setText(chosen);
        if (chosen.isEmpty())
            return false;
    }
    const QString text = txtEntry->Text();
    const auto refuseRow = [&] {
        txtEntry->setText(QString());
        grid.setTextMatrix(row, CodeCol, QString());
        return false;
    };

    MedData::DrugItem &drug = objMedItem->Drug();
    if (!Kind.supplies && HospitalInfo.Bygeneric && drug.Generic().Search(text)) {
        const MedData::GenericLookup &generic = drug.Generic();
        const QString code = generic.GenericCode;
        txtEntry->setText(code);
        if (Check_ExamStatus(admission, code, Kind.department) || Check_ExamPosted(admission, code, Kind.department))
            return refuseRow();
        grid.setTextMatrix(row, CodeCol, code);
        grid.setTextMatrix(row, DescriptionCol, generic.GenericName + u'(' + generic.ClassificationName + u')');
        grid.setTextMatrix(row, AmountCol, QStringLiteral("0"));
        grid.setTextMatrix(row, Kind.unitPriceCol, QStringLiteral("0"));
        grid.setTextMatrix(row, Kind.genericCol, QStringLiteral("1"));
        grid.setTextMatrix(row, Kind.statCol, StatDefault());
        return Check_StockAndAlert(code, generic.GenericName, generic.StockOnHand);
    }

    if (!(Kind.supplies ? drug.SearchDrug(text, Kind.location) : drug.SearchDrug(text))) {
        MsgBox(QStringLiteral("Code does not exist!"), vbInformation, Notification);
        return false;
    }
    if (drug.Status()) {
        MsgBox(QStringLiteral("Record is inactive...please reenter..."), vbExclamation, NotificationBang);
        return false;
    }
    const QString code = drug.DrugCode();
    const QString name = drug.DrugName();
    const double stock = drug.Invent().StockOnHand;
    txtEntry->setText(code);
    if (Check_Code(code)) {
        MsgBox(Kind.duplicate.text, Kind.duplicate.style, Kind.duplicate.title);
        txtEntry->setText(QString());
        if (Kind.supplies)
            grid.setTextMatrix(row, CodeCol, QString());
        return false;
    }
    if (Check_ExamStatus(admission, code, Kind.department) || Check_ExamPosted(admission, code, Kind.department))
        return refuseRow();
    const Money price = DrugPrice(code);
    grid.setTextMatrix(row, CodeCol, code);
    grid.setTextMatrix(row, DescriptionCol, name);
    grid.setTextMatrix(row, Kind.unitPriceCol, price.decimalText());
    if (Kind.supplies) {
        grid.setTextMatrix(row, QuantityCol, QStringLiteral("1"));
    } else if (HospitalInfo.Bygeneric) {
        grid.setTextMatrix(row, DosageCol, QStringLiteral("PRN"));
        grid.setTextMatrix(row, QuantityCol, QStringLiteral("1"));
    } else {
        grid.setTextMatrix(row, Kind.genericCol, QStringLiteral("0"));
    }
    grid.setTextMatrix(row, Kind.statCol, StatDefault());
    Compute_Amount(row);
    return Check_StockAndAlert(code, name, stock);
}

Money frmPHEntry::DrugPrice(const QString &Code)
{
    MedData::DrugItem &drug = objMedItem->Drug();
    if (HospitalInfo.IsCompanyPrice && GetCompanyPrice(loadedChart().idNum)) {
        // An item without a company price is charged its selling price, never an earlier item's price.
        if (const std::optional<Money> company = companyPrice(Trim(Code), Kind.location)) {
            dblCompanyPrice = *company;
            return *company;
        }
    }
    return drug.Invent().SellingPriceIn;
}

// Every way a medicine comes in, by code or by name, a generic or a drug, it is tested for stock and
// for the pharmacy's tags.
bool frmPHEntry::Check_StockAndAlert(const QString &Code, const QString &Name, double StockOnHand)
{
    if (HospitalInfo.AllowZeroOnHand && StockOnHand <= 0) {
        MsgBox(Name + QStringLiteral(" has no stocks left. The system can't process the specified item."), vbCritical);
        txtEntry->setText(QString());
        mshflexEntry->setTextMatrix(mshflexEntry->Row(), CodeCol, QString());
        return false;
    }
    if (!Kind.supplies && HospitalInfo.Clientname == QLatin1String("QUELA") && highAlertNoticeOn())
        ShowHighAlertNotice(Code);
    return true;
}

// The pharmacy's tags shown in the "IMPORTANT MESSAGE" window as a one-button alert.
void frmPHEntry::ShowHighAlertNotice(const QString &Code)
{
    const QString text = highAlertText(Trim(Code));
    if (text.isEmpty())
        return;
    frmMessage &message = frmMessage::instance().loaded();
    controls::CommandButton *ok = message.cmdOption[1];
    ok->setCaption(QStringLiteral("OK"));
    ok->move(forms::twipsToPixels(3420), ok->y());
    message.cmdOption[0]->setVisible(false);
    message.lblMessage->setCaption(text);
    message.lblMessage->setAlignment(Qt::AlignCenter);
    message.lblMessage->move(message.lblMessage->x(), forms::twipsToPixels(540));
    message.Image1->move(message.Image1->x(), forms::twipsToPixels(60));
    message.ShowModal();
}

// ---- dosage, quantity and STAT ----

bool frmPHEntry::Enter_Dosage()
{
    TermFind::TermDialog &search = *objTermDialog;
    if (!search.SearchListing(txtEntry->Text(), 16)) {
        MsgBox(Kind.dosageMissing.text, Kind.dosageMissing.style, Kind.dosageMissing.title);
        return false;
    }
    const int row = mshflexEntry->Row();
    const QString dosage = search.DosageRecord().ResultCode;
    const double frequency = search.DosageRecord().Frequency;
    mshflexEntry->setTextMatrix(row, DosageCol, dosage);
    // A dosage without a frequency (STAT, once) says nothing of how many units: rather than a request
    // of none, the quantity is left for the nurse to type, even where the dosage normally sets it.
    mshflexEntry->setTextMatrix(row, QuantityCol, frequency > 0 ? numberText(frequency) : QString());
    // The dosage's quantity is charged like a typed one.
    Compute_Amount(row);
    if (!(frequency > 0))
        MsgBox(QStringLiteral("The dosage ") + Trim(dosage) + QStringLiteral(" has no frequency. Please type the quantity to request."),
               vbInformation, Notification);
    return true;
}

bool frmPHEntry::AwaitsTypedQuantity(int Row) const
{
    return !mshflexEntry->TextMatrix(Row, DosageCol).isEmpty() && !(Val(mshflexEntry->TextMatrix(Row, QuantityCol)) > 0);
}

void frmPHEntry::SetQuantityExemption(int Row)
{
    Editor.intExemptCols[QuantityExemptEntry] = QuantityByDosage && !AwaitsTypedQuantity(Row) ? int(QuantityCol) : 0;
}

bool frmPHEntry::Enter_Quantity()
{
    const QString typed = txtEntry->Text();
    // A supply refuses only a zero; the digits-only test below refuses the rest.
    if (Kind.supplies ? Val(typed) == 0 : !(Val(typed) > 0)) {
        MsgBox(Kind.quantityZero.text, Kind.quantityZero.style, Kind.quantityZero.title);
        Editor.HideBox();
        return false;
    }
    if (!Is_AllDigits(typed)) {
        MsgBox(QStringLiteral("You are only allowed to enter whole number for quantity."), vbInformation, NotificationBang);
        Editor.HideBox();
        return false;
    }
    const int row = mshflexEntry->Row();
    mshflexEntry->setTextMatrix(row, QuantityCol, typed);
    Compute_Amount(row);
    return true;
}

void frmPHEntry::Compute_Amount(int Row)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const Money unitPrice = Money::fromDouble(Val(grid.TextMatrix(Row, Kind.unitPriceCol)));
    // A row without a quantity yet shows the price of one unit, as the look-up writes it; it is not
    // complete, so it is never sent so.
    const QString quantity = Trim(grid.TextMatrix(Row, QuantityCol));
    grid.setTextMatrix(Row, AmountCol, unitPrice.times(quantity.isEmpty() ? 1 : Val(quantity)).decimalText());
}

bool frmPHEntry::Enter_Stat()
{
    const QString typed = Trim(txtEntry->Text()).toUpper();
    const int row = mshflexEntry->Row();
    if (typed != QLatin1String("Y") && typed != QLatin1String("N")) {
        MsgBox(QStringLiteral("Invalid Entry! Please Enter <Y> STAT and <N> Non STAT..."), vbInformation, NotificationBang);
        mshflexEntry->setTextMatrix(row, Kind.statCol, StatDefault());
        Editor.EnterCell();
        return false;
    }
    mshflexEntry->setTextMatrix(row, Kind.statCol, typed);
    return true;
}

} // namespace caretide
