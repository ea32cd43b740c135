/*
 * A QToolBar held at the top of its parent and kept at the parent's width by an event filter on
 * the parent. Buttons added by key are stored with the QAction that addWidget returns, and that
 * action is what hides and shows them. Clicks go through runPress, so a button takes no new press
 * while its handler runs. Drop-down items report the button's key and the item's text.
 */
#include "platform/controls/Toolbar.h"

#include "platform/controls/Reachable.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>

namespace caretide::controls {

Toolbar::Toolbar(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (parent) {
        // The parent's resizes come through eventFilter below; the bar starts at the top left, at
        // full width and its own height.
        parent->installEventFilter(this);
        setGeometry(0, 0, parent->width(), height());
    }
}

QToolButton *Toolbar::addButton(const QString &key, const QString &caption, const QString &toolTip, const QIcon &picture,
                                const QStringList &dropDownItems)
{
    auto *button = new QToolButton(this);
    button->setText(caption);
    button->setToolTip(toolTip);
    button->setIcon(picture);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    if (!dropDownItems.isEmpty()) {
        auto *menu = new QMenu(button);
        for (const QString &text : dropDownItems)
            menu->addAction(text)->setData(text);
        button->setMenu(menu);
        // The main part of the button clicks and its arrow opens the menu.
        button->setPopupMode(QToolButton::MenuButtonPopup);
        // Item choices fire directly, not through runPress.
        connect(menu, &QMenu::triggered, this, [this, key](QAction *item) { fire(ButtonMenuClick, key, item->data().toString()); });
    }
    // runPress runs the handler once per press and refuses a press while an earlier one of this
    // button is at work.
    connect(button, &QToolButton::clicked, this, [this, key, button] { runPress(button, [&] { fire(ButtonClick, key); }); });
    // QToolBar shows and hides an added widget through this action, so visibility is set on it,
    // not on the button.
    QAction *action = addWidget(button);
    m_buttons.push_back({key, action, button});
    return button;
}

QToolButton *Toolbar::button(const QString &key) const
{
    // The first button with the key wins; an unknown key gives nullptr.
    for (const Button &b : m_buttons)
        if (b.key == key)
            return b.button;
    return nullptr;
}

void Toolbar::setButtonVisible(const QString &key, bool visible)
{
    // Every button with this key changes.
    for (const Button &b : m_buttons)
        if (b.key == key)
            b.action->setVisible(visible);
}

bool Toolbar::ButtonVisible(const QString &key) const
{
    for (const Button &b : m_buttons)
        if (b.key == key)
            return b.action->isVisible();
    return false;
}

bool Toolbar::eventFilter(QObject *watched, QEvent *event)
{
    // Only the parent's resizes are handled; the height stays, and the event still goes on to the
    // base filter.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        resize(parentWidget()->width(), height());
    return QToolBar::eventFilter(watched, event);
}

} // namespace caretide::controls
