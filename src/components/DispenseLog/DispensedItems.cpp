#include "components/DispenseLog/DispensedItems.h"

#include "components/Component.h"

namespace caretide::DispenseLog {

bool DispensedItems::InitConnection(const QString &connectionString)
{
    components::connectionFor(connectionString);
    m_connected = true;
    return true;
}

} // namespace caretide::DispenseLog
