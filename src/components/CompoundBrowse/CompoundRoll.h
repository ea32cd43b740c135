#pragma once

#include "components/DrugRoll.h"

namespace caretide::CompoundBrowse {

// The drug pick list by generic name: each generic carried at the location, with its total stock, and
// under it the items of that generic by brand, with their own stock and price; items without a generic
// (supplies) take their place by their own name. Choosing a generic's row gives the generic's code
// (the pharmacy then dispenses any brand of it); choosing an item gives the item's code. The nurse finds
// a row by the first letters of its code or by letters of its generic or brand name.
class CompoundRoll : public DrugRoll {
public:
    using DrugRoll::ShowList;
    QString ShowList(const QString &text, bool flag, const QString &locationID = QString()) override;
};

} // namespace caretide::CompoundBrowse
