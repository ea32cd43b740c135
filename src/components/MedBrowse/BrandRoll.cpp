#include "components/MedBrowse/BrandRoll.h"

#include "components/Component.h"

namespace caretide::MedBrowse {

bool BrandRoll::InitConnection(const QString &connectionString)
{
    components::connectionFor(connectionString);
    m_connected = true;
    return true;
}

} // namespace caretide::MedBrowse
