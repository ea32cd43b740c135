// The case-rate and code lookups: packages split into hospital and professional-fee shares, codes under
// several packages, missing rows, and failures reaching the caller.
#include "discharge/order/CaseRateLookups.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "support/TestDatabase.h"

#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

namespace caretide {
namespace {

// Each test starts signed on with five packages, X01 under two packages, two procedure case rates,
// two RVS units and a medActual row for 260001.
class CaseRates : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.signOn();
        hospitaldb::DischargeOrderBuilder build(db.connection());
        // The worked example, the same package at 100 percent, one of Nulls only, a 50-percent package
        // without percentages and one whose percentages have decimals.
        build.package({"T800", "WORKED EXAMPLE", 800, 200, 35, 15, 50, true});
        build.package({"T100", "FULL SECOND CASE RATE", 800, 200, 35, 15, 100, false});
        build.package({"TNUL", "NOTHING KNOWN", {}, {}, {}, {}, {}, false});
        build.package({"T50N", "HALF WITHOUT PERCENTAGES", 1000, 300, {}, {}, 50, true});
        build.package({"TFRA", "THIRDS", 1000, 300, 33.3333, 16.6667, 50, true});
        build.diagnosisCaseRate("X01", "T800", "Under the worked example");
        build.diagnosisCaseRate("X01", "T100", "Under the full package");
        build.procedureCaseRate("R001", "TFRA", "A PROCEDURE IN THIRDS");
        build.procedureCaseRate("R002", "GONE", "A PROCEDURE WHOSE PACKAGE IS GONE");
        build.rvsUnit("R001", "A PROCEDURE IN THIRDS", 3.5);
        build.rvsUnit("R003", "NO UNIT", {});
        build.medActual("260001", "T800");
    }
    // SharesOfAPackage sets a German default locale; restoring C here keeps the decimal comma out
    // of later tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    test::TestDatabase db;
};

struct ShareCase {
    const char *name;
    const char *packageId;
    // Which case rate is asked for: 1 for the first, 2 for the second, as CaseRateOrder::Second
    // below matches order 2.
    short order;
    const char *hci;
    const char *pf;
};

TEST_F(CaseRates, SharesOfAPackage)
{
    // A decimal comma on the workstation changes nothing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // By these expectations a first case rate of T800 gives 800 less 200, that is 600, to the
    // hospital and 200 as professional fee, while a second gives 35 and 15 percent of 800, that is
    // 280 and 120; empty text means no share, as for a missing package or the second rate of T50N.
    const ShareCase cases[] = {
        {"workedExampleFirst", "T800", 1, "600", "200"},
        {"workedExampleSecond", "T800", 2, "280", "120"},
        {"secondAtFullPercentageSplitsAsFirst", "T100", 2, "600", "200"},
        {"nullAmountsFirst", "TNUL", 1, "0", "0"},
        {"nullAmountsSecond", "TNUL", 2, "0", "0"},
        {"halfWithoutPercentagesFirst", "T50N", 1, "700", "300"},
        {"halfWithoutPercentagesSecondHasNoShare", "T50N", 2, "", ""},
        {"fractionsKeepTheirDigits", "TFRA", 2, "333.333", "166.667"},
        {"noSuchPackage", "NONE", 1, "", ""},
        {"emptyPackageId", "", 2, "", ""},
    };
    for (const ShareCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Get_PackageHCIAmount(QLatin1String(c.packageId), c.order), QLatin1String(c.hci));
        EXPECT_EQ(Get_PackagePFAmount(QLatin1String(c.packageId), c.order), QLatin1String(c.pf));
    }
    // The Money form of the same share is 280 whole units times Scale, matching the text 280
    // above.
    EXPECT_EQ(packageHCIShare("T800", CaseRateOrder::Second), Money::fromUnits(280 * Money::Scale));
}

TEST_F(CaseRates, TextLookupsAndChecks)
{
    // Lookups are wrapped in closures and paired by index with expected, so the two arrays must
    // keep the same length and order.
    const std::pair<const char *, std::function<QString()>> texts[] = {
        {"packageOfACodeUnderTwoIsTheLowest", [] { return Get_CaseRatePackageID("X01"); }},
        {"descriptionOfThatSameRow", [] { return Get_CaseRateDescription("X01"); }},
        {"packageOfACodeWithoutCaseRate", [] { return Get_CaseRatePackageID("A01.0"); }},
        {"packageNameOfTheEmptyId", [] { return Get_PackageName(""); }},
        {"packageName", [] { return Get_PackageName("T800"); }},
        {"icdDescription", [] { return Get_ICDDescription("A90"); }},
        {"icdDescriptionOfAnUnknownCode", [] { return Get_ICDDescription("ZZZ"); }},
        {"procedureDescription", [] { return Get_ProcedureDescription("R001"); }},
        {"rvsUnitWithDecimals", [] { return Get_RVSUnit("R001"); }},
        {"rvsUnitNull", [] { return Get_RVSUnit("R003"); }},
        {"procedurePackageId", [] { return Get_ProcedurePackageID("R001"); }},
        {"procedurePackageName", [] { return Get_ProcedurePackageName("R001"); }},
        {"procedurePackageNameOfAGonePackage", [] { return Get_ProcedurePackageName("R002"); }},
        {"procedurePackageNameOfAnUnknownCode", [] { return Get_ProcedurePackageName("R999"); }},
        {"hostileCode", [] { return Get_ICDDescription("A90' OR '1'='1"); }},
    };
    // X01 sits under T800 and T100, and the lower id, T100, comes back with the description of
    // that same row; an unknown code, the empty id, a gone package and a quoted code all give
    // empty text.
    const char *expected[] = {"T100", "Under the full package", "", "", "WORKED EXAMPLE", "Dengue fever", "", "A PROCEDURE IN THIRDS",
                              "3.5", "", "TFRA", "THIRDS", "", "", ""};
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i].first);
        EXPECT_EQ(texts[i].second(), QLatin1String(expected[i]));
    }

    // The quoted code is matched as a literal value, so it finds no row rather than widening the
    // match.
    EXPECT_TRUE(Check_ICDCode("A90"));
    EXPECT_FALSE(Check_ICDCode("A90' OR '1'='1"));
    // Only T800 allows a second case rate, and a package that does not exist gives false rather
    // than an error.
    EXPECT_TRUE(Check_AllowSecondCR("T800"));
    EXPECT_FALSE(Check_AllowSecondCR("T100"));
    EXPECT_FALSE(Check_AllowSecondCR("NONE"));
    EXPECT_TRUE(Check_MedActual("260001"));
    EXPECT_FALSE(Check_MedActual("260002"));
}

TEST_F(CaseRates, AFailingStatementReachesTheCaller)
{
    // With the package table gone, the lookups throw DbError instead of returning empty text, so
    // callers see the failure.
    db.connection().execute(QStringLiteral("DROP TABLE Medicare..tbmedpackage"));
    EXPECT_THROW(Get_PackageName("T800"), db::DbError);
    EXPECT_THROW(Get_PackageHCIAmount("T800", 1), db::DbError);
    EXPECT_THROW(Check_AllowSecondCR("T800"), db::DbError);
}

TEST(PlainAmount, WholeNumbersWithoutPointFractionsTrimmed)
{
    // The cases show that Money keeps four decimal places: 6000000 units print as 600 and 1 unit
    // as 0.0001, and trailing zeros are trimmed, so 125000 prints as 12.5.
    const std::pair<std::int64_t, const char *> cases[] = {
        {0, "0"}, {6000000, "600"}, {2666667, "266.6667"}, {125000, "12.5"}, {-125000, "-12.5"}, {1, "0.0001"}, {-1, "-0.0001"}};
    for (const auto &[units, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(plainAmount(Money::fromUnits(units)), QLatin1String(text));
    }
}

} // namespace
} // namespace caretide
