// The "&View  Results" tab of the confined patient with the most results: every sub-tab's list and the
// cumulative laboratory table loaded once, at the demo and bench scales. Each measurement runs in a
// fresh process and loads the tab once; nine measurements per scale, demo and bench in turn, give the
// median and the spread, then the bench/demo ratio and the statements run per load.
#include "components/ChartFinder/Finder.h"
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

// One measurement, in this process: the main window shows the chart, then the result tab loads.
int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    const Patient patient = richestPatient(cn);
    Load_HospitalInfo();
    Get_ServerDate();
    objChartFinder = std::make_unique<ChartFinder::Finder>();
    QString server;
    objChartFinder->InitConnection(cn, server);
    objTaskOrders = std::make_unique<WardTasks::TaskOrders>();
    objTaskOutcomes = std::make_unique<WardTasks::TaskOutcomes>();
    objStayLog = std::make_unique<WardTasks::StayLog>();
    objStayOutcomes = std::make_unique<WardTasks::StayOutcomes>();

    bench::openChart(patient.idNum); // the result lists are the loaded chart's
    frmFinal &main = frmFinal::instance();

    const long long statementsBefore = cn.statementsRun();
    bool loaded = true;
    const double ms = bench::timedAction(QStringLiteral("the result tab with every kind of result loaded"), [&] {
        for (auto load : {&frmFinal::Get_XrayResults, &frmFinal::Get_UltraResults, &frmFinal::Get_CTResults,
                          &frmFinal::Get_LabResults, &frmFinal::Get_HeartResults, &frmFinal::Get_PTResults,
                          &frmFinal::Get_NuclearResults, &frmFinal::Get_PulmoResults, &frmFinal::Get_NeuroResults,
                          &frmFinal::Get_MRIResults})
            loaded = (main.*load)() && loaded;
    });
    const bool labListed = !main.mshflexLab->TextMatrix(1, 1).isEmpty();
    if (!loaded || loadedChart().idNum != patient.idNum || (labListed && main.mshflexLabTabular->TextMatrix(2, 0).isEmpty()))
        qFatal("the result tab of %s did not load", qPrintable(patient.idNum));
    bench::handBack(QStringLiteral("ms"), ms);
    bench::handBack(QStringLiteral("statements"), static_cast<double>(cn.statementsRun() - statementsBefore));
    bench::handBack(QStringLiteral("results"), patient.results);
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    bench::compareScales({Measurements, GoalMs, GoalRatio, QStringLiteral("the result tab loaded")},
                         [](const QString &scale, std::map<QString, bench::Sample> &figures) {
                             bench::printSample(QStringLiteral("%1: the result tab of a patient with %2 results")
                                                    .arg(scale)
                                                    .arg(figures[QStringLiteral("results")].median()),
                                                figures[QStringLiteral("ms")], QStringLiteral("ms"));
                             bench::note(QStringLiteral("%1: %2 statements per load")
                                             .arg(scale)
                                             .arg(figures[QStringLiteral("statements")].median(), 0, 'f', 0));
                         });
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
