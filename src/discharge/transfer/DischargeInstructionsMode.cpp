/*
 * Holds the mode flag the sheet reads: the discharge order's button sets it True before opening
 * the sheet modally, and a reset registered at load clears it.
 */
#include "discharge/transfer/DischargeInstructionsMode.h"

#include "discharge/transfer/frmDCRInstructionMedicationSheet.h"
#include "platform/ProgramState.h"

namespace caretide {

bool blnDCRFromDischarge = false;

void showDischargeInstructionsForDischargeOrder()
{
    blnDCRFromDischarge = true;
    frmDCRInstructionMedicationSheet::instance().ShowModal();
}

void resetDischargeInstructionsMode()
{
    blnDCRFromDischarge = false;
}

namespace {
// Registers the reset so that a program-state reset puts the flag back to False.
const ProgramStateReset dischargeInstructionsModeReset(resetDischargeInstructionsMode);
} // namespace

} // namespace caretide
