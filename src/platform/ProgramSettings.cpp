#include "platform/ProgramSettings.h"

#include "platform/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <climits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace caretide::ProgramSettings {

namespace {

SystemLocation &location()
{
    static SystemLocation where{QStringLiteral("/etc/xdg/Caretide"), 0};
    return where;
}

Error unreadable()
{
    return Error(errors::PermissionDenied,
                 QStringLiteral("The settings file %1 can't be read; it must be readable by every user of the machine "
                                "(chmod 644).").arg(systemFile()));
}

// Where the file really is, found as the kernel would find it: component by component from the root,
// every link followed. Like sshd with its host keys, every folder passed on the way and the file itself
// must belong to the machine's administrator and be writable by nobody else: whoever may change one of
// them could put a value of her own in the file's place, by a link of hers or a file of hers.
class RealPath {
public:
    explicit RealPath(const SystemLocation &where) : m_where(where) {}

    // The real path of the file, or nothing when it is truly absent. A link on the way that leads to
    // nothing is no absence: someone made it, and the file it stood for is not there.
    std::optional<QString> of(const QString &path)
    {
        const Found found = walk(path);
        if (found.absent)
            return std::nullopt;
        return found.path;
    }

private:
    struct Found {
        QString path;
        bool absent = false;
    };

    Found walk(const QString &path)
    {
        QString at = QStringLiteral("/");
        judge(at);
        const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            if (part == QLatin1String("."))
                continue;
            if (part == QLatin1String("..")) {
                at = QFileInfo(at).path(); // at is real already: its parent is too, and was judged
                continue;
            }
            const QString next = at == QLatin1String("/") ? at + part : at + u'/' + part;
            struct stat st {};
            if (lstat(QFile::encodeName(next).constData(), &st) != 0) {
                if (errno == ENOENT)
                    return {next, true};
                throw unreadable();
            }
            if (S_ISLNK(st.st_mode)) {
                const Found target = walk(linkTarget(next, at));
                if (target.absent)
                    throw leadsNowhere(next);
                at = target.path;
                continue;
            }
            judge(next, st);
            at = next;
        }
        return {at, false};
    }

    QString linkTarget(const QString &link, const QString &folder)
    {
        // As the kernel, give up on a chain of links that long: it goes round in a circle.
        if (++m_links > 40)
            throw Error(errors::PermissionDenied,
                        QStringLiteral("The settings file %1 can't be read: the links on its path lead round in a circle, so "
                                       "its values are not used.").arg(systemFile()));
        const QString target = readLink(link);
        return target.startsWith(u'/') ? target : folder + u'/' + target;
    }

    static QString readLink(const QString &link)
    {
        QByteArray buffer(PATH_MAX, '\0');
        const ssize_t n = readlink(QFile::encodeName(link).constData(), buffer.data(), static_cast<size_t>(buffer.size()));
        if (n < 0)
            throw unreadable();
        buffer.truncate(static_cast<int>(n));
        return QFile::decodeName(buffer);
    }

    void judge(const QString &path)
    {
        struct stat st {};
        if (lstat(QFile::encodeName(path).constData(), &st) != 0)
            throw unreadable();
        judge(path, st);
    }

    // The folders above the one the path is judged from are taken as they are.
    void judge(const QString &path, const struct stat &st) const
    {
        const QString &from = m_where.judgedFrom;
        if (path != from && (path == QLatin1String("/") || from.startsWith(path + u'/')))
            return;
        if (st.st_uid != m_where.owner || (st.st_mode & (S_IWGRP | S_IWOTH)))
            throw Error(errors::PermissionDenied,
                        QStringLiteral("The settings file %1 may be changed by others than the machine's administrator (%2 "
                                       "belongs to another user or may be written by others), so its values are not used. "
                                       "The file, every folder on its path and every folder a link on its path leads "
                                       "through must belong to root and be writable by root only (chmod 644 for the file, "
                                       "755 for the folders).")
                            .arg(systemFile(), path));
    }

    static Error leadsNowhere(const QString &link)
    {
        return Error(errors::PermissionDenied,
                     QStringLiteral("The settings file %1 can't be read: the link %2 on its path leads to nothing, so no "
                                    "values are used. Remove the link, or make it lead to the file.")
                         .arg(systemFile(), link));
    }

    const SystemLocation &m_where;
    int m_links = 0;
};

// What the settings reader refuses as malformed: a section heading without its closing bracket. It is
// judged here, at every read, because the reader tells it only the first time it reads the file.
bool malformed(const QByteArray &content)
{
    for (const QByteArray &line : content.split('\n')) {
        const QByteArray heading = line.trimmed();
        if (heading.startsWith('[') && !heading.contains(']'))
            return true;
    }
    return false;
}

QString read(const char *key, const char *fallback)
{
    const SystemLocation where = location();
    const std::optional<QString> real = RealPath(where).of(systemFile());
    if (!real)
        return QLatin1String(fallback);
    // What is not a plain file is not opened: reading a pipe would wait for a writer that may never come.
    struct stat st {};
    if (lstat(QFile::encodeName(*real).constData(), &st) != 0)
        throw unreadable();
    if (!S_ISREG(st.st_mode))
        throw Error(errors::PermissionDenied,
                    QStringLiteral("The settings file %1 is not a regular file (a folder, a pipe or a device stands in its "
                                   "place), so its values are not used. Put the settings file there (chmod 644).")
                        .arg(systemFile()));
    // A file that can't be read must not quietly give the defaults in place of the values it holds.
    QFile file(*real);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable();
    if (malformed(file.readAll()))
        throw Error(errors::PermissionDenied,
                    QStringLiteral("The settings file %1 is malformed: a section heading lacks its closing bracket, so its "
                                   "values are not used. Correct it (sections in [brackets], one key = value a line).")
                        .arg(systemFile()));
    const QSettings settings(*real, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        throw unreadable();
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
