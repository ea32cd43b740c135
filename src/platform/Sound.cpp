#include "platform/Sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace caretide {

void playSoundFile(const QString &path)
{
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
