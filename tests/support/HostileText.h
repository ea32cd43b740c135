#pragma once

#include <QString>
#include <ostream>
#include <vector>

namespace caretide::test {

// Texts a nurse might type that would change a statement pasted together from them. Every typed-text
// path runs these through: they must be stored and read back exactly, and change nothing else.
struct HostileText {
    const char *name;
    QString text;
};

inline void PrintTo(const HostileText &t, std::ostream *os) { *os << t.name; }

inline const std::vector<HostileText> &hostileTexts()
{
    static const std::vector<HostileText> texts = {
        {"apostrophe", QStringLiteral("O'Brien")},
        {"doubleQuotes", QStringLiteral("say \"hello\"")},
        {"semicolon", QStringLiteral("first; second")},
        {"dropTable", QStringLiteral("'; DROP TABLE x; --")},
        {"percent", QStringLiteral("100%")},
        {"underscore", QStringLiteral("a_b")},
        {"nonLatin", QString::fromUtf8("Ñoño Dela Peña 李小龍 Ωμέγα مرحبا")},
        {"long", QString(4000, u'x')},
    };
    return texts;
}

} // namespace caretide::test
