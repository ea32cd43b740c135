// The drug component and its pick lists at the demo and bench scales: Drug.SearchDrug by code, with and
// without a location, and one keystroke in the brand list (the list narrowed and shown again).
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/frmTermSearch.h"
#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/forms/ModalSeam.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

using namespace caretide;

namespace {

// Median and the spread from the 10th to the 90th percentile of a set of timings, in milliseconds.
struct Timings {
    std::vector<double> ms;

    double percentile(double p)
    {
        std::sort(ms.begin(), ms.end());
        return ms.at(static_cast<size_t>(p * static_cast<double>(ms.size() - 1) + 0.5));
    }
    double median() { return percentile(0.5); }
};

void print(const QString &name, Timings &t, double goal)
{
    const double median = t.median();
    QTextStream(stdout) << name << ": median " << QString::number(median, 'f', 3) << " ms, spread (p10-p90) "
                        << QString::number(t.percentile(0.1), 'f', 3) << "-" << QString::number(t.percentile(0.9), 'f', 3)
                        << " ms over " << t.ms.size() << " runs, goal under " << goal << " ms: "
                        << (median < goal ? "met" : "MISSED") << Qt::endl;
}

template <class Fn>
double timed(Fn &&fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

Timings searchByCode(db::Connection &cn)
{
    MedData::MedItem med;
    if (!med.InitConnect(cn))
        qFatal("the drug component refused the connection");
    const db::Recordset items = cn.execute(QStringLiteral(
        "SELECT S.ItemID, S.LocationID FROM INVENTORY..tbInvStock S ORDER BY S.LocationID, S.ItemID"));
    Timings t;
    for (int round = 0; round < 5; ++round) {
        for (int r = 0; r < items.recordCount(); ++r) {
            const QString code = items.at(r, 0).toString();
            // Every other search names the location, as the charge and central-supply entries do.
            const QString location = r % 2 == 0 ? items.at(r, 1).toString() : QString();
            bool found = false;
            t.ms.push_back(timed([&] { found = med.Drug().SearchDrug(code, location); }));
            if (!found)
                qFatal("item %s not found", qPrintable(code));
        }
    }
    return t;
}

// The nurse types a few names letter by letter into the pharmacy's brand list; each letter narrows the
// list and shows it again.
Timings keystrokes(db::Connection &cn)
{
    MedBrowse::BrandRoll brands;
    if (!brands.InitConnection(cn))
        qFatal("the brand list refused the connection");
    const QStringList words = {QStringLiteral("PARACETAMOL"), QStringLiteral("CEFTRIAXONE"), QStringLiteral("SYRINGE"),
                               QStringLiteral("SALBU"), QStringLiteral("LACTATED")};
    Timings t;
    forms::ModalSeam::setDriver(QStringLiteral("frmTermSearch"), [&](forms::Form &form) {
        auto &search = static_cast<TermFind::frmTermSearch &>(form);
        for (const QString &word : words) {
            for (int i = 0; i <= word.size(); ++i)
                t.ms.push_back(timed([&] { search.txtSearch->setText(word.left(i)); }));
        }
        if (search.grdList->Rows() < 2)
            qFatal("nothing listed");
        search.cmdChoose->click();
    });
    for (int round = 0; round < 5; ++round) {
        if (brands.ShowList(QString(), false).isEmpty())
            qFatal("nothing chosen");
    }
    forms::ModalSeam::clear();
    return t;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double search[2] = {0, 0}, keystroke[2] = {0, 0};
    int i = 0;
    for (hospitaldb::Scale scale : {hospitaldb::Scale::Demo, hospitaldb::Scale::Bench}) {
        auto cn = hospitaldb::open(bench::databaseFolder(scale));
        const QString name = hospitaldb::scaleName(scale);
        const int items = cn->execute(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvMaster")).value(0).toInt();
        const int lines = cn->execute(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard")).value(0).toInt();
        QTextStream(stdout) << name << ": " << items << " items, " << lines << " stock-card lines" << Qt::endl;
        Timings s = searchByCode(*cn);
        search[i] = s.median();
        print(QStringLiteral("%1: Drug.SearchDrug by code").arg(name), s, 5);
        Timings k = keystrokes(*cn);
        keystroke[i] = k.median();
        print(QStringLiteral("%1: one keystroke in the brand list").arg(name), k, 30);
        ++i;
    }
    const auto ratio = [](const char *what, double r) {
        QTextStream(stdout) << "bench / demo ratio, " << what << ": " << QString::number(r, 'f', 2) << "x, goal under 1.2x: "
                            << (r < 1.2 ? "met" : "MISSED") << Qt::endl;
    };
    ratio("SearchDrug", search[1] / search[0]);
    ratio("keystroke", keystroke[1] / keystroke[0]);
    forms::Forms::releaseAll();
    return 0;
}
