#pragma once

#include <QString>
#include <QVariant>
#include <exception>
#include <utility>

namespace caretide {

namespace forms {
class Form;
}

// Many stations work on one server: a write that depends on something the window read earlier (a
// remaining quantity, a status, an "already done" flag) checks it again inside its own transaction.
// When it no longer holds, the check throws this; the transaction's guard rolls everything back, the
// window tells the nurse (tellChangedMeanwhile), reloads what is true now and shows no success message.
class ChangedMeanwhile : public std::exception {
public:
    // What changed, in the nurse's words ("Paracetamol 500 mg was given at another terminal ...").
    explicit ChangedMeanwhile(QString what);

    const QString &message() const { return m_what; }
    const char *what() const noexcept override { return "changed at another terminal meanwhile"; }

    // The admission that another terminal changed from what the window showed (discharged, moved to
    // another station or, for a write that depends on it, to another room, renumbered or cancelled), so
    // that nothing is written for it any more; empty for any other change.
    const QString &admissionLeft() const { return m_admissionLeft; }

protected:
    ChangedMeanwhile(QString what, QString admissionLeft) : m_what(std::move(what)), m_admissionLeft(std::move(admissionLeft)) {}

private:
    QString m_what;
    QString m_admissionLeft;
};

// Shows what changed (exclamation, "Notification!"). When the change left the open chart's admission
// (ChangedMeanwhile::admissionLeft), the chart closes and the main window goes back to the patient list:
// the answer is then false, and a window opened for that chart closes instead of reloading. True: the
// window reloads what is true now.
bool tellChangedMeanwhile(const ChangedMeanwhile &change);
// The same for a window whose reload is its opening: it opens again on what is true now, or closes when the
// change left its chart.
void tellChangedMeanwhile(forms::Form &window, const ChangedMeanwhile &change);

class ChartToWrite;

// The admission a guarded write is for: the open chart, as the door handed it (chartToWrite), or one that
// a window picked from a list of its own and that need not be the open chart's (a discharged patient's
// instruction sheet, a room-transfer notice, the list of patients ready for discharge). There is no
// other way to name one, so a write for the patient cannot take a number from a header box or a stale
// variable. It carries what the window showed of the admission, which the admission's lock holds the
// admission to.
class AdmissionToWrite {
public:
    AdmissionToWrite(const ChartToWrite &chart); // not explicit: a chart passes where an admission is asked
    // A list shows the admission's number and that it is not discharged, unless it says otherwise below.
    static AdmissionToWrite pickedFromList(const QString &IDNum);

    // The write depends on the room the chart showed (prices by room class, the send's room check): the
    // lock refuses it once the patient lies in another room.
    AdmissionToWrite inTheRoomShown() const;
    // The write is made for a discharged admission on purpose, as its window's work is (a discharge
    // instruction sheet for a patient discharged today): the lock lets it pass a discharge.
    AdmissionToWrite evenIfDischarged() const;

    const QString &idNum() const { return m_idNum; }

private:
    friend void lockAdmission(const AdmissionToWrite &admission);
    explicit AdmissionToWrite(QString IDNum) : m_idNum(std::move(IDNum)) {}
    QString m_idNum;
    // Where the window showed the patient: a chart shows the hospital number, the room and its station; a
    // list the number alone.
    bool m_placeShown = false;
    QString m_hospNum, m_room, m_station;
    bool m_dependsOnTheRoom = false;
    bool m_mayBeDischarged = false;
};

// The admission's lock: takes the update lock of the admission's row, held to the end of the caller's
// transaction, and reads the admission as it stands. Writes that take more locks take this one first, so
// two stations never wait on each other. Every write for an admission runs under it, so it is the one place
// that refuses a write once the admission is no longer the one the window showed: renumbered or cancelled
// (no such admission any more), given to another hospital number, discharged, moved to a room of another
// station, or, for a write that depends on the room, moved to another room. The refusal is a
// ChangedMeanwhile, in the words of the chart's load; nothing of the transaction is kept. Must run inside
// a transaction.
void lockAdmission(const AdmissionToWrite &admission);

// Why a chart cannot be opened or written for, in the nurse's words, shared by the chart's load and the
// admission's lock; each ends in a blank.
QString noSuchAdmissionReason();
QString dischargedReason(const QVariant &dischargeDate, const QString &since);
QString patientRecordGoneReason(const QString &hospNum);

} // namespace caretide
