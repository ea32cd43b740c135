#pragma once

#include "medication/frmPHEntry.h"

namespace caretide {

// "Central Supply Request Entry": the supplies the nurse requests from central supply for the admission
// in the main window's header. It is the pharmacy request entry for the central-supply location "21" and
// the department "CS" (supplyEntryKind): supplies are looked up at that location only, by code or from
// its pick list; a new line asks for 1; there is no dosage, generic name or high-alert notice; and an
// error while a key is handled is shown while the rows stay. Opened by the main window's gate, which
// checks the account and may run it under the STAT bypass.
//
// Columns: 0 row number (hidden), 1 Code, 2 Item Description, 3 Dosage (always empty), 4 Quantity,
// 5 Amount, 6 Remarks, 7 unit price (hidden), 8 STAT.
class frmCSREntry : public frmPHEntry {
public:
    frmCSREntry();
    static frmCSREntry &instance() { return forms::Forms::get<frmCSREntry>(); }
    frmCSREntry &loaded()
    {
        Load();
        return *this;
    }

    static constexpr int UnitPriceCol = 7;
    static constexpr int StatCol = 8;
};

} // namespace caretide
