#pragma once

#include <QStyledItemDelegate>
#include <utility>

namespace caretide {

// How the main window's examination lists show their lines (ExamListLine, OtherDepartmentLine): the
// description at the left and the department with the code at the list's right edge, the description
// wrapping onto further lines where the list is too narrow for both, so the whole line is always in sight
// without scrolling sideways. The lines themselves stay as they are: the ticks read them by position.
class ExamListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // A line's description (what stands before its first run of five blanks) and the rest, trimmed.
    static std::pair<QString, QString> split(const QString &line);

private:
    struct Layout {
        QString description, code;
        int descriptionWidth = 0; // where the description may run before it wraps
        int lines = 1;            // how many lines the description takes
    };
    Layout layOut(const QStyleOptionViewItem &option, int textWidth) const;
};

} // namespace caretide
