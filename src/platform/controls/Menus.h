#pragma once

#include <QAction>
#include <QMenuBar>
#include <QVariant>
#include <functional>

class QMenu;

namespace caretide::controls {

// A window's menu bar, across the top of the window; the window's own controls lie below it.
class MenuBar : public QMenuBar {
public:
    explicit MenuBar(QWidget *parent);

protected:
    // It keeps the window's whole width and the height its menus need.
    void actionEvent(QActionEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToWindow();
};

// One entry of a window's menus. Made on the menu bar it is a top-level menu ("File", "Reports") whose
// items are made on its menu(); made on a menu it is an item. Click runs under the window's event
// rules, and a disabled or hidden entry can't be chosen. Items of a control array are made as the
// window needs them (mnuReports(1), mnuReports(2), ...).
class MenuItem : public QAction {
public:
    explicit MenuItem(QWidget *parent);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Enabled() const { return isEnabled(); }
    bool Visible() const { return isVisible(); }

    // The menu that holds this top-level menu's items; nullptr for an item.
    QMenu *menu() const { return m_menu; }

    std::function<void()> Click;
    QVariant Tag; // what the window keeps with the entry

private:
    void fireClick();
    QMenu *m_menu = nullptr;
};

} // namespace caretide::controls
