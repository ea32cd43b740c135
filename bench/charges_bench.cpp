// The list of charges entered: frmCharge.Get_Charges for the admission with the longest charge history
// at its station, at the demo and bench scales. Each measurement runs in a fresh process, opens the
// window on that admission and rebuilds the list a number of times; nine measurements per scale give
// the median and the spread, demo and bench in turn, then the bench/demo ratio.
#include "charges/frmCharge.h"
#include "platform/db/Connection.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

using namespace caretide;

namespace {

constexpr int Refreshes = 30;
constexpr int Measurements = 9;
constexpr double GoalMs = 50.0;
constexpr double GoalRatio = 1.2;

// One measurement, in this process: signs on, opens the window on the admission, rebuilds the list.
int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    Load_HospitalInfo();
    const bench::ChargeHistory longest = bench::longestChargeHistory(cn);
    strStationID = longest.station;

    bench::openChart(longest.idNum); // the window is opened from the chart
    frmCharge &window = frmCharge::instance();
    window.Load();
    window.txtId->setText(longest.idNum);
    window.txtPno->setText(longest.hospNum);
    bench::Sample times;
    for (int i = 0; i < Refreshes; ++i)
        times.add(bench::timedAction(QStringLiteral("the list of charges entered"), [&] { window.Get_Charges(); }));
    if (longest.lines > 0 && window.mshflexList->Rows() - 1 != longest.lines)
        qFatal("%d lines listed, %d posted", window.mshflexList->Rows() - 1, longest.lines);
    bench::handBack(QStringLiteral("ms"), times.median());
    bench::handBack(QStringLiteral("lines"), longest.lines);
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    bench::note(QStringLiteral("each fresh process rebuilds the list %1 times; its median is one measurement").arg(Refreshes));
    bench::compareScales({Measurements, GoalMs, GoalRatio, QStringLiteral("Get_Charges")},
                         [](const QString &scale, std::map<QString, bench::Sample> &figures) {
                             bench::printSample(
                                 QStringLiteral("%1: Get_Charges for %2 charge lines").arg(scale).arg(figures[QStringLiteral("lines")].median()),
                                 figures[QStringLiteral("ms")], QStringLiteral("ms"));
                         });
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
