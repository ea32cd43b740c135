/*
 * Sets up what charge entry prices by, at every scale: a markup row of 20 and the company classes,
 * with HMO01 to HMO04 classed 'P' and the rest 'C'. Outside the test scale, Generator::run gives
 * each station with rooms its charging departments and receivable code. It then adds a free supply
 * item and a free nursing service. Finally it walks the confined admissions, marking some as
 * list-cost or HMO and posting charges for every third one. A DemoRandom seeded from the scale
 * picks the HMO number and the posting minute.
 */
#include "hospitaldb/demo/ChargeEntryRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/DemoInventory.h"
#include "hospitaldb/demo/DemoRandom.h"
#include "hospitaldb/demo/PostedChargesRows.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <array>

namespace caretide::hospitaldb {

namespace {

// Every station charges medicines, supplies, oxygen, doctors' and anaesthesia fees and nursing services;
// some also the services of the departments they work with.
const std::array everyStation = {"PH", "CS", "OX", "MD", "AN", "NS"};

// A station's departments beyond the common six; an empty string marks an unused slot.
struct StationServices {
    const char *station;
    std::array<const char *, 2> departments;
};
const std::array stationServices = {
    StationServices{"SURG3", {"OR", ""}},  StationServices{"ORTHO", {"OR", ""}}, StationServices{"OBGYN", {"OR", "WC"}},
    StationServices{"ICU", {"HD", ""}},    StationServices{"ONCO", {"HD", ""}},
};

// For each distinct station in the room table, adds the common departments, then that station's
// own, numbering SortOrder from 1 in that order; ICU, for example, gets PH to NS as 1 to 6 and HD
// as 7 when all are known.
void stationDepartments(db::Connection &cn)
{
    const db::Recordset stations = cn.execute(QStringLiteral("SELECT DISTINCT StationID FROM BUILD_FILE..tbCoRoom ORDER BY StationID"));
    for (int r = 0; r < stations.recordCount(); ++r) {
        const QString station = stations.at(r, 0).toString();
        int order = 0;
        const auto add = [&](const QString &department) {
            const db::Recordset known =
                cn.execute(QStringLiteral("SELECT 1 FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ?"), {department});
            // A department missing from the revenue codes is skipped before ++order, so the sort
            // numbers stay without gaps.
            if (known.eof())
                return;
            cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseChargingDepartment (StationID, RevenueID, SortOrder) VALUES (?, ?, ?)"),
                       {station, department, ++order});
        };
        for (const char *department : everyStation)
            add(QLatin1String(department));
        for (const StationServices &s : stationServices)
            if (station == QLatin1String(s.station))
                for (const char *department : s.departments)
                    if (*department)
                        add(QLatin1String(department));
        // The station's receivable, under which the billing office books what it charges.
        cn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoARCode (RevenueID, ItemID, Kind, ARCode) VALUES (?, NULL, '1', ?)"),
                   {station, QStringLiteral("1130-%1").arg(station)});
    }
}

class Generator {
public:
    // The seed differs by scale, so demo and bench scale draw different HMO numbers and times.
    Generator(db::Connection &connection, Scale scale) : m_cn(connection), m_scale(scale), m_random(0x9A1CE + static_cast<int>(scale)) {}

    void run()
    {
        m_cn.execute(QStringLiteral("INSERT INTO STATION..tbCoMarkUp (Markup) VALUES (20)"));
        m_cn.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoCompany SET Class = CASE WHEN CompanyID IN ('HMO01', 'HMO02', 'HMO03', 'HMO04') "
                                    "THEN 'P' ELSE 'C' END"));
        // At test scale only the markup and company classes are written.
        if (m_scale == Scale::Test)
            return;
        stationDepartments(m_cn);
        zeroPriced();
        admissions();
    }

private:
    // Given away at no charge: the hospital lists them so the nurse can record them.
    void zeroPriced()
    {
        InventoryBuilder inventory(m_cn);
        // Priced zero for both selling prices and cost, and stocked 500 at central supply ('21')
        // so it can be charged without cost.
        inventory.item({QStringLiteral("209901"), QStringLiteral("COTTON BALLS"), QStringLiteral("PACK OF 10, COMPLIMENTARY"), QString(),
                        QStringLiteral("S"), 0, 0, 0});
        inventory.stock(QStringLiteral("21"), QStringLiteral("209901"), 500);
        m_cn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, RateA, RateB, "
                                    "RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('NS990', 'DISCHARGE TEACHING (NO CHARGE)', 'NS', "
                                    "0, 0, 0, 0, 0, 0, 0, 0)"));
    }

    // Some confined patients are list-cost admissions, some are carried by an HMO, and a third of them
    // already have a nursing service and a supply posted this morning.
    void admissions()
    {
        const db::Recordset confined = m_cn.execute(
            QStringLiteral("SELECT P.IDNum, P.HospNum, P.RoomID, R.StationID FROM PATIENT_DATA..tbPatient P "
                           "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID WHERE P.DischargeDate IS NULL ORDER BY P.IDNum"));
        // The service charged is the lowest-numbered NS service with a positive class-A rate; the
        // supply is the lowest-numbered positive-priced item stocked at location 21.
        const db::Recordset service = m_cn.execute(QStringLiteral(
            "SELECT OtherRevenueID, OtherRevenue, RateA FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'NS' AND RateA > 0 "
            "ORDER BY OtherRevenueID LIMIT 1"));
        const db::Recordset supply = m_cn.execute(QStringLiteral(
            "SELECT M.ItemID, M.SellingPriceIn FROM INVENTORY..tbInvStock S JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemID "
            "WHERE S.LocationID = '21' AND M.SellingPriceIn > 0 ORDER BY M.ItemID LIMIT 1"));
        PostedChargesBuilder posted(m_cn);
        const QDateTime morning(demoToday(), QTime(7, 30));
        // Each posted patient takes one slip, shared by both of its lines, and referenced as
        // C90001N, C90002N and so on.
        int slip = 90001;
        for (int r = 0; r < confined.recordCount(); ++r) {
            const QString idNum = confined.at(r, 0).toString();
            // Within each run of nine admissions in IDNum order, the fifth (r % 9 == 4) becomes
            // admission type 9 and the eighth (r % 9 == 7) gets an HMO account from HMO01 to
            // HMO04.
            if (r % 9 == 4)
                m_cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET AdmissiontypeID = 9 WHERE IDNum = ?"), {idNum});
            else if (r % 9 == 7)
                m_cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AccountNum = ? WHERE IDNum = ?"),
                             {QStringLiteral("HMO0%1").arg(m_random.between(1, 4)), idNum});
            // Only rows 0, 3, 6 and so on post charges, and none are posted when either catalogue
            // query came back empty.
            if (r % 3 != 0 || service.eof() || supply.eof())
                continue;
            PostedChargeRow line;
            line.hospNum = confined.at(r, 1).toString();
            line.idNum = idNum;
            line.room = confined.at(r, 2).toString();
            line.station = confined.at(r, 3).toString();
            line.slip = QStringLiteral("C%1N").arg(slip++);
            // A random time within the hour after 7:30 today.
            line.when = morning.addSecs(m_random.between(0, 3600));
            line.department = QStringLiteral("NS");
            line.itemId = service.at(0, 0).toString();
            line.description = service.at(0, 1).toString();
            line.amount = service.at(0, 2).toDouble();
            posted.charge(line);
            // The row is reused, so the supply line keeps the patient, room and slip; it charges
            // quantity 2 at twice the price (a price of 45 gives 90) and is timed 2 seconds after
            // the service line.
            line.department = QStringLiteral("CS");
            line.itemId = supply.at(0, 0).toString();
            line.description.clear();
            line.location = QStringLiteral("21");
            line.quantity = 2;
            line.amount = supply.at(0, 1).toDouble() * 2;
            line.when = line.when.addSecs(2);
            posted.charge(line);
        }
    }

    db::Connection &m_cn;
    Scale m_scale;
    DemoRandom m_random;
};

} // namespace

void generateChargeEntry(db::Connection &connection, Scale scale)
{
    Generator(connection, scale).run();
}

} // namespace caretide::hospitaldb
