#pragma once

#include <QDateTime>
#include <QString>

namespace caretide::db {
class Connection;
class Recordset;
}

namespace caretide::ChartFinder {

// A doctor of an admission; both texts are empty when the admission names none.
struct Doctor {
    QString Code;
    QString CompleteName; // last name, first name and middle name: "Villanueva, Ramon Cruz"
};

class Finder;

// The admission the program works on: loaded by Finder::ValidateAdmission and re-read by Refresh.
class Admission {
public:
    // Reads the loaded admission again; does nothing while none is loaded.
    void Refresh();

    const QString &IDNumber() const { return m_idNumber; }
    const QString &HospitalNumber() const { return m_hospitalNumber; }
    const QDateTime &AdmissionDate() const { return m_admissionDate; }

    const Doctor &AttendingDoctor1() const { return m_attending1; }
    const Doctor &AttendingDoctor2() const { return m_attending2; }
    const Doctor &AdmittingDoctor() const { return m_admitting; }
    const Doctor &ReferringDoctor() const { return m_referring; }

private:
    friend class Finder;
    explicit Admission(Finder &finder) : m_finder(finder) {}
    void load(const db::Recordset &row);

    Finder &m_finder;
    QString m_idNumber;
    QString m_hospitalNumber;
    QDateTime m_admissionDate;
    Doctor m_attending1, m_attending2, m_admitting, m_referring;
};

// The patient-search component: admissions and patient master data, rooms and doctors, read from the
// hospital's patient tables on the connection it is given.
class Finder {
public:
    Finder();
    Finder(const Finder &) = delete;
    Finder &operator=(const Finder &) = delete;

    // Takes the connection every later call works on. True when it can be used; mtsServerName names
    // the component server, which this component does not need.
    bool InitConnection(db::Connection &connection, QString &mtsServerName);

    // Loads the admission of that number (blanks around it ignored) into Admission and answers True;
    // an unknown number answers False and leaves Admission holding what it held.
    bool ValidateAdmission(const QString &idNum);
    class Admission &Admission() { return m_admission; }

private:
    friend class Admission;
    db::Connection &connection() const;
    // The admission's row, or no row.
    db::Recordset readAdmission(const QString &idNum) const;

    db::Connection *m_connection = nullptr;
    class Admission m_admission;
};

} // namespace caretide::ChartFinder
