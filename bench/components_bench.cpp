// The patient search and the code search at the demo and bench scales: ValidateAdmission with a read of
// every member of the admission, and the code search's list narrowed letter by letter over the 5,000
// services of the operating room.
#include "components/ChartFinder/Finder.h"
#include "components/TermFind/TermDialog.h"
#include "components/TermFind/frmTermSearch.h"
#include "hospitaldb/HospitalDatabase.h"
#include "hospitaldb/demo/DemoCharts.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/forms/ModalSeam.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <vector>

using namespace caretide;

namespace {

constexpr int Admissions = 500;

std::vector<QString> confinedAdmissions(db::Connection &cn)
{
    const db::Recordset rs = cn.execute(QStringLiteral(
        "SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE DischargeDate IS NULL AND RoomID IS NOT NULL ORDER BY IDNum"));
    std::vector<QString> ids;
    for (int i = 0; static_cast<int>(ids.size()) < Admissions; i = (i + 1) % rs.recordCount())
        ids.push_back(rs.at(i, 0).toString());
    return ids;
}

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

double admissionMicros(db::Connection &cn)
{
    ChartFinder::Finder finder;
    QString server;
    finder.InitConnection(cn, server);
    const std::vector<QString> ids = confinedAdmissions(cn);
    qsizetype read = 0;
    const double ms = bench::bestOf(3, [&] {
        for (const QString &id : ids) {
            if (!finder.ValidateAdmission(id))
                qFatal("admission %s not found", qPrintable(id));
            read += readGraph(finder.Admission());
        }
    });
    if (read == 0)
        qFatal("nothing read");
    return ms * 1000.0 / Admissions;
}

// One search: the list opens on all 5,000 services, the nurse types a word letter by letter, and Enter
// chooses the first service listed.
double searchMillis(db::Connection &cn)
{
    TermFind::TermDialog dialog;
    dialog.setConnection(&cn);
    dialog.SearchMode = true;
    dialog.OtherSectionID = QStringLiteral("OR");
    int listed = 0;
    forms::ModalSeam::setDriver(QStringLiteral("frmTermSearch"), [&](forms::Form &form) {
        auto &search = static_cast<TermFind::frmTermSearch &>(form);
        listed = search.grdList->Rows() - 1;
        const QString word = QStringLiteral("FOREARM");
        for (int i = 1; i <= word.size(); ++i)
            search.txtSearch->setText(word.left(i));
        search.cmdChoose->click();
    });
    const double ms = bench::bestOf(5, [&] {
        if (!dialog.SearchListing(QString(), 21))
            qFatal("nothing chosen");
    });
    forms::ModalSeam::clear();
    if (listed < hospitaldb::DemoOperatingRoomServices)
        qFatal("the list held %d services, not %d", listed, hospitaldb::DemoOperatingRoomServices);
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double admission[2] = {0, 0}, search[2] = {0, 0};
    int i = 0;
    for (hospitaldb::Scale scale : {hospitaldb::Scale::Demo, hospitaldb::Scale::Bench}) {
        auto cn = hospitaldb::open(bench::databaseFolder(scale));
        const QString name = hospitaldb::scaleName(scale);
        admission[i] = admissionMicros(*cn);
        bench::report(QStringLiteral("%1: ValidateAdmission and a read of the whole admission").arg(name), admission[i],
                      QStringLiteral("us"));
        search[i] = searchMillis(*cn);
        bench::report(QStringLiteral("%1: code search over %2 services, a word typed letter by letter")
                          .arg(name)
                          .arg(hospitaldb::DemoOperatingRoomServices),
                      search[i], QStringLiteral("ms"));
        ++i;
    }
    bench::report(QStringLiteral("bench / demo ratio, admission"), admission[1] / admission[0], QStringLiteral("x"));
    bench::report(QStringLiteral("bench / demo ratio, code search"), search[1] / search[0], QStringLiteral("x"));
    forms::Forms::releaseAll();
    return 0;
}
