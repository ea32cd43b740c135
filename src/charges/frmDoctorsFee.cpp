/*
 * Shows the professional fees of one doctor and hands back the amount the nurse picks. The caller
 * sets DoctorCode and DoctorName. SearchRecord can then ask whether any fee exists without opening
 * the window. Form_Load clears the earlier choice and fills the grid from activeDoctorFees. A
 * double-click or Enter runs Choose_Fee, which stores the row's amount in SelectedDoctorFee and
 * closes; Esc closes with the amount left at zero.
 */
#include "charges/frmDoctorsFee.h"

#include "charges/doctorsfee_data.h"
#include "platform/compat/Convert.h"
#include "platform/forms/Twips.h"
#include "start/SharedLookups.h"

namespace caretide {

namespace {

constexpr int WindowWidth = 5715;
// Column of the amount text that Choose_Fee parses back into money.
constexpr int AmountCol = 2;

} // namespace

void frmDoctorsFee::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(WindowWidth, 4770);
    centerOnScreen();
    KeyPreview = true; // Esc leaves from anywhere, also from an empty list

    add(lblDoctor, QStringLiteral("lblDoctor"), window);
    lblDoctor->setHeadingBand(forms::vbColor(0x804000));
    lblDoctor->setWordWrap(true); // a long name takes a second line
    QFont heading = lblDoctor->font();
    heading.setPointSizeF(10);
    lblDoctor->setFont(heading);
    forms::placeTwips(lblDoctor, 0, 0, WindowWidth, 600);

    add(mshFlexDoctorsFee, QStringLiteral("mshFlexDoctorsFee"), window);
    mshFlexDoctorsFee->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(mshFlexDoctorsFee, 60, 660, WindowWidth - 120, 2940);

    add(fraMessage, QStringLiteral("fraMessage"), window);
    fraMessage->setCaption(QStringLiteral("Important Message"));
    fraMessage->setCaptionColor(forms::Colors::darkGreen());
    forms::placeTwips(fraMessage, 60, 3660, WindowWidth - 120, 1020);
    add(lblMsg, QStringLiteral("lblMsg"), fraMessage);
    lblMsg->setCaption(QStringLiteral("Double click the list to select the professional fee of the doctor or Use the arrow keys "
                                      "Up/Down to choose then press Enter Key....."));
    lblMsg->setWordWrap(true);
    forms::placeTwips(lblMsg, 120, 270, WindowWidth - 360, 660);

    mshFlexDoctorsFee->DblClick = [this] { mshFlexDoctorsFee_DblClick(); };
    mshFlexDoctorsFee->KeyPress = [this](int &KeyAscii) { mshFlexDoctorsFee_KeyPress(KeyAscii); };
}

void frmDoctorsFee::Form_Initialize()
{
    // Clears the caller's inputs as well as the result; Form_Load clears only SelectedDoctorFee,
    // so a code set before showing survives the load.
    DoctorCode.clear();
    DoctorName.clear();
    SelectedDoctorFee = Money();
}

bool frmDoctorsFee::SearchRecord() const
{
    // Only queries through Check_DoctorBill with the current DoctorCode; none of the grid is
    // touched.
    return Check_DoctorBill(DoctorCode);
}

void frmDoctorsFee::Form_Load()
{
    // Each showing hands back its own choice or none: never a fee chosen for an earlier doctor.
    SelectedDoctorFee = Money();
    Load_DoctorFees();
}

void frmDoctorsFee::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vbKeyEscape) {
        KeyAscii = 0;
        Unload();
    }
}

// No control box: a choice or Esc closes the list.
void frmDoctorsFee::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

void frmDoctorsFee::Load_DoctorFees()
{
    mshFlexDoctorsFee->Clear();
    mshFlexDoctorsFee->setCols(3);
    mshFlexDoctorsFee->setRows(2);
    // Column 0 is hidden at width zero, leaving the description and the amount.
    mshFlexDoctorsFee->setColWidth(0, 0);
    mshFlexDoctorsFee->setColWidth(1, 4000);
    mshFlexDoctorsFee->setColWidth(AmountCol, 1000);

    const db::Recordset rs = activeDoctorFees(DoctorCode);
    // With no fee lines the grid gets no data source and is disabled, so Choose_Fee returns early
    // and the result stays zero.
    if (rs.eof()) {
        mshFlexDoctorsFee->setEnabled(false); // nothing to choose
    } else {
        mshFlexDoctorsFee->setDataSource(rs);
        // Amounts as plain decimals with centavos: the text's leading number is the fee.
        for (int r = 1; r < mshFlexDoctorsFee->Rows(); ++r)
            mshFlexDoctorsFee->setTextMatrix(r, AmountCol, Money::fromVariant(rs.at(r - 1, 1)).plainText());
        // The amounts were rewritten from the recordset's second field for row r-1, because grid
        // row 1 holds record 0.
        mshFlexDoctorsFee->setColAlignment(AmountCol, controls::flexAlignRightCenter);
        mshFlexDoctorsFee->setEnabled(true);
    }
    lblDoctor->setCaption(QStringLiteral("List of Professional Fees of ") + DoctorName);
}

void frmDoctorsFee::mshFlexDoctorsFee_DblClick()
{
    Choose_Fee();
}

void frmDoctorsFee::mshFlexDoctorsFee_KeyPress(int &KeyAscii)
{
    // KeyAscii is zeroed so the grid does not also act on the Enter that chose the fee.
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        Choose_Fee();
    }
}

void frmDoctorsFee::Choose_Fee()
{
    const int row = mshFlexDoctorsFee->Row();
    // Row 0 is the heading, so a disabled grid or the heading row gives no choice.
    if (!mshFlexDoctorsFee->isEnabled() || row < 1)
        return;
    // Reads back the leading number of the plain text written at load: for example, "1500.00"
    // gives 1500, which is why the amounts carry no thousands separator.
    SelectedDoctorFee = Money::fromDouble(Val(mshFlexDoctorsFee->TextMatrix(row, AmountCol)));
    Unload();
}

} // namespace caretide
