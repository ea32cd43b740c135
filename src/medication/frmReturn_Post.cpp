/*
 * Posts the medicines a patient hands back, from the lines entered on the return window.
 * "&Returned" validates the user, asks for a supervisor when needed, offers to go back to picked
 * lines with no quantity, and copies the complete lines into the hidden posting list
 * (FillReturnList). PostReturns builds one ReturnPosting from that list, and WriteReturn writes
 * it, puts the returned credit-memo number on label 5 and sets m_posted; the slip and the reload
 * follow. The hidden older save builds its posting straight from the entry grid instead. m_posted
 * stops a second write within one load.
 */
#include "common/ChangedMeanwhile.h"
#include "components/DispenseLog/DispensedItems.h"
#include "components/MedData/MedItem.h"
#include "components/WardLogon/SignOn.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "medication/frmReturn.h"
#include "medication/returns_data.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// Caption of every message box here; NotSaved is the text the validation dialogs show when they
// are cancelled.
const QString Notification = QStringLiteral("Notification!");
const QString NotSaved = QStringLiteral("Selected transaction(s) will not be saved! ");

} // namespace

// "&Returned": validation with the reason, the supervisor when the hospital asks for one, the line
// check, the posting, the slip and the reload.
void frmReturn::cmdPrintSave_Click()
{
    // Nothing happens without a chart to write to or when the RequestMedicines work right is
    // refused.
    const auto chart = chartToWrite(*this);
    if (!chart || workRightRefused(Work::RequestMedicines))
        return;
    if (!ValidateWithRetry(QStringLiteral("Are you sure you want to return this medicine(s)?"), NotSaved, 1))
        return;
    // The supervisor dialog hands back its own name and "Allowed " as the reason: the return keeps the
    // user who validated it and the reason that user typed.
    const QString userID = strValidUserID;
    const QString userName = strValidUserName;
    const QString reason = strCancelReason;
    if (!SupervisorWhenRequired(NotSaved, QStringLiteral("Are you sure you want to save/continue this transaction(s)?")))
        return;
    // Put back because PostReturns reads these globals; strSupervisorID is left as the supervisor
    // step set it.
    strValidUserID = userID;
    strValidUserName = userName;
    strCancelReason = reason;

    // Disabled before the check so a second click cannot post twice; the Yes answer below hands
    // the buttons back to SetButtons.
    cmdPrintSave->setEnabled(false);
    controls::FlexGrid &grid = *flexMSEntry;
    // A line counts as picked when columns 0 to 3 (charge slip, code, description, issued) are all
    // filled. A picked line that is not complete, say with 0 returned, gets the question.
    // Answering No moves on, and that line stays out of the posting because FillReturnList takes
    // complete lines only.
    for (int r = 1; r <= Lines; ++r) {
        bool picked = true;
        for (int c = ChargeSlipCol; c <= IssuedCol; ++c)
            picked = picked && !grid.TextMatrix(r, c).isEmpty();
        if (!picked || Check_Complete_Row(r))
            continue;
        if (MsgBox(QStringLiteral("Row ") + u' ' + QString::number(r) +
                       QStringLiteral(" can't be save! Please enter the quantity to be returned. Do you want to enter the quantity now?"),
                   vbYesNo + vbCritical, Notification) == vbYes) {
            grid.SetFocus();
            SetButtons();
            return;
        }
    }

    FillReturnList();
    if (!PostReturns(*chart))
        return;

    // The slip's values, in order: name (label 2), admission, room (4), hospital number (0), the
    // fixed "INITIAL", user name and ID, credit memo (label 5, now the number WriteReturn set),
    // company, address and reason.
    Open_Report(programFolder() + QStringLiteral("\\Reports\\CMSlip.rpt"),
                {Trim(label(2)), Trim(PatientID), Trim(label(4)), Trim(label(0)), QStringLiteral("INITIAL"), Trim(userName),
                 Trim(userID), Trim(label(5)), HospitalInfo.Company, HospitalInfo.Address1, Trim(reason)});
    Show_Report(false, QStringLiteral("Reprint Credit Memo Slip"), false);
    reopen();
}

void frmReturn::FillReturnList()
{
    ResetPostingList();
    controls::FlexGrid &list = *mshflexReturnDrugs;
    for (int r = 1; r <= Lines; ++r) {
        if (!Check_Complete_Row(r))
            continue;
        int line = 1;
        if (!list.TextMatrix(1, 0).isEmpty()) {
            list.setRows(list.Rows() + 1);
            line = list.Rows() - 1;
        }
        for (int c = 0; c < 7; ++c)
            list.setTextMatrix(line, c, flexMSEntry->TextMatrix(r, c));
    }
}

bool frmReturn::PostReturns(const ChartToWrite &chart)
{
    // A return already written in this load is reported as done without writing it again.
    if (m_posted)
        return true;
    cmdPrintSave->setEnabled(false);
    // Doctor from label 3 and room from label 4, with the validating user, the supervisor, the
    // typed reason and the station.
    ReturnPosting posting{Trim(label(3)), Trim(label(4)), strValidUserID, Trim(strSupervisorID), Trim(strCancelReason), strStationID, {}};
    const controls::FlexGrid &list = *mshflexReturnDrugs;
    for (int r = 1; r < list.Rows(); ++r) {
        if (Trim(list.TextMatrix(r, 0)).isEmpty())
            continue; // the list's first line stays even when no line was complete
        // Issued and returned go through Val, and the amount column (6) becomes Money.
        posting.Lines.push_back({list.TextMatrix(r, 0), list.TextMatrix(r, 1), list.TextMatrix(r, 2), Val(list.TextMatrix(r, 3)),
                                 Val(list.TextMatrix(r, 4)), Money::fromDouble(Val(list.TextMatrix(r, 6)))});
    }
    return WriteReturn(chart, posting);
}

bool frmReturn::WriteReturn(const ChartToWrite &chart, ReturnPosting &posting)
{
    try {
        // Written under the current credit-memo label; the number that comes back replaces it.
        const QString number = postReturn(chart, posting, label(5), objMedItem->Drug(), *objDispensedItems);
        // The slip and the reload read the number the lines went out under.
        lblPatInfo[5]->setCaption(u' ' + number);
    } catch (const ChangedMeanwhile &change) {
        // tellChangedMeanwhile decides whether the window stays with its buttons back or closes.
        if (tellChangedMeanwhile(change))
            SetButtons();
        else
            Unload();
        return false;
    } catch (const Error &e) {
        // m_posted stays false here, so a later click can post the same lines again.
        MsgBox(QStringLiteral("Error While Posting Returned Medicines  ") + e.description() +
                   QStringLiteral("\r\nNothing was posted; the lines are kept."),
               vbOKOnly, Notification);
        SetButtons();
        return false;
    }
    // Set only after a write that succeeded.
    m_posted = true;
    return true;
}

// The older save behind the hidden "&Save": the complete lines as they stand, under the signed-on user,
// on the stock card and the pharmacy's record only.
void frmReturn::cmdSave_Click()
{
    const auto chart = chartToWrite(*this);
    if (!chart || workRightRefused(Work::RequestMedicines))
        return;
    // Reads the entry grid itself, without the posting list, the supervisor or a reason. It marks
    // the posting incomplete, ignores WriteReturn's result and prints no slip.
    if (m_posted)
        return;
    cmdPrintSave->setEnabled(false);
    const QString user = objSignOn->EmployeeCode;
    ReturnPosting posting{Trim(label(3)), Trim(label(4)), user, QString(), QString(), strStationID, {}};
    posting.Complete = false;
    for (int r = 1; r <= Lines; ++r) {
        if (!CanSaveRow(r))
            continue;
        posting.Lines.push_back({flexMSEntry->TextMatrix(r, 0), flexMSEntry->TextMatrix(r, 1), flexMSEntry->TextMatrix(r, 2),
                                 Val(flexMSEntry->TextMatrix(r, 3)), Val(flexMSEntry->TextMatrix(r, 4)),
                                 Money::fromDouble(Val(flexMSEntry->TextMatrix(r, 6)))});
    }
    WriteReturn(*chart, posting);
}

} // namespace caretide
