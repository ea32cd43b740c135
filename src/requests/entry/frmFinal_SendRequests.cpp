// The "&Send Requests" tab: the request side's reset and the orders counter.
#include "mainwindow/frmFinal.h"

#include "mainwindow/ctrMenu.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"
#include "requests/entry/RequestValues.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"

#include <cmath>

namespace caretide {

void frmFinal::buildSendRequestsTab(QWidget *page)
{
    struct Department {
        controls::ListBox *&list;
        const char *listName;
        const char *title;
        controls::CommandButton *&search;
        const char *searchName;
        const char *searchCaption;
    };
    const Department departments[] = {
        {lstListLaboratory, "lstListLaboratory", "Laboratory", cmdLabMore, "cmdLabMore", "Search Laboratory Exams"},
        {lstListXray, "lstListXray", "X-ray", cmdXrayMore, "cmdXrayMore", "Search Xray Exams"},
        {lstListUltra, "lstListUltra", "Ultrasound", cmdUltraMore, "cmdUltraMore", "Search Ultrasound Exams"},
    };
    int left = 120;
    for (const Department &d : departments) {
        controls::Label *title = addLabel(page, QLatin1String(d.title), left, 90, 3900);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        add(d.list, QLatin1String(d.listName), page);
        d.list->setCheckBoxStyle(true);
        d.list->setFont(QFont(QStringLiteral("Arial"), 8.25));
        forms::placeTwips(d.list, left, 360, 3900, 3840);
        add(d.search, QLatin1String(d.searchName), page);
        d.search->setCaption(QLatin1String(d.searchCaption));
        forms::placeTwips(d.search, left, 4260, 3900, 375);
        left += 4080;
    }

    addLabel(page, QStringLiteral("Orders"), 120, 4800, 2000);
    add(mshflexOrders, QStringLiteral("mshflexOrders"), page);
    forms::placeTwips(mshflexOrders, 120, 5070, 5400, 2880);
    addLabel(page, QStringLiteral("Total Requests:"), 5640, 5100, 1300);
    add(lblTotalRequests, QStringLiteral("lblTotalRequests"), page);
    lblTotalRequests->setCaption(QStringLiteral("0"));
    lblTotalRequests->setBorder(true);
    forms::placeTwips(lblTotalRequests, 6960, 5070, 660, 300);
    add(cmdSave, QStringLiteral("cmdSave"), page);
    cmdSave->setCaption(QStringLiteral("&Save"));
    forms::placeTwips(cmdSave, 5640, 7530, 1980, 420);
    cmdSave->Click = [this] { cmdSave_Click(); };
}



bool blnCashBasisBypass = false;

void frmFinal::Form_Initialize()
{
    // When the window object is made it has no controls yet; Form_Load runs this as its first step.
    if (!isLoaded())
        return;
    Load_HospitalInfo();
    blnCashBasisBypass = false;
    lblPhilhealth[1]->setCaption(QStringLiteral(" "));

    // For now the orders grid is emptied and laid out; the examination lists and the station report
    // grid are rebuilt here once the request tab has its catalogues.
    controls::FlexGrid &orders = *mshflexOrders;
    orders.Clear();
    orders.setRows(2);
    orders.setFormatString(QStringLiteral(" |<DEPT|<CODE|<DESCRIPTION                                      |QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|INDEX|SPECIMEN|TRANSPLANT|DIALYSIS"));
    orders.setCols(20);
    const int width = forms::pixelsToTwips(orders.width());
    const int narrow = static_cast<int>(std::lround(width / 13.0 + 500));
    orders.setColWidth(0, 1);
    for (int c : {1, 2, 4, 6, 7})
        orders.setColWidth(c, narrow);
    orders.setColWidth(3, orders.ColWidth(0) + 4000);
    orders.setColWidth(5, HospitalInfo.IsShowAmount ? narrow : 0);
    orders.setColWidth(8, static_cast<int>(std::lround(width / 13.0 + 3000)));
    for (int c = 9; c <= 17; ++c)
        orders.setColWidth(c, 0);

    cmdViewSOP->setVisible(HospitalInfo.isshowSOP);
    ctrMenu1->cmdMenuCaption(9, QStringLiteral("Discharge or Room Transfer"));
    strMsgSameExam = QStringLiteral("The same exam had been requested at...");
    strMsgPending = QStringLiteral("   and it is Pending...");
}

void frmFinal::CountRequests()
{
    const int rows = mshflexOrders->Rows();
    const bool empty = rows == 2 && mshflexOrders->TextMatrix(1, 2).isEmpty();
    lblTotalRequests->setCaption(QString::number(empty ? 0 : rows - 1));
}

} // namespace caretide
