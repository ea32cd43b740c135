#include "support/DemoHospital.h"

#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/EmbeddedConnection.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace caretide::test {

db::EmbeddedConnection &demoHospital()
{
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

} // namespace caretide::test
