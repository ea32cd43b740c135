#include "platform/forms/Look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace caretide::forms {

namespace {

// Each family the windows name, and the installed fonts with its widths (Debian's fonts-liberation2).
void substituteFamilies()
{
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    for (const char *family : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Arial", "Verdana", "Helvetica", "Trebuchet MS"})
        QFont::insertSubstitutions(QLatin1String(family), sans);
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
    // A calligraphic face where one is installed, else a serif one.
    QFont::insertSubstitutions(QStringLiteral("Monotype Corsiva"),
                               {QStringLiteral("URW Chancery L"), QStringLiteral("Z003"), QStringLiteral("Liberation Serif")});
}

} // namespace

QFont windowsFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.5);
    font.setStyleHint(QFont::SansSerif);
    // Glyphs keep their design widths instead of being widened to whole pixels, so a caption takes the
    // same room under every window system and in the tests.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void applyWindowsLook()
{
    static bool applied = false;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (applied || !app)
        return;
    applied = true;
    substituteFamilies();
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setFont(windowsFont());
}

} // namespace caretide::forms
