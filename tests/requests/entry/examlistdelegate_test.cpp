/*
 * Checks how the examination list's delegate treats a list line. split must cut a built line at
 * its first run of two or more blanks, giving the description before the run and the code after
 * it. As the delegate of a check-box list, it must also size every line to the viewport, so a
 * narrow list wraps long descriptions instead of scrolling sideways. The lines are built by
 * ExamListLine and OtherDepartmentLine, so these cases also fix what those layouts look like to
 * the delegate.
 */
#include "platform/controls/Controls.h"
#include "requests/entry/ExamListDelegate.h"
#include "requests/entry/ExamListLine.h"
#include "support/FormTesting.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace caretide {
namespace {

TEST(ExamListDelegate, SplitsALineIntoItsDescriptionAndItsCode)
{
    const struct {
        const char *name;
        QString line, description, code;
    } cases[] = {
        {"laboratory", ExamListLine::laboratory(QStringLiteral("ESR"), QStringLiteral("HE"), QStringLiteral("7")), "Esr", "LBHE    7"},
        {"x-ray", ExamListLine::ofDepartment(QStringLiteral("XR"), QStringLiteral("CHEST PA"), QStringLiteral("105")), "Chest pa", "XR  105"},
        {"a description of 45 characters",
         ExamListLine::laboratory(QStringLiteral("SPUTUM GRAM STAIN CULTURE AND SENSITIVITY WITH AFB"), QStringLiteral("MB"), QStringLiteral("L052")),
         "Sputum gram stain culture and sensitivity wit", "LBMB L052"},
        {"other departments", OtherDepartmentLine::build(QStringLiteral("Centre for Women (Mammography)"), QStringLiteral("WC")),
         "Centre for Women (Mammography)", "WC"},
        {"no run of blanks", QStringLiteral("Audiometry"), "Audiometry", ""},
    };
    // The code keeps its inner blanks, as in "LBHE    7", so only the first run ends the
    // description. Single blanks, as in the other-department name, stay in the description, and a
    // line with no run gives an empty code.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [description, code] = ExamListDelegate::split(c.line);
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(code, c.code);
    }
}

// However narrow the list, every line shows whole: a description too long for the room beside its code
// takes further lines, and nothing is left to scroll sideways to.
TEST(ExamListDelegate, ShowsEveryLineWholeInTheListsWidth)
{
    controls::ListBox list;
    list.setCheckBoxStyle(true);
    list.setItemDelegate(new ExamListDelegate(&list));
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString shortLine = ExamListLine::ofDepartment(QStringLiteral("XR"), QStringLiteral("KUB"), QStringLiteral("X005"));
    const QString longLine =
        ExamListLine::laboratory(QStringLiteral("SPUTUM GRAM STAIN, CULTURE AND SENSITIVITY"), QStringLiteral("MB"), QStringLiteral("L052"));
    list.AddItem(shortLine);
    list.AddItem(longLine);
    // At 420 both lines fit on one row each, while at 220 and 160 the long description must wrap.
    // Each width is checked against the viewport's width, not the widget's.
    for (int width : {420, 220, 160}) {
        SCOPED_TRACE(width);
        list.resize(width, 200);
        list.show();
        // Layout is forced and events are pumped after each resize, so the size hint and visual
        // rectangle reflect the new width.
        list.doItemsLayout();
        test::pumpEvents();
        const int room = list.viewport()->width();
        for (int i = 0; i < 2; ++i) {
            const QModelIndex line = list.model()->index(i, 0);
            EXPECT_LE(list.sizeHintForIndex(line).width(), room) << i;
            EXPECT_LE(list.visualRect(line).right(), room) << i;
        }
        // The bar is hidden by its policy, but its maximum still shows whether the content is
        // wider than the viewport.
        EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
        const int shortHeight = list.visualRect(list.model()->index(0, 0)).height();
        const int longHeight = list.visualRect(list.model()->index(1, 0)).height();
        if (width == 420)
            EXPECT_EQ(longHeight, shortHeight) << "room enough: one line each";
        else
            EXPECT_GT(longHeight, shortHeight) << "the long description wraps";
    }
}

} // namespace
} // namespace caretide
