#include "platform/forms/AccessibleNames.h"

#include "platform/forms/MsgBox.h"

#include "platform/controls/CommonControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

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

// A label's caption as it shows: its "&" marks an access key only when the label leads to a control.
QString captionOf(const QLabel *label)
{
    return label->buddy() ? withoutMnemonic(label->text()) : label->text().simplified();
}

// Text that says something: a letter or digit in it (not "-" between two boxes, not "...").
bool hasWords(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetterOrNumber(); });
}

// Labels and frames say what other controls are; they are named by their own captions.
bool describesOthers(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QGroupBox *>(w);
}

bool isPicture(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    return label && !label->pixmap().isNull();
}

QString ownCaption(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        const QString caption = withoutMnemonic(button->text());
        return hasWords(caption) ? caption : QString(); // a "..." button is named by its tool tip
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        return withoutMnemonic(frame->title());
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().isNull() ? captionOf(label) : QString();
    return {};
}

// A caption without the colon that leads from it to its box ("Requesting Doctor :").
QString withoutTrailingColon(QString words)
{
    while (words.endsWith(u':') || words.endsWith(u' '))
        words.chop(1);
    return words;
}

// A label whose caption can name a control: text with words in it, not a picture.
bool namesAControl(const QLabel *label)
{
    return label->pixmap().isNull() && hasWords(captionOf(label));
}

// Whether a widget stands in a control's row: its middle within the control's height.
bool inRow(const QRect &control, const QRect &other)
{
    const int middle = other.center().y();
    return middle >= control.top() - 2 && middle <= control.bottom() + 2 && other.right() <= control.left() + 2;
}

// The widget just before a control in its row: the nearest on its left, passing over labels that name
// nothing.
const QWidget *nearestBefore(const QWidget *control)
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
        if (!inRow(c, r) || c.left() - r.right() > 120)
            continue;
        if (!nearest || r.right() > nearest->geometry().right())
            nearest = w;
    }
    return nearest;
}

// Whether a label leads the eye to a control: no other control stands in the label's row between the
// label's start and the control. A label whose blanks hold a box ("Wt. [box] kg.") leads to that box, not
// to one beyond its end (the admitting diagnosis after "Ht. [box] cm.").
bool leadsTo(const QLabel *label, const QWidget *control)
{
    const QRect l = label->geometry();
    const QRect c = control->geometry();
    for (const QObject *child : control->parentWidget()->children()) {
        const auto *w = qobject_cast<const QWidget *>(child);
        if (!w || w == control || w->isWindow() || qobject_cast<const QLabel *>(w))
            continue;
        const QRect r = w->geometry();
        const int middle = r.center().y();
        if (middle >= l.top() && middle <= l.bottom() && r.left() >= l.left() && r.right() <= c.left() + 2)
            return false;
    }
    return true;
}

// The label just before a control in its row, when it leads to it. A box between a label and a button
// keeps the label to itself.
const QLabel *labelBeside(const QWidget *control)
{
    const auto *label = qobject_cast<const QLabel *>(nearestBefore(control));
    return label && leadsTo(label, control) ? label : nullptr;
}

// A label whose caption runs on either side of a control that stands in its blanks ("Wt. [box] kg."): the
// eye reads the control with the whole caption.
const QLabel *labelAround(const QWidget *control)
{
    const QRect c = control->geometry();
    for (const QObject *child : control->parentWidget()->children()) {
        const auto *label = qobject_cast<const QLabel *>(child);
        if (!label || !namesAControl(label))
            continue;
        const QRect l = label->geometry();
        const int middle = l.center().y();
        if (middle >= c.top() - 2 && middle <= c.bottom() + 2 && l.left() < c.left() && l.right() > c.right())
            return label;
    }
    return nullptr;
}

// A label just above where a control starts, not one that names a control beside it and not a heading
// that runs on over the control's width (a title across the window above a box).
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
            l.left() >= c.left() + c.width() / 2 || l.width() * 2 > c.width() * 3)
            continue;
        if (!best || l.bottom() > best->geometry().bottom())
            best = label;
    }
    return best;
}

// A box a nurse types into or chooses in.
bool isBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

// The label of the row a button stands in: the one that leads to the box, or the boxes, just before it
// ("Surgeon [code] [name] [search]").
const QLabel *rowLabel(const QWidget *button)
{
    const QWidget *before = nearestBefore(button);
    while (before && isBox(before)) {
        if (const QLabel *label = labelBeside(before))
            return label;
        before = nearestBefore(before);
    }
    return nullptr;
}

// A picture button with neither caption nor tool tip that stands right after a box is that box's
// search, as every such button of the windows is (the doctors' and the requesting doctor's): it is read
// as the search of its row.
QString searchButtonName(const QWidget *control)
{
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    if (!button || qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button) ||
        !button->toolTip().trimmed().isEmpty())
        return {};
    const QLabel *row = rowLabel(control);
    if (!row)
        return {};
    return QStringLiteral("Search ") + withoutTrailingColon(captionOf(row));
}

// The captions of the frames and tab pages a control stands in, the nearest first.
QStringList placesOf(const QWidget *control)
{
    QStringList places;
    for (const QWidget *w = control; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        const QWidget *holder = w->parentWidget();
        if (const auto *frame = qobject_cast<const QGroupBox *>(holder); frame && hasWords(frame->title()))
            places << withoutTrailingColon(withoutMnemonic(frame->title()));
        if (qobject_cast<const QStackedWidget *>(holder))
            if (const auto *tabs = qobject_cast<const QTabWidget *>(holder->parentWidget()))
                if (const int index = tabs->indexOf(const_cast<QWidget *>(w)); index >= 0 && hasWords(tabs->tabText(index)))
                    places << withoutTrailingColon(withoutMnemonic(tabs->tabText(index)));
    }
    return places;
}

// The caption of the tab page, frame or window a control stands in, the nearest first.
QString placeOf(const QWidget *control)
{
    const QStringList places = placesOf(control);
    return places.empty() ? windowNameOf(control->window()) : places.front();
}

// The plain word for what a control is, said with its place when it shows no words of its own.
QString roleWord(const QWidget *w)
{
    if (qobject_cast<const QTableView *>(w))
        return QStringLiteral("Table");
    if (qobject_cast<const QAbstractItemView *>(w))
        return QStringLiteral("List");
    if (const auto *picker = qobject_cast<const QDateTimeEdit *>(w))
        return picker->displayedSections() & QDateTimeEdit::DateSections_Mask ? QStringLiteral("Date") : QStringLiteral("Time");
    if (qobject_cast<const QComboBox *>(w))
        return QStringLiteral("Drop-down list");
    if (qobject_cast<const QAbstractSpinBox *>(w))
        return QStringLiteral("Number");
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w))
        return QStringLiteral("Text");
    if (qobject_cast<const QCalendarWidget *>(w))
        return QStringLiteral("Calendar");
    if (qobject_cast<const QProgressBar *>(w))
        return QStringLiteral("Progress");
    if (qobject_cast<const QCheckBox *>(w))
        return QStringLiteral("Check box");
    if (qobject_cast<const QRadioButton *>(w))
        return QStringLiteral("Option");
    if (qobject_cast<const QAbstractButton *>(w))
        return QStringLiteral("Button");
    if (qobject_cast<const QAbstractSlider *>(w))
        return QStringLiteral("Scroll bar");
    if (dynamic_cast<const controls::StatusBar *>(w))
        return QStringLiteral("Status bar");
    if (qobject_cast<const QToolBar *>(w))
        return QStringLiteral("Toolbar");
    if (qobject_cast<const QMenuBar *>(w))
        return QStringLiteral("Menu bar");
    return QStringLiteral("Panel");
}

// A control that holds others and is none of the kinds a nurse reads or acts on (a picture box that
// holds a list, the chart menu): labels beside it name what it holds, not it.
bool isHolder(const QWidget *w)
{
    return roleWord(w) == QLatin1String("Panel");
}

// What tells a control apart from others that read as it does: the caption of the nearest frame or tab
// page it stands in that none of theirs shares, or (byRow) the label of its row when it is a button;
// empty when nothing on the screen does.
QString placeApart(const QWidget *control, const std::vector<const QWidget *> &alike, const QString &name, bool byRow)
{
    std::set<QString> theirs{name.toCaseFolded()};
    for (const QWidget *other : alike)
        if (other != control)
            for (const QString &place : placesOf(other))
                theirs.insert(place.toCaseFolded());
    if (!byRow) {
        for (const QString &place : placesOf(control))
            if (!theirs.count(place.toCaseFolded()))
                return place;
        return {};
    }
    const QLabel *row = isBox(control) ? nullptr : rowLabel(control);
    const QString words = row ? withoutTrailingColon(captionOf(row)) : QString();
    return words.isEmpty() || theirs.count(words.toCaseFolded()) ? QString() : words;
}

} // namespace

QString accessibleNameOf(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : widget->accessibleName();
}

QString windowNameOf(const QWidget *window)
{
    if (!window)
        return {};
    if (!window->accessibleName().isEmpty())
        return window->accessibleName();
    if (const QString caption = window->windowTitle().simplified(); !caption.isEmpty())
        return caption;
    // The heading: text at the window's top in a larger font than the window's (a bold line of the
    // window's size is a value, as the doctors' patient band), the largest first, then the highest.
    const QLabel *heading = nullptr;
    auto rank = [window](const QLabel *label) {
        const QPoint at = label->mapTo(window, QPoint(0, 0));
        return std::make_tuple(-label->font().pointSizeF(), !label->font().bold(), at.y(), at.x());
    };
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QFont font = label->font();
        if (!namesAControl(label) || !label->isVisibleTo(window) || label->mapTo(window, QPoint(0, 0)).y() > window->height() / 4 ||
            font.pointSizeF() <= window->font().pointSizeF())
            continue;
        if (!heading || rank(label) < rank(heading))
            heading = label;
    }
    if (heading)
        return captionOf(heading);
    const QGroupBox *first = nullptr;
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>())
        if (hasWords(frame->title()) && frame->isVisibleTo(window) &&
            (!first || frame->mapTo(window, QPoint(0, 0)).y() < first->mapTo(window, QPoint(0, 0)).y()))
            first = frame;
    return first ? withoutMnemonic(first->title()) : appTitle();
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
        if (name.isEmpty() && !describesOthers(w) && !isHolder(w)) {
            const QLabel *label = labelAround(w);
            if (!label)
                label = labelBeside(w);
            if (label) {
                name = captionOf(label);
                taken.insert(label);
            }
        }
        named.push_back({w, name, !name.isEmpty() && name != ownCaption(w)});
    }
    // A label that shows a value (empty until the window fills it) is read as what it shows: the toolkit
    // follows its caption, as it does for every label. A picture that does something says its tool tip.
    const auto unnamed = [](const Named &n) { return n.name.isEmpty() && !qobject_cast<const QLabel *>(n.widget); };
    for (Named &n : named) {
        if (n.name.isEmpty() && isPicture(n.widget) && hasWords(n.widget->toolTip())) {
            n.name = n.widget->toolTip().simplified();
            n.explicitName = true;
        }
        if (!unnamed(n))
            continue;
        if (!describesOthers(n.widget) && !isHolder(n.widget))
            if (const QLabel *label = labelAbove(n.widget, taken))
                n.name = captionOf(label);
        if (n.name.isEmpty())
            n.name = n.widget->toolTip().simplified();
        if (n.name.isEmpty())
            n.name = searchButtonName(n.widget);
        n.explicitName = true;
    }
    // A captioned frame names the one control in it that nothing else names (a box under "Final
    // Diagnosis"); a control it holds beside others is not what its caption says, nor is one when the
    // caption is another control's own (a button "List of Charges Entered"). Frames and labels that read
    // alike are told apart below.
    std::map<const QWidget *, int> leftInFrame;
    std::set<QString> captionsGiven;
    const auto leftWithoutName = [&unnamed](const Named &n) { return unnamed(n) && !describesOthers(n.widget) && !n.widget->isHidden(); };
    const auto frameOf = [](const Named &n) {
        const auto *frame = qobject_cast<const QGroupBox *>(n.widget->parentWidget());
        return frame && hasWords(frame->title()) ? withoutMnemonic(frame->title()) : QString();
    };
    for (const Named &n : named) {
        if (leftWithoutName(n))
            ++leftInFrame[n.widget->parentWidget()];
        if (!describesOthers(n.widget))
            captionsGiven.insert(ownCaption(n.widget).toCaseFolded());
    }
    for (Named &n : named)
        if (leftWithoutName(n) && leftInFrame[n.widget->parentWidget()] == 1 && !frameOf(n).isEmpty() &&
            !captionsGiven.count(frameOf(n).toCaseFolded()))
            n.name = frameOf(n);
    // A control that shows no words and that nothing on the screen names says what it is and where: a tab
    // strip the page, frame or window it stands in, others their kind with it ("Table, Laboratory").
    // Frames keep their own caption, none if they have none.
    for (Named &n : named) {
        if (!unnamed(n) || describesOthers(n.widget))
            continue;
        n.name = qobject_cast<const QTabWidget *>(n.widget) ? placeOf(n.widget) : roleWord(n.widget) + QStringLiteral(", ") + placeOf(n.widget);
    }
    // Two controls a screen reader would name alike are told apart by where each stands, as the eye tells
    // them ("Close, Room Transfer"): by the frame or tab page first, by the row's label only where those
    // leave them alike.
    for (const bool byRow : {false, true}) {
        std::map<QString, std::vector<Named *>> alike;
        for (Named &n : named)
            if (!describesOthers(n.widget) && !n.name.isEmpty())
                alike[withoutTrailingColon(n.name).toCaseFolded()].push_back(&n);
        for (auto &[words, group] : alike) {
            if (group.size() < 2)
                continue;
            std::vector<const QWidget *> widgets;
            for (const Named *n : group)
                widgets.push_back(n->widget);
            for (Named *n : group)
                if (const QString apart = placeApart(n->widget, widgets, withoutTrailingColon(n->name), byRow); !apart.isEmpty()) {
                    n->name = withoutTrailingColon(n->name) + QStringLiteral(", ") + apart;
                    n->explicitName = true;
                }
        }
    }
    for (Named &n : named) {
        if (n.explicitName)
            n.widget->setAccessibleName(n.name);
        // The strip of tabs is what a reader meets: it takes its tab control's name.
        if (auto *tabs = qobject_cast<QTabWidget *>(n.widget))
            tabs->tabBar()->setAccessibleName(n.name);
    }
}

} // namespace caretide::forms
