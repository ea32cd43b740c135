#include "mainwindow/frmPatientList.h"

#include "mainwindow/ChartState.h"
#include "mainwindow/frmFinal.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/Twips.h"
#include "start/modStart.h"

namespace caretide {

void frmPatientList::build(QWidget *window)
{
    setCaption(QStringLiteral("Patient List"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(11805, 8460);
    centerOnScreen();
    KeyPreview = true;

    add(MSHFlexGrid1, QStringLiteral("MSHFlexGrid1"), window);
    forms::placeTwips(MSHFlexGrid1, 120, 120, 11565, 7560);
    MSHFlexGrid1->setSelectionMode(controls::flexSelectionByRow);
    MSHFlexGrid1->DblClick = [this] { Choose_Patient(true); };
    MSHFlexGrid1->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii == vbKeyReturn)
            Choose_Patient(false);
    };

    add(cmdExitStation, QStringLiteral("cmdExitStation"), window);
    cmdExitStation->setCaption(QStringLiteral("Exit Station"));
    forms::placeTwips(cmdExitStation, 10065, 7860, 1620, 420);
    cmdExitStation->Click = [this] { Exit_Station(); };
}

void frmPatientList::Form_Load()
{
    setCaption(QStringLiteral("Patient List ( ") + strStationName + QStringLiteral(" )"));
    MSHFlexGrid1->Clear();
    MSHFlexGrid1->setDataSource(sharedConnection().call(QStringLiteral("STATION..Nurse_CensusList"), {Trim(strStationID)}));
    MSHFlexGrid1->setColWidth(0, 1);
    const int widths[] = {1100, 1100, 4200, 1100, 2600};
    for (int c = 1; c < MSHFlexGrid1->Cols() && c <= 5; ++c)
        MSHFlexGrid1->setColWidth(c, widths[c - 1]);
    MSHFlexGrid1->setRow(1);
}

void frmPatientList::Choose_Patient(bool resetTab)
{
    frmFinal &main = frmFinal::instance();
    const int row = MSHFlexGrid1->Row();
    main.txtId->setText(MSHFlexGrid1->TextMatrix(row, 1));
    main.txtPno->setText(MSHFlexGrid1->TextMatrix(row, 2));
    if (resetTab)
        main.tabSSTab1->setTab(0);
    raiseChartReloadFlags();
    Unload();
}

void frmPatientList::Exit_Station()
{
    Unload();
    unloadWindows({"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmHeart", "frmNuclear",
                   "frmScheduleRequestStatus", "frmNeuRoExams"});
    frmFinal::instance().Unload();
    m_exit = true;
}

} // namespace caretide
