#include "platform/controls/AccessibleControls.h"

#include "platform/controls/AccessibleKinds.h"

#include <QKeySequence>

namespace caretide::controls {

namespace accessible {

namespace {

// Where the "&" that marks a caption's access key stands ("&&" is a real "&"), or -1.
qsizetype accessKeyMark(const QString &caption)
{
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf(u'&', at)) {
        if (caption[at + 1] != u'&')
            return at;
        at += 2;
    }
    return -1;
}

// The one factory: each kind's maker in turn. The toolkit's own interfaces remain for what none of them
// takes (labels, frames, the windows themselves), which do nothing.
QAccessibleInterface *controlInterface(const QString &, QObject *object)
{
    if (!object)
        return nullptr;
    if (QAccessibleInterface *face = typedEditInterface(object))
        return face;
    if (QAccessibleInterface *face = actingInterface(object))
        return face;
    return itemViewInterface(object);
}

} // namespace

QString withoutAccessKey(const QString &caption)
{
    QString text = caption;
    if (const qsizetype mark = accessKeyMark(text); mark >= 0)
        text.remove(mark, 1);
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QString accessKeyOf(const QString &caption)
{
    const qsizetype mark = accessKeyMark(caption);
    return mark < 0 ? QString() : QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption[mark + 1];
}

} // namespace accessible

void useControlAccessibility()
{
    // The factory installed last is asked first, so this one comes before the toolkit's.
    static const bool installed = [] {
        QAccessible::installFactory(accessible::controlInterface);
        keepPasswordTextOutOfEvents();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace caretide::controls
