#include "components/TicketBook/TicketLedger.h"

#include "components/Component.h"

namespace caretide::TicketBook {

bool TicketLedger::InitConnection(const QString &connectionString)
{
    components::connectionFor(connectionString);
    m_connected = true;
    return true;
}

} // namespace caretide::TicketBook
