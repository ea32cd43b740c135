// The central-supply and take-home entries: what sets them apart from the pharmacy entry, run as data
// against all three windows; the central-supply send; the take-home send, list and cancel.
#include "components/MedBrowse/BrandRoll.h"
#include "medication/PharmacyEntryTesting.h"
#include "medication/frmCSREntry.h"
#include "medication/frmHomeMeds.h"
#include "platform/db/Connection.h"
#include "platform/forms/VbConstants.h"
#include "start/modStart.h"

namespace caretide {
namespace {

using forms::Form;

class SupplyAndTakeHome : public test::PharmacyEntryTest {
protected:
    void SetUp() override
    {
        PharmacyEntryTest::SetUp();
        objBrandRoll = std::make_unique<MedBrowse::BrandRoll>();
        objBrandRoll->InitConnection(sharedConnection());
        settings(QStringLiteral("Bygeneric = 0, IsShowAmount = 1"));
    }

    // The nurse's work in one of the entries, shown modally and closed after.
    void work(frmPHEntry &w, const std::function<void(Form &)> &nurse)
    {
        drivers.once(w.name(), [&](Form &f) {
            nurse(f);
            if (w.isLoaded())
                w.Unload();
        });
        w.ShowModal();
    }
    static void type(frmPHEntry &w, Form &f, const QString &text)
    {
        w.txtEntry->setText(text);
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Return);
    }
    static QString cells(const frmPHEntry &w, int r)
    {
        QStringList out;
        for (int c = 1; c < w.mshflexEntry->Cols(); ++c)
            out << w.mshflexEntry->TextMatrix(r, c);
        return out.join(u'|');
    }
    void signAndName()
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](Form &f) { signIn(f, QStringLiteral("1001"), QStringLiteral("caretide")); });
        drivers.once(QStringLiteral("frmRequestingDoctor"), [](Form &f) { test::click(f, QStringLiteral("cmdOption")); });
    }
};

TEST_F(SupplyAndTakeHome, TheDifferencesAsData)
{
    struct Case {
        const char *name;
        frmPHEntry *window;
        QString caption;
        int cols;
        int statCol;
        QString dosageHeading;
        QString prompt;
        QString afterCode; // row 1 after 100005, carried by the pharmacy and central supply
        int rowsAfterCode; // a supply's row is complete with its code
        test::ScriptedMessages::Box duplicate;
        QString duplicateCode; // row 2's Code cell after the duplicate
        QString zeroTitle;
        QString afterDoubleZero; // row 3 after "00" typed into its code (the list given up)
    };
    const QString note = QStringLiteral("Notification");
    const QString programTitle = QStringLiteral("Caretide"); // a box given no title of its own
    const Case cases[] = {
        {"pharmacy", &frmPHEntry::instance(), QStringLiteral("Pharmacy Request Entry"), 10, 9, QStringLiteral("Freq.  "),
         QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."), QStringLiteral("100005|LACTARINE|||120||0|120|N"),
         2, {QStringLiteral("Can't request the same medicine!"), vbInformation, note}, QString(), note, QString()},
        {"central supply", &frmCSREntry::instance(), QStringLiteral("Central Supply Request Entry"), 9, 8, QStringLiteral("Dosage "),
         QStringLiteral("Type Item Code or first four letters of Item Name then Press <Enter>."), QStringLiteral("100005|LACTARINE||1|120||120|N"),
         3, {QStringLiteral("Can't request the same supply!"), vbInformation, note}, QString(), note, QStringLiteral("00")},
        {"take home", &frmHomeMeds::instance(), QStringLiteral("Take Home Meds Request Entry"), 10, 9, QStringLiteral("Freq.  "),
         QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."), QStringLiteral("100005|LACTARINE|||120||0|120|N"),
         2, {QStringLiteral("Can't Request the Same Medicine!"), vbOKOnly, programTitle}, QString(), programTitle, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmPHEntry &w = *c.window;
        messages.clear();
        work(w, [&](Form &f) {
            EXPECT_EQ(w.Caption(), c.caption);
            EXPECT_EQ(w.mshflexEntry->Cols(), c.cols);
            EXPECT_EQ(w.mshflexEntry->TextMatrix(0, c.statCol), QStringLiteral("STAT"));
            EXPECT_EQ(w.mshflexEntry->TextMatrix(0, 3), c.dosageHeading);
            EXPECT_EQ(w.lblMessage->Caption(), c.prompt);

            type(w, f, QStringLiteral("100005"));
            EXPECT_EQ(cells(w, 1), c.afterCode);
            EXPECT_EQ(w.mshflexEntry->Rows(), c.rowsAfterCode);

            w.mshflexEntry->setRows(4);
            w.mshflexEntry->setCell(2, frmPHEntry::CodeCol);
            type(w, f, QStringLiteral("100005"));
            ASSERT_FALSE(messages.shown().empty());
            EXPECT_EQ(messages.last().prompt, c.duplicate.prompt);
            EXPECT_EQ(messages.last().buttons, c.duplicate.buttons);
            EXPECT_EQ(messages.last().title, c.duplicate.title);
            EXPECT_EQ(w.mshflexEntry->TextMatrix(2, frmPHEntry::CodeCol), c.duplicateCode);

            // A refused quantity hides the box and leaves the cell as it was.
            const QString quantity = w.mshflexEntry->TextMatrix(1, frmPHEntry::QuantityCol);
            for (const char *refused : {"0", "1.5"}) {
                test::clickCell(*w.mshflexEntry, 1, frmPHEntry::QuantityCol);
                ASSERT_TRUE(w.txtEntry->isVisible());
                type(w, f, QLatin1String(refused));
                EXPECT_FALSE(w.txtEntry->isVisible()) << refused;
                EXPECT_EQ(w.mshflexEntry->TextMatrix(1, frmPHEntry::QuantityCol), quantity) << refused;
                EXPECT_EQ(w.mshflexEntry->Col(), frmPHEntry::QuantityCol) << refused;
            }
            const auto &shown = messages.shown();
            ASSERT_GE(shown.size(), 2u);
            EXPECT_EQ(shown[shown.size() - 2].prompt, QStringLiteral("Quantity should be greater than zero!"));
            EXPECT_EQ(shown[shown.size() - 2].title, c.zeroTitle);
            EXPECT_EQ(messages.last().prompt, QStringLiteral("You are only allowed to enter whole number for quantity."));

            // "00" passes a medicine's code over; for a supply it is a name to pick from the list.
            if (!c.afterDoubleZero.isEmpty())
                drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Escape); });
            w.mshflexEntry->setCell(3, frmPHEntry::CodeCol);
            type(w, f, QStringLiteral("00"));
            EXPECT_EQ(w.mshflexEntry->TextMatrix(3, frmPHEntry::CodeCol), c.afterDoubleZero);
        });
    }
}

TEST_F(SupplyAndTakeHome, TheSupplyLookUp)
{
    sql(QStringLiteral("INSERT INTO INVENTORY..tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES ('200001', '21', 7.25), "
                       "('200001', '20', 1.00)"));
    sql(QStringLiteral("UPDATE INVENTORY..tbInvStock SET StockOnHand = 0 WHERE LocationID = '21' AND ItemID = '200002'"));
    settings(QStringLiteral("IsCompanyPrice = 1, AllowZeroOnHand = 1"));
    openChart(QStringLiteral("260004"), QStringLiteral("Garcia, Elena Mercado")); // charged to a company
    frmCSREntry &w = frmCSREntry::instance();
    work(w, [&](Form &f) {
        // Found at central supply only, at its company price; the pharmacy's drug 100001 is unknown there.
        type(w, f, QStringLiteral("100001"));
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Code does not exist!"));
        EXPECT_EQ(w.mshflexEntry->TextMatrix(1, frmCSREntry::CodeCol), QStringLiteral("100001"));
        w.mshflexEntry->setTextMatrix(1, frmCSREntry::CodeCol, QString());
        drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return); });
        type(w, f, QStringLiteral("SYRI"));
        EXPECT_EQ(cells(w, 1), QStringLiteral("200001|SYRINGE 3CC||1|7.25||7.25|N"));

        // Three at the unit price; no stock left refuses the code but keeps what was shown.
        w.mshflexEntry->setCell(1, frmCSREntry::QuantityCol);
        type(w, f, QStringLiteral("3"));
        EXPECT_EQ(w.mshflexEntry->TextMatrix(1, frmCSREntry::AmountCol), QStringLiteral("21.75"));
        w.mshflexEntry->setCell(2, frmCSREntry::CodeCol);
        type(w, f, QStringLiteral("200002"));
        EXPECT_TRUE(messages.last().prompt.endsWith(QStringLiteral(" has no stocks left. The system can't process the specified item.")));
        EXPECT_EQ(cells(w, 2), QStringLiteral("|IV CANNULA||1|95||95|N"));

        // A failing look-up is told; the window and its rows stay.
        sql(QStringLiteral("DROP TABLE INVENTORY..tbInvCompanyPrice"));
        w.mshflexEntry->setCell(2, frmCSREntry::CodeCol);
        type(w, f, QStringLiteral("100005"));
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("Error While Selecting Supply.  "))) << messages.last().prompt.toStdString();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.mshflexEntry->TextMatrix(1, frmCSREntry::CodeCol), QStringLiteral("200001"));
    });
}

TEST_F(SupplyAndTakeHome, TheSupplySend)
{
    frmCSREntry &w = frmCSREntry::instance();
    const auto fill = [&](const std::vector<QStringList> &lines) {
        w.mshflexEntry->setRows(static_cast<int>(lines.size()) + 1);
        for (int r = 0; r < static_cast<int>(lines.size()); ++r)
            for (int c = 0; c < lines[r].size(); ++c)
                w.mshflexEntry->setTextMatrix(r + 1, c + 1, lines[r][c]);
    };
    // Row 1 lacks its quantity: any complete row counts, and with none the nurse is told before signing.
    work(w, [&](Form &f) {
        fill({{"200001", "SYRINGE 3CC", "", "", "8.5"}, {"200002", "IV CANNULA", "", "", ""}});
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_TRUE(w.isLoaded());
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("No data to save! Please enter your requests.")});

    // A fault on the second row keeps nothing of the send.
    sql(QStringLiteral("CREATE TRIGGER STATION.tgRefuseSupply BEFORE INSERT ON tbNurseCommunicationFile WHEN NEW.ItemID = '200002' "
                       "BEGIN SELECT RAISE(ABORT, 'central supply refused the row'); END"));
    blnCashBasisBypass = true;
    strSupervisorID = QStringLiteral("2001");
    strCancelReason = QStringLiteral("Allowed ");
    messages.clear();
    signAndName();
    const std::vector<QStringList> lines = {{"", "", "", "", "", ""}, {"200001", "SYRINGE 3CC", "", "2", "17", "FOR IV", "8.5", "Y"},
                                            {"200002", "IV CANNULA", "", "1", "95", "", "95", "Y"}};
    work(w, [&](Form &f) {
        fill(lines);
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_TRUE(w.isLoaded());
    });
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.prompts()[0].startsWith(QStringLiteral("Error while saving requested supplies.  ")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = '260002'")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE IDNum = '260002'")), QStringLiteral("0"));

    // Sent under the bypass: "CS", an empty dosage, "0" for the generic mark, and the supervisor's note
    // under each request's own number; the window closes.
    sql(QStringLiteral("DROP TRIGGER STATION.tgRefuseSupply"));
    signAndName();
    work(w, [&](Form &f) {
        fill(lines);
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_FALSE(w.isLoaded());
    });
    const QStringList sent = rows(QStringLiteral("SELECT RequestNum, ItemID, Amount, Quantity, Dosage, RevenueID, Remarks, Stat, IsGeneric "
                                                 "FROM STATION..tbNurseCommunicationFile WHERE IDNum = '260002' ORDER BY RequestNum"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].endsWith(QStringLiteral("|200001|17|2||CS|FOR IV|Y|0"))) << sent[0].toStdString();
    EXPECT_TRUE(sent[1].endsWith(QStringLiteral("|200002|95|1||CS||Y|0"))) << sent[1].toStdString();
    const QString note = QStringLiteral("Allowed Note: By pass Cash Basis Condition For STAT Request.");
    EXPECT_EQ(rows(QStringLiteral("SELECT RevenueID, ItemID, Amount, SupervisorID, Quantity, Refnum, Remarks FROM BILLING..tbBillAdjustInfo "
                                  "WHERE IDNum = '260002' ORDER BY Refnum")),
              (QStringList{QStringLiteral("CS|200001|17|2001|2|") + sent[0].section(u'|', 0, 0) + u'|' + note,
                           QStringLiteral("CS|200002|95|2001|1|") + sent[1].section(u'|', 0, 0) + u'|' + note}));
}

TEST_F(SupplyAndTakeHome, TakeHomeSendAndList)
{
    frmHomeMeds &w = frmHomeMeds::instance();
    signAndName();
    work(w, [&](Form &f) {
        // No request yet: one empty row, and the list takes no focus.
        EXPECT_EQ(w.mshflexList->Rows(), 2);
        EXPECT_FALSE(w.mshflexList->isEnabled());
        EXPECT_FALSE(w.cmdOption->isEnabled());

        w.mshflexEntry->setRows(4);
        const QStringList lines[] = {{"100001", "FEBRINIL", "BID", "10", "55", "AFTER MEALS", "0", "5.5", "N"},
                                     {"100003", "AMOXIRAM", "", "7", "84", "", "0", "12", "N"}, // no dosage: not sent
                                     {"90001", "NITROGLYCERIN(CARDIOVASCULAR)", "PRN", "1", "0", "", "1", "0", "Y"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < lines[r].size(); ++c)
                w.mshflexEntry->setTextMatrix(r + 1, c + 1, lines[r][c]);
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        // Sent, the window stays with an empty grid and the list shows the requests.
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.mshflexEntry->Rows(), 2);
        EXPECT_EQ(cells(w, 1), QStringLiteral("||||||||"));
        EXPECT_TRUE(w.mshflexList->isEnabled());
        EXPECT_EQ(w.mshflexList->Rows(), 3);
        EXPECT_EQ(w.mshflexList->TextMatrix(1, w.mshflexList->Cols() - 2), QStringLiteral("PENDING"));

        // A second save has nothing left to send.
        messages.clear();
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_EQ(messages.prompts().size(), 1);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT HOSPNUM, ITEMID, AMOUNT, QUANTITY, DOSAGE, REVENUEID, DOCTORID, USERID, REMARKS, STATIONID, STAT, "
                                  "ISGENERIC, ISNULL(RECORDSTATUS, '') FROM STATION..TBNURSEHOMEMEDS WHERE IDNUM = '260002' ORDER BY REQUESTNUM")),
              (QStringList{QStringLiteral("1000002|100001|55|10|BID|PH|D0001|1001|AFTER MEALS|MED2|N|0|"),
                           QStringLiteral("1000002|90001|0|1|PRN|PH|D0001|1001||MED2|Y|1|")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = '260002'")), QStringLiteral("0"));
}

// Between the entry of a medicine and the send, another terminal sends a take-home request of it for the
// patient: the send checks the take-home requests again in its transaction and sends nothing; the rows stay
// for the nurse. A take-home request of another medicine, or one revoked, stands in no send's way.
TEST_F(SupplyAndTakeHome, ATakeHomeMedicineSentAtAnotherTerminalMeanwhileIsNotSentTwice)
{
    const struct {
        const char *name;
        const char *item;   // of the other terminal's request
        const char *status; // of it, "" pending
        bool refused;
    } cases[] = {
        {"sameMedicinePending", "100003", "", true},
        {"otherMedicinePending", "100002", "", false},
        {"sameMedicineRevoked", "100003", "R", false},
    };
    frmHomeMeds &w = frmHomeMeds::instance();
    auto other = db.openAnother();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("DELETE FROM STATION..TBNURSEHOMEMEDS"));
        messages.clear();
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
            other->execute(QStringLiteral("INSERT INTO STATION..TBNURSEHOMEMEDS (REQUESTNUM, HOSPNUM, IDNUM, ITEMID, REVENUEID, DESCRIPTION, "
                                          "REQUESTDATE, STATIONID, USERID, RECORDSTATUS) VALUES ('TH00000051', '1000002', '260002', ?, 'PH', "
                                          "'AMOXIRAM', '2026-01-09 10:05:00.000', 'MED2', '1002', NULLIF(?, ''))"),
                           {QLatin1String(c.item), QLatin1String(c.status)});
            signIn(f, QStringLiteral("1001"), QStringLiteral("caretide"));
        });
        drivers.once(QStringLiteral("frmRequestingDoctor"), [](Form &f) { test::click(f, QStringLiteral("cmdOption")); });
        work(w, [&](Form &f) {
            w.mshflexEntry->setRows(3);
            const QStringList lines[] = {{"100001", "FEBRINIL", "BID", "10", "55", "", "0", "5.5", "N"},
                                         {"100003", "AMOXIRAM", "TID", "21", "252", "", "0", "12", "N"}};
            for (int r = 0; r < 2; ++r)
                for (int col = 0; col < lines[r].size(); ++col)
                    w.mshflexEntry->setTextMatrix(r + 1, col + 1, lines[r][col]);
            test::click(f, QStringLiteral("cmdMedOption(0)"));
            EXPECT_EQ(cells(w, 2), c.refused ? QStringLiteral("100003|AMOXIRAM|TID|21|252||0|12|N") : QStringLiteral("||||||||"))
                << "a refused send keeps the rows";
            if (!c.refused)
                return;
            EXPECT_EQ(w.mshflexList->TextMatrix(1, 2), QStringLiteral("100003")) << "the list shows the other terminal's request";
            EXPECT_TRUE(rows(QStringLiteral("SELECT ITEMID FROM STATION..TBNURSEHOMEMEDS WHERE USERID = '1001'")).isEmpty())
                << "nothing written here";
            // Seen now, the other terminal's request is the nurse's to repeat: the send goes out.
            messages.clear();
            signAndName();
            test::click(f, QStringLiteral("cmdMedOption(0)"));
            EXPECT_TRUE(messages.prompts().isEmpty());
        });
        const QStringList sent = rows(QStringLiteral("SELECT ITEMID FROM STATION..TBNURSEHOMEMEDS WHERE USERID = '1001' ORDER BY ITEMID"));
        if (c.refused) {
            EXPECT_EQ(messages.shown().size(), 0u);
        } else {
            EXPECT_TRUE(messages.prompts().isEmpty());
        }
        EXPECT_EQ(sent, (QStringList{QStringLiteral("100001"), QStringLiteral("100003")}));
    }
}

// The nurse sends a medicine, and enters it again: the pending request is her own, read with the list,
// not another terminal's. It is sent again as a new request, as a second press of Save would send it.
// One another station sent before the window opened is no change meanwhile either.
TEST_F(SupplyAndTakeHome, ATakeHomeMedicineAlreadyPendingWhenTheListWasReadIsSentAgain)
{
    frmHomeMeds &w = frmHomeMeds::instance();
    sql(QStringLiteral("INSERT INTO STATION..TBNURSEHOMEMEDS (REQUESTNUM, HOSPNUM, IDNUM, ITEMID, REVENUEID, DESCRIPTION, REQUESTDATE, STATIONID, "
                       "USERID) VALUES ('TH00000051', '1000002', '260002', '100003', 'PH', 'AMOXIRAM', '2026-01-09 10:05:00.000', 'ICU', '1002')"));
    const auto enter = [&](Form &f) {
        const QStringList lines[] = {{"100001", "FEBRINIL", "BID", "14", "77", "", "0", "5.5", "N"},
                                     {"100003", "AMOXIRAM", "TID", "21", "252", "", "0", "12", "N"}};
        w.mshflexEntry->setRows(3);
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < lines[r].size(); ++col)
                w.mshflexEntry->setTextMatrix(r + 1, col + 1, lines[r][col]);
        signAndName();
        test::click(f, QStringLiteral("cmdMedOption(0)"));
    };
    work(w, [&](Form &f) {
        enter(f);
        enter(f);
    });
    EXPECT_TRUE(messages.prompts().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT ITEMID FROM STATION..TBNURSEHOMEMEDS WHERE USERID = '1001' AND RECORDSTATUS IS NULL ORDER BY REQUESTNUM")),
              (QStringList{QStringLiteral("100001"), QStringLiteral("100003"), QStringLiteral("100001"), QStringLiteral("100003")}));
}

TEST_F(SupplyAndTakeHome, CancellingATakeHomeRequest)
{
    const QString revoked = QStringLiteral("You can only revoke pending requests.");
    struct Case {
        const char *name;
        QString status; // of the request when the list loads
        QList<int> answers;
        bool signs;           // the nurse signs the validation, else gives it up
        bool processedMeanwhile;
        QString prompt;  // how the first message begins
        QString after;   // RECORDSTATUS|REVOKE_USERID|REVOKE_STATIONID
    };
    const Case cases[] = {
        {"pending, cancelled", {}, {vbYes}, true, false, QStringLiteral("Are you sure"), QStringLiteral("R|1001|MED2")},
        {"already revoked", QStringLiteral("R"), {}, false, false, revoked, QStringLiteral("R||")},
        {"processed", QStringLiteral("X"), {}, false, false, QStringLiteral("Revoke transaction can not proceed. Item(s)/exam(s) requested has been processed by: "),
         QStringLiteral("X||")},
        {"the nurse says no", {}, {vbNo}, false, false, QStringLiteral("Are you sure"), QStringLiteral("||")},
        {"validation given up", {}, {vbYes, vbNo}, false, false, QStringLiteral("Are you sure"), QStringLiteral("||")},
        {"processed meanwhile", {}, {vbYes}, true, true, QStringLiteral("Are you sure"), QStringLiteral("X||")},
    };
    frmHomeMeds &w = frmHomeMeds::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("DELETE FROM STATION..TBNURSEHOMEMEDS"));
        sql(QStringLiteral("INSERT INTO STATION..TBNURSEHOMEMEDS (REQUESTNUM, HOSPNUM, IDNUM, ITEMID, STATIONID, RECORDSTATUS, PROCESSBY, PROCESSDATE) "
                           "VALUES ('TH00000007', '1000002', '260002', '100001', 'MED2', ?, 'PH01', GETDATE())"),
                   {c.status.isEmpty() ? QVariant() : QVariant(c.status)});
        messages.clear();
        for (int a : c.answers)
            messages.answer(a);
        if (c.answers.size() > 0 && c.answers[0] == vbYes)
            drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
                if (c.processedMeanwhile)
                    sql(QStringLiteral("UPDATE STATION..TBNURSEHOMEMEDS SET RECORDSTATUS = 'X'"));
                if (c.signs) {
                    // The reason asked for has nowhere to go in the take-home requests.
                    test::typeInto(f, QStringLiteral("txtRemarks"), QStringLiteral("PATIENT STAYS"));
                    signIn(f, QStringLiteral("1001"), QStringLiteral("caretide"));
                }
                else
                    f.Unload();
            });
        work(w, [&](Form &) {
            w.mshflexList->setFocus();
            w.mshflexList->setRow(1);
            w.cmdOption_Click();
        });
        ASSERT_FALSE(messages.prompts().empty());
        EXPECT_TRUE(messages.prompts()[0].startsWith(c.prompt)) << messages.prompts()[0].toStdString();
        if (c.processedMeanwhile) {
            EXPECT_TRUE(messages.prompts().last().startsWith(QStringLiteral("Revoke transaction can not proceed. Item(s)/exam(s) requested has been processed")));
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT CONCAT(ISNULL(RECORDSTATUS, ''), '|', ISNULL(REVOKE_USERID, ''), '|', ISNULL(REVOKE_STATIONID, '')) "
                                        "FROM STATION..TBNURSEHOMEMEDS")),
                  c.after);
    }
}

} // namespace
} // namespace caretide
