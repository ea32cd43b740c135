// The patient list's alerts: the new admissions, the three polls with their settings and timers, the
// blinking buttons, the alarm sound, the desktop character and the windows the alerts open.
#include "mainwindow/PatientListFixture.h"

#include "discharge/transfer/frmDischargeComm.h"
#include "hospitaldb/demo/ChargesRows.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "platform/Sound.h"
#include "platform/controls/PictureButton.h"

namespace caretide::test {
namespace {

using forms::Form;

const QStringList Announcement = {
    QStringLiteral("Show"),
    QStringLiteral("BalloonStyle 1"),
    QStringLiteral("MoveTo 650,450"), // the offscreen screen is 800 pixels, 12000 twips, wide
    QStringLiteral("LanguageID 1033"),
    QStringLiteral("Play announce"),
    QStringLiteral("Speak There are available patients ready to be discharged!"),
    QStringLiteral("Speak  Double click me to view the list!"),
    QStringLiteral("BalloonVisible False"),
    QStringLiteral("Play idle1_1"),
};

class PatientListAlerts : public PatientListTest {
protected:
    void SetUp() override
    {
        PatientListTest::SetUp();
        watchSoundFiles([this](const QString &path) { sounds << path; });
    }
    void TearDown() override
    {
        watchSoundFiles([](const QString &) {});
        PatientListTest::TearDown();
    }

    // A verified laboratory result of 260002 (MED2) that waits to be printed.
    void resultWaits()
    {
        hospitaldb::RequestRow r;
        r.requestNum = QStringLiteral("NS00009001");
        r.idNum = QStringLiteral("260002");
        r.hospNum = QStringLiteral("1000002");
        r.department = QStringLiteral("LB");
        r.itemId = QStringLiteral("L001");
        r.description = QStringLiteral("COMPLETE BLOOD COUNT (CBC)");
        r.requested = QDateTime(QDate(2026, 1, 10), QTime(6, 0));
        r.station = QStringLiteral("MED2");
        r.status = QStringLiteral("X");
        r.processed = r.resulted = QDateTime(QDate(2026, 1, 10), QTime(8, 0));
        chart().request(r);
        // The verified-results window lists a laboratory request only with its result.
        chart().labResult({r.requestNum, r.idNum, r.itemId, r.resulted, QStringLiteral("CS9001"), QStringLiteral("5.0 mmol/L"),
                           QStringLiteral("4.1 - 5.9")});
    }
    void resultPrinted()
    {
        db.connection().execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET PrintedDate = GETDATE()"));
    }
    // 260003 (MED2) ready to go home: Billing processed its discharge order, the bill good up to then.
    void readyForDischarge(const QDateTime &goodUpTo)
    {
        hospitaldb::DischargeNoticeRow n;
        n.idNum = QStringLiteral("260003");
        n.recordStatus = QStringLiteral("P");
        n.orderedDate = n.noticeDate = goodUpTo.addSecs(-3600);
        n.billUpTo = goodUpTo;
        hospitaldb::DischargeOrderBuilder(db.connection()).notice(n);
    }
    void claimSlipWaits()
    {
        hospitaldb::ClaimSlipRow slip;
        slip.id = 31;
        slip.idNum = QStringLiteral("260004");
        slip.billDate = QDateTime(QDate(2026, 1, 10), QTime(7, 0));
        slip.amount = 12000;
        hospitaldb::ChargesBuilder(db.connection()).claimSlip(slip);
    }

    controls::AgentCharacter *genie() { return list.Agent1->Character(QStringLiteral("genie")); }
    QStringList requests() { return genie() ? genie()->Requests() : QStringList(); }

    QStringList sounds;
};

TEST_F(PatientListAlerts, WithEveryAlertSettingOffNothingPollsButTheNewAdmissionsFill)
{
    resultWaits();
    readyForDischarge(QDateTime(QDate(2026, 1, 10), QTime(6, 0)));
    claimSlipWaits();
    setting("isAllowSoundAlarmNurse", true);
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AdmDate = '2026-01-09 22:15:00.000' WHERE IDNum = '260004'"));
    showList([&] {
        for (controls::Timer *t : {list.tmrComm, list.tmrChkDischarge, list.tmrChkClaimSlip, list.tmrSoundAlarm})
            EXPECT_FALSE(t->Enabled());
        EXPECT_TRUE(list.tmrButton->Enabled());
        clock.advance(60000);
        for (controls::PictureButton *b : {list.cmdCommunication, list.cmdDischarge, list.cmdClaimSlip})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_FALSE(blnAgentLoaded);
        const controls::FlexGrid &admitted = *list.mshflexNewAdmission;
        ASSERT_EQ(admitted.Rows(), 2);
        EXPECT_EQ(admitted.TextMatrix(1, 1), QStringLiteral("260004"));
        EXPECT_EQ(admitted.TextMatrix(1, 3), QStringLiteral("Santos, Ana Mendoza"));
        EXPECT_EQ(admitted.TextMatrix(1, 5), QStringLiteral("202"));
        EXPECT_EQ(admitted.TextMatrix(0, 4), QStringLiteral("Admission Date"));
    });
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PatientListAlerts, TheResultsPollLightsItsButtonEveryFiveSecondsAndTheAlarmRingsEveryTen)
{
    setting("AllowViewLabVerifiedResult", true);
    setting("isAllowSoundAlarmNurse", true);
    resultWaits();
    showList([&] {
        EXPECT_FALSE(list.cmdCommunication->isHidden()) << "the poll runs once when the list opens";
        EXPECT_EQ(list.cmdCommunication->toolTip(),
                  QStringLiteral("There are available verified result(s) for printing! Click to view the results...."));
        clock.advance(9999);
        EXPECT_TRUE(sounds.isEmpty());
        clock.advance(1);
        ASSERT_EQ(sounds.size(), 1);
        EXPECT_TRUE(sounds[0].endsWith(QStringLiteral("\\ringout.wav")));
        clock.advance(10000);
        EXPECT_EQ(sounds.size(), 2);

        resultPrinted();
        clock.advance(5000); // the next poll finds nothing
        EXPECT_TRUE(list.cmdCommunication->isHidden());
        EXPECT_FALSE(list.tmrSoundAlarm->Enabled());
        clock.advance(30000);
        EXPECT_EQ(sounds.size(), 2);
    });
}

TEST_F(PatientListAlerts, TheAlarmNeverRingsWithoutTheResultsPoll)
{
    setting("isAllowSoundAlarmNurse", true);
    resultWaits();
    showList([&] {
        clock.advance(60000);
        EXPECT_TRUE(list.cmdCommunication->isHidden());
    });
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(PatientListAlerts, TheClaimSlipPollRunsEveryFiftyFourSeconds)
{
    setting("IsShowBillClaimSlip", true);
    showList([&] {
        EXPECT_TRUE(list.cmdClaimSlip->isHidden());
        claimSlipWaits();
        clock.advance(53999);
        EXPECT_TRUE(list.cmdClaimSlip->isHidden());
        clock.advance(1);
        EXPECT_FALSE(list.cmdClaimSlip->isHidden());
        // The nurse prints the slips; back from the list the poll runs at once.
        drivers.once(QStringLiteral("frmClaimBillSLip"), [this](Form &f) {
            db.connection().execute(QStringLiteral("UPDATE BILLING..tbBillClaimSlip SET status = 'P'"));
            f.Unload();
        });
        click(list, QStringLiteral("cmdClaimSlip"));
        EXPECT_TRUE(list.cmdClaimSlip->isHidden());
    });
}

TEST_F(PatientListAlerts, TheButtonsBlinkThroughTwelvePhasesAndHiddenOnesKeepTheirColour)
{
    setting("AllowViewLabVerifiedResult", true);
    setting("IsAllowNurseToDischarge", true);
    resultWaits();
    readyForDischarge(QDateTime(QDate(2026, 1, 10), QTime(8, 50)));
    showList([&] {
        list.intAlertPhase = 0;
        list.tmrButton_Timer();
        EXPECT_EQ(list.cmdCommunication->BackColor(), 0xC0FFFFu);
        EXPECT_EQ(list.cmdDischarge->BackColor(), 0x000080u);
        EXPECT_EQ(list.cmdClaimSlip->BackColor(), 0x000040u) << "hidden: its colour at rest";
        EXPECT_EQ(list.intAlertPhase, 1);
        list.intAlertPhase = 11;
        list.tmrButton_Timer();
        EXPECT_EQ(list.cmdCommunication->BackColor(), 0xC0FFFFu);
        EXPECT_EQ(list.cmdDischarge->BackColor(), 0x8080FFu);
        EXPECT_EQ(list.intAlertPhase, 0);
        clock.advance(50 * 5); // five ticks of the clock
        EXPECT_EQ(list.cmdCommunication->BackColor(), 0x008080u);
        EXPECT_EQ(list.intAlertPhase, 5);
    });
    // The phase outlives the list.
    EXPECT_EQ(list.intAlertPhase, 5);
}

TEST_F(PatientListAlerts, TheCharacterAnnouncesPatientsReadyForTwentyMinutes)
{
    setting("IsAllowNurseToDischarge", true);
    // Good up to 08:40:59: at 08:59:30 that is 19 minute boundaries behind the server's clock.
    readyForDischarge(QDateTime(QDate(2026, 1, 10), QTime(8, 40, 59)));
    db::ServerClock::setFixed(QDateTime(QDate(2026, 1, 10), QTime(8, 59, 30)));
    showList([&] {
        EXPECT_FALSE(list.cmdDischarge->isHidden());
        EXPECT_TRUE(blnAgentLoaded);
        ASSERT_TRUE(genie()) << "the character file lies beside the program";
        EXPECT_TRUE(requests().isEmpty());
        EXPECT_FALSE(genie()->Visible());

        db::ServerClock::setFixed(QDateTime(QDate(2026, 1, 10), QTime(9, 0, 0)));
        clock.advance(5000);
        EXPECT_EQ(requests(), Announcement);
        EXPECT_EQ(list.cmdDischarge->toolTip(), QStringLiteral("There are available Patient(s) ready to be Discharge!"));

        // The requests run in order: shown, moved, announcing, then speaking in its balloon.
        clock.advance(1 + controls::AgentCharacter::ShowTime + controls::AgentCharacter::MoveTime);
        EXPECT_TRUE(genie()->Visible());
        EXPECT_EQ(genie()->Position(), QPoint(650, 450));
        EXPECT_EQ(genie()->Animation(), QStringLiteral("announce"));
        EXPECT_EQ(requests().value(0), QStringLiteral("Play announce"));
        clock.advance(controls::AgentCharacter::AnimationTime);
        EXPECT_TRUE(genie()->BalloonVisible());
        EXPECT_EQ(genie()->BalloonText(), QStringLiteral("There are available patients ready to be discharged!"));

        // Every poll that passes the test queues the announcement again.
        clock.advance(5000 - 1 - controls::AgentCharacter::ShowTime - controls::AgentCharacter::MoveTime -
                      controls::AgentCharacter::AnimationTime);
        EXPECT_EQ(requests().mid(requests().size() - Announcement.size()), Announcement);

        // Nobody ready any more: the next poll hides the button and the character and drops its requests.
        db.connection().execute(QStringLiteral("DELETE FROM STATION..TBNURSEDISCHARGENOTICE"));
        clock.advance(5000);
        EXPECT_TRUE(list.cmdDischarge->isHidden());
        EXPECT_EQ(requests(), QStringList{QStringLiteral("Hide")});
        clock.advance(1000);
        EXPECT_FALSE(genie()->Visible());
        EXPECT_TRUE(requests().isEmpty());
    });
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PatientListAlerts, AFailedCharacterLoadOnlySilencesTheCharacterAndIsNotTriedAgain)
{
    setting("IsAllowNurseToDischarge", true);
    readyForDischarge(QDateTime(QDate(2026, 1, 10), QTime(6, 0)));
    blnAgentLoaded = true; // the load of this run was made, and failed
    showList([&] {
        EXPECT_FALSE(list.cmdDischarge->isHidden());
        EXPECT_EQ(genie(), nullptr);
        clock.advance(10000);
    });
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PatientListAlerts, ClickingTheCharacterOpensTheDischargeListForAUserWithTheRight)
{
    setting("IsAllowNurseToDischarge", true);
    readyForDischarge(QDateTime(QDate(2026, 1, 10), QTime(6, 0)));
    const struct {
        const char *name;
        const char *rights;
        bool opens;
    } users[] = {{"without right 4", "|1|2", false}, {"with right 4", "|1|4", true}};
    for (const auto &user : users) {
        SCOPED_TRACE(user.name);
        services().userRights(QStringLiteral("1001"), QLatin1String(user.rights));
        messages.clear();
        showList([&] {
            clock.advance(1 + controls::AgentCharacter::ShowTime);
            ASSERT_TRUE(genie() && genie()->Visible());
            bool pollRanMeanwhile = true;
            if (user.opens)
                drivers.once(QStringLiteral("frmDischargeComm"), [&](Form &f) {
                    pollRanMeanwhile = list.tmrChkDischarge->Enabled();
                    EXPECT_EQ(static_cast<frmDischargeComm &>(f).mshFlexDcrList->TextMatrix(1, 1), QStringLiteral("260003"));
                    f.Unload();
                });
            list.Agent1->Click(QStringLiteral("merlin"), 1, 0, 10, 10); // another character: nothing
            list.Agent1_Click(QStringLiteral("genie"), 1, 0, 10, 10);
            if (user.opens) {
                EXPECT_FALSE(pollRanMeanwhile) << "the discharge poll waits while the list is open";
                EXPECT_TRUE(list.tmrChkDischarge->Enabled());
                EXPECT_EQ(requests(), QStringList{QStringLiteral("Hide")}) << "stopped, and hiding";
                EXPECT_TRUE(messages.shown().empty());
            } else {
                EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("You have no user rights to Discharge Patients!")});
                EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
                EXPECT_TRUE(genie()->Visible()) << "a refusal leaves the character as it was";
            }
        });
    }
}

TEST_F(PatientListAlerts, TheAlertButtonsOpenTheirListsAndPollAgainAfter)
{
    setting("AllowViewLabVerifiedResult", true);
    setting("IsAllowNurseToDischarge", true);
    resultWaits();
    readyForDischarge(QDateTime(QDate(2026, 1, 10), QTime(8, 55)));
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|4"));
    showList([&] {
        bool resultPollsMeanwhile = true;
        drivers.once(QStringLiteral("frmAutoPrint"), [&](Form &f) {
            resultPollsMeanwhile = list.tmrComm->Enabled() || list.tmrButton->Enabled();
            EXPECT_EQ(f.Caption(), QStringLiteral("LIST Of VERIFIED RESULTS"));
            resultPrinted();
            f.Unload();
        });
        click(list, QStringLiteral("cmdCommunication"));
        EXPECT_FALSE(resultPollsMeanwhile);
        EXPECT_TRUE(list.tmrComm->Enabled() && list.tmrButton->Enabled());
        EXPECT_TRUE(list.cmdCommunication->isHidden());

        bool dischargePollsMeanwhile = false;
        drivers.once(QStringLiteral("frmDischargeComm"), [&](Form &f) {
            dischargePollsMeanwhile = list.tmrChkDischarge->Enabled();
            db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = GETDATE() WHERE IDNum = '260003'"));
            f.Unload();
        });
        click(list, QStringLiteral("cmdDischarge"));
        EXPECT_TRUE(dischargePollsMeanwhile);
        EXPECT_TRUE(list.cmdDischarge->isHidden());
    });
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PatientListAlerts, TheDischargeButtonAsksForTheRight)
{
    setting("IsAllowNurseToDischarge", true);
    readyForDischarge(QDateTime(QDate(2026, 1, 10), QTime(8, 55)));
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1"));
    showList([&] { click(list, QStringLiteral("cmdDischarge")); });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("You have no user rights to Discharge Patients!")});
}

TEST_F(PatientListAlerts, AFailingPollSaysSoOnceAndKeepsPolling)
{
    setting("AllowViewLabVerifiedResult", true);
    setting("IsShowBillClaimSlip", true);
    showList([&] {
        db.connection().execute(QStringLiteral("ALTER TABLE STATION.tbNurseCommunicationFile RENAME TO tbGone"));
        clock.advance(5000 * 4);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("tbNurseCommunicationFile"))) << messages.last().prompt.toStdString();
        db.connection().execute(QStringLiteral("ALTER TABLE STATION.tbGone RENAME TO tbNurseCommunicationFile"));
        resultWaits();
        clock.advance(5000);
        EXPECT_FALSE(list.cmdCommunication->isHidden()) << "the poll went on";
        EXPECT_TRUE(list.tmrComm->Enabled());
    });
    EXPECT_EQ(messages.shown().size(), 1u);
}

} // namespace
} // namespace caretide::test
