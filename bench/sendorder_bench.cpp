// Sending a discharge order of 10 coded diagnosis rows, 8 professional fees and 5 checklist items done
// (fewer where the catalogues hold fewer), for 20 confined admissions spread alike over the demo and bench
// hospitals: the nurse's click on "Send Final
// Discharge Order to Billing" with the confirmation answered and the nurse accepted, from the checks
// through the committed transaction. Each measurement runs in a fresh process and sends each order once;
// nine measurements per scale, demo and bench in turn, give the median and the spread, then the
// bench/demo ratio and the statements run per order. Sending again replaces what the last run wrote, so
// every run does the same work.
#include "components/ChartFinder/Finder.h"
#include "discharge/order/frmHBPS.h"
#include "mainwindow/frmFinal.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/ModalSeam.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/VbConstants.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

using namespace caretide;

namespace {

constexpr int Orders = 20;
constexpr int Measurements = 9;
constexpr double GoalMs = 100.0;  // an order sent, at the bench scale
constexpr double GoalRatio = 1.2; // bench over demo

// Every question answered Yes.
class Yes : public forms::MessageBoxHandler {
public:
    int messageBox(const QString &, int, const QString &) override { return vbYes; }
    QString inputBox(const QString &, const QString &, const QString &defaultText) override { return defaultText; }
};

QStringList catalogueCodes(db::Connection &cn)
{
    const db::Recordset rs = cn.execute(QStringLiteral("SELECT code FROM BUILD_FILE..tbicddiagmain ORDER BY code LIMIT 10"));
    QStringList codes;
    for (int row = 0; row < rs.recordCount(); ++row)
        codes << rs.at(row, 0).toString();
    return codes;
}

// The order as the nurse leaves it: ten coded rows, eight doctors with fees, the first five items done.
// Returns the items done.
int fill(frmHBPS &order, const QStringList &codes)
{
    controls::FlexGrid &icd = *order.mshflxICD;
    icd.setRows(static_cast<int>(codes.size()) + 2);
    for (int i = 0; i < codes.size(); ++i) {
        icd.setTextMatrix(i + 1, 1, codes[i]);
        icd.setTextMatrix(i + 1, 2, QString());
        icd.setTextMatrix(i + 1, 3, QStringLiteral("DIAGNOSIS %1").arg(i + 1));
    }
    controls::FlexGrid &fees = *order.mshflxPF;
    fees.setRows(9);
    for (int i = 0; i < 8; ++i) {
        fees.setTextMatrix(i + 1, 0, QStringLiteral("D%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        fees.setTextMatrix(i + 1, 1, QStringLiteral("DOCTOR %1").arg(i + 1));
        fees.setTextMatrix(i + 1, 2, QStringLiteral("%1,500").arg(i + 1));
    }
    controls::FlexGrid &list = *order.mshFlexCheckList;
    int done = 0;
    for (int row = 1; row <= 5 && row < list.Rows(); ++row, ++done)
        list.setTextMatrix(row, 4, QStringLiteral("2"));
    return done;
}

int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    // What is measured is the order with its coded diagnoses and checklist (the demo hospital's settings).
    cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET UseICDNurseDischarge = 1, IsAllowBillingCheckListEntry = 1"));
    Load_HospitalInfo();
    Get_ServerDate();
    objChartFinder = std::make_unique<ChartFinder::Finder>();
    QString server;
    objChartFinder->InitConnection(cn, server);
    const std::vector<QString> admissions = bench::spreadAdmissions(cn, Orders, 0.37, bench::Admitted::Confined);
    const QStringList codes = catalogueCodes(cn);
    if (codes.isEmpty())
        qFatal("the ICD catalogue is empty");

    Yes yes;
    forms::setMessageBoxHandler(&yes);
    forms::ModalSeam::setDriver(QStringLiteral("frmTransaction_UserValidation"), [](forms::Form &dialog) {
        strValidUserID = QStringLiteral("1001");
        dialog.Unload();
    });

    double ms = 0;
    long long statements = 0;
    int done = 0;
    for (const QString &idNum : admissions) {
        bench::openChart(idNum); // the order is the loaded chart's
        objChartFinder->ValidateAdmission(idNum);
        frmHBPS &order = frmHBPS::instance();
        order.Load();
        done = fill(order, codes);
        const long long before = cn.statementsRun();
        ms += bench::timedAction(QStringLiteral("the discharge order sent"), [&] { order.Command1_Click(1); });
        statements += cn.statementsRun() - before;
        if (order.isLoaded())
            qFatal("the order of %s was not sent", qPrintable(idNum));
    }
    const db::Recordset sent = cn.execute(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurse_BillingCheckList WHERE UserID = '1001' AND IDNum = ?"),
                                          {admissions.front()});
    if (sent.value(0).toInt() != done)
        qFatal("the checklist was not stored");
    bench::handBack(QStringLiteral("ms"), ms / admissions.size());
    bench::handBack(QStringLiteral("statements"), static_cast<double>(statements) / admissions.size());
    forms::setMessageBoxHandler(nullptr);
    forms::ModalSeam::clear();
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    bench::note(QStringLiteral("%1 distinct discharge orders sent in each of %2 fresh processes a scale").arg(Orders).arg(Measurements));
    bench::compareScales({Measurements, GoalMs, GoalRatio, QStringLiteral("a discharge order sent"), false},
                         bench::timeAndStatements(QStringLiteral("a discharge order sent"), QStringLiteral("order")));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
