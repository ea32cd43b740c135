#pragma once

#include <QString>

namespace caretide {

// The few values that used to be written into the program and now live in a settings file, each with the
// value it always had as its default. They guard the station's settings, the user rights and the users'
// passwords, so they are read only from the machine's own settings file, which only the machine's
// administrator may change (/etc/xdg/Caretide/Caretide.ini, owned by root); a user's own settings file
// is never read for them.
namespace ProgramSettings {

// The administrators' access code of the station's settings and user rights.
QString administratorAccessCode();

// The key with which user passwords are scrambled before the hospital database compares them; it must be
// the one the hospital's user administration uses.
QString scrambleKey();

// The two-digit department code of the hospital's administrators (EDP), whom the administrator lock admits.
QString administratorDepartmentCode();

// Where the machine's settings file is looked for, and the user who alone may change it. Reading a value
// raises caretide::Error when the file, or the folder it lies in, belongs to another user or may be
// written by others: a value that others could have changed is not used. Tests point this at a folder
// of their own, owned by the user running them.
struct SystemLocation {
    QString folder;   // /etc/xdg/Caretide
    unsigned owner;   // 0, root
};
SystemLocation systemLocation();
void setSystemLocation(const SystemLocation &location);
// The file itself: Caretide.ini in the folder.
QString systemFile();

} // namespace ProgramSettings

} // namespace caretide
