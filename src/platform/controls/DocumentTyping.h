#pragma once

#include "platform/controls/Control.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

namespace caretide::controls {

// Types text that comes at once into a multi-line box (a QPlainTextEdit or QTextEdit that is a Control)
// in place of its selection, each character through the key handlers as if typed, up to maxLength
// characters (0: no limit). The document lays out what changed once, when its edit block ends, not
// after every character, so a long paste takes time in proportion to its length; the box raises one
// Change for it.
template <class Box>
void typeIntoDocument(Box &box, const QString &text, int maxLength)
{
    if (box.isReadOnly())
        return;
    Control::OneChange oneChange(box);
    const QPointer<Box> self(&box);
    QTextCursor cursor = box.textCursor();
    cursor.beginEditBlock();
    box.typeText(text, true, [&](const QString &character) {
        cursor.insertText(character);
        return maxLength <= 0 || box.document()->characterCount() - 1 < maxLength;
    });
    if (!self)
        return;
    cursor.endEditBlock();
    box.setTextCursor(cursor);
}

} // namespace caretide::controls
