#include "components/PersonData/PersonInfo.h"

#include "components/Component.h"

namespace caretide::PersonData {

bool PersonInfo::InitConnect(const QString &connectionString)
{
    components::connectionFor(connectionString);
    m_connected = true;
    return true;
}

} // namespace caretide::PersonData
