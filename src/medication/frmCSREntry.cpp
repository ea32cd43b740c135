#include "medication/frmCSREntry.h"

namespace caretide {

frmCSREntry::frmCSREntry() : frmPHEntry("frmCSREntry", supplyEntryKind()) {}

} // namespace caretide
