#pragma once

#include <QString>

namespace caretide::MedData {

// The drug and supply component: search, stock on hand, selling price and stock-card entries.
class MedItem {
public:
    bool InitConnect(const QString &connectionString);
};

} // namespace caretide::MedData
