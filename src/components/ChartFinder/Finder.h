#pragma once

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::ChartFinder {

// A doctor of an admission.
struct Doctor {
    QString Code;
    QString CompleteName;
};

// The admission the program works on: loaded by Finder::ValidateAdmission and re-read by Refresh.
class Admission {
public:
    void Refresh();
    const Doctor &AttendingDoctor1() const { return m_attending1; }
    const Doctor &AttendingDoctor2() const { return m_attending2; }
    const Doctor &AdmittingDoctor() const { return m_admitting; }
    const Doctor &ReferringDoctor() const { return m_referring; }

private:
    friend class Finder;
    QString m_idNum;
    Doctor m_attending1, m_attending2, m_admitting, m_referring;
};

// The patient-search component: admissions and patient master data, rooms and doctors.
class Finder {
public:
    bool InitConnection(db::Connection &connection, QString &mtsServerName);
    bool ValidateAdmission(const QString &idNum);
    class Admission &Admission() { return m_admission; }

private:
    class Admission m_admission;
    bool m_connected = false;
};

} // namespace caretide::ChartFinder
