#include "platform/controls/AccessibleControls.h"
#include "platform/controls/AccessibleKinds.h"
#include "platform/controls/Controls.h"
#include "platform/controls/RichTextBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace caretide::controls {

namespace accessible {

namespace {

// The interface of a box whose text enters through its key handlers. The toolkit's own interfaces of line
// edits, text edits and date pickers set the text directly, around the handlers, the length and the lock;
// this one sends every change down the box's road for text that comes at once.
class TypedEditAccessible : public ActingAccessible, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit TypedEditAccessible(QWidget *box, QAccessible::Role role = QAccessible::EditableText) : ActingAccessible(box, role) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ActingAccessible::state();
        if (isLocked())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    void setText(QAccessible::Text type, const QString &text) override
    {
        if (type == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(type, text);
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!mayAct() || isLocked())
            return;
        const int count = characterCount();
        const int start = std::clamp(startOffset, 0, count);
        const int end = std::clamp(endOffset, start, count);
        selectRange(start, end);
        if (!text.isEmpty())
            typePasted(text);
        else if (end > start)
            pressDelete();
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset; // no formatting is told
        return {};
    }

protected:
    virtual bool isLocked() const = 0;
    // Selects [start, end) of the box's text (both within it); an empty range puts the caret at start.
    virtual void selectRange(int start, int end) = 0;
    virtual void typePasted(const QString &text) = 0;
    // The widget the box's keys come to.
    virtual QWidget *keyTarget() const { return widget(); }

    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

private:
    void pressDelete()
    {
        QPointer<QWidget> target(keyTarget());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        if (!target)
            return;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }
};

// A one-line box: a text box, an editable combo's line, or the line of a date picker, which types into the
// picker (the line is its part that shows the text).
class LineEditAccessible final : public TypedEditAccessible {
public:
    using Typing = void (*)(QWidget *box, const QString &text);
    LineEditAccessible(QWidget *box, QLineEdit *line, Typing typing, QAccessible::Role role = QAccessible::EditableText)
        : TypedEditAccessible(box, role), m_line(line), m_typing(typing)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        QString text;
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            text = comboName();
        if (type == QAccessible::Value)
            text = toldText();
        return text.isEmpty() ? QAccessibleWidget::text(type) : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = TypedEditAccessible::state();
        state.passwordEdit = hidesText();
        return state;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(clamped(startOffset), clamped(endOffset) - clamped(startOffset));
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(clamped(position)); }

    // A password box's text is told as its stars, one for each character, by every part of the interface.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return toldText().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), type, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), type, startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }

    // The place of a character as the box shows its text from the start (a box scrolled along a text
    // longer than itself shows it further left).
    QRect characterRect(int offset) const override
    {
        const QString shown = edit()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect inside = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        const int before = metrics.horizontalAdvance(shown.left(offset));
        int x = inside.left() + 2 + before; // the line edit's own margin
        if (edit()->alignment() & Qt::AlignRight)
            x = inside.right() - 2 - metrics.horizontalAdvance(shown) + before;
        QRect rect(x, inside.top() + (inside.height() - metrics.height()) / 2, metrics.horizontalAdvance(shown.mid(offset, 1)),
                   metrics.height());
        rect.moveTo(edit()->mapToGlobal(rect.topLeft()));
        return rect;
    }
    int offsetAtPoint(const QPoint &point) const override { return edit()->cursorPositionAt(edit()->mapFromGlobal(point)); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(clamped(endIndex));
        edit()->setCursorPosition(clamped(startIndex));
    }

protected:
    bool isLocked() const override
    {
        const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget());
        return edit()->isReadOnly() || (spin && spin->isReadOnly());
    }
    void selectRange(int start, int end) override
    {
        // A date picker edits its text section by section: the whole of it is chosen as the picker does.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget()); spin && start == 0 && end == characterCount() && end > 0)
            spin->selectAll();
        else if (end > start)
            edit()->setSelection(start, end - start);
        else
            edit()->setCursorPosition(start);
    }
    void typePasted(const QString &text) override { m_typing(widget(), text); }

private:
    QLineEdit *edit() const { return m_line; }
    bool hidesText() const { return hidesItsText(widget()); }
    QString toldText() const { return hidesText() ? QString(edit()->text().size(), u'*') : edit()->text(); }
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    // An editable combo's box is read by the combo's name.
    QString comboName() const
    {
        const auto *combo = qobject_cast<const QComboBox *>(edit()->parentWidget());
        if (!combo || combo->lineEdit() != edit())
            return {};
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(edit()->parentWidget());
        return face ? face->text(QAccessible::Name) : QString();
    }

    QLineEdit *m_line; // the box's own part, which goes with it
    Typing m_typing;
};

// A multi-line or rich-text box: its text is its document's.
template <class Edit>
class DocumentAccessible final : public TypedEditAccessible {
public:
    explicit DocumentAccessible(Edit *box) : TypedEditAccessible(box) {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return edit()->toPlainText();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = TypedEditAccessible::state();
        state.multiLine = true;
        return state;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = edit()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setTextCursor(range(clamped(startOffset), clamped(endOffset)));
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override { edit()->setTextCursor(range(clamped(position), clamped(position))); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return range(clamped(startOffset), clamped(endOffset)).selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), type, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), type, startOffset, endOffset);
    }
    int characterCount() const override { return edit()->document()->characterCount() - 1; }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QTextCursor character = range(offset, offset + 1);
        QRect rect = edit()->cursorRect(range(offset, offset));
        rect.setWidth(QFontMetrics(character.charFormat().font()).horizontalAdvance(character.selectedText()));
        rect.moveTo(edit()->viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setTextCursor(range(clamped(endIndex), clamped(endIndex)));
        edit()->ensureCursorVisible();
        edit()->setTextCursor(range(clamped(startIndex), clamped(startIndex)));
        edit()->ensureCursorVisible();
    }

protected:
    bool isLocked() const override { return edit()->isReadOnly(); }
    void selectRange(int start, int end) override { edit()->setTextCursor(range(start, end)); }
    void typePasted(const QString &text) override { edit()->typePasted(text); }

private:
    Edit *edit() const { return static_cast<Edit *>(widget()); }
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    QTextCursor range(int start, int end) const
    {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        return cursor;
    }
};

} // namespace

QAccessibleInterface *typedEditInterface(QObject *object)
{
    if (auto *line = dynamic_cast<FilteredLineEdit *>(object))
        return new LineEditAccessible(line, line, [](QWidget *box, const QString &text) { static_cast<FilteredLineEdit *>(box)->typePasted(text); });
    if (auto *area = dynamic_cast<TextArea *>(object))
        return new DocumentAccessible<TextArea>(area);
    if (auto *rich = dynamic_cast<RichTextBox *>(object))
        return new DocumentAccessible<RichTextBox>(rich);
    // The line of an editable combo that is no control of ours (the report viewer's zoom).
    if (auto *line = qobject_cast<QLineEdit *>(object); line && qobject_cast<QComboBox *>(line->parentWidget()))
        return new LineEditAccessible(line, line, [](QWidget *box, const QString &text) { static_cast<QLineEdit *>(box)->insert(text); });
    if (auto *picker = dynamic_cast<DTPicker *>(object))
        return new LineEditAccessible(picker, picker->editor(), [](QWidget *box, const QString &text) { static_cast<DTPicker *>(box)->typePasted(text); },
                                      QAccessible::SpinBox);
    return nullptr;
}

} // namespace accessible

namespace {

// What was installed before the filter, which the events go on to; nothing means the platform's bridge
// to assistive tools.
QAccessible::UpdateHandler eventsAfterFilter = nullptr;

void tellTools(QAccessibleEvent *event);

void passOn(QAccessibleEvent *event)
{
    if (eventsAfterFilter) {
        eventsAfterFilter(event);
        return;
    }
    // The platform's bridge takes the events sent while no filter is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellTools);
}

QString stars(const QString &text)
{
    return QString(text.size(), u'*');
}

// Whether the focus event comes from where the focus is: the control that has it (a cell of a grid, a line
// of a list: the grid or list has it), or the control or window that holds it, or a list or menu open
// over the window. The toolkit's grid tells a move of its current cell as a focus event even when the
// grid has no focus, or is not shown (a list filled as a chart opens): a screen reader would follow it away.
bool fromTheFocus(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || QApplication::activePopupWidget())
        return true;
    QWidget *focus = QApplication::focusWidget();
    return focus && (widget == focus || widget->isAncestorOf(focus) || widget->hasFocus());
}

// The toolkit's line edit tells every typed, pasted or removed piece of its text, a password box's too:
// what it tells of a password box is stars, as many as the characters. Whether a box is one is what the
// box is, not how it shows its text at the moment (text typed at once is typed unseen, and told).
void tellTools(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus && !fromTheFocus(event->object()))
        return;
    QObject *box = event->object();
    if (!hidesItsText(box)) {
        passOn(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        QAccessibleTextInsertEvent told(box, inserted->changePosition(), stars(inserted->textInserted()));
        passOn(&told);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent told(box, removed->changePosition(), stars(removed->textRemoved()));
        passOn(&told);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent told(box, updated->changePosition(), stars(updated->textRemoved()), stars(updated->textInserted()));
        passOn(&told);
        break;
    }
    case QAccessible::ValueChanged: {
        QAccessibleValueChangeEvent told(box, stars(static_cast<QAccessibleValueChangeEvent *>(event)->value().toString()));
        passOn(&told);
        break;
    }
    default:
        passOn(event);
        break;
    }
}

} // namespace

void filterEventsForTools()
{
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(tellTools);
    if (before != tellTools)
        eventsAfterFilter = before;
}

void useTypedAccessibility(QWidget *box)
{
    // An interface the toolkit made while the box was still being built (its base classes announce
    // themselves to assistive tools) would be the toolkit's own: it makes way for this one.
    accessible::makeWayForOurInterface(box, [](QAccessibleInterface *face) {
        return dynamic_cast<accessible::TypedEditAccessible *>(face) != nullptr;
    });
}

} // namespace caretide::controls
