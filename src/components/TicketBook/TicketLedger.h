#pragma once

#include <QString>

namespace caretide::TicketBook {

// The charge-slip list.
class TicketLedger {
public:
    bool InitConnection(const QString &connectionString);
};

} // namespace caretide::TicketBook
