#include "platform/controls/RichTextBox.h"

namespace caretide::controls {

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setTabChangesFocus(true);
    setAcceptRichText(true);
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    deliverKeyPress(event, [this](QKeyEvent *k) { QTextEdit::keyPressEvent(k); });
}

void RichTextBox::keyReleaseEvent(QKeyEvent *event)
{
    deliverKeyRelease(event, [this](QKeyEvent *k) { QTextEdit::keyReleaseEvent(k); });
}

} // namespace caretide::controls
