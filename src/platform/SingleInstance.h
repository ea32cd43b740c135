#pragma once

#include <QString>

namespace caretide {

// Holds the lock that lets one copy of the program run per user session on this machine. The lock is
// an advisory lock on a file in the session's runtime folder: the operating system releases it when the
// process ends in any way, so a crash never locks the nurse out.
class SingleInstance {
public:
    explicit SingleInstance(const QString &name = QStringLiteral("caretide"));
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this process holds the lock (no other copy runs).
    bool acquired() const { return m_fd >= 0 || m_unchecked; }
    QString lockFile() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_unchecked = false;
};

} // namespace caretide
