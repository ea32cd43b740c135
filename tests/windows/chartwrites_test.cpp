// Every write and send for a patient takes the open chart, through one door: with no chart open (the one
// chosen failed to load) nothing reaches any table, whatever road reaches the write, and the nurse is
// told before any gate, number or statement; a window opened for a patient writes nothing once the main
// window's chart has changed under it.
#include "assessments/AssessmentSave.h"
#include "chart/ChartTabFixture.h"
#include "chart/frmAdministeredMeds.h"
#include "chart/frmHtWt.h"
#include "discharge/order/frmHBPS.h"
#include "discharge/transfer/frmDischargeMenu.h"
#include "hospitaldb/demo/AdministeredMedsRows.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "hospitaldb/demo/PostedChargesRows.h"
#include "components/AssayScope/AssayWindow.h"
#include "charges/frmCharge.h"
#include "mainwindow/frmPostDiet.h"
#include "medication/frmHomeMeds.h"
#include "medication/frmPHEntry.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/ModalSeam.h"
#include "requests/entry/OrderRow.h"
#include "requests/flow/frmEyeCare.h"
#include "requests/flow/frmNotificationforHemodialysis.h"
#include "start/SharedLookups.h"
#include "start/frmDoctors.h"
#include "start/frmRequestingDoctor.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace caretide::test {
namespace {

using forms::Form;

const QString NoChart = QStringLiteral("No patient's chart is open. Choose the patient in the Patient List first.");
const char *const NotFound = "The chart of admission 260004 was not opened: no admission of that number was found.";
const char *const Unreadable = "The chart of admission 260004 was not opened: the patient's records could not be read or saved";

class ChartWrites : public ChartTabTest {
public:
    using MainWindowTest::main;
    using MainWindowTest::messages;
    using ChartTabTest::validates;

protected:
    void SetUp() override
    {
        ChartTabTest::SetUp();
        useCodeSearch();
        objAssayWindow = std::make_unique<AssayScope::AssayWindow>();
        objAssayWindow->setSQLConnection(&sharedConnection());
        services().userRights(QStringLiteral("1001"), QStringLiteral("|1|2|3|4|5|6|10|11|12|16|17|19"));
        // A VIP, on cash basis for the laboratory and without a chief complaint: her chart marks the window.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET VIP = 1 WHERE IDNum = '260002'"));
        openOnTab(QStringLiteral("260002"), 0);
    }

    // Where every database of the hospital stands: each file's version moves with every commit of a write
    // to it, by any connection but the one watching.
    QStringList changes()
    {
        QStringList versions;
        for (const QString &file : QDir(db.folder()).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name)) {
            const QString name = QStringLiteral("watch ") + file;
            if (!QSqlDatabase::contains(name)) {
                QSqlDatabase watch = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                watch.setDatabaseName(QDir(db.folder()).filePath(file));
                watch.open();
                m_watched << name;
            }
            QSqlQuery version(QSqlDatabase::database(name));
            version.exec(QStringLiteral("PRAGMA data_version"));
            versions << file + u' ' + (version.next() ? version.value(0).toString() : QStringLiteral("?"));
        }
        return versions;
    }

    void TearDown() override
    {
        for (const QString &name : m_watched) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
        ChartTabTest::TearDown();
    }

private:
    QStringList m_watched;
};

// ---- A chart that failed to load ----

// How the chart chosen after 260002's fails to open: another station has changed it after the list was
// shown, or a step of the load meets a table it cannot read.
struct FailedLoad {
    const char *name;
    const char *idNum;
    const char *elsewhere; // run at another terminal before the nurse chooses
    const char *told;      // how the nurse's message begins
};
void PrintTo(const FailedLoad &f, std::ostream *os) { *os << f.name; }

// A write or send, reached by a road that does not go through the screen (the tabs and the chart menu are
// off with no chart open): a handler run directly, a key, a button pressed through the menu's own code.
// These show the refusals, their texts and their roads; they are not what proves that every write passes
// the door. That is the compiler's (every writer for an admission takes the value only the door makes) and
// the check over the sources in tests/common/guardedwrites_test.cpp (no statement writes outside such a
// writer), so a write added without a line here is still held to the door.
struct Write {
    const char *name;
    std::function<void(ChartWrites &)> attempt;
};

std::vector<Write> writes()
{
    std::vector<Write> all = {
        {"vital signs", [](ChartWrites &t) {
             t.main.cmbProfile->setListIndex(1);
             for (auto [box, text] : {std::pair{t.main.txtBloodPressure[0], "120"}, std::pair{t.main.txtBloodPressure[1], "80"},
                                      std::pair{t.main.txtTemperature, "37"}, std::pair{t.main.txtRespiratoryrate, "18"}})
                 box->setText(QLatin1String(text));
             t.main.cmdSaveVitalSign_Click();
         }},
        {"a nurse's note", [](ChartWrites &t) {
             t.main.txtNotesEntry->setText(QStringLiteral("Slept well."));
             t.validates(QStringLiteral("1001")); // so that nothing but the door stands before the write
             t.main.cmdSaveNotes_Click(0);
         }},
        {"a past note corrected", [](ChartWrites &t) { t.main.cmdSaveNotes_Click(2); }},
        {"the patient profile", [](ChartWrites &t) { t.main.cmdSaveprofile_Click(); }},
        {"the orders sent", [](ChartWrites &t) {
             OrderRow lab;
             lab.dept = QStringLiteral("LB");
             lab.code = QStringLiteral("L001");
             t.main.addOrder(lab);
             t.main.cmdSave_Click();
         }},
        {"an operation scheduled", [](ChartWrites &t) { t.main.cmdSaveSchedule_Click(0); }},
        {"a request revoked", [](ChartWrites &t) { t.main.mshflexProcessed_DblClick(1); }},
        {"an x-ray printed", [](ChartWrites &t) { t.main.cmdResultX_Click(2); }},
        {"a heart-station report", [](ChartWrites &t) { t.main.mshflexHeart_DblClick(); }},
        {"a laboratory result viewed", [](ChartWrites &t) {
             t.main.strLabCSNumber = QStringLiteral("CS100");
             t.main.cmdLabView_Click(0);
         }},
    };
    // Every task of the chart menu, and the keys of the chart's tasks.
    for (int button : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15})
        all.push_back({"chart menu", [button](ChartWrites &t) { t.main.ctrMenu1->cmdMenu_Click(button); }});
    for (int key : {vbKeyF6, vbKeyF7, vbKeyF8, vbKeyF9, vbKeyF11, vbKeyF12})
        all.push_back({"function key", [key](ChartWrites &t) {
                           int code = key;
                           t.main.Form_KeyDown(code, 0);
                       }});
    return all;
}

class AfterAFailedLoad : public ChartWrites, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(AfterAFailedLoad, NothingIsWrittenForAnyoneAndTheNurseIsToldFirst)
{
    const FailedLoad &f = GetParam();
    // The chart left marks its caption, gating and blink (SetUp): none of them may outlive it.
    ASSERT_TRUE(main.Caption().endsWith(QStringLiteral("( Patient is Tag As VIP PATIENT )")));
    ASSERT_FALSE(main.lstListLaboratory->isEnabled());
    ASSERT_TRUE(main.Timer2->Enabled());

    if (f.elsewhere)
        db.openAnother()->execute(QLatin1String(f.elsewhere));
    listChooses(QLatin1String(f.idNum));
    click(main, QStringLiteral("cmdMenu(12)"));
    clock.advance(1);
    ASSERT_EQ(messages.shown().size(), 1u) << "the failed load is told: " << messages.prompts().join(u'\n').toStdString();
    EXPECT_TRUE(messages.last().prompt.startsWith(QLatin1String(f.told))) << messages.last().prompt.toStdString();
    ASSERT_TRUE(loadedChart().idNum.isEmpty());
    // No chart, and nothing of the one left nor of the one refused.
    EXPECT_FALSE(main.tabSSTab1->isEnabled());
    EXPECT_EQ(main.txtPatient->Text(), QStringLiteral(" "));
    EXPECT_EQ(main.txtId->Text(), QString());
    EXPECT_EQ(main.Caption(), stationCaption());
    EXPECT_EQ(main.lblPhilhealth[1]->Caption(), QStringLiteral(" "));
    EXPECT_FALSE(main.Timer2->Enabled());
    EXPECT_TRUE(main.lstListLaboratory->isEnabledTo(main.tabSSTab1));

    const std::vector<Write> all = writes();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::string(all[i].name) + " #" + std::to_string(i));
        messages.clear();
        const QStringList before = changes();
        forms::runEvent([&] { all[i].attempt(*this); }); // as any event runs
        EXPECT_EQ(changes(), before) << "a row was written";
        EXPECT_EQ(messages.prompts(), QStringList{NoChart}) << "the nurse is told first, and only that";
        // What the attempt left for a road the door stopped (an order, a signer) goes with it.
        main.mshflexOrders->setRows(2);
        main.mshflexOrders->setTextMatrix(1, OrderRow::Dept, QString());
        forms::ModalSeam::clear();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AfterAFailedLoad,
    ::testing::Values(
        FailedLoad{"unknown", "999999", nullptr, "The chart of admission 999999 was not opened: no admission of that number"},
        FailedLoad{"renumbered", "260004", "UPDATE PATIENT_DATA..tbPatient SET IDNum = '260004Z' WHERE IDNum = '260004'", NotFound},
        FailedLoad{"dischargedMeanwhile", "260004",
                   "UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-01-10 08:00:00' WHERE IDNum = '260004'",
                   "The chart of admission 260004 was not opened: the patient was discharged"},
        FailedLoad{"patientMasterGone", "260004", "UPDATE PATIENT_DATA..tbMaster SET HospNum = '1000004Z' WHERE HospNum = '1000004'",
                   "The chart of admission 260004 was not opened: the patient's record (hospital number 1000004) was not found."},
        // Each step of the load in turn meets a table it cannot read.
        FailedLoad{"admission", "260004", "ALTER TABLE PATIENT_DATA..tbPatient2 RENAME TO tbPatient2Away", Unreadable},
        FailedLoad{"diet", "260004", "ALTER TABLE BUILD_FILE..tbCoDiet RENAME TO tbCoDietAway", Unreadable},
        FailedLoad{"requestStatusLists", "260004", "ALTER TABLE STATION..tbNurseAssessment RENAME TO tbAway", Unreadable},
        FailedLoad{"packageAndVip", "260004", "ALTER TABLE BUILD_FILE..tbCoAdmPackage RENAME TO tbCoAdmPackageAway", Unreadable},
        FailedLoad{"dischargeInstructionsPoll", "260004", "ALTER TABLE STATION..tbNurseDischargeInstructions RENAME TO tbAway", Unreadable},
        FailedLoad{"roomTransferToConfirm", "260004", "ALTER TABLE PATIENT_DATA..tbRoom_Transfer_Communication RENAME TO tbAway",
                   Unreadable}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- A chart still loading ----

// Work queued before a chart's load (a function key typed ahead as the list closes) runs while the load
// lets waiting events through: the chart is not open until its whole load has succeeded, so that work
// meets the door shut and writes nothing for anyone.
TEST_F(ChartWrites, WorkQueuedBeforeTheLoadFindsNoChartOpen)
{
    drivers.once(QStringLiteral("frmPatientList"), [this](Form &list) {
        main.txtId->setText(QStringLiteral("260004"));
        raiseChartReloadFlags();
        QCoreApplication::postEvent(main.window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier));
        list.Unload();
    });
    click(main, QStringLiteral("cmdMenu(12)"));
    messages.clear();
    const QStringList before = changes();
    clock.advance(1);
    EXPECT_EQ(changes(), before) << "a row was written";
    EXPECT_EQ(messages.prompts(), QStringList{NoChart}) << "the key ran while the chart loaded, and met the door shut";
    EXPECT_EQ(loadedChart().idNum, QStringLiteral("260004")) << "the chart opened after";
    ASSERT_TRUE(chartToWrite(main));
}

// ---- A window left open over a change of chart ----

// A window opened on 260002's chart, and how its save is pressed once the main window has moved to 260004
// (through the main window's own code, as a road around the open window would).
struct OpenWindow {
    const char *window;
    std::function<void(ChartWrites &)> open;
    const char *save;
    std::function<void(Form &)> fill;
};
void PrintTo(const OpenWindow &w, std::ostream *os) { *os << w.window; }

class WindowLeftOpen : public ChartWrites, public ::testing::WithParamInterface<OpenWindow> {};

TEST_P(WindowLeftOpen, WritesNothingForTheNextPatientNorForItsOwn)
{
    const OpenWindow &w = GetParam();
    bool shown = false;
    drivers.once(QLatin1String(w.window), [&](Form &f) {
        shown = true;
        if (w.fill)
            w.fill(f);
        listChooses(QStringLiteral("260004"));
        main.ctrMenu1->cmdMenu_Click(12);
        clock.advance(1);
        ASSERT_EQ(loadedChart().idNum, QStringLiteral("260004"));
        messages.clear();
        const QStringList before = changes();
        click(f, QLatin1String(w.save));
        EXPECT_EQ(changes(), before) << "a row was written";
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_TRUE(messages.shown().front().prompt.startsWith(
            QStringLiteral("The chart in the main window was closed or changed while this window was open.")))
            << messages.prompts().join(u'\n').toStdString();
        EXPECT_EQ(messages.shown().size(), 1u);
        if (f.isLoaded())
            f.Unload();
    });
    w.open(*this);
    EXPECT_TRUE(shown) << messages.prompts().join(u'\n').toStdString();

    // Opened again, it is the open chart's window, and writes for it.
    messages.clear();
    drivers.once(QLatin1String(w.window), [](Form &f) { f.Unload(); });
    w.open(*this);
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowLeftOpen,
    ::testing::Values(
        OpenWindow{"frmCharge", [](ChartWrites &t) { t.main.ctrMenu1->cmdMenu_Click(0); }, "Command1(0)", {}},
        OpenWindow{"frmHtWt", [](ChartWrites &t) { t.main.ctrMenu1->cmdMenu_Click(7); }, "cmdOption(0)",
                   [](Form &f) { static_cast<frmHtWt &>(f).txtHeight[1]->setText(QStringLiteral("171")); }},
        OpenWindow{"frmPostDiet", [](ChartWrites &t) { t.main.ctrMenu1->cmdMenu_Click(11); }, "Command1(0)",
                   [](Form &f) { static_cast<frmPostDiet &>(f).txtDietCode->setText(QStringLiteral("D01")); }},
        OpenWindow{"frmDoctors", [](ChartWrites &t) { click(t.main, QStringLiteral("cmdShowdoctor")); }, "cmdOption(0)", {}}),
    [](const auto &info) { return std::string(info.param.window); });


// ---- The admission changed at another station after the chart opened ----

// What another station does to 260002 (room 201 at MED2) while its chart is open here, how the test puts
// it back, and what the nurse reads then.
struct AdmissionChange {
    const char *name;
    const char *elsewhere;
    const char *undo;
    const char *told;
};
const AdmissionChange Discharged{
    "discharged", "UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-01-10 09:30:00' WHERE IDNum = '260002'",
    "UPDATE PATIENT_DATA..tbPatient SET DischargeDate = NULL WHERE IDNum = '260002'",
    "Nothing was written for admission 260002: the patient was discharged on 01/10/2026 09:30:00 AM, at another terminal after this chart "
    "was opened. Choose a patient in the Patient List."};
const AdmissionChange MovedToAnotherStation{
    "movedToAnotherStation", "UPDATE PATIENT_DATA..tbPatient SET RoomID = 'ICU-02' WHERE IDNum = '260002'",
    "UPDATE PATIENT_DATA..tbPatient SET RoomID = '201' WHERE IDNum = '260002'",
    "Nothing was written for admission 260002: the patient was moved to room ICU-02 of station ICU at another terminal after this chart was "
    "opened. Choose the patient again in the Patient List."};
const AdmissionChange MovedToAnotherRoom{"movedToAnotherRoom", "UPDATE PATIENT_DATA..tbPatient SET RoomID = '202' WHERE IDNum = '260002'",
                                         "UPDATE PATIENT_DATA..tbPatient SET RoomID = '201' WHERE IDNum = '260002'",
                                         "Patient is transfered to room 202  -MED2\r\nNothing was written; choose the patient again in the "
                                         "Patient List."};
const AdmissionChange Renumbered{"renumbered", "UPDATE PATIENT_DATA..tbPatient SET IDNum = '260002Z' WHERE IDNum = '260002'",
                                 "UPDATE PATIENT_DATA..tbPatient SET IDNum = '260002' WHERE IDNum = '260002Z'",
                                 "Nothing was written for admission 260002: no admission of that number was found. It may have been "
                                 "renumbered or cancelled at another terminal. Choose the patient again in the Patient List."};
const AdmissionChange Unchanged{"unchanged", nullptr, nullptr, nullptr};

class AdmissionChangedElsewhere;

// A write for the open chart, done as the nurse does it from the chart: `write` runs the whole work and
// calls `elsewhere` where the other station acts (by default before the work starts). A write that
// depends on the room (prices by the room's class, the send's room check) is refused once the patient
// lies in another room; any other is saved then.
struct AdmissionWriter {
    const char *name;
    bool dependsOnTheRoom;
    std::function<void(AdmissionChangedElsewhere &, const std::function<void()> &elsewhere)> write;
    bool discharges = false; // once saved, there is no admission left to write for
    bool readsTheAdmissionFirst = false; // its own check finds a renumbered admission before the write
};
void PrintTo(const AdmissionWriter &w, std::ostream *os) { *os << w.name; }

class AdmissionChangedElsewhere : public ChartWrites, public ::testing::WithParamInterface<AdmissionWriter> {
public:
    using ChartWrites::db;
    using ChartWrites::drivers;
    using ChartWrites::signInAs;

    // Runs a window's work in it, as its opener shows it, and notes whether the work left it open.
    void inWindow(const QString &window, const std::function<void(Form &)> &work, const std::function<void()> &open)
    {
        drivers.once(window, [&](Form &f) {
            work(f);
            stayedOpen = f.isLoaded();
            if (f.isLoaded())
                f.Unload();
        });
        open();
    }
    bool stayedOpen = false;

protected:
    void SetUp() override
    {
        ChartWrites::SetUp();
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsPrintChargeSlip = 0"));
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseChargeSlipTerminal"));
        db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNurseChargeSlipTerminal (StationID, ChargeSlip) VALUES ('MED2', 57)"));
        Load_HospitalInfo();
    }
};

TEST_P(AdmissionChangedElsewhere, NothingIsWrittenAndTheChartGoesBackToThePatientList)
{
    const AdmissionWriter &w = GetParam();
    auto other = db.openAnother();
    for (const AdmissionChange *c : {&Discharged, &MovedToAnotherStation, &Renumbered, &MovedToAnotherRoom, &Unchanged}) {
        SCOPED_TRACE(c->name);
        if (c == &Renumbered && w.readsTheAdmissionFirst)
            continue;
        const bool refused = c->elsewhere && (c != &MovedToAnotherRoom || w.dependsOnTheRoom);
        messages.clear();
        stayedOpen = false;
        QStringList meanwhile = changes(); // where the files stand once the other station has acted
        forms::runEvent([&] {
            w.write(*this, [&] {
                if (c->elsewhere)
                    other->execute(QLatin1String(c->elsewhere));
                meanwhile = changes();
            });
        });
        forms::ModalSeam::clear();
        if (!refused) {
            EXPECT_NE(changes(), meanwhile) << "the write was not saved";
            EXPECT_FALSE(messages.prompts().join(u'\n').contains(QStringLiteral("Nothing was written"))) << messages.prompts().join(u'\n').toStdString();
            if (w.discharges)
                return;
            if (c->undo)
                other->execute(QLatin1String(c->undo));
            continue;
        }
        EXPECT_EQ(changes(), meanwhile) << "a row was written";
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.last().prompt, QLatin1String(c->told)) << messages.prompts().join(u'\n').toStdString();
        EXPECT_FALSE(stayedOpen) << "the window closes with the chart";
        EXPECT_TRUE(loadedChart().idNum.isEmpty()) << "nothing more is written for the chart";
        EXPECT_EQ(main.txtId->Text(), QString());
        // Back to the patient list, where the nurse chooses the patient again.
        other->execute(QLatin1String(c->undo));
        const int shown = listShown;
        listChooses(QStringLiteral("260002"));
        clock.advance(1);
        EXPECT_EQ(listShown, shown + 1) << "the patient list opened";
        ASSERT_EQ(loadedChart().idNum, QStringLiteral("260002"));
        main.tabSSTab1->setTab(0);
    }
}

// The nurse's signature, at the next validation dialog.
void signs(AdmissionChangedElsewhere &t)
{
    t.drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                   [&t](Form &f) { t.signInAs(f, QStringLiteral("1001")); });
}

// The nurse's signature, the other station acting while the dialog is open.
void signsWhile(AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere)
{
    t.drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&t, elsewhere](Form &v) {
        elsewhere();
        t.signInAs(v, QStringLiteral("1001"));
    });
}

// The requesting doctor confirmed, while another station acts.
void doctorConfirmed(AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere)
{
    t.drivers.once(QStringLiteral("frmRequestingDoctor"), [elsewhere](Form &d) {
        elsewhere();
        test::click(d, QStringLiteral("cmdOption"));
    });
}

// An entry grid of one row, its cells from column 1 on, "|" between them.
void oneRow(controls::FlexGrid &grid, const QString &cells)
{
    grid.setRows(2);
    const QStringList texts = cells.split(u'|');
    for (int c = 0; c < texts.size(); ++c)
        grid.setTextMatrix(1, c + 1, texts[c]);
}

// A medicine asked of the pharmacy in one of its entry windows; the other station acts while the
// doctor is confirmed.
void requestsMedicine(AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere, frmPHEntry &window, const char *requests)
{
    // The one sent while the patient lay in another room is worked already.
    t.db.connection().execute(QStringLiteral("UPDATE STATION..%1 SET RecordStatus = 'X' WHERE IDNum = '260002'").arg(QLatin1String(requests)));
    t.inWindow(window.name(), [&](Form &f) {
        oneRow(*window.mshflexEntry, QStringLiteral("100001|FEBRINIL|TID|3|16.5||0|5.5|N"));
        signs(t);
        doctorConfirmed(t, elsewhere);
        test::click(f, QStringLiteral("cmdMedOption(0)"));
    }, [&] { window.ShowModal(); });
}

// An assessment of one laboratory line saved for the open chart, as either assessment window's Save
// button saves it; another station acts once the nurse has signed, before the write.
void assesses(AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere, AssessmentForm form)
{
    t.db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseChargeSlip"));
    t.db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNurseChargeSlip (AssessNum) VALUES (1001)"));
    AssessmentRow line;
    const QStringList cells = QStringLiteral("LB|L001|CBC|1|450|450|||||||||BLD|FASTING").split(u'|');
    for (int c = 0; c < cells.size(); ++c)
        line.cells[static_cast<size_t>(c + 1)] = cells[c];
    if (form == AssessmentForm::Cash)
        t.messages.answer(vbYes); // the items are true and correct
    signsWhile(t, elsewhere);
    const AssessmentPatient patient{loadedChart().patient, loadedChart().hospNum, loadedChart().idNum, {}, {}, QStringLiteral("201"), {}};
    if (const auto chart = chartToWrite(t.main))
        Save_Assessment(*chart, patient, {line}, form);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, AdmissionChangedElsewhere,
    ::testing::Values(
        // The issue's send: the laboratory request ticked, its details confirmed while another station
        // discharges the patient, then sent.
        AdmissionWriter{"sendRequests", true,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            OrderRow lab;
                            lab.dept = QStringLiteral("LB");
                            lab.code = QStringLiteral("L001");
                            lab.description = QStringLiteral("CREATININE");
                            lab.qty = QStringLiteral("1");
                            lab.amount = QStringLiteral("150");
                            lab.stat = QStringLiteral("N");
                            t.main.addOrder(lab);
                            t.drivers.once(QStringLiteral("frmRequestingDoctor"), [elsewhere](Form &f) {
                                elsewhere();
                                test::click(f, QStringLiteral("cmdOption"));
                            });
                            signs(t);
                            t.drivers.once(QStringLiteral("frmReportViewer"), [](Form &f) { f.Unload(); });
                            t.main.cmdSave_Click();
                        }},
        AdmissionWriter{"nursesNote", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            elsewhere();
                            t.main.txtNotesEntry->setText(QStringLiteral("Slept well."));
                            signs(t);
                            t.main.cmdSaveNotes_Click(0);
                        }},
        AdmissionWriter{"vitalSigns", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            elsewhere();
                            t.main.cmbProfile->setListIndex(1);
                            for (auto [box, text] : {std::pair{t.main.txtBloodPressure[0], "120"}, std::pair{t.main.txtBloodPressure[1], "80"},
                                                     std::pair{t.main.txtTemperature, "37"}, std::pair{t.main.txtRespiratoryrate, "18"}})
                                box->setText(QLatin1String(text));
                            t.main.cmdSaveVitalSign_Click();
                        },
                        false, true}, // "Can't Save Blank Patient's Information"

        AdmissionWriter{"heightAndWeight", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            t.inWindow(QStringLiteral("frmHtWt"), [&](Form &f) {
                                elsewhere();
                                static_cast<frmHtWt &>(f).txtHeight[1]->setText(QStringLiteral("171"));
                                signs(t);
                                test::click(f, QStringLiteral("cmdOption(0)"));
                            }, [&] { t.main.ctrMenu1->cmdMenu_Click(7); });
                        }},
        AdmissionWriter{"diet", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            t.inWindow(QStringLiteral("frmPostDiet"), [&](Form &f) {
                                elsewhere();
                                static_cast<frmPostDiet &>(f).txtDietCode->setText(QStringLiteral("D01"));
                                signs(t);
                                test::click(f, QStringLiteral("Command1(0)"));
                            }, [&] { t.main.ctrMenu1->cmdMenu_Click(11); });
                        }},
        AdmissionWriter{"doctors", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            t.inWindow(QStringLiteral("frmDoctors"), [&](Form &f) {
                                elsewhere();
                                signs(t);
                                test::click(f, QStringLiteral("cmdOption(0)"));
                            }, [&] { test::click(t.main, QStringLiteral("cmdShowdoctor")); });
                        }},
        // Priced by the room's class.
        AdmissionWriter{"charge", true,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            t.inWindow(QStringLiteral("frmCharge"), [&](Form &f) {
                                elsewhere();
                                controls::FlexGrid &grid = *static_cast<frmCharge &>(f).mshflexEntry;
                                grid.setRows(3);
                                const QStringList cells = QStringLiteral("NS|NS004|WOUND DRESSING|1|300|300||1130-MED2|300|||||").split(u'|');
                                grid.setTextMatrix(1, 0, QStringLiteral("1"));
                                for (int c = 0; c < cells.size(); ++c)
                                    grid.setTextMatrix(1, c + 1, cells[c]);
                                grid.setTextMatrix(2, 0, QStringLiteral("2"));
                                t.messages.answer(vbYes);
                                signs(t);
                                test::click(f, QStringLiteral("Command1(0)"));
                            }, [&] { t.main.ctrMenu1->cmdMenu_Click(0); });
                        }},
        AdmissionWriter{"roomTransfer", true,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            t.inWindow(QStringLiteral("frmDischargeMenu"), [&](Form &f) {
                                test::typeInto(f, QStringLiteral("txtNewRoom"), QStringLiteral("PED-01"));
                                t.messages.answer(vbYes);
                                signsWhile(t, elsewhere);
                                test::click(f, QStringLiteral("cmdTransfer(0)"));
                            }, [] { frmDischargeMenu::instance().ShowModal(); });
                        }},
        // The discharge itself makes the admission discharged: it is its last row.
        AdmissionWriter{"discharge", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            // Billing has processed the discharge order.
                            t.db.connection().execute(QStringLiteral("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = '260002'"));
                            hospitaldb::DischargeNoticeRow notice;
                            notice.idNum = QStringLiteral("260002");
                            notice.recordStatus = QStringLiteral("P");
                            notice.orderedDate = QDateTime(QDate(2026, 1, 10), QTime(7, 0));
                            notice.billUpTo = QDateTime(QDate(2026, 1, 10), QTime(0, 0));
                            notice.noticeDate = QDateTime(QDate(2026, 1, 10), QTime(8, 0));
                            hospitaldb::DischargeOrderBuilder(t.db.connection()).notice(notice);
                            t.inWindow(QStringLiteral("frmDischargeMenu"), [&](Form &f) {
                                test::click(f, QStringLiteral("optResults(0)"));
                                test::click(f, QStringLiteral("optDisposition(0)"));
                                signsWhile(t, elsewhere);
                                t.messages.answer(vbYes); // the WARNING
                                test::click(f, QStringLiteral("cmdOptions(0)"));
                            }, [] { frmDischargeMenu::instance().ShowModal(); });
                        },
                        true},
        // Priced by the room's class, as a charge is.
        AdmissionWriter{"clinicalAssessment", true,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            assesses(t, elsewhere, AssessmentForm::Clinical);
                        }},
        AdmissionWriter{"cashAssessment", true,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            assesses(t, elsewhere, AssessmentForm::Cash);
                        }},
        // A medicine asked of the pharmacy; the other station acts while the doctor is confirmed.
        AdmissionWriter{"pharmacyRequest", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            requestsMedicine(t, elsewhere, frmPHEntry::instance(), "tbNurseCommunicationFile");
                        }},
        AdmissionWriter{"takeHomeRequest", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            requestsMedicine(t, elsewhere, frmHomeMeds::instance(), "TBNURSEHOMEMEDS");
                        }},
        // Priced by the room's class.
        AdmissionWriter{"eyeCareRequest", true,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            t.inWindow(QStringLiteral("frmEyeCare"), [&](Form &f) {
                                oneRow(*static_cast<frmEyeCare &>(f).mshflexEntry, QStringLiteral("EC|EC001|EYE EXAM||1|300|OD|300"));
                                doctorConfirmed(t, elsewhere);
                                test::click(f, QStringLiteral("cmdMedOption(0)"));
                            }, [] { frmEyeCare::instance().ShowModal(); });
                        }},
        AdmissionWriter{"dischargeOrder", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            t.inWindow(QStringLiteral("frmHBPS"), [&](Form &f) {
                                signsWhile(t, elsewhere);
                                test::click(f, QStringLiteral("Command1(0)"));
                            }, [] { frmHBPS::instance().ShowModal(); });
                        }},
        AdmissionWriter{"orScheduleRequest", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            elsewhere();
                            t.main.tabSSTab1->setTab(7);
                            t.main.txtOperation[0]->setText(QStringLiteral("OR002"));
                            t.main.txtSurgeon[0]->setText(QStringLiteral("D0003"));
                            t.main.dtpSchedule[0]->setValue(QDateTime(QDate(2026, 1, 20), QTime(0, 0)));
                            t.main.cboStartTime->setText(QStringLiteral("9:00:00 AM"));
                            test::click(t.main, QStringLiteral("cmdSaveSchedule(0)"));
                        }},
        AdmissionWriter{"hemodialysisRequest", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            // The one sent while the patient lay in another room is worked already.
                            t.db.connection().execute(QStringLiteral("DELETE FROM HEMODIALYSIS..tbHemo_Communication"));
                            t.inWindow(QStringLiteral("frmNotificationforHemodialysis"), [&](Form &f) {
                                elsewhere();
                                auto &w = static_cast<frmNotificationforHemodialysis &>(f);
                                w.txtDuration->setText(QStringLiteral("4 HRS"));
                                w.txtConsultant[0]->setText(QStringLiteral("D0002"));
                                w.txtDiagnosis->setText(QStringLiteral("RENAL FAILURE"));
                                test::click(f, QStringLiteral("cmdOption(0)"));
                            }, [&] { t.main.ctrMenu1->cmdMenu_Click(14); });
                        }},
        // A wound dressing posted this morning, cancelled from the charge window's list.
        AdmissionWriter{"chargeCancel", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            db::Connection &cn = t.db.connection();
                            cn.execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|2|3|4|5|6|10|11|12|16|17|19|22' WHERE EmployeeID = '1001'"));
                            cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowSupervisorCodeForCancellationOfCharges = 0, "
                                                      "IsAllowEntryOfReasonForCancellation = 0"));
                            cn.execute(QStringLiteral("DELETE FROM BUILD_FILE..tbCoARCode WHERE RevenueID = 'MED2'"));
                            cn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoARCode (RevenueID, ItemID, Kind, ARCode) VALUES ('MED2', NULL, '2', '4130-MED2')"));
                            cn.execute(QStringLiteral("DELETE FROM BILLING..tbBillDailyBill WHERE IDNum = '260002'"));
                            hospitaldb::PostedChargesBuilder(cn).charge({QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("MED2"),
                                                                         QStringLiteral("201"), QStringLiteral("NS"), QStringLiteral("NS004"),
                                                                         QStringLiteral("WOUND DRESSING"), 1, 300, QDateTime(QDate(2026, 1, 10), QTime(8, 0)),
                                                                         QStringLiteral("C101N"), QStringLiteral("1001"), QString(), QString()});
                            t.inWindow(QStringLiteral("frmCharge"), [&](Form &f) {
                                t.messages.answer(vbYes); // cancel this charge
                                t.drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&t, elsewhere](Form &v) {
                                    elsewhere();
                                    test::typeInto(v, QStringLiteral("txtRemarks"), QStringLiteral("Wrong entry"));
                                    t.signInAs(v, QStringLiteral("1001"));
                                });
                                test::doubleClickCell(*static_cast<frmCharge &>(f).mshflexList, 1, 3);
                            }, [&] { t.main.ctrMenu1->cmdMenu_Click(0); });
                        }},
        // A dose of the four AMOXIRAM the pharmacy issued.
        AdmissionWriter{"administeredDose", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            db::Connection &cn = t.db.connection();
                            if (hospitaldb::AdministeredMedsBuilder(cn).lineOf(QStringLiteral("260002"), QStringLiteral("100003")) == 0) {
                                hospitaldb::InventoryBuilder(cn).stockCardLine(
                                    {QStringLiteral("1000002"), QStringLiteral("260002"), QStringLiteral("100003"), QDateTime(QDate(2026, 1, 8), QTime(10, 0)),
                                     QStringLiteral("P900"), 4, 22, QStringLiteral("PH101"), QStringLiteral("20"), QStringLiteral("201"), QStringLiteral("PH")});
                                hospitaldb::AdministeredMedsBuilder(cn).makeLines(QStringLiteral("260002"));
                            }
                            t.inWindow(QStringLiteral("frmAdministeredMeds"), [&](Form &f) {
                                auto &w = static_cast<frmAdministeredMeds &>(f);
                                test::clickCell(*w.mshFlexList, 1, 2);
                                test::clickCell(*w.mshflexMeds, 1, 2);
                                w.dtpADM->setValue(QDateTime(QDate(2026, 1, 10), QTime(9, 15, 30)));
                                test::typeInto(f, QStringLiteral("txtQuantity"), QStringLiteral("1"));
                                signsWhile(t, elsewhere);
                                test::click(f, QStringLiteral("cmdOption(0)"));
                            }, [] { frmAdministeredMeds::instance().ShowModal(); });
                        }},
        AdmissionWriter{"patientProfile", false,
                        [](AdmissionChangedElsewhere &t, const std::function<void()> &elsewhere) {
                            elsewhere();
                            t.main.tabSSTab1->setTab(5);
                            test::click(t.main, QStringLiteral("cmdUpdate"));
                            // Each save differs from the stored one: the demo's clock stands still, and a row written
                            // over with the same values leaves its file as it was.
                            t.main.txtSkin->setText(t.main.txtSkin->Text() + u'.');
                            signs(t);
                            test::click(t.main, QStringLiteral("cmdSaveprofile"));
                        }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace caretide::test
