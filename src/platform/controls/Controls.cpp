#include "platform/controls/Controls.h"

#include "platform/controls/AccessibleControls.h"
#include "platform/controls/DocumentTyping.h"
#include "platform/controls/Reachable.h"
#include "platform/forms/Form.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <algorithm>

namespace caretide::controls {

// Every control hands its keys to Control::deliverKeyPress with its widget's own handling as the default.
#define CARETIDE_CONTROL_KEYS(Class, Base)                                                              \
    void Class::keyPressEvent(QKeyEvent *event)                                                         \
    {                                                                                                   \
        deliverKeyPress(event, [this](QKeyEvent *k) { Base::keyPressEvent(k); });                       \
    }                                                                                                   \
    void Class::keyReleaseEvent(QKeyEvent *event)                                                       \
    {                                                                                                   \
        deliverKeyRelease(event, [this](QKeyEvent *k) { Base::keyReleaseEvent(k); });                   \
    }

// ---- FilteredLineEdit ----

FilteredLineEdit::FilteredLineEdit(QWidget *parent) : QLineEdit(parent)
{
    useTypedAccessibility(this);
}

void FilteredLineEdit::typePasted(const QString &text)
{
    if (isReadOnly())
        return;
    if (!m_filter) {
        insert(text);
        return;
    }
    // The line edit lays out its whole text at every change, so typing a long text character by character
    // would take time by the square of its length; without an echo it lays out nothing until the end.
    const Control::OneChange oneChange(*m_filter);
    const QPointer<FilteredLineEdit> self(this);
    const EchoMode echo = echoMode();
    const Qt::InputMethodHints hints = inputMethodHints();
    setEchoMode(NoEcho);
    m_filter->typeText(text, false, [this](const QString &character) { return insertOne(character); });
    if (!self)
        return;
    setEchoMode(echo);
    setInputMethodHints(hints);
}

bool hidesItsText(const QObject *box)
{
    if (const auto *filtered = dynamic_cast<const FilteredLineEdit *>(box))
        return filtered->isPasswordBox();
    const auto *line = qobject_cast<const QLineEdit *>(box);
    return line && line->echoMode() != QLineEdit::Normal;
}

bool FilteredLineEdit::insertOne(const QString &character)
{
    insert(character);
    return text().size() < maxLength();
}

void FilteredLineEdit::pasteTyped(QClipboard::Mode mode)
{
    typePasted(QGuiApplication::clipboard()->text(mode));
}

void FilteredLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the X11 selection, as the line edit itself does.
        const bool selection = event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                               && QGuiApplication::clipboard()->supportsSelection();
        pasteTyped(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    // A key that types several characters at once (an input tool's): the control's key path has seen
    // the first one; the others pass its handlers here.
    const QString typed = event->text();
    const qsizetype first = typed.size() > 1 && typed[0].isHighSurrogate() ? 2 : 1;
    if (!isReadOnly() && typed.size() > first && typedByKeys(typed.toUcs4().constFirst()) && !(event->modifiers() & Qt::ControlModifier)) {
        QKeyEvent firstOnly(event->type(), event->key(), event->modifiers(), typed.left(first), event->isAutoRepeat());
        QLineEdit::keyPressEvent(&firstOnly);
        typePasted(typed.mid(first));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the line edit's own "&Paste" (its shortcut after a tab, where shown).
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste") && action->text().section(u'\t', 0, 0) != pasteText)
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, this, [this] { pasteTyped(); });
    }
    menu->popup(event->globalPos());
}

void FilteredLineEdit::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    // Copied, never moved: what the box refuses stays where it came from.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    typePasted(event->mimeData()->text());
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteTyped(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // A box that only shows a value takes nothing, which the line edit itself would let an input method do.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    if (!m_filter) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    m_filter->deliverInputMethod(event, [this](QInputMethodEvent *e) { QLineEdit::inputMethodEvent(e); },
                                 [this](const QString &text) { typePasted(text); });
}

// ---- TextBox ----

TextBox::TextBox(QWidget *parent) : FilteredLineEdit(parent)
{
    setKeyFilter(this);
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { fireChange(Change); });
}

CARETIDE_CONTROL_KEYS(TextBox, FilteredLineEdit)

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    FilteredLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        fire(Click);
}

// ---- TextArea ----

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent)
{
    useTypedAccessibility(this);
    setTabChangesFocus(true);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_maxLength > 0 && toPlainText().size() > m_maxLength) {
            QTextCursor cursor = textCursor();
            setPlainText(toPlainText().left(m_maxLength));
            cursor.setPosition(m_maxLength);
            setTextCursor(cursor);
            return; // the change above fires Change once more
        }
        fireChange(Change);
    });
}

CARETIDE_CONTROL_KEYS(TextArea, QPlainTextEdit)

void TextArea::typePasted(const QString &text)
{
    typeIntoDocument(*this, text, m_maxLength);
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        typePasted(source->text());
}

void TextArea::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    deliverInputMethod(event, [this](QInputMethodEvent *e) { QPlainTextEdit::inputMethodEvent(e); },
                       [this](const QString &text) { typePasted(text); });
}

void TextArea::dropEvent(QDropEvent *event)
{
    QPlainTextEdit::dropEvent(event);
    keepDropACopy(this, event);
}

// ---- Label and Picture ----

Label::Label(QWidget *parent) : QLabel(parent) {}

void Label::setForeColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void Label::setBorder(bool single)
{
    setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void Label::setHeadingBand(const QColor &background)
{
    setBackColor(background);
    setForeColor(Qt::white);
    QFont title = font();
    title.setBold(true);
    title.setPointSizeF(12);
    setFont(title);
    setIndent(8);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()))
        pressAsClicked();
}

void Label::pressAsClicked()
{
    runPress(this, [this] { fire(Click); });
}

void Label::handlersSet()
{
    if (!actsOnClick())
        return;
    setFocusPolicy(Qt::TabFocus);
    useActingAccessibility(this);
}

void Label::keyPressEvent(QKeyEvent *event)
{
    deliverKeyPress(event, [this](QKeyEvent *k) {
        const bool presses = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
        if (presses && actsOnClick()) {
            if (!k->isAutoRepeat())
                pressAsClicked();
            return;
        }
        QLabel::keyPressEvent(k);
    });
}

void Label::keyReleaseEvent(QKeyEvent *event)
{
    deliverKeyRelease(event, [this](QKeyEvent *k) { QLabel::keyReleaseEvent(k); });
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // White under black dots: seen on the dark bands the Exit pictures stand on as on a light window.
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    fire(DblClick);
}

Picture::Picture(QWidget *parent) : Label(parent)
{
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
}

// ---- CommandButton ----

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (form() && form()->takeBlockedClick(this))
            return;
        runPress(this, [this] { fire(Click); });
    });
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    deliverKeyPress(event, [this](QKeyEvent *k) {
        // Enter on a button presses it, as on the desktop the windows were made for.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(k);
    });
}

void CommandButton::keyReleaseEvent(QKeyEvent *event)
{
    deliverKeyRelease(event, [this](QKeyEvent *k) { QPushButton::keyReleaseEvent(k); });
}

// ---- CheckBox ----

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{
    QObject::connect(this, &QCheckBox::stateChanged, this, [this] { fire(Click); });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int value)
{
    if (value == 2)
        setTristate(true);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

CARETIDE_CONTROL_KEYS(CheckBox, QCheckBox)

// ---- OptionButton ----

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fire(Click);
    });
}

CARETIDE_CONTROL_KEYS(OptionButton, QRadioButton)

// ---- Frame ----

Frame::Frame(QWidget *parent) : QGroupBox(parent) {}

void Frame::setCaptionColor(const QColor &color, bool bold)
{
    setStyleSheet(QStringLiteral("QGroupBox#%1::title { color: %2; %3 }")
                      .arg(objectName().isEmpty() ? QStringLiteral("x") : objectName(), color.name(),
                           bold ? QStringLiteral("font-weight: bold;") : QString()));
}

// ---- ComboBox ----

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent)
{
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this] { fire(Click); });
}

void ComboBox::setEditable(bool editable)
{
    if (editable && !isEditable()) {
        // Its text passes the combo's key handlers by every road, as a text box's does.
        auto *edit = new FilteredLineEdit(this);
        edit->setPalette(palette());
        edit->setKeyFilter(this);
        setLineEdit(edit);
    } else {
        QComboBox::setEditable(editable);
    }
    if (editable && lineEdit()) {
        lineEdit()->installEventFilter(this);
        QObject::connect(lineEdit(), &QLineEdit::textEdited, this, [this] { fireChange(Change); });
    }
}

void ComboBox::AddItem(const QString &item, int index)
{
    if (index < 0 || index >= count())
        addItem(item);
    else
        insertItem(index, item);
}

void ComboBox::setText(const QString &text)
{
    if (isEditable()) {
        setEditText(text);
        fire(Change);
        return;
    }
    const int index = findText(text);
    if (index >= 0)
        setCurrentIndex(index);
}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // Keys typed into the box's text part are the combo's keys.
    if (watched == lineEdit() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        static bool forwarding = false;
        if (forwarding)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const auto forward = [this](QKeyEvent *k) {
            forwarding = true;
            QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text());
            QCoreApplication::sendEvent(lineEdit(), &copy);
            forwarding = false;
        };
        if (event->type() == QEvent::KeyPress)
            deliverKeyPress(key, forward);
        else
            deliverKeyRelease(key, forward);
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

CARETIDE_CONTROL_KEYS(ComboBox, QComboBox)

// ---- ListBox ----

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    // An entry longer than the list is cut at the list's edge, never ended with "...": some lists keep
    // a code out of sight after a run of blanks.
    setTextElideMode(Qt::ElideNone);
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!m_checkBoxes)
            fire(Click);
    });
    QObject::connect(this, &QListWidget::itemDoubleClicked, this, [this] { fire(DblClick); });
    QObject::connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (m_checkBoxes)
            tickChanged(item);
    });
}

namespace {

// The tick an entry had when its Click last came, so that changes of its text or data raise none.
constexpr int TickSeenRole = Qt::UserRole + 1;

} // namespace

void ListBox::tickChanged(QListWidgetItem *item)
{
    const int tick = item->checkState();
    if (item->data(TickSeenRole).toInt() == tick)
        return;
    item->setData(TickSeenRole, tick); // comes back here once, and stops above
    fire(ItemCheck, row(item));
    fire(Click);
}

void ListBox::setSorted(bool on)
{
    m_sorted = on;
    if (!on || count() < 2)
        return;
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    if (std::is_sorted(texts.cbegin(), texts.cend(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        }))
        return;
    std::vector<QListWidgetItem *> items;
    while (count() > 0)
        items.push_back(takeItem(0));
    std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem *a, const QListWidgetItem *b) {
        return QString::compare(a->text(), b->text(), Qt::CaseInsensitive) < 0;
    });
    for (QListWidgetItem *it : items)
        addItem(it);
}

void ListBox::AddItem(const QString &text, int index)
{
    auto *item = new QListWidgetItem(text);
    if (m_checkBoxes) {
        // The tick is shown but toggled by this control itself (mouse and Space), so a click on the entry's
        // text toggles it as well as a click on its box.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(TickSeenRole, Qt::Unchecked);
    }
    if (m_sorted) {
        // After the last entry that sorts at or before it.
        int low = 0, high = count();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (QString::compare(this->item(middle)->text(), text, Qt::CaseInsensitive) <= 0)
                low = middle + 1;
            else
                high = middle;
        }
        insertItem(low, item);
    } else if (index < 0 || index >= count()) {
        addItem(item);
    } else {
        insertItem(index, item);
    }
}

QString ListBox::List(int index) const
{
    const QListWidgetItem *it = item(index);
    return it ? it->text() : QString();
}

bool ListBox::Selected(int index) const
{
    const QListWidgetItem *it = item(index);
    if (!it)
        return false;
    return m_checkBoxes ? it->checkState() == Qt::Checked : it->isSelected();
}

void ListBox::setSelected(int index, bool selected)
{
    QListWidgetItem *it = item(index);
    if (!it)
        return;
    if (m_checkBoxes)
        it->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
    else
        it->setSelected(selected);
}

QVariant ListBox::ItemData(int index) const
{
    const QListWidgetItem *it = item(index);
    return it ? it->data(Qt::UserRole) : QVariant();
}

void ListBox::setItemData(int index, const QVariant &data)
{
    if (QListWidgetItem *it = item(index))
        it->setData(Qt::UserRole, data);
}

void ListBox::toggleTick(int index)
{
    QListWidgetItem *it = item(index);
    if (!it || !(it->flags() & Qt::ItemIsEnabled))
        return;
    setCurrentRow(index);
    it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    deliverKeyPress(event, [this](QKeyEvent *k) {
        if (m_checkBoxes && k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier && currentRow() >= 0)
            toggleTick(currentRow());
        else if (isLineReturn(k) && actsOnLineDoubleClick() && currentRow() >= 0)
            fire(DblClick); // the current line's double-click
        else
            QListWidget::keyPressEvent(k);
    });
}

void ListBox::keyReleaseEvent(QKeyEvent *event)
{
    deliverKeyRelease(event, [this](QKeyEvent *k) { QListWidget::keyReleaseEvent(k); });
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    m_pressedRow = event->button() == Qt::LeftButton ? row(itemAt(event->position().toPoint())) : -1;
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    const int pressed = m_pressedRow;
    m_pressedRow = -1;
    if (m_checkBoxes && event->button() == Qt::LeftButton && pressed >= 0
        && row(itemAt(event->position().toPoint())) == pressed)
        toggleTick(pressed);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The double-click's second press toggles nothing: the first click did.
    m_pressedRow = -1;
    QListWidget::mouseDoubleClickEvent(event);
}


// ---- DTPicker ----

DTPicker::DTPicker(QWidget *parent) : QDateTimeEdit(parent)
{
    useTypedAccessibility(this);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    showDate();
    QObject::connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { fire(Change); });
}

void DTPicker::showDate()
{
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setCalendarPopup(true);
}

void DTPicker::showTime()
{
    setCalendarPopup(false);
    setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
}

CARETIDE_CONTROL_KEYS(DTPicker, QDateTimeEdit)

void DTPicker::typePasted(const QString &text)
{
    if (isReadOnly())
        return;
    // The handlers have seen each character already; the picker's own editing takes it as a key.
    typeText(text, false, [this](const QString &character) {
        const char16_t c = character[0].unicode();
        const int key = c >= u'a' && c <= u'z' ? c - 32 : c < 0x7f ? int(c) : int(Qt::Key_unknown);
        QKeyEvent typed(QEvent::KeyPress, key, Qt::NoModifier, character);
        QDateTimeEdit::keyPressEvent(&typed);
        return true;
    });
}

// ---- TabControl ----

TabControl::TabControl(QWidget *parent) : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = m_previous;
        m_previous = index;
        fire(Click, previous);
    });
}

bool TabControl::mayLeavePage()
{
    QWidget *page = currentWidget();
    const auto onThePage = [page] {
        QWidget *focus = QApplication::focusWidget();
        return page && focus && page->isAncestorOf(focus);
    };
    if (!onThePage())
        return true;
    tabBar()->setFocus(Qt::TabFocusReason);
    return !onThePage();
}

void TabControl::keyPressEvent(QKeyEvent *event)
{
    const bool switches = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier);
    if (switches && count() > 1 && !mayLeavePage()) {
        event->accept();
        return;
    }
    QTabWidget::keyPressEvent(event);
}

bool TabControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != tabBar())
        return QTabWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int index = tabBar()->tabAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index >= 0 && index != currentIndex() && isTabEnabled(index))
            return !mayLeavePage();
        break;
    }
    case QEvent::Wheel:
        if (tabBar()->style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, tabBar()))
            return !mayLeavePage();
        break;
    case QEvent::Shortcut: // a tab's access key
        return !mayLeavePage();
    default:
        break;
    }
    return QTabWidget::eventFilter(watched, event);
}

QWidget *TabControl::addPage(const QString &caption)
{
    auto *page = new QWidget;
    addTab(page, caption);
    return page;
}

} // namespace caretide::controls
