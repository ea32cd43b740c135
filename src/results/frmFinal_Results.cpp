// The "&View  Results" tab and its department sub-tabs.
#include "mainwindow/frmFinal.h"

#include "platform/forms/Twips.h"

namespace caretide {

void frmFinal::buildResultsTab(QWidget *page)
{
    add(tabSSTab2, QStringLiteral("tabSSTab2"), page);
    forms::placeTwips(tabSSTab2, 60, 60, TabsWidth - 240, TabsHeight - 540);
    const char *captions[] = {"&X-ray", "&Ultrasound", "CT-Scan", "&Laboratory", "Heart Station",
                              "Rehabilitation Medicine", "Nuclear", "Pulmonary", "Neurology", "MRI"};
    for (const char *caption : captions)
        tabSSTab2->addPage(QLatin1String(caption));
    const struct {
        std::vector<controls::CommandButton *> &buttons;
        const char *name;
        int subTab;
    } views[] = {{cmdResultX, "cmdResultX", 0}, {cmdResultU, "cmdResultU", 1}, {cmdCTExit, "cmdCTExit", 2}};
    for (const auto &v : views) {
        addAt(v.buttons, 2, QLatin1String(v.name), tabSSTab2->page(v.subTab));
        v.buttons[2]->setCaption(QStringLiteral("View"));
        v.buttons[2]->setEnabled(false);
        forms::placeTwips(v.buttons[2], 9420, 7500, 1200, 420);
    }
    cmdResultU[2]->setVisible(false);
    tabSSTab2->Click = [this](int PreviousTab) { tabSSTab2_Click(PreviousTab); };
}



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
