// From process start to the station's main window on the screen, on the demo hospital, signing on as
// a station nurse through a driver of the sign-on dialog. The one-second splash is part of the time.
#include "platform/forms/Form.h"
#include "platform/forms/ModalSeam.h"
#include "components/WardLogon/frmSignOn.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <ctime>
#include <unistd.h>

using namespace caretide;

namespace {

// Milliseconds since this process started, from the kernel's record of its start.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer fromMain;
    fromMain.start();
    QApplication app(argc, argv);
    const QString folder = bench::databaseFolder(hospitaldb::Scale::Demo);
    fromMain.restart(); // the database is made beforehand; what is timed is the program's own start

    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    {
        QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Caretide"), QStringLiteral("WardLogon"));
        ini.setValue(QStringLiteral("Connection/Folder"), folder);
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(settings.path()));

    forms::ModalSeam::setDriver(QStringLiteral("frmSignOn"), [](forms::Form &form) {
        auto &dialog = static_cast<WardLogon::frmSignOn &>(form);
        dialog.txtUserID->setText(QStringLiteral("1001"));
        dialog.txtPassword->setText(QStringLiteral("caretide"));
        dialog.cmdOK->click();
    });
    double shownAfter = -1, shownSinceProcess = -1;
    forms::ModalSeam::setDriver(QStringLiteral("frmFinal"), [&](forms::Form &form) {
        QCoreApplication::processEvents(); // let it paint once
        shownAfter = fromMain.nsecsElapsed() / 1e6;
        shownSinceProcess = msSinceProcessStart();
        form.Unload();
    });
    Main();
    bench::report(QStringLiteral("start to the station's main window (from main, with the 1 s splash)"), shownAfter, QStringLiteral("ms"));
    bench::report(QStringLiteral("the same without the splash"), shownAfter - 1000, QStringLiteral("ms"));
    bench::report(QStringLiteral("from process start (the demo database already made)"), shownSinceProcess, QStringLiteral("ms"));
    forms::Forms::releaseAll();
    Release_Components();
    return shownAfter < 0 ? 1 : 0;
}
