/*
 * Tests for the clinical assessment window, each driving it the way a nurse would. SetUp opens the
 * chart, seeds the room class and hospital settings, and registers drivers that answer the pick
 * list and the remarks dialog. assess loads the window, fills its department list and patient
 * boxes, and registers a one-shot driver that runs the nurse's steps inside the modal loop. Those
 * steps type into the entry box through enter; row, at and cell read the entry grid back.
 * Assertions check grid cells, the cursor, the recorded prompts and globals such as
 * strRoomClassID, strStatHoliday, strAssessRemarks and strAssessSpecimenID.
 */
#include "assessments/AssessmentGlobals.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "charges/ChargePricing.h"
#include "charges/frmPSIReading.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "mainwindow/ChartState.h"
#include "platform/controls/FlexGrid.h"
#include "start/StationDialogs.h"

#include <QScrollBar>

namespace caretide {
namespace {

using forms::Form;
using W = frmAssessmentClinical;

// The clinical assessment window for 260002 (room 201 at MED2, class A), opened with the departments a
// case needs, and the nurse typing into its entry grid. Columns 1 to 7 and 11 to 16 of a row are compared
// as one text.
class ClinicalAssessment : public test::StationDialogs {
protected:
    void SetUp() override
    {
        // The base fixture's set-up runs first, before sharedConnection(), db or drivers are used
        // below.
        StationDialogs::SetUp();
        // A fresh MedItem and BrandRoll are built for every test, each bound to the fixture's
        // shared connection.
        objMedItem = std::make_unique<MedData::MedItem>();
        objMedItem->InitConnect(sharedConnection());
        objBrandRoll = std::make_unique<MedBrowse::BrandRoll>();
        objBrandRoll->InitConnection(sharedConnection());
        // The global room class and the tbCoRoom row for room 201 are both set to A. Later cases
        // change only the global, as the package cases do with B and F.
        strRoomClassID = QStringLiteral("A");
        openChart(QStringLiteral("260002"), QStringLiteral("O'Brien, Maria"));
        sql("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = 'A' WHERE RoomID = '201'");
        // RateForClinicalAssessment = 'B' with IsRateforClinicalAssessmentByAccomodation = 0
        // prices services at class B whatever the room. That is why the doctor's row shows his B
        // rate of 900, not the A rate of 750. CashStatRate = 10 is the percentage used when a line
        // is stat.
        settings("IsShowAmount = 1, IsAllowEditAmount = 0, isstat = 0, CashStatRate = 10, IsPrintChargeSlip = 1, "
                 "IsRateforClinicalAssessmentByAccomodation = 0, RateForClinicalAssessment = 'B'");
        // A code that begins with letters is picked from the list it seeds.
        drivers.on(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return); });
        // Every service line asks for remarks; "&Ok" without any unless a case says otherwise.
        drivers.on(QStringLiteral("frmClinicalAssessmentRemarks"), [](Form &d) { test::click(d, QStringLiteral("cmdOption")); });
    }

    // Runs a statement with positional values bound in order; with no values the statement runs as
    // written.
    void sql(const char *statement, const QVariantList &values = {}) { db.connection().execute(QLatin1String(statement), values); }
    // The assignments are appended to an UPDATE without a WHERE, so every row of tbHospitalInfo
    // takes them. For example, settings("isstat = 1") runs "UPDATE PATIENT_DATA..tbHospitalInfo
    // SET isstat = 1".
    void settings(const char *assignments) { sql((QByteArray("UPDATE PATIENT_DATA..tbHospitalInfo SET ") + assignments).constData()); }

    // Opens the window as the chart menu does, with these departments, lets the nurse work, then closes it.
    void assess(const std::function<void(Form &)> &nurse,
                const QStringList &departments = {QStringLiteral("CS"), QStringLiteral("LB"), QStringLiteral("XR"), QStringLiteral("NS"),
                                                  QStringLiteral("OX"), QStringLiteral("MD"), QStringLiteral("PH")})
    {
        // The singleton is loaded before its controls are filled, so the department list and text
        // boxes exist when they are written.
        W &w = W::instance().loaded();
        for (const QString &d : departments)
            w.lvwDepartments->AddItem(d);
        w.lblDeptCode->setCaption(QStringLiteral("MED2"));
        w.txtId->setText(QStringLiteral("260002"));
        w.txtPno->setText(QStringLiteral("1000002"));
        w.txtRoom->setText(QStringLiteral("201"));
        // The one-shot driver fires when ShowModal shows the window, so the nurse's steps run
        // inside the modal loop. Unload is skipped when a step has already closed the window, as
        // the Exit button does.
        drivers.once(w.name(), [&](Form &f) {
            test::activate(f);
            nurse(f);
            if (window.isLoaded())
                f.Unload();
        });
        // Returns only after the window is unloaded, so assertions after assess see the final
        // prompts and globals.
        w.ShowModal();
    }

    void enter(Form &f, const QString &text)
    {
        // The text is put in the box directly and then committed by Return, which is what moves
        // the grid to its next cell.
        window.txtEntry->setText(text);
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Return);
    }
    void enterAll(Form &f, const QStringList &texts)
    {
        for (const QString &t : texts)
            enter(f, t);
    }

    // Thirteen cells are joined with "|", so a blank row reads as twelve bars. The row number in
    // column 0 and columns 8 to 10 are left out.
    std::string row(int r) const
    {
        QStringList cells;
        for (int c : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16})
            cells << window.mshflexEntry->TextMatrix(r, c);
        return cells.join(u'|').toStdString();
    }
    // Reads as "row,col" of the grid's current cell, e.g. "1,4" when the cursor stands on the
    // quantity.
    std::string at() const { return QStringLiteral("%1,%2").arg(window.mshflexEntry->Row()).arg(window.mshflexEntry->Col()).toStdString(); }
    std::string cell(int r, int c) const { return window.mshflexEntry->TextMatrix(r, c).toStdString(); }

    // Bound once to the singleton; assess and every helper read the same window through it.
    W &window = W::instance();
};

TEST_F(ClinicalAssessment, LoadsAnEmptyGridAndListsTheAdmissionsAssessments)
{
    // Amounts hidden here makes columns 5 and 6 zero wide, which the checks below confirm.
    settings("IsShowAmount = 0");
    assess([&](Form &) {
        const controls::FlexGrid &grid = *window.mshflexEntry;
        EXPECT_EQ(grid.Cols(), 17);
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.TextMatrix(0, 3), QStringLiteral(" Item   Description    "));
        EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("1"));
        EXPECT_EQ(at(), "1,1");
        // The description is 4000 wide, less only what the grid lacks to show the amount without scrolling.
        EXPECT_LE(grid.ColWidth(3), 4000);
        EXPECT_GT(grid.ColWidth(3), 3000);
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(grid.ColWidth(5), 0) << "amounts hidden";
        EXPECT_EQ(grid.ColWidth(6), 0);
        EXPECT_EQ(window.lblMessage->Caption(), QStringLiteral("Type the Charging Code..(See Department Codes for the list)"));
        EXPECT_FALSE(window.txtMessage->isHidden()) << "No Assessment Entered";
        EXPECT_FALSE(window.mshflexList->isEnabled());
        EXPECT_FALSE(window.cmdCDF->isEnabled());
    });

    // Two lines belong to admission 260002 and one to 260003. The list shows the first two under
    // its header. RecordStatus 'X' reads as "Given" and NULL as "Open".
    sql("INSERT INTO STATION..tbNurseAssessment (HospNum, IDNum, TransDate, ItemID, Description, Quantity, AssessNum, Amount, UserID, "
        "RevenueID, Remarks, RecordStatus) VALUES ('1000002', '260002', '2026-01-08 09:15:00', '0101', 'CBC', 1, 'NS0005', 345, "
        "'1001', 'LB', 'FASTING', 'X'), ('1000002', '260002', '2026-01-08 09:15:00', 'X001', 'CHEST PA', 1, 'NS0005', 400, '1001', "
        "'XR', 'FASTING', NULL), ('1000003', '260003', '2026-01-08 09:20:00', 'X001', 'CHEST PA', 1, 'NS0006', 400, '1001', 'XR', "
        "'', NULL)");
    // Both runs show amounts, so the list's amount column is 3000 wide either way. Only the print
    // setting changes, and with it whether cmdOption[0] enables once a list row is clicked.
    for (bool print : {true, false}) {
        SCOPED_TRACE(print ? "slips printed" : "slips not printed");
        settings(print ? "IsPrintChargeSlip = 1, IsShowAmount = 1" : "IsPrintChargeSlip = 0, IsShowAmount = 1");
        assess([&](Form &f) {
            const controls::FlexGrid &list = *window.mshflexList;
            EXPECT_TRUE(window.txtMessage->isHidden());
            EXPECT_TRUE(list.isEnabled());
            ASSERT_EQ(list.Rows(), 3) << "the admission's two lines only";
            EXPECT_EQ(list.TextMatrix(1, W::ListAssessNumCol), QStringLiteral("NS0005"));
            EXPECT_EQ(list.TextMatrix(1, W::ListStatusCol), QStringLiteral("Given"));
            EXPECT_EQ(list.TextMatrix(2, W::ListStatusCol), QStringLiteral("Open"));
            EXPECT_EQ(list.TextMatrix(2, W::ListRemarksCol), QStringLiteral("FASTING"));
            EXPECT_EQ(list.ColWidth(W::ListAmountCol), 3000);
            EXPECT_FALSE(window.cmdOption[0]->isEnabled());
            test::clickCell(*window.mshflexList, 2, 2);
            EXPECT_EQ(window.cmdOption[0]->isEnabled(), print);
            EXPECT_TRUE(window.cmdOption[1]->isEnabled());
            EXPECT_EQ(window.intListRow, 2);
            (void)f;
        });
    }
    // Across both runs, neither loading the list nor clicking a row shows any message.
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ClinicalAssessment, InventoryRoadPackagesAndDuplicates)
{
    // Package 2101P has five class rates and ten in stock at location 21. The stock location
    // appears as the row's seventh column.
    sql("INSERT INTO INVENTORY..tbInvMaster (ItemID, DrugName, Description, ClassificationID, SellingPriceIn, SellingPriceOut, "
        "AverageCost, Status) VALUES ('2101P', 'IV START KIT', 'PACKAGE', 'S', 100, 100, 60, 'A')");
    sql("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, StockOnHand) VALUES ('21', '2101P', 10)");
    sql("INSERT INTO INVENTORY..tbInvPackage (PackageID, RateA, RateB, RateC, RateD, RateE) VALUES ('2101P', 250, 300, 350, 400, 450)");
    struct Case {
        const char *name;
        const char *roomClass;
        const char *row1;
        const char *message;
    };
    // Class B takes RateB, 300. Class F has no rate column, so the amount is zero: the line is
    // refused and the row stays blank.
    const Case cases[] = {
        {"class B room: the package's rate B", "B", "CS|2101P|IV START KIT|1| 300|300|21||||||", ""},
        {"class F room: no rate, refused", "F", "||||||||||||",
         "Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        strRoomClassID = QLatin1String(c.roomClass);
        messages.clear();
        assess([&](Form &f) {
            enterAll(f, {QStringLiteral("CS"), QStringLiteral("2101P")});
            EXPECT_EQ(row(1), std::string(c.row1));
        });
        // An empty message in a case means no prompt at all was expected.
        EXPECT_EQ(messages.prompts(), *c.message ? QStringList{QLatin1String(c.message)} : QStringList());
    }

    // A supply at its out-patient selling price (the fixed class); the same supply again is refused.
    messages.clear();
    assess([&](Form &f) {
        enterAll(f, {QStringLiteral("CS"), QStringLiteral("200001")});
        EXPECT_EQ(at(), "1,4") << "the description, price and amount get no box";
        enter(f, QStringLiteral("3"));
        EXPECT_EQ(row(1).rfind("CS|200001|SYRINGE 3CC|3|", 0), 0u) << row(1);
        // A header, the finished line and one new blank row make three rows.
        EXPECT_EQ(window.mshflexEntry->Rows(), 3) << "a complete line gets a new one";
        EXPECT_EQ(at(), "2,1");
        enterAll(f, {QStringLiteral("CS"), QStringLiteral("200001")});
        // The repeated supply keeps only its department, and the cursor stays on the item column
        // for another code.
        EXPECT_EQ(row(2), "CS||||||||||||");
        EXPECT_EQ(at(), "2,2");
        // Letters open the location's pick list; closing it stops the step silently.
        drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Escape); });
        enter(f, QStringLiteral("SYR"));
        EXPECT_EQ(row(2), "CS||||||||||||");
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Can't charge the same Medicine/Supply!")});
}

TEST_F(ClinicalAssessment, ServicesExaminationsAndTheirRemarks)
{
    QString shownSpecimen;
    // Captures the specimen the dialog shows and types remarks padded with spaces, a newline and
    // an apostrophe.
    drivers.once(QStringLiteral("frmClinicalAssessmentRemarks"), [&](Form &d) {
        auto &remarks = static_cast<frmClinicalAssessmentRemarks &>(d);
        test::activate(d); // the dialog takes the focus from the entry box
        shownSpecimen = remarks.lblSpecimen[1]->Caption();
        remarks.txtRemarks->setText(QStringLiteral("  FASTING SINCE 10 O'CLOCK\nBRING TO LAB  "));
        test::click(d, QStringLiteral("cmdOption"));
    });
    // The queued Yes answers the portable-machine question that the X-ray line asks.
    messages.answer(vbYes); // the portable machine
    assess([&](Form &f) {
        // A service of the department at the clinical class (B), with its remarks.
        enterAll(f, {QStringLiteral("LB"), QStringLiteral("0101")});
        EXPECT_EQ(shownSpecimen.toStdString(), "Whole Blood (EDTA)");
        // The remarks come back trimmed, with the newline turned into a space and the apostrophe
        // into a backquote. The specimen code WB sits in column 15 and the remarks in column 16.
        EXPECT_EQ(row(1), "LB|0101|Complete Blood Count (CBC)|1|345|345||||||WB|FASTING SINCE 10 O`CLOCK BRING TO LAB");
        // Back from the dialog the box stands on the quantity with its "1" selected, so a typed 2 is 2.
        test::activate(f);
        EXPECT_EQ(at(), "1,4");
        EXPECT_EQ(window.txtEntry->selectedText().toStdString(), "1");
        enter(f, QStringLiteral("1"));
        // The same examination again is taken; a portable x-ray costs 100 more.
        enterAll(f, {QStringLiteral("LB"), QStringLiteral("0101"), QStringLiteral("1")});
        // A second CBC is accepted, while a repeated service is refused below. This line had the
        // default dialog with no remarks, so column 16 is empty.
        EXPECT_EQ(row(2), "LB|0101|Complete Blood Count (CBC)|1|345|345||||||WB|");
        enterAll(f, {QStringLiteral("XR"), QStringLiteral("X001")});
        EXPECT_EQ(row(3), "XR|X001|CHEST PA|1|500|500|||||||");
        // A nursing service found in the department's own list; again: refused.
        enterAll(f, {QStringLiteral("1"), QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("1")});
        EXPECT_EQ(row(4), "NS|NS001|IV INSERTION|1|400|400|||||||");
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001")});
        EXPECT_EQ(row(5), "NS||||||||||||");
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Use Portable Machine?"), QStringLiteral("Can't charge the same Service!")}));
}

TEST_F(ClinicalAssessment, QuantitiesByDepartmentAndTheStatQuestion)
{
    const QString notWhole = QStringLiteral("You are only allowed to enter whole number for quantity.");
    struct Case {
        const char *name;
        const char *department;
        const char *item;
        const char *quantity;
        const char *message;
        const char *stored; // the quantity cell afterwards
    };
    // Laboratory quantities may be fractional up to the exam's maximum, and the message quotes
    // that maximum: 8 for 0501, 1 for 0101. Services need whole numbers above zero. Each refused
    // entry leaves the quantity at 1.
    const Case cases[] = {
        {"laboratory 1.5, maximum 8", "LB", "0501", "1.5", "", "1.5"},
        {"laboratory 9, maximum 8", "LB", "0501", "9", "Quantity should be > 0 and <=  8!", "1"},
        {"laboratory 1.5, maximum 1", "LB", "0101", "1.5", "Quantity should be > 0 and <=  1!", "1"},
        {"service 1.5", "NS", "NS001", "1.5", "You are only allowed to enter whole number for quantity.", "1"},
        {"service 0", "NS", "NS001", "0", "Quantity should be greater than Zero!", "1"},
        {"service 2", "NS", "NS001", "2", "", "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        assess([&](Form &f) {
            enterAll(f, {QLatin1String(c.department), QLatin1String(c.item), QLatin1String(c.quantity)});
            EXPECT_EQ(cell(1, 4), c.stored);
        });
        EXPECT_EQ(messages.prompts(), *c.message ? QStringList{QLatin1String(c.message)} : QStringList());
    }
    (void)notWhole;

    // With the question on: Yes adds the surcharge, and the answer stays for the whole program.
    settings("isstat = 1");
    messages.clear();
    messages.answer(vbYes);
    assess([&](Form &f) {
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("2")});
        EXPECT_EQ(row(1), "NS|NS001|IV INSERTION|2|400|880|||||||");
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Is it Stat/Holiday?")});
    // The answer is kept in the global strStatHoliday, not in the window.
    EXPECT_EQ(strStatHoliday, QStringLiteral("Y"));
}

TEST_F(ClinicalAssessment, OxygenLines)
{
    // Sets the oxygen's out-patient price to 80, the unit price both rows below use.
    sql("UPDATE INVENTORY..tbInvMaster SET SellingPriceOut = 80 WHERE ItemID = 'OX001'");
    // No: the typed quantity, checked like any other.
    for (int answer : {vbNo, vbOK, vbNo})
        messages.answer(answer);
    assess([&](Form &f) {
        enterAll(f, {QStringLiteral("OX"), QStringLiteral("OX001"), QStringLiteral("1.5")});
        EXPECT_EQ(cell(1, 4), "1");
        // The cursor is put back on the quantity of row 1 before the corrected value is typed.
        window.mshflexEntry->setCell(1, 4);
        enter(f, QStringLiteral("3"));
        // 3 × 80 = 240. Column 7 shows 22, and column 11 shows 0 for a line that is not PSI
        // oxygen.
        EXPECT_EQ(row(1), "OX|OX001|OXYGEN, LARGE TANK|3|80|240|22|0|||||");
        EXPECT_FALSE(window.lineEntry.blnPSIOxygen);
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Is this a PSI Oxygen?"),
                                               QStringLiteral("You are only allowed to enter whole number for quantity."),
                                               QStringLiteral("Is this a PSI Oxygen?")}));

    // Yes: the reading gives the PSI consumed; 250 PSI at 80 per hundred.
    messages.clear();
    messages.answer(vbYes);
    // Tank 77 read from 2000 down to 1750 gives 250 PSI. lblExit(1) closes the reading dialog with
    // those values.
    drivers.once(QStringLiteral("frmPSIReading"), [](Form &d) {
        test::typeInto(d, QStringLiteral("txtTank"), QStringLiteral("77"));
        test::pressKey(d, QStringLiteral("txtTank"), Qt::Key_Return);
        test::typeInto(d, QStringLiteral("txtInitialReading"), QStringLiteral("2000"));
        test::pressKey(d, QStringLiteral("txtInitialReading"), Qt::Key_Return);
        test::typeInto(d, QStringLiteral("txtLastReading"), QStringLiteral("1750"));
        test::pressKey(d, QStringLiteral("txtLastReading"), Qt::Key_Return);
        test::click(d, QStringLiteral("lblExit(1)"));
    });
    assess([&](Form &f) {
        enterAll(f, {QStringLiteral("OX"), QStringLiteral("OX001"), QStringLiteral("1")});
        // The quantity becomes the PSI used, shown as " 250" with a leading space, and the typed 1
        // is replaced. 250 / 100 × 80 = 200. Columns 11 to 14 hold the PSI flag 1, both readings
        // and the tank.
        EXPECT_EQ(row(1), "OX|OX001|OXYGEN, LARGE TANK| 250|80|200|22|1|2000|1750|77||");
        EXPECT_TRUE(window.lineEntry.blnPSIOxygen);
    });
}

TEST_F(ClinicalAssessment, DoctorsLinesArePricedByTheirFee)
{
    // The doctor with the lowest ID is used, and his name is built in the "Last, First" form the
    // grid shows.
    const QString doctor = scalar(QStringLiteral("SELECT MIN(DoctorID) FROM BUILD_FILE..tbCoDoctor"));
    const QString name = scalar(QStringLiteral("SELECT CONCAT(TRIM(LastName), ', ', TRIM(FirstName)) FROM BUILD_FILE..tbCoDoctor "
                                               "WHERE DoctorID = ?"), {doctor});
    // His existing bills and rates are removed so that only the two rates seeded next can price
    // him.
    sql("DELETE FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = ?", {doctor});
    sql("DELETE FROM BUILD_FILE..tbCoDoctorRate WHERE DoctorID = ?", {doctor});
    sql("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES (?, 'A', 750), (?, 'B', 900)", {doctor, doctor});
    // The first department of the window's life closes the unit price of later rows; a doctor's row
    // keeps its box only while no other department came first.
    assess([&](Form &f) {
        enterAll(f, {QStringLiteral("MD"), doctor});
        EXPECT_EQ(row(1), QStringLiteral("MD|%1|%2|1|900|900|||||||").arg(doctor, name).toStdString()) << "the clinical class B";
        enter(f, QStringLiteral("2"));
        // After the quantity, the cursor moves to the unit price, column 5, instead of on to a new
        // row.
        EXPECT_EQ(at(), "1,5") << "a doctor's fee may be typed";
        enter(f, QStringLiteral("1000"));
        // The typed fee replaces 900, so the amount becomes 2 × 1000 = 2000, and the finished line
        // opens row 2.
        EXPECT_EQ(row(1), QStringLiteral("MD|%1|%2|2|1000|2000|||||||").arg(doctor, name).toStdString());
        EXPECT_EQ(at(), "2,1");
    });
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ClinicalAssessment, IgnoreDeleteF3AndExit)
{
    const QStringList line = {QStringLiteral("NS"), QStringLiteral("NS001"), QStringLiteral("1")};
    const auto threeLines = [&](Form &f) {
        enterAll(f, line);
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS002"), QStringLiteral("1")});
        enterAll(f, {QStringLiteral("NS"), QStringLiteral("NS003"), QStringLiteral("1")});
        // Three finished lines plus the header and a new blank row make five rows.
        ASSERT_EQ(window.mshflexEntry->Rows(), 5);
    };
    assess([&](Form &f) {
        threeLines(f);
        // Command1(1) drops every line, leaving the header and one blank row numbered 1. The
        // editor's row count is reset to 1 as well.
        test::click(f, QStringLiteral("Command1(1)"));
        EXPECT_EQ(window.mshflexEntry->Rows(), 2);
        EXPECT_EQ(window.mshflexEntry->TextMatrix(1, 0), QStringLiteral("1"));
        EXPECT_EQ(row(1), "||||||||||||");
        EXPECT_EQ(window.Editor.intRowCount, 1);

        // "&Delete" on an empty row; then answered No and Yes: the rows are numbered again either way.
        test::click(f, QStringLiteral("Command1(4)"));
        threeLines(f);
        messages.answer(vbNo);
        messages.answer(vbYes);
        // The cell is set before each delete so both clicks aim at row 2. No keeps NS002; Yes
        // removes it, so NS003 moves up and the rows are numbered again.
        window.mshflexEntry->setCell(2, 2);
        test::click(f, QStringLiteral("Command1(4)"));
        window.mshflexEntry->setCell(2, 2);
        test::click(f, QStringLiteral("Command1(4)"));
        EXPECT_EQ(window.mshflexEntry->Rows(), 4);
        EXPECT_EQ(window.mshflexEntry->TextMatrix(2, 2), QStringLiteral("NS003"));
        EXPECT_EQ(window.mshflexEntry->TextMatrix(3, 0), QStringLiteral("3"));

        // F3 on the first row blanks it and keeps it.
        window.mshflexEntry->setCell(1, 2);
        // F3 blanks the current row without removing it, so the row count stays 4.
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_F3);
        EXPECT_EQ(window.mshflexEntry->Rows(), 4);
        EXPECT_EQ(row(1), "||||||||||||");

        // Exit with lines entered asks first: No keeps the window.
        messages.answer(vbNo);
        // With entered lines, exiting asks first; only Yes unloads the window, and then assess
        // skips its own Unload.
        test::click(f, QStringLiteral("Command1(2)"));
        EXPECT_TRUE(window.isLoaded());
        messages.answer(vbYes);
        test::click(f, QStringLiteral("Command1(2)"));
        EXPECT_FALSE(window.isLoaded());
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Row cannot be deleted because there are no entries yet."),
                                               QStringLiteral("Are you sure to delete this item?"),
                                               QStringLiteral("Are you sure to delete this item?"),
                                               QStringLiteral("The items entered are not yet saved. Close the window and drop them?"),
                                               QStringLiteral("The items entered are not yet saved. Close the window and drop them?")}));
    // An empty grid closes without a question.
    messages.clear();
    assess([&](Form &f) {
        // With nothing entered, exiting closes the window without asking.
        test::click(f, QStringLiteral("Command1(2)"));
        EXPECT_FALSE(window.isLoaded());
    });
    EXPECT_TRUE(messages.shown().empty());
}

// The remarks dialog on its own, as the item entry opens it.
TEST_F(ClinicalAssessment, TheRemarksDialogAsksForASpecimenWhereThereAreSeveral)
{
    // Removing 0501's specimen links makes it the "no specimen" case: the caption reads "None" and
    // the specimen ID is "0".
    sql("DELETE FROM BUILD_FILE..tbCoLabExamSpecimen WHERE LabExamID = '0501'");
    // The blood specimen's description is read from the data rather than written in the test.
    const std::string blood = scalar(QStringLiteral("SELECT Description FROM BUILD_FILE..tbCoLabSpecimen WHERE SpecimenID = 'BLD'")).toStdString();
    frmClinicalAssessmentRemarks &dialog = frmClinicalAssessmentRemarks::instance();
    struct Case {
        const char *name;
        const char *dept;
        const char *exam;
        const char *remarks;
        const char *shown;
        const char *specimen;
        const char *handedRemarks;
        bool listOpens;
    };
    // Exam 0401 has several specimens, so the specimen list opens. Ok without a choice is refused,
    // and so is the close box, until the first row, BLD, is clicked. The specimen frame shows only
    // for the laboratory.
    const Case cases[] = {
        {"no specimen", "LB", "0501", "   ", "None", "0", "", false},
        {"one specimen", "LB", "0101", "ROUTINE", "Whole Blood (EDTA)", "WB", "ROUTINE", false},
        {"several: the first chosen from the list", "LB", "0401", "A'B", blood.c_str(), "BLD", "A`B", true},
        {"not the laboratory", "XR", "X001", "LEFT\nSIDE", "", "", "LEFT SIDE", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        bool listShown = false;
        bool specimenShown = false;
        std::string caption;
        // This one-shot driver takes the dialog's showing in place of the fixture's, which would
        // press "&Ok" at once.
        drivers.once(dialog.name(), [&](Form &d) {
            test::activate(d);
            listShown = !dialog.Picture1->isHidden();
            specimenShown = !dialog.fraSpecimen->isHidden();
            if (listShown) {
                test::click(d, QStringLiteral("cmdOption"));
                EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Please Select Specimen!")});
                d.window()->close();
                ASSERT_TRUE(dialog.isLoaded()) << "the close box is refused as \"&Ok\" is";
                ASSERT_GE(dialog.mshflexSpecimen->Rows(), 3);
                EXPECT_EQ(dialog.mshflexSpecimen->TextMatrix(0, 2), QStringLiteral("List of Specimens"));
                test::clickCell(*dialog.mshflexSpecimen, 1, 2);
            }
            caption = dialog.lblSpecimen[1]->Caption().toStdString();
            dialog.txtRemarks->setText(QLatin1String(c.remarks));
            test::click(d, QStringLiteral("cmdOption"));
        });
        dialog.ExamID = QLatin1String(c.exam);
        dialog.DeptID = QLatin1String(c.dept);
        dialog.ShowModal();
        EXPECT_FALSE(dialog.isLoaded());
        EXPECT_EQ(listShown, c.listOpens);
        EXPECT_EQ(specimenShown, QLatin1String(c.dept) == QLatin1String("LB"));
        EXPECT_EQ(caption, c.shown);
        EXPECT_EQ(strAssessSpecimenID, QLatin1String(c.specimen));
        EXPECT_EQ(strAssessRemarks, QLatin1String(c.handedRemarks));
        // Closing the dialog clears ExamID, so each case must set it again before ShowModal.
        EXPECT_TRUE(dialog.ExamID.isEmpty());
    }

    // Closed by its close box after typing: no remarks, the loaded specimen.
    drivers.once(dialog.name(), [&](Form &d) {
        dialog.txtRemarks->setText(QStringLiteral("NOT KEPT"));
        d.window()->close();
    });
    dialog.ExamID = QStringLiteral("0101");
    dialog.DeptID = QStringLiteral("LB");
    dialog.ShowModal();
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(strAssessRemarks, QString());
    EXPECT_EQ(strAssessSpecimenID, QStringLiteral("WB"));
}

} // namespace
} // namespace caretide
