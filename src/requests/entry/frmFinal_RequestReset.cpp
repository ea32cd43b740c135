// The request tab's reset: run when the main window loads, after every send and on leaving a patient or
// the station, it drops the orders not sent, rebuilds every examination list without check marks, and
// refills the station's report grid.
#include "mainwindow/frmFinal.h"

#include "mainwindow/ctrMenu.h"
#include "mainwindow/patientlist_data.h"
#include "platform/Error.h"
#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "requests/entry/ExamListLine.h"
#include "requests/entry/LabProfiles.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/OrderSources.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/requestentry_data.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"

#include <QStyle>
#include <algorithm>

namespace caretide {

bool blnCashBasisBypass = false;

namespace {

// The catalogues, in the order they are read, and the list each fills.
struct Catalogue {
    const char *table;
    const char *list;
    const char *department; // the lines' department; none for the other-departments list
    bool commonOnly;        // the main window's lists show only the examinations ordered every day
};
const Catalogue catalogues[] = {
    {"STATION..LaboratoryExams", "lstListLaboratory", "LB", true},
    {"STATION..XrayExams", "lstListXray", "XR", true},
    {"STATION..UltraExams", "lstListUltra", "US", true},
    {"STATION..OtherExams", "lstListOthers", "", false},
    {"STATION..PTExams", "lstListPT", "PT", false},
    {"STATION..CTExams", "lstListCT", "CT", false},
    {"STATION..RTSExams", "lstListRTS", "PA", false},
    {"STATION..AudioExams", "lstListAudio", "AU", false},
    {"STATION..HSExams", "lstListHS", "HS", false},
    {"STATION..NuclearExams", "lstListNuclear", "NU", false},
    {"STATION..NeuroExams", "lstListNeuro", "NE", false},
};

// The lists are emptied pick lists first, then the main window's.
const char *const clearingOrder[] = {"lstListAudio", "lstListHS",         "lstListNuclear", "lstListPT",
                                     "lstListRTS",   "lstListCT",         "lstListNeuro",   "lstListLaboratory",
                                     "lstListXray",  "lstListUltra",      "lstListOthers"};

// The lines a catalogue gives its list; comparisons with "A" and "Y" are exact, and Null matches neither.
// A missing column raises the database layer's error.
QStringList linesOf(const Catalogue &catalogue, db::Recordset rows)
{
    const QString department = QLatin1String(catalogue.department);
    QStringList lines;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (department.isEmpty()) {
            lines << OtherDepartmentLine::build(rows.value(QStringLiteral("ItemName")), rows.value(QStringLiteral("RevenueID")));
            continue;
        }
        if (textOf(rows.value(QStringLiteral("Status"))) != QLatin1String("A"))
            continue;
        if (catalogue.commonOnly && textOf(rows.value(QStringLiteral("Common"))) != QLatin1String("Y"))
            continue;
        const QVariant description = rows.value(QStringLiteral("Description"));
        const QVariant code = rows.value(QStringLiteral("Code"));
        lines << (department == QLatin1String("LB") ? ExamListLine::laboratory(description, rows.value(QStringLiteral("sectioncode")), code)
                                                     : ExamListLine::ofDepartment(department, description, code));
    }
    return lines;
}

// The report grid's picture for a data row, by position.
QPixmap reportPicture(const controls::ImageList &pictures, int row)
{
    switch (row) {
    case 1:
    case 2:
    case 5:
        return pictures.ListImage(row);
    case 3:
        return pictures.Overlay(3, 4);
    case 4:
        return pictures.Overlay(6, 5);
    default:
        return pictures.ListImage(row + 1);
    }
}

} // namespace

void frmFinal::buildReportPictures(QWidget *page)
{
    add(imgListReports, QStringLiteral("imgListReports"), page);
    const std::pair<const char *, QStyle::StandardPixmap> pictures[] = {
        {"Census", QStyle::SP_FileDialogListView},   {"Diet", QStyle::SP_DialogYesButton},
        {"Home", QStyle::SP_DirHomeIcon},            {"Run", QStyle::SP_MediaSeekForward},
        {"Cash", QStyle::SP_DialogApplyButton},      {"Document", QStyle::SP_FileIcon},
        {"Medicine", QStyle::SP_MessageBoxInformation}, {"Orders", QStyle::SP_FileDialogContentsView},
        {"Supplies", QStyle::SP_DirIcon},            {"Notice", QStyle::SP_MessageBoxWarning},
        {"View", QStyle::SP_FileDialogInfoView},     {"lt", QStyle::SP_ArrowLeft},
    };
    const int side = forms::twipsToPixels(240);
    for (const auto &[key, picture] : pictures)
        imgListReports->add(QLatin1String(key), page->style()->standardIcon(picture).pixmap(side, side));
}

void frmFinal::Form_Initialize()
{
    // When the window object is made it has no controls yet; Form_Load runs this as its first step.
    if (!isLoaded())
        return;
    Load_HospitalInfo();
    blnCashBasisBypass = false;
    lblPhilhealth[1]->setCaption(QStringLiteral(" "));

    // A list that cannot be read stays empty and the reset goes on, so that the orders are dropped
    // whatever happens; what failed is told once, at the end.
    QStringList failures;
    Load_StationReports(failures);
    strSpecimenCode = QStringLiteral("0");
    strTransplantID = QStringLiteral("0");
    strDialysisID = QStringLiteral("0");
    layOutOrdersGrid(*mshflexOrders, HospitalInfo.IsShowAmount);
    cmdViewSOP->setVisible(HospitalInfo.isshowSOP);
    ctrMenu1->cmdMenuCaption(9, QStringLiteral("Discharge or Room Transfer"));
    layOutProfileGrid(*mshflexProfileList);
    strMsgSameExam = QStringLiteral("The same exam had been requested at...");
    strMsgPending = QStringLiteral("   and it is Pending...");
    Load_ExamLists(failures);
    if (!failures.isEmpty())
        MsgBox(QStringLiteral("These lists could not be read and stay empty:") + QStringLiteral("\r\n") + failures.join(QStringLiteral("\r\n")),
               vbExclamation, QStringLiteral("Notification!"));
}

void frmFinal::Load_StationReports(QStringList &failures)
{
    controls::FlexGrid &grid = *mshflexReports;
    grid.Clear();
    grid.setCols(4);
    grid.setRows(2);
    const int widths[] = {0, 0, 350, 4800};
    for (int column = 0; column < 4; ++column)
        grid.setColWidth(column, widths[column]);
    grid.setTextMatrix(0, 3, QStringLiteral("Report Name"));
    try {
        const db::Recordset reports = reportCatalogue();
        if (!reports.isEmpty()) {
            grid.setDataSource(reports);
            grid.setTextMatrix(0, 2, QString()); // the picture column
        }
        grid.setEnabled(!reports.isEmpty());
    } catch (const Error &e) {
        grid.setEnabled(false);
        failures << QStringLiteral("Station reports: ") + e.description();
    }
    imgListReports->setMaskColor(QColor(Qt::white));
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.setRowHeight(row, 280);
        grid.setCellPicture(row, 2, reportPicture(*imgListReports, row));
    }
}

void frmFinal::Load_ExamLists(QStringList &failures)
{
    const auto listNamed = [this](const char *name) {
        return QLatin1String(name) == QLatin1String("lstListOthers") ? lstListOthers : sourceListNamed(QLatin1String(name));
    };
    for (const char *name : clearingOrder)
        listNamed(name)->Clear();
    for (const Catalogue &catalogue : catalogues) {
        controls::ListBox *list = listNamed(catalogue.list);
        try {
            QStringList lines = linesOf(catalogue, examCatalogue(QLatin1String(catalogue.table)));
            // In their sorted order, each line goes at the list's end at once.
            std::sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
                return QString::compare(a, b, Qt::CaseInsensitive) < 0;
            });
            for (const QString &line : lines)
                list->AddItem(line);
        } catch (const Error &e) {
            list->Clear();
            failures << QLatin1String(catalogue.table) + QStringLiteral(": ") + e.description();
        }
    }
}

namespace {
const ProgramStateReset cashBasisBypassReset([] { blnCashBasisBypass = false; });
} // namespace

} // namespace caretide
