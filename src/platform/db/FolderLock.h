#pragma once

#include <QString>

namespace caretide::db {

// The use of a folder of embedded databases, marked by a lock on a file of its own in the folder (never
// one of the database files, whose locks belong to SQLite). Every connection holds it shared while it is
// open; whatever replaces or removes the databases, or changes them all at once, holds it exclusively, so
// a database a program works on is never replaced under it, and nothing opens a database meanwhile.
class FolderLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Outcome {
        Held,       // taken
        InUse,      // another holds it in a way that excludes this one
        Unmarkable, // the lock file can't be made in a folder its user may not write: nobody to refuse
        Failed,     // anything else: failure() says what
    };

    // Tries to take the lock without waiting.
    FolderLock(const QString &folder, Mode mode);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    Outcome outcome() const { return m_outcome; }
    bool held() const { return m_outcome == Outcome::Held; }
    // The system's words for a failure that is not another's hold, naming the lock file.
    const QString &failure() const { return m_failure; }

    // Turns a shared hold into an exclusive one, for work that must not run while another has the folder
    // open; false when another has it open, the hold then still shared. The system swaps the two kinds in
    // two steps: when another program takes the lock exclusively between them, the hold is lost (held()
    // is false) and the folder must not be used any more.
    bool tryExclusive();
    // Back from exclusive to shared, with the same two steps.
    void share();

private:
    bool relock(int operation);

    int m_fd = -1;
    Outcome m_outcome = Outcome::Failed;
    QString m_path;
    QString m_failure;
};

} // namespace caretide::db
