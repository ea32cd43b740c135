/*
 * Wraps QTextEdit so that code formats the selection first and then puts text in place of it.
 * m_selFormat holds the format the next inserted text gets: it is refreshed whenever the cursor
 * moves and after setText and setTextRTF, and the setSel* methods merge into it. Key,
 * input-method, paste and drop events all go through shared helpers, and pasted text goes through
 * typePasted.
 */
#include "platform/controls/RichTextBox.h"

#include "platform/controls/AccessibleControls.h"
#include "platform/controls/DocumentTyping.h"
#include "platform/controls/RtfText.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTextCursor>

namespace caretide::controls {

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    useTypedAccessibility(this);
    setTabChangesFocus(true);
    // Formatted content comes in only through setTextRTF; the edit itself takes pasted or dropped
    // data as plain text.
    setAcceptRichText(false);
    m_selFormat = textCursor().charFormat();
    QObject::connect(this, &QTextEdit::textChanged, this, [this] { fireChange(Change); });
    // The selection's format follows the insertion point, as it does when the nurse clicks into the text.
    QObject::connect(this, &QTextEdit::cursorPositionChanged, this, [this] { m_selFormat = textCursor().charFormat(); });
}

void RichTextBox::setText(const QString &text)
{
    // Resetting the current format first puts the new text in the box's own font, not in the last
    // run's.
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(text);
    // Read again here so the stored format is the plain one even if no cursor move was signalled.
    m_selFormat = textCursor().charFormat();
}

void RichTextBox::setTextRTF(const QString &content)
{
    setText(QString());
    QTextCursor cursor = textCursor();
    // insertRtf takes the cursor's plain format as its base, so the runs keep the box's font
    // family and colour.
    insertRtf(cursor, content);
    // Leaves the insertion point at the top, and the selection's format then is that of the first
    // character.
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
    m_selFormat = textCursor().charFormat();
}

void RichTextBox::mergeSelFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = textCursor();
    // Only a selection changes the text; with none, only the stored format for the next insertion
    // changes.
    if (cursor.hasSelection()) {
        cursor.mergeCharFormat(format);
        setTextCursor(cursor);
    }
    m_selFormat.merge(format);
}

void RichTextBox::setSelFontName(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    mergeSelFormat(format);
}

void RichTextBox::setSelColor(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    mergeSelFormat(format);
}

void RichTextBox::setSelFontSize(double points)
{
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeSelFormat(format);
}

void RichTextBox::setSelItalic(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    mergeSelFormat(format);
}

QString RichTextBox::SelText() const
{
    // selectedText marks paragraph breaks with U+2029; these become "\n", as in Text().
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

void RichTextBox::setSelText(const QString &text)
{
    const QTextCharFormat format = m_selFormat;
    QTextCursor cursor = textCursor();
    cursor.insertText(text, format);
    setTextCursor(cursor);
    m_selFormat = format;
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    deliverKeyPress(event, [this](QKeyEvent *k) { QTextEdit::keyPressEvent(k); });
}

void RichTextBox::keyReleaseEvent(QKeyEvent *event)
{
    deliverKeyRelease(event, [this](QKeyEvent *k) { QTextEdit::keyReleaseEvent(k); });
}

void RichTextBox::typePasted(const QString &text)
{
    typeIntoDocument(*this, text, 0);
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    // Only the text part of the data is used; data without text inserts nothing.
    if (source->hasText())
        typePasted(source->text());
}

void RichTextBox::dropEvent(QDropEvent *event)
{
    QTextEdit::dropEvent(event);
    keepDropACopy(this, event);
}

void RichTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    // A locked box takes no composed input: the event is marked ignored and the edit never sees
    // it.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    deliverInputMethod(event, [this](QInputMethodEvent *e) { QTextEdit::inputMethodEvent(e); },
                       [this](const QString &text) { typePasted(text); });
}

} // namespace caretide::controls
