#pragma once

#include "platform/ProgramSettings.h"

#include <QTemporaryDir>

namespace caretide::test {

// The machine's settings file (Caretide.ini) for one test: a folder of the test's own, owned by the user
// running it, stands for the root of the machine while this lives, and the machine's folder lies below
// it (the test's folder itself, or the folder named). The file is written by set().
class SystemSettingsFile {
public:
    explicit SystemSettingsFile(const QString &machineFolder = QString());
    ~SystemSettingsFile();
    SystemSettingsFile(const SystemSettingsFile &) = delete;
    SystemSettingsFile &operator=(const SystemSettingsFile &) = delete;

    void set(const QString &key, const QString &value);
    // The test's own folder, from which the path is judged.
    QString top() const { return m_top; }
    QString folder() const;
    QString file() const;

    // Writes the value into an INI file anywhere below the test's folder, making the folders on the way,
    // as the machine's administrator would: the file readable by all and the folders searchable by all,
    // each writable by its owner only, whatever the test user's umask.
    static void write(const QString &file, const QString &key, const QString &value);
    static void makeFolder(const QString &folder);

private:
    QTemporaryDir m_dir;
    QString m_top;
    ProgramSettings::SystemLocation m_previous;
};

// Where the tests' machine settings are when no test gives any: a folder that does not exist, so that the
// settings of the machine running the tests never reach them.
ProgramSettings::SystemLocation noSystemSettings();

} // namespace caretide::test
