#pragma once

#include <QString>

namespace caretide {

// What the two drug pickers (by brand name, by generic name) have in common for the program's start-up.
class DrugRoll {
public:
    virtual ~DrugRoll() = default;
    virtual bool InitConnection(const QString &connectionString) = 0;
    bool DrugsORCSR = false;
    bool isConnected() const { return m_connected; }

protected:
    bool m_connected = false;
};

} // namespace caretide
