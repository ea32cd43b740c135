// What a screen reader follows and reads: focus events come only from where the focus is, and a password
// box reads as its stars, in every window.
#include "mainwindow/MainWindowFixture.h"
#include "platform/controls/AccessibleControls.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Keys.h"
#include "support/AllWindows.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>

namespace caretide {
namespace {

class ReaderFocus : public test::MainWindowTest {};

// Every password box of every window, holding a password: what the accessibility interface reads of it,
// whole, by line and by character, is as many stars as it holds characters.
TEST_F(ReaderFocus, EveryPasswordBoxReadsAsItsStars)
{
    int boxes = 0;
    for (const test::WindowEntry &entry : test::allWindows()) {
        forms::Form &form = entry.instance();
        form.prepare(); // built, not loaded: a password box is one as it is built
        QWidget *built = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == form.name())
                built = window;
        ASSERT_NE(built, nullptr) << form.name().toStdString();
        for (auto *box : built->findChildren<controls::TextBox *>()) {
            if (!controls::hidesItsText(box))
                continue;
            SCOPED_TRACE((form.name() + u'.' + box->objectName()).toStdString());
            box->setText(QStringLiteral("secret42"));
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
            ASSERT_TRUE(face && face->textInterface());
            QAccessibleTextInterface *text = face->textInterface();
            const QString stars(8, u'*');
            EXPECT_EQ(text->characterCount(), 8);
            EXPECT_EQ(text->text(0, 8), stars);
            int start = 0, end = 0;
            EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), stars);
            EXPECT_EQ(text->textAtOffset(3, QAccessible::CharBoundary, &start, &end), QStringLiteral("*"));
            EXPECT_EQ(face->text(QAccessible::Value), stars);
            ++boxes;
        }
    }
    EXPECT_GE(boxes, 5); // sign-on, bar-code scan, validation, administrator and supervisor codes
}

// What a screen reader hears of focus, with where the focus was at each event.
namespace heard {
QStringList strays;
int focusEvents = 0;
void listen(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus)
        return;
    ++focusEvents;
    auto *from = qobject_cast<QWidget *>(event->object());
    QWidget *focus = QApplication::focusWidget();
    if (from && from != focus && !(focus && from->isAncestorOf(focus)))
        strays << QStringLiteral("%1 (child %2) while the focus is on %3")
                      .arg(from->objectName())
                      .arg(event->child())
                      .arg(focus ? focus->objectName() : QStringLiteral("nothing"));
}
} // namespace heard

// A chart opens with its request lists filled out of sight. The toolkit's grid tells each move of its
// current cell as a focus event, whether or not it has the focus (the toolkit tells its events only
// while an assistive tool listens, which none does here: they are told as it tells them): a screen reader
// hears only the focus event of the box that has the focus.
TEST_F(ReaderFocus, FocusEventsComeOnlyFromTheFocusedControl)
{
    hospitaldb::RequestRow r;
    r.idNum = QStringLiteral("260004");
    r.department = QStringLiteral("LB");
    r.itemId = QStringLiteral("0101");
    r.description = QStringLiteral("Complete Blood Count (CBC)");
    r.requested = QDateTime(QDate(2026, 1, 9), QTime(8, 0));
    r.station = QStringLiteral("MED2");
    chart().request(r);
    openChart(QStringLiteral("260004"));
    test::activate(main);
    QWidget *focus = forms::nextTabStop(main.window(), main.window(), true);
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    test::pumpEvents();
    ASSERT_EQ(test::focusedControl(), focus);

    heard::strays.clear();
    heard::focusEvents = 0;
    // The program's filter, in front of the listener where the platform's bridge to assistive tools would be.
    const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(heard::listen);
    ASSERT_NE(filter, nullptr);
    controls::filterEventsForTools();
    int views = 0;
    for (QAbstractItemView *view : main.window()->findChildren<QAbstractItemView *>()) {
        if (!view->model() || view->model()->rowCount() == 0 || view->hasFocus())
            continue;
        QAccessibleEvent moved(view, QAccessible::Focus);
        moved.setChild(0);
        filter(&moved);
        ++views;
    }
    QAccessibleEvent focused(focus, QAccessible::Focus);
    filter(&focused);
    QAccessible::installUpdateHandler(nullptr);
    controls::filterEventsForTools();

    EXPECT_GE(views, 10); // the chart's request, result and entry grids and lists
    EXPECT_EQ(heard::focusEvents, 1);
    EXPECT_TRUE(heard::strays.isEmpty()) << heard::strays.join(QStringLiteral("; ")).toStdString();
}

} // namespace
} // namespace caretide
