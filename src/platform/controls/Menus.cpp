#include "platform/controls/Menus.h"

#include "platform/controls/Reachable.h"

#include "platform/forms/EventGuard.h"
#include "platform/forms/Form.h"

#include <QActionEvent>
#include <QMenu>
#include <algorithm>
#include <QPointer>

namespace caretide::controls {

MenuBar::MenuBar(QWidget *parent) : QMenuBar(parent)
{
    // A plain widget's menu bar draws itself inside the window, as the windows' menus always did.
    setNativeMenuBar(false);
    if (parent)
        parent->installEventFilter(this);
    fitToWindow();
}

void MenuBar::actionEvent(QActionEvent *event)
{
    QMenuBar::actionEvent(event);
    fitToWindow();
}

bool MenuBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToWindow();
    return QMenuBar::eventFilter(watched, event);
}

void MenuBar::fitToWindow()
{
    if (QWidget *window = parentWidget())
        setGeometry(0, 0, window->width(), std::max(sizeHint().height(), fontMetrics().height() + 8));
}

MenuItem::MenuItem(QWidget *parent) : QAction(parent)
{
    if (auto *bar = qobject_cast<QMenuBar *>(parent)) {
        m_menu = new QMenu(parent);
        setMenu(m_menu);
        bar->addAction(this);
    } else if (auto *menu = qobject_cast<QMenu *>(parent)) {
        menu->addAction(this);
    }
    connect(this, &QAction::triggered, this, [this] { fireClick(); });
}

void MenuItem::fireClick()
{
    forms::Form *form = forms::Forms::owning(this);
    if (!Click || !isEnabled() || (form && !form->eventsEnabled()))
        return;
    runPress(this, [this] { forms::runEvent(Click); });
}

} // namespace caretide::controls
