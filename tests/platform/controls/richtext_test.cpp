/*
 * Checks rtfPlainText, which turns rich-text content into its plain words, and
 * RichTextBox::setTextRTF, which shows such content with its bold, italic, underline and point
 * size. Text that is not rich-text content is kept exactly as it is.
 */
#include "platform/controls/RichTextBox.h"
#include "platform/controls/RtfText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace caretide::controls {
namespace {

TEST(RichText, ReadsTheWordsOfRichTextContent)
{
    struct Case {
        const char *name;
        const char *content;
        const char *text;
    };
    const Case cases[] = {
        {"plain text stays as it is", "No {effusion} \\par here.", "No {effusion} \\par here."},
        {"paragraphs, the last mark ending its line",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs20 "
         "FINDINGS:\\par Clear lungs.\\par\r\n}",
         "FINDINGS:\nClear lungs."},
        {"escaped characters and the Western code page", "{\\rtf1 a \\{b\\} c\\\\d \\'e9t\\'e9 \\'93q\\'94 x\\~y}",
         "a {b} c\\d \u00e9t\u00e9 \u201cq\u201d x\u00a0y"},
        {"unicode with its stand-in skipped", "{\\rtf1\\uc1 em\\u8212?dash, \\u-3913?sign}", "em\u2014dash, \uf0b7sign"},
        {"unknown and starred destinations skipped", "{\\rtf1{\\*\\generator Riched20 10.0;}{\\info{\\author X}}Text\\line two\\tab end}",
         "Text\ntwo\tend"},
        {"a control word's blank is its own, the next is the text's", "{\\rtf1\\b  bold\\b0  plain}", " bold plain"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rtfPlainText(QString::fromUtf8(c.content)), QString::fromUtf8(c.text));
    }
}

TEST(RichText, TheBoxShowsTheContentFormatted)
{
    RichTextBox box;
    box.setTextRTF(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Normal \\b bold\\b0  \\i italic\\i0\\par "
                                  "{\\ul under}\\par}"));
    EXPECT_EQ(box.Text(), QStringLiteral("Normal bold italic\nunder"));
    // A cursor's charFormat belongs to the character before its position, so position+1 reads the
    // character at position.
    const auto formatAt = [&box](int position) {
        QTextCursor cursor(box.document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    EXPECT_FALSE(formatAt(0).font().bold());
    // "Normal " is 7 characters, so 7 is the "b" of bold, 12 the "i" of italic, and 19 the "u"
    // after the newline.
    EXPECT_TRUE(formatAt(7).font().bold());
    EXPECT_TRUE(formatAt(12).font().italic());
    EXPECT_TRUE(formatAt(19).font().underline());
    // \fs24 counts half-points, so the size is 12 points.
    EXPECT_DOUBLE_EQ(formatAt(0).fontPointSize(), 12.0);

    // Text that is not rich-text content is shown as it stands.
    box.setTextRTF(QStringLiteral("Plain {text}"));
    EXPECT_EQ(box.Text(), QStringLiteral("Plain {text}"));
}

} // namespace
} // namespace caretide::controls
