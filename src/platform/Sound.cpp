#include "platform/Sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace caretide {

namespace {
std::function<void(const QString &)> &soundWatcher()
{
    static std::function<void(const QString &)> watcher;
    return watcher;
}
} // namespace

void watchSoundFiles(std::function<void(const QString &path)> watcher)
{
    soundWatcher() = std::move(watcher);
}

void playSoundFile(const QString &path)
{
    if (soundWatcher()) {
        soundWatcher()(path);
        return;
    }
    QString file = path;
    file.replace(u'\\', u'/');
    if (!QFileInfo::exists(file))
        return;
    // One effect for the whole run, so that a sound started a moment ago is not cut by its own object
    // going away; a new file simply takes its place.
    static QSoundEffect *effect = new QSoundEffect(QCoreApplication::instance());
    const QUrl source = QUrl::fromLocalFile(file);
    if (effect->source() != source)
        effect->setSource(source);
    effect->play();
}

} // namespace caretide
