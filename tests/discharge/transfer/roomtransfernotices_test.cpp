// The station's room-transfer notices: both kinds listed, revoked or confirmed under a validated user,
// never settled twice, and the list read again after each action.
#include "DischargeMenuFixture.h"

#include "platform/controls/FlexGrid.h"

namespace caretide {
namespace {

using forms::Form;
using test::DischargeMenuTest;

// Seeds two room-transfer notices and drives the notification window through them: an incoming one
// into room 201 and an outgoing one from it. withNotices queues a one-shot driver that runs a
// test's steps on the window and then opens it modally, so the steps run while ShowModal is in
// progress. notice reads RecordStatus and SettledBy straight from the table, so tests can check
// what a revoke or confirm wrote. Each test queues its sign-ins and message answers before opening
// the window, in the order the window asks for them.
class Notices : public DischargeMenuTest {
protected:
    // Holds the TransNum that roomTransferNotice returns; notice() and the direct UPDATEs find the
    // row by it.
    int incoming = 0; // 260002 moved from the ICU into MED2's room 201
    int outgoing = 0; // 260003 moved from MED2's room 201 to the pediatric ward

    void SetUp() override
    {
        DischargeMenuTest::SetUp();
        // Both notices start with no RecordStatus, so each is pending in its own list and notice()
        // reads it as two empty strings.
        incoming = chart().roomTransferNotice({QStringLiteral("260002"), QStringLiteral("1000002"), QStringLiteral("ICU-02"),
                                               QStringLiteral("201"), QDateTime(QDate(2026, 1, 9), QTime(8, 0)),
                                               QStringLiteral("1002"), QString()});
        outgoing = chart().roomTransferNotice({QStringLiteral("260003"), QStringLiteral("1000003"), QStringLiteral("201"),
                                               QStringLiteral("PED-01"), QDateTime(QDate(2026, 1, 9), QTime(10, 0)),
                                               QStringLiteral("1001"), QString()});
        // Puts 260003 in PED-01 as if the outgoing transfer had already happened, so a revoke can
        // be seen taking the patient back to 201.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'PED-01' WHERE IDNum = '260003'"));
    }

    void withNotices(int showType, const std::function<void(frmProcessNotification &)> &nurse)
    {
        // Registered before ShowModal so the driver is waiting when the window loads.
        drivers.once(QStringLiteral("frmProcessNotification"), [&](Form &f) {
            nurse(static_cast<frmProcessNotification &>(f));
            // The steps may already have closed the window, for example when nobody signs in, so
            // Unload runs only if it is still loaded.
            if (f.isLoaded())
                f.Unload();
        });
        frmProcessNotification &window = frmProcessNotification::instance();
        // Going by the captions checked below, 1 lists notices arriving from other stations and 2
        // lists notices sent to other stations.
        window.ShowType = showType;
        window.ShowModal();
    }

    QStringList notice(int transNum)
    {
        // ISNULL turns an unsettled NULL into '', so a pending notice compares equal to two empty
        // QStrings.
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT ISNULL(RecordStatus, ''), ISNULL(SettledBy, '') FROM PATIENT_DATA..tbRoom_Transfer_Communication "
                           "WHERE TransNum = ?"),
            {transNum});
        return {rs.at(0, 0).toString(), rs.at(0, 1).toString()};
    }

    // Controls in an array are looked up by their indexed name, for example "cmdOption(0)".
    static bool enabled(frmProcessNotification &w, const char *control) { return w.control(QLatin1String(control))->isEnabled(); }
};

TEST_F(Notices, EachKindListsItsOwnAndOnlyARowClickEnablesTheActions)
{
    const struct {
        int showType;
        const char *caption;
        const char *admission;
        const char *from, *to;
    } kinds[] = {{1, "List of Pending Request of Notifications for Room Transfer ( From Other Stations )", "260002", "ICU-02", "201"},
                 {2, "List of Notifications for Room Transfer to Other Stations", "260003", "201", "PED-01"}};
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.showType);
        withNotices(k.showType, [&](frmProcessNotification &w) {
            EXPECT_EQ(w.Caption(), QLatin1String(k.caption));
            controls::FlexGrid &grid = *w.mshflexnotification;
            // Row 0 holds the column captions, so two rows means exactly one notice of this kind.
            ASSERT_EQ(grid.Rows(), 2);
            EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("Patient Name"));
            EXPECT_EQ(grid.TextMatrix(1, 3), QLatin1String(k.admission));
            EXPECT_EQ(grid.TextMatrix(1, 5), QLatin1String(k.from));
            EXPECT_EQ(grid.TextMatrix(1, 6), QLatin1String(k.to));
            EXPECT_TRUE(grid.isEnabled());
            // No action is possible until a row is picked.
            for (const char *button : {"cmdOption(0)", "cmdOption(1)", "cmdConfirm"})
                EXPECT_FALSE(enabled(w, button)) << button;

            test::clickCell(grid, 1, 1);
            EXPECT_TRUE(enabled(w, "cmdOption(0)"));
            EXPECT_TRUE(enabled(w, "cmdOption(1)"));
            // Only an incoming notice can be confirmed; an outgoing one offers just the two
            // options.
            EXPECT_EQ(enabled(w, "cmdConfirm"), k.showType == 1);
            // The detail fields are filled only for incoming notices; for outgoing ones they stay
            // empty.
            EXPECT_EQ(w.txtInfo[2]->Text(), k.showType == 1 ? QLatin1String(k.admission) : QLatin1String(""));
            if (k.showType == 1) {
                EXPECT_EQ(w.txtInfo[4]->Text(), QStringLiteral("Intensive Care Unit"));
                EXPECT_EQ(w.txtInfo[6]->Text(), QStringLiteral("Medical Ward - 2nd Floor"));
            }
        });
    }
    // The discharge window offers the list only while the station has outgoing notices.
    withWindow([&](frmDischargeMenu &w) { EXPECT_TRUE(w.cmdRoomRequest->isEnabled()); });
    // With its only outgoing notice settled, the station has nothing left to offer, so the
    // discharge window disables the button.
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbRoom_Transfer_Communication SET RecordStatus = 'C' WHERE TransNum = ?"),
                            {outgoing});
    withWindow([&](frmDischargeMenu &w) { EXPECT_FALSE(w.cmdRoomRequest->isEnabled()); });
}

TEST_F(Notices, RevokingTakesThePatientBackAndReadsTheListAgain)
{
    // The first sign-in is empty, which raises the "will not be saved" prompt; answering yes leads
    // to the second sign-in, as 1001, and then to the revoke prompt.
    validation(QString());
    messages.answer(vbYes); // sign again
    validation(QStringLiteral("1001"));
    messages.answer(vbYes); // revoke
    drivers.once(QStringLiteral("frmDischargeMenu"), [&](Form &f) {
        static_cast<frmDischargeMenu &>(f).SSTab1->setTab(1);
        // Queued before cmdRoomRequest is clicked, so it catches the notification window that the
        // click opens.
        drivers.once(QStringLiteral("frmProcessNotification"), [&](Form &n) {
            auto &w = static_cast<frmProcessNotification &>(n);
            test::clickCell(*w.mshflexnotification, 1, 1);
            test::click(w, QStringLiteral("cmdOption(0)"));
            // After the revoke the list is read again, and the only outgoing notice is gone.
            EXPECT_FALSE(w.mshflexnotification->isEnabled()) << "the list is empty now";
            EXPECT_TRUE(enabled(w, "cmdOption(1)"));
            test::click(w, QStringLiteral("cmdOption(1)"));
        });
        test::click(f, QStringLiteral("cmdRoomRequest"));
        // Closing the notification window reloads the discharge window, which now finds no
        // outgoing notices.
        EXPECT_FALSE(static_cast<frmDischargeMenu &>(f).cmdRoomRequest->isEnabled()) << "the window loaded again";
        f.Unload();
    });
    frmDischargeMenu::instance().ShowModal();

    EXPECT_EQ(messages.prompts(),
              (QStringList{QStringLiteral("Transaction will not be saved! \r\nDo you want to revoke/cancel the room transfer?"),
                           QStringLiteral("Are you sure you want to Revoke this notification?"),
                           QStringLiteral("Successfully cancelled the Room Transfer of Bautista, Pedro Garcia")}));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Confirmation"));
    // A revoke stores R with the user who signed in; the patient's room returns to the notice's
    // source room.
    EXPECT_EQ(notice(outgoing), (QStringList{QStringLiteral("R"), QStringLiteral("1001")}));
    EXPECT_EQ(admission(QStringLiteral("260003")).value(QStringLiteral("RoomID")).toString(), QStringLiteral("201"));
    EXPECT_EQ(notice(incoming), (QStringList{QString(), QString()})) << "the other kind is untouched";
}

TEST_F(Notices, ConfirmingSettlesTheNoticeUnlessAnotherStationDidFirst)
{
    // A second connection acts as another terminal that settles the notice while this one is in
    // the middle of a confirm.
    auto other = db.openAnother();
    // The settled-elsewhere pass runs first and resets the notice to NULL at its end, so the
    // second pass finds it pending again.
    for (bool settledElsewhere : {true, false}) {
        SCOPED_TRACE(settledElsewhere ? "settled elsewhere first" : "confirmed here");
        messages.clear();
        validation(QStringLiteral("1001"));
        messages.answer(vbYes);
        withNotices(1, [&](frmProcessNotification &w) {
            test::clickCell(*w.mshflexnotification, 1, 1);
            test::click(w, QStringLiteral("cmdConfirm"));
            // Confirm opens the details panel and disables itself until the save.
            EXPECT_TRUE(w.pctDetails->isVisibleTo(w.window()));
            EXPECT_FALSE(enabled(w, "cmdConfirm"));
            if (settledElsewhere)
                other->execute(QStringLiteral("UPDATE PATIENT_DATA..tbRoom_Transfer_Communication SET RecordStatus = 'R', "
                                              "SettledBy = '1002' WHERE TransNum = ?"),
                               {incoming});
            // In the first pass the row now carries R from 1002, so the save has to notice that
            // and write nothing.
            test::click(w, QStringLiteral("cmdSave(0)"));
            EXPECT_FALSE(w.pctDetails->isVisibleTo(w.window()));
            EXPECT_EQ(w.txtInfo[0]->Text(), QString());
            EXPECT_FALSE(w.mshflexnotification->isEnabled()) << "read again: nothing pending";
        });
        // Exactly two messages: the confirmation prompt and the outcome.
        ASSERT_EQ(messages.shown().size(), 2u);
        EXPECT_EQ(messages.shown()[0].prompt, QStringLiteral("Are you sure you want to confirm this transfer?"));
        if (settledElsewhere) {
            EXPECT_EQ(messages.last().prompt, QStringLiteral("The room transfer of Reyes, Maria Lopez was confirmed or revoked at another "
                                                             "terminal meanwhile. Nothing was saved here; the list now shows the notices "
                                                             "still pending."));
            EXPECT_EQ(notice(incoming), (QStringList{QStringLiteral("R"), QStringLiteral("1002")}));
            db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbRoom_Transfer_Communication SET RecordStatus = NULL, "
                                                   "SettledBy = NULL WHERE TransNum = ?"),
                                    {incoming});
        } else {
            EXPECT_EQ(messages.last().prompt, QStringLiteral("Patient was successfully transfered to 201"));
            // A confirm stores C with the signing user and moves the patient into the destination
            // room 201.
            EXPECT_EQ(notice(incoming), (QStringList{QStringLiteral("C"), QStringLiteral("1001")}));
            EXPECT_EQ(admission().value(QStringLiteral("RoomID")).toString(), QStringLiteral("201"));
        }
    }
}

TEST_F(Notices, ARevokeAfterAnotherStationConfirmedWritesNothing)
{
    auto other = db.openAnother();
    // Runs once the sign-in window opens, after the list was loaded, so the other terminal's
    // confirm lands between listing and revoking.
    drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &f) {
        other->execute(QStringLiteral("UPDATE PATIENT_DATA..tbRoom_Transfer_Communication SET RecordStatus = 'C', SettledBy = '3001' "
                                      "WHERE TransNum = ?"),
                       {outgoing});
        signInAs(f, QStringLiteral("1001"));
    });
    // Yes answers the revoke prompt; OK dismisses the notice that another terminal settled it
    // first.
    messages.answer(vbYes);
    messages.answer(vbOK);
    withNotices(2, [&](frmProcessNotification &w) {
        test::clickCell(*w.mshflexnotification, 1, 1);
        test::click(w, QStringLiteral("cmdOption(0)"));
        EXPECT_FALSE(w.mshflexnotification->isEnabled()) << "read again: nothing pending";
    });
    EXPECT_EQ(messages.prompts(),
              (QStringList{QStringLiteral("Are you sure you want to Revoke this notification?"),
                           QStringLiteral("The room transfer of Bautista, Pedro Garcia was confirmed or revoked at another terminal "
                                          "meanwhile. Nothing was saved here; the list now shows the notices still pending.")}));
    // The other terminal's status and user stay as they were written.
    EXPECT_EQ(notice(outgoing), (QStringList{QStringLiteral("C"), QStringLiteral("3001")}));
    EXPECT_EQ(admission(QStringLiteral("260003")).value(QStringLiteral("RoomID")).toString(), QStringLiteral("PED-01"))
        << "the patient stays where the other station confirmed";
}

TEST_F(Notices, NobodySigningClosesTheWindowWithNothingWritten)
{
    // Two paths to a save: the revoke option directly, or confirm followed by the details panel's
    // save.
    for (const char *save : {"cmdOption(0)", "cmdSave(0)"}) {
        SCOPED_TRACE(save);
        validation(QString());
        // Declining to sign again after an empty sign-in abandons the action and closes the
        // window.
        messages.answer(vbNo);
        withNotices(1, [&](frmProcessNotification &w) {
            test::clickCell(*w.mshflexnotification, 1, 1);
            if (QLatin1String(save) == QLatin1String("cmdSave(0)"))
                test::click(w, QStringLiteral("cmdConfirm"));
            test::click(w, QLatin1String(save));
            EXPECT_FALSE(w.isLoaded());
        });
    }
    // Checked after both passes: neither one wrote to the incoming notice.
    EXPECT_EQ(notice(incoming), (QStringList{QString(), QString()}));
}

} // namespace
} // namespace caretide
