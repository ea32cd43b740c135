// Sending the orders list to the departments, and the laboratory request form of a send.
//
// A send is one transaction: the log-book rows, the laboratory work rows, the supervisors' bill notes
// and the direct charging reach the database together or not at all, so that a failure midway leaves
// every order in the grid to be sent again instead of losing the rows after the failing one. Before it
// writes, it checks again that no order is pending already (another terminal may have sent it since it
// was ticked), so that nothing is requested and charged twice. The work tables keyed by the user are
// emptied and filled inside that transaction, so that two terminals signed on as one user never read
// each other's rows. The laboratory request form is shown after the commit, so that no lock is held
// while the nurse reads it.
#include "mainwindow/frmFinal.h"

#include "charges/BillAdjustEntry.h"
#include "common/ChangedMeanwhile.h"
#include "components/ChartFinder/Finder.h"
#include "mainwindow/GatedWork.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/compat/Money.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/frmAudio.h"
#include "requests/entry/frmCTfile.h"
#include "requests/entry/frmNuclear.h"
#include "requests/entry/frmPTFile.h"
#include "requests/entry/frmRTfile.h"
#include "requests/flow/LabRequestForm.h"
#include "requests/flow/NurseLogBook.h"
#include "requests/flow/sendorders_data.h"
#include "start/HospitalInfo.h"
#include "start/SharedLookups.h"
#include "start/Validation.h"
#include "start/frmRequestingDoctor.h"
#include "start/modStart.h"

#include <vector>

namespace caretide {

namespace {

const QString Notification = QStringLiteral("Notification!");
const QString RequestDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// The pick lists that show the orders' state; unloaded so that they show fresh lists when next opened.
// The heart-station and neurology lists stay loaded.
void unloadPickLists()
{
    frmPTFile::instance().Unload();
    frmCTfile::instance().Unload();
    frmRTfile::instance().Unload();
    frmAudio::instance().Unload();
    frmNuclear::instance().Unload();
}

int flag(const QString &cell)
{
    return Trim(cell).isEmpty() ? 0 : static_cast<int>(Val(Trim(cell)));
}

NurseLogBookEntry logBookEntry(const OrderRow &row, const QString &requestDate)
{
    NurseLogBookEntry entry;
    entry.ItemID = Trim(row.code);
    entry.Amount = Trim(row.amount);
    entry.Quantity = Trim(row.qty);
    entry.SectionID = Trim(row.section);
    entry.RequestDate = requestDate;
    entry.RevenueID = Trim(row.dept);
    entry.DoctorID = strReqDoctorCode;
    entry.UserID = strValidUserID;
    entry.Remarks = Trim(row.remarks);
    entry.Description = Trim(row.description);
    entry.StationID = strStationID;
    entry.Stat = Trim(row.stat);
    entry.Specimen = Trim(row.specimen);
    entry.TransplantID = Trim(strTransplantID);
    entry.DialysisID = Trim(strDialysisID);
    entry.AMPickUp = flag(row.amPickUp);
    entry.DoctorName = strReqDoctorName;
    entry.Portable = flag(row.portable);
    entry.Reason = Trim(row.reason);
    entry.DoctorText = Trim(row.doctorText);
    entry.OnCall = Trim(row.onCall);
    return entry;
}

// The admission a send is for, as its lock holds it: in the room the chart shows (the room check, held
// to the commit). The orders the nurse left unsent when she discharged the patient from this chart are
// sent all the same by the discharge's chart reset: for them a discharge made here passes.
AdmissionToWrite sentFor(const ChartToWrite &chart)
{
    const AdmissionToWrite admission = AdmissionToWrite(chart).inTheRoomShown();
    return chart.dischargedHere() ? admission.evenIfDischarged() : admission;
}

} // namespace

bool frmFinal::cmdSave_Click()
{
    const auto chart = chartToWrite(*this);
    if (!chart)
        return true; // no chart: the orders are no one's, and go with the way out's reset
    if (workRightRefused(Work::SendRequests))
        return false; // nothing sent: the orders stay for a nurse who may send them
    if (mshflexOrders->TextMatrix(1, OrderRow::Dept).isEmpty()) {
        MsgBox(QStringLiteral("No data to save! Please enter your requests."), vbInformation, Notification);
        return true;
    }
    if (HospitalInfo.Clientname == QLatin1String("TJQW") && admittingDiagnosis(loadedChart().idNum).isEmpty()) {
        MsgBox(QStringLiteral("Can't save a blank admitting diagnosis"), vbCritical, QStringLiteral("Information"));
        return true;
    }
    Check_PatientRoom();
    if (blnPatientMoved) {
        unloadPickLists();
        Form_Initialize();
        CountRequests();
        return true;
    }
    frmRequestingDoctor::instance().ShowModal();
    if (!ValidateWithRetry(QStringLiteral("Do you want to save and send the request(s)?"),
                           QStringLiteral("Entered request(s) will not be save! "))) {
        Get_CanPenProc();
        unloadPickLists();
        blnSkipPatientList = true;
        Form_Initialize();
        cmdSave->setEnabled(true);
        CountRequests();
        return true;
    }
    cmdSave->setEnabled(false);
    const bool sent = Save_Orders(*chart);
    Get_CanPenProc();
    if (sent) {
        unloadPickLists();
        blnSkipPatientList = true;
        Form_Initialize();
    }
    cmdSave->setEnabled(true);
    CountRequests();
    return sent;
}

void frmFinal::Check_PatientRoom()
{
    blnPatientMoved = false;
    if (const std::optional<PatientPlace> place = patientMovedFrom(loadedChart().idNum, loadedChart().hospNum, txtRoom->Text())) {
        MsgBox(QStringLiteral("Patient is transfered to room ") + place->RoomID + QStringLiteral("  -") + place->StationID);
        blnPatientMoved = true;
    }
}

bool frmFinal::Save_Orders(const ChartToWrite &chart)
{
    // This send's own laboratory charging: its form names no other send's slip, and none when it charged
    // nothing.
    QString labRequest;
    QString labReference;
    bool labCharged = false;
    std::optional<LabFormLines> form;
    try {
        Get_ServerDate();
        Load_HospitalInfo();
        const QString requestDate = FormatDate(dtServerDate, RequestDateFormat);
        std::vector<OrderRow> rows;
        for (int r = 1; r < mshflexOrders->Rows(); ++r)
            rows.push_back(readOrderRow(*mshflexOrders, r));
        const QString idNum = Trim(chart.idNum());

        db::Transaction send(sharedConnection());
        lockAdmission(sentFor(chart));
        std::vector<NurseLogBookEntry> entries;
        for (const OrderRow &row : rows)
            entries.push_back(logBookEntry(row, requestDate));
        recheckNonePending(chart, entries);
        clearSendWorkTables(strValidUserID);
        bool laboratory = false;
        QStringList charged; // the departments of the send that may be charged directly
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const OrderRow &row = rows[i];
            const QString dept = Trim(row.dept);
            appendNurseLogBook(chart, entries[i]);
            if (dept == QLatin1String("LB")) {
                saveStatRequest(Trim(row.code), Trim(row.specimen), Trim(row.section), strValidUserID, Trim(row.stat),
                                strStationID, requestDate);
                laboratory = true;
            }
            if (!charged.contains(dept)
                && (dept == QLatin1String("XR") || dept == QLatin1String("US") || dept == QLatin1String("CT") || dept == QLatin1String("HS")))
                charged.push_back(dept);
            // Only a row entered under a supervisor's STAT bypass carries an approval, and it is noted.
            if (const QString supervisor = Trim(row.supervisor); !supervisor.isEmpty()) {
                BillAdjustEntry note;
                note.RevenueID = dept;
                note.ItemID = Trim(row.code);
                note.Amount = Money::fromDouble(Val(Trim(row.amount)));
                note.SupervisorID = supervisor;
                note.Quantity = 1; // the note stands for the request, whatever its quantity
                note.Refnum = Trim(pendingRequestNum(idNum, dept, Trim(row.code)));
                note.Remarks = Trim(row.supervisorReason) + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.");
                appendBillAdjustment(chart, note);
            }
        }
        if (HospitalInfo.IsLBDirectCharging && laboratory) {
            labRequest = labRequestNum(loadedChart().idNum, strValidUserID);
            printToWard(requestDate, strStationID);
            labNurseCharging(chart);
            labReference = labReferenceNum(loadedChart().idNum, strValidUserID, labRequest);
            labCharged = true;
        }
        const std::pair<const char *, bool> departments[] = {{"XR", HospitalInfo.IsXRDirectCharging},
                                                              {"US", HospitalInfo.IsUSDirectCharging},
                                                              {"CT", HospitalInfo.IsCTDirectCharging},
                                                              {"HS", HospitalInfo.IsHSDirectCharging}};
        for (const auto &[dept, on] : departments)
            if (on && charged.contains(QLatin1String(dept)))
                departmentCharging(QLatin1String(dept), chart, Trim(strValidUserID));
        if (laboratory)
            form = Save_LabRequestForm(requestDate, labReference);
        send.commit();
        if (labCharged) {
            strLabRequestNum = labRequest;
            strLabReferenceNum = labReference;
            strLabChargedIDNum = chart.idNum();
        }
    } catch (const ChangedMeanwhile &change) {
        // The orders stay in the list; the request lists, reloaded by the caller, show the pending one.
        tellChangedMeanwhile(change);
        return false;
    } catch (const Error &e) {
        MsgBox(QStringLiteral("Error While Saving Request  ") + e.description()
               + QStringLiteral("\r\nNothing was sent; the requests stay in the list."));
        return false;
    }
    // The requests went out with the commit: a form that fails now must not read as a failed send, or
    // the nurse sends them again. Its lines are saved, so it can be shown again at once.
    while (form) {
        try {
            Print_LabRequest(strValidUserID, form->section, form->stat, form->reference);
            form.reset();
        } catch (const Error &e) {
            if (MsgBox(QStringLiteral("The request(s) were sent; do not send them again.\r\n"
                                      "Only the laboratory request form could not be shown: ")
                           + e.description() + QStringLiteral("\r\nDo you want to show the form again?"),
                       vbYesNo + vbExclamation)
                != vbYes)
                form.reset();
        }
    }
    return true;
}

std::optional<frmFinal::LabFormLines> frmFinal::Save_LabRequestForm(const QString &RequestDate, const QString &ReferenceNum)
{
    setTransplantDialysisTexts(strTransplantID, strDialysisID);
    db::Recordset rows = labStatRequests(Trim(loadedChart().idNum), Trim(strValidUserID), Trim(ReferenceNum));
    if (rows.eof())
        return std::nullopt;
    cleanUpLabRequestForm(strValidUserID);
    const QString account = Trim(objChartFinder->PatientMaster().Account().AccountNumber);
    const auto field = [&rows](const char *name) { return textOf(rows.value(QLatin1String(name))); };
    LabFormLines form;
    form.reference = ReferenceNum;
    for (; !rows.eof(); rows.moveNext()) {
        // A Null column reads as empty: one odd line must not stop the whole send.
        LabRequestFormEntry line;
        line.ExamID = field("ExamID");
        line.SpecimenID = field("SpecimenID");
        line.UserID = strValidUserID;
        line.SectionID = field("SectionID");
        line.RequestedBy = strValidUserID;
        line.Priority = field("Stat") == QLatin1String("Y") ? QStringLiteral("STAT") : QStringLiteral("ROUTINE");
        line.AccountNum = account;
        line.RequestNum = field("RequestNum");
        line.DoctorID = strReqDoctorCode;
        line.RequestDate = RequestDate;
        line.EncodedBy = strValidUserID;
        saveLabRequestFormLine(line);
        form.section = line.SectionID;
        form.stat = form.stat || line.Priority == QLatin1String("STAT");
    }
    return form;
}

// The form says STAT when one of its lines is: a routine form never prints "STAT" because the last
// request-details dialog was confirmed with it.
void frmFinal::Print_LabRequest(const QString &UserID, const QString &Section, bool Stat, const QString &ReferenceNum)
{
    showLabRequestForm(*this, QStringLiteral("LabRequestForm.RPT"), QStringLiteral("LABORATORY REQUEST FORM"),
                       {ReferenceNum, Stat, strReqDoctorName, UserID, Section});
}

bool frmFinal::Check_LabOrderExists(const QString &ExamCode) const
{
    for (int r = 1; r < mshflexOrders->Rows(); ++r)
        if (Trim(mshflexOrders->TextMatrix(r, OrderRow::Code)) == Trim(ExamCode)
            && Trim(mshflexOrders->TextMatrix(r, OrderRow::Dept)) == QLatin1String("LB"))
            return true;
    return false;
}

} // namespace caretide
