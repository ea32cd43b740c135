/*
 * Tests the cash assessment window and its pricing helpers. answerStat and the cash unitPriceRule
 * set a line's amount from quantity × price, adding one unit's surcharge once when the line's STAT
 * answer is Y. The fixture opens frmCashAssessment modally with a chosen department list and
 * header, then runs the nurse's steps through a driver. Each step types into txtEntry and presses
 * Return to commit a cell. The fixture then closes the window and reads rows back from the entry
 * grid as text. Cases cover lookup and price by item kind, quantities, per-line STAT answers,
 * oxygen by PSI readings, editable columns, duplicate services, saving with a slip, revoking, and
 * two terminals saving at once.
 */
#include "assessments/AssessmentTesting.h"
#include "assessments/CashAssessmentPricing.h"
#include "assessments/frmCashAssessment.h"
#include "charges/frmPSIReading.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/ListView.h"
#include "platform/db/Connection.h"
#include "platform/Error.h"

#include <QScrollBar>

namespace caretide {
namespace {

using forms::Form;
using W = frmCashAssessment;

TEST(CashPricing, StatSurchargeOnceAUnitAndTypedPrices)
{
    using assessment::cash::StatCol;
    struct Case {
        const char *name;
        const char *quantity;
        const char *price;
        bool stat;
        const char *amount;
    };
    // One unit's surcharge, once per line, from quantity × price whatever the line's amount was.
    const Case cases[] = {
        {"3 at 100, STAT", "3", "100", true, "310"},
        {"3 at 100, not STAT", "3", "100", false, "300"},
        {"PSI line of 250 at 40, STAT", "250", "40", true, "10004"},
        {"centavos rounded", "3", "33.333", true, "103.33"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pricing::Line line;
        line[pricing::QuantityCol] = QLatin1String(c.quantity);
        line[pricing::PriceCol] = QLatin1String(c.price);
        line[pricing::AmountCol] = QStringLiteral("100"); // the oxygen rule's amount, replaced
        // Worked: 3 × 100 = 300 plus 10 percent of one 100 unit gives 310; 250 × 40 = 10000 plus
        // 10 percent of 40 gives 10004; 3 × 33.333 = 99.999 plus 3.3333 gives 103.3323, kept as
        // 103.33. Without STAT the amount is still recomputed, 300 replacing the 100.
        assessment::cash::answerStat(line, c.stat, 10);
        EXPECT_EQ(line[pricing::AmountCol], QLatin1String(c.amount));
        // The answer is written to StatCol as Y or N.
        EXPECT_EQ(line[StatCol], c.stat ? QStringLiteral("Y") : QStringLiteral("N"));
    }

    // A plain TEST has no fixture, so the prompts of the refused prices are collected here.
    test::ScriptedMessages messages;
    struct Typed {
        const char *box;
        const char *stat;
        bool taken;
        const char *price;
        const char *amount;
    };
    // The last argument, 5, acts as the surcharge percent: 150 with STAT Y gives 2 × 150 + 7.5 =
    // 307.5, and with N 300. A price of 0, a text and a negative price are refused and leave the
    // line as it was.
    const Typed typed[] = {
        {"150", "Y", true, "150", "307.5"}, {"150", "N", true, "150", "300"}, {"0", "N", false, "100", "200"},
        {"ABC", "N", false, "100", "200"}, {"-5", "N", false, "100", "200"},
    };
    for (const Typed &t : typed) {
        SCOPED_TRACE(t.box);
        messages.clear();
        pricing::Line line;
        line[pricing::QuantityCol] = QStringLiteral("2");
        line[pricing::PriceCol] = QStringLiteral("100");
        line[pricing::AmountCol] = QStringLiteral("200");
        line[StatCol] = QLatin1String(t.stat);
        // Returns whether the typed price was taken into the line.
        EXPECT_EQ(assessment::cash::unitPriceRule(line, QLatin1String(t.box), 5), t.taken);
        EXPECT_EQ(line[pricing::PriceCol], QLatin1String(t.price));
        EXPECT_EQ(line[pricing::AmountCol], QLatin1String(t.amount));
        EXPECT_EQ(messages.prompts(), t.taken ? QStringList() : QStringList{QStringLiteral("Unit Price should be greater than Zero!")});
    }
}

// The cash assessment window for 260002 (room 201 at MED2, class A) with the departments a case needs,
// and the nurse typing into its entry grid. Columns 1 to 8 and 11 to 15 of a row are compared as one text.
class CashAssessment : public test::AssessmentFixture {
protected:
    void SetUp() override
    {
        AssessmentFixture::SetUp();
        // The window looks items and brands up through the global objMedItem and objBrandRoll, so
        // both are made on the shared connection first.
        objMedItem = std::make_unique<MedData::MedItem>();
        objMedItem->InitConnect(sharedConnection());
        objBrandRoll = std::make_unique<MedBrowse::BrandRoll>();
        objBrandRoll->InitConnection(sharedConnection());
        // strRoomClassID is the chart's class, which prices packages; room 201 is also set to A in
        // tbCoRoom, and that class prices services.
        strRoomClassID = QStringLiteral("A");
        sql("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = 'A' WHERE RoomID = '201'");
        // Every case starts from these settings: amounts shown but not editable, no STAT question,
        // a 10 percent surcharge, no slip printing and oxygen computation 0.
        settings("IsShowAmount = 1, IsAllowEditAmount = 0, isstat = 0, CashStatRate = 10, IsPrintChargeSlip = 0, "
                 "PSIOxygenComputationType = 0");
        // NS001 and NS002 cost 100 at class A and 120 at B, so the rate a service line gets shows
        // which class priced it.
        sql("UPDATE BUILD_FILE..tbCoOtherRevenue SET RateA = 100, RateB = 120, RateF = 0 WHERE OtherRevenueID IN ('NS001', 'NS002')");
        // A code that begins with letters is picked from the list it seeds.
        drivers.on(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return); });
    }

    // The assignments follow SET with no WHERE; unlike the pricing fixture's helper, this one does
    // not call Reload_HospitalInfo.
    void settings(const char *assignments) { sql((QByteArray("UPDATE PATIENT_DATA..tbHospitalInfo SET ") + assignments).constData()); }

    // Opens the window as its opener does, with these departments, lets the nurse work, then closes it.
    void assess(const std::function<void(Form &)> &nurse, const QString &room = QStringLiteral("201"),
                const QStringList &departments = {QStringLiteral("CS"), QStringLiteral("NS"), QStringLiteral("OX"),
                                                  QStringLiteral("MD")})
    {
        // loaded() gives the window in a loaded state; its department list is cleared and
        // refilled, so each case decides which departments belong to the station.
        W &w = W::instance().loaded();
        w.lvwDepartments->Clear();
        for (const QString &d : departments)
            w.lvwDepartments->AddItem(d);
        w.lblDeptCode->setCaption(QStringLiteral("MED2"));
        const AssessmentPatient p = patient();
        w.txtPatient->setText(p.patientName);
        w.txtPno->setText(p.hospNum);
        w.txtId->setText(p.idNum);
        w.txtAge->setText(p.age);
        w.txtSex->setText(p.sex);
        w.txtRoom->setText(room);
        w.txtDoctor2->setText(p.attendingDoctor);
        // The driver runs once the modal window shows: it activates the window, runs the nurse's
        // steps, and unloads the window unless the steps already did, so ShowModal below returns.
        drivers.once(w.name(), [&](Form &f) {
            test::activate(f);
            nurse(f);
            if (window.isLoaded())
                f.Unload();
        });
        // Blocks until the driver has unloaded the window.
        w.ShowModal();
    }

    void enter(Form &f, const QString &text)
    {
        // Each cell is committed the way the nurse does it, by typing into txtEntry and pressing
        // Return.
        window.txtEntry->setText(text);
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Return);
    }
    void enterAll(Form &f, const QStringList &texts)
    {
        for (const QString &t : texts)
            enter(f, t);
    }
    std::string row(int r) const
    {
        QStringList cells;
        // Twelve cells, columns 1 to 7 and 11 to 15. On oxygen rows, cells 11 to 14 hold the PSI
        // flag, the two readings and the tank; cell 15 holds the STAT answer.
        for (int c : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15})
            cells << window.mshflexEntry->TextMatrix(r, c);
        return cells.join(u'|').toStdString();
    }
    // The grid cursor as "row,col", for example "1,1" on a fresh grid.
    std::string at() const { return QStringLiteral("%1,%2").arg(window.mshflexEntry->Row()).arg(window.mshflexEntry->Col()).toStdString(); }

    W &window = W::instance();
};

const QString ZeroPrice = QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance.");

TEST_F(CashAssessment, LoadsItsGridAndPricesEachKindOfItem)
{
    // The lowest doctor ID is used and its bills and rates are replaced, so the doctor's price
    // comes only from the rate rows inserted here: 750 at A, 900 at B.
    const QString doctor = scalar(QStringLiteral("SELECT MIN(DoctorID) FROM BUILD_FILE..tbCoDoctor"));
    const QString name = scalar(QStringLiteral("SELECT CONCAT(TRIM(LastName), ', ', TRIM(FirstName)) FROM BUILD_FILE..tbCoDoctor "
                                               "WHERE DoctorID = ?"), {doctor});
    sql("DELETE FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = ?", {doctor});
    sql("DELETE FROM BUILD_FILE..tbCoDoctorRate WHERE DoctorID = ?", {doctor});
    sql("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES (?, 'A', 750), (?, 'B', 900)", {doctor, doctor});
    // A package with an item master entry, stock at location 21 and rates for A to E; class F has
    // none.
    sql("INSERT INTO INVENTORY..tbInvMaster (ItemID, DrugName, Description, ClassificationID, SellingPriceIn, SellingPriceOut, "
        "AverageCost, Status) VALUES ('2101P', 'IV START KIT', 'PACKAGE', 'S', 100, 100, 60, 'A')");
    sql("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, StockOnHand) VALUES ('21', '2101P', 10)");
    sql("INSERT INTO INVENTORY..tbInvPackage (PackageID, RateA, RateB, RateC, RateD, RateE) VALUES ('2101P', 250, 300, 350, 400, 450)");
    // The syringe's in-patient price, 12.5, differs from its out-patient 99, so the expected 12.5
    // shows which one the window takes.
    sql("UPDATE INVENTORY..tbInvMaster SET SellingPriceIn = 12.5, SellingPriceOut = 99 WHERE ItemID = '200001'");

    assess([&](Form &) {
        const controls::FlexGrid &grid = *window.mshflexEntry;
        // A window opened with no lines has a 16-column grid, row header " 1", the cursor on 1,1
        // and the notice shown.
        EXPECT_EQ(grid.Cols(), 16);
        EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral(" 1"));
        // The description is 4000 wide, less only what the grid lacks to show the amount without scrolling.
        EXPECT_LE(grid.ColWidth(3), 4000);
        EXPECT_GT(grid.ColWidth(3), 3000);
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(grid.ColWidth(5), 1000);
        EXPECT_EQ(at(), "1,1");
        EXPECT_FALSE(window.txtMessage->isHidden()) << "No Assessments Entered";
        EXPECT_EQ(window.txtMessage->Text(), QStringLiteral("No Assessments Entered"));
    });

    struct Case {
        const char *name;
        QStringList typed;
        const char *room;
        const char *roomClass; // the chart's, for packages
        const char *showAmount;
        std::string row1;
        QStringList messages;
    };
    // The row a refused item leaves: twelve empty cells.
    const std::string blank = "|||||||||||";
    // Worked: in the ER/OPD room a service takes rate A, 100, though the chart is class B. The
    // package takes the chart's class B, giving " 300" with the blank the package rate keeps. With
    // class F and prices hidden the line is refused with ZeroPrice; with prices shown it stays,
    // with an empty price and 0 amount. "ns" and " cs " show that case and blanks in the
    // department code do not matter.
    const Case cases[] = {
        {"a service at the room's class", {"ns", "NS001"}, "201", "A", "1", "NS|NS001|IV INSERTION|1|100|100||||||", {}},
        {"a service in the emergency room at rate A", {"NS", "NS002"}, "ER/OPD", "B", "1", "NS|NS002|NASOGASTRIC TUBE INSERTION|1|100|100||||||", {}},
        {"a supply at its in-patient price", {"CS", "200001"}, "201", "A", "1", "CS|200001|SYRINGE 3CC|1|12.5|12.5|21|||||", {}},
        {"a package at the chart's class", {" cs ", "2101P"}, "201", "B", "1", "CS|2101P|IV START KIT|1| 300|300|21|||||", {}},
        {"a package without a rate, prices hidden", {"CS", "2101P"}, "201", "F", "0", blank, {ZeroPrice}},
        {"a package without a rate, prices shown", {"CS", "2101P"}, "201", "F", "1", "CS|2101P|IV START KIT|1||0|21|||||", {}},
        {"a doctor by the rate table", {"MD", doctor}, "201", "A", "1",
         QStringLiteral("MD|%1|%2|1|750|750||||||").arg(doctor, name).toStdString(), {}},
        {"a department not the station's", {"ZZ"}, "201", "A", "1", "ZZ|||||||||||",
         {QStringLiteral("Department code does not exist!")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Only the chart's class changes between cases; room 201 stays class A in the database.
        strRoomClassID = QLatin1String(c.roomClass);
        settings((QByteArray("IsShowAmount = ") + c.showAmount).constData());
        assess([&](Form &f) {
            enterAll(f, c.typed);
            EXPECT_EQ(row(1), c.row1);
        }, QLatin1String(c.room));
        // Prompts are checked after the window closes, so they include every one raised while it
        // was open.
        EXPECT_EQ(messages.prompts(), c.messages);
    }
}

TEST_F(CashAssessment, QuantitiesStatAnswersAndOxygenBelongToTheirLine)
{
    settings("isstat = 1");
    // Line 1 answered Yes at 3 units, line 2 answered No: each keeps its own answer and amount.
    for (int answer : {vbYes, vbNo})
        messages.answer(answer);
    assess([&](Form &f) {
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("3")});
        // Committing the quantity moves the cursor to a new row 2, column 1.
        EXPECT_EQ(at(), "2,1");
        EXPECT_EQ(window.mshflexEntry->TextMatrix(2, 0), QStringLiteral(" 2"));
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS002"), QStringLiteral("1")});
        EXPECT_EQ(row(1), "NS|NS001|IV INSERTION|3|100|310||||||Y");
        EXPECT_EQ(row(2), "NS|NS002|NASOGASTRIC TUBE INSERTION|1|100|100||||||N");
        // Refused quantities leave the line as it was.
        window.mshflexEntry->setCell(2, 4);
        enter(f, QStringLiteral("2.5"));
        window.mshflexEntry->setCell(2, 4);
        enter(f, QStringLiteral("0"));
        EXPECT_EQ(row(2), "NS|NS002|NASOGASTRIC TUBE INSERTION|1|100|100||||||N");
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Is it Stat/Holiday?"), QStringLiteral("Is it Stat/Holiday?"),
                                               QStringLiteral("You are only allowed to enter whole number for quantity."),
                                               QStringLiteral("Quantity should be greater than Zero!")}));

    // Oxygen by PSI: 250 consumed at 40 a hundred, then the same by quantity; a reading dialog closed
    // leaves one unit; a STAT Yes recomputes from quantity × price plus one unit's surcharge.
    sql("UPDATE INVENTORY..tbInvMaster SET SellingPriceIn = 40 WHERE ItemID = 'OX001'");
    // reads sets the reading dialog's driver. With save it types tank 12/5 and readings 2000 and
    // 1750, pressing Return after each, and leaves by lblExit(1); without save it types nothing
    // and leaves by lblExit(0).
    const auto reads = [this](bool save) {
        drivers.once(QStringLiteral("frmPSIReading"), [save](Form &d) {
            if (save) {
                test::typeInto(d, QStringLiteral("txtTank"), QStringLiteral("12/5"));
                test::pressKey(d, QStringLiteral("txtTank"), Qt::Key_Return);
                test::typeInto(d, QStringLiteral("txtInitialReading"), QStringLiteral("2000"));
                test::pressKey(d, QStringLiteral("txtInitialReading"), Qt::Key_Return);
                test::typeInto(d, QStringLiteral("txtLastReading"), QStringLiteral("1750"));
                test::pressKey(d, QStringLiteral("txtLastReading"), Qt::Key_Return);
            }
            test::click(d, save ? QStringLiteral("lblExit(1)") : QStringLiteral("lblExit(0)"));
        });
    };
    struct Oxygen {
        const char *name;
        const char *computation;
        bool save;
        int stat;
        const char *row1;
    };
    // Worked: 2000 − 1750 = 250 PSI at 40. Per hundred PSI with no STAT setting gives 250 / 100 ×
    // 40 = 100. Answering STAT No recomputes quantity × price, 10000, which the by-quantity
    // setting also gives. A closed dialog leaves quantity 1, flag 0 and no readings, so STAT Yes
    // gives 40 + 4 = 44.
    const Oxygen oxygen[] = {
        {"per hundred PSI", "0", true, vbNo, "OX|OX001|OXYGEN, LARGE TANK|250|40|10000|22|1|2000|1750|12/5|N"},
        {"per hundred PSI, no STAT setting", "0", true, 0, "OX|OX001|OXYGEN, LARGE TANK|250|40|100|22|1|2000|1750|12/5|N"},
        {"by quantity", "1", true, 0, "OX|OX001|OXYGEN, LARGE TANK|250|40|10000|22|1|2000|1750|12/5|N"},
        {"dialog closed", "0", false, vbYes, "OX|OX001|OXYGEN, LARGE TANK|1|40|44|22|0||||Y"},
    };
    for (const Oxygen &o : oxygen) {
        SCOPED_TRACE(o.name);
        messages.clear();
        // The STAT question is on only in the cases that queue an answer for it.
        settings((QByteArray("PSIOxygenComputationType = ") + o.computation + (o.stat ? ", isstat = 1" : ", isstat = 0")).constData());
        messages.answer(vbYes);
        if (o.stat)
            messages.answer(o.stat);
        reads(o.save);
        assess([&](Form &f) {
            enterAll(f, {QStringLiteral("OX"), QStringLiteral("OX001"), QStringLiteral("1")});
            EXPECT_EQ(row(1), std::string(o.row1));
            // An oxygen line's price and amount take no typed figure.
            window.mshflexEntry->setCell(1, 6);
            enter(f, QStringLiteral("5"));
            EXPECT_EQ(row(1), std::string(o.row1));
        });
    }
}

TEST_F(CashAssessment, BoxlessColumnsFollowEachLinesDepartment)
{
    // The doctor's rate is rebuilt as in the loading test, but with only 750 at class A.
    const QString doctor = scalar(QStringLiteral("SELECT MIN(DoctorID) FROM BUILD_FILE..tbCoDoctor"));
    sql("DELETE FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = ?", {doctor});
    sql("DELETE FROM BUILD_FILE..tbCoDoctorRate WHERE DoctorID = ?", {doctor});
    sql("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES (?, 'A', 750)", {doctor});
    struct Case {
        const char *name;
        const char *allowEdit;
        bool nsPrice, nsAmount, mdPrice;
    };
    // With amounts not editable, the service's price and amount have no box while the doctor's
    // price has one. With amounts editable, the service's amount gets a box and the doctor's price
    // loses its own.
    const Case cases[] = {{"amounts not edited", "0", true, true, false}, {"amounts edited", "1", true, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings((QByteArray("IsAllowEditAmount = ") + c.allowEdit).constData());
        assess([&](Form &f) {
            enterAll(f, {QStringLiteral("MD"), doctor, QStringLiteral("1")});
            enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001")});
            // Back on the doctor's line after a service line: its own department decides.
            window.mshflexEntry->setCell(1, 4);
            // EnterCell makes the editor decide the boxless columns for the row under the cursor,
            // so each check follows that row's department.
            window.Editor.EnterCell();
            EXPECT_EQ(window.Editor.ExcemptCol(5), c.mdPrice) << "doctor's unit price";
            EXPECT_TRUE(window.Editor.ExcemptCol(3));
            window.mshflexEntry->setCell(2, 4);
            window.Editor.EnterCell();
            EXPECT_EQ(window.Editor.ExcemptCol(5), c.nsPrice) << "service's unit price";
            EXPECT_EQ(window.Editor.ExcemptCol(6), c.nsAmount) << "service's amount";
        });
    }

    // With amounts edited: the quantity leads to the amount, which may not fall below quantity × price
    // and is kept to centavos.
    settings("IsAllowEditAmount = 1");
    messages.clear();
    assess([&](Form &f) {
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("2")});
        // With amounts editable, the cursor goes from the quantity on to the amount in column 6.
        EXPECT_EQ(at(), "1,6");
        // 150 is below 2 × 100 and is refused; the row keeps 200.
        enter(f, QStringLiteral("150"));
        EXPECT_EQ(row(1), "NS|NS001|IV INSERTION|2|100|200||||||N");
        window.mshflexEntry->setCell(1, 6);
        // 199.999 kept to centavos is 200.00, which is not below 200, so it is taken without a
        // prompt and the cursor moves on to row 2.
        enter(f, QStringLiteral("199.999"));
        EXPECT_EQ(row(1), "NS|NS001|IV INSERTION|2|100|200||||||N");
        EXPECT_EQ(at(), "2,1");
        // The same service again is refused, also when it stands in the last row.
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001")});
        // The refused duplicate leaves only the department in row 2.
        EXPECT_EQ(row(2), "NS|||||||||||");
        window.mshflexEntry->setCell(1, 1);
        // Row 1 is replaced by NS002 at quantity 1 with amount 100, so NS001 no longer stands in
        // the grid.
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS002"), QStringLiteral("1"), QStringLiteral("100")});
        window.mshflexEntry->setCell(2, 1);
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001")});
        EXPECT_EQ(row(2), "NS|NS001|IV INSERTION|1|100|100||||||") << "no longer a duplicate";
        window.mshflexEntry->setCell(1, 1);
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001")});
        // NS001 typed on row 1 is refused because row 2 now holds it; row 1 keeps NS002.
        EXPECT_EQ(row(1), "NS|NS002|NASOGASTRIC TUBE INSERTION|1|100|100||||||N") << "row 2, the last, holds it";
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price!"),
                                               QStringLiteral("Can't charge the same Service!"),
                                               QStringLiteral("Can't charge the same Service!")}));
}

TEST_F(CashAssessment, SavesEachLinesAnswerListsItAndRevokesIt)
{
    setting("IsPrintChargeSlip", true);
    settings("isstat = 1");
    sql("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3|9|22' WHERE EmployeeID = '1001'"); // the save asks 9, the revoke 22
    Viewed seen;
    for (int answer : {vbYes, vbNo, vbYes})
        messages.answer(answer); // STAT line 1, not line 2, the confirmation
    signs("1001");
    viewSlip(seen);
    assess([&](Form &f) {
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("3")});
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS002"), QStringLiteral("1")});
        // Command1(0) saves; the entry grid returns to two rows and the list shows the saved lines
        // under NS1001 as Open.
        test::click(f, QStringLiteral("Command1(0)"));
        EXPECT_EQ(window.mshflexEntry->Rows(), 2) << "a fresh grid";
        const controls::FlexGrid &list = *window.mshflexList;
        ASSERT_EQ(list.Rows(), 3);
        EXPECT_EQ(list.TextMatrix(1, 6), QStringLiteral("NS1001"));
        EXPECT_EQ(list.TextMatrix(1, 11), QStringLiteral("Open"));

        // Revoked by a validated user holding the right, with the reason typed.
        for (int answer : {vbYes, vbYes})
            messages.answer(answer);
        // The validation dialog's driver types the reason and signs in as 1001, whose rights
        // include 22.
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](Form &v) {
            test::typeInto(v, QStringLiteral("txtRemarks"), QStringLiteral("WRONG PATIENT"));
            signIn(v, QStringLiteral("1001"), QStringLiteral("caretide"));
        });
        // Selecting the list row and clicking cmdOption(1) revokes it; the row turns REVOKED and
        // the button is disabled.
        test::clickCell(*window.mshflexList, 1, 2);
        test::click(f, QStringLiteral("cmdOption(1)"));
        EXPECT_EQ(list.TextMatrix(1, 11), QStringLiteral("REVOKED"));
        EXPECT_FALSE(window.cmdOption[1]->isEnabled());
    });
    EXPECT_EQ(rows("SELECT AssessNum, ItemID, Quantity, Amount, Stat, AssessType, UserID, ISNULL(RecordStatus, '-'), RevokeReason "
                   "FROM STATION..tbNurseAssessment ORDER BY LineID"),
              "NS1001|NS001|3|310|Y|S|1001|R|WRONG PATIENT\nNS1001|NS002|1|100|N|S|1001|R|WRONG PATIENT");
    // The one save advanced the counter once, from 1001 to 1002.
    EXPECT_EQ(assessmentCounter(), 1002);
    EXPECT_EQ(seen.caption, QStringLiteral("Print Assessment Slip"));
    ASSERT_EQ(seen.values.size(), 17);
    EXPECT_EQ(seen.values[0], QStringLiteral("NS1001"));
    EXPECT_EQ(seen.values[15], QStringLiteral("ORIGINAL COPY"));
    EXPECT_EQ(seen.values[16], QString()) << "a cash slip prints no remarks";
    EXPECT_EQ(seen.printed.indexOf(QStringLiteral("Remarks")), -1) << "nor their caption: " << seen.printed.toStdString();
    EXPECT_NE(seen.printed.indexOf(QStringLiteral("IV INSERTION")), -1) << seen.printed.toStdString();
    EXPECT_NE(seen.printed.indexOf(QStringLiteral("310")), -1);
}

// The cashier gives the assessment while the nurse signs for its revoke: nothing is revoked and she is told.
TEST_F(CashAssessment, ARevokeOfAnAssessmentGivenMeanwhileWritesNothing)
{
    setting("IsPrintChargeSlip", true);
    settings("isstat = 1");
    sql("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3|9|22' WHERE EmployeeID = '1001'"); // the save asks 9, the revoke 22
    Viewed seen;
    for (int answer : {vbYes, vbYes})
        messages.answer(answer); // STAT, the confirmation
    signs("1001");
    viewSlip(seen);
    assess([&](Form &f) {
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("3")});
        test::click(f, QStringLiteral("Command1(0)"));
        ASSERT_EQ(window.mshflexList->TextMatrix(1, 6), QStringLiteral("NS1001"));
        messages.clear();
        for (int answer : {vbYes, vbYes})
            messages.answer(answer);
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this](Form &v) {
            // This runs inside the validation, before signing in: the lines are marked X directly,
            // as the cashier would leave them. The revoke therefore meets a status that changed
            // after it began.
            sql("UPDATE STATION..tbNurseAssessment SET RecordStatus = 'X' WHERE AssessNum = 'NS1001'");
            test::typeInto(v, QStringLiteral("txtRemarks"), QStringLiteral("WRONG PATIENT"));
            signIn(v, QStringLiteral("1001"), QStringLiteral("caretide"));
        });
        test::clickCell(*window.mshflexList, 1, 2);
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
    ASSERT_FALSE(messages.prompts().isEmpty());
    EXPECT_EQ(messages.prompts().last(), QStringLiteral("The assessment was processed by the cashier meanwhile.\r\n"
                                                        "Nothing was written; the window shows what is true now."));
    // The status stays X, and no revoker or reason was written.
    EXPECT_EQ(rows("SELECT ISNULL(RecordStatus, '-'), ISNULL(RevokeBy, '-'), ISNULL(RevokeReason, '-') FROM STATION..tbNurseAssessment"),
              "X|-|-");
}

// Two terminals saving at once: the second waits for the first's number and lines, and when the wait is
// too long it writes nothing and is told; it never takes the number the first one holds.
TEST_F(CashAssessment, ASaveWhileAnotherTerminalSavesNeverSharesItsNumber)
{
    // Cell 0 is empty, then come department, item, description, quantity, price and amount.
    AssessmentRow line;
    const char *cells[] = {"", "NS", "NS001", "IV INSERTION", "1", "100", "100"};
    for (size_t c = 0; c < std::size(cells); ++c)
        line.cells[c] = QLatin1String(cells[c]);
    // The line's own STAT answer, which the saved Stat column must show.
    line.statHoliday = QStringLiteral("N");
    // Builds a fresh cash posting for each write.
    const auto posting = [] {
        return AssessmentPosting{AssessmentForm::Cash, chart(), QStringLiteral("O'Brien, Maria"),
                                 QStringLiteral("01/09/2026 02:05:09 PM"), QString(), QStringLiteral("1001"), QStringLiteral("MED2"),
                                 QStringLiteral("Y")};
    };

    // A second connection plays the other terminal; the shared connection's one-second command
    // timeout bounds how long this save waits.
    auto other = db.openAnother();
    sharedConnection().setCommandTimeout(1);
    {
        db::Transaction theirs(*other);
        // Their transaction advances the counter from 1001 to 1002 and holds that change
        // uncommitted until commit below.
        other->execute(QStringLiteral("UPDATE STATION..tbNurseChargeSlip SET AssessNum = AssessNum + 1"));
        AssessmentPosting mine = posting();
        // This write waits on the counter, throws Error at the timeout and writes no line.
        EXPECT_THROW(writeAssessment(mine, {line}), Error);
        theirs.commit();
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM STATION..tbNurseAssessment"), "0");
    AssessmentPosting mine = posting();
    // After their commit the counter reads 1002, so this save gets NS1002.
    EXPECT_EQ(writeAssessment(mine, {line}).number, QStringLiteral("NS1002")) << "NS1001 went to the other terminal";
    EXPECT_EQ(rows("SELECT AssessNum, Stat FROM STATION..tbNurseAssessment"), "NS1002|N") << "the line's own answer";
}

} // namespace
} // namespace caretide
