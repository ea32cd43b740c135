// Opening a chart: Load_PatientChart, Get_VitalSigns and the first tab, for 20 distinct confined
// patients chosen alike at the demo and bench scales (the longest records). Each measurement runs in a
// fresh process and opens each of the 20 charts once (no chart twice in one measurement); nine
// measurements per scale, demo and bench in turn, give the median and the spread, then the bench/demo
// ratio and the statements run per chart. After those, each chart is opened again and every other tab
// shown once, for distance_bench's figures of each tab.
#include "components/ChartFinder/Finder.h"
#include "components/WardTasks/StayLog.h"
#include "components/WardTasks/StayOutcomes.h"
#include "components/WardTasks/TaskOrders.h"
#include "components/WardTasks/TaskOutcomes.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/frmFinal.h"
#include "platform/db/Connection.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <vector>

using namespace caretide;

namespace {

constexpr int Charts = 20;
constexpr int Measurements = 9;
constexpr double GoalMs = 30.0;    // a chart opened, at the bench scale
constexpr double GoalRatio = 1.2;  // bench over demo
// The chart's tabs as a nurse calls them (their captions carry mnemonics).
const char *const TabNames[] = {"Send Requests",  "Nurses Activity Request", "View Results",     "Vital Signs",
                                "Nurses Notes",   "Patient Profile",         "Clinical Summary", "Schedule Operation"};

// One measurement, in this process: signs on, then opens each chart once.
int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    Load_HospitalInfo();
    Get_ServerDate();
    objChartFinder = std::make_unique<ChartFinder::Finder>();
    QString server;
    objChartFinder->InitConnection(cn, server);
    objTaskOrders = std::make_unique<WardTasks::TaskOrders>();
    objTaskOutcomes = std::make_unique<WardTasks::TaskOutcomes>();
    objStayLog = std::make_unique<WardTasks::StayLog>();
    objStayOutcomes = std::make_unique<WardTasks::StayOutcomes>();
    std::vector<std::pair<QString, QString>> charts; // admission and its station
    for (const QString &idNum : bench::longestRecords(cn, Charts))
        charts.emplace_back(idNum, cn.execute(QStringLiteral("SELECT R.StationID FROM PATIENT_DATA..tbPatient P "
                                                             "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID WHERE P.IDNum = ?"),
                                              {idNum})
                                       .value(0)
                                       .toString());

    blnSkipPatientList = true;
    frmFinal &main = frmFinal::instance();
    main.Load();
    const auto open = [&](const QString &idNum, const QString &station) {
        strStationID = station;
        main.txtId->setText(idNum);
        raiseChartReloadFlags();
        main.Load_PatientChart();
        main.Get_VitalSigns();
        main.tabSSTab1_Click(0); // the first tab, as the chart opens on it
        if (main.txtPatient->Text().startsWith(u' '))
            qFatal("chart %s did not load", qPrintable(idNum));
    };
    const long long statementsBefore = cn.statementsRun();
    double ms = 0;
    for (const auto &[idNum, station] : charts)
        ms += bench::timedAction(QStringLiteral("a chart opened"), [&] { open(idNum, station); });
    bench::handBack(QStringLiteral("ms"), ms / charts.size());
    bench::handBack(QStringLiteral("statements"), static_cast<double>(cn.statementsRun() - statementsBefore) / charts.size());

    // Then each chart opened again, and every other tab shown the first time for it.
    const bench::FailOnMessages noMessages; // a tab refused to the nurse would be a failure
    for (const auto &[idNum, station] : charts) {
        open(idNum, station);
        for (int tab = 1; tab < static_cast<int>(std::size(TabNames)); ++tab)
            bench::timedAction(QStringLiteral("the tab \"%1\" first shown").arg(QLatin1String(TabNames[tab])),
                               [&] { main.tabSSTab1->setTab(tab); });
        main.tabSSTab1->setTab(0);
    }
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    bench::note(QStringLiteral("%1 distinct charts opened in each of %2 fresh processes a scale").arg(Charts).arg(Measurements));
    bench::compareScales({Measurements, GoalMs, GoalRatio, QStringLiteral("a chart opened"), false},
                         bench::timeAndStatements(QStringLiteral("a chart opened"), QStringLiteral("chart")));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
