#include "hospitaldb/demo/BillingCheckListRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/ConfinedPatients.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <array>

namespace caretide::hospitaldb {

void BillingCheckListBuilder::item(int itemNo, const QString &description, int sortOrder, bool active)
{
    m_connection.execute(
        QStringLiteral("INSERT INTO STATION..tbNurse_BillingCheckListItem (ItemNo, Description, SortOrder, Active) VALUES (?, ?, ?, ?)"),
        {itemNo, description, sortOrder, active ? 1 : 0});
}

void BillingCheckListBuilder::done(const QString &idNum, int itemNo, const QString &userId)
{
    m_connection.execute(
        QStringLiteral("INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemNo, UserID, DateSaved) VALUES (?, ?, ?, ?)"),
        {idNum, itemNo, userId, generationNow()});
}

namespace {

struct Item {
    int itemNo;
    const char *description;
};
// Items 1 to 5 are what billing must hear of while pending; the others are papers to hand over.
const std::array<Item, 8> Items = {{
    {1, "UNUSED MEDICINES NOT YET RETURNED"},
    {2, "UNUSED SUPPLIES NOT YET RETURNED"},
    {3, "CHARGES NOT YET POSTED"},
    {4, "PHILHEALTH FORMS INCOMPLETE"},
    {5, "HMO LETTER OF AUTHORITY PENDING"},
    {6, "CLINICAL ABSTRACT"},
    {7, "DISCHARGE SUMMARY"},
    {8, "TAKE-HOME MEDICINES ORDERED"},
}};

void demoRows(db::Connection &connection, BillingCheckListBuilder &build)
{
    // The medical ward's sent ("F") and processed ("P") orders: everything done but the abstract.
    const QStringList med2 = confinedAt(connection, QStringLiteral("MED2"));
    for (int i = 1; i <= 2 && i < med2.size(); ++i)
        for (const Item &item : Items)
            if (item.itemNo != 6)
                build.done(med2[i], item.itemNo);

    // An operated patient of the surgical ward whose order billing has processed (its diagnosis coded and
    // the surgeon's fee saved by generateFinalDiagnosisRows).
    const QStringList surg3 = confinedAt(connection, QStringLiteral("SURG3"));
    if (surg3.isEmpty())
        return;
    const QDate today = demoToday();
    DischargeNoticeRow n;
    n.idNum = surg3.first();
    n.recordStatus = QStringLiteral("P");
    n.orderedDate = QDateTime(today, QTime(7, 40));
    n.billUpTo = QDateTime(today, QTime(0, 0));
    n.operationDate = QDateTime(today.addDays(-1), QTime(9, 15));
    n.procedures = QStringLiteral("APPENDECTOMY(44950)");
    n.remarks = QString();
    n.noticeDate = QDateTime(today, QTime(7, 45));
    n.userId = QStringLiteral("1001");
    n.patientName = patientName(connection, n.idNum);
    DischargeOrderBuilder(connection).writtenOrder(n); // its diagnosis and fee as coded and saved
    for (const Item &item : Items)
        build.done(n.idNum, item.itemNo, n.userId);
}

} // namespace

void generateBillingCheckListRows(db::Connection &connection, Scale scale)
{
    BillingCheckListBuilder build(connection);
    for (int i = 0; i < static_cast<int>(Items.size()); ++i)
        build.item(Items[static_cast<size_t>(i)].itemNo, QLatin1String(Items[static_cast<size_t>(i)].description), (i + 1) * 10);
    if (scale == Scale::Test)
        return;
    connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowBillingCheckListEntry = 1"));
    if (scale == Scale::Demo)
        demoRows(connection, build);
}

} // namespace caretide::hospitaldb
