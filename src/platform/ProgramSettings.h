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
// raises caretide::Error when anything on the file's real path may be changed by another: the file, a
// folder from the root down to it, or a folder that a link on the way leads through, belongs to another
// user or may be written by others; or a link on the way leads to nothing. A value that others could
// have put there is not used. Only a file that is truly absent (nothing at its place, not even a link)
// gives the defaults.
struct SystemLocation {
    QString folder;   // /etc/xdg/Caretide
    unsigned owner;   // 0, root
    // The folder from which the path is judged downwards: "/", the whole path. Tests work in a folder of
    // their own below /tmp, which every user may write, and judge from that folder down.
    QString judgedFrom = QStringLiteral("/");
};
SystemLocation systemLocation();
void setSystemLocation(const SystemLocation &location);
// The file itself: Caretide.ini in the folder.
QString systemFile();

} // namespace ProgramSettings

} // namespace caretide
