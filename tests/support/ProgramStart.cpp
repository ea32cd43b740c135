/*
 * Points the program's start at a test database by writing its sign-on connection settings into a
 * QSettings folder of the test's own and moving XDG_RUNTIME_DIR there too; the destructor puts
 * both back. signOnAs and splashPasses register answers with the drivers for the sign-on and
 * splash forms.
 */
#include "support/ProgramStart.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace caretide::test {

ProgramStart::ProgramStart(TestDatabase &db, ModalDrivers &drivers, TestClockScope &clock) : m_drivers(drivers), m_clock(clock)
{
    if (!m_settingsDir.isValid())
        throw std::runtime_error("no folder for the test's settings");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Caretide"), QStringLiteral("WardLogon"));
    ini.setValue(QStringLiteral("Connection/Backend"), QStringLiteral("embedded"));
    ini.setValue(QStringLiteral("Connection/Folder"), db.folder());
    // Flushed to disk now, because the program reads this file through a QSettings object of its
    // own.
    ini.sync();
    m_runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_settingsDir.path()));
}

// The body runs before m_settingsDir's destructor removes the folder, so neither path points into
// it once it is gone.
ProgramStart::~ProgramStart()
{
    qputenv("XDG_RUNTIME_DIR", m_runtimeDir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void ProgramStart::signOnAs(const QString &user, const QString &password)
{
    m_drivers.on(QStringLiteral("frmSignOn"), [=](forms::Form &f) {
        typeInto(f, QStringLiteral("txtUserID"), user);
        typeInto(f, QStringLiteral("txtPassword"), password);
        click(f, QStringLiteral("cmdOK"));
    });
}

void ProgramStart::splashPasses()
{
    // Captures this, so the ProgramStart must still exist whenever the splash shows.
    m_drivers.on(QStringLiteral("frmSplash"), [this](forms::Form &) { m_clock.advance(1000); });
}

} // namespace caretide::test
