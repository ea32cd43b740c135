// The embedded hospital is ten files (and the one they hang on): whatever one transaction changes in
// several of them, a process killed at any moment of it leaves changed in all or none. A child process
// does the work over a file layer that kills it at its n-th write, sync, truncation or deletion, for every
// n up to where the work ends; the parent then opens the files as the next station would.
#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/ServerClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace caretide::hospitaldb {
namespace {

// SQLite's own file layer, counting what changes the disk and killing the process as the count reaches
// `killAt`. Installed in the child only.
namespace killing {

sqlite3_vfs *real = nullptr;
sqlite3_vfs layer;
long long killAt = 0;
long long counted = 0;

void step()
{
    if (++counted == killAt)
        ::raise(SIGKILL);
}

struct File {
    sqlite3_file base;
    sqlite3_file *inner() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};
sqlite3_file *inner(sqlite3_file *file)
{
    return reinterpret_cast<File *>(file)->inner();
}

int xClose(sqlite3_file *f) { return inner(f)->pMethods->xClose(inner(f)); }
int xRead(sqlite3_file *f, void *b, int n, sqlite3_int64 o) { return inner(f)->pMethods->xRead(inner(f), b, n, o); }
int xWrite(sqlite3_file *f, const void *b, int n, sqlite3_int64 o)
{
    step();
    return inner(f)->pMethods->xWrite(inner(f), b, n, o);
}
int xTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    step();
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
int xSync(sqlite3_file *f, int flags)
{
    step();
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int xFileSize(sqlite3_file *f, sqlite3_int64 *size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
int xLock(sqlite3_file *f, int lock) { return inner(f)->pMethods->xLock(inner(f), lock); }
int xUnlock(sqlite3_file *f, int lock) { return inner(f)->pMethods->xUnlock(inner(f), lock); }
int xCheckReservedLock(sqlite3_file *f, int *out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
int xFileControl(sqlite3_file *f, int op, void *arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
int xSectorSize(sqlite3_file *f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
int xDeviceCharacteristics(sqlite3_file *f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }
int xShmMap(sqlite3_file *f, int page, int size, int extend, void volatile **out)
{
    return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
}
int xShmLock(sqlite3_file *f, int offset, int n, int flags) { return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags); }
void xShmBarrier(sqlite3_file *f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
int xShmUnmap(sqlite3_file *f, int remove) { return inner(f)->pMethods->xShmUnmap(inner(f), remove); }
int xFetch(sqlite3_file *f, sqlite3_int64 o, int n, void **out) { return inner(f)->pMethods->xFetch(inner(f), o, n, out); }
int xUnfetch(sqlite3_file *f, sqlite3_int64 o, void *p) { return inner(f)->pMethods->xUnfetch(inner(f), o, p); }

const sqlite3_io_methods methods = {3,       xClose,       xRead,      xWrite,      xTruncate,   xSync,
                                    xFileSize, xLock,      xUnlock,    xCheckReservedLock, xFileControl, xSectorSize,
                                    xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch,
                                    xUnfetch};

int xOpen(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    const int rc = real->xOpen(real, name, inner(file), flags, outFlags);
    file->pMethods = rc == SQLITE_OK && inner(file)->pMethods ? &methods : nullptr;
    return rc;
}

int xDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    step();
    return real->xDelete(real, name, syncDir);
}

// Under every file opened after it, counting nothing yet.
void install()
{
    real = sqlite3_vfs_find(nullptr);
    layer = *real;
    layer.zName = "caretide-killing";
    layer.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    layer.xOpen = xOpen;
    layer.xDelete = xDelete;
    sqlite3_vfs_register(&layer, 1);
}

// Counts from here, and kills at the `at`-th (0: never).
void arm(long long at)
{
    counted = 0;
    killAt = at;
}

} // namespace killing

struct Ending {
    bool killed = false;
    long long steps = 0; // how many the work took, when it finished
};

// Runs `work` on the folder in a child process that is killed at its `killAt`-th step (0: never).
Ending inAChild(const QString &folder, const std::function<void(db::EmbeddedConnection &)> &work, long long killAt)
{
    int report[2];
    if (::pipe(report) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        int status = 3;
        try {
            killing::install();
            auto cn = open(folder);
            killing::arm(killAt);
            work(*cn);
            status = 0;
        } catch (...) {
        }
        [[maybe_unused]] const ssize_t written = ::write(report[1], &killing::counted, sizeof killing::counted);
        ::_exit(status);
    }
    ::close(report[1]);
    Ending ending;
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        ending.killed = true;
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || ::read(report[0], &ending.steps, sizeof ending.steps) != sizeof ending.steps)
        ADD_FAILURE() << "the child failed on its own";
    ::close(report[0]);
    return ending;
}

// A fresh copy of the test hospital.
QString freshCopy(const QString &folder)
{
    QDir().mkpath(folder);
    const QDir source(QStringLiteral(CARETIDE_TEST_TEMPLATE));
    for (const QString &file : source.entryList({QStringLiteral("*.db")}, QDir::Files))
        QFile::copy(source.filePath(file), QDir(folder).filePath(file));
    return folder;
}

struct Work {
    const char *name;
    std::function<void(const QString &folder)> prepare; // before the child, leaving nothing of it open
    std::function<void(db::EmbeddedConnection &)> work;
    std::function<QStringList(db::EmbeddedConnection &)> state; // what stands in each place the work changes
};

// A save that writes three databases' files in one transaction.
const Work MultiFileSave{
    "a save to three databases",
    [](const QString &) {},
    [](db::EmbeddedConnection &cn) {
        db::Transaction transaction(cn);
        cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES ('KILLED', '1')"));
        cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-02-02 02:02:00.000' WHERE IDNum = '260001'"));
        cn.execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemo_Communication (HospNum, IDNum, TransDate) "
                                  "VALUES ('1000001', '260001', '2026-02-02 02:02:00.000')"));
        transaction.commit();
    },
    [](db::EmbeddedConnection &cn) {
        const auto value = [&](const char *sql) { return cn.execute(QLatin1String(sql)).value(0).toString(); };
        return QStringList{value("SELECT COUNT(*) FROM STATION..tbNurseUserRights WHERE EmployeeID = 'KILLED'"),
                           value("SELECT CAST(BillingDate AS TEXT) FROM PATIENT_DATA..tbPatient WHERE IDNum = '260001'"),
                           value("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemo_Communication")};
    },
};

// The clock the demo's move below runs at; its mark is set two days before.
const QDateTime MoveClock(QDate::currentDate().addYears(1), QTime(12, 0));

// A date of each database that has any, and the demo's mark.
QStringList datesOfEveryFile(db::EmbeddedConnection &cn)
{
    QStringList dates;
    for (const QString &database : databaseNames()) {
        const db::Recordset tables = cn.runScript(
            QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = ?1 AND type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"),
            {database});
        for (const auto &table : tables.rows()) {
            const db::Recordset columns = cn.runScript(QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2) WHERE type LIKE '%DATE%'"),
                                                       {table.value(0), database});
            if (columns.eof())
                continue;
            // The first row with a date; the move keeps it the first.
            const db::Recordset first = cn.runScript(QStringLiteral("SELECT CAST(\"%1\" AS TEXT) FROM \"%2\".\"%3\" "
                                                                    "WHERE CAST(\"%1\" AS TEXT) >= '1901' ORDER BY rowid LIMIT 1")
                                                         .arg(columns.value(0).toString(), database, table.value(0).toString()),
                                                     {});
            if (!first.eof()) {
                dates << first.value(0).toString();
                break;
            }
        }
    }
    dates << cn.execute(QStringLiteral("SELECT Value FROM CaretideInfo WHERE Key = 'MadeOn'")).value(0).toString();
    return dates;
}

// The demo's move, two days forward, over every date of every file.
const Work DemoMove{
    "the demo's move",
    [](const QString &folder) {
        db::ServerClock::setFixed(MoveClock);
        open(folder)->execute(QStringLiteral("INSERT INTO CaretideInfo (Key, Value) VALUES ('MadeOn', ?)"),
                              {MoveClock.date().addDays(-2).toString(Qt::ISODate)});
    },
    [](db::EmbeddedConnection &cn) { moveDemoToToday(cn, [](const QString &) {}); },
    datesOfEveryFile,
};

// How many of the places differ from the first state.
int changed(const QStringList &before, const QStringList &after)
{
    int differ = 0;
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i)
        differ += before[i] != after[i];
    return differ;
}

constexpr int KillPoints = 9;

TEST(KilledCommits, AKillAtAnyStepLeavesEveryFileChangedOrNone)
{
    for (const Work *work : {&MultiFileSave, &DemoMove}) {
        SCOPED_TRACE(work->name);
        QTemporaryDir dir;
        int copies = 0;
        const auto prepared = [&] {
            const QString folder = freshCopy(QDir(dir.path()).filePath(QString::number(++copies)));
            work->prepare(folder);
            return folder;
        };
        const auto state = [&](const QString &folder) {
            auto cn = open(folder); // as the next station opens it after the kill
            return work->state(*cn);
        };
        const QStringList before = state(prepared());
        ASSERT_GE(before.size(), 3);
        const QString whole = prepared();
        const Ending finished = inAChild(whole, work->work, 0);
        ASSERT_FALSE(finished.killed);
        ASSERT_GT(finished.steps, 0);
        ASSERT_EQ(changed(before, state(whole)), before.size()) << "the work changes every place";

        // Each process takes a while: the kills fall at steps spread evenly from the first to the last.
        int none = 0, every = 0;
        for (int k = 0; k < KillPoints; ++k) {
            const long long at = 1 + k * (finished.steps - 1) / (KillPoints - 1);
            SCOPED_TRACE(at);
            const QString folder = prepared();
            ASSERT_TRUE(inAChild(folder, work->work, at).killed);
            const int after = changed(before, state(folder));
            ASSERT_TRUE(after == 0 || after == before.size()) << after << " of " << before.size() << " places changed";
            ++(after == 0 ? none : every);
            QDir(folder).removeRecursively();
        }
        EXPECT_GT(none, 0);
        EXPECT_GT(every, 0) << "killed once the commit was made, too";
    }
}

} // namespace
} // namespace caretide::hospitaldb
