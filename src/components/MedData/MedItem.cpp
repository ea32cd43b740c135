#include "components/MedData/MedItem.h"

#include "components/Component.h"

namespace caretide::MedData {

bool MedItem::InitConnect(const QString &connectionString)
{
    components::connectionFor(connectionString);
    m_connected = true;
    return true;
}

} // namespace caretide::MedData
