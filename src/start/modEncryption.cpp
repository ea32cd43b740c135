/*
 * Scrambles and unscrambles text one character at a time, after turning it into code-page 1252
 * bytes. Each output pair holds two hex digits of a value that chains on the value before it and
 * is XORed with the key's next byte; the key starts over from its first byte when it runs out.
 * toAnsi and fromAnsi convert between QString and those bytes, using the table only for 0x80 to
 * 0x9F.
 */
#include "start/modEncryption.h"

#include "platform/Error.h"

#include <array>

namespace caretide {

namespace {

// Code page 1252 differs from Latin-1 only in 0x80-0x9F; 0 marks the five codes it leaves unassigned.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

unsigned char ansiCode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (size_t i = 0; i < cp1252High.size(); ++i)
        if (cp1252High[i] == u && u != 0)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

QChar fromAnsiCode(unsigned char code)
{
    // An unassigned code becomes the control character of the same number.
    if (code >= 0x80 && code <= 0x9F && cp1252High[code - 0x80] != 0)
        return QChar(cp1252High[code - 0x80]);
    return QChar(code);
}

// Right-aligned in two characters, a blank before a single digit.
QString twoHex(int value)
{
    // Example: 5 gives ' 5', 171 gives 'AB'.
    return QString::number(value, 16).toUpper().rightJustified(2, u' ');
}

} // namespace

QByteArray toAnsi(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(static_cast<char>(ansiCode(c)));
    return bytes;
}

QString fromAnsi(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text.append(fromAnsiCode(static_cast<unsigned char>(b)));
    return text;
}

QString Scramble_Text(const QString &Mode, const QString &Key, const QString &Text)
{
    const QByteArray key = toAnsi(Key);
    int keyPos = 0;
    auto nextKey = [&]() {
        // Without a key there is no scrambled form: a failure, not an empty text the database would refuse.
        if (key.isEmpty())
            throw Error(errors::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
        // keyPos runs from 1 to the key's length and back to 1, so a three-byte key gives its
        // bytes 0, 1, 2, then 0 again for the fourth character.
        keyPos = (keyPos >= key.size()) ? 1 : keyPos + 1;
        return static_cast<unsigned char>(key[keyPos - 1]);
    };

    if (Mode == QLatin1String("E")) {
        QString result = twoHex(ScrambleStartValue);
        int prev = ScrambleStartValue;
        for (char c : toAnsi(Text)) {
            // Example: byte 250 after a previous value of 10 gives 260 % 255 = 5 before the XOR;
            // the XOR keeps every value below 256, so two hex digits suffice.
            int v = (static_cast<unsigned char>(c) + prev) % 255;
            v ^= nextKey();
            result += twoHex(v);
            prev = v;
        }
        return result;
    }
    if (Mode == QLatin1String("D")) {
        if (Text.size() < 2)
            return {};
        bool ok = false;
        // Pairs are trimmed because twoHex pads with a blank; any pair that is not hex makes the
        // whole result empty.
        int prev = Text.left(2).trimmed().toInt(&ok, 16);
        if (!ok)
            return {};
        QByteArray plain;
        for (qsizetype i = 2; i < Text.size(); i += 2) {
            const int v = Text.mid(i, 2).trimmed().toInt(&ok, 16);
            if (!ok)
                return {};
            const int w = v ^ nextKey();
            // Undoes the sum mod 255: with prev 10 and w 5, 5 is not above 10, so 5 + 255 - 10 =
            // 250, the byte scrambled above.
            const int code = (w > prev) ? w - prev : w + 255 - prev;
            plain.append(static_cast<char>(code));
            // The chain goes on from the scrambled value, as it does when scrambling.
            prev = v;
        }
        return fromAnsi(plain);
    }
    return {};
}

} // namespace caretide
