// Opening the discharge order with all its grids (coded final diagnosis with its stored tags, posted
// procedures, professional fees, checklist) for the 20 confined admissions with the most coded diagnoses
// and posted procedures (fewer in a smaller hospital), chosen alike at the demo and bench scales. Each measurement runs in a fresh
// process and opens each order once; nine measurements per scale, demo and bench in turn, give the
// median and the spread, then the bench/demo ratio and the statements run per order.
#include "components/ChartFinder/Finder.h"
#include "discharge/order/frmHBPS.h"
#include "mainwindow/frmFinal.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

using namespace caretide;

namespace {

constexpr int Orders = 20;
constexpr int Measurements = 9;
constexpr double GoalMs = 50.0;   // an order opened, at the bench scale
constexpr double GoalRatio = 1.2; // bench over demo

struct Coded {
    QStringList admissions;
    int diagnoses = 0; // coded among them: the diagnosis grids hold at least as many rows
};

// The order is written while the patient is confined, from the chart: confined admissions only.
Coded mostCodedAdmissions(db::Connection &cn)
{
    const db::Recordset rs = cn.execute(
        QStringLiteral("SELECT IDNum, Diagnoses FROM (SELECT P.IDNum, "
                       "(SELECT COUNT(*) FROM PATIENT_DATA..TBPATIENTDIAGNOSIS D WHERE D.IDNUM = P.IDNum) AS Diagnoses, "
                       "(SELECT COUNT(*) FROM BILLING..tbBillPostedProcedure X WHERE X.IDNum = P.IDNum) AS Procedures "
                       "FROM PATIENT_DATA..tbPatient P WHERE P.DischargeDate IS NULL AND P.RoomID IS NOT NULL) C "
                       "ORDER BY Diagnoses + Procedures DESC, IDNum LIMIT ?"),
        {Orders});
    Coded coded;
    for (int row = 0; row < rs.recordCount(); ++row) {
        coded.admissions << rs.at(row, 0).toString();
        coded.diagnoses += rs.at(row, 1).toInt();
    }
    return coded;
}

int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    Load_HospitalInfo();
    Get_ServerDate();
    objChartFinder = std::make_unique<ChartFinder::Finder>();
    QString server;
    objChartFinder->InitConnection(cn, server);
    const Coded coded = mostCodedAdmissions(cn);
    const QStringList &admissions = coded.admissions;
    if (admissions.isEmpty())
        qFatal("no confined admission");

    int rows = 0;
    long long statements = 0;
    double ms = 0;
    for (const QString &idNum : admissions) {
        bench::openChart(idNum); // the chart menu opens the order for the chart loaded
        const long long before = cn.statementsRun();
        ms += bench::timedAction(QStringLiteral("the discharge order opened"), [&] {
            objChartFinder->ValidateAdmission(idNum);
            frmHBPS &order = frmHBPS::instance();
            order.Load();
            rows += order.mshflxICD->Rows();
            order.Unload();
        });
        statements += cn.statementsRun() - before;
    }
    if (rows < coded.diagnoses)
        qFatal("the diagnosis grids did not load");
    bench::handBack(QStringLiteral("ms"), ms / admissions.size());
    bench::handBack(QStringLiteral("statements"), static_cast<double>(statements) / admissions.size());
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    bench::note(QStringLiteral("%1 distinct discharge orders opened in each of %2 fresh processes a scale").arg(Orders).arg(Measurements));
    bench::compareScales({Measurements, GoalMs, GoalRatio, QStringLiteral("a discharge order opened"), false},
                         bench::timeAndStatements(QStringLiteral("a discharge order opened"), QStringLiteral("order")));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
