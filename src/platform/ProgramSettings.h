#pragma once

#include <QString>

namespace caretide {

// The few values that used to be written into the program and now live in its settings file
// (Caretide.ini: the user's ~/.config/Caretide/, else the machine's /etc/xdg/Caretide/), each with the
// value it always had as its default.
namespace ProgramSettings {

// The administrators' access code of the station's settings and user rights.
QString administratorAccessCode();

// The key with which user passwords are scrambled before the hospital database compares them; it must be
// the one the hospital's user administration uses.
QString scrambleKey();

// The two-digit department code of the hospital's administrators (EDP), whom the administrator lock admits.
QString administratorDepartmentCode();

} // namespace ProgramSettings

} // namespace caretide
