// Opening the discharge order with all its grids (coded final diagnosis with its stored tags, posted
// procedures, professional fees, checklist) for the 20 admissions with the most coded diagnoses and
// posted procedures, chosen alike at the demo and bench scales. Each measurement runs in a fresh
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

QStringList mostCodedAdmissions(db::Connection &cn)
{
    const db::Recordset rs = cn.execute(
        QStringLiteral("SELECT IDNum FROM (SELECT IDNUM AS IDNum, COUNT(*) AS N FROM PATIENT_DATA..TBPATIENTDIAGNOSIS GROUP BY IDNUM "
                       "UNION ALL SELECT IDNum, COUNT(*) FROM BILLING..tbBillPostedProcedure GROUP BY IDNum) C "
                       "GROUP BY IDNum ORDER BY SUM(N) DESC, IDNum LIMIT ?"),
        {Orders});
    QStringList ids;
    for (int row = 0; row < rs.recordCount(); ++row)
        ids << rs.at(row, 0).toString();
    return ids;
}

int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    Load_HospitalInfo();
    Get_ServerDate();
    objChartFinder = std::make_unique<ChartFinder::Finder>();
    QString server;
    objChartFinder->InitConnection(cn, server);
    const QStringList admissions = mostCodedAdmissions(cn);
    if (admissions.size() < Orders)
        qFatal("only %d admissions with coded diagnoses or posted procedures", static_cast<int>(admissions.size()));

    blnSkipPatientList = true;
    frmFinal &main = frmFinal::instance();
    main.Load();
    int rows = 0;
    const long long statementsBefore = cn.statementsRun();
    double ms = 0;
    for (const QString &idNum : admissions) {
        ms += bench::timedAction(QStringLiteral("the discharge order opened"), [&] {
            main.txtId->setText(idNum);
            objChartFinder->ValidateAdmission(idNum);
            frmHBPS &order = frmHBPS::instance();
            order.Load();
            rows += order.mshflxICD->Rows();
            order.Unload();
        });
    }
    if (rows < Orders * 10)
        qFatal("the diagnosis grids did not load");
    bench::handBack(QStringLiteral("ms"), ms / Orders);
    bench::handBack(QStringLiteral("statements"), static_cast<double>(cn.statementsRun() - statementsBefore) / Orders);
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
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare);
}
