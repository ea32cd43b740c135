/*
 * Reads rich-text content in one pass. It keeps a stack of group states and reports runs of
 * equally formatted text, paragraph marks and line breaks to a sink made of three callbacks.
 * insertRtf turns those calls into formatted inserts at a cursor, holding paragraph marks back so
 * that a final mark leaves no empty block. rtfPlainText joins the same calls into a string. Both
 * pass text that is not rich-text content through unchanged.
 */
#include "platform/controls/RtfText.h"

#include <QSet>
#include <QTextCursor>
#include <functional>
#include <vector>

namespace caretide::controls {

namespace {

// The formatting a run carries; adjacent characters join one run only while all four fields are
// equal.
struct RunFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // In half-points as the \fs word gives them: 24 is 12 pt.
    int halfPoints = 0; // 0: the box's own size
};

// Copied on each '{' and dropped on its '}', so a change made inside a group ends with the group.
struct GroupState {
    RunFormat format;
    bool skip = false; // a destination whose text is not shown
    int unicodeSkip = 1;
};

// Where the reader puts what it finds.
struct RtfSink {
    std::function<void(const QString &, const RunFormat &)> text;
    std::function<void()> paragraph;
    std::function<void()> lineBreak;
};

// The characters 0x80 to 0x9F of the Western code page, which Latin-1 leaves as control codes.
QChar westernChar(int code)
{
    static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                      0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // Outside that range the byte is the same code point, as in Latin-1: 0xE9 gives U+00E9.
    if (code >= 0x80 && code <= 0x9F)
        return QChar(high[code - 0x80]);
    return QChar(code);
}

bool isSkippedDestination(const QString &word)
{
    static const QSet<QString> words = {
        QStringLiteral("fonttbl"),    QStringLiteral("colortbl"),   QStringLiteral("stylesheet"), QStringLiteral("info"),
        QStringLiteral("pict"),       QStringLiteral("header"),     QStringLiteral("footer"),     QStringLiteral("headerl"),
        QStringLiteral("headerr"),    QStringLiteral("headerf"),    QStringLiteral("footerl"),    QStringLiteral("footerr"),
        QStringLiteral("footerf"),    QStringLiteral("object"),     QStringLiteral("listtable"),  QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),    QStringLiteral("generator"),  QStringLiteral("themedata"),  QStringLiteral("latentstyles"),
        QStringLiteral("datastore"),  QStringLiteral("xmlnstbl"),   QStringLiteral("fldinst"),    QStringLiteral("revtbl"),
        QStringLiteral("filetbl"),    QStringLiteral("pgdsctbl"),   QStringLiteral("colorschememapping"),
    };
    return words.contains(word);
}

void readRtf(const QString &rtf, const RtfSink &sink)
{
    std::vector<GroupState> stack{GroupState{}};
    QString pending;
    RunFormat pendingFormat;
    int charsToSkip = 0; // the stand-ins that follow a \u character

    // Hands the sink only runs that are not empty.
    const auto flush = [&] {
        if (!pending.isEmpty())
            sink.text(pending, pendingFormat);
        pending.clear();
    };
    const auto put = [&](QChar c) {
        if (charsToSkip > 0) {
            --charsToSkip;
            return;
        }
        GroupState &g = stack.back();
        if (g.skip)
            return;
        if (!pending.isEmpty() && (pendingFormat.bold != g.format.bold || pendingFormat.italic != g.format.italic ||
                                   pendingFormat.underline != g.format.underline || pendingFormat.halfPoints != g.format.halfPoints))
            flush();
        pendingFormat = g.format;
        pending += c;
    };
    // Flushes first, so that text before the break reaches the sink before the break itself.
    const auto breakWith = [&](const std::function<void()> &what) {
        if (stack.back().skip)
            return;
        flush();
        what();
    };

    const qsizetype n = rtf.size();
    // True only for the item right after '{'; \* and destination words count only there.
    bool groupJustOpened = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = rtf[i];
        if (c == u'{') {
            stack.push_back(stack.back());
            groupJustOpened = true;
            continue;
        }
        if (c == u'}') {
            if (stack.size() > 1)
                stack.pop_back();
            groupJustOpened = false;
            continue;
        }
        // Any character other than a brace clears the flag, so "{ \fonttbl" is not skipped.
        const bool atGroupStart = groupJustOpened;
        groupJustOpened = false;
        // Raw line ends are not text; only \par or a backslash before a line end makes a
        // paragraph.
        if (c == u'\r' || c == u'\n')
            continue;
        if (c != u'\\') {
            put(c);
            continue;
        }
        // A backslash at the very end ends the reading.
        if (i + 1 >= n)
            break;
        const QChar next = rtf[i + 1];
        if (!next.isLetter()) {
            ++i;
            switch (next.unicode()) {
            case u'\\':
            case u'{':
            case u'}':
                put(next);
                break;
            case u'~':
                put(QChar(0x00A0));
                break;
            case u'_':
                put(u'-');
                break;
            case u'*':
                // Hides the whole group. atGroupStart is already false for the word that follows,
                // so that word sets nothing further.
                if (atGroupStart)
                    stack.back().skip = true; // an optional destination this reader does not know
                break;
            case u'\'':
                // Needs both hex digits inside the text. The two characters are consumed even when
                // they are not hex, so "\'zz" shows nothing. "\'e9" gives code 0xE9.
                if (i + 2 < n) {
                    bool ok = false;
                    const int code = rtf.mid(i + 1, 2).toInt(&ok, 16);
                    i += 2;
                    if (ok)
                        put(westernChar(code));
                }
                break;
            case u'\r':
            case u'\n':
                // A backslash before a line end is a paragraph mark, like \par.
                breakWith(sink.paragraph);
                break;
            default:
                break; // \- and the other symbols show nothing
            }
            continue;
        }
        // A control word: letters, an optional signed number, and one blank that belongs to it.
        qsizetype j = i + 1;
        // Only ASCII letters form the word; any other character ends it.
        while (j < n && rtf[j].isLetter() && rtf[j].unicode() < 128)
            ++j;
        const QString word = rtf.mid(i + 1, j - i - 1);
        bool hasNumber = false;
        int number = 0;
        qsizetype k = j;
        // An optional minus and digits. A lone "-" fails toInt and leaves hasNumber false. "\fs24
        // x" gives the word fs and the number 24, and the blank is consumed.
        if (k < n && (rtf[k] == u'-' || rtf[k].isDigit())) {
            ++k;
            while (k < n && rtf[k].isDigit())
                ++k;
            number = rtf.mid(j, k - j).toInt(&hasNumber);
        }
        if (k < n && rtf[k] == u' ')
            ++k;
        // One before the next item, because the loop's ++i follows.
        i = k - 1;

        GroupState &g = stack.back();
        // "\b" and "\b1" switch bold on, "\b0" switches it off.
        const bool on = !hasNumber || number != 0;
        if (atGroupStart && isSkippedDestination(word)) {
            g.skip = true;
        } else if (word == u"par") {
            breakWith(sink.paragraph);
        } else if (word == u"line") {
            breakWith(sink.lineBreak);
        } else if (word == u"tab") {
            put(u'\t');
        } else if (word == u"b") {
            g.format.bold = on;
        } else if (word == u"i") {
            g.format.italic = on;
        } else if (word == u"ul") {
            g.format.underline = on;
        } else if (word == u"ulnone") {
            g.format.underline = false;
        } else if (word == u"fs") {
            // \fs without a number goes back to the box's own size.
            g.format.halfPoints = hasNumber ? number : 0;
        } else if (word == u"plain") {
            g.format = RunFormat{};
        } else if (word == u"uc") {
            g.unicodeSkip = hasNumber ? number : 1;
        } else if (word == u"u" && hasNumber) {
            put(QChar(static_cast<char16_t>(number < 0 ? number + 65536 : number)));
            charsToSkip = g.unicodeSkip;
        } else if (word == u"emdash") {
            put(QChar(0x2014));
        } else if (word == u"endash") {
            put(QChar(0x2013));
        } else if (word == u"bullet") {
            put(QChar(0x2022));
        } else if (word == u"lquote") {
            put(QChar(0x2018));
        } else if (word == u"rquote") {
            put(QChar(0x2019));
        } else if (word == u"ldblquote") {
            put(QChar(0x201C));
        } else if (word == u"rdblquote") {
            put(QChar(0x201D));
        }
        // Every other word (fonts, colours, paragraph layout, ...) changes nothing shown here.
    }
    // Sends the text that no break followed.
    flush();
}

} // namespace

bool isRtf(const QString &text)
{
    // Leading blanks and line ends before "{\rtf" are allowed.
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

void insertRtf(QTextCursor &cursor, const QString &content)
{
    if (!isRtf(content)) {
        cursor.insertText(content);
        return;
    }
    // The runs override only weight, italic, underline and size; family, colour and the rest come
    // from the insertion point.
    const QTextCharFormat base = cursor.charFormat();
    // A paragraph mark ends its paragraph: the next text starts a new one, so that the content's last
    // mark leaves no empty line behind.
    int paragraphsOwed = 0;
    // Inserts the owed blocks just before the next text or line break. "a\par b\par" gives "a", a
    // block, then "b", and the final mark is never inserted.
    const auto settle = [&] {
        for (; paragraphsOwed > 0; --paragraphsOwed)
            cursor.insertBlock();
    };
    RtfSink sink;
    sink.text = [&](const QString &text, const RunFormat &run) {
        settle();
        QTextCharFormat format = base;
        // Set in both cases, so a bold insertion point does not make plain runs bold.
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic);
        format.setFontUnderline(run.underline);
        // Zero or a negative size keeps the base size; 24 half-points give 12.0 pt.
        if (run.halfPoints > 0)
            format.setFontPointSize(run.halfPoints / 2.0);
        cursor.insertText(text, format);
    };
    sink.paragraph = [&] { ++paragraphsOwed; };
    sink.lineBreak = [&] {
        settle();
        // A line break inside the same paragraph.
        cursor.insertText(QString(QChar::LineSeparator));
    };
    readRtf(content, sink);
}

QString rtfPlainText(const QString &content)
{
    if (!isRtf(content))
        return content;
    QString out;
    RtfSink sink;
    sink.text = [&](const QString &text, const RunFormat &) { out += text; };
    sink.paragraph = [&] { out += u'\n'; };
    sink.lineBreak = [&] { out += u'\n'; };
    readRtf(content, sink);
    // Drops the breaks left at the end: "a\par\par" gives "a\n\n" and then "a".
    while (out.endsWith(u'\n'))
        out.chop(1);
    return out;
}

} // namespace caretide::controls
