#include "start/frmReport.h"

#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"

namespace caretide {

void frmReport::build(QWidget *window)
{
    setCaption(QStringLiteral("ENTER Report Date"));
    setBorder(Border::FixedDialog, false);
    setClientSizeTwips(4200, 1650);
    window->setFont(QFont(QStringLiteral("Arial"), 9));

    add(lblFrom, QStringLiteral("lblFrom"), window);
    lblFrom->setCaption(QStringLiteral("FROM"));
    forms::placeTwips(lblFrom, 240, 285, 600, 255);
    add(dtpFrom, QStringLiteral("dtpFrom"), window);
    dtpFrom->showDate();
    forms::placeTwips(dtpFrom, 960, 240, 2940, 315);

    add(lblTo, QStringLiteral("lblTo"), window);
    lblTo->setCaption(QStringLiteral("TO"));
    forms::placeTwips(lblTo, 240, 720, 600, 255);
    add(dtpTo, QStringLiteral("dtpTo"), window);
    dtpTo->showDate();
    forms::placeTwips(dtpTo, 960, 675, 2940, 315);

    const char *captions[] = {"&View", "&Close"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        cmdOption[static_cast<size_t>(i)]->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(cmdOption[static_cast<size_t>(i)], 960 + i * 1500, 1140, 1440, 375);
        cmdOption[static_cast<size_t>(i)]->Click = [this, i] { cmdOption_Click(i); };
    }
    setCancelButton(cmdOption[1]);
    centerOnScreen();
}

void frmReport::Form_Load()
{
    strReportDateFrom.clear();
    strReportDateTo.clear();
    // No period may end after the server's day.
    const QDate today = dtServerDate.date();
    for (controls::DTPicker *picker : {dtpFrom, dtpTo}) {
        picker->setMaxDate(today);
        picker->setValue(QDateTime(today, QTime(0, 0)));
    }
}

void frmReport::cmdOption_Click(int Index)
{
    strReportDateFrom.clear();
    strReportDateTo.clear();
    if (Index == 0) {
        if (dtpFrom->Value().date() > dtpTo->Value().date()) {
            MsgBox(QStringLiteral("Invalid dates!...."), vbOKOnly);
            return;
        }
        strReportDateFrom = CStr(QDateTime(dtpFrom->Value().date(), QTime(0, 0)));
        strReportDateTo = CStr(QDateTime(dtpTo->Value().date(), QTime(0, 0)));
        Unload();
    } else {
        Unload();
    }
}

} // namespace caretide
