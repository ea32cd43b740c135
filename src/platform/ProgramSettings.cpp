#include "platform/ProgramSettings.h"

#include "platform/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace caretide::ProgramSettings {

namespace {

SystemLocation &location()
{
    static SystemLocation where{QStringLiteral("/etc/xdg/Caretide"), 0};
    return where;
}

// Like sshd with its host keys: a file or folder that anyone but its administrator may change could hold
// a value put there by the people it guards against.
void checkOnlyTheOwnerWrites(const QFileInfo &info, const SystemLocation &where)
{
    const bool othersWrite = info.permissions() & (QFile::WriteGroup | QFile::WriteOther);
    if (info.ownerId() != where.owner || othersWrite)
        throw Error(errors::PermissionDenied,
                    QStringLiteral("The settings file %1 may be changed by others than the machine's administrator, so its "
                                   "values are not used. The file and its folder %2 must belong to root and be writable "
                                   "by root only (chmod 644 for the file, 755 for the folder).")
                        .arg(systemFile(), where.folder));
}

QString read(const char *key, const char *fallback)
{
    const SystemLocation where = location();
    const QFileInfo file(systemFile());
    if (!file.exists())
        return QLatin1String(fallback);
    // The folder the file really lies in too, when it is a link to one elsewhere.
    for (const QString &folder : {where.folder, QFileInfo(file.canonicalFilePath()).absolutePath()})
        checkOnlyTheOwnerWrites(QFileInfo(folder), where);
    checkOnlyTheOwnerWrites(file, where);
    // A file that can't be read must not quietly give the defaults in place of the values it holds.
    const QSettings settings(file.filePath(), QSettings::IniFormat);
    if (!file.isReadable() || settings.status() != QSettings::NoError)
        throw Error(errors::PermissionDenied,
                    QStringLiteral("The settings file %1 can't be read; it must be readable by every user of the machine "
                                   "(chmod 644).").arg(file.filePath()));
    return settings.value(QLatin1String(key), QLatin1String(fallback)).toString();
}

} // namespace

SystemLocation systemLocation()
{
    return location();
}

void setSystemLocation(const SystemLocation &where)
{
    location() = where;
}

QString systemFile()
{
    return QDir(location().folder).filePath(QStringLiteral("Caretide.ini"));
}

QString administratorAccessCode()
{
    return read("Security/AdministratorAccessCode", "TARNEK");
}

QString scrambleKey()
{
    return read("Security/PasswordScrambleKey", "QUINTAVELLOPS");
}

QString administratorDepartmentCode()
{
    return read("Security/AdministratorDepartmentCode", "07");
}

} // namespace caretide::ProgramSettings
