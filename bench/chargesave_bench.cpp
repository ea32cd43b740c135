// Saving charges: "&Save" in the charge window with 30 mixed lines (stock items, services, oxygen read by
// PSI, heart-station procedures) for the admission with the longest charge history at its station, at the
// demo and bench scales: the number, every posting and record in one transaction, the grid set up again
// and the list of charges entered read back. Each measurement runs in a fresh process and saves a few
// times; nine measurements per scale give the median and the spread, then the bench/demo ratio.
#include "charges/frmCharge.h"
#include "charges/postedcharges_data.h"
#include "components/MedData/MedItem.h"
#include "mainwindow/frmFinal.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/ModalSeam.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <QTest>

using namespace caretide;

namespace {

constexpr int Lines = 30;
constexpr int Saves = 5;
constexpr int Measurements = 9;
constexpr double GoalMs = 150.0;
constexpr double GoalRatio = 1.2;

// Every question is answered Yes but a refused signer's "try again" (the run then fails instead of asking
// for ever); the slip is not printed, the hospital's setting being turned off.
class Nurse : public forms::MessageBoxHandler {
public:
    int messageBox(const QString &prompt, int, const QString &) override
    {
        return prompt.startsWith(QLatin1String("Selected charge(s) will not be saved")) ? vbNo : vbYes;
    }
    QString inputBox(const QString &, const QString &, const QString &defaultText) override { return defaultText; }
};

QString first(db::Connection &cn, const char *statement, const QVariantList &values = {})
{
    const db::Recordset rs = cn.execute(QLatin1String(statement), values);
    return rs.eof() ? QString() : textOf(rs.value(0));
}

// The 30 lines, columns 1 to 14: a stock item at central supply, nursing services, oxygen by PSI and
// heart-station procedures in turn.
std::vector<QStringList> mixedLines(db::Connection &cn)
{
    const QString item = first(cn, "SELECT S.ItemID FROM INVENTORY..tbInvStock S JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemID "
                                   "WHERE S.LocationID = '21' AND S.StockOnHand >= 200 ORDER BY S.ItemID LIMIT 1"); // enough for every save
    const QString service = first(cn, "SELECT OtherRevenueID FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'NS' "
                                      "ORDER BY OtherRevenueID LIMIT 1");
    QString heart = first(cn, "SELECT OtherRevenueID FROM BUILD_FILE..tbCoOtherRevenue WHERE SectionID = 'HS' "
                              "ORDER BY OtherRevenueID LIMIT 1");
    const QString heartDept = heart.isEmpty() ? QStringLiteral("NS") : first(cn, "SELECT OtherSectionID FROM BUILD_FILE..tbCoOtherRevenue "
                                                                                 "WHERE OtherRevenueID = ?", {heart});
    if (heart.isEmpty())
        heart = service;
    if (item.isEmpty() || service.isEmpty())
        qFatal("no stock item or nursing service to charge");
    const std::vector<QStringList> kinds = {
        {QStringLiteral("CS"), item, QStringLiteral("STOCK ITEM"), QStringLiteral("1"), QStringLiteral("8.5"), QStringLiteral("8.5"),
         QStringLiteral("21"), QString(), QStringLiteral("8.5"), QString(), QString(), QString(), QString(), QString()},
        {QStringLiteral("NS"), service, QStringLiteral("NURSING SERVICE"), QStringLiteral("1"), QStringLiteral("350"),
         QStringLiteral("350"), QString(), QString(), QStringLiteral("350"), QString(), QString(), QString(), QString(), QString()},
        {QStringLiteral("OX"), QStringLiteral("OX001"), QStringLiteral("OXYGEN"), QStringLiteral("100"), QStringLiteral("5"),
         QStringLiteral("500"), QString(), QString(), QStringLiteral("5"), QString(), QStringLiteral("1"), QStringLiteral("2000"),
         QStringLiteral("1900"), QStringLiteral("T-1")},
        {heartDept, heart, QStringLiteral("HEART STATION"), QStringLiteral("1"), QStringLiteral("450"), QStringLiteral("450"),
         QString(), QString(), QStringLiteral("500"), QString(), QStringLiteral("2001"), QString(), QString(), QString()},
    };
    std::vector<QStringList> lines;
    for (int i = 0; i < Lines; ++i)
        lines.push_back(kinds[static_cast<size_t>(i) % kinds.size()]);
    return lines;
}

// One measurement, in this process: signs on, opens the window on the admission, saves the lines.
int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsListCost = 1, IsAllowEditAmount = 1, IsPrintChargeSlip = 0"));
    Load_HospitalInfo();
    objMedItem = std::make_unique<MedData::MedItem>();
    objMedItem->InitConnect(cn);
    const bench::ChargeHistory longest = bench::longestChargeHistory(cn);
    strStationID = longest.station;
    const std::vector<QStringList> lines = mixedLines(cn);
    // The charge window is opened from the chart: the main window holds the admission.
    bench::openChart(longest.idNum);

    Nurse nurse;
    forms::setMessageBoxHandler(&nurse);
    forms::ModalSeam::setDriver(QStringLiteral("frmTransaction_UserValidation"), [](forms::Form &) {
        frmTransaction_UserValidation &v = frmTransaction_UserValidation::instance();
        v.txtUserID->setText(QStringLiteral("9001")); // signs for any station, the one chosen included
        v.txtAccessCode->setText(QStringLiteral("caretide"));
        QTest::keyClick(v.txtAccessCode, Qt::Key_Return);
    });

    frmCharge &window = frmCharge::instance();
    window.Load();
    window.lblDeptCode->setCaption(strStationID);
    window.txtId->setText(longest.idNum);
    window.txtPno->setText(longest.hospNum);
    window.Show();

    const bench::Sample times = bench::timedGridSaves(*window.mshflexEntry, lines, Saves, QStringLiteral("30 charges saved"), [&] { window.Command1[0]->click(); });
    bench::handBack(QStringLiteral("ms"), times.median());
    forms::setMessageBoxHandler(nullptr);
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    bench::note(QStringLiteral("each fresh process saves %1 lines %2 times; its median is one measurement").arg(Lines).arg(Saves));
    bench::compareScales({Measurements, GoalMs, GoalRatio, QStringLiteral("saving")},
                         [](const QString &scale, std::map<QString, bench::Sample> &figures) {
                             bench::printSample(QStringLiteral("%1: saving %2 mixed lines").arg(scale).arg(Lines),
                                                figures[QStringLiteral("ms")], QStringLiteral("ms"));
                         });
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
