// The "Nurses Activity Request" tab: how the admission's requests to the departments stand.
#include "mainwindow/frmFinal.h"

#include "components/WardTasks/TaskOrders.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/Twips.h"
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

void frmFinal::buildActivityTab(QWidget *page)
{
    const struct {
        int index;
        const char *title;
        int left, top;
    } lists[] = {{0, "List of Processed Requests", 120, 90}, {1, "List of Pending Requests", 6300, 90},
                 {2, "List of Exams with Results", 120, 3000}};
    for (const auto &l : lists) {
        addLabel(page, QLatin1String(l.title), l.left, l.top, 6000);
        addAt(mshflexProcessed, l.index, QStringLiteral("mshflexProcessed"), page);
        forms::placeTwips(mshflexProcessed[static_cast<size_t>(l.index)], l.left, l.top + 270, 6060, 2520);
        mshflexProcessed[static_cast<size_t>(l.index)]->setSelectionMode(controls::flexSelectionByRow);
    }

    auto *assessments = new controls::Frame(page);
    assessments->setCaption(QStringLiteral("List of Assessment Entered"));
    forms::placeTwips(assessments, 120, 5910, 6060, 2460);
    add(mshflexList, QStringLiteral("mshflexList"), assessments);
    forms::placeTwips(mshflexList, 90, 300, 5880, 1680);
    add(txtMessage, QStringLiteral("txtMessage"), assessments);
    txtMessage->setLocked(true);
    forms::placeTwips(txtMessage, 90, 2040, 5880, 330);

    add(cmdViewSOP, QStringLiteral("cmdViewSOP"), page);
    cmdViewSOP->setCaption(QStringLiteral("View SOP"));
    forms::placeTwips(cmdViewSOP, 8100, 7950, 1320, 420);
    cmdViewSOP->Click = [this] { cmdViewSOP_Click(); };
    const char *buttons[] = {"Refresh", "&Close"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdView, i, QStringLiteral("cmdView"), page);
        cmdView[static_cast<size_t>(i)]->setCaption(QLatin1String(buttons[i]));
        forms::placeTwips(cmdView[static_cast<size_t>(i)], 9540 + i * 1440, 7950, 1320, 420);
    }
    cmdView[0]->Click = [this] { Get_CanPenProc(); };
    cmdView[1]->Click = [this] { Close_Chart(); };
}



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
