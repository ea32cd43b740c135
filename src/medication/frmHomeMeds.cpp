#include "medication/frmHomeMeds.h"

#include "common/ChangedMeanwhile.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "medication/takehome_data.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/Validation.h"
#include "start/modStart.h"

#include <QFont>

namespace caretide {

namespace {

constexpr int ListWidth = 11385; // twips

} // namespace

frmHomeMeds::frmHomeMeds() : frmPHEntry("frmHomeMeds", takeHomeEntryKind()) {}

void frmHomeMeds::build(QWidget *window)
{
    frmPHEntry::build(window);

    add(fraList, QStringLiteral("fraList"), window);
    fraList->setCaption(QStringLiteral("List of Requests"));
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(9.75);
    heading.setBold(true);
    fraList->setFont(heading);
    fraList->setCaptionColor(forms::vbColor(forms::SystemColor::Highlight), true);
    forms::placeTwips(fraList, 120, 5640, 11520, 3015);
    add(mshflexList, QStringLiteral("mshflexList"), fraList);
    mshflexList->setAccessibleName(QStringLiteral("Take-home requests"));
    mshflexList->setFont(QFont(QStringLiteral("Arial"), 9));
    forms::placeTwips(mshflexList, 60, 240, ListWidth, 2715);
    mshflexList->setSelectionMode(controls::flexSelectionByRow);
    mshflexList->DblClick = [this] { cmdOption_Click(); };
    // Cancelling waits until the nurse has been in the list.
    mshflexList->GotFocus = [this] { cmdOption->setEnabled(true); };

    add(Command1, QStringLiteral("Command1"), window);
    Command1->setCaption(QStringLiteral("&Refresh"));
    forms::placeTwips(Command1, 8505, 8700, 1530, 375);
    Command1->Click = [this] { Get_Charges(); };
    add(cmdOption, QStringLiteral("cmdOption"), window);
    cmdOption->setCaption(QStringLiteral("Cancel Charges"));
    forms::placeTwips(cmdOption, 10080, 8700, 1515, 375);
    cmdOption->Click = [this] { cmdOption_Click(); };
}

void frmHomeMeds::Form_Load()
{
    frmPHEntry::Form_Load();
    cmdOption->setEnabled(false);
    Get_Charges();
}

// The rows just sent now stand in the list; the grid starts afresh so that they are not sent again.
void frmHomeMeds::Sent()
{
    Reset_Grid();
    Get_Charges();
}

// The entry's item check read the pharmacy's pending requests; the list, the take-home requests. A
// take-home request pending now that the window had not seen was sent at another terminal meanwhile.
void frmHomeMeds::Recheck_Pending(const ChartToWrite &chart, const std::vector<NurseLogBookEntry> &entries)
{
    frmPHEntry::Recheck_Pending(chart, entries);
    recheckNoTakeHomeSentMeanwhile(chart, entries, m_pendingSeen);
}

void frmHomeMeds::Get_Charges()
{
    controls::FlexGrid &grid = *mshflexList;
    grid.setRedraw(false);
    grid.Clear();
    grid.setRows(2);
    grid.setFormatString(QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #"));
    grid.setCols(8);
    const int unit = ListWidth / 15;
    const int amount = HospitalInfo.IsShowAmount ? 2 * unit + 60 : 0;
    const int empty[] = {1, unit, ListWidth / 13, int(7.5 * unit + 0.5), ListWidth / 20, amount, 2 * unit + 160, 2000};
    for (int col = 0; col < 8; ++col)
        grid.setColWidth(col, empty[col]);

    // Read before the list: a request sent between the two reads counts as one the nurse has not seen.
    m_pendingSeen = pendingTakeHomeRequests(loadedChart().idNum);
    const db::Recordset rs = takeHomeRequests(loadedChart().hospNum, loadedChart().idNum, strStationID);
    if (rs.eof()) {
        grid.setEnabled(false);
        grid.setRows(2);
    } else {
        grid.setDataSource(rs);
        // Dept., item, description, quantity, amount, when, status, request number.
        const int bound[] = {1, 600, 900, 3300, 600, HospitalInfo.IsShowAmount ? 900 : 0, 1950, 1300, 1300};
        for (int col = 0; col < grid.Cols() && col < 9; ++col)
            grid.setColWidth(col, bound[col]);
        grid.setEnabled(true);
    }
    grid.setRedraw(true);
}

void frmHomeMeds::cmdOption_Click()
{
    const auto chart = chartToWrite(*this);
    if (!chart || workRightRefused(Work::RequestMedicines))
        return;
    controls::FlexGrid &grid = *mshflexList;
    const int row = grid.Row();
    if (row < grid.FixedRows())
        return;
    if (Trim(grid.TextMatrix(row, grid.Cols() - 2)) == QLatin1String("REVOKED")) {
        MsgBox(QStringLiteral("You can only revoke pending requests."), vbInformation, QStringLiteral("Notification"));
        return;
    }
    const QString requestNum = Trim(grid.TextMatrix(row, grid.Cols() - 1));
    try {
        if (!requestNum.isEmpty() && !Check_RequestRevoke(requestNum)
            && MsgBox(QStringLiteral("Are you sure you want to Cancel this request?"), vbYesNo + vbQuestion) == vbYes
            && ValidateWithRetry(QStringLiteral("Do you want to cancel the request(s)?"),
                                 QStringLiteral("Request(s) will not be cancelled! "), 1)) {
            Get_ServerDate();
            // The reason the dialog asks for has no column in the take-home requests: it is not kept.
            if (!revokeTakeHomeRequest(*chart, requestNum, Trim(strValidUserID), strStationID) && !Check_RequestRevoke(requestNum))
                MsgBox(QStringLiteral("Revoke transaction can not proceed. The request is no longer pending."), vbInformation,
                       QStringLiteral("Notification"));
        }
        Get_Charges();
    } catch (const ChangedMeanwhile &change) {
        if (tellChangedMeanwhile(change))
            Get_Charges();
        else
            Unload();
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Canceling Request  ") + e.description(), vbOKOnly);
    }
}

} // namespace caretide
