// The drug component over the test hospital's inventory: the item search and its fields, generics, the
// stock card in both of its callers' forms, the credit-memo counter, and what was posted to an admission.
#include "components/MedData/MedItem.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "platform/Error.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/ServerClock.h"
#include "start/modStart.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"
#include "support/SchemaWidths.h"

#include <gtest/gtest.h>

namespace caretide::MedData {
namespace {

class DrugComponent : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Signs on first, so that sharedConnection() exists when MedItem connects by its string.
        db.signOn();
        ASSERT_TRUE(med.InitConnect(sharedConnection().connectionString()));
    }

    // Returns the first column of the first row. The values bind to the ? placeholders in order.
    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        return db.connection().execute(sql, values).value(0);
    }
    // Reads the stock on hand of one item at one location straight from the table, not through
    // MedItem, so the component's writes are checked independently.
    double stock(const char *location, const char *item)
    {
        return scalar(QStringLiteral("SELECT StockOnHand FROM INVENTORY..tbInvStock WHERE LocationID = ? AND ItemID = ?"),
                      {QLatin1String(location), QLatin1String(item)})
            .toDouble();
    }
    int lines() { return scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard")).toInt(); }
    // Returns the stock card line with the highest SequenceNumber, which is the line appended
    // last.
    db::Recordset lastLine()
    {
        return db.connection().execute(
            QStringLiteral("SELECT * FROM INVENTORY..tbInvStockCard WHERE SequenceNumber = (SELECT MAX(SequenceNumber) "
                           "FROM INVENTORY..tbInvStockCard)"));
    }

    test::TestDatabase db;
    MedItem med;
};

// ---- Finding an item ----

struct SearchCase {
    const char *name;
    const char *code;
    const char *location;
    bool found;
    // These are the expected DrugCode and StockOnHand after the search. A miss must leave them
    // empty and zero.
    const char *drugCode = "";
    double stock = 0;
    // This is the expected Status(), true for an item the master marks inactive.
    bool inactive = false;
};
// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const SearchCase &c, std::ostream *os) { *os << c.name; }

// Each case searches one code at one location. Codes and locations are trimmed and case-folded, a
// location must carry the item, and an empty location finds any item in the master with the stock
// shown for 100005 at 20.
const SearchCase searchCases[] = {
    {"AtItsLocation", "100001", "20", true, "100001", 500},
    {"TrimmedInAnyLetterCase", " 100010a ", " 20 ", true, "100010A", 120},
    {"NotCarriedAtThatLocation", "100001", "21", false},
    {"AtTheOtherLocationWithItsStock", "100005", "21", true, "100005", 15},
    {"TheSameItemInThePharmacy", "100005", "20", true, "100005", 40},
    {"InactiveIsFoundAndSaysSo", "100004", "20", true, "100004", 10, true},
    {"OutOfStockIsFound", "100002", "20", true, "100002", 0},
    {"UnknownCode", "999999", "", false},
    {"UnknownLocation", "100001", "99", false},
    {"EmptyCode", "  ", "20", false},
    {"AWildcardIsNoCode", "10000%", "", false},
    {"WithoutLocationThePharmacysStock", "100005", "", true, "100005", 40},
    {"WithoutLocationASupplyTheyDontCarry", "200001", "", true, "200001", 0},
    {"CarriedNowhereFoundWithoutLocation", "100009", "", true, "100009", 0},
    {"CarriedNowhereNotAtALocation", "100009", "20", false},
};

class ItemSearch : public DrugComponent, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ItemSearch, FindsTheItemWithItsStockThere)
{
    const SearchCase &c = GetParam();
    // The search result decides found. The checks below also apply to misses, whose fields must
    // all be cleared.
    ASSERT_EQ(med.Drug().SearchDrug(QLatin1String(c.code), QLatin1String(c.location)), c.found);
    EXPECT_EQ(med.Drug().DrugCode(), QLatin1String(c.drugCode));
    EXPECT_DOUBLE_EQ(med.Drug().Invent().StockOnHand, c.stock);
    EXPECT_EQ(med.Drug().Status(), c.inactive);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemSearch, ::testing::ValuesIn(searchCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DrugComponent, AFoundItemDescribesItselfAndAMissForgetsIt)
{
    DrugItem &drug = med.Drug();
    ASSERT_TRUE(drug.SearchDrug(QStringLiteral("100001"), QStringLiteral("20")));
    EXPECT_EQ(drug.DrugName(), QStringLiteral("FEBRINIL"));
    EXPECT_EQ(drug.Description(), QStringLiteral("500MG TABLET"));
    EXPECT_EQ(drug.GenericName(), QStringLiteral("PARACETAMOL"));
    EXPECT_EQ(drug.Invent().SellingPriceIn, Money::fromDouble(5.50));
    // SellingPriceIn and SellingPriceOut are kept apart: 5.50 and 5.00 for this item.
    EXPECT_EQ(drug.Invent().SellingPriceOut, Money::fromDouble(5.00));
    EXPECT_EQ(drug.Invent().averagecost, Money::fromDouble(2.75));
    EXPECT_EQ(drug.Classification().ClassificationCode, QStringLiteral("N"));
    EXPECT_EQ(drug.Classification().Classification, QStringLiteral("ANALGESICS AND ANTIPYRETICS"));

    ASSERT_TRUE(drug.SearchDrug(QStringLiteral("200001"), QStringLiteral("21")));
    EXPECT_EQ(drug.DrugName(), QStringLiteral("SYRINGE 3CC"));
    EXPECT_EQ(drug.GenericName(), QString()); // a supply has none
    EXPECT_EQ(drug.Classification().Classification, QStringLiteral("MEDICAL SUPPLIES"));

    controls::TextBox entry; // the entry box itself, as the charge window passes it
    entry.setText(QStringLiteral("100005 "));
    // The TextBox overload reads the box's text, and the trailing blank is trimmed away.
    ASSERT_TRUE(drug.SearchDrug(&entry, QStringLiteral("20")));
    EXPECT_EQ(drug.Classification().ClassificationCode, QStringLiteral("I")); // IV fluids
    // A miss clears every field left by the previous hit, down to the classification.
    EXPECT_FALSE(drug.SearchDrug(QStringLiteral("999999")));
    EXPECT_EQ(drug.DrugCode(), QString());
    EXPECT_EQ(drug.DrugName(), QString());
    EXPECT_EQ(drug.Invent().SellingPriceIn, Money());
    EXPECT_EQ(drug.Classification().ClassificationCode, QString());
}

TEST_F(DrugComponent, GenericsAreLookedUpByTheirCode)
{
    GenericLookup &generic = med.Drug().Generic();
    ASSERT_TRUE(generic.Search(QStringLiteral("G0004")));
    EXPECT_EQ(generic.GenericName, QStringLiteral("LACTATED RINGER'S SOLUTION"));
    EXPECT_EQ(generic.ClassificationName, QStringLiteral("IV FLUIDS AND ELECTROLYTES"));
    // Generic codes are trimmed and case-folded like item codes.
    ASSERT_TRUE(generic.Search(QStringLiteral(" g0005 "))); // carried nowhere, still a generic
    EXPECT_EQ(generic.GenericName, QStringLiteral("AMLODIPINE"));
    EXPECT_EQ(generic.ClassificationName, QStringLiteral("CARDIOVASCULAR"));
    // An item code, an empty code and a % pattern all miss, and each miss clears both fields.
    for (const char *miss : {"100001", "", "G%"}) {
        SCOPED_TRACE(miss);
        EXPECT_FALSE(generic.Search(QLatin1String(miss)));
        EXPECT_EQ(generic.GenericName, QString());
        EXPECT_EQ(generic.ClassificationName, QString());
    }
    // The generic lookup leaves the current item alone.
    ASSERT_TRUE(med.Drug().SearchDrug(QStringLiteral("100003")));
    // Generic().Search keeps its own state and must not replace the item found just before.
    generic.Search(QStringLiteral("G0001"));
    EXPECT_EQ(med.Drug().DrugCode(), QStringLiteral("100003"));
}

class HostileCode : public DrugComponent, public ::testing::WithParamInterface<test::HostileText> {};

// An item whose code is the hostile text is found by it, and only by it; nothing else changes.
TEST_P(HostileCode, IsSearchedAsTheTextItIs)
{
    // Before the item exists, the text finds nothing, whether it is used as a code or as a
    // location.
    EXPECT_FALSE(med.Drug().SearchDrug(GetParam().text, GetParam().text));
    EXPECT_FALSE(med.Drug().Generic().Search(GetParam().text));
    // The code as long as the item code's column keeps.
    const QString text = test::fitting(GetParam().text, QStringLiteral("INVENTORY..tbInvMaster.ItemID")).trimmed();
    hospitaldb::InventoryBuilder build(db.connection());
    build.item({text, QStringLiteral("HOSTILE"), QString(), QString(), QStringLiteral("S"), 1, 1, 1});
    build.stock(QStringLiteral("20"), text, 3);
    ASSERT_TRUE(med.Drug().SearchDrug(text, QStringLiteral("20")));
    // DrugCode is compared trimmed, matching the trimmed code the item was built with.
    EXPECT_EQ(med.Drug().DrugCode(), text.trimmed());
    EXPECT_DOUBLE_EQ(med.Drug().Invent().StockOnHand, 3);
    // The counts confirm that the searches wrote no rows beyond the item and stock row built here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvMaster")).toInt(), 12);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStock")).toInt(), 11);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileCode, ::testing::ValuesIn(test::hostileTexts()),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- The stock card ----

// A charge posted from the station, then cancelled: 26 values each, as the charge window passes them.
TEST_F(DrugComponent, AChargeAndItsCancellationMoveTheStockAndBack)
{
    DrugItem &drug = med.Drug();
    // The values are positional, starting from 0: 0 hospital number, 1 admission, 2 item, 3 date,
    // 4 reference, 5 quantity, 6 quantity issued, 7 amount, 8 user, 10 doctor, 11 location, 12
    // note, 13 room, 14 billed, 15 revenue, 16 summary, 18 reversal, 21 InOut, 25 IsCash.
    drug.AppendStockCard({QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("100001"),
                          QStringLiteral("01/09/2026 02:15:00 PM"), QStringLiteral("C1001N"), 3.0, 0, 16.5, QStringLiteral("1001"),
                          QString(), QString(), QStringLiteral("20"), QString(), QStringLiteral("201"), 1, QStringLiteral("PH"),
                          QStringLiteral("PH"), {}, {}, {}, {}, QStringLiteral("I"), {}, {}, {}, 0});
    db::Recordset line = lastLine();
    EXPECT_EQ(line.value("HospNum").toString(), QStringLiteral("1000002"));
    EXPECT_EQ(line.value("IDNum").toString(), QStringLiteral("260002"));
    EXPECT_EQ(line.value("ItemID").toString(), QStringLiteral("100001"));
    // The 12-hour text "02:15:00 PM" is stored as 14:15.
    EXPECT_EQ(line.value("TransDate").toDateTime(), QDateTime(QDate(2026, 1, 9), QTime(14, 15)));
    EXPECT_EQ(line.value("RefNum").toString(), QStringLiteral("C1001N"));
    EXPECT_DOUBLE_EQ(line.value("Quantity").toDouble(), 3);
    EXPECT_EQ(Money::fromVariant(line.value("Amount")), Money::fromDouble(16.5));
    EXPECT_EQ(line.value("UserID").toString(), QStringLiteral("1001"));
    EXPECT_EQ(line.value("LocationID").toString(), QStringLiteral("20"));
    EXPECT_EQ(line.value("RoomID").toString(), QStringLiteral("201"));
    EXPECT_EQ(line.value("Billed").toInt(), 1);
    EXPECT_EQ(line.value("RevenueID").toString(), QStringLiteral("PH"));
    EXPECT_EQ(line.value("SummaryCode").toString(), QStringLiteral("PH"));
    EXPECT_EQ(line.value("Reversal").toString(), QString());
    EXPECT_EQ(line.value("InOut").toString(), QStringLiteral("I"));
    EXPECT_EQ(line.value("TransType").toInt(), 1);
    EXPECT_EQ(line.value("IsCash").toInt(), 0);
    EXPECT_EQ(line.value("Encoder").toString(), QStringLiteral("1001")); // the user, when no encoder is named
    EXPECT_EQ(line.value("CreditMemoNum").toString(), QString());
    EXPECT_GT(line.value("SequenceNumber").toInt(), 0);
    // A charge of 3 leaves 500 - 3 = 497 at location 20.
    EXPECT_DOUBLE_EQ(stock("20", "100001"), 497);

    // The cancellation repeats the charge with the quantity and amount negated and "D" at position
    // 18.
    drug.AppendStockCard({QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("100001"),
                          QStringLiteral("01/09/2026 03:00:00 PM"), QStringLiteral("C1001N"), -3.0, 0, -16.5, QStringLiteral("1001"),
                          QString(), QString(), QStringLiteral("20"), QString(), QStringLiteral("201"), 1, QStringLiteral("PH"),
                          QStringLiteral("PH"), {}, QStringLiteral("D"), {}, {}, QStringLiteral("I"), {}, {}, {}, 0});
    line = lastLine();
    EXPECT_EQ(line.value("Reversal").toString(), QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(line.value("Quantity").toDouble(), -3);
    // The stock returns to 497 + 3 = 500, and the two lines bring QuantityIssued to 3 - 3 = 0.
    EXPECT_DOUBLE_EQ(stock("20", "100001"), 500);
    EXPECT_DOUBLE_EQ(drug.QuantityIssued(QStringLiteral("260002"), QStringLiteral("100001")), 0);
}

// A returned medicine: 28 values, as the returns posting passes them.
TEST_F(DrugComponent, AReturnCarriesItsCreditMemoAndPutsTheStockBack)
{
    // The 28-value form adds the kind 2 at position 23, the credit memo at 24 and the encoder at
    // 27. The trailing blank of "100003 " is dropped.
    med.Drug().AppendStockCard({QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("100003 "),
                                QStringLiteral("01/09/2026 16:30:00"), QStringLiteral("P0000123"), 2.0, 10.0, 24.0,
                                QStringLiteral("1002"), QString(), QStringLiteral("Villanueva, Ramon"), QStringLiteral("20"), QString(),
                                QStringLiteral("201 - Ward"), 1, QStringLiteral("PC"), QStringLiteral("PC"), {}, QStringLiteral("C"), {},
                                {}, {}, {}, 2, QStringLiteral("CM0001001"), 0, {}, QStringLiteral("1002")});
    const db::Recordset line = lastLine();
    EXPECT_EQ(line.value("ItemID").toString(), QStringLiteral("100003")); // as the master spells it
    // A 24-hour time, 16:30:00, is read as well as the 12-hour form.
    EXPECT_EQ(line.value("TransDate").toDateTime(), QDateTime(QDate(2026, 1, 9), QTime(16, 30)));
    EXPECT_DOUBLE_EQ(line.value("QuantityIssued").toDouble(), 10);
    EXPECT_EQ(line.value("DoctorID").toString(), QStringLiteral("Villanueva, Ramon"));
    EXPECT_EQ(line.value("RoomID").toString(), QStringLiteral("201 - Ward"));
    EXPECT_EQ(line.value("RevenueID").toString(), QStringLiteral("PC"));
    EXPECT_EQ(line.value("Reversal").toString(), QStringLiteral("C"));
    EXPECT_EQ(line.value("TransType").toInt(), 2);
    EXPECT_EQ(line.value("CreditMemoNum").toString(), QStringLiteral("CM0001001"));
    EXPECT_EQ(line.value("InOut").toString(), QStringLiteral("I"));
    // Kind 2 adds the quantity back instead of taking it away: 202 after a return of 2 means 200
    // before.
    EXPECT_DOUBLE_EQ(stock("20", "100003"), 202);
}

TEST_F(DrugComponent, OmittedPositionsTakeTheirDefaults)
{
    // Fixing the server clock makes the defaulted TransDate predictable.
    db::ServerClock::setFixed(QDateTime(QDate(2026, 1, 10), QTime(8, 45, 10)));
    // The list stops at the location; an out-patient's supply from central supply.
    med.Drug().AppendStockCard({QString(), QStringLiteral("260005B"), QStringLiteral("200001"), {}, QStringLiteral("S1"), 2, {}, {},
                                QStringLiteral("1002"), {}, {}, QStringLiteral("21")});
    // With only 12 values, the later positions take their defaults: the server time as date, zero
    // amount, CS as revenue and summary at location 21, O as InOut, billed 1, kind 1, and the user
    // as encoder.
    db::Recordset line = lastLine();
    EXPECT_EQ(line.value("TransDate").toDateTime(), QDateTime(QDate(2026, 1, 10), QTime(8, 45, 10)));
    EXPECT_EQ(line.value("RevenueID").toString(), QStringLiteral("CS"));
    EXPECT_EQ(line.value("SummaryCode").toString(), QStringLiteral("CS"));
    EXPECT_EQ(line.value("InOut").toString(), QStringLiteral("O"));
    EXPECT_EQ(line.value("Billed").toInt(), 1);
    EXPECT_EQ(line.value("TransType").toInt(), 1);
    EXPECT_EQ(Money::fromVariant(line.value("Amount")), Money());
    EXPECT_EQ(line.value("Encoder").toString(), QStringLiteral("1002"));
    // The location held 1,000, so taking 2 leaves 998.
    EXPECT_DOUBLE_EQ(stock("21", "200001"), 998);

    // An item issued from a location that did not carry it: the location carries it from now on.
    med.Drug().AppendStockCard({QString(), QStringLiteral("260002"), QStringLiteral("100003"), {}, QStringLiteral("C7N"), 1.5, {},
                                QVariant::fromValue(Money::fromDouble(18)), QStringLiteral("1001"), {}, {}, QStringLiteral("21")});
    line = lastLine();
    EXPECT_EQ(line.value("RevenueID").toString(), QStringLiteral("CS"));
    EXPECT_EQ(Money::fromVariant(line.value("Amount")), Money::fromDouble(18));
    // Location 21 had no stock row for 100003. One is created and goes negative: 0 - 1.5 = -1.5.
    EXPECT_DOUBLE_EQ(stock("21", "100003"), -1.5);
    EXPECT_TRUE(med.Drug().SearchDrug(QStringLiteral("100003"), QStringLiteral("21")));
}

TEST_F(DrugComponent, ABadLineRaisesAndWritesNothing)
{
    // Builds the 12-value short form, so that each bad case differs from a valid charge in one
    // thing only.
    const auto line = [](const QVariant &item, const QVariant &quantity, const QVariant &location) {
        return QVariantList{QString(), QStringLiteral("260002"), item, {}, QStringLiteral("C9N"), quantity, {}, {}, QStringLiteral("1001"),
                            {}, {}, location};
    };
    struct Bad {
        const char *name;
        QVariantList values;
    };
    QVariantList unknownKind = line(QStringLiteral("100001"), 1, QStringLiteral("20"));
    // Padding to 24 values reaches position 23, the kind, which is then set to 7, a value the
    // component rejects.
    while (unknownKind.size() < 24)
        unknownKind << QVariant();
    unknownKind[23] = 7;
    QVariantList tooMany = line(QStringLiteral("100001"), 1, QStringLiteral("20"));
    // 29 values is one more than the 28-value return form.
    while (tooMany.size() < 29)
        tooMany << QVariant();
    const Bad bad[] = {
        {"UnknownItem", line(QStringLiteral("999999"), 1, QStringLiteral("20"))},
        {"NoItem", line(QString(), 1, QStringLiteral("20"))},
        {"UnknownLocation", line(QStringLiteral("100001"), 1, QStringLiteral("99"))},
        {"NoLocation", line(QStringLiteral("100001"), 1, QVariant())},
        {"QuantityNoNumber", line(QStringLiteral("100001"), QStringLiteral("two"), QStringLiteral("20"))},
        {"UnknownKindOfLine", unknownKind},
        {"TooManyValues", tooMany},
    };
    // Each bad line must throw before anything is written: no card line, and 100001 still 500 at
    // location 20.
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_THROW(med.Drug().AppendStockCard(b.values), Error);
        EXPECT_EQ(lines(), 0);
        EXPECT_DOUBLE_EQ(stock("20", "100001"), 500);
    }

    // A stock that can't be moved takes the line back with it.
    db.connection().execute(QStringLiteral("CREATE TRIGGER INVENTORY.trStockLocked BEFORE UPDATE ON tbInvStock "
                                           "BEGIN SELECT RAISE(ABORT, 'the stock is being counted'); END"));
    // The trigger makes the stock update fail. The line count of 0 shows that the card line does
    // not survive without it.
    EXPECT_THROW(med.Drug().AppendStockCard(line(QStringLiteral("100001"), 1, QStringLiteral("20"))), Error);
    EXPECT_EQ(lines(), 0);
    EXPECT_DOUBLE_EQ(stock("20", "100001"), 500);
}

TEST_F(DrugComponent, TheCallersTransactionCoversTheLineAndTheStock)
{
    const QVariantList charge{QString(), QStringLiteral("260002"), QStringLiteral("100001"), {}, QStringLiteral("C2N"), 4, {}, 22,
                              QStringLiteral("1001"), {}, {}, QStringLiteral("20")};
    {
        // Leaving this scope without commit must roll back both lines and both stock moves.
        // AppendStockCard must therefore work inside the caller's transaction on the shared
        // connection.
        db::Transaction transaction(sharedConnection());
        med.Drug().AppendStockCard(charge);
        med.Drug().AppendStockCard(charge);
    } // rolled back
    EXPECT_EQ(lines(), 0);
    EXPECT_DOUBLE_EQ(stock("20", "100001"), 500);
    {
        db::Transaction transaction(sharedConnection());
        med.Drug().AppendStockCard(charge);
        transaction.commit();
    }
    EXPECT_EQ(lines(), 1);
    // One committed charge of 4 leaves 500 - 4 = 496.
    EXPECT_DOUBLE_EQ(stock("20", "100001"), 496);
}

// ---- Numbers for returns ----

TEST_F(DrugComponent, ACreditMemoNumberIsKeptUntilUpdatedAndNeverShared)
{
    ChargeSlipCounter &slip = med.Drug().ChargeSlip();
    // The first read takes a number, and later reads on the same component return it unchanged
    // until UpdateCreditMemo is called.
    EXPECT_EQ(slip.CurrentCreditMemo(), QStringLiteral("CM0001001"));
    EXPECT_EQ(slip.CurrentCreditMemo(), QStringLiteral("CM0001001"));

    // Another terminal, on its own connection, takes the next number meanwhile.
    auto other = db.openAnother();
    MedItem otherTerminal;
    ASSERT_TRUE(otherTerminal.InitConnect(*other));
    EXPECT_EQ(otherTerminal.Drug().ChargeSlip().CurrentCreditMemo(), QStringLiteral("CM0001002"));

    slip.UpdateCreditMemo();
    // The update takes the next free number, 1003, because 1002 is held by the other terminal,
    // which keeps its own.
    EXPECT_EQ(slip.CurrentCreditMemo(), QStringLiteral("CM0001003"));
    EXPECT_EQ(otherTerminal.Drug().ChargeSlip().CurrentCreditMemo(), QStringLiteral("CM0001002"));

    // The adjustment slip is only read.
    EXPECT_EQ(slip.CurrentAdjustmentSlip(), QStringLiteral("AJ0000501"));
    EXPECT_EQ(slip.CurrentAdjustmentSlip(), QStringLiteral("AJ0000501"));

    // A hospital whose counter was never started starts it.
    db.connection().execute(QStringLiteral("DELETE FROM INVENTORY..tbInvChargeSlip"));
    slip.UpdateCreditMemo();
    EXPECT_EQ(slip.CurrentCreditMemo(), QStringLiteral("CM0000001"));
    slip.UpdateCreditMemo();
    EXPECT_EQ(slip.CurrentCreditMemo(), QStringLiteral("CM0000002"));
    EXPECT_EQ(slip.CurrentAdjustmentSlip(), QStringLiteral("AJ0000001"));
}

// ---- What was posted to an admission ----

TEST_F(DrugComponent, PostingsAndAReturnAreIssuedQuantitiesAndListedLines)
{
    DrugItem &drug = med.Drug();
    const auto post = [&](const char *when, const char *item, double quantity, double amount, const char *location,
                          const char *reversal = nullptr) {
        // Posts one line for admission 260002 at the given time and location, with the reversal at
        // position 18 when one is given.
        drug.AppendStockCard({QStringLiteral("1000002"), QStringLiteral("260002"), QLatin1String(item), QLatin1String(when),
                              QStringLiteral("C1N"), quantity, 0, amount, QStringLiteral("1001"), QString(), QString(),
                              QLatin1String(location), QString(), QStringLiteral("201"), 1, {}, {}, {},
                              reversal ? QVariant(QLatin1String(reversal)) : QVariant(), {}, {}, QStringLiteral("I"), {}, {}, {}, 0});
    };
    post("01/09/2026 08:00:00 AM", "100001", 10, 55, "20");
    post("01/09/2026 09:00:00 AM", "100003", 4, 48, "20");
    post("01/09/2026 09:30:00 AM", "200001", 2, 17, "21"); // a supply: not a medicine of the list
    // A 28-value return of 3 against the 10 FEBRINIL issued earlier, with the note "Patient
    // refused" at position 12 and credit memo CM0001001.
    drug.AppendStockCard({QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("100001"),
                          QStringLiteral("01/09/2026 16:30:00"), QStringLiteral("C1N"), 3, 10, 16.5, QStringLiteral("1002"), QString(),
                          QString(), QStringLiteral("20"), QStringLiteral("Patient refused"), QStringLiteral("201"), 1,
                          QStringLiteral("PC"), QStringLiteral("PC"), {}, QStringLiteral("C"), {}, {}, {}, {}, 2,
                          QStringLiteral("CM0001001"), 0, {}, QStringLiteral("1002")});
    post("01/09/2026 05:00:00 PM", "100003", -4, -48, "20", "D");

    // Issued less returned gives 10 - 3 = 7. The admission number " 260002 " is trimmed.
    EXPECT_DOUBLE_EQ(drug.QuantityIssued(QStringLiteral(" 260002 "), QStringLiteral("100001")), 7);
    // An issue of 4 and a cancellation of -4 net to 0.
    EXPECT_DOUBLE_EQ(drug.QuantityIssued(QStringLiteral("260002"), QStringLiteral("100003")), 0); // cancelled
    EXPECT_DOUBLE_EQ(drug.QuantityIssued(QStringLiteral("260002"), QStringLiteral("200001")), 2);
    EXPECT_DOUBLE_EQ(drug.QuantityIssued(QStringLiteral("260001"), QStringLiteral("100001")), 0);
    // A % pattern matches no item code, so it counts nothing.
    EXPECT_DOUBLE_EQ(drug.QuantityIssued(QStringLiteral("260002"), QStringLiteral("10000%")), 0);

    // Four lines remain: the supply line is left out, and the cancellation is its own row.
    // Argument 2 is accepted, while 1 raises Error further down.
    const db::Recordset posted = drug.ListPostedDrugs(QStringLiteral("260002"), 2);
    ASSERT_EQ(posted.recordCount(), 4);
    ASSERT_EQ(posted.fieldCount(), 13);
    // Joins the first 11 fields of row r as text, separated by "|".
    const auto row = [&](int r) {
        QStringList texts;
        for (int f = 0; f < 11; ++f)
            texts << posted.at(r, f).toString();
        return texts.join(u'|');
    };
    EXPECT_EQ(row(0), QStringLiteral("C1N|FEBRINIL|500MG TABLET|100001|Issued|10|55.00|01/09/2026 08:00:00 AM|Santos, Maria|Santos, Maria|Pharmacy"));
    EXPECT_EQ(row(1), QStringLiteral("C1N|AMOXIRAM|500MG CAPSULE|100003|Issued|4|48.00|01/09/2026 09:00:00 AM|Santos, Maria|Santos, Maria|Pharmacy"));
    // The return's row shows its credit memo in the reference field and its quantity as a positive
    // 3.
    EXPECT_EQ(row(2), QStringLiteral("CM0001001|FEBRINIL|500MG TABLET|100001|Returned|3|16.50|01/09/2026 04:30:00 PM|Cruz, Jose|Cruz, Jose|Pharmacy"));
    EXPECT_EQ(row(3), QStringLiteral("C1N|AMOXIRAM|500MG CAPSULE|100003|Issued|-4|-48.00|01/09/2026 05:00:00 PM|Santos, Maria|Santos, Maria|Pharmacy"));
    // Field 12 holds the name, strength and form, then the generic in parentheses, then " - " and
    // the note from position 12.
    EXPECT_EQ(posted.at(2, 12).toString(), QStringLiteral("FEBRINIL 500MG TABLET (PARACETAMOL) - Patient refused"));

    // Bound to a grid, the columns the posted-medicine list reads: reference, kind, amount, details.
    controls::FlexGrid grid;
    grid.setDataSource(posted);
    // Grid columns are one past the recordset fields and grid rows one past the records. Field 0
    // of record 2 is therefore cell (3, 1), and field 12 of record 0 is cell (1, 13).
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("CM0001001"));
    EXPECT_EQ(grid.TextMatrix(3, 5), QStringLiteral("Returned"));
    EXPECT_EQ(grid.TextMatrix(1, 7), QStringLiteral("55.00"));
    EXPECT_EQ(grid.TextMatrix(1, 13), QStringLiteral("FEBRINIL 500MG TABLET (PARACETAMOL)"));

    EXPECT_EQ(drug.ListPostedDrugs(QStringLiteral("260001"), 2).recordCount(), 0);
    EXPECT_THROW(drug.ListPostedDrugs(QStringLiteral("260002"), 1), Error);
}

TEST_F(DrugComponent, AmountsOfThousandsAreGroupedInTheList)
{
    // A quantity of 2500 and an amount of 1125000.5 check the digit grouping in the text fields.
    med.Drug().AppendStockCard({QString(), QStringLiteral("260002"), QStringLiteral("100004"), QStringLiteral("01/09/2026 08:00:00 AM"),
                                QStringLiteral("C3N"), 2500, {}, 1125000.5, QStringLiteral("PH999"), {}, {}, QStringLiteral("20")});
    const db::Recordset posted = med.Drug().ListPostedDrugs(QStringLiteral("260002"), 2);
    ASSERT_EQ(posted.recordCount(), 1);
    EXPECT_EQ(posted.at(0, 5).toString(), QStringLiteral("2,500"));
    EXPECT_EQ(posted.at(0, 6).toString(), QStringLiteral("1,125,000.50"));
    EXPECT_EQ(posted.at(0, 8).toString(), QStringLiteral("PH999")); // a user the hospital does not list
}

// An item's name is shown once, whether the master names a medicine with its strength and form or keeps
// them apart; the statements' form of the rule agrees with the program's.
TEST_F(DrugComponent, AnItemsNameShowsItsStrengthAndFormOnce)
{
    // The description is appended unless the name already holds it, and surrounding blanks are
    // trimmed.
    const struct {
        const char *drugName, *description, *shown;
    } cases[] = {
        {"LACTARINE 500ML BOTTLE", "500ML BOTTLE", "LACTARINE 500ML BOTTLE"},
        {"FEBRINIL", "500MG TABLET", "FEBRINIL 500MG TABLET"},
        {"SUCTION CATHETER", "FR 14", "SUCTION CATHETER FR 14"},
        {"OXYGEN, LARGE TANK ", " ", "OXYGEN, LARGE TANK"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.drugName);
        EXPECT_EQ(itemName(QLatin1String(c.drugName), QLatin1String(c.description)), QLatin1String(c.shown));
        // itemNameSql("M") yields SQL over alias M's columns. Selecting it from a one-row derived
        // table with bound values checks that the query gives the same text as itemName.
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM (SELECT ? AS DrugName, ? AS Description) M").arg(itemNameSql(QStringLiteral("M"))),
                         {QLatin1String(c.drugName), QLatin1String(c.description)})
                      .toString(),
                  QLatin1String(c.shown));
    }
}

// ---- Connecting ----

TEST_F(DrugComponent, AConnectionItCannotUseIsRefused)
{
    MedItem unconnected;
    EXPECT_FALSE(unconnected.isConnected());
    // Without InitConnect, both the item search and the counter raise Error instead of returning
    // false.
    EXPECT_THROW(unconnected.Drug().SearchDrug(QStringLiteral("100001")), Error);
    EXPECT_THROW(unconnected.Drug().ChargeSlip().CurrentCreditMemo(), Error);
    EXPECT_FALSE(unconnected.InitConnect(QStringLiteral("DRIVER={SQL Server};SERVER=elsewhere")));

    auto other = db.openAnother();
    // A connection on which the stock card table is missing under its name is refused, and the
    // component stays unconnected.
    other->execute(QStringLiteral("ALTER TABLE INVENTORY..tbInvStockCard RENAME TO tbInvStockCardAway"));
    EXPECT_FALSE(unconnected.InitConnect(*other));
    EXPECT_FALSE(unconnected.isConnected());
}

TEST(QuantityText, GroupsThousandsAndKeepsUpToFourDecimals)
{
    // Values beyond four decimals are rounded away, so 0.00004 shows as 0. Thousands are grouped
    // with commas for both signs.
    const std::pair<double, const char *> cases[] = {{0, "0"},         {2.5, "2.5"},        {-3, "-3"},         {1250, "1,250"},
                                                     {1234567.125, "1,234,567.125"}, {0.00004, "0"}, {-1000.5, "-1,000.5"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(quantityText(value), QLatin1String(text)) << value;
}

} // namespace
} // namespace caretide::MedData
