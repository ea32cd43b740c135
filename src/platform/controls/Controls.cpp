#include "platform/controls/Controls.h"

#include "platform/forms/Form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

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

// ---- TextBox ----

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { fire(Change); });
}

CARETIDE_CONTROL_KEYS(TextBox, QLineEdit)

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        fire(Click);
}

// ---- TextArea ----

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_maxLength > 0 && toPlainText().size() > m_maxLength) {
            QTextCursor cursor = textCursor();
            setPlainText(toPlainText().left(m_maxLength));
            cursor.setPosition(m_maxLength);
            setTextCursor(cursor);
            return; // the change above fires Change once more
        }
        fire(Change);
    });
}

CARETIDE_CONTROL_KEYS(TextArea, QPlainTextEdit)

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
        fire(Click);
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
        fire(Click);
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
    QComboBox::setEditable(editable);
    if (editable && lineEdit()) {
        lineEdit()->installEventFilter(this);
        QObject::connect(lineEdit(), &QLineEdit::textEdited, this, [this] { fire(Change); });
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
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this] { fire(Click); });
    QObject::connect(this, &QListWidget::itemDoubleClicked, this, [this] { fire(DblClick); });
    QObject::connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (m_checkBoxes)
            fire(ItemCheck, row(item));
    });
}

void ListBox::AddItem(const QString &text, int index)
{
    auto *item = new QListWidgetItem(text);
    if (m_checkBoxes) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (index < 0 || index >= count())
        addItem(item);
    else
        insertItem(index, item);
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

CARETIDE_CONTROL_KEYS(ListBox, QListWidget)

// ---- DTPicker ----

DTPicker::DTPicker(QWidget *parent) : QDateTimeEdit(parent)
{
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

// ---- TabControl ----

TabControl::TabControl(QWidget *parent) : QTabWidget(parent)
{
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = m_previous;
        m_previous = index;
        fire(Click, previous);
    });
}

QWidget *TabControl::addPage(const QString &caption)
{
    auto *page = new QWidget;
    addTab(page, caption);
    return page;
}

} // namespace caretide::controls
