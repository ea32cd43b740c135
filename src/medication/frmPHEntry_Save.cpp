// Sending the pharmacy request: every complete row becomes a pending request of the pharmacy in the nurse
// log book, and under the STAT bypass a bill-adjustment note of the supervisor's approval, all in one
// transaction.
#include "medication/frmPHEntry.h"

#include "charges/BillAdjustEntry.h"
#include "common/ChangedMeanwhile.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "medication/pharmacyrequest_data.h"
#include "medication/takehome_data.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "requests/entry/RequestValues.h"
#include "requests/flow/NurseLogBook.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/frmRequestingDoctor.h"
#include "start/modStart.h"

#include <vector>

namespace caretide {

namespace {

const QString RequestDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

struct RequestRow {
    QString code, description, dosage, quantity, amount, remarks, generic, stat;
};

} // namespace

bool frmPHEntry::HasCompleteRow() const
{
    for (int row = mshflexEntry->FixedRows(); row < mshflexEntry->Rows(); ++row)
        if (CompleteRow(row))
            return true;
    return false;
}

void frmPHEntry::Save_Requests()
{
    const auto chart = chartToWrite(*this);
    if (!chart || workRightRefused(Kind.work))
        return;
    // Nothing is asked of the nurse, and nothing written, for a grid without a request to send.
    if (!HasCompleteRow()) {
        MsgBox(Kind.emptyGrid.text, Kind.emptyGrid.style, Kind.emptyGrid.title);
        Editor.EnterCell();
        return;
    }
    if (!ValidateWithRetry(Kind.question, Kind.refusal)) {
        Unload();
        return;
    }
    // The doctor is asked before the transaction begins, so that no lock waits on the nurse.
    frmRequestingDoctor::instance().ShowModal();
    if (Send_Requests(*chart))
        Sent();
}

void frmPHEntry::Sent()
{
    Unload();
}

void frmPHEntry::Recheck_Pending(const ChartToWrite &chart, const std::vector<NurseLogBookEntry> &entries)
{
    recheckNonePending(chart, entries);
}

bool frmPHEntry::Send_Requests(const ChartToWrite &chart)
{
    controls::FlexGrid &grid = *mshflexEntry;
    std::vector<RequestRow> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (!CompleteRow(row))
            continue; // a row lacking its code, dosage, quantity or amount is not a request
        rows.push_back({grid.TextMatrix(row, CodeCol), grid.TextMatrix(row, DescriptionCol), grid.TextMatrix(row, DosageCol),
                        grid.TextMatrix(row, QuantityCol), grid.TextMatrix(row, AmountCol), grid.TextMatrix(row, RemarksCol),
                        Kind.genericCol < 0 ? QStringLiteral("0") : Trim(grid.TextMatrix(row, Kind.genericCol)),
                        grid.TextMatrix(row, Kind.statCol)});
    }
    const QString idNum = Trim(chart.idNum());
    const QString userID = Trim(strValidUserID);
    try {
        db::Transaction send(sharedConnection());
        lockAdmission(chart);
        Get_ServerDate();
        const QString requestDate = FormatDate(dtServerDate, RequestDateFormat);
        const auto entryOf = [&](const RequestRow &r) {
            NurseLogBookEntry entry;
            entry.ItemID = r.code;
            entry.Amount = r.amount;
            entry.Quantity = r.quantity;
            entry.Dosage = r.dosage;
            entry.SectionID = QStringLiteral(" ");
            entry.RequestDate = requestDate;
            entry.RevenueID = Kind.department;
            entry.DoctorID = strReqDoctorCode;
            entry.UserID = userID;
            entry.Remarks = r.remarks;
            entry.Description = r.description;
            entry.StationID = strStationID;
            entry.Stat = r.stat;
            entry.Generic = r.generic;
            entry.DoctorName = strReqDoctorName;
            return entry;
        };
        // Checked again for every row before any is written: the same generic may stand on two rows.
        std::vector<NurseLogBookEntry> entries;
        for (const RequestRow &r : rows)
            entries.push_back(entryOf(r));
        Recheck_Pending(chart, entries);
        for (const RequestRow &r : rows) {
            const NurseLogBookEntry entry = entryOf(r);
            if (Kind.send == MedicineEntryKind::Send::HomeMeds) {
                appendTakeHomeRequest(chart, entry);
                continue;
            }
            appendItemRequest(chart, entry);

            if (blnCashBasisBypass) {
                // A number that cannot be read back leaves the note without its reference; the request stands.
                const QString requestNum = sentRequestNum(idNum, Kind.department, Trim(r.code), userID, strStationID);
                BillAdjustEntry note;
                note.RevenueID = Kind.department;
                note.ItemID = Trim(r.code);
                note.Amount = Money::fromDouble(Val(Trim(r.amount)));
                note.SupervisorID = Trim(strSupervisorID);
                note.Quantity = Val(Trim(r.quantity));
                note.Refnum = requestNum;
                note.Remarks = Trim(strCancelReason) + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.");
                appendBillAdjustment(chart, note);
            }
        }
        send.commit();
    } catch (const ChangedMeanwhile &change) {
        // The rows stay in the grid as entered.
        if (tellChangedMeanwhile(change))
            Reload_AfterChange();
        else
            Unload();
        return false;
    } catch (const Error &e) {
        MsgBox(Kind.saveError + e.description(), vbOKOnly);
        return false;
    }
    return true;
}

} // namespace caretide
