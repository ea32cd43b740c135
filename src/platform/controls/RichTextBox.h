#pragma once

#include "platform/controls/Control.h"

#include <QTextEdit>

namespace caretide::controls {

// The rich-text box of the windows: a multi-line box that shows formatted text as well as plain text.
// Text is its plain text; Locked makes it read-only.
class RichTextBox : public QTextEdit, public Control {
public:
    explicit RichTextBox(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    QString Text() const { return toPlainText(); }
    void setText(const QString &text) { setPlainText(text); }
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    bool passesEnterToDefaultButton() const override { return false; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

} // namespace caretide::controls
