// The main window's discharge-instructions button.
#include "mainwindow/frmFinal.h"

#include "platform/controls/Timer.h"

namespace caretide {

void frmFinal::cmdDCRInstructionsMedicationSheet_Click()
{
    tmrDCRInsMeds->setEnabled(false);
    // For now: the discharge instructions and medication sheet open here once they exist.
    tmrDCRInstructions_Timer();
}

} // namespace caretide
