// Every box whose text is saved holds no more than its column keeps: a one-line box by its length, a box
// of several lines by a message before the save, which keeps the text as typed. The widths are the
// hospital's schema's.
#include "chart/ChartTabFixture.h"
#include "charges/frmPSIReading.h"
#include "components/WardLogon/frmSignOn.h"
#include "discharge/order/frmHBPS.h"
#include "discharge/transfer/DischargeInstructionsMode.h"
#include "discharge/transfer/frmDCRInstructionMedicationSheet.h"
#include "discharge/transfer/frmDischargeComm.h"
#include "discharge/transfer/frmHCPTemplate.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "mainwindow/frmCheckData.h"
#include "mainwindow/frmPostDiet.h"
#include "platform/ProgramSettings.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmRemarks.h"
#include "requests/flow/frmNotificationforHemodialysis.h"
#include "requests/flow/frmOthers.h"
#include "start/frmRequestingDoctor.h"
#include "start/frmSupervisorAccessCode.h"
#include "start/HospitalInfo.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modEncryption.h"
#include "support/SchemaWidths.h"

#include <QElapsedTimer>
#include <QTabWidget>

namespace caretide::test {
namespace {

using forms::Form;
using Body = std::function<void(Form &)>;

// Fixture for the saved-text checks. It re-exposes db and main as public so that the free openers
// below, which get the fixture by reference, can reach the database connection and the main
// window.
class SavedTexts : public ChartTabTest {
public:
    using MainWindowTest::db;
    using MainWindowTest::main;

protected:
    void SetUp() override
    {
        // The base set-up runs first. Only after it are code search turned on and the chart opened
        // on patient "260002" at tab 0. The openers below act on that chart, and readyForDischarge
        // writes its notice for the same ID.
        ChartTabTest::SetUp();
        useCodeSearch();
        openOnTab(QStringLiteral("260002"), 0);
    }

public:
    // A window of its own, opened by open, with body run in it; it is left afterwards.
    void inWindow(const QString &name, const std::function<void()> &open, const Body &body)
    {
        // shown is set only inside the driver. If the named window never appears, the expectation
        // after open() fails and prints every prompt the messages double collected.
        bool shown = false;
        // The driver is registered before open() is called, so it is in place when the window is
        // shown. It activates the form, runs the body, then unloads the form.
        drivers.once(name, [&](Form &f) {
            shown = true;
            activate(f);
            body(f);
            // A body whose save closes the window leaves it already unloaded, so Unload is called
            // only when the form is still loaded.
            if (f.isLoaded())
                f.Unload();
        });
        open();
        EXPECT_TRUE(shown) << name.toStdString() << " did not open: " << messages.prompts().join(u'\n').toStdString();
    }

    // Shows the page of each tab control that holds the box, as the nurse turns to it.
    static void showPageOf(QWidget *box)
    {
        // Walks up from the box. A QTabWidget keeps its pages inside an internal stacked widget,
        // so a page's parent is that stack and its grandparent is the tab widget. Each enclosing
        // tab control, innermost first, is switched to the page holding the box.
        for (QWidget *w = box; w && w->parentWidget(); w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
                if (tabs->indexOf(w) >= 0)
                    tabs->setCurrentIndex(tabs->indexOf(w));
    }
};

// How a box is reached: the window it is on, opened as the nurse opens it and readied for typing, the
// rest of the body then runs in it.
using Opener = std::function<void(SavedTexts &, const Body &)>;

// Reaches a box on the main window itself. It switches the main tab control to tab, runs the
// optional ready body on main, then runs the row's body on main. No separate window is opened or
// unloaded.
Opener chartTab(int tab, const Body &ready = {})
{
    return [tab, ready](SavedTexts &t, const Body &body) {
        t.main.tabSSTab1->setTab(tab);
        if (ready)
            ready(t.main);
        body(t.main);
    };
}

// Reaches a box on a modal window of type Window. before runs on the fixture before the instance
// is fetched and shown. ready and then the row's body run inside inWindow's driver, after the form
// is activated.
template <class Window>
Opener window(const std::function<void(SavedTexts &)> &before = {}, const Body &ready = {})
{
    return [before, ready](SavedTexts &t, const Body &body) {
        if (before)
            before(t);
        Window &w = Window::instance();
        t.inWindow(w.name(), [&w] { w.ShowModal(); }, [&](Form &f) {
            if (ready)
                ready(f);
            body(f);
        });
    };
}

// A box, the columns its text is saved into (the narrowest holds it), and, for a box held by a message,
// what the message calls it and how the nurse saves.
struct SavedBox {
    // Control name as Form::control looks it up, with an index in parentheses for a control array,
    // e.g. "txtHCP(3)".
    const char *box;
    // Qualified "database..table.column" names passed to schemaWidth. The smallest width among
    // them is the limit tested.
    QStringList columns;
    Opener open;
    // Null marks a box that cuts typed text at the limit. Non-null is the caption the length
    // warning must quote when the save is refused.
    const char *name = nullptr;
    // Runs the save on the form the box is on. It is used only when name is set.
    Body save = {};
};

Body clicking(const char *control)
{
    // Captures the pointer, so it is meant for string literals that outlive the returned body.
    return [control](Form &f) { click(f, QLatin1String(control)); };
}

const Body notesSaved = clicking("cmdSaveNotes(0)");
const Body profileSaved = clicking("cmdSaveprofile");
const Body hbpsSaved = clicking("Command1(0)");
const Body sheetSaved = clicking("lblExit(2)");
const Body planSaved = clicking("lblHomeCare(2)");

const Opener notesTab = chartTab(4);
// The profile tab's ready step clicks cmdUpdate on the main window before any box is typed into.
const Opener profileTab = chartTab(5, clicking("cmdUpdate"));
const Opener scheduleTab = chartTab(7);
// If chkClearance is already checked, it is clicked off first, so that the click inside inWindow
// checks it and brings up frmOthers. Two option buttons are set on that window before the row's
// body runs.
const Opener clearances = [](SavedTexts &t, const Body &body) {
    t.main.tabSSTab1->setTab(7);
    if (t.main.chkClearance->Value() == 1)
        click(t.main, QStringLiteral("chkClearance"));
    t.inWindow(QStringLiteral("frmOthers"), [&t] { click(t.main, QStringLiteral("chkClearance")); }, [&](Form &f) {
        click(f, QStringLiteral("opt2(1)"));
        click(f, QStringLiteral("opt3(1)"));
        body(f);
    });
};
// Gives the main window's diet box a value, when empty, before frmCheckData is shown. An existing
// value is left as it is.
const Opener checkData = window<frmCheckData>([](SavedTexts &t) {
    if (t.main.txtAdiet->Text().isEmpty())
        t.main.txtAdiet->setText(QStringLiteral("SOFT DIET"));
});
const Opener postDiet = window<frmPostDiet>({}, [](Form &f) { static_cast<frmPostDiet &>(f).txtDietCode->setText(QStringLiteral("D01")); });
// setPostOrCancel(1) is applied before the window is shown. The ready step types a user ID and
// access code, so a Return in txtAccessCode starts the save that the remarks rows test.
const Opener cancellation = window<frmTransaction_UserValidation>([](SavedTexts &) { frmTransaction_UserValidation::instance().setPostOrCancel(1); },
                                                                  [](Form &f) {
                                                                      typeInto(f, QStringLiteral("txtUserID"), QStringLiteral("1001"));
                                                                      typeInto(f, QStringLiteral("txtAccessCode"), QStringLiteral("caretide"));
                                                                  });
const Opener dischargeOrder = [](SavedTexts &t, const Body &body) {
    // Turns off UseICDNurseDischarge in the hospital table. Load_HospitalInfo then reloads the
    // in-memory HospitalInfo, so the window opened through menu entry 6 sees the new value.
    t.db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET UseICDNurseDischarge = 0"));
    Load_HospitalInfo();
    t.inWindow(QStringLiteral("frmHBPS"), [&t] { t.main.ctrMenu1->cmdMenu_Click(6); }, body);
};
const Opener readyForDischarge = [](SavedTexts &t, const Body &body) {
    // A pending ("P") discharge notice for the chart's patient. Its ordered and notice times are
    // set 1800 s, i.e. 30 minutes, before billUpTo.
    hospitaldb::DischargeNoticeRow n;
    n.idNum = QStringLiteral("260002");
    n.recordStatus = QStringLiteral("P");
    n.billUpTo = QDateTime(QDate(2026, 1, 10), QTime(6, 0));
    n.orderedDate = n.noticeDate = n.billUpTo.addSecs(-1800);
    hospitaldb::DischargeOrderBuilder(t.db.connection()).notice(n);
    window<frmDischargeComm>({}, [](Form &f) {
        auto &w = static_cast<frmDischargeComm &>(f);
        // Rows are scanned from 1, past the grid's first row. The row whose column 1 holds the
        // patient ID is selected and double-clicked, as the nurse opens it. Then two option
        // buttons are set.
        for (int r = 1; r < w.mshFlexDcrList->Rows(); ++r)
            if (w.mshFlexDcrList->TextMatrix(r, 1) == QLatin1String("260002")) {
                w.mshFlexDcrList->setRow(r);
                w.mshFlexDcrList_DblClick();
            }
        click(f, QStringLiteral("optResults(1)"));
        click(f, QStringLiteral("optDisposition(0)"));
    })(t, body);
};
// blnDCRFromDischarge is a global set before the sheet is shown. The ready step fills both text
// boxes, and rows that test one of them clear it again before pasting.
const Opener dischargeSheet = window<frmDCRInstructionMedicationSheet>([](SavedTexts &) { blnDCRFromDischarge = true; }, [](Form &f) {
    auto &w = static_cast<frmDCRInstructionMedicationSheet &>(f);
    w.txtDCRInstructions->setText(QStringLiteral("Rest at home."));
    w.txtDCRMedications->setText(QStringLiteral("Paracetamol 500 mg"));
});
const Opener homeCareTemplate = window<frmHCPTemplate>({}, clicking("btnAdd"));
const Opener hemodialysis = window<frmNotificationforHemodialysis>();
// The reader's boxes are shown only where the hospital has them, for the heart station's examinations.
const Opener requestDetails = [](SavedTexts &t, const Body &body) {
    // The client name is copied and put back after the window is done, so later rows and tests see
    // the hospital's own value again.
    const QString client = HospitalInfo.Clientname;
    HospitalInfo.Clientname = QStringLiteral("KDW");
    // strRequestDept is set before frmRemarks is shown. txtRequestingDoctor[3] is enabled by hand
    // in the ready step so text can be pasted into it.
    window<frmRemarks>([](SavedTexts &) { strRequestDept = QStringLiteral("HS"); },
                       [](Form &f) { static_cast<frmRemarks &>(f).txtRequestingDoctor[3]->setEnabled(true); })(t, body);
    HospitalInfo.Clientname = client;
};
// The doctor's name is typed for the unlisted doctor, code "0".
const Opener requestingDoctor = window<frmRequestingDoctor>({}, [](Form &f) {
    // The code box [1] gets "0" first, then the name box [0] is enabled by hand.
    static_cast<frmRequestingDoctor &>(f).txtRequestingDoctor[1]->setText(QStringLiteral("0"));
    static_cast<frmRequestingDoctor &>(f).txtRequestingDoctor[0]->widget()->setEnabled(true);
});
const Opener oxygenReading = window<frmPSIReading>();

// Each prefix ends in a dot, so Prefix + column name gives the full qualified name that
// schemaWidth takes.
const QString Admitted = QStringLiteral("PATIENT_DATA..tbPatientHistory.");
const QString Profile = QStringLiteral("STATION..tbNurseProfile.");
const QString Sheet = QStringLiteral("STATION..tbNurseDischargeInstructions.");
const QString Plan = QStringLiteral("STATION..tbNurseHomeCarePlan.");
const QString Template = QStringLiteral("STATION..tbHCPInterpretation.");
const QString Notice = QStringLiteral("STATION..TBNURSEDISCHARGENOTICE.");
const QString Hemodialysis = QStringLiteral("HEMODIALYSIS..tbHemo_Communication.");
const QString Schedule = QStringLiteral("SCHEDULE..tbORScheduleRequest.");
const QString Request = QStringLiteral("STATION..tbNurseCommunicationFile.");

std::vector<SavedBox> savedBoxes()
{
    // Rows with no name check truncation on typing. Rows with a name check the refusal on save.
    // One control name, e.g. "txtRemarks", recurs because lookup is per form. One column can also
    // appear from two windows, as ADMDiagnosis does from the profile tab and frmCheckData.
    return {
        // The chart's own tabs.
        {"txtNotesEntry", {QStringLiteral("STATION..tbNurseNotes.Notes")}, notesTab, "Notes", notesSaved},
        {"cboShift(0)", {QStringLiteral("STATION..tbNurseNotes.Dayshift")}, notesTab},
        {"txtAllergyOthers", {QStringLiteral("PATIENT_DATA..tbMasterAllergies.Others")}, profileTab},
        {"txtFMOthers", {Profile + QStringLiteral("Others")}, profileTab},
        {"txtADMDiagnosis", {Admitted + QStringLiteral("ADMDiagnosis")}, profileTab, "Admitting Diagnosis", profileSaved},
        {"txtChiefComplaints", {Admitted + QStringLiteral("ChiefComplaint")}, profileTab, "Chief Complaints", profileSaved},
        {"txtBriefHistory", {Profile + QStringLiteral("BriefHistory"), Admitted + QStringLiteral("BriefHistory")}, profileTab, "Brief History",
         profileSaved},
        {"txtSkin", {Profile + QStringLiteral("PEskin")}, profileTab, "Skin", profileSaved},
        {"txtHeadNeck", {Profile + QStringLiteral("PEheadneck")}, profileTab, "Head/ Neck", profileSaved},
        {"txtThorax", {Profile + QStringLiteral("PEthorax")}, profileTab, "Thorax", profileSaved},
        {"txtAbdomen", {Profile + QStringLiteral("PEabdomen")}, profileTab, "Abdomen", profileSaved},
        {"txtExtremeties", {Profile + QStringLiteral("PEextremeties")}, profileTab, "Extremeties", profileSaved},
        {"txtLympNodes", {Profile + QStringLiteral("PElympnodes")}, profileTab, "Lymp Nodes", profileSaved},
        {"txtNeurological", {Profile + QStringLiteral("PEneurological")}, profileTab, "Neuro Exam", profileSaved},
        {"txtGenitalia", {Profile + QStringLiteral("PEgenitalia")}, profileTab, "Genitalia", profileSaved},
        {"txtRectal", {Profile + QStringLiteral("PErectal")}, profileTab, "Rectal", profileSaved},
        {"txtOtherPE", {Profile + QStringLiteral("PEOthers"), Admitted + QStringLiteral("PhysicalExamination")}, profileTab,
         "Other Physical Examination Data", profileSaved},
        {"txtScheduleRemarks", {Schedule + QStringLiteral("Remarks")}, scheduleTab, "Remarks", clicking("cmdSaveSchedule(0)")},
        // Windows of their own.
        {"txtBO", {Schedule + QStringLiteral("BOClearanceRemarks")}, clearances, "B.O Clearance", clicking("cmdExit")},
        {"txtBlood", {Schedule + QStringLiteral("BloodClearanceRemarks")}, clearances, "Blood Clearance", clicking("cmdExit")},
        {"txtEntry(0)", {Admitted + QStringLiteral("ADMDiagnosis")}, checkData, "Admitting Diagnosis", clicking("cmdOption(0)")},
        {"txtEntry(1)", {Admitted + QStringLiteral("ChiefComplaint")}, checkData, "Chief Complaints", clicking("cmdOption(0)")},
        {"txtRemarks", {QStringLiteral("PATIENT_DATA..tbPatient2.DietRemarks"), QStringLiteral("STATION..tbNurseDietOrders.Remarks")}, postDiet,
         "Remarks", clicking("Command1(0)")},
        {"txtRemarks",
         {QStringLiteral("BILLING..tbBillAdjustInfo.Remarks"), QStringLiteral("STATION..tbNurseAssessment.RevokeReason"),
          QStringLiteral("INVENTORY..tbInvStockCard.Remarks")},
         cancellation, "Reason of Cancellation/Return", [](Form &f) { pressKey(f, QStringLiteral("txtAccessCode"), Qt::Key_Return); }},
        {"txtMedDiagnosis", {Notice + QStringLiteral("FinalDiagnosis")}, dischargeOrder, "Final Diagnosis", hbpsSaved},
        {"txtRemarks", {Notice + QStringLiteral("Remarks")}, dischargeOrder, "Remarks", hbpsSaved},
        {"txtFinalDiagnosis", {Admitted + QStringLiteral("FinalDiagnosis")}, readyForDischarge, "Final Diagnosis", clicking("lblExit(1)")},
        {"txtDCRInstructions", {Sheet + QStringLiteral("Instructions")}, dischargeSheet, "Discharge Instructions", sheetSaved},
        {"txtDCRMedications", {Sheet + QStringLiteral("Medications")}, dischargeSheet, "Discharge Medications", sheetSaved},
        {"txtCheckUp", {Sheet + QStringLiteral("CheckUpTo")}, dischargeSheet},
        {"txtCheckInOn", {Sheet + QStringLiteral("CheckUpInOn")}, dischargeSheet},
        {"txtActivityLevel", {Plan + QStringLiteral("ActivityLevel")}, dischargeSheet, "Activity Level", planSaved},
        {"txtDietInstructions", {Plan + QStringLiteral("DietInstruction")}, dischargeSheet, "Diet Instructions", planSaved},
        {"txtConsideration", {Plan + QStringLiteral("Consideration")}, dischargeSheet, "Other Considerations", planSaved},
        {"txtObserve", {Plan + QStringLiteral("WhatToObserve")}, dischargeSheet, "What To Observe", planSaved},
        {"txtTreatments", {Plan + QStringLiteral("Treatment")}, dischargeSheet, "Treatments", planSaved},
        {"txtReceivedBy", {Plan + QStringLiteral("ReceivedBy")}, dischargeSheet},
        {"txtGuardian", {Plan + QStringLiteral("GuardianName")}, dischargeSheet},
        {"txtDiscNurse", {Plan + QStringLiteral("DischargeNurse")}, dischargeSheet},
        {"txtHCP(0)", {Template + QStringLiteral("Description")}, homeCareTemplate},
        {"txtHCP(1)", {Template + QStringLiteral("ActivityLevel")}, homeCareTemplate, "Activity Level", clicking("btnSave")},
        {"txtHCP(2)", {Template + QStringLiteral("DietInstruction")}, homeCareTemplate, "Diet Instructions", clicking("btnSave")},
        {"txtHCP(3)", {Template + QStringLiteral("Consideration")}, homeCareTemplate, "Other Considerations", clicking("btnSave")},
        {"txtHCP(4)", {Template + QStringLiteral("WhatToObserve")}, homeCareTemplate, "What To Observe", clicking("btnSave")},
        {"txtHCP(5)", {Template + QStringLiteral("Treatment")}, homeCareTemplate, "Treatments", clicking("btnSave")},
        {"txtDuration", {Hemodialysis + QStringLiteral("Duration")}, hemodialysis},
        {"txtHeparin", {Hemodialysis + QStringLiteral("Heparin")}, hemodialysis},
        {"txtPS", {Hemodialysis + QStringLiteral("ProtamineSulfate")}, hemodialysis},
        {"txtRequestingDoctor(2)", {Request + QStringLiteral("DoctorText")}, requestDetails},
        {"txtRequestingDoctor(3)", {Request + QStringLiteral("DoctorText")}, requestDetails},
        {"txtRequestingDoctor(0)", {Request + QStringLiteral("ReqDoctorName")}, requestingDoctor},
        {"txtTank", {QStringLiteral("STATION..tbNurseOxygenMonitoring.TankNo"), QStringLiteral("INVENTORY..tbCSROxygen.TankNum")}, oxygenReading},
    };
}

std::string textOf(QWidget *box)
{
    // Converted to std::string so a failing EXPECT_EQ prints both texts readably.
    return boxText(box).toStdString();
}

TEST_F(SavedTexts, EveryBoxHoldsNoMoreThanItsColumnKeeps)
{
    // A save that went on would ask for a signer: she leaves, and answers No to trying again.
    bool signerAsked = false;
    // on, unlike once, keeps the driver for the whole test. A row whose length check let the save
    // through would bring up the validation window. The driver records that in signerAsked and
    // leaves with Escape.
    drivers.on(frmTransaction_UserValidation::instance().name(), [&signerAsked](Form &f) {
        signerAsked = true;
        pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape);
    });
    for (const SavedBox &c : savedBoxes()) {
        // Zero means "no column seen yet". For example, columns of widths 500 and 255 leave width
        // at 255.
        int width = 0;
        for (const QString &column : c.columns) {
            const int w = schemaWidth(column);
            width = width == 0 ? w : std::min(width, w);
        }
        // A row whose columns give no positive width stops the whole test here, before any window
        // is opened.
        ASSERT_GT(width, 0) << c.box;
        // One character over the limit: a width of 255 gives 256 sevens.
        const QString pasted(width + 1, u'7'); // digits pass every box's key filter
        // Cleared per row, so inWindow's failure text and the message counts below see only this
        // row's prompts.
        messages.clear();
        c.open(*this, [&](Form &f) {
            SCOPED_TRACE(f.name().toStdString() + "." + c.box);
            QWidget *box = f.control(QLatin1String(c.box));
            ASSERT_NE(box, nullptr);
            showPageOf(box);
            box->setFocus(); // what leaving the box before does (a check of a code) is done first
            pumpEvents();
            // Emptied first, so the result does not depend on text a ready step or earlier data
            // put in the box.
            setBoxText(box, QString());
            // Shift+Insert: a box that takes digits only swallows the character Ctrl+V types.
            pasteInto(box, pasted, TextRoad::ShiftInsert);
            // A box with no name must have cut the paste to exactly its width. return ends only
            // this body, and inWindow then unloads the window.
            if (!c.name) {
                EXPECT_EQ(textOf(box), pasted.left(width).toStdString()) << "the box holds what its column keeps";
                return;
            }
            // A box of several lines must accept all width + 1 characters; the limit is enforced
            // on save instead.
            EXPECT_EQ(textOf(box), pasted.toStdString());
            messages.clear();
            signerAsked = false;
            // vbNo is queued as the answer to any prompt that appears. signerAsked is reset so
            // only this save can set it.
            messages.answer(vbNo);
            c.save(f);
            // Refused before anything else.
            EXPECT_FALSE(signerAsked);
            // Exactly one message: the length warning, with nothing before it and nothing after
            // it.
            ASSERT_EQ(messages.shown().size(), 1u) << messages.prompts().join(u'\n').toStdString();
            // With width 255 and caption "Remarks", the prompt reads: The text in "Remarks" has
            // 256 characters; at most 255 can be saved.
            EXPECT_EQ(messages.last().prompt.toStdString(),
                      QStringLiteral("The text in \"%1\" has %2 characters; at most %3 can be saved. Please shorten it before saving.")
                          .arg(QLatin1String(c.name))
                          .arg(width + 1)
                          .arg(width)
                          .toStdString());
            EXPECT_EQ(messages.last().icon(), vbExclamation);
            // A refused save leaves the window open and the typed text unchanged.
            EXPECT_TRUE(f.isLoaded());
            EXPECT_EQ(textOf(box), pasted.toStdString()) << "the text stays as typed";
            // Emptied before the body returns, so the overlong text is gone when inWindow unloads
            // the window.
            setBoxText(box, QString());
        });
    }
}

// A password box holds the longest password whose scrambled form the hospital's password column keeps,
// and a long paste into it takes no time to speak of.
TEST_F(SavedTexts, APasswordBoxHoldsWhatThePasswordColumnKeepsAtOnce)
{
    const int width = schemaWidth(QStringLiteral("BUILD_FILE..tbCoEmployee.Password"));
    const QString longest(PasswordMaxLength, u'7');
    // These two checks pin PasswordMaxLength as the exact boundary. PasswordMaxLength sevens
    // scrambled with "E" and the program's key fit the column, and one more seven does not.
    EXPECT_LE(Scramble_Text(QStringLiteral("E"), ProgramSettings::scrambleKey(), longest).size(), width);
    EXPECT_GT(Scramble_Text(QStringLiteral("E"), ProgramSettings::scrambleKey(), longest + u'7').size(), width);

    // Holds references to the forms' single instances. Each form is loaded and unloaded within its
    // own loop pass.
    const struct {
        Form &window;
        const char *box;
    } boxes[] = {{WardLogon::frmSignOn::instance(), "txtPassword"},
                 {frmTransaction_UserValidation::instance(), "txtAccessCode"},
                 {frmSupervisorAccessCode::instance(), "txtAccessCode"}};
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.window.name().toStdString());
        // Loaded and shown without ShowModal, so the paste below runs directly with no driver.
        b.window.Load();
        b.window.Show();
        QElapsedTimer clock;
        clock.start();
        // A 10000-character Ctrl+V paste must finish in under 1000 ms and leave exactly the
        // longest allowed password, i.e. PasswordMaxLength sevens.
        pasteInto(b.window, QLatin1String(b.box), QString(10000, u'7'), TextRoad::CtrlV);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(textOf(b.window.control(QLatin1String(b.box))), longest.toStdString());
        b.window.Unload();
    }
}

} // namespace
} // namespace caretide::test
