// The station patient list of the fullest station: opening the list (its load with the new admissions,
// the three polls run once and the report menu, then the charge-slip number and the list itself), one
// search by last name, and one round of the three polls, at the demo and bench scales. Each measurement
// runs in a fresh process and takes the median of its rounds; nine measurements per scale give the
// median and the spread, then the bench/demo ratio of each.
#include "components/WardLogon/SignOn.h"
#include "mainwindow/frmFinal.h"
#include "mainwindow/frmPatientList.h"
#include "platform/compat/Convert.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Timer.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <vector>

using namespace caretide;

namespace {

constexpr int Measurements = 9;
constexpr int Rounds = 15;
constexpr double ListGoalMs = 20.0;
constexpr double PollGoalMs = 1.0;
constexpr double GoalRatio = 1.2;

// What one measurement reports, each the median of its rounds, in milliseconds.
const std::array<const char *, 6> Names = {"list opened", "list alone", "search", "results poll", "discharge poll", "claim-slip poll"};
using Times = std::array<double, Names.size()>;

// A benchmark has nobody to answer a message: one means something failed.
class NoMessages : public forms::MessageBoxHandler {
public:
    int messageBox(const QString &prompt, int, const QString &) override { qFatal("message: %s", qPrintable(prompt)); }
    QString inputBox(const QString &prompt, const QString &, const QString &) override { qFatal("input: %s", qPrintable(prompt)); }
};

// The station with the most confined patients, and the first letters of one of their last names.
std::pair<QString, QString> fullestStation(db::Connection &cn)
{
    const db::Recordset rs = cn.execute(QStringLiteral(
        "SELECT R.StationID, COUNT(*) AS n, MIN(M.LastName) FROM PATIENT_DATA..tbPatient P "
        "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
        "WHERE P.DischargeDate IS NULL GROUP BY R.StationID ORDER BY n DESC, R.StationID LIMIT 1"));
    return {rs.at(0, 0).toString(), rs.at(0, 2).toString().left(3)};
}

double timed(const std::function<void()> &fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return timer.nsecsElapsed() / 1e6;
}

// One measurement, in this process.
Times measure(hospitaldb::Scale scale)
{
    NoMessages noMessages;
    forms::setMessageBoxHandler(&noMessages);
    controls::TestClock::install(); // the timers tick only when told
    objSignOn = std::make_unique<WardLogon::SignOn>();
    objSignOn->useConnection(hospitaldb::open(bench::databaseFolder(scale)));
    objSignOn->EmployeeCode = QStringLiteral("1001");
    blnConnected = true;
    db::Connection &cn = sharedConnection();
    Load_HospitalInfo();
    if (!HospitalInfo.AllowViewLabVerifiedResult || !HospitalInfo.IsAllowNurseToDischarge || !HospitalInfo.IsShowBillClaimSlip)
        qFatal("the demo hospital's alert settings are off");
    Get_ServerDate();
    const auto [station, name] = fullestStation(cn);
    strStationID = station;
    strStationName = station;
    blnAgentLoaded = true; // the character is not what is measured
    blnSkipPatientList = true;
    frmFinal::instance().Load();

    std::array<std::vector<double>, Names.size()> rounds;
    frmPatientList &list = frmPatientList::instance();
    for (int round = 0; round < Rounds; ++round) {
        rounds[0].push_back(timed([&] {
            list.Load();
            list.Form_Activate();
        }));
        if (list.MSHFlexGrid1->Rows() < 3)
            qFatal("the list of %s is empty", qPrintable(station));
        rounds[1].push_back(timed([&] { list.Form_Activate(); }));
        list.txtSearch[0]->setText(name);
        rounds[2].push_back(timed([&] { list.Command1->click(); }));
        list.txtSearch[0]->setText(QString());
        rounds[3].push_back(timed([&] { list.tmrComm_Timer(); }));
        rounds[4].push_back(timed([&] { list.tmrChkDischarge_Timer(); }));
        rounds[5].push_back(timed([&] { list.tmrChkClaimSlip_Timer(); }));
        list.Unload();
    }
    Times times{};
    for (size_t i = 0; i < Names.size(); ++i)
        times[i] = bench::median(rounds[i]);
    forms::Forms::releaseAll();
    forms::setMessageBoxHandler(nullptr);
    return times;
}

// Nine measurements in fresh processes; prints them and returns the median of each.
Times measureInProcesses(const QString &program, hospitaldb::Scale scale)
{
    std::array<std::vector<double>, Names.size()> runs;
    for (const std::vector<double> &run : bench::measureInFreshProcesses(program, scale, Measurements))
        for (size_t i = 0; i < Names.size(); ++i)
            runs[i].push_back(run.at(i));
    Times medians{};
    for (size_t i = 0; i < Names.size(); ++i) {
        const auto [low, high] = std::minmax_element(runs[i].begin(), runs[i].end());
        medians[i] = bench::median(runs[i]);
        const double goal = i < 3 ? ListGoalMs : PollGoalMs;
        QTextStream(stdout) << QStringLiteral("patient list, %1 scale, %2: median %3 ms (spread %4 to %5 ms over %6 fresh processes "
                                              "of %7 rounds); goal under %8 ms")
                                   .arg(hospitaldb::scaleName(scale), QLatin1String(Names[i]))
                                   .arg(medians[i], 0, 'f', 3)
                                   .arg(*low, 0, 'f', 3)
                                   .arg(*high, 0, 'f', 3)
                                   .arg(Measurements)
                                   .arg(Rounds)
                                   .arg(goal, 0, 'f', 0)
                            << Qt::endl;
    }
    return medians;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const auto scale = bench::measureRequested(app.arguments())) {
        const Times t = measure(*scale);
        bench::printMeasurement({t.begin(), t.end()});
        return 0;
    }
    const Times demo = measureInProcesses(app.applicationFilePath(), hospitaldb::Scale::Demo);
    const Times bench = measureInProcesses(app.applicationFilePath(), hospitaldb::Scale::Bench);
    for (size_t i = 0; i < Names.size(); ++i)
        QTextStream(stdout) << QStringLiteral("patient list, %1, bench / demo: %2 (goal at most %3)")
                                   .arg(QLatin1String(Names[i]))
                                   .arg(bench[i] / demo[i], 0, 'f', 2)
                                   .arg(GoalRatio, 0, 'f', 1)
                            << Qt::endl;
    return 0;
}
