#include "requests/entry/ExamListDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>

namespace caretide {

namespace {
// Between the description and the code.
constexpr int Gap = 12;
// The room an item view leaves on each side of a text.
int textMargin(const QStyleOptionViewItem &option)
{
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}
} // namespace

std::pair<QString, QString> ExamListDelegate::split(const QString &line)
{
    const qsizetype blanks = line.indexOf(QLatin1String("     "));
    if (blanks < 0)
        return {line.trimmed(), QString()};
    return {line.left(blanks).trimmed(), line.mid(blanks).trimmed()};
}

ExamListDelegate::Layout ExamListDelegate::layOut(const QStyleOptionViewItem &option, int textWidth) const
{
    Layout l;
    std::tie(l.description, l.code) = split(option.text);
    const QFontMetrics &metrics = option.fontMetrics;
    l.descriptionWidth = textWidth - (l.code.isEmpty() ? 0 : metrics.horizontalAdvance(l.code) + Gap);
    if (metrics.horizontalAdvance(l.description) > l.descriptionWidth && l.descriptionWidth > 0) {
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, l.descriptionWidth, 100000), Qt::TextWordWrap, l.description);
        l.lines = std::max(1, (wrapped.height() + metrics.leading()) / metrics.lineSpacing());
    }
    return l;
}

QSize ExamListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const auto [description, code] = split(opt.text);
    opt.text = description;
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    const QSize oneLine = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget);
    const int around = oneLine.width() - opt.fontMetrics.horizontalAdvance(description); // check box and margins
    const int natural = oneLine.width() + (code.isEmpty() ? 0 : Gap + opt.fontMetrics.horizontalAdvance(code));
    // The room of a line: the list's width within its frame, less the scroll bar a long list shows (taken
    // from the list itself, which has its size before its inside is laid out).
    const auto *view = qobject_cast<const QAbstractItemView *>(opt.widget);
    const int room = view ? view->width() - 2 * view->frameWidth() - view->verticalScrollBar()->sizeHint().width() : natural;
    if (natural <= room)
        return {natural, oneLine.height()};
    opt.text = index.data(Qt::DisplayRole).toString();
    const Layout l = layOut(opt, room - around);
    return {room, oneLine.height() + (l.lines - 1) * opt.fontMetrics.lineSpacing()};
}

void ExamListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    const int margin = textMargin(opt);
    QStyleOptionViewItem frame = opt;
    frame.text.clear(); // the background, the selection, the tick box and the focus, without the text
    style->drawControl(QStyle::CE_ItemViewItem, &frame, painter, opt.widget);

    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(margin, 0, -margin, 0);
    const Layout l = layOut(opt, text.width());
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active)  ? QPalette::Normal
                                                                              : QPalette::Inactive;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    const int lineHeight = opt.fontMetrics.lineSpacing();
    // One line sits in the middle of its row; a wrapped description starts at the top, the code beside
    // its first line.
    const int top = l.lines == 1 ? text.top() + (text.height() - lineHeight) / 2 : text.top() + (text.height() - l.lines * lineHeight) / 2;
    painter->drawText(QRect(text.left(), top, l.descriptionWidth, l.lines * lineHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      l.description);
    if (!l.code.isEmpty())
        painter->drawText(QRect(text.left(), top, text.width(), lineHeight), Qt::AlignRight | Qt::AlignTop, l.code);
    painter->restore();
}

} // namespace caretide
