// Sending the pharmacy request, and the gates that open the entry: the menu's, with the supervisor's
// STAT bypass, and F6's.
#include "hospitaldb/demo/StationServicesRows.h"
#include "medication/PharmacyEntryTesting.h"
#include "medication/frmPharmacyRequest.h"
#include "medication/frmReturn.h"
#include "platform/db/Connection.h"

namespace caretide {
namespace {

using forms::Form;

class PharmacySend : public test::PharmacyEntryTest {
protected:
    void SetUp() override
    {
        PharmacyEntryTest::SetUp();
        hospitaldb::StationServicesBuilder(db.connection()).userRights(QStringLiteral("1001"), QStringLiteral("|1|2|3"));
    }

    // Rows typed into the grid as the look-ups leave them: Code, Description, Freq., Quantity, Amount,
    // Remarks, generic flag, unit price, STAT.
    void fill(const std::vector<QStringList> &rows)
    {
        controls::FlexGrid &grid = *window.mshflexEntry;
        grid.setRows(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid.setTextMatrix(r + 1, c + 1, rows[r][c]);
    }

    // The nurse signs as 1001 and confirms the proposed doctor under a name of her own.
    void signAndName()
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](Form &f) { signIn(f, QStringLiteral("1001"), QStringLiteral("caretide")); });
        drivers.once(QStringLiteral("frmRequestingDoctor"), [this](Form &f) {
            depthWhileAsked = sharedConnection().transactionDepth();
            test::click(f, QStringLiteral("cmdOption"));
            strReqDoctorName = QStringLiteral("O'Neil, Ann");
        });
    }

    QStringList sent(const QString &columns, const QString &where = QStringLiteral("UserID = '1001'"))
    {
        return rows(QStringLiteral("SELECT %1 FROM STATION..tbNurseCommunicationFile WHERE IDNum = '260002' AND %2 ORDER BY RequestNum")
                        .arg(columns, where));
    }

    int depthWhileAsked = -1;
};

const QString Note = QStringLiteral("Allowed Note: By pass Cash Basis Condition For STAT Request.");

TEST_F(PharmacySend, EachCompleteRowBecomesAPendingRequestReadBackByItsOwnNumber)
{
    // An older request of the same drug, worked by the pharmacy, must not lend its number to the new one.
    sql(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, RequestDate, StationID, UserID, "
                       "RecordStatus) VALUES ('NS00000050', '260002', 'PH', '100001', '2026-01-05 08:00:00.000', 'MED2', '1001', 'X')"));
    signAndName();
    entry([&](Form &f) {
        fill({{"100001", "FEBRINIL", "TID", "3", "16.5", "AFTER MEALS; O'Hara's", "0", "5.5", "N"},
              {"100020"},
              {"90001", "NITROGLYCERIN(CARDIOVASCULAR)", "PRN", "1", "0", "", "1", "0", "Y"},
              {"100003", "AMOXIRAM", "OD", "1", "12", "", "", "12", "N"}});
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_FALSE(window.isLoaded());
    });
    EXPECT_EQ(depthWhileAsked, 0);
    EXPECT_EQ(sent(QStringLiteral("HospNum, InOut, ItemID, Amount, Quantity, Dosage, SectionID, RevenueID, DoctorID, UserID, Remarks, "
                                  "Description, StationID, Stat, IsGeneric, ReqDoctorName, ISNULL(RecordStatus, '')"),
                   QStringLiteral("RequestNum > 'NS00000050'")),
              (QStringList{QStringLiteral("1000002|I|100001|16.5|3|TID| |PH|D0001|1001|AFTER MEALS; O'Hara's|FEBRINIL|MED2|N|0|O'Neil, Ann|"),
                           QStringLiteral("1000002|I|90001|0|1|PRN| |PH|D0001|1001||NITROGLYCERIN(CARDIOVASCULAR)|MED2|Y|1|O'Neil, Ann|"),
                           QStringLiteral("1000002|I|100003|12|1|OD| |PH|D0001|1001||AMOXIRAM|MED2|N||O'Neil, Ann|")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE IDNum = '260002'")), QStringLiteral("0"));

    // Under the STAT bypass each request leaves the supervisor's note under the number it was given.
    sql(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE IDNum = '260002'"));
    blnCashBasisBypass = true;
    strSupervisorID = QStringLiteral("2001");
    strCancelReason = QStringLiteral("Allowed ");
    signAndName();
    entry([&](Form &f) {
        fill({{"100001", "FEBRINIL", "OD", "2", "11", "", "0", "5.5", "Y"}});
        test::click(f, QStringLiteral("cmdMedOption(0)"));
    });
    const QString newest = scalar(QStringLiteral("SELECT MAX(RequestNum) FROM STATION..tbNurseCommunicationFile WHERE ItemID = '100001'"));
    EXPECT_EQ(sent(QStringLiteral("COUNT(*)"), QStringLiteral("ItemID = '100001'")), QStringList{QStringLiteral("3")});
    const db::Recordset notes = db.connection().execute(QStringLiteral(
        "SELECT RevenueID, ItemID, Amount, SupervisorID, Quantity, Refnum, Remarks FROM BILLING..tbBillAdjustInfo WHERE IDNum = '260002'"));
    ASSERT_EQ(notes.recordCount(), 1);
    QStringList cells;
    for (int c = 0; c < notes.fieldCount(); ++c)
        cells << notes.at(0, c).toString();
    EXPECT_EQ(cells.join(u'|'), QStringLiteral("PH|100001|11|2001|2|") + newest + u'|' + Note);
}

TEST_F(PharmacySend, ARequestNumberReadBackOtherwiseOrNotAtAllStillSends)
{
    // The hospital's log-book procedure may store the user otherwise than the send gave it; then the
    // admission's pending request of the item gives the number. A number that cannot be read at all
    // leaves the supervisor's note without its reference, and the request is sent all the same.
    struct Case {
        const char *name;
        const char *change; // what the log-book procedure does to the row it wrote
        bool numbered;
    };
    for (const Case &c : {Case{"user stored otherwise", "SET UserID = 'PH-' || NEW.UserID", true},
                          Case{"no number to read", "SET RecordStatus = 'W'", false}}) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile WHERE IDNum = '260002'"));
        sql(QStringLiteral("DELETE FROM BILLING..tbBillAdjustInfo WHERE IDNum = '260002'"));
        sql(QStringLiteral("CREATE TRIGGER STATION.tgStoredOtherwise AFTER INSERT ON tbNurseCommunicationFile BEGIN "
                           "UPDATE tbNurseCommunicationFile %1 WHERE RequestNum = NEW.RequestNum; END").arg(QLatin1String(c.change)));
        blnCashBasisBypass = true;
        strSupervisorID = QStringLiteral("2001");
        strCancelReason = QStringLiteral("Allowed ");
        messages.clear();
        signAndName();
        entry([&](Form &f) {
            fill({{"100001", "FEBRINIL", "OD", "2", "11", "", "0", "5.5", "Y"}});
            test::click(f, QStringLiteral("cmdMedOption(0)"));
            EXPECT_FALSE(window.isLoaded());
        });
        sql(QStringLiteral("DROP TRIGGER STATION.tgStoredOtherwise"));
        EXPECT_TRUE(messages.prompts().isEmpty()) << messages.prompts().join(u'\n').toStdString();
        const QString number = scalar(QStringLiteral("SELECT RequestNum FROM STATION..tbNurseCommunicationFile WHERE IDNum = '260002'"));
        ASSERT_FALSE(number.isEmpty());
        EXPECT_EQ(rows(QStringLiteral("SELECT ItemID, Refnum, Remarks FROM BILLING..tbBillAdjustInfo WHERE IDNum = '260002'")),
                  QStringList{QStringLiteral("100001|") + (c.numbered ? number : QString()) + u'|' + Note});
    }
}

// A dosage sets the quantity by its doses a day; one without (STAT, once) leaves the quantity to the
// nurse, even where the dosage alone sets it, and a row without a quantity above 0 is never sent.
TEST_F(PharmacySend, ADosageWithoutAFrequencyLeavesTheQuantityToTheNurse)
{
    sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDosage (DosageID, Dosage, Frequency, Status) VALUES ('ONCE', 'Once only', 0, 'A'), "
                       "('STAT', 'At once', NULL, 'A')"));
    const QString typeIt = QStringLiteral("has no frequency. Please type the quantity to request.");
    struct Case {
        const char *dosage;
        bool byDosage;     // PHQtyBaseFrequency
        const char *typed; // the quantity typed when the box is on it; nullptr: none
        const char *row;   // row 1 after the dosage
        const char *next;  // where the box goes after the dosage
        const char *sent;  // ItemID|Amount|Quantity|Dosage, or "" for nothing sent
    };
    const Case cases[] = {
        {"BID", false, "3", "100001|FEBRINIL|BID|2|11||0|5.5|N", "1,4", "100001|16.5|3|BID"},
        {"BID", true, nullptr, "100001|FEBRINIL|BID|2|11||0|5.5|N", "1,6", "100001|11|2|BID"},
        {"ONCE", false, "3", "100001|FEBRINIL|ONCE||5.5||0|5.5|N", "1,4", "100001|16.5|3|ONCE"},
        {"ONCE", true, "3", "100001|FEBRINIL|ONCE||5.5||0|5.5|N", "1,4", "100001|16.5|3|ONCE"},
        {"STAT", true, "1", "100001|FEBRINIL|STAT||5.5||0|5.5|N", "1,4", "100001|5.5|1|STAT"},
        {"STAT", true, nullptr, "100001|FEBRINIL|STAT||5.5||0|5.5|N", "1,4", ""},
        {"ONCE", false, nullptr, "100001|FEBRINIL|ONCE||5.5||0|5.5|N", "1,4", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dosage) + (c.byDosage ? " by dosage" : " typed") + (c.typed ? "" : ", no quantity typed"));
        sql(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile"));
        settings(QStringLiteral("Bygeneric = 0, PHQtyBaseFrequency = %1").arg(c.byDosage ? 1 : 0));
        messages.clear();
        const bool sends = *c.sent != 0;
        if (sends)
            signAndName();
        entry([&](Form &f) {
            enterAll(f, {QStringLiteral("100001"), QLatin1String(c.dosage)});
            EXPECT_EQ(row(1), QLatin1String(c.row));
            EXPECT_EQ(at(), QLatin1String(c.next));
            EXPECT_TRUE(window.txtEntry->isVisible());
            if (c.typed) {
                enter(f, QLatin1String(c.typed));
                EXPECT_EQ(at(), QStringLiteral("1,6"));
            }
            test::click(f, QStringLiteral("cmdMedOption(0)"));
            EXPECT_EQ(window.isLoaded(), !sends);
        });
        const bool frequency = QLatin1String(c.dosage) == QLatin1String("BID");
        EXPECT_EQ(messages.prompts().filter(typeIt), frequency ? QStringList{} : QStringList{QStringLiteral("The dosage ") + c.dosage + u' ' + typeIt});
        if (!sends) {
            EXPECT_TRUE(messages.prompts().last().startsWith(QStringLiteral("There is nothing to send")));
        }
        EXPECT_EQ(sent(QStringLiteral("ItemID, Amount, Quantity, Dosage")), sends ? QStringList{QLatin1String(c.sent)} : QStringList{});
    }
}

TEST_F(PharmacySend, NothingToSendAFailedRowAndAGivenUpSignature)
{
    // No complete row: said, nothing asked, the window kept.
    entry([&](Form &f) {
        fill({{"100001", "FEBRINIL", "", "", "5.5"}});
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_TRUE(window.isLoaded());
        EXPECT_EQ(row(1), QStringLiteral("100001|FEBRINIL|||5.5||||"));
    });
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.prompts()[0].startsWith(QStringLiteral("There is nothing to send")));

    // The second row fails: neither row stays, the nurse is told, the rows wait in the window.
    sql(QStringLiteral("CREATE TRIGGER STATION.tgRefuseRequest BEFORE INSERT ON tbNurseCommunicationFile WHEN NEW.ItemID = '100003' "
                       "BEGIN SELECT RAISE(ABORT, 'the pharmacy refused the row'); END"));
    messages.clear();
    blnCashBasisBypass = true;
    strSupervisorID = QStringLiteral("2001");
    signAndName();
    entry([&](Form &f) {
        fill({{"100001", "FEBRINIL", "OD", "1", "5.5", "", "0", "5.5", "Y"}, {"100003", "AMOXIRAM", "OD", "1", "12", "", "0", "12", "Y"}});
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_TRUE(window.isLoaded());
        EXPECT_EQ(row(2), QStringLiteral("100003|AMOXIRAM|OD|1|12||0|12|Y"));
    });
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.prompts()[0].startsWith(QStringLiteral("Error While Saving Pharmacy Requests  ")));
    EXPECT_TRUE(messages.prompts()[0].contains(QStringLiteral("the pharmacy refused the row")));
    EXPECT_TRUE(sent(QStringLiteral("ItemID")).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo")), QStringLiteral("0"));

    // The signature given up: the window closes and nothing is sent.
    sql(QStringLiteral("DROP TRIGGER STATION.tgRefuseRequest"));
    messages.clear();
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](Form &f) { f.Unload(); });
    messages.answer(vbNo);
    entry([&](Form &f) {
        fill({{"100001", "FEBRINIL", "OD", "1", "5.5", "", "0", "5.5", "N"}});
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_FALSE(window.isLoaded());
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Entered request(s) will not be save! \r\nDo you want to save and send the request(s)?")});
    EXPECT_TRUE(sent(QStringLiteral("ItemID")).isEmpty());
}

// Another terminal requests a medicine of the grid for the patient after it was looked up here: the send
// checks every row again in its transaction and sends nothing; the rows stay for the nurse.
TEST_F(PharmacySend, AMedicineRequestedAtAnotherTerminalMeanwhileIsNotSentTwice)
{
    signAndName();
    entry([&](Form &f) {
        fill({{"100001", "FEBRINIL", "TID", "3", "16.5", "", "0", "5.5", "N"}, {"100003", "AMOXIRAM", "OD", "1", "12", "", "0", "12", "N"}});
        sql(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, Description, RequestDate, "
                           "StationID, UserID) VALUES ('NS00000051', '260002', 'PH', '100003', 'AMOXIRAM', '2026-01-09 10:05:00.000', "
                           "'MED2', '1002')"));
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_TRUE(window.isLoaded());
        EXPECT_EQ(row(1), QStringLiteral("100001|FEBRINIL|TID|3|16.5||0|5.5|N"));
        EXPECT_EQ(row(2), QStringLiteral("100003|AMOXIRAM|OD|1|12||0|12|N"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("AMOXIRAM was requested for the patient at another terminal meanwhile (at "
                                                             "01/09/2026 10:05:00 AM) and is pending. Remove it from the list to send the "
                                                             "others.\r\nNothing was written; the window shows what is true now.")});
    EXPECT_EQ(sent(QStringLiteral("ItemID"), QStringLiteral("1 = 1")), QStringList{QStringLiteral("100003")}) << "only the other terminal's";
}

TEST_F(PharmacySend, TheMenusGate)
{
    const QString cashBasis = QStringLiteral("The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing "
                                             "Officer. Please advice the patient/watcher to see the Billing staff immediately for further "
                                             "instructions.");
    const QString closed = QStringLiteral("The patient's account has already been closed . If you have charges to make, notify the Billing "
                                          "staff immediately for further instructions.....");
    const QString bypassQuestion = QStringLiteral("Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\r"
                                                  "Provided that you will enter the reason for the STAT request and a Supervisor "
                                                  "Log-in.\n\r\n\rDo You want to Proceed?");
    const QString retry = QStringLiteral("Selected transaction will not continue! \r\nAre you sure you want to by pass the cash basis "
                                         "condition if the request is really a 'STAT'?");
    struct Case {
        const char *name;
        QString arrange;  // statements, ";"-separated
        bool allowBypass;
        QList<int> answers;
        QStringList supervisors; // each log-in: "" cancelled, else the user
        QStringList prompts;
        QString opened;          // "" nothing, else the valid user and whether bypassed
    };
    const Case cases[] = {
        {"on credit", {}, true, {}, {}, {}, QStringLiteral("1001")},
        {"closed, refreshed at the button", QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IDNum = '260002'"),
         true, {}, {}, {closed}, {}},
        {"cash basis, no bypass allowed", QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = '260002'"), false, {},
         {}, {cashBasis}, {}},
        {"cash basis, the nurse declines", QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = '260002'"), true,
         {vbOK, vbNo}, {}, {cashBasis, bypassQuestion}, {}},
        {"cash basis, refused then accepted", QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = '260002'"), true,
         {vbOK, vbYes, vbYes}, {QString(), QStringLiteral("2001")}, {cashBasis, bypassQuestion, retry},
         QStringLiteral("2001:bypass")},
        {"cash basis, refused, given up", QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = '260002'"), true,
         {vbOK, vbYes, vbNo}, {QString()}, {cashBasis, bypassQuestion, retry}, {}},
    };
    sql(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) SELECT '260002' WHERE NOT EXISTS "
                       "(SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '260002')"));
    QString opened;
    drivers.on(QStringLiteral("frmPHEntry"), [&](Form &f) {
        opened = strValidUserID + (blnCashBasisBypass ? QStringLiteral(":bypass") : QString());
        f.Unload();
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IDNum = '260002'"));
        sql(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 1 WHERE IDNum = '260002'"));
        settings(QStringLiteral("IsAllowByPassClinicalDepartmentCashBasis = %1").arg(c.allowBypass ? 1 : 0));
        for (const QString &statement : c.arrange.split(u';', Qt::SkipEmptyParts))
            sql(statement);
        strValidUserID = QStringLiteral("1001");
        strSupervisorID.clear();
        messages.clear();
        for (int answer : c.answers)
            messages.answer(answer);
        for (const QString &supervisor : c.supervisors)
            drivers.once(QStringLiteral("frmSupervisorAccessCode"), [supervisor](Form &f) {
                if (supervisor.isEmpty())
                    test::click(f, QStringLiteral("cmdOption(1)"));
                else
                    signIn(f, supervisor, QStringLiteral("caretide"));
            });
        opened.clear();
        drivers.once(QStringLiteral("frmPharmacyRequest"), [&](Form &menu) {
            test::click(menu, QStringLiteral("cmdRequest(1)"));
            menu.Unload();
        });
        frmPharmacyRequest::instance().ShowModal();
        EXPECT_EQ(messages.prompts(), c.prompts);
        EXPECT_EQ(opened, c.opened);
        EXPECT_FALSE(blnCashBasisBypass);
        EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
    }
}

TEST_F(PharmacySend, TheMenusButtonsAndF6sChecks)
{
    struct Case {
        bool returns, takeHome;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        settings(QStringLiteral("IsAllowPostReturnMedicinesInNurseStations = %1, TakeHomeMeds = %2").arg(c.returns).arg(c.takeHome));
        drivers.once(QStringLiteral("frmPharmacyRequest"), [&](Form &menu) {
            auto &m = static_cast<frmPharmacyRequest &>(menu);
            EXPECT_TRUE(m.cmdRequest[0]->isHidden());
            EXPECT_EQ(m.cmdRequest[3]->isEnabled(), c.returns);
            EXPECT_EQ(m.cmdRequest[4]->isEnabled(), c.takeHome);
            if (c.returns) {
                drivers.once(QStringLiteral("frmReturn"), [](Form &f) {
                    auto &r = static_cast<frmReturn &>(f);
                    EXPECT_EQ(r.PatientID, QStringLiteral("260002"));
                    EXPECT_EQ(r.ReturnOrAdjustment, 1);
                    f.Unload();
                });
                test::click(menu, QStringLiteral("cmdRequest(3)"));
            }
            menu.Unload();
        });
        frmPharmacyRequest::instance().ShowModal();
    }

    // F6 asks what the chart menu's button asks: the right, then the pharmacy's clearance.
    frmFinal &main = frmFinal::instance();
    sql(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|2|3' WHERE EmployeeID = '1001'"));
    main.Open_PHEntry();
    sql(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|2|3' WHERE EmployeeID = '1001'"));
    sql(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, RevenueID, ClearDate, ClearedBy) "
                       "VALUES ('260002', 'PH', GETDATE(), '3001')"));
    main.Open_PHEntry();
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Sorry, you don't have access right to Request Medicines!"),
                                               QStringLiteral("Patient is already cleared by (Pharmacy Department). If you have requests "
                                                              "to make, notify the Billing staff immediately for further instructions.")}));
}

} // namespace
} // namespace caretide
