#pragma once

#include "platform/controls/Control.h"

#include <QTextCharFormat>
#include <QTextEdit>
#include <functional>

// The rich-text box: text in runs, each with its own font, size, colour and italic. Code writes it as
// the windows always did, by setting the selection's format and then putting text in place of the
// selection; with nothing selected that appends the text, in that format, at the insertion point.
namespace caretide::controls {

class RichTextBox : public QTextEdit, public Control {
public:
    explicit RichTextBox(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    // The text without its formatting; its lines are separated by "\n".
    QString Text() const { return toPlainText(); }
    // Replaces everything with the text in the box's own font, which the selection's format then is.
    void setText(const QString &text);
    // Replaces everything with rich-text content, shown formatted; a text that is not rich-text
    // content is shown as it stands.
    void setTextRTF(const QString &content);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    bool passesEnterToDefaultButton() const override { return false; } // Enter starts a new line
    // Types text that comes at once in place of the selection, as if its characters were typed; a locked
    // box takes nothing.
    void typePasted(const QString &text);

    // The selection's format: it changes the selected text, and is the format of the text put in next.
    void setSelFontName(const QString &family);
    void setSelColor(const QColor &color);
    void setSelFontSize(double points);
    void setSelItalic(bool italic);
    QString SelText() const;
    // Puts the text in place of the selection (at the insertion point when nothing is selected), in the
    // selection's format, and leaves the insertion point after it.
    void setSelText(const QString &text);

    std::function<void()> Change;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // Pasted and dropped text passes the key handlers as typed text does.
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void mergeSelFormat(const QTextCharFormat &format);
    QTextCharFormat m_selFormat;
};

} // namespace caretide::controls
