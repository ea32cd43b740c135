#pragma once

#include "platform/controls/Control.h"

#include <QString>
#include <QTreeWidget>
#include <functional>

// The list view in its report style: headed columns, one line per item, the item's text in the first
// column and its sub-items in the others. Items are counted from 1, as the windows count them.
namespace caretide::controls {

class ListView : public QTreeWidget, public Control {
public:
    explicit ListView(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    // Adds a headed column as wide as given (twips).
    void addColumnHeader(const QString &text, int widthTwips);
    QString ColumnHeader(int index) const; // counted from 1

    // Adds an item with its text and returns its index.
    int AddItem(const QString &text);
    void setSubItem(int index, int subItem, const QString &text);
    int ListCount() const { return topLevelItemCount(); }
    QString Text(int index) const;
    QString SubItem(int index, int subItem) const;
    void Clear() { clear(); }

    std::function<void()> Click;
    std::function<void()> DblClick;

    // Return on the current line double-clicks it.
    bool actsOnLineDoubleClick() const override { return static_cast<bool>(DblClick); }
    bool passesEnterToDefaultButton() const override { return !actsOnLineDoubleClick(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

} // namespace caretide::controls
