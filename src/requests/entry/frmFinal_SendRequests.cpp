// The "&Send Requests" tab: its lists and the orders list, with the counter and the removal of an order.
#include "mainwindow/frmFinal.h"

#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Twips.h"
#include "requests/entry/ExamListDelegate.h"
#include "requests/entry/LabProfiles.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/OrderSources.h"
#include "requests/entry/RequestValues.h"
#include "start/Validation.h"

namespace caretide {

namespace {

// An examination list of the tab: sorted, a check box on each line, each line shown whole (its code at
// the right edge, for the nurse to check before ticking).
void setUpExamList(controls::ListBox *list)
{
    list->setCheckBoxStyle(true);
    list->setSorted(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    list->setFont(font);
    list->setItemDelegate(new ExamListDelegate(list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The three lists side by side, with the room the tab has.
constexpr int ListWidth = 4260;
constexpr int ListStep = ListWidth + 120;

} // namespace

void frmFinal::buildSendRequestsTab(QWidget *page)
{
    struct Department {
        controls::ListBox *&list;
        const char *listName;
        const char *title;
        controls::CommandButton *&search;
        const char *searchName;
        const char *searchCaption;
        void (frmFinal::*click)();
        void (frmFinal::*searchClick)();
    };
    const Department departments[] = {
        {lstListLaboratory, "lstListLaboratory", "Laboratory", cmdLabMore, "cmdLabMore", "Search Laboratory Exams", &frmFinal::lstListLaboratory_Click,
         &frmFinal::cmdLabMore_Click},
        {lstListXray, "lstListXray", "X-ray", cmdXrayMore, "cmdXrayMore", "Search Xray Exams", &frmFinal::lstListXray_Click, &frmFinal::cmdXrayMore_Click},
        {lstListUltra, "lstListUltra", "Ultrasound", cmdUltraMore, "cmdUltraMore", "Search Ultrasound Exams", &frmFinal::lstListUltra_Click,
         &frmFinal::cmdUltraMore_Click},
    };
    const auto boldTitle = [](controls::Label *title) {
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
    };
    int left = 120;
    for (const Department &d : departments) {
        boldTitle(addLabel(page, QLatin1String(d.title), left, 90, ListWidth));
        add(d.list, QLatin1String(d.listName), page);
        setUpExamList(d.list);
        forms::placeTwips(d.list, left, 360, ListWidth, 3840);
        d.list->Click = [this, click = d.click] { (this->*click)(); };
        add(d.search, QLatin1String(d.searchName), page);
        d.search->setCaption(QLatin1String(d.searchCaption));
        d.search->Click = [this, click = d.searchClick] { (this->*click)(); };
        forms::placeTwips(d.search, left, 4260, ListWidth, 375);
        left += ListStep;
    }

    boldTitle(addLabel(page, QStringLiteral("Orders"), 120, 4740, 2000));
    add(mshflexOrders, QStringLiteral("mshflexOrders"), page);
    forms::placeTwips(mshflexOrders, 120, 5010, 8040, 2880);
    mshflexOrders->DblClick = [this] { mshflexOrders_DblClick(); };
    addLabel(page, QStringLiteral("Total Requests:"), 120, 8070, 1300);
    add(lblTotalRequests, QStringLiteral("lblTotalRequests"), page);
    lblTotalRequests->setCaption(QStringLiteral("0"));
    lblTotalRequests->setBorder(true);
    forms::placeTwips(lblTotalRequests, 1440, 8040, 660, 300);
    add(cmdDelete, QStringLiteral("cmdDelete"), page);
    cmdDelete->setCaption(QStringLiteral("&Delete"));
    forms::placeTwips(cmdDelete, 5340, 8010, 1320, 420);
    cmdDelete->Click = [this] { cmdDelete_Click(); };
    add(cmdSave, QStringLiteral("cmdSave"), page);
    cmdSave->setCaption(QStringLiteral("&Save"));
    forms::placeTwips(cmdSave, 6840, 8010, 1320, 420);
    cmdSave->Click = [this] { cmdSave_Click(); };

    // Beside the orders, as far right as the lists above.
    const int othersLeft = 8280, othersWidth = 120 + 2 * ListStep + ListWidth - othersLeft;
    boldTitle(addLabel(page, QStringLiteral("Other Departments"), othersLeft, 4740, othersWidth));
    add(lstListOthers, QStringLiteral("lstListOthers"), page);
    setUpExamList(lstListOthers);
    forms::placeTwips(lstListOthers, othersLeft, 5010, othersWidth, 3420);
    lstListOthers->Click = [this] { lstListOthers_Click(); };

    // Never shown: the members of the laboratory profiles in the orders list.
    add(mshflexProfileList, QStringLiteral("mshflexProfileList"), page);
    mshflexProfileList->setVisible(false);
}

// ---- The orders list ----

void frmFinal::addOrder(const OrderRow &order)
{
    // The approval is stamped on the row it was given for, and on no other.
    OrderRow row = order;
    row.supervisor = blnCashBasisBypass ? Trim(strSupervisorID) : QString();
    row.supervisorReason = blnCashBasisBypass ? Trim(strCancelReason) : QString();
    addOrderRow(*mshflexOrders, row);
}

void frmFinal::CountRequests()
{
    lblTotalRequests->setCaption(QString::number(orderCount(*mshflexOrders)));
}

void frmFinal::mshflexOrders_DblClick()
{
    Remove_CurrentOrder();
}

void frmFinal::cmdDelete_Click()
{
    Remove_CurrentOrder();
}

void frmFinal::Remove_CurrentOrder()
{
    const int row = mshflexOrders->Row();
    if (row < 1 || row >= mshflexOrders->Rows())
        return;
    const OrderRow order = readOrderRow(*mshflexOrders, row);
    untickSourceLine(order);
    // A profile is a laboratory examination: another department's row of the same code leaves the
    // profile's members in place.
    if (Trim(order.dept) == QLatin1String("LB"))
        Remove_ProfileRows(order.code, *mshflexProfileList);
    removeOrderRow(*mshflexOrders, row);
    CountRequests();
}

void frmFinal::Check_OrderByCode()
{
    blnExamInOrders = findOrderRow(*mshflexOrders, strExamDept, strExamCode) > 0;
}

void frmFinal::Remove_OrderByCode()
{
    if (const int row = findOrderRow(*mshflexOrders, strExamDept, strExamCode))
        removeOrderRow(*mshflexOrders, row);
}

void frmFinal::Send_TabOnEnter(int &KeyAscii)
{
    if (KeyAscii != 13)
        return;
    KeyAscii = 0;
    forms::SendTab(window());
}

} // namespace caretide
