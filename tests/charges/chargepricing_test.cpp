/*
 * Tests the charge window's pricing helpers against the test database: decimal money text, the
 * rate a service takes, the doctor's fee lookup, the unit-price and amount edit rules, and the
 * STAT and oxygen steps. Each case writes hospital settings or build-table rows through the
 * fixture's connection and then calls one helper. Lines come from line(), and each rule's effect
 * is read back from three places: the line's columns, the edited box text, and the prompts the
 * dialogs fixture recorded. The settings rows persist within a test, so later cases of a loop see
 * what earlier ones wrote unless they overwrite it.
 */
#include "charges/ChargePricing.h"
#include "charges/frmDoctorsFee.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/TermDialog.h"
#include "platform/Error.h"
#include "start/StationDialogs.h"
#include "start/Validation.h"

#include <QLocale>

namespace caretide {
namespace {

using namespace pricing;
using forms::Form;

// The pricing rules on the test hospital signed on at MED2; each case writes the settings it prices by.
class ChargePricing : public test::StationDialogs {
protected:
    // The caller's text is appended verbatim after SET, with no WHERE, so every hospital info row
    // takes the values; it must be a valid comma-separated assignment list.
    void settings(const QString &assignments)
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ") + assignments);
    }

    static Line line(const QString &department, const QString &quantity, const QString &price, const QString &listPrice,
                     const QString &amount = QString())
    {
        // The item is always ITEM and the amount defaults to an empty string, which lets the
        // amount rule cases see whether the rule filled it; columns not assigned keep what a
        // default Line holds.
        Line l;
        l[DeptCol] = department;
        l[ItemCol] = QStringLiteral("ITEM");
        l[QuantityCol] = quantity;
        l[PriceCol] = price;
        l[AmountCol] = amount;
        l[ListPriceCol] = listPrice;
        return l;
    }
};

TEST_F(ChargePricing, AmountsAreExactDecimalsWrittenWithAPointWhateverTheLocale)
{
    // Kept so the process-wide default locale can be put back after the cases, since setDefault
    // also affects every later test in the run.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // "," is its decimal point
    struct Case {
        const char *name;
        Money amount;
        const char *text;
    };
    // markedUp(100, 1, 20) is 100 x 1 x 1.20 = 120, with quantity 2 it is 240, and surcharged(100,
    // 2, 10) is 100 x 2 x 1.10 = 220.
    const Money hundred = money(QStringLiteral("100"));
    // lineAmount rounds to centavos: 3 x 33.333 = 99.999 gives 100 and 12.345 gives 12.35, while
    // money() alone keeps 33.333. Text drops trailing zeros, and money() reads only the leading
    // number after blanks, or 0 when there is none.
    const Case cases[] = {
        {"list cost found, markup 20", markedUp(hundred, 1, 20), "120"},
        {"list cost, quantity 2, markup 20", markedUp(hundred, 2, 20), "240"},
        {"STAT 10 percent, quantity 2", surcharged(hundred, 2, 10), "220"},
        {"no STAT, quantity 2", lineAmount(hundred, 2), "200"},
        {"3 x 33.333 to centavos", lineAmount(money(QStringLiteral("33.333")), 3), "100"},
        {"a price keeps four decimals", money(QStringLiteral("33.333")), "33.333"},
        {"centavos", lineAmount(money(QStringLiteral("12.345")), 1), "12.35"},
        {"leading number of a cell", money(QStringLiteral(" 45.5 PESOS")), "45.5"},
        {"no number", money(QStringLiteral("ABC")), "0"},
        {"250 PSI of oxygen at 5", lineAmount(money(QStringLiteral("5")), 250), "1250"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The expected texts use a point under a comma locale, so text() must not format through
        // the default locale.
        EXPECT_EQ(text(c.amount), QLatin1String(c.text));
    }
    QLocale::setDefault(before);
}

TEST_F(ChargePricing, ServicesArePricedByTheRateClassOrTheHmoRate)
{
    TermFind::RatesAtoH rates;
    // Rates A to H are 100 to 800, so an expected 300 means class C, 600 means RateF and 800 means
    // RateH.
    Money *columns[] = {&rates.RateA, &rates.RateB, &rates.RateC, &rates.RateD, &rates.RateE, &rates.RateF, &rates.RateG, &rates.RateH};
    for (int i = 0; i < 8; ++i)
        *columns[i] = Money::fromDouble(100.0 * (i + 1));
    // 260004's account is carried by HMO01; 260002 pays himself, in room 201 (class A).
    db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoCompany SET Class = 'P' WHERE CompanyID = 'HMO01'"));
    // Room 201 is made class C, which is why class-priced admissions there expect RateC = 300.
    db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = 'C' WHERE RoomID = '201'"));
    // Marks 260001 special; its case expects 600, which is RateF.
    db.connection().execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientSpecial (IDNum, isSpecial) VALUES ('260001', 9)"));
    struct Case {
        const char *name;
        const char *idNum;
        const char *inOut;
        const char *room;
        const char *client;
        std::optional<double> price;
    };
    // The HMO admission gets RateH only at client DXVE; elsewhere, or for a paying patient at
    // DXVE, the room's class applies. Out-patients and unknown admissions expect RateA, and a room
    // with no class gives no price at all.
    const Case cases[] = {
        {"HMO admission at the HMO-rate client", "260004", "I", "201", "DXVE", 800},
        {"HMO admission elsewhere: its class", "260004", "I", "201", "WUBRO", 300},
        {"paying patient at the HMO-rate client: its class", "260002", "I", "201", "DXVE", 300},
        {"special patient type", "260001", "I", "201", "", 600},
        {"ordinary out-patient", "260002", "O", "201", "", 100},
        {"unknown admission", "999999", "I", "201", "", 100},
        {"room without a class", "260002", "I", "NOSUCH", "", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Money> price =
            serviceRate(rates, QLatin1String(c.idNum), QLatin1String(c.inOut), QLatin1String(c.room), QLatin1String(c.client));
        // ASSERT ends the case when presence differs, so *price is only read when both sides hold
        // a value.
        ASSERT_EQ(price.has_value(), c.price.has_value());
        if (c.price) {
            EXPECT_EQ(*price, Money::fromDouble(*c.price));
        }
    }
}

TEST_F(ChargePricing, ADoctorsFeeComesFromTheRateTableOrHisFeeList)
{
    // Room 201 is class A here so that DX001's class A rate row, 750, applies.
    db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = 'A' WHERE RoomID = '201'"));
    db.connection().execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('DX001', 'A', 750)"));
    db.connection().execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctorBill (DoctorID, Description, Amount, Status) "
                                           "VALUES ('DX002', 'Professional Fee - Daily Visit', 1500, 1)"));

    EXPECT_EQ(doctorFee(QStringLiteral("DX001"), QStringLiteral("CRUZ, JOSE"), QStringLiteral("260002"), QStringLiteral("201"), true),
              Money::fromDouble(750));
    // DX003 has neither a rate row nor a fee list, and the expected result is a zero Money rather
    // than no value.
    EXPECT_EQ(doctorFee(QStringLiteral("DX003"), QStringLiteral("REYES, ANA"), QStringLiteral("260002"), QStringLiteral("201"), true),
              Money()) << "no rate: 0, which the zero-price test then refuses";
    // With the last argument false the case expects no value, even though DX001 has a rate row.
    EXPECT_EQ(doctorFee(QStringLiteral("DX001"), QStringLiteral("CRUZ, JOSE"), QStringLiteral("260002"), QStringLiteral("201"), false),
              std::nullopt) << "amounts hidden and no fee list: refused";

    // DX002 has no rate row but an active fee-list row, so the fee window is expected to open;
    // this one-shot driver double-clicks row 1, column 1 of its grid, choosing the 1500 fee.
    drivers.once(QStringLiteral("frmDoctorsFee"), [](Form &f) {
        test::doubleClickCell(*static_cast<frmDoctorsFee &>(f).mshFlexDoctorsFee, 1, 1);
    });
    EXPECT_EQ(doctorFee(QStringLiteral("DX002"), QStringLiteral("GARCIA, PEDRO"), QStringLiteral("260002"), QStringLiteral("201"), true),
              Money::fromDouble(1500));
}

TEST_F(ChargePricing, TheUnitPriceEditIsHeldToTheListPriceAndASupervisor)
{
    struct Case {
        const char *name;
        const char *settings;
        Line line;
        const char *typed;
        const char *supervisor; // nullptr: never asked
        bool accepted;
        const char *price;
        const char *amount;
        const char *approval;
        const char *box;
        const char *message;
        const char *stat = "";
    };
    // The base line is quantity 2 at 100 with list price 100 and amount 200, so an accepted 120
    // gives 2 x 120 = 240.
    const Line ns = line(QStringLiteral("NS"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("200"));
    // With no list price but a package price of 150, the package case shows the floor is then the
    // package price.
    Line package = ns;
    package[ListPriceCol].clear();
    package[PackagePriceCol] = QStringLiteral("150");
    package[PackageCol] = QStringLiteral("PKG01");
    const char *floorOn = "isAllowLowerUnitPrice = 1, IsAllowEditAmount = 1";
    // Below the floor, or when a supervisor refuses, the line and the box go back to 100 and 200.
    // With approval, the supervisor's ID lands in the approval column. After a Yes to STAT, the
    // amount is 100 x 2 x 1.10 = 220, or 120 x 2 x 1.10 = 264 when the floor lets the higher price
    // through; the box keeps the typed text.
    const Case cases[] = {
        {"below the floor", floorOn, ns, "80", nullptr, false, "100", "200", "", "100", "Unit Price should be greater >= 100"},
        {"above, supervisor accepts", floorOn, ns, "120", "9001", true, "120", "240", "9001", "120", ""},
        {"above, supervisor refuses", floorOn, ns, "120", "", false, "100", "200", "", "100", ""},
        {"no approval asked for", "isAllowLowerUnitPrice = 1, IsAllowEditAmount = 0", ns, "120", nullptr, true, "120", "240", "", "120", ""},
        {"no floor", "isAllowLowerUnitPrice = 0, IsAllowEditAmount = 0", ns, "80", nullptr, true, "80", "160", "", "80", ""},
        {"unchanged price", floorOn, ns, "100", nullptr, true, "100", "200", "", "100", ""},
        // After a Yes to STAT, without the floor, the typed price is not taken: the list price, surcharged.
        {"after STAT the typed price is not taken", "isAllowLowerUnitPrice = 0, IsAllowEditAmount = 0, CashStatRate = 10", ns, "120",
         nullptr, true, "100", "220", "", "120", "", "Y"},
        {"after STAT a lower typed price is not taken", "isAllowLowerUnitPrice = 0, IsAllowEditAmount = 0, CashStatRate = 10", ns, "80",
         nullptr, true, "100", "220", "", "80", "", "Y"},
        {"after STAT with the floor a higher price is taken, surcharged", "isAllowLowerUnitPrice = 1, IsAllowEditAmount = 0, CashStatRate = 10",
         ns, "120", nullptr, true, "120", "264", "", "120", "", "Y"},
        {"package line held to its package price", floorOn, package, "120", nullptr, false, "150", "300", "", "150",
         "Unit Price should be greater >= 150"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Only the named columns change, so CashStatRate = 10 from the STAT cases is still set
        // when the package case runs with stat empty.
        settings(QLatin1String(c.settings));
        // strStatHoliday is the global the rule reads; "Y" marks a Yes to the STAT question.
        strStatHoliday = QLatin1String(c.stat);
        messages.clear();
        Line l = c.line;
        QString box = QLatin1String(c.typed);
        bool asked = false;
        // The callback returns the supervisor's ID and records that it was asked. A null
        // supervisor asserts that it never ran, and an empty string is how a refusal is given.
        const bool accepted = unitPriceRule(l, box, false, [&] {
            asked = true;
            return QLatin1String(c.supervisor ? c.supervisor : "");
        });
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(asked, c.supervisor != nullptr);
        EXPECT_EQ(l[PriceCol], QLatin1String(c.price));
        EXPECT_EQ(l[AmountCol], QLatin1String(c.amount));
        EXPECT_EQ(l[ApprovalCol], QLatin1String(c.approval));
        EXPECT_EQ(box, QLatin1String(c.box));
        EXPECT_EQ(messages.prompts(), *c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
    }
}

TEST_F(ChargePricing, TheAmountEditMustCoverQuantityTimesPrice)
{
    struct Case {
        const char *name;
        const char *quantity;
        const char *price;
        const char *typed;
        bool accepted;
        const char *amount;
        const char *unitPrice;
        const char *box;
        const char *message;
    };
    // 3 x 33.333 rounds to 100, so 100 is accepted and the price becomes 100 / 3 = 33.3333 at four
    // decimals; 99.99 is refused and both amount and box reset to 100. A larger amount moves the
    // price, 250 / 2 = 125, and 10.005 is stored as 10.01 while the box keeps the typed text.
    // Zero, text and a missing quantity leave the amount empty, and with no price any positive
    // amount is taken and becomes the price.
    const Case cases[] = {
        {"the rounded minimum", "3", "33.333", "100", true, "100", "33.3333", "100", ""},
        {"below it", "3", "33.333", "99.99", false, "100", "33.333", "100", "Total Amount should be greater than or equal to QTY * Unit Price!"},
        {"more than the price: the price follows", "2", "100", "250", true, "250", "125", "250", ""},
        {"typed amount rounded to centavos", "1", "10", "10.005", true, "10.01", "10.01", "10.005", ""},
        {"zero", "1", "100", "0", false, "", "100", "0", "Amount should be greater than Zero!"},
        {"not a number", "1", "100", "ABC", false, "", "100", "ABC", "Amount should be greater than Zero!"},
        {"no quantity", "", "100", "300", false, "", "100", "300", "Quantity should be greater than Zero!"},
        {"no price: anything above zero", "1", "", "55", true, "55", "55", "55", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // No amount is passed, so the column starts empty and any value in it was written by
        // amountRule.
        Line l = line(QStringLiteral("NS"), QLatin1String(c.quantity), QLatin1String(c.price), QLatin1String(c.price));
        QString box = QLatin1String(c.typed);
        EXPECT_EQ(amountRule(l, box), c.accepted);
        EXPECT_EQ(l[AmountCol], QLatin1String(c.amount));
        EXPECT_EQ(l[PriceCol], QLatin1String(c.unitPrice));
        EXPECT_EQ(box, QLatin1String(c.box));
        EXPECT_EQ(messages.prompts(), *c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
    }
}

TEST_F(ChargePricing, StatAndOxygenRules)
{
    struct StatCase {
        const char *name;
        bool isstat;
        int answer;
        const char *amount;
        const char *holiday;
    };
    // Yes records Y and surcharges 2 x 100 by CashStatRate 10 to 220; No records N and keeps 200.
    // With isstat off, nothing is asked and strStatHoliday stays empty.
    const StatCase statCases[] = {
        {"Yes", true, vbYes, "220", "Y"},
        {"No", true, vbNo, "200", "N"},
        {"not asked", false, vbYes, "200", ""},
    };
    for (const StatCase &c : statCases) {
        SCOPED_TRACE(c.name);
        settings(QStringLiteral("isstat = %1, CashStatRate = 10").arg(c.isstat ? 1 : 0));
        // Cleared so each case starts without an earlier STAT answer.
        strStatHoliday.clear();
        messages.clear();
        // The queued answer is what the Yes/No question receives when statStep shows it.
        messages.answer(c.answer);
        Line l = line(QStringLiteral("NS"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("200"));
        statStep(l);
        EXPECT_EQ(l[AmountCol], QLatin1String(c.amount));
        // The surcharge changes only the amount; the unit price stays 100 even after a Yes.
        EXPECT_EQ(l[PriceCol], QStringLiteral("100"));
        EXPECT_EQ(strStatHoliday, QLatin1String(c.holiday));
        if (c.isstat) {
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].prompt, QStringLiteral("Is it Stat/Holiday?"));
            // Yes/No buttons with a question icon and No as the default button.
            EXPECT_EQ(messages.shown()[0].buttons, vbYesNo + vbQuestion + vbDefaultButton2);
        } else {
            EXPECT_TRUE(messages.shown().empty());
        }
    }

    struct OxygenCase {
        const char *name;
        int computation;
        int consumed;
        const char *quantity;
        const char *amount;
        const char *flag;
    };
    // With computation 1 the amount is 250 x 5 = 1250. With 0, nothing consumed charges one unit
    // (quantity 1, amount 5), 60 consumed still charges 5, and 250 charges 12.5, that is 250 / 100
    // x 5.
    const OxygenCase oxygenCases[] = {
        {"per PSI", 1, 250, "250", "1250", "1"},
        {"setting changed: nothing consumed", 0, 0, "1", "5", "0"},
        {"setting changed: under 100", 0, 60, "60", "5", "1"},
        {"setting changed: per hundred", 0, 250, "250", "12.5", "1"},
    };
    for (const OxygenCase &c : oxygenCases) {
        SCOPED_TRACE(c.name);
        settings(QStringLiteral("PSIOxygenComputationType = %1").arg(c.computation));
        Line l = line(QStringLiteral("OX"), QLatin1String(c.quantity), QStringLiteral("5"), QStringLiteral("5"));
        // The approval flag and the tank are preset so the case can see oxygenAmount clear them,
        // which it is expected to do only when consumed is below 1.
        l[ApprovalCol] = QStringLiteral("1");
        l[TankCol] = QStringLiteral("T-7");
        oxygenAmount(l, c.consumed);
        EXPECT_EQ(l[AmountCol], QLatin1String(c.amount));
        EXPECT_EQ(l[ApprovalCol], QLatin1String(c.flag));
        EXPECT_EQ(l[TankCol], c.consumed < 1 ? QString() : QStringLiteral("T-7"));
    }
}

TEST_F(ChargePricing, UnreadableSettingsStopTheRuleAndKeepWhatWasRead)
{
    settings(QStringLiteral("isstat = 1, IsShowAmount = 1"));
    // Reads the settings just written into HospitalInfo before the table is dropped.
    Load_HospitalInfo();
    db.connection().execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbHospitalInfo"));
    Line l = line(QStringLiteral("NS"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("200"));
    // statStep reads the settings again and is expected to throw before it asks anything or
    // touches the line.
    EXPECT_THROW(statStep(l), Error);
    EXPECT_EQ(l[AmountCol], QStringLiteral("200"));
    EXPECT_TRUE(messages.shown().empty()) << "no question asked on settings not read";
    // The struct still holds the values of the earlier successful load.
    EXPECT_TRUE(HospitalInfo.isstat);
    EXPECT_TRUE(HospitalInfo.IsShowAmount);
}

} // namespace
} // namespace caretide
