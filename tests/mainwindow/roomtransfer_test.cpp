// The room-transfer confirmation when a chart opens: confirm or revoke under a validated user, or leave
// for the patient list.
#include "MainWindowFixture.h"

namespace caretide {
namespace {

using forms::Form;
using test::MainWindowTest;

const QString Question = QStringLiteral(
    "Record(s) indicate that this Patient was transfered from Room:ICU-02 To:201\n\rPlease confirm first the transfer "
    "before doing any transactions!\n\rDo you want to confirm the Room Transfer?");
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

class RoomTransfer : public MainWindowTest, public ::testing::WithParamInterface<TransferCase> {
protected:
    int notice = 0;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        notice = chart().roomTransferNotice({QStringLiteral("260002"), QStringLiteral("1000002"), QStringLiteral(" ICU-02 "),
                                             QStringLiteral("201 "), QDateTime(QDate(2026, 1, 9), QTime(8, 0)),
                                             QStringLiteral("2001"), QString()});
    }

    QStringList settled()
    {
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT ISNULL(RecordStatus, ''), ISNULL(SettledBy, '') FROM PATIENT_DATA..tbRoom_Transfer_Communication "
                           "WHERE TransNum = ?"),
            {notice});
        return {rs.at(0, 0).toString(), rs.at(0, 1).toString()};
    }
};

TEST_P(RoomTransfer, IsSettledBeforeTheChartIsWorked)
{
    const TransferCase &c = GetParam();
    for (int answer : c.answers)
        messages.answer(answer);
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
    EXPECT_EQ(settled(), (QStringList{status, status.isEmpty() ? QString() : QStringLiteral("2001")}));
    EXPECT_EQ(main.Timer1->Enabled(), !c.staysOpen);
    EXPECT_EQ(main.txtRoom->Text(), QStringLiteral("201")); // the room the chart was loaded with
}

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

TEST_F(MainWindowTest, AChartWithoutAPendingNoticeOpensWithoutAQuestion)
{
    chart().roomTransferNotice({QStringLiteral("260002"), QStringLiteral("1000002"), QStringLiteral("ICU-02"), QStringLiteral("201"),
                                QDateTime(QDate(2026, 1, 9), QTime(8, 0)), QStringLiteral("2001"), QStringLiteral("C")});
    openChart(QStringLiteral("260002"));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(main.Timer1->Enabled());
}

TEST_F(MainWindowTest, OnlyTheFirstPendingNoticeIsAskedPerOpening)
{
    for (const char *from : {"ICU-02", "PED-01"})
        chart().roomTransferNotice({QStringLiteral("260002"), QStringLiteral("1000002"), QLatin1String(from), QStringLiteral("201"),
                                    QDateTime(QDate(2026, 1, 9), QTime(8, 0)), QStringLiteral("2001"), QString()});
    messages.answer(vbYes);
    messages.answer(vbYes);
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
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[0].prompt.contains(QStringLiteral("Room:PED-01 To:201")));
    EXPECT_TRUE(main.Timer1->Enabled());
}

} // namespace
} // namespace caretide
