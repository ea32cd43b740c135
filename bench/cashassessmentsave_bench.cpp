// Saving a cash assessment: "&Save" in the cash assessment window with 20 lines (services, supplies,
// doctors' fees with a STAT answer, oxygen read by PSI) for the admission with the most assessments, at the
// demo and bench scales: the number, every line and oxygen record in one transaction, the grid set up again
// and the admission's list of cash assessments read back. Each measurement runs in a fresh process and
// saves a few times; nine measurements per scale give the median and the spread, then the bench/demo
// ratio.
#include "assessments/frmCashAssessment.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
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

constexpr int Lines = 20;
constexpr int Saves = 5;
constexpr int Measurements = 9;
constexpr double GoalMs = 100.0;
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

QString first(db::Connection &cn, const char *statement)
{
    const db::Recordset rs = cn.execute(QLatin1String(statement));
    return rs.eof() ? QString() : textOf(rs.value(0));
}

// The 20 lines, columns 1 to 15: a service, a supply, a doctor's fee on a STAT answer and oxygen by PSI in
// turn.
std::vector<QStringList> assessedLines(db::Connection &cn)
{
    const QString service = first(cn, "SELECT OtherRevenueID FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'NS' "
                                      "ORDER BY OtherRevenueID LIMIT 1");
    const QString supply = first(cn, "SELECT ItemID FROM INVENTORY..tbInvStock WHERE LocationID = '21' ORDER BY ItemID LIMIT 1");
    const QString doctor = first(cn, "SELECT DoctorID FROM BUILD_FILE..tbCoDoctor ORDER BY DoctorID LIMIT 1");
    if (service.isEmpty() || supply.isEmpty() || doctor.isEmpty())
        qFatal("no service, supply or doctor to assess");
    const QString none;
    const std::vector<QStringList> kinds = {
        {QStringLiteral("NS"), service, QStringLiteral("SERVICE"), QStringLiteral("1"), QStringLiteral("350"), QStringLiteral("350"),
         none, none, none, none, none, none, none, none, QStringLiteral("N")},
        {QStringLiteral("CS"), supply, QStringLiteral("SUPPLY"), QStringLiteral("3"), QStringLiteral("12.5"), QStringLiteral("37.5"),
         QStringLiteral("21"), none, none, none, none, none, none, none, QStringLiteral("N")},
        {QStringLiteral("MD"), doctor, QStringLiteral("DOCTOR"), QStringLiteral("1"), QStringLiteral("1500"), QStringLiteral("1650"),
         none, none, none, none, none, none, none, none, QStringLiteral("Y")},
        {QStringLiteral("OX"), QStringLiteral("OX001"), QStringLiteral("OXYGEN"), QStringLiteral("100"), QStringLiteral("5"),
         QStringLiteral("500"), QStringLiteral("22"), none, none, none, QStringLiteral("1"), QStringLiteral("2000"),
         QStringLiteral("1900"), QStringLiteral("12/5"), QStringLiteral("N")},
    };
    std::vector<QStringList> lines;
    for (int i = 0; i < Lines; ++i)
        lines.push_back(kinds[static_cast<size_t>(i) % kinds.size()]);
    return lines;
}

// The admission with the most assessed lines; the longest charge history when none has any.
bench::ChargeHistory mostAssessed(db::Connection &cn)
{
    bench::ChargeHistory chosen = bench::longestChargeHistory(cn);
    const db::Recordset rs = cn.execute(QStringLiteral("SELECT IDNum, HospNum FROM STATION..tbNurseAssessment WHERE UserID <> '9001' "
                                                       "GROUP BY IDNum, HospNum "
                                                       "ORDER BY COUNT(*) DESC, IDNum LIMIT 1"));
    if (!rs.eof()) {
        chosen.idNum = textOf(rs.value(0));
        chosen.hospNum = textOf(rs.value(1));
    }
    return chosen;
}

// One measurement, in this process: signs on, opens the window on the admission, saves the lines.
int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsPrintChargeSlip = 0"));
    Load_HospitalInfo();
    const bench::ChargeHistory longest = mostAssessed(cn);
    strStationID = longest.station;
    // The benchmark database is reused: earlier runs' assessments would lengthen the list read after
    // every save, run after run.
    cn.execute(QStringLiteral("DELETE FROM STATION..tbNurseAssessment WHERE IDNum = ? AND UserID = '9001'"), {longest.idNum});
    const std::vector<QStringList> lines = assessedLines(cn);

    Nurse nurse;
    forms::setMessageBoxHandler(&nurse);
    forms::ModalSeam::setDriver(QStringLiteral("frmTransaction_UserValidation"), [](forms::Form &) {
        frmTransaction_UserValidation &v = frmTransaction_UserValidation::instance();
        v.txtUserID->setText(QStringLiteral("9001")); // signs for any station, the one chosen included
        v.txtAccessCode->setText(QStringLiteral("caretide"));
        QTest::keyClick(v.txtAccessCode, Qt::Key_Return);
    });

    bench::openChart(longest.idNum); // the window is opened from the chart
    frmCashAssessment &window = frmCashAssessment::instance();
    window.Load();
    window.lblDeptCode->setCaption(strStationID);
    window.txtId->setText(longest.idNum);
    window.txtPno->setText(longest.hospNum);
    window.txtPatient->setText(QStringLiteral("BENCH, PATIENT"));
    window.Show();

    const bench::Sample times = bench::timedGridSaves(*window.mshflexEntry, lines, Saves, QStringLiteral("a cash assessment of 20 lines saved"), [&] { window.Command1[0]->click(); });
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
                             bench::printSample(QStringLiteral("%1: saving a cash assessment of %2 lines and listing the assessments").arg(scale).arg(Lines),
                                                figures[QStringLiteral("ms")], QStringLiteral("ms"));
                         });
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
