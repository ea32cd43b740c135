// The room-transfer confirmation when a chart opens: confirm or revoke under a validated user, or leave
// for the patient list.
#include "MainWindowFixture.h"

namespace caretide {
namespace {

using forms::Form;
using test::MainWindowTest;

// The padded room names stored in SetUp (" ICU-02 ", "201 ") must appear trimmed in this question.
const QString Question = QStringLiteral(
    "Record(s) indicate that this Patient was transfered from Room:ICU-02 To:201\n\rPlease confirm first the transfer "
    "before doing any transactions!\n\rDo you want to confirm the Room Transfer?");
// Each text is compared exactly with the prompts shown, including the \n\r and \r\n line breaks.
const QString Retry = QStringLiteral("Transaction will not be save! \r\nDo you want to save and confirm the room transfer?");
const QString Sure = QStringLiteral("Are you sure you want to Confirm this transfer?");
const QString Revoke = QStringLiteral("Do you want to revoke/cancel the Room Transfer request?");
const QString Confirmed = QStringLiteral("Room Transfer successfully confirmed!");
const QString Revoked = QStringLiteral("Room Transfer successfully revoked!");

struct TransferCase {
    const char *name;
    std::vector<int> answers;       // the message boxes' answers, in order
    std::vector<bool> validations;  // each showing of the validation dialog: signed (true) or cancelled
    QStringList prompts;            // the boxes shown
    const char *status;             // the notice afterwards: "" pending, "C" confirmed, "R" revoked
    bool staysOpen;                 // false: back to the patient list
};
void PrintTo(const TransferCase &c, std::ostream *os) { *os << c.name; }

// 260002's pending notice: moved from the ICU into MED2's room 201.
class PendingNotice : public MainWindowTest {
protected:
    // TransNum of the pending notice inserted in SetUp; settled() reads that row back.
    int notice = 0;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The empty last field leaves the notice pending. It is inserted in SetUp so it exists
        // before any test opens the chart.
        notice = chart().roomTransferNotice({QStringLiteral("260002"), QStringLiteral("1000002"), QStringLiteral(" ICU-02 "),
                                             QStringLiteral("201 "), QDateTime(QDate(2026, 1, 9), QTime(8, 0)),
                                             QStringLiteral("2001"), QString()});
    }

    QStringList settled()
    {
        // ISNULL turns missing values into empty strings, so a pending notice reads as two empty
        // strings.
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT ISNULL(RecordStatus, ''), ISNULL(SettledBy, '') FROM PATIENT_DATA..tbRoom_Transfer_Communication "
                           "WHERE TransNum = ?"),
            {notice});
        return {rs.at(0, 0).toString(), rs.at(0, 1).toString()};
    }
};

class RoomTransfer : public PendingNotice, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(RoomTransfer, IsSettledBeforeTheChartIsWorked)
{
    const TransferCase &c = GetParam();
    // Answers are queued in order; each message box takes the next one.
    for (int answer : c.answers)
        messages.answer(answer);
    // One driver is armed for each expected showing of the validation dialog, in order. Escape in
    // the user ID box cancels that showing.
    for (bool signs : c.validations)
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this, signs](Form &f) {
            if (signs)
                signInAs(f, QStringLiteral("2001"));
            else
                test::pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape);
        });
    openChart(QStringLiteral("260002"));

    EXPECT_EQ(messages.prompts(), c.prompts);
    const std::vector<test::ScriptedMessages::Box> &boxes = messages.shown();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].icon(), vbCritical);
    EXPECT_EQ(boxes[0].buttonSet(), vbYesNo);
    for (const auto &box : boxes)
        EXPECT_EQ(box.title, QStringLiteral("Notification!"));
    const QString status = QLatin1String(c.status);
    // A settler is expected only when the notice was settled, and it is the user who signed.
    EXPECT_EQ(settled(), (QStringList{status, status.isEmpty() ? QString() : QStringLiteral("2001")}));
    // An enabled Timer1 means the chart was left for the patient list; only confirmed cases keep
    // it disabled.
    EXPECT_EQ(main.Timer1->Enabled(), !c.staysOpen);
    EXPECT_EQ(main.txtRoom->Text(), QStringLiteral("201")); // the room the chart was loaded with
}

// Traced example for confirmRetriedThenSigned: Yes to the question, the first validation is
// cancelled, Retry gets Yes, the second validation is signed, Sure gets Yes, and OK closes
// Confirmed. A revoke, even when successful, still leads back to the list.
INSTANTIATE_TEST_SUITE_P(
    Answers, RoomTransfer,
    ::testing::Values(
        TransferCase{"confirm", {vbYes, vbYes, vbOK}, {true}, {Question, Sure, Confirmed}, "C", true},
        TransferCase{"confirmNotSure", {vbYes, vbNo}, {true}, {Question, Sure}, "", false},
        TransferCase{"confirmRetriedThenSigned", {vbYes, vbYes, vbYes, vbOK}, {false, true}, {Question, Retry, Sure, Confirmed}, "C", true},
        TransferCase{"confirmNotSigned", {vbYes, vbNo}, {false}, {Question, Retry}, "", false},
        TransferCase{"revokeDeclined", {vbNo, vbNo}, {}, {Question, Revoke}, "", false},
        TransferCase{"revoke", {vbNo, vbYes, vbOK}, {true}, {Question, Revoke, Revoked}, "R", false},
        TransferCase{"revokeNotSigned", {vbNo, vbYes, vbNo}, {false}, {Question, Revoke, Retry}, "", false}),
    [](const auto &info) { return std::string(info.param.name); });

// Another station settles the notice while this nurse signs: nothing is written here, no success is
// shown, the nurse learns where the patient lies now, and the chart is left for the patient list.
struct SettledMeanwhileCase {
    // Each case gives the answers before signing, the other station's settling and the patient's
    // room afterwards, and the news this nurse must be shown.
    const char *name;
    std::vector<int> answers;
    QStringList prompts;  // the questions before the news
    const char *elsewhere; // the other station's settling: "R" revoked (the patient back in the ICU), "C" confirmed
    const char *roomNow;
    QString told; // the news
};
void PrintTo(const SettledMeanwhileCase &c, std::ostream *os) { *os << c.name; }

class SettledMeanwhile : public PendingNotice, public ::testing::WithParamInterface<SettledMeanwhileCase> {};

TEST_P(SettledMeanwhile, WritesNothingAndLeavesForThePatientList)
{
    const SettledMeanwhileCase &c = GetParam();
    for (int answer : c.answers)
        messages.answer(answer);
    // One more OK for the box that carries the news.
    messages.answer(vbOK);
    auto other = db.openAnother();
    // The other station settles the notice and moves the patient inside the validation callback:
    // after the questions were answered and before this nurse's sign-in completes.
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
        other->execute(QStringLiteral("UPDATE PATIENT_DATA..tbRoom_Transfer_Communication SET RecordStatus = ?, SettledBy = '1002' "
                                      "WHERE TransNum = ?"),
                       {QLatin1String(c.elsewhere), notice});
        other->execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = ? WHERE IDNum = '260002'"), {QLatin1String(c.roomNow)});
        signInAs(f, QStringLiteral("2001"));
    });
    openChart(QStringLiteral("260002"));

    EXPECT_EQ(messages.prompts(), c.prompts + QStringList{c.told});
    // The other station's status and settler 1002 remain; nothing from this session is written
    // over them.
    EXPECT_EQ(settled(), (QStringList{QLatin1String(c.elsewhere), QStringLiteral("1002")}));
    EXPECT_EQ(db.connection().execute(QStringLiteral("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = '260002'")).value(0).toString(),
              QLatin1String(c.roomNow))
        << "the patient is not moved again";
    EXPECT_TRUE(main.Timer1->Enabled()) << "back to the patient list, read anew";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SettledMeanwhile,
    ::testing::Values(
        // The revoke moved the patient back to the ICU: no longer the admission the chart shows.
        SettledMeanwhileCase{"confirmAfterARevoke", {vbYes, vbYes}, {Question, Sure}, "R", "ICU-02",
                             QStringLiteral("Nothing was written for admission 260002: the patient was moved to room ICU-02 of station ICU "
                                            "at another terminal after this chart was opened. Choose the patient again in the Patient List.")},
        SettledMeanwhileCase{"revokeAfterAConfirm", {vbNo, vbYes}, {Question, Revoke}, "C", "201",
                             QStringLiteral("The Room Transfer from Room:ICU-02 To:201 was confirmed or revoked at another terminal "
                                            "meanwhile. Nothing was saved here.\r\nThe patient's room is now: 201")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AChartWithoutAPendingNoticeOpensWithoutAQuestion)
{
    // A notice already marked "C" is not pending, so opening the chart must ask nothing and keep
    // the chart open.
    chart().roomTransferNotice({QStringLiteral("260002"), QStringLiteral("1000002"), QStringLiteral("ICU-02"), QStringLiteral("201"),
                                QDateTime(QDate(2026, 1, 9), QTime(8, 0)), QStringLiteral("2001"), QStringLiteral("C")});
    openChart(QStringLiteral("260002"));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(main.Timer1->Enabled());
}

TEST_F(MainWindowTest, OnlyTheFirstPendingNoticeIsAskedPerOpening)
{
    // Two pending notices for the same admission, from different rooms into 201.
    for (const char *from : {"ICU-02", "PED-01"})
        chart().roomTransferNotice({QStringLiteral("260002"), QStringLiteral("1000002"), QLatin1String(from), QStringLiteral("201"),
                                    QDateTime(QDate(2026, 1, 9), QTime(8, 0)), QStringLiteral("2001"), QString()});
    messages.answer(vbYes);
    messages.answer(vbYes);
    // The two Yes answers cover the question and Sure. The third box expected below is the success
    // notice, as in the confirm case.
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this](Form &f) { signInAs(f, QStringLiteral("1001")); });
    openChart(QStringLiteral("260002"));
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_TRUE(messages.shown()[0].prompt.contains(QStringLiteral("Room:ICU-02 To:201")));
    EXPECT_FALSE(main.Timer1->Enabled());

    // The second comes at the next opening; declined, it leads back to the list.
    messages.clear();
    messages.answer(vbNo);
    messages.answer(vbNo);
    listChooses(QStringLiteral("260002"));
    test::click(main, QStringLiteral("cmdMenu(12)"));
    clock.advance(1);
    // Two boxes: the question and the revoke question, both answered No, which leaves the chart
    // for the list.
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[0].prompt.contains(QStringLiteral("Room:PED-01 To:201")));
    EXPECT_TRUE(main.Timer1->Enabled());
}

} // namespace
} // namespace caretide
