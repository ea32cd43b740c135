// The "Nurses Activity Request" tab: how the admission's requests to the departments stand.
#include "mainwindow/frmFinal.h"

#include "components/WardTasks/TaskOrders.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

namespace {

void fillRequestList(controls::FlexGrid &grid, const QString &idNum, const QString &kind)
{
    grid.setDataSource(objTaskOrders->GetRequests(sharedConnection().connectionString(), idNum, kind));
    grid.setColWidth(0, 1);
    grid.setColWidth(1, 2600); // the item's description
}

} // namespace

void frmFinal::Get_CanPenProc()
{
    // For now the three request lists are bound as the component gives them (the lists' own layouts, and
    // the list of assessments entered, come with the request-status work). Every list is emptied first,
    // so that one that fails never shows the previous patient's requests.
    for (int i = 0; i < 3; ++i) {
        mshflexProcessed[static_cast<size_t>(i)]->Clear();
        mshflexProcessed[static_cast<size_t>(i)]->setRows(2);
    }
    const QString idNum = txtId->Text();
    ProgressBarMeter->setValue(0);
    fillRequestList(*mshflexProcessed[0], idNum, QStringLiteral("1"));
    ProgressBarMeter->setValue(33);
    fillRequestList(*mshflexProcessed[1], idNum, QStringLiteral("2"));
    ProgressBarMeter->setValue(66);
    fillRequestList(*mshflexProcessed[2], idNum, QStringLiteral("3"));
    ProgressBarMeter->setValue(100);
}

void frmFinal::Reload_PendingRequests()
{
    fillRequestList(*mshflexProcessed[1], txtId->Text(), QStringLiteral("2"));
}

} // namespace caretide
