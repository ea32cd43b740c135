// The ticks of the laboratory, x-ray and ultrasound lists of the "&Send Requests" tab: a tick passes the
// request gate and the duplicate checks, asks the request details and the price, and becomes an order;
// an untick takes the order out. One handler serves the three lists; what differs is in the table below.
#include "mainwindow/frmFinal.h"

#include "components/ChartFinder/Finder.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "requests/entry/ExamListLine.h"
#include "requests/entry/LabProfiles.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/OrderSources.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmRemarks.h"
#include "requests/entry/requestentry_data.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"

namespace caretide {

struct frmFinal::ExamTick {
    const char *department;
    controls::ListBox *frmFinal::*list;
    const char *listName;
    Work work;                // requesting from this list
    const char *cleared;      // the first piece of the cleared-department box
    const char *closed;       // the first piece of the closed-account box
    const char *closing;      // the last piece of those two boxes
    const char *cashBasis;    // the middle piece of the cash-basis box
    const char *cashClosing;  // its last piece
    const QVariant &(ChartFinder::Admission::*okey)() const;
    bool laboratory;          // profiles, the examination's code and specimen in the dialog, the section
};

namespace {

const frmFinal::ExamTick laboratoryTick{
    "LB", &frmFinal::lstListLaboratory, "lstListLaboratory",
    Work::RequestLaboratory,
    "Patient is already cleared by (Laboratory Department). ",
    "The patient's account is already closed. ",
    " immediately for further instructions.",
    "for ( Laboratory Charges ) by the Billing Officer. ",
    "Please advise the patient/watcher to see the Billing staff immediately for further instructions.",
    &ChartFinder::Admission::OkeyLab, true};

const frmFinal::ExamTick xrayTick{
    "XR", &frmFinal::lstListXray, "lstListXray",
    Work::RequestXray,
    "Patient is already cleared by (Xray Department). ",
    "The patient's account has already been closed . ",
    " immediately for further instructions.....",
    "for ( Xray Charges ) by the Billing Officer. ",
    "Please advice the patient/watcher to see the Billing staff immediately for further instructions.",
    &ChartFinder::Admission::OkeyXray, false};

const frmFinal::ExamTick ultrasoundTick{
    "US", &frmFinal::lstListUltra, "lstListUltra",
    Work::RequestUltrasound,
    "Patient is already cleared by (Ultrasound Department). ",
    "The patient's account has already been closed . ",
    " immediately for further instructions.....",
    "for ( Ultrasound Charges ) by the Billing Officer. ",
    "Please advice the patient/watcher to see the Billing staff immediately for further instructions.",
    &ChartFinder::Admission::OkeyUltra, false};

const QString Notification = QStringLiteral("Notification!");

// An Okey flag lets the department be requested without payment first only when it is True; False and
// Null both mean cash basis.
bool okeyTrue(const QVariant &okey)
{
    return !okey.isNull() && okey.toBool();
}

} // namespace

void frmFinal::lstListLaboratory_Click()
{
    Tick_ExamLine(laboratoryTick);
}

void frmFinal::lstListXray_Click()
{
    Tick_ExamLine(xrayTick);
}

void frmFinal::lstListUltra_Click()
{
    Tick_ExamLine(ultrasoundTick);
}

void frmFinal::Undo_ListTick(controls::ListBox &list)
{
    list.RemoveItem(list.ListIndex());
    list.AddItem(strListLine);
    list.Refresh();
}

void frmFinal::Refuse_ListClick(controls::ListBox &list)
{
    const int index = list.ListIndex();
    strListLine = list.List(index);
    if (list.Selected(index)) {
        Undo_ListTick(list);
        return;
    }
    m_restoringTick = true;
    list.setSelected(index, true);
    m_restoringTick = false;
}

void frmFinal::Tick_ExamLine(const ExamTick &d)
{
    if (m_restoringTick)
        return;
    controls::ListBox &list = *(this->*d.list);
    const int index = list.ListIndex();
    if (index < 0)
        return;
    const QString department = QLatin1String(d.department);
    strExamCode.clear();
    strExamDept.clear();

    // The gate: the nurse's right, then the patient's account as billing sees it now.
    if (workRefused(d.work)) {
        Refuse_ListClick(list);
        return;
    }
    ChartFinder::Admission &admission = objChartFinder->Admission();
    admission.Refresh();
    if (Check_ClearedDepartment(loadedChart().idNum, department)) {
        MsgBox(QLatin1String(d.cleared) + QStringLiteral("If you have requests to make, notify the Billing staff") + QLatin1String(d.closing),
               vbInformation, Notification);
        Refuse_ListClick(list);
        return;
    }
    if (accountClosed(admission.BillingDate())) {
        MsgBox(QLatin1String(d.closed) + QStringLiteral("If you have charges to make, notify the Billing staff") + QLatin1String(d.closing),
               vbExclamation, Notification);
        Refuse_ListClick(list);
        return;
    }
    if (!okeyTrue((admission.*d.okey)())) {
        MsgBox(QStringLiteral("The patient's account has been placed under cash basis ") + QLatin1String(d.cashBasis)
                   + QLatin1String(d.cashClosing),
               vbExclamation, Notification);
        Refuse_ListClick(list);
        return;
    }

    strListLine = list.List(index);
    const ExamListLine line = ExamListLine::read(strListLine);
    strExamCode = line.code;
    strExamDept = line.department;

    if (!list.Selected(index)) {
        if (d.laboratory)
            Remove_ProfileRows(strExamCode, *mshflexProfileList);
        Remove_OrderByCode();
        CountRequests();
        return;
    }

    Check_OrderByCode();
    if (Check_ExamStatus(loadedChart().idNum, strExamCode, department)) {
        Undo_ListTick(list);
        return;
    }
    if (Check_ExamPosted(loadedChart().idNum, strExamCode, department)) {
        Undo_ListTick(list);
        return;
    }
    if (blnExamInOrders) {
        MsgBox(QStringLiteral("Examination is already in the Orders List!"), vbExclamation, Notification);
        Undo_ListTick(list);
        CountRequests();
        return;
    }
    if (d.laboratory) {
        if (Load_ProfileList(strExamCode, *mshflexProfileList)) {
            if (Check_ProfileInOrders(*mshflexProfileList, *mshflexOrders, OrderRow::Code))
                Remove_ProfileFromOrders(*mshflexProfileList, *mshflexOrders, OrderRow::Code);
        } else if (Check_ExamInProfile(strExamCode, *mshflexProfileList)) {
            Undo_ListTick(list);
            return;
        }
    }

    frmRemarks &remarks = frmRemarks::instance();
    if (remarks.isLoaded())
        remarks.Unload(); // every examination's details start from the dialog's own opening
    if (d.laboratory) {
        remarks.ExamID = line.code;
    } else {
        remarks.loaded();
        remarks.lblSpecimen[1]->setEnabled(false);
        remarks.cmdSpecimen->setEnabled(false);
    }
    remarks.DeptID = department;
    remarks.ShowModal();

    strExamAmount.clear();
    strExamAmount = examAmount(line.department, strRoomClassID, line.code);

    OrderRow order = tickedOrder(line, strExamAmount, QLatin1String(d.listName), strListLine, list.ListIndex());
    order.section = d.laboratory ? line.section : QString();
    if (!d.laboratory)
        order.portable = blnPortable ? QStringLiteral("1") : QStringLiteral("0");
    addOrder(order);
    CountRequests();
}

} // namespace caretide
