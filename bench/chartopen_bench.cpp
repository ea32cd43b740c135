// Opening a chart: Load_PatientChart, Get_VitalSigns and the first tab, for the 20 confined patients
// with the longest records, at the demo and bench scales. Each measurement runs in a fresh process and
// opens each of the 20 charts once (no chart twice in one measurement); nine measurements per scale
// give the median and the spread, then the bench/demo ratio and the statements run per chart.
#include "components/ChartFinder/Finder.h"
#include "components/WardLogon/SignOn.h"
#include "components/WardTasks/StayLog.h"
#include "components/WardTasks/StayOutcomes.h"
#include "components/WardTasks/TaskOrders.h"
#include "components/WardTasks/TaskOutcomes.h"
#include "mainwindow/frmFinal.h"
#include "platform/db/EmbeddedConnection.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <vector>

using namespace caretide;

namespace {

constexpr int Charts = 20;
constexpr int Measurements = 9;
constexpr double GoalMs = 30.0;
constexpr double GoalRatio = 1.2;

struct Measurement {
    double msPerChart = 0;
    double statementsPerChart = 0;
};

// The confined patients with the most chart rows (vital signs and requests), with their stations.
std::vector<std::pair<QString, QString>> longestCharts(db::Connection &cn)
{
    const db::Recordset rs = cn.execute(QStringLiteral(
        "SELECT P.IDNum, R.StationID FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
        "WHERE P.DischargeDate IS NULL "
        "ORDER BY (SELECT COUNT(*) FROM STATION..tbNurseVitalSigns V WHERE V.IDNum = P.IDNum) "
        "+ (SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile C WHERE C.IDNum = P.IDNum) DESC, P.IDNum LIMIT 20"));
    std::vector<std::pair<QString, QString>> charts;
    for (int r = 0; r < rs.recordCount(); ++r)
        charts.emplace_back(rs.at(r, 0).toString(), rs.at(r, 1).toString());
    if (static_cast<int>(charts.size()) != Charts)
        qFatal("only %d confined patients", static_cast<int>(charts.size()));
    return charts;
}

// One measurement, in this process: signs on, then opens each chart once.
Measurement measure(hospitaldb::Scale scale)
{
    objSignOn = std::make_unique<WardLogon::SignOn>();
    objSignOn->useConnection(hospitaldb::open(bench::databaseFolder(scale)));
    objSignOn->EmployeeCode = QStringLiteral("1001");
    blnConnected = true;
    db::Connection &cn = sharedConnection();
    Load_HospitalInfo();
    Get_ServerDate();
    objChartFinder = std::make_unique<ChartFinder::Finder>();
    QString server;
    objChartFinder->InitConnection(cn, server);
    objTaskOrders = std::make_unique<WardTasks::TaskOrders>();
    objTaskOutcomes = std::make_unique<WardTasks::TaskOutcomes>();
    objStayLog = std::make_unique<WardTasks::StayLog>();
    objStayOutcomes = std::make_unique<WardTasks::StayOutcomes>();
    const auto charts = longestCharts(cn);

    blnSkipPatientList = true;
    frmFinal &main = frmFinal::instance();
    main.Load();
    const long long statementsBefore = cn.statementsRun();
    QElapsedTimer timer;
    timer.start();
    for (const auto &[idNum, station] : charts) {
        strStationID = station;
        main.txtId->setText(idNum);
        raiseChartReloadFlags();
        main.Load_PatientChart();
        main.Get_VitalSigns();
        main.tabSSTab1_Click(0); // the first tab, as the chart opens on it
        if (main.txtPatient->Text().startsWith(u' '))
            qFatal("chart %s did not load", qPrintable(idNum));
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    const double statements = static_cast<double>(cn.statementsRun() - statementsBefore);
    forms::Forms::releaseAll();
    return {ms / Charts, statements / Charts};
}

// Five measurements in fresh processes; prints them and returns the median time per chart.
double measureInProcesses(const QString &program, hospitaldb::Scale scale)
{
    bench::databaseFolder(scale); // made (once) before anything is timed
    const bench::FreshRuns runs =
        bench::runInFreshProcesses(program, {QStringLiteral("--measure"), hospitaldb::scaleName(scale)}, Measurements);
    const QString name = hospitaldb::scaleName(scale);
    QTextStream(stdout) << QStringLiteral("chart open, %1 scale: median %2 ms per chart (spread %3 to %4 ms over %5 fresh "
                                          "processes of %6 distinct charts), %7 statements per chart; goal under %8 ms at "
                                          "bench scale")
                               .arg(name)
                               .arg(runs.median, 0, 'f', 2)
                               .arg(runs.low, 0, 'f', 2)
                               .arg(runs.high, 0, 'f', 2)
                               .arg(Measurements)
                               .arg(Charts)
                               .arg(runs.figure, 0, 'f', 1)
                               .arg(GoalMs, 0, 'f', 0)
                        << Qt::endl;
    return runs.median;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--measure")) {
        const hospitaldb::Scale scale = args[2] == hospitaldb::scaleName(hospitaldb::Scale::Bench) ? hospitaldb::Scale::Bench
                                                                                                   : hospitaldb::Scale::Demo;
        const Measurement m = measure(scale);
        QTextStream(stdout) << m.msPerChart << ' ' << m.statementsPerChart << Qt::endl;
        return 0;
    }
    const double demo = measureInProcesses(app.applicationFilePath(), hospitaldb::Scale::Demo);
    const double bench = measureInProcesses(app.applicationFilePath(), hospitaldb::Scale::Bench);
    QTextStream(stdout) << QStringLiteral("chart open, bench / demo: %1 (goal at most %2)")
                               .arg(bench / demo, 0, 'f', 2)
                               .arg(GoalRatio, 0, 'f', 1)
                        << Qt::endl;
    return 0;
}
