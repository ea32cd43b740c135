#pragma once

#include <QString>

class QTextCursor;

// Rich-text content as the departments' result editors store it ("{\rtf1 ..."): a reader of the
// part of the format that such texts use (paragraphs, line breaks, tabs, bold, italic, underline, font
// sizes, special and Unicode characters); tables of fonts, colours and styles, pictures and the other
// destinations are skipped. A text that does not start as rich-text content is taken as plain text.
namespace caretide::controls {

bool isRtf(const QString &text);

// Inserts the content at the cursor, formatted.
void insertRtf(QTextCursor &cursor, const QString &content);

// The content's text without its formatting; paragraphs end in "\n".
QString rtfPlainText(const QString &content);

} // namespace caretide::controls
