#pragma once

#include "components/DrugRoll.h"

namespace caretide::MedBrowse {

// The drug pick list by brand name: the items of a location by their brand (or supply) name, with
// their description, generic name, stock and price. The nurse finds a row by its code's first letters
// or by letters of its brand name, description or generic name.
class BrandRoll : public DrugRoll {
public:
    using DrugRoll::ShowList;
    QString ShowList(const QString &text, bool flag, const QString &locationID = QString()) override;
};

} // namespace caretide::MedBrowse
