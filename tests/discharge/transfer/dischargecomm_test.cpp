// The station's list of patients ready for discharge: the list as the patient list's poll sees it, the
// pick that starts each patient afresh, the checks of the discharge and its writes standing together.
#include "discharge/transfer/frmDischargeComm.h"

#include "hospitaldb/demo/DischargeOrderRows.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/patientlist_data.h"
#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/ServerClock.h"

namespace caretide::test {
namespace {

using forms::Form;

// Pinned as the server clock in SetUp, so every order time built from Now is fixed. It is also the
// upper bound of the discharge date. The tests compare against it directly.
const QDateTime Now{QDate(2026, 1, 10), QTime(9, 0)};
// Compared word for word with the queued prompts, so any change in the window's wording breaks the
// expected lists.
const QString Warning = QStringLiteral("The Patient is about to be discharged. Do you want to proceed?");
const QString Discharged = QStringLiteral("Patient was successfully discharged !");

// Each test starts with the clock at Now and user 1001 holding the rights string |1|4. Nurses may
// discharge, and both admissions have exactly one history row. No message has been recorded yet.
class DischargeCommTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Fixed before the base SetUp runs, so anything the base setup reads from the server clock
        // already sees Now.
        db::ServerClock::setFixed(Now);
        MainWindowTest::SetUp();
        services().userRights(QStringLiteral("1001"), QStringLiteral("|1|4"));
        // Switched on here so that picking a patient opens the discharge tab. One case turns it
        // off to show that the patient is then only displayed.
        setting("IsAllowNurseToDischarge", true);
        // 260002 gets a diagnosis that a pick loads into txtFinalDiagnosis. 260003 gets an empty
        // one, which proves a second pick clears the first patient's text instead of keeping it.
        history(QStringLiteral("260002"), QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA"));
        history(QStringLiteral("260003"), QString());
        // Cleared last, so each test counts only the prompts its own steps cause.
        messages.clear();
    }

    // Writes the flag to the hospital info table and then reloads it with Load_HospitalInfo. Code
    // that reads the loaded settings only sees the change after that reload.
    void setting(const char *name, bool on)
    {
        db.build().setHospitalInfo(QLatin1String(name), on);
        Load_HospitalInfo();
    }
    // The delete before the insert keeps one history row per admission. Without it, the LEFT JOIN
    // in admission could return a second row and value() might read the wrong one.
    void history(const QString &idNum, const QString &finalDiagnosis)
    {
        db.connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"), {idNum});
        db.connection().execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, FinalDiagnosis) VALUES (?, ?)"),
                                {idNum, finalDiagnosis});
    }
    // Builds a discharge notice whose ordered and notice dates are half an hour before goodUpTo,
    // and whose billUpTo is goodUpTo. That billUpTo is what the list shows under "Good Up To". For
    // example, goodUpTo 01/09/2026 18:00 gives ordered 17:30 and shows "01/09/2026 06:00:00 PM".
    void order(const QString &idNum, const QString &status, const QDateTime &goodUpTo)
    {
        hospitaldb::DischargeNoticeRow n;
        n.idNum = idNum;
        n.recordStatus = status;
        n.orderedDate = n.noticeDate = goodUpTo.addSecs(-1800);
        n.billUpTo = goodUpTo;
        hospitaldb::DischargeOrderBuilder(db.connection()).notice(n);
    }
    // The admission date is the lower bound of the discharge date picker and of Check_Dcr.
    QDateTime admitted(const QString &idNum)
    {
        return db.connection()
            .execute(QStringLiteral("SELECT AdmDate FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {idNum})
            .value(QStringLiteral("AdmDate"))
            .toDateTime();
    }
    // Joins the history table so that one recordset shows the discharge columns and the final
    // diagnosis together. The discharge must write both of them, or neither.
    db::Recordset admission(const QString &idNum)
    {
        return db.connection().execute(QStringLiteral("SELECT P.DischargeDate, P.ResultID, P.DispositionID, P.DischargedBy, P.BillingDate, "
                                                      "H.FinalDiagnosis FROM PATIENT_DATA..tbPatient P "
                                                      "LEFT JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = P.IDNum WHERE P.IDNum = ?"),
                                       {idNum});
    }

    // The driver registered once for frmDischargeComm runs inside ShowModal, while nurse is still
    // in scope. Unloading a window the nurse left open lets ShowModal return.
    void withWindow(const std::function<void(frmDischargeComm &)> &nurse)
    {
        drivers.once(QStringLiteral("frmDischargeComm"), [&](Form &f) {
            nurse(static_cast<frmDischargeComm &>(f));
            if (f.isLoaded())
                f.Unload();
        });
        frmDischargeComm::instance().ShowModal();
    }
    // Double-clicks the row of that admission.
    static void pick(frmDischargeComm &w, const QString &idNum)
    {
        // Row 0 is the header, so the search starts at 1. Column 1 holds the admission number.
        controls::FlexGrid &grid = *w.mshFlexDcrList;
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 1) == idNum) {
                // The row is selected before the handler is called, as a real double-click would
                // leave it, because the handler reads the current row.
                grid.setRow(r);
                w.mshFlexDcrList_DblClick();
                return;
            }
        // Recorded as a non-fatal failure, so the rest of the test still runs and reports what the
        // window shows.
        ADD_FAILURE() << "no row for " << idNum.toStdString();
    }
    // Each call queues one answer for the next validation dialog. An empty user presses Esc in
    // txtUserID, which cancels the signing.
    void validation(const QString &user)
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this, user](Form &f) {
            if (user.isEmpty())
                pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape);
            else
                signInAs(f, user);
        });
    }
    // Chooses a result and a disposition, writes the diagnosis and clicks "Discharge".
    static void discharge(frmDischargeComm &w, const QString &diagnosis)
    {
        // optResults(1) and optDisposition(0) are stored as ResultID "2" and DispositionID "1", as
        // the storage test checks: the stored ID is the option index plus one.
        w.txtFinalDiagnosis->setText(diagnosis);
        click(w, QStringLiteral("optResults(1)"));
        click(w, QStringLiteral("optDisposition(0)"));
        // lblExit(1) is the Discharge action. It goes through the diagnosis check, the WARNING
        // question and the signing before anything is written.
        click(w, QStringLiteral("lblExit(1)"));
    }
};

TEST_F(DischargeCommTest, TheListShowsTheProcessedOrdersAsThePatientListsPollDoes)
{
    withWindow([&](frmDischargeComm &w) {
        SCOPED_TRACE("nobody ready");
        // With nobody ready, the grid still holds the header and one blank row, so Rows() is 2
        // rather than 1. The grid and the second tab are disabled.
        EXPECT_EQ(w.mshFlexDcrList->Rows(), 2);
        EXPECT_TRUE(w.mshFlexDcrList->TextMatrix(1, 1).isEmpty());
        EXPECT_FALSE(w.mshFlexDcrList->isEnabled());
        EXPECT_FALSE(w.tabDcr->isTabEnabled(1));
        EXPECT_FALSE(firstReadyForDischarge(strStationID).has_value());
    });
    // The orders are inserted out of order of their dates. The list must sort them by Good Up To
    // ascending, so 01/09 18:00 comes before 01/10 06:00.
    order(QStringLiteral("260003"), QStringLiteral("P"), QDateTime(QDate(2026, 1, 10), QTime(6, 0)));
    order(QStringLiteral("260002"), QStringLiteral("P"), QDateTime(QDate(2026, 1, 9), QTime(18, 0)));
    // Status "F" is left off the list, so three orders give three rows: the header plus two
    // patients.
    order(QStringLiteral("260004"), QStringLiteral("F"), QDateTime(QDate(2026, 1, 9), QTime(12, 0))); // not processed yet
    withWindow([&](frmDischargeComm &w) {
        const controls::FlexGrid &grid = *w.mshFlexDcrList;
        ASSERT_EQ(grid.Rows(), 3);
        EXPECT_TRUE(grid.isEnabled());
        EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("260002"));
        EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("260003"));
        EXPECT_EQ(grid.TextMatrix(0, 5), QStringLiteral("Good Up To"));
        EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("01/09/2026 06:00:00 PM"));
        // The poll reads the same first row.
        EXPECT_EQ(CDate(*firstReadyForDischarge(strStationID)), QDateTime(QDate(2026, 1, 9), QTime(18, 0)));
    });
}

TEST_F(DischargeCommTest, EachPickStartsThePatientAfresh)
{
    // Two ready patients with different histories and admission dates let the test check that
    // nothing carries over from one pick to the next.
    order(QStringLiteral("260002"), QStringLiteral("P"), Now.addSecs(-3600));
    order(QStringLiteral("260003"), QStringLiteral("P"), Now.addSecs(-600));
    withWindow([&](frmDischargeComm &w) {
        pick(w, QStringLiteral("260002"));
        // The label shows the trimmed name from column 3 of the picked row.
        EXPECT_EQ(w.lblPatient->Caption(), Trim(w.mshFlexDcrList->TextMatrix(1, 3)));
        EXPECT_FALSE(w.lblPatient->isHidden());
        EXPECT_EQ(w.tabDcr->Tab(), 1);
        EXPECT_EQ(w.txtFinalDiagnosis->Text(), QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA"));
        // Picking sets the date picker's range from the admission date up to the server clock.
        EXPECT_EQ(w.dtpDCR[0]->minimumDateTime(), admitted(QStringLiteral("260002")));
        EXPECT_EQ(w.dtpDCR[0]->maximumDateTime(), Now);
        // The disposition and the text are changed here so the next pick can show that both are
        // reset.
        click(w, QStringLiteral("optDisposition(3)")); // Autopsied: Died
        w.txtFinalDiagnosis->setText(QStringLiteral("something else"));

        // Going back to the list reads it again, clears the pick, disables the discharge tab and
        // hides the patient label.
        w.tabDcr->setTab(0); // back to the list: read again, nothing picked
        EXPECT_FALSE(w.tabDcr->isTabEnabled(1));
        EXPECT_TRUE(w.lblPatient->isHidden());

        pick(w, QStringLiteral("260003"));
        EXPECT_EQ(w.txtFinalDiagnosis->Text(), QString());
        EXPECT_EQ(w.dtpDCR[0]->minimumDateTime(), admitted(QStringLiteral("260003")));
        EXPECT_EQ(w.txtADMDate->Text(), admitted(QStringLiteral("260003")).toString(QStringLiteral("MM/dd/yyyy")));
        // None of the result or disposition options may stay set from the earlier patient.
        for (auto *option : w.optResults)
            EXPECT_FALSE(option->Value());
        for (auto *option : w.optDisposition)
            EXPECT_FALSE(option->Value());
    });
    {
        SCOPED_TRACE("the nurse may not discharge at this hospital: the patient is only shown");
        // With nurse discharge off, the pick still shows the patient, but the discharge tab stays
        // disabled and the list tab stays current.
        setting("IsAllowNurseToDischarge", false);
        withWindow([&](frmDischargeComm &w) {
            pick(w, QStringLiteral("260003"));
            EXPECT_FALSE(w.lblPatient->isHidden());
            EXPECT_FALSE(w.tabDcr->isTabEnabled(1));
            EXPECT_EQ(w.tabDcr->Tab(), 0);
        });
    }
    {
        SCOPED_TRACE("a row whose admission cannot be found is refused");
        withWindow([&](frmDischargeComm &w) {
            // The admission number in the grid is replaced with one that has no admission. The
            // pick must refuse it, leave nothing picked and show one message that names the
            // number.
            w.mshFlexDcrList->setTextMatrix(1, 1, QStringLiteral("999999"));
            w.mshFlexDcrList->setRow(1);
            w.mshFlexDcrList_DblClick();
            EXPECT_TRUE(w.lblPatient->isHidden());
            EXPECT_FALSE(w.tabDcr->isTabEnabled(1));
            EXPECT_TRUE(w.pickedAdmission().isEmpty());
        });
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("999999")));
    }
}

TEST_F(DischargeCommTest, TheDispositionCouplesDiedAndTheDateLiesBetweenAdmissionAndServerClock)
{
    order(QStringLiteral("260002"), QStringLiteral("P"), Now.addSecs(-3600));
    withWindow([&](frmDischargeComm &w) {
        pick(w, QStringLiteral("260002"));
        // Choosing disposition 3 sets the Died result, and any other disposition clears it. Each
        // row first puts Died in the opposite state. When Died is cleared, result 0 is set
        // instead, so some result is always chosen before the click.
        const struct {
            int disposition;
            bool diedBefore, diedAfter;
        } couplings[] = {{3, false, true}, {0, true, false}, {1, true, false}, {2, true, false}, {4, true, false}, {5, true, false}};
        for (const auto &c : couplings) {
            SCOPED_TRACE(c.disposition);
            w.optResults[3]->setValue(c.diedBefore);
            if (!c.diedBefore)
                w.optResults[0]->setValue(true);
            click(w, QStringLiteral("optDisposition(%1)").arg(c.disposition));
            EXPECT_EQ(w.optResults[3]->Value(), c.diedAfter);
        }
        const QDateTime from = admitted(QStringLiteral("260002"));
        const struct {
            QDateTime date;
            bool valid;
        } dates[] = {{from.addSecs(-1), false}, {from, true}, {Now, true}, {Now.addMSecs(999), true}, {Now.addSecs(1), false}};
        for (const auto &c : dates) {
            SCOPED_TRACE(c.date.toString(Qt::ISODateWithMs).toStdString());
            EXPECT_EQ(w.Check_Dcr(c.date), c.valid);
        }
    });
}

TEST_F(DischargeCommTest, TheDischargeStoresTheDiagnosisAndBillingDateWithIt)
{
    // With AutoBillingDate on, the discharge also stamps BillingDate with the server clock, which
    // here is Now.
    setting("AutoBillingDate", true);
    order(QStringLiteral("260002"), QStringLiteral("P"), Now.addSecs(-3600));
    const QString diagnosis = QStringLiteral("PNEUMONIA, O'BRIEN'S TYPE;\nRESOLVED");
    withWindow([&](frmDischargeComm &w) {
        pick(w, QStringLiteral("260002"));
        SCOPED_TRACE("an empty diagnosis is refused and the loaded one put back");
        // A diagnosis of only spaces and newlines counts as empty. It is refused with a prompt,
        // and the loaded diagnosis is put back in the box.
        w.txtFinalDiagnosis->setText(QStringLiteral("  \n  "));
        click(w, QStringLiteral("lblExit(1)"));
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Please enter the Final Diagnosis!")});
        EXPECT_EQ(w.txtFinalDiagnosis->Text(), QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA"));

        messages.clear();
        w.dtpDCR[0]->setValue(QDateTime(QDate(2026, 1, 10), QTime(8, 15, 30)));
        // The queued answers run in this order. The WARNING is answered Yes, the first signing is
        // cancelled, the "sign again" question is answered Yes, and 2001 signs. That gives three
        // prompts, with the sign-again question in the middle.
        validation(QString());
        validation(QStringLiteral("2001"));
        messages.answer(vbYes); // the WARNING
        messages.answer(vbYes); // sign again
        // The surrounding spaces are trimmed before storage, but the inner apostrophe and newline
        // are kept, as the stored diagnosis shows.
        discharge(w, QStringLiteral("  ") + diagnosis + QStringLiteral(" "));
        EXPECT_TRUE(w.isLoaded()) << "the window stays for the next patient";
        // Only 260002 was ready, so after the discharge the reread list has nobody, and the grid
        // is disabled.
        EXPECT_FALSE(w.mshFlexDcrList->isEnabled()) << "the list was read again";
    });
    ASSERT_EQ(messages.prompts().size(), 3);
    EXPECT_EQ(messages.prompts()[0], Warning);
    EXPECT_EQ(messages.prompts()[2], Discharged);
    const db::Recordset rs = admission(QStringLiteral("260002"));
    EXPECT_EQ(rs.value(QStringLiteral("DischargeDate")).toDateTime(), QDateTime(QDate(2026, 1, 10), QTime(8, 15, 30)));
    EXPECT_EQ(rs.value(QStringLiteral("ResultID")).toString(), QStringLiteral("2"));
    EXPECT_EQ(rs.value(QStringLiteral("DispositionID")).toString(), QStringLiteral("1"));
    // DischargedBy is the signer, 2001, not the logged-in user 1001.
    EXPECT_EQ(rs.value(QStringLiteral("DischargedBy")).toString(), QStringLiteral("2001"));
    EXPECT_EQ(rs.value(QStringLiteral("FinalDiagnosis")).toString(), diagnosis);
    EXPECT_EQ(rs.value(QStringLiteral("BillingDate")).toDateTime(), Now);
}

TEST_F(DischargeCommTest, NothingIsWrittenWhenAPartOfTheDischargeFails)
{
    setting("AutoBillingDate", true);
    order(QStringLiteral("260002"), QStringLiteral("P"), Now.addSecs(-3600));
    const auto nothingWritten = [&] {
        const db::Recordset rs = admission(QStringLiteral("260002"));
        EXPECT_TRUE(rs.value(QStringLiteral("DischargeDate")).isNull());
        EXPECT_TRUE(rs.value(QStringLiteral("BillingDate")).isNull());
        EXPECT_EQ(rs.value(QStringLiteral("FinalDiagnosis")).toString(), QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA"));
    };
    // Each trigger aborts one of the two updates. Both cases must leave the discharge date,
    // billing date and diagnosis untouched, so the writes stand or fall together. The expected
    // prompt prefix ends in two spaces, followed by the database's own text.
    const struct {
        const char *name;
        const char *trigger;
        const char *expected;
    } faults[] = {
        {"the diagnosis fails", "CREATE TRIGGER PATIENT_DATA.fault BEFORE UPDATE OF FinalDiagnosis ON tbPatientHistory "
                                "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END",
         "Error While Discharging Patient  "},
        {"the billing date fails", "CREATE TRIGGER PATIENT_DATA.fault BEFORE UPDATE OF BillingDate ON tbPatient "
                                   "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END",
         "Error While Discharging Patient  "},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.name);
        messages.clear();
        // Each case creates the trigger under the same name and drops it at the end, so the next
        // case starts without it.
        db.connection().execute(QLatin1String(f.trigger));
        validation(QStringLiteral("1001"));
        messages.answer(vbYes);
        withWindow([&](frmDischargeComm &w) {
            pick(w, QStringLiteral("260002"));
            discharge(w, QStringLiteral("NEW DIAGNOSIS"));
            // After a failed write the pick is kept, so the nurse can try again without picking
            // the patient again.
            EXPECT_FALSE(w.pickedAdmission().isEmpty()) << "the patient stays picked for another try";
        });
        EXPECT_TRUE(messages.last().prompt.startsWith(QLatin1String(f.expected)));
        nothingWritten();
        db.connection().execute(QStringLiteral("DROP TRIGGER PATIENT_DATA.fault"));
    }
    {
        SCOPED_TRACE("the signer lacks the right to discharge");
        messages.clear();
        // Signer 2001 gets only |1. The signing itself succeeds, but the discharge is refused with
        // the access message, and nothing is written.
        services().userRights(QStringLiteral("2001"), QStringLiteral("|1"));
        validation(QStringLiteral("2001"));
        messages.answer(vbYes);
        withWindow([&](frmDischargeComm &w) {
            pick(w, QStringLiteral("260002"));
            discharge(w, QStringLiteral("NEW DIAGNOSIS"));
        });
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Sorry, you don't have access right to Discharge Patient!"));
        nothingWritten();
    }
    {
        SCOPED_TRACE("the WARNING answered No reloads the list");
        messages.clear();
        // No validation is queued, because answering No to the WARNING stops before the signing.
        // The pick is cleared and the list tab is shown.
        messages.answer(vbNo);
        withWindow([&](frmDischargeComm &w) {
            pick(w, QStringLiteral("260002"));
            discharge(w, QStringLiteral("NEW DIAGNOSIS"));
            EXPECT_TRUE(w.pickedAdmission().isEmpty());
            EXPECT_EQ(w.tabDcr->Tab(), 0);
        });
        nothingWritten();
    }
}

// Between the pick and the discharge's write, another terminal discharges the patient or changes the
// order so that the server no longer lists the patient as ready: nothing is written, no success is shown,
// the nurse is told, and the list is read again.
TEST_F(DischargeCommTest, APatientChangedAtAnotherTerminalMeanwhileIsNotDischarged)
{
    // The change runs on a second connection inside the validation driver, so it lands after the
    // WARNING and before the write. Either change removes the patient from the ready list: status
    // R is not listed, and a discharged patient is not listed either.
    const struct {
        const char *name;
        const char *meanwhile;
        QString told;
    } cases[] = {
        {"orderRevokedByBilling", "UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'R' WHERE IDNum = '260002'",
         QStringLiteral("This patient is no longer on the list of patients ready for discharge: it was changed at another terminal "
                        "meanwhile. The patient was not discharged.")},
        {"dischargedElsewhere", "UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-01-09 17:00:00' WHERE IDNum = '260002'",
         QStringLiteral("Nothing was written for admission 260002: the patient was discharged on 01/09/2026 05:00:00 PM, at another "
                        "terminal after the list was shown. Choose a patient in the Patient List.")},
    };
    setting("AutoBillingDate", true);
    auto other = db.openAnother();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a single fresh order and no discharge date, so the first case's
        // change cannot leak into the second.
        db.connection().execute(QStringLiteral("DELETE FROM STATION..TBNURSEDISCHARGENOTICE"));
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = NULL WHERE IDNum = '260002'"));
        order(QStringLiteral("260002"), QStringLiteral("P"), Now.addSecs(-3600));
        messages.clear();
        messages.answer(vbYes); // the WARNING
        // vbOK answers the message that tells the nurse the patient changed. The expected prompt
        // list holds just the WARNING and that message.
        messages.answer(vbOK);
        QString theirs;
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
            other->execute(QLatin1String(c.meanwhile));
            // Read after the other terminal's change. For the revoked order it stays empty, and
            // for the other discharge it is that terminal's date, which must survive unchanged.
            theirs = admission(QStringLiteral("260002")).value(QStringLiteral("DischargeDate")).toString();
            signInAs(f, QStringLiteral("1001"));
        });
        withWindow([&](frmDischargeComm &w) {
            pick(w, QStringLiteral("260002"));
            discharge(w, QStringLiteral("NEW DIAGNOSIS"));
            EXPECT_TRUE(w.pickedAdmission().isEmpty()) << "the list was read again";
            EXPECT_FALSE(w.mshFlexDcrList->isEnabled()) << "nobody is ready now";
        });
        EXPECT_EQ(messages.prompts(), (QStringList{Warning, c.told}));
        const db::Recordset rs = admission(QStringLiteral("260002"));
        EXPECT_EQ(rs.value(QStringLiteral("DischargeDate")).toString(), theirs);
        // AutoBillingDate is on, so a null billing date shows that this discharge wrote nothing at
        // all.
        EXPECT_TRUE(rs.value(QStringLiteral("BillingDate")).isNull());
        EXPECT_EQ(rs.value(QStringLiteral("FinalDiagnosis")).toString(), QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA"));
    }
}

// Between the pick and the discharge's write, another terminal writes the admission's final diagnosis:
// the nurse's text is not written over it and the patient is not discharged; picked again, the patient
// shows that diagnosis, and the discharge then goes through with the nurse's.
TEST_F(DischargeCommTest, AFinalDiagnosisWrittenAtAnotherTerminalMeanwhileIsNotWrittenOver)
{
    order(QStringLiteral("260002"), QStringLiteral("P"), Now.addSecs(-3600));
    auto other = db.openAnother();
    messages.answer(vbYes); // the WARNING
    messages.answer(vbOK);
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
        // The other terminal writes its diagnosis during the signing, after the nurse's text was
        // loaded and edited.
        other->execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = 'DENGUE FEVER' WHERE IDNum = '260002'"));
        signInAs(f, QStringLiteral("1001"));
    });
    QString shownAgain;
    withWindow([&](frmDischargeComm &w) {
        pick(w, QStringLiteral("260002"));
        discharge(w, QStringLiteral("NEW DIAGNOSIS"));
        EXPECT_TRUE(w.pickedAdmission().isEmpty()) << "the list was read again";
        const db::Recordset rs = admission(QStringLiteral("260002"));
        EXPECT_TRUE(rs.value(QStringLiteral("DischargeDate")).isNull()) << "not discharged";
        EXPECT_EQ(rs.value(QStringLiteral("FinalDiagnosis")).toString(), QStringLiteral("DENGUE FEVER")) << "theirs kept";

        // Picking again reloads the other terminal's diagnosis into the box. The answers and the
        // signing for the second try are queued before the second discharge, because the first
        // queue was used up.
        pick(w, QStringLiteral("260002"));
        shownAgain = w.txtFinalDiagnosis->Text();
        messages.answer(vbYes);
        messages.answer(vbOK);
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) { signInAs(f, QStringLiteral("1001")); });
        discharge(w, QStringLiteral("DENGUE FEVER WITH WARNING SIGNS"));
    });
    // The first try gives the WARNING and the refusal. The second gives the WARNING and success,
    // and that success writes the nurse's new text over the other terminal's diagnosis.
    EXPECT_EQ(messages.prompts(), (QStringList{Warning,
                                               QStringLiteral("The final diagnosis of this patient was changed at another terminal meanwhile. "
                                                              "The patient was not discharged; pick the patient again to see it."),
                                               Warning, Discharged}));
    EXPECT_EQ(shownAgain, QStringLiteral("DENGUE FEVER"));
    const db::Recordset rs = admission(QStringLiteral("260002"));
    EXPECT_FALSE(rs.value(QStringLiteral("DischargeDate")).isNull());
    EXPECT_EQ(rs.value(QStringLiteral("FinalDiagnosis")).toString(), QStringLiteral("DENGUE FEVER WITH WARNING SIGNS"));
}

} // namespace
} // namespace caretide::test
