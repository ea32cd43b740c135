// The main window's discharge-instructions button.
#include "mainwindow/frmFinal.h"

#include "discharge/transfer/DischargeInstructionsMode.h"
#include "discharge/transfer/frmDCRInstructionMedicationSheet.h"
#include "platform/controls/Timer.h"

namespace caretide {

void frmFinal::cmdDCRInstructionsMedicationSheet_Click()
{
    blnDCRFromDischarge = false;
    tmrDCRInsMeds->setEnabled(false);
    frmDCRInstructionMedicationSheet::instance().ShowModal();
    // Lights the button again while patients still wait, else restarts the poll.
    tmrDCRInstructions_Timer();
}

} // namespace caretide
