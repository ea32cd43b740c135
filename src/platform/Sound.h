#pragma once

#include <QString>
#include <functional>

namespace caretide {

// Plays a sound file asynchronously, like the desktop's sndPlaySound: the call returns at once, and a
// missing file or a machine without a sound device plays nothing and reports nothing. The path may use
// the windows' backslashes ("\\ringout.wav" after the program's folder).
void playSoundFile(const QString &path);

// Hands each sound file the program asks to play, as given, to the watcher in place of the sound device
// (tests, which must never wait on the machine's sound); an empty function gives the sounds back to the
// device.
void watchSoundFiles(std::function<void(const QString &path)> watcher);

} // namespace caretide
