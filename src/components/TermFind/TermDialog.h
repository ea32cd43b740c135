#pragma once

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::TermFind {

// The doctor chosen by the last search of kind 1.
struct DoctorRecordType {
    QString ResultCode;
    QString Lastname;
    QString FirstName;
    QString MiddleName;
};

// The code-search component: finds doctors, diets, revenue items, stations and examinations by code or
// from a list the user picks in.
class TermDialog {
public:
    QString MTS_Server;
    bool SearchMode = false;
    QString CompanyName;
    void Initialize_Classes() {}
    void setConnection(db::Connection *connection) { m_connection = connection; }

    // True when text matched a code of the kind, or the user picked one from the list.
    bool SearchListing(const QString &text, int kind);
    const DoctorRecordType &DoctorRecord() const { return m_doctor; }

private:
    db::Connection *m_connection = nullptr;
    DoctorRecordType m_doctor;
};

} // namespace caretide::TermFind
