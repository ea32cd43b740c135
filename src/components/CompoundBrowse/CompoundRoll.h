#pragma once

#include "components/DrugRoll.h"

namespace caretide::CompoundBrowse {

// The drug picker by generic name.
class CompoundRoll : public DrugRoll {
public:
    bool InitConnection(const QString &connectionString) override;
};

} // namespace caretide::CompoundBrowse
