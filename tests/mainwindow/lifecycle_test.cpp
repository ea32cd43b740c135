// The main window's start and reset, the one-shot patient-choice step, the roads back to the patient
// list with the unsent-orders offer, "Exit Station", the timers and the procedures nothing calls yet.
#include "MainWindowFixture.h"

#include "chart/frmNurseMonitorProtocol.h"
#include "discharge/transfer/DischargeInstructionsMode.h"
#include "mainwindow/frmPatientList.h"
#include "platform/controls/PictureButton.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "platform/forms/Twips.h"
#include "platform/db/ServerClock.h"
#include "requests/entry/frmHeart.h"
#include "requests/entry/frmPTFile.h"
#include "start/UserRights.h"

#include <QTemporaryDir>

namespace caretide {
namespace {

using forms::Form;
using test::MainWindowTest;

// The reset leaves the orders grid as its header plus one blank row, so this is true only for
// exactly two rows whose row 1, column 1 is empty. A grid holding one "LB" order also has two
// rows, but its text is not empty, so it gives false.
bool ordersEmpty(frmFinal &main)
{
    return main.mshflexOrders->Rows() == 2 && main.mshflexOrders->TextMatrix(1, 1).isEmpty();
}

// ---- Start and the patient-choice step ----

class FirstLoad : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

// Runs once with IsNursePrint false and once with it true. The first Load must arm Timer1 at 1 ms,
// so the patient list opens on the next tick rather than inside Load. The three view buttons at
// index 2 must follow the flag.
TEST_P(FirstLoad, ArmsTheOneShotTimerAndSetsTheViewButtonsOnce)
{
    const bool nursePrint = GetParam();
    db.build().setHospitalInfo(QStringLiteral("IsNursePrint"), nursePrint);
    const auto viewButtons = [this] {
        // The order is fixed as X, U, CTExit, so the result compares against three equal values,
        // for example {true, true, true} when the flag is on.
        return std::vector<bool>{!main.cmdResultX[2]->isHidden(), !main.cmdResultU[2]->isHidden(), !main.cmdCTExit[2]->isHidden()};
    };
    main.Load();
    EXPECT_TRUE(main.Timer1->Enabled());
    EXPECT_EQ(main.Timer1->Interval(), 1);
    EXPECT_EQ(viewButtons(), std::vector<bool>(3, nursePrint));
    EXPECT_EQ(main.StatusBar1->PanelText(9), QStringLiteral("Server Name : ") + objSignOn->servername);
    EXPECT_FALSE(main.tabSSTab2->TabVisible(5));
    EXPECT_FALSE(main.tabSSTab2->TabVisible(6));
    EXPECT_FALSE(main.tabSSTab2->TabVisible(8));

    // The list's answer is set before the tick because the tick is what opens the list.
    listChooses(QStringLiteral("260001"));
    // One millisecond reaches the 1 ms interval, so Timer1 fires once. After that it is off, and
    // blnSkipPatientList is set.
    clock.advance(1);
    EXPECT_EQ(listShown, 1);
    EXPECT_FALSE(main.Timer1->Enabled());
    EXPECT_TRUE(blnSkipPatientList);

    // A later reset neither arms the timer nor touches the buttons.
    db.build().setHospitalInfo(QStringLiteral("IsNursePrint"), !nursePrint);
    // Calls Form_Load directly, the reset path, with the flag flipped, to show that neither the
    // timer nor the buttons are set up again.
    main.Form_Load();
    EXPECT_FALSE(main.Timer1->Enabled());
    EXPECT_EQ(viewButtons(), std::vector<bool>(3, nursePrint));
    // A whole minute of ticks still leaves the list shown once, which proves Timer1 stayed off.
    clock.advance(60000);
    EXPECT_EQ(listShown, 1);
}

INSTANTIATE_TEST_SUITE_P(NursePrint, FirstLoad, ::testing::Bool());

TEST_F(MainWindowTest, ChoosingAPatientLoadsTheChartAndStartsTheChartTimers)
{
    openChart(QStringLiteral("260001"));
    EXPECT_EQ(main.txtPatient->Text(), QStringLiteral("Dela Cruz, Juan Santos"));
    EXPECT_EQ(main.txtPno->Text(), QStringLiteral("1000001"));
    // Once a patient is chosen, the refresh and discharge-instructions timers run and the one-shot
    // timer is off again.
    EXPECT_TRUE(main.tmrRefresh->Enabled());
    EXPECT_TRUE(main.tmrDCRInstructions->Enabled());
    EXPECT_FALSE(main.Timer1->Enabled());
    // The vital signs follow the chart: three readings, newest first, then one empty row.
    const controls::FlexGrid &vitals = *main.mshflexProcessed[3];
    // Five rows are the header, three readings and one empty row. Row 1 holds the newest reading
    // (110/70) and row 3 the oldest (130/80).
    ASSERT_EQ(vitals.Rows(), 5);
    EXPECT_EQ(vitals.TextMatrix(1, 2), QStringLiteral("110/70"));
    EXPECT_EQ(vitals.TextMatrix(3, 2), QStringLiteral("130/80"));
    EXPECT_EQ(vitals.TextMatrix(4, 1), QString());
    EXPECT_EQ(main.mshflexProcessed[1]->TextMatrix(1, 1), QStringLiteral("COMPLETE BLOOD COUNT (CBC)"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainWindowTest, ExitStationInTheListClosesTheMainWindowAndLoadsNoChart)
{
    // The driver stands in for the user in the next patient list shown.
    drivers.once(QStringLiteral("frmPatientList"), [this](Form &list) {
        // What "Exit Station" in the list does: it closes itself and the main window, and says so.
        list.Unload();
        main.Unload();
        frmPatientList::instance().setCLICKEDExit(true);
    });
    main.Load();
    clock.advance(1);
    // The tick that opened the list ends with the main window unloaded and no admission loaded.
    // blnExit reads false afterwards, even though CLICKEDExit was set.
    EXPECT_FALSE(main.isLoaded());
    EXPECT_FALSE(frmPatientList::instance().blnExit());
    EXPECT_TRUE(objChartFinder->Admission().IDNumber().isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

// ---- The roads back to the list ----

struct Road {
    const char *name;
    // Performs one road back on the main window. name labels the case through PrintTo and the name
    // generator.
    std::function<void(frmFinal &)> take;
};
// Lets gtest print the parameter by its name in failure output.
void PrintTo(const Road &r, std::ostream *os) { *os << r.name; }

class RoadBack : public MainWindowTest, public ::testing::WithParamInterface<Road> {};

TEST_P(RoadBack, ArmsTheOneShotTimerResetsTheOrdersAndReopensTheList)
{
    openChart(QStringLiteral("260001"));
    GetParam().take(main);
    // Each road arms Timer1 again and empties the orders before the list reopens.
    EXPECT_TRUE(main.Timer1->Enabled());
    EXPECT_TRUE(ordersEmpty(main));
    listChooses(QStringLiteral("260002"));
    clock.advance(1);
    // The count of two is the opening from openChart plus this reopening, which brings in a
    // different patient.
    EXPECT_EQ(listShown, 2);
    EXPECT_EQ(main.txtPatient->Text(), QStringLiteral("Reyes, Maria Lopez"));
    EXPECT_TRUE(messages.shown().empty());
}

// Covers four roads: Esc and F5 in txtMannerOfAdmission, the cmdView(1) close button and the
// cmdMenu(12) patient-list button. Test names end in the road's name, for example ".../Esc".
INSTANTIATE_TEST_SUITE_P(
    Roads, RoadBack,
    ::testing::Values(Road{"Esc", [](frmFinal &m) { test::pressKey(m, QStringLiteral("txtMannerOfAdmission"), Qt::Key_Escape); }},
                      Road{"CloseButton", [](frmFinal &m) { test::click(m, QStringLiteral("cmdView(1)")); }},
                      Road{"F5", [](frmFinal &m) { test::pressKey(m, QStringLiteral("txtMannerOfAdmission"), Qt::Key_F5); }},
                      Road{"PatientListButton", [](frmFinal &m) { test::click(m, QStringLiteral("cmdMenu(12)")); }}),
    [](const auto &info) { return std::string(info.param.name); });

struct OrdersCase {
    const char *name;
    QStringList departments; // column 1 of the orders rows
    // When set, the offer is answered yes (cmdOption(0)) or no (cmdOption(1)).
    std::optional<bool> answer; // none: no offer expected
    // Only true when the send ran and met an empty first row.
    bool sendTried;            // the send ran (an empty first row makes it say so)
};
void PrintTo(const OrdersCase &c, std::ostream *os) { *os << c.name; }

class UnsentOrders : public MainWindowTest, public ::testing::WithParamInterface<OrdersCase> {};

TEST_P(UnsentOrders, AreOfferedForSendingBeforeThePatientIsLeft)
{
    const OrdersCase &c = GetParam();
    openChart(QStringLiteral("260001"));
    // {"", "XR"} gives three grid rows: the header, an empty first order row, and an XR row.
    orders(c.departments);
    int offered = 0;
    if (c.answer) {
        // Fires on the next frmMessage only. The counter proves the offer came exactly once, or
        // never when no answer is given.
        drivers.once(QStringLiteral("frmMessage"), [&](Form &f) {
            ++offered;
            test::click(f, *c.answer ? QStringLiteral("cmdOption(0)") : QStringLiteral("cmdOption(1)"));
        });
    }
    test::pressKey(main, QStringLiteral("txtMannerOfAdmission"), Qt::Key_Escape);
    EXPECT_EQ(offered, c.answer ? 1 : 0);
    EXPECT_EQ(messages.prompts().contains(QStringLiteral("No data to save! Please enter your requests.")), c.sendTried);
    // Whatever the answer, the grid ends at the reset's two-row state.
    EXPECT_TRUE(ordersEmpty(main)); // sent or not, the reset empties the list
    EXPECT_TRUE(main.Timer1->Enabled());
}

// An empty list gets no offer. One LB order is offered and declined. With an empty first row, yes
// runs the send, which reports "No data to save!", while no discards silently.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsentOrders,
    ::testing::Values(OrdersCase{"emptyList", {}, std::nullopt, false},
                      OrdersCase{"oneOrderNo", {QStringLiteral("LB")}, false, false},
                      OrdersCase{"threeRowsYesSends", {QString(), QStringLiteral("XR")}, true, true},
                      OrdersCase{"threeRowsNoDiscards", {QString(), QStringLiteral("XR")}, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TheMessageAnswersYesOrNoAndItsTitleBarCloseKeepsThePreviousAnswer)
{
    frmMessage &message = frmMessage::instance();
    EXPECT_EQ(message.Caption(), QStringLiteral("IMPORTANT MESSAGE"));
    // Both previous values are tried, so a fixed default cannot pass by chance.
    for (bool previous : {true, false}) {
        blnMessageYes = previous;
        // Closing through the title bar's control menu must leave blnMessageYes as it was.
        drivers.once(message.name(), [](Form &f) { f.Unload(vbFormControlMenu); });
        message.ShowModal();
        EXPECT_EQ(blnMessageYes, previous);
        // An explicit answer then sets blnMessageYes to the opposite value, and the form is
        // unloaded after each showing.
        messageAnswers(!previous);
        message.ShowModal();
        EXPECT_EQ(blnMessageYes, !previous);
        EXPECT_FALSE(message.isLoaded());
    }
}

// ---- Leaving the station ----

struct ExitCase {
    const char *name;
    // Answer to the offer to send the unsent orders.
    bool sendOrders;
    // Answer to "Do you want to Exit?".
    bool exitAnswer;
};
void PrintTo(const ExitCase &c, std::ostream *os) { *os << c.name; }

class ExitStation : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitStation, OffersTheOrdersThenAsksAndLeavesOnlyOnYes)
{
    const ExitCase &c = GetParam();
    openChart(QStringLiteral("260001"));
    // Ticks the first PT pick and moves to tab 3, so the test can later see whether the reset
    // rebuilt the pick lists and moved the tab.
    frmPTFile::instance().loaded().lstListPT->setSelected(0, true);
    ASSERT_TRUE(frmHeart::instance().isLoaded());
    main.tabSSTab1->setTab(3);
    orders({QString(), QStringLiteral("LB")});
    // The answers are queued in the order the prompts come: the offer, then the OK for "No data to
    // save!" only when sending, then the exit question.
    messageAnswers(c.sendOrders);
    if (c.sendOrders)
        messages.answer(vbOK); // "No data to save!": the first row is empty
    messages.answer(c.exitAnswer ? vbYes : vbNo);

    test::click(main, QStringLiteral("cmdMenu(13)"));

    const auto prompts = messages.prompts();
    EXPECT_EQ(prompts.contains(QStringLiteral("No data to save! Please enter your requests.")), c.sendOrders);
    EXPECT_EQ(prompts.last(), QStringLiteral("Do you want to Exit?"));
    EXPECT_EQ(messages.last().icon(), vbQuestion);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    // Set whether the user leaves or stays.
    EXPECT_TRUE(blnSkipPatientList);
    if (c.exitAnswer) {
        EXPECT_FALSE(main.isLoaded());
        EXPECT_FALSE(frmPTFile::instance().isLoaded());
        EXPECT_FALSE(frmHeart::instance().isLoaded());
        // Leaving also unloads both pick lists and clears blnWheelSetUp.
        EXPECT_FALSE(blnWheelSetUp);
    } else {
        ASSERT_TRUE(main.isLoaded());
        // The pick lists went with the orders; the reset made them again, nothing ticked.
        ASSERT_TRUE(frmPTFile::instance().isLoaded());
        EXPECT_FALSE(frmPTFile::instance().lstListPT->Selected(0));
        EXPECT_TRUE(frmHeart::instance().isLoaded());
        EXPECT_EQ(main.txtPatient->Text(), QStringLiteral("Dela Cruz, Juan Santos"));
        EXPECT_TRUE(ordersEmpty(main));
        // The tab returns to 0 only when the orders were sent. Discarding leaves tab 3.
        EXPECT_EQ(main.tabSSTab1->Tab(), c.sendOrders ? 0 : 3);
        // Staying keeps the same patient and does not arm Timer1, unlike the roads back.
        EXPECT_FALSE(main.Timer1->Enabled());
    }
}

// There are three cases. Leaving after discarding is not among them.
INSTANTIATE_TEST_SUITE_P(Cases, ExitStation,
                         ::testing::Values(ExitCase{"sendThenStay", true, false}, ExitCase{"discardThenStay", false, false},
                                           ExitCase{"sendThenLeave", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Timers ----

TEST_F(MainWindowTest, TheAdmittingDiagnosisButtonBlinksUntilAChartHasBoth)
{
    // Patient 260002 lacks a chief complaint, so Timer2 blinks the admitting-diagnosis button
    // every 500 ms.
    openChart(QStringLiteral("260002")); // no chief complaint
    ASSERT_TRUE(main.Timer2->Enabled());
    EXPECT_EQ(main.Timer2->Interval(), 500);
    controls::PictureButton *button = main.ctrMenu1->cmdMenu[8];
    std::vector<unsigned int> colours;
    // Three ticks alternate the colour, starting with 0xC0FFFF, then MenuBar, then 0xC0FFFF again.
    for (int tick = 0; tick < 3; ++tick) {
        clock.advance(500);
        colours.push_back(button->BackColor());
    }
    EXPECT_EQ(colours, (std::vector<unsigned int>{0xC0FFFF, forms::SystemColor::MenuBar, 0xC0FFFF}));

    listChooses(QStringLiteral("260001")); // both present
    // Switching to 260001, which has both, through cmdMenu(12) and one tick stops Timer2. It also
    // restores ButtonFace and clears blnAdmDiagBlinkOn.
    test::click(main, QStringLiteral("cmdMenu(12)"));
    clock.advance(1);
    EXPECT_FALSE(main.Timer2->Enabled());
    EXPECT_EQ(button->BackColor(), forms::SystemColor::ButtonFace);
    EXPECT_FALSE(blnAdmDiagBlinkOn);
}

TEST_F(MainWindowTest, TheDischargeInstructionsPollLightsTheButtonAndStopsItself)
{
    // Before any poll, the sheet button is disabled and only the poll timer runs.
    openChart(QStringLiteral("260002"));
    controls::PictureButton *button = main.cmdDCRInstructionsMedicationSheet;
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(main.tmrDCRInstructions->Enabled());
    EXPECT_FALSE(main.tmrDCRInsMeds->Enabled());

    // A patient of the station goes home today: the next poll finds him.
    const QDateTime now = db::ServerClock::now();
    // The admission was made two days ago, discharged a minute ago, in room 202.
    hospitaldb::AdmissionRow goingHome;
    goingHome.idNum = QStringLiteral("260009");
    goingHome.hospNum = QStringLiteral("1000003");
    goingHome.admitted = now.addDays(-2);
    goingHome.discharged = now.addSecs(-60);
    goingHome.room = QStringLiteral("202");
    db.build().admission(goingHome);
    // The minute's poll finds the discharge, enables the button and hands over to the 1000 ms
    // blink timer, stopping itself.
    clock.advance(60000);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(main.tmrDCRInsMeds->Enabled());
    EXPECT_FALSE(main.tmrDCRInstructions->Enabled());
    std::vector<unsigned int> colours;
    // Two blink ticks give 0x808000, then ButtonFace.
    for (int tick = 0; tick < 2; ++tick) {
        clock.advance(1000);
        colours.push_back(button->BackColor());
    }
    EXPECT_EQ(colours, (std::vector<unsigned int>{0x808000, forms::SystemColor::ButtonFace}));

    // Once the patient has his instructions, the button stops the blink and its poll finds nobody.
    db.connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = '260009'"));
    blnDCRFromDischarge = true; // as a discharge order window left it
    bool listMode = false, blinking = true;
    // Records the state at the moment the sheet opens. Clearing blnDCRFromDischarge and stopping
    // the blink must both happen before the form shows. imgLegend(1) leaves the sheet.
    drivers.once(QStringLiteral("frmDCRInstructionMedicationSheet"), [&](forms::Form &f) {
        listMode = !blnDCRFromDischarge;
        blinking = main.tmrDCRInsMeds->Enabled();
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    test::click(main, QStringLiteral("cmdDCRInstructionsMedicationSheet"));
    EXPECT_TRUE(listMode);
    EXPECT_FALSE(blinking);
    // Afterwards the button is disabled again, the blink is off and the poll runs again.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(main.tmrDCRInsMeds->Enabled());
    EXPECT_TRUE(main.tmrDCRInstructions->Enabled());
}

TEST_F(MainWindowTest, TheClockTimerPutsTheServerTimeIntoTheVitalSignsTime)
{
    openChart(QStringLiteral("260001"));
    const QDateTime moment(QDate(2026, 1, 10), QTime(14, 35, 20));
    // The fixed server time is read on the next minute's tick.
    db::ServerClock::setFixed(moment);
    clock.advance(60000);
    // Resets before the checks, so a failing expectation still leaves the real clock for later
    // tests.
    db::ServerClock::reset();
    // The tick writes the server time into both the vital-signs time picker and dtServerDate.
    EXPECT_EQ(main.dtpVitalSigns[1]->time(), moment.time());
    EXPECT_EQ(dtServerDate, moment);
}

TEST_F(MainWindowTest, TheAlarmTickWithoutItsSoundFileIsSilent)
{
    const QTemporaryDir emptyFolder;
    const QString folder = programFolder();
    // An empty temporary folder means the alarm's sound file cannot be found.
    setProgramFolder(emptyFolder.path());
    watchSoundFiles({}); // the sound goes to the device, which finds no file
    blnSkipPatientList = true;
    main.Load();
    main.tmrSoundAlarm->setEnabled(true);
    // Ten seconds of alarm ticks must show no message.
    clock.advance(10000);
    EXPECT_TRUE(messages.shown().empty());
    // Restores the sound watcher and the program folder, so later tests see the usual setup.
    watchSoundFiles([](const QString &) {});
    setProgramFolder(folder);
}

// ---- Procedures nothing calls yet ----

TEST_F(MainWindowTest, TheDischargeListNeedsTheDischargeRight)
{
    openChart(QStringLiteral("260001"));
    int shown = 0;
    // Unlike once, the handler catches every showing, so the count would reveal a second opening.
    drivers.on(QStringLiteral("frmDischargeComm"), [&](Form &f) {
        ++shown;
        f.Unload();
    });
    main.Show_DischargeCommunication();
    EXPECT_EQ(shown, 1);
    // With user 1001's rights set to "|1|5", the second call shows no window. It gives one
    // information message instead.
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|5"));
    main.Show_DischargeCommunication();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("You have no user rights to Discharge Patients!")});
    EXPECT_EQ(messages.last().icon(), vbInformation);
}

TEST_F(MainWindowTest, TheStationWindowsCloseOnlyWithAPatientOpen)
{
    main.Load();
    // Timer1 is stopped so the list does not open before the no-patient call.
    main.Timer1->setEnabled(false);
    main.Unload_StationForms(); // no patient yet: the header's name starts with a blank
    EXPECT_TRUE(main.isLoaded());
    listChooses(QStringLiteral("260001"));
    // Timer1 is re-armed with a choice queued, so one tick opens patient 260001. After that,
    // closing the station window unloads the main window.
    main.Timer1->setEnabled(true);
    clock.advance(1);
    main.Close_StationWindow();
    EXPECT_FALSE(main.isLoaded());
}

TEST_F(MainWindowTest, TheMonitoringProtocolPickOpensThatPatientsChart)
{
    openChart(QStringLiteral("260001"));
    // Leaving the protocol list through imgLegend(1) picks nobody, so Timer1 stays off.
    drivers.once(QStringLiteral("frmNurseMonitorProtocol"), [](Form &f) { test::click(f, QStringLiteral("imgLegend(1)")); });
    main.Show_MonitorProtocol();
    EXPECT_FALSE(main.Timer1->Enabled());
    drivers.once(QStringLiteral("frmNurseMonitorProtocol"), [](Form &f) {
        auto &list = static_cast<frmNurseMonitorProtocol &>(f);
        // Putting 260004 in row 1, column 2 and pressing OK copies it into txtId and arms Timer1
        // to open that chart.
        list.mshFlexList->setTextMatrix(1, 2, QStringLiteral("260004"));
        test::click(f, QStringLiteral("cmdOk"));
    });
    main.Show_MonitorProtocol();
    EXPECT_EQ(main.txtId->Text(), QStringLiteral("260004"));
    EXPECT_TRUE(main.Timer1->Enabled());
}

} // namespace
} // namespace caretide
