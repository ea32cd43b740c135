#include "discharge/transfer/frmDischargeComm.h"

#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/Twips.h"
#include "start/modStart.h"

namespace caretide {

void frmDischargeComm::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(10800, 5400);
    centerOnScreen();
    KeyPreview = true;

    add(lblTitle, QStringLiteral("lblTitle"), window);
    lblTitle->setCaption(QStringLiteral("Discharge Menu"));
    lblTitle->setHeadingBand(forms::vbColor(0x800000));
    forms::placeTwips(lblTitle, 0, 0, 10800, 540);
    add(mshFlexDcrList, QStringLiteral("mshFlexDcrList"), window);
    mshFlexDcrList->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(mshFlexDcrList, 120, 660, 10560, 4080);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 9480, 4860, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

void frmDischargeComm::Form_Load()
{
    Load_PatientsForDischarge();
}

void frmDischargeComm::Load_PatientsForDischarge()
{
    controls::FlexGrid &grid = *mshFlexDcrList;
    grid.Clear();
    grid.setRows(2);
    grid.setCols(10);
    grid.setRedraw(false);
    const int widths[] = {0, 0, 0, 2800, 2000, 2000, 0, 0, 0, 2000};
    for (int c = 0; c < 10; ++c)
        grid.setColWidth(c, widths[c]);
    grid.setDataSource(sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge"), {Trim(strStationID)}));
    const bool none = grid.Rows() == 2 && grid.TextMatrix(1, 1).isEmpty();
    if (none) {
        grid.setRows(2);
    } else {
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c : {4, 5, 6, 9})
                if (!grid.TextMatrix(r, c).isEmpty())
                    grid.setTextMatrix(r, c, Format(CDate(grid.TextMatrix(r, c)), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
    }
    grid.setEnabled(!none);
    grid.setRedraw(true);
}

} // namespace caretide
