// The list of charges entered: frmCharge.Get_Charges for the admission with the longest charge history
// at its station, at the demo and bench scales. Each measurement runs in a fresh process, opens the
// window on that admission and rebuilds the list a number of times; nine measurements per scale give
// the median and the spread, then the bench/demo ratio.
#include "charges/frmCharge.h"
#include "components/WardLogon/SignOn.h"
#include "platform/db/EmbeddedConnection.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

using namespace caretide;

namespace {

constexpr int Refreshes = 30;
constexpr int Measurements = 9;
constexpr double GoalMs = 50.0;
constexpr double GoalRatio = 1.2;

struct Longest {
    QString idNum;
    QString hospNum;
    QString station;
    int lines = 0;
};

// The admission and station with the most charge lines (posted and cancelled, both kinds of item).
Longest longestHistory(db::Connection &cn)
{
    const db::Recordset rs = cn.execute(QStringLiteral(
        "SELECT IDNum, StationID, COUNT(*) AS Lines FROM ("
        "  SELECT B.IDNum, B.StationID FROM BILLING..tbBillDailyBill B WHERE B.StationID IS NOT NULL"
        "  UNION ALL"
        "  SELECT K.IDNum, R.StationID FROM INVENTORY..tbInvStockCard K JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = K.RoomID"
        "  WHERE K.TransType = 1 AND K.RefNum LIKE 'C%N'"
        ") AS Charged GROUP BY IDNum, StationID ORDER BY Lines DESC, IDNum LIMIT 1"));
    if (rs.eof())
        qFatal("no charges posted");
    Longest l{rs.value(0).toString(), QString(), rs.value(1).toString(), rs.value(2).toInt()};
    l.hospNum = cn.execute(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {l.idNum}).value(0).toString();
    return l;
}

// One measurement, in this process: signs on, opens the window on the admission, rebuilds the list.
double measure(hospitaldb::Scale scale, int &lines)
{
    objSignOn = std::make_unique<WardLogon::SignOn>();
    objSignOn->useConnection(hospitaldb::open(bench::databaseFolder(scale)));
    objSignOn->EmployeeCode = QStringLiteral("1001");
    blnConnected = true;
    db::Connection &cn = sharedConnection();
    Load_HospitalInfo();
    const Longest longest = longestHistory(cn);
    lines = longest.lines;
    strStationID = longest.station;

    frmCharge &window = frmCharge::instance();
    window.Load();
    window.txtId->setText(longest.idNum);
    window.txtPno->setText(longest.hospNum);
    std::vector<double> times;
    for (int i = 0; i < Refreshes; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.Get_Charges();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    if (window.mshflexList->Rows() - 1 != longest.lines)
        qFatal("%d lines listed, %d posted", window.mshflexList->Rows() - 1, longest.lines);
    forms::Forms::releaseAll();
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Nine measurements in fresh processes; prints them and returns their median.
double measureInProcesses(const QString &program, hospitaldb::Scale scale)
{
    std::vector<double> times;
    int lines = 0;
    for (const QStringList &result : bench::measureInFreshProcesses(program, scale, Measurements)) {
        times.push_back(result.value(0).toDouble());
        lines = result.value(1).toInt();
    }
    std::sort(times.begin(), times.end());
    const double middle = bench::median(times);
    QTextStream(stdout) << QStringLiteral("Get_Charges, %1 scale: median %2 ms (spread %3 to %4 ms over %5 fresh processes, "
                                          "each the median of %6 refreshes) for an admission of %7 charge lines; goal under %8 ms: %9")
                               .arg(hospitaldb::scaleName(scale))
                               .arg(middle, 0, 'f', 2)
                               .arg(times.front(), 0, 'f', 2)
                               .arg(times.back(), 0, 'f', 2)
                               .arg(Measurements)
                               .arg(Refreshes)
                               .arg(lines)
                               .arg(GoalMs, 0, 'f', 0)
                               .arg(middle < GoalMs ? QStringLiteral("met") : QStringLiteral("MISSED"))
                        << Qt::endl;
    return middle;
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
        int lines = 0;
        const double ms = measure(scale, lines);
        QTextStream(stdout) << ms << ' ' << lines << Qt::endl;
        return 0;
    }
    const double demo = measureInProcesses(app.applicationFilePath(), hospitaldb::Scale::Demo);
    const double bench = measureInProcesses(app.applicationFilePath(), hospitaldb::Scale::Bench);
    QTextStream(stdout) << QStringLiteral("Get_Charges, bench / demo: %1 (goal at most %2): %3")
                               .arg(bench / demo, 0, 'f', 2)
                               .arg(GoalRatio, 0, 'f', 1)
                               .arg(bench / demo <= GoalRatio ? QStringLiteral("met") : QStringLiteral("MISSED"))
                        << Qt::endl;
    return 0;
}
