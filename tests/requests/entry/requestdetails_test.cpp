// The request-details dialog: the STAT rule at opening and after the morning pick-up, the specimen, the
// reason some departments require, the reader of the one client that asks for him, and what Enter hands
// back and writes to the admission.
#include "support/QtPrinting.h"
#include "mainwindow/MainWindowFixture.h"

#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/ServerClock.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmRemarks.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"
#include "support/HostileText.h"

#include <functional>

namespace caretide {
namespace {

using test::MainWindowTest;

class RequestDetails : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The term dialog and the stroke filter are built anew for each test, and the term dialog
        // reads through the fixture's shared connection.
        objTermDialog = std::make_unique<TermFind::TermDialog>();
        objTermDialog->setConnection(&sharedConnection());
        objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>();
        openChart(QStringLiteral("260004"));
        // L001 gets one specimen, which the dialog shows as already chosen; L011 gets two, which
        // make it show the list and hold Enter until one is picked.
        services().examSpecimen(QStringLiteral("L001"), QStringLiteral("WB"));
        services().examSpecimen(QStringLiteral("L011"), QStringLiteral("SER"));
        services().examSpecimen(QStringLiteral("L011"), QStringLiteral("CAP"));
        // Whatever setup prompted is dropped, so prompts() in a test holds only what that test
        // caused.
        messages.clear();
    }

    // Opens the dialog for a department's examination; the driver looks and acts, then (unless told not
    // to) the nurse presses "Enter".
    void open(const QString &dept, const QString &examId, const std::function<void(frmRemarks &)> &act = {}, bool enter = true)
    {
        // The dialog is one shared instance. ExamID and DeptID are set before ShowModal so the
        // opening sees them; Enter clears both again, as EnterHandsBackTheDetails checks.
        frmRemarks &remarks = frmRemarks::instance();
        remarks.ExamID = examId;
        remarks.DeptID = dept;
        // The driver is registered before ShowModal because ShowModal returns only once the form
        // has closed. It runs for this one opening, so every call to open registers its own.
        drivers.once(QStringLiteral("frmRemarks"), [act, enter](forms::Form &f) {
            if (act)
                act(static_cast<frmRemarks &>(f));
            // With enter false, act must close the dialog itself. The reason test does this by
            // pressing Command1 until the dialog lets go.
            if (enter)
                test::click(f, QStringLiteral("Command1"));
        });
        remarks.ShowModal();
    }

    void setStat(const QString &exam, const QVariant &stat)
    {
        // A null QVariant stores NULL in the stat column. That is the "none" case of the STAT
        // rule: both choices stay open and the hour decides.
        db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET stat = ? WHERE LabexamID = ?"), {stat, exam});
    }

    QStringList storedOtherInfo(const QString &idNum)
    {
        // Reads the stored transplant and dialysis codes of one patient. It gives an empty list
        // when the patient has no row, so a missing row and stored codes can be told apart.
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT transplantID, dialysisID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum});
        if (rs.eof())
            return {};
        return {textOf(rs.value(QStringLiteral("transplantID"))), textOf(rs.value(QStringLiteral("dialysisID")))};
    }
};

// One opening of L001: the stat flag stored for it, the fixed server time, and what the dialog
// must show (Stat chosen, Routine enabled, Stat enabled).
struct StatCase {
    const char *name;
    QVariant stat;
    QDateTime serverNow;
    bool statChosen;
    bool routineEnabled;
    bool statEnabled;
};

// 10 December 2026 is a Thursday, the 12th a Saturday.
const QDateTime thursdayMorning(QDate(2026, 12, 10), QTime(10, 0));
// Five o'clock sharp and one second past bound the evening rule: at 17:00:00 a weekday still opens
// on Routine, and at 17:00:01 it opens on Stat.
const QDateTime thursdayAtFive(QDate(2026, 12, 10), QTime(17, 0, 0));
const QDateTime thursdayAfterFive(QDate(2026, 12, 10), QTime(17, 0, 1));
const QDateTime saturdayMorning(QDate(2026, 12, 12), QTime(10, 0));

TEST_F(RequestDetails, TheStatRuleIsAppliedAtOpeningByFlagHourAndDay)
{
    // Y fixes Stat and disables Routine, and N fixes Routine and disables Stat, whatever the time.
    // With no flag, or an empty one, both stay enabled and Stat is chosen only after 17:00:00 on a
    // weekday or on a Saturday. "empty, Saturday evening" is Saturday 18:00, ten o'clock plus 8 ×
    // 3600 seconds.
    const StatCase cases[] = {
        {"Y, weekday morning", QStringLiteral("Y"), thursdayMorning, true, false, true},
        {"Y, Saturday", QStringLiteral("Y"), saturdayMorning, true, false, true},
        {"N, weekday evening", QStringLiteral("N"), thursdayAfterFive, false, true, false},
        {"N, Saturday", QStringLiteral("N"), saturdayMorning, false, true, false},
        {"none, weekday morning", QVariant(), thursdayMorning, false, true, true},
        {"none, five o'clock sharp", QVariant(), thursdayAtFive, false, true, true},
        {"none, a second past five", QVariant(), thursdayAfterFive, true, true, true},
        {"none, Saturday morning", QVariant(), saturdayMorning, true, true, true},
        {"empty, Saturday evening", QStringLiteral(""), saturdayMorning.addSecs(8 * 3600), true, true, true},
        {"empty, weekday morning", QStringLiteral(""), thursdayMorning, false, true, true},
    };
    // Every case reuses the same exam and dialog instance, so the flag and the clock are written
    // afresh before each opening.
    for (const StatCase &c : cases) {
        SCOPED_TRACE(c.name);
        setStat(QStringLiteral("L001"), c.stat);
        // The rule is judged by the fixed server clock, which makes the hour and the day the same
        // on any machine running the test.
        db::ServerClock::setFixed(c.serverNow);
        bool chosen = false, routine = false, stat = false;
        // The state is read inside the driver, before Enter, because the dialog is closed by the
        // time open returns.
        open(QStringLiteral("LB"), QStringLiteral("L001"), [&](frmRemarks &r) {
            chosen = r.Option1[1]->Value();
            routine = r.Option1[0]->isEnabled();
            stat = r.Option1[1]->isEnabled();
        });
        EXPECT_EQ(chosen, c.statChosen);
        EXPECT_EQ(routine, c.routineEnabled);
        EXPECT_EQ(stat, c.statEnabled);
        // What Enter hands back follows the choice made at opening: Y when Stat was chosen, N
        // otherwise.
        EXPECT_EQ(strRequestStat, c.statChosen ? QStringLiteral("Y") : QStringLiteral("N"));
    }
}

TEST_F(RequestDetails, TheBypassForcesStatAndAnUnknownExamOrOtherDepartmentOpensOnRoutine)
{
    setStat(QStringLiteral("L001"), QStringLiteral("N"));
    // The bypass is a global, so it is switched off again before the second half. Otherwise the
    // unknown exam and the XR opening would be forced to Stat.
    blnCashBasisBypass = true;
    bool chosen = false, routine = true, stat = true;
    open(QStringLiteral("LB"), QStringLiteral("L001"), [&](frmRemarks &r) {
        chosen = r.Option1[1]->Value();
        routine = r.Option1[0]->isEnabled();
        stat = r.Option1[1]->isEnabled();
        // Under the bypass the dialog opens on Stat with both choices disabled. Ticking the
        // morning pick-up still moves the choice to Routine, which is why N comes back at 133.
        test::click(r, QStringLiteral("chkAMPickUp")); // the morning pick-up still chooses Routine
        EXPECT_TRUE(r.Option1[0]->Value());
    });
    EXPECT_TRUE(chosen);
    EXPECT_FALSE(routine);
    EXPECT_FALSE(stat);
    EXPECT_EQ(strRequestStat, QStringLiteral("N"));
    blnCashBasisBypass = false;

    // Saturday morning would choose Stat for an exam with no flag. These two still open on Routine
    // with both choices enabled, because one exam is unknown and the other belongs to another
    // department.
    db::ServerClock::setFixed(saturdayMorning);
    for (const auto &[dept, exam] : {std::pair{"LB", "NO-SUCH"}, std::pair{"XR", "X001"}}) {
        SCOPED_TRACE(dept);
        open(QLatin1String(dept), QLatin1String(exam), [&](frmRemarks &r) {
            EXPECT_TRUE(r.Option1[0]->Value());
            EXPECT_TRUE(r.Option1[0]->isEnabled());
            EXPECT_TRUE(r.Option1[1]->isEnabled());
        });
    }
}

TEST_F(RequestDetails, TheMorningPickUpReplacesTheRemarksAndItsUntickAppliesTheRuleAgain)
{
    setStat(QStringLiteral("L001"), QStringLiteral("N"));
    open(QStringLiteral("LB"), QStringLiteral("L001"), [](frmRemarks &r) {
        // The morning pick-up box is shown for the laboratory (LB) and the portable box is not; XR
        // shows the reverse in the Enter test.
        EXPECT_TRUE(r.chkAMPickUp->isVisible());
        EXPECT_FALSE(r.chkPortable->isVisible());
        // The typed "FASTING" is overwritten by the pick-up text. Unticking at 157 empties the
        // remarks rather than restoring what was typed.
        r.txtRemarks->setText(QStringLiteral("FASTING"));
        test::click(r, QStringLiteral("chkAMPickUp"));
        EXPECT_EQ(r.txtRemarks->Text(), QStringLiteral("In AM PICK UP"));
        EXPECT_FALSE(r.Option1[1]->isEnabled());
        test::click(r, QStringLiteral("chkAMPickUp"));
        EXPECT_EQ(r.txtRemarks->Text(), QString());
        EXPECT_FALSE(r.Option1[1]->isEnabled()); // the examination is never Stat
        // The third click ticks the box again, so Enter hands back the pick-up together with its
        // remarks.
        test::click(r, QStringLiteral("chkAMPickUp"));
    });
    EXPECT_TRUE(blnAMPickUp);
    EXPECT_EQ(strRequestRemarks, QStringLiteral("In AM PICK UP"));
}

TEST_F(RequestDetails, TheSpecimenIsShownChosenFromTheListOrNone)
{
    open(QStringLiteral("LB"), QStringLiteral("L001"), [](frmRemarks &r) {
        EXPECT_EQ(r.lblSpecimen[1]->Caption(), QStringLiteral("Whole Blood (EDTA)"));
        EXPECT_FALSE(r.Picture1->isVisible());
    });
    // With one specimen its code comes back as it is stored.
    EXPECT_EQ(strSpecimenCode, QStringLiteral("WB"));

    open(QStringLiteral("LB"), QStringLiteral("L002"), [](frmRemarks &r) { EXPECT_EQ(r.lblSpecimen[1]->Caption(), QStringLiteral("None")); });
    // With no specimen the caption reads "None" and the code handed back is "0".
    EXPECT_EQ(strSpecimenCode, QStringLiteral("0"));

    // Several: the list shows at once and Enter waits for a choice.
    open(QStringLiteral("LB"), QStringLiteral("L011"), [this](frmRemarks &r) {
        EXPECT_TRUE(r.Picture1->isVisible());
        // In the list, column 2 holds the specimen name; row 2 is Serum, and row 1, picked at 185,
        // is Capillary Blood.
        EXPECT_EQ(r.mshflexSpecimen->TextMatrix(2, 2), QStringLiteral("Serum"));
        // Enter before a choice prompts and leaves the dialog open. The driver's own Enter after
        // this closure is the one that closes it.
        test::click(r, QStringLiteral("Command1"));
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Please Select Specimen!")});
        EXPECT_EQ(messages.last().icon(), vbExclamation);
        EXPECT_TRUE(r.isLoaded());
        test::clickCell(*r.mshflexSpecimen, 1, 2);
        EXPECT_EQ(r.lblSpecimen[1]->Caption(), QStringLiteral("Capillary Blood"));
        EXPECT_FALSE(r.Picture1->isVisible());
    });
    EXPECT_EQ(strSpecimenCode, QStringLiteral("CAP"));
    EXPECT_FALSE(frmRemarks::instance().isLoaded());
}

TEST_F(RequestDetails, EnterHandsBackTheDetailsAndNothingElseClosesTheDialog)
{
    // The globals are filled beforehand, so the checks show what Enter writes over. Stat stays Y
    // only because Option1(1) is chosen, and XR in strRequestDept must come back empty.
    strRequestStat = QStringLiteral("Y");
    strRequestRemarks = QStringLiteral("earlier");
    strRequestDept = QStringLiteral("XR");
    for (const test::HostileText &t : test::hostileTexts()) {
        SCOPED_TRACE(t.name);
        // An XR opening with no exam code shows the portable box and hides the morning pick-up.
        open(QStringLiteral("XR"), QString(), [&](frmRemarks &r) {
            EXPECT_TRUE(r.chkPortable->isVisible());
            EXPECT_FALSE(r.chkAMPickUp->isVisible());
            r.txtRemarks->setText(t.text);
            // The reason gets a second line so that the 100-character cut at 219 is checked on
            // text that holds a line break.
            r.txtReason->setText(t.text + QStringLiteral("\nsecond line"));
            test::click(r, QStringLiteral("chkPortable"));
            test::click(r, QStringLiteral("Option1(1)"));
            // Neither the title bar's close nor Esc takes the nurse out, and nothing is handed back yet.
            EXPECT_FALSE(r.Unload(vbFormControlMenu));
            test::pressKey(r, QStringLiteral("txtRemarks"), Qt::Key_Escape);
            EXPECT_TRUE(r.isLoaded());
            EXPECT_TRUE(r.Visible());
            EXPECT_EQ(strRequestStat, QStringLiteral("Y"));
            EXPECT_FALSE(blnPortable);
        });
        EXPECT_FALSE(frmRemarks::instance().isLoaded());
        EXPECT_EQ(strRequestStat, QStringLiteral("Y"));
        // Each box holds at most 100 characters.
        EXPECT_EQ(strRequestRemarks, t.text.left(100));
        EXPECT_EQ(strRequestReason, (t.text + QStringLiteral("\nsecond line")).left(100));
        EXPECT_TRUE(blnPortable);
        EXPECT_FALSE(blnAMPickUp);
        EXPECT_EQ(frmRemarks::instance().ExamID, QString());
        EXPECT_EQ(frmRemarks::instance().DeptID, QString());
        EXPECT_EQ(strRequestDept, QString());
        // Each pass chose Stat, so Y is set again to keep the in-dialog check at 212 meaningful on
        // the next hostile text.
        strRequestStat = QStringLiteral("Y");
    }

    // Typed text is upper-cased and loses its apostrophes.
    open(QStringLiteral("US"), QString(), [](frmRemarks &r) { test::typeInto(r, QStringLiteral("txtRemarks"), QStringLiteral("o'brien")); });
    EXPECT_EQ(strRequestRemarks, QStringLiteral("OBRIEN"));
    // Nothing was chosen in this opening, so Stat falls back to N and portable to false, even
    // though the previous Enter handed back Y and true.
    EXPECT_EQ(strRequestStat, QStringLiteral("N"));
    EXPECT_FALSE(blnPortable);
}

// One opening: the hospital's client name, its require-reason flag, the department, and whether
// Enter must be refused until a reason is typed.
struct ReasonCase {
    const char *client;
    bool requireReason;
    const char *dept;
    bool required;
};

TEST_F(RequestDetails, TheReasonIsRequiredOnlyOfTheImagingDepartmentsWhenTheHospitalAsks)
{
    // Client GQT requires the reason for XR even without the flag. With the flag, CT, MR and US
    // require it, while LB and PT do not. XR without the flag, and HS for GQT, do not require it.
    const ReasonCase cases[] = {
        {"GQT", false, "XR", true}, {"", true, "CT", true},   {"", true, "MR", true},  {"", true, "US", true},
        {"", true, "LB", false},    {"", false, "XR", false}, {"GQT", false, "HS", false}, {"", true, "PT", false},
    };
    for (const ReasonCase &c : cases) {
        SCOPED_TRACE(std::string(c.client) + "/" + (c.requireReason ? "required" : "-") + "/" + c.dept);
        // The hospital settings are global and are set anew for each case, so one case's client or
        // flag never decides the next.
        HospitalInfo.Clientname = QLatin1String(c.client);
        HospitalInfo.blnRequireRadioReason = c.requireReason;
        messages.clear();
        bool stayed = false;
        open(QLatin1String(c.dept), QStringLiteral("L002"), [&](frmRemarks &r) {
            // The first Enter has an empty reason. If the dialog stays open, a reason is typed and
            // a second Enter must close it, as 264 checks.
            test::click(r, QStringLiteral("Command1"));
            stayed = r.isLoaded();
            if (stayed) {
                r.txtReason->setText(QStringLiteral("R/O FRACTURE"));
                test::click(r, QStringLiteral("Command1"));
            }
        }, false);
        EXPECT_EQ(stayed, c.required);
        EXPECT_EQ(messages.prompts(), c.required ? QStringList{QStringLiteral("Please enter reason of procedure!")} : QStringList{});
        EXPECT_FALSE(frmRemarks::instance().isLoaded());
    }
}

TEST_F(RequestDetails, TheUnlistedReaderKeepsTheNameTypedForHim)
{
    HospitalInfo.Clientname = QStringLiteral("KDW");
    // The first opening starts with HS in strRequestDept. Enter clears it (283), and the second
    // opening, which starts without it, is the short one.
    strRequestDept = QStringLiteral("HS");
    open(QStringLiteral("HS"), QString(), [](frmRemarks &r) {
        // Frame2 ends above the bottom of its parent, so the reader's frame lies inside the
        // visible window.
        EXPECT_GT(r.Frame2->parentWidget()->height(), r.Frame2->geometry().bottom()); // the tall window shows the reader
        // After "0" and Enter in box 2, the name typed into box 3 is kept and comes back
        // upper-cased.
        test::typeInto(r, QStringLiteral("txtRequestingDoctor(2)"), QStringLiteral("0"));
        test::pressKey(r, QStringLiteral("txtRequestingDoctor(2)"), Qt::Key_Return);
        test::typeInto(r, QStringLiteral("txtRequestingDoctor(3)"), QStringLiteral("dr. santos"));
        test::pressKey(r, QStringLiteral("txtRequestingDoctor(2)"), Qt::Key_Return);
        EXPECT_EQ(r.txtRequestingDoctor[3]->Text(), QStringLiteral("DR. SANTOS"));
        r.txtOnCall->setText(QStringLiteral("Dr. Reyes on call"));
    });
    EXPECT_EQ(strRequestDoctorText, QStringLiteral("DR. SANTOS"));
    EXPECT_EQ(strRequestOnCall, QStringLiteral("Dr. Reyes on call"));
    EXPECT_EQ(strRequestDept, QString());

    // The next examination of the same list gets the short window and no reader.
    open(QStringLiteral("HS"), QString(), [](frmRemarks &r) { EXPECT_LT(r.Frame2->parentWidget()->height(), r.Frame2->geometry().top()); });
    // The doctor text and the on-call text are emptied, not left over from the first Enter.
    EXPECT_EQ(strRequestDoctorText, QString());
    EXPECT_EQ(strRequestOnCall, QString());
}

TEST_F(RequestDetails, EnterStoresTheOpenPatientsOwnTransplantAndDialysisCodes)
{
    // The patient is stored with transplant code 1 and dialysis code 2. The chart is reloaded so
    // that the main window holds them before the dialog opens.
    services().admissionExtras(QStringLiteral("260004"), QStringLiteral("1"), QStringLiteral("2"), QVariant(), 0);
    main.Load_PatientChart();
    // Even an XR opening with no exam writes the codes back at Enter.
    open(QStringLiteral("XR"), QString());
    EXPECT_EQ(storedOtherInfo(QStringLiteral("260004")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(strTransplantID, QStringLiteral("1"));

    // The next patient has no row of further data: none of the first patient's codes reach him.
    db.connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '260002'"));
    main.txtId->setText(QStringLiteral("260002"));
    main.Load_PatientChart();
    open(QStringLiteral("LB"), QStringLiteral("L002"));
    EXPECT_EQ(storedOtherInfo(QStringLiteral("260002")), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(strTransplantID, QStringLiteral("0"));
    EXPECT_EQ(strDialysisID, QStringLiteral("0"));
    EXPECT_EQ(storedOtherInfo(QStringLiteral("260004")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// The codes are written back at each Enter though the dialog never shows them: another terminal's change
// of them since the chart was read is not undone. The nurse is told, the codes are read anew, and the
// examination goes on.
TEST_F(RequestDetails, TransplantAndDialysisCodesChangedAtAnotherTerminalAreNotWrittenOver)
{
    // Both codes start at "0", and the chart is read with those values.
    services().admissionExtras(QStringLiteral("260004"), QStringLiteral("0"), QStringLiteral("0"), QVariant(), 0);
    main.Load_PatientChart();
    // A second connection plays the other terminal. Its update runs while the dialog is open,
    // after the chart was read and before Enter.
    auto other = db.openAnother();
    open(QStringLiteral("XR"), QString(), [&](frmRemarks &) {
        other->execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET dialysisID = '1' WHERE IDNum = '260004'"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The patient's transplant or dialysis status was changed at another terminal "
                                                             "meanwhile; it stays as stored there.\r\nNothing was written; the window "
                                                             "shows what is true now.")});
    EXPECT_EQ(storedOtherInfo(QStringLiteral("260004")), (QStringList{QStringLiteral("0"), QStringLiteral("1")})) << "nothing written";
    // The prompt's "read anew" shows here: the global now holds the other terminal's 1.
    EXPECT_EQ(strDialysisID, QStringLiteral("1")) << "read anew";
    EXPECT_EQ(strRequestDept, QString()) << "the examination went on";

    // Read anew, the next Enter writes them back without a word.
    messages.clear();
    open(QStringLiteral("XR"), QString());
    // Once re-read, the codes match what is stored, so the second Enter writes them without a
    // prompt and changes nothing.
    EXPECT_TRUE(messages.prompts().isEmpty());
    EXPECT_EQ(storedOtherInfo(QStringLiteral("260004")), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
}

} // namespace
} // namespace caretide
