#pragma once

#include <QString>

namespace caretide::PersonData {

// The patient-data component.
class PersonInfo {
public:
    bool InitConnect(const QString &connectionString);
    bool isConnected() const { return m_connected; }

private:
    bool m_connected = false;
};

} // namespace caretide::PersonData
