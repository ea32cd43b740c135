// Returned medicines: the posted-medicine list opened for the admission with the most medicine lines
// (the list, the patient and the totals), and a return of 10 lines posted for the admission with the
// most issues still out (the number checked, every write, the print lines), in one transaction that is
// rolled back after, so that every run meets the same hospital. Each measurement runs in a fresh
// process; nine measurements per scale, demo and bench in turn, give the median and spread, then the
// bench/demo ratio of each.
#include "components/DispenseLog/DispensedItems.h"
#include "components/MedData/MedItem.h"
#include "components/PersonData/PersonInfo.h"
#include "mainwindow/ChartState.h"
#include "mainwindow/frmFinal.h"
#include "medication/frmListPosted.h"
#include "medication/returns_data.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/forms/ModalSeam.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

using namespace caretide;

namespace {

constexpr int Lines = 10;
constexpr int Measurements = 9;
constexpr double GoalMs = 100.0;  // the list opened, a return of 10 lines posted
constexpr double GoalRatio = 1.2; // bench over demo


int measure(const QStringList &arguments)
{
    db::Connection &cn = bench::signOn(hospitaldb::scaleFromName(arguments.value(0)));
    bench::FailOnMessages noMessages;
    Load_HospitalInfo();
    objMedItem = std::make_unique<MedData::MedItem>();
    objMedItem->InitConnect(cn);
    objPersonInfo = std::make_unique<PersonData::PersonInfo>();
    objPersonInfo->InitConnect(cn);
    objDispensedItems = std::make_unique<DispenseLog::DispensedItems>();
    objDispensedItems->InitConnection(cn);

    // Where no medicine was issued yet, the list of the longest record, empty.
    const db::Recordset medicines = cn.execute(QStringLiteral("SELECT K.IDNum FROM INVENTORY..tbInvStockCard K JOIN INVENTORY..tbInvLocation L "
                                                              "ON L.LocationID = K.LocationID WHERE ISNULL(L.InventoryType, '') <> 'C' "
                                                              "GROUP BY K.IDNum ORDER BY COUNT(*) DESC, K.IDNum"));
    const bool issued = !medicines.eof();
    const QString longest = issued ? medicines.value(0).toString() : bench::longestRecords(cn, 1).front();
    frmListPosted &list = frmListPosted::instance();
    list.IDNUM = longest;
    forms::ModalSeam::setDriver(QStringLiteral("frmListPosted"), [&](forms::Form &f) {
        if (issued && (list.flexMSHList->Rows() < 2 || list.lblTotal->Caption().isEmpty()))
            qFatal("nothing listed for %s", qPrintable(longest));
        f.Unload();
    });
    const double listMs = bench::timedAction(QStringLiteral("the posted-medicine list opened"), [&] { list.ShowModal(); });

    // The confined admission with the most issues still out with the patient, and ten of them.
    const db::Recordset out = cn.execute(QStringLiteral(
        "SELECT K.IDNum, K.RefNum, K.ItemID FROM INVENTORY..tbInvStockCard K JOIN INVENTORY..tbInvLocation L ON L.LocationID = K.LocationID "
        "WHERE ISNULL(L.InventoryType, '') <> 'C' AND ISNULL(K.RefNum, '') <> '' AND K.IDNum = (SELECT IDNum FROM "
        "INVENTORY..tbInvStockCard WHERE TransType = 1 AND LocationID = '20' "
        "AND IDNum IN (SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE DischargeDate IS NULL) GROUP BY IDNum ORDER BY COUNT(DISTINCT CONCAT(RefNum, ItemID)) "
        "DESC, IDNum LIMIT 1) GROUP BY K.IDNum, K.RefNum, K.ItemID HAVING SUM(CASE K.TransType WHEN 1 THEN K.Quantity WHEN 2 THEN "
        "-K.Quantity ELSE 0 END) >= 1 ORDER BY K.RefNum, K.ItemID"));
    bench::handBack(QStringLiteral("list"), listMs);
    if (out.recordCount() < Lines) { // a hospital that issued fewer has no such return to post
        bench::note(QStringLiteral("no admission has %1 issues out: no return posted").arg(Lines));
        forms::ModalSeam::clear();
        forms::Forms::releaseAll();
        return 0;
    }
    const QString idNum = out.at(0, 0).toString();
    objPersonInfo->LoadInfo(idNum);
    // The patient's chart open, where the patient lies, and handed to the posting by the door as the
    // window's post asks it.
    const db::Recordset place = cn.execute(QStringLiteral("SELECT P.RoomID, R.StationID FROM PATIENT_DATA..tbPatient P "
                                                          "LEFT OUTER JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID WHERE P.IDNum = ?"),
                                           {idNum});
    setLoadedChart({idNum, objPersonInfo->HospitalNumber, QString(), place.value(0).toString(), place.value(1).toString()});
    const std::optional<ChartToWrite> chart = chartToWrite(frmFinal::instance());
    if (!chart)
        qFatal("no chart to post the return of %s for", qPrintable(idNum));
    ReturnPosting posting{objPersonInfo->Doctor,
                          objPersonInfo->RoomNumber + QStringLiteral(" - ") + objPersonInfo->Room,
                          QStringLiteral("1001"), QString(), QStringLiteral("NOT USED"), QStringLiteral("MED2"), {}};
    for (int r = 0; r < Lines; ++r)
        posting.Lines.push_back({out.at(r, 1).toString(), out.at(r, 2).toString(), QString(), 0, 1, Money()});

    double postMs = 0;
    {
        const bench::KeepNothing keepNothing(cn);
        const QString shown = objMedItem->Drug().ChargeSlip().CurrentCreditMemo();
        postMs = bench::timedAction(QStringLiteral("a return of 10 lines posted"), [&] { postReturn(*chart, posting, shown, objMedItem->Drug(), *objDispensedItems); });
    }
    bench::handBack(QStringLiteral("post"), postMs);
    forms::ModalSeam::clear();
    forms::Forms::releaseAll();
    return 0;
}

int compare()
{
    bench::note(QStringLiteral("in each of %1 fresh processes a scale").arg(Measurements));
    bench::compareFigures(Measurements,
                          {{QStringLiteral("list"), QStringLiteral("the posted-medicine list opened")},
                           {QStringLiteral("post"), QStringLiteral("a return of 10 lines posted")}},
                          GoalMs, GoalRatio);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {QStringLiteral("test")});
}
