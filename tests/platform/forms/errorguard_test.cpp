// The one error guard: a failing statement in a window's load, its activation or a timer tick is shown
// with its number and description, ends only that handler, and the program goes on with the window.
#include "platform/Error.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Timer.h"
#include "platform/db/Connection.h"
#include "platform/db/EmbeddedConnection.h"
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

TEST(ErrorGuard, AFailingStatementInLoadActivateOrATickIsShownAndTheWindowGoesOn)
{
    test::TestDatabase db;
    test::ScriptedMessages messages;
    test::TestClockScope clock;
    db.signOn();
    db.connection().execute(QStringLiteral("ALTER TABLE BUILD_FILE..tbcoStation RENAME TO tbcoStationAway"));
    QString shown;
    try {
        sharedConnection().execute(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbcoStation"));
    } catch (const Error &e) {
        shown = QStringLiteral("Run-time error '%1':\n\n%2").arg(e.number()).arg(e.description());
    }
    ASSERT_TRUE(shown.contains(QStringLiteral("tbcoStation"))) << shown.toStdString();

    frmStations &window = frmStations::instance();
    window.Show(); // loads, then activates
    ASSERT_TRUE(window.Visible());
    window.tmrPoll->setInterval(500);
    window.tmrPoll->setEnabled(true);
    clock.advance(1000);
    EXPECT_EQ(messages.prompts(), QStringList(4, shown)); // the load, the activation and two ticks
    for (const auto &box : messages.shown())
        EXPECT_EQ(box.icon(), vbCritical);
    EXPECT_TRUE(window.finished.isEmpty()); // each handler ended at the failing statement

    // The window still works, and works fully once the statement can run again.
    test::click(window, QStringLiteral("cmdCount"));
    db.connection().execute(QStringLiteral("ALTER TABLE BUILD_FILE..tbcoStationAway RENAME TO tbcoStation"));
    clock.advance(500);
    EXPECT_EQ(window.finished, (QStringList{QStringLiteral("cmdCount_Click"), QStringLiteral("tmrPoll_Timer")}));
    EXPECT_EQ(messages.shown().size(), 4u);
    window.Unload();
}

} // namespace
} // namespace caretide
