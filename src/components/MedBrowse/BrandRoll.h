#pragma once

#include "components/DrugRoll.h"

namespace caretide::MedBrowse {

// The drug picker by brand name.
class BrandRoll : public DrugRoll {
public:
    bool InitConnection(const QString &connectionString) override;
};

} // namespace caretide::MedBrowse
