// The discharge window's older coded final diagnosis: the PHIC case rate of a diagnosis follows its row
// (row 1 first case rate, row 2 second, the rows below none). The frame stays hidden; the discharge
// reads nothing of it.
#include "discharge/transfer/frmDischargeMenu.h"

#include "components/DiagnosisLookup/DiagnosisFinder.h"
#include "discharge/order/CaseRateLookups.h"
#include "discharge/order/CodedDiagnosisForm.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/modStart.h"

#include <QFontMetricsF>
#include <cmath>

namespace caretide {

namespace {

// Grid column indices. Column 0 is never written in this file.
constexpr int IcdCol = 1;
constexpr int DescriptionCol = 2;
constexpr int CaseRateCol = 3;
constexpr int HospitalShareCol = 4;
constexpr int ProfessionalShareCol = 5;

// Colours for the case-rate cell, through forms::vbColor: Applied marks a case rate taken,
// NotApplied one not taken, and Reset a cleared row. NotApplied also colours fraICD's caption.
constexpr unsigned int Applied = 0xFF0000;
constexpr unsigned int NotApplied = 0x0000FF;
constexpr unsigned int Reset = 0x000000;

const QString Notification = QStringLiteral("Notification");

} // namespace

void frmDischargeMenu::buildDiagnosisGrid(QWidget *page)
{
    // Below the tab's visible area, as designed.
    add(fraICD, QStringLiteral("fraICD"), page);
    fraICD->setCaption(QStringLiteral("Final Diagnosis (ICD)"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    arial.setBold(true);
    fraICD->setFont(arial);
    fraICD->setCaptionColor(forms::vbColor(NotApplied));
    forms::placeTwips(fraICD, 120, 4455, 10260, 1830);
    add(mshflxICD, QStringLiteral("mshflxICD"), fraICD);
    forms::placeTwips(mshflxICD, 75, 240, 10125, 1500);
    mshflxICD->setFont(QFont());
    // The code writes columns 1 to 5 of a data row.
    mshflxICD->setCols(6);
    mshflxICD->setRows(2);
    // Row 0 is the fixed header, which is why the handlers test Row() > 0.
    mshflxICD->setFixedRows(1);
    mshflxICD->setFixedCols(0);
    mshflxICD->Click = [this] { mshflxICD_Click(); };
    add(txtDiagEntry, QStringLiteral("txtDiagEntry"), fraICD);
    txtDiagEntry->setFrame(false);
    QFont entry(QStringLiteral("Arial"));
    entry.setPointSize(9);
    entry.setBold(true);
    txtDiagEntry->setFont(entry);
    QPalette palette = txtDiagEntry->palette();
    palette.setColor(QPalette::Base, forms::vbColor(0xFFFFC0));
    palette.setColor(QPalette::Text, forms::vbColor(0x80000017));
    txtDiagEntry->setPalette(palette);
    forms::placeTwips(txtDiagEntry, 75, 480, 1200, 285);
    // The in-cell editor stays hidden until an ICD cell of a data row is clicked.
    txtDiagEntry->setVisible(false);
    txtDiagEntry->KeyDown = [this](int &KeyCode, int Shift) { txtDiagEntry_KeyDown(KeyCode, Shift); };
    fraICD->setVisible(false);
}

void frmDischargeMenu::mshflxICD_Click()
{
    // Only the ICD column of a data row opens the editor; any other click hides it.
    if (mshflxICD->Col() == IcdCol && mshflxICD->Row() > 0) {
        Show_DiagnosisEditor(IcdCol, mshflxICD->Row());
        txtDiagEntry->SetFocus();
    } else {
        txtDiagEntry->setVisible(false);
    }
}

void frmDischargeMenu::Show_DiagnosisEditor(int Col, int Row)
{
    // The grid's position is converted from pixels to twips, and the cell's offsets inside the
    // grid are added. The insets of 50 and 25 twips, with 50 taken off the width and height, keep
    // the box inside the cell.
    const int left = forms::pixelsToTwips(mshflxICD->x()) + mshflxICD->ColPos(Col) + 50;
    const int top = forms::pixelsToTwips(mshflxICD->y()) + mshflxICD->RowPos(Row) + 25;
    forms::placeTwips(txtDiagEntry, left, top, mshflxICD->ColWidth(Col) - 50, mshflxICD->CellHeight() - 50);
    txtDiagEntry->setVisible(true);
    txtDiagEntry->raise();
    txtDiagEntry->setText(mshflxICD->TextMatrix(Row, Col));
}

void frmDischargeMenu::txtDiagEntry_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    // Only Enter commits an entry; every other key just edits the text.
    if (KeyCode != vbKeyReturn)
        return;
    const QString text = txtDiagEntry->Text();
    // One or two characters are refused, while an empty box or three characters and more go on.
    if (text.size() == 1 || text.size() == 2) {
        MsgBox(QStringLiteral("Please enter at least three characters for the keyword."), vbInformation, Notification);
        return;
    }
    if (mshflxICD->Col() != IcdCol)
        return;
    const int row = mshflxICD->Row();
    // An unknown code clears the row. Rows below the second are also removed while the grid has
    // more than three rows; rows 1 and 2 stay, because they carry the case-rate placeholders.
    if (!objDiagnosisFinder->ValidateICDCode(text, QStringLiteral("Diagnosis"))) {
        Reset_DiagnosisRow();
        if (row > 2 && mshflxICD->Rows() > 3)
            mshflxICD->RemoveItem(row);
        txtDiagEntry->setVisible(false);
        return;
    }
    // The finder's spelling of the code is the one written to the grid and compared for
    // duplicates.
    const QString code = objDiagnosisFinder->clsICD.ICDCode;
    // A code already in another row is refused, and the row keeps its old contents.
    if (Is_DuplicateICD(code, row)) {
        MsgBox(Get_ICDDescription(code).toUpper() + QStringLiteral(" diagnosis is already selected. Please double-check the code."), vbInformation,
               Notification);
        return;
    }
    // An empty package name means the code has no case rate.
    const QString package = Get_CaseRatePackageID(code);
    const QString packageName = Get_PackageName(package);
    const auto caseRateText = [this, row](const QString &caseRate, unsigned int color) {
        mshflxICD->setTextMatrix(row, CaseRateCol, caseRate);
        mshflxICD->setCellForeColor(row, CaseRateCol, forms::vbColor(color));
    };
    bool applied = false;
    if (!packageName.isEmpty()) {
        bool eligible = true;
        // Row 2 only: the question defaults to No, and No clears the row. Yes keeps the diagnosis
        // but marks it not eligible.
        if (row == 2 && !Check_AllowSecondCR(package)) {
            const QString question = QStringLiteral("Case rate ") + packageName.toUpper() + QStringLiteral(" is not allowed for PHIC Case 2.") +
                                     QStringLiteral("\r\n") + QStringLiteral("This won't be included in PHIC computation. Do you want to continue?");
            if (MsgBox(question, vbYesNo + vbDefaultButton2 + vbCritical, QStringLiteral("Confirmation")) != vbYes) {
                Reset_DiagnosisRow();
                return;
            }
            eligible = false;
        }
        // Rows 3 and below get only their description. They count as applied, so their share
        // columns are left uncleared.
        if (row > 2) {
            mshflxICD->setTextMatrix(row, DescriptionCol, Get_ICDDescription(code));
            applied = true; // columns 3 to 5 stay as they are
        } else if (eligible) {
            mshflxICD->setTextMatrix(row, DescriptionCol, Get_CaseRateDescription(code));
            // The hospital and professional shares depend on the row number, 1 or 2, passed as the
            // case.
            mshflxICD->setTextMatrix(row, HospitalShareCol, Get_PackageHCIAmount(package, static_cast<short>(row)));
            mshflxICD->setTextMatrix(row, ProfessionalShareCol, Get_PackagePFAmount(package, static_cast<short>(row)));
            caseRateText(packageName, Applied);
            applied = true;
        } else {
            mshflxICD->setTextMatrix(row, DescriptionCol, Get_ICDDescription(code));
            caseRateText(packageName + QStringLiteral(" is not eligible for PHIC Case Rate 2."), NotApplied);
        }
    } else {
        mshflxICD->setTextMatrix(row, DescriptionCol, Get_ICDDescription(code));
        // Rows 3 and below keep whatever case-rate text they had, now coloured NotApplied.
        caseRateText(row <= 2 ? QStringLiteral("No case rate.") : mshflxICD->TextMatrix(row, CaseRateCol), NotApplied);
    }
    // Any row not applied loses its shares, so no amount is left beside a case rate that was not
    // taken.
    if (!applied) {
        mshflxICD->setTextMatrix(row, HospitalShareCol, QString());
        mshflxICD->setTextMatrix(row, ProfessionalShareCol, QString());
    }
    mshflxICD->setTextMatrix(row, IcdCol, code);
    // Filling the last row appends another, so the grid always ends with an empty row to type
    // into.
    if (row == mshflxICD->Rows() - 1)
        mshflxICD->setRows(mshflxICD->Rows() + 1);
    txtDiagEntry->setVisible(false);
    mshflxICD->setCol(IcdCol);
}

void frmDischargeMenu::Reset_DiagnosisRow()
{
    const int row = mshflxICD->Row();
    mshflxICD->setTextMatrix(row, IcdCol, QString());
    mshflxICD->setTextMatrix(row, DescriptionCol, QString());
    mshflxICD->setCellForeColor(row, CaseRateCol, forms::vbColor(Reset));
    // Restores the placeholder that rows 1 and 2 start with; rows below are left empty.
    mshflxICD->setTextMatrix(row, CaseRateCol, row == 1   ? QStringLiteral("(PHIC Case Rate 1)")
                                               : row == 2 ? QStringLiteral("(PHIC Case Rate 2)")
                                                          : QString());
    mshflxICD->setTextMatrix(row, HospitalShareCol, QString());
    mshflxICD->setTextMatrix(row, ProfessionalShareCol, QString());
    mshflxICD->setCol(IcdCol);
}

bool frmDischargeMenu::Is_DuplicateICD(const QString &ICDCode, int Row) const { return codeInOtherRow(*mshflxICD, IcdCol, ICDCode, Row); }

bool frmDischargeMenu::Is_DistinctCaseRatePackage(const QString &ICDCode, int Row) const
{
    // Rows other than 1 and 2 carry no case rate, so they always pass.
    if (Row != 1 && Row != 2)
        return true;
    const QString package = Get_CaseRatePackageID(ICDCode);
    const QString other = mshflxICD->TextMatrix(Row == 1 ? 2 : 1, IcdCol);
    // For example, a code for row 2 whose package matches the package of row 1's code returns
    // false, and an empty row 1 returns true.
    return other.isEmpty() || Get_CaseRatePackageID(other) != package;
}

void frmDischargeMenu::AutoSize_GridColumns(controls::FlexGrid *Grid)
{
    // Starts at column 1 and row 1, skipping column 0 and the header row.
    for (int col = 1; col < Grid->Cols(); ++col) {
        QString longest;
        for (int row = 1; row < Grid->Rows(); ++row) {
            const QString text = Grid->TextMatrix(row, col);
            // The longest text is chosen by character count; only that one string is measured.
            if (text.size() > longest.size())
                longest = text;
        }
        // Measured in 8-point MS Sans Serif. The 110 twips added are padding on top of the text
        // width.
        const double pixels = Get_TextWidth(longest, 8, QStringLiteral("MS Sans Serif"), false);
        const int wanted = PixelsToTwips(static_cast<int>(std::lround(pixels))) + 110;
        if (Grid->ColWidth(col) < wanted)
            Grid->setColWidth(col, wanted);
    }
}

// Measured in a font of its own: the window's font is left as it was.
double frmDischargeMenu::Get_TextWidth(const QString &Text, double FontSize, const QString &FontName, bool Bold)
{
    QFont font(FontName);
    font.setPointSizeF(FontSize);
    font.setBold(Bold);
    // The window is the paint device, so the width follows its screen resolution.
    return QFontMetricsF(font, window()).horizontalAdvance(Text);
}

int frmDischargeMenu::PixelsToTwips(int Pixels) const { return forms::pixelsToTwips(Pixels); }

} // namespace caretide
