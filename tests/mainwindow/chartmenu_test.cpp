// The chart menu: every button's gates in order (right, clearance, own medicines, closed account,
// pending requests, cut-off time, remote-control charges), what each opens and what runs after it.
#include "MainWindowFixture.h"

#include "assessments/frmAssessmentClinical.h"
#include "hospitaldb/demo/ChartMenuRows.h"
#include "platform/controls/ListView.h"
#include "platform/controls/PictureButton.h"
#include "requests/flow/frmNotificationforHemodialysis.h"
#include "start/Validation.h"

#include <functional>

namespace caretide {
namespace {

using forms::Form;

const QString Notification = QStringLiteral("Notification!");
const QString IfRequests = QStringLiteral("If you have requests to make, notify the Billing staff immediately for further instructions.");
const QString IfCharges = QStringLiteral("If you have charges to make, notify the Billing staff immediately for further instructions.");

struct Box {
    QString prompt;
    int icon;
};

class ChartMenu;

struct MenuCase {
    const char *name;
    int index;
    std::function<void(ChartMenu &)> arrange;
    std::vector<Box> boxes;       // shown, in order, each titled "Notification!"
    const char *window;           // the window the click opens, "" for none
    bool requestListsRefreshed;
};
void PrintTo(const MenuCase &c, std::ostream *os) { *os << c.name; }

// The chart of 260004 (room 202 at MED2, an open account, every department clearing its charges) open
// for nurse 1001, who holds every everyday right.
class ChartMenu : public test::MainWindowTest, public ::testing::WithParamInterface<MenuCase> {
public:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openChart(QStringLiteral("260004"));
        messages.clear();
    }

    void rights(const QString &text, const QString &user = QStringLiteral("1001")) { services().userRights(user, text); }
    void closeAccount()
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-01-10 06:00:00' WHERE IDNum = '260004'"));
    }
    void clearedBy(const char *department)
    {
        services().clearance(QStringLiteral("260004"), QLatin1String(department), QDateTime(QDate(2026, 1, 10), QTime(7, 0)));
    }
    // The admitting desk takes the class off the room after the chart was opened.
    void roomWithoutClass()
    {
        db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = ' ' WHERE RoomID = "
                                               "(SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = '260004')"));
    }
    void ownMedicines() { hospitaldb::ChartMenuBuilder(db.connection()).patientsMed(QStringLiteral("260004"), true); }
    void remoteControl(double amount)
    {
        static int ref = 0;
        hospitaldb::ChartMenuBuilder(db.connection())
            .remoteControlCharge(QStringLiteral("RCT%1").arg(++ref), QStringLiteral("260004"), amount, QDateTime(QDate(2026, 1, 9), QTime(8, 0)));
    }
    void pendingRequest()
    {
        RequestRow r;
        r.idNum = QStringLiteral("260004");
        r.hospNum = QStringLiteral("1000004");
        r.department = QStringLiteral("LB");
        r.itemId = QStringLiteral("0101");
        r.description = QStringLiteral("Complete Blood Count (CBC)");
        r.requested = QDateTime(QDate(2026, 1, 10), QTime(6, 0));
        r.station = QStringLiteral("MED2");
        r.user = QStringLiteral("1001");
        chart().request(r);
    }
    // The pending list as the main window shows it, whatever the database holds.
    void pendingShown(const QString &text) { main.mshflexProcessed[1]->setTextMatrix(1, 1, text); }
    void cutoffAt(bool on, QTime serverTime)
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsCutoffClearance = ?, "
                                               "CutoffClearanceTime = '1900-01-01 15:00:00'"),
                                {on ? 1 : 0});
        dtServerDate = QDateTime(QDate(2026, 1, 10), serverTime);
    }
    void setting(const char *column, bool on)
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(column)), {on ? 1 : 0});
        Load_HospitalInfo();
    }
    void validatedBy(const QString &user)
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this, user](Form &f) { signInAs(f, user); });
    }

    // Works the menu as the nurse does: a click on its button, or the call the program makes for the
    // indexes without one.
    void press(int index)
    {
        if (index >= 0 && index < ctrMenu::Buttons) {
            ASSERT_TRUE(main.ctrMenu1->cmdMenu[static_cast<size_t>(index)]->isEnabled()) << "button " << index;
            test::click(main, QStringLiteral("cmdMenu(%1)").arg(index));
        } else {
            main.ctrMenu1->cmdMenu_Click(index);
        }
    }

    using RequestRow = hospitaldb::RequestRow;
};

TEST_P(ChartMenu, AppliesItsGatesInOrder)
{
    const MenuCase &c = GetParam();
    if (c.arrange)
        c.arrange(*this);
    main.mshflexProcessed[0]->setTextMatrix(1, 1, QStringLiteral("stale")); // gone once the lists are refilled
    int opened = 0;
    if (*c.window)
        drivers.once(QLatin1String(c.window), [&](Form &f) {
            ++opened;
            f.Unload();
        });

    press(c.index);

    ASSERT_EQ(messages.shown().size(), c.boxes.size()) << messages.prompts().join(u'\n').toStdString();
    for (size_t i = 0; i < c.boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(messages.shown()[i].prompt, c.boxes[i].prompt);
        EXPECT_EQ(messages.shown()[i].icon(), c.boxes[i].icon);
        EXPECT_EQ(messages.shown()[i].title, Notification);
    }
    EXPECT_EQ(opened, *c.window ? 1 : 0);
    EXPECT_EQ(main.mshflexProcessed[0]->TextMatrix(1, 1) != QLatin1String("stale"), c.requestListsRefreshed);
}

const QString PharmacyRefused = QStringLiteral("Sorry, you don't have access right to Request Medicines!");
const QString PharmacyCleared = QStringLiteral("Patient is already cleared by (Pharmacy Department). ") + IfRequests;
const QString OwnMedicines = QStringLiteral("Records indicate that this Patient is under patients medicine.");
const QString ClosedWithBlank = QStringLiteral("The patient's account is already closed . ") + IfCharges;
const QString Closed = QStringLiteral("The patient's account is already closed. ") + IfCharges;
const QString CutOff = QStringLiteral("Sending of Discharge Order is up to  03:00:00 PM only!\r\n"
                                      "Please notify immediately the Billing staff  for further instructions.");
const QString PendingOrder = QStringLiteral("You can't send discharge order at this time.There are still pending requests.\r\n"
                                            "Please cancel pending requests first or notify concerned cost centers to process "
                                            "requests for this patient.");
const QString RemoteControl = QStringLiteral("Records indicate that the patient has Remote Control charges! \r\n"
                                             "Please credit first the Remote Control charges before sending Discharge Order.");
const QString PendingTransfer = QStringLiteral("Patient can't be transferred at this time. There are still pending requests.");
const QString NoTransferRight = QStringLiteral("Sorry, you don't have access right to Discharge and Transfer patient to other room!");

const auto withRights = [](const char *text) { return [text](ChartMenu &m) { m.rights(QLatin1String(text)); }; };

INSTANTIATE_TEST_SUITE_P(
    PostChargeAndCashAssessment, ChartMenu,
    ::testing::Values(
        MenuCase{"postChargeWithoutRight3", 0, withRights("|1|9"),
                 {{QStringLiteral("Sorry, you don't have access right for Post Charges!"), vbInformation}}, "", false},
        MenuCase{"cashAssessmentWithoutRight9", 1, withRights("|1|3"),
                 {{QStringLiteral("Sorry, you don't have access right for Cash Assessment!"), vbInformation}}, "", false},
        // The right passed, the cash assessment itself refuses a chart without a room class.
        MenuCase{"cashAssessmentWithRight9", 1,
                 [](ChartMenu &m) { m.roomWithoutClass(); },
                 {{QStringLiteral("Patient Has Incomplete Admission Records! Please Refer to the Admission Dept. To Check "
                                  "His/Her Record Especially the Room."),
                   vbCritical}},
                 "", false}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Pharmacy, ChartMenu,
    ::testing::Values(
        MenuCase{"withoutRight1", 2, withRights("|3|6"), {{PharmacyRefused, vbInformation}}, "", false},
        MenuCase{"clearedByThePharmacy", 2, [](ChartMenu &m) { m.clearedBy("PH"); }, {{PharmacyCleared, vbInformation}}, "", true},
        MenuCase{"clearedAndOnOwnMedicines", 2, [](ChartMenu &m) { m.clearedBy("PH"); m.ownMedicines(); },
                 {{PharmacyCleared, vbInformation}}, "", true},
        MenuCase{"onOwnMedicinesTheNoticeOnly", 2, [](ChartMenu &m) { m.ownMedicines(); }, {{OwnMedicines, vbInformation}},
                 "frmPharmacyRequest", true},
        MenuCase{"closedAccount", 2, [](ChartMenu &m) { m.closeAccount(); }, {{ClosedWithBlank, vbExclamation}}, "", true},
        MenuCase{"onOwnMedicinesAndClosed", 2, [](ChartMenu &m) { m.ownMedicines(); m.closeAccount(); },
                 {{OwnMedicines, vbInformation}, {ClosedWithBlank, vbExclamation}}, "", true},
        MenuCase{"clearedByAnotherDepartment", 2, [](ChartMenu &m) { m.clearedBy("CS"); }, {}, "frmPharmacyRequest", true}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    CentralSupplies, ChartMenu,
    ::testing::Values(
        MenuCase{"withoutRight1", 3, withRights("|3|6"),
                 {{QStringLiteral("Sorry, you don't have access right to request from Central Supplies!"), vbInformation}}, "", false},
        MenuCase{"clearedByCentralSupply", 3, [](ChartMenu &m) { m.clearedBy("CS"); m.closeAccount(); },
                 {{QStringLiteral("Patient is already cleared by (Central Supply Department). ") + IfRequests, vbInformation}}, "",
                 false},
        MenuCase{"closedAccount", 3, [](ChartMenu &m) { m.closeAccount(); }, {{Closed, vbExclamation}}, "", false},
        MenuCase{"open", 3, nullptr, {}, "frmCSREntry", true}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    WindowsWithoutGates, ChartMenu,
    ::testing::Values(MenuCase{"administeredMedicines", 4, withRights(""), {}, "frmAdministeredMeds", false},
                      MenuCase{"stopMedicines", 5, withRights(""), {}, "frmStopMeds", false},
                      MenuCase{"weightHeight", 7, withRights(""), {}, "frmHtWt", false},
                      MenuCase{"hemodialysisNotification", 14, withRights(""), {}, "frmNotificationforHemodialysis", false},
                      MenuCase{"noSuchIndex", 16, nullptr, {}, "", false},
                      MenuCase{"negativeIndex", -1, nullptr, {}, "", false}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    DischargeOrder, ChartMenu,
    ::testing::Values(
        MenuCase{"withoutRight6", 6, withRights("|1|4|5"),
                 {{QStringLiteral("Sorry, you don't have access right to Send Discharge Order!"), vbInformation}}, "", false},
        MenuCase{"atTheCutOff", 6, [](ChartMenu &m) { m.cutoffAt(true, QTime(15, 0)); }, {{CutOff, vbInformation}}, "", false},
        MenuCase{"afterTheCutOff", 6, [](ChartMenu &m) { m.cutoffAt(true, QTime(21, 30)); }, {{CutOff, vbInformation}}, "", false},
        MenuCase{"aSecondBeforeTheCutOff", 6, [](ChartMenu &m) { m.cutoffAt(true, QTime(14, 59, 59)); }, {}, "frmHBPS", false},
        MenuCase{"cutOffSwitchedOff", 6, [](ChartMenu &m) { m.cutoffAt(false, QTime(21, 30)); }, {}, "frmHBPS", false},
        MenuCase{"theCutOffComesBeforeThePendingList", 6, [](ChartMenu &m) { m.cutoffAt(true, QTime(15, 0)); m.pendingRequest(); },
                 {{CutOff, vbInformation}}, "", false},
        MenuCase{"aPendingRequest", 6, [](ChartMenu &m) { m.pendingRequest(); }, {{PendingOrder, vbInformation}}, "", false},
        // The pending list is read again first: what the grid showed no longer counts.
        MenuCase{"aPendingListSinceEmptied", 6, [](ChartMenu &m) { m.pendingShown(QStringLiteral("NS00000099")); }, {}, "frmHBPS",
                 false},
        MenuCase{"remoteControlOwed", 6, [](ChartMenu &m) { m.remoteControl(150); }, {{RemoteControl, vbInformation}}, "", false},
        MenuCase{"pendingBeforeRemoteControl", 6, [](ChartMenu &m) { m.remoteControl(150); m.pendingRequest(); },
                 {{PendingOrder, vbInformation}}, "", false},
        MenuCase{"remoteControlCredited", 6, [](ChartMenu &m) { m.remoteControl(150); m.remoteControl(-150); }, {}, "frmHBPS", false},
        MenuCase{"remoteControlOvercredited", 6, [](ChartMenu &m) { m.remoteControl(-50); }, {}, "frmHBPS", false}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    RoomTransfer, ChartMenu,
    ::testing::Values(
        MenuCase{"withNeitherRight", 9, withRights("|1|6|8"), {{NoTransferRight, vbInformation}}, "", false},
        MenuCase{"withTheDischargeRightOnly", 9, withRights("|4"), {}, "frmDischargeMenu", false},
        MenuCase{"withTheTransferRightOnly", 9, withRights("|5"), {}, "frmDischargeMenu", false},
        // The grid as last loaded counts, not the database.
        MenuCase{"pendingAsShown", 9, [](ChartMenu &m) { m.pendingShown(QStringLiteral("NS00000099")); }, {{PendingTransfer, vbInformation}},
                 "", false},
        MenuCase{"pendingSinceTheLoadOnly", 9, [](ChartMenu &m) { m.pendingRequest(); }, {}, "frmDischargeMenu", false},
        MenuCase{"pendingAllowedBySetting", 9,
                 [](ChartMenu &m) {
                     m.setting("IsAllowRoomTransferWithPendingRequest", true);
                     m.pendingShown(QStringLiteral("NS00000099"));
                 },
                 {}, "frmDischargeMenu", false}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    NewDiet, ChartMenu,
    ::testing::Values(
        MenuCase{"withoutRight6", 11, withRights("|1|4|5"),
                 {{QStringLiteral("Sorry, you don't have access right to Post New Diet!"), vbInformation}}, "", false},
        MenuCase{"clearedByDietary", 11, [](ChartMenu &m) { m.clearedBy("DT"); },
                 {{QStringLiteral("Patient is already cleared by (Dietary Department). ") + IfRequests, vbInformation}}, "", false},
        MenuCase{"allowed", 11, nullptr, {}, "frmPostDiet", false}),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EarAndEyeCare, ChartMenu,
    ::testing::Values(
        // The account as last read: a closing since then is not seen.
        MenuCase{"closedSinceTheLoad", 15, [](ChartMenu &m) { m.closeAccount(); }, {}, "frmEyeCare", true},
        MenuCase{"closedWhenRead", 15,
                 [](ChartMenu &m) {
                     m.closeAccount();
                     objChartFinder->Admission().Refresh();
                 },
                 {{Closed, vbExclamation}}, "", true}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- "Adm. Diagnosis": the validation first, then the signed-on user's right ----

struct DiagnosisCase {
    const char *name;
    const char *signedOnRights; // nurse 1001's
    const char *signerRights;   // supervisor 2001's, who validates
    bool validated;
    bool refused;
    bool opens;
};
void PrintTo(const DiagnosisCase &c, std::ostream *os) { *os << c.name; }

class AdmittingDiagnosis : public test::MainWindowTest, public ::testing::WithParamInterface<DiagnosisCase> {};

TEST_P(AdmittingDiagnosis, AsksTheValidationThenTheSignedOnUsersRight)
{
    const DiagnosisCase &c = GetParam();
    openChart(QStringLiteral("260002"));
    messages.clear();
    services().userRights(QStringLiteral("1001"), QLatin1String(c.signedOnRights));
    services().userRights(QStringLiteral("2001"), QLatin1String(c.signerRights));
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
        if (c.validated)
            signInAs(f, QStringLiteral("2001"));
        else
            test::pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape);
    });
    int opened = 0;
    if (c.opens)
        drivers.once(QStringLiteral("frmCheckData"), [&](Form &f) {
            ++opened;
            f.Unload();
        });
    test::click(main, QStringLiteral("cmdMenu(8)"));
    EXPECT_EQ(opened, c.opens ? 1 : 0);
    if (c.refused) {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Sorry, you don't have access right to enter Admitting Diagnosis!"));
        EXPECT_EQ(messages.last().title, Notification);
    } else {
        EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AdmittingDiagnosis,
                         ::testing::Values(DiagnosisCase{"cancelledValidation", "|8", "|8", false, false, false},
                                           DiagnosisCase{"signedOnUserHoldsIt", "|8", "|1", true, false, true},
                                           DiagnosisCase{"onlyTheSignerHoldsIt", "|1", "|8", true, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- What the buttons hand over and what runs after them ----

using ChartMenuAfter = test::MainWindowTest;

TEST_F(ChartMenuAfter, DischargeOrderCaptionsTheWindowAndRefreshesTheAdmissionAfter)
{
    openChart(QStringLiteral("260004"));
    QString caption;
    drivers.once(QStringLiteral("frmHBPS"), [&](Form &f) {
        caption = f.Caption();
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-01-10 09:00:00' WHERE IDNum = '260004'"));
        f.Unload();
    });
    test::click(main, QStringLiteral("cmdMenu(6)"));
    EXPECT_EQ(caption, QStringLiteral("Discharge Order - Santos, Ana Mendoza"));
    EXPECT_FALSE(objChartFinder->Admission().BillingDate().isNull()); // read again after the window closed
}

TEST_F(ChartMenuAfter, WeightHeightRefreshesTheAdmissionAfter)
{
    openChart(QStringLiteral("260004"));
    drivers.once(QStringLiteral("frmHtWt"), [&](Form &f) {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-01-10 09:00:00' WHERE IDNum = '260004'"));
        f.Unload();
    });
    test::click(main, QStringLiteral("cmdMenu(7)"));
    EXPECT_FALSE(objChartFinder->Admission().BillingDate().isNull());
}

struct DepartmentsCase {
    const char *name;
    bool withoutValidation;
    std::vector<std::pair<const char *, QVariant>> flags; // the admission's cash-basis flags set before
    QStringList listed;                                    // "code name", in the list's order
};
void PrintTo(const DepartmentsCase &c, std::ostream *os) { *os << c.name; }

class ClinicalAssessment : public test::MainWindowTest, public ::testing::WithParamInterface<DepartmentsCase> {};

TEST_P(ClinicalAssessment, ListsTheDepartmentsAndCopiesTheHeader)
{
    const DepartmentsCase &c = GetParam();
    for (const auto &[flag, value] : c.flags)
        chart().okey(QStringLiteral("260004"), QLatin1String(flag), value);
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowClinicalAssessmentWithoutValidation = ?"),
                            {c.withoutValidation ? 1 : 0});
    openChart(QStringLiteral("260004"));
    QStringList listed;
    std::map<QString, QString> copied;
    QString station;
    drivers.once(QStringLiteral("frmAssessmentClinical"), [&](Form &f) {
        auto &w = static_cast<frmAssessmentClinical &>(f);
        for (int i = 1; i <= w.lvwDepartments->ListCount(); ++i)
            listed << w.lvwDepartments->Text(i) + u' ' + w.lvwDepartments->SubItem(i, 1);
        station = w.lblDeptCode->Caption();
        for (const char *box : {"txtPatient", "txtId", "txtPno", "txtRoom", "txtAdiet", "txtDoctor2", "txtDateAdmitted"})
            copied[QLatin1String(box)] = static_cast<controls::TextBox *>(f.control(QLatin1String(box)))->Text();
        f.Unload();
    });
    main.ctrMenu1->cmdMenu_Click(10);
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(station, QStringLiteral("MED2"));
    for (const auto &[box, text] : copied) {
        SCOPED_TRACE(box.toStdString());
        auto *own = dynamic_cast<controls::TextBox *>(main.control(box));
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(text, own->Text());
    }
    EXPECT_EQ(copied[QStringLiteral("txtPatient")], QStringLiteral("Santos, Ana Mendoza"));
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClinicalAssessment,
    ::testing::Values(
        DepartmentsCase{"everyDepartmentCleared", false, {}, {}},
        DepartmentsCase{"theCashBasisDepartments", false, {{"OkeyLab", false}, {"OkeyCT", QVariant()}},
                        {QStringLiteral("CT CT SCAN"), QStringLiteral("LB LABORATORY")}},
        DepartmentsCase{"everyDepartmentWithoutValidation", true, {},
                        {QStringLiteral("AU AUDIOMETRY"), QStringLiteral("CS CENTRAL SUPPLY"), QStringLiteral("CT CT SCAN"),
                         QStringLiteral("HS HEART STATION"), QStringLiteral("LB LABORATORY"), QStringLiteral("NU NUCLEAR MEDICINE"),
                         QStringLiteral("PH PHARMACY"), QStringLiteral("PT PHYSICAL THERAPY"), QStringLiteral("RTS PULMONARY"),
                         QStringLiteral("US ULTRASOUND"), QStringLiteral("XR X-RAY")}}),
    [](const auto &info) { return std::string(info.param.name); });

struct DietReadCase {
    const char *name;
    const char *idNum;
    bool posted;      // the window saves a diet before it closes
    QString diet;     // the header's diet afterwards
    QString dietId;
};
void PrintTo(const DietReadCase &c, std::ostream *os) { *os << c.name; }

class NewDietReRead : public test::MainWindowTest, public ::testing::WithParamInterface<DietReadCase> {};

TEST_P(NewDietReRead, TheHeaderShowsTheDietTheDatabaseHolds)
{
    const DietReadCase &c = GetParam();
    openChart(QLatin1String(c.idNum));
    if (QLatin1String(c.idNum) == QLatin1String("260003"))
        db.connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '260003'"));
    drivers.once(QStringLiteral("frmPostDiet"), [&](Form &f) {
        main.txtAdiet->setText(QStringLiteral("WHAT THE WINDOW LEFT"));
        strDietID = QStringLiteral("XX");
        if (c.posted)
            db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'RENAL' WHERE IDNum = ?"),
                                    {QLatin1String(c.idNum)});
        f.Unload();
    });
    test::click(main, QStringLiteral("cmdMenu(11)"));
    EXPECT_EQ(main.txtAdiet->Text(), c.diet);
    EXPECT_EQ(strDietID, c.dietId);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewDietReRead,
                         ::testing::Values(DietReadCase{"closedWithoutSaving", "260004", false, QStringLiteral("REGULAR DIET"), QStringLiteral("REG")},
                                           DietReadCase{"posted", "260004", true, QStringLiteral("RENAL DIET"), QStringLiteral("RENAL")},
                                           DietReadCase{"admissionWithoutFurtherData", "260003", false, QString(), QString()}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChartMenuAfter, TheHemodialysisNotificationGetsTheAdmissionAndHospitalNumbers)
{
    openChart(QStringLiteral("260004"));
    QString shown;
    drivers.once(QStringLiteral("frmNotificationforHemodialysis"), [&](Form &f) {
        const auto &notification = static_cast<frmNotificationforHemodialysis &>(f);
        shown = notification.IDNUM() + u'/' + notification.HospNum();
        f.Unload();
    });
    main.ctrMenu1->cmdMenu_Click(14);
    EXPECT_EQ(shown, QStringLiteral("260004/1000004"));
}

TEST_F(ChartMenuAfter, AFailingStatementOfTheMenuIsShownAndEndsTheClick)
{
    openChart(QStringLiteral("260004"));
    messages.clear();
    db.connection().execute(QStringLiteral("DROP TABLE BILLING..tbBillDailyBill"));
    test::click(main, QStringLiteral("cmdMenu(6)")); // no driver: the discharge order must not open
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("tbBillDailyBill"))) << messages.last().prompt.toStdString();
}

TEST_F(ChartMenuAfter, TheButtonsStandInTwoColumnsWithTheirCaptions)
{
    openChart(QStringLiteral("260004"));
    const std::vector<std::pair<int, const char *>> rows = {
        {2, "Pharmacy"}, {3, "Central Supplies"}, {0, "Post Charge"}, {1, "Cash Assessment"},
        {10, "Clinical Assessment"}, {8, "Adm. Diagnosis"}, {9, "Discharge or Room Transfer"}, {6, "Discharge Order"},
        {7, "Weight/Height"}, {11, "New Diet"}, {4, "Administered Medicines"}, {5, "         Stop            Medicines"},
        {12, "Patient List"}, {13, "Exit Station"}};
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        const controls::PictureButton *button = main.ctrMenu1->cmdMenu[static_cast<size_t>(rows[slot].first)];
        SCOPED_TRACE(rows[slot].second);
        EXPECT_EQ(button->Caption(), QLatin1String(rows[slot].second));
        EXPECT_EQ(button->x() > main.ctrMenu1->cmdMenu[2]->x(), slot % 2 == 1);
        EXPECT_EQ(button->y(), main.ctrMenu1->cmdMenu[static_cast<size_t>(rows[slot - slot % 2].first)]->y());
    }
}

} // namespace
} // namespace caretide
