#pragma once

#include <QString>
#include <functional>

namespace caretide {

// Plays a sound file asynchronously, like the desktop's sndPlaySound: the call returns at once, and a
// missing file or a machine without a sound device plays nothing and reports nothing. The path may use
// the windows' backslashes ("\\ringout.wav" after the program's folder).
void playSoundFile(const QString &path);

// Tells each sound file the program asks to play, as given, before it plays (tests); an empty function
// stops the telling.
void watchSoundFiles(std::function<void(const QString &path)> watcher);

} // namespace caretide
