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

using namespace caretide;

namespace {

bench::Sample searchByCode(db::Connection &cn)
{
    MedData::MedItem med;
    if (!med.InitConnect(cn))
        qFatal("the drug component refused the connection");
    const db::Recordset items = cn.execute(QStringLiteral(
        "SELECT S.ItemID, S.LocationID FROM INVENTORY..tbInvStock S ORDER BY S.LocationID, S.ItemID"));
    bench::Sample t;
    for (int round = 0; round < 5; ++round) {
        for (int r = 0; r < items.recordCount(); ++r) {
            const QString code = items.at(r, 0).toString();
            // Every other search names the location, as the charge and central-supply entries do.
            const QString location = r % 2 == 0 ? items.at(r, 1).toString() : QString();
            bool found = false;
            t.add(bench::millisecondsOf([&] { found = med.Drug().SearchDrug(code, location); }));
            if (!found)
                qFatal("item %s not found", qPrintable(code));
        }
    }
    return t;
}

// The nurse types a few names letter by letter into the pharmacy's brand list; each letter narrows the
// list and shows it again.
bench::Sample keystrokes(db::Connection &cn)
{
    MedBrowse::BrandRoll brands;
    if (!brands.InitConnection(cn))
        qFatal("the brand list refused the connection");
    const QStringList words = {QStringLiteral("PARACETAMOL"), QStringLiteral("CEFTRIAXONE"), QStringLiteral("SYRINGE"),
                               QStringLiteral("SALBU"), QStringLiteral("LACTATED")};
    bench::Sample t;
    forms::ModalSeam::setDriver(QStringLiteral("frmTermSearch"), [&](forms::Form &form) {
        auto &search = static_cast<TermFind::frmTermSearch &>(form);
        for (const QString &word : words) {
            for (int i = 0; i <= word.size(); ++i)
                t.add(bench::millisecondsOf([&] { search.txtSearch->setText(word.left(i)); }));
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
    for (hospitaldb::Scale scale : bench::Scales) {
        auto cn = hospitaldb::open(bench::databaseFolder(scale));
        const QString name = hospitaldb::scaleName(scale);
        const int items = cn->execute(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvMaster")).value(0).toInt();
        const int lines = cn->execute(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard")).value(0).toInt();
        bench::heading(QStringLiteral("%1: %2 items, %3 stock-card lines").arg(name).arg(items).arg(lines));
        const bench::Sample s = searchByCode(*cn);
        search[i] = s.median();
        bench::printSample(QStringLiteral("%1: Drug.SearchDrug by code").arg(name), s, QStringLiteral("ms"), QStringLiteral("searches"));
        bench::printJudged(QStringLiteral("%1: Drug.SearchDrug by code, median").arg(name), s.median(), 5, QStringLiteral("ms"));
        const bench::Sample k = keystrokes(*cn);
        keystroke[i] = k.median();
        bench::printSample(QStringLiteral("%1: one keystroke in the brand list").arg(name), k, QStringLiteral("ms"),
                           QStringLiteral("keystrokes"));
        bench::printJudged(QStringLiteral("%1: one keystroke in the brand list, median").arg(name), k.median(), 30, QStringLiteral("ms"));
        ++i;
    }
    bench::heading(QStringLiteral("scale"));
    bench::printJudged(QStringLiteral("bench over demo, SearchDrug"), search[1] / search[0], 1.2);
    bench::printJudged(QStringLiteral("bench over demo, keystroke"), keystroke[1] / keystroke[0], 1.2);
    forms::Forms::releaseAll();
    return 0;
}
