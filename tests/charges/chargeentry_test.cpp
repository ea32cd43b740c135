/*
 * Tests how the charge window's entry grid turns keyboard entries into charge lines, for a patient
 * chart opened by the fixture. Each test opens the window through postCharges and works inside its
 * callback, setting the entry box and pressing Enter cell by cell: department, item, quantity and,
 * where editable, price. Replies to message boxes are queued with messages.answer before the
 * action that shows them and are used in order. Pick lists and dialogs are driven by handlers
 * registered with drivers.once (one opening) or drivers.on (every opening) before the entry that
 * opens them. Results are read back as the grid's cells joined by '|' and the current cell as
 * "row,col".
 */
#include "charges/ChargePricing.h"
#include "charges/ChargeWindowTesting.h"
#include "charges/frmCharge.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmPSIReading.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/frmTermSearch.h"
#include "start/StationDialogs.h"

namespace caretide {
namespace {

using forms::Form;
using namespace pricing;

// The chart of 260002 (room 201 at MED2, rate class A) open in the main window, the charge window opened
// from it, and the nurse typing into the entry grid with the keyboard. Columns 1 to 11 of a row are
// compared as one text.
class ChargeEntry : public test::StationDialogs {
protected:
    // The base setup runs first, then the item and brand objects are made and bound to the shared
    // connection. Room 201 is given rate class A, so services and doctors are priced at the class
    // A rate. The settings give every test the same start; a settings() call inside a test lasts
    // for the rest of that test.
    void SetUp() override
    {
        StationDialogs::SetUp();
        objMedItem = std::make_unique<MedData::MedItem>();
        objMedItem->InitConnect(sharedConnection());
        objBrandRoll = std::make_unique<MedBrowse::BrandRoll>();
        objBrandRoll->InitConnection(sharedConnection());
        openChart(QStringLiteral("260002"), QStringLiteral("O'Brien, Maria"));
        frmFinal::instance().txtRoom->setText(QStringLiteral("201"));
        sql("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = 'A' WHERE RoomID = '201'");
        settings("IsShowAmount = 1, IsAllowEditAmount = 0, AllowZeroOnHand = 0, PSIOxygenComputationType = 0, isstat = 0, "
                 "IsListCost = 0, isAllowLowerUnitPrice = 0");
    }

    // Values bind in order to the '?' placeholders of the statement.
    void sql(const char *statement, const QVariantList &values = {}) { db.connection().execute(QLatin1String(statement), values); }
    // The UPDATE has no WHERE, so it changes every row of tbHospitalInfo.
    void settings(const char *assignments) { sql((QByteArray("UPDATE PATIENT_DATA..tbHospitalInfo SET ") + assignments).constData()); }

    // The nurse's work in the window, opened from the main window's charge command and closed after.
    void postCharges(const std::function<void(Form &)> &nurse) { test::postCharges(drivers, nurse); }

    // Types the text into the entry box and presses Enter.
    void enter(Form &f, const QString &text)
    {
        // The text is set directly rather than typed; only the Return key press makes the window
        // act on it.
        window.txtEntry->setText(text);
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Return);
    }
    void enterAll(Form &f, const QStringList &texts)
    {
        for (const QString &t : texts)
            enter(f, t);
    }

    // Joins the cells from DeptCol through ApprovalCol, so an empty line compares as ten bars, for
    // example "||||||||||".
    QString row(int r) const
    {
        QStringList cells;
        for (int c = DeptCol; c <= ApprovalCol; ++c)
            cells << window.mshflexEntry->TextMatrix(r, c);
        return cells.join(u'|');
    }
    // For example, "1,2" means row 1 is current and its item column has the box.
    QString at() const { return QStringLiteral("%1,%2").arg(window.mshflexEntry->Row()).arg(window.mshflexEntry->Col()); }

    frmCharge &window = frmCharge::instance();
};

// The line for item 200001 at the default quantity of 1: price 8.5, amount 1 × 8.5 = 8.5.
const QString Syringe = QStringLiteral("CS|200001|SYRINGE 3CC|1|8.5|8.5|21||8.5||");

TEST_F(ChargeEntry, TheInventoryRoadByCodeOrPickList)
{
    postCharges([&](Form &f) {
        enter(f, QStringLiteral("CS"));
        EXPECT_EQ(at(), QStringLiteral("1,2"));
        // After a known item code the box skips two columns and lands on the quantity in column 4.
        enter(f, QStringLiteral("200001"));
        EXPECT_EQ(row(1), Syringe);
        EXPECT_EQ(at(), QStringLiteral("1,4")) << "the description and, amounts not editable, the price get no box";
        // A quantity of 3 recomputes the amount: 3 × 8.5 = 25.5.
        enter(f, QStringLiteral("3"));
        EXPECT_EQ(row(1), QStringLiteral("CS|200001|SYRINGE 3CC|3|8.5|25.5|21||8.5||"));
        EXPECT_EQ(window.mshflexEntry->Rows(), 3) << "a complete line gets a new one";
        EXPECT_EQ(at(), QStringLiteral("2,1"));

        // Letters open the location's pick list seeded with them; Esc leaves the row as it was.
        enter(f, QStringLiteral("CS"));
        // The handler is registered before "CAN" is entered, so it runs when that entry opens the
        // pick list.
        drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Escape); });
        enter(f, QStringLiteral("CAN"));
        EXPECT_EQ(row(2), QStringLiteral("CS||||||||||"));
        EXPECT_EQ(at(), QStringLiteral("2,2"));
        QString seed;
        // Captures the search box text to show that the pick list opens with the typed letters as
        // its seed.
        drivers.once(QStringLiteral("frmTermSearch"), [&](Form &list) {
            seed = static_cast<TermFind::frmTermSearch &>(list).txtSearch->Text();
            test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return);
        });
        enter(f, QStringLiteral("CAN"));
        EXPECT_EQ(seed, QStringLiteral("CAN"));
        EXPECT_EQ(row(2), QStringLiteral("CS|200002|IV CANNULA|1|95|95|21||95||"));
    });
    EXPECT_TRUE(messages.shown().empty());
}

// A click on a filled quantity shows it selected: the 2 the nurse types is 2, not 12.
TEST_F(ChargeEntry, AQuantityTypedOverAClickedOneReplacesIt)
{
    postCharges([&](Form &f) {
        enterAll(f, {QStringLiteral("CS"), QStringLiteral("200001"), QStringLiteral("12")});
        ASSERT_EQ(at(), QStringLiteral("2,1"));
        // Both click paths must select the whole quantity, so text typed next replaces it.
        for (int click = 0; click < 2; ++click) { // from another cell, then on the current one
            test::clickCell(*window.mshflexEntry, 1, QuantityCol);
            EXPECT_EQ(window.txtEntry->selectedText(), QStringLiteral("12"));
        }
        test::typeInto(f, QStringLiteral("txtEntry"), QStringLiteral("2"));
        EXPECT_EQ(window.txtEntry->Text(), QStringLiteral("2"));
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Return);
        EXPECT_EQ(row(1), QStringLiteral("CS|200001|SYRINGE 3CC|2|8.5|17|21||8.5||"));
    });
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ChargeEntry, ARefusedItemLeavesTheRowAsItWas)
{
    const QDateTime now = QDateTime::currentDateTime();
    // A stock-card line for 200002 dated a minute ago makes the window treat the item as posted
    // today and ask before repeating it.
    sql("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, Amount, UserID, LocationID, "
        "RoomID, Billed, RevenueID, SummaryCode, InOut, TransType) VALUES ('1000002', '260002', '200002', ?, 'C700N', 1, 95, '1001', "
        "'21', '201', 1, 'CS', 'CS', 'I', 1)",
        {now.addSecs(-60)});
    // Each case lists the keys typed, the message-box replies, the start of the expected prompt
    // ("" when none is expected) and the expected first line.
    struct Case {
        const char *name;
        const char *settings;
        QStringList typed;
        std::vector<int> answers;
        const char *message;
        const char *row;
    };
    const Case cases[] = {
        {"no stock left", "AllowZeroOnHand = 1", {"PH", "100002"}, {},
         "PYREXIN has no stocks left. The system can't process the specified item.", "PH||||||||||"},
        {"no stock, not tested", "AllowZeroOnHand = 0", {"PH", "100002"}, {}, "", "PH|100002|PYREXIN|1|85|85|20||85||"},
        {"posted today, not repeated", "AllowZeroOnHand = 0", {"CS", "200002"}, {vbNo}, "This Item has been POSTED TODAY AT ",
         "CS||||||||||"},
        {"posted today, repeated", "AllowZeroOnHand = 0", {"CS", "200002"}, {vbYes}, "This Item has been POSTED TODAY AT ",
         "CS|200002|IV CANNULA|1|95|95|21||95||"},
        {"unknown code", "AllowZeroOnHand = 0", {"CS", "999999"}, {}, "Code does not exist!", "CS||||||||||"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets AllowZeroOnHand itself, because a setting left by an earlier case would
        // otherwise carry over.
        settings(c.settings);
        messages.clear();
        // The replies are queued before the window opens; the posted-today question takes the
        // first one.
        for (int a : c.answers)
            messages.answer(a);
        postCharges([&](Form &f) {
            enterAll(f, c.typed);
            EXPECT_EQ(row(1), QLatin1String(c.row));
        });
        const QStringList prompts = messages.prompts();
        if (*c.message) {
            ASSERT_EQ(prompts.size(), 1);
            EXPECT_TRUE(prompts[0].startsWith(QLatin1String(c.message))) << prompts[0].toStdString();
        } else {
            EXPECT_TRUE(prompts.isEmpty());
        }
    }

    // The same item on a later row: refused there, the earlier row untouched.
    messages.clear();
    postCharges([&](Form &f) {
        // The second 200001 goes on row 2, where it is refused; the box stays on row 2's item
        // column.
        enterAll(f, {QStringLiteral("CS"), QStringLiteral("200001"), QStringLiteral("1"), QStringLiteral("CS"), QStringLiteral("200001")});
        EXPECT_EQ(row(1), Syringe);
        EXPECT_EQ(row(2), QStringLiteral("CS||||||||||"));
        EXPECT_EQ(at(), QStringLiteral("2,2"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Can't charge the same Medicine/Supply !")});
}

TEST_F(ChargeEntry, ServicesAndDoctorsFees)
{
    // NS990 has a zero rate in every class, which the zero-price cases below depend on.
    sql("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, RateA, RateB, RateC, RateD, RateE, "
        "RateF, RateG, RateH) VALUES ('NS990', 'DISCHARGE TEACHING', 'NS', 0, 0, 0, 0, 0, 0, 0, 0)");
    // The lowest doctor ID is used. Its fee list is deleted and one class A rate of 750 is added,
    // so the charge can only come from the rate table.
    const QString doctor = scalar(QStringLiteral("SELECT MIN(DoctorID) FROM BUILD_FILE..tbCoDoctor"));
    const QString name = scalar(QStringLiteral("SELECT CONCAT(TRIM(LastName), ', ', TRIM(FirstName)) FROM BUILD_FILE..tbCoDoctor "
                                               "WHERE DoctorID = ?"), {doctor});
    sql("DELETE FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = ?", {doctor});
    sql("DELETE FROM BUILD_FILE..tbCoDoctorRate WHERE DoctorID = ?", {doctor});
    sql("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES (?, 'A', 750)", {doctor});

    // A service at the room's class, then again: refused.
    postCharges([&](Form &f) {
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("1")});
        EXPECT_EQ(row(1), QStringLiteral("NS|NS001|IV INSERTION|1|350|350|||350||"));
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001")});
        EXPECT_EQ(row(2), QStringLiteral("NS||||||||||"));
        // A doctor without a fee list: the rate table's fee; no AR code, and again on the next row.
        window.mshflexEntry->setCell(2, DeptCol);
        // The same doctor is entered on rows 2 and 3; unlike a service, the second entry is
        // accepted.
        enterAll(f, {QStringLiteral("MD"), doctor, QStringLiteral("1"), QStringLiteral("MD"), doctor});
        EXPECT_EQ(row(2), QStringLiteral("MD|%1|%2|1|750|750|||750||").arg(doctor, name));
        EXPECT_EQ(row(3), QStringLiteral("MD|%1|%2|1|750|750|||750||").arg(doctor, name));
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Can't charge the same Service !")});

    // Amounts hidden: the doctor without a fee list is refused, and so is a zero price; shown, the
    // zero-priced line stays, never complete.
    struct Case {
        const char *name;
        bool showAmount;
        QStringList typed;
        const char *message;
        const char *row;
        const char *at;
    };
    // In each case the grid ends with its two rows and the box on row 1's department: the refused
    // cases clear the line, and the zero-priced line never becomes complete.
    const Case cases[] = {
        {"doctor, amounts hidden", false, {"MD", doctor}, "No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance.",
         "||||||||||", "1,1"},
        {"zero price, amounts hidden", false, {"NS", "NS990"},
         "Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance.", "||||||||||", "1,1"},
        {"zero price, amounts shown", true, {"NS", "NS990", "1"}, "", "NS|NS990|DISCHARGE TEACHING|1|0|0|||0||", "1,1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings(c.showAmount ? "IsShowAmount = 1" : "IsShowAmount = 0");
        messages.clear();
        // Rows() staying at 2 means no new line was added, complete or not.
        postCharges([&](Form &f) {
            enterAll(f, c.typed);
            EXPECT_EQ(row(1), QLatin1String(c.row));
            EXPECT_EQ(window.mshflexEntry->Rows(), 2);
            EXPECT_EQ(at(), QLatin1String(c.at));
        });
        // An empty message means no prompt at all.
        EXPECT_EQ(messages.prompts(), *c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
    }

    // A doctor with a fee list: the fee the nurse picks.
    settings("IsShowAmount = 1");
    // With a fee-list row for the doctor, the window opens the fee dialog instead of reading the
    // rate table. The handler double-clicks the first row, so the line takes 2500.
    sql("INSERT INTO BUILD_FILE..tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES (?, 'Professional Fee - Admission', 2500, 1)",
        {doctor});
    drivers.once(QStringLiteral("frmDoctorsFee"), [](Form &f) {
        test::doubleClickCell(*static_cast<frmDoctorsFee &>(f).mshFlexDoctorsFee, 1, 1);
    });
    postCharges([&](Form &f) {
        enterAll(f, {QStringLiteral("MD"), doctor});
        EXPECT_EQ(row(1), QStringLiteral("MD|%1|%2|1|2500|2500|||2500||").arg(doctor, name));
    });
}

TEST_F(ChargeEntry, QuantitiesMustBeWholeNumbersAboveZero)
{
    struct Case {
        const char *typed;
        const char *message;
    };
    const Case cases[] = {
        {"2.5", "You are only allowed to enter whole number for quantity."},
        {"1/2", "You are only allowed to enter whole number for quantity."},
        {"0", "Quantity should be greater than Zero!"},
        {"", "Quantity should be greater than Zero!"},
    };
    postCharges([&](Form &f) {
        enterAll(f, {QStringLiteral("CS"), QStringLiteral("200001")});
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            messages.clear();
            // Each case reopens the box on row 1's quantity, because after a refusal the box is
            // hidden.
            window.mshflexEntry->setCell(1, QuantityCol);
            window.Editor.EnterCell();
            // For "" the box is empty when Enter is pressed, and this is refused as not greater
            // than zero rather than as not whole.
            enter(f, QLatin1String(c.typed));
            EXPECT_EQ(messages.prompts(), QStringList{QLatin1String(c.message)});
            EXPECT_EQ(row(1), Syringe) << "the quantity stays";
            EXPECT_TRUE(window.txtEntry->isHidden());
        }
    });
}

// Twenty nines pasted into the quantity are all digits, but their amount is beyond what money holds: the
// quantity is refused with a message that says so, the line keeps what it had and the window goes on.
TEST_F(ChargeEntry, AQuantityWhoseAmountIsOutOfRangeIsRefused)
{
    postCharges([&](Form &f) {
        enterAll(f, {QStringLiteral("CS"), QStringLiteral("200001")});
        // Pasted rather than typed; the box keeps all twenty digits, so the refusal comes only
        // when Enter is pressed.
        test::pasteInto(f, QStringLiteral("txtEntry"), QString(20, u'9'));
        EXPECT_EQ(window.txtEntry->Text(), QString(20, u'9'));
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Return);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The amount is out of range"))) << messages.last().prompt.toStdString();
        EXPECT_EQ(row(1), Syringe);
        EXPECT_TRUE(window.isLoaded());
        // After the refusal the same line still accepts a valid quantity: 3 × 8.5 = 25.5.
        enter(f, QStringLiteral("3"));
        EXPECT_EQ(row(1), QStringLiteral("CS|200001|SYRINGE 3CC|3|8.5|25.5|21||8.5||"));
    });
}

TEST_F(ChargeEntry, ListCostAdmissionsPayTheMarkupAtEveryQuantity)
{
    // Admission type 9 together with IsListCost prices supplies at average cost plus the markup.
    // With a markup of 20, a cost of 45 gives 45 × 1.2 = 54 for one and 108 for two. Both PSI
    // computation types are run to show the markup does not depend on them.
    sql("UPDATE PATIENT_DATA..tbPatient2 SET AdmissiontypeID = 9 WHERE IDNum = '260002'");
    sql("INSERT INTO STATION..tbCoMarkUp (Markup) VALUES (20)");
    for (const char *computation : {"IsListCost = 1, PSIOxygenComputationType = 1", "IsListCost = 1, PSIOxygenComputationType = 0"}) {
        SCOPED_TRACE(computation);
        settings(computation);
        postCharges([&](Form &f) {
            enterAll(f, {QStringLiteral("CS"), QStringLiteral("200002")});
            EXPECT_EQ(row(1), QStringLiteral("CS|200002|IV CANNULA|1|45|54|21||45||")) << "the average cost, the markup in the amount";
            enter(f, QStringLiteral("2"));
            EXPECT_EQ(row(1), QStringLiteral("CS|200002|IV CANNULA|2|45|108|21||45||"));
            enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("2")});
            EXPECT_EQ(row(2), QStringLiteral("NS|NS001|IV INSERTION|2|350|700|||350||")) << "services carry no markup";
        });
    }
}

TEST_F(ChargeEntry, OxygenByPsiOrTypedAndTheStatQuestion)
{
    // With PSIOxygenComputationType = 1 the window asks about PSI oxygen, and with isstat = 1 it
    // asks about STAT. A CashStatRate of 10 raises 3 × 5 = 15 to 16.5.
    settings("PSIOxygenComputationType = 1, isstat = 1, CashStatRate = 10");
    // A code that begins with letters is chosen from the pick list, which it seeds.
    drivers.on(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return); });
    // No to oxygen by PSI: the typed quantity; Yes to STAT: the surcharge.
    messages.answer(vbNo);
    messages.answer(vbYes);
    postCharges([&](Form &f) {
        enterAll(f, {QStringLiteral("OX"), QStringLiteral("OX001"), QStringLiteral("3")});
        EXPECT_EQ(row(1), QStringLiteral("OX|OX001|OXYGEN, LARGE TANK|3|5|16.5|22||5||0"));
        EXPECT_FALSE(window.lineEntry.blnPSIOxygen);
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Is this a PSI Oxygen?"), QStringLiteral("Is it Stat/Holiday?")}));
    EXPECT_EQ(strStatHoliday, QStringLiteral("Y"));

    // Yes: the reading dialog gives the PSI consumed, which is the quantity.
    messages.clear();
    messages.answer(vbYes);
    messages.answer(vbNo);
    // Readings of 2000 and then 1750 give 250 PSI consumed. That becomes the quantity, 250 × 5 =
    // 1250 with no surcharge, because STAT is answered No. The tank number 77 goes in TankCol.
    drivers.once(QStringLiteral("frmPSIReading"), [](Form &d) {
        test::typeInto(d, QStringLiteral("txtTank"), QStringLiteral("77"));
        test::pressKey(d, QStringLiteral("txtTank"), Qt::Key_Return);
        test::typeInto(d, QStringLiteral("txtInitialReading"), QStringLiteral("2000"));
        test::pressKey(d, QStringLiteral("txtInitialReading"), Qt::Key_Return);
        test::typeInto(d, QStringLiteral("txtLastReading"), QStringLiteral("1750"));
        test::pressKey(d, QStringLiteral("txtLastReading"), Qt::Key_Return);
        test::click(d, QStringLiteral("lblExit(1)"));
    });
    postCharges([&](Form &f) {
        enterAll(f, {QStringLiteral("OX"), QStringLiteral("OX001"), QStringLiteral("1")});
        EXPECT_EQ(row(1), QStringLiteral("OX|OX001|OXYGEN, LARGE TANK|250|5|1250|22||5||1"));
        EXPECT_EQ(window.mshflexEntry->TextMatrix(1, TankCol), QStringLiteral("77"));
        EXPECT_TRUE(window.lineEntry.blnPSIOxygen);
    });
    EXPECT_EQ(strStatHoliday, QStringLiteral("N"));
}

// A STAT answer given before this slip, on an assessment or another patient's slip, never puts its
// surcharge on a price typed here.
TEST_F(ChargeEntry, AStatAnswerOfAnEarlierSlipNeverSurchargesATypedPrice)
{
    settings("IsAllowEditAmount = 1, CashStatRate = 10");
    // A Y left over from an earlier slip; the typed price of 350 must still give 2 × 350 = 700,
    // not the surcharged 770.
    strStatHoliday = QStringLiteral("Y");
    postCharges([&](Form &f) {
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("2")});
        // With IsAllowEditAmount = 1 the price column takes the box after the quantity.
        EXPECT_EQ(at(), QStringLiteral("1,5")) << "the price takes a box";
        enter(f, QStringLiteral("350"));
        EXPECT_EQ(row(1), QStringLiteral("NS|NS001|IV INSERTION|2|350|700|||350||"));
    });
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'|').toStdString();
}

TEST_F(ChargeEntry, KeysDepartmentsAndFailures)
{
    postCharges([&](Form &f) {
        // A code that is not the station's: refused, kept in the cell; the item column then looks nothing up.
        enter(f, QStringLiteral("ZZ"));
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Department code does not exist!")});
        EXPECT_EQ(row(1), QStringLiteral("ZZ||||||||||"));
        EXPECT_EQ(at(), QStringLiteral("1,1"));
        // Moves the box to the item column while the refused "ZZ" is still in the department cell.
        window.mshflexEntry->setCol(ItemCol);
        enter(f, QStringLiteral("200001"));
        EXPECT_EQ(at(), QStringLiteral("1,4"));
        // Home moves the box to column 2 and End to column 4, the first and last cells this line
        // opens for entry.
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Home);
        EXPECT_EQ(at(), QStringLiteral("1,2"));
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_End);
        EXPECT_EQ(at(), QStringLiteral("1,4"));

        // A statement that fails is shown; the window and its lines stay.
        window.mshflexEntry->setCell(1, DeptCol);
        enterAll(f, {QStringLiteral("CS"), QStringLiteral("200001"), QStringLiteral("1")});
        messages.clear();
        // Dropping the revenue-code table makes the lookup behind the next item code fail. The
        // error box carries the title the window uses for failed statements.
        sql("DROP TABLE BUILD_FILE..tbCoRevenueCode");
        enterAll(f, {QStringLiteral("PH"), QStringLiteral("100001")});
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Error While Posting Charges"));
        EXPECT_TRUE(window.isLoaded());
        EXPECT_EQ(row(1), Syringe);
        EXPECT_EQ(row(2), QStringLiteral("PH||||||||||"));

        // So is a settings table that can't be read: the quantity is not committed on cleared switches.
        messages.clear();
        // Dropping tbHospitalInfo makes the settings unreadable. The new quantity of 4 is then not
        // committed, and row 1 keeps its quantity of 1.
        sql("DROP TABLE PATIENT_DATA..tbHospitalInfo");
        window.mshflexEntry->setCell(1, QuantityCol);
        enter(f, QStringLiteral("4"));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Error While Posting Charges"));
        EXPECT_EQ(row(1), Syringe);
    });
}

} // namespace
} // namespace caretide
