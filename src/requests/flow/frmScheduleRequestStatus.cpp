#include "requests/flow/frmScheduleRequestStatus.h"

#include "common/ChangedMeanwhile.h"
#include "components/WardLogon/SignOn.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "requests/flow/orschedule_data.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// The columns the window relies on; the others are the scheduling database's to choose.
constexpr int AdmissionColumn = 6;
constexpr int HospitalNumberColumn = 7;
constexpr int StatusColumn = 8;
constexpr int RequestNumberColumn = 9;

const QColor revokedColor(255, 0, 0);
const QColor confirmedColor(0, 0, 192);

// Whether a request's status closes it to a revoke, in any spelling.
bool isClosed(const QString &status)
{
    const QString s = Trim(status);
    return s.compare(QLatin1String("Confirmed"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("Revoked"), Qt::CaseInsensitive) == 0;
}

} // namespace

void frmScheduleRequestStatus::build(QWidget *window)
{
    setCaption(QStringLiteral("List of OR Schedule Requests"));
    setBorder(Border::FixedDialog);
    setClientSizeTwips(14805, 8175);
    centerOnScreen();

    add(fraPendingRequest, QStringLiteral("fraPendingRequest"), window);
    forms::placeTwips(fraPendingRequest, 120, 60, 14565, 7995);
    fraPendingRequest->setVisible(false);

    add(mshflexPending, QStringLiteral("mshflexPending"), fraPendingRequest);
    forms::placeTwips(mshflexPending, 120, 240, 14325, 6900);
    mshflexPending->setSelectionMode(controls::flexSelectionByRow);

    add(lblHint, QStringLiteral("lblHint"), fraPendingRequest);
    lblHint->setCaption(QStringLiteral("Click on the item to select request."));
    lblHint->setForeColor(forms::Colors::darkBlue());
    forms::placeTwips(lblHint, 120, 7335, 3600, 255);
    add(lblRecNo, QStringLiteral("lblRecNo"), fraPendingRequest);
    lblRecNo->setCaption(QStringLiteral("Rec. No."));
    forms::placeTwips(lblRecNo, 3960, 7335, 780, 255);
    add(lblRecNum, QStringLiteral("lblRecNum"), fraPendingRequest);
    lblRecNum->setBorder(true);
    forms::placeTwips(lblRecNum, 4740, 7290, 2100, 315);

    const char *captions[] = {"", "&Revoke", "&Close"};
    for (int i = 1; i <= 2; ++i) {
        addAt(cmdPending, i, QStringLiteral("cmdPending"), fraPendingRequest);
        controls::CommandButton *button = cmdPending[static_cast<size_t>(i)];
        button->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(button, 11520 + (i - 1) * 1440, 7245, 1320, 450);
        button->Click = [this, i] { cmdPending_Click(i); };
    }
    setCancelButton(cmdPending[2]);

    mshflexPending->Click = [this] { mshflexPending_Click(); };
    mshflexPending->EnterCell = [this] { mshflexPending_EnterCell(); };
}

void frmScheduleRequestStatus::Form_Load()
{
    controls::FlexGrid &grid = *mshflexPending;
    grid.Clear();
    grid.setCols(10);
    grid.setRows(2);
    const int widths[] = {1, 2500, 2500, 2500, 2500, 1800, 1000, 1000, 1000, 500};
    for (int c = 0; c < 10; ++c)
        grid.setColWidth(c, widths[c]);

    const db::Recordset requests = listORScheduleRequests(strStationID);
    if (!requests.eof()) {
        grid.setDataSource(requests);
        fraPendingRequest->setVisible(true);
    }

    const bool empty = grid.TextMatrix(1, 1).isEmpty();
    if (empty && grid.Rows() <= 2) {
        grid.setRows(2);
        grid.setEnabled(false);
    } else {
        grid.setEnabled(true);
    }
    if (!empty && grid.Rows() > 1) {
        mshflexPending_EnterCell();
        Paint_ScheduleRequests();
    }
    cmdPending[1]->setEnabled(false);
}

void frmScheduleRequestStatus::Paint_ScheduleRequests()
{
    controls::FlexGrid &grid = *mshflexPending;
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString status = grid.TextMatrix(r, StatusColumn).toUpper();
        const QColor color = status == QLatin1String("REVOKED") ? revokedColor
                             : status == QLatin1String("CONFIRMED") ? confirmedColor
                                                                    : QColor();
        if (!color.isValid())
            continue;
        for (int c = 0; c < grid.Cols(); ++c)
            grid.setCellForeColor(r, c, color);
    }
}

void frmScheduleRequestStatus::mshflexPending_EnterCell()
{
    lblRecNum->setCaption(QString::number(mshflexPending->Row()) + QStringLiteral("  out of  ") +
                          QString::number(mshflexPending->Rows() - 1));
}

void frmScheduleRequestStatus::mshflexPending_Click()
{
    cmdPending[1]->setEnabled(true);
}

void frmScheduleRequestStatus::cmdPending_Click(int Index)
{
    if (Index == 1)
        Revoke_ScheduleRequest();
    else if (Index == 2)
        Unload();
}

// The signed-on user revokes, and is recorded as the one who revoked: the operating room's list asks no
// right and no signature of its own.
void frmScheduleRequestStatus::Revoke_ScheduleRequest()
{
    controls::FlexGrid &grid = *mshflexPending;
    const int row = grid.Row();
    const QString status = Trim(grid.TextMatrix(row, StatusColumn));
    if (isClosed(status)) {
        MsgBox(status.compare(QLatin1String("Revoked"), Qt::CaseInsensitive) == 0
                   ? QStringLiteral("Can't Revoke this Request! It is already been REVOKED..")
                   : QStringLiteral("Can't Revoke this Request! It is already been CONFIRMED.."),
               vbExclamation, QStringLiteral("Notification!"));
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure you to revoke  this request?"), vbQuestion + vbYesNo, QStringLiteral("Notification!")) != vbYes)
        return;

    try {
        revokeORScheduleRequest(strStationID, grid.TextMatrix(row, AdmissionColumn), grid.TextMatrix(row, HospitalNumberColumn),
                                objSignOn->EmployeeCode, grid.TextMatrix(row, RequestNumberColumn));
        MsgBox(QStringLiteral("Data Successfully Revoked!"), vbExclamation, QStringLiteral("Notification!"));
    } catch (const ChangedMeanwhile &change) {
        tellChangedMeanwhile(change);
    }
    reopen();
}

} // namespace caretide
