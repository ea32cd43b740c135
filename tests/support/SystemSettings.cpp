/*
 * Points the program's machine settings at a temporary folder for one test, and puts back the
 * previous location when the object goes. It also writes INI files there with the modes an
 * administrator would give. The constructor saves the old location before setting the new one, so
 * the destructor can restore it.
 */
#include "support/SystemSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <stdexcept>
#include <unistd.h>

namespace caretide::test {

namespace {
// In octal, 0644 for files and 0755 for folders.
const QFile::Permissions FilePermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions FolderPermissions = FilePermissions | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
} // namespace

SystemSettingsFile::SystemSettingsFile(const QString &machineFolder)
    : m_top(QFileInfo(m_dir.path()).canonicalFilePath()), m_previous(ProgramSettings::systemLocation())
{
    // The throw comes before the location changes, so there is nothing to restore.
    if (!m_dir.isValid())
        throw std::runtime_error("no folder for the test's machine settings");
    const QString folder = machineFolder.isEmpty() ? m_top : QDir(m_top).filePath(machineFolder);
    if (!machineFolder.isEmpty())
        makeFolder(folder);
    ProgramSettings::setSystemLocation({folder, static_cast<unsigned>(getuid()), m_top});
}

SystemSettingsFile::~SystemSettingsFile()
{
    ProgramSettings::setSystemLocation(m_previous);
}

QString SystemSettingsFile::folder() const
{
    return ProgramSettings::systemLocation().folder;
}

QString SystemSettingsFile::file() const
{
    return ProgramSettings::systemFile();
}

void SystemSettingsFile::set(const QString &key, const QString &value)
{
    write(file(), key, value);
}

void SystemSettingsFile::write(const QString &file, const QString &key, const QString &value)
{
    makeFolder(QFileInfo(file).path());
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(key, value);
    // Flushed so that the file exists before its permissions are set.
    settings.sync();
    QFile::setPermissions(file, FilePermissions);
}

void SystemSettingsFile::makeFolder(const QString &folder)
{
    // Collects each missing folder from the deepest up, so that only folders made here get new
    // permissions: for top/a/b with only top existing, a/b and a.
    QStringList made;
    for (QString f = QDir::cleanPath(folder); !QFileInfo::exists(f); f = QFileInfo(f).path())
        made << f;
    QDir().mkpath(folder);
    for (const QString &f : made)
        QFile::setPermissions(f, FolderPermissions);
}

ProgramSettings::SystemLocation noSystemSettings()
{
    const QString nowhere = QDir::temp().filePath(QStringLiteral("caretide-tests-have-no-machine-settings"));
    return {nowhere, static_cast<unsigned>(getuid()), nowhere};
}

} // namespace caretide::test
