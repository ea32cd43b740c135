#include "hospitaldb/demo/StationServicesRows.h"
#include "platform/ProgramFolder.h"
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportTemplate.h"
#include "platform/reports/ReportViewer.h"
#include "start/HospitalInfo.h"
#include "start/ReportOutput.h"
#include "start/frmReportViewer.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"
#include "support/ReportTesting.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace caretide {
namespace {

const QString listTemplate = QStringLiteral("\\Reports\\Station_Patient_List.RPT");

class ReportOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.signOn();
        Load_HospitalInfo();
    }

    QString write(const QString &name, const QString &xml)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
        return path;
    }
    void openStationList() { Open_Report(programFolder() + listTemplate, {QStringLiteral("MED2"), QStringLiteral("Nurse Joy")}); }

    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::ModalDrivers drivers;
    test::PdfPrinter printer;
    test::ScriptedFileDialogs dialogs;
    QTemporaryDir dir;
};

// Three fields, as a template the windows open with a varying number of values.
const QString threeFields = QStringLiteral(R"(<report title="Three"><parameters>
  <parameter name="A"/><parameter name="B" type="number"/><parameter name="C"/></parameters>
  <pageHeader><text>[{?A}] [{?B}] [{?C}]</text></pageHeader></report>)");

struct ValuesCase {
    const char *name;
    QVariantList values;
    std::vector<bool> given;
    const char *shows;
};
void PrintTo(const ValuesCase &c, std::ostream *os) { *os << c.name; }

class OpenReportValues : public ReportOutput, public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(OpenReportValues, GivesFieldIWithValueIWhileBothLast)
{
    Open_Report(write(QStringLiteral("Three.RPT"), threeFields), GetParam().values);
    ASSERT_TRUE(objReport);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(objReport->main().hasParameterValue(i), GetParam().given[static_cast<size_t>(i)]) << "field " << i;
    EXPECT_EQ(objReport->pages().pages[0].text(), QLatin1String(GetParam().shows));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenReportValues,
                         ::testing::Values(ValuesCase{"twoOfThree", {QStringLiteral("x"), 2}, {true, true, false}, "[x] [2] []"},
                                           ValuesCase{"none", {}, {false, false, false}, "[] [] []"},
                                           ValuesCase{"fiveForThree", {QStringLiteral("x"), 2, QStringLiteral("z"), 4, 5}, {true, true, true}, "[x] [2] [z]"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportOutput, TheOpenReportCarriesTheHospitalAndReadsThroughTheSharedConnection)
{
    openStationList();
    EXPECT_EQ(objReport->Company(), QStringLiteral("San Rafael Medical Center"));
    EXPECT_EQ(objReport->main().connection(), &sharedConnection());
    EXPECT_EQ(objReport->data().rows.size(), 3u);
    // A later report replaces it.
    Open_Report(write(QStringLiteral("Three.RPT"), threeFields), {});
    EXPECT_EQ(objReport->title(), QStringLiteral("Three"));
}

TEST_F(ReportOutput, ATemplateThatCannotBeOpenedReachesTheCallerAndLeavesNoReport)
{
    openStationList();
    const QString broken = write(QStringLiteral("Broken.RPT"), QStringLiteral("<report>\n<columns>\n</report>"));
    for (const QString &path : {dir.filePath(QStringLiteral("Missing.RPT")), broken}) {
        try {
            Open_Report(path, {QStringLiteral("MED2")});
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const reports::ReportError &e) {
            EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
        }
        EXPECT_FALSE(objReport);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ReportOutput, DirectPrintGoesToThePrinterWithoutAWindow)
{
    openStationList();
    Show_Report(false, QStringLiteral("Patients"), true);
    EXPECT_FALSE(objReport);
    ASSERT_EQ(printer.printouts().size(), 1u);
    EXPECT_TRUE(printer.printouts()[0].direct);
    const QString text = printer.lastText();
    EXPECT_TRUE(text.contains(QStringLiteral("San Rafael Medical Center")));
    EXPECT_TRUE(text.contains(QStringLiteral("List of Confined Patients")));
    EXPECT_TRUE(text.contains(QStringLiteral("Patients in room 201: 2")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("260004 +1000004 +Santos, Ana Mendoza +F +01/09/2026 08:30 AM +1,800.00"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Prepared by: Nurse Joy")));
    EXPECT_FALSE(frmReportViewer::instance().isLoaded());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ReportOutput, WithoutAPrinterTheNurseIsToldAndSeesTheReport)
{
    printer.noPrinter = true;
    openStationList();
    bool viewed = false;
    drivers.once(QStringLiteral("frmReportViewer"), [&](forms::Form &f) {
        auto &viewer = static_cast<frmReportViewer &>(f);
        viewed = viewer.CRViewer1->reportSource() == objReport && viewer.CRViewer1->pageCount() == 1;
        f.Unload();
    });
    Show_Report(false, QStringLiteral("Patients"), true);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("No printer is set up")));
    EXPECT_TRUE(viewed);
    EXPECT_FALSE(objReport);
}

// The page's whole width is in sight: the view needs no sideways scrolling.
bool showsPageWidth(reports::ReportViewer &viewer)
{
    return viewer.findChild<QScrollArea *>(QStringLiteral("scrPages"))->horizontalScrollBar()->maximum() == 0;
}

// A page wider than the window is shown at the zoom that shows its whole width, never above 100
// percent, and follows the window's size until the nurse picks a zoom herself.
TEST_F(ReportOutput, TheViewerOpensShowingThePagesWholeWidth)
{
    openStationList();
    drivers.once(QStringLiteral("frmReportViewer"), [&](forms::Form &f) {
        reports::ReportViewer *v = static_cast<frmReportViewer &>(f).CRViewer1;
        struct Step {
            const char *name;
            QSize window;
            int zoom; // 0: below 100, as the width allows
        } const steps[] = {{"narrower than the page", {640, 600}, 0}, {"wide enough", {1400, 900}, 100},
                           {"narrow again", {700, 600}, 0}};
        for (const Step &step : steps) {
            SCOPED_TRACE(step.name);
            f.window()->resize(step.window);
            test::pumpEvents();
            EXPECT_TRUE(showsPageWidth(*v)) << "at " << v->zoom() << "%";
            if (step.zoom > 0)
                EXPECT_EQ(v->zoom(), step.zoom);
            else
                EXPECT_LT(v->zoom(), 100);
        }
        auto *zoom = v->findChild<QComboBox *>(QStringLiteral("cboZoom"));
        zoom->setCurrentIndex(zoom->findData(150));
        Q_EMIT zoom->activated(zoom->currentIndex());
        f.window()->resize(1400, 900);
        EXPECT_EQ(v->zoom(), 150) << "the nurse's zoom holds";
        f.Unload();
    });
    Show_Report(true, QStringLiteral("Census"), false);
}

// The page is shown as wide as the view allows: its whole width in sight, and at 100 percent or at a
// zoom a twentieth larger it would no longer be.
bool fitsPageWidth(reports::ReportViewer &viewer)
{
    auto *scroll = viewer.findChild<QScrollArea *>(QStringLiteral("scrPages"));
    const int page = scroll->widget()->width();
    const int room = scroll->viewport()->width();
    return page <= room && (viewer.zoom() == 100 || page * 21 / 20 > room);
}

// The window takes the screen's size before it is shown, as it opens maximized, and may take another
// one while it is hidden: the page fills the width of the view as it is shown, never at the smallest
// zoom of a view that was not laid out yet.
TEST_F(ReportOutput, TheViewerFitsThePageToTheSizeItIsShownAt)
{
    openStationList();
    drivers.once(QStringLiteral("frmReportViewer"), [&](forms::Form &f) {
        reports::ReportViewer *v = static_cast<frmReportViewer &>(f).CRViewer1;
        EXPECT_TRUE(fitsPageWidth(*v)) << "opened at " << v->zoom() << "% in " << f.window()->width() << " x " << f.window()->height();
        f.window()->hide();
        f.window()->resize(1440, 900);
        f.window()->show();
        EXPECT_TRUE(fitsPageWidth(*v)) << "at " << v->zoom() << "% in 1440 x 900";
        EXPECT_EQ(v->zoom(), 100);
        f.Unload();
    });
    Show_Report(false, QStringLiteral("Census"), false);
}

struct ViewerCase {
    const char *name;
    bool enablePrint;
    bool groupTree;
};
void PrintTo(const ViewerCase &c, std::ostream *os) { *os << c.name; }

class ViewerSwitches : public ReportOutput, public ::testing::WithParamInterface<ViewerCase> {};

// A result's paper (the station list under a result's file name) for a nurse with or without right 16.
TEST_P(ViewerSwitches, FollowThePrintRightAndTheCaller)
{
    hospitaldb::StationServicesBuilder(db.connection())
        .userRights(QStringLiteral("1001"), GetParam().enablePrint ? QStringLiteral("|10|16") : QStringLiteral("|10"));
    const QString result = dir.filePath(QStringLiteral("RadioResult.Rpt"));
    ASSERT_TRUE(QFile::copy(reports::resolveTemplatePath(programFolder() + listTemplate), result));
    Open_Report(result, {QStringLiteral("MED2"), QStringLiteral("Nurse Joy")});
    drivers.once(QStringLiteral("frmReportViewer"), [&](forms::Form &f) {
        auto &viewer = static_cast<frmReportViewer &>(f);
        reports::ReportViewer *v = viewer.CRViewer1;
        EXPECT_EQ(f.Caption(), QStringLiteral("Census"));
        EXPECT_TRUE(f.window()->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(v->geometry(), QRect(QPoint(0, 0), f.window()->size()));
        EXPECT_TRUE(showsPageWidth(*v)) << "at " << v->zoom() << "%";
        EXPECT_LE(v->zoom(), 100);
        EXPECT_EQ(v->findChild<QComboBox *>(QStringLiteral("cboZoom"))->currentText(), QStringLiteral("%1%").arg(v->zoom()));
        EXPECT_EQ(v->findChild<QLabel *>(QStringLiteral("lblPage"))->text(), QStringLiteral("Page 1 of 1"));
        EXPECT_EQ(v->printButton()->isVisible(), GetParam().enablePrint);
        EXPECT_EQ(v->groupTree()->isVisible(), GetParam().groupTree);
        EXPECT_EQ(v->groupTree()->isEnabled(), GetParam().groupTree);
        EXPECT_EQ(v->groupTree()->topLevelItemCount(), 2);
        // Without the print right the button prints by no road: not by its own click, not by an
        // assistive tool's press (whose work runs once the call has answered, while the viewer is open).
        v->printButton()->click();
        QAccessible::queryAccessibleInterface(v->printButton())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        test::pumpEvents();
        f.Unload();
    });
    Show_Report(GetParam().groupTree, QStringLiteral("Census"), false);
    EXPECT_FALSE(objReport); // released by the viewer's unload
    ASSERT_EQ(printer.printouts().size(), GetParam().enablePrint ? 2u : 0u);
    if (GetParam().enablePrint) {
        EXPECT_FALSE(printer.printouts()[0].direct);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewerSwitches,
                         ::testing::Values(ViewerCase{"printAndTree", true, true}, ViewerCase{"neither", false, false},
                                           ViewerCase{"treeOnly", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportOutput, AViewerToldToPrintPrintsThroughThePrintDialog)
{
    openStationList();
    frmReportViewer &viewer = frmReportViewer::instance();
    viewer.DirectPrint = true;
    viewer.Load();
    ASSERT_EQ(printer.printouts().size(), 1u);
    EXPECT_FALSE(printer.printouts()[0].direct);
    viewer.Unload();
    EXPECT_FALSE(objReport);
}

TEST_F(ReportOutput, TheViewerLeafsThroughPages)
{
    Open_Report(write(QStringLiteral("Long.RPT"), QStringLiteral(R"(<report><parameters><parameter name="N" type="number"/></parameters>
      <data>WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i &lt; {?N}) SELECT i FROM n</data>
      <columns><column field="i" heading="i" width="20mm"/></columns>
      <group field="i"><header><text>Row {i}</text></header></group></report>)")),
                {200});
    drivers.once(QStringLiteral("frmReportViewer"), [&](forms::Form &f) {
        reports::ReportViewer *v = static_cast<frmReportViewer &>(f).CRViewer1;
        const int pages = v->pageCount();
        ASSERT_GT(pages, 2);
        // The page stays where it was scrolled while Tab leaves it; another page shows from its top.
        QScrollBar *down = v->findChild<QScrollArea *>(QStringLiteral("scrPages"))->verticalScrollBar();
        test::activate(f);
        f.window()->resize(900, 500);
        test::pumpEvents();
        ASSERT_GT(down->maximum(), 0);
        down->setValue(down->maximum());
        QTest::keyClick(test::focusedControl(), Qt::Key_Tab);
        EXPECT_EQ(down->value(), down->maximum());
        v->findChild<QToolButton *>(QStringLiteral("cmdNextPage"))->click();
        EXPECT_EQ(v->currentPage(), 2);
        EXPECT_EQ(down->value(), 0);
        v->findChild<QToolButton *>(QStringLiteral("cmdLastPage"))->click();
        EXPECT_EQ(v->currentPage(), pages);
        // There is no page after the last: Next Page, a Tab stop still, leaves the last one shown.
        v->findChild<QToolButton *>(QStringLiteral("cmdNextPage"))->click();
        EXPECT_EQ(v->currentPage(), pages);
        // The group tree leads to the page where a group starts.
        QTreeWidgetItem *last = v->groupTree()->topLevelItem(199);
        Q_EMIT v->groupTree()->itemClicked(last, 0);
        EXPECT_EQ(v->currentPage(), pages);
        Q_EMIT v->groupTree()->itemClicked(v->groupTree()->topLevelItem(0), 0);
        EXPECT_EQ(v->currentPage(), 1);
        // And by keys: Return on a group.
        v->groupTree()->setCurrentItem(last);
        QTest::keyClick(v->groupTree(), Qt::Key_Return);
        EXPECT_EQ(v->currentPage(), pages);
        auto *zoom = v->findChild<QComboBox *>(QStringLiteral("cboZoom"));
        zoom->setCurrentIndex(zoom->findData(200));
        Q_EMIT zoom->activated(zoom->currentIndex());
        EXPECT_EQ(v->zoom(), 200);
        f.Unload();
    });
    Show_Report(true, QStringLiteral("Rows"), false);
}

TEST_F(ReportOutput, AFailingStatementReachesTheCallerBeforeAnyWindow)
{
    Open_Report(write(QStringLiteral("Bad.RPT"), QStringLiteral("<report><data>SELECT Nothing FROM PATIENT_DATA..tbNowhere</data></report>")), {});
    EXPECT_THROW(Show_Report(false, QStringLiteral("Bad"), false), db::DbError);
    EXPECT_FALSE(frmReportViewer::instance().isLoaded());
    EXPECT_TRUE(objReport); // still there for the caller
    EXPECT_THROW(Open_SubReport(QStringLiteral("HospitalBill"), {}), reports::ReportError);
    objReport.reset();
    try {
        Open_SubReport(QStringLiteral("HospitalBill"), {});
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), 91);
    }
}

TEST_F(ReportOutput, ExportAnsweredNoLeavesTheReportToBeViewed)
{
    openStationList();
    messages.answer(vbNo);
    EXPECT_FALSE(Export_Report(QStringLiteral("Census")));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Do you want to export the file into excel format? Click YES to export, NO to view report."));
    EXPECT_EQ(messages.last().buttons, vbYesNo);
    EXPECT_EQ(messages.last().title, QStringLiteral("Export report?"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(objReport);
    drivers.once(QStringLiteral("frmReportViewer"), [](forms::Form &f) { f.Unload(); });
    Show_Report(false, QStringLiteral("Census"), false);
    EXPECT_FALSE(objReport);
}

TEST_F(ReportOutput, ExportWithTheSaveDialogCancelledWritesNothing)
{
    openStationList();
    exportDialog().FileName = dir.filePath(QStringLiteral("earlier.xls")); // a name from an earlier export
    messages.answer(vbYes);
    dialogs.cancel();
    EXPECT_FALSE(Export_Report(QStringLiteral("Census")));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].filter, QStringLiteral("Microsof Excel (*.xls)|*.xls"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("earlier.xls"))));
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(objReport);
}

TEST_F(ReportOutput, ExportWritesTheRowsUnderTheNameTyped)
{
    openStationList();
    const QString file = dir.filePath(QStringLiteral("census"));
    messages.answer(vbYes);
    dialogs.choose(file);
    EXPECT_TRUE(Export_Report(QStringLiteral("Census Report")));
    EXPECT_FALSE(objReport);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Successfully exported report: Census Report"));
    EXPECT_EQ(messages.last().buttons, vbInformation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));

    auto cells = test::readWorkbook(file);
    EXPECT_EQ(cells[QStringLiteral("A1")].value, QStringLiteral("Admission #"));
    EXPECT_EQ(cells[QStringLiteral("F1")].value, QStringLiteral("Room Rate"));
    // Room 201 first, its patients by name: Bautista, then Reyes; then room 202.
    EXPECT_EQ(cells[QStringLiteral("A2")].value, QStringLiteral("260003"));
    EXPECT_FALSE(cells[QStringLiteral("A2")].isNumber);
    EXPECT_EQ(cells[QStringLiteral("C2")].value, QStringLiteral("Bautista, Pedro Garcia"));
    EXPECT_EQ(cells[QStringLiteral("A4")].value, QStringLiteral("260004"));
    EXPECT_TRUE(cells[QStringLiteral("F4")].isNumber);
    EXPECT_EQ(cells[QStringLiteral("F4")].value, QStringLiteral("1800"));
    EXPECT_EQ(cells[QStringLiteral("F4")].format, QStringLiteral("#,##0.00"));
    // 01/08/2026 10:30 PM as the spreadsheet's day number and fraction.
    EXPECT_TRUE(cells[QStringLiteral("E2")].isNumber);
    EXPECT_NEAR(cells[QStringLiteral("E2")].value.toDouble(), 46030 + 22.5 / 24, 1e-6);
    EXPECT_EQ(cells[QStringLiteral("E2")].format, QStringLiteral("mm/dd/yyyy hh:mm AM/PM"));
    EXPECT_EQ(cells.count(QStringLiteral("A5")), 0u);
}

TEST_F(ReportOutput, AnExportThatCannotBeWrittenIsToldAndTheReportKept)
{
    openStationList();
    messages.answer(vbYes);
    dialogs.choose(dir.filePath(QStringLiteral("no such folder/census.xls")));
    EXPECT_FALSE(Export_Report(QStringLiteral("Census")));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("could not be written")));
    EXPECT_TRUE(objReport);
}

class TypedFileNames : public ReportOutput, public ::testing::WithParamInterface<test::HostileText> {};

TEST_P(TypedFileNames, AreWrittenAsTypedOrRefusedWithTheReportKept)
{
    const QString &typed = GetParam().text;
    openStationList();
    messages.answer(vbYes);
    dialogs.choose(dir.filePath(typed));
    const bool exported = Export_Report(QStringLiteral("Census"));
    if (typed.size() > 255) { // longer than any file name may be
        EXPECT_FALSE(exported);
        EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("could not be written")));
        EXPECT_TRUE(objReport);
        return;
    }
    ASSERT_TRUE(exported) << messages.last().prompt.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{typed});
    EXPECT_EQ(test::readWorkbook(dir.filePath(typed))[QStringLiteral("A2")].value, QStringLiteral("260003"));
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedFileNames, ::testing::ValuesIn(test::hostileTexts()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportOutput, TheExportUsesTheDialogHandedOver)
{
    openStationList();
    controls::CommonDialog dlgopen;
    setExportDialog(&dlgopen);
    messages.answer(vbYes);
    dialogs.choose(dir.filePath(QStringLiteral("list.xls")));
    EXPECT_TRUE(Export_Report(QStringLiteral("Census")));
    EXPECT_EQ(dlgopen.Filter, QStringLiteral("Microsof Excel (*.xls)|*.xls"));
    EXPECT_EQ(dlgopen.FileName, dir.filePath(QStringLiteral("list.xls")));
}

} // namespace
} // namespace caretide
