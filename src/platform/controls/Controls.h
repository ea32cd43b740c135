#pragma once

#include "platform/controls/Control.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

// The standard controls of the windows, on Qt's widgets, with the properties and events the windows'
// code uses under the names it uses them (Text, Caption, Value, ListIndex, Click, Change, ...).
// Events fire when code changes a value as well as when the user does, as the windows expect.
namespace caretide::controls {

// A line edit whose text enters only through its control's key handlers, by every road: typed keys
// (which the control delivers), a paste by key, menu or middle button, a drop and an input method.
class FilteredLineEdit : public QLineEdit {
public:
    explicit FilteredLineEdit(QWidget *parent = nullptr);
    // The control whose key handlers the text passes; none lets it in unfiltered.
    void setKeyFilter(Control *control) { m_filter = control; }
    // Types the clipboard's text as if its characters were typed.
    void pasteTyped(QClipboard::Mode mode = QClipboard::Clipboard);
    // Types text that comes at once (a paste, a drop, an input method's, an assistive tool's) in place of
    // the selection, as if its characters were typed; a locked box takes nothing.
    void typePasted(const QString &text);
    // A password box shows a star for each character and tells no one its text; what the box is stays
    // the same while text is typed into it at once (which lays its text out only at the end).
    void setPasswordBox(bool password)
    {
        m_passwordBox = password;
        setEchoMode(password ? Password : Normal);
    }
    bool isPasswordBox() const { return m_passwordBox; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool insertOne(const QString &character); // false once the box is full
    Control *m_filter = nullptr;
    bool m_passwordBox = false;
};

// Whether a box keeps its text from assistive tools (what they read of it, and the events that tell
// them of typed or removed text): a password box, or a plain line edit that shows no clear text.
bool hidesItsText(const QObject *box);

class TextBox : public FilteredLineEdit, public Control {
public:
    explicit TextBox(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    QString Text() const { return text(); }
    void setText(const QString &text)
    {
        QLineEdit::setText(text);
        showStartIfLocked();
    }
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked)
    {
        setReadOnly(locked);
        showStartIfLocked();
    }
    void setMaxLength(int length) { QLineEdit::setMaxLength(length <= 0 ? 32767 : length); }
    void setPasswordChar(const QString &c) { setPasswordBox(!c.isEmpty()); }
    void setSel(int start, int length) { setSelection(start, length); }

    std::function<void()> Change;
    std::function<void()> Click;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // A box that only shows a value (a patient's header) shows its beginning when the value is longer
    // than the box, not its end.
    void showStartIfLocked()
    {
        if (isReadOnly())
            setCursorPosition(0);
    }
};

// A text box that takes several lines (Enter starts a new line).
class TextArea : public QPlainTextEdit, public Control {
public:
    explicit TextArea(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    QString Text() const { return toPlainText(); }
    void setText(const QString &text) { setPlainText(text); }
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    void setMaxLength(int length) { m_maxLength = length; }
    bool passesEnterToDefaultButton() const override { return false; }
    // Types text that comes at once in place of the selection, as if its characters were typed; a locked
    // box takes nothing.
    void typePasted(const QString &text);

    std::function<void()> Change;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // Pasted and dropped text passes the key handlers as typed text does.
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int m_maxLength = 0;
};

class Label : public QLabel, public Control {
public:
    explicit Label(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);
    void setBorder(bool single);
    // The coloured band with a white bold title across the top of many windows.
    void setHeadingBand(const QColor &background);

    std::function<void()> Click;
    std::function<void()> DblClick;

    // A label or picture whose Click does work is a button to the keys and to assistive tools: it takes
    // the focus in tab order (a click of the mouse still leaves the focus where it is, as a label's
    // always did), shows a focus frame while it has it, and Space or Enter press it.
    bool actsOnClick() const override { return static_cast<bool>(Click); }
    void pressAsClicked() override;
    void handlersSet() override;
    bool passesEnterToDefaultButton() const override { return !actsOnClick(); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A picture that can be clicked (the windows' picture buttons and images).
class Picture : public Label {
public:
    explicit Picture(QWidget *parent = nullptr);
    void setPicture(const QPixmap &pixmap) { setPixmap(pixmap); }
};

class CommandButton : public QPushButton, public Control {
public:
    explicit CommandButton(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool passesEnterToDefaultButton() const override { return false; }

    std::function<void()> Click;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

class CheckBox : public QCheckBox, public Control {
public:
    explicit CheckBox(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    // 0 unticked, 1 ticked, 2 grey; setting it from code fires Click, as the windows expect.
    int Value() const;
    void setValue(int value);

    std::function<void()> Click;

protected:
    // A click anywhere on the control ticks it, not only on its box and caption.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

class OptionButton : public QRadioButton, public Control {
public:
    explicit OptionButton(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void setValue(bool value) { setChecked(value); }

    std::function<void()> Click; // when it becomes the chosen option

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

class Frame : public QGroupBox, public Control {
public:
    explicit Frame(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    QString Caption() const { return title(); }
    void setCaption(const QString &caption) { setTitle(caption); }
    void setCaptionColor(const QColor &color, bool bold = true);
};

class ComboBox : public QComboBox, public Control {
public:
    // A drop-down list (no typing) unless editable.
    explicit ComboBox(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    void setEditable(bool editable);
    // The longest text an editable combo's box takes (0: no limit of its own).
    void setMaxLength(int length)
    {
        if (lineEdit())
            lineEdit()->setMaxLength(length <= 0 ? 32767 : length);
    }
    void AddItem(const QString &item, int index = -1);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index) { setCurrentIndex(index); }
    QString Text() const { return currentText(); }
    void setText(const QString &text);
    QVariant ItemData(int index) const { return itemData(index); }
    void setItemData(int index, const QVariant &data) { QComboBox::setItemData(index, data); }

    std::function<void()> Click;  // the chosen entry changed
    std::function<void()> Change; // the typed text changed

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

class ListBox : public QListWidget, public Control {
public:
    explicit ListBox(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    // Entries with a tick box each (the runtime's check-box style); Selected then reads the tick. A click
    // on an entry, or Space on the current one, toggles its tick; Click then comes once, with that entry
    // current. Moving the current entry (arrow keys, a click that changes no tick) raises no Click in this
    // style: handlers read the current entry's tick as the nurse's intent, and a mere move is none.
    void setCheckBoxStyle(bool on) { m_checkBoxes = on; }
    bool checkBoxStyle() const { return m_checkBoxes; }
    // A sorted list keeps its entries in the case-blind order of their whole text: AddItem puts each in
    // its place, so taking an entry out and adding its text again returns it there, unticked.
    void setSorted(bool on);
    bool Sorted() const { return m_sorted; }
    void AddItem(const QString &item, int index = -1);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index) { setCurrentRow(index); }
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    QVariant ItemData(int index) const;
    void setItemData(int index, const QVariant &data);
    void RemoveItem(int index) { delete takeItem(index); }
    void Refresh() { viewport()->update(); }

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int Item)> ItemCheck;

    // Return on the current line double-clicks it.
    bool actsOnLineDoubleClick() const override { return static_cast<bool>(DblClick); }
    bool passesEnterToDefaultButton() const override { return !actsOnLineDoubleClick(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void toggleTick(int index);
    void tickChanged(QListWidgetItem *item);

    bool m_checkBoxes = false;
    bool m_sorted = false;
    int m_pressedRow = -1;
};

// The date and time picker; its format decides whether it shows a date, a time or both.
class DTPicker : public QDateTimeEdit, public Control {
public:
    explicit DTPicker(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    QDateTime Value() const { return dateTime(); }
    void setValue(const QDateTime &value) { setDateTime(value); }
    void setMinDate(const QDate &date) { setMinimumDate(date); }
    void setMaxDate(const QDate &date) { setMaximumDate(date); }
    QDate MinDate() const { return minimumDate(); }
    QDate MaxDate() const { return maximumDate(); }
    // "mm/dd/yyyy" date pickers and "hh:mm:ss AM/PM" time pickers.
    void showDate();
    void showTime();
    // The line that shows the date, and text that comes at once typed into the picker character by
    // character, through its key handlers, as if the nurse typed it (an assistive tool's text).
    QLineEdit *editor() const { return lineEdit(); }
    void typePasted(const QString &text);

    std::function<void()> Change;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

// The tabbed dialog control: tabs are pages on which controls are placed; Tab is the chosen one.
class TabControl : public QTabWidget, public Control {
public:
    explicit TabControl(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    QWidget *addPage(const QString &caption);
    QWidget *page(int index) const { return QTabWidget::widget(index); }
    int Tab() const { return currentIndex(); }
    void setTab(int index) { setCurrentIndex(index); }
    int Tabs() const { return count(); }
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString &caption) { setTabText(index, caption); }
    bool TabVisible(int index) const { return isTabVisible(index); }
    void setTabVisible(int index, bool visible) { QTabWidget::setTabVisible(index, visible); }
    bool TabEnabled(int index) const { return isTabEnabled(index); }
    void setTabEnabled(int index, bool enabled) { QTabWidget::setTabEnabled(index, enabled); }

    std::function<void(int PreviousTab)> Click;

    // Whether the focus may leave the current page, which another page is about to hide: it moves to the
    // tab strip first, as a click on a tab moves it, so that the check of the box that has it runs where
    // this control causes validation, and keeps the focus, and the page, where the check refuses.
    // Every road by which the nurse switches pages (a click, the wheel or the access key of a tab, Ctrl+Tab,
    // an assistive tool) asks this first; a switch made by the window's code asks nothing.
    bool mayLeavePage();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_previous = -1;
};

} // namespace caretide::controls
