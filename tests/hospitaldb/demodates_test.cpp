// The demo hospital's dates: taken from its own day when it is made, moved to the day it is used once and
// whole, never ahead of the clock, and only while no other station has it open.
#include "hospitaldb/HospitalDatabase.h"
#include "hospitaldb/demo/DemoDay.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/ServerClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace caretide::hospitaldb {
namespace {

QDateTime demoDay(int days, QTime time)
{
    return QDateTime(DemoReferenceDay.addDays(days), time);
}

// Every date that tells what has happened and lies after `clock`, in every column the databases declare
// as dates, as "DATABASE.table.column value".
QStringList aheadOf(db::EmbeddedConnection &cn, const QDateTime &clock)
{
    const QString at = clock.toString(QLatin1String(DateFormat::Stored));
    QStringList ahead;
    for (const QString &database : databaseNames()) {
        const db::Recordset tables = cn.runScript(
            QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = ?1 AND type = 'table' AND name NOT LIKE 'sqlite%'"), {database});
        for (const auto &table : tables.rows()) {
            const db::Recordset columns = cn.runScript(QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2) WHERE type LIKE '%DATE%'"),
                                                       {table.value(0), database});
            for (const auto &column : columns.rows()) {
                const QString name = QStringLiteral("%1.%2.%3").arg(database, table.value(0).toString(), column.value(0).toString());
                if (datesToCome().contains(name))
                    continue;
                const db::Recordset latest = cn.runScript(QStringLiteral("SELECT MAX(CAST(\"%1\" AS TEXT)) FROM \"%2\".\"%3\"")
                                                              .arg(column.value(0).toString(), database, table.value(0).toString()),
                                                          {});
                if (latest.value(0).toString() > at)
                    ahead << name + u' ' + latest.value(0).toString();
            }
        }
    }
    return ahead;
}

QDate madeOn(db::Connection &cn)
{
    return QDate::fromString(cn.execute(QStringLiteral("SELECT Value FROM CaretideInfo WHERE Key = 'MadeOn'")).value(0).toString(), Qt::ISODate);
}

// A demo made by the program on a clock a month past the demo's day, then opened at the station day
// after day: a nurse's entry written late one afternoon, the next morning before the demo's time, the
// clock put back. After every step nothing that tells what has happened lies ahead of the clock, and
// the demo's day stands where the step says.
TEST(DemoDates, NoDateLiesAheadOfTheClockWhenTheDemoIsMadeOrMoved)
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("demo"));
    HospitalPlan plan = planOf(Scale::Demo);
    plan.historyDays = 2;
    db::ServerClock::setFixed(demoDay(30, QTime(11, 0)));
    create(folder, plan);
    {
        auto cn = open(folder);
        EXPECT_EQ(madeOn(*cn), DemoReferenceDay.addDays(30)) << "made, then moved to the day it was made on";
        EXPECT_EQ(aheadOf(*cn, db::ServerClock::now()), QStringList());
        // The assessments of its day were stamped hours before its time by the generator's clock, not by
        // the machine's (which would put them after it).
        const QString day = DemoReferenceDay.addDays(30).toString(Qt::ISODate);
        const QString at = demoDay(30, DemoTimeOfDay).toString(QLatin1String(DateFormat::Stored));
        const auto count = [&](const char *where, const QString &value) {
            return cn->execute(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseAssessment WHERE ") + QLatin1String(where), {value})
                .value(0)
                .toInt();
        };
        EXPECT_GT(count("TransDate >= ?", day), 0);
        EXPECT_EQ(count("TransDate >= ?", at), 0);
    }

    const QString entry = QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() "
                                         "WHERE IDNum = (SELECT MIN(IDNum) FROM PATIENT_DATA..tbPatient)");
    const struct Step {
        const char *what;
        QDateTime clock;
        bool writesAnEntry;
        int standsAt; // days after the demo's day
        const char *said; // what the step says, or nothing
    } steps[] = {
        {"the same day: a nurse's entry at 3 PM", demoDay(30, QTime(15, 0)), true, 30, nullptr},
        {"the next morning, before the demo's time", demoDay(31, QTime(8, 0)), false, 30, "they move to today once it is 3:00 PM"},
        {"the next morning, before the entry's time", demoDay(31, QTime(11, 0)), false, 30,
         "would lie ahead of the clock moved 1 day(s) forward, so they move 0 day(s) forward; start Caretide again after 3:00 PM to "
         "bring them to today"},
        {"the next afternoon, past them both", demoDay(31, QTime(16, 0)), false, 31, "they move 1 day(s) forward, your own entries"},
        {"four days later, before the entry's time", demoDay(35, QTime(12, 0)), false, 34, "they move 3 day(s) forward, your own entries"},
        {"the clock put back two days, before the entry's time", demoDay(32, QTime(12, 0)), false, 31, "they move 3 day(s) back, your own"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        db::ServerClock::setFixed(step.clock);
        auto cn = open(folder);
        QStringList said;
        moveDemoToToday(*cn, [&](const QString &line) { said << line; });
        if (step.writesAnEntry)
            cn->execute(entry);
        if (step.said)
            EXPECT_TRUE(said.join(u'\n').contains(QLatin1String(step.said))) << said.join(u'\n').toStdString();
        else
            EXPECT_EQ(said, QStringList());
        EXPECT_EQ(madeOn(*cn), DemoReferenceDay.addDays(step.standsAt));
        EXPECT_EQ(aheadOf(*cn, step.clock), QStringList());
    }
}

// A copy of the test hospital marked as a demo made on `made`, in its own folder.
QString markedDemo(const QTemporaryDir &dir, const QDate &made)
{
    const QDir source(QStringLiteral(CARETIDE_TEST_TEMPLATE));
    for (const QString &file : source.entryList({QStringLiteral("*.db")}, QDir::Files))
        QFile::copy(source.filePath(file), QDir(dir.path()).filePath(file));
    open(dir.path())->execute(QStringLiteral("INSERT INTO CaretideInfo (Key, Value) VALUES ('MadeOn', ?)"), {made.toString(Qt::ISODate)});
    return dir.path();
}

// A clock far past every date of the test hospital, and a mark two days behind it.
const QDateTime Later(QDate::currentDate().addYears(1), QTime(12, 0));

// Dates of two files, which the move carries by its days.
QStringList probes(db::Connection &cn)
{
    return {cn.execute(QStringLiteral("SELECT MIN(AdmDate) FROM PATIENT_DATA..tbPatient")).value(0).toDateTime().toString(Qt::ISODate),
            cn.execute(QStringLiteral("SELECT MIN(TransDate) FROM STATION..tbNurseVitalSigns")).value(0).toDateTime().toString(Qt::ISODate)};
}

QStringList movedBy(const QStringList &dates, int days)
{
    QStringList moved;
    for (const QString &date : dates)
        moved << QDateTime::fromString(date, Qt::ISODate).addDays(days).toString(Qt::ISODate);
    return moved;
}

// Only what is a date moves: a time kept on the zero day (a cut-off time), a date before 1901, an empty
// text and a NULL stay as they are.
TEST(DemoDates, OnlyDatesMoveAndNothingTurnsIntoNull)
{
    QTemporaryDir dir;
    const QString folder = markedDemo(dir, Later.date().addDays(-2));
    db::ServerClock::setFixed(Later);
    auto cn = open(folder);
    const struct Case {
        const char *what;
        QVariant stored;
        QVariant after;
    } cases[] = {
        {"a time on the zero day", QStringLiteral("1900-01-01 15:00:00.000"), QStringLiteral("1900-01-01 15:00:00.000")},
        {"a day before 1901", QStringLiteral("1900-12-31 23:00:00.000"), QStringLiteral("1900-12-31 23:00:00.000")},
        // Stored as the server stores it, on the zero day, which stays where it is.
        {"an empty text", QStringLiteral(""), QStringLiteral("1900-01-01 00:00:00.000")},
        {"a NULL", QVariant(), QVariant()},
        {"a date", QStringLiteral("2026-01-02 08:00:00.000"), QStringLiteral("2026-01-04 08:00:00.000")},
    };
    const QStringList ids = [&] {
        QStringList found;
        const db::Recordset admissions = cn->execute(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient ORDER BY IDNum"));
        for (const auto &row : admissions.rows())
            found << row.value(0).toString();
        return found;
    }();
    ASSERT_GE(ids.size(), static_cast<qsizetype>(std::size(cases)));
    const QString stored = QStringLiteral("SELECT CAST(BillingDate AS TEXT) FROM PATIENT_DATA..tbPatient WHERE IDNum = ?");
    for (size_t i = 0; i < std::size(cases); ++i)
        cn->runScript(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET BillingDate = ?1 WHERE IDNum = ?2"), {cases[i].stored, ids[i]});
    cn->runScript(QStringLiteral("UPDATE PATIENT_DATA.tbHospitalInfo SET CutoffClearanceTime = '1900-01-01 15:00:00.000'"), {});

    moveDemoToToday(*cn, [](const QString &) {});
    ASSERT_EQ(madeOn(*cn), Later.date());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const QVariant after = cn->execute(stored, {ids[i]}).value(0);
        EXPECT_EQ(after.isNull(), cases[i].after.isNull());
        EXPECT_EQ(after.toString(), cases[i].after.toString());
    }
    EXPECT_EQ(cn->execute(QStringLiteral("SELECT CAST(CutoffClearanceTime AS TEXT) FROM PATIENT_DATA..tbHospitalInfo")).value(0).toString(),
              QStringLiteral("1900-01-01 15:00:00.000"));
}

// A nurse plans dates ahead of the clock (the day a discharge order bills up to, a hemodialysis treatment,
// written as the program writes them), and the program computes some (the next reading a vital-signs
// save puts on the monitoring marker, and the due time of a reading taken before it): they move with the
// demo's day and never hold it back. A date that
// tells what has happened and lies ahead of the clock does hold it back, and what the terminal says of the
// next start holds to the minute: nothing moves a minute before the moment it names, a day moves at it.
TEST(DemoDates, PlannedDatesNeverHoldTheMoveBackAndTheNextStartNamedHolds)
{
    QTemporaryDir dir;
    const QDate made = Later.date();
    const QString folder = markedDemo(dir, made);
    const auto at = [&](int days, int hour, int minute = 0) { return QDateTime(made.addDays(days), QTime(hour, minute)); };
    db::ServerClock::setFixed(Later);
    auto cn = open(folder);
    const db::Recordset admission = cn->runScript(QStringLiteral("SELECT IDNum, HospNum FROM PATIENT_DATA.tbPatient ORDER BY IDNum LIMIT 1"), {});
    ASSERT_EQ(admission.recordCount(), 1);
    const QString idNum = admission.at(0, 0).toString(), hospNum = admission.at(0, 1).toString();
    const auto asTyped = [](const QDateTime &date) { return date.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")); };
    const QString now = asTyped(Later);
    cn->call(QStringLiteral("STATION..Nurse_SendDcrNotice"),
             {idNum, QStringLiteral("1001"), now, now, asTyped(at(2, 0)), now, QStringLiteral("DENGUE FEVER"), QString(), QString(),
              QString(), QStringLiteral("S"), QStringLiteral("DELA CRUZ, JUAN"), QStringLiteral("I"), QVariant(), 0});
    cn->call(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"),
             {hospNum, idNum, now, QStringLiteral("MED2"), QStringLiteral("201"), QStringLiteral("P"), asTyped(at(3, 14)),
              QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("DZ01"), QString(), QString(), QString(), QStringLiteral("0"), QString(),
              QString(), QString(), QStringLiteral("1"), QStringLiteral("I")});
    // Two readings saved as the vital-signs window saves them, on the profile "every four hours": the
    // marker's next reading falls due at 4 PM, and the second reading was due then.
    for (int reading = 0; reading < 2; ++reading) {
        const QVariantList vitals{QStringLiteral("120/80"), QStringLiteral("37.0"), QStringLiteral("80"), QStringLiteral("18"), QStringLiteral("1001")};
        cn->call(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
                 QVariantList{idNum, now} + vitals + QVariantList{QStringLiteral("98"), QStringLiteral("Q4"), QStringLiteral("4"), QStringLiteral("1"), QString()});
        cn->call(QStringLiteral("Station..sp_Update_MarkerForMonitor"),
                 QVariantList{idNum} + vitals + QVariantList{QStringLiteral("Q4"), QStringLiteral("4"), QStringLiteral("1")});
    }
    const auto planned = [&] {
        const auto latest = [&](const char *sql) { return cn->runScript(QLatin1String(sql), {idNum}).value(0).toString(); };
        return QStringList{latest("SELECT CAST(BillUpTo AS TEXT) FROM STATION.TBNURSEDISCHARGENOTICE WHERE IDNum = ?1"),
                           latest("SELECT CAST(HemoDate AS TEXT) FROM HEMODIALYSIS.tbHemo_Communication WHERE IDNum = ?1"),
                           latest("SELECT CAST(NextDue AS TEXT) FROM STATION.tbNurseMonitorMarker WHERE IDNum = ?1"),
                           latest("SELECT CAST(MAX(ScheduleTime) AS TEXT) FROM STATION.tbNurseVitalSigns WHERE IDNum = ?1")};
    };
    const auto stored = [](const QDateTime &date) { return date.toString(QLatin1String(DateFormat::Stored)); };
    ASSERT_EQ(planned(), QStringList({stored(at(2, 0)), stored(at(3, 14)), stored(at(0, 16)), stored(at(0, 16))}));

    QStringList said;
    const auto move = [&](const QDateTime &clock) {
        db::ServerClock::setFixed(clock);
        said.clear();
        moveDemoToToday(*cn, [&](const QString &line) { said << line; });
        return madeOn(*cn);
    };
    EXPECT_EQ(move(at(1, 13)), made.addDays(1)) << said.join(u'\n').toStdString();
    EXPECT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said.join(u'\n').contains(QLatin1String("they move 1 day(s) forward, your own entries with them")))
        << said.join(u'\n').toStdString();
    EXPECT_EQ(planned(), QStringList({stored(at(3, 0)), stored(at(4, 14)), stored(at(1, 16)), stored(at(1, 16))}))
        << "moved with the demo's day";

    // An entry dated more than a day ahead of the clock.
    cn->runScript(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET BillingDate = ?1 WHERE IDNum = ?2"), {stored(at(2, 14)), idNum});
    const QString named = QStringLiteral("start Caretide again after %1 2:00 PM to move them further.");
    EXPECT_EQ(move(at(2, 12)), made.addDays(1)) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said.join(u'\n').contains(named.arg(made.addDays(3).toString(Qt::ISODate)))) << said.join(u'\n').toStdString();
    EXPECT_EQ(move(at(3, 13, 59)), made.addDays(1)) << "a minute before the moment named: " << said.join(u'\n').toStdString();
    EXPECT_EQ(move(at(3, 14)), made.addDays(2)) << "at the moment named: " << said.join(u'\n').toStdString();
    EXPECT_TRUE(said.join(u'\n').contains(named.arg(made.addDays(4).toString(Qt::ISODate)))) << said.join(u'\n').toStdString();
    EXPECT_EQ(planned(), QStringList({stored(at(4, 0)), stored(at(5, 14)), stored(at(2, 16)), stored(at(2, 16))}));
}

// Two stations open the demo together: neither moves its dates under the other, and the one that finds
// itself alone later moves them, once.
TEST(DemoDates, MoveOnceAndOnlyWhileNoOtherStationHasTheDemoOpen)
{
    QTemporaryDir dir;
    const QString folder = markedDemo(dir, Later.date().addDays(-2));
    db::ServerClock::setFixed(Later);
    QStringList before;
    {
        auto cn = open(folder);
        before = probes(*cn);
    }
    ASSERT_FALSE(before.contains(QString()));
    auto first = open(folder);
    auto second = open(folder);
    for (db::EmbeddedConnection *station : {first.get(), second.get()}) {
        QStringList said;
        moveDemoToToday(*station, [&](const QString &line) { said << line; });
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].contains(QStringLiteral("another station has the demo open"))) << said[0].toStdString();
        EXPECT_EQ(probes(*station), before);
    }
    second.reset();
    moveDemoToToday(*first, [](const QString &) {});
    EXPECT_EQ(probes(*first), movedBy(before, 2));
    second = open(folder);
    QStringList said;
    moveDemoToToday(*second, [&](const QString &line) { said << line; });
    EXPECT_EQ(said, QStringList());
    EXPECT_EQ(probes(*second), movedBy(before, 2)) << "moved once";
    EXPECT_EQ(madeOn(*second), Later.date());
}

// Another program (the hospital's own tools take no folder lock) holds the write lock of a file of the
// demo as a station starts. When it marks the demo moved while the station waits, the station reads the
// mark again under its own write lock and moves nothing more; when it goes on writing, the move gives up
// after a moment, not the station's start, and says so in a line that names no patient.
TEST(DemoDates, AnotherProgramWritingMeanwhile)
{
    const struct Case {
        const char *name;
        const char *file;
        bool marksItMoved;
        const char *said;
    } cases[] = {
        {"it marks the demo moved", "hospital.db", true, nullptr},
        {"it goes on writing", "STATION.db", false, "another program is writing to it, so they do not move now"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = markedDemo(dir, Later.date().addDays(-2));
        db::ServerClock::setFixed(Later);
        auto cn = open(folder);
        const QStringList before = probes(*cn);
        ASSERT_FALSE(before.contains(QString()));

        sqlite3 *other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(QDir(folder).filePath(QLatin1String(c.file))).constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        bool waited = false, marked = false;
        const db::WaitObserver windows = db::setWaitObserver([&](bool waiting) {
            if (!waiting || waited)
                return;
            waited = true;
            if (!c.marksItMoved)
                return;
            const QByteArray mark = "UPDATE CaretideInfo SET Value = '" + Later.date().toString(Qt::ISODate).toLatin1() + "' WHERE Key = 'MadeOn'";
            marked = sqlite3_exec(other, mark.constData(), nullptr, nullptr, nullptr) == SQLITE_OK
                     && sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        });
        QStringList said;
        EXPECT_NO_THROW(moveDemoToToday(*cn, [&](const QString &line) { said << line; }));
        db::setWaitObserver(windows);
        sqlite3_close(other);
        ASSERT_TRUE(waited) << "the move did not wait for the other program";
        EXPECT_EQ(marked, c.marksItMoved);
        EXPECT_EQ(probes(*cn), before);
        EXPECT_EQ(madeOn(*cn), c.marksItMoved ? Later.date() : Later.date().addDays(-2));
        EXPECT_EQ(said.join(u'\n').contains(QLatin1String(c.said ? c.said : "(nothing)")), c.said != nullptr) << said.join(u'\n').toStdString();
        EXPECT_EQ(cn->commandTimeout(), 30) << "the station's own waits are as they were";
    }
}

} // namespace
} // namespace caretide::hospitaldb
