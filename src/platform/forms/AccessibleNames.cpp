#include "platform/forms/AccessibleNames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <map>
#include <set>

namespace caretide::forms {

namespace {

QString withoutMnemonic(QString text)
{
    // "&Save" reads "Save"; "&&" is a real ampersand.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.simplified();
}

// Labels and frames say what other controls are; they are named by their own captions.
bool describesOthers(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QGroupBox *>(w);
}

QString ownCaption(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return withoutMnemonic(button->text());
    if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        return withoutMnemonic(frame->title());
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().isNull() ? withoutMnemonic(label->text()) : QString();
    return {};
}

// A label whose caption can name a control: text with a letter or digit in it (not a "-" between two
// boxes, not a picture).
bool namesAControl(const QLabel *label)
{
    if (!label->pixmap().isNull())
        return false;
    const QString text = withoutMnemonic(label->text());
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetterOrNumber(); });
}

// The label just before a control in its row: the nearest widget on its left, passing over labels
// that name nothing. A box between a label and a button keeps the label to itself.
const QLabel *labelBeside(const QWidget *control)
{
    const QRect c = control->geometry();
    const QWidget *nearest = nullptr;
    for (const QObject *child : control->parentWidget()->children()) {
        const auto *w = qobject_cast<const QWidget *>(child);
        if (!w || w == control || w->isWindow())
            continue;
        const auto *label = qobject_cast<const QLabel *>(w);
        if (label && !namesAControl(label))
            continue;
        const QRect r = w->geometry();
        const int middle = r.center().y();
        if (r.right() > c.left() + 2 || middle < c.top() - 2 || middle > c.bottom() + 2 || c.left() - r.right() > 120)
            continue;
        if (!nearest || r.right() > nearest->geometry().right())
            nearest = w;
    }
    return qobject_cast<const QLabel *>(nearest);
}

// A label just above where a control starts, not one that names a control beside it and not a heading
// across the window.
const QLabel *labelAbove(const QWidget *control, const std::set<const QLabel *> &taken)
{
    const QRect c = control->geometry();
    const QLabel *best = nullptr;
    for (const QObject *child : control->parentWidget()->children()) {
        const auto *label = qobject_cast<const QLabel *>(child);
        if (!label || taken.count(label) || !namesAControl(label))
            continue;
        const QRect l = label->geometry();
        if (l.bottom() > c.top() + 2 || c.top() - l.bottom() > l.height() + 4 || l.left() < c.left() - 8 ||
            l.left() >= c.left() + c.width() / 2 || l.width() * 4 > control->parentWidget()->width() * 3)
            continue;
        if (!best || l.bottom() > best->geometry().bottom())
            best = label;
    }
    return best;
}

} // namespace

QString controlNameInWords(const QString &controlName)
{
    QString name = controlName;
    name.replace(u'(', u' ').remove(u')');
    // The kind prefix of the windows' names: txt, cmd, chk, mshflex, ...
    qsizetype start = 0;
    while (start < name.size() && name[start].isLower())
        ++start;
    if (start < name.size() && start > 0 && (name[start].isUpper() || name[start].isDigit() || name[start] == u'_')) {
        const QString prefix = name.left(start);
        name = name.mid(name[start] == u'_' ? start + 1 : start);
        if ((prefix == QLatin1String("msh") || prefix == QLatin1String("ms")) && name.startsWith(QLatin1String("Flex")))
            name = name.mid(4); // mshFlexOrders
    }
    for (const char *grid : {"MSHFlexGrid", "MSFlexGrid"})
        if (name.startsWith(QLatin1String(grid)))
            name = QStringLiteral("Grid") + name.mid(static_cast<qsizetype>(qstrlen(grid)));
    QString words;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar ch = name[i];
        if (ch == u'_' || ch == u' ') {
            words += u' ';
            continue;
        }
        if (i > 0 && !words.endsWith(u' ')) {
            const QChar before = name[i - 1];
            const bool next = i + 1 < name.size() && name[i + 1].isLower();
            const bool newWord = (ch.isUpper() && (before.isLower() || before.isDigit() || (before.isUpper() && next))) ||
                                 (ch.isDigit() && !before.isDigit()) || (ch.isLetter() && before.isDigit());
            if (newWord)
                words += u' ';
        }
        words += ch;
    }
    return words.simplified();
}

QString accessibleNameOf(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : widget->accessibleName();
}

void nameControlsForScreenReaders(const std::vector<QPointer<QWidget>> &controls)
{
    struct Named {
        QWidget *widget;
        QString name;
        bool explicitName; // one the toolkit would not find by itself
    };
    std::vector<Named> named;
    std::set<const QLabel *> taken;
    for (const QPointer<QWidget> &w : controls) {
        if (!w || !w->parentWidget())
            continue;
        QString name = w->accessibleName(); // a window that names a control itself has the last word
        if (name.isEmpty())
            name = ownCaption(w);
        if (name.isEmpty() && !describesOthers(w)) {
            if (const QLabel *label = labelBeside(w)) {
                name = withoutMnemonic(label->text());
                taken.insert(label);
            }
        }
        named.push_back({w, name, !name.isEmpty() && name != ownCaption(w)});
    }
    for (Named &n : named) {
        if (!n.name.isEmpty())
            continue;
        // A label that shows a value (empty until the window fills it) is read as what it shows: the
        // toolkit follows its caption, as it does for every label.
        if (qobject_cast<const QLabel *>(n.widget))
            continue;
        if (!describesOthers(n.widget))
            if (const QLabel *label = labelAbove(n.widget, taken))
                n.name = withoutMnemonic(label->text());
        if (n.name.isEmpty())
            n.name = n.widget->toolTip().simplified();
        if (n.name.isEmpty())
            n.name = controlNameInWords(n.widget->objectName());
        n.explicitName = true;
    }
    // Two controls a screen reader would name alike are told apart by their control names.
    std::map<QString, int> uses;
    for (const Named &n : named)
        if (!describesOthers(n.widget))
            ++uses[n.name.toCaseFolded()];
    for (Named &n : named) {
        if (!describesOthers(n.widget) && uses[n.name.toCaseFolded()] > 1) {
            const QString words = controlNameInWords(n.widget->objectName());
            if (n.name.compare(words, Qt::CaseInsensitive) != 0)
                n.name += QStringLiteral(" (") + words + u')';
            n.explicitName = true;
        }
        if (n.explicitName)
            n.widget->setAccessibleName(n.name);
    }
}

} // namespace caretide::forms
