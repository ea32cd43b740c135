/*
 * Provides the shared behaviour of the department pick-list windows. Each PickListDepartment gives
 * a department code, the name of its list (matching the names that sourceListNamed knows), a price
 * rule and a rate statement. Click turns a tick into an order in the main window's orders grid, or
 * removes that order when the line is unticked. Check_OrderByLine and Remove_OrderByLine work on
 * the shared strPickLine, which Click sets first; Check_OrderByLine leaves its answer in
 * blnLineInOrders. Close unticks the window's line in the other-departments list and hides the
 * window.
 */
#include "requests/entry/PickListWindow.h"

#include "charges/ChargePricing.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/frmFinal.h"
#include "platform/compat/Convert.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"
#include "requests/entry/ExamListLine.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/OrderSources.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmRemarks.h"
#include "requests/entry/requestentry_data.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"

namespace caretide {

using Price = PickListDepartment::Price;

// Each statement takes one parameter, the examination code, and returns that code's rate F.
const PickListDepartment heartStationPicks{
    "HS", "lstListHS", Price::ByRateClass, "Select HSExamID as Code ,rateF as Amount From BUILD_FILE..tbCoHSExam where HSExamid = ?"};
const PickListDepartment nuclearPicks{
    "NU", "lstListNuclear", Price::ByRateClass, "Select NucExamID as Code ,rateF as Amount From BUILD_FILE..tbCoNucExam where NucExamID = ?"};
const PickListDepartment rehabilitationPicks{
    "PT", "lstListPT", Price::ByRateClass, "Select PTExamID as Code ,rateF as Amount From BUILD_FILE..tbCoPTExam where PTExamid = ?"};
const PickListDepartment ctScanPicks{
    "CT", "lstListCT", Price::ByRateClass, "Select CtExamID as Code ,rateF as Amount From BUILD_FILE..tbCoCTExam where CtExamid = ?"};
const PickListDepartment pulmonaryPicks{
    "PA", "lstListRTS", Price::ByRateClass, "Select rtsExamID as Code ,rateF as Amount From BUILD_FILE..tbCoRTSExam where RTSExamid = ?"};
// Neurology has no statement because ProcedureOnly pricing returns before the rate statement would
// be used.
const PickListDepartment neurologyPicks{"NE", "lstListNeuro", Price::ProcedureOnly, nullptr};
// Audiometry is priced like the others and keeps the nurse's Stat: an audiometry order without them
// would reach the department as a routine request with no charge.
const PickListDepartment audiometryPicks{
    "AU", "lstListAudio", Price::ByRateClass, "Select AudioExamID as Code ,rateF as Amount From BUILD_FILE..tbCoAudioExam where AudioExamID = ?"};

void layOutPickList(controls::ListBox *list, controls::TextBox *departmentLine, controls::CommandButton *close)
{
    // A sorted check-box list is what Untick_ListLine relies on to return an unticked line to its
    // place.
    list->setCheckBoxStyle(true);
    list->setSorted(true);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(9.75);
    list->setFont(font);
    // The list keeps a 120-twip margin on each side and leaves 780 twips at the bottom for the
    // department line and the Close button.
    forms::placeTwips(list, 120, 120, PickListWidth - 240, PickListHeight - 780);
    departmentLine->setVisible(false);
    forms::placeTwips(departmentLine, 120, PickListHeight - 540, 1200, 315);
    close->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(close, PickListWidth - 1440, PickListHeight - 540, 1320, 420);
}

void PickList::Check_OrderByLine()
{
    const controls::FlexGrid &orders = *frmFinal::instance().loaded().mshflexOrders;
    blnLineInOrders = false;
    // The whole line is compared exactly with each row's STRING, so an order matches only the line
    // text it was ticked from.
    for (int row = 1; row < orders.Rows() && !blnLineInOrders; ++row)
        blnLineInOrders = orders.TextMatrix(row, OrderRow::String) == strPickLine;
}

void PickList::Remove_OrderByLine()
{
    controls::FlexGrid &orders = *frmFinal::instance().loaded().mshflexOrders;
    for (int row = 1; row < orders.Rows(); ++row) {
        if (orders.TextMatrix(row, OrderRow::String) == strPickLine) {
            // Only the first row holding this line is removed.
            removeOrderRow(orders, row);
            return;
        }
    }
}

QString PickList::price(const QString &department, const QString &code) const
{
    if (m_department.price == Price::ProcedureOnly)
        return examAmount(department, strRoomClassID, code);
    frmFinal &main = frmFinal::instance().loaded();
    // The rate class is asked for this chart's admission: a class left by another window, perhaps for
    // another chart, must not price this one.
    strInOutPatient = Trim(loadedChart().idNum).endsWith(u'B') ? QStringLiteral("O") : QStringLiteral("I");
    // Patient type "F" is priced from the department's own catalogue rate; any other type gets the
    // room-class examination amount.
    if (Get_PatientType(loadedChart().idNum, strInOutPatient, main.txtRoom->Text()) == QLatin1String("F"))
        return catalogueRateF(QLatin1String(m_department.rateFStatement), code);
    return examAmount(department, strRoomClassID, code);
}

void PickList::Click(controls::ListBox &list)
{
    const int index = list.ListIndex();
    // A negative index means there is no current line.
    if (index < 0)
        return;
    frmFinal &main = frmFinal::instance().loaded();
    const QString department = QLatin1String(m_department.department);
    strPickLine = list.List(index);
    Check_OrderByLine();
    // An untick removes the order that came from this line and recounts.
    if (!list.Selected(index)) {
        Remove_OrderByLine();
        main.CountRequests();
        return;
    }

    const ExamListLine line = ExamListLine::read(strPickLine);
    // If the examination already has a status or a posting for this chart, the tick is taken back
    // and no order is made.
    if (Check_ExamStatus(loadedChart().idNum, line.code, department)
        || Check_ExamPosted(loadedChart().idNum, line.code, department)) {
        Untick_ListLine(list, index, strPickLine);
        return;
    }
    // If the line is already in the orders, it is not added a second time.
    if (blnLineInOrders) {
        main.CountRequests();
        return;
    }

    frmRemarks &remarks = frmRemarks::instance();
    // Unloading first means a dialog left loaded is opened afresh rather than reused with its old
    // values.
    if (remarks.isLoaded())
        remarks.Unload(); // every examination's details start from the dialog's own opening
    remarks.loaded();
    // The specimen label and specimen button are disabled for pick-list orders.
    remarks.lblSpecimen[1]->setEnabled(false);
    remarks.cmdSpecimen->setEnabled(false);
    // Always this department's own code: one left behind by another window would apply its rules here.
    remarks.DeptID = department;
    remarks.ShowModal();

    strExamAmount.clear();
    strExamAmount = price(line.department, line.code);

    // The line's current position is stored as INDEX so that untickSourceLine can find the line
    // first by position.
    const OrderRow order = tickedOrder(line, strExamAmount, QLatin1String(m_department.listName), strPickLine, list.ListIndex());
    main.addOrder(order);
    main.CountRequests();
}

void PickList::Close(const controls::TextBox &departmentLine, forms::Form &window)
{
    controls::ListBox &others = *frmFinal::instance().loaded().lstListOthers;
    const QString line = departmentLine.Text();
    const int count = others.ListCount();
    // The check against the live count keeps i inside the list while matching lines are taken out
    // and added back; matching compares both texts trimmed.
    for (int i = 0; i < count && i < others.ListCount(); ++i)
        if (Trim(others.List(i)) == Trim(line))
            Untick_ListLine(others, i, line);
    // The window is hidden rather than unloaded.
    window.Hide();
}

} // namespace caretide
