// Reading a chart at the demo and bench scales. The same number of distinct confined admissions at both,
// chosen by one rule (the patients with the longest records, no two admissions close enough to share the
// pages their rows lie on), each read in a fresh process of its own once the program has read twenty
// other charts, as it has when a nurse is at work; demo and bench in turn:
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
#include "platform/db/EmbeddedConnection.h"
#include "support/BenchSupport.h"

#include <algorithm>
#include <map>
#include <vector>

using namespace caretide;

namespace {

constexpr int Admissions = 40;
constexpr int WarmUp = 20;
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

// Confined admissions spread over all of them, none within `apart` admission numbers of the given one:
// the charts read before it, which share none of the pages its rows lie on.
std::vector<QString> farFrom(db::Connection &cn, const QString &id, int apart, int count)
{
    const db::Recordset rs = cn.execute(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient "
                                                       "WHERE DischargeDate IS NULL AND RoomID IS NOT NULL ORDER BY IDNum"));
    std::vector<QString> ids;
    const int step = std::max(1, rs.recordCount() / count);
    for (int r = step / 2; r < rs.recordCount() && static_cast<int>(ids.size()) < count; r += step) {
        const QString other = rs.at(r, 0).toString();
        if (std::abs(other.toLongLong() - id.toLongLong()) >= apart)
            ids.push_back(other);
    }
    return ids;
}

// As many admissions as both hospitals hold by the rule, up to Admissions: the same number at each scale.
int admissionsAtBothScales()
{
    size_t count = Admissions;
    for (hospitaldb::Scale scale : bench::Scales) {
        const auto cn = hospitaldb::open(bench::databaseFolder(scale));
        count = std::min(count, bench::longestRecords(*cn, Admissions).size());
    }
    return static_cast<int>(count);
}

// One measuring run: "admission" or "chart", the scale, and which of the chosen admissions it reads.
// The program has read a few other charts before, as it has once a nurse is at work.
int measure(const QStringList &arguments)
{
    const bool chart = arguments.value(0) == QLatin1String("chart");
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(1)));
    const QString id = bench::longestRecords(cn, Admissions).at(arguments.value(2).toULongLong());
    const std::vector<QString> warm = farFrom(cn, id, 50, WarmUp);

    // What the chart is handed by the window that opens it, read beforehand.
    struct Opened {
        QString hospNum;
        QVariant admitted;
        int stays;
    };
    const auto opening = [&](const QString &idNum) {
        const db::Recordset rs = cn.execute(
            QStringLiteral("SELECT HospNum, AdmDate, (SELECT COUNT(*) FROM PATIENT_DATA..tbPatient H WHERE H.HospNum = P.HospNum) "
                           "FROM PATIENT_DATA..tbPatient P WHERE IDNum = ?"),
            {idNum});
        return Opened{rs.value(0).toString(), rs.value(1), rs.value(2).toInt()};
    };

    ChartFinder::Finder finder;
    QString server;
    finder.InitConnection(cn, server);
    Chart reader;
    reader.cs = cn.connectionString();
    qsizetype read = 0;
    int rows = 0;
    const auto one = [&](const QString &idNum, const Opened &o) {
        if (chart) {
            rows = reader.read(idNum, o.hospNum, o.admitted);
            read += rows;
            return;
        }
        if (!finder.ValidateAdmission(idNum))
            qFatal("admission %s not found", qPrintable(idNum));
        read += readGraph(finder.Admission());
    };
    for (const QString &other : warm)
        one(other, opening(other));
    const Opened o = opening(id);
    const double ms = bench::millisecondsOf([&] { one(id, o); });
    if (read == 0)
        qFatal("nothing read");
    bench::handBack(QStringLiteral("us"), ms * 1000.0);
    bench::handBack(QStringLiteral("stays"), o.stays);
    bench::handBack(QStringLiteral("rows"), rows);
    return 0;
}

int compare()
{
    const int admissions = admissionsAtBothScales();
    bench::note(QStringLiteral("%1 distinct confined admissions with the longest records at each scale, each read in a fresh "
                               "process after %2 other charts")
                    .arg(admissions)
                    .arg(WarmUp));
    struct Figure {
        const char *what;
        const char *title;
        double median[2];
    };
    Figure figures[] = {{"admission", "ValidateAdmission and a read of the whole admission", {0, 0}},
                        {"chart", "the chart's lists and the patient's confinements", {0, 0}}};
    for (Figure &f : figures) {
        bench::heading(QString::fromLatin1(f.title));
        std::vector<std::map<QString, bench::Sample>> runs(2);
        for (int k = 0; k < admissions; ++k) {
            const auto turn = bench::freshRunsInTurn(1, {{QLatin1String(f.what), QStringLiteral("demo"), QString::number(k)},
                                                         {QLatin1String(f.what), QStringLiteral("bench"), QString::number(k)}});
            for (size_t i = 0; i < 2; ++i)
                for (const auto &[name, sample] : turn[i])
                    runs[i][name].add(sample);
        }
        for (int i = 0; i < 2; ++i) {
            const QString scale = hospitaldb::scaleName(bench::Scales[i]);
            auto figure = runs[static_cast<size_t>(i)];
            bench::printSample(QStringLiteral("%1: an admission").arg(scale), figure[QStringLiteral("us")], QStringLiteral("us"),
                               QStringLiteral("admissions"));
            if (QLatin1String(f.what) == QLatin1String("chart"))
                bench::note(QStringLiteral("%1: a chart's rows, median %2; its patient's admissions, median %3")
                                .arg(scale)
                                .arg(figure[QStringLiteral("rows")].median(), 0, 'f', 1)
                                .arg(figure[QStringLiteral("stays")].median(), 0, 'f', 1));
            f.median[i] = figure[QStringLiteral("us")].median();
        }
        bench::printJudged(QStringLiteral("bench over demo"), f.median[1] / f.median[0], Goal);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Core, measure, compare, {QStringLiteral("chart"), QStringLiteral("test"), QStringLiteral("0")});
}
