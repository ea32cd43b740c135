#pragma once

#include <QString>

namespace caretide::db {

// The use of a folder of embedded databases, marked by a lock on a file of its own in the folder (never
// one of the database files, whose locks belong to SQLite). Every connection holds it shared while it is
// open; whatever replaces or removes the databases must hold it exclusively, so a database a program
// works on is never replaced under it, and nothing opens a database while it is being replaced.
class FolderLock {
public:
    enum class Mode { Shared, Exclusive };

    // Tries to take the lock without waiting; held() says whether it was taken.
    FolderLock(const QString &folder, Mode mode);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return m_fd >= 0; }
    // A folder whose lock file can't be made (one its user may not write) can't be marked: there is then
    // nobody to refuse, and held() is false with markable() false as well.
    bool markable() const { return m_markable; }

private:
    int m_fd = -1;
    bool m_markable = true;
};

} // namespace caretide::db
