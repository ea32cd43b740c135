// The discharge order's professional fees: the admission's doctors and their fees.
#include "discharge/order/frmHBPS.h"

#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "discharge/order/OrderAmounts.h"
#include "discharge/order/dischargeorder_data.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// The fee grid's columns: the doctor code, the name, and the amount in whole units.
constexpr int IdCol = 0;
constexpr int NameCol = 1;
constexpr int AmountCol = 2;

// The admission number is trimmed before any lookup of saved fees or doctors.
QString admissionNumber() { return Trim(loadedChart().idNum); }

// An amount as the fee grid shows it: "#,###", but a typed "0" stays "0".
QString feeText(const QString &text) { return text == QLatin1String("0") ? text : wholeAmountText(text); }

} // namespace

// The editor box is placed in twips over the cell: the grid's position plus the cell's offset,
// inset 50 across and 25 down. Its height is never below 195, so a 240 row gives 195, not 190.
// Making the cell current lets the key handlers read the column being edited.
void frmHBPS::Show_FeeEditor(int Col, int Row)
{
    mshflxPF->setCell(Row, Col);
    const int left = forms::pixelsToTwips(mshflxPF->x()) + mshflxPF->ColPos(Col) + 50;
    const int top = forms::pixelsToTwips(mshflxPF->y()) + mshflxPF->RowPos(Row) + 25;
    forms::placeTwips(txtEntry, left, top, mshflxPF->ColWidth(Col) - 50, std::max(mshflxPF->RowHeight(Row) - 50, 195));
    txtEntry->setVisible(true);
    txtEntry->raise();
    txtEntry->setText(mshflxPF->TextMatrix(Row, Col));
}

void frmHBPS::Load_ProfessionalFees()
{
    const QString idNum = admissionNumber();
    // Saved fees take precedence over the admission's doctors. Even when the saved set turns out
    // empty, the function returns without listing the attending or additional doctors.
    if (hasSavedFees(idNum)) {
        const db::Recordset saved = savedFees(idNum);
        if (!saved.eof()) {
            mshflxPF->setDataSource(saved);
            for (int row = 1; row < mshflxPF->Rows(); ++row) {
                const QString amount = mshflxPF->TextMatrix(row, AmountCol);
                // A stored "0" stays "0"; every other amount is shown in the grid's "#,###" form.
                if (amount != QLatin1String("0"))
                    mshflxPF->setTextMatrix(row, AmountCol, wholeAmountText(amount));
            }
        }
        return;
    }
    const db::Recordset doctors = admissionDoctors(idNum);
    if (!doctors.eof()) {
        // Each pair gives a code field and its name field. Rows are added in this order, and
        // Add_DoctorRow drops a code that is already listed.
        static const char *const pairs[][2] = {{"AttendingDr1", "AtDr1Name"}, {"AttendingDr2", "AtDr2Name"}, {"AttendingDr5", "AtDr3Name"},
                                               {"AttendingDr6", "AtDr4Name"}, {"AttendingDr7", "AtDr5Name"}, {"AdmittingDr", "AdmDRName"},
                                               {"ReferringDr", "RefDRName"}};
        for (const auto &pair : pairs) {
            // A code whose name the master lacks is listed with an empty name.
            const QString code = textOf(doctors.value(QLatin1String(pair[0])));
            if (!code.isEmpty())
                Add_DoctorRow(code, textOf(doctors.value(QLatin1String(pair[1]))));
        }
    }
    Load_AdditionalDoctors();
}

void frmHBPS::Add_DoctorRow(const QString &DoctorCode, const QString &DoctorName)
{
    // The first row from 1 with an empty code takes the doctor. The grid grows as the walk reaches
    // its last row, so the target always exists. With rows 1 and 2 filled in a 3-row grid, the
    // grid becomes 4 rows and row 3 is used.
    int target = 1;
    while (target <= 30 && !mshflxPF->TextMatrix(target, IdCol).isEmpty()) {
        if (target == mshflxPF->Rows() - 1)
            mshflxPF->setRows(mshflxPF->Rows() + 1);
        ++target;
    }
    // After 30 filled rows the walk stops at 31, which may lie past the grid, so the grid is
    // extended to hold it.
    if (target >= mshflxPF->Rows())
        mshflxPF->setRows(target + 1);
    // A duplicate's target row is removed only while the grid keeps another data row besides it;
    // with a single data row that row is left as it is.
    if (Is_DuplicateDoctor(DoctorCode, target)) {
        if (mshflxPF->Rows() > 2)
            mshflxPF->RemoveItem(target);
        return;
    }
    mshflxPF->setTextMatrix(target, IdCol, DoctorCode);
    mshflxPF->setTextMatrix(target, NameCol, DoctorName);
    mshflxPF->setTextMatrix(target, AmountCol, QString());
}

void frmHBPS::Load_AdditionalDoctors()
{
    for (db::Recordset doctors = additionalDoctors(admissionNumber()); !doctors.eof(); doctors.moveNext())
        Append_DoctorRow(textOf(doctors.value(QStringLiteral("ID"))), textOf(doctors.value(QStringLiteral("Name"))));
}

void frmHBPS::Append_DoctorRow(const QString &DoctorCode, const QString &DoctorName)
{
    // Unlike Add_DoctorRow, a new row is always added at the end, and an empty row higher up is
    // never reused. A duplicate shrinks the grid back to its earlier size.
    mshflxPF->setRows(mshflxPF->Rows() + 1);
    const int last = mshflxPF->Rows() - 1;
    if (Is_DuplicateDoctor(DoctorCode, last)) {
        mshflxPF->setRows(last);
        return;
    }
    mshflxPF->setTextMatrix(last, IdCol, DoctorCode);
    mshflxPF->setTextMatrix(last, NameCol, DoctorName);
}

// Codes match regardless of case. Empty codes and "0" (a doctor typed by hand) never count as
// duplicates, so several hand-typed doctors may share "0".
bool frmHBPS::Is_DuplicateDoctor(const QString &DoctorCode, int SkipRow)
{
    for (int row = 0; row < mshflxPF->Rows(); ++row) {
        if (row == SkipRow)
            continue;
        const QString code = mshflxPF->TextMatrix(row, IdCol);
        if (!code.isEmpty() && code != QLatin1String("0") && code.toUpper() == DoctorCode.toUpper())
            return true;
    }
    return false;
}

void frmHBPS::mshflxPF_Click()
{
    // Only a row whose code is "0" has an editable name; clicking the name of any other row just
    // hides the editor.
    if (mshflxPF->TextMatrix(mshflxPF->Row(), IdCol) != QLatin1String("0") && mshflxPF->Col() == NameCol) {
        txtEntry->setVisible(false);
        return;
    }
    Show_FeeEditor(mshflxPF->Col(), mshflxPF->Row());
    txtEntry->SetFocus();
    txtEntry->setCursorPosition(static_cast<int>(txtEntry->Text().size()));
}

void frmHBPS::mshflxPF_Scroll() { txtEntry->setVisible(false); }

bool frmHBPS::attendingFeeBelowPHIC(const QString &amount) const
{
    // Only row 1, the attending doctor, is checked, and only when lblPF shows a PHIC rate. With
    // lblPF "5,000", an amount of "4,000" is below it and is refused.
    return mshflxPF->Row() == 1 && !lblPF->Caption().isEmpty() && amountOf(lblPF->Caption()) > amountOf(amount);
}

void frmHBPS::refuseAttendingFee()
{
    // While the message is up the flag is set, so txtEntry_LostFocus returns early and does not
    // refuse the same fee a second time.
    m_refusingFee = true;
    MsgBox(QStringLiteral("The professional fee of the attending doctor must not be less than the Total PHIC prof. rate."), vbInformation,
           QStringLiteral("Notification"));
    m_refusingFee = false;
    txtEntry->setText(QString());
}

void frmHBPS::txtEntry_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != vbKeyReturn)
        return;
    const int row = mshflxPF->Row();
    const QString text = txtEntry->Text();
    switch (mshflxPF->Col()) {
    case IdCol: {
        // A code of "0" marks a doctor typed by hand; the editor moves to the name instead of
        // searching.
        if (text == QLatin1String("0")) {
            mshflxPF->setTextMatrix(row, IdCol, text);
            Show_FeeEditor(NameCol, row);
            return;
        }
        // A found doctor's name is built as "Last, First Middle" before the editor moves on to the
        // amount.
        if (objTermDialog->SearchListing(Trim(text), 1)) {
            const TermFind::DoctorRecordType &doctor = objTermDialog->DoctorRecord();
            // On a duplicate the editor stays open with the typed text, so the code can be
            // corrected.
            if (Is_DuplicateDoctor(doctor.ResultCode, row)) {
                MsgBox(QStringLiteral("Name of doctor already exists. Please double-check the list."), vbInformation,
                       QStringLiteral("Notification"));
                return;
            }
            mshflxPF->setTextMatrix(row, IdCol, doctor.ResultCode);
            mshflxPF->setTextMatrix(row, NameCol, Trim(doctor.Lastname) + QStringLiteral(", ") + Trim(doctor.FirstName) + QStringLiteral(" ") +
                                                      Trim(doctor.MiddleName));
            Show_FeeEditor(AmountCol, row);
            txtEntry->SetFocus();
        } else {
            // A cancelled search takes the doctor off the list; the only row is kept, emptied.
            for (int col = IdCol; col <= AmountCol; ++col)
                mshflxPF->setTextMatrix(row, col, QString());
            if (mshflxPF->Rows() > 2)
                mshflxPF->RemoveItem(row);
            txtEntry->setVisible(false);
        }
        return;
    }
    case NameCol:
        mshflxPF->setTextMatrix(row, NameCol, text);
        Show_FeeEditor(AmountCol, row);
        return;
    case AmountCol:
        if (attendingFeeBelowPHIC(text)) {
            refuseAttendingFee();
            return;
        }
        // Enter on the last row adds a row and opens its code. From row 4 onward the grid scrolls
        // so the new row sits in the lowest four: row 4 of a 5-row grid makes 6 rows with top row
        // 2.
        mshflxPF->setTextMatrix(row, AmountCol, feeText(text));
        if (row == mshflxPF->Rows() - 1) {
            mshflxPF->setRows(mshflxPF->Rows() + 1);
            if (row >= 4)
                mshflxPF->setTopRow(mshflxPF->Rows() - 4);
            Show_FeeEditor(IdCol, mshflxPF->Rows() - 1);
            txtEntry->SetFocus();
            txtEntry->setText(QString());
        } else {
            Show_FeeEditor(IdCol, row + 1);
        }
        // In both branches the current cell ends on the next row's code column.
        mshflxPF->setCell(row + 1, IdCol);
        return;
    default:
        return;
    }
}

void frmHBPS::txtEntry_KeyPress(int &KeyAscii)
{
    // Amount keys pass through Numeric_KeyFilter. Every key, whatever the column, is then put
    // through AllUppers.
    if (mshflxPF->Col() == AmountCol) {
        Numeric_KeyFilter(KeyAscii);
        // Amounts are whole units: a decimal point would vanish from the text and multiply the amount.
        if (KeyAscii == '.')
            KeyAscii = 0;
    }
    KeyAscii = objStrokeFilter->AllUppers(KeyAscii);
}

void frmHBPS::txtEntry_KeyUp(int &KeyCode, int Shift)
{
    (void)KeyCode;
    (void)Shift;
    // Each key mirrors the box into the grid cell and reformats both, so "1500" shows "1,500" as
    // typed. The cursor is set back to the end, because reformatting moves it.
    if (mshflxPF->Col() == AmountCol) {
        const int row = mshflxPF->Row();
        mshflxPF->setTextMatrix(row, AmountCol, txtEntry->Text());
        if (txtEntry->Text() != QLatin1String("0")) {
            txtEntry->setText(wholeAmountText(txtEntry->Text()));
            mshflxPF->setTextMatrix(row, AmountCol, wholeAmountText(mshflxPF->TextMatrix(row, AmountCol)));
        }
    }
    txtEntry->setCursorPosition(static_cast<int>(txtEntry->Text().size()));
}

// An attending doctor's amount left without Enter is checked as Enter checks it.
void frmHBPS::txtEntry_LostFocus()
{
    // The check reads the grid cell that KeyUp keeps in step with the box. It is skipped while a
    // refusal is showing, while the editor is hidden, or when the editor is outside the amount
    // column.
    if (m_refusingFee || txtEntry->isHidden() || mshflxPF->Col() != AmountCol)
        return;
    const QString amount = mshflxPF->TextMatrix(mshflxPF->Row(), AmountCol);
    if (!attendingFeeBelowPHIC(amount))
        return;
    refuseAttendingFee();
    // refuseAttendingFee empties only the box, so the refused amount is also taken out of the
    // cell.
    mshflxPF->setTextMatrix(mshflxPF->Row(), AmountCol, QString());
}

} // namespace caretide
