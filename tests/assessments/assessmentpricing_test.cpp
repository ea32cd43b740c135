/*
 * Tests the clinical assessment's pricing helpers against the test hospital's database: which rate
 * class and rate a line takes, package rates by class, how the quantity, portable, oxygen and STAT
 * steps set a line's amount, and when a typed unit price or amount is taken. The fixture writes
 * hospital settings by SQL and reloads them, so each case sets what it prices by before it calls a
 * helper. Lines are pricing::Line values indexed by column constants and holding text, so every
 * expectation also checks formatting, such as dropped trailing zeros and a leading blank.
 */
#include "assessments/AssessmentPricing.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/TermDialog.h"
#include "start/HospitalInfo.h"
#include "start/StationDialogs.h"

namespace caretide {
namespace {

using namespace pricing;

// The clinical assessment's pricing rules on the test hospital signed on at MED2; each case writes the
// settings it prices by.
class AssessmentPricing : public test::StationDialogs {
protected:
    // Runs a statement on the fixture's connection with its values bound in order; any result is
    // discarded.
    void sql(const QString &statement, const QVariantList &values = {}) { db.connection().execute(statement, values); }
    void settings(const QString &assignments)
    {
        // The assignments follow SET with no WHERE, so every row of tbHospitalInfo gets them; the
        // reload right after is what lets the next helper call see the new values.
        sql(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ") + assignments);
        Reload_HospitalInfo();
    }

    // The item is always "ITEM" since no helper here looks it up; the amount defaults to empty, so
    // a case sees exactly the amount a helper writes.
    static Line line(const QString &department, const QString &quantity, const QString &price, const QString &amount = QString())
    {
        Line l;
        l[DeptCol] = department;
        l[ItemCol] = QStringLiteral("ITEM");
        l[QuantityCol] = quantity;
        l[PriceCol] = price;
        l[AmountCol] = amount;
        return l;
    }
};

TEST_F(AssessmentPricing, TheRateClassFollowsTheSettingOrTheAccommodation)
{
    // Room 201 gets class C so that pricing by accommodation has a class to read for the
    // in-patient cases.
    sql(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = 'C' WHERE RoomID = '201'"));
    // Only rates A, C and H are set; the case with a lower-case "c" expects no rate, so the class
    // is matched as written.
    TermFind::RatesAtoH rates;
    rates.RateA = Money::fromDouble(100);
    rates.RateC = Money::fromDouble(300);
    rates.RateH = Money::fromDouble(800);
    MedData::InventRecord invent;
    // The in- and out-patient prices differ so the result shows which one inventoryPrice picks: 15
    // when the class is fixed (setting 0), 12.5 when it follows the accommodation (setting 1).
    invent.SellingPriceIn = Money::fromDouble(12.5);
    invent.SellingPriceOut = Money::fromDouble(15);
    struct Case {
        const char *name;
        const char *settings;
        const char *idNum;
        const char *rateClass;
        const char *rate; // "" when none is written
        const char *inventory;
    };
    // Each settings text begins with the by-accommodation flag and also sets the fixed class; with
    // the flag at 1 the fixed 'H' is ignored, and the out-patient ID gets A while the in-patient
    // one gets the room's C.
    const Case cases[] = {
        {"fixed class A, in-patient in class C", "0, RateForClinicalAssessment = 'A'", "260002", "A", "100", "15"},
        {"fixed class H", "0, RateForClinicalAssessment = 'H'", "260002", "H", "800", "15"},
        {"fixed lower-case class: no rate", "0, RateForClinicalAssessment = 'c'", "260002", "c", "", "15"},
        {"by accommodation, out-patient", "1, RateForClinicalAssessment = 'H'", "260002B", "A", "100", "12.5"},
        {"by accommodation, in-patient in class C", "1, RateForClinicalAssessment = 'H'", "260002", "C", "300", "12.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings(QStringLiteral("IsRateforClinicalAssessmentByAccomodation = ") + QLatin1String(c.settings));
        const QString rateClass = assessment::clinicalRateClass(QLatin1String(c.idNum), QStringLiteral("201"));
        EXPECT_EQ(rateClass, QLatin1String(c.rateClass));
        const std::optional<Money> rate = assessment::classRate(rates, rateClass);
        // A missing rate is compared as the empty string.
        EXPECT_EQ(rate ? text(*rate) : QString(), QLatin1String(c.rate));
        EXPECT_EQ(text(assessment::inventoryPrice(invent)), QLatin1String(c.inventory));
    }
    settings(QStringLiteral("IsRateforClinicalAssessmentByAccomodation = 1"));
    // By accommodation, a room that is not in tbCoRoom yields an empty class.
    EXPECT_EQ(assessment::clinicalRateClass(QStringLiteral("260002"), QStringLiteral("NO-SUCH-ROOM")), QString())
        << "a room without a class prices nothing";
}

TEST_F(AssessmentPricing, PackageRatesByRoomClassWithTheSignsPlace)
{
    // RateC 0, RateD NULL and a negative RateE test three kinds of value besides a plain positive
    // rate.
    sql(QStringLiteral("INSERT INTO INVENTORY..tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE) "
                       "VALUES ('2101P', 'IV START KIT', 250, 300.5, 0, NULL, -5)"));
    struct Case {
        const char *package;
        const char *rateClass;
        const char *rate;
    };
    // Results keep a blank in front of a non-negative rate (" 250", " 0") but not in front of -5.
    // A NULL rate, a class without a column (F), an empty class and an unknown package all give
    // "". Blanks around the package and the class are ignored, as the " 2101P " / " B " case still
    // gets 300.5.
    const Case cases[] = {
        {"2101P", "A", " 250"}, {" 2101P ", " B ", " 300.5"}, {"2101P", "C", " 0"}, {"2101P", "D", ""},
        {"2101P", "E", "-5"},   {"2101P", "F", ""},           {"2101P", "", ""},   {"9999P", "A", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.package) + " class " + c.rateClass);
        EXPECT_EQ(Get_PackageRate(QLatin1String(c.package), QLatin1String(c.rateClass)), QLatin1String(c.rate));
    }
}

TEST_F(AssessmentPricing, LookupQuantityPortableOxygenAndStat)
{
    // Found: one unit; the portable machine adds 100 to the price before the amount.
    Line l = line(QStringLiteral("XR"), QStringLiteral("1"), text(assessment::portablePrice(money(QStringLiteral("500")))));
    // The amount is quantity 1 × 600, the portable price of 500 plus 100.
    assessment::lookupAmount(l);
    EXPECT_EQ(l[PriceCol], QStringLiteral("600"));
    EXPECT_EQ(l[AmountCol], QStringLiteral("600"));
    // The quantity typed is stored as typed and priced by its leading number; amounts to centavos.
    l = line(QStringLiteral("LB"), QStringLiteral("1"), QStringLiteral("33.3333"));
    // Worked: 1.5 × 33.3333 = 49.99995, kept to centavos as 50; the next step's 3 × 33.3333 =
    // 99.9999 gives 100.
    assessment::commitQuantity(l, QStringLiteral("1.5"));
    EXPECT_EQ(l[QuantityCol], QStringLiteral("1.5"));
    EXPECT_EQ(l[AmountCol], QStringLiteral("50"));
    assessment::commitQuantity(l, QStringLiteral("3"));
    EXPECT_EQ(l[AmountCol], QStringLiteral("100"));

    struct Case {
        const char *name;
        const char *department;
        int psi;          // below 0: not an oxygen line
        bool isstat;
        int answer;
        const char *amount;
        const char *holiday;
    };
    const Case cases[] = {
        {"no STAT", "NS", -1, false, vbYes, "200", ""},
        {"STAT No", "NS", -1, true, vbNo, "200", "N"},
        {"STAT Yes: 10 percent on top, price kept", "NS", -1, true, vbYes, "220", "Y"},
        {"oxygen 50 PSI: one unit", "OX", 50, false, vbYes, "80", ""},
        {"oxygen 250 PSI: per hundred", "OX", 250, false, vbYes, "200", ""},
        {"oxygen 250 PSI, STAT No keeps the oxygen amount", "OX", 250, true, vbNo, "200", "N"},
        {"oxygen 250 PSI, STAT Yes adds to it", "OX", 250, true, vbYes, "220", "Y"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The STAT prompt depends on isstat; CashStatRate 10 makes a Yes add 10 percent, so 200
        // becomes 220 on the NS line and on the 250 PSI oxygen line alike.
        settings(QStringLiteral("isstat = %1, CashStatRate = 10").arg(c.isstat ? 1 : 0));
        // strStatHoliday is global and holds the last answer; clearing it keeps one case's Y or N
        // out of the next.
        strStatHoliday.clear();
        messages.clear();
        if (c.isstat)
            messages.answer(c.answer);
        if (c.psi >= 0) {
            // Worked: at price 80, 50 PSI is charged as one unit (80) and 250 PSI as 250 / 100 ×
            // 80 = 200.
            l = line(QLatin1String(c.department), QStringLiteral(" %1").arg(c.psi), QStringLiteral("80"));
            assessment::oxygenAmount(l, c.psi);
        } else {
            l = line(QLatin1String(c.department), QStringLiteral("1"), QStringLiteral("100"));
            assessment::commitQuantity(l, QStringLiteral("2"));
        }
        assessment::statStep(l);
        EXPECT_EQ(l[AmountCol], QLatin1String(c.amount));
        EXPECT_EQ(strStatHoliday, QLatin1String(c.holiday));
        // The question is asked only with isstat on, once per line, under the title Confirmation.
        EXPECT_EQ(messages.prompts(), c.isstat ? QStringList{QStringLiteral("Is it Stat/Holiday?")} : QStringList());
        if (c.isstat) {
            EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Confirmation"));
        }
    }
}

TEST_F(AssessmentPricing, EditedUnitPricesAndAmounts)
{
    // Set once for all cases; the holiday "Y" case relies on the 10 percent.
    settings(QStringLiteral("CashStatRate = 10"));
    struct Case {
        const char *name;
        const char *column; // "price" or "amount"
        const char *price;
        const char *quantity;
        const char *holiday;
        const char *typed;
        bool taken;
        const char *newPrice;
        const char *newAmount;
        const char *box;
        const char *message;
    };
    // The box is an in/out argument. A refused amount below quantity × price is reset to the
    // current amount (200), while other refusals leave what was typed. After a STAT Yes a typed
    // price is taken but not put into the line, whose amount becomes 2 × 100 + 10% = 220. On a
    // line at price 0 an amount sets the price, 100 / 4 = 25; an amount of 12.345 is stored as
    // 12.35.
    const Case cases[] = {
        {"price 0 refused", "price", "100", "2", "", "0", false, "100", "200", "0", "Unit Price should be greater than Zero!"},
        {"price taken", "price", "100", "2", "N", "120", true, "120", "240", "120", ""},
        {"after STAT Yes the price stays", "price", "100", "2", "Y", "120", true, "100", "220", "120", ""},
        {"amount below quantity x price", "amount", "100", "2", "", "150", false, "100", "200", "200",
         "Total Amount should be greater than or equal to QTY * Unit Price!"},
        {"amount above it, price stays", "amount", "100", "2", "", "250", true, "100", "250", "250", ""},
        {"amount of a line at price 0 sets the price", "amount", "0", "4", "", "100", true, "25", "100", "100", ""},
        {"amount to centavos", "amount", "10", "1", "", "12.345", true, "10", "12.35", "12.345", ""},
        {"amount 0 refused", "amount", "100", "2", "", "0", false, "100", "200", "0", "Amount should be greater than Zero!"},
        {"price 0 and no quantity", "amount", "0", "0", "", "100", false, "0", "200", "100", "Quantity should be greater than Zero!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        strStatHoliday = QLatin1String(c.holiday);
        messages.clear();
        Line l = line(QStringLiteral("NS"), QLatin1String(c.quantity), QLatin1String(c.price), QStringLiteral("200"));
        QString box = QLatin1String(c.typed);
        // The case's column picks the rule; both return whether the typed value was taken.
        const bool taken = QLatin1String(c.column) == QLatin1String("price") ? assessment::unitPriceRule(l, box)
                                                                              : assessment::amountRule(l, box);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(l[PriceCol], QLatin1String(c.newPrice));
        EXPECT_EQ(l[AmountCol], QLatin1String(c.newAmount));
        EXPECT_EQ(box, QLatin1String(c.box));
        // An empty message means no prompt at all.
        EXPECT_EQ(messages.prompts(), *c.message ? QStringList{QLatin1String(c.message)} : QStringList());
    }
}

} // namespace
} // namespace caretide
