#include "platform/db/FolderLock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace caretide::db {

namespace {

int flockRetrying(int fd, int operation)
{
    int rc;
    do {
        rc = ::flock(fd, operation | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

} // namespace

FolderLock::FolderLock(const QString &folder, Mode mode) : m_path(QDir(folder).filePath(QStringLiteral("in-use.lock")))
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM || error == EROFS) {
            m_outcome = Outcome::Unmarkable;
        } else {
            m_outcome = Outcome::Failed;
            m_failure = QStringLiteral("its lock file %1 can't be opened (%2)").arg(m_path, QString::fromLocal8Bit(std::strerror(error)));
        }
        return;
    }
    m_fd = fd;
    if (!relock(mode == Mode::Shared ? LOCK_SH : LOCK_EX)) {
        ::close(m_fd);
        m_fd = -1;
    }
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing lets the lock go
}

// Only a lock another holds reads as in use; any other failure is told as what it is.
bool FolderLock::relock(int operation)
{
    if (flockRetrying(m_fd, operation) == 0) {
        m_outcome = Outcome::Held;
        m_failure.clear();
        return true;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
        m_outcome = Outcome::InUse;
    } else {
        m_outcome = Outcome::Failed;
        m_failure = QStringLiteral("its lock file %1 can't be locked (%2)").arg(m_path, QString::fromLocal8Bit(std::strerror(error)));
    }
    return false;
}

bool FolderLock::tryExclusive()
{
    if (!held())
        return false;
    if (relock(LOCK_EX))
        return true;
    // The shared hold went with the failed attempt: take it again.
    if (relock(LOCK_SH))
        return false;
    ::close(m_fd);
    m_fd = -1;
    return false;
}

void FolderLock::share()
{
    if (held() && !relock(LOCK_SH)) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace caretide::db
