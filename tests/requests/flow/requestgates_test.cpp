// The gates before the request, central-supply, pharmacy and charge entries: the right, the clearance,
// the closed account, the cash basis and the supervisor's STAT bypass, and what each opens.
#include "mainwindow/MainWindowFixture.h"

#include "charges/frmCharge.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmRequest.h"
#include "start/Validation.h"

#include <functional>

namespace caretide {
namespace {

using test::MainWindowTest;

const QString LabRefusal = QStringLiteral("The patient's account has been placed under cash basis for ( Laboratory Charges ) by the "
                                          "Billing Officer. Please advice the patient/watcher to see the Billing staff immediately for "
                                          "further instructions.");
const QString BypassQuestion = QStringLiteral("Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\r"
                                              "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r"
                                              "Do You want to Proceed?");
const QString Closed = QStringLiteral("The patient's account has already been closed . If you have charges to make, notify the Billing "
                                      "staff immediately for further instructions.....");

class RequestGates : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        services().userRights(QStringLiteral("1001"), QStringLiteral("|1|2|3"));
        db.connection().execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) SELECT '260004' "
                                               "WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '260004')"));
        setting("IsAllowByPassClinicalDepartmentCashBasis", false);
        openChart(QStringLiteral("260004"));
        for (const char *window : {"frmRequest", "frmCSREntry", "frmPHEntry", "frmCharge"})
            drivers.on(QLatin1String(window), [this, window](forms::Form &f) {
                opened << (QLatin1String(window) + u':' + f.Caption() + u':' + strRequestDept + u':' + strValidUserID
                           + (blnCashBasisBypass ? QStringLiteral(":bypass") : QString()));
                f.Unload();
            });
        strValidUserID = QStringLiteral("1001");
        strRequestDept.clear();
        messages.clear();
    }

    void setting(const char *name, const QVariant &value)
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(name)), {value});
    }
    void flag(const char *column, const QVariant &value)
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IDNum = '260004'").arg(QLatin1String(column)),
                                {value});
    }

    QStringList opened;
};

TEST_F(RequestGates, EachRefusalOfTheLaboratoryButtonInItsOrder)
{
    struct Case {
        const char *name;
        std::function<void(test::TestDatabase &)> arrange;
        QStringList prompts;
        QString opened;
    };
    const Case cases[] = {
        {"on credit", [](test::TestDatabase &) {}, {}, QStringLiteral("frmRequest:Laboratory Request Entry:LB:1001")},
        {"no right",
         [](test::TestDatabase &db) {
             db.connection().execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|2|3' WHERE EmployeeID = '1001'"));
         },
         {QStringLiteral("Sorry you don't have access right to Request Laboratory Exams!")},
         {}},
        {"cleared, also closed",
         [](test::TestDatabase &db) {
             db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, RevenueID, ClearDate, ClearedBy) "
                                                    "VALUES ('260004', 'LB', GETDATE(), '3001')"));
             db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IDNum = '260004'"));
         },
         {QStringLiteral("Patient is already cleared by (Laboratory Department). If you have requests to make, notify the Billing staff "
                         "immediately for further instructions.....")},
         {}},
        {"closed",
         [](test::TestDatabase &db) {
             db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IDNum = '260004'"));
         },
         {Closed},
         {}},
        {"cash basis (Null), no bypass",
         [](test::TestDatabase &db) {
             db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = NULL WHERE IDNum = '260004'"));
         },
         {LabRefusal},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db.connection().execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|2|3' WHERE EmployeeID = '1001'"));
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseDepartmentClearance WHERE IDNum = '260004'"));
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IDNum = '260004'"));
        flag("OkeyLab", true);
        c.arrange(db);
        messages.clear();
        opened.clear();
        main.cmdLabMore_Click();
        EXPECT_EQ(messages.prompts(), c.prompts);
        EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
    }
}

TEST_F(RequestGates, TheButtonsAndEntriesOpenTheirOwnWindow)
{
    struct Case {
        std::function<void(frmFinal &)> press;
        QString opened;
    };
    const Case cases[] = {
        {[](frmFinal &m) { m.cmdXrayMore_Click(); }, QStringLiteral("frmRequest:Xray Request Entry:XR:1001")},
        {[](frmFinal &m) { m.cmdUltraMore_Click(); }, QStringLiteral("frmRequest:Ultrasound Request Entry:US:1001")},
        {[](frmFinal &m) { m.CSR(); }, QStringLiteral("frmCSREntry:Central Supply Request Entry::1001")},
        {[](frmFinal &m) { m.Open_PHEntry(); }, QStringLiteral("frmPHEntry:Pharmacy Request Entry::1001")},
        {[](frmFinal &m) { m.PostCharges(); }, QStringLiteral("frmCharge:POST CHARGES::1001")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.opened.toStdString());
        opened.clear();
        strRequestDept.clear();
        c.press(main);
        EXPECT_EQ(opened, QStringList{c.opened});
        EXPECT_TRUE(messages.prompts().isEmpty());
    }
}

TEST_F(RequestGates, TheStatBypassOpensTheEntryAsTheSupervisorForItsLifeOnly)
{
    setting("IsAllowByPassClinicalDepartmentCashBasis", true);
    flag("OkeyLab", false);
    messages.answer(vbOK);
    messages.answer(vbYes);
    drivers.once(QStringLiteral("frmSupervisorAccessCode"), [](forms::Form &f) { test::click(f, QStringLiteral("cmdOption(1)")); });
    messages.answer(vbYes); // try again
    drivers.once(QStringLiteral("frmSupervisorAccessCode"), [this](forms::Form &f) { signInAs(f, QStringLiteral("2001")); });
    main.cmdLabMore_Click();
    ASSERT_GE(messages.prompts().size(), 2);
    EXPECT_EQ(messages.prompts()[0], LabRefusal);
    EXPECT_EQ(messages.prompts()[1], BypassQuestion);
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmRequest:Laboratory Request Entry:LB:2001:bypass")});
    EXPECT_FALSE(blnCashBasisBypass);
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));

    // The pharmacy never offers the bypass.
    messages.clear();
    opened.clear();
    flag("OkeyPH", false);
    main.Open_PHEntry();
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The patient's account has been placed under cash basis for ( Pharmacy "
                                                             "Charges ) by the Billing Officer. Please advice the patient/watcher to see "
                                                             "the Billing staff immediately for further instructions.")});
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(RequestGates, TheChargeGate)
{
    // Nursing charges on cash basis: refused unless the hospital allows them.
    flag("OkeyNS", false);
    main.PostCharges();
    EXPECT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.prompts().value(0).contains(QStringLiteral("for ( Nursing Charges ) by the Billing Officer. \n\r\n\rPlease advice")));
    EXPECT_TRUE(opened.isEmpty());
    setting("ISAllowNursePostChargesIfCashBasis", true);
    messages.clear();
    main.PostCharges();
    EXPECT_TRUE(messages.prompts().isEmpty());
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmCharge:POST CHARGES::1001")});

    // A room without a class is an incomplete admission, whatever the cash basis says.
    opened.clear();
    db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = NULL WHERE RoomID = '202'"));
    main.PostCharges();
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Patient Has Incomplete Admission Records! Please Refer to the Admission Dept. "
                                                             "To Check His/Her Record Especially the Room.")});
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace caretide
