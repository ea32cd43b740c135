#include "support/SystemSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <stdexcept>
#include <unistd.h>

namespace caretide::test {

SystemSettingsFile::SystemSettingsFile() : m_previous(ProgramSettings::systemLocation())
{
    if (!m_dir.isValid())
        throw std::runtime_error("no folder for the test's machine settings");
    ProgramSettings::setSystemLocation({m_dir.path(), static_cast<unsigned>(getuid())});
}

SystemSettingsFile::~SystemSettingsFile()
{
    ProgramSettings::setSystemLocation(m_previous);
}

QString SystemSettingsFile::file() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("Caretide.ini"));
}

void SystemSettingsFile::set(const QString &key, const QString &value)
{
    QSettings settings(file(), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    // As the README says the machine's file must be, whatever the test user's umask.
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

ProgramSettings::SystemLocation noSystemSettings()
{
    return {QDir::temp().filePath(QStringLiteral("caretide-tests-have-no-machine-settings")), static_cast<unsigned>(getuid())};
}

} // namespace caretide::test
