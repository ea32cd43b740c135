/*
 * Tests Check_UserRights, which decides from an employee's rights text in
 * STATION..tbNurseUserRights whether a code is held. The fixture signs on 1001 at MED2 and writes
 * rights rows through StationServicesBuilder on the same connection. The parameterized cases pin
 * the parsing of the text, and the other tests cover the fallback to the signed-on user, the demo
 * users, hostile employee codes and a failing read.
 */
#include "components/WardLogon/SignOn.h"
#include "hospitaldb/demo/StationServicesRows.h"
#include "platform/Error.h"
#include "platform/db/EmbeddedConnection.h"
#include "start/UserRights.h"
#include "start/modStart.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"
#include "support/SchemaWidths.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

class UserRights : public ::testing::Test {
protected:
    // Runs before each test; the signed-on 1001 is the user asked when no employee, or only
    // blanks, is passed.
    void SetUp() override { db.signOn(QStringLiteral("1001"), QStringLiteral("MED2")); }

    test::TestDatabase db;
    // Declared after db, so it is built after the database and writes into its connection.
    hospitaldb::StationServicesBuilder rows{db.connection()};
};

struct RightsCase {
    const char *name;
    QVariant rightsText; // null: a NULL text; "<none>": no row at all
    const char *code;
    bool held;
};
// Gives gtest the case name, so a failure report names the case instead of dumping bytes.
void PrintTo(const RightsCase &c, std::ostream *os) { *os << c.name; }

class RightsText : public UserRights, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(RightsText, DecidesWhetherTheUserHoldsTheRight)
{
    const RightsCase &c = GetParam();
    if (c.rightsText != QVariant(QStringLiteral("<none>")))
        rows.userRights(QStringLiteral("7001"), c.rightsText);
    // Employee 7001 is named explicitly, so the signed-on user's own rights never answer for it.
    EXPECT_EQ(Check_UserRights(QLatin1String(c.code), QStringLiteral("7001")), c.held);
}

// Worked example: "|1|4|16" holds the codes 1, 4 and 16 behind the bars; "14" matches no whole
// code and is refused. In "4|16" the text before the first bar is skipped, so 4 is not held but 16
// is. Blanks are trimmed on both the stored and the asked code. A lone bar, an empty text, NULL
// and a missing row hold nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightsText,
    ::testing::Values(RightsCase{"FirstOfThree", QStringLiteral("|1|4|16"), "1", true},
                      RightsCase{"MiddleOfThree", QStringLiteral("|1|4|16"), "4", true},
                      RightsCase{"LastOfThree", QStringLiteral("|1|4|16"), "16", true},
                      RightsCase{"NotHeld", QStringLiteral("|1|4|16"), "6", false},
                      RightsCase{"NoPrefixMatch", QStringLiteral("|1|4|16"), "14", false},
                      RightsCase{"BeforeTheFirstBarIsSkipped", QStringLiteral("4|16"), "4", false},
                      RightsCase{"AfterTheFirstBarCounts", QStringLiteral("4|16"), "16", true},
                      RightsCase{"BlanksAroundAStoredCode", QStringLiteral("| 4 |16"), "4", true},
                      RightsCase{"BlanksAroundTheAskedCode", QStringLiteral("|1|4|16"), " 4 ", true},
                      RightsCase{"OneBar", QStringLiteral("|"), "", false},
                      RightsCase{"EmptyText", QStringLiteral(""), "1", false},
                      RightsCase{"NullText", QVariant(), "1", false},
                      RightsCase{"NoRow", QStringLiteral("<none>"), "1", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UserRights, WithoutAnEmployeeTheSignedOnUserIsAsked)
{
    rows.userRights(QStringLiteral("1001"), QStringLiteral("|1"));
    // A second user with a different code, so the answer shows whose row was read.
    rows.userRights(QStringLiteral("2001"), QStringLiteral("|22"));
    EXPECT_TRUE(Check_UserRights(QStringLiteral("1")));
    // An employee of only blanks counts as none and falls back to the signed-on user.
    EXPECT_TRUE(Check_UserRights(QStringLiteral("1"), QStringLiteral("   ")));
    EXPECT_FALSE(Check_UserRights(QStringLiteral("22")));
    // the validated user's rights, not the signed-on user's
    EXPECT_TRUE(Check_UserRights(UserRightCode::CancelCharges, QStringLiteral(" 2001 ")));
    // 2001's row holds only "22", so any other code is refused for it.
    EXPECT_FALSE(Check_UserRights(UserRightCode::Request, QStringLiteral("2001")));
}

// Reads the rows the demo database ships with, not ones the test writes.
TEST_F(UserRights, TheDemoUsersHoldTheirRights)
{
    EXPECT_TRUE(Check_UserRights(UserRightCode::Request, QStringLiteral("1001")));
    EXPECT_TRUE(Check_UserRights(UserRightCode::Discharge, QStringLiteral("1002")));
    EXPECT_FALSE(Check_UserRights(UserRightCode::CancelCharges, QStringLiteral("1001")));
    for (const char *user : {"2001", "9001"}) {
        // On failure the message names both the user and the code.
        for (const QLatin1String code : {UserRightCode::Request, UserRightCode::SummaryIncomeReport, UserRightCode::CancelCharges})
            EXPECT_TRUE(Check_UserRights(code, QLatin1String(user))) << user << " " << code.data();
    }
}

// Each hostile text, cut to the column width, becomes an employee code that holds its own number.
// A lookup that mixed up codes or failed on a text would then answer wrongly.
TEST_F(UserRights, HostileEmployeeCodesAreLookedUpAsTheyAre)
{
    const auto &texts = test::hostileTexts();
    // Each code as long as the employee code's column keeps.
    const auto code = [](const QString &t) { return test::fitting(t, QStringLiteral("STATION..tbNurseUserRights.EmployeeID")); };
    for (size_t i = 0; i < texts.size(); ++i)
        rows.userRights(code(texts[i].text), QStringLiteral("|%1").arg(i + 1));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].name);
        EXPECT_TRUE(Check_UserRights(QString::number(i + 1), code(texts[i].text)));
        // Appending "x" must miss, so the code is compared whole and not as a prefix.
        EXPECT_FALSE(Check_UserRights(QString::number(i + 1), code(texts[i].text) + QStringLiteral("x")));
    }
    EXPECT_TRUE(Check_UserRights(QStringLiteral("1"), QStringLiteral("1001"))); // nothing else was touched
}

TEST_F(UserRights, AFailingReadIsRaisedNotTakenForNoRight)
{
    // Dropping the table makes the read fail; the check must throw Error rather than report the
    // right as not held.
    db.connection().execute(QStringLiteral("DROP TABLE STATION..tbNurseUserRights"));
    EXPECT_THROW(Check_UserRights(QStringLiteral("1")), Error);
}

} // namespace
} // namespace caretide
