#pragma once

#include "platform/ProgramSettings.h"

#include <QTemporaryDir>

namespace caretide::test {

// The machine's settings file (Caretide.ini) for one test: a folder of the test's own, owned by the user
// running it, stands for the machine's while this lives; the file is written by set().
class SystemSettingsFile {
public:
    SystemSettingsFile();
    ~SystemSettingsFile();
    SystemSettingsFile(const SystemSettingsFile &) = delete;
    SystemSettingsFile &operator=(const SystemSettingsFile &) = delete;

    void set(const QString &key, const QString &value);
    QString folder() const { return m_dir.path(); }
    QString file() const;

private:
    QTemporaryDir m_dir;
    ProgramSettings::SystemLocation m_previous;
};

// Where the tests' machine settings are when no test gives any: a folder that does not exist, so that the
// settings of the machine running the tests never reach them.
ProgramSettings::SystemLocation noSystemSettings();

} // namespace caretide::test
