// The clinical-summary tab.
#include "mainwindow/frmFinal.h"

namespace caretide {

void frmFinal::Load_ClinicalSummary()
{
    // For now: nothing to show; the summary and the list of confinements come with the tab itself.
}

} // namespace caretide
