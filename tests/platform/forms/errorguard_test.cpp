// The one error guard: a failing statement in a timer tick (or any handler) is shown with its number and
// description, ends only that handler, and the program goes on with the window. One in the window's
// opening (its load, the activation of its first show) is shown the same way, and the window does not
// open half-filled.
#include "platform/Error.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Timer.h"
#include "platform/db/Connection.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/Form.h"
#include "start/modStart.h"
#include "support/FormTesting.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

// A window that reads the stations in each of its handlers.
class frmStations : public forms::FormOf<frmStations> {
public:
    frmStations() : FormOf("frmStations") {}

    controls::Timer *tmrPoll = nullptr;
    controls::CommandButton *cmdCount = nullptr;
    QStringList finished; // the handlers that ran to their end

    void Form_Load() override
    {
        countStations();
        finished << QStringLiteral("Form_Load");
    }
    void Form_Activate() override
    {
        countStations();
        finished << QStringLiteral("Form_Activate");
    }

protected:
    void build(QWidget *window) override
    {
        add(tmrPoll, QStringLiteral("tmrPoll"), window);
        tmrPoll->Tick = [this] {
            countStations();
            finished << QStringLiteral("tmrPoll_Timer");
        };
        add(cmdCount, QStringLiteral("cmdCount"), window);
        cmdCount->Click = [this] { finished << QStringLiteral("cmdCount_Click"); };
    }

private:
    static void countStations() { sharedConnection().execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbcoStation")); }
};

TEST(ErrorGuard, AFailingStatementIsShownAndTheProgramGoesOn)
{
    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::TestClockScope clock;
    db.signOn();
    const auto stationsAway = [&](bool away) {
        db.connection().execute(away ? QStringLiteral("ALTER TABLE BUILD_FILE..tbcoStation RENAME TO tbcoStationAway")
                                     : QStringLiteral("ALTER TABLE BUILD_FILE..tbcoStationAway RENAME TO tbcoStation"));
    };
    stationsAway(true);
    QString shown;
    try {
        sharedConnection().execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbcoStation"));
    } catch (const Error &e) {
        shown = QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(e.description());
    }
    ASSERT_TRUE(shown.contains(QStringLiteral("tbcoStation"))) << shown.toStdString();

    // The handler that opens the window is ended by it, after the one message.
    frmStations &window = frmStations::instance();
    forms::runEvent([&] { window.Show(); });
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(messages.prompts(), QStringList{shown});
    EXPECT_TRUE(window.finished.isEmpty());

    stationsAway(false);
    window.Show();
    ASSERT_TRUE(window.Visible());
    stationsAway(true);
    window.tmrPoll->setInterval(500);
    window.tmrPoll->setEnabled(true);
    clock.advance(1000);
    EXPECT_EQ(messages.prompts(), QStringList(3, shown)); // the opening and two ticks
    for (const auto &box : messages.shown())
        EXPECT_EQ(box.icon(), vbCritical);

    // The window still works, and works fully once the statement can run again.
    test::click(window, QStringLiteral("cmdCount"));
    stationsAway(false);
    clock.advance(500);
    EXPECT_EQ(window.finished, (QStringList{QStringLiteral("Form_Load"), QStringLiteral("Form_Activate"), QStringLiteral("cmdCount_Click"),
                                            QStringLiteral("tmrPoll_Timer")}));
    EXPECT_EQ(messages.shown().size(), 3u);
    window.Unload();
}

} // namespace
} // namespace caretide
