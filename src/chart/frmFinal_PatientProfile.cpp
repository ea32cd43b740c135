// The patient-profile tab.
#include "mainwindow/frmFinal.h"

namespace caretide {

void frmFinal::Load_PatientProfile()
{
    // For now: the admitting information is what the chart load fills; the profile itself comes later.
}

} // namespace caretide
