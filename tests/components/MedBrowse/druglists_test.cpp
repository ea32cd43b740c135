// The drug pick lists by brand name and by generic name, driven as a nurse would: seeded with what she
// typed, narrowed as she types on, chosen with Enter or given up with Esc; what they hand back is a
// code the drug component accepts.
#include "components/CompoundBrowse/CompoundRoll.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/MedData/MedItem.h"
#include "components/TermFind/frmTermSearch.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "platform/Error.h"
#include "platform/controls/Controls.h"
#include "platform/db/EmbeddedConnection.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"
#include "support/SchemaWidths.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

using forms::Form;
using TermFind::frmTermSearch;

class DrugLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All three must connect in SetUp. The two lists and the drug component are handed the
        // same test database connection, so a code chosen from a list can be checked by MedItem.
        ASSERT_TRUE(brands.InitConnection(db.connection()));
        ASSERT_TRUE(generics.InitConnection(db.connection()));
        ASSERT_TRUE(med.InitConnect(db.connection()));
    }

    // The rows as shown: every column of each, joined by "|".
    static QStringList listed(Form &form)
    {
        auto &w = static_cast<frmTermSearch &>(form);
        QStringList rows;
        // Row 0 is the header and column 0 is skipped. Rows whose code cell is empty are left out,
        // so an empty list yields an empty QStringList.
        for (int r = 1; r < w.grdList->Rows(); ++r) {
            if (w.grdList->TextMatrix(r, 1).isEmpty())
                continue;
            QStringList cells;
            for (int c = 1; c < w.grdList->Cols(); ++c)
                cells << w.grdList->TextMatrix(r, c);
            rows << cells.join(u'|');
        }
        return rows;
    }
    // Keeps only the first "|"-separated field of each listed row: the item or generic code.
    static QStringList codes(Form &form)
    {
        QStringList result;
        for (const QString &row : listed(form))
            result << row.section(u'|', 0, 0);
        return result;
    }

    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::ModalDrivers drivers;
    MedBrowse::BrandRoll brands;
    CompoundBrowse::CompoundRoll generics;
    MedData::MedItem med;
};

TEST_F(DrugLists, TheBrandListOfALocationShowsItsItemsWithStockAndPrice)
{
    QStringList shown, afterTyping;
    QString caption, seed;
    // The driver reads the window as it opens (caption, seeded search text and rows). It then
    // clears the box and types "syr" to narrow the list before pressing Enter.
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        caption = form.Caption();
        seed = static_cast<frmTermSearch &>(form).txtSearch->Text();
        shown = listed(form);
        static_cast<frmTermSearch &>(form).txtSearch->setText(QString());
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("syr"));
        afterTyping = listed(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    controls::TextBox entry; // the entry box itself, as the cash assessment passes it
    entry.setText(QStringLiteral("  "));
    // The entry box holds only blanks, so the window opens with an empty search text. The location
    // " 21 " is trimmed, and the rows show that location's stock: LACTARINE 15 here, against 40 in
    // the list without a location.
    const QString chosen = brands.ShowList(&entry, false, QStringLiteral(" 21 "));
    EXPECT_EQ(caption, QStringLiteral("Search Central Supply Items by Brand Name"));
    EXPECT_EQ(seed, QString());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("200002|IV CANNULA|G22||50|95.00"),
                                  QStringLiteral("100005|LACTARINE|1 LITER BOTTLE|LACTATED RINGER'S SOLUTION|15|120.00"),
                                  QStringLiteral("200001|SYRINGE 3CC|WITH NEEDLE G23 X 1||1,000|8.50")}));
    EXPECT_EQ(afterTyping, QStringList{QStringLiteral("200001|SYRINGE 3CC|WITH NEEDLE G23 X 1||1,000|8.50")});
    EXPECT_EQ(chosen, QStringLiteral("200001"));
    // The chosen code is accepted by the drug component at the same location, so a code from the
    // list can be charged there.
    EXPECT_TRUE(med.Drug().SearchDrug(chosen, QStringLiteral("21")));
    // The window is unloaded once Enter has chosen a row.
    EXPECT_FALSE(frmTermSearch::instance().isLoaded());
}

TEST_F(DrugLists, WithoutALocationThePharmacysActiveItemsNarrowAsTheNurseTypes)
{
    QStringList all, seeded, narrowed;
    // The codes are read before the box is cleared, so seeded holds the rows that the seed "parac"
    // found through the generic name.
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        seeded = codes(form);
        auto &w = static_cast<frmTermSearch &>(form);
        w.txtSearch->setText(QString());
        all = listed(form);
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("febr"));
        narrowed = codes(form);
        // Down moves from the first narrowed row, 100001, to 100010A, which Enter then returns.
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Down);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    const QString chosen = brands.ShowList(QStringLiteral("parac"), false);
    // The generic's name finds its brands; the inactive CEFURIN and the supplies the pharmacy does not
    // carry are not offered; the stock is the pharmacy's.
    EXPECT_EQ(seeded, (QStringList{QStringLiteral("100001"), QStringLiteral("100010A"), QStringLiteral("100002")}));
    EXPECT_EQ(all, (QStringList{QStringLiteral("100003|AMOXIRAM|500MG CAPSULE|AMOXICILLIN|200|12.00"),
                                QStringLiteral("100001|FEBRINIL|500MG TABLET|PARACETAMOL|500|5.50"),
                                QStringLiteral("100010A|FEBRINIL FORTE|650MG TABLET|PARACETAMOL|120|7.25"),
                                QStringLiteral("100005|LACTARINE|1 LITER BOTTLE|LACTATED RINGER'S SOLUTION|40|120.00"),
                                QStringLiteral("100002|PYREXIN|250MG/5ML SYRUP 60ML|PARACETAMOL|0|85.00")}));
    EXPECT_EQ(narrowed, (QStringList{QStringLiteral("100001"), QStringLiteral("100010A")}));
    EXPECT_EQ(chosen, QStringLiteral("100010A"));
    EXPECT_TRUE(med.Drug().SearchDrug(chosen));
}

TEST_F(DrugLists, EscOrCancelGivesNothingAndACodesFirstLettersFindIt)
{
    QStringList byCode;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        byCode = codes(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Escape);
    });
    // The seed "1000" matches codes by their first letters, so all five medicines at location 20
    // are listed. Escape makes ShowList return an empty string.
    EXPECT_EQ(brands.ShowList(QStringLiteral("1000"), false, QStringLiteral("20")), QString());
    EXPECT_EQ(byCode, (QStringList{QStringLiteral("100003"), QStringLiteral("100001"), QStringLiteral("100010A"),
                                   QStringLiteral("100005"), QStringLiteral("100002")}));

    // Clicking cmdCancel ends the generic list the same way Escape does: ShowList returns an empty
    // string.
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) { test::click(form, QStringLiteral("cmdCancel")); });
    EXPECT_EQ(generics.ShowList(QStringLiteral("amox"), false), QString());

    // Enter on an empty list keeps the window open; a double-click on a row chooses it.
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
        EXPECT_TRUE(form.isLoaded());
        auto &w = static_cast<frmTermSearch &>(form);
        // setText alone narrows the grid. Row 1 therefore holds the cannula when the double-click
        // lands on its column 2.
        w.txtSearch->setText(QStringLiteral("cannula"));
        test::doubleClickCell(*w.grdList, 1, 2);
    });
    // The seed matches nothing, so the window opens empty. The code returned comes from the
    // double-click made after narrowing by "cannula".
    EXPECT_EQ(brands.ShowList(QStringLiteral("nothing like it"), false, QStringLiteral("21")), QStringLiteral("200002"));
}

TEST_F(DrugLists, TheGenericListGroupsBrandsUnderTheirGenericAndEitherCodeIsAccepted)
{
    QStringList shown, ringer;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        shown = listed(form);
        test::typeInto(form, QStringLiteral("txtSearch"), QStringLiteral("ringer"));
        ringer = codes(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    // An empty seed lists every generic, each followed by its brands. A generic's row shows the
    // sum of its brands' stock and no price: 500 + 120 + 0 = 620 for PARACETAMOL.
    const QString generic = generics.ShowList(QString(), false);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("G0002|AMOXICILLIN|(any brand)||200|"),
                                  QStringLiteral("100003|AMOXICILLIN|AMOXIRAM|500MG CAPSULE|200|12.00"),
                                  QStringLiteral("G0004|LACTATED RINGER'S SOLUTION|(any brand)||40|"),
                                  QStringLiteral("100005|LACTATED RINGER'S SOLUTION|LACTARINE|1 LITER BOTTLE|40|120.00"),
                                  QStringLiteral("G0001|PARACETAMOL|(any brand)||620|"),
                                  QStringLiteral("100001|PARACETAMOL|FEBRINIL|500MG TABLET|500|5.50"),
                                  QStringLiteral("100010A|PARACETAMOL|FEBRINIL FORTE|650MG TABLET|120|7.25"),
                                  QStringLiteral("100002|PARACETAMOL|PYREXIN|250MG/5ML SYRUP 60ML|0|85.00")}));
    // Typing "ringer" matches the generic's name, so both the G0004 row and its brand 100005 stay.
    EXPECT_EQ(ringer, (QStringList{QStringLiteral("G0004"), QStringLiteral("100005")}));
    EXPECT_EQ(generic, QStringLiteral("G0004"));
    // The returned generic code is accepted by Generic().Search, which then gives the generic's
    // name.
    ASSERT_TRUE(med.Drug().Generic().Search(generic));
    EXPECT_EQ(med.Drug().Generic().GenericName, QStringLiteral("LACTATED RINGER'S SOLUTION"));

    // A brand typed by name: its generic's row is not among the rows, the brand is, and it is an item.
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        EXPECT_EQ(codes(form), QStringList{QStringLiteral("100003")});
        EXPECT_EQ(form.Caption(), QStringLiteral("Search Pharmacy Items by Generic Name"));
        const controls::Label *prompt = static_cast<frmTermSearch &>(form).lblSearch;
        EXPECT_EQ(prompt->Caption(), QStringLiteral("Code or generic name :"));
        EXPECT_LE(prompt->sizeHint().width(), prompt->width()); // shown whole
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
    });
    // Enter returns 100003, the brand's item code. Generic().Search refuses it, while SearchDrug
    // finds it.
    const QString item = generics.ShowList(QStringLiteral("amoxiram"), false);
    EXPECT_FALSE(med.Drug().Generic().Search(item));
    EXPECT_TRUE(med.Drug().SearchDrug(item));
}

TEST_F(DrugLists, TypedWildcardsAreCharacters)
{
    // Four items, stocked 10 each at location 20, check that % and _ typed into the search match
    // only themselves.
    hospitaldb::InventoryBuilder build(db.connection());
    build.item({QStringLiteral("150001"), QStringLiteral("DEXTROSE 5%"), QStringLiteral("IN WATER 1L"), QString(), QStringLiteral("I"), 115, 110, 70});
    build.item({QStringLiteral("150002"), QStringLiteral("DEXTROSE 50"), QStringLiteral("AMPULE"), QString(), QStringLiteral("I"), 60, 55, 30});
    // TUBE_SET and TUBEXSET differ exactly where _ would match any single letter if it were taken
    // as an SQL LIKE wildcard.
    build.item({QStringLiteral("150003"), QStringLiteral("TUBE_SET"), QString(), QString(), QStringLiteral("S"), 60, 55, 30});
    build.item({QStringLiteral("150004"), QStringLiteral("TUBEXSET"), QString(), QString(), QStringLiteral("S"), 60, 55, 30});
    for (const char *id : {"150001", "150002", "150003", "150004"})
        build.stock(QStringLiteral("20"), QLatin1String(id), 10);
    QStringList percent, underscore;
    drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
        // The seed "5%" must list DEXTROSE 5% alone, not DEXTROSE 50. "e_s" must then keep
        // TUBE_SET and drop TUBEXSET.
        percent = codes(form);
        static_cast<frmTermSearch &>(form).txtSearch->setText(QStringLiteral("e_s"));
        underscore = codes(form);
        test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Escape);
    });
    // The returned value is not checked; only the rows seen in the window matter.
    brands.ShowList(QStringLiteral("5%"), false, QStringLiteral("20"));
    EXPECT_EQ(percent, QStringList{QStringLiteral("150001")});
    EXPECT_EQ(underscore, QStringList{QStringLiteral("150003")});
}

class HostileSeed : public DrugLists, public ::testing::WithParamInterface<test::HostileText> {};

// An item named with the hostile text is the one row its name lists, in both lists.
TEST_P(HostileSeed, ListsOnlyTheItemOfThatName)
{
    // The name as long as the item name's column keeps.
    const QString text = test::fitting(GetParam().text, QStringLiteral("INVENTORY..tbInvMaster.DrugName"));
    hospitaldb::InventoryBuilder build(db.connection());
    build.item({QStringLiteral("190001"), text, QStringLiteral("TABLET"), QString(), QStringLiteral("S"), 1, 1, 1});
    build.stock(QStringLiteral("20"), QStringLiteral("190001"), 5);
    // The same item and seed go through both lists by way of their common DrugRoll base. Each
    // time, the single row listed is the one Enter returns.
    for (DrugRoll *roll : {static_cast<DrugRoll *>(&brands), static_cast<DrugRoll *>(&generics)}) {
        QStringList found;
        drivers.once(QStringLiteral("frmTermSearch"), [&](Form &form) {
            found = codes(form);
            test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return);
        });
        EXPECT_EQ(roll->ShowList(text, false, QStringLiteral("20")), QStringLiteral("190001"));
        EXPECT_EQ(found, QStringList{QStringLiteral("190001")});
    }
    // Counting the master rows after both lists have run checks that searching with this text
    // added or removed none.
    EXPECT_EQ(db.connection().execute(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvMaster")).value(0).toInt(), 12);
}

// Each instance is named after its text, so a failure shows which text caused it.
INSTANTIATE_TEST_SUITE_P(Texts, HostileSeed, ::testing::ValuesIn(test::hostileTexts()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DrugListConnection, ABrandListNeverConnectedUsesTheSharedConnection)
{
    test::TestDatabase db;
    test::ModalDrivers drivers;
    MedBrowse::BrandRoll brands;
    EXPECT_THROW(brands.ShowList(QStringLiteral("x"), false), Error); // nobody signed on: no connection at all
    db.signOn();
    // After sign-on the roll itself is still not connected, yet ShowList works through the shared
    // connection.
    EXPECT_FALSE(brands.isConnected());
    drivers.once(QStringLiteral("frmTermSearch"), [](Form &form) { test::pressKey(form, QStringLiteral("txtSearch"), Qt::Key_Return); });
    EXPECT_EQ(brands.ShowList(QStringLiteral("syringe"), false, QStringLiteral("21")), QStringLiteral("200001"));

    // Connecting by the shared connection's string succeeds. A string naming another server is
    // refused with false, not with an Error.
    EXPECT_TRUE(brands.InitConnection(sharedConnection().connectionString()));
    EXPECT_FALSE(brands.InitConnection(QStringLiteral("DRIVER={SQL Server};SERVER=elsewhere")));
    CompoundBrowse::CompoundRoll generics;
    auto other = db.openAnother();
    // A second connection renames the stock table, so a CompoundRoll connecting through it reports
    // false.
    other->execute(QStringLiteral("ALTER TABLE INVENTORY..tbInvStock RENAME TO tbInvStockAway"));
    EXPECT_FALSE(generics.InitConnection(*other));
}

} // namespace
} // namespace caretide
