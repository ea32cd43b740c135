#pragma once

#include <QString>

namespace caretide::DispenseLog {

// The issued medicines of a patient.
class DispensedItems {
public:
    bool InitConnection(const QString &connectionString);
};

} // namespace caretide::DispenseLog
