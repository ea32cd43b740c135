#pragma once

#include <QString>
#include <exception>
#include <utility>

namespace caretide {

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

private:
    QString m_what;
};

// Shows what changed, and that nothing was written (exclamation, "Notification!").
void tellChangedMeanwhile(const ChangedMeanwhile &change);

class ChartToWrite;

// The admission a guarded write is for: the open chart, as the door handed it (chartToWrite), or one that
// a window picked from a list of its own and that need not be the open chart's (a discharged patient's
// instruction sheet, a room-transfer notice, the list of patients ready for discharge). There is no
// other way to name one, so a write for the patient cannot take a number from a header box or a stale
// variable.
class AdmissionToWrite {
public:
    AdmissionToWrite(const ChartToWrite &chart); // not explicit: a chart passes where an admission is asked
    static AdmissionToWrite pickedFromList(const QString &IDNum);

    const QString &idNum() const { return m_idNum; }

private:
    explicit AdmissionToWrite(QString IDNum) : m_idNum(std::move(IDNum)) {}
    QString m_idNum;
};

// Takes the update lock of the admission's row and holds it to the end of the caller's transaction, so
// that the writes of one admission that re-check what they depend on run one station at a time (the
// embedded database's transactions serialise writers already). Writes that take more locks take this one
// first, so two stations never wait on each other. Must run inside a transaction.
void lockAdmission(const AdmissionToWrite &admission);

} // namespace caretide
