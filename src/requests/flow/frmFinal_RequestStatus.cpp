// The "Nurses Activity Request" tab: how the admission's requests to the departments stand, and the
// cancel of a request that no department has processed yet.
#include "mainwindow/frmFinal.h"

#include "common/ChangedMeanwhile.h"
#include "common/CheckedRevoke.h"
#include "components/WardTasks/TaskOrders.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "requests/flow/requeststatus_data.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");

// The request lists' headers, columns 1 to 11; the pending list adds the request number in column 12.
const char *const RequestHeaders[] = {"ITEM DESCRIPTION", "QTY", "DEPT", "REQUEST DATE/TIME", "Code", "REQUESTED BY",
                                      "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "REMARKS"};
// The fields of the processed and with-results lists, in the order of the headers.
const char *const RequestFields[] = {"ITEM DESCRIPTION", "QTY", "DEPT", "Request Date/Time", "Code", "REQUESTED BY",
                                     "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "Remarks"};
constexpr int RequestColumns = 12;
constexpr int PendingColumns = 13;

// A cleared request list with its headers and widths; the widths follow the grid's own width.
void layOutRequestList(controls::FlexGrid &grid, int cols)
{
    grid.Clear();
    grid.setRows(2);
    grid.setCols(cols);
    const int width = forms::pixelsToTwips(grid.width());
    const auto share = [width](int parts) { return static_cast<int>(std::lround(static_cast<double>(width) / parts)); };
    grid.setColWidth(0, 1);
    const int first = grid.ColWidth(0);
    const int widths[] = {first + 3000, share(13), share(13), first + 2000, share(13) + 200, share(5),
                          first + 2000, share(5),  first + 2000, share(5), first + 3000};
    for (int c = 1; c < RequestColumns; ++c) {
        grid.setColWidth(c, widths[c - 1]);
        grid.setTextMatrix(0, c, QLatin1String(RequestHeaders[c - 1]));
    }
    if (cols > RequestColumns)
        grid.setColWidth(RequestColumns, 1000);
}

// A list without requests: the short layout, one empty row, nothing to choose.
void showNoRequests(controls::FlexGrid &grid)
{
    grid.setFormatString(QStringLiteral(" |<ITEM DESCRIPTION") + QString(37, u' ') + QStringLiteral("|QTY|DEPT|<DATE/TIME")
                         + QString(21, u' ') + QStringLiteral("|<Code"));
    grid.setRows(2);
    grid.setEnabled(false);
}

// Writes the processed or with-results requests one per row, moving the loading meter as it goes. A
// list that an earlier load found empty is enabled again once it has rows.
void fillRequestList(controls::FlexGrid &grid, controls::ProgressBar &meter, const QString &idNum, const QString &kind)
{
    db::Recordset rs = objTaskOrders->GetRequests(sharedConnection().connectionString(), idNum, kind);
    if (rs.eof()) {
        showNoRequests(grid);
        return;
    }
    int fields[RequestColumns - 1];
    for (int f = 0; f < RequestColumns - 1; ++f)
        fields[f] = rs.fieldIndex(QLatin1String(RequestFields[f]));
    const int count = rs.recordCount();
    for (int r = 0; r < count; ++r) {
        meter.setValue(static_cast<int>((r + 1) * 100LL / count));
        if (!grid.TextMatrix(1, 1).isEmpty())
            grid.setRows(grid.Rows() + 1);
        const int row = grid.Rows() - 1;
        for (int f = 0; f < RequestColumns - 1; ++f)
            grid.setTextMatrix(row, f + 1, fields[f] < 0 ? QString() : textOf(rs.at(r, fields[f])));
    }
    grid.setEnabled(true);
}

} // namespace

void frmFinal::buildActivityTab(QWidget *page)
{
    const struct {
        int index;
        const char *title;
        int left, top;
    } lists[] = {{0, "List of Processed Requests", 120, 90}, {1, "List of Pending Requests", 6300, 90},
                 {2, "List of Exams with Results", 120, 3000}};
    for (const auto &l : lists) {
        addLabel(page, QLatin1String(l.title), l.left, l.top, 6000);
        addAt(mshflexProcessed, l.index, QStringLiteral("mshflexProcessed"), page);
        forms::placeTwips(mshflexProcessed[static_cast<size_t>(l.index)], l.left, l.top + 270, 6060, 2520);
        mshflexProcessed[static_cast<size_t>(l.index)]->setSelectionMode(controls::flexSelectionByRow);
        mshflexProcessed[static_cast<size_t>(l.index)]->DblClick = [this, index = l.index] { mshflexProcessed_DblClick(index); };
    }

    auto *assessments = new controls::Frame(page);
    assessments->setCaption(QStringLiteral("List of Assessment Entered"));
    forms::placeTwips(assessments, 120, 5910, 6060, 2460);
    add(mshflexList, QStringLiteral("mshflexList"), assessments);
    forms::placeTwips(mshflexList, 90, 300, 5880, 1680);
    add(txtMessage, QStringLiteral("txtMessage"), assessments);
    txtMessage->setLocked(true);
    forms::placeTwips(txtMessage, 90, 2040, 5880, 330);

    add(cmdViewSOP, QStringLiteral("cmdViewSOP"), page);
    cmdViewSOP->setCaption(QStringLiteral("View SOP"));
    forms::placeTwips(cmdViewSOP, 8100, 7950, 1320, 420);
    cmdViewSOP->Click = [this] { cmdViewSOP_Click(); };
    const char *buttons[] = {"Refresh", "&Close"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdView, i, QStringLiteral("cmdView"), page);
        cmdView[static_cast<size_t>(i)]->setCaption(QLatin1String(buttons[i]));
        forms::placeTwips(cmdView[static_cast<size_t>(i)], 9540 + i * 1440, 7950, 1320, 420);
    }
    cmdView[0]->Click = [this] { cmdView_Click(0); };
    cmdView[1]->Click = [this] { cmdView_Click(1); };
}



void frmFinal::Get_CanPenProc()
{
    layOutRequestList(*mshflexProcessed[0], RequestColumns);
    layOutRequestList(*mshflexProcessed[1], PendingColumns);
    layOutRequestList(*mshflexProcessed[2], RequestColumns);
    const QString idNum = loadedChart().idNum;
    Reload_PendingList();
    fillRequestList(*mshflexProcessed[0], *ProgressBarMeter, idNum, QStringLiteral("1"));
    fillRequestList(*mshflexProcessed[2], *ProgressBarMeter, idNum, QStringLiteral("3"));

    controls::FlexGrid &assessments = *mshflexList;
    assessments.Clear();
    assessments.setRows(2);
    assessments.setCols(12);
    const int widths[] = {1, 0, 0, 1000, 0, HospitalInfo.IsShowAmount ? 3000 : 0, 0, 0, 2500, 1000, 0, 1000};
    for (int c = 0; c < 12; ++c)
        assessments.setColWidth(c, widths[c]);
    const db::Recordset rs = clinicalAssessmentStatus(idNum);
    assessments.setDataSource(rs);
    txtMessage->setText(QStringLiteral("No Assessment Entered"));
    txtMessage->setVisible(rs.eof());
    if (!rs.eof())
        assessments.setRow(1);
}

void frmFinal::Reload_PendingRequests()
{
    layOutRequestList(*mshflexProcessed[1], PendingColumns);
    Reload_PendingList();
}

// The pending list is bound as the component gives it: the request number is its last field.
void frmFinal::Reload_PendingList()
{
    controls::FlexGrid &grid = *mshflexProcessed[1];
    const db::Recordset rs = objTaskOrders->GetRequests(sharedConnection().connectionString(), loadedChart().idNum, QStringLiteral("2"));
    if (rs.eof()) {
        grid.setRows(2);
        grid.setEnabled(false);
        return;
    }
    grid.setDataSource(rs);
    grid.setEnabled(true);
}

void frmFinal::cmdView_Click(int Index)
{
    if (Index == 1) {
        Close_Chart();
        return;
    }
    try {
        Get_CanPenProc();
    } catch (const Error &e) {
        MsgBox(e.description() + QStringLiteral(" Please notify EDP department."), vbOKOnly);
    }
}

// A double-click on the pending list cancels the request of that row. The department may process the
// request between the check and the revoke: the cancel reads its status again, locked, before it revokes,
// and the nurse is told who was quicker.
void frmFinal::mshflexProcessed_DblClick(int Index)
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return;
    if (workRefused(Work::CancelRequest))
        return;
    try {
        if (Index == 1) {
            controls::FlexGrid &grid = *mshflexProcessed[1];
            const QString requestNum = Trim(grid.TextMatrix(grid.Row(), grid.Cols() - 1));
            if (!requestNum.isEmpty() && !Check_RequestRevoke(requestNum)
                && MsgBox(QStringLiteral("Are you sure you want to Cancel this request?"), vbYesNo + vbQuestion) == vbYes
                && ValidateWithRetry(QStringLiteral("Do you want to save and send the request(s)?"),
                                     QStringLiteral("Entered request(s) will not be save! "))) {
                Get_ServerDate();
                CheckedRevoke<std::optional<QString>> steps;
                steps.read = [&] { return lockedRequestStatus(requestNum); };
                steps.refuse = [](const std::optional<QString> &status) {
                    if (!status || !status->isEmpty())
                        throw ChangedMeanwhile(QStringLiteral("Revoke transaction can not proceed. The request is no longer pending."));
                };
                steps.revoke = [&] { revokeRequest(requestNum, strValidUserID); };
                steps.unchanged = QStringLiteral("The request was not cancelled: the department's records still show it pending.");
                try {
                    checkedRevoke(*chart, steps);
                } catch (const ChangedMeanwhile &change) {
                    // The admission itself changed: the chart goes back to the patient list.
                    if (!change.admissionLeft().isEmpty()) {
                        tellChangedMeanwhile(change);
                        return;
                    }
                    // Another terminal was quicker: the check, run again, says who and when.
                    if (!Check_RequestRevoke(requestNum))
                        MsgBox(change.message(), vbInformation, Notification);
                }
            }
        }
        Get_CanPenProc();
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Canceling Request  ") + e.description(), vbOKOnly);
    }
}

} // namespace caretide
