#pragma once

#include <QString>

namespace caretide::PersonData {

// The patient-data component.
class PersonInfo {
public:
    bool InitConnect(const QString &connectionString);
};

} // namespace caretide::PersonData
