// The pharmacy request entry: a code looked up by the first letters of a name (the brand list shown,
// its first row chosen, the drug priced and checked) and a send of 20 rows through the committed
// transaction with each request's number read back, for 5 of the longest records; what the send wrote
// is rolled back after, so that every run meets the same hospital. Each measurement runs
// in a fresh process; nine measurements per scale, demo and bench in turn, give the median and spread,
// then the bench/demo ratio of each.
#include "components/ChartFinder/Finder.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/frmTermSearch.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/frmFinal.h"
#include "medication/frmPHEntry.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/ModalSeam.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <QTest>
#include <algorithm>

using namespace caretide;

namespace {

constexpr int Admissions = 5;
constexpr int Rows = 20;
constexpr int Measurements = 9;
constexpr double GoalMs = 100.0;  // a look-up by name, a send of 20 rows
constexpr double GoalRatio = 1.2; // bench over demo

// A notice (a request of the drug already pending, say) is answered as the nurse would: OK, or Yes.
class FirstButton : public forms::MessageBoxHandler {
public:
    int messageBox(const QString &, int buttons, const QString &) override { return (buttons & 0x7) == 4 ? 6 : 1; }
    QString inputBox(const QString &, const QString &, const QString &defaultText) override { return defaultText; }
};

struct Drug {
    QString code, name, price;
};

std::vector<Drug> pharmacyDrugs(db::Connection &cn)
{
    const db::Recordset rs = cn.execute(QStringLiteral(
        "SELECT M.ItemID, M.DrugName, M.SellingPriceIn FROM INVENTORY..tbInvMaster M JOIN INVENTORY..tbInvStock S ON S.ItemID = M.ItemID "
        "WHERE S.LocationID = '20' AND S.StockOnHand > 0 AND ISNULL(M.Status, 'A') <> 'I' ORDER BY M.ItemID"));
    std::vector<Drug> drugs;
    for (int r = 0; r < rs.recordCount(); ++r)
        drugs.push_back({rs.at(r, 0).toString(), rs.at(r, 1).toString(), QString::number(rs.at(r, 2).toDouble(), 'g', 15)});
    return drugs;
}

// The first drugs the admission has no request pending for (the send would refuse one): Rows of them, or
// as many as a smaller pharmacy carries.
std::vector<Drug> notPending(const std::vector<Drug> &drugs, const QStringList &pending)
{
    std::vector<Drug> chosen;
    for (const Drug &d : drugs) {
        const QString item = u'|' + d.code.trimmed().toUpper();
        if (std::none_of(pending.begin(), pending.end(), [&](const QString &p) { return p.endsWith(item); }))
            chosen.push_back(d);
        if (static_cast<int>(chosen.size()) == Rows)
            break;
    }
    if (chosen.empty())
        qFatal("the pharmacy carries no drug that is not pending");
    return chosen;
}

// The first letters the nurse types: "AMOX" (the antibiotics), or those of a drug the pharmacy carries.
QString lookedUp(const std::vector<Drug> &drugs)
{
    for (const Drug &d : drugs)
        if (d.name.startsWith(QLatin1String("AMOX"), Qt::CaseInsensitive))
            return QStringLiteral("AMOX");
    return drugs.empty() ? QStringLiteral("AMOX") : drugs.front().name.left(4);
}

int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    Load_HospitalInfo();
    Get_ServerDate();
    objChartFinder = std::make_unique<ChartFinder::Finder>();
    QString server;
    objChartFinder->InitConnection(cn, server);
    objMedItem = std::make_unique<MedData::MedItem>();
    objMedItem->InitConnect(cn);
    objMedRoll = std::make_unique<MedBrowse::BrandRoll>();
    objMedRoll->InitConnection(cn);
    objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>(); // the entry grid's boxes filter keys through it
    FirstButton answers;
    forms::setMessageBoxHandler(&answers);
    forms::ModalSeam::setDriver(QStringLiteral("frmTermSearch"), [](forms::Form &list) {
        auto &search = static_cast<TermFind::frmTermSearch &>(list);
        if (search.grdList->Rows() < 2)
            qFatal("nothing listed");
        search.cmdChoose->click();
    });
    const std::vector<Drug> drugs = pharmacyDrugs(cn);

    blnSkipPatientList = true;
    frmFinal &main = frmFinal::instance();
    main.Load();
    strValidUserID = QStringLiteral("1001");
    strReqDoctorCode = QStringLiteral("D0001");
    strReqDoctorName = QStringLiteral("Villanueva, Ramon");
    double lookupMs = 0, sendMs = 0;
    const QString letters = lookedUp(drugs);
    const std::vector<QString> admissions = bench::longestRecords(cn, Admissions);
    for (const QString &idNum : admissions) {
        main.txtId->setText(idNum);
        raiseChartReloadFlags();
        main.Load_PatientChart();
        const std::vector<Drug> rows = notPending(drugs, bench::pendingRequests(cn, idNum));
        frmPHEntry &window = frmPHEntry::instance();
        forms::ModalSeam::setDriver(QStringLiteral("frmPHEntry"), [&](forms::Form &) {
            window.txtEntry->setText(letters);
            lookupMs += bench::timedAction(QStringLiteral("a drug looked up by the first letters of its name"), [&] { QTest::keyClick(window.txtEntry, Qt::Key_Return); });
            controls::FlexGrid &grid = *window.mshflexEntry;
            const int count = static_cast<int>(rows.size());
            grid.setRows(count + 1);
            for (int r = 0; r < count; ++r) {
                const Drug &d = rows[static_cast<size_t>(r)];
                const QStringList cells = {d.code, d.name, QStringLiteral("TID"), QStringLiteral("3"), d.price, QStringLiteral("AFTER MEALS"),
                                           QStringLiteral("0"), d.price, r % 4 == 0 ? QStringLiteral("Y") : QStringLiteral("N")};
                for (int c = 0; c < cells.size(); ++c)
                    grid.setTextMatrix(r + 1, c + 1, cells[c]);
            }
            bool sent = false;
            const std::optional<ChartToWrite> chart = chartToWrite(window);
            if (!chart)
                qFatal("no chart to send the requests of %s for", qPrintable(idNum));
            {
                const bench::KeepNothing keepNothing(cn);
                sendMs += bench::timedAction(QStringLiteral("a pharmacy request of 20 rows sent"), [&] { sent = window.Send_Requests(*chart); });
            }
            if (!sent)
                qFatal("the requests of %s were not sent", qPrintable(idNum));
            window.Unload();
        });
        window.ShowModal();
    }
    bench::handBack(QStringLiteral("lookup"), lookupMs / admissions.size());
    bench::handBack(QStringLiteral("send"), sendMs / admissions.size());
    forms::ModalSeam::clear();
    forms::setMessageBoxHandler(nullptr);
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    bench::note(QStringLiteral("%1 admissions in each of %2 fresh processes a scale").arg(Admissions).arg(Measurements));
    bench::compareFigures(Measurements,
                          {{QStringLiteral("lookup"), QStringLiteral("a code looked up by name")},
                           {QStringLiteral("send"), QStringLiteral("a send of 20 rows")}},
                          GoalMs, GoalRatio);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
