// The pharmacy request grid: the code look-up by code or name, as a drug or a generic, with its refusals;
// price, stock and the high-alert notice; dosage, quantity and STAT; the bypass's STAT lock.
#include "components/TermFind/frmTermSearch.h"
#include "mainwindow/frmMessage.h"
#include "medication/PharmacyEntryTesting.h"

namespace caretide {
namespace {

using forms::Form;

class PharmacyLookup : public test::PharmacyEntryTest {
protected:
    // The pick list's answer to the next search by name: the first row, or nothing.
    void listChooses(bool first)
    {
        drivers.once(QStringLiteral("frmTermSearch"), [first](Form &list) {
            test::pressKey(list, QStringLiteral("txtSearch"), first ? Qt::Key_Return : Qt::Key_Escape);
        });
    }
};

TEST_F(PharmacyLookup, TheCodeStepByEveryWay)
{
    struct Case {
        const char *name;
        bool byGeneric;
        QString typed;
        int pick; // -1 no list expected, 0 the list closed, 1 its first row chosen
        QString row;
        QString at;
        QStringList prompts;
    };
    const QString none = QStringLiteral("||||||||");
    const Case cases[] = {
        {"drug by code", false, QStringLiteral("100001"), -1, QStringLiteral("100001|FEBRINIL|||5.5||0|5.5|N"), QStringLiteral("1,3"), {}},
        {"drug by a code with a letter", false, QStringLiteral("100010A"), -1, QStringLiteral("100010A|FEBRINIL FORTE|||7.25||0|7.25|N"),
         QStringLiteral("1,3"), {}},
        {"drug by name", false, QStringLiteral("FEBR"), 1, QStringLiteral("100001|FEBRINIL|||5.5||0|5.5|N"), QStringLiteral("1,3"), {}},
        {"name, nothing chosen", false, QStringLiteral("FEBR"), 0, none, QStringLiteral("1,1"), {}},
        {"00 skips the code", false, QStringLiteral("00"), -1, none, QStringLiteral("1,3"), {}},
        {"unknown code", false, QStringLiteral("999999"), -1, none, QStringLiteral("1,1"), {QStringLiteral("Code does not exist!")}},
        {"inactive drug", false, QStringLiteral("100004"), -1, none, QStringLiteral("1,1"),
         {QStringLiteral("Record is inactive...please reenter...")}},
        {"a numeric generic code is a drug's unless by generic", false, QStringLiteral("90001"), -1, none, QStringLiteral("1,1"),
         {QStringLiteral("Code does not exist!")}},
        {"generic by code", true, QStringLiteral("90001"), -1, QStringLiteral("90001|NITROGLYCERIN(CARDIOVASCULAR)|||0||1|0|N"),
         QStringLiteral("1,3"), {}},
        {"drug by code, by generic", true, QStringLiteral("100001"), -1, QStringLiteral("100001|FEBRINIL|PRN|1|5.5|||5.5|N"),
         QStringLiteral("1,3"), {}},
        {"generic by name", true, QStringLiteral("NITRO"), 1, QStringLiteral("90001|NITROGLYCERIN(CARDIOVASCULAR)|||0||1|0|N"),
         QStringLiteral("1,3"), {}},
        {"a brand from the generic list", true, QStringLiteral("NITRORAN"), 1, QStringLiteral("100020|NITRORAN|PRN|1|30|||30|N"),
         QStringLiteral("1,3"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings(QStringLiteral("Bygeneric = %1").arg(c.byGeneric ? 1 : 0));
        useNameList(c.byGeneric);
        messages.clear();
        if (c.pick >= 0)
            listChooses(c.pick == 1);
        entry([&](Form &f) {
            enter(f, c.typed);
            EXPECT_EQ(row(1), c.row);
            EXPECT_EQ(at(), c.at);
        });
        EXPECT_EQ(messages.prompts(), c.prompts);
    }
}

TEST_F(PharmacyLookup, ADrugAlreadyInTheGridPendingOrProcessedIsRefused)
{
    sql(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, RequestDate, StationID) "
                       "VALUES ('NS00000901', '260002', 'PH', '100003', '2026-01-08 08:00:00.000', 'MED2')"));
    sql(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, RequestDate, StationID, "
                       "RecordStatus, ProcessDate) VALUES ('NS00000902', '260002', 'PH', '100005', GETDATE(), 'MED2', 'X', GETDATE())"));
    entry([&](Form &f) {
        enterAll(f, {QStringLiteral("100001"), QStringLiteral("OD"), QStringLiteral("2"), QString(), QStringLiteral("N")});
        enter(f, QStringLiteral("100010A"));
        EXPECT_EQ(at(), QStringLiteral("2,3"));

        // Row 2 may not take row 1's drug, nor row 1 the drug of row 2, the last row.
        window.mshflexEntry->setCell(2, frmPHEntry::CodeCol);
        enter(f, QStringLiteral("100001"));
        window.mshflexEntry->setCell(1, frmPHEntry::CodeCol);
        enter(f, QStringLiteral("100010A"));
        EXPECT_EQ(row(1), QStringLiteral("100001|FEBRINIL|OD|2|11||0|5.5|N"));

        // A pending request and one processed today empty the code.
        window.mshflexEntry->setCell(2, frmPHEntry::CodeCol);
        enter(f, QStringLiteral("100003"));
        EXPECT_EQ(window.mshflexEntry->TextMatrix(2, frmPHEntry::CodeCol), QString());
        messages.answer(vbNo); // not again what was processed today
        enter(f, QStringLiteral("100005"));
        EXPECT_EQ(window.mshflexEntry->TextMatrix(2, frmPHEntry::CodeCol), QString());
    });
    const QStringList prompts = messages.prompts();
    ASSERT_EQ(prompts.size(), 4);
    EXPECT_EQ(prompts[0], QStringLiteral("Can't request the same medicine!"));
    EXPECT_EQ(prompts[1], QStringLiteral("Can't request the same medicine!"));
    EXPECT_TRUE(prompts[2].endsWith(QStringLiteral("and it is Pending..."))) << prompts[2].toStdString();
    EXPECT_TRUE(prompts[3].startsWith(QStringLiteral("This Request has been PROCCESSED TODAY AT "))) << prompts[3].toStdString();
}

TEST_F(PharmacyLookup, CompanyPriceStockAndHighAlert)
{
    sql(QStringLiteral("INSERT INTO INVENTORY..tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES ('100001', '20', 4.25)"));
    sql(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET HighAlert = 1 WHERE ItemID = '100003'"));
    sql(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET HighAlert = 1, Refrigerated = 1 WHERE ItemID = '100005'"));
    sql(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET Refrigerated = 1 WHERE ItemID = '100020'"));
    sql(QStringLiteral("INSERT INTO STATION..tbSettings (isHighAlertRefrigerated) VALUES (1)"));
    settings(QStringLiteral("IsCompanyPrice = 1, AllowZeroOnHand = 1, Clientname = 'QUELA'"));
    // 260004's account is charged to a company.
    openChart(QStringLiteral("260004"), QStringLiteral("Garcia, Elena Mercado"));

    QStringList notices;
    drivers.on(QStringLiteral("frmMessage"), [&](Form &f) {
        auto &m = static_cast<frmMessage &>(f);
        EXPECT_EQ(m.cmdOption[1]->Caption(), QStringLiteral("OK"));
        EXPECT_TRUE(m.cmdOption[0]->isHidden());
        notices << m.lblMessage->Caption();
        test::click(f, QStringLiteral("cmdOption(1)"));
    });
    entry([&](Form &f) {
        // The company price, times the quantity.
        enterAll(f, {QStringLiteral("100001"), QStringLiteral("OD"), QStringLiteral("3")});
        EXPECT_EQ(row(1), QStringLiteral("100001|FEBRINIL|OD|3|12.75||0|4.25|N"));
        // A drug without a company price takes its selling price, not the last company price.
        window.mshflexEntry->setCell(2, frmPHEntry::CodeCol);
        enter(f, QStringLiteral("100003"));
        EXPECT_EQ(row(2), QStringLiteral("100003|AMOXIRAM|||12||0|12|N"));
        // No stock: refused, the code emptied; the tags of what was taken were shown.
        window.mshflexEntry->setCell(2, frmPHEntry::CodeCol);
        enter(f, QStringLiteral("100005"));
        window.mshflexEntry->setCell(2, frmPHEntry::CodeCol);
        enter(f, QStringLiteral("100002"));
        EXPECT_EQ(window.mshflexEntry->TextMatrix(2, frmPHEntry::CodeCol), QString());
        EXPECT_EQ(at(), QStringLiteral("2,1"));
    });
    EXPECT_EQ(notices, (QStringList{QStringLiteral("ITEM IS TAGGED AS HIGH ALERT!"), QStringLiteral("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED!")}));
    EXPECT_TRUE(messages.prompts().contains(
        QStringLiteral("PYREXIN has no stocks left. The system can't process the specified item.")));

    // By generic, a generic chosen by name is tested too: its brands' tags, and its stock.
    settings(QStringLiteral("Bygeneric = 1"));
    useNameList(true);
    notices.clear();
    messages.clear();
    drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return); });
    entry([&](Form &f) {
        enter(f, QStringLiteral("NITRO"));
        EXPECT_EQ(row(1), QStringLiteral("90001|NITROGLYCERIN(CARDIOVASCULAR)|||0||1|0|N"));
        window.mshflexEntry->setCell(1, frmPHEntry::CodeCol);
        enter(f, QStringLiteral("90002"));
        EXPECT_EQ(window.mshflexEntry->TextMatrix(1, frmPHEntry::CodeCol), QString());
    });
    EXPECT_EQ(notices, QStringList{QStringLiteral("ITEM IS TAGGED AS REFRIGERATED!")});
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("ADENOSINE has no stocks left. The system can't process the specified item.")});

    // Without the station's switch, or at another hospital, no notice.
    sql(QStringLiteral("UPDATE STATION..tbSettings SET isHighAlertRefrigerated = 0"));
    notices.clear();
    entry([&](Form &f) { enter(f, QStringLiteral("100003")); });
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(PharmacyLookup, DosageQuantityAndStat)
{
    entry([&](Form &f) {
        enter(f, QStringLiteral("100001"));
        enter(f, QStringLiteral("XYZ"));
        EXPECT_EQ(at(), QStringLiteral("1,3"));
        // The dosage's doses a day are the quantity, and the amount follows them.
        enter(f, QStringLiteral("TID"));
        EXPECT_EQ(row(1), QStringLiteral("100001|FEBRINIL|TID|3|16.5||0|5.5|N"));
        EXPECT_EQ(at(), QStringLiteral("1,4"));
        for (const char *bad : {"2.5", "1/2", "0"}) {
            enter(f, QLatin1String(bad));
            EXPECT_EQ(at(), QStringLiteral("1,4")) << bad;
        }
        enter(f, QStringLiteral("4"));
        EXPECT_EQ(row(1), QStringLiteral("100001|FEBRINIL|TID|4|22||0|5.5|N"));
        EXPECT_EQ(window.mshflexEntry->Rows(), 3); // the complete row has the next below it
        enter(f, QStringLiteral("AFTER MEALS"));
        enter(f, QStringLiteral("X"));
        EXPECT_EQ(at(), QStringLiteral("1,9"));
        enter(f, QStringLiteral("y"));
        EXPECT_EQ(row(1), QStringLiteral("100001|FEBRINIL|TID|4|22|AFTER MEALS|0|5.5|Y"));
        EXPECT_EQ(at(), QStringLiteral("2,1"));
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Dosage code does not exist!"),
                                               QStringLiteral("You are only allowed to enter whole number for quantity."),
                                               QStringLiteral("You are only allowed to enter whole number for quantity."),
                                               QStringLiteral("Quantity should be greater than zero!"),
                                               QStringLiteral("Invalid Entry! Please Enter <Y> STAT and <N> Non STAT...")}));

    // Under the STAT bypass every row is STAT, the column takes no typing, and Remarks leads to the next row.
    blnCashBasisBypass = true;
    entry([&](Form &f) {
        enterAll(f, {QStringLiteral("100001"), QStringLiteral("OD"), QStringLiteral("1"), QStringLiteral("NOW")});
        EXPECT_EQ(row(1), QStringLiteral("100001|FEBRINIL|OD|1|5.5|NOW|0|5.5|Y"));
        EXPECT_EQ(at(), QStringLiteral("2,1"));
        window.mshflexEntry->setCell(1, frmPHEntry::StatCol);
        EXPECT_FALSE(window.txtEntry->isVisible());
    });
}

TEST_F(PharmacyLookup, TheKeysAndDeletingRows)
{
    settings(QStringLiteral("PHQtyBaseFrequency = 1"));
    entry([&](Form &f) {
        enterAll(f, {QStringLiteral("100001"), QStringLiteral("BID")});
        // The quantity follows the dosage and takes no typing: Enter, End and Home pass over it.
        EXPECT_EQ(at(), QStringLiteral("1,6"));
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_End);
        EXPECT_EQ(at(), QStringLiteral("1,6"));
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Home);
        EXPECT_EQ(at(), QStringLiteral("1,3"));
        // Left and Right drop what was typed and take the cell's text again, all of it selected.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
            window.txtEntry->setText(QStringLiteral("QID"));
            test::pressKey(f, QStringLiteral("txtEntry"), key);
            EXPECT_EQ(window.txtEntry->Text(), QStringLiteral("BID"));
            EXPECT_EQ(window.txtEntry->selectedText(), QStringLiteral("BID"));
        }
        EXPECT_EQ(row(1), QStringLiteral("100001|FEBRINIL|BID|2|11||0|5.5|N"));
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Down);
        EXPECT_EQ(at(), QStringLiteral("2,3"));
        window.mshflexEntry->setCell(2, frmPHEntry::CodeCol);
        enter(f, QStringLiteral("100003"));
        enter(f, QStringLiteral("OD"));
        EXPECT_EQ(window.mshflexEntry->Rows(), 4);

        // F3 on the first row blanks it and keeps it; the rows keep their numbers.
        window.mshflexEntry->setCell(1, frmPHEntry::RemarksCol);
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_F3);
        EXPECT_EQ(row(1), QStringLiteral("||||||||"));
        EXPECT_EQ(window.mshflexEntry->Rows(), 4);

        // The Delete button: an empty row can't go; a row with entries goes after Yes.
        window.mshflexEntry->setCell(1, frmPHEntry::CodeCol);
        test::click(f, QStringLiteral("cmdMedOption(2)"));
        window.mshflexEntry->setCell(2, frmPHEntry::CodeCol);
        messages.answer(vbYes);
        test::click(f, QStringLiteral("cmdMedOption(2)"));
        EXPECT_EQ(window.mshflexEntry->Rows(), 3);
        EXPECT_EQ(window.mshflexEntry->TextMatrix(2, 0), QStringLiteral("2"));
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Row cannot be deleted because there are no entries yet."),
                                               QStringLiteral("Are you sure to delete the request?")}));
}

} // namespace
} // namespace caretide
