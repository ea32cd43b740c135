#include "platform/controls/Reachable.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace caretide::controls {

namespace {

// Kept on the button itself, so that it goes with the button.
constexpr char PressAtWork[] = "caretide_pressAtWork";

// Whether the widget's window is the modal one or was opened from it (a combo's list, a menu of the
// modal window): up the chain of windows, each a child of a widget of the one under it.
bool withinWindow(const QWidget *widget, const QWidget *modal)
{
    for (const QWidget *window = widget->window(); window; window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        if (window == modal)
            return true;
    return false;
}

} // namespace

bool reachableNow(const QWidget *control)
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || withinWindow(control, modal);
}

bool runPress(QObject *button, const std::function<void()> &work)
{
    if (pressAtWork(button))
        return false;
    const QPointer<QObject> alive(button);
    button->setProperty(PressAtWork, true);
    struct Ended {
        const QPointer<QObject> &button;
        ~Ended()
        {
            if (button)
                button->setProperty(PressAtWork, QVariant());
        }
    } ended{alive};
    work();
    return true;
}

bool pressAtWork(const QObject *button)
{
    return button && button->property(PressAtWork).toBool();
}

} // namespace caretide::controls
