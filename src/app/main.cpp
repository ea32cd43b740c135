#include "hospitaldb/HospitalDatabase.h"
#include "platform/Error.h"
#include "platform/db/EmbeddedConnection.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace caretide;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    try {
        const QString folder = hospitaldb::defaultDemoFolder();
        hospitaldb::ensureDemo(folder, hospitaldb::Scale::Demo, [&](const QString &line) { out << line << Qt::endl; });
        auto connection = hospitaldb::open(folder);
        out << "Demo hospital database: " << folder << Qt::endl;
        for (const QString &line : hospitaldb::describe(*connection))
            out << "  " << line << Qt::endl;
        return 0;
    } catch (const Error &e) {
        QTextStream(stderr) << e.description() << Qt::endl;
        return 1;
    }
}
