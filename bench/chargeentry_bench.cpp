// Enter in the item column of the charge window: the stock item's look-up, the posted-today check and its
// price, for the admission with the longest charge history at its station, at the demo and bench scales.
// Each measurement runs in a fresh process, opens the window on that admission and enters the item
// code a number of times on a row of central supply; nine measurements per scale give the median and
// the spread, demo and bench in turn, then the bench/demo ratio.
#include "charges/frmCharge.h"
#include "charges/postedcharges_data.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <QTest>

using namespace caretide;

namespace {

constexpr int Entries = 30;
constexpr int Measurements = 9;
constexpr double GoalMs = 20.0;
constexpr double GoalRatio = 1.2;

// A central-supply item in stock and priced, but not posted today (which would ask the nurse whether to
// repeat it): one the admission has had charged before when there is one.
QString itemCharged(db::Connection &cn, const QString &idNum)
{
    const db::Recordset rs = cn.execute(QStringLiteral(
        "SELECT M.ItemID FROM INVENTORY..tbInvMaster M "
        "JOIN INVENTORY..tbInvStock S ON S.ItemID = M.ItemID AND S.LocationID = '21' AND S.StockOnHand > 0 "
        "WHERE M.SellingPriceIn > 0 AND M.ItemID NOT IN (SELECT ItemID FROM INVENTORY..tbInvStockCard "
        "  WHERE IDNum = ? AND substr(TransDate, 1, 10) = substr(GETDATE(), 1, 10)) "
        "ORDER BY CASE WHEN EXISTS (SELECT 1 FROM INVENTORY..tbInvStockCard K WHERE K.IDNum = ? AND K.LocationID = '21' "
        "  AND K.ItemID = M.ItemID) THEN 0 ELSE 1 END, M.ItemID LIMIT 1"),
        {idNum, idNum});
    if (rs.eof())
        qFatal("no central-supply item to charge to %s", qPrintable(idNum));
    return rs.value(0).toString();
}

// One measurement, in this process: signs on, opens the window on the admission, enters the item.
int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    Load_HospitalInfo();
    objMedItem = std::make_unique<MedData::MedItem>();
    objMedItem->InitConnect(cn);
    objBrandRoll = std::make_unique<MedBrowse::BrandRoll>();
    objBrandRoll->InitConnection(cn);
    const bench::ChargeHistory longest = bench::longestChargeHistory(cn);
    const QString item = itemCharged(cn, longest.idNum);
    strStationID = longest.station;

    bench::openChart(longest.idNum); // the window is opened from the chart
    frmCharge &window = frmCharge::instance();
    window.Load();
    for (const ChargingDepartment &department : stationChargingCodes(strStationID))
        window.lvwDepartments->AddItem(department.revenueId);
    window.lblDeptCode->setCaption(strStationID);
    window.txtId->setText(longest.idNum);
    window.Show();

    controls::FlexGrid &grid = *window.mshflexEntry;
    bench::Sample times;
    for (int i = 0; i < Entries; ++i) {
        for (int c = 1; c < grid.Cols(); ++c)
            grid.setTextMatrix(1, c, QString());
        grid.setTextMatrix(1, 1, QStringLiteral("CS"));
        grid.setCell(1, 2);
        window.txtEntry->setText(item);
        times.add(bench::timedAction(QStringLiteral("a stock item entered in the charge window"), [&] { QTest::keyClick(window.txtEntry, Qt::Key_Return); }));
        if (grid.TextMatrix(1, 2) != item || grid.Col() != 4)
            qFatal("the item was not entered: %s at column %d", qPrintable(grid.TextMatrix(1, 2)), grid.Col());
    }
    bench::handBack(QStringLiteral("ms"), times.median());
    bench::handBack(QStringLiteral("lines"), longest.lines);
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    bench::note(QStringLiteral("each fresh process enters the item %1 times; its median is one measurement").arg(Entries));
    bench::compareScales({Measurements, GoalMs, GoalRatio, QStringLiteral("Enter in the item column")},
                         [](const QString &scale, std::map<QString, bench::Sample> &figures) {
                             bench::printSample(QStringLiteral("%1: Enter on a stock item, %2 charge lines in the admission's history")
                                                    .arg(scale)
                                                    .arg(figures[QStringLiteral("lines")].median()),
                                                figures[QStringLiteral("ms")], QStringLiteral("ms"));
                         });
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
