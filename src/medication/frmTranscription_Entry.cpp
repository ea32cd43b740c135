// What Enter does in each column of the transcription grid (the medicine by code or name, its dosage and
// quantity, the remarks), and the save of the complete rows as transcription notes.
#include "medication/frmTranscription.h"

#include "common/ChangedMeanwhile.h"
#include "components/ChartFinder/Finder.h"
#include "components/DrugRoll.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/TermDialog.h"
#include "components/WardLogon/SignOn.h"
#include "mainwindow/ChartState.h"
#include "medication/transcription_data.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/compat/Money.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "requests/flow/NurseLogBook.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

#include <vector>

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification");
const QString NotificationBang = QStringLiteral("Notification!");
const QString RequestDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

void frmTranscription::txtEntry_KeyDown(int &KeyCode, int)
{
    const int col = mshflexEntry->Col();
    switch (KeyCode) {
    case vbKeyReturn: {
        bool accepted = true;
        switch (col) {
        case CodeCol:
            accepted = Enter_Code();
            break;
        case DescriptionCol:
        case RemarksCol:
            mshflexEntry->setTextMatrix(mshflexEntry->Row(), col, txtEntry->Text());
            break;
        case DosageCol:
            accepted = Enter_Dosage();
            break;
        case QuantityCol:
            accepted = Enter_Quantity();
            break;
        default:
            break;
        }
        if (accepted)
            MoveOn(col);
        return;
    }
    case vbKeyHome:
    case vbKeyUp:
    case vbKeyDown:
        Editor.MoveByKey(KeyCode);
        break;
    case vbKeyEnd:
        // Remarks is the last column the nurse types in.
        Editor.MoveByKey(KeyCode, RemarksCol);
        break;
    case vbKeyLeft:
    case vbKeyRight:
        // Typing not yet accepted with Enter is dropped: the cell's text comes back.
        break;
    default:
        return;
    }
    Editor.EnterCell();
}

// After an accepted Enter: a complete row gets an empty row below it; Remarks leads to the code of the
// next row, any other column to the next one with a box.
void frmTranscription::MoveOn(int Col)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (CompleteRow(row))
        AddRow(row);
    if (Col == RemarksCol) {
        grid.setCell(row < grid.Rows() - 1 ? row + 1 : row, CodeCol);
    } else if (const int next = Editor.NextEntryColumn(Col, RemarksCol); next > 0) {
        grid.setCol(next);
    }
    Editor.EnterCell();
}

bool frmTranscription::Enter_Code()
{
    controls::FlexGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (Trim(txtEntry->Text()) == QLatin1String("00")) {
        txtEntry->setText(QString());
        return true;
    }
    Editor.intExemptCols[1] = DescriptionCol;
    Load_HospitalInfo();

    // A text that starts with a number is a code; letters are the start of a name, chosen from the list.
    if (!(Val(txtEntry->Text()) > 0)) {
        const QString chosen = objMedRoll->ShowList(txtEntry, false);
        txtEntry->setText(chosen);
        if (chosen.isEmpty())
            return false;
    }
    const QString text = txtEntry->Text();
    const auto refuseDuplicate = [&](const QString &code) {
        if (!Check_Code(code))
            return false;
        MsgBox(QStringLiteral("Can't Request the Same Medicine!"));
        txtEntry->setText(QString());
        return true;
    };

    MedData::DrugItem &drug = objMedItem->Drug();
    if (HospitalInfo.Bygeneric && drug.Generic().Search(text)) {
        const MedData::GenericLookup &generic = drug.Generic();
        const QString code = generic.GenericCode;
        if (refuseDuplicate(code))
            return false;
        grid.setTextMatrix(row, CodeCol, code);
        grid.setTextMatrix(row, DescriptionCol, generic.GenericName + u'(' + generic.ClassificationName + u')');
        grid.setTextMatrix(row, AmountCol, QStringLiteral("0"));
        grid.setTextMatrix(row, UnitPriceCol, QStringLiteral("0"));
        grid.setTextMatrix(row, GenericCol, QStringLiteral("1"));
        return true;
    }
    if (!drug.SearchDrug(text)) {
        MsgBox(QStringLiteral("Code does not exist!"), vbInformation, Notification);
        return false;
    }
    if (drug.Status()) {
        MsgBox(QStringLiteral("Record is inactive...please reenter..."), vbExclamation, NotificationBang);
        return false;
    }
    const QString code = drug.DrugCode();
    txtEntry->setText(code);
    if (refuseDuplicate(code))
        return false;
    const QString price = drug.Invent().SellingPriceIn.decimalText();
    grid.setTextMatrix(row, CodeCol, code);
    grid.setTextMatrix(row, DescriptionCol, drug.DrugName());
    grid.setTextMatrix(row, AmountCol, price);
    grid.setTextMatrix(row, UnitPriceCol, price);
    if (HospitalInfo.Bygeneric) {
        // A brand typed where generics are listed is taken as needed, one at a time.
        grid.setTextMatrix(row, DosageCol, QStringLiteral("PRN"));
        grid.setTextMatrix(row, QuantityCol, QStringLiteral("1"));
    } else {
        grid.setTextMatrix(row, GenericCol, QStringLiteral("0"));
    }
    return true;
}

bool frmTranscription::Enter_Dosage()
{
    TermFind::TermDialog &search = *objTermDialog;
    if (!search.SearchListing(txtEntry->Text(), 16)) {
        MsgBox(QStringLiteral("Dosage Code Does not Exist !"));
        return false;
    }
    const int row = mshflexEntry->Row();
    mshflexEntry->setTextMatrix(row, DosageCol, search.DosageRecord().ResultCode);
    mshflexEntry->setTextMatrix(row, QuantityCol, numberText(search.DosageRecord().Frequency));
    // The dosage's quantity is charged like a typed one.
    Compute_Amount(row);
    return true;
}

// A quantity is a plain number above zero, fractions written as decimals: "1/2" would be taken for 1.
bool frmTranscription::Enter_Quantity()
{
    const QString typed = Trim(txtEntry->Text());
    bool isNumber = false;
    const double quantity = typed.toDouble(&isNumber);
    if (!isNumber || !(quantity > 0)) {
        MsgBox(isNumber || !(Val(typed) > 0) ? QStringLiteral("Quantity should be greater than zero!")
                                             : QStringLiteral("Type the quantity as a number, such as 1 or 0.5."));
        return false;
    }
    const int row = mshflexEntry->Row();
    mshflexEntry->setTextMatrix(row, QuantityCol, typed);
    Compute_Amount(row);
    return true;
}

void frmTranscription::Compute_Amount(int Row)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const Money unitPrice = Money::fromDouble(Val(grid.TextMatrix(Row, UnitPriceCol)));
    grid.setTextMatrix(Row, AmountCol, unitPrice.times(Val(grid.TextMatrix(Row, QuantityCol))).decimalText());
}

// ---- saving ----

bool frmTranscription::HasCompleteRow() const
{
    for (int row = mshflexEntry->FixedRows(); row < mshflexEntry->Rows(); ++row)
        if (CompleteRow(row))
            return true;
    return false;
}

void frmTranscription::cmdSave_Click()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    // Nothing is asked of the nurse, no number is taken and nothing written for a grid without a note.
    if (!HasCompleteRow()) {
        MsgBox(QStringLiteral("There is nothing to save: no row has its item code, dosage and quantity yet.\r\n"
                              "Complete a row, then save again."),
               vbInformation, NotificationBang);
        Editor.EnterCell();
        return;
    }
    // The notes go out under the signed-on user, without a signature of their own.
    if (!Save_Transcriptions(*chart))
        return;
    MsgBox(QStringLiteral("DATA Successfully Save!!"));
    Unload();
}

bool frmTranscription::Save_Transcriptions(const ChartToWrite &chart)
{
    controls::FlexGrid &grid = *mshflexEntry;
    const QString doctor = objChartFinder ? objChartFinder->Admission().AttendingDoctor1().Code : QString();
    QString assessNum;
    try {
        db::Transaction save(sharedConnection());
        lockAdmission(chart);
        Get_ServerDate();
        const QString requestDate = FormatDate(dtServerDate, RequestDateFormat);
        assessNum = takeAssessmentNumber();
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            if (!CompleteRow(row))
                continue;
            NurseLogBookEntry note;
            note.ItemID = grid.TextMatrix(row, CodeCol);
            note.Amount = grid.TextMatrix(row, AmountCol);
            note.Quantity = grid.TextMatrix(row, QuantityCol);
            note.Dosage = grid.TextMatrix(row, DosageCol);
            note.SectionID = QStringLiteral(" ");
            note.RequestDate = requestDate;
            note.RevenueID = QStringLiteral("PH");
            note.DoctorID = doctor;
            note.UserID = objSignOn ? objSignOn->EmployeeCode : QString();
            note.Remarks = grid.TextMatrix(row, RemarksCol);
            note.Description = grid.TextMatrix(row, DescriptionCol);
            note.StationID = strStationID;
            note.Stat = QStringLiteral("Y");
            note.Generic = Trim(grid.TextMatrix(row, GenericCol));
            saveTranscriptionNote(chart, note, assessNum, txtRoom->Text());
        }
        save.commit();
    } catch (const ChangedMeanwhile &change) {
        if (!tellChangedMeanwhile(change))
            Unload();
        return false;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Saving Transcription Notes  ") + e.description(), vbOKOnly);
        return false;
    }
    txtAssessment->setText(assessNum);
    return true;
}

} // namespace caretide
