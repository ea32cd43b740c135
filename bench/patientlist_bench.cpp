// The station patient list of a station as full as the demo's fullest: opening the list (its load with the new admissions,
// the three polls run once and the report menu, then the charge-slip number and the list itself), one
// search by last name, and one round of the three polls, at the demo and bench scales. Each measurement
// runs in a fresh process and takes the median of its rounds; nine measurements per scale give the
// median and the spread, then the bench/demo ratio of each.
#include "mainwindow/frmFinal.h"
#include "mainwindow/frmPatientList.h"
#include "platform/db/Connection.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Timer.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <array>
#include <cstdlib>

using namespace caretide;

namespace {

constexpr int Measurements = 9;
constexpr int Rounds = 15;
constexpr double ListGoalMs = 20.0;
constexpr double PollGoalMs = 1.0;
constexpr double GoalRatio = 1.2;

// What one measurement reports, each the median of its rounds, in milliseconds.
const std::array<const char *, 6> Names = {"list opened", "list alone", "search", "results poll", "discharge poll", "claim-slip poll"};

// Confined patients per station, the fullest first.
const QString StationsBySize = QStringLiteral(
    "SELECT R.StationID, COUNT(*) AS n, MIN(M.LastName) FROM PATIENT_DATA..tbPatient P "
    "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
    "WHERE P.DischargeDate IS NULL GROUP BY R.StationID ORDER BY n DESC, R.StationID");

// The size of the demo's fullest station: both scales list a station of that size, so that the bench
// scale's figures tell a longer history apart from a longer list (its fullest of a hundred stations is
// a third fuller than the demo's fullest of ten).
int demoFullestStation()
{
    const auto cn = hospitaldb::open(bench::databaseFolder(hospitaldb::Scale::Demo));
    return cn->execute(StationsBySize).at(0, 1).toInt();
}

// The station whose confined patients are nearest in number to `patients` (the fuller on a tie), and
// the first letters of one of their last names.
std::pair<QString, QString> stationOfSize(db::Connection &cn, int patients)
{
    const db::Recordset rs = cn.execute(StationsBySize);
    int best = 0;
    for (int row = 1; row < rs.recordCount(); ++row)
        if (std::abs(rs.at(row, 1).toInt() - patients) < std::abs(rs.at(best, 1).toInt() - patients))
            best = row;
    return {rs.at(best, 0).toString(), rs.at(best, 2).toString().left(3)};
}

// One measurement, in this process: hands back the median of its rounds for each figure.
int measure(const QStringList &arguments)
{
    const bench::FailOnMessages noMessages;
    controls::TestClock::install(); // the timers tick only when told
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    Load_HospitalInfo();
    if (!HospitalInfo.AllowViewLabVerifiedResult || !HospitalInfo.IsAllowNurseToDischarge || !HospitalInfo.IsShowBillClaimSlip)
        qFatal("the demo hospital's alert settings are off");
    Get_ServerDate();
    // The station's size is the demo's fullest unless given (distance_bench leaves it out).
    const int patients = arguments.size() > 1 ? arguments.value(1).toInt() : demoFullestStation();
    const auto [station, name] = stationOfSize(cn, patients);
    strStationID = station;
    strStationName = station;
    blnAgentLoaded = true; // the character is not what is measured
    blnSkipPatientList = true;
    frmFinal::instance().Load();

    std::array<bench::Sample, Names.size()> rounds;
    frmPatientList &list = frmPatientList::instance();
    for (int round = 0; round < Rounds; ++round) {
        rounds[0].add(bench::timedAction(QStringLiteral("the patient list opened"), [&] {
            list.Load();
            list.Form_Activate();
        }));
        if (list.MSHFlexGrid1->Rows() < 3)
            qFatal("the list of %s is empty", qPrintable(station));
        rounds[1].add(bench::millisecondsOf([&] { list.Form_Activate(); }));
        list.txtSearch[0]->setText(name);
        rounds[2].add(bench::timedAction(QStringLiteral("a search in the patient list"), [&] { list.Command1->click(); }));
        list.txtSearch[0]->setText(QString());
        rounds[3].add(bench::timedAction(QStringLiteral("the results poll"), [&] { list.tmrComm_Timer(); }));
        rounds[4].add(bench::timedAction(QStringLiteral("the discharge poll"), [&] { list.tmrChkDischarge_Timer(); }));
        rounds[5].add(bench::timedAction(QStringLiteral("the claim-slip poll"), [&] { list.tmrChkClaimSlip_Timer(); }));
        list.Unload();
    }
    for (size_t i = 0; i < Names.size(); ++i)
        bench::handBack(QLatin1String(Names[i]), rounds[i].median());
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    for (hospitaldb::Scale scale : bench::Scales)
        bench::databaseFolder(scale); // made (once) before anything is timed
    const QString patients = QString::number(demoFullestStation());
    bench::note(QStringLiteral("a station of %1 confined patients at each scale (the demo's fullest); each fresh process takes the "
                               "median of %2 rounds as one measurement")
                    .arg(patients)
                    .arg(Rounds));
    const auto runs =
        bench::freshRunsInTurn(Measurements, {{QStringLiteral("demo"), patients}, {QStringLiteral("bench"), patients}});
    for (size_t n = 0; n < Names.size(); ++n) {
        const QString name = QLatin1String(Names[n]);
        const double goal = n < 3 ? ListGoalMs : PollGoalMs;
        double median[2] = {0, 0};
        for (size_t i = 0; i < 2; ++i) {
            auto figures = runs[i];
            const QString scale = hospitaldb::scaleName(bench::Scales[i]);
            bench::printSample(QStringLiteral("%1: %2").arg(scale, name), figures[name], QStringLiteral("ms"));
            median[i] = figures[name].median();
            bench::printJudged(QStringLiteral("%1: %2, median").arg(scale, name), median[i], goal, QStringLiteral("ms"));
        }
        bench::printJudged(QStringLiteral("%1: bench over demo").arg(name), median[1] / median[0], GoalRatio);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
