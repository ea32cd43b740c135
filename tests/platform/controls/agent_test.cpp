/*
 * Tests the Agent control through its public calls: loading character files, the queued requests
 * of a character, click reporting and how the character's window stacks. Each test gets a fixture
 * with a temporary folder holding a valid character file, an owner widget for the controls, and a
 * test clock that only moves when a test advances it. Timing checks advance the clock by the
 * AgentCharacter time constants, so they keep holding if those values change.
 */
#include "platform/controls/Agent.h"
#include "support/FormTesting.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace caretide::controls {
namespace {

class AgentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        file = folder.filePath(QStringLiteral("genie.acs"));
        // This file carries a Name line; the nameless file written in the first test lacks one,
        // and its load fails.
        write(file, "[Character]\nName=Genie\nRobe=#204080\n");
    }

    // Kept void so that ASSERT_TRUE can return on failure; that return leaves only this helper,
    // not the calling test.
    static void write(const QString &path, const char *text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir folder;
    QString file;
    QWidget owner;
    test::TestClockScope clock;
};

TEST_F(AgentTest, LoadsACharacterOnceForTheWholeRun)
{
    Agent agent(&owner);
    write(folder.filePath(QStringLiteral("nameless.acs")), "[Character]\nRobe=red\n");
    // Neither a missing file nor a file without a name registers anything, as the null lookup
    // below confirms.
    EXPECT_FALSE(agent.Load(QStringLiteral("genie"), folder.filePath(QStringLiteral("missing.acs"))));
    EXPECT_FALSE(agent.Load(QStringLiteral("genie"), folder.filePath(QStringLiteral("nameless.acs"))));
    EXPECT_EQ(agent.Character(QStringLiteral("genie")), nullptr);

    // The windows name the file after the program's folder with a backslash.
    EXPECT_TRUE(agent.Load(QStringLiteral("genie"), folder.path() + QStringLiteral("\\genie.acs")));
    // Lookup ignores case, and every spelling returns the same object.
    ASSERT_NE(agent.Character(QStringLiteral("GENIE")), nullptr);
    EXPECT_EQ(agent.Character(QStringLiteral("genie")), agent.Character(QStringLiteral("Genie")));
    EXPECT_EQ(agent.Character(QStringLiteral("merlin")), nullptr);

    Agent later(&owner); // another window's control finds it without loading it
    EXPECT_NE(later.Character(QStringLiteral("genie")), nullptr);
}

TEST_F(AgentTest, RunsItsRequestsInTheOrderGivenAndStopDropsThem)
{
    Agent agent(&owner);
    ASSERT_TRUE(agent.Load(QStringLiteral("genie"), file));
    AgentCharacter &genie = *agent.Character(QStringLiteral("genie"));
    genie.Show();
    genie.setBalloonStyle(1);
    genie.MoveTo(300, 200);
    genie.Play(QStringLiteral("announce"));
    genie.Speak(QStringLiteral("Hello"));
    genie.setBalloonVisible(false);
    // Requests lists queued work as text in call order, property setters included, with booleans
    // written as True or False.
    EXPECT_EQ(genie.Requests(), (QStringList{QStringLiteral("Show"), QStringLiteral("BalloonStyle 1"), QStringLiteral("MoveTo 300,200"),
                                             QStringLiteral("Play announce"), QStringLiteral("Speak Hello"),
                                             QStringLiteral("BalloonVisible False")}));
    EXPECT_FALSE(genie.Visible()) << "requests start once the code that made them has returned";

    // One tick lets the queue start; Show takes effect at once, while the position is still the
    // starting point.
    clock.advance(1);
    EXPECT_TRUE(genie.Visible());
    EXPECT_EQ(genie.Position(), QPoint(900, 600)) << "not moved yet";
    // After the show and move times, the move has landed and the queued Play has begun.
    clock.advance(AgentCharacter::ShowTime + AgentCharacter::MoveTime);
    EXPECT_EQ(genie.Position(), QPoint(300, 200));
    EXPECT_EQ(genie.Animation(), QStringLiteral("announce"));
    clock.advance(AgentCharacter::AnimationTime);
    EXPECT_TRUE(genie.BalloonVisible());
    EXPECT_EQ(genie.BalloonText(), QStringLiteral("Hello"));
    // After the shortest speaking time the queued BalloonVisible False has run, so the balloon is
    // hidden and nothing is left queued.
    clock.advance(AgentCharacter::SpeakTimeLeast);
    EXPECT_FALSE(genie.BalloonVisible());
    EXPECT_TRUE(genie.Requests().isEmpty());

    genie.Play(QStringLiteral("idle1_1"));
    genie.Speak(QStringLiteral("Never said"));
    clock.advance(1);
    // Stop drops the running Play and the pending Speak, so even 10000 more ticks never show that
    // text.
    genie.Stop();
    EXPECT_TRUE(genie.Requests().isEmpty());
    clock.advance(10000);
    EXPECT_NE(genie.BalloonText(), QStringLiteral("Never said"));
    EXPECT_TRUE(genie.Visible()) << "stopping does not hide";
    genie.Hide();
    // Hide needs one tick to start, then the full hide time.
    clock.advance(1 + AgentCharacter::HideTime);
    EXPECT_FALSE(genie.Visible());
}

TEST_F(AgentTest, AClickOnTheCharacterReportsItsID)
{
    // Held by pointer so the control can be destroyed partway through the test.
    auto agent = std::make_unique<Agent>(&owner);
    ASSERT_TRUE(agent->Load(QStringLiteral("genie"), file));
    QStringList clicks;
    agent->Click = [&](const QString &id, int button, int shift, int, int) {
        clicks << QStringLiteral("%1 %2 %3").arg(id).arg(button).arg(shift);
    };
    agent->Character(QStringLiteral("genie"))->Show();
    clock.advance(1);
    QWidget *picture = nullptr;
    // The character's picture is the visible top-level child of the owner; if more than one
    // matches, the last one wins.
    for (QWidget *w : owner.findChildren<QWidget *>())
        if (w->isWindow() && w->isVisible())
            picture = w;
    ASSERT_NE(picture, nullptr);
    QTest::mouseClick(picture, Qt::LeftButton, Qt::ShiftModifier, QPoint(48, 40));
    QTest::mouseClick(picture, Qt::RightButton, Qt::NoModifier, QPoint(48, 40));
    // Left reports 1, right reports 2, and Shift sets shift to 1.
    EXPECT_EQ(clicks, (QStringList{QStringLiteral("genie 1 1"), QStringLiteral("genie 2 0")}));

    // The character goes with its control.
    QPointer<QWidget> gone(picture);
    agent.reset();
    // QPointer turns null once the widget is deleted, so destroying the control deleted the
    // picture.
    EXPECT_TRUE(gone.isNull());
}

// The character floats above the program, but never above a dialog waiting for the nurse.
TEST_F(AgentTest, TheCharacterSinksBelowAWaitingDialogOnly)
{
    Agent agent(&owner);
    ASSERT_TRUE(agent.Load(QStringLiteral("genie"), file));
    owner.show();
    agent.Character(QStringLiteral("genie"))->Show();
    clock.advance(1);
    QWidget *picture = nullptr;
    for (QWidget *w : owner.findChildren<QWidget *>())
        if (w->isWindow() && w->isVisible())
            picture = w;
    ASSERT_NE(picture, nullptr);
    // Reads the stays-on-top flag from the native window handle.
    const auto onTop = [&] { return picture->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); };
    EXPECT_TRUE(onTop());

    QWidget dialog(&owner, Qt::Dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    // Pumping events lets activation and modality changes arrive before the flag is checked.
    test::pumpEvents();
    EXPECT_FALSE(onTop()) << "a dialog waits";
    dialog.close();
    owner.activateWindow();
    test::pumpEvents();
    EXPECT_TRUE(onTop()) << "the dialog has gone";
}

} // namespace
} // namespace caretide::controls
