#pragma once

#include <QString>

namespace caretide::TicketBook {

// The charge-slip list.
class TicketLedger {
public:
    bool InitConnection(const QString &connectionString);
    bool isConnected() const { return m_connected; }

private:
    bool m_connected = false;
};

} // namespace caretide::TicketBook
