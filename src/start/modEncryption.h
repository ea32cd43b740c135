#pragma once

#include <QString>

namespace caretide {

// The hospital's password scrambler. Mode "E" scrambles, "D" unscrambles, any other mode gives "".
// The hospital database stores and compares the scrambled form, so it must stay byte for byte the same:
// two hexadecimal digits of a fixed start value, then two characters per character of the text. An empty
// key raises as soon as a character needs it.
QString Scramble_Text(const QString &Mode, const QString &Key, const QString &Text);

// The start value written at the head of every scrambled text.
inline constexpr int ScrambleStartValue = 0x5C;

// The longest password whose scrambled form fits the hospital's password column (BUILD_FILE..tbCoEmployee's
// Password, 100 characters): two for the start value and two for each character. The password boxes hold
// no more.
inline constexpr int PasswordMaxLength = (100 - 2) / 2;

// The text's characters as codes of the Windows ANSI code page (1252), '?' for any it lacks.
QByteArray toAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);

} // namespace caretide
