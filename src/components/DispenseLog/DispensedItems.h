#pragma once

#include <QString>

namespace caretide::DispenseLog {

// The issued medicines of a patient.
class DispensedItems {
public:
    bool InitConnection(const QString &connectionString);
    bool isConnected() const { return m_connected; }

private:
    bool m_connected = false;
};

} // namespace caretide::DispenseLog
