#include "common/ChangedMeanwhile.h"

#include "mainwindow/ChartState.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// The admission is no longer the one the window showed: nothing is written for it, and its chart is left.
class AdmissionChanged : public ChangedMeanwhile {
public:
    static AdmissionChanged left(const QString &idNum, const QString &reason)
    {
        return AdmissionChanged(QStringLiteral("Nothing was written for admission %1: ").arg(Trim(idNum)) + reason, Trim(idNum));
    }
    // In the room check's words, which the nurse knows from the send.
    static AdmissionChanged moved(const QString &idNum, const QString &room, const QString &station)
    {
        return AdmissionChanged(QStringLiteral("Patient is transfered to room ") + room + QStringLiteral("  -") + station
                                    + QStringLiteral("\r\nNothing was written; choose the patient again in the Patient List."),
                                Trim(idNum));
    }

private:
    AdmissionChanged(QString what, QString admissionLeft) : ChangedMeanwhile(std::move(what), std::move(admissionLeft)) {}
};

bool sameText(const QString &a, const QString &b)
{
    return Trim(a).compare(Trim(b), Qt::CaseInsensitive) == 0;
}

const QString ChooseAgain = QStringLiteral("Choose the patient again in the Patient List.");

} // namespace

ChangedMeanwhile::ChangedMeanwhile(QString what) : m_what(std::move(what)) {}

bool tellChangedMeanwhile(const ChangedMeanwhile &change)
{
    if (!change.admissionLeft().isEmpty()) {
        MsgBox(change.message(), vbExclamation, QStringLiteral("Notification!"));
        const bool chartLeft = sameText(change.admissionLeft(), loadedChart().idNum);
        leaveChangedChart(change.admissionLeft());
        return !chartLeft;
    }
    MsgBox(change.message() + QStringLiteral("\r\nNothing was written; the window shows what is true now."),
           vbExclamation, QStringLiteral("Notification!"));
    return true;
}

void tellChangedMeanwhile(forms::Form &window, const ChangedMeanwhile &change)
{
    if (tellChangedMeanwhile(change))
        window.reopen();
    else
        window.Unload();
}

QString noSuchAdmissionReason()
{
    return QStringLiteral("no admission of that number was found. It may have been renumbered or cancelled at another terminal. ");
}

QString dischargedReason(const QVariant &dischargeDate, const QString &since)
{
    const QString when = dischargeDate.isNull() || !dischargeDate.toDateTime().isValid()
                             ? QString()
                             : Format(dischargeDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
    return QStringLiteral("the patient was discharged on %1, at another terminal after %2. ").arg(when, since);
}

QString patientRecordGoneReason(const QString &hospNum)
{
    return QStringLiteral("the patient's record (hospital number %1) was not found. It may have been renumbered at another terminal. ")
        .arg(Trim(hospNum));
}

AdmissionToWrite::AdmissionToWrite(const ChartToWrite &chart)
    : m_idNum(chart.idNum()), m_placeShown(true), m_hospNum(chart.hospNum()), m_room(chart.room()), m_station(chart.station())
{
}

AdmissionToWrite AdmissionToWrite::pickedFromList(const QString &IDNum)
{
    return AdmissionToWrite(IDNum);
}

AdmissionToWrite AdmissionToWrite::inTheRoomShown() const
{
    AdmissionToWrite admission = *this;
    admission.m_dependsOnTheRoom = true;
    return admission;
}

AdmissionToWrite AdmissionToWrite::evenIfDischarged() const
{
    AdmissionToWrite admission = *this;
    admission.m_mayBeDischarged = true;
    return admission;
}

void lockAdmission(const AdmissionToWrite &admission)
{
    db::Connection &cn = sharedConnection();
    if (cn.transactionDepth() == 0)
        throw Error(errors::InvalidProcedureCall, QStringLiteral("An admission is locked only inside a transaction."));
    const QString idNum = Trim(admission.idNum());
    const db::Recordset now = cn.execute(QStringLiteral("SELECT P.IDNum, P.HospNum, P.DischargeDate, P.RoomID, R.StationID "
                                                        "FROM PATIENT_DATA..tbPatient P WITH (UPDLOCK, HOLDLOCK) "
                                                        "LEFT OUTER JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                                                        "WHERE P.IDNum = ?"),
                                         {idNum});
    if (now.eof())
        throw AdmissionChanged::left(idNum, noSuchAdmissionReason() + ChooseAgain);
    const QString room = textOf(now.value(QStringLiteral("RoomID")));
    const QString station = textOf(now.value(QStringLiteral("StationID")));
    if (admission.m_placeShown && !sameText(textOf(now.value(QStringLiteral("HospNum"))), admission.m_hospNum))
        throw AdmissionChanged::left(idNum, patientRecordGoneReason(admission.m_hospNum) + ChooseAgain);
    // Read as the chart's load reads it: the server's empty day is no discharge.
    if (const QVariant discharged = dateOrNull(now.value(QStringLiteral("DischargeDate"))); !discharged.isNull() && !admission.m_mayBeDischarged)
        throw AdmissionChanged::left(idNum, dischargedReason(discharged, admission.m_placeShown ? QStringLiteral("this chart was opened")
                                                                                                 : QStringLiteral("the list was shown"))
                                                + QStringLiteral("Choose a patient in the Patient List."));
    if (admission.m_placeShown && !sameText(station, admission.m_station))
        throw AdmissionChanged::left(idNum, QStringLiteral("the patient was moved to room %1 of station %2 at another terminal after "
                                                           "this chart was opened. ")
                                                    .arg(Trim(room), Trim(station))
                                                + ChooseAgain);
    if (admission.m_placeShown && admission.m_dependsOnTheRoom && !sameText(room, admission.m_room))
        throw AdmissionChanged::moved(idNum, room, station);
}

} // namespace caretide
