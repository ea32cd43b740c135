#include "platform/forms/Look.h"

#include <QApplication>
#include <QHash>
#include <QProxyStyle>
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

// The classic style, with its stock pictures read once. Each stock icon is decoded from several PNG
// files; the main window alone asks for dozens of them, which took a quarter of the start-up.
class ClassicStyle final : public QProxyStyle {
public:
    explicit ClassicStyle(QStyle *classic) : QProxyStyle(classic) {}

    QIcon standardIcon(StandardPixmap picture, const QStyleOption *option, const QWidget *widget) const override
    {
        if (option) // drawn for one state or size: not the same picture each time
            return QProxyStyle::standardIcon(picture, option, widget);
        auto found = icons.constFind(picture);
        if (found == icons.cend())
            found = icons.insert(picture, QProxyStyle::standardIcon(picture, nullptr, widget));
        return *found;
    }

    QPixmap standardPixmap(StandardPixmap picture, const QStyleOption *option, const QWidget *widget) const override
    {
        if (option)
            return QProxyStyle::standardPixmap(picture, option, widget);
        auto found = pixmaps.constFind(picture);
        if (found == pixmaps.cend())
            found = pixmaps.insert(picture, QProxyStyle::standardPixmap(picture, nullptr, widget));
        return *found;
    }

private:
    mutable QHash<int, QIcon> icons;
    mutable QHash<int, QPixmap> pixmaps;
};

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
        QApplication::setStyle(new ClassicStyle(style));
    QApplication::setFont(windowsFont());
}

} // namespace caretide::forms
