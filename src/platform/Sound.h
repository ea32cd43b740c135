#pragma once

#include <QString>

namespace caretide {

// Plays a sound file asynchronously, like the desktop's sndPlaySound: the call returns at once, and a
// missing file or a machine without a sound device plays nothing and reports nothing. The path may use
// the windows' backslashes ("\\ringout.wav" after the program's folder).
void playSoundFile(const QString &path);

} // namespace caretide
