// The chart's discharge: the window's set-up by the opener's right, the checks in their order, the
// signer, the discharge in one transaction with the billing-date stamp, and the road back to the list.
#include "DischargeMenuFixture.h"

namespace caretide {
namespace {

using forms::Form;
using test::DischargeMenuTest;

const QString NoOrder = QStringLiteral(
    "You are not allowed to discharge this patient. Please process/send first the Discharge Order to Billing Dept.");
const QString NotProcessed = QStringLiteral("You are not allowed to discharge this patient. Wait for the Billing to print the Discharge Order.");
const QString BadDate = QStringLiteral("You have entered an invalid Discharge Date.");
const QString Pending = QStringLiteral("Patient Has Pending Request(s)! Can't Discharge this Patient...");
const QString NoResult = QStringLiteral("Please choose the Result of the discharge.");
const QString NoDisposition = QStringLiteral("Please choose the Disposition of the discharge.");
const QString Retry = QStringLiteral("Do you really want to discharge the patient?\r\nSelected charge(s) will not be saved! ");
const QString Warning = QStringLiteral("The Patient is about to be discharged. Do you want to proceed?");
const QString Discharged = QStringLiteral("Patient Successfully Discharged!");

// One row of the check table: the chart's state before the click, the window's two choices, and
// the single prompt the click must produce.
struct CheckCase {
    const char *name;
    const char *order; // the discharge order's status; nullptr: none
    bool pending;
    bool result, disposition;
    QString expected; // the one message; the retry question when every check passes
};
// Gives gtest the case's name to print, so a failing case is reported as, for example,
// "pendingRequest" and not as a dump of the struct.
void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.name; }

class DischargeChecks : public DischargeMenuTest, public ::testing::WithParamInterface<CheckCase> {};

// Each case puts one fault on the chart and proves that the click refuses with exactly one
// message, writes nothing and never goes back to the list.
TEST_P(DischargeChecks, RefuseInTheirOrderBeforeAnyoneSigns)
{
    const CheckCase &c = GetParam();
    // A null order leaves the admission with no discharge order at all.
    if (c.order)
        dischargeOrder(QLatin1String(c.order));
    if (c.pending)
        pendingRequest();
    messages.answer(vbNo); // the signer, reached only when every check passes, cancels; then No
    bool signerAsked = false;
    // Only the "processed" case reaches the signer. Unloading the form unsigned counts as
    // cancelling, which brings the Retry question that the queued No answers.
    drivers.on(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
        signerAsked = true;
        f.Unload();
    });
    withWindow([&](frmDischargeMenu &w) {
        // Setting the values directly, not by clicking, lets a case leave the result or the
        // disposition unchosen.
        w.optResults[1]->setValue(c.result);
        w.optDisposition[0]->setValue(c.disposition);
        test::click(w, QStringLiteral("cmdOptions(0)"));
        EXPECT_TRUE(w.isLoaded()) << "every refusal keeps the window";
    });
    // One prompt only: the first failing check ends the click, so no later check adds a message.
    EXPECT_EQ(messages.prompts(), QStringList{c.expected});
    EXPECT_EQ(signerAsked, c.expected == Retry);
    // No DischargeDate and a disabled Timer1 together show that nothing was written and the
    // patient list was not brought back.
    EXPECT_TRUE(admission().value(QStringLiteral("DischargeDate")).isNull());
    EXPECT_FALSE(main.Timer1->Enabled());
}

// The cases fix the precedence. A missing order beats a pending request. Any status other than
// upper-case "P", including "p", gives NotProcessed. Pending requests are checked before the
// result, and the result before the disposition.
INSTANTIATE_TEST_SUITE_P(
    Cases, DischargeChecks,
    ::testing::Values(CheckCase{"noOrder", nullptr, false, true, true, NoOrder},
                      CheckCase{"noOrderWithPendingRequest", nullptr, true, true, true, NoOrder},
                      CheckCase{"saved", "S", false, true, true, NotProcessed},
                      CheckCase{"sent", "F", false, true, true, NotProcessed},
                      CheckCase{"returned", "R", false, true, true, NotProcessed},
                      CheckCase{"forwarded", "Y", false, true, true, NotProcessed},
                      CheckCase{"lowerCaseP", "p", false, true, true, NotProcessed},
                      CheckCase{"pendingRequest", "P", true, true, true, Pending},
                      CheckCase{"noResult", "P", false, false, true, NoResult},
                      CheckCase{"noDisposition", "P", false, true, false, NoDisposition},
                      CheckCase{"processed", "P", false, true, true, Retry}),
    [](const auto &info) { return std::string(info.param.name); });

// The picker is bounded by the admission time and the server clock, and it opens on the clock. The
// cases show that Check_Dcr compares whole seconds: Admitted+999 ms and Now+999 ms pass, while
// Admitted−1 s and Now+1 s fail.
TEST_F(DischargeMenuTest, TheDischargeDateLiesBetweenTheAdmissionAndTheServerClockBothEndsIncluded)
{
    withWindow([&](frmDischargeMenu &w) {
        EXPECT_EQ(w.dtpDCR[0]->minimumDateTime(), Admitted);
        EXPECT_EQ(w.dtpDCR[0]->maximumDateTime(), Now);
        EXPECT_EQ(w.dtpDCR[0]->Value(), Now);
        const struct {
            QDateTime date;
            bool valid;
        } cases[] = {{Admitted.addSecs(-1), false}, {Admitted, true}, {Admitted.addMSecs(999), true},
                     {Now, true}, {Now.addMSecs(999), true}, {Now.addSecs(1), false}};
        for (const auto &c : cases) {
            // Names the date in any failure, since every case runs the same EXPECT.
            SCOPED_TRACE(c.date.toString(Qt::ISODateWithMs).toStdString());
            EXPECT_EQ(w.Check_Dcr(c.date), c.valid);
        }
    });
}

// The codes are the option index plus one. Disposition 3 forces result code "4". Disposition 5
// gives "6" and clears that forced result. A result chosen by hand, index 1 giving "2", survives a
// later disposition.
TEST_F(DischargeMenuTest, AutopsiedChoosesDiedAndAnotherDispositionClearsIt)
{
    withWindow([&](frmDischargeMenu &w) {
        test::click(w, QStringLiteral("optDisposition(3)"));
        EXPECT_EQ(w.resultCode(), QStringLiteral("4"));
        test::click(w, QStringLiteral("optDisposition(5)"));
        EXPECT_EQ(w.resultCode(), QString());
        EXPECT_EQ(w.dispositionCode(), QStringLiteral("6"));
        // Another result than "Died" stays.
        test::click(w, QStringLiteral("optResults(1)"));
        test::click(w, QStringLiteral("optDisposition(0)"));
        EXPECT_EQ(w.resultCode(), QStringLiteral("2"));
    });
}

// One opener's rights string with the tab state, shown tab and caption it must yield.
struct RightsCase {
    const char *name;
    const char *rights;
    bool dischargeTab;
    int shownTab;
    const char *caption;
};
void PrintTo(const RightsCase &c, std::ostream *os) { *os << c.name; }

class TabsByRight : public DischargeMenuTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(TabsByRight, OnlyTheDischargeTabDependsOnTheOpenersRight)
{
    const RightsCase &c = GetParam();
    // User 1001 opens the window, so its rights string alone drives the set-up.
    services().userRights(QStringLiteral("1001"), QLatin1String(c.rights));
    withWindow([&](frmDischargeMenu &w) {
        // Per the cases, "|4" in the rights enables tab 0 and shows it first. Without it, tab 0 is
        // disabled, tab 1 is shown and the caption drops the discharge part.
        EXPECT_EQ(w.SSTab1->TabEnabled(0), c.dischargeTab);
        EXPECT_TRUE(w.SSTab1->TabEnabled(1));
        EXPECT_EQ(w.SSTab1->Tab(), c.shownTab);
        EXPECT_EQ(w.Caption(), QLatin1String(c.caption));
        // The admission's room, station, date and time fill in the same way whatever the rights.
        EXPECT_EQ(w.txtOldRoom->Text(), QStringLiteral("201"));
        EXPECT_EQ(w.txtOldStation->Text(), QStringLiteral("Medical Ward - 2nd Floor"));
        EXPECT_EQ(w.txtADMDate->Text(), QStringLiteral("01/07/2026"));
        EXPECT_EQ(w.txtADMTime->Text(), QStringLiteral("02:30:00 PM"));
    });
}

INSTANTIATE_TEST_SUITE_P(Rights, TabsByRight,
                         ::testing::Values(RightsCase{"both", "|4|5", true, 0, "Discharge Patient / Room Transfer"},
                                           RightsCase{"dischargeOnly", "|4", true, 0, "Discharge Patient / Room Transfer"},
                                           RightsCase{"transferOnly", "|5", false, 1, "Room Transfer"},
                                           RightsCase{"neither", "|1", false, 1, "Room Transfer"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The parameter is the hospital's client name, which decides whether the discharge also stamps
// BillingDate.
class DischargeWrites : public DischargeMenuTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(DischargeWrites, RecordTheDischargeAndStampTheBillingDateForOneClient)
{
    const QString client = QLatin1String(GetParam());
    // The client name is changed in the table and then reloaded with Load_HospitalInfo. The window
    // reads the loaded value, so skipping the reload would keep the old client.
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET Clientname = ?"), {client});
    Load_HospitalInfo();
    dischargeOrder(QStringLiteral("P"));
    // One unsent order on the chart, which must be gone after the discharge resets the chart.
    orders({QStringLiteral("LB")}); // an order not sent yet
    // Two sign-ins are queued. The first yields no signer, which brings the Retry question; it is
    // answered Yes, and the second sign-in, as 2001, succeeds.
    validation(QString());
    validation(QStringLiteral("2001"));
    messages.answer(vbYes); // sign again
    messages.answer(vbYes); // the WARNING
    messageAnswers(false);  // the unsent orders stay unsent
    withWindow([&](frmDischargeMenu &w) {
        // Seconds are set so the stored DischargeDate can be compared exactly.
        w.dtpDCR[0]->setValue(QDateTime(QDate(2026, 1, 10), QTime(8, 15, 30)));
        test::click(w, QStringLiteral("optResults(1)"));
        test::click(w, QStringLiteral("optDisposition(0)"));
        test::click(w, QStringLiteral("cmdOptions(0)"));
        EXPECT_FALSE(w.isLoaded());
    });
    // The order of the prompts is part of the flow: the retry after the empty sign-in, then the
    // warning, then success.
    EXPECT_EQ(messages.prompts(), (QStringList{Retry, Warning, Discharged}));
    EXPECT_EQ(messages.shown()[1].title, QStringLiteral("WARNING"));
    const db::Recordset rs = admission();
    EXPECT_EQ(rs.value(QStringLiteral("DischargeDate")).toDateTime(), QDateTime(QDate(2026, 1, 10), QTime(8, 15, 30)));
    // optResults(1) and optDisposition(0) store "2" and "1", the same index-plus-one mapping.
    EXPECT_EQ(rs.value(QStringLiteral("ResultID")).toString(), QStringLiteral("2"));
    EXPECT_EQ(rs.value(QStringLiteral("DispositionID")).toString(), QStringLiteral("1"));
    // DischargedBy is the signer, 2001, not the opener, 1001.
    EXPECT_EQ(rs.value(QStringLiteral("DischargedBy")).toString(), QStringLiteral("2001")); // the signer
    // Only client "YK" stamps BillingDate, and it uses the server clock (Now), not the chosen
    // discharge date. "BVN" leaves it null.
    if (client == QLatin1String("YK"))
        EXPECT_EQ(rs.value(QStringLiteral("BillingDate")).toDateTime(), Now);
    else
        EXPECT_TRUE(rs.value(QStringLiteral("BillingDate")).isNull());
    // Back to the list: the orders went with the chart's reset.
    EXPECT_TRUE(main.Timer1->Enabled());
    // Timer1 running and tab 0 shown mean the chart was left for the list. The queued "No" about
    // the orders did not keep them.
    EXPECT_FALSE(main.hasUnsentOrders());
    EXPECT_EQ(main.tabSSTab1->Tab(), 0);
}

INSTANTIATE_TEST_SUITE_P(Clients, DischargeWrites, ::testing::Values("YK", "BVN"));

// The orders offered after the discharge fail to go: the patient is discharged, but the chart stays
// open with the orders, as the error message says, instead of going back to the list without them.
TEST_F(DischargeMenuTest, AFailedSendOfTheOrdersAfterTheDischargeKeepsThemOnTheChart)
{
    dischargeOrder(QStringLiteral("P"));
    // The fixture makes the send of the orders fail. The expected error text below says nothing
    // was sent and the requests stay.
    refusedOrders();
    validation(QStringLiteral("2001")); // signs the discharge
    messages.answer(vbYes);             // the WARNING
    sendsTheOrders();
    withWindow([&](frmDischargeMenu &w) {
        test::click(w, QStringLiteral("optResults(1)"));
        test::click(w, QStringLiteral("optDisposition(0)"));
        test::click(w, QStringLiteral("cmdOptions(0)"));
        EXPECT_FALSE(w.isLoaded());
    });
    // Success is shown before the send error, because the discharge is committed before the orders
    // are offered.
    EXPECT_EQ(messages.prompts(), (QStringList{Warning, Discharged,
                                               QStringLiteral("Error While Saving Request  the log book is closed\r\n"
                                                              "Nothing was sent; the requests stay in the list.")}));
    EXPECT_FALSE(admission().value(QStringLiteral("DischargeDate")).isNull());
    EXPECT_TRUE(main.hasUnsentOrders());
    // The refused order is still in the grid, at row 2, column 1, as "XR".
    EXPECT_EQ(main.mshflexOrders->TextMatrix(2, 1), QStringLiteral("XR"));
    EXPECT_FALSE(main.Timer1->Enabled()) << "the list is not shown over the orders";
    EXPECT_EQ(main.txtId->Text(), QStringLiteral("260002"));
}

// Two failures in turn. Each must leave both dates null and keep the window open for another try.
TEST_F(DischargeMenuTest, NothingIsWrittenWhenTheDischargeFailsOrIsRefused)
{
    dischargeOrder(QStringLiteral("P"));
    // Client "YK" is needed so that the discharge also updates BillingDate, which the trigger
    // below can then abort.
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET Clientname = 'YK'"));
    Load_HospitalInfo();
    const auto discharge = [&] {
        withWindow([&](frmDischargeMenu &w) {
            test::click(w, QStringLiteral("optResults(0)"));
            test::click(w, QStringLiteral("optDisposition(0)"));
            test::click(w, QStringLiteral("cmdOptions(0)"));
            EXPECT_TRUE(w.isLoaded()) << "the window stays for another try";
        });
    };
    const auto nothingWritten = [&] {
        const db::Recordset rs = admission();
        EXPECT_TRUE(rs.value(QStringLiteral("DischargeDate")).isNull());
        EXPECT_TRUE(rs.value(QStringLiteral("BillingDate")).isNull());
        EXPECT_FALSE(main.Timer1->Enabled());
    };

    {
        SCOPED_TRACE("the billing-date stamp fails after the discharge was recorded");
        // The trigger aborts only the BillingDate update, which comes after DischargeDate is set.
        // A null DischargeDate afterwards therefore shows that both writes share one transaction
        // that was rolled back.
        db.connection().execute(QStringLiteral("CREATE TRIGGER PATIENT_DATA.stampFails BEFORE UPDATE OF BillingDate ON tbPatient "
                                               "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END"));
        validation(QStringLiteral("1001"));
        messages.answer(vbYes);
        discharge();
        // Two messages: the warning, answered Yes, and then the error carrying the database's
        // text.
        ASSERT_EQ(messages.shown().size(), 2u);
        EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("Error While Discharging Patient  ")));
        EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("The disk is full")));
        nothingWritten();
        // Dropped here so the second block runs without the trigger.
        db.connection().execute(QStringLiteral("DROP TRIGGER PATIENT_DATA.stampFails"));
    }
    {
        SCOPED_TRACE("the signer lacks the right to discharge");
        // The first block's messages are cleared so the prompt list holds only this attempt.
        messages.clear();
        // The signer's rights lack "|4". The right is checked on whoever signs, and this check
        // comes before the warning, so that is the only prompt.
        services().userRights(QStringLiteral("2001"), QStringLiteral("|1|5"));
        validation(QStringLiteral("2001"));
        discharge();
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Sorry, you don't have access right to Discharge Patient!")});
        nothingWritten();
    }
}

// Between the nurse's click and the discharge's write, another terminal changes what the checks found:
// nothing is written, no success is shown, and the nurse is told what changed. The window reads the chart
// again, or, for a patient discharged elsewhere, the chart is left for the patient list.
struct ChangedMeanwhileCase {
    // One change made by the other terminal and the message the nurse must get for it.
    const char *name;
    const char *meanwhile; // the other terminal's statement on 260002
    QString told;
    // True when the window must close and the patient list return.
    bool backToTheList;
};
void PrintTo(const ChangedMeanwhileCase &c, std::ostream *os) { *os << c.name; }

class DischargeChangedMeanwhile : public DischargeMenuTest, public ::testing::WithParamInterface<ChangedMeanwhileCase> {};

TEST_P(DischargeChangedMeanwhile, WritesNothing)
{
    const ChangedMeanwhileCase &c = GetParam();
    dischargeOrder(QStringLiteral("P"));
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET Clientname = 'YK'"));
    Load_HospitalInfo();
    // Joins both dates into one string, so a single comparison covers the DischargeDate and the
    // BillingDate.
    const auto written = [this] {
        const db::Recordset rs = admission();
        return rs.value(QStringLiteral("DischargeDate")).toString() + u'|' + rs.value(QStringLiteral("BillingDate")).toString();
    };
    // A second connection plays the other terminal. Its writes are committed apart from the
    // window's.
    auto other = db.openAnother();
    QString theirs;
    // The change is made while the signer form is open, after the checks have passed but before
    // the discharge writes. The snapshot is taken before signing, so "theirs" holds exactly the
    // other terminal's result.
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
        other->execute(QLatin1String(c.meanwhile));
        theirs = written();
        signInAs(f, QStringLiteral("1001"));
    });
    messages.answer(vbYes); // the WARNING
    // Acknowledges the message that tells the nurse what changed.
    messages.answer(vbOK);
    bool stayed = false;
    withWindow([&](frmDischargeMenu &w) {
        test::click(w, QStringLiteral("optResults(0)"));
        test::click(w, QStringLiteral("optDisposition(0)"));
        test::click(w, QStringLiteral("cmdOptions(0)"));
        stayed = w.isLoaded();
    });
    EXPECT_EQ(messages.prompts(), (QStringList{Warning, c.told}));
    // The dates equal the other terminal's snapshot. For "dischargedElsewhere" that is 2026-01-09
    // 17:00 with a null BillingDate, not this window's values.
    EXPECT_EQ(written(), theirs) << "nothing written here";
    // Only a patient discharged elsewhere closes the window and starts Timer1. A revoked order or
    // a new request keeps the chart open for another read.
    EXPECT_EQ(stayed, !c.backToTheList);
    EXPECT_EQ(main.Timer1->Enabled(), c.backToTheList);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DischargeChangedMeanwhile,
    ::testing::Values(
        ChangedMeanwhileCase{"orderRevokedByBilling", "UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'R' WHERE IDNum = '260002'",
                             QStringLiteral("The discharge order of this patient was changed at another terminal meanwhile; it is now "
                                            "revoked. The patient was not discharged."),
                             false},
        ChangedMeanwhileCase{"requestMadeMeanwhile",
                             "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, Description, RequestDate) "
                             "VALUES ('R9001', '260002', 'LB', '0101', 'Complete Blood Count (CBC)', '2026-01-10 08:55:00')",
                             QStringLiteral("A request for this patient was made at another terminal meanwhile and is still pending. "
                                            "The patient was not discharged."),
                             false},
        ChangedMeanwhileCase{"dischargedElsewhere", "UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-01-09 17:00:00' WHERE IDNum = '260002'",
                             QStringLiteral("Nothing was written for admission 260002: the patient was discharged on 01/09/2026 05:00:00 "
                                            "PM, at another terminal after this chart was opened. Choose a patient in the Patient List."),
                             true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace caretide
