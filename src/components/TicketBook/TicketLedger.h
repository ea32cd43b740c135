#pragma once

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::TicketBook {

// The charge slips of an admission: every slip under which the pharmacy or central supply issued
// items to it.
class TicketLedger {
public:
    bool InitConnection(const QString &connectionString);
    // The same on a connection at hand (a test's or a benchmark's own).
    bool InitConnection(db::Connection &connection);
    bool isConnected() const { return m_connection != nullptr; }

    // The modal pick list of the admission's (trimmed) charge slips, newest first, each with its date,
    // its number of lines and its amount; the patient's name heads it. Returns the chosen slip, "" when
    // nothing was chosen.
    QString ShowList(const QString &idNum, const QString &patientName);

private:
    db::Connection *m_connection = nullptr;
};

} // namespace caretide::TicketBook
