#include "platform/controls/AccessibleControls.h"

#include "platform/controls/AccessibleKinds.h"
#include "platform/forms/EventGuard.h"
#include "platform/forms/Form.h"

#include <QKeySequence>
#include <QPointer>
#include <QTimer>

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

// Moves the focus as a click on the control moves it: to the control, or to the nearest widget around
// it that takes the focus on a click; a control that takes none (a tab strip, a toolbar button, a menu)
// leaves it where it is. False when the Validate of the box the focus leaves kept it there: the window's
// focus road then keeps the click from the control (Form::blockClick), and so does this.
bool focusAsAClick(QWidget *control)
{
    QWidget *target = nullptr;
    for (QWidget *w = control; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            target = w;
            break;
        }
        if (w->isWindow() || w->hasFocus())
            break;
    }
    if (!target || target->hasFocus())
        return true;
    QWidget *focused = target; // where the focus lands: an editable combo's line, say
    while (focused->focusProxy())
        focused = focused->focusProxy();
    target->setFocus(Qt::MouseFocusReason);
    forms::Form *form = forms::Forms::owning(focused);
    return !(form && form->takeBlockedClick(focused));
}

} // namespace

bool mayActOn(const QWidget *control)
{
    return reachableNow(control) && !pressAtWork(control);
}

bool actLater(QWidget *control, std::function<bool()> reachable, std::function<void()> work)
{
    if (!control || !reachable())
        return false;
    QTimer::singleShot(0, control, [control = QPointer<QWidget>(control), reachable = std::move(reachable), work = std::move(work)] {
        forms::runEvent([&] {
            if (!reachable() || !focusAsAClick(control) || !control || !reachable())
                return;
            work();
        });
    });
    return true;
}

void ActingAccessible::doAction(const QString &action)
{
    if (!actionNames().contains(action))
        return;
    const QPointer<QWidget> control(widget());
    actLater(control, [control] { return mayActOn(control); }, [control, action] {
        // Asked for again: the interface the tool used goes with the control.
        if (auto *face = dynamic_cast<ActingAccessible *>(QAccessible::queryAccessibleInterface(control.data())))
            face->act(action);
    });
}

void makeWayForOurInterface(QWidget *control, bool (*ours)(QAccessibleInterface *face))
{
    useControlAccessibility();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    if (face && !ours(face)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
        QAccessible::queryAccessibleInterface(control);
    }
}

QRect onScreen(const QWidget *widget, const QRect &local)
{
    return local.isEmpty() ? QRect() : QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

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

QString lineActivateAction()
{
    return QStringLiteral("activate");
}

void useControlAccessibility()
{
    // The factory installed last is asked first, so this one comes before the toolkit's.
    static const bool installed = [] {
        QAccessible::installFactory(accessible::controlInterface);
        filterEventsForTools();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace caretide::controls
