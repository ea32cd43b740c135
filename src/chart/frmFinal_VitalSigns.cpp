// The vital-signs tab's list of recorded readings and its entry time.
#include "mainwindow/frmFinal.h"

#include "components/WardTasks/TaskOrders.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

namespace caretide {

namespace {

// The list's columns: the reading's field and the width added to the fixed column's.
struct VitalSignsColumn {
    const char *field;
    int addend;
};
constexpr VitalSignsColumn vitalSignsColumns[] = {
    {"Date / Time", 1900}, {"BLOOD PRESSURE", 800}, {"Temperature", 600}, {"RESPIRATORY RATE", 525},
    {"Pulse RATE", 450},   {"Oxygen Saturation", 450}, {"Encoder", 1700}, {"ItemID", 0},
    {"Protocol", 0},       {"Remarks", 0},          {"Remarks2", 0},    {"ScheduleTime", 1900},
};

} // namespace

void frmFinal::buildVitalSignsTab(QWidget *page)
{
    addLabel(page, QStringLiteral("Date and Time Taken"), 120, 120, 2400);
    for (int i = 0; i < 2; ++i) {
        addAt(dtpVitalSigns, i, QStringLiteral("dtpVitalSigns"), page);
        controls::DTPicker *picker = dtpVitalSigns[static_cast<size_t>(i)];
        if (i == 0)
            picker->showDate();
        else
            picker->showTime();
        forms::placeTwips(picker, 120 + i * 1800, 390, 1680, 315);
    }
    addLabel(page, QStringLiteral("Vital Signs"), 120, 900, 3000);
    addAt(mshflexProcessed, 3, QStringLiteral("mshflexProcessed"), page);
    forms::placeTwips(mshflexProcessed[3], 120, 1170, TabsWidth - 360, 6900);
    mshflexProcessed[3]->setSelectionMode(controls::flexSelectionByRow);
}



void frmFinal::Get_VitalSigns()
{
    controls::FlexGrid &grid = *mshflexProcessed[3];
    try {
        Get_ServerDate();
        dtpVitalSigns[1]->setTime(dtServerDate.time());

        grid.Clear();
        grid.setCols(12);
        grid.setRows(2);
        grid.setFormatString(QStringLiteral("  |<Date / Time         |<BP      |<Temp. |<R.R |<P.R  |<O.S. |<Encoder |< |< |< |< |<ScheduleTime"));
        grid.setColWidth(0, 1);
        const int fixed = grid.ColWidth(0);
        for (int c = 1; c <= 12; ++c)
            grid.setColWidth(c, fixed + vitalSignsColumns[c - 1].addend);

        db::Recordset readings =
            objTaskOrders->GetRequests(sharedConnection().connectionString(), txtId->Text(), QStringLiteral("4"));
        // One row per reading in the order given, always followed by one empty row.
        for (; !readings.eof(); readings.moveNext()) {
            const int row = grid.Rows() - 1;
            grid.setRows(grid.Rows() + 1);
            for (int c = 1; c <= 12; ++c)
                grid.setTextMatrix(row, c, textOf(readings.value(QLatin1String(vitalSignsColumns[c - 1].field))));
        }
    } catch (const Error &e) {
        MsgBox(e.description() + QStringLiteral(" Please notify EDP department."), vbOKOnly);
    }
}

} // namespace caretide
