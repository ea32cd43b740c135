// The clinical-summary tab.
#include "mainwindow/frmFinal.h"

namespace caretide {

void frmFinal::buildClinicalSummaryTab(QWidget *)
{
    // For now the tab is empty; the summary and the confinements come with the tab itself.
}

void frmFinal::Load_ClinicalSummary()
{
    // For now: nothing to show; the summary and the list of confinements come with the tab itself.
}

} // namespace caretide
