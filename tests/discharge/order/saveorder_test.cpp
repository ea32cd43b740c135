// The discharge order's Save, Send and Revoke: the notice's values as stored, the fees, coded rows and
// checklist read back, the messages on every path, a failure in the middle of each action, the date
// limits and the operation choice.
#include "OrderFixture.h"

#include "hospitaldb/demo/BillingCheckListRows.h"
#include "platform/compat/Convert.h"
#include "platform/db/ServerClock.h"
#include "platform/forms/Twips.h"
#include "start/Validation.h"

namespace caretide {
namespace {

// The server clock is fixed at this moment. It shows up as every notice's NoticeDate, as the order
// time when automatic order time is on, and as the revoke date.
const QDateTime Now(QDate(2026, 1, 13), QTime(10, 0, 5));
// Clicking Send always shows this question first.
const char *const SendQuestionText = "Are you sure you want to Send Final Discharge Order to the Billing department?";

class SaveOrder : public test::OrderGridsTest {
protected:
    void SetUp() override
    {
        OrderGridsTest::SetUp();
        // The fixed clock must be set before Get_ServerDate, so the date the application reads is
        // Now's day.
        db::ServerClock::setFixed(Now);
        Get_ServerDate();
    }

    void setting(const char *column, bool on)
    {
        // There is no WHERE clause, so the flag is set on every hospital-info row.
        // Load_HospitalInfo then reads it in, so orders opened afterwards see it.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(column)), {on ? 1 : 0});
        Load_HospitalInfo();
    }
    void stored(const char *status)
    {
        // A notice already stored for the admission with the given status. No operation date is
        // assigned, which the tests on operation dates rely on.
        hospitaldb::DischargeNoticeRow row;
        row.idNum = Admission;
        row.recordStatus = QLatin1String(status);
        row.orderedDate = QDateTime(QDate(2026, 1, 12), QTime(7, 45));
        row.billUpTo = QDateTime(QDate(2026, 1, 12), QTime(0, 0));
        row.noticeDate = QDateTime(QDate(2026, 1, 12), QTime(8, 0));
        orders().notice(row);
    }
    // The next validation dialog accepts the nurse, or is left without a user.
    void accepted(const char *user = "1001")
    {
        // drivers.once handles only the next opening of the validation dialog; a dialog that opens
        // again needs another call. The default user 1001 is the UserID expected in the notice.
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this, user](forms::Form &dialog) { signInAs(dialog, QLatin1String(user)); });
    }
    // The revoke's dialog also asks for the reason.
    void acceptedWithReason()
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this](forms::Form &dialog) {
            test::typeInto(dialog, QStringLiteral("txtRemarks"), QStringLiteral("Wrong bill-up date"));
            signInAs(dialog, QStringLiteral("1001"));
        });
    }
    void refused()
    {
        // Closing the dialog without signing in counts as invalid user information, which leads to
        // the "invalid user information" prompts.
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](forms::Form &dialog) { dialog.Unload(); });
    }
    // A fee, coded rows (row 1 empty, a tagged code, a procedure without a code), a posted procedure and
    // hostile remarks.
    void fill(frmHBPS &order)
    {
        // Row 1's fee "1,500" is later expected as the number 1500 in the fee table.
        order.mshflxPF->setTextMatrix(1, 0, QStringLiteral("D0001"));
        order.mshflxPF->setTextMatrix(1, 1, QStringLiteral("Villanueva, Ramon Cruz"));
        order.mshflxPF->setTextMatrix(1, 2, QStringLiteral("1,500"));
        controls::FlexGrid &icd = *order.mshflxICD;
        icd.setTextMatrix(2, 1, QStringLiteral("A91"));
        icd.setTextMatrix(2, 3, QStringLiteral("DENGUE, O'NEIL'S WARD"));
        // The back colour on every cell of row 2 is what marks the code as tagged. It is written
        // as CASETYPE 2, while the untagged I10 gets an empty one.
        for (int col = 0; col < icd.Cols(); ++col)
            icd.setCellBackColor(2, col, forms::vbColor(0xFFFFC0));
        icd.setTextMatrix(3, 1, QStringLiteral("I10"));
        icd.setTextMatrix(3, 3, QStringLiteral("HYPERTENSION"));
        // The apostrophes and the SQL-like text are expected back in Remarks character for
        // character, both on success and after a failure.
        order.txtRemarks->setText(QStringLiteral("'; DROP TABLE x; -- O'Brien"));
    }
    std::string notice()
    {
        // rows() returns each row's columns joined by "|" and the rows joined by newlines, with
        // "<null>" for NULL. The dates are formatted so they can be compared as text.
        return rows("SELECT UserID, RecordStatus, FORMAT(OrderedDate, 'MM/dd/yyyy hh:mm:ss tt'), FORMAT(BillUpTo, 'MM/dd/yyyy hh:mm:ss tt'), "
                    "FORMAT(OperationDate, 'MM/dd/yyyy hh:mm:ss tt'), FORMAT(NoticeDate, 'MM/dd/yyyy hh:mm:ss tt'), NoticeType, ProcessedBy, "
                    "AutoOrderTime FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ?");
    }
    std::string everything()
    {
        // A snapshot of every table an action writes, with the tables separated by "--" lines.
        // Comparing it before and after tells whether anything at all was written.
        std::string all = rows("SELECT * FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ?");
        for (const char *sql : {"SELECT * FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ? ORDER BY ORDERNUMBER",
                                "SELECT * FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ? ORDER BY ORDERNUMBER",
                                "SELECT * FROM STATION..tbPxICDRVS WHERE IDNUM = ? ORDER BY ICD",
                                "SELECT IDNum, ItemNo, UserID FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ? ORDER BY ItemNo",
                                "SELECT * FROM BILLING..tbBillRevokedHBPS WHERE IDNum = ?"})
            all += "\n--\n" + rows(sql);
        return all;
    }
};

// ---- The notice's fifteen values ----

TEST_F(SaveOrder, WritesTheNoticeAsTheWindowHoldsIt)
{
    // A posted procedure shows up as "APPENDECTOMY(44950)" in Procedures and as the RVS row with
    // no case type and no ICD in tbPxICDRVS.
    posted("44950", "APPENDECTOMY");
    const struct {
        const char *name;
        const char *status; // stored before opening, "" for none
        int button;
        bool operation;
        bool autoTime;
        const char *written;
        const char *message;
    } cases[] = {
        {"newOrderSaved", "", 0, false, false, "S", "Discharge order successfully saved! Please click 'Send Final Discharge Order to Billing' when ready."},
        {"newOrderSentWithOperation", "", 1, true, false, "F", ""},
        {"savedOrderSent", "S", 1, false, false, "F", ""},
        {"sentOrderSavedAgain", "F", 0, false, false, "S", ""},
        {"revokedOrderSavedForSendingAgain", "R", 0, true, false, "S", ""},
        {"orderTimeFromTheServer", "", 1, false, true, "F", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty tables, so the expected rows hold only what this case
        // writes.
        for (const char *table : {"STATION..TBNURSEDISCHARGENOTICE", "STATION..TBNURSEPROFFEES", "PATIENT_DATA..TBPATIENTDIAGNOSIS", "STATION..tbPxICDRVS"})
            db.connection().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        if (*c.status)
            stored(c.status);
        // With this flag on, OrderedDate is the server's 10:00:05 instead of the picker's 09:30.
        setting("IsAutoSavingOfDischargeOrderDateTime", c.autoTime);
        frmHBPS &order = openOrder();
        fill(order);
        // Index 0 is "Yes" (with operation) and index 1 is "No".
        order.optWithOperation[c.operation ? 0 : 1]->setValue(true);
        order.dtpOrder->setValue(QDateTime(QDate(2026, 1, 13), QTime(0, 0)));
        order.dtpOrderTime->setValue(QDateTime(QDate(2026, 1, 13), QTime(9, 30, 0)));
        // The bill-up-to date is taken as set, including the day after today, and is stored as
        // 12:00 AM on 01/14.
        order.dtpBill->setValue(QDateTime(QDate(2026, 1, 14), QTime(0, 0)));
        order.dtpOperation->setValue(QDateTime(QDate(2026, 1, 13), QTime(0, 0)));
        order.dtpOperTime->setValue(QDateTime(QDate(2026, 1, 13), QTime(6, 15, 0)));
        // Send asks its question before the validation dialog, so the "Yes" is queued first.
        if (c.button == 1)
            messages.answer(vbYes);
        accepted();
        test::click(order, QStringLiteral("Command1(%1)").arg(c.button));

        // Each successful path unloads the window.
        EXPECT_FALSE(order.isLoaded());
        // Only Save on an order with no stored notice shows the success message. A Send shows just
        // its question, and a Save over a stored notice shows nothing.
        EXPECT_EQ(messages.prompts().join(u'\n').toStdString(), std::string(c.button == 1 ? SendQuestionText : c.message));
        const QString ordered = c.autoTime ? QStringLiteral("01/13/2026 10:00:05 AM") : QStringLiteral("01/13/2026 09:30:00 AM");
        // A stored order without an operation date keeps none while "No" stays chosen.
        const QString operated = *c.status && !c.operation ? QStringLiteral("<null>") : QStringLiteral("01/13/2026 06:15:00 AM");
        EXPECT_EQ(notice(), (QStringLiteral("1001|%1|%2|01/14/2026 12:00:00 AM|%3|01/13/2026 10:00:05 AM|I|<null>|%4")
                                 .arg(QLatin1String(c.written), ordered, operated, QLatin1String(c.autoTime ? "true" : "false")))
                                .toStdString());
        // The coded rows' descriptions are joined with "; ". The fee text is the doctor's name,
        // spaces, then the amount as shown. PatientName is the main window's patient text,
        // trimmed.
        EXPECT_EQ(rows("SELECT FinalDiagnosis, Procedures, MedicalFees, Remarks, PatientName FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ?"),
                  QStringLiteral("DENGUE, O'NEIL'S WARD; HYPERTENSION|APPENDECTOMY(44950)|Villanueva, Ramon Cruz               1,500|"
                                 "'; DROP TABLE x; -- O'Brien|%1")
                      .arg(Trim(main.txtPatient->Text()))
                      .toStdString());
        // The fee as a number; the first written code is the primary one though grid row 1 is empty.
        EXPECT_EQ(rows("SELECT DoctorID, DoctorName, PF, ORDERNUMBER FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ?"),
                  "D0001|Villanueva, Ramon Cruz|1500|1");
        EXPECT_EQ(rows("SELECT DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ? ORDER BY ORDERNUMBER"),
                  "A91|1|Y\nI10|2|N");
        // Ordered by ICD, the procedure row with no ICD comes first. Then comes A91 tagged as case
        // type 2, then I10 with none.
        EXPECT_EQ(rows("SELECT CASETYPE, RVS, ICD FROM STATION..tbPxICDRVS WHERE IDNUM = ? ORDER BY ICD"),
                  "|44950|\n2||A91\n||I10");
    }
}

TEST_F(SaveOrder, AnOrderWithoutOperationDateKeepsNoneThroughSaveAndReopening)
{
    // An order saved with "No" and no operation date stored.
    stored("S");
    frmHBPS &order = openOrder();
    EXPECT_TRUE(order.optWithOperation[1]->Value());
    EXPECT_EQ(order.dtpOperation->Value().date(), Now.date()); // today, greyed, should "Yes" be chosen
    EXPECT_FALSE(order.dtpOperation->isEnabled());
    accepted();
    test::click(order, QStringLiteral("Command1(0)"));
    ASSERT_FALSE(order.isLoaded());
    // Saving while "No" stays chosen writes NULL, not the greyed picker's date.
    EXPECT_EQ(rows("SELECT OperationDate FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ?"), "<null>");

    frmHBPS &again = openOrder();
    EXPECT_TRUE(again.optWithOperation[1]->Value());
    EXPECT_EQ(again.dtpOperation->Value().date(), Now.date());
    // Choosing "Yes" writes the operation's own date.
    again.optWithOperation[0]->setValue(true);
    // With "Yes", the date and the time pickers are combined: 01/12 at 14:20 is stored as 02:20
    // PM.
    again.dtpOperation->setValue(QDateTime(QDate(2026, 1, 12), QTime(0, 0)));
    again.dtpOperTime->setValue(QDateTime(QDate(2026, 1, 12), QTime(14, 20)));
    accepted();
    test::click(again, QStringLiteral("Command1(0)"));
    ASSERT_FALSE(again.isLoaded());
    EXPECT_EQ(rows("SELECT FORMAT(OperationDate, 'MM/dd/yyyy hh:mm:ss tt') FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ?"),
              "01/12/2026 02:20:00 PM");
}

// ---- The messages on every path ----

TEST_F(SaveOrder, MessagesOnEveryPath)
{
    // answers are queued for message boxes in order. refusals are validation dialogs closed
    // without a user, before the one that accepts, if any.
    struct Case {
        const char *name;
        const char *status;
        std::function<void(frmHBPS &)> prepare;
        int button; // 0 Save, 1 Send, 3 Revoke
        std::vector<int> answers;
        int refusals; // validation dialogs left without a user
        bool accepts; // then one accepts the nurse
        QStringList prompts;
        bool written;
    };
    // The bad code goes on row 4, after the valid rows 2 and 3, so the check must reach every
    // coded row.
    const QString M3 = QStringLiteral("ZZ9 is an invalid ICD. Please double-check the code.");
    const QString M4 = QStringLiteral("Patient's final diagnosis must be entered before sending discharge order!");
    const QString M5 = QStringLiteral("The professional fee of the attending doctor must not be less than the corresponding PHIC prof. rate.");
    const QString M6 = QStringLiteral("Professional fees must be entered before sending discharge order!");
    // After a refused validation on Save, this asks whether to try again; "Yes" opens the
    // validation dialog once more.
    const QString M7 = QStringLiteral("You have entered invalid user information!\r\nAre you sure you want to save Discharge Order?");
    const QString M8 = QStringLiteral("Discharge order successfully saved! Please click 'Send Final Discharge Order to Billing' when ready.");
    const QString M9 = QString::fromUtf8(SendQuestionText);
    // After a refused validation on Send, "Yes" brings the send question back, and answering it
    // opens the dialog again.
    const QString M10 = QStringLiteral("You have entered invalid user information! Selected transaction(s) will not be saved! \r\n") + M9;
    const QString M11 = QStringLiteral("Are you sure you want to REVOKE the Discharge Order?");
    const QString M12 = QStringLiteral("You have entered invalid user information! \r\n") + M11;
    const QString M13 = QStringLiteral("Discharge order was successfully revoked!");
    const auto none = [](frmHBPS &) {};
    const auto badLaterCode = [](frmHBPS &o) { o.mshflxICD->setTextMatrix(4, 1, QStringLiteral("ZZ9")); };
    // With isClearFinalDiag on and both coded rows emptied, no diagnosis is left to send.
    const auto requireDiagnosis = [this](frmHBPS &o) {
        setting("isClearFinalDiag", true);
        o.mshflxICD->setTextMatrix(2, 1, QString());
        o.mshflxICD->setTextMatrix(3, 1, QString());
    };
    // Rows(3) leaves two fee rows. Row 1 keeps D0001 from fill with the given amount, and row 2 is
    // D0002 with the other one.
    const auto requireFees = [this](frmHBPS &o, const char *pf, const char *row1, const char *row2) {
        setting("RequireNurseMedicalFee", true);
        o.lblPF->setCaption(QLatin1String(pf));
        o.mshflxPF->setRows(3);
        o.mshflxPF->setTextMatrix(1, 2, QLatin1String(row1));
        o.mshflxPF->setTextMatrix(2, 0, QStringLiteral("D0002"));
        o.mshflxPF->setTextMatrix(2, 2, QLatin1String(row2));
    };
    // The diagnosis is required only on Send or on a Save of an order already sent. An attending
    // fee equal to the PHIC fee passes, while 11,999 under 12,000 is refused even though row 2
    // holds 20,000. With no PHIC fee, row 2's 500 alone meets the fee requirement.
    const std::vector<Case> cases = {
        {"saveNew", "", none, 0, {}, 0, true, {M8}, true},
        {"saveRefusedThenYesThenAccepted", "", none, 0, {vbYes}, 1, true, {M7, M8}, true},
        {"saveRefusedThenNo", "", none, 0, {vbNo}, 1, false, {M7}, false},
        {"saveProcessedOrder", "P", none, 0, {}, 0, false, {QStringLiteral("Sorry, transaction will not proceed. Discharge notice was already processed. Please contact the Billing department.")}, false},
        {"saveComputedBenefitsFirst", "F",
         [this](frmHBPS &) { orders().medActual(Admission, QStringLiteral("P001")); }, 0, {}, 0, false,
         {QStringLiteral("Sorry, transaction will not proceed. PhilHealth benefits of %PATIENT% was already computed. Please contact the Billing department.")},
         false},
        {"saveRefusesALaterBadCode", "", badLaterCode, 0, {}, 0, false, {M3}, false},
        {"sendRefusesALaterBadCode", "", badLaterCode, 1, {}, 0, false, {M3}, false},
        {"saveOfUnsentOrderNeedsNoDiagnosis", "", requireDiagnosis, 0, {}, 0, true, {M8}, true},
        {"sendNeedsADiagnosis", "", requireDiagnosis, 1, {}, 0, false, {M4}, false},
        {"sentOrderSavedNeedsADiagnosis", "F", requireDiagnosis, 0, {}, 0, false, {M4}, false},
        {"attendingFeeEqualToPHICPasses", "",
         [&](frmHBPS &o) { requireFees(o, "12,000", "12,000", ""); }, 1, {vbYes}, 0, true, {M9}, true},
        {"attendingFeeBelowPHIC", "", [&](frmHBPS &o) { requireFees(o, "12,000", "11,999", "20,000"); }, 1, {}, 0, false, {M5}, false},
        {"emptyPHICSkipsTheComparison", "", [&](frmHBPS &o) { requireFees(o, "", "", "500"); }, 1, {vbYes}, 0, true, {M9}, true},
        {"noFeeAtAll", "", [&](frmHBPS &o) { requireFees(o, "", "", ""); }, 1, {}, 0, false, {M6}, false},
        {"sendAnsweredNo", "", none, 1, {vbNo}, 0, false, {M9}, false},
        {"sendRefusedThenYesThenAccepted", "", none, 1, {vbYes, vbYes, vbYes}, 1, true, {M9, M10, M9}, true},
        {"sendRefusedThenNo", "", none, 1, {vbYes, vbNo}, 1, false, {M9, M10}, false},
        {"revokeAnsweredNo", "F", none, 3, {vbNo}, 0, false, {M11}, false},
        {"revokeRefusedThenNo", "F", none, 3, {vbYes, vbNo}, 1, false, {M11, M12}, false},
        {"revokeRefusedThenYesThenAccepted", "F", none, 3, {vbYes, vbYes, vbOK}, 1, true, {M11, M12, M13}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *table : {"STATION..TBNURSEDISCHARGENOTICE", "STATION..TBNURSEPROFFEES", "PATIENT_DATA..TBPATIENTDIAGNOSIS",
                                  "STATION..tbPxICDRVS", "MEDICARE..TBMEDACTUAL"})
            db.connection().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // setting() writes the database, so flags turned on by an earlier case would stay on
        // unless they are reset here.
        setting("isClearFinalDiag", false);
        setting("RequireNurseMedicalFee", false);
        if (*c.status)
            stored(c.status);
        frmHBPS &order = openOrder();
        fill(order);
        c.prepare(order);
        // The snapshot is taken after prepare, so a case's own database setup does not count as
        // the window writing.
        const std::string before = everything();
        for (int answer : c.answers)
            messages.answer(answer);
        for (int i = 0; i < c.refusals; ++i)
            refused();
        // A revoke that succeeds needs the dialog that also fills in the reason.
        if (c.accepts && c.button == 3)
            acceptedWithReason();
        else if (c.accepts)
            accepted();
        if (c.button == 3)
            test::click(order, QStringLiteral("cmdRevoke"));
        else
            test::click(order, QStringLiteral("Command1(%1)").arg(c.button));

        QStringList expected = c.prompts;
        // The benefits message names the patient in capitals, so the placeholder takes the
        // upper-cased patient text.
        expected.replaceInStrings(QStringLiteral("%PATIENT%"), main.txtPatient->Text().toUpper());
        EXPECT_EQ(messages.prompts().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        // Something is written exactly when the window unloads; each refusal leaves both the
        // tables and the window as they were.
        EXPECT_EQ(everything() != before, c.written);
        EXPECT_EQ(order.isLoaded(), !c.written);
        // Windows left open by a refusal are unloaded so the next case opens a fresh order.
        if (order.isLoaded())
            order.Unload();
        messages.clear();
    }
}

// ---- A failure in the middle of each action ----

TEST_F(SaveOrder, AFailureMidwayWritesNothingAndKeepsTheEntries)
{
    // With checklist entry allowed, Send also writes the checklist table, which is where the
    // second failure is placed.
    setting("IsAllowBillingCheckListEntry", true);
    const struct {
        const char *name;
        const char *status;
        const char *trigger;
        int button;
        std::vector<int> answers;
        const char *context;
    } cases[] = {
        {"saveFailsAtTheNotice", "", "CREATE TRIGGER STATION.trFail BEFORE INSERT ON TBNURSEDISCHARGENOTICE BEGIN SELECT RAISE(ABORT, 'the notice is locked'); END",
         0, {}, "Error While Saving Discharge Order  the notice is locked"},
        {"sendFailsAtTheChecklist", "S", "CREATE TRIGGER STATION.trFail BEFORE INSERT ON tbNurse_BillingCheckList BEGIN SELECT RAISE(ABORT, 'the checklist is locked'); END",
         1, {vbYes}, "Error While Sending Discharge Order  the checklist is locked"},
        {"revokeFailsAtBilling", "F", "CREATE TRIGGER BILLING.trFail BEFORE INSERT ON tbBillRevokedHBPS BEGIN SELECT RAISE(ABORT, 'billing is closed'); END",
         3, {vbYes}, "Error While Revoking Discharge Order  billing is closed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *table : {"STATION..TBNURSEDISCHARGENOTICE", "STATION..tbPxICDRVS"})
            db.connection().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        if (*c.status)
            stored(c.status);
        // What an earlier save left: it must survive the failed action.
        diagnoses().fee(Admission, QStringLiteral("D0002"), QStringLiteral("Lacson, Teresita Ramos"), QStringLiteral("700"), 1);
        diagnoses().diagnoses(Admission, {QStringLiteral("I21.9")});
        hospitaldb::BillingCheckListBuilder(db.connection()).done(Admission, 7);
        frmHBPS &order = openOrder();
        fill(order);
        // The click also adds its item's text to the remarks, as the remarks check below expects.
        test::clickCell(*order.mshFlexCheckList, 1, 2);
        const std::string before = everything();
        // The trigger is created after the snapshot and just before the click, so only the action
        // under test meets it.
        db.connection().execute(QLatin1String(c.trigger));
        for (int answer : c.answers)
            messages.answer(answer);
        if (c.button == 3)
            acceptedWithReason();
        else
            accepted();
        test::click(order, c.button == 3 ? QStringLiteral("cmdRevoke") : QStringLiteral("Command1(%1)").arg(c.button));

        // Even the earlier fee, diagnosis and checklist rows are unchanged, so the part already
        // done before the failure was undone as well.
        EXPECT_EQ(everything(), before);
        ASSERT_TRUE(order.isLoaded());
        EXPECT_EQ(messages.last().prompt.toStdString(), c.context);
        EXPECT_EQ(order.mshflxPF->TextMatrix(1, 2), QStringLiteral("1,500"));
        EXPECT_EQ(order.mshflxICD->TextMatrix(2, 1), QStringLiteral("A91"));
        EXPECT_EQ(order.mshFlexCheckList->TextMatrix(1, 4), QStringLiteral("1"));
        EXPECT_EQ(order.txtRemarks->Text(), QStringLiteral("'; DROP TABLE x; -- O'Brien UNUSED MEDICINES NOT YET RETURNED"));
        order.Unload();
        // Only one of the two triggers exists in each case; IF EXISTS lets both drops run every
        // time.
        db.connection().execute(QStringLiteral("DROP TRIGGER IF EXISTS STATION.trFail"));
        db.connection().execute(QStringLiteral("DROP TRIGGER IF EXISTS BILLING.trFail"));
        // These tables are not emptied at the start of a case, so the earlier rows are removed
        // here before the next case inserts its own.
        for (const char *table : {"STATION..TBNURSEPROFFEES", "PATIENT_DATA..TBPATIENTDIAGNOSIS", "STATION..tbNurse_BillingCheckList"})
            db.connection().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        messages.clear();
    }
}

// The texts the save makes of the grids' rows (the final diagnosis of the coded rows, the procedures, the
// fees) are held to the order's columns: one longer is refused with a plain message before anything is
// written, and the window keeps every entry.
// Rows 1 to count of a grid, each row's cells from column 0 on.
void fillRows(controls::FlexGrid &grid, int count, const std::function<QStringList(int row)> &cells)
{
    // Rows(count + 1) keeps row 0 as the header and drops any rows beyond count.
    grid.setRows(count + 1);
    for (int row = 1; row <= count; ++row) {
        const QStringList texts = cells(row);
        for (int col = 0; col < texts.size(); ++col)
            grid.setTextMatrix(row, col, texts[col]);
    }
}

TEST_F(SaveOrder, ATextMadeOfTheRowsIsHeldToItsColumn)
{
    // Ten valid codes, so no invalid-ICD message comes before the length check.
    const char *codes[] = {"A91", "I10", "I21.9", "I48", "I50.0", "J15.9", "J18.9", "J45.9", "K80.2", "N39.0"};
    const struct {
        const char *name;
        std::function<void(frmHBPS &)> fill;
        const char *message;
    } cases[] = {
        {"finalDiagnosis",
         [&codes](frmHBPS &order) {
             // Ten descriptions of 400 characters, joined by nine "; " separators: 4000 + 18 =
             // 4018, which is 18 over.
             fillRows(*order.mshflxICD, 10, [&codes](int row) {
                 return QStringList{QString(), QLatin1String(codes[row - 1]), QString(), QString(400, u'D')};
             });
         },
         "The final diagnosis made of the coded diagnoses would have 4018 characters; at most 4000 can be saved. Take out a diagnosis "
         "row, then save again."},
        {"procedures",
         [](frmHBPS &order) {
             // Five entries of 400 characters plus "(4756n)" are 407 each; with four two-character
             // separators, 2035 + 8 = 2043.
             fillRows(*order.flxRVS, 5, [](int row) { return QStringList{QStringLiteral("4756%1").arg(row), QString(400, u'P')}; });
         },
         "The procedures made of the operation procedures would have 2043 characters; at most 2000 can be saved. Take out a "
         "procedure, then save again."},
        {"fees",
         [](frmHBPS &order) {
             // Twelve entries of a 150-character name, fifteen spaces and "1,500" are 170 each;
             // with eleven two-character separators, 2040 + 22 = 2062.
             fillRows(*order.mshflxPF, 12, [](int row) {
                 return QStringList{QStringLiteral("D%1").arg(row, 4, 10, QLatin1Char('0')), QString(150, u'N'), QStringLiteral("1,500")};
             });
         },
         "The professional fees made of the doctors' fees would have 2062 characters; at most 2000 can be saved. Take out a "
         "doctor's fee, then save again."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frmHBPS &order = openOrder();
        c.fill(order);
        const std::string before = everything();
        // The dialog is queued, but the length check refuses the save, so the snapshot comparison
        // shows nothing was written.
        accepted();
        test::click(order, QStringLiteral("Command1(0)"));
        EXPECT_EQ(messages.last().prompt.toStdString(), c.message);
        EXPECT_EQ(everything(), before);
        ASSERT_TRUE(order.isLoaded());
        order.Unload();
        messages.clear();
    }
}

// ---- Send with the checklist, and Revoke ----

TEST_F(SaveOrder, SendStoresTheDoneItemsAndRevokeWithdrawsTheOrder)
{
    setting("IsAllowBillingCheckListEntry", true);
    // Item 8 was stored as done by user 9001 before the order opens.
    hospitaldb::BillingCheckListBuilder(db.connection()).done(Admission, 8, QStringLiteral("9001"));
    frmHBPS &order = openOrder();
    fill(order);
    controls::FlexGrid &list = *order.mshFlexCheckList;
    test::clickCell(list, 1, 2);                       // item 1 pending
    test::clickCell(list, 2, 2);                       // item 2 pending, then done
    test::clickCell(list, 2, 2);
    // Written straight into the state column, bypassing the clicks.
    list.setTextMatrix(3, 4, QStringLiteral("3"));     // a state shown as done
    messages.answer(vbYes);
    accepted();
    test::click(order, QStringLiteral("Command1(1)"));
    ASSERT_FALSE(order.isLoaded());
    // Item 8 was loaded as done; item 1 is pending and item 3's state is not a done one: neither is stored.
    EXPECT_EQ(rows("SELECT ItemNo, UserID FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ? ORDER BY ItemNo"),
              "2|1001\n8|1001");

    // The sent order is revoked with its reason: fees and coded rows go, the checklist stays.
    setting("IsAllowEntryOfReasonForCancellation", true);
    frmHBPS &again = openOrder();
    ASSERT_TRUE(again.cmdRevoke->isEnabled());
    messages.answer(vbYes);
    // The "Yes" answers the revoke question and the OK acknowledges the success message.
    messages.answer(vbOK);
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this](forms::Form &dialog) {
        test::typeInto(dialog, QStringLiteral("txtRemarks"), QStringLiteral("Wrong bill-up date; O'Hara")); // the dialog drops the apostrophe
        signInAs(dialog, QStringLiteral("1001"));
    });
    test::click(again, QStringLiteral("cmdRevoke"));
    EXPECT_FALSE(again.isLoaded());
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Discharge order was successfully revoked!"));
    EXPECT_EQ(rows("SELECT RecordStatus FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ?"), "R");
    // The revoke date is the fixed server time.
    EXPECT_EQ(rows("SELECT RevokedBy, Reason, FORMAT(RevokedDate, 'MM/dd/yyyy hh:mm:ss tt') FROM BILLING..tbBillRevokedHBPS WHERE IDNum = ?"),
              "1001|Wrong bill-up date; OHara|01/13/2026 10:00:05 AM");
    for (const char *table : {"STATION..TBNURSEPROFFEES WHERE IDNUM = ?", "PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ?",
                              "STATION..tbPxICDRVS WHERE IDNUM = ?"})
        EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)).toUtf8().constData()).empty()) << table;
    // Revoke leaves the checklist items stored by the Send in place.
    EXPECT_EQ(rows("SELECT ItemNo FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ? ORDER BY ItemNo"), "2\n8");
}

// ---- Another terminal meanwhile ----

// Between the window's reading of the order and its write, another terminal (a nurse, the final-diagnosis
// editor, or Billing) changes the order, its coded diagnosis or its PhilHealth benefits: nothing is
// written, no success is shown, the nurse is told what changed, and the window shows the order as stored.
// Saved again, the order is written over what is stored now, or refused as billing's.
TEST_F(SaveOrder, AnOrderChangedAtAnotherTerminalMeanwhileIsNotWritten)
{
    // Each change to the notice also sets Remarks, so the reread window's remarks show whether the
    // notice was read anew.
    const char *const notice = "UPDATE STATION..TBNURSEDISCHARGENOTICE SET Remarks = 'CHANGED ELSEWHERE', %1 WHERE IDNum = ?";
    const char *const M1 = "Sorry, transaction will not proceed. PhilHealth benefits of %P was already computed. Please contact the Billing department.";
    const char *const M2 = "Sorry, transaction will not proceed. Discharge notice was already processed. Please contact the Billing department.";
    const struct {
        const char *name;
        const char *status;    // at opening
        int button;            // 0 Save, 1 Send, 3 Revoke
        QString meanwhile;     // the other terminal's change
        const char *told;      // what the nurse is told changed (%P the patient)
        const char *remarks, *firstCode; // the order as read anew
        bool sendEnabled, revokeEnabled;
        const char *again; // a second Save: "" writes, else its refusal; nullptr: not tried
    } cases[] = {
        {"saveOverAnotherNursesSend", "S", 0, QString::fromLatin1(notice).arg("RecordStatus = 'F', UserID = '1002'"),
         "The discharge order of %P was changed at another terminal meanwhile; it is now sent to Billing.", "CHANGED ELSEWHERE", "", false, true, ""},
        {"saveOverAnotherNursesSave", "S", 0, QString::fromLatin1(notice).arg("UserID = '1002', NoticeDate = '2026-01-13 09:59:00'"),
         "The discharge order of %P was changed at another terminal meanwhile; it is now saved, not sent to Billing.", "CHANGED ELSEWHERE", "",
         true, false, ""},
        {"saveOverBillingsProcessing", "F", 0, QString::fromLatin1(notice).arg("RecordStatus = 'P', ProcessedBy = 'B001'"),
         "The discharge order of %P was changed at another terminal meanwhile; it is now processed by Billing.", "CHANGED ELSEWHERE", "", false,
         false, M2},
        {"sendOverBillingsProcessing", "S", 1, QString::fromLatin1(notice).arg("RecordStatus = 'P', ProcessedBy = 'B001'"),
         "The discharge order of %P was changed at another terminal meanwhile; it is now processed by Billing.", "CHANGED ELSEWHERE", "", false,
         false, nullptr},
        {"revokeOverBillingsProcessing", "F", 3, QString::fromLatin1(notice).arg("RecordStatus = 'P', ProcessedBy = 'B001'"),
         "The discharge order of %P was changed at another terminal meanwhile; it is now processed by Billing.", "CHANGED ELSEWHERE", "", false,
         false, nullptr},
        {"saveOverTheEditorsCoding", "S", 0,
         QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) VALUES (?, 'A91', 1, 'Y')"),
         "The final diagnosis of %P was changed at another terminal meanwhile.", "", "A91", true, false, ""},
        {"sendOverTheEditorsTag", "S", 1, QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD) VALUES (?, '1', '', 'J18.9')"),
         "The final diagnosis of %P was changed at another terminal meanwhile.", "", "", true, false, nullptr},
        {"revokeOverTheEditorsCoding", "F", 3,
         QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) VALUES (?, 'A91', 1, 'Y')"),
         "The final diagnosis of %P was changed at another terminal meanwhile.", "", "A91", false, true, nullptr},
        {"saveOverBenefitsComputed", "F", 0, QStringLiteral("INSERT INTO MEDICARE..TBMEDACTUAL (IDNUM, PackageID) VALUES (?, 'P001')"),
         "The PhilHealth benefits of %P were computed at another terminal meanwhile.", "", "", false, true, M1},
    };
    // A second connection stands in for the other terminal. Its write runs inside the validation
    // dialog, after the window has read the order and before it writes.
    auto other = db.openAnother();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *table : {"STATION..TBNURSEDISCHARGENOTICE", "STATION..TBNURSEPROFFEES", "PATIENT_DATA..TBPATIENTDIAGNOSIS",
                                  "STATION..tbPxICDRVS", "MEDICARE..TBMEDACTUAL", "BILLING..tbBillRevokedHBPS"})
            db.connection().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // Every case starts from a stored notice, plus a 700 fee that the reread window is
        // expected to show instead of fill's 1,500.
        stored(c.status);
        diagnoses().fee(Admission, QStringLiteral("D0002"), QStringLiteral("Lacson, Teresita Ramos"), QStringLiteral("700"), 1);
        frmHBPS &order = openOrder();
        const QString patient = Trim(main.txtPatient->Text());
        fill(order);
        std::string afterTheirs;
        // Send and Revoke ask their question first. The OK that follows is for the message telling
        // what changed.
        if (c.button != 0)
            messages.answer(vbYes);
        messages.answer(vbOK);
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](forms::Form &dialog) {
            other->execute(c.meanwhile, {Admission});
            // The snapshot includes the other terminal's change, so the comparison below shows
            // only whether the window itself wrote.
            afterTheirs = everything();
            if (c.button == 3)
                test::typeInto(dialog, QStringLiteral("txtRemarks"), QStringLiteral("Wrong bill-up date"));
            signInAs(dialog, QStringLiteral("1001"));
        });
        test::click(order, c.button == 3 ? QStringLiteral("cmdRevoke") : QStringLiteral("Command1(%1)").arg(c.button));

        EXPECT_EQ(everything(), afterTheirs) << "nothing written";
        // The message is what changed, then "Nothing was saved", "sent" or "revoked" according to
        // the button, then the note that the window was reread.
        const QString told = QString::fromLatin1(c.told).replace(QStringLiteral("%P"), patient) + QStringLiteral(" Nothing was ") +
                             QLatin1String(c.button == 0 ? "saved" : c.button == 1 ? "sent" : "revoked") +
                             QStringLiteral(": the window now shows the order as it is stored.");
        QStringList prompts;
        if (c.button == 1)
            prompts << QString::fromUtf8(SendQuestionText);
        if (c.button == 3)
            prompts << QStringLiteral("Are you sure you want to REVOKE the Discharge Order?");
        EXPECT_EQ(messages.prompts(), prompts << told);
        ASSERT_TRUE(order.isLoaded());
        EXPECT_EQ(order.txtRemarks->Text(), QLatin1String(c.remarks)) << "read anew";
        EXPECT_EQ(order.mshflxICD->TextMatrix(1, 1), QLatin1String(c.firstCode));
        EXPECT_EQ(order.mshflxPF->TextMatrix(1, 2), QStringLiteral("700"));
        // The buttons follow the status as now stored: sent enables only Revoke, saved enables
        // only Send, and processed enables neither.
        EXPECT_EQ(order.Command1[1]->isEnabled(), c.sendEnabled);
        EXPECT_EQ(order.cmdRevoke->isEnabled(), c.revokeEnabled);
        messages.clear();

        if (c.again) {
            // The entries are filled again, since the reread replaced them. The validation dialog
            // is queued only when this Save is expected to go through.
            fill(order);
            if (!*c.again)
                accepted();
            test::click(order, QStringLiteral("Command1(0)"));
            if (*c.again) {
                // A refused second Save shows only its refusal, before any validation, and writes
                // nothing.
                EXPECT_EQ(messages.prompts(), QStringList{QString::fromLatin1(c.again).replace(QStringLiteral("%P"), patient.toUpper())});
                EXPECT_EQ(everything(), afterTheirs);
            } else {
                EXPECT_FALSE(order.isLoaded()) << "saved again";
                // Saving again writes over the stored notice: even one another nurse sent goes
                // back to S with this window's remarks.
                EXPECT_EQ(rows("SELECT RecordStatus, Remarks FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ?"),
                          "S|'; DROP TABLE x; -- O'Brien");
            }
        }
        if (order.isLoaded())
            order.Unload();
        messages.clear();
    }
}

// ---- Dates, the operation and the keys ----

TEST_F(SaveOrder, DateLimitsOperationChoiceAndKeys)
{
    frmHBPS &order = openOrder();
    // The admission date is the earliest date the pickers allow. It must be before the server's
    // day for the two limits to be told apart.
    const QDate admitted = objChartFinder->Admission().AdmissionDate().date();
    ASSERT_LT(admitted, Now.date());

    // "Yes" enables the operation's pickers and text box with one base colour; "No" disables them
    // and shows another.
    order.optWithOperation[0]->setValue(true);
    EXPECT_TRUE(order.dtpOperation->isEnabled());
    EXPECT_TRUE(order.dtpOperTime->isEnabled());
    EXPECT_TRUE(order.txtOperation->isEnabled());
    EXPECT_EQ(order.txtOperation->palette().color(QPalette::Base), forms::vbColor(0xFFFFFF));
    EXPECT_EQ(order.dtpOperation->MinDate(), admitted);
    EXPECT_EQ(order.dtpOperation->MaxDate(), Now.date());
    order.optWithOperation[1]->setValue(true);
    EXPECT_FALSE(order.dtpOperation->isEnabled());
    EXPECT_FALSE(order.txtOperation->isEnabled());
    EXPECT_EQ(order.txtOperation->palette().color(QPalette::Base), forms::vbColor(0xE0E0E0));

    // A changed picker takes the limits: no day before the admission, none after the server's day but
    // for the bill-up-to date.
    const struct {
        controls::DTPicker *picker;
        void (frmHBPS::*change)();
        bool capped;
    } pickers[] = {{order.dtpOrder, &frmHBPS::dtpOrder_Change, true},
                   {order.dtpOperation, &frmHBPS::dtpOperation_Change, true},
                   {order.dtpBill, &frmHBPS::dtpBill_Change, false}};
    for (const auto &p : pickers) {
        SCOPED_TRACE(p.picker->objectName().toStdString());
        (order.*p.change)();
        EXPECT_EQ(p.picker->MinDate(), admitted);
        // Three days before admission is raised to the admission day. Five days after Now is
        // lowered to Now's day, except for the bill-up-to picker, which has no upper cap.
        p.picker->setValue(QDateTime(admitted.addDays(-3), QTime(0, 0)));
        EXPECT_EQ(p.picker->Value().date(), admitted);
        p.picker->setValue(QDateTime(Now.date().addDays(5), QTime(0, 0)));
        EXPECT_EQ(p.picker->Value().date(), p.capped ? Now.date() : Now.date().addDays(5));
    }

    // No apostrophe anywhere; capitals in the free-text boxes.
    for (const char *box : {"txtRemarks", "txtMedDiagnosis"}) {
        SCOPED_TRACE(box);
        // Typed key by key, the apostrophe is dropped and the letters become capitals, leaving
        // "OBRIEN 2".
        test::typeInto(order, QLatin1String(box), QStringLiteral("o'brien 2"));
    }
    EXPECT_EQ(order.txtRemarks->Text(), QStringLiteral("OBRIEN 2"));
    EXPECT_EQ(order.txtMedDiagnosis->Text(), QStringLiteral("OBRIEN 2"));
}

} // namespace
} // namespace caretide
