/*
 * Posts station charges to an admission and generates them for the demo hospital.
 * PostedChargesBuilder turns a line into a daily bill row or a stock card row, and a cancellation
 * into a negated copy of the posted line. The generator loads the priced nursing services and
 * stocked supplies and medicines once, then walks recent admissions, spreading charge slips evenly
 * over each stay and drawing their lines, items and occasional cancellations from one seeded
 * random source. Slip numbers keep counting up across the whole run.
 */
#include "hospitaldb/demo/PostedChargesRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/DemoRandom.h"
#include "hospitaldb/demo/RowValues.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <vector>

namespace caretide::hospitaldb {

void PostedChargesBuilder::charge(const PostedChargeRow &row)
{
    write(row, false, QString());
}

void PostedChargesBuilder::cancellation(const PostedChargeRow &posted, const QDateTime &when, const QString &user, const QString &reason)
{
    // Copies the posted line so slip, item, department, location and room stay the same; a line of
    // 3 at 285 is cancelled as -3 at -285.
    PostedChargeRow row = posted;
    row.when = when;
    row.user = user;
    row.quantity = -posted.quantity;
    row.amount = -posted.amount;
    write(row, true, reason);
}

void PostedChargesBuilder::write(const PostedChargeRow &row, bool cancelled, const QString &reason)
{
    // Location decides the table: an empty one means a daily bill line carrying the station and AR
    // code, with entry side C or D; any other means a stock card line marked billed.
    if (row.location.isEmpty()) {
        m_connection.execute(
            QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, "
                           "TransDate, UserID, HospNum, StationID, RoomID, ARCode, EntrySide, Remarks) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {row.slip, row.idNum, row.department, row.itemId, row.description, row.quantity, row.amount, row.when, row.user,
             row.hospNum, row.station, row.room, textOrNull(row.arCode), cancelled ? QStringLiteral("C") : QStringLiteral("D"),
             textOrNull(reason)});
        return;
    }
    m_connection.execute(
        QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, Amount, UserID, "
                       "LocationID, Remarks, RoomID, Billed, RevenueID, SummaryCode, Reversal, InOut, TransType, Encoder) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, 'I', 1, ?)"),
        {row.hospNum, row.idNum, row.itemId, row.when, row.slip, row.quantity, row.amount, row.user, row.location, textOrNull(reason),
         row.room, row.department, row.department, cancelled ? QVariant(QStringLiteral("D")) : QVariant(), row.user});
    // A stock item's cancellation also adjusts the bill, with its reason.
    if (cancelled)
        m_connection.execute(QStringLiteral("INSERT INTO BILLING..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, "
                                            "Refnum, Remarks, TransDate) VALUES (?, ?, ?, ?, '', ?, ?, ?, ?)"),
                             {row.idNum, row.department, row.itemId, row.amount, row.quantity, row.slip, reason, row.when});
}

namespace {

constexpr const char *Pharmacy = "20";
constexpr const char *CentralSupply = "21";

struct Priced {
    QString id;
    QString name;
    std::array<double, 8> rates{}; // by rate class A to H; stock items have one price
};

const std::array reasons = {"Wrong entry", "Item not used", "Wrong patient charged", "Duplicate request",
                            "Cancelled by the attending physician"};

class Generator {
public:
    Generator(db::Connection &connection, Scale scale) : m_cn(connection), m_build(connection), m_random(0xC4A26E + static_cast<int>(scale)) {}

    void run()
    {
        load();
        // Nothing is posted when neither services nor supplies were found; medicines alone never
        // suffice, since lines reach them only when supplies exist.
        if (m_services.empty() && m_supplies.empty())
            return;
        // Charges are dated up to 07:00 of the demo day; admissions discharged more than 60 days
        // before that are left out.
        const QDateTime now(demoToday(), QTime(7, 0));
        const db::Recordset stays = m_cn.execute(
            QStringLiteral("SELECT P.IDNum, P.HospNum, P.RoomID, R.StationID, R.RoomClassID, P.AdmDate, P.DischargeDate "
                           "FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                           "WHERE P.DischargeDate IS NULL OR P.DischargeDate >= ? ORDER BY P.IDNum"),
            {now.addDays(-60)});
        for (int r = 0; r < stays.recordCount(); ++r) {
            const QDateTime admitted = stays.at(r, 5).toDateTime();
            const QDateTime until = stays.at(r, 6).isNull() ? now : stays.at(r, 6).toDateTime();
            // Skips an admission with no valid admission date or one that ends at or before it
            // began.
            if (!admitted.isValid() || until <= admitted)
                continue;
            PostedChargeRow base;
            base.idNum = stays.at(r, 0).toString();
            base.hospNum = stays.at(r, 1).toString();
            base.room = stays.at(r, 2).toString();
            base.station = stays.at(r, 3).toString();
            base.user = nurseAt(base.station);
            stay(base, classIndex(stays.at(r, 4).toString()), admitted, until);
        }
    }

private:
    void load()
    {
        const db::Recordset services = m_cn.execute(QStringLiteral(
            "SELECT OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH "
            "FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'NS' AND ISNULL(Status, 'A') = 'A' ORDER BY OtherRevenueID"));
        // Active nursing services, a null status counting as active, each with its rates A to H in
        // column order.
        for (int r = 0; r < services.recordCount(); ++r) {
            Priced p{services.at(r, 0).toString(), services.at(r, 1).toString(), {}};
            for (int c = 0; c < 8; ++c)
                p.rates[static_cast<size_t>(c)] = services.at(r, 2 + c).toDouble();
            m_services.push_back(p);
        }
        const auto stock = [&](const char *location, std::vector<Priced> &into) {
            // Up to 60 active items stocked at the given location with a positive in-patient
            // price, in item order.
            const db::Recordset items = m_cn.execute(
                QStringLiteral("SELECT M.ItemID, M.DrugName, M.SellingPriceIn FROM INVENTORY..tbInvStock S "
                               "JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemID "
                               "WHERE S.LocationID = ? AND ISNULL(M.Status, 'A') = 'A' AND M.SellingPriceIn > 0 ORDER BY M.ItemID LIMIT 60"),
                {QLatin1String(location)});
            for (int r = 0; r < items.recordCount(); ++r) {
                Priced p{items.at(r, 0).toString(), items.at(r, 1).toString(), {}};
                // A stock item has one price, copied into all eight classes so pricing by rate
                // class works the same for every list.
                p.rates.fill(items.at(r, 2).toDouble());
                into.push_back(p);
            }
        };
        stock(CentralSupply, m_supplies);
        stock(Pharmacy, m_medicines);
        const db::Recordset ar = m_cn.execute(QStringLiteral(
            "SELECT ARCode FROM BUILD_FILE..tbCoARCode WHERE RevenueID = 'NS' AND Kind = '1' AND ItemID IS NULL"));
        // The first matching AR code, or empty when none matches.
        m_nursingARCode = ar.eof() ? QString() : ar.value(0).toString();
    }

    static int classIndex(const QString &roomClass)
    {
        const QString c = roomClass.trimmed().toUpper();
        // Maps the first letter of the room class to 0 for A up to 7 for H: " b2" trims and
        // uppercases to B, giving 1; an empty class gives 0, and letters past H or characters
        // below A are clamped into range.
        const int i = c.isEmpty() ? 0 : c.at(0).unicode() - 'A';
        return std::clamp(i, 0, 7);
    }

    static QString nurseAt(const QString &station)
    {
        // MED2 and ICU each have their own posting user; every other station shares one.
        if (station.trimmed() == QLatin1String("MED2"))
            return QStringLiteral("1001");
        if (station.trimmed() == QLatin1String("ICU"))
            return QStringLiteral("1002");
        return QStringLiteral("2001");
    }

    // A slip every day or two of the stay, at most a dozen, each of one to three lines.
    void stay(const PostedChargeRow &base, int rateClass, const QDateTime &admitted, const QDateTime &until)
    {
        const qint64 seconds = admitted.secsTo(until);
        // One slip per started 36 hours, from 1 to 12: a four-day stay of 345600 seconds gives
        // 345600 / 129600 = 2, plus one, so 3 slips.
        const int slips = std::clamp(static_cast<int>(seconds / (36 * 3600)) + 1, 1, 12);
        for (int s = 0; s < slips; ++s) {
            PostedChargeRow line = base;
            line.slip = QStringLiteral("C%1N").arg(m_nextSlip++);
            // Each slip sits at the midpoint of its equal share of the stay, plus up to 30
            // minutes: with 3 slips, at 1/6, 1/2 and 5/6 of the stay.
            line.when = admitted.addSecs(seconds * (2 * s + 1) / (2 * slips) + m_random.between(0, 1800));
            for (int n = m_random.between(1, 3); n > 0; --n) {
                const int kind = m_random.between(1, 10);
                // A draw of 1 to 4 picks a nursing service, 5 to 8 a supply, 9 or 10 a medicine;
                // with no supplies every line is a service, and an empty medicines list drops the
                // line.
                const std::vector<Priced> &from = kind <= 4 || m_supplies.empty() ? m_services : kind <= 8 ? m_supplies : m_medicines;
                if (from.empty())
                    continue;
                const Priced &item = m_random.pick(from);
                line.itemId = item.id;
                line.description = item.name;
                // The non-empty chosen list is told apart by its buffer; services are charged one
                // each, stock items 1 to 4.
                line.quantity = from.data() == m_services.data() ? 1 : m_random.between(1, 4);
                // A class C room (index 2) with a rate of 150 and quantity 2 posts 300.
                line.amount = item.rates[static_cast<size_t>(rateClass)] * line.quantity;
                if (from.data() == m_services.data()) {
                    line.department = QStringLiteral("NS");
                    // The line object is reused within the slip, so fields set for an earlier line
                    // are reset: a service has no location and goes to the daily bill, a stock
                    // item has no AR code.
                    line.location.clear();
                    line.arCode = m_nursingARCode;
                } else {
                    const bool supply = from.data() == m_supplies.data();
                    line.department = supply ? QStringLiteral("CS") : QStringLiteral("PH");
                    line.location = QLatin1String(supply ? CentralSupply : Pharmacy);
                    line.arCode.clear();
                }
                m_build.charge(line);
                if (m_random.chance(8)) {
                    // The cancellation comes 10 to 180 minutes later but never after the end of
                    // the stay.
                    const QDateTime cancelled = std::min(until, line.when.addSecs(m_random.between(10, 180) * 60));
                    m_build.cancellation(line, cancelled, line.user, QLatin1String(m_random.pick(reasons)));
                }
                // Later lines of a slip are 1 to 3 seconds apart, so each keeps its own time.
                line.when = line.when.addSecs(m_random.between(1, 3));
            }
        }
    }

    db::Connection &m_cn;
    PostedChargesBuilder m_build;
    DemoRandom m_random;
    std::vector<Priced> m_services;
    std::vector<Priced> m_supplies;
    std::vector<Priced> m_medicines;
    QString m_nursingARCode;
    // Rises by one per slip for every patient in the run, giving C5001N, C5002N and so on.
    int m_nextSlip = 5001;
};

} // namespace

void generatePostedCharges(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    Generator(connection, scale).run();
}

} // namespace caretide::hospitaldb
