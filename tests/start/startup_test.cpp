/*
 * Tests the program start-up through Main against a test database: sign-on, splash, station
 * lookup, component connections, the station picker and the main window. Modal forms are acted on
 * by ModalDrivers callbacks registered by form name, and ScriptedMessages records each message
 * box. ProgramStart ties the database, drivers and clock together to script a signed-on user and a
 * splash that passes. Failures are injected by renaming or dropping tables. Each test then checks
 * the messages shown, the forms left loaded and which global components exist. The last tests run
 * the splash on the real clock and the single-instance lock across two processes.
 */
#include "components/CompoundBrowse/CompoundRoll.h"
#include "components/MedBrowse/BrandRoll.h"
#include "components/ChartFinder/Finder.h"
#include "components/DispenseLog/DispensedItems.h"
#include "components/MedData/MedItem.h"
#include "components/PersonData/PersonInfo.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TicketBook/TicketLedger.h"
#include "components/WardLogon/SignOn.h"
#include "components/WardLogon/frmSignOn.h"
#include "mainwindow/frmFinal.h"
#include "platform/SingleInstance.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/Error.h"
#include "platform/db/ServerClock.h"
#include "platform/compat/Convert.h"
#include "platform/forms/ModalSeam.h"
#include "start/HospitalInfo.h"
#include "start/frmNurseMenu.h"
#include "start/frmSplash.h"
#include "start/Validation.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/HostileText.h"
#include "support/ProgramStart.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace caretide {
namespace {

// Start-up on a test database of its own.
class StartUp : public ::testing::Test {
protected:
    // Both helpers delegate to ProgramStart, which scripts the sign-on dialog and the splash for
    // Main.
    void signOnAs(const QString &user) { start.signOnAs(user); }
    void splashPasses() { start.splashPasses(); }
    // The station's main window closes as soon as it shows; the flag tells whether it showed.
    void mainWindowClosesAtOnce(bool &shown)
    {
        drivers.on(QStringLiteral("frmFinal"), [&shown](forms::Form &f) {
            shown = true;
            f.Unload();
        });
    }

    // Members are built in declaration order, so start, which takes db, drivers and clock, comes
    // last.
    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::ModalDrivers drivers;
    test::TestClockScope clock;
    test::ProgramStart start{db, drivers, clock};
};

TEST_F(StartUp, SignOnRefusesAWrongPairAndLetsTheUserRetry)
{
    // Another department's pharmacist, made without a password: none is stored, so an empty one is no
    // way in either.
    hospitaldb::EmployeeRow pharmacist;
    // Made without a password, so it exists in the table but cannot sign on even with an empty
    // password.
    pharmacist.id = QStringLiteral("PH901");
    pharmacist.lastName = QStringLiteral("Mercado");
    pharmacist.firstName = QStringLiteral("Divina");
    pharmacist.position = QStringLiteral("Pharmacist");
    pharmacist.station = QStringLiteral("MED2");
    db.build().employee(pharmacist);
    int attempts = 0;
    // The dialog stays loaded after each refusal, so one show of it serves all five attempts.
    drivers.on(QStringLiteral("frmSignOn"), [&](forms::Form &f) {
        auto &dialog = static_cast<WardLogon::frmSignOn &>(f);
        // The refused pairs are an empty ID, a known user with a wrong password, an unknown user,
        // and the password-less pharmacist.
        const std::pair<QString, QString> refused[] = {{QString(), QStringLiteral("wrong")},
                                                       {QStringLiteral("1001"), QStringLiteral("wrong")},
                                                       {QStringLiteral("9999"), QStringLiteral("wrong")},
                                                       {QStringLiteral("PH901"), QString()}};
        for (const auto &[id, password] : refused) {
            dialog.txtUserID->setText(id);
            dialog.txtPassword->setText(password);
            test::click(f, QStringLiteral("cmdOK"));
            ++attempts;
            // An ASSERT inside the lambda returns from the lambda only, which ends the scripted
            // attempts.
            ASSERT_TRUE(f.isLoaded()) << "a refused sign-on keeps the dialog open";
            EXPECT_EQ(dialog.txtPassword->Text(), QString()) << "the password does not stay in the box";
        }
        dialog.txtUserID->setText(QStringLiteral(" 1001 ")); // blanks around the ID are trimmed
        dialog.txtPassword->setText(QStringLiteral("caretide"));
        test::click(f, QStringLiteral("cmdOK"));
    });
    WardLogon::SignOn signOn;
    // Set before ShowMain; the check below shows that sign-on keeps it.
    signOn.PasswordDeptCode = QStringLiteral("23");
    signOn.ShowMain();
    EXPECT_EQ(attempts, 4);
    // The empty ID gets its own prompt, and the other three refusals all share a single prompt.
    ASSERT_EQ(messages.shown().size(), 4u);
    EXPECT_EQ(messages.shown()[0].prompt, QStringLiteral("Please enter your user ID."));
    EXPECT_EQ(messages.shown()[1].prompt, messages.shown()[2].prompt); // a wrong password and an unknown user read alike
    EXPECT_EQ(messages.shown()[3].prompt, messages.shown()[1].prompt);
    EXPECT_TRUE(signOn.Connected());
    EXPECT_EQ(signOn.EmployeeCode, QStringLiteral("1001"));
    EXPECT_EQ(signOn.Station, QStringLiteral("MED2"));
    EXPECT_EQ(signOn.PasswordDeptCode, QStringLiteral("23"));
    // The employee name is built as last name, comma, then first and middle names.
    EXPECT_EQ(signOn.employeename, QStringLiteral("Santos, Maria Reyes"));
}

// Each hostile text is tried as both ID and password, then as the password of the real user 1001.
// The dialog must stay open until Cancel ends the sign-on unconnected.
TEST_F(StartUp, HostileTextSignsNobodyOnAndWritesNothing)
{
    for (const auto &hostile : test::hostileTexts()) {
        drivers.once(QStringLiteral("frmSignOn"), [&](forms::Form &f) {
            auto &dialog = static_cast<WardLogon::frmSignOn &>(f);
            dialog.txtUserID->setText(hostile.text);
            dialog.txtPassword->setText(hostile.text);
            test::click(f, QStringLiteral("cmdOK"));
            dialog.txtUserID->setText(QStringLiteral("1001"));
            dialog.txtPassword->setText(hostile.text);
            test::click(f, QStringLiteral("cmdOK"));
            EXPECT_TRUE(f.isLoaded()) << hostile.name;
            test::click(f, QStringLiteral("cmdCancel"));
        });
        WardLogon::SignOn signOn;
        signOn.ShowMain();
        EXPECT_FALSE(signOn.Connected()) << hostile.name;
    }
    // The employee table still holds the test database's four rows, so no text added a row.
    EXPECT_EQ(db.connection().execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbCoEmployee")).value(0).toInt(), 4);
}

// Only an active user ("A") signs on; a user whose status is empty is not one, at sign-on as at the
// station's validation of a transaction.
TEST_F(StartUp, AUserWithoutAnActiveStatusSignsOnNowhere)
{
    // Saves the station ID for restoring after the loop and sets MED2 for the validation check.
    const QString station = std::exchange(strStationID, QStringLiteral("MED2"));
    // The status values are SQL literals spliced into the UPDATE: NULL, an empty string and 'I'.
    for (const char *status : {"NULL", "''", "'I'"}) {
        SCOPED_TRACE(status);
        db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoEmployee SET Status = %1 WHERE EmployeeID = '1001'")
                                    .arg(QLatin1String(status)));
        // Cleared so that each pass sees only its own prompt.
        messages.clear();
        drivers.once(QStringLiteral("frmSignOn"), [](forms::Form &f) {
            auto &dialog = static_cast<WardLogon::frmSignOn &>(f);
            dialog.txtUserID->setText(QStringLiteral("1001"));
            dialog.txtPassword->setText(QStringLiteral("caretide"));
            test::click(f, QStringLiteral("cmdOK"));
            EXPECT_TRUE(f.isLoaded()) << "refused";
            test::click(f, QStringLiteral("cmdCancel"));
        });
        WardLogon::SignOn signOn;
        signOn.ShowMain();
        EXPECT_FALSE(signOn.Connected());
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The user ID or the password is not right. Please try again.")});

        // Signs on as 2001 at MED2, so that validation checks 1001 with the right password and
        // still refuses it.
        db.signOn(QStringLiteral("2001"), QStringLiteral("MED2"));
        EXPECT_FALSE(acceptsStationUser(QStringLiteral("1001"), QStringLiteral("caretide")));
    }
    strStationID = station;
}

// Cancelling every sign-on makes Main show one critical "Connection Failed" box, leave
// blnConnected false and create no chart finder.
TEST_F(StartUp, GivingUpEndsWithConnectionFailed)
{
    drivers.on(QStringLiteral("frmSignOn"), [](forms::Form &f) { test::click(f, QStringLiteral("cmdCancel")); });
    Main();
    EXPECT_FALSE(objSignOn->Connected());
    EXPECT_FALSE(blnConnected);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Connection Failed"));
    EXPECT_EQ(messages.last().icon(), vbCritical);
    EXPECT_EQ(messages.last().title, QStringLiteral("Error"));
    EXPECT_EQ(objChartFinder, nullptr);
}

TEST_F(StartUp, AStationUserGoesStraightToTheStationsMainWindow)
{
    // With this hospital setting, the medicine list is the generic-name CompoundRoll, and the
    // brand list connects by its own call.
    db.build().setHospitalInfo(QStringLiteral("Bygeneric"), 1);
    signOnAs(QStringLiteral("1001"));
    splashPasses();
    QString caption;
    bool splashGoneFirst = false;
    // Records the caption and whether the splash was already unloaded when the main window showed.
    drivers.on(QStringLiteral("frmFinal"), [&](forms::Form &f) {
        caption = f.Caption();
        splashGoneFirst = !frmSplash::instance().isLoaded();
        f.Unload();
    });
    Main();
    EXPECT_EQ(caption, QStringLiteral("Nursing Services ( Medical Ward - 2nd Floor )"));
    EXPECT_TRUE(splashGoneFirst);
    EXPECT_EQ(strStationID, QStringLiteral("MED2"));
    EXPECT_TRUE(blnConnected);
    EXPECT_EQ(sharedConnection().commandTimeout(), 120);
    EXPECT_EQ(sharedConnection().cursorLocation(), 3);
    EXPECT_EQ(HospitalInfo.Company, QStringLiteral("San Rafael Medical Center"));
    EXPECT_TRUE(dtServerDate.isValid());
    EXPECT_NE(dynamic_cast<CompoundBrowse::CompoundRoll *>(objMedRoll.get()), nullptr); // by generic name
    EXPECT_TRUE(objBrandRoll->isConnected());                                            // by a call of its own
    EXPECT_FALSE(objBrandRoll->DrugsORCSR);
    EXPECT_TRUE(messages.shown().empty());
    // After the main window is unloaded, no form is left loaded.
    EXPECT_TRUE(forms::Forms::loadedForms().empty());
}

// Without that setting, objMedRoll is a connected BrandRoll, while objBrandRoll stays unconnected.
TEST_F(StartUp, WithBrandNamesOnlyTheFirstListIsConnectedByItsOwnCall)
{
    signOnAs(QStringLiteral("1001"));
    splashPasses();
    drivers.on(QStringLiteral("frmFinal"), [](forms::Form &f) { f.Unload(); });
    Main();
    EXPECT_NE(dynamic_cast<MedBrowse::BrandRoll *>(objMedRoll.get()), nullptr);
    EXPECT_TRUE(objMedRoll->isConnected());
    EXPECT_FALSE(objBrandRoll->isConnected());
    EXPECT_FALSE(objBrandRoll->DrugsORCSR);
    EXPECT_TRUE(objTicketLedger->isConnected());
}

// With the patient table renamed, none of the listed components ends up connected and no message
// appears.
TEST_F(StartUp, AComponentThatRefusesItsConnectionStopsTheChainSilently)
{
    // The patient search refuses a connection on which it can't read the patient tables.
    db.connection().execute(QStringLiteral("ALTER TABLE PATIENT_DATA..tbPatient RENAME TO tbPatientAway"));
    signOnAs(QStringLiteral("1001"));
    splashPasses();
    bool mainWindowShown = false;
    mainWindowClosesAtOnce(mainWindowShown);
    Main();
    EXPECT_FALSE(objMedItem->isConnected());
    EXPECT_FALSE(objMedRoll->isConnected());
    EXPECT_FALSE(objPersonInfo->isConnected());
    EXPECT_FALSE(objDispensedItems->isConnected());
    EXPECT_FALSE(objTicketLedger->isConnected());
    EXPECT_TRUE(mainWindowShown); // the splash and the station choice still follow
    EXPECT_TRUE(messages.shown().empty());
}

// mainWindowShown is the expected outcome for the station text stored on the user.
struct StationCase {
    const char *name;
    const char *station; // as the sign-on component reports it
    bool mainWindowShown;
};
void PrintTo(const StationCase &c, std::ostream *os) { *os << c.name; }

class SignedOnStation : public StartUp, public ::testing::WithParamInterface<StationCase> {};

// The stored station is trimmed and matched without regard to case, so " MED2  " and "med2" reach
// MED2's main window. A lower-case "all" is looked up as a station code, so it opens neither the
// picker nor the main window.
TEST_P(SignedOnStation, IsLookedUpAsACode)
{
    signOnAs(QStringLiteral("1001"));
    db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoEmployee SET StationID = ? WHERE EmployeeID = '1001'"),
                            {QLatin1String(GetParam().station)});
    splashPasses();
    bool shown = false;
    mainWindowClosesAtOnce(shown);
    Main();
    EXPECT_EQ(shown, GetParam().mainWindowShown);
    EXPECT_FALSE(frmNurseMenu::instance().isLoaded());
    EXPECT_TRUE(messages.shown().empty()); // an unknown station ends the program without a word
}

INSTANTIATE_TEST_SUITE_P(Cases, SignedOnStation,
                         ::testing::Values(StationCase{"BlanksAround", " MED2  ", true},
                                           StationCase{"LowerCaseCode", "med2", true},
                                           StationCase{"LowerCaseAllIsACode", "all", false},
                                           StationCase{"UnknownStation", "XRAY9", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// User 2001 belongs to every station, so Main stops at the picker instead of a main window.
TEST_F(StartUp, AUserOfEveryStationChoosesInThePicker)
{
    signOnAs(QStringLiteral("2001"));
    splashPasses();
    Main();
    frmNurseMenu &picker = frmNurseMenu::instance();
    ASSERT_TRUE(picker.Visible());
    EXPECT_EQ(forms::Forms::loadedForms(), std::vector<forms::Form *>{&picker});
    EXPECT_EQ(picker.Caption(), QStringLiteral("ORVANTA Caretide  v.1.0.0"));
    controls::FlexGrid *grid = picker.MSHFlexGrid1;
    // Row 0 is the header, so rowOf searches from row 1, and column 1 holds the station code.
    ASSERT_EQ(grid->Rows(), 5);

    const auto rowOf = [grid](const QString &code) {
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 1) == code)
                return r;
        return -1;
    };
    // A station without patients: the message, no main window; the same again on a second pick.
    grid->setRow(rowOf(QStringLiteral("PEDIA")));
    // Enter and a double-click on the row each pick the station; PEDIA has no patients, so both
    // picks show the notification.
    test::pressKey(picker, QStringLiteral("MSHFlexGrid1"), Qt::Key_Return);
    test::doubleClickCell(*grid, grid->Row(), 2);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("There are no currently confined patients in this station!"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));

    QStringList captions;
    drivers.on(QStringLiteral("frmFinal"), [&](forms::Form &f) {
        captions << f.Caption();
        f.Unload();
    });
    grid->setRow(rowOf(QStringLiteral("MED2")));
    test::pressKey(picker, QStringLiteral("MSHFlexGrid1"), Qt::Key_Return);
    grid->setRow(rowOf(QStringLiteral("ICU")));
    test::pressKey(picker, QStringLiteral("MSHFlexGrid1"), Qt::Key_Return);
    // Picked from the list, the captions have no blanks inside the parentheses, unlike the direct
    // route of a station user.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Nursing Services (Medical Ward - 2nd Floor)"),
                                     QStringLiteral("Nursing Services (Intensive Care Unit)")}));
    EXPECT_FALSE(blnSkipPatientList);

    // Closing the picker ends the ward-task objects and releases the components in their order; the key
    // filter and a few others stay to the end.
    QStringList steps;
    // The hook reports each release step in order; it is cleared after the unload so that later
    // tests are not recorded.
    watchComponentRelease([&](const QString &step) { steps << step; });
    picker.Unload(vbFormControlMenu);
    watchComponentRelease(nullptr);
    // Each task object runs Class_Terminate before it is released, then the components are
    // released in a fixed order.
    EXPECT_EQ(steps, (QStringList{QStringLiteral("objTaskOutcomes.Class_Terminate"), QStringLiteral("objTaskOutcomes"),
                                  QStringLiteral("objTaskOrders.Class_Terminate"), QStringLiteral("objTaskOrders"),
                                  QStringLiteral("objStayLog.Class_Terminate"), QStringLiteral("objStayLog"),
                                  QStringLiteral("objStayOutcomes.Class_Terminate"), QStringLiteral("objStayOutcomes"),
                                  QStringLiteral("objSignOn"), QStringLiteral("objChartFinder"), QStringLiteral("objMedItem"),
                                  QStringLiteral("objMedRoll"), QStringLiteral("objBrandRoll"), QStringLiteral("objDiagnosisFinder"),
                                  QStringLiteral("objTermDialog"), QStringLiteral("objAssayWindow")}));
    EXPECT_TRUE(forms::Forms::loadedForms().empty()); // no window left: the program ends
    EXPECT_EQ(objSignOn, nullptr);
    EXPECT_EQ(objChartFinder, nullptr);
    EXPECT_EQ(objTaskOrders, nullptr);
    EXPECT_EQ(objTermDialog, nullptr);
    EXPECT_NE(objStrokeFilter, nullptr);
    EXPECT_NE(objPersonInfo, nullptr);
}

// After the picker shows, the patient table is dropped, so the census that a pick reads fails.
TEST_F(StartUp, ACensusThatFailsIsReportedAndCountsAsEmpty)
{
    signOnAs(QStringLiteral("2001"));
    splashPasses();
    Main();
    db.connection().execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbPatient"));
    frmNurseMenu &picker = frmNurseMenu::instance();
    // The station code of the picker's current row, trimmed as the pick uses it.
    const QString station = Trim(picker.MSHFlexGrid1->TextMatrix(picker.MSHFlexGrid1->Row(), 1));
    long number = 0;
    QString description;
    try {
        // Calls the census directly to capture the exact error number and description that the
        // pick should report.
        sharedConnection().call(QStringLiteral("STATION..Nurse_CensusList"), {station});
    } catch (const Error &e) {
        number = e.number();
        description = e.description();
    }
    ASSERT_TRUE(description.contains(QStringLiteral("no such table"))) << description.toStdString();

    test::pressKey(picker, QStringLiteral("MSHFlexGrid1"), Qt::Key_Return);
    ASSERT_EQ(messages.shown().size(), 2u);
    // The description, two blanks and the number, in a plain box with the program's title.
    EXPECT_EQ(messages.shown()[0].prompt, description + QStringLiteral("  ") + QString::number(number));
    EXPECT_EQ(messages.shown()[0].buttons, vbOKOnly);
    EXPECT_EQ(messages.shown()[0].title, appTitle());
    EXPECT_EQ(messages.shown()[1].prompt, QStringLiteral("There are no currently confined patients in this station!"));
}

// An error in a step of the start-up is shown with its number and description, and the program ends after
// the message: no window is left to show (a station picker whose list cannot be read does not open).
struct FailingStepCase {
    // user signs on, inject breaks the database before Main, and componentsCreated says whether
    // the chart finder exists when Main returns.
    const char *name;
    const char *user;
    std::function<void(db::Connection &)> inject;
    std::function<void(db::Connection &)> failingStep; // raises the same error again
    bool componentsCreated;
};
void PrintTo(const FailingStepCase &c, std::ostream *os) { *os << c.name; }

class FailingStartUpStep : public StartUp, public ::testing::WithParamInterface<FailingStepCase> {
protected:
};

TEST_P(FailingStartUpStep, IsShownAndTheProgramGoesOnOrEndsCleanly)
{
    const FailingStepCase &c = GetParam();
    c.inject(db.connection());
    signOnAs(QLatin1String(c.user));
    splashPasses();
    bool mainWindowShown = false;
    mainWindowClosesAtOnce(mainWindowShown);
    Main();

    QString expected;
    try {
        c.failingStep(db.connection());
    } catch (const Error &e) {
        // The message expected from Main: "Run-time error 'number':", a blank line, then the
        // description.
        expected = QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(e.description());
    }
    // Guards the case itself: if the repeated step did not throw, the message check would prove
    // nothing.
    ASSERT_FALSE(expected.isEmpty()) << "the injected failure did not fail";
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, expected);
    EXPECT_EQ(messages.last().icon(), vbCritical);
    EXPECT_FALSE(mainWindowShown);
    EXPECT_EQ(objChartFinder != nullptr, c.componentsCreated);
    EXPECT_TRUE(forms::Forms::loadedForms().empty()); // nothing is left: the program ends
    EXPECT_TRUE(forms::ModalSeam::problems().isEmpty());
}

// The station table serves both the station lookup of user 1001 and the picker of user 2001, so
// one rename breaks either step.
const auto renameStations = [](db::Connection &c) {
    c.execute(QStringLiteral("ALTER TABLE BUILD_FILE..tbcoStation RENAME TO tbcoStationAway"));
};

INSTANTIATE_TEST_SUITE_P(
    Steps, FailingStartUpStep,
    ::testing::Values(
        FailingStepCase{"ServerClock", "1001", [](db::Connection &) { db::ServerClock::setFixed(QDateTime()); },
                        [](db::Connection &) { Get_ServerDate(); }, false},
        FailingStepCase{"StationLookup", "1001", renameStations,
                        [](db::Connection &cn) {
                            // The station lookup fails only after the components were created, so
                            // the chart finder still exists.
                            cn.execute(QStringLiteral("Select Station,StationID from BUILD_FILE..tbcoStation where StationID = ?"), {QStringLiteral("MED2")});
                        },
                        true},
        // The picker's unload lets the components go with it.
        FailingStepCase{"PickerLoad", "2001", renameStations,
                        [](db::Connection &cn) { cn.call(QStringLiteral("STATION..Nurse_Station")); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Unload_AllForms unloads every loaded form except the first one, here the picker.
TEST_F(StartUp, TheSweepUnloadsAllButTheFirstWindow)
{
    // The forms below are loaded on a signed-on database.
    db.signOn();
    frmNurseMenu::instance().Load();
    frmSplash::instance().Load();
    frmFinal::instance().Load();
    Unload_AllForms();
    EXPECT_EQ(forms::Forms::loadedForms(), std::vector<forms::Form *>{&frmNurseMenu::instance()});
}

// The splash on the real clock: it closes itself, never before its second is up.
TEST(Splash, StaysForAtLeastOneSecond)
{
    // The splash closes itself: it runs its own event loop, as in the program.
    forms::ModalSeam::setTestMode(false);
    // Timed from before ShowModal, so the measured time covers the whole time the splash was
    // shown.
    QElapsedTimer shown;
    shown.start();
    frmSplash::instance().ShowModal();
    EXPECT_FALSE(frmSplash::instance().isLoaded());
    // At least one second and under three, since the splash closes itself.
    EXPECT_GE(shown.elapsed(), 1000);
    EXPECT_LT(shown.elapsed(), 3000);
}

// The single-copy lock, held by another process.
TEST(SingleCopy, ChildHoldsTheLock)
{
    // Runs only when the other test starts this binary with the variable set; a normal run skips
    // it.
    if (qEnvironmentVariableIsEmpty("CARETIDE_HOLD_LOCK"))
        GTEST_SKIP() << "runs only as the other process of RefusesASecondCopy";
    SingleInstance lock;
    // Tells the parent its verdict on standard output; the flush makes the line reach the pipe
    // before the long sleep.
    std::printf(lock.acquired() ? "holding\n" : "refused\n");
    std::fflush(stdout);
    QThread::sleep(60); // until killed
}

TEST(SingleCopy, RefusesASecondCopyUntilTheFirstIsGone)
{
    // Both processes use a fresh temporary runtime directory, and the guard restores the old value
    // when the test ends.
    QTemporaryDir runtime;
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", runtimeBefore); });
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QProcess first;
    // Read after qputenv, so the child inherits the temporary runtime directory along with the
    // hold flag.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CARETIDE_HOLD_LOCK"), QStringLiteral("1"));
    first.setProcessEnvironment(env);
    // Starts this same test binary, filtered down to the child test.
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SingleCopy.ChildHoldsTheLock")});
    ASSERT_TRUE(first.waitForStarted());
    QByteArray said;
    // Reads the output until it shows a verdict or 20 seconds pass without new output.
    while (!said.contains("holding") && !said.contains("refused") && first.waitForReadyRead(20000))
        said += first.readAllStandardOutput();
    ASSERT_TRUE(said.contains("holding")) << said.toStdString();

    test::ScriptedMessages messages;
    // With the lock held elsewhere, Main shows only the "already Loaded" notice and goes no
    // further.
    Main();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Nurse module is already Loaded!"));
    EXPECT_EQ(messages.last().icon(), vbInformation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification"));
    EXPECT_EQ(objSignOn, nullptr); // nothing else ran

    first.kill(); // a crash: the system lets the lock go
    first.waitForFinished();
    // A new SingleInstance acquires the lock once the holding process is gone.
    EXPECT_TRUE(SingleInstance().acquired());
}

} // namespace
} // namespace caretide
