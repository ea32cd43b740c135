// Sending the orders: 20 rows of mixed departments (laboratory, x-ray, ultrasound, CT scan, heart
// station) for one of the longest records, with laboratory and x-ray direct charging on and the
// laboratory request form made, from the clock read through the committed transaction and the form
// handed to its viewer; what the send wrote is rolled back after, so that every run meets the same
// hospital. Each measurement runs in a fresh process and sends once for each of 5 distinct admissions;
// nine measurements per scale, demo and bench in turn, give the median and the spread, then the
// bench/demo ratio and the statements run per send.
#include "components/ChartFinder/Finder.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/frmFinal.h"
#include "platform/db/Connection.h"
#include "platform/forms/ModalSeam.h"
#include "requests/entry/OrderRow.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

using namespace caretide;

namespace {

constexpr int Sends = 5;
constexpr int Rows = 20;
constexpr int Measurements = 9;
constexpr double GoalMs = 100.0;  // a send of 20 rows, at the bench scale
constexpr double GoalRatio = 1.2; // bench over demo

// The rows, each an examination the admission has not pending already (the send would refuse it).
void fill(frmFinal &main, const QStringList &pending)
{
    const char *const departments[] = {"LB", "XR", "US", "CT", "HS"};
    for (int i = 0; i < Rows; ++i) {
        OrderRow row;
        row.dept = QLatin1String(departments[i % 5]);
        for (int number = i + 1; row.code.isEmpty() || pending.contains(row.dept + u'|' + row.code); number += Rows)
            row.code = row.dept.left(1) + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
        row.description = QStringLiteral("EXAMINATION %1").arg(i + 1);
        row.qty = QStringLiteral("1");
        row.amount = QStringLiteral("350");
        row.stat = i % 4 == 0 ? QStringLiteral("Y") : QStringLiteral("N");
        row.section = row.dept == QLatin1String("LB") ? QStringLiteral("CH") : QString();
        row.amPickUp = QStringLiteral("0");
        addOrderRow(*main.mshflexOrders, row);
    }
}

int measure(const QStringList &arguments)
{
    const bench::FailOnMessages noMessages;
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsLBDirectCharging = 1, IsXRDirectCharging = 1"));
    Load_HospitalInfo();
    Get_ServerDate();
    objChartFinder = std::make_unique<ChartFinder::Finder>();
    QString server;
    objChartFinder->InitConnection(cn, server);
    forms::ModalSeam::setDriver(QStringLiteral("frmReportViewer"), [](forms::Form &viewer) { viewer.Unload(); });

    blnSkipPatientList = true;
    frmFinal &main = frmFinal::instance();
    main.Load();
    strValidUserID = QStringLiteral("1001");
    strReqDoctorCode = QStringLiteral("D0001");
    strReqDoctorName = QStringLiteral("Villanueva, Ramon");
    double ms = 0;
    long long statements = 0;
    const std::vector<QString> admissions = bench::longestRecords(cn, Sends);
    for (const QString &idNum : admissions) {
        main.txtId->setText(idNum);
        raiseChartReloadFlags();
        main.Load_PatientChart();
        fill(main, bench::pendingRequests(cn, idNum));
        const long long before = cn.statementsRun();
        bool sent = false;
        const std::optional<ChartToWrite> chart = chartToWrite(main);
        if (!chart)
            qFatal("no chart to send the orders of %s for", qPrintable(idNum));
        {
            const bench::KeepNothing keepNothing(cn);
            ms += bench::timedAction(QStringLiteral("a request of 20 rows sent"), [&] { sent = main.Save_Orders(*chart); });
            statements += cn.statementsRun() - before;
        }
        if (!sent)
            qFatal("the orders of %s were not sent", qPrintable(idNum));
        main.Form_Initialize();
    }
    bench::handBack(QStringLiteral("ms"), ms / admissions.size());
    bench::handBack(QStringLiteral("statements"), static_cast<double>(statements) / admissions.size());
    forms::ModalSeam::clear();
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    bench::note(QStringLiteral("%1 sends of %2 rows in each of %3 fresh processes a scale").arg(Sends).arg(Rows).arg(Measurements));
    bench::compareScales({Measurements, GoalMs, GoalRatio, QStringLiteral("a send of 20 rows"), false},
                         bench::timeAndStatements(QStringLiteral("a send of 20 rows"), QStringLiteral("send")));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
