#include "hospitaldb/demo/ChargesRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/DemoStaff.h"
#include "hospitaldb/demo/RowValues.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <array>

namespace caretide::hospitaldb {

void ChargesBuilder::oxygenTankUse(const OxygenTankUseRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO INVENTORY..tbCSROxygen (ItemID, TankNum, TransDate, InitialR, LastR, IDNum, "
                                        "StationID, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {row.itemId, row.tankNum, row.when, row.initialReading, row.lastReading, textOrNull(row.idNum),
                          textOrNull(row.station), textOrNull(row.user)});
}

void ChargesBuilder::claimSlip(const ClaimSlipRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO BILLING..tbBillClaimSlip (ClaimSlipID, IDNum, BillDate, Amount, PreparedBy, "
                                        "status, NurseID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {row.id, row.idNum, row.billDate, row.amount, textOrNull(row.preparedBy), row.status, row.nurseId});
}

namespace {

// One use of a tank: its item, readings before and after, and how many days ago.
struct TankUse {
    const char *tank;
    const char *item;
    double initial;
    double last;
    int daysAgo;
};

// The central supply's tanks as the stations find them: in use (the newest reading tells what is left),
// emptied, read inconsistently (the last reading above the first), and portable ones. Any other number
// is a new tank.
const std::array tankUses = {
    TankUse{"1001", "OX001", 2200, 1500, 2},  TankUse{"1002", "OX001", 2200, 1800, 5}, TankUse{"1002", "OX001", 1800, 900, 1},
    TankUse{"1003", "OX002", 1000, 650, 1},   TankUse{"1004", "OX001", 600, 0, 3},     TankUse{"1005", "OX001", 800, 1200, 2},
    TankUse{"1006", "OX002", 900, 0, 6},      TankUse{"1007", "OX001", 2000, 1750, 0}, TankUse{"1008", "OX002", 1000, 1000, 4},
    TankUse{"2024/15", "OX001", 1500, 400, 1},
};

} // namespace

void generateCharges(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    ChargesBuilder build(connection);
    const db::Recordset confined = connection.execute(QStringLiteral(
        "SELECT P.IDNum, R.StationID FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
        "WHERE P.DischargeDate IS NULL ORDER BY R.StationID, P.IDNum"));
    const QDateTime now(demoToday(), QTime(8, 0));
    const QStringList billPreparers = employeesOf(connection, QLatin1String(BillingStaff));

    // Each use served one of the confined patients.
    for (size_t i = 0; i < tankUses.size() && confined.recordCount() > 0; ++i) {
        const TankUse &u = tankUses[i];
        const int patient = static_cast<int>(i * 7) % confined.recordCount();
        build.oxygenTankUse({QLatin1String(u.item), QLatin1String(u.tank), now.addDays(-u.daysAgo).addSecs(3600 * static_cast<int>(i)),
                             u.initial, u.last, confined.at(patient, 0).toString(), confined.at(patient, 1).toString()});
    }

    // Bills ready at most stations (every fourth has none): for the first two of its confined patients (at
    // the third station the first one's bill came in two slips), and the third patient's slip of yesterday
    // already printed.
    int id = 1;
    QString station;
    int nth = 0;
    int stations = 0;
    for (int r = 0; r < confined.recordCount(); ++r) {
        if (confined.at(r, 1).toString() != station) {
            station = confined.at(r, 1).toString();
            nth = 0;
            ++stations;
        }
        ++nth;
        if (stations % 4 == 0 || nth > 3)
            continue;
        const QString idNum = confined.at(r, 0).toString();
        const QDateTime prepared = now.addSecs(-1800 * nth);
        const double amount = 18500 + 7350.5 * ((r * 5) % 11);
        const QString preparer = billPreparers.isEmpty() ? QString() : billPreparers.at(r % billPreparers.size());
        if (nth == 3) {
            build.claimSlip({id++, idNum, prepared.addDays(-1), amount, preparer, QStringLiteral("P"), QStringLiteral("1001")});
            continue;
        }
        build.claimSlip({id++, idNum, prepared, amount, preparer, QVariant(), QVariant()});
        if (nth == 1 && stations == 3)
            build.claimSlip({id++, idNum, prepared.addSecs(900), amount + 1250, preparer, QVariant(), QVariant()});
    }
}

} // namespace caretide::hospitaldb
