// The coded final diagnosis with its PhilHealth case-rate tags, and the posted operation procedures.
#include "discharge/order/CodedDiagnosisForm.h"

#include "common/SavedText.h"
#include "components/DiagnosisLookup/DiagnosisFinder.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "discharge/order/CaseRateLookups.h"
#include "discharge/order/OrderAmounts.h"
#include "discharge/order/dischargeorder_data.h"
#include "discharge/order/dischargeorder_write.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PopupMenu.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// The tags, held as the rows' background colours.
constexpr unsigned int FirstCaseRate = 0xC0FFC0;
// A row's tag is whatever colour diagnosisRowColor reads back. Painting any colour other than
// these two reads as Untagged.
constexpr unsigned int SecondCaseRate = 0xFFFFC0;
constexpr unsigned int Untagged = 0xFFFFFF;

// Column indices of mshflxICD. Column 0 has zero width (see layOutDiagnosisGrid), and LastCol is
// the Operation Date column.
constexpr int IcdCol = 1;
constexpr int RvsCol = 2;
constexpr int DescriptionCol = 3;
constexpr int UnitCol = 4;
constexpr int CaseRateCol = 5;
constexpr int HospitalFeeCol = 6;
constexpr int ProfessionalFeeCol = 7;
constexpr int LastCol = 8;

// Foreground colours of the case-rate cell.
constexpr unsigned int CaseRateBlue = 0xFF0000;
constexpr unsigned int NoCaseRateRed = 0x0000FF;

constexpr unsigned int FrameCaptionBlue = 0xC00000;

// The stored diagnoses and tags are those of the chart open in the main window.
QString admissionNumber() { return loadedChart().idNum; }

// Shared by txtDiagEntry and txtOREntry.
QFont entryFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(true);
    return font;
}

} // namespace

// With caseRateNeedsPackageName set, an ID whose tbmedpackage row is missing or unnamed counts as
// no case rate. Without it, any non-empty ID does.
bool CodedDiagnosisForm::hasCaseRate(const QString &PackageID) const
{
    return m_variant.caseRateNeedsPackageName ? !Get_PackageName(PackageID).isEmpty() : !PackageID.isEmpty();
}

// Paints every column, including the hidden column 0, so reading a single cell back gives the
// row's tag.
void CodedDiagnosisForm::paintDiagnosisRow(int Row, unsigned int color)
{
    for (int col = 0; col < mshflxICD->Cols(); ++col)
        mshflxICD->setCellBackColor(Row, col, forms::vbColor(color));
}

unsigned int CodedDiagnosisForm::diagnosisRowColor(int Row) const
{
    // Only the description cell's back colour is read, which relies on paintDiagnosisRow having
    // painted the whole row.
    const QColor back = mshflxICD->model().cell(Row, DescriptionCol).back;
    if (back == forms::vbColor(FirstCaseRate))
        return FirstCaseRate;
    if (back == forms::vbColor(SecondCaseRate))
        return SecondCaseRate;
    return Untagged; // white, or never painted
}

void CodedDiagnosisForm::showCaseRateName(int Row, const QString &name)
{
    mshflxICD->setTextMatrix(Row, CaseRateCol, name);
    // Blue only for a real package name. Both "" and the exact text "No case rate." show red.
    const bool package = !name.isEmpty() && name != QLatin1String("No case rate.");
    mshflxICD->setCellForeColor(Row, CaseRateCol, forms::vbColor(package ? CaseRateBlue : NoCaseRateRed));
}

void CodedDiagnosisForm::showPackageAmounts(int Row, const QString &PackageID, short CaseRateOrder)
{
    // A share with no package row, or with a Null percentage, shows as 0 rather than a blank cell.
    const auto order = static_cast<caretide::CaseRateOrder>(CaseRateOrder);
    setFeeCell(Row, HospitalFeeCol, packageHCIShare(PackageID, order).value_or(Money()));
    setFeeCell(Row, ProfessionalFeeCol, packagePFShare(PackageID, order).value_or(Money()));
}

// The cell text is rounded to whole units by wholeAmountText. The exact amount is remembered per
// (row, col) so the totals keep the centavos.
void CodedDiagnosisForm::setFeeCell(int Row, int Col, Money amount)
{
    mshflxICD->setTextMatrix(Row, Col, wholeAmountText(amount));
    m_exactFees.insert({Row, Col}, amount);
}

Money CodedDiagnosisForm::feeCell(int Row, int Col) const
{
    // The cell shows whole units; the amount it stands for keeps its centavos while the text is ours.
    const QString text = mshflxICD->TextMatrix(Row, Col);
    const auto exact = m_exactFees.constFind({Row, Col});
    // The remembered amount is used only while the cell still shows its rendering. Once the text
    // has been changed or cleared, the text itself is parsed. A stale map entry is harmless
    // because its rendering no longer matches.
    if (exact != m_exactFees.constEnd() && wholeAmountText(*exact) == text)
        return *exact;
    return amountOf(text);
}

QString CodedDiagnosisForm::rowPackageID(int Row) const
{
    // A procedure takes precedence: a row holding both codes gets the procedure's package, not the
    // diagnosis's.
    const QString rvs = mshflxICD->TextMatrix(Row, RvsCol);
    return rvs.isEmpty() ? Get_CaseRatePackageID(mshflxICD->TextMatrix(Row, IcdCol)) : Get_ProcedurePackageID(rvs);
}

void CodedDiagnosisForm::Load_FinalDiagnosis()
{
    // storedDiagnoses is bound to the grid only when it has rows. A grid with fewer than 11 rows
    // is set to 10 (the heading plus nine) in either case.
    const db::Recordset stored = storedDiagnoses(admissionNumber());
    const bool any = !stored.eof();
    if (any)
        mshflxICD->setDataSource(stored);
    if (mshflxICD->Rows() < 11)
        mshflxICD->setRows(10);
    if (!any)
        return;
    for (int row = 1; row < mshflxICD->Rows(); ++row) {
        const QString icd = mshflxICD->TextMatrix(row, IcdCol);
        if (icd.isEmpty())
            continue;
        const QString package = Get_CaseRatePackageID(icd);
        const QString name = Get_PackageName(package);
        // Shares are first shown as a first case rate. Restore_DiagnosisTag recomputes them when
        // the stored tag is a second case rate.
        showPackageAmounts(row, package, 1);
        if (hasCaseRate(package))
            mshflxICD->setTextMatrix(row, DescriptionCol, Get_CaseRateDescription(icd));
        // The name comes from Get_PackageName alone, independent of hasCaseRate, so an unnamed
        // package reads "No case rate."
        showCaseRateName(row, name.isEmpty() ? QStringLiteral("No case rate.") : name);
        Restore_DiagnosisTag(icd, row);
    }
}

void CodedDiagnosisForm::Restore_DiagnosisTag(const QString &ICDCode, int Row)
{
    // No stored tag leaves the row as Load_FinalDiagnosis filled it, unpainted.
    const db::Recordset tag = storedTagOfDiagnosis(admissionNumber(), ICDCode);
    if (tag.eof())
        return;
    const QString rvs = textOf(tag.value(QStringLiteral("RVS")));
    // A paired procedure overwrites the description, units, case rate and shares with the
    // procedure's, while keeping the ICD code.
    if (!rvs.isEmpty()) {
        // A tag that paired the diagnosis with a procedure no longer posted is not restored.
        if (!Is_PostedProcedure(rvs))
            return;
        mshflxICD->setTextMatrix(Row, RvsCol, rvs);
        mshflxICD->setTextMatrix(Row, DescriptionCol, Get_ProcedureDescription(rvs));
        mshflxICD->setTextMatrix(Row, UnitCol, Get_RVSUnit(rvs));
        showCaseRateName(Row, Get_ProcedurePackageName(rvs));
        showPackageAmounts(Row, Get_ProcedurePackageID(rvs), 1);
    }
    applyStoredTag(tag, Row);
    mshflxICD->setCol(IcdCol);
}

void CodedDiagnosisForm::applyStoredTag(const db::Recordset &tag, int Row)
{
    // Only "1" and "2" repaint the row. Any other CASETYPE leaves its colour as it was. Only a
    // second case rate recomputes the shares, with order 2, from the RVS package when there is
    // one, else from the ICD package.
    const QString caseType = textOf(tag.value(QStringLiteral("CASETYPE")));
    if (caseType == QLatin1String("1")) {
        paintDiagnosisRow(Row, FirstCaseRate);
    } else if (caseType == QLatin1String("2")) {
        paintDiagnosisRow(Row, SecondCaseRate);
        const QString rvs = textOf(tag.value(QStringLiteral("RVS")));
        showPackageAmounts(Row, rvs.isEmpty() ? Get_CaseRatePackageID(mshflxICD->TextMatrix(Row, IcdCol)) : Get_ProcedurePackageID(rvs), 2);
    }
}

bool CodedDiagnosisForm::Is_PostedProcedure(const QString &RVSCode)
{
    // Compares column 0 (RVS Code) of every posted row, case-sensitively.
    for (int row = 1; row < flxRVS->Rows(); ++row)
        if (flxRVS->TextMatrix(row, 0) == RVSCode)
            return true;
    return false;
}

void CodedDiagnosisForm::Add_ProcedureRows()
{
    // Starts at the first row whose ICD cell is empty. Later procedures go to the rows after it.
    int target = 1;
    while (target < mshflxICD->Rows() && !mshflxICD->TextMatrix(target, IcdCol).isEmpty())
        ++target;
    for (int posted = 1; posted < flxRVS->Rows(); ++posted) {
        const QString rvs = flxRVS->TextMatrix(posted, 0);
        bool listed = false;
        // A procedure already in any row's RVS column, paired by a restored tag or added before,
        // is not added again.
        for (int row = 1; row < mshflxICD->Rows() && !listed; ++row)
            listed = mshflxICD->TextMatrix(row, RvsCol) == rvs;
        if (listed)
            continue;
        // Grows the grid until the target is below the last row, so an empty row always stays at
        // the bottom.
        while (target >= mshflxICD->Rows() - 1)
            mshflxICD->setRows(mshflxICD->Rows() + 1);
        mshflxICD->setTextMatrix(target, RvsCol, rvs);
        mshflxICD->setTextMatrix(target, DescriptionCol, flxRVS->TextMatrix(posted, 1));
        mshflxICD->setTextMatrix(target, UnitCol, flxRVS->TextMatrix(posted, 2));
        showCaseRateName(target, Get_ProcedurePackageName(rvs));
        // The fees come from the posted procedure's Hospital Fee and Professional Fee columns, not
        // from its package.
        setFeeCell(target, HospitalFeeCol, amountOf(flxRVS->TextMatrix(posted, 4)));
        setFeeCell(target, ProfessionalFeeCol, amountOf(flxRVS->TextMatrix(posted, 5)));
        // With no ICD code, the tag is looked up by the procedure's RVS code.
        Restore_ProcedureTag(QString(), rvs, target);
        ++target;
    }
}

void CodedDiagnosisForm::Restore_ProcedureTag(const QString &ICDCode, const QString &RVSCode, int Row)
{
    // Both codes empty means there is no row to look up.
    if (ICDCode.isEmpty() && RVSCode.isEmpty())
        return;
    const db::Recordset tag = ICDCode.isEmpty() ? storedTagOfProcedure(admissionNumber(), RVSCode)
                                                : storedTagOfDiagnosis(admissionNumber(), ICDCode);
    if (!tag.eof())
        applyStoredTag(tag, Row);
}

void CodedDiagnosisForm::Place_ICDSearchButtons()
{
    // At most nine buttons. cmdICDSearch[0] is built in buildDiagnosisFrame, and each pass creates
    // index i hidden, so the button [i-1] placed this pass always exists. Button k sits beside
    // grid row k+1, and its click selects TopRow() + k.
    for (int i = 1; i < mshflxICD->Rows() && i <= 9; ++i) {
        if (static_cast<int>(cmdICDSearch.size()) <= i || !cmdICDSearch[i]) {
            addAt(cmdICDSearch, i, QStringLiteral("cmdICDSearch"), Frame6);
            cmdICDSearch[i]->setCaption(cmdICDSearch[0]->Caption());
            cmdICDSearch[i]->setAccessibleName(QStringLiteral("Search ICD code of row %1").arg(i + 1));
            cmdICDSearch[i]->setVisible(false);
            cmdICDSearch[i]->Click = [this, i] { cmdICDSearch_Click(i); };
        }
        controls::CommandButton *button = cmdICDSearch[i - 1];
        // Level with its row as the grid draws it: the row's place already counts the grid's border and
        // heading, and a row is drawn no lower than its text needs.
        const int top = forms::pixelsToTwips(mshflxICD->y()) + mshflxICD->RowPos(i);
        // Placed 300 twips left of the grid and 285 wide, with the height of its row.
        forms::placeTwips(button, forms::pixelsToTwips(mshflxICD->x()) - 300, top, 285, forms::pixelsToTwips(mshflxICD->rowHeight(i)));
        // A button stands for the i-th row shown; one whose row lies below the grid's visible part would
        // hang over the captions under the grid.
        const QRect shown = mshflxICD->viewport()->geometry().translated(mshflxICD->pos());
        // Hidden when its bottom passes the bottom of the grid's viewport. Buttons that stay are
        // enabled, including [0], which starts disabled.
        button->setVisible(button->geometry().bottom() <= shown.bottom());
        button->raise();
        button->setEnabled(true);
    }
}

void CodedDiagnosisForm::cmdICDSearch_Click(int Index)
{
    // The row is counted from the top row shown. Enter is then sent with an empty entry, which
    // passes the length check (only 1 or 2 characters are refused) and goes to ValidateICDCode.
    mshflxICD->setCell(mshflxICD->TopRow() + Index, IcdCol);
    txtDiagEntry->setText(QString());
    int enter = vbKeyReturn;
    txtDiagEntry_KeyDown(enter, 0);
    mshflxICD->setCol(DescriptionCol);
}

void CodedDiagnosisForm::Show_DiagnosisEditor(int Col, int Row)
{
    // Offsets of +30, +25 and -20 twips set the box just inside the cell.
    const int left = forms::pixelsToTwips(mshflxICD->x()) + mshflxICD->ColPos(Col) + 30;
    const int top = forms::pixelsToTwips(mshflxICD->y()) + mshflxICD->RowPos(Row) + 25;
    forms::placeTwips(txtDiagEntry, left, top, mshflxICD->ColWidth(Col) - 20, mshflxICD->RowHeight(Row));
    txtDiagEntry->setText(mshflxICD->TextMatrix(Row, Col));
    txtDiagEntry->setVisible(true);
    txtDiagEntry->raise();
    txtDiagEntry->SetFocus();
    // Caret at the end of the text taken from the cell.
    txtDiagEntry->setCursorPosition(static_cast<int>(txtDiagEntry->Text().size()));
}

void CodedDiagnosisForm::mshflxICD_Click()
{
    // Row 0 is the heading, so the editor opens only for ICD cells of data rows.
    if (mshflxICD->Col() == IcdCol && mshflxICD->Row() >= 1)
        Show_DiagnosisEditor(IcdCol, mshflxICD->Row());
    else
        txtDiagEntry->setVisible(false);
}

// The editor is placed at fixed coordinates, so it would no longer cover its cell after a scroll.
void CodedDiagnosisForm::mshflxICD_Scroll() { txtDiagEntry->setVisible(false); }

// Each typed character is passed through the stroke filter's AllUppers.
void CodedDiagnosisForm::txtDiagEntry_KeyPress(int &KeyAscii) { KeyAscii = objStrokeFilter->AllUppers(KeyAscii); }

void CodedDiagnosisForm::txtDiagEntry_KeyUp(int &KeyCode, int Shift)
{
    (void)KeyCode;
    (void)Shift;
    // The first keystroke that makes the entry differ from the ICD cell clears the row: its code,
    // and without a procedure also its description, fees and tag. Once the cell is empty, every
    // further key clears it again.
    if (txtDiagEntry->Text() != mshflxICD->TextMatrix(mshflxICD->Row(), IcdCol))
        Clear_DiagnosisRow();
}

void CodedDiagnosisForm::Clear_DiagnosisRow()
{
    // A row paired with a procedure loses only its ICD code and keeps its procedure columns and
    // colour. Totals are redone and the row restored, because setCol and the totals can move the
    // grid's current cell.
    const int row = mshflxICD->Row();
    mshflxICD->setTextMatrix(row, IcdCol, QString());
    if (mshflxICD->TextMatrix(row, RvsCol).isEmpty()) {
        for (int col = DescriptionCol; col <= LastCol; ++col)
            mshflxICD->setTextMatrix(row, col, QString());
        paintDiagnosisRow(row, Untagged);
    }
    mshflxICD->setCol(IcdCol);
    Total_CaseRateFees();
    mshflxICD->setRow(row);
}

// Empty cells and SkipRow are ignored. The comparison ignores case, so "a01" duplicates "A01".
bool codeInOtherRow(const controls::FlexGrid &Grid, int Col, const QString &Code, int SkipRow)
{
    for (int row = 1; row < Grid.Rows(); ++row) {
        const QString code = Grid.TextMatrix(row, Col);
        if (row != SkipRow && !code.isEmpty() && code.compare(Code, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool CodedDiagnosisForm::Is_DuplicateICD(const QString &ICDCode, int Row) { return codeInOtherRow(*mshflxICD, IcdCol, ICDCode, Row); }

void CodedDiagnosisForm::txtDiagEntry_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != vbKeyReturn)
        return;
    // The Reenable guard re-enables the grid on every return below, including the early ones after
    // a message.
    const bool disable = m_variant.disableGridWhileEntering;
    if (disable)
        mshflxICD->setEnabled(false);
    struct Reenable {
        controls::FlexGrid *grid;
        bool disabled;
        ~Reenable()
        {
            if (disabled)
                grid->setEnabled(true);
        }
    } reenable{mshflxICD, disable};

    const QString text = txtDiagEntry->Text();
    // Only lengths 1 and 2 are refused. An empty entry goes on to validation, as
    // cmdICDSearch_Click relies on.
    if (text.size() == 1 || text.size() == 2) {
        MsgBox(QStringLiteral("Please enter at least three characters for the keyword."), vbInformation, QStringLiteral("Notification"));
        return;
    }
    if (mshflxICD->Col() == IcdCol) {
        objDiagnosisFinder->clsICD.isphilhealth = true;
        if (!objDiagnosisFinder->ValidateICDCode(text, QStringLiteral("Diagnosis")))
            return;
    }
    // The code used is the one the finder holds after validation, not the typed text.
    const QString code = objDiagnosisFinder->clsICD.ICDCode;
    const int row = mshflxICD->Row();
    if (Is_DuplicateICD(code, row)) {
        MsgBox(Get_ICDDescription(code).toUpper() + QStringLiteral(" diagnosis is already selected. Please double-check the code."), vbInformation,
               QStringLiteral("Notification"));
        return;
    }
    // A procedure row keeps its description, units and shares; only its ICD cell is set below.
    if (mshflxICD->TextMatrix(row, RvsCol).isEmpty()) {
        // Enter on the row's own code confirms it: its tag stays, with the shares of its case rate.
        const bool sameCode = code.trimmed().compare(mshflxICD->TextMatrix(row, IcdCol), Qt::CaseInsensitive) == 0;
        // Because KeyUp clears the cell as soon as the text differs, sameCode holds only when
        // Enter is pressed on an unchanged entry. Any new code resets the row to Untagged.
        const unsigned int tag = sameCode ? diagnosisRowColor(row) : Untagged;
        paintDiagnosisRow(row, tag);
        const QString package = Get_CaseRatePackageID(code);
        if (hasCaseRate(package)) {
            mshflxICD->setTextMatrix(row, DescriptionCol, Get_CaseRateDescription(code).trimmed());
            showCaseRateName(row, Get_PackageName(package));
            // A kept second-case-rate tag has its shares shown with order 2.
            showPackageAmounts(row, package, tag == SecondCaseRate ? 2 : 1);
        } else {
            showCaseRateName(row, QStringLiteral("No case rate."));
            mshflxICD->setTextMatrix(row, DescriptionCol, Get_ICDDescription(code).trimmed());
            // The fee texts are emptied, so the totals no longer use their remembered exact
            // amounts.
            mshflxICD->setTextMatrix(row, HospitalFeeCol, QString());
            mshflxICD->setTextMatrix(row, ProfessionalFeeCol, QString());
        }
    }
    mshflxICD->setTextMatrix(row, IcdCol, code.trimmed());
    // Filling the last row adds a row. Past ten rows, the top row becomes Rows - 8 so the new row
    // is in view.
    if (row == mshflxICD->Rows() - 1) {
        mshflxICD->setRows(mshflxICD->Rows() + 1);
        if (mshflxICD->Rows() > 10)
            mshflxICD->setTopRow(mshflxICD->Rows() - 8);
    }
    txtDiagEntry->setVisible(false);
    mshflxICD->setCol(DescriptionCol);
    Total_CaseRateFees();
}

void CodedDiagnosisForm::mshflxICD_MouseDown(int Button, int Shift, int X, int Y)
{
    (void)Shift;
    (void)X;
    (void)Y;
    // Only the right mouse button (2) acts.
    if (Button != 2)
        return;
    txtDiagEntry->setVisible(false);
    mshflxICD->SetFocus();
    const int clicked = mshflxICD->MouseRow();
    // 3 matches no branch in applyCaseRateChoice. It stays when the menu is dismissed, so only the
    // totals are redone. The early returns below skip applying altogether.
    intCaseRateChoice = 3;
    // The heading row, or below the last row, is no diagnosis.
    if (clicked < 1 || clicked >= mshflxICD->Rows())
        return;
    mshflxICD->setRow(clicked);
    if (mshflxICD->TextMatrix(clicked, DescriptionCol).isEmpty()) {
        MsgBox(QStringLiteral("Invalid selection. Please select final diagnosis."), vbInformation, QStringLiteral("Notification"));
        return;
    }
    const QString caseRate = mshflxICD->TextMatrix(clicked, CaseRateCol);
    // Case-insensitive, so it matches the "No case rate." that showCaseRateName writes.
    if (caseRate.isEmpty() || caseRate.compare(QLatin1String("No Case Rate."), Qt::CaseInsensitive) == 0) {
        MsgBox(QStringLiteral("Selected final diagnosis has no corresponding case rate."), vbInformation, QStringLiteral("Notification"));
        return;
    }
    // Menu indices 0 to 2 map to the three handlers. Untag is enabled only on a tagged row.
    const int chosen = forms::PopupMenu(mshflxICD, {{QStringLiteral("PHIC First Case Rate")},
                                                    {QStringLiteral("PHIC Second Case Rate")},
                                                    {QStringLiteral("Untag"), diagnosisRowColor(clicked) != Untagged}});
    if (chosen == 0)
        mnuCase1_Click();
    else if (chosen == 1)
        mnuCase2_Click();
    else if (chosen == 2)
        mnuUntag_Click();
    caseRatePopupClosed();
    applyCaseRateChoice(clicked);
}

void CodedDiagnosisForm::mnuCase1_Click() { intCaseRateChoice = 0; }
void CodedDiagnosisForm::mnuCase2_Click() { intCaseRateChoice = 1; }
void CodedDiagnosisForm::mnuUntag_Click() { intCaseRateChoice = 2; }

// A second case rate the package refuses leaves every row as it was (not half of them retagged) and
// the totals recomputed.
void CodedDiagnosisForm::applyCaseRateChoice(int ClickedRow)
{
    // Only the clicked row's package is checked. A refused second rate repaints nothing.
    if (intCaseRateChoice == 1 && !Check_AllowSecondCR(rowPackageID(ClickedRow))) {
        MsgBox(QStringLiteral("Case rate") + QStringLiteral(" ") + mshflxICD->TextMatrix(ClickedRow, CaseRateCol).toUpper() +
                   QStringLiteral(" is not allowed for PHIC Case 2.") + QStringLiteral("\r\n") +
                   QStringLiteral("This won't be included in PHIC computation."),
               vbCritical + vbOKOnly + vbDefaultButton2, QStringLiteral("Confirmation"));
        mshflxICD->setCol(IcdCol);
        Total_CaseRateFees();
        return;
    }
    for (int row = 1; row < mshflxICD->Rows(); ++row) {
        const unsigned int color = diagnosisRowColor(row);
        // First: the clicked row becomes first and every other row not tagged second is untagged,
        // so at most one first remains. firstCaseRateTagged runs only when the row was not first
        // already.
        if (intCaseRateChoice == 0) {
            if (row == ClickedRow) {
                if (color != FirstCaseRate)
                    firstCaseRateTagged();
                paintDiagnosisRow(row, FirstCaseRate);
                showPackageAmounts(row, rowPackageID(row), 1);
            } else if (color != SecondCaseRate) {
                paintDiagnosisRow(row, Untagged);
                showPackageAmounts(row, rowPackageID(row), 1);
            }
        } else if (intCaseRateChoice == 1) {
            // Second: mirrors the first. The clicked row becomes second and other rows not tagged
            // first are untagged with order-1 shares.
            if (row == ClickedRow) {
                paintDiagnosisRow(row, SecondCaseRate);
                showPackageAmounts(row, rowPackageID(row), 2);
            } else if (color != FirstCaseRate) {
                paintDiagnosisRow(row, Untagged);
                showPackageAmounts(row, rowPackageID(row), 1);
            }
        } else if (intCaseRateChoice == 2 && row == ClickedRow) {
            paintDiagnosisRow(row, Untagged);
            showPackageAmounts(row, rowPackageID(row), 1);
        }
    }
    mshflxICD->setCol(IcdCol);
    Total_CaseRateFees();
    mshflxICD->setVisible(true);
}

void CodedDiagnosisForm::Total_CaseRateFees()
{
    // Summed from the amounts the cells hold, not from a rounded text of the totals.
    Money hospital;
    Money professional;
    for (int row = 1; row < mshflxICD->Rows(); ++row) {
        // Only tagged rows count toward the PhilHealth totals.
        if (diagnosisRowColor(row) == Untagged)
            continue;
        hospital += feeCell(row, HospitalFeeCol);
        professional += feeCell(row, ProfessionalFeeCol);
    }
    lblHF->setCaption(wholeAmountText(hospital));
    lblPF->setCaption(wholeAmountText(professional));
}

// ---- Building and laying out ----

void CodedDiagnosisForm::setBoxBackColor(QWidget *box, unsigned int color)
{
    QPalette palette = box->palette();
    // Base is the role an edit box fills its text area with.
    palette.setColor(QPalette::Base, forms::vbColor(color));
    box->setPalette(palette);
}

controls::Label *CodedDiagnosisForm::addCaption(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *label = new controls::Label(parent);
    label->setCaption(text);
    // Every caption is 255 twips high.
    forms::placeTwips(label, left, top, width, 255);
    return label;
}

void CodedDiagnosisForm::buildServerDateTime(QWidget *window)
{
    add(lblServerDateTime, QStringLiteral("lblServerDateTime"), window);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    arial.setBold(true);
    lblServerDateTime->setFont(arial);
    lblServerDateTime->setBorder(true);
    forms::placeTwips(lblServerDateTime, 8865, 45, 5580, 330);
}

void CodedDiagnosisForm::buildDiagnosisFrame(QWidget *window, int left, int top, int width, int height)
{
    // The grid fills the frame above two lines of legend and totals.
    const int gridHeight = height - 990;
    // Example: a frame 3990 high gets a grid of 3000, the note at 3300 and the legend and totals
    // at 3600.
    const int noteTop = gridHeight + 300;
    const int legendTop = noteTop + 300;

    add(Frame6, QStringLiteral("Frame6"), window);
    Frame6->setCaption(QStringLiteral("Final Diagnosis (ICD)"));
    Frame6->setVisible(false);
    forms::placeTwips(Frame6, left, top, width, height);
    add(mshflxICD, QStringLiteral("mshflxICD"), Frame6);
    forms::placeTwips(mshflxICD, 420, 240, width - 540, gridHeight);
    mshflxICD->Click = [this] { mshflxICD_Click(); };
    mshflxICD->MouseDown = [this](int Button, int Shift, int X, int Y) { mshflxICD_MouseDown(Button, Shift, X, Y); };
    mshflxICD->Scroll = [this] { mshflxICD_Scroll(); };
    add(txtDiagEntry, QStringLiteral("txtDiagEntry"), Frame6);
    txtDiagEntry->setFrame(false);
    txtDiagEntry->setFont(entryFont());
    setBoxBackColor(txtDiagEntry, 0xC0C0FF);
    txtDiagEntry->setVisible(false);
    forms::placeTwips(txtDiagEntry, 420, 480, 1000, 285);
    txtDiagEntry->KeyDown = [this](int &KeyCode, int Shift) { txtDiagEntry_KeyDown(KeyCode, Shift); };
    txtDiagEntry->KeyPress = [this](int &KeyAscii) { txtDiagEntry_KeyPress(KeyAscii); };
    txtDiagEntry->KeyUp = [this](int &KeyCode, int Shift) { txtDiagEntry_KeyUp(KeyCode, Shift); };
    addAt(cmdICDSearch, 0, QStringLiteral("cmdICDSearch"), Frame6);
    cmdICDSearch[0]->setCaption(QStringLiteral("..."));
    cmdICDSearch[0]->setAccessibleName(QStringLiteral("Search ICD code of row 1"));
    cmdICDSearch[0]->setEnabled(false);
    cmdICDSearch[0]->setVisible(false);
    cmdICDSearch[0]->Click = [this] { cmdICDSearch_Click(0); };
    forms::placeTwips(cmdICDSearch[0], 120, 480, 285, 240);

    add(Label6, QStringLiteral("Label6"), Frame6);
    Label6->setCaption(QStringLiteral("NOTE: Right-click on diagnosis to tag as PHIC First Case Rate or Second Case Rate."));
    Label6->setForeColor(forms::vbColor(NoCaseRateRed));
    forms::placeTwips(Label6, 120, noteTop, 7500, 255);
    const struct {
        const char *caption;
        unsigned int color;
        int left;
        int width;
    } legend[] = {{"LEGEND:", 0, 120, 800}, {"           PHIC First Case Rate", FirstCaseRate, 960, 2900}, {"           PHIC Second Case Rate", SecondCaseRate, 3900, 3100}};
    for (int i = 0; i < 3; ++i) {
        addAt(Label7, i, QStringLiteral("Label7"), Frame6);
        Label7[i]->setCaption(QLatin1String(legend[i].caption));
        if (legend[i].color)
            Label7[i]->setBackColor(forms::vbColor(legend[i].color));
        forms::placeTwips(Label7[i], legend[i].left, legendTop, legend[i].width, 255);
    }
    add(Label11, QStringLiteral("Label11"), Frame6);
    Label11->setCaption(QStringLiteral("Total PhilHealth Benefit"));
    forms::placeTwips(Label11, 7800, noteTop, 2600, 255);
    addCaption(Frame6, QStringLiteral("Total Hospital Fee      :"), 7800, legendTop, 1800);
    add(lblHF, QStringLiteral("lblHF"), Frame6);
    lblHF->setAccessibleName(QStringLiteral("Total hospital fee"));
    lblHF->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHF->setBorder(true);
    // Raised by 15 twips so the bordered boxes line up with their captions.
    forms::placeTwips(lblHF, 9600, legendTop - 15, 1200, 285);
    addCaption(Frame6, QStringLiteral("Total Professional Fee :"), 11000, legendTop, 1850);
    add(lblPF, QStringLiteral("lblPF"), Frame6);
    lblPF->setAccessibleName(QStringLiteral("Total professional fee"));
    lblPF->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPF->setBorder(true);
    forms::placeTwips(lblPF, 12900, legendTop - 15, 1200, 285);
}

void CodedDiagnosisForm::buildProceduresFrame(QWidget *window, int left, int top, int width, int height)
{
    add(frmNewOR, QStringLiteral("frmNewOR"), window);
    frmNewOR->setCaption(QStringLiteral("Operation Information"));
    frmNewOR->setCaptionColor(forms::vbColor(FrameCaptionBlue));
    frmNewOR->setVisible(false);
    forms::placeTwips(frmNewOR, left, top, width, height);
    add(flxRVS, QStringLiteral("flxRVS"), frmNewOR);
    forms::placeTwips(flxRVS, 120, 240, width - 240, height - 690);
    add(txtOREntry, QStringLiteral("txtOREntry"), frmNewOR);
    txtOREntry->setFrame(false);
    txtOREntry->setFont(entryFont());
    setBoxBackColor(txtOREntry, 0xFFFFC0);
    forms::placeTwips(txtOREntry, 120, 480, 1000, 285);
    const char *edits[] = {"Save", "Edit"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdEdit, i, QStringLiteral("cmdEdit"), frmNewOR);
        cmdEdit[i]->setCaption(QLatin1String(edits[i]));
        // Placed right to left: Save at width - 1200, Edit 1080 twips further left.
        forms::placeTwips(cmdEdit[i], width - 1200 - i * 1080, height - 390, 1000, 315);
    }
    cmdEdit[0]->setEnabled(false);
}

void CodedDiagnosisForm::layOutProceduresGrid()
{
    flxRVS->Clear();
    // Column 0 holds the RVS code, 1 the description, 2 the units, and 4 and 5 the fees, which
    // Is_PostedProcedure and Add_ProcedureRows read by index.
    flxRVS->setCols(7);
    flxRVS->setRows(2);
    flxRVS->setFixedCols(0);
    const int widths[] = {1000, 4000, 1000, 1300, 1200, 1500, 4000};
    const char *headings[] = {"RVS Code", "Description", "RUV Points", "Operation Date", "Hospital Fee", "Professional Fee", "Case Rate"};
    for (int c = 0; c < 7; ++c) {
        flxRVS->setColWidth(c, widths[c]);
        flxRVS->setTextMatrix(0, c, QLatin1String(headings[c]));
    }
}

void CodedDiagnosisForm::layOutDiagnosisGrid()
{
    mshflxICD->Clear();
    mshflxICD->setCols(9);
    mshflxICD->setRows(3);
    mshflxICD->setFixedCols(0);
    // Column 0 has zero width. The other widths and headings follow the column constants above.
    const int widths[] = {0, 1000, 1000, 4300, 1000, 4000, 1000, 1000, 2000};
    const char *headings[] = {"", "ICD", "RVS Code", "Description/Diagnosis", "RUV Pts.", "Case Rate/Subgroup", "Hosp. Fee", "Prof. Fee",
                              "Operation Date"};
    for (int c = 0; c < 9; ++c) {
        mshflxICD->setColWidth(c, widths[c]);
        mshflxICD->setTextMatrix(0, c, QLatin1String(headings[c]));
    }
    mshflxICD->setCell(1, 1);
}

void CodedDiagnosisForm::Load_PostedProcedures()
{
    // The procedures are looked up for postedProceduresAdmission(), not admissionNumber().
    const db::Recordset posted = postedProcedures(postedProceduresAdmission());
    // Without a posted procedure the grid keeps the heading row and its one empty row.
    if (!posted.eof())
        flxRVS->setDataSource(posted);
}

// ---- What the grid writes ----

std::vector<DischargeOrderCode> CodedDiagnosisForm::Coded_DiagnosisRows(QString &FinalDiagnosis) const
{
    std::vector<DischargeOrderCode> codes;
    QStringList pieces;
    // Rows with neither code are skipped. Procedure-only rows add a code but no text, so a grid
    // with diagnoses "A" and "B" and one procedure row gives "A; B" and three codes.
    for (int row = 1; row < mshflxICD->Rows(); ++row) {
        const QString icd = mshflxICD->TextMatrix(row, IcdCol);
        const QString rvs = mshflxICD->TextMatrix(row, RvsCol);
        if (icd.isEmpty() && rvs.isEmpty())
            continue;
        if (!icd.isEmpty()) {
            // A diagnosis paired with a procedure is named by its case rate (or its catalogue entry),
            // not by the procedure the row shows.
            if (rvs.isEmpty())
                pieces << mshflxICD->TextMatrix(row, DescriptionCol);
            else if (!Get_CaseRatePackageID(icd).isEmpty())
                pieces << Get_CaseRateDescription(icd);
            else
                pieces << Get_ICDDescription(icd);
        }
        const unsigned int tag = diagnosisRowColor(row);
        // Untagged rows are written with an empty case type.
        codes.push_back({icd, rvs, tag == FirstCaseRate    ? QStringLiteral("1")
                                   : tag == SecondCaseRate ? QStringLiteral("2")
                                                           : QString()});
    }
    FinalDiagnosis = pieces.join(QStringLiteral("; "));
    return codes;
}

bool CodedDiagnosisForm::Refused_LongFinalDiagnosis(const QString &FinalDiagnosis, int maxLength)
{
    // Answers whatever refusedAsTooLong decides for the joined text against maxLength.
    return refusedAsTooLong(ComposedText{QStringLiteral("The final diagnosis made of the coded diagnoses"), FinalDiagnosis, maxLength,
                                         QStringLiteral("Take out a diagnosis row")});
}

} // namespace caretide
