/*
 * Builds each of the two demo hospitals once per test program, in a temporary folder held by a
 * function-local static that lives until the program ends.
 */
#include "support/DemoHospital.h"

#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/ServerClock.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace caretide::test {

db::EmbeddedConnection &demoHospital()
{
    // The folder is declared before the connection, so at exit the connection closes before the
    // temporary folder is removed.
    struct Made {
        QTemporaryDir dir;
        std::unique_ptr<db::EmbeddedConnection> connection;
    };
    static const std::unique_ptr<Made> made = [] {
        auto m = std::make_unique<Made>();
        const QString folder = QDir(m->dir.path()).filePath(QStringLiteral("demo"));
        hospitaldb::HospitalPlan plan = hospitaldb::planOf(hospitaldb::Scale::Demo);
        plan.historyDays = 7;
        hospitaldb::create(folder, plan);
        m->connection = hospitaldb::open(folder);
        return m;
    }();
    return *made->connection;
}

const WholeDemo &wholeDemoHospital()
{
    struct Made {
        QTemporaryDir dir;
        WholeDemo demo;
    };
    static const std::unique_ptr<Made> made = [] {
        auto m = std::make_unique<Made>();
        m->demo.folder = QDir(m->dir.path()).filePath(QStringLiteral("demo"));
        // Made today at noon, past the demo's own time of day, so that it moves to today as it is made.
        db::ServerClock::setFixed(QDateTime(QDate::currentDate(), QTime(12, 0)));
        hospitaldb::create(m->demo.folder, hospitaldb::Scale::Demo);
        // The fixed clock moves one day on, to noon of the next day, before the move to today
        // runs; today records that time.
        db::ServerClock::advance(24 * 3600 * 1000LL);
        m->demo.today = db::ServerClock::now();
        const auto connection = hospitaldb::open(m->demo.folder);
        // Each line the move reports is appended to said.
        hospitaldb::moveDemoToToday(*connection, [&](const QString &line) { m->demo.said << line; });
        return m;
    }();
    return made->demo;
}

} // namespace caretide::test
