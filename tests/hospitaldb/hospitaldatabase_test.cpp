#include "hospitaldb/HospitalDatabase.h"
#include "platform/Error.h"
#include "platform/ProgramFolder.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/FolderLock.h"
#include "platform/reports/Report.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "support/DemoHospital.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace caretide::hospitaldb {
namespace {

TEST(HospitalDatabase, CreatesAllDatabasesAndRecordsItsVersion)
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("hospital"));
    create(folder, Scale::Test);
    for (const QString &name : databaseNames())
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(name + QStringLiteral(".db")))) << name.toStdString();
    EXPECT_EQ(inspect(folder).schemaVersion, schemaVersion());
    EXPECT_EQ(inspect(folder).scale, QStringLiteral("test"));
    auto cn = open(folder);
    EXPECT_EQ(cn->execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbcoStation")).value(0).toInt(), 4);
}

// The users' passwords are kept scrambled, not hashed, so whoever reads the files can decode them: the
// folder and its files are its owner's alone, also for a demo database made before they were.
TEST(HospitalDatabase, TheFolderAndItsFilesAreTheOwnersAlone)
{
    const auto expectOwnersAlone = [](const QString &folder) {
        EXPECT_EQ(QFileInfo(folder).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
        EXPECT_GE(files.size(), databaseNames().size());
        for (const QFileInfo &file : files)
            EXPECT_EQ(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner)
                << file.fileName().toStdString();
    };
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("demo"));
    ensureDemo(folder, Scale::Test, [](const QString &) {});
    expectOwnersAlone(folder);
    {
        auto cn = open(folder);
        cn->execute(QStringLiteral("UPDATE BUILD_FILE..tbCoEmployee SET Status = 'A'"));
        expectOwnersAlone(folder); // the journal files SQLite made meanwhile too
    }

    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(folder, everyone | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::setPermissions(file.filePath(), everyone);
    EXPECT_FALSE(ensureDemo(folder, Scale::Test, [](const QString &) {}));
    expectOwnersAlone(folder);
}

TEST(HospitalDatabase, AFolderThatCantBeCreatedIsNamedAndNothingHalfMadeIsLeft)
{
    QTemporaryDir dir;
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the parent folder should go
    blocker.close();
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("blocked/hospital"));
    try {
        create(folder, Scale::Test);
        FAIL() << "creating under a file must fail";
    } catch (const Error &e) {
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Cannot create the hospital database"))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("blocked")));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("blocked")});
}

TEST(HospitalDatabase, OpeningAMissingFolderNamesTheFile)
{
    QTemporaryDir dir;
    try {
        open(QDir(dir.path()).filePath(QStringLiteral("none")));
        FAIL();
    } catch (const Error &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("hospital.db"))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("does not exist")));
    }
}

// A hospital database is made only in the folder it is asked for, and opening one never makes a file:
// whatever the working folder, a folder that is not there, or none at all, is refused and leaves the
// working folder as it was (no empty hospital.db, STATION.db, ... beside whatever the program was started from).
TEST(HospitalDatabase, NoRoadLeavesADatabaseFileInTheWorkingFolder)
{
    QTemporaryDir working;
    const test::TestDatabase elsewhere;
    const QString hospital = elsewhere.folder();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    const auto tool = [](const QStringList &args) {
        QProcess process;
        process.start(QStringLiteral(CARETIDE_BIN_DIR "/caretide-hospitaldb"), args);
        process.waitForFinished(60000);
    };
    const struct {
        const char *road;
        std::function<void()> run;
    } roads[] = {
        {"opening no folder", [] { open(QString()); }},
        {"opening the working folder", [] { open(QStringLiteral(".")); }},
        {"opening a folder that is not there", [] { open(QStringLiteral("hospital")); }},
        {"opening the files by their names alone", [] { db::EmbeddedConnection::open(QString(), databaseNames()); }},
        {"asking what a folder holds", [] { inspect(QString()); inspect(QStringLiteral("hospital")); }},
        {"creating in no folder", [] { create(QString(), Scale::Test); }},
        {"opening a database elsewhere", [&] { open(hospital)->execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbcoStation")); }},
        {"the tool describing no folder", [&] { tool({QStringLiteral("describe"), QString()}); }},
        {"the tool describing a folder that is not there", [&] { tool({QStringLiteral("describe"), QStringLiteral("hospital")}); }},
    };
    for (const auto &r : roads) {
        SCOPED_TRACE(r.road);
        try {
            r.run();
        } catch (const Error &) {
            // refused: what matters is what it left behind
        }
        EXPECT_EQ(QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ').toStdString(), "")
            << "left in the working folder";
    }
    QDir::setCurrent(before);
}

TEST(HospitalDatabase, EnsureDemoCreatesThenKeepsThenRebuildsAnOlderOne)
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("demo"));
    QStringList said;
    const auto say = [&](const QString &line) { said << line; };
    EXPECT_TRUE(ensureDemo(folder, Scale::Test, say));
    EXPECT_FALSE(ensureDemo(folder, Scale::Test, say));
    {
        auto cn = open(folder);
        cn->execute(QStringLiteral("UPDATE CaretideInfo SET Value = 'old' WHERE Key = 'SchemaVersion'"));
        cn->execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Lastname) VALUES ('X', 'Stale')"));
    }
    EXPECT_TRUE(ensureDemo(folder, Scale::Test, say));
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[1].contains(QStringLiteral("older"))) << said[1].toStdString();
    auto cn = open(folder);
    EXPECT_EQ(cn->execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = 'X'")).value(0).toInt(), 0);
}

// Neither the program's start nor the database tool's "create" (which the README gives to start the demo
// over) replaces a folder that holds anything else.
TEST(HospitalDatabase, NeverReplacesAFolderItDidNotMake)
{
    QTemporaryDir dir;
    QFile other(QDir(dir.path()).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    EXPECT_THROW(ensureDemo(dir.path(), Scale::Test, [](const QString &) {}), Error);
    EXPECT_TRUE(QFile::exists(other.fileName()));
    try {
        create(dir.path(), Scale::Test);
        ADD_FAILURE() << "replaced";
    } catch (const Error &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("not a Caretide hospital database"))) << e.description().toStdString();
    }
    EXPECT_TRUE(QFile::exists(other.fileName()));
}

// "Starting over" while a program works on the database would lose what it saves afterwards: neither the
// database tool nor the program's own rebuild replaces a folder that a connection has open, and nothing
// opens a folder while it is being replaced.
TEST(HospitalDatabase, NeverReplacesADatabaseInUse)
{
    enum class Road { TheTool, TheProgramsRebuild };
    const struct {
        const char *name;
        Road road;
    } cases[] = {{"caretide-hospitaldb create", Road::TheTool}, {"the program's own create", Road::TheProgramsRebuild}};
    const QString kept = QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseUserRights WHERE EmployeeID = 'KEPT'");
    const auto testHospital = [](const QTemporaryDir &dir) {
        const QDir source(QStringLiteral(CARETIDE_TEST_TEMPLATE));
        for (const QString &file : source.entryList({QStringLiteral("*.db")}, QDir::Files))
            QFile::copy(source.filePath(file), QDir(dir.path()).filePath(file));
        return dir.path();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = testHospital(dir);
        auto inUse = open(folder);
        inUse->execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES ('KEPT', '1')"));
        const auto replace = [&]() -> QString {
            if (c.road == Road::TheTool) {
                QProcess tool;
                tool.start(QStringLiteral(CARETIDE_BIN_DIR "/caretide-hospitaldb"), {QStringLiteral("create"), QStringLiteral("test"), folder});
                tool.waitForFinished(60000);
                return tool.exitCode() == 0 ? QString() : QString::fromLocal8Bit(tool.readAllStandardError());
            }
            try {
                create(folder, Scale::Test);
                return QString();
            } catch (const Error &e) {
                return e.description();
            }
        };
        const QString refusal = replace();
        EXPECT_TRUE(refusal.contains(QStringLiteral("it is in use; close Caretide"))) << refusal.toStdString();
        EXPECT_EQ(inUse->execute(kept).value(0).toInt(), 1);
        EXPECT_EQ(open(folder)->execute(kept).value(0).toInt(), 1);
        if (c.road == Road::TheTool) { // once nothing has it open, it is made anew
            inUse.reset();
            EXPECT_EQ(replace(), QString());
            EXPECT_EQ(open(folder)->execute(kept).value(0).toInt(), 0);
        }
    }

    QTemporaryDir dir;
    db::FolderLock replacing(testHospital(dir), db::FolderLock::Mode::Exclusive);
    ASSERT_TRUE(replacing.held());
    try {
        open(dir.path());
        ADD_FAILURE() << "opened while being replaced";
    } catch (const Error &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("being replaced"))) << e.description().toStdString();
    }
}

// Only a lock another program holds reads as the folder in use; a lock file that can't be had at all is
// told as what it is, and neither the program nor the tool goes on as if nobody were there.
TEST(HospitalDatabase, OnlyALockAnotherHoldsReadsAsInUse)
{
    const auto copy = [](const QTemporaryDir &dir) {
        const QDir source(QStringLiteral(CARETIDE_TEST_TEMPLATE));
        for (const QString &file : source.entryList({QStringLiteral("*.db")}, QDir::Files))
            QFile::copy(source.filePath(file), QDir(dir.path()).filePath(file));
        return dir.path();
    };
    const struct Case {
        const char *name;
        std::function<std::unique_ptr<db::FolderLock>(const QString &folder)> arrange;
        const char *opening; // what opening it says
        const char *creating; // what creating it anew says
    } cases[] = {
        {"another program holds it",
         [](const QString &folder) { return std::make_unique<db::FolderLock>(folder, db::FolderLock::Mode::Exclusive); },
         "being replaced", "it is in use"},
        {"its lock file is a folder",
         [](const QString &folder) {
             QDir(folder).mkdir(QStringLiteral("in-use.lock"));
             return std::unique_ptr<db::FolderLock>();
         },
         "in-use.lock can't be opened (Is a directory)", "in-use.lock can't be opened (Is a directory)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = copy(dir);
        const auto held = c.arrange(folder);
        const auto refusal = [](const std::function<void()> &attempt) {
            try {
                attempt();
            } catch (const Error &e) {
                return e.description();
            }
            return QStringLiteral("(not refused)");
        };
        const QString opening = refusal([&] { open(folder); });
        EXPECT_TRUE(opening.contains(QLatin1String(c.opening))) << opening.toStdString();
        const QString creating = refusal([&] { create(folder, Scale::Test); });
        EXPECT_TRUE(creating.contains(QLatin1String(c.creating))) << creating.toStdString();
    }
}

// The tool's "create" over a database puts the new one in its place in one step, and no station opens
// it before the tool is done with it.
TEST(HospitalDatabase, CreateKeepsTheStationsOutUntilTheNewDatabaseStandsInPlace)
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("hospital"));
    QDir().mkpath(folder);
    const QDir source(QStringLiteral(CARETIDE_TEST_TEMPLATE));
    for (const QString &file : source.entryList({QStringLiteral("*.db")}, QDir::Files))
        QFile::copy(source.filePath(file), QDir(folder).filePath(file));
    open(folder)->execute(QStringLiteral("UPDATE CaretideInfo SET Value = 'old' WHERE Key = 'SchemaVersion'"));
    int watched = 0;
    const struct Unwatched {
        ~Unwatched() { setReplaceWatcher({}); } // also when the test ends early
    } unwatched;
    setReplaceWatcher([&](const QString &replaced) {
        ++watched;
        EXPECT_EQ(QFileInfo(replaced).absoluteFilePath(), QFileInfo(folder).absoluteFilePath());
        EXPECT_EQ(inspect(folder).schemaVersion, schemaVersion()) << "the new database stands in place";
        try {
            open(folder);
            ADD_FAILURE() << "a station opened it before the tool was done";
        } catch (const Error &e) {
            EXPECT_TRUE(e.description().contains(QStringLiteral("being replaced"))) << e.description().toStdString();
        }
    });
    create(folder, Scale::Test);
    EXPECT_EQ(watched, 1);
    EXPECT_NO_THROW(open(folder)) << "and once it is";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("hospital")})
        << "nothing left beside it";
}

// Every line the hospital's procedures write or list for a medicine or supply names it by the one rule:
// the item master's name with its further description (a supply's size), as the bill names it, so an
// assessment slip, a charge slip and its reprint read alike.
TEST(HospitalDatabase, EveryItemLineNamesTheItemWithItsSize)
{
    test::TestDatabase db;
    db::EmbeddedConnection &cn = db.connection();
    hospitaldb::InventoryBuilder(cn).stockCardLine({QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("200001"),
                                                    QDateTime(QDate(2026, 1, 9), QTime(14, 5, 9)), QStringLiteral("C900N"), 2, 17,
                                                    QStringLiteral("1001"), QStringLiteral("21"), QStringLiteral("201"), QStringLiteral("CS")});
    struct Case {
        const char *name;
        const char *procedure;
        QVariantList values;
        const char *readBack;
    };
    const Case cases[] = {
        {"an assessed line", "STATION..sp_Nurse_AssessmentEntry",
         {QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("O'Brien, Maria"), QStringLiteral("01/09/2026 02:05:09 PM"),
          QStringLiteral("200001"), 2, QStringLiteral("NS0900"), 17, QStringLiteral("1001"), QStringLiteral("CS"), QString(), QString()},
         "SELECT Description FROM STATION..tbNurseAssessment WHERE AssessNum = 'NS0900'"},
        {"a charge slip's print line", "STATION..sp_Nurse_SaveChargePrint",
         {QStringLiteral("200001"), 17, 2, QStringLiteral("CS"), QStringLiteral("SYRINGE 3CC"), QStringLiteral("MED2"), QStringLiteral("260002")},
         "SELECT Description FROM STATION..tbNurseChargePrintTerminal WHERE RefNum = 'C900N'"},
        {"a reprinted charge slip's line", "STATION..sp_Nurse_ReprintChargeSlip",
         {QStringLiteral("C900N"), QStringLiteral("MED2"), QStringLiteral("260002")},
         "SELECT Description FROM STATION..tbNurseChargePrintTerminal WHERE RefNum = 'C900N'"},
        {"the bill line of the stock card", nullptr, {}, "SELECT Description FROM BILLING..tbBillDailyBill WHERE RefNum = 'C900N'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.procedure)
            cn.call(QLatin1String(c.procedure), c.values);
        const db::Recordset rs = cn.execute(QLatin1String(c.readBack));
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.value(0).toString(), QStringLiteral("SYRINGE 3CC WITH NEEDLE G23 X 1"));
    }
}

// The demo hospital as `make run` makes it: whole, and with every station's census full enough to work.
TEST(DemoHospital, IsAWholeHospital)
{
    auto cn = open(test::wholeDemoHospital().folder);
    const auto count = [&](const char *sql) { return cn->execute(QLatin1String(sql)).value(0).toInt(); };
    EXPECT_EQ(count("SELECT COUNT(*) FROM BUILD_FILE..tbcoStation"), 12);
    EXPECT_EQ(count("SELECT SUM(Beds) FROM BUILD_FILE..tbCoRoom"), 300);
    EXPECT_GT(count("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE DischargeDate IS NULL AND RoomID IS NOT NULL"), 150);
    EXPECT_GT(count("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient"), 10000);
    // No confined patient in a room that does not exist, no admission of an unknown patient.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient P LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                    "WHERE P.RoomID IS NOT NULL AND R.RoomID IS NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient P LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                    "WHERE M.HospNum IS NULL"), 0);
    // Every confined patient's chart opens with a full header: diet, blood type, height and weight, the
    // admitting diagnosis and the attending doctor.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient P "
                    "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                    "LEFT JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum "
                    "LEFT JOIN BUILD_FILE..tbCoDiet D ON D.DietID = P2.DietID "
                    "LEFT JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = P.IDNum "
                    "LEFT JOIN BUILD_FILE..tbCoDoctor DR ON DR.DoctorID = P.AttendingDr1 "
                    "WHERE P.DischargeDate IS NULL AND P.RoomID IS NOT NULL AND (D.Diet IS NULL OR M.BloodType IS NULL "
                    "OR ISNULL(H.ADMDiagnosis, '') = '' OR ISNULL(H.Height, '') = '' OR ISNULL(H.Weight, '') = '' "
                    "OR DR.DoctorID IS NULL)"),
              0);
    const db::Recordset stations = cn->execute(QStringLiteral("SELECT StationID FROM BUILD_FILE..tbcoStation"));
    for (const auto &row : stations.rows())
        EXPECT_FALSE(cn->call(QStringLiteral("STATION..Nurse_CensusList"), {row[0]}).eof()) << row[0].toString().toStdString();

    // The pharmacy and central supply: a few hundred items, some inactive, some out of stock, each stock
    // row and stock-card line of an item and a location that exist, and the inventory departments tied to
    // their locations.
    EXPECT_GT(count("SELECT COUNT(*) FROM INVENTORY..tbInvMaster"), 250);
    EXPECT_GT(count("SELECT COUNT(*) FROM INVENTORY..tbInvMaster WHERE Status = 'I'"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM INVENTORY..tbInvStock WHERE StockOnHand <= 0"), 10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM INVENTORY..tbInvStock S LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = S.ItemID "
                    "LEFT JOIN INVENTORY..tbInvLocation L ON L.LocationID = S.LocationID WHERE M.ItemID IS NULL OR L.LocationID IS NULL"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE TransType = 2"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard K LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = K.ItemID "
                    "LEFT JOIN PATIENT_DATA..tbPatient P ON P.IDNum = K.IDNum WHERE M.ItemID IS NULL OR P.IDNum IS NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BUILD_FILE..tbCoRevenueCode R JOIN INVENTORY..tbInvLocation L ON L.LocationID = R.LocationID "
                    "WHERE R.RevenueID IN ('PH', 'CS', 'OX')"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum >= (SELECT CONCAT('CM', SUBSTR('000000' || "
                    "NextNumber, -7)) FROM INVENTORY..tbInvChargeSlip WHERE CounterID = 'CreditMemo')"), 0);
}

// Every admission of the whole history gets its chart, at the same density whatever the plan, so the
// chart tables grow with the admissions: a hospital with twice the history has twice the past stays'
// chart rows, and none of its admissions goes without.
TEST(DemoHospital, ChartRowsGrowWithTheHistory)
{
    struct Table {
        const char *name;
        const char *rows; // the table's rows of one admission P
    };
    const Table tables[] = {
        {"history", "SELECT COUNT(*) FROM PATIENT_DATA..tbPatientHistory X WHERE X.IDNum = P.IDNum"},
        {"laboratory requests", "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile X WHERE X.IDNum = P.IDNum AND X.RevenueID = 'LB'"},
        {"medicines", "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile X WHERE X.IDNum = P.IDNum AND X.RevenueID = 'PH'"},
        {"vital signs", "SELECT COUNT(*) FROM STATION..tbNurseVitalSigns X WHERE X.IDNum = P.IDNum"},
        {"laboratory results", "SELECT COUNT(*) FROM LABORATORY..tbLabResult X WHERE X.IDNum = P.IDNum"},
        {"x-ray results", "SELECT COUNT(*) FROM RADIOLOGY..tbXRResult X WHERE X.IDNum = P.IDNum"},
    };
    const HospitalPlan plans[] = {{Scale::Demo, 1, 8, 4}, {Scale::Demo, 1, 16, 4}};
    double pastRows[2][std::size(tables)] = {};
    int pastStays[2] = {};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(plans[p].historyDays);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("small"));
        create(folder, plans[p]);
        auto cn = open(folder);
        const auto count = [&](const QString &sql) { return cn->execute(sql).value(0).toInt(); };
        const QDateTime oldest = cn->execute(QStringLiteral("SELECT MIN(AdmDate) FROM PATIENT_DATA..tbPatient")).value(0).toDateTime();
        EXPECT_LE(oldest.daysTo(QDateTime::currentDateTime()), plans[p].historyDays + 1);
        EXPECT_GE(oldest.daysTo(QDateTime::currentDateTime()), plans[p].historyDays - 3);
        const QString inPatients = QStringLiteral("FROM PATIENT_DATA..tbPatient P WHERE P.RoomID IS NOT NULL");
        pastStays[p] = count(QStringLiteral("SELECT COUNT(*) ") + inPatients + QStringLiteral(" AND P.DischargeDate IS NOT NULL"));
        for (size_t t = 0; t < std::size(tables); ++t) {
            SCOPED_TRACE(tables[t].name);
            const QString rows = QLatin1String(tables[t].rows);
            if (t < 4) { // what every stay has
                EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) ") + inPatients + QStringLiteral(" AND (") + rows + QStringLiteral(") = 0")), 0);
            }
            pastRows[p][t] = count(QStringLiteral("SELECT SUM((") + rows + QStringLiteral(")) ") + inPatients
                                   + QStringLiteral(" AND P.DischargeDate IS NOT NULL"));
        }
    }
    EXPECT_GT(pastStays[1], 1.6 * pastStays[0]);
    for (size_t t = 0; t < std::size(tables); ++t) {
        SCOPED_TRACE(tables[t].name);
        const double perStay[2] = {pastRows[0][t] / pastStays[0], pastRows[1][t] / pastStays[1]};
        EXPECT_GT(perStay[0], 0);
        // Within a quarter, or within what chance gives a table of few rows (x-ray results: some tens).
        const double chance = 2.5 * std::sqrt(1 / pastRows[0][t] + 1 / pastRows[1][t]);
        EXPECT_NEAR(perStay[1] / perStay[0], 1.0, std::max(0.25, chance))
            << pastRows[0][t] << " rows of " << pastStays[0] << " stays, " << pastRows[1][t] << " of " << pastStays[1];
    }
}

// What the pharmacy and central supply issued reaches the patient's account at the stock card's amounts,
// the returns and the stations' cancellations taken off: admission by admission, the bill's medicines and
// supplies add up to the stock card.
TEST(DemoHospital, TheBillCarriesTheStockCardAtItsAmounts)
{
    db::EmbeddedConnection &cn = test::demoHospital();
    // Centavos by admission and department.
    const auto totals = [&](const char *sql) {
        std::map<std::pair<QString, QString>, long long> by;
        const db::Recordset rs = cn.execute(QLatin1String(sql));
        for (const auto &row : rs.rows())
            by[{row.value(0).toString(), row.value(1).toString()}] = qRound64(row.value(2).toDouble() * 100);
        return by;
    };
    const auto stockCard = totals("SELECT K.IDNum, CASE WHEN L.InventoryType = 'C' THEN 'CS' ELSE 'PH' END AS Dept, "
                                  "SUM(CASE WHEN K.TransType = 2 THEN -K.Amount ELSE K.Amount END) "
                                  "FROM INVENTORY..tbInvStockCard K JOIN INVENTORY..tbInvLocation L ON L.LocationID = K.LocationID "
                                  "WHERE K.TransType IN (1, 2) GROUP BY K.IDNum, Dept");
    const auto bill = totals("SELECT IDNum, RevenueID, SUM(Amount) FROM BILLING..tbBillDailyBill "
                             "WHERE RevenueID IN ('PH', 'CS') GROUP BY IDNum, RevenueID");
    int medicines = 0, supplies = 0;
    for (const auto &[key, amount] : stockCard)
        (key.second == QLatin1String("PH") ? medicines : supplies) += amount != 0;
    EXPECT_GT(medicines, 100);
    EXPECT_GT(supplies, 100);
    QStringList differ;
    for (const auto &[key, amount] : stockCard)
        if (const auto billed = bill.find(key); billed == bill.end() ? amount != 0 : billed->second != amount)
            differ << QStringLiteral("%1 %2: stock card %3, bill %4").arg(key.first, key.second).arg(amount / 100.0)
                          .arg(billed == bill.end() ? 0.0 : billed->second / 100.0);
    for (const auto &[key, amount] : bill)
        if (!stockCard.count(key))
            differ << QStringLiteral("%1 %2: stock card 0, bill %3").arg(key.first, key.second).arg(amount / 100.0);
    EXPECT_TRUE(differ.isEmpty()) << differ.size() << " differ, among them:\n" << differ.mid(0, 8).join(u'\n').toStdString();
}

// The station's list of supplies posted, for the patient given the most supplies: every supply his stock
// card issued, a cancellation or a return as a negative line of its own, with the total that stands.
TEST(DemoHospital, ThePostedSuppliesListShowsWhatTheStockCardIssued)
{
    db::EmbeddedConnection &cn = test::demoHospital();
    const db::Recordset most = cn.execute(QStringLiteral(
        "SELECT K.IDNum, COUNT(*), SUM(CASE WHEN K.TransType = 2 THEN -K.Amount ELSE K.Amount END), MAX(M.DrugName) "
        "FROM INVENTORY..tbInvStockCard K "
        "JOIN INVENTORY..tbInvLocation L ON L.LocationID = K.LocationID JOIN INVENTORY..tbInvMaster M ON M.ItemID = K.ItemID "
        "WHERE L.InventoryType = 'C' AND K.TransType IN (1, 2) GROUP BY K.IDNum ORDER BY COUNT(*) DESC, K.IDNum LIMIT 1"));
    ASSERT_FALSE(most.eof());
    const QString idNum = most.value(0).toString();
    auto report = reports::Report::open(programFolder() + QStringLiteral("/Reports/Posted Supplies.RPT"));
    report->main().setConnection(&cn);
    report->main().setParameterValue(0, idNum);
    report->main().setParameterValue(1, true);
    const QString text = report->pages().text();
    const QString patient = cn.execute(QStringLiteral("SELECT M.LastName FROM PATIENT_DATA..tbPatient P "
                                                      "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum WHERE P.IDNum = ?"),
                                       {idNum})
                                .value(0)
                                .toString();
    for (const QString &shown : {QStringLiteral("Patient: ") + patient, most.value(3).toString(),
                                 QStringLiteral("Lines: %1").arg(most.value(1).toInt()),
                                 QStringLiteral("Total:  ") + QLocale(QLocale::English).toString(most.value(2).toDouble(), 'f', 2)})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in\n" << text.toStdString();
}

// The statement of account of a patient whose laboratory requests were charged with their requesting
// doctor: every laboratory line stays in the hospital bill, and the professional fees are the doctors'
// fees alone, each department's total that of its bill rows.
TEST(DemoHospital, TheStatementKeepsLaboratoryChargesInTheHospitalBill)
{
    db::EmbeddedConnection &cn = test::demoHospital();
    const QString idNum = cn.execute(QStringLiteral(
                                         "SELECT IDNum FROM BILLING..tbBillDailyBill WHERE RevenueID = 'LB' AND DoctorID IS NOT NULL "
                                         "AND IDNum IN (SELECT IDNum FROM BILLING..tbBillDailyBill WHERE RevenueID = 'MD') "
                                         "GROUP BY IDNum ORDER BY COUNT(*) DESC, IDNum LIMIT 1"))
                              .value(0)
                              .toString();
    ASSERT_FALSE(idNum.isEmpty());
    auto report = reports::Report::open(programFolder() + QStringLiteral("/Reports/StatementOfAccountPatientsLedgerByDepartment.RPT"));
    for (reports::ReportSection *section : {&report->main(), &report->subreport(QStringLiteral("HospitalBill")),
                                            &report->subreport(QStringLiteral("MedicalFee"))}) {
        section->setConnection(&cn);
        section->setParameterValue(0, idNum);
    }
    const QString text = report->pages().text().simplified();
    const qsizetype bill = text.indexOf(QLatin1String("Hospital Bill"));
    const qsizetype fees = text.indexOf(QLatin1String("Professional Fees"));
    ASSERT_GT(fees, bill);
    const QString hospitalBill = text.mid(bill, fees - bill);
    const QString professionalFees = text.mid(fees);
    const auto amount = [](const QVariant &v) { return QLocale(QLocale::English).toString(v.toDouble(), 'f', 2); };

    const auto sum = [&](const char *where) {
        return cn.execute(QStringLiteral("SELECT SUM(Amount) FROM BILLING..tbBillDailyBill WHERE IDNum = ? AND ") + QLatin1String(where),
                          {idNum})
            .value(0);
    };
    const QString laboratory = QStringLiteral("LABORATORY ") + amount(sum("RevenueID = 'LB'"));
    EXPECT_TRUE(hospitalBill.contains(laboratory)) << laboratory.toStdString() << " in\n" << hospitalBill.toStdString();
    const QString billTotal = QStringLiteral("Hospital bill: ") + amount(sum("RevenueID NOT IN ('MD', 'AN')"));
    EXPECT_TRUE(hospitalBill.contains(billTotal)) << billTotal.toStdString() << " in\n" << hospitalBill.toStdString();
    const QString feesTotal = QStringLiteral("Professional fees: ") + amount(sum("RevenueID IN ('MD', 'AN')"));
    EXPECT_TRUE(professionalFees.contains(feesTotal)) << feesTotal.toStdString() << " in\n" << professionalFees.toStdString();
    const db::Recordset examinations = cn.execute(
        QStringLiteral("SELECT DISTINCT Description FROM BILLING..tbBillDailyBill WHERE IDNum = ? AND RevenueID = 'LB'"), {idNum});
    ASSERT_FALSE(examinations.eof());
    for (const auto &row : examinations.rows())
        EXPECT_FALSE(professionalFees.contains(row.value(0).toString())) << row.value(0).toString().toStdString();
}

// The demo's patients as a nurse educator reads their charts: each ward's patients of its age and sex,
// diagnoses, operations and measurements that fit the patient's age and sex, the young unmarried. Each
// rule counts the admissions that break it (an admission's age is the patient's at admission, in days).
TEST(DemoHospital, ItsPatientsArePlausible)
{
    db::EmbeddedConnection &cn = test::demoHospital();
    const QString stays = QStringLiteral(
        "FROM (SELECT P.IDNum, M.Sex, M.CivilStatus, H.ADMDiagnosis AS Diagnosis, CAST(H.Height AS REAL) AS Height, "
        "CAST(H.Weight AS REAL) AS Weight, julianday(date(P.AdmDate)) - julianday(date(M.BirthDate)) AS Days, "
        "julianday('now') - julianday(M.BirthDate) AS DaysNow, ISNULL(R.StationID, '') AS Ward "
        "FROM PATIENT_DATA..tbPatient P JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
        "LEFT JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = P.IDNum "
        "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID) S WHERE ");
    struct Rule {
        const char *name;
        const char *breaks;
    } const rules[] = {
        {"the newborn unit's patients are newborns", "Ward = 'NICU' AND Days > 28"},
        {"the children's ward's patients are children", "Ward = 'PEDIA' AND Days >= 15 * 365"},
        {"the women's ward's patients are women of childbearing age", "Ward = 'OBGYN' AND (Sex <> 'F' OR Days < 15 * 365 OR Days > 50 * 365)"},
        {"the adult wards' patients are adults",
         "Ward NOT IN ('', 'NICU', 'PEDIA', 'OBGYN') AND Days < 18 * 365"},
        {"a newborn's diagnoses are a newborn's",
         "(Diagnosis LIKE '%BORN IN HOSPITAL%' OR Diagnosis LIKE '%PRETERM%' OR Diagnosis LIKE '%OF NEWBORN%') AND Days > 28"},
        {"a mother's diagnoses are a woman's of childbearing age",
         "(Diagnosis LIKE '%DELIVERY%' OR Diagnosis LIKE '%ABORTION%' OR Diagnosis LIKE '%ECLAMPSIA%') "
         "AND (Sex <> 'F' OR Days < 15 * 365 OR Days > 50 * 365)"},
        {"an adult's diseases are an adult's",
         "(Diagnosis LIKE '%GALLBLADDER%' OR Diagnosis LIKE '%MYOCARDIAL%' OR Diagnosis LIKE 'MALIGNANT%' OR Diagnosis LIKE '%TYPE 2%' "
         "OR Diagnosis LIKE '%GONARTHROSIS%' OR Diagnosis LIKE '%STAGE 5%' OR Diagnosis LIKE 'ESSENTIAL%' OR Diagnosis LIKE '%CIRRHOSIS%') "
         "AND Days < 18 * 365"},
        {"a baby's measurements are a baby's", "Days < 365 AND (Height > 85 OR Weight > 13)"},
        {"a small child's measurements are a small child's", "Days < 5 * 365 AND (Height > 125 OR Weight > 30)"},
        {"an adult's measurements are an adult's", "Days >= 18 * 365 AND (Height < 140 OR Weight < 35)"},
        {"the young are single", "DaysNow < 18 * 365 AND CivilStatus <> 'S'"},
        {"operations posted for adults' diseases are on adults",
         "IDNum IN (SELECT IDNum FROM BILLING..tbBillPostedProcedure) AND Days < 18 * 365"},
        {"the women's operations are on women",
         "IDNum IN (SELECT IDNum FROM SCHEDULE..tbORScheduleRequest WHERE ProcedureID IN ('OR003', 'OR005', 'OR006', 'OR009')) "
         "AND (Sex <> 'F' OR Days < 15 * 365)"},
        {"a cholecystectomy or thyroidectomy is an adult's",
         "IDNum IN (SELECT IDNum FROM SCHEDULE..tbORScheduleRequest WHERE ProcedureID IN ('OR002', 'OR008')) AND Days < 18 * 365"},
    };
    for (const Rule &rule : rules) {
        const db::Recordset broken =
            cn.execute(QStringLiteral("SELECT COUNT(*), MIN(IDNum) ") + stays + QLatin1String(rule.breaks));
        EXPECT_EQ(broken.value(0).toInt(), 0) << rule.name << ", for instance " << broken.at(0, 1).toString().toStdString();
    }
    // Every ward has patients to be judged.
    EXPECT_EQ(cn.execute(QStringLiteral("SELECT COUNT(DISTINCT Ward) ") + stays + QStringLiteral("Ward <> ''")).value(0).toInt(), 12);
}

// The demo's rows as a charge nurse reads them against each other: what is charged is named and priced,
// an examination of one sex or age is of a patient of that sex or age, a reading speaks of the part
// examined, a patient here has each result on the bill, a home care plan's follow-up comes after the
// plan, a reading's time lies between the examination and its result, and the ear and eye care centers
// offer what their names say. Each rule counts the rows that break it.
TEST(DemoHospital, ItsRowsAgreeWithEachOther)
{
    db::EmbeddedConnection &cn = test::demoHospital();
    // A text column holding any of the words. Texts are searched in capitals with instr: a hundred
    // thousand server-style LIKEs take seconds.
    const auto holds = [](const char *column, const std::vector<const char *> &words) {
        QStringList any;
        for (const char *word : words)
            any << QStringLiteral("instr(%1, '%2') > 0").arg(QLatin1String(column), QLatin1String(word));
        return u'(' + any.join(QStringLiteral(" OR ")) + u')';
    };
    // What was requested or charged for a patient, when, and the patient's sex and birth date.
    const QString itemsOfPatients = QStringLiteral(
        "FROM (SELECT IDNum, UPPER(Description) AS Item, RequestDate AS At FROM STATION..tbNurseCommunicationFile "
        "      UNION ALL SELECT IDNum, UPPER(Description), TransDate FROM BILLING..tbBillDailyBill) X "
        "JOIN PATIENT_DATA..tbPatient P ON P.IDNum = X.IDNum JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum WHERE ");
    // Every read result with its examination's catalogue name.
    const QString readings = QStringLiteral(
        "FROM (SELECT R.IDNum, UPPER(C.Name) AS Exam, UPPER(R.Interpretation) AS Reading "
        "      FROM (SELECT 'XR' AS Dept, IDNum, ItemCode, Interpretation FROM RADIOLOGY..tbXRResult "
        "            UNION ALL SELECT 'US', IDNum, ItemCode, Interpretation FROM RADIOLOGY..tbUlResult "
        "            UNION ALL SELECT 'CT', IDNum, ItemCode, Interpretation FROM RADIOLOGY..tbCTResult "
        "            UNION ALL SELECT 'MR', IDNum, ItemCode, Interpretation FROM RADIOLOGY..tbMRIResult "
        "            UNION ALL SELECT 'NU', IDNum, ItemCode, Interpretation FROM RADIOLOGY..tbNucResult "
        "            UNION ALL SELECT 'PA', IDNum, ItemCode, Interpretation FROM STATION..tbRTSResult "
        "            UNION ALL SELECT 'HS', IDNum, ItemCode, Interpretation FROM STATION..tbHSResult) R "
        "      JOIN (SELECT 'XR' AS Dept, XrayExamID AS Code, XrayExam AS Name FROM BUILD_FILE..tbCoXrayExam "
        "            UNION ALL SELECT 'US', UltraExamID, UltraExam FROM BUILD_FILE..tbCoUltraExam "
        "            UNION ALL SELECT 'CT', CTExamID, CTExam FROM BUILD_FILE..tbCoCTExam "
        "            UNION ALL SELECT 'MR', OtherRevenueID, OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'MR' "
        "            UNION ALL SELECT 'NU', NucExamID, NucExam FROM BUILD_FILE..tbCoNucExam "
        "            UNION ALL SELECT 'PA', RTSExamID, RTSExam FROM BUILD_FILE..tbCoRTSExam "
        "            UNION ALL SELECT 'HS', HSExamID, HSExam FROM BUILD_FILE..tbCoHSExam) C ON C.Dept = R.Dept AND C.Code = R.ItemCode) X "
        "WHERE ");
    // The results of the patients confined now, by the department that bills them (a heart-station
    // package's members are billed with the package), counted against the quantity their bill holds.
    const QString unchargedResults = QStringLiteral(
        "FROM (SELECT R.IDNum, R.Dept, R.Item, COUNT(*) AS Results "
        "      FROM (SELECT IDNum, 'LB' AS Dept, LabExamID AS Item FROM LABORATORY..tbLabResult "
        "            UNION ALL SELECT IDNum, 'XR', ItemCode FROM RADIOLOGY..tbXRResult "
        "            UNION ALL SELECT IDNum, 'US', ItemCode FROM RADIOLOGY..tbUlResult "
        "            UNION ALL SELECT IDNum, 'CT', ItemCode FROM RADIOLOGY..tbCTResult "
        "            UNION ALL SELECT IDNum, 'MR', ItemCode FROM RADIOLOGY..tbMRIResult "
        "            UNION ALL SELECT IDNum, 'NU', ItemCode FROM RADIOLOGY..tbNucResult "
        "            UNION ALL SELECT IDNum, 'RTS', ItemCode FROM STATION..tbRTSResult "
        "            UNION ALL SELECT IDNum, 'HS', ItemCode FROM STATION..tbHSResult WHERE PackageNum IS NULL "
        "            UNION ALL SELECT IDNum, 'PT', ItemCode FROM STATION..tbPTResult "
        "            UNION ALL SELECT IDNum, 'NE', ExamCode FROM STATION..tbNeuroResult) R "
        "      JOIN PATIENT_DATA..tbPatient P ON P.IDNum = R.IDNum WHERE P.DischargeDate IS NULL AND P.RoomID IS NOT NULL "
        "      GROUP BY R.IDNum, R.Dept, R.Item) X "
        "WHERE X.Results > (SELECT ISNULL(SUM(B.Quantity), 0) FROM BILLING..tbBillDailyBill B "
        "                   WHERE B.IDNum = X.IDNum AND B.RevenueID = X.Dept AND B.ItemID = X.Item)");
    // A heart-station reading's time of day ("08:30 AM") on its result's date, to the minute, beside the
    // examination's and the result's moments.
    const QString readingTimes = QStringLiteral(
        "FROM (SELECT H.IDNum, date(H.ResultDate) || printf(' %02d:', CAST(SUBSTR(T.At, 1, 2) AS INTEGER) % 12 "
        "             + CASE WHEN T.At LIKE '%PM' THEN 12 ELSE 0 END) || SUBSTR(T.At, 4, 2) AS Reading, "
        "             strftime('%Y-%m-%d %H:%M', H.TransDate) AS Taken, strftime('%Y-%m-%d %H:%M', H.ResultDate) AS Resulted "
        "      FROM (SELECT RequestNum, ExamTime AS At FROM STATION..tbHSECGReading "
        "            UNION ALL SELECT RequestNum, Transtime FROM STATION..tbHSPulmoReading) T "
        "      JOIN STATION..tbHSResult H ON H.RequestNum = T.RequestNum) X "
        "WHERE ");
    struct Rule {
        const char *name;
        QString breaks; // FROM and WHERE of the offending rows; X.IDNum names one for the message
    };
    std::vector<Rule> rules = {
        {"a charge names its item, and an examination its price",
         QStringLiteral("FROM BILLING..tbBillDailyBill X WHERE ISNULL(LTRIM(RTRIM(X.Description)), '') = '' "
                        "OR (X.Amount = 0 AND X.RevenueID IN ('LB', 'XR', 'US', 'CT', 'MR', 'HS', 'NU', 'PT', 'RTS', 'NE'))")},
        {"a woman's examination is a woman's",
         itemsOfPatients + QStringLiteral("M.Sex <> 'F' AND ")
             + holds("X.Item", {"PAP SMEAR", "PREGNANCY", "TRANSVAGINAL", "OBSTETRIC", "FOLLICLE", "MAMMOGRA", "CESAREAN", "HYSTERECTOMY"})},
        {"a baby's examination is a baby's",
         itemsOfPatients + holds("X.Item", {"BABYGRAM", "NEONATAL"}) + QStringLiteral(" AND julianday(X.At) - julianday(M.BirthDate) > 365")},
        {"each result of a patient here is on the bill", unchargedResults},
        {"a home care plan is dated the day it was saved, and its follow-up comes after it",
         QStringLiteral("FROM STATION..tbNurseHomeCarePlan X WHERE X.OrderDate IS NULL OR X.DocDate IS NULL "
                        "OR date(X.OrderDate) <> date(ISNULL(X.UpdatedDate, X.EntryDate)) OR X.DocDate <= ISNULL(X.UpdatedDate, X.EntryDate)")},
        {"a heart-station reading's time lies between its examination and its result",
         readingTimes + QStringLiteral("X.Reading < X.Taken OR X.Reading > X.Resulted")},
        {"the ear care center (HC) serves the ears and the eye care center (EC) the eyes",
         QStringLiteral("FROM (SELECT OtherRevenueID AS IDNum, OtherSectionID AS Dept, UPPER(OtherRevenue) || ' ' AS Item "
                        "      FROM BUILD_FILE..tbCoOtherRevenue "
                        "      UNION ALL SELECT RevenueID, RevenueID, UPPER(ItemName) || ' ' FROM BUILD_FILE..tbCoRevenueCode "
                        "      UNION ALL SELECT RevenueID, RevenueID, UPPER(ItemName) || ' ' FROM STATION..OtherExams) X WHERE ")
             + QStringLiteral("(X.Dept = 'HC' AND ") + holds("X.Item", {"EYE", "VISUAL", "TONOMETRY", "FUNDOSCOPY"})
             + QStringLiteral(") OR (X.Dept = 'EC' AND ") + holds("X.Item", {"EAR ", "AUDIOMETRY"}) + u')'},
    };
    // A reading speaks of the part examined: an examination of these names reads none of these words.
    struct Foreign {
        std::vector<const char *> exams, words;
    };
    struct Reading {
        const char *name;
        std::vector<Foreign> foreign;
    };
    const Reading readingRules[] = {
        {"a spine's reading speaks of no head", {{{"SPINE"}, {"INTRACRANIAL", "BASAL GANGLIA", "WHITE MATTER"}}}},
        {"a head's reading speaks of no spine", {{{"BRAIN", "CRANIAL"}, {"L4-L5", "THECAL", "LUMBAR"}}}},
        {"a nuclear scan reads of the organ scanned",
         {{{"THYROID SCAN"}, {"OSSEOUS", "KIDNEY"}}, {{"BONE SCAN"}, {"THYROID", "KIDNEY"}}, {{"RENAL SCAN"}, {"THYROID", "OSSEOUS"}}}},
        {"a blood gas reads as blood gases", {{{"BLOOD GAS"}, {"SPIROMETRY", "VENTILATORY"}}}},
        {"a spirometry reads as a spirometry", {{{"SPIROMETRY"}, {"ACIDOSIS", "HYPOXEMIA"}}}},
        {"an ECG or a treadmill test reads as no echocardiogram",
         {{{"ECG", "TREADMILL"}, {"EJECTION FRACTION", "VENTRICULAR DIMENSIONS", "HYPOKINESIA"}}}},
    };
    for (const Reading &r : readingRules) {
        QStringList any;
        for (const Foreign &f : r.foreign)
            any << holds("X.Exam", f.exams) + QStringLiteral(" AND ") + holds("X.Reading", f.words);
        rules.push_back({r.name, readings + u'(' + any.join(QStringLiteral(" OR ")) + u')'});
    }

    for (const Rule &rule : rules) {
        const db::Recordset broken = cn.execute(QStringLiteral("SELECT COUNT(*), MIN(X.IDNum) ") + rule.breaks);
        EXPECT_EQ(broken.value(0).toInt(), 0) << rule.name << ", for instance " << broken.at(0, 1).toString().toStdString();
    }
    // The rules have rows to judge: results billed, readings timed, a follow-up planned.
    for (const char *some : {"SELECT COUNT(*) FROM STATION..tbHSECGReading", "SELECT COUNT(*) FROM STATION..tbHSPulmoReading",
                             "SELECT COUNT(*) FROM STATION..tbNurseHomeCarePlan", "SELECT COUNT(*) FROM RADIOLOGY..tbMRIResult",
                             "SELECT COUNT(*) FROM RADIOLOGY..tbNucResult", "SELECT COUNT(*) FROM STATION..tbNeuroResult"})
        EXPECT_GT(cn.execute(QLatin1String(some)).value(0).toInt(), 0) << some;
}

// What the demo's rows name is the demo's own and fits the patient, as DEMO.md says: a request names an
// item of its department's catalogue (a medicine at its price, and one issued to a patient here is on
// his bill and medication sheet too), a company's name is made up, the radiologists read the scans, a 2D
// echo is classed by the patient's age, a laboratory value lies where a patient's value can, vital signs
// are those of the patient's age, a patient here is followed up after the day his home care plan is
// printed, and every employee code a row holds is an employee's. Each rule counts the rows that break it.
TEST(DemoHospital, ItsRowsNameItsOwnAndFitThePatient)
{
    db::EmbeddedConnection &cn = test::demoHospital();
    struct Rule {
        const char *name;
        QString breaks; // FROM and WHERE of the offending rows; X.IDNum names one for the message
    };
    std::vector<Rule> rules;

    // Where each department's requests find their items.
    const struct {
        const char *department, *catalogue, *code;
    } catalogues[] = {
        {"LB", "BUILD_FILE..tbCoLabExam", "LabexamID"},      {"XR", "BUILD_FILE..tbCoXrayExam", "XrayExamID"},
        {"US", "BUILD_FILE..tbCoUltraExam", "UltraExamID"},  {"CT", "BUILD_FILE..tbCoCTExam", "CTExamID"},
        {"HS", "BUILD_FILE..tbCoHSExam", "HSExamID"},        {"NU", "BUILD_FILE..tbCoNucExam", "NucExamID"},
        {"PT", "BUILD_FILE..tbCoPTExam", "PTExamID"},        {"PA", "BUILD_FILE..tbCoRTSExam", "RTSExamID"},
        {"AU", "BUILD_FILE..tbCoAudioExam", "AudioExamID"},  {"NE", "BUILD_FILE..tbCoNeuroExam", "NeuroExamID"},
        {"MR", "BUILD_FILE..tbCoOtherRevenue", "OtherRevenueID"}, {"PH", "INVENTORY..tbInvMaster", "ItemID"},
        {"CS", "INVENTORY..tbInvMaster", "ItemID"},          {"OX", "INVENTORY..tbInvMaster", "ItemID"},
    };
    QString listed = QStringLiteral("CASE X.RevenueID");
    for (const auto &c : catalogues)
        listed += QStringLiteral(" WHEN '%1' THEN EXISTS (SELECT 1 FROM %2 C WHERE C.%3 = X.ItemID)")
                      .arg(QLatin1String(c.department), QLatin1String(c.catalogue), QLatin1String(c.code));
    rules.push_back({"a request names an item of its department's catalogue",
                     QStringLiteral("FROM STATION..tbNurseCommunicationFile X WHERE ") + listed + QStringLiteral(" ELSE 0 END = 0")});
    rules.push_back({"a medicine is requested at its price",
                     QStringLiteral("FROM STATION..tbNurseCommunicationFile X JOIN INVENTORY..tbInvMaster M ON M.ItemID = X.ItemID "
                                    "WHERE X.RevenueID = 'PH' AND ABS(X.Amount - ROUND(M.SellingPriceIn * X.Quantity, 2)) > 0.005")});
    rules.push_back({"a medicine issued to a patient here is on his bill and medication sheet",
                     QStringLiteral("FROM STATION..tbNurseCommunicationFile X JOIN PATIENT_DATA..tbPatient P ON P.IDNum = X.IDNum "
                                    "WHERE X.RevenueID = 'PH' AND X.RecordStatus = 'X' AND P.DischargeDate IS NULL AND P.RoomID IS NOT NULL "
                                    "AND (NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill B WHERE B.IDNum = X.IDNum AND B.RevenueID = 'PH' "
                                    "                 AND B.ItemID = X.ItemID) "
                                    "  OR NOT EXISTS (SELECT 1 FROM STATION..tbNursePatientMedicines N WHERE N.IDNum = X.IDNum "
                                    "                 AND N.ItemID = X.ItemID))")});

    // The health maintenance companies of the Philippines, whose names the demo does not borrow.
    QStringList borrowed;
    for (const char *word : {"MAXICARE", "INTELLICARE", "MEDICARD", "PHILCARE", "COCOLIFE", "VALUCARE", "AVEGA", "CARITAS", "INSULAR",
                             "KAISER", "ETIQA", "PACIFIC CROSS", "ASIANLIFE", "MEDASIA", "FORTUNE CARE", "EASTWEST"})
        borrowed << QStringLiteral("instr(X.Name, '%1') > 0").arg(QLatin1String(word));
    rules.push_back({"a company's name is made up",
                     QStringLiteral("FROM (SELECT CompanyID AS IDNum, UPPER(Company) AS Name FROM BUILD_FILE..tbCoCompany) X WHERE ")
                         + borrowed.join(QStringLiteral(" OR "))});

    rules.push_back({"the radiologists read the x-ray, ultrasound, CT, MRI and nuclear scans",
                     QStringLiteral("FROM (SELECT IDNum, RadiologistID AS Reader FROM RADIOLOGY..tbXRResult "
                                    "      UNION ALL SELECT IDNum, RadiologistID FROM RADIOLOGY..tbUlResult "
                                    "      UNION ALL SELECT IDNum, RadiologistID FROM RADIOLOGY..tbCTResult "
                                    "      UNION ALL SELECT IDNum, RadiologistID FROM RADIOLOGY..tbMRIResult "
                                    "      UNION ALL SELECT IDNum, DoctorID FROM RADIOLOGY..tbNucResult) X "
                                    "LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = X.Reader WHERE ISNULL(D.Specialty, '') <> 'Radiology'")});
    rules.push_back({"a 2D echo is pediatric (\"B\") under 18 and adult (\"A\") from 18",
                     QStringLiteral("FROM STATION..tbHSResult X JOIN PATIENT_DATA..tbPatient P ON P.IDNum = X.IDNum "
                                    "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum WHERE X.NsFormType = 'A' "
                                    "AND ISNULL(X.EchoClassification, '') <> CASE WHEN date(X.TransDate) < date(M.BirthDate, '+18 years') "
                                    "THEN 'B' ELSE 'A' END")});

    // What a patient's value can be at all, well beyond the normal values: a test with normal values not
    // listed here breaks the rule too.
    const struct {
        const char *test;
        double least, most;
    } possible[] = {
        {"HEMOGLOBIN", 30, 250},        {"HEMATOCRIT", 0.10, 0.75},         {"WBC COUNT", 0.5, 100},
        {"NEUTROPHILS", 0, 1},          {"LYMPHOCYTES", 0, 1},              {"PLATELET COUNT", 5, 1500},
        {"RANDOM BLOOD SUGAR", 1, 40},  {"CAPILLARY BLOOD GLUCOSE", 1, 40}, {"CREATININE", 10, 2000},
        {"BLOOD UREA NITROGEN", 0.5, 60}, {"SGPT / ALT", 1, 5000},          {"SODIUM", 100, 180},
        {"POTASSIUM", 1.5, 9},          {"TROPONIN I", 0, 100},             {"C-REACTIVE PROTEIN", 0, 500},
        {"SPECIFIC GRAVITY", 1.000, 1.040}, {"PH", 4.5, 9.0},
    };
    QString within = QStringLiteral("CASE X.TestName");
    for (const auto &p : possible)
        within += QStringLiteral(" WHEN '%1' THEN X.Value BETWEEN %2 AND %3").arg(QLatin1String(p.test)).arg(p.least).arg(p.most);
    rules.push_back({"a laboratory value lies where a patient's value can",
                     QStringLiteral("FROM (SELECT RequestNum AS IDNum, TestName, CAST(Result AS REAL) AS Value "
                                    "      FROM LABORATORY..tbLabResultDetail WHERE NormalValue LIKE '% - %') X WHERE ")
                         + within + QStringLiteral(" ELSE 0 END = 0")});
    rules.push_back({"the shares of a white cell count add up to no more than the whole",
                     QStringLiteral("FROM (SELECT RequestNum AS IDNum, SUM(CAST(Result AS REAL)) AS Total FROM LABORATORY..tbLabResultDetail "
                                    "      WHERE TestName IN ('NEUTROPHILS', 'LYMPHOCYTES') GROUP BY RequestNum) X WHERE X.Total > 1")});
    // Vital signs by age in days, wide of the usual values: a baby's, a child's, from 13 on.
    rules.push_back({"a patient's vital signs, and an ECG's sinus rate, are those of his age",
                     QStringLiteral(
                         "FROM (SELECT V.IDNum, julianday(V.TransDate) - julianday(M.BirthDate) AS Days, CAST(V.PulseRate AS INTEGER) AS Pulse, "
                         "             CAST(V.RespiratoryRate AS INTEGER) AS Breaths, "
                         "             CAST(SUBSTR(V.BloodPressure, 1, INSTR(V.BloodPressure, '/') - 1) AS INTEGER) AS Systolic "
                         "      FROM STATION..tbNurseVitalSigns V JOIN PATIENT_DATA..tbPatient P ON P.IDNum = V.IDNum "
                         "      JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                         "      UNION ALL SELECT H.IDNum, julianday(H.TransDate) - julianday(M.BirthDate), CAST(G.ventric AS INTEGER), NULL, NULL "
                         "      FROM STATION..tbHSECGReading G JOIN STATION..tbHSResult H ON H.RequestNum = G.RequestNum "
                         "      JOIN PATIENT_DATA..tbPatient P ON P.IDNum = H.IDNum JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                         "      WHERE G.rhythm = 'Normal sinus rhythm') X "
                         "WHERE CASE WHEN X.Days < 365 THEN X.Pulse NOT BETWEEN 90 AND 180 OR X.Breaths NOT BETWEEN 20 AND 70 "
                         "                                  OR X.Systolic NOT BETWEEN 50 AND 110 "
                         "           WHEN X.Days < 13 * 365 THEN X.Pulse NOT BETWEEN 60 AND 150 OR X.Breaths NOT BETWEEN 14 AND 40 "
                         "                                       OR X.Systolic NOT BETWEEN 70 AND 130 "
                         "           ELSE X.Pulse NOT BETWEEN 50 AND 130 OR X.Breaths NOT BETWEEN 10 AND 30 OR X.Systolic NOT BETWEEN 85 AND 180 END")});
    rules.push_back({"an ECG's weight is the patient's in his chart",
                     QStringLiteral("FROM STATION..tbHSECGReading G JOIN STATION..tbHSResult X ON X.RequestNum = G.RequestNum "
                                    "JOIN PATIENT_DATA..tbPatientHistory Y ON Y.IDNum = X.IDNum WHERE ISNULL(G.WT, '') <> CONCAT(Y.Weight, ' kg')")});
    rules.push_back({"a patient here is followed up after the day his home care plan is printed",
                     QStringLiteral("FROM STATION..tbNurseHomeCarePlan X JOIN PATIENT_DATA..tbPatient P ON P.IDNum = X.IDNum "
                                    "WHERE P.DischargeDate IS NULL AND date(X.DocDate) <= date(GETDATE())")});

    // Every column that says who did something holds an employee's code, as the papers print it.
    const QRegularExpression who(QStringLiteral("(By|UserID|Encoder|EmployeeID|NurseID)$"), QRegularExpression::CaseInsensitiveOption);
    QStringList codes;
    for (const QString &database : databaseNames()) {
        const db::Recordset tables = cn.runScript(
            QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = ?1 AND type = 'table' AND name NOT LIKE 'sqlite%'"), {database});
        for (const auto &table : tables.rows()) {
            const db::Recordset columns = cn.runScript(QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2)"), {table[0], database});
            for (const auto &column : columns.rows()) {
                const QString name = column[0].toString();
                if (who.match(name).hasMatch())
                    codes << QStringLiteral("SELECT %1 AS IDNum FROM %2..%3 WHERE ISNULL(%1, '') <> ''")
                                 .arg(name, database, table[0].toString());
            }
        }
    }
    ASSERT_GT(codes.size(), 30);
    rules.push_back({"every employee code a row holds is an employee's",
                     QStringLiteral("FROM (") + codes.join(QStringLiteral(" UNION ALL ")) +
                         QStringLiteral(") X WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoEmployee E WHERE E.EmployeeID = X.IDNum)")});

    for (const Rule &rule : rules) {
        const db::Recordset broken = cn.execute(QStringLiteral("SELECT COUNT(*), MIN(X.IDNum) ") + rule.breaks);
        EXPECT_EQ(broken.value(0).toInt(), 0) << rule.name << ", for instance " << broken.at(0, 1).toString().toStdString();
    }
    // The rules have rows to judge.
    for (const char *some : {"SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RevenueID = 'PH' AND RecordStatus = 'X'",
                             "SELECT COUNT(*) FROM STATION..tbHSResult WHERE EchoClassification = 'B'",
                             "SELECT COUNT(*) FROM LABORATORY..tbLabResultDetail WHERE TestName = 'SPECIFIC GRAVITY'",
                             "SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE UserID LIKE 'PH%'"})
        EXPECT_GT(cn.execute(QLatin1String(some)).value(0).toInt(), 0) << some;
}

} // namespace
} // namespace caretide::hospitaldb
