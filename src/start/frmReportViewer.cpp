#include "start/frmReportViewer.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportPrinting.h"
#include "platform/reports/ReportViewer.h"
#include "start/ReportOutput.h"

#include <QToolButton>

namespace caretide {

void frmReportViewer::build(QWidget *window)
{
    setCaption(QStringLiteral("Report Viewer"));
    setBorder(Border::Sizable, true, true, true);
    setStartMaximized(true);
    setClientSizeTwips(12000, 9000);
    add(CRViewer1, QStringLiteral("CRViewer1"), window);
    CRViewer1->setGeometry(0, 0, window->width(), window->height());
    // The viewer's Close, and Esc, leave it as the window's own close does: the caller goes on when it has.
    QObject::connect(CRViewer1->closeButton(), &QAbstractButton::clicked, window, &QWidget::close);
    setCancelButton(CRViewer1->closeButton());
}

void frmReportViewer::Form_Load()
{
    CRViewer1->setReportSource(objReport);
    CRViewer1->setDisplayGroupTree(ShowGroupTree);
    CRViewer1->setEnableGroupTree(ShowGroupTree);
    // Printing is offered to whoever may print this paper now; the print itself asks again.
    CRViewer1->setEnablePrintButton(objReport && reports::printAllowed(objReport->reportTemplate().path));
    if (DirectPrint) {
        CRViewer1->PrintReport();
    } else {
        CRViewer1->ViewReport();
        // At 100 percent where the window is wide enough, else as large as shows the page's whole width.
        CRViewer1->ZoomWithinPageWidth(100);
    }
}

void frmReportViewer::Form_Resize()
{
    CRViewer1->move(0, 0);
    CRViewer1->resize(window()->width(), window()->height());
}

void frmReportViewer::Form_Unload(int &Cancel)
{
    (void)Cancel;
    objReport.reset();
}

} // namespace caretide
