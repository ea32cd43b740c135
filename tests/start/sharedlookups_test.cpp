/*
 * Tests the start module's shared lookups. The key filter, null fixing and digit check need no
 * database. The other lookups run against rows that a StationServicesBuilder adds to a signed-on
 * test database. Each lookup case adds its rows, checks the answers and checks that no message box
 * appeared. A second suite drops one table and expects the lookup to throw Error rather than give
 * its no-row answer. Hostile texts are cut to their column widths and must find only their own
 * rows. The OtherInfo tests check the frmFinal caption and the transplant and dialysis globals
 * that Get_OtherInfo sets.
 */
#include "hospitaldb/demo/StationServicesRows.h"
#include "mainwindow/frmFinal.h"
#include "platform/Error.h"
#include "platform/db/EmbeddedConnection.h"
#include "start/SharedLookups.h"
#include "start/modStart.h"
#include "support/ChartDoor.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"
#include "support/SchemaWidths.h"

#include <functional>
#include <gtest/gtest.h>

namespace caretide {
namespace {

// Numeric_KeyFilter writes its verdict back through its reference argument, setting a swallowed
// key to 0. Zero, negative codes, backspace (8), '.' (46), '/' (47) and '0' to '9' (48 to 57) pass
// unchanged; Enter, space, comma, minus, ':' and 'A' are cleared.
TEST(NumericKeyFilter, PassesDigitsPointSlashBackspaceAndSwallowsTheRest)
{
    // An "after" of 0 means the key was swallowed; any other value means the key passed unchanged.
    const struct {
        int key;
        int after;
    } cases[] = {{0, 0}, {-3, -3}, {8, 8}, {46, 46}, {47, 47}, {48, 48}, {57, 57},
                 {13, 0}, {32, 0}, {44, 0}, {45, 0}, {58, 0}, {65, 0}, {1, 0}};
    for (const auto &c : cases) {
        // The filter writes through its argument, so each case works on a copy of its key.
        int key = c.key;
        Numeric_KeyFilter(key);
        EXPECT_EQ(key, c.after) << "key " << c.key;
    }
}

// Fix_Null also rewrites its argument. A null variant becomes a single blank both in the result
// and in the variant, so a null no longer reads as empty. An empty string stays empty, and a
// number comes back as its text, stored back as a string.
TEST(FixNull, NullCountsAsNotEmpty)
{
    QVariant null;
    EXPECT_EQ(Fix_Null(null), QStringLiteral(" "));
    EXPECT_EQ(null, QVariant(QStringLiteral(" ")));
    QVariant empty = QString();
    EXPECT_EQ(Fix_Null(empty), QString());
    QVariant number = 12;
    EXPECT_EQ(Fix_Null(number), QStringLiteral("12"));
    EXPECT_EQ(number, QVariant(QStringLiteral("12")));
}

TEST(IsAllDigits, OnlyAsciiDigits)
{
    // The empty string counts as all digits, since it has no character that is not one.
    for (const char *yes : {"", "0", "007", "1234567890"})
        EXPECT_TRUE(Is_AllDigits(QLatin1String(yes))) << yes;
    // Only ASCII 0 to 9 pass: blanks, points, letters, a sign and a digit from another script each
    // fail.
    for (const char *no : {"1 2", " 12", "1.5", "12a", "-1", "\xd9\xa3"}) // the last: an Arabic-Indic three
        EXPECT_FALSE(Is_AllDigits(QString::fromUtf8(no))) << no;
}

// Fixture for the lookups: SetUp signs on to the test database, and messages records every message
// box so that tests can require none.
class Lookups : public ::testing::Test {
protected:
    void SetUp() override { db.signOn(); }

    test::TestDatabase db;
    // Declared after db because members are built in declaration order and the builder needs db's
    // connection.
    hospitaldb::StationServicesBuilder rows{db.connection()};
    test::ScriptedMessages messages;
};

// Each case: the rows it adds, then what the lookups answer.
struct LookupCase {
    const char *name;
    std::function<void(hospitaldb::StationServicesBuilder &)> rows;
    std::function<void()> expect;
};
// Lets gtest print a case by its name instead of dumping the bytes of a struct that holds
// std::function members.
void PrintTo(const LookupCase &c, std::ostream *os) { *os << c.name; }

class LookupCases : public Lookups, public ::testing::WithParamInterface<LookupCase> {};

// The rows run before the expectations, and an empty message list shows that a lookup without a
// row answers quietly instead of warning.
TEST_P(LookupCases, AnswerTheRowOrTheNoRowValue)
{
    GetParam().rows(rows);
    GetParam().expect();
    EXPECT_TRUE(messages.shown().empty());
}

// The answer of the string lookups when no row matches.
const QString none;

INSTANTIATE_TEST_SUITE_P(
    Cases, LookupCases,
    ::testing::Values(
        LookupCase{"ARCodeOfTheDepartment", [](auto &) {},
                   [] {
                       // Without an item row, the code comes from the department. Blanks around
                       // every argument are trimmed, the department code follows the hyphen, and
                       // the last digit follows the third argument: "1" gives 1131-LB and "2"
                       // gives 1132-LB.
                       EXPECT_EQ(Get_ARCode(QStringLiteral(" 0101 "), QStringLiteral(" LB "), QStringLiteral(" 1 ")), QStringLiteral("1131-LB"));
                       EXPECT_EQ(Get_ARCode(QStringLiteral("0101"), QStringLiteral("LB"), QStringLiteral("2")), QStringLiteral("1132-LB"));
                   }},
        LookupCase{"ARCodeOfTheItemWins",
                   [](auto &r) { r.arCode(QStringLiteral("LB"), QStringLiteral("0101"), QStringLiteral("1"), QStringLiteral("1140-CBC")); },
                   [] {
                       // A row for LB, item 0101, kind 1 overrides the department code for that
                       // item only; item 0102 still gets 1131-LB.
                       EXPECT_EQ(Get_ARCode(QStringLiteral("0101"), QStringLiteral("LB"), QStringLiteral("1")), QStringLiteral("1140-CBC"));
                       EXPECT_EQ(Get_ARCode(QStringLiteral("0102"), QStringLiteral("LB"), QStringLiteral("1")), QStringLiteral("1131-LB"));
                   }},
        LookupCase{"ARCodeAbsentOrNull",
                   [](auto &r) { r.arCode(QStringLiteral("ZZ"), QVariant(), QStringLiteral("1"), QVariant()); },
                   [] {
                       // Unlike LB, department QQ has no code to fall back on. A ZZ row whose item
                       // and code are both null answers no row as well.
                       EXPECT_EQ(Get_ARCode(QStringLiteral("0101"), QStringLiteral("QQ"), QStringLiteral("1")), none);
                       EXPECT_EQ(Get_ARCode(QStringLiteral("0101"), QStringLiteral("ZZ"), QStringLiteral("1")), none);
                   }},
        LookupCase{"RoomClass",
                   [](auto &) {},
                   [] {
                       // These rooms come from the test database: room 201 is class A, and ICU-01,
                       // once trimmed, is D.
                       EXPECT_EQ(Get_RoomClassification(QStringLiteral("201")), QStringLiteral("A"));
                       EXPECT_EQ(Get_RoomClassification(QStringLiteral("  ICU-01 ")), QStringLiteral("D"));
                       EXPECT_EQ(Get_RoomClassification(QStringLiteral("999")), none);
                   }},
        LookupCase{"PatientTypeOfAnOrdinaryAdmission",
                   [](auto &) {},
                   [] {
                       // An "I" admission takes its room's class, so ICU-01 gives D. An exact "O"
                       // gives A whatever the room.
                       EXPECT_EQ(Get_PatientType(QStringLiteral("260001"), QStringLiteral("I"), QStringLiteral("ICU-01")), QStringLiteral("D"));
                       EXPECT_EQ(Get_PatientType(QStringLiteral("260005B"), QStringLiteral("O"), QStringLiteral("ICU-01")), QStringLiteral("A"));
                       // "O" is compared exactly: another spelling asks the room
                       EXPECT_EQ(Get_PatientType(QStringLiteral("260005B"), QStringLiteral("o"), QStringLiteral("202")), QStringLiteral("B"));
                       EXPECT_EQ(Get_PatientType(QStringLiteral("260005B"), QStringLiteral("O "), QStringLiteral("202")), QStringLiteral("B"));
                       // An unknown room gives no class, so the patient type is none too.
                       EXPECT_EQ(Get_PatientType(QStringLiteral("260001"), QStringLiteral("I"), QStringLiteral("999")), none);
                       // An admission number the database lacks answers A even in ICU-01, where
                       // 260001 answers D.
                       EXPECT_EQ(Get_PatientType(QStringLiteral("999999"), QStringLiteral("I"), QStringLiteral("ICU-01")), QStringLiteral("A"));
                   }},
        LookupCase{"PatientTypeOfTheSpecialClasses",
                   [](auto &r) {
                       // Special classes 9 and 1 give F whatever the type or room. Class 2 and a
                       // null class fall back to the room, so 202 gives B.
                       r.specialClass(QStringLiteral("260001"), 9);
                       r.specialClass(QStringLiteral("260002"), 1);
                       r.specialClass(QStringLiteral("260003"), 2);
                       r.specialClass(QStringLiteral("260004"), QVariant());
                   },
                   [] {
                       EXPECT_EQ(Get_PatientType(QStringLiteral("260001"), QStringLiteral("I"), QStringLiteral("ICU-01")), QStringLiteral("F"));
                       // Blanks around the admission number are trimmed before the special-class
                       // lookup.
                       EXPECT_EQ(Get_PatientType(QStringLiteral(" 260002 "), QStringLiteral("I"), QStringLiteral("201")), QStringLiteral("F"));
                       EXPECT_EQ(Get_PatientType(QStringLiteral("260003"), QStringLiteral("O"), QStringLiteral("202")), QStringLiteral("B"));
                       EXPECT_EQ(Get_PatientType(QStringLiteral("260004"), QStringLiteral("O"), QStringLiteral("202")), QStringLiteral("B"));
                   }},
        LookupCase{"OutPatientClass",
                   [](auto &r) { r.outPatientClass(QStringLiteral("260005B"), QStringLiteral("C")); },
                   [] {
                       // The admission number is trimmed; an admission without a classification
                       // row gives none.
                       EXPECT_EQ(Get_OPDClassification(QStringLiteral(" 260005B ")), QStringLiteral("C"));
                       EXPECT_EQ(Get_OPDClassification(QStringLiteral("260001")), none);
                   }},
        LookupCase{"DoctorsRate",
                   [](auto &r) {
                       // A rate of 750.5 comes back as 7,505,000 money units, four decimal places.
                       // A null rate, like a class without a row, gives the default Money.
                       r.doctorRate(QStringLiteral("D0900"), QStringLiteral("B"), 750.5);
                       r.doctorRate(QStringLiteral("D0900"), QStringLiteral("C"), QVariant());
                   },
                   [] {
                       EXPECT_EQ(Get_DoctorsRate(QStringLiteral(" D0900 "), QStringLiteral(" B ")), Money::fromUnits(7505000));
                       EXPECT_EQ(Get_DoctorsRate(QStringLiteral("D0900"), QStringLiteral("A")), Money());
                       EXPECT_EQ(Get_DoctorsRate(QStringLiteral("D0900"), QStringLiteral("C")), Money());
                   }},
        LookupCase{"DoctorsFeeList",
                   [](auto &r) {
                       // Only a row with a nonzero fee and a flag of 1 counts. A 0 flag, a zero
                       // fee, a null fee or a missing doctor each answer false, and the doctor ID
                       // is trimmed.
                       r.doctorBill(QStringLiteral("D0901"), QStringLiteral("Daily visit"), 1500, 1);
                       r.doctorBill(QStringLiteral("D0902"), QStringLiteral("Old rate"), 1500, 0);
                       r.doctorBill(QStringLiteral("D0903"), QStringLiteral("Free"), 0, 1);
                       r.doctorBill(QStringLiteral("D0904"), QStringLiteral("Unpriced"), QVariant(), 1);
                   },
                   [] {
                       EXPECT_TRUE(Check_DoctorBill(QStringLiteral(" D0901 ")));
                       for (const char *doctor : {"D0902", "D0903", "D0904", "D0999"})
                           EXPECT_FALSE(Check_DoctorBill(QLatin1String(doctor))) << doctor;
                   }}),
    [](const auto &info) { return std::string(info.param.name); });

// Every hostile text serves as a doctor, an item and an admission at once. Each lookup must find
// exactly the row stored under that text and nothing for the other arguments.
TEST_F(Lookups, HostileTextsAreBoundAndFindOnlyTheirOwnRows)
{
    const auto &texts = test::hostileTexts();
    // Each code holds as much of the text as its column keeps.
    const auto doctor = [](const QString &t) { return test::fitting(t, QStringLiteral("BUILD_FILE..tbCoDoctorRate.DoctorID")); };
    const auto item = [](const QString &t) { return test::fitting(t, QStringLiteral("BUILD_FILE..tbCoARCode.ItemID")); };
    const auto admission = [](const QString &t) { return test::fitting(t, QStringLiteral("PATIENT_DATA..tbOPDClassification.IDNum")); };
    // Text i gets rate 100+i and code AR-i, so a lookup that matched another text's row would show
    // a wrong number.
    for (size_t i = 0; i < texts.size(); ++i) {
        rows.doctorRate(doctor(texts[i].text), QStringLiteral("B"), 100.0 + static_cast<double>(i));
        rows.doctorBill(doctor(texts[i].text), QStringLiteral("Visit"), 500, 1);
        rows.arCode(QStringLiteral("LB"), item(texts[i].text), QStringLiteral("1"), QStringLiteral("AR-%1").arg(i));
        rows.outPatientClass(admission(texts[i].text), QStringLiteral("C"));
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString &t = texts[i].text;
        SCOPED_TRACE(texts[i].name);
        // 100+i whole units times Money::Scale equals the stored rate of 100+i.
        EXPECT_EQ(Get_DoctorsRate(doctor(t), QStringLiteral("B")), Money::fromUnits(static_cast<std::int64_t>(100 + i) * Money::Scale));
        EXPECT_TRUE(Check_DoctorBill(doctor(t)));
        EXPECT_EQ(Get_ARCode(item(t), QStringLiteral("LB"), QStringLiteral("1")), QStringLiteral("AR-%1").arg(i));
        EXPECT_EQ(Get_OPDClassification(admission(t)), QStringLiteral("C"));
        // as every other argument: no row
        EXPECT_EQ(Get_ARCode(QStringLiteral("0101"), t, t), none);
        EXPECT_EQ(Get_RoomClassification(t), none);
        // An unknown admission gives patient type A, as 999999 does above, instead of none.
        EXPECT_EQ(Get_PatientType(t, t, t), QStringLiteral("A"));
        EXPECT_EQ(Get_DoctorsRate(QStringLiteral("D0001"), t), Money());
    }
    // The seeded room 201 still answers A after all the texts, so none of them changed the
    // existing rows.
    EXPECT_EQ(Get_RoomClassification(QStringLiteral("201")), QStringLiteral("A"));
    EXPECT_TRUE(messages.shown().empty());
}

// breakIt is SQL run before call, to take away the table that the lookup reads.
struct FailureCase {
    const char *name;
    const char *breakIt;
    std::function<void()> call;
};
void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class FailingLookups : public Lookups, public ::testing::WithParamInterface<FailureCase> {};

// Dropping the table must surface as Error; an empty answer here would pass for "no row".
TEST_P(FailingLookups, RaiseTheDatabaseErrorInsteadOfAnsweringNoRow)
{
    db.connection().execute(QLatin1String(GetParam().breakIt));
    EXPECT_THROW(GetParam().call(), Error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingLookups,
    ::testing::Values(
        FailureCase{"ARCode", "DROP TABLE BUILD_FILE..tbCoARCode",
                    [] { Get_ARCode(QStringLiteral("0101"), QStringLiteral("LB"), QStringLiteral("1")); }},
        FailureCase{"RoomClass", "DROP TABLE BUILD_FILE..tbCoRoom", [] { Get_RoomClassification(QStringLiteral("201")); }},
        FailureCase{"PatientType", "DROP TABLE PATIENT_DATA..tbPatientSpecial",
                    [] { Get_PatientType(QStringLiteral("260001"), QStringLiteral("I"), QStringLiteral("ICU-01")); }},
        FailureCase{"OutPatientClass", "DROP TABLE PATIENT_DATA..tbOPDClassification",
                    [] { Get_OPDClassification(QStringLiteral("260005B")); }},
        FailureCase{"DoctorsRate", "DROP TABLE BUILD_FILE..tbCoDoctorRate",
                    [] { Get_DoctorsRate(QStringLiteral("D0001"), QStringLiteral("A")); }},
        FailureCase{"DoctorsFeeList", "DROP TABLE BUILD_FILE..tbCoDoctorBill", [] { Check_DoctorBill(QStringLiteral("D0001")); }},
        FailureCase{"OtherInfo", "DROP TABLE BUILD_FILE..tbCoAdmPackage", [] { Get_OtherInfo(); }}),
    [](const auto &info) { return std::string(info.param.name); });

// Fixture with frmFinal loaded and chart 260002 open, for the caption and globals that
// Get_OtherInfo writes.
class OtherInfo : public Lookups {
protected:
    void SetUp() override
    {
        Lookups::SetUp();
        // The station name appears in the plain caption.
        strStationName = QStringLiteral("Medical Ward - 2nd Floor");
        frmFinal::instance().Load();
        chartOf(QStringLiteral("260002"));
    }
    // The chart open is of that admission number, as the header shows.
    static void chartOf(const QString &idNum)
    {
        frmFinal::instance().txtId->setText(idNum);
        setLoadedChart(test::chartAsLoaded(idNum, QStringLiteral("1000002"), QStringLiteral("Reyes, Maria Lopez")));
    }
    static QString caption() { return frmFinal::instance().Caption(); }
    // The caption without any package or VIP mark.
    const QString plain = QStringLiteral("Nursing Services ( Medical Ward - 2nd Floor )");
};

TEST_F(OtherInfo, CaptionsTheMainWindowWithThePackageAndTheVipMark)
{
    // The arguments are the transplant code 1, the dialysis code 2, package PKG02 and a VIP flag
    // of 1. The caption is plain, 40 blanks, the package name, 10 blanks and the VIP mark.
    rows.admissionExtras(QStringLiteral("260002"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("PKG02"), 1);
    Get_OtherInfo();
    const QString expected = plain + QString(40, u' ') + QStringLiteral(" Executive Package Type : Executive Check-up Package")
        + QString(10, u' ') + QStringLiteral("( Patient is Tag As VIP PATIENT )");
    EXPECT_EQ(caption(), expected);
    // A second call gives the same caption, so the caption is rebuilt from plain each time rather
    // than appended to.
    Get_OtherInfo();
    EXPECT_EQ(caption(), expected);
    // The codes are kept as read, and each code sets its own text: transplant 1 is Transplant,
    // dialysis 2 is Post-Dialysis.
    EXPECT_EQ(strTransplantID, QStringLiteral("1"));
    EXPECT_EQ(strTransplantText, QStringLiteral("Transplant"));
    EXPECT_EQ(strDialysisID, QStringLiteral("2"));
    EXPECT_EQ(strDialysisText, QStringLiteral("Post-Dialysis"));
}

TEST_F(OtherInfo, ReadsNullCodesAsZeroAndKeepsTheTextOfAnUnknownCode)
{
    // A null transplant code reads as 0, giving Non_Transplant, and dialysis 1 gives Pre-Dialysis.
    // No package and a null VIP flag leave the caption plain.
    rows.admissionExtras(QStringLiteral("260002"), QVariant(), QStringLiteral("1"), QVariant(), QVariant());
    Get_OtherInfo();
    EXPECT_EQ(caption(), plain);
    EXPECT_EQ(strTransplantText, QStringLiteral("Non_Transplant"));
    EXPECT_EQ(strDialysisText, QStringLiteral("Pre-Dialysis"));

    // Unknown codes 7 and 8 are stored as IDs, but the texts from the previous call stay. A VIP
    // flag of 0 adds no mark.
    rows.admissionExtras(QStringLiteral("260002"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("PKG99"), 0);
    Get_OtherInfo();
    EXPECT_EQ(caption(), plain); // a package that the catalogue lacks names nothing
    EXPECT_EQ(strTransplantID, QStringLiteral("7"));
    EXPECT_EQ(strTransplantText, QStringLiteral("Non_Transplant"));
    EXPECT_EQ(strDialysisText, QStringLiteral("Pre-Dialysis"));
}

TEST_F(OtherInfo, AnAdmissionWithoutARowChangesNothing)
{
    // Sets the caption and globals that every following call must leave as they are.
    rows.admissionExtras(QStringLiteral("260002"), QStringLiteral("1"), QStringLiteral("1"), QVariant(), 1);
    Get_OtherInfo();
    const QString before = caption();
    // The leading blank in " 260002" is not trimmed here, so it finds no row, unlike the trimmed
    // lookups above.
    for (const QString &idNum : {QStringLiteral("999999"), QStringLiteral(" 260002")}) {
        chartOf(idNum);
        Get_OtherInfo();
        EXPECT_EQ(caption(), before);
    }
    for (const test::HostileText &t : test::hostileTexts()) {
        chartOf(t.text);
        Get_OtherInfo();
        EXPECT_EQ(caption(), before) << t.name;
    }
    // The globals still hold the first call's values after every chart without a row.
    EXPECT_EQ(strTransplantID, QStringLiteral("1"));
    EXPECT_EQ(strDialysisText, QStringLiteral("Pre-Dialysis"));
}

} // namespace
} // namespace caretide
