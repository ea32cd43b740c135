/*
 * Cancels a charge the station has posted, from the list of posted charges. postedLine reads the
 * list row's fields. mshflexList_DblClick then checks the line, runs the confirmation, validation,
 * rights and supervisor steps, and builds a ChargeCancellation. postCancellation writes it, and
 * the list is rebuilt afterwards. Each step that fails or is refused stops before anything is
 * written.
 */
#include "charges/chargecancel_data.h"
#include "charges/frmCharge.h"
#include "common/ChangedMeanwhile.h"
#include "components/ChartFinder/Finder.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/SharedLookups.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");
const QString CancelQuestion = QStringLiteral("Are you sure you want to Cancel this Charge(s)?");
const QString NotCancelled = QStringLiteral("Selected charge(s) will not be cancelled! ");

} // namespace

PostedLine frmCharge::postedLine(int row) const
{
    const controls::FlexGrid &list = *mshflexList;
    // A column beyond the list's width reads as empty rather than outside the grid.
    const auto cell = [&](int col) { return col < list.Cols() ? list.TextMatrix(row, col) : QString(); };
    // Reads columns 1, 2, 4, 5, 6 and 9: department, item code, quantity, amount, slip and
    // location.
    return {cell(1), cell(2), cell(4), cell(5), cell(6), cell(9)};
}

// The double-clicked line (or the one chosen for "Cancel Charges") is reversed: a stock item by a
// negative stock-card line and a bill adjustment, any other item through the station's charging
// procedure. The dialogs' closings rebuild the list, so the line is taken as it was clicked.
void frmCharge::mshflexList_DblClick()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    controls::FlexGrid &list = *mshflexList;
    const int row = list.Row();
    if (!list.isEnabled() || row < list.FixedRows() || row >= list.Rows())
        return;
    // These buttons are set before the item check, so even a blank line leaves Cancel enabled and
    // Reprint disabled.
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(true);
    intListRow = row;
    list.setRow(row);
    // The line's texts are kept now, because the dialogs below rebuild the list.
    m_chosenLine = listLine(row);
    const PostedLine line = postedLine(row);
    if (Trim(line.itemCode).isEmpty())
        return;

    std::optional<Money> left;
    try {
        // An empty result means the check found no row for the line.
        left = verifyCharge(loadedChart().idNum, line);
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The charge could not be checked; nothing was cancelled.\r\n") + e.description(), vbCritical, Notification);
        return;
    }
    // A line the check finds no row for is cancelled like any other.
    if (left && *left <= Money()) {
        // For example, a charge already cancelled in full has zero left.
        MsgBox(QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero!"), vbCritical, Notification);
        return;
    }
    if (line.isCancellation()) {
        MsgBox(QStringLiteral("Can't Cancel this Charges. This line is itself a cancellation."), vbExclamation, Notification);
        return;
    }

    if (MsgBox(QStringLiteral("Are you sure you want to Cancel this Charge?"), vbYesNo + vbQuestion) != vbYes)
        return;
    if (!ValidateWithRetry(CancelQuestion, NotCancelled, 1))
        return;
    // The user and reason are copied right after validation, so the later steps work from what
    // that validation produced.
    const QString user = strValidUserID;
    const QString reason = strCancelReason;

    try {
        // If the user lacks the right to cancel charges, the function returns without a message
        // from here.
        if (signedWorkRefused(Work::CancelCharges, user))
            return;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The user's rights could not be read; nothing was cancelled.\r\n") + e.description(), vbCritical,
               Notification);
        return;
    }
    if (!SupervisorWhenRequired(NotCancelled, CancelQuestion))
        return;
    // A supervisor's approval is recorded beside the nurse's reason, never in its place.
    strCancelReason = reason;

    try {
        // Refreshes dtServerDate, so the cancellation is stamped with the server's current time.
        Get_ServerDate();
        ChargeCancellation c{.posting = {.chart = *chart,
                                         .room = txtRoom->Text(),
                                         .chargingStation = lblDeptCode->Caption(),
                                         .stationID = strStationID,
                                         .userID = user,
                                         .slipNumber = line.slip,
                                         .serverTime = formatDateTime(dtServerDate, QLatin1String(DateFormat::DateTime))},
                             .chartRoom = {}, // a stock line's reversal needs none
                             .supervisorID = strSupervisorID,
                             .reason = reason,
                             .arCode = {}};
        if (!line.isStockItem()) {
            c.chartRoom = txtRoom->Text();
            if (objChartFinder) {
                // The admission is refreshed, so the room recorded is its current one rather than
                // the header's copy.
                ChartFinder::Admission &admission = objChartFinder->Admission();
                admission.Refresh();
                c.chartRoom = admission.Room().RoomID;
            }
            c.arCode = Get_ARCode(line.department, Trim(lblDeptCode->Caption()), QStringLiteral("2"));
        }
        postCancellation(c, line);
    } catch (const ChangedMeanwhile &change) {
        // If tellChangedMeanwhile returns false, the window closes instead of rebuilding the list.
        if (!tellChangedMeanwhile(change)) {
            Unload();
            return;
        }
    } catch (const Error &e) {
        MsgBox(QStringLiteral("The charge could not be cancelled; nothing of the cancellation was written.\r\n") + e.description(),
               vbCritical, Notification);
        // The list is rebuilt even on failure, so it shows what is actually posted.
        Get_Charges();
        return;
    }
    list.Refresh();
    Get_Charges();
}

} // namespace caretide
