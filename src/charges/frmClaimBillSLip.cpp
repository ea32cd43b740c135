/*
 * Lists the station's bill claim slips still waiting to be printed and prints the one
 * double-clicked. Load_ClaimSlips fills the grid from stationClaimSlips and disables it when there
 * is nothing to show. mshflexClaimBillSlip_DblClick asks for a login, makes the report and marks
 * the slip printed through markClaimSlipPrinted. It shows the report only after the mark succeeds.
 * m_markedHere carries the nurse of each slip marked during this opening into later marks of the
 * same admission, and Form_Load empties it.
 */
#include "charges/frmClaimBillSLip.h"

#include "charges/claimslip_data.h"
#include "common/ChangedMeanwhile.h"
#include "common/SmallDialogs.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/reports/Report.h"
#include "start/ReportOutput.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// Client width in twips; the band, grid, note and command positions are all laid out against it,
// so widening the window means changing only this.
constexpr int WindowWidth = 5820;

// The listing's first column, the admission number, is all the dialog reads of it: slips are marked and
// printed by admission.
constexpr int IDNumCol = 1;

const QString Notification = QStringLiteral("Notification!");

} // namespace

void frmClaimBillSLip::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(WindowWidth, 4500);
    centerOnScreen();
    KeyPreview = true;

    add(lblInfo, QStringLiteral("lblInfo"), window);
    addAt(imgLegend, 1, QStringLiteral("imgLegend"), lblInfo);
    setUpDialogBand(lblInfo, QStringLiteral("Print Bill Claim Slip"), WindowWidth, imgLegend[1]);

    add(mshflexClaimBillSlip, QStringLiteral("mshflexClaimBillSlip"), window);
    mshflexClaimBillSlip->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(mshflexClaimBillSlip, 60, 540, WindowWidth - 120, 3000);

    add(lblNote, QStringLiteral("lblNote"), window);
    lblNote->setCaption(QStringLiteral("Note  :   Double Click the List to print the bill claim slip.."));
    lblNote->setForeColor(forms::Colors::darkRed());
    forms::placeTwips(lblNote, 120, 3615, WindowWidth - 240, 255);

    // Each entry gives the control-array index, caption and left edge; index 0 is Close and index
    // 1 is the hidden Save Discharge command.
    const struct {
        int index;
        const char *caption;
        int left;
    } commands[] = {{1, "Save Discharge", WindowWidth - 3060}, {0, "Close", WindowWidth - 1560}};
    for (const auto &c : commands) {
        addAt(imgOption, c.index, QStringLiteral("imgOption"), window);
        addAt(lblExit, c.index, QStringLiteral("lblExit"), window);
        placeCommand(lblExit[c.index], imgOption[c.index], QLatin1String(c.caption), c.left, 3960, 1440, 435);
    }
    setUpCommandPictures(lblExit, imgOption);
    // Kept from the discharge dialog this one was made from; it does nothing here.
    for (QWidget *unused : {static_cast<QWidget *>(imgOption[1]), static_cast<QWidget *>(lblExit[1])}) {
        unused->setVisible(false);
        unused->setEnabled(false);
    }

    mshflexClaimBillSlip->DblClick = [this] { mshflexClaimBillSlip_DblClick(); };
    for (int i : {0, 1})
        lblExit[i]->Click = [this, i] { lblExit_Click(i); };
    imgLegend[1]->Click = [this] { imgLegend_Click(); };
    setCancelButtons({lblExit[0], imgLegend[1]});
}

void frmClaimBillSLip::Form_Load()
{
    // Emptying the map at each load means a slip marked printed in an earlier opening is not
    // handed its nurse here, and is treated like any other slip.
    m_markedHere.clear();
    Load_ClaimSlips();
}

// No control box: Close or the Exit picture ends the dialog.
void frmClaimBillSLip::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

void frmClaimBillSLip::Load_ClaimSlips()
{
    mshflexClaimBillSlip->Clear();
    mshflexClaimBillSlip->setRows(2);
    mshflexClaimBillSlip->setCols(5);
    mshflexClaimBillSlip->setUpdatesEnabled(false);
    // Column 0 gets width zero and is hidden, so the admission number in IDNumCol is the first
    // visible column.
    const int widths[] = {0, 800, 800, 2800, 800};
    for (int c = 0; c < 5; ++c)
        mshflexClaimBillSlip->setColWidth(c, widths[c]);

    // any stays false when the query throws, so a failed listing ends up like an empty one: two
    // rows and a disabled grid that the double-click handler ignores.
    bool any = false;
    try {
        const db::Recordset rs = stationClaimSlips(strStationID);
        mshflexClaimBillSlip->setDataSource(rs);
        any = !rs.eof();
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The bill claim slips could not be listed.\r\n") + e.description(), vbCritical, Notification);
    }
    if (!any) {
        mshflexClaimBillSlip->setRows(2);
        mshflexClaimBillSlip->setEnabled(false);
    } else {
        mshflexClaimBillSlip->setEnabled(true);
    }
    // Redraw is switched back on after both the success and the failure path, so the grid is not
    // left frozen after an error.
    mshflexClaimBillSlip->setUpdatesEnabled(true);
}

void frmClaimBillSLip::mshflexClaimBillSlip_DblClick()
{
    const int row = mshflexClaimBillSlip->Row();
    const QString idNum = Trim(mshflexClaimBillSlip->TextMatrix(row, IDNumCol));
    // A disabled grid, a click on the heading row (row 0) or a blank admission cell means there is
    // no slip to print, so nothing is asked.
    if (!mshflexClaimBillSlip->isEnabled() || row < 1 || idNum.isEmpty())
        return;

    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to print this bill claim slip?"), QStringLiteral("Invalid User Login! ")))
        return;

    // The slip is marked printed only once it is made: a slip that could not be made stays waiting.
    try {
        // Building the report and asking for its pages sit in one try, so a failure in either one
        // leaves the slip unmarked and waiting.
        Open_Report(programFolder() + QStringLiteral("\\Reports\\Bill_Claim_Slip.rpt"), {idNum});
        objReport->pages();
    } catch (const Error &e) {
        objReport.reset();
        MsgBox(QStringLiteral("The bill claim slip could not be printed, and it is still waiting to be printed.\r\n") + e.description(),
               vbCritical, Notification);
        return;
    }
    try {
        // When this opening already marked the admission, the nurse recorded then is passed along
        // with the mark; otherwise std::nullopt is passed.
        const auto here = m_markedHere.find(idNum);
        const ClaimSlipMark mark =
            markClaimSlipPrinted(idNum, strValidUserID, here == m_markedHere.end() ? std::nullopt : std::optional<QString>(here->second));
        if (mark.outcome == ClaimSlipMark::Gone) {
            objReport.reset();
            MsgBox(QStringLiteral("This bill claim slip is no longer on file, so it was not printed."), vbInformation, Notification);
            return;
        }
        // Another terminal printed it first: the prepared report is dropped, the nurse is told who
        // printed it, and the list is reloaded so the slip no longer shows.
        if (mark.outcome == ClaimSlipMark::PrintedElsewhere) {
            objReport.reset();
            tellChangedMeanwhile(ChangedMeanwhile(QStringLiteral("The bill claim slip of admission ") + idNum +
                                                  QStringLiteral(" was printed at another terminal meanwhile (by ") + mark.printedBy +
                                                  QStringLiteral(").")));
            Load_ClaimSlips();
            return;
        }
        // The nurse is remembered under the admission so a later double-click on the same slip in
        // this opening passes that nurse to the mark.
        m_markedHere[idNum] = Trim(strValidUserID);
    } catch (const Error &e) {
        objReport.reset();
        MsgBox(QStringLiteral("The bill claim slip could not be marked as printed, so it was not printed.\r\n") + e.description(),
               vbCritical, Notification);
        return;
    }
    // Reached only when both the report and the mark succeeded.
    Show_Report(false, QStringLiteral("Print Bill Claim Slip"), false);
}

void frmClaimBillSLip::lblExit_Click(int Index)
{
    // Index 1 is the hidden Save Discharge command, so only Close ends the dialog.
    if (Index == 0)
        Unload();
}

void frmClaimBillSLip::imgLegend_Click()
{
    Unload();
}

} // namespace caretide
