/*
 * Drives the charge window's package list and its hidden package-item grids against a seeded
 * database, checking what the nurse sees and what the save writes. Each test runs inside
 * test::postCharges, which opens the charge window for the chart that ChargeChart prepares.
 * packageList opens frmListPackage through Command1(1), with a driver standing in for the nurse.
 * Accepting a package copies its used lines into the charge grid and keeps its un-used stock lines
 * in mshflexPackageItems. The later save writes the slip's stock card lines and those kept items
 * under one reference number. The seeds let grid and table rows be compared with literal strings.
 */
#include "charges/ChargePackages.h"
#include "charges/ChargeWindowTesting.h"
#include "charges/chargesave_data.h"
#include "charges/frmCharge.h"
#include "charges/frmListPackage.h"
#include "platform/forms/Twips.h"
#include "support/QtPrinting.h"

namespace caretide {
namespace {

using forms::Form;

// Kept as a name because cell colours are compared through QColor::name().
const QString Red = forms::Colors::red().name();

// The chart of 260002 (room 201 at MED2) open in the main window, MED2's charge-slip counter at 57, and
// the nurse-station packages: P1 an IV insertion (the service, three IV cannulas for 150, two syringes
// the server offers un-used, a bottle offered neither), P2 an item of quantity 0, P3 only an item offered
// neither, P4 no items yet.
class Packages : public test::ChargeChart {
protected:
    void SetUp() override
    {
        ChargeChart::SetUp();
        // Amounts are shown in the grids, and charge-slip printing is off in every test.
        sql("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = 1, IsPrintChargeSlip = 0");
        sql("DELETE FROM STATION..tbNurseChargeSlipTerminal");
        // The counter's 57 is why the first save in the accept test is expected under the
        // reference C57N.
        sql("INSERT INTO STATION..tbNurseChargeSlipTerminal (StationID, ChargeSlip) VALUES ('MED2', 57)");
        // Ispackage = 1 makes PK the revenue that Check_If_Package and Remove_PackageItems act on;
        // CS is not flagged, so calls made with CS leave the grids as they were.
        sql("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, Ispackage) VALUES ('PK', 'NURSE STATION PACKAGE', 1)");
        // PackageType 14 is what the package list holds; X1, of type 1, is seeded to be left out,
        // and the first test's package grid shows only P1 to P4.
        sql("INSERT INTO BUILD_FILE..tbCoAdmPackage (PackageID, Package, PackageType, Amount) VALUES ('P1', 'IV INSERTION SET', 14, 637), "
            "('P2', 'BROKEN SET', 14, 10), ('P3', 'NOTHING OFFERED', 14, 5), ('P4', 'BEING SET UP', 14, 0), ('X1', 'ADMISSION', 1, 0)");
        // ItemState '1' shows Checked, '2' Crossed and '0' no picture; P3's single item has an
        // empty state. NS001 has no LocationID, which keeps it out of the stock-item grids that
        // Check_If_Package fills.
        sql("INSERT INTO BUILD_FILE..tbCoPackageItems (PackageID, RevenueID, SummaryCode, ItemID, Quantity, Amount, LocationID, ItemState) "
            "VALUES ('P1', 'NS', 'NS', 'NS001', 1, 350, NULL, '1'), ('P1', 'CS', 'CS', '200002', 3, 150, '21', '1'), "
            "('P1', 'CS', 'CS', '200001', 2, 17, '21', '2'), ('P1', 'CS', 'CS', '100005', 1, 120, '21', '0'), "
            "('P2', 'CS', 'CS', '200001', 0, 10, '21', '1'), ('P3', 'CS', 'CS', '200001', 1, 5, '21', '')");
    }

    // Rows 1 on of a grid, columns first to last joined by "|".
    static QStringList lines(const controls::FlexGrid &grid, int first, int last)
    {
        // Row 0 is the header and is skipped; empty rows still yield an entry of empty cells, so a
        // cleared 7-column grid reads as one "||||||".
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = first; c <= last; ++c)
                cells << grid.TextMatrix(r, c);
            out << cells.join(u'|');
        }
        return out;
    }

    // Opens the package list from the charge window; the nurse works in it.
    void packageList(Form &charge, const std::function<void(frmListPackage &, Form &)> &nurse)
    {
        // Registered before the click so the driver is in place when the list is shown; the driver
        // receives the list both as its own type and as a Form.
        drivers.once(QStringLiteral("frmListPackage"), [&](Form &f) { nurse(static_cast<frmListPackage &>(f), f); });
        test::click(charge, QStringLiteral("Command1(1)"));
    }

    // A null key asks that the picture cell in column 1 be empty; otherwise it must match the
    // named ImageList1 picture, compared as images.
    static bool shows(controls::FlexGrid &grid, int row, const frmListPackage &list, const char *key)
    {
        const QPixmap cell = grid.model().cell(row, 1).picture;
        if (!key)
            return cell.isNull();
        return !cell.isNull() && cell.toImage() == list.ImageList1->ListImage(QLatin1String(key)).toImage();
    }
    // Column 4 of the items grid is the item name; its red foreground marks an item the nurse set
    // to un-used.
    static bool red(controls::FlexGrid &grid, int row) { return grid.model().cell(row, 4).fore.name() == Red; }

    // One charge window instance; tests read its grids and Editor state after the package list has
    // closed.
    frmCharge &window = frmCharge::instance();
};

TEST_F(Packages, ItemClicksTurnTheMarksAndTheGateWantsOneItemNotUnused)
{
    // The whole package-list session takes place while the charge window is open for posting.
    test::postCharges(drivers, [&](Form &charge) {
        packageList(charge, [&](frmListPackage &list, Form &f) {
            controls::FlexGrid &packages = *list.mshflexPackage;
            controls::FlexGrid &items = *list.mshflexPackageItems;
            // Amounts come from tbCoAdmPackage.Amount; X1 is not listed.
            EXPECT_EQ(lines(packages, 1, 3), (QStringList{QStringLiteral("P1|IV INSERTION SET|637"), QStringLiteral("P2|BROKEN SET|10"),
                                                          QStringLiteral("P3|NOTHING OFFERED|5"), QStringLiteral("P4|BEING SET UP|0")}));
            // Accept (cmdOption(1)) starts disabled and is enabled only once a package that has
            // items is picked.
            EXPECT_FALSE(list.cmdOption[1]->isEnabled());

            test::clickCell(packages, 4, 2); // no items: nothing to accept
            EXPECT_FALSE(items.isEnabled());
            EXPECT_FALSE(list.cmdOption[1]->isEnabled());

            // Picking P1 fills the info labels, turns its name red and underlined, and loads its
            // four items.
            test::clickCell(packages, 1, 2);
            EXPECT_EQ(list.lblInfo[3]->Caption(), QStringLiteral("P1"));
            EXPECT_EQ(list.lblInfo[1]->Caption(), QStringLiteral("IV INSERTION SET"));
            EXPECT_EQ(list.lblInfo[2]->Caption(), QStringLiteral("Gross: 637"));
            EXPECT_EQ(packages.model().cell(1, 2).fore.name(), Red);
            EXPECT_TRUE(packages.model().cell(1, 2).underline);
            EXPECT_FALSE(packages.model().cell(4, 2).underline);
            EXPECT_TRUE(list.cmdOption[1]->isEnabled());
            // Column 8 holds ItemState as seeded; NS001's location column is empty.
            EXPECT_EQ(lines(items, 2, 8), (QStringList{QStringLiteral("NS001|NS|IV INSERTION|1|350||1"),
                                                       QStringLiteral("200002|CS|IV CANNULA G22|3|150|21|1"),
                                                       QStringLiteral("200001|CS|SYRINGE 3CC WITH NEEDLE G23 X 1|2|17|21|2"),
                                                       QStringLiteral("100005|CS|LACTARINE 1 LITER BOTTLE|1|120|21|0")}));
            // As the server offers them: pictures only, no colours yet.
            EXPECT_TRUE(shows(items, 1, list, "Checked"));
            // The server's '2' shows the Crossed picture but not the red colour, which only a
            // click applies.
            EXPECT_TRUE(shows(items, 3, list, "Crossed"));
            EXPECT_FALSE(red(items, 3));
            EXPECT_TRUE(shows(items, 4, list, nullptr));

            // A click on the name column turns the state: row 3 goes from '2' to '1' and back to
            // '2', now red; row 4 goes from '0' to '1'.
            const struct {
                int row;
                const char *state;
                const char *picture;
                bool red;
            } clicks[] = {{3, "1", "Checked", false}, {3, "2", "Crossed", true}, {4, "1", "Checked", false}};
            for (const auto &k : clicks) {
                test::clickCell(items, k.row, 4);
                EXPECT_EQ(items.TextMatrix(k.row, 8), QLatin1String(k.state)) << k.row;
                EXPECT_TRUE(shows(items, k.row, list, k.picture)) << k.row;
                EXPECT_EQ(red(items, k.row), k.red) << k.row;
            }
            // Every item un-used: refused, the window stays with its marks.
            for (int r : {1, 2, 4})
                test::clickCell(items, r, 4);
            // After those clicks rows 1, 2 and 4 go from '1' to '2' and row 3 is already '2', so
            // every item is un-used and accept refuses with the single message checked at the end.
            test::click(f, QStringLiteral("cmdOption(1)"));
            EXPECT_TRUE(list.isLoaded());
            EXPECT_EQ(items.TextMatrix(1, 8), QStringLiteral("2"));
            test::click(f, QStringLiteral("imgLegend(2)")); // a legend picture closes like Exit
        });
        // Nothing was copied, so the charge grid keeps only its one numbered empty row.
        EXPECT_EQ(lines(*window.mshflexEntry, 0, 15), QStringList{QStringLiteral("1|||||||||||||||")});
    });
    // One message across the whole session: the refusal of the all-un-used package.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Please select Package Items!"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    EXPECT_EQ(messages.last().icon(), vbCritical);
}

TEST_F(Packages, AcceptedLinesContinueTheGridAndTheUnusedItemsAreSavedOnceWithTheSlip)
{
    QStringList afterAccept, kept, afterRefusals, afterSave;
    int rowCount = 0;
    // Picks a package and accepts it; when a refusal leaves the list loaded, Exit (cmdOption(0))
    // closes it so the next call can open it again.
    const auto accept = [&](Form &charge, int packageRow) {
        packageList(charge, [&, packageRow](frmListPackage &list, Form &f) {
            test::clickCell(*list.mshflexPackage, packageRow, 2);
            test::click(f, QStringLiteral("cmdOption(1)"));
            if (list.isLoaded())
                test::click(f, QStringLiteral("cmdOption(0)"));
        });
    };
    test::postCharges(drivers, [&](Form &charge) {
        // A typed line in row 1 and the empty numbered row below it.
        controls::FlexGrid &grid = *window.mshflexEntry;
        // Row 1 holds a typed line and row 2 is the empty numbered row; intRowCount = 2 makes
        // accepted package lines continue from row 2.
        grid.setRows(3);
        const QStringList typed = {QStringLiteral("1"), QStringLiteral("NS"), QStringLiteral("NS004"), QStringLiteral("WOUND DRESSING"),
                                   QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("300")};
        for (int c = 0; c < typed.size(); ++c)
            grid.setTextMatrix(1, c, typed[c]);
        grid.setTextMatrix(2, 0, QStringLiteral("2"));
        window.Editor.intRowCount = 2;

        // P1's used lines NS001 and 200002 become rows 2 and 3, tagged P1 in the last column.
        // 200002's 3 for 150 shows a unit price of 50. 200001, un-used, goes to
        // mshflexPackageItems. 100005, of state '0', is copied nowhere.
        accept(charge, 1);
        afterAccept = lines(grid, 0, 15);
        rowCount = window.Editor.intRowCount;
        kept = lines(*window.mshflexPackageItems, 1, 7);

        accept(charge, 1); // twice: refused
        accept(charge, 2); // a quantity of 0: refused
        accept(charge, 3); // nothing offered: closes, nothing copied
        afterRefusals = lines(grid, 0, 15);

        // The save asks for confirmation and then for a user; both are answered here, signing in
        // as 1001.
        messages.answer(vbYes); // the confirmation
        drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                     [](Form &v) { signIn(v, QStringLiteral("1001"), QStringLiteral("caretide")); });
        test::click(charge, QStringLiteral("Command1(0)"));
        // The save empties the kept-items grid once it has written those items.
        afterSave = lines(*window.mshflexPackageItems, 1, 7);

        // A second save without packages records nothing more.
        const QStringList again = {QStringLiteral("1"), QStringLiteral("NS"), QStringLiteral("NS004"), QStringLiteral("WOUND DRESSING"),
                                   QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("300")};
        // Row 1 is filled again the same way, with no package accepted this time; the single
        // unused-items row checked below shows the second save added none.
        grid.setRows(3);
        for (int c = 0; c < again.size(); ++c)
            grid.setTextMatrix(1, c, again[c]);
        grid.setTextMatrix(2, 0, QStringLiteral("2"));
        messages.answer(vbYes); // the confirmation
        drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                     [](Form &v) { signIn(v, QStringLiteral("1001"), QStringLiteral("caretide")); });
        test::click(charge, QStringLiteral("Command1(0)"));
    });
    EXPECT_EQ(afterAccept, (QStringList{QStringLiteral("1|NS|NS004|WOUND DRESSING|1|300|300|||||||||"),
                                        QStringLiteral("2|NS|NS001|IV INSERTION|1|350|350||||350|||||P1"),
                                        QStringLiteral("3|CS|200002|IV CANNULA G22|3|50|150|21|||50|||||P1"),
                                        QStringLiteral("4|||||||||||||||")}));
    // Four rows: the typed line, the two P1 lines and the new empty numbered row.
    EXPECT_EQ(rowCount, 4);
    EXPECT_EQ(kept, QStringList{QStringLiteral("CS|CS|200001|2|17|21|P1")}) << "the un-used stock item, for the save";
    EXPECT_EQ(afterRefusals, afterAccept);
    const QStringList shown = messages.prompts();
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Package P1 is already in the charge lines."))) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("The quantity of SYRINGE 3CC WITH NEEDLE G23 X 1 in this package is \"0\"")))
        << shown[1].toStdString();
    // One row, carrying the first save's reference C57N, built from the station counter 57.
    EXPECT_EQ(rows("SELECT CONCAT(IDNum, '|', PackageID, '|', RevenueID, '|', SummaryCode, '|', ItemID, '|', Quantity, '|', Amount, '|', "
                   "LocationID, '|', UserID, '|', RefNum) FROM STATION..tbNursePackageItemsUnused"),
              "260002|P1|CS|CS|200001|2.0|17|21|1001|C57N");
    EXPECT_EQ(rows("SELECT CONCAT(RefNum, '|', ItemID, '|', Quantity, '|', Amount) FROM INVENTORY..tbInvStockCard WHERE IDNum = '260002' "
                   "AND RefNum = 'C57N'"),
              "C57N|200002|3|150");
    EXPECT_EQ(afterSave, QStringList{QStringLiteral("||||||")});
}

TEST_F(Packages, TheFourGridOperationsCollectRemovePostAndReverse)
{
    test::postCharges(drivers, [&](Form &) {
        controls::FlexGrid &items = *window.mshflexPackageItems;
        controls::FlexGrid &cancel = *window.mshflexCancelPackageItems;
        // The chart that a save would write to; the test stops if there is none.
        const auto chart = chartToWrite(window);
        ASSERT_TRUE(chart);

        window.Check_If_Package(QStringLiteral("CS"), QStringLiteral("P1"), items); // not a package revenue
        EXPECT_EQ(lines(items, 1, 7), QStringList{QStringLiteral("||||||")});
        window.Save_PackageItems(*chart, QStringLiteral("C900N")); // an empty grid posts nothing
        window.Cancel_PackageItems(*chart, QStringLiteral("C900N"));
        // Neither the save nor the cancel of an empty grid added any stock card row under C900N.
        EXPECT_EQ(rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C900N'"), "0");

        // Spaces around the revenue and package ids are trimmed: " PK " and " P1 " collect P1's
        // three stocked items.
        window.Check_If_Package(QStringLiteral(" PK "), QStringLiteral(" P1 "), items);
        // Collection ignores ItemState: P3's item, offered neither, is collected, as is P1's
        // 100005 of state '0'.
        window.Check_If_Package(QStringLiteral("PK"), QStringLiteral("P3"), items);
        EXPECT_EQ(lines(items, 1, 7), (QStringList{QStringLiteral("CS|CS|200002|3|150|21|P1"), QStringLiteral("CS|CS|200001|2|17|21|P1"),
                                                   QStringLiteral("CS|CS|100005|1|120|21|P1"), QStringLiteral("CS|CS|200001|1|5|21|P3")}))
            << "only the items kept in stock";

        // Removes only P3's line, leaving P1's three.
        window.Remove_PackageItems(QStringLiteral("PK"), QStringLiteral("P3"), items);
        EXPECT_EQ(lines(items, 1, 7).size(), 3);
        window.Remove_PackageItems(QStringLiteral("CS"), QStringLiteral("P1"), items); // not a package revenue
        EXPECT_EQ(lines(items, 1, 7).size(), 3);

        window.Check_If_Package(QStringLiteral("PK"), QStringLiteral("P3"), cancel);
        window.Remove_PackageItems(QStringLiteral("PK"), QStringLiteral("P3"), cancel);
        EXPECT_EQ(lines(cancel, 1, 7), QStringList{QStringLiteral("||||||")}) << "the only line goes, its row stays";

        // Posts the three P1 lines with positive quantities and amounts, then clears the grid.
        window.Save_PackageItems(*chart, QStringLiteral("C900N"));
        EXPECT_EQ(lines(items, 1, 7), QStringList{QStringLiteral("||||||")});
        // The cancel grid now holds P1's three lines; Cancel_PackageItems posts their reversals
        // and then clears the grid.
        window.Check_If_Package(QStringLiteral("PK"), QStringLiteral("P1"), cancel);
        window.Cancel_PackageItems(*chart, QStringLiteral("C900N"));
        EXPECT_EQ(lines(cancel, 1, 7), QStringList{QStringLiteral("||||||")});
    });
    // Three postings followed by their reversals with negated quantity and amount, all in room 201
    // with InOut 'I'; the empty-grid calls at the start added nothing.
    EXPECT_EQ(rows("SELECT CONCAT(HospNum, '|', IDNum, '|', ItemID, '|', RefNum, '|', Quantity, '|', Amount, '|', UserID, '|', LocationID, "
                   "'|', RoomID, '|', RevenueID, '|', SummaryCode, '|', ISNULL(PackageID, '-'), '|', InOut) FROM INVENTORY..tbInvStockCard "
                   "WHERE RefNum = 'C900N' ORDER BY SequenceNumber"),
              "1000002|260002|200002|C900N|3|150|1001|21|201|CS|CS|P1|I\n"
              "1000002|260002|200001|C900N|2|17|1001|21|201|CS|CS|P1|I\n"
              "1000002|260002|100005|C900N|1|120|1001|21|201|CS|CS|P1|I\n"
              "1000002|260002|200002|C900N|-3|-150|1001|21|201|CS|CS|P1|I\n"
              "1000002|260002|200001|C900N|-2|-17|1001|21|201|CS|CS|P1|I\n"
              "1000002|260002|100005|C900N|-1|-120|1001|21|201|CS|CS|P1|I");
}

} // namespace
} // namespace caretide
