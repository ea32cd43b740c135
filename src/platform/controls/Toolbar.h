#pragma once

#include "platform/controls/Control.h"

#include <QIcon>
#include <QStringList>
#include <QToolBar>
#include <functional>
#include <vector>

class QToolButton;

namespace caretide::controls {

// The toolbar aligned to the top of its window: it keeps the window's whole width. Each button has a
// key, a caption under its picture and a tip, and may carry drop-down items; ButtonClick names the key
// of the button clicked, ButtonMenuClick the button's key and the item's text. Other controls may lie
// on it (the windows' alert buttons).
class Toolbar : public QToolBar, public Control {
public:
    explicit Toolbar(QWidget *parent);
    QWidget *widget() override { return this; }

    QToolButton *addButton(const QString &key, const QString &caption, const QString &toolTip, const QIcon &picture,
                           const QStringList &dropDownItems = {});
    QToolButton *button(const QString &key) const;
    void setButtonVisible(const QString &key, bool visible);
    bool ButtonVisible(const QString &key) const;

    std::function<void(const QString &Key)> ButtonClick;
    std::function<void(const QString &Key, const QString &Text)> ButtonMenuClick;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Button {
        QString key;
        QAction *action;
        QToolButton *button;
    };
    std::vector<Button> m_buttons;
};

} // namespace caretide::controls
