// The "&View  Results" tab and its department sub-tabs.
#include "mainwindow/frmFinal.h"

namespace caretide {

void frmFinal::Get_XrayResults()
{
    // For now: the x-ray list comes with the result tab.
}

void frmFinal::tabSSTab2_Click(int)
{
    // Each sub-tab loads once per chosen patient; for now the departments' loaders are still to come,
    // so a first visit only lowers the flag.
    bool *flags[] = {nullptr, &blnReloadUltrasound, &blnReloadCT, &blnReloadLab, &blnReloadHeart,
                     &blnReloadPT, &blnReloadNuclear, &blnReloadPulmonary, &blnReloadNeuro, &blnReloadMRI};
    const int subTab = tabSSTab2->Tab();
    if (subTab >= 1 && subTab <= 9)
        *flags[subTab] = false;
}

} // namespace caretide
