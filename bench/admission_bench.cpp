// Reading a chart at the demo and bench scales. The same number of distinct confined admissions at both
// (those whose patients have the longest records), each read once per measurement, in fresh processes:
//   admission: ValidateAdmission and a read of every member of the admission;
//   chart: the lists a chart reads of the admission (requests of each kind, vital signs, results of each
//          kind, what the confinement gave) and the patient's confinements, every field of every row.
// What a chart costs should not depend on how big the hospital is: bench over demo is judged.
#include "components/ChartFinder/Finder.h"
#include "components/WardTasks/StayLog.h"
#include "components/WardTasks/StayOutcomes.h"
#include "components/WardTasks/TaskOrders.h"
#include "components/WardTasks/TaskOutcomes.h"
#include "platform/db/Connection.h"
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <map>
#include <vector>

using namespace caretide;

namespace {

constexpr int Admissions = 100;
constexpr int WarmUp = 10;
constexpr int Runs = 5;
constexpr double Goal = 1.2; // bench over demo

// Touches every member a chart reads, so that nothing of the graph goes unread.
qsizetype readGraph(ChartFinder::Admission &a)
{
    const ChartFinder::Patient &p = a.Patient();
    qsizetype n = a.IDNumber().size() + a.HospitalNumber().size() + a.AdmissionDate().toString().size()
                  + a.DischargeDate().toString().size() + a.BillingDate().toString().size();
    for (const QVariant *okey : {&a.OkeyLab(), &a.OkeyXray(), &a.OkeyUltra(), &a.OkeyCT(), &a.OkeyHS(), &a.OkeyNU(),
                                 &a.OkeyPT(), &a.OkeyRTS(), &a.OkeyAU(), &a.OkeyCS(), &a.OkeyPH()})
        n += okey->toBool() ? 1 : 0;
    n += a.Room().RoomID.size() + a.Room().RoomClassID.size() + a.Room().Station.Description.size()
         + a.Room().Accomodation.Description.size() + static_cast<qsizetype>(a.RoomRate().units());
    n += p.Lastname.size() + p.FirstName.size() + p.MiddleName.size() + p.Sex.size() + p.BirthDate.toString().size()
         + p.BirthPlace.size() + a.Age().size() + p.CivilStatus.Description.size() + p.Nationality.Description.size()
         + p.Religion.Description.size() + p.Address.CompleteAddress.size() + p.Spouse.SpouseName.size()
         + p.Father.FatherName.size() + p.Mother.MotherName.size();
    n += a.History().admittingdiagnosis.size() + a.History().chiefcomplaint.size() + a.History().FinalDiagnosis.size()
         + a.History().Height.size() + a.History().Weight.size() + a.Account().AccountNumber.size()
         + a.Account().Company.size() + a.HowAdmitted().Description.size();
    for (const ChartFinder::Doctor *d : {&a.AttendingDoctor1(), &a.AttendingDoctor2(), &a.AdmittingDoctor(), &a.ReferringDoctor()})
        n += d->Code.size() + d->CompleteName.size();
    return n;
}

// Every field of every row, as a caller that shows them would.
int readAll(const db::Recordset &rs)
{
    qsizetype n = 0;
    for (const auto &row : rs.rows())
        for (const QVariant &v : row)
            n += v.isNull() ? 0 : 1;
    return n > 0 ? rs.recordCount() : 0;
}

struct Chart {
    WardTasks::TaskOrders orders;
    WardTasks::TaskOutcomes outcomes;
    WardTasks::StayLog stays;
    WardTasks::StayOutcomes stayOutcomes;
    QString cs;

    // Rows read.
    int read(const QString &idNum, const QString &hospNum, const QVariant &admitted)
    {
        int rows = 0;
        for (const char *kind : {"1", "2", "3", "4"}) {
            rows += readAll(orders.GetRequests(cs, idNum, QLatin1String(kind)));
            rows += readAll(outcomes.GetResults(cs, idNum, QLatin1String(kind)));
            rows += readAll(stayOutcomes.GetConfinementResults(cs, idNum, QLatin1String(kind)));
        }
        rows += readAll(stays.GetConfinementPeriod(cs, hospNum, admitted));
        return rows;
    }
};

// One measuring run: "admission" or "chart", then the scale.
int measure(const QStringList &arguments)
{
    const bool chart = arguments.value(0) == QLatin1String("chart");
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(1)));
    const std::vector<QString> chosen = bench::longestRecords(cn, Admissions + WarmUp);
    const std::vector<QString> warm(chosen.begin() + Admissions, chosen.end());
    const std::vector<QString> ids(chosen.begin(), chosen.begin() + Admissions);

    // What the chart is handed by the window that opens it, read beforehand.
    struct Opened {
        QString hospNum;
        QVariant admitted;
        int stays;
    };
    std::map<QString, Opened> opened;
    for (const QString &id : chosen) {
        const db::Recordset rs = cn.execute(
            QStringLiteral("SELECT HospNum, AdmDate, (SELECT COUNT(*) FROM PATIENT_DATA..tbPatient H WHERE H.HospNum = P.HospNum) "
                           "FROM PATIENT_DATA..tbPatient P WHERE IDNum = ?"),
            {id});
        opened[id] = {rs.value(0).toString(), rs.value(1), rs.value(2).toInt()};
    }

    ChartFinder::Finder finder;
    QString server;
    finder.InitConnection(cn, server);
    Chart reader;
    reader.cs = cn.connectionString();
    qsizetype read = 0;
    int rows = 0;
    const auto one = [&](const QString &id) {
        if (chart) {
            const Opened &o = opened[id];
            const int n = reader.read(id, o.hospNum, o.admitted);
            rows += n;
            read += n;
            return;
        }
        if (!finder.ValidateAdmission(id))
            qFatal("admission %s not found", qPrintable(id));
        read += readGraph(finder.Admission());
    };
    for (const QString &id : warm)
        one(id);
    rows = 0;
    const double ms = bench::millisecondsOf([&] {
        for (const QString &id : ids)
            one(id);
    });
    int stays = 0;
    for (const QString &id : ids)
        stays += opened[id].stays;
    if (read == 0)
        qFatal("nothing read");
    bench::handBack(QStringLiteral("us"), ms * 1000.0 / Admissions);
    if (chart) {
        bench::handBack(QStringLiteral("stays"), static_cast<double>(stays) / Admissions);
        bench::handBack(QStringLiteral("rows"), static_cast<double>(rows) / Admissions);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (bench::isMeasuringRun(argc, argv))
        return measure(bench::measuringArguments());

    bench::note(QStringLiteral("%1 distinct confined admissions with the longest records at each scale, %2 fresh processes each")
                    .arg(Admissions)
                    .arg(Runs));
    struct Figure {
        const char *what;
        const char *title;
        double median[2];
    };
    Figure figures[] = {{"admission", "ValidateAdmission and a read of the whole admission", {0, 0}},
                        {"chart", "the chart's lists and the patient's confinements", {0, 0}}};
    for (int i = 0; i < 2; ++i)
        bench::databaseFolder(bench::Scales[i]);
    for (Figure &f : figures) {
        bench::heading(QString::fromLatin1(f.title));
        for (int i = 0; i < 2; ++i) {
            const QString scale = hospitaldb::scaleName(bench::Scales[i]);
            auto runs = bench::freshRuns(Runs, {QLatin1String(f.what), scale});
            bench::printSample(QStringLiteral("%1: per admission").arg(scale), runs[QStringLiteral("us")], QStringLiteral("us"));
            if (!runs[QStringLiteral("rows")].isEmpty())
                bench::note(QStringLiteral("%1: %2 rows read per chart; the patients have %3 admissions each on average")
                                .arg(scale)
                                .arg(runs[QStringLiteral("rows")].median(), 0, 'f', 1)
                                .arg(runs[QStringLiteral("stays")].median(), 0, 'f', 1));
            f.median[i] = runs[QStringLiteral("us")].median();
        }
        bench::printJudged(QStringLiteral("bench over demo"), f.median[1] / f.median[0], Goal);
    }
    return 0;
}
