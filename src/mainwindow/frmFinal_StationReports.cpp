// The station reports of the main window's tab "Nurses Activity Request": the report grid's double-click,
// the pictures that open the pending requests of this station or of every station, and the report labels
// that the window keeps hidden.
#include "mainwindow/frmFinal.h"

#include "mainwindow/StationReports.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace caretide {

namespace {

constexpr int ReportsLeft = 6300;
constexpr int ReportsTop = 3000;
// Room for the report names and a vertical scroll bar, and for fourteen reports.
constexpr int ReportsWidth = 5580;
constexpr int ReportsHeight = 4140;
constexpr unsigned int LabelColor = 0xC00000;
constexpr unsigned int LabelHoverColor = 0x0000FF;

// A list of requests with an hourglass: the pending requests of one station (one sheet) or of all (a
// stack of sheets).
QPixmap pendingPicture(bool allStations)
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    if (allStations) {
        p.drawRect(QRectF(6, 1, 13, 16));
        p.drawRect(QRectF(4, 3, 13, 16));
    }
    p.drawRect(QRectF(2, 5, 13, 16));
    for (int y = 9; y <= 17; y += 3)
        p.drawLine(QPointF(5, y), QPointF(12, y));
    p.setBrush(QColor(230, 170, 40));
    const QPointF glass[] = {{14, 12}, {22, 12}, {18, 17.5}, {22, 23}, {14, 23}, {18, 17.5}};
    p.drawPolygon(glass, 6);
    return picture;
}

// Tells the report labels' handler which label the mouse moves over.
class HoverWatch : public QObject {
public:
    HoverWatch(QObject *parent, std::function<void()> moved) : QObject(parent), m_moved(std::move(moved)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            m_moved();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_moved;
};

} // namespace

void frmFinal::buildStationReports(QWidget *page)
{
    addLabel(page, QStringLiteral("Station Reports"), ReportsLeft, ReportsTop, ReportsWidth);
    add(mshflexReports, QStringLiteral("mshflexReports"), page);
    forms::placeTwips(mshflexReports, ReportsLeft, ReportsTop + 270, ReportsWidth, ReportsHeight);
    mshflexReports->setSelectionMode(controls::flexSelectionByRow);
    mshflexReports->DblClick = [this] { mshflexReports_DblClick(); };
    buildReportPictures(page);

    // The two pictures and, beside each, its part of the one label.
    const QString current = QStringLiteral("Pending Requests Current Station");
    const QString all = QStringLiteral("Pending Requests All Station");
    const QString blanks(10, u' ');
    addAt(lblPendingRequest, 0, QStringLiteral("lblPendingRequest"), page);
    controls::Label &label = *lblPendingRequest[0];
    label.setCaption(current + blanks + all);
    const int top = ReportsTop + 270 + ReportsHeight + 90;
    const int labelLeft = ReportsLeft + 420;
    forms::placeTwips(&label, labelLeft, top + 60, forms::pixelsToTwips(label.sizeHint().width() + 4), 255);
    const int secondPicture = labelLeft + forms::pixelsToTwips(label.fontMetrics().horizontalAdvance(current + QString(3, u' ')));
    const struct {
        int left;
        const char *tip;
    } pictures[] = {{ReportsLeft, "View All Pending Request in current Station"},
                    {secondPicture, "View All Pending Request in All Station"}};
    for (int i = 0; i < 2; ++i) {
        controls::Picture *picture = addAt(imgPendingRequest, i, QStringLiteral("imgPendingRequest"), page);
        picture->setPicture(pendingPicture(i == 1));
        picture->setToolTipText(QLatin1String(pictures[i].tip));
        picture->setCursor(Qt::PointingHandCursor);
        forms::placeTwips(picture, pictures[i].left, top, 360, 360);
        picture->Click = [this, i] { imgPendingRequest_Click(i); };
    }
    label.raise(); // the second picture sits in the label's run of blanks
    for (controls::Picture *picture : imgPendingRequest)
        picture->raise();

    // The report labels the window keeps hidden and disabled (there is no label 7).
    const char *captions[] = {"Diet List", "Census Report", "Discharges for the Day", "List of Requests / Orders",
                              "List of Medicines Posted", "List of Supplies Posted", "List of Processed Request", nullptr,
                              "Income Report (Detailed)", "Income Report (Summary)"};
    QFont font(QStringLiteral("Times New Roman"), 12);
    font.setBold(true);
    for (int i = 0; i < 10; ++i) {
        if (!captions[i])
            continue;
        controls::Label *report = addAt(lblReports, i, QStringLiteral("lblReports"), page);
        report->setCaption(QLatin1String(captions[i]));
        report->setFont(font);
        report->setForeColor(forms::vbColor(LabelColor));
        report->setMouseTracking(true);
        forms::placeTwips(report, ReportsLeft, ReportsTop + 270 + i * 330, 4200, 330);
        report->Click = [this, i] { lblReports_Click(i); };
        report->installEventFilter(new HoverWatch(report, [this, i] { lblReports_MouseMove(i); }));
        report->setVisible(false);
        report->setEnabled(false);
    }
}

void frmFinal::mshflexReports_DblClick()
{
    Load_HospitalInfo();
    const QString type = Trim(mshflexReports->TextMatrix(mshflexReports->Row(), 1));
    // Only the reports the chart offers; 13, 14, 15 and the rest do nothing here.
    for (int n = 0; n <= 10; ++n) {
        if (type == QString::number(n)) {
            Run_StationReport(n, ReportPlace::ChartGrid);
            return;
        }
    }
}

void frmFinal::imgPendingRequest_Click(int Index)
{
    Run_PendingRequestsReport(Index == 1);
}

void frmFinal::lblReports_Click(int Index)
{
    Run_StationReport(Index, ReportPlace::ChartLabel);
}

void frmFinal::lblReports_MouseMove(int Index)
{
    for (size_t i = 0; i < lblReports.size(); ++i)
        if (lblReports[i])
            lblReports[i]->setForeColor(forms::vbColor(static_cast<int>(i) == Index ? LabelHoverColor : LabelColor));
}

} // namespace caretide
