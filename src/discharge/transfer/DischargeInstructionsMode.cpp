#include "discharge/transfer/DischargeInstructionsMode.h"

#include "discharge/transfer/frmDCRInstructionMedicationSheet.h"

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

} // namespace caretide
