// The "&View  Results" tab of the confined patient with the most results: every sub-tab's list and the
// cumulative laboratory table loaded once, at the demo and bench scales. Each measurement runs in a
// fresh process and loads the tab once; nine measurements per scale give the median and the spread,
// then the bench/demo ratio and the statements run per load.
#include "components/ChartFinder/Finder.h"
#include "components/WardLogon/SignOn.h"
#include "components/WardTasks/StayLog.h"
#include "components/WardTasks/StayOutcomes.h"
#include "components/WardTasks/TaskOrders.h"
#include "components/WardTasks/TaskOutcomes.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/frmFinal.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace caretide;

namespace {

constexpr int Measurements = 9;
constexpr double GoalMs = 50.0;
constexpr double GoalRatio = 1.2;

struct Patient {
    QString idNum;
    int results = 0;
};

// The confined patient with the most results of all departments, laboratory values counted one by one.
Patient richestPatient(db::Connection &cn)
{
    const db::Recordset rs = cn.execute(QStringLiteral(
        "SELECT P.IDNum, "
        "(SELECT COUNT(*) FROM LABORATORY..tbLabResult L JOIN LABORATORY..tbLabResultDetail D ON D.RequestNum = L.RequestNum "
        " WHERE L.IDNum = P.IDNum) "
        "+ (SELECT COUNT(*) FROM RADIOLOGY..tbXRResult X WHERE X.IDNum = P.IDNum) "
        "+ (SELECT COUNT(*) FROM RADIOLOGY..tbUlResult U WHERE U.IDNum = P.IDNum) "
        "+ (SELECT COUNT(*) FROM RADIOLOGY..tbCTResult C WHERE C.IDNum = P.IDNum) "
        "+ (SELECT COUNT(*) FROM RADIOLOGY..tbMRIResult M WHERE M.IDNum = P.IDNum) "
        "+ (SELECT COUNT(*) FROM RADIOLOGY..tbNucResult N WHERE N.IDNum = P.IDNum) "
        "+ (SELECT COUNT(*) FROM STATION..tbHSResult H WHERE H.IDNum = P.IDNum) "
        "+ (SELECT COUNT(*) FROM STATION..tbPTResult T WHERE T.IDNum = P.IDNum) "
        "+ (SELECT COUNT(*) FROM STATION..tbRTSResult R WHERE R.IDNum = P.IDNum) "
        "+ (SELECT COUNT(*) FROM STATION..tbNeuroResult E WHERE E.IDNum = P.IDNum) AS Results "
        "FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
        "WHERE P.DischargeDate IS NULL ORDER BY Results DESC, P.IDNum LIMIT 1"));
    if (rs.isEmpty())
        qFatal("no confined patient");
    return {rs.at(0, 0).toString(), rs.at(0, 1).toInt()};
}

void signOn(hospitaldb::Scale scale)
{
    objSignOn = std::make_unique<WardLogon::SignOn>();
    objSignOn->useConnection(hospitaldb::open(bench::databaseFolder(scale)));
    objSignOn->EmployeeCode = QStringLiteral("1001");
    blnConnected = true;
}

struct Measurement {
    double ms = 0;
    long long statements = 0;
};

// One measurement, in this process: the main window shows the chart, then the result tab loads.
Measurement measure(hospitaldb::Scale scale, const QString &idNum)
{
    signOn(scale);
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

    blnSkipPatientList = true;
    frmFinal &main = frmFinal::instance();
    main.Load();
    main.txtId->setText(idNum);
    raiseChartReloadFlags();

    const long long statementsBefore = cn.statementsRun();
    QElapsedTimer timer;
    timer.start();
    bool loaded = true;
    for (auto load : {&frmFinal::Get_XrayResults, &frmFinal::Get_UltraResults, &frmFinal::Get_CTResults,
                      &frmFinal::Get_LabResults, &frmFinal::Get_HeartResults, &frmFinal::Get_PTResults,
                      &frmFinal::Get_NuclearResults, &frmFinal::Get_PulmoResults, &frmFinal::Get_NeuroResults,
                      &frmFinal::Get_MRIResults})
        loaded = (main.*load)() && loaded;
    const double ms = timer.nsecsElapsed() / 1e6;
    const long long statements = cn.statementsRun() - statementsBefore;
    if (!loaded || main.mshflexLabTabular->TextMatrix(2, 0).isEmpty())
        qFatal("the result tab of %s did not load", qPrintable(idNum));
    forms::Forms::releaseAll();
    return {ms, statements};
}

// Nine measurements in fresh processes; prints them and returns the median.
double measureInProcesses(const QString &program, hospitaldb::Scale scale)
{
    bench::databaseFolder(scale); // made (once) before anything is timed
    signOn(scale);
    const Patient patient = richestPatient(sharedConnection());
    objSignOn.reset();

    const bench::FreshRuns runs = bench::runInFreshProcesses(
        program, {QStringLiteral("--measure"), hospitaldb::scaleName(scale), patient.idNum}, Measurements);
    QTextStream(stdout) << QStringLiteral("result tab, %1 scale: admission %2 with %3 results: median %4 ms (spread %5 to %6 ms "
                                          "over %7 fresh processes), %8 statements; goal under %9 ms")
                               .arg(hospitaldb::scaleName(scale), patient.idNum)
                               .arg(patient.results)
                               .arg(runs.median, 0, 'f', 2)
                               .arg(runs.low, 0, 'f', 2)
                               .arg(runs.high, 0, 'f', 2)
                               .arg(Measurements)
                               .arg(runs.figure, 0, 'f', 0)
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
    if (args.size() == 4 && args[1] == QLatin1String("--measure")) {
        const hospitaldb::Scale scale = hospitaldb::scaleFromName(args[2]);
        const Measurement m = measure(scale, args[3]);
        QTextStream(stdout) << m.ms << ' ' << m.statements << Qt::endl;
        return 0;
    }
    const double demo = measureInProcesses(app.applicationFilePath(), hospitaldb::Scale::Demo);
    const double bench = measureInProcesses(app.applicationFilePath(), hospitaldb::Scale::Bench);
    QTextStream(stdout) << QStringLiteral("result tab, bench / demo: %1 (goal at most %2)")
                               .arg(bench / demo, 0, 'f', 2)
                               .arg(GoalRatio, 0, 'f', 1)
                        << Qt::endl;
    return 0;
}
