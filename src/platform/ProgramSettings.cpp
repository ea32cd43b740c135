#include "platform/ProgramSettings.h"

#include <QSettings>

namespace caretide::ProgramSettings {

namespace {

QString read(const char *key, const char *fallback)
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Caretide"),
                             QStringLiteral("Caretide"));
    return settings.value(QLatin1String(key), QLatin1String(fallback)).toString();
}

} // namespace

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
