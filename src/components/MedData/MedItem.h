#pragma once

#include <QString>

namespace caretide::MedData {

// The drug and supply component: search, stock on hand, selling price and stock-card entries.
class MedItem {
public:
    bool InitConnect(const QString &connectionString);
    bool isConnected() const { return m_connected; }

private:
    bool m_connected = false;
};

} // namespace caretide::MedData
