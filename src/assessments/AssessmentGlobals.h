#pragma once

#include <QString>

namespace caretide {

// Values the assessment windows share for the life of the program.
//
// What the remarks and specimen dialog (frmClinicalAssessmentRemarks) hands back for one line: the
// remarks, trimmed, on one line and with every apostrophe a backtick ("" when none were typed or the
// dialog was closed without "&Ok"), and the specimen of a laboratory line ("0" when the examination has
// none, "" for the other departments). Loading the dialog empties both; the item entry copies them into
// the line, and the save prints the remarks on the slip.
extern QString strAssessRemarks;
extern QString strAssessSpecimenID;

// The last answer to the STAT/holiday question, "Y" or "N", is one value for the charge window and both
// assessment windows: strStatHoliday, declared with the charge pricing (charges/ChargePricing.h).

} // namespace caretide
