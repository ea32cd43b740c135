#pragma once

namespace caretide {

// How the discharge instructions and medication sheet opens: True for the patient whose discharge order is
// being written (the list of patients is closed and the sheet is saved as a draft), False on the list of
// the station's patients for discharge or discharged today. The discharge order windows set it True when
// they load, the main window's button False before it opens the sheet; the sheet only reads it.
extern bool blnDCRFromDischarge;

// The discharge order window's "Discharge Instructions and Medications Sheet/Home Care Plan" button:
// opens the sheet modally for the main window's current patient, in discharge mode.
void showDischargeInstructionsForDischargeOrder();

// Back to the state at program start (tests).
void resetDischargeInstructionsMode();

} // namespace caretide
