#include "platform/db/FolderLock.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace caretide::db {

FolderLock::FolderLock(const QString &folder, Mode mode)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("in-use.lock")));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_markable = false;
        return;
    }
    if (::flock(fd, (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing lets the lock go
}

} // namespace caretide::db
