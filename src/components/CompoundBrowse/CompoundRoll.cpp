#include "components/CompoundBrowse/CompoundRoll.h"

#include "components/Component.h"

namespace caretide::CompoundBrowse {

bool CompoundRoll::InitConnection(const QString &connectionString)
{
    components::connectionFor(connectionString);
    m_connected = true;
    return true;
}

} // namespace caretide::CompoundBrowse
