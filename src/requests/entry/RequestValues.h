#pragma once

#include <QString>

namespace caretide {

// True while a request entry runs under the STAT bypass of a department's cash basis.
extern bool blnCashBasisBypass;

// The department of the request entry opened from the main window ("LB", "XR", "US", "HS", ...): set by
// the search buttons and the other-departments list, read and emptied by the request-details dialog.
extern QString strRequestDept;

// The price text of the examination being ordered (" 350"; empty when it has no price), emptied before
// each look-up and copied into the new order's AMOUNT.
extern QString strExamAmount;

// The request details of the examination just added, as the request-details dialog left them at its
// Enter. The writers of the orders list copy them into the new order right after the dialog closes;
// otherwise they keep the last examination's values. (The specimen, transplant and dialysis codes are
// strSpecimenCode, strTransplantID and strDialysisID.)
extern QString strRequestStat;       // "Y" Stat, "N" Routine
extern QString strRequestRemarks;    // as typed, line breaks included
extern QString strRequestReason;     // the reason of the procedure, as typed
extern bool blnAMPickUp;             // the laboratory collects the specimen in the morning round
extern bool blnPortable;             // x-ray and ultrasound: the portable machine comes to the bed
extern QString strRequestDoctorText; // the reader's code (one client hospital only)
extern QString strRequestOnCall;     // the on-call text (one client hospital only)

} // namespace caretide
