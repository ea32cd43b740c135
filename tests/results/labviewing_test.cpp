// Viewing laboratory results: what the viewer shows and prints for a charge slip, the laboratory
// sub-tab's views (which row's numbers they pass, the validation and viewing log of one client), and the
// cumulative table's printout, graph and viewing history.
#include "mainwindow/MainWindowFixture.h"

#include "components/AssayScope/AssayWindow.h"
#include "components/AssayScope/frmLabResult.h"
#include "hospitaldb/demo/ResultsRows.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/ServerClock.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "results/ResultLists.h"
#include "start/ReportOutput.h"
#include "start/frmReportViewer.h"
#include "support/ReportTesting.h"

#include <QSysInfo>

namespace caretide {
namespace {

using forms::Form;

// All fixture dates fall in January 2026, on the hour.
QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, 0));
}

// Every test starts with the main window fixture, a user with rights, one shared AssayWindow on
// the shared connection, and printing routed into a PDF printer that records each printout.
class LabViewing : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The rights string is passed exactly as the services expect it.
        services().userRights(QStringLiteral("1001"), QStringLiteral("|1|10|16"));
        objAssayWindow = std::make_unique<AssayScope::AssayWindow>();
        objAssayWindow->setSQLConnection(&sharedConnection());
        // Routing print output to this printer lets the tests count printouts and read their text;
        // TearDown routes it back.
        reports::setPrintSink(&printer);
        // Charge slip CS100 holds a blood count of three values (one low, one high) and a blood sugar
        // reported as one value; CS200 another blood sugar.
        hospitaldb::ChartBuilder chart(db.connection());
        // The viewer reads the laboratory rows seeded here.
        hospitaldb::ResultsBuilder results(db.connection());
        // LB100 has no result of its own on its header row; its three values are its detail lines,
        // and the last field of each is the flag shown in the viewer's last column.
        chart.labResult({QStringLiteral("LB100"), QStringLiteral("260002"), QStringLiteral("L001"), at(8, 9), QStringLiteral("CS100"),
                         QString(), QString()});
        results.labValue({QStringLiteral("LB100"), 1, QStringLiteral("Hemoglobin"), QStringLiteral("9.8"), QStringLiteral("g/dL"),
                          QStringLiteral("12.0 - 16.0"), QStringLiteral("L")});
        results.labValue({QStringLiteral("LB100"), 2, QStringLiteral("WBC"), QStringLiteral("7.2"), QStringLiteral("x10^9/L"),
                          QStringLiteral("4.5 - 11.0"), QString()});
        results.labValue({QStringLiteral("LB100"), 3, QStringLiteral("Platelets"), QStringLiteral("450"), QStringLiteral("x10^9/L"),
                          QStringLiteral("150 - 400"), QStringLiteral("H")});
        // LB101 has no detail lines; its result and normal range sit on the header row, and the
        // viewer shows them as one line.
        chart.labResult({QStringLiteral("LB101"), QStringLiteral("260002"), QStringLiteral("L010"), at(8, 10), QStringLiteral("CS100"),
                         QStringLiteral("5.2 mmol/L"), QStringLiteral("4.1 - 5.9")});
        // LB102 belongs to another slip, CS200, on the next day; it serves as a request that CS100
        // must not show.
        chart.labResult({QStringLiteral("LB102"), QStringLiteral("260002"), QStringLiteral("L010"), at(9, 10), QStringLiteral("CS200"),
                         QStringLiteral("6.1 mmol/L"), QStringLiteral("4.1 - 5.9")});
    }

    void TearDown() override
    {
        // The sink is cleared before the base teardown, so nothing printed later reaches this
        // fixture's printer once it is gone.
        reports::setPrintSink(nullptr);
        MainWindowTest::TearDown();
    }

    // Each call overwrites the six fields it sets on the one shared viewer; fields it does not set
    // keep what an earlier call left.
    AssayScope::AssayWindow &viewer(const QString &cs, const QString &request, bool autoPrint, short viewMode)
    {
        AssayScope::AssayWindow &v = *objAssayWindow;
        v.IDNumber = QStringLiteral("260002");
        v.CSNumber = cs;
        v.RequestNum = request;
        v.AutoPrint = autoPrint;
        v.ViewMode = viewMode;
        v.PatientName = QStringLiteral("Reyes, Maria Lopez");
        return v;
    }

    // The viewer's window as the nurse sees it: each grid row's texts joined by "|".
    QStringList shownRows(const QString &cs, const QString &request)
    {
        // The one-shot driver must be registered before Show_Results opens frmLabResult; it reads
        // the grid while the form is open, then unloads it.
        QStringList rows;
        drivers.once(QStringLiteral("frmLabResult"), [&rows](Form &f) {
            const controls::FlexGrid &grid = *static_cast<AssayScope::frmLabResult &>(f).grdResult;
            // Row 0 and column 0 are skipped, so each entry starts with the exam or test name.
            for (int r = 1; r < grid.Rows(); ++r) {
                QStringList cells;
                for (int c = 1; c < grid.Cols(); ++c)
                    cells << grid.TextMatrix(r, c).trimmed();
                rows << cells.join(u'|');
            }
            f.Unload();
        });
        // This call uses ViewMode 0 without AutoPrint, so it shows the results and prints nothing.
        EXPECT_TRUE(viewer(cs, request, false, 0).Show_Results());
        return rows;
    }

    // Tab 2 of the chart and then its sub-tab 3 bring up the laboratory list.
    void openLab(const QString &idNum)
    {
        openChart(idNum);
        main.tabSSTab1->setTab(2);
        main.tabSSTab2->setTab(3);
    }

    // Searches from row 1, below the headings, for the trimmed request number; on a miss it
    // records a failure and returns row 1 so the test can go on.
    int rowOf(const QString &requestNum)
    {
        for (int r = 1; r < main.mshflexLab->Rows(); ++r)
            if (main.mshflexLab->TextMatrix(r, LabResultRow::RequestNum).trimmed() == requestNum)
                return r;
        ADD_FAILURE() << "no row for " << requestNum.toStdString();
        return 1;
    }

    // Counts the viewing log, which tests either clear first or expect to hold nothing.
    int logRows() { return db.connection().execute(QStringLiteral("SELECT COUNT(*) FROM STATION..TBVIEWRESULTHISTORY")).at(0, 0).toInt(); }

    test::PdfPrinter printer;
};

// ---- The viewer ----

TEST_F(LabViewing, TheViewerShowsTheChargeSlipOrOneRequestOfIt)
{
    // Sections come before their exams; the multi-value blood count gets a heading line of its
    // own, followed by its values, units, ranges and flags.
    const QStringList wholeSlip = shownRows(QStringLiteral("CS100"), QString());
    EXPECT_EQ(wholeSlip, (QStringList{
                             QStringLiteral("BLOOD CHEMISTRY||||"),
                             QStringLiteral("FASTING BLOOD SUGAR|5.2 mmol/L||4.1 - 5.9|"),
                             QStringLiteral("HEMATOLOGY||||"),
                             QStringLiteral("COMPLETE BLOOD COUNT (CBC)||||"),
                             QStringLiteral("Hemoglobin|9.8|g/dL|12.0 - 16.0|L"),
                             QStringLiteral("WBC|7.2|x10^9/L|4.5 - 11.0|"),
                             QStringLiteral("Platelets|450|x10^9/L|150 - 400|H"),
                         }));
    // With a request number, only that request's section and line are shown.
    EXPECT_EQ(shownRows(QStringLiteral("CS100"), QStringLiteral("LB101")),
              (QStringList{QStringLiteral("BLOOD CHEMISTRY||||"), QStringLiteral("FASTING BLOOD SUGAR|5.2 mmol/L||4.1 - 5.9|")}));
    EXPECT_TRUE(printer.printouts().empty()) << "viewing alone prints nothing";

    // Another slip's request, or another admission's slip, is not shown under this one.
    for (const auto &[cs, request, idNum] : {std::tuple{"CS100", "LB102", "260002"}, std::tuple{"CS100", "", "260003"}}) {
        // Both cases must be refused: LB102 belongs to CS200, and CS100 does not belong to
        // admission 260003.
        SCOPED_TRACE(request);
        AssayScope::AssayWindow &v = viewer(QLatin1String(cs), QLatin1String(request), false, 0);
        // The admission is overridden after viewer() has set it to 260002.
        v.IDNumber = QLatin1String(idNum);
        EXPECT_FALSE(v.Show_Results());
        EXPECT_EQ(messages.prompts().last(), QStringLiteral("There is no verified laboratory result for this examination."));
    }
}

// Only ViewMode 1 with AutoPrint prints by itself; ViewMode 0 prints only from its Print button,
// and Printed() reports whether the last call put anything on paper.
TEST_F(LabViewing, ThePrintModesPrintOnlyWhatTheyMayAndSayWhenTheyCouldNot)
{
    // ViewMode 1 with AutoPrint: on paper, no window.
    AssayScope::AssayWindow &v = viewer(QStringLiteral("CS100"), QStringLiteral("LB100"), true, 1);
    v.HospitalNumber = QStringLiteral("1000002");
    EXPECT_TRUE(v.Show_Results());
    EXPECT_TRUE(v.Printed());
    ASSERT_EQ(printer.printouts().size(), 1u);
    // A direct printout goes to the printer without passing through a preview.
    EXPECT_TRUE(printer.printouts()[0].direct);
    const QString text = printer.lastText();
    for (const char *shown : {"LABORATORY RESULT", "Reyes, Maria Lopez", "CS100", "Hemoglobin", "12.0 - 16.0", "Platelets"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    // Asked for LB100, the printout leaves out LB101 even though it is on the same slip.
    EXPECT_FALSE(text.contains(QStringLiteral("FASTING BLOOD SUGAR"))) << "only the request asked for";

    // ViewMode 1 without AutoPrint, or a slip without a result: nothing printed.
    EXPECT_TRUE(viewer(QStringLiteral("CS100"), QString(), false, 1).Show_Results());
    // CS999 has no result, so the call fails and prints nothing.
    EXPECT_FALSE(viewer(QStringLiteral("CS999"), QString(), true, 1).Show_Results());
    EXPECT_FALSE(objAssayWindow->Printed());
    // The count is still the single printout from the first call.
    EXPECT_EQ(printer.printouts().size(), 1u);

    // No printer: the nurse is told, as the report viewer tells her, and nothing counts as printed.
    printer.noPrinter = true;
    // Without a printer, Show_Results still succeeds while Printed() stays false.
    EXPECT_TRUE(viewer(QStringLiteral("CS100"), QStringLiteral("LB100"), true, 1).Show_Results());
    EXPECT_FALSE(objAssayWindow->Printed());
    // The warning is the same text the report viewer gives, with an exclamation icon.
    EXPECT_EQ(messages.prompts(), QStringList{reports::noPrinterMessage()});
    EXPECT_EQ(messages.last().icon(), vbExclamation);
    messages.clear();

    // ViewMode 0 shows without printing, AutoPrint or not; its Print button prints.
    printer.noPrinter = false;
    // Printouts add up over the loop: one from before, then two only after cmdPrint is clicked.
    for (const bool print : {false, true}) {
        SCOPED_TRACE(print);
        drivers.once(QStringLiteral("frmLabResult"), [print](Form &f) {
            if (print)
                test::click(f, QStringLiteral("cmdPrint"));
            f.Unload();
        });
        EXPECT_TRUE(viewer(QStringLiteral("CS200"), QString(), true, 0).Show_Results());
        // AutoPrint is true here, yet ViewMode 0 prints nothing unless Print is clicked.
        EXPECT_EQ(printer.printouts().size(), print ? 2u : 1u);
        EXPECT_EQ(objAssayWindow->Printed(), print);
    }
}

// "View Result Per Exam" shows the result, on a station with a printer or without one, and prints
// nothing the nurse did not ask for.
TEST_F(LabViewing, AViewPerExamShowsTheResultWithOrWithoutAPrinter)
{
    // Each pass re-selects LB101 because a view disables the per-exam button until the next row
    // click.
    openLab(QStringLiteral("260002"));
    for (const bool noPrinter : {true, false}) {
        SCOPED_TRACE(noPrinter ? "no printer" : "a printer");
        printer.noPrinter = noPrinter;
        test::clickCell(*main.mshflexLab, rowOf(QStringLiteral("LB101")), 2);
        QStringList shown;
        drivers.once(QStringLiteral("frmLabResult"), [&shown](Form &f) {
            const controls::FlexGrid &grid = *static_cast<AssayScope::frmLabResult &>(f).grdResult;
            for (int r = 1; r < grid.Rows(); ++r)
                shown << grid.TextMatrix(r, 1).trimmed();
            f.Unload();
        });
        // Messages are cleared so that only this view's messages are checked.
        messages.clear();
        test::click(main, QStringLiteral("cmdLabView(0)"));
        EXPECT_EQ(shown, (QStringList{QStringLiteral("BLOOD CHEMISTRY"), QStringLiteral("FASTING BLOOD SUGAR")}));
        // Neither the station without a printer nor the one with a printer sees any message for a
        // plain view.
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_TRUE(printer.printouts().empty());
    }
}

// A view leaves nothing of its patient in the viewer for the next caller to print by mistake.
TEST_F(LabViewing, TheViewerForgetsItsPatientWhenAViewEnds)
{
    AssayScope::AssayWindow &v = viewer(QStringLiteral("CS100"), QString(), false, 0);
    v.HospitalNumber = QStringLiteral("1000002");
    v.RoomNumber = QStringLiteral("201");
    v.Age = QStringLiteral("53 Y");
    v.Sex = QStringLiteral("F");
    // The form is unloaded at once; what matters is the state of the viewer afterwards.
    drivers.once(QStringLiteral("frmLabResult"), [](Form &f) { f.Unload(); });
    EXPECT_TRUE(v.Show_Results());
    // IDNumber and PatientName, set by viewer(), and Status, never set here, must also be empty
    // after the view.
    for (const QString *field : {&v.HospitalNumber, &v.IDNumber, &v.RoomNumber, &v.PatientName, &v.Age, &v.Sex, &v.Status})
        EXPECT_TRUE(field->isEmpty()) << field->toStdString();
}

// ---- The laboratory sub-tab ----

TEST_F(LabViewing, EachViewPassesTheChosenRowsNumbers)
{
    openLab(QStringLiteral("260002"));
    // Neither view is offered before a row is chosen.
    EXPECT_FALSE(main.cmdLabView[0]->isEnabled() || main.cmdLabView[1]->isEnabled());
    // Clicking column 2 of a row takes that row's charge slip, and enables only the per-exam view.
    test::clickCell(*main.mshflexLab, rowOf(QStringLiteral("LB100")), 2);
    EXPECT_EQ(main.strLabCSNumber, QStringLiteral("CS100"));
    EXPECT_TRUE(main.cmdLabView[0]->isEnabled());
    EXPECT_FALSE(main.cmdLabView[1]->isEnabled());

    // The view mode starts at -1 so that a form that never opened cannot pass for ViewMode 0.
    struct Seen {
        QString cs, request, user, station, id, patient;
        bool autoPrint = false;
        short viewMode = -1;
    } seen;
    auto capture = [&seen](Form &f) {
        // The numbers are read from the form's viewer while the form is open, which is the moment
        // they take effect.
        const AssayScope::AssayWindow &v = *static_cast<AssayScope::frmLabResult &>(f).Viewer;
        seen = {v.CSNumber, v.RequestNum, v.UserID, v.StationID, v.IDNumber, v.PatientName, v.AutoPrint, v.ViewMode};
        f.Unload();
    };
    drivers.once(QStringLiteral("frmLabResult"), capture);
    test::click(main, QStringLiteral("cmdLabView(0)"));
    EXPECT_EQ(seen.cs, QStringLiteral("CS100"));
    EXPECT_EQ(seen.request, QStringLiteral("LB100"));
    EXPECT_EQ(seen.user, QStringLiteral("1001"));
    EXPECT_EQ(seen.station, QStringLiteral("MED2"));
    EXPECT_EQ(seen.id, QStringLiteral("260002"));
    // The per-exam view passes AutoPrint, yet with ViewMode 0 nothing prints, as the check below
    // confirms.
    EXPECT_TRUE(seen.autoPrint);
    EXPECT_EQ(seen.viewMode, 0);
    EXPECT_FALSE(main.cmdLabView[0]->isEnabled()) << "a view disables it until the next click";

    // Back from the table both views are offered; per charge slip passes no request and prints nothing.
    test::click(main, QStringLiteral("cmdTabular"));
    // The first click opens the table and the second returns to the list; after that return both
    // views are enabled.
    test::click(main, QStringLiteral("cmdTabular"));
    ASSERT_TRUE(main.cmdLabView[1]->isEnabled());
    drivers.once(QStringLiteral("frmLabResult"), capture);
    test::click(main, QStringLiteral("cmdLabView(1)"));
    EXPECT_EQ(seen.cs, QStringLiteral("CS100"));
    // The per-slip view passes no request number, so the viewer shows the whole slip.
    EXPECT_EQ(seen.request, QString());
    EXPECT_FALSE(seen.autoPrint);
    EXPECT_TRUE(printer.printouts().empty()) << "viewing prints nothing";
    // This fixture's client is not the one that logs, so the log stays empty.
    EXPECT_EQ(logRows(), 0) << "only one client logs its views";
}

// A slip chosen before a refresh or a change of patient must not be used by a later view, because
// that would show the wrong results or another patient's.
TEST_F(LabViewing, AViewNeverTakesTheChargeSlipOfAnEarlierLoadOrPatient)
{
    // LB300 gives admission 260003 a slip of its own, CS300, that a stale view could pick up.
    hospitaldb::ChartBuilder(db.connection())
        .labResult({QStringLiteral("LB300"), QStringLiteral("260003"), QStringLiteral("L010"), at(9, 8), QStringLiteral("CS300"),
                    QStringLiteral("4.8 mmol/L"), QStringLiteral("4.1 - 5.9")});
    openLab(QStringLiteral("260002"));
    test::clickCell(*main.mshflexLab, rowOf(QStringLiteral("LB102")), 2);
    ASSERT_EQ(main.strLabCSNumber, QStringLiteral("CS200"));

    for (const char *how : {"refresh", "another patient"}) {
        SCOPED_TRACE(how);
        if (QLatin1String(how) == QLatin1String("refresh")) {
            // The refresh clears the chosen row; the second pass below has to choose LB102 again.
            test::click(main, QStringLiteral("cmdExitResultL(1)"));
        } else {
            test::clickCell(*main.mshflexLab, rowOf(QStringLiteral("LB102")), 2);
            // Stands in for the patient list choosing admission 260003 and setting the chart to
            // reload.
            drivers.once(QStringLiteral("frmPatientList"), [this](Form &list) {
                main.tabSSTab1->setTab(0); // the list puts the chart back on its first tab
                main.txtId->setText(QStringLiteral("260003"));
                raiseChartReloadFlags();
                list.Unload();
            });
            test::click(main, QStringLiteral("cmdMenu(12)"));
            clock.advance(1);
            // The list left the chart on its first tab, so the laboratory sub-tab is opened again.
            main.tabSSTab1->setTab(2);
            main.tabSSTab2->setTab(3);
        }
        EXPECT_TRUE(main.strLabCSNumber.isEmpty());
        // Going back from the table offers the views without a click: they refuse instead of showing
        // the other slip.
        test::click(main, QStringLiteral("cmdTabular"));
        test::click(main, QStringLiteral("cmdTabular"));
        messages.clear();
        test::click(main, QStringLiteral("cmdLabView(1)"));
        test::click(main, QStringLiteral("cmdLabView(0)"));
        // Each button refuses with the same prompt, so there are two prompts.
        EXPECT_EQ(messages.prompts(), QStringList(2, QStringLiteral("Please choose a laboratory result from the list.")));
    }
}

// One client validates the nurse before each view and logs the views that happened, by the workstation's
// clock (not the server's); the others neither ask nor log.
TEST_F(LabViewing, TheValidatingClientLogsEveryViewThatHappened)
{
    // signsIn null means a wrong password; shown and logged are what the case expects.
    struct Case {
        const char *name;
        const char *client;
        const char *signsIn; // nullptr: a wrong password
        bool viewerFails;
        bool shown;
        int logged;
    };
    // Only the accepted case logs; a refused nurse sees nothing; a view that fails after
    // validation is not logged; the other client shows without asking and logs nothing.
    const Case cases[] = {
        {"refused", "BVN", nullptr, false, false, 0},
        {"accepted", "BVN", "1001", false, true, 1},
        {"viewer fails", "BVN", "1001", true, false, 0},
        {"other client", "SRMC", nullptr, false, true, 0},
    };
    const QDateTime serverNow(QDate(2026, 1, 10), QTime(14, 25, 30));
    // The server clock is fixed so the logged time can be shown to differ from it.
    db::ServerClock::setFixed(serverNow);
    openLab(QStringLiteral("260002"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied before each case so that logRows counts only that case.
        db.connection().execute(QStringLiteral("DELETE FROM STATION..TBVIEWRESULTHISTORY"));
        db.build().setHospitalInfo(QStringLiteral("Clientname"), QLatin1String(c.client));
        // Reloading the hospital info is what makes the new client name take effect.
        Load_HospitalInfo();
        // Clicking the row again re-enables the per-exam button that an earlier case may have
        // disabled.
        test::clickCell(*main.mshflexLab, rowOf(QStringLiteral("LB100")), 2);
        if (QLatin1String(c.client) == QLatin1String("BVN"))
            drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this, c](Form &f) {
                if (c.signsIn)
                    signInAs(f, QLatin1String(c.signsIn));
                else
                    signInAs(f, QStringLiteral("1001"), QStringLiteral("wrong"));
            });
        if (c.viewerFails)
            db.connection().execute(QStringLiteral("ALTER TABLE LABORATORY.tbLabResultDetail RENAME TO tbLabResultDetailGone"));
        bool shown = false;
        QString user;
        // The time of the click is taken first, so a logged time from the workstation must fall
        // between it and the time after the view.
        const QDateTime clicked = QDateTime::currentDateTime();
        // A frmLabResult driver is registered only for cases that expect the form to open.
        if (c.shown)
            drivers.once(QStringLiteral("frmLabResult"), [&](Form &f) {
                shown = true;
                user = static_cast<AssayScope::frmLabResult &>(f).Viewer->UserID;
                f.Unload();
            });
        messages.clear();
        test::click(main, QStringLiteral("cmdLabView(0)"));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(logRows(), c.logged);
        EXPECT_EQ(main.cmdLabView[0]->isEnabled(), !c.shown) << "only a view that happened disables it";
        if (c.shown) {
            EXPECT_EQ(user, QStringLiteral("1001"));
        }
        if (c.logged) {
            const db::Recordset log = db.connection().execute(QStringLiteral("SELECT * FROM STATION..TBVIEWRESULTHISTORY"));
            EXPECT_EQ(log.value(QStringLiteral("CSNumber")).toString(), QStringLiteral("CS100"));
            EXPECT_EQ(log.value(QStringLiteral("RequestNum")).toString(), QStringLiteral("LB100"));
            EXPECT_EQ(log.value(QStringLiteral("ViewType")).toString(), QStringLiteral("Per exam"));
            EXPECT_EQ(log.value(QStringLiteral("UserID")).toString(), QStringLiteral("1001"));
            const QDateTime viewed = CDate(log.value(QStringLiteral("ViewDate")));
            // A logged time equal to the fixed server time would mean the server's clock was used.
            EXPECT_NE(viewed, serverNow);
            EXPECT_GE(viewed, clicked);
            EXPECT_LE(viewed, QDateTime::currentDateTime());
            EXPECT_EQ(log.value(QStringLiteral("WorkStation")).toString(), QSysInfo::machineHostName());
            EXPECT_EQ(log.value(QStringLiteral("IDNum")).toString(), QStringLiteral("260002"));
        }
        // The table is renamed back so the next case and later tests can read details.
        if (c.viewerFails)
            db.connection().execute(QStringLiteral("ALTER TABLE LABORATORY.tbLabResultDetailGone RENAME TO tbLabResultDetail"));
    }
    // The server clock is reset so later tests do not run on the fixed time.
    db::ServerClock::reset();
}

// ---- The printouts of the sub-tab ----

// The tabular print of a long stay runs over pages; each page names the patient as every paper names
// one ("last, first middle"), as each is read alone, and the section its results run on under.
TEST_F(LabViewing, TheTabularPrintNamesThePatientOnEveryPage)
{
    hospitaldb::ChartBuilder chart(db.connection());
    // Seventy hourly sugars from the 8th: n = 5 gives request LB205 and slip CS305, and its result
    // is 4 + 5 % 3 = 6 mmol/L.
    for (int n = 0; n < 70; ++n)
        chart.labResult({QStringLiteral("LB2%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("260002"), QStringLiteral("L010"),
                         at(8, 0).addSecs(3600 * n), QStringLiteral("CS3%1").arg(n, 2, 10, QLatin1Char('0')),
                         QStringLiteral("%1 mmol/L").arg(4 + n % 3), QStringLiteral("4.1 - 5.9")});
    openLab(QStringLiteral("260002"));
    test::click(main, QStringLiteral("cmdTabular"));
    QString printed;
    // Printing from inside the report viewer sends the pages to the fixture's printer, whose text
    // is kept before the viewer closes.
    drivers.once(QStringLiteral("frmReportViewer"), [&](Form &f) {
        static_cast<frmReportViewer &>(f).CRViewer1->PrintReport();
        printed = printer.lastText();
        f.Unload();
    });
    test::click(main, QStringLiteral("cmdPrintTab"));
    // Form feeds separate the printed pages.
    const QStringList pages = printed.split(u'\f', Qt::SkipEmptyParts);
    EXPECT_GT(pages.size(), 1);
    // The section name is read from the build file tables, the same tables that place L010 in a
    // section.
    const QString section = textOf(db.connection().execute(QStringLiteral(
        "SELECT S.SectionName FROM BUILD_FILE..tbCoLabExam E JOIN BUILD_FILE..tbCoLabSection S ON S.SectionID = E.LabSectionID "
        "WHERE E.LabexamID = 'L010'")).value(0));
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const QString &page = pages[p];
        // Every page carries the patient and hospital number; pages after the first name the
        // section with "(continued)".
        for (const QString &text : {QStringLiteral("Patient: ") + loadedChart().patient, QStringLiteral("Hospital #: 1000002"),
                                    p == 0 ? section : section + QStringLiteral(" (continued)")})
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n" << page.toStdString();
        // The name in strPatientName's form must appear on none of the pages.
        EXPECT_FALSE(page.contains(Trim(strPatientName))) << page.toStdString();
    }
}

TEST_F(LabViewing, TheTableThePrintoutsAndTheGraph)
{
    openLab(QStringLiteral("260002"));
    test::click(main, QStringLiteral("cmdTabular"));

    // Gathers the caption, the text, and the charts from all pages of one report.
    struct Shown {
        QString caption, text;
        std::vector<reports::PageChart> charts;
    };
    // Must be called before the click that opens the report viewer; it reads objReport while the
    // viewer is open.
    auto viewerShows = [this](Shown &shown) {
        drivers.once(QStringLiteral("frmReportViewer"), [&shown](Form &f) {
            shown.caption = f.Caption();
            const reports::LaidOutReport &pages = objReport->pages();
            shown.text = pages.text();
            for (const reports::Page &p : pages.pages)
                shown.charts.insert(shown.charts.end(), p.charts.begin(), p.charts.end());
            f.Unload();
        });
    };

    Shown table;
    viewerShows(table);
    test::click(main, QStringLiteral("cmdPrintTab"));
    // The print of the table opens the viewer with this caption.
    EXPECT_EQ(table.caption, QStringLiteral("LABORATORY Result"));
    // Dates print whole, AM/PM and all.
    for (const char *shown : {"Reyes", "1000002", "HEMATOLOGY", "Platelets", "150 - 400", "FASTING BLOOD SUGAR", "6.1 mmol/L",
                              "01/08/2026 09:00 AM", "01/09/2026 10:00 AM"})
        EXPECT_TRUE(table.text.contains(QLatin1String(shown))) << shown << "\n" << table.text.toStdString();

    // The graph: asked first; No shows nothing.
    controls::FlexGrid &grid = *main.mshflexLabTabular;
    // The search starts at row 2, below the headings and the first section row, and uses the
    // hidden examination ID.
    int sugarRow = -1;
    for (int r = 2; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, grid.Cols() - 1).trimmed() == QLatin1String("L010"))
            sugarRow = r;
    ASSERT_GT(sugarRow, 0);
    // Starts at column 2 and skips hidden days of width 1 or less, stopping before the ID column.
    int dayColumn = 2; // the first day shown: the examination and normal values are fixed columns
    while (dayColumn < grid.Cols() - 1 && grid.ColWidth(dayColumn) <= 1)
        ++dayColumn;
    // Answering No in advance lets the prompt be checked without a graph being opened.
    messages.answer(vbNo);
    test::clickCell(grid, sugarRow, dayColumn);
    EXPECT_EQ(messages.prompts().last(), QStringLiteral("View Graph?"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));

    // Asked on a day of the sugar's line, or on its fixed examination or normal-values cells while
    // another line is current: the graph is the sugar's.
    int cbcRow = -1;
    for (int r = 2; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, grid.Cols() - 1).trimmed() == QLatin1String("L001"))
            cbcRow = r;
    ASSERT_GT(cbcRow, 0);
    // Column 0 and column 1 are fixed cells; the loop shows that clicking them on the sugar's row
    // still graphs the sugar, even while the blood count's row is current.
    for (const int column : {dayColumn, 0, 1}) {
        SCOPED_TRACE(column);
        messages.answer(vbNo);
        // Answering No, this click makes the blood count's row current before the sugar row is
        // clicked.
        test::clickCell(grid, cbcRow, dayColumn);
        ASSERT_EQ(grid.Row(), cbcRow);
        Shown graph;
        viewerShows(graph);
        messages.answer(vbYes);
        test::clickCell(grid, sugarRow, column);
        // The graph viewer opens with no caption.
        EXPECT_EQ(graph.caption, QString());
        ASSERT_EQ(graph.charts.size(), 1u);
        ASSERT_EQ(graph.charts[0].series.size(), 1u) << "one test: the sugar, not the blood count's three";
        const std::vector<QPointF> &points = graph.charts[0].series[0].points;
        ASSERT_EQ(points.size(), 2u) << "both blood sugars, oldest first";
        // The points are LB101 at 5.2 on the 8th and LB102 at 6.1 on the 9th, taken from "5.2
        // mmol/L" and "6.1 mmol/L".
        EXPECT_DOUBLE_EQ(points[0].y(), 5.2);
        EXPECT_DOUBLE_EQ(points[1].y(), 6.1);
        EXPECT_LT(points[0].x(), points[1].x());
    }

    // A section heading, or the column headings, have no graph: nothing is asked or shown.
    ASSERT_TRUE(grid.TextMatrix(1, grid.Cols() - 1).trimmed().isEmpty()) << "row 1 heads a section";
    // No message may follow any of the three clicks below.
    messages.clear();
    // Clicks on the section heading at row 1 and on the column headings at row 0 must ask nothing.
    for (const auto &[row, column] : {std::pair{1, 0}, std::pair{1, dayColumn}, std::pair{0, dayColumn}}) {
        test::clickCell(grid, row, column);
        EXPECT_TRUE(messages.shown().empty()) << row << "," << column;
    }

    // The history behind its hidden button, for the views logged.
    db.connection().execute(QStringLiteral("INSERT INTO STATION..TBVIEWRESULTHISTORY VALUES ('CS100', 'LB100', 'Per exam', '1001', "
                                           "'2026-01-10 14:25:30.000', 'WARD-PC', '260002')"));
    // The button is hidden, so its handler is called directly.
    EXPECT_TRUE(main.cmdViewHistory->isHidden());
    Shown history;
    viewerShows(history);
    main.cmdViewHistory_Click();
    EXPECT_EQ(history.caption, QStringLiteral("LABORATORY RESULT VIEWING HISTORY"));
    // The inserted time 14:25:30 prints as "01/10/2026 02:25 PM".
    for (const char *shown : {"LABORATORY RESULT VIEWING HISTORY", "CS100", "LB100", "Per exam", "WARD-PC", "01/10/2026 02:25 PM"})
        EXPECT_TRUE(history.text.contains(QLatin1String(shown))) << shown;
}

} // namespace
} // namespace caretide
