// The interfaces of the controls that act when pressed or chosen: buttons of every kind (command, check,
// option, tool and picture buttons), the tabs of a tab strip, the entries of a window's menus, combo
// boxes and scroll bars.
#include "platform/controls/AccessibleControls.h"
#include "platform/controls/AccessibleKinds.h"
#include "platform/controls/Control.h"
#include "platform/controls/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace caretide::controls::accessible {

namespace {

// ---- Buttons ----

class ButtonAccessible final : public ActingAccessible {
public:
    // PushButton is only the role passed to the base; role() below picks the real one from the
    // kind of button.
    explicit ButtonAccessible(QAbstractButton *button) : ActingAccessible(button, QAccessible::PushButton) {}

    QAccessible::Role role() const override
    {
        // Tested in order: a radio button first, then a check box or any other checkable button (a
        // checkable push button reads as a check box), then buttons that carry a menu.
        const QAbstractButton *b = button();
        if (qobject_cast<const QRadioButton *>(b))
            return QAccessible::RadioButton;
        if (qobject_cast<const QCheckBox *>(b) || b->isCheckable())
            return QAccessible::CheckBox;
        if (const auto *tool = qobject_cast<const QToolButton *>(b); tool && tool->menu())
            return tool->popupMode() == QToolButton::MenuButtonPopup ? QAccessible::ButtonDropDown : QAccessible::ButtonMenu;
        if (const auto *push = qobject_cast<const QPushButton *>(b); push && push->menu())
            return QAccessible::ButtonMenu;
        return QAccessible::PushButton;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ActingAccessible::state();
        const QAbstractButton *b = button();
        if (const auto *check = qobject_cast<const QCheckBox *>(b); check && check->checkState() == Qt::PartiallyChecked)
            state.checkStateMixed = true;
        state.checkable = b->isCheckable();
        state.checked = b->isChecked();
        state.pressed = b->isDown();
        if (const auto *push = qobject_cast<const QPushButton *>(b))
            state.defaultButton = push->isDefault();
        // Uses the same role test as role(), so the popup flag and the role always agree.
        state.hasPopup = role() == QAccessible::ButtonMenu || role() == QAccessible::ButtonDropDown;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Name) {
            // Falls back from the accessible name to the caption without its access key, then to
            // the tooltip, which is all a picture-only button has.
            text = widget()->accessibleName();
            if (text.isEmpty())
                text = withoutAccessKey(button()->text());
            if (text.isEmpty())
                text = widget()->toolTip();
        } else if (t == QAccessible::Accelerator) {
            text = accessKeyOf(button()->text());
        }
        return text.isEmpty() ? ActingAccessible::text(t) : text;
    }

protected:
    QStringList ownActions() const override
    {
        // A menu button lists only the show-menu action, but act also treats a press on it as
        // showing the menu.
        switch (role()) {
        case QAccessible::ButtonMenu: return {showMenuAction()};
        case QAccessible::ButtonDropDown: return {pressAction(), showMenuAction()};
        case QAccessible::RadioButton: return {toggleAction(), pressAction()};
        case QAccessible::CheckBox: return {toggleAction(), pressAction()};
        default: return {pressAction()};
        }
    }

    void act(const QString &action) override
    {
        QAbstractButton *b = button();
        // A press on a menu button opens its menu, as pressing it with the mouse does; a drop-down
        // keeps press and menu apart.
        const bool menu = action == showMenuAction() || (action == pressAction() && role() == QAccessible::ButtonMenu);
        if (menu) {
            if (auto *tool = qobject_cast<QToolButton *>(b))
                tool->showMenu();
            else if (auto *push = qobject_cast<QPushButton *>(b))
                push->showMenu();
        } else if (action == pressAction() || action == toggleAction()) {
            b->click(); // as the mouse does: a check box toggles, an option is chosen
        } else {
            ActingAccessible::act(action);
        }
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// ---- Pictures and labels used as buttons ----

class ClickableAccessible final : public ActingAccessible {
public:
    explicit ClickableAccessible(QLabel *label) : ActingAccessible(label, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return ActingAccessible::text(t);
        QString name = widget()->accessibleName();
        // A label that shows a picture has no caption worth reading, so its text is skipped and
        // the tooltip names it.
        if (name.isEmpty() && label()->pixmap().isNull())
            name = withoutAccessKey(label()->text()).simplified();
        return name.isEmpty() ? widget()->toolTip().simplified() : name;
    }

protected:
    QStringList ownActions() const override { return {pressAction()}; }
    void act(const QString &action) override
    {
        if (action != pressAction()) {
            ActingAccessible::act(action);
            return;
        }
        // A label that is not a Control has nothing to press and does nothing.
        if (auto *control = dynamic_cast<Control *>(widget()))
            control->pressAsClicked();
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

bool actsOnClick(QObject *object)
{
    const auto *control = dynamic_cast<const Control *>(object);
    // actingInterface uses this to choose: a label gets the clickable interface only when its
    // Control says it acts on a click.
    return control && control->actsOnClick();
}

// ---- Tab strips ----

class TabAccessible final : public PartAccessible {
public:
    // A tab is known only by its index, so removing tabs can leave m_index past the end; isValid
    // checks the count on every call.
    TabAccessible(QTabBar *strip, int index) : PartAccessible(strip), m_index(index) {}

    bool isValid() const override { return PartAccessible::isValid() && m_index < strip()->count(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: {
            const QString name = strip()->accessibleTabName(m_index);
            return name.isEmpty() ? withoutAccessKey(strip()->tabText(m_index)) : name;
        }
        case QAccessible::Description: return strip()->tabToolTip(m_index);
        case QAccessible::Accelerator: return accessKeyOf(strip()->tabText(m_index));
        default: return {};
        }
    }
    // A hidden tab, or one whose index is gone, has an empty rectangle.
    QRect rect() const override { return isValid() && strip()->isTabVisible(m_index) ? onScreen(strip(), strip()->tabRect(m_index)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.invisible = !strip()->isVisible() || !strip()->isTabVisible(m_index);
        state.disabled = !strip()->isEnabled() || !strip()->isTabEnabled(m_index);
        state.selectable = state.focusable = true;
        state.selected = strip()->currentIndex() == m_index;
        // Focused only when it is the current tab and the strip has the focus, the same rule as
        // the strip's focusChild.
        state.focused = state.selected && strip()->hasFocus();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Chosen as a click on it chooses it, and only while one could.
    void doAction(const QString &action) override
    {
        if (action != pressAction() || !isValid())
            return;
        // The lambdas capture a QPointer and a copy of the index rather than this, so they do not
        // use this interface. The pointer becomes null if the strip is destroyed, and reachable
        // tests that first.
        const QPointer<QTabBar> strip(this->strip());
        const int index = m_index;
        const auto reachable = [strip, index] {
            return strip && index < strip->count() && reachableNow(strip) && strip->isTabEnabled(index) && strip->isTabVisible(index);
        };
        actLater(strip, reachable, [strip, index] {
            // When the strip belongs to a TabControl, choosing another page asks mayLeavePage
            // first, and a refusal leaves the current tab as it is; choosing the current tab asks
            // nothing.
            if (auto *tabs = dynamic_cast<TabControl *>(strip->parentWidget()); tabs && index != tabs->Tab() && !tabs->mayLeavePage())
                return;
            strip->setCurrentIndex(index);
        });
    }

private:
    QTabBar *strip() const { return static_cast<QTabBar *>(control()); }
    int m_index;
};

class TabStripAccessible final : public ActingAccessible {
public:
    explicit TabStripAccessible(QTabBar *strip) : ActingAccessible(strip, QAccessible::PageTabList) {}

    int childCount() const override { return strip()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= strip()->count())
            return nullptr;
        // An out-of-range index returns nullptr before m_tabs is asked; the lambda builds a
        // TabAccessible for this index when m_tabs calls it.
        return m_tabs.get(index, [&] { return new TabAccessible(strip(), index); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A linear search that compares against child(i), so a child is found only when child
        // returns that same pointer for its index.
        for (int i = 0; i < strip()->count(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface *focusChild() const override { return strip()->hasFocus() ? child(strip()->currentIndex()) : nullptr; }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Screen coordinates are mapped into the strip; tabAt gives -1 outside every tab, and that
        // becomes no child.
        const int index = strip()->tabAt(strip()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }

private:
    QTabBar *strip() const { return static_cast<QTabBar *>(widget()); }
    mutable PartInterfaces<int> m_tabs;
};

// ---- Menus ----

// The menu bar or menu the entry stands in.
QWidget *holderOf(QAction *entry)
{
    // The parent is used only when it is a menu or menu bar that really lists the entry; otherwise
    // the first menu or bar among the entry's associated objects is used. An entry in neither gets
    // nullptr, and so no interface from actingInterface.
    auto *holder = qobject_cast<QWidget *>(entry->parent());
    if ((qobject_cast<QMenu *>(holder) || qobject_cast<QMenuBar *>(holder)) && holder->actions().contains(entry))
        return holder;
    for (QObject *object : entry->associatedObjects())
        if (qobject_cast<QMenu *>(object) || qobject_cast<QMenuBar *>(object))
            return static_cast<QWidget *>(object);
    return nullptr;
}

// An entry keys and mouse could choose now: it and every entry that leads to it are shown and enabled,
// and the menu bar at the top of them could be reached (an open menu could be, itself).
bool entryReachable(QAction *entry, const QWidget *holder, int depth = 0)
{
    // The depth limit stops the walk up a chain of submenus after 16 steps, even if menus lead
    // back into one another.
    if (!entry || !holder || !entry->isEnabled() || !entry->isVisible() || depth > 16)
        return false;
    // A closed menu is reachable only through the entry that opens it. For a closed File > Export
    // > PDF, PDF leads to Export's menu action in File, which leads to File's menu action in the
    // bar, which needs the bar reachable. opener != entry stops an entry whose own menu is its
    // holder.
    if (const auto *menu = qobject_cast<const QMenu *>(holder); menu && !menu->isVisible()) {
        QAction *opener = menu->menuAction();
        return opener != entry && entryReachable(opener, holderOf(opener), depth + 1);
    }
    return reachableNow(holder);
}

class MenuEntryAccessible final : public PartAccessible {
public:
    // holder is the menu or menu bar, kept by the base and returned by control(); the entry itself
    // is the interface's object.
    MenuEntryAccessible(QWidget *holder, QAction *entry) : PartAccessible(holder), m_entry(entry) {}

    // m_entry is a QPointer, so the interface turns invalid once the action is destroyed.
    bool isValid() const override { return PartAccessible::isValid() && m_entry; }
    QObject *object() const override { return m_entry; }
    // An entry that opens a submenu has that menu as its only child.
    int childCount() const override { return isValid() && m_entry->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(m_entry->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && childCount() == 1 && child->object() == m_entry->menu() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: return withoutAccessKey(m_entry->text());
        case QAccessible::Description: return m_entry->statusTip();
        case QAccessible::Accelerator:
            // A shortcut is told in the platform's own text; without one, the access key of the
            // caption is told.
            return m_entry->shortcut().isEmpty() ? accessKeyOf(m_entry->text()) : m_entry->shortcut().toString(QKeySequence::NativeText);
        default: return {};
        }
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        if (const auto *bar = qobject_cast<const QMenuBar *>(control()))
            return onScreen(bar, bar->actionGeometry(m_entry));
        if (const auto *menu = qobject_cast<const QMenu *>(control()))
            return onScreen(menu, menu->actionGeometry(m_entry));
        return {};
    }
    QAccessible::Role role() const override { return m_entry && m_entry->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        // Invisible when the entry is hidden or its menu or bar is not shown.
        state.invisible = !m_entry->isVisible() || !control()->isVisible();
        state.disabled = !m_entry->isEnabled();
        state.checkable = m_entry->isCheckable();
        state.checked = m_entry->isChecked();
        state.hasPopup = m_entry->menu() != nullptr;
        state.focusable = true;
        if (const auto *bar = qobject_cast<const QMenuBar *>(control()))
            state.hotTracked = state.focused = bar->activeAction() == m_entry;
        else if (const auto *menu = qobject_cast<const QMenu *>(control()))
            state.hotTracked = state.focused = menu->activeAction() == m_entry;
        return state;
    }

    QStringList actionNames() const override
    {
        if (!isValid() || m_entry->isSeparator())
            return {};
        // Separators offer nothing; an entry with a submenu offers to show it, any other entry to
        // press it.
        return {m_entry->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &action) override
    {
        if (!isValid() || !actionNames().contains(action))
            return;
        const QPointer<QAction> entry(m_entry);
        const QPointer<QWidget> holder(control());
        // The reachability test runs with the captured pointers, so a destroyed entry or holder,
        // or one no longer reachable, fails it.
        actLater(holder, [entry, holder] { return entry && holder && entryReachable(entry, holder); }, [entry, holder] {
            if (!entry->menu()) {
                // A plain entry is triggered; an entry with a submenu is made the active action of
                // its menu or bar instead of triggered.
                entry->trigger();
            } else if (auto *bar = qobject_cast<QMenuBar *>(holder)) {
                bar->setActiveAction(entry);
            } else if (auto *menu = qobject_cast<QMenu *>(holder)) {
                menu->setActiveAction(entry);
            }
        });
    }

private:
    QPointer<QAction> m_entry;
};

// ---- Combo boxes ----

// A combo box tells its current entry or typed text: as its value, as its text (read here; an editable
// combo's line, named as the combo, takes what is typed), and as the entry selected in its list.
class ComboAccessible final : public ActingAccessible, public QAccessibleTextInterface {
public:
    explicit ComboAccessible(QComboBox *combo) : ActingAccessible(combo, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return ActingAccessible::interface_cast(type);
    }

    // The list view is always child 0; the line edit is child 1 only while the combo is editable.
    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        return index == 1 && combo()->lineEdit() ? QAccessible::queryAccessibleInterface(combo()->lineEdit()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        return combo()->lineEdit() && child->object() == combo()->lineEdit() ? 1 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return combo()->currentText();
        return ActingAccessible::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = ActingAccessible::state();
        state.expandable = true;
        // Expanded follows whether the list's popup is shown.
        state.expanded = combo()->view()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = combo()->isEditable();
        return state;
    }

    // ---- The entry shown, as text that is read, not edited ----

    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = combo()->currentText();
        // Offsets are clamped to the shown text, and the end to no less than the start: for "Ward
        // 3", text(2, 99) gives "rd 3" and text(4, 1) gives an empty text.
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, shown.size());
        return shown.mid(start, std::clamp<qsizetype>(endOffset, start, shown.size()) - start);
    }
    int characterCount() const override { return static_cast<int>(combo()->currentText().size()); }
    // The text is read only: no selection, the cursor fixed at 0, and the setters below change
    // nothing.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset; // no formatting is told
        return {};
    }

protected:
    QStringList ownActions() const override { return {showMenuAction(), pressAction()}; }
    void act(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            ActingAccessible::act(action);
            return;
        }
        // Either action opens the list when it is closed and closes it when it is open.
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

// ---- Scroll bars and sliders ----

class SliderAccessible final : public ActingAccessible, public QAccessibleValueInterface {
public:
    // The role is fixed here: ScrollBar for a scroll bar, Slider for any other slider.
    explicit SliderAccessible(QAbstractSlider *slider)
        : ActingAccessible(slider, qobject_cast<QScrollBar *>(slider) ? QAccessible::ScrollBar : QAccessible::Slider)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return ActingAccessible::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        // The value is told as the slider's integer value, in the same units as its minimum and
        // maximum.
        return t == QAccessible::Value ? QString::number(slider()->value()) : ActingAccessible::text(t);
    }

    QVariant currentValue() const override { return slider()->value(); }
    // Moved only as its arrows and its handle could move it.
    void setCurrentValue(const QVariant &value) override
    {
        if (mayAct())
            slider()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QAbstractSlider *slider() const { return static_cast<QAbstractSlider *>(widget()); }
};

} // namespace

QAccessibleInterface *actingInterface(QObject *object)
{
    // Order matters: a label is tested before the buttons, and QAbstractButton covers push, tool,
    // check and radio buttons. Any other object, or an action held by no menu or bar, gets
    // nullptr.
    if (auto *label = qobject_cast<QLabel *>(object); label && actsOnClick(label))
        return new ClickableAccessible(label);
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new ButtonAccessible(button);
    if (auto *strip = qobject_cast<QTabBar *>(object))
        return new TabStripAccessible(strip);
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return new ComboAccessible(combo);
    if (auto *slider = qobject_cast<QAbstractSlider *>(object))
        return new SliderAccessible(slider);
    if (auto *entry = qobject_cast<QAction *>(object))
        if (QWidget *holder = holderOf(entry))
            return new MenuEntryAccessible(holder, entry);
    return nullptr;
}

} // namespace caretide::controls::accessible

namespace caretide::controls {

void useActingAccessibility(QWidget *control)
{
    // The predicate picks out, by type, the interface this file makes for a clickable label.
    accessible::makeWayForOurInterface(control, [](QAccessibleInterface *face) {
        return dynamic_cast<accessible::ClickableAccessible *>(face) != nullptr;
    });
}

} // namespace caretide::controls
