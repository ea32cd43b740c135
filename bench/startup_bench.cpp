// From process start to the station's main window on the screen, on the demo hospital, signing on as a
// station nurse through a driver of the sign-on dialog; each run a fresh process. The one-second splash
// is part of the whole; the time besides it is the whole less the time the splash was on the screen, as
// measured from its own showing and hiding.
#include "components/WardLogon/frmSignOn.h"
#include "platform/forms/Form.h"
#include "platform/forms/ModalSeam.h"
#include "start/modStart.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <ctime>
#include <unistd.h>

using namespace caretide;

namespace {

constexpr int Runs = 7;
constexpr double Goal = 200; // milliseconds besides the splash

// Milliseconds since this process started, from the kernel's record of its start.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        qFatal("no /proc/self/stat");
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// When the splash window was shown and when it went, on the process's clock.
class SplashWatch : public QObject {
public:
    double shown = -1, gone = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()
            && watched->objectName() == QLatin1String("frmSplash")) {
            if (event->type() == QEvent::Show && shown < 0)
                shown = msSinceProcessStart();
            else if ((event->type() == QEvent::Hide || event->type() == QEvent::Destroy) && shown >= 0 && gone < 0)
                gone = msSinceProcessStart();
        }
        return false;
    }
};

int measure(const QStringList &)
{
    const QString folder = bench::databaseFolder(hospitaldb::Scale::Demo); // made by the benchmark beforehand

    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    {
        QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Caretide"), QStringLiteral("WardLogon"));
        ini.setValue(QStringLiteral("Connection/Folder"), folder);
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(settings.path()));

    SplashWatch splash;
    qApp->installEventFilter(&splash);
    forms::ModalSeam::setDriver(QStringLiteral("frmSignOn"), [](forms::Form &form) {
        auto &dialog = static_cast<WardLogon::frmSignOn &>(form);
        dialog.txtUserID->setText(QStringLiteral("1001"));
        dialog.txtPassword->setText(QStringLiteral("caretide"));
        dialog.cmdOK->click();
    });
    double onScreen = -1;
    forms::ModalSeam::setDriver(QStringLiteral("frmFinal"), [&](forms::Form &form) {
        // Its pending layout and show events delivered, and painted, before it counts as on the screen. No
        // timer may run here: the window's own opens the patient list straight after.
        QCoreApplication::sendPostedEvents();
        form.window()->repaint();
        onScreen = msSinceProcessStart();
        form.Unload();
    });
    Main();
    qApp->removeEventFilter(&splash);
    forms::Forms::releaseAll();
    Release_Components();
    if (onScreen < 0 || splash.shown < 0 || splash.gone < 0)
        qFatal("the main window or the splash never showed");
    bench::handBack(QStringLiteral("whole"), onScreen);
    bench::handBack(QStringLiteral("splash"), splash.gone - splash.shown);
    bench::handBack(QStringLiteral("besides"), onScreen - (splash.gone - splash.shown));
    return 0;
}

int compare()
{
    bench::databaseFolder(hospitaldb::Scale::Demo);
    bench::note(QStringLiteral("sign-on as 1001 (MED2) on the demo hospital, %1 fresh processes").arg(Runs));
    auto runs = bench::freshRuns(Runs, {});
    bench::printSample(QStringLiteral("process start to the main window on the screen"), runs[QStringLiteral("whole")],
                       QStringLiteral("ms"));
    bench::printSample(QStringLiteral("the splash on the screen"), runs[QStringLiteral("splash")], QStringLiteral("ms"));
    bench::printSample(QStringLiteral("the start besides the splash"), runs[QStringLiteral("besides")], QStringLiteral("ms"));
    bench::printJudged(QStringLiteral("the start besides the splash, median"), runs[QStringLiteral("besides")].median(), Goal,
                       QStringLiteral("ms"));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return bench::run(argc, argv, bench::Application::Widgets, measure, compare, {});
}
