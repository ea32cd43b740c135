#include "requests/flow/frmReprintLabForm.h"

#include "mainwindow/frmFinal.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"
#include "requests/flow/LabRequestForm.h"
#include "requests/flow/requeststatus_data.h"
#include "start/modStart.h"

namespace caretide {

namespace {

constexpr int ChargeSlipColumn = 3;

} // namespace

void frmReprintLabForm::build(QWidget *window)
{
    setCaption(QStringLiteral("List of Posted Laboratory Exams"));
    setBorder(Border::FixedSingle, true, false, false);
    setClientSizeTwips(11415, 6120);
    centerOnScreen();

    add(mshflexLabList, QStringLiteral("mshflexLabList"), window);
    forms::placeTwips(mshflexLabList, 120, 120, 11175, 5280);
    mshflexLabList->setSelectionMode(controls::flexSelectionByRow);
    mshflexLabList->Click = [this] { cmdOption[0]->setEnabled(true); };

    const char *captions[] = {"Reprint Request Form", "Close"};
    const int widths[] = {2160, 1320};
    const int lefts[] = {7695, 9975};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        cmdOption[static_cast<size_t>(i)]->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(cmdOption[static_cast<size_t>(i)], lefts[i], 5535, widths[i], 435);
        cmdOption[static_cast<size_t>(i)]->Click = [this, i] { cmdOption_Click(i); };
    }
    setCancelButton(cmdOption[1]);
}

void frmReprintLabForm::Form_Load()
{
    controls::FlexGrid &grid = *mshflexLabList;
    grid.setCols(13);
    grid.setRows(2);
    grid.setFormatString(QStringLiteral(" |<CODE |<DESCRIPTION                 |<CHARGE SLIP|<CHARGE DATE/TIME    |<SECTION|<TYPE   "
                                        "|<SPECIMEN|<DIALYSIS|<TRANSPLANT|<REQUESTNUM|<NURSE                    |<CNURSE"));
    // The charge slip, transplant and request number columns are a little wider than the rest, so that
    // their headings show whole.
    const int widths[] = {0, 800, 3000, 1200, 2500, 800, 800, 800, 800, 1200, 1100, 2500, 800};
    for (int c = 0; c < 13; ++c)
        grid.setColWidth(c, widths[c]);
    cmdOption[0]->setEnabled(false);

    const db::Recordset rs =
        laboratoryExamsPosted(loadedChart().idNum, strStationID, QString(), QStringLiteral("0"));
    grid.setDataSource(rs);
    if (rs.eof()) {
        grid.setRows(2);
        grid.setEnabled(false);
    } else {
        grid.setEnabled(true);
    }
}

void frmReprintLabForm::cmdOption_Click(int Index)
{
    if (Index == 0)
        Reprint_LabRequestForm();
    else
        Unload();
}

void frmReprintLabForm::Reprint_LabRequestForm()
{
    if (!chartToWrite(*this))
        return;
    const controls::FlexGrid &grid = *mshflexLabList;
    const QString slip = Trim(grid.TextMatrix(grid.Row(), ChargeSlipColumn));
    if (slip.isEmpty())
        return;
    reprintLabRequestForm(frmFinal::instance().loaded(), slip, QStringLiteral("LabRequestForm_Reprint.RPT"));
}

} // namespace caretide
