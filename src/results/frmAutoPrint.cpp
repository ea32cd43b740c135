#include "results/frmAutoPrint.h"

#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/Twips.h"
#include "start/modStart.h"

namespace caretide {

void frmAutoPrint::build(QWidget *window)
{
    setCaption(QStringLiteral("LIST Of VERIFIED RESULTS"));
    setBorder(Border::FixedSingle, true);
    setClientSizeTwips(11580, 7575);
    centerOnScreen();

    add(grdResults, QStringLiteral("grdResults"), window);
    grdResults->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(grdResults, 120, 120, 11340, 6600);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 10020, 6900, 1440, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

void frmAutoPrint::Form_Load()
{
    grdResults->setDataSource(sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint"), {strStationID}));
    const int widths[] = {300, 1300, 1200, 700, 4800, 2200};
    for (int c = 0; c < grdResults->Cols() && c < 6; ++c)
        grdResults->setColWidth(c, widths[c]);
}

} // namespace caretide
