/*
 * Drives windows from tests as a user would, and catches what a test leaves unhandled.
 * ScriptedMessages and ModalDrivers install themselves on construction and undo it on destruction:
 * they answer message boxes from queued answers and turn unanswered boxes and modal problems into
 * test failures. TestClockScope does the same for the controls' clock. The input helpers find a
 * control by name through controlOf, send it Qt test events, and then pump events so the window
 * has reacted before the test looks. The paste helpers reach a box by several roads and read or
 * set its text across combo, line, plain and rich boxes.
 */
#include "support/FormTesting.h"

#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Timer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace caretide::test {

ScriptedMessages::ScriptedMessages()
{
    forms::setMessageBoxHandler(this);
}

// One handler is installed at a time, and the destructor leaves none installed.
ScriptedMessages::~ScriptedMessages()
{
    forms::setMessageBoxHandler(nullptr);
}

RecordedTexts ScriptedMessages::prompts() const
{
    RecordedTexts list;
    for (const Box &b : m_shown)
        list << b.prompt;
    return list;
}

// With no box shown yet, returns a default-made Box kept as a static, so the reference stays
// valid.
const ScriptedMessages::Box &ScriptedMessages::last() const
{
    static const Box none;
    return m_shown.empty() ? none : m_shown.back();
}

// Takes the next queued answer when one is left. Otherwise it picks the answer that backs out of
// the box and records a test failure, except for a box with only OK, which is answered OK without
// a failure.
int ScriptedMessages::messageBox(const QString &prompt, int buttons, const QString &title)
{
    Box box{prompt, buttons, title, 0, !m_answers.empty()};
    if (box.scripted) {
        box.answer = m_answers.front();
        m_answers.pop_front();
    } else {
        const char *givenUp = nullptr;
        // Only the low three bits pick the button set, so other flags combined with it do not
        // change the case; for example, vbYesNo combined with a higher flag still answers vbNo.
        switch (buttons & 0x7) {
        case vbYesNo: box.answer = vbNo, givenUp = "No"; break;
        case vbOKCancel:
        case vbYesNoCancel:
        case vbRetryCancel: box.answer = vbCancel, givenUp = "Cancel"; break;
        case vbAbortRetryIgnore: box.answer = vbAbort, givenUp = "Abort"; break;
        default: box.answer = vbOK; break;
        }
        if (givenUp)
            ADD_FAILURE() << "a message box was left unanswered (given up with " << givenUp << "): " << prompt.toStdString();
    }
    // Every box is kept, scripted or not, so prompts() and last() see them in the order shown.
    m_shown.push_back(box);
    return box.answer;
}

// Recorded like a message box, with buttons -1 and answer 0. An input box with no scripted text
// returns an empty string without a failure.
QString ScriptedMessages::inputBox(const QString &prompt, const QString &title, const QString &)
{
    Box box{prompt, -1, title, 0, !m_inputs.empty()};
    m_shown.push_back(box);
    if (m_inputs.empty())
        return {};
    const QString text = m_inputs.front();
    m_inputs.pop_front();
    return text;
}

ModalDrivers::ModalDrivers()
{
    forms::ModalSeam::setTestMode(true);
}

// Reports any problems still held as failures, and only then clears the seam.
ModalDrivers::~ModalDrivers()
{
    reportModalProblems();
    forms::ModalSeam::clear();
}

// Each problem becomes one failure. The list is then emptied so the destructor does not report the
// same problem again.
void reportModalProblems()
{
    for (const QString &problem : forms::ModalSeam::problems())
        ADD_FAILURE() << problem.toStdString();
    forms::ModalSeam::clearProblems();
}

TestClockScope::TestClockScope()
{
    controls::TestClock::install();
}

TestClockScope::~TestClockScope()
{
    controls::TestClock::uninstall();
}

void TestClockScope::advance(qint64 milliseconds)
{
    controls::TestClock::advance(milliseconds);
}

// Records a failure and returns null when the form is not loaded or has no such control; the
// helpers below then do nothing.
QWidget *controlOf(forms::Form &form, const QString &name)
{
    if (!form.isLoaded()) {
        ADD_FAILURE() << form.name().toStdString() << " is not loaded: it was closed before its control " << name.toStdString()
                      << " was used";
        return nullptr;
    }
    QWidget *w = form.control(name);
    if (!w)
        ADD_FAILURE() << form.name().toStdString() << " has no control " << name.toStdString();
    return w;
}

// Three passes, so events posted while earlier events are handled are delivered too.
void pumpEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A hidden window is shown before it is made active, then events are pumped so the activation has
// landed when the test goes on.
void activate(forms::Form &form)
{
    QWidget *window = form.window();
    if (window->isHidden())
        window->show();
    QApplication::setActiveWindow(window);
    pumpEvents();
}

QWidget *focusedControl()
{
    return QApplication::focusWidget();
}

void typeInto(forms::Form &form, const QString &control, const QString &text)
{
    if (QWidget *w = controlOf(form, control)) {
        w->setFocus();
        for (const QChar c : text) {
            // QTest knows keys for ASCII only; other letters arrive as the text of a key without a code.
            if (c.unicode() < 128)
                QTest::keyClick(w, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        pumpEvents();
    }
}

void pressKey(forms::Form &form, const QString &control, int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (QWidget *w = controlOf(form, control)) {
        QTest::keyClick(w, static_cast<Qt::Key>(qtKey), modifiers);
        pumpEvents();
    }
}

// Names a road for failure messages; a value outside the enum gives an empty string.
const char *roadName(TextRoad road)
{
    switch (road) {
    case TextRoad::CtrlV: return "Ctrl+V";
    case TextRoad::ShiftInsert: return "Shift+Insert";
    case TextRoad::Menu: return "the box's menu";
    case TextRoad::Drop: return "a drop";
    case TextRoad::InputMethod: return "an input method";
    }
    return "";
}

// ASSERT_NE returns from this function at once, so a null box, or a combo without a line edit,
// receives nothing.
void pasteInto(QWidget *box, const QString &text, TextRoad road)
{
    ASSERT_NE(box, nullptr);
    // The part that takes the text: an editable combo's line, a multi-line box's page.
    QWidget *target = box;
    if (auto *combo = qobject_cast<QComboBox *>(box))
        target = combo->lineEdit();
    QWidget *page = target;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
        page = area->viewport();
    ASSERT_NE(target, nullptr);
    target->setFocus();
    // Set whatever the road; the drop and input-method roads carry the text in their own events.
    QGuiApplication::clipboard()->setText(text);
    switch (road) {
    case TextRoad::CtrlV:
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    case TextRoad::ShiftInsert:
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case TextRoad::Menu: {
        // The menu event is aimed at the page's centre, as a right click there would be, and the
        // menu it opens is found as the active popup.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, page->rect().center(), page->mapToGlobal(page->rect().center()));
        QCoreApplication::sendEvent(page, &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the box shows no menu";
        QAction *paste = nullptr;
        // Compares the text before any tab, where a shortcut sits, with &Paste; if several match,
        // the last one wins.
        for (QAction *action : menu->actions())
            if (action->text().section(u'\t', 0, 0) == QLatin1String("&Paste"))
                paste = action;
        if (paste) {
            paste->trigger();
        } else {
            // Only a box that is not typed in may have no Paste.
            const auto *line = qobject_cast<QLineEdit *>(target);
            const auto *plain = qobject_cast<QPlainTextEdit *>(target);
            const auto *rich = qobject_cast<QTextEdit *>(target);
            EXPECT_TRUE((line && line->isReadOnly()) || (plain && plain->isReadOnly()) || (rich && rich->isReadOnly()))
                << "the box's menu has no Paste";
        }
        menu->close();
        break;
    }
    case TextRoad::Drop: {
        QMimeData data;
        data.setText(text);
        const QPointF at = page->rect().bottomRight();
        // The enter event precedes the drop, as in a real drag, and both land at the page's
        // bottom-right corner.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page, &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The drop asks for a move, so the check below catches a box that keeps the move instead
        // of turning it into a copy.
        drop.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(page, &drop);
        // What the box refuses stays where it was dragged from: a drop copies, never moves.
        if (drop.isAccepted()) {
            EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        }
        break;
    }
    case TextRoad::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(target, &commit);
        break;
    }
    }
    pumpEvents();
}

void pasteInto(forms::Form &form, const QString &control, const QString &text, TextRoad road)
{
    pasteInto(controlOf(form, control), text, road);
}

// Anything that is not a combo, line or plain-text box is taken as a QTextEdit; setBoxText below
// follows the same order.
QString boxText(QWidget *box)
{
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->currentText();
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->toPlainText();
    return static_cast<QTextEdit *>(box)->toPlainText();
}

void setBoxText(QWidget *box, const QString &text)
{
    if (auto *combo = qobject_cast<QComboBox *>(box))
        combo->setEditText(text);
    else if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        plain->setPlainText(text);
    else
        static_cast<QTextEdit *>(box)->setPlainText(text);
}

void click(forms::Form &form, const QString &control)
{
    if (QWidget *w = controlOf(form, control)) {
        QTest::mouseClick(w, Qt::LeftButton);
        pumpEvents();
    }
}

void doubleClick(forms::Form &form, const QString &control)
{
    if (QWidget *w = controlOf(form, control)) {
        QTest::mouseDClick(w, Qt::LeftButton);
        pumpEvents();
    }
}

namespace {
// Scrolls the cell into view first, so its rectangle is on screen when the centre is taken.
QPoint cellCenter(controls::FlexGrid &grid, int row, int col)
{
    grid.scrollTo(grid.model().index(row, col));
    return grid.visualRect(grid.model().index(row, col)).center();
}
} // namespace

void clickCell(controls::FlexGrid &grid, int row, int col)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(grid, row, col));
    pumpEvents();
}

// A single click comes before the double click, as a real double click starts with a click on the
// same spot.
void doubleClickCell(controls::FlexGrid &grid, int row, int col)
{
    const QPoint at = cellCenter(grid, row, col);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    pumpEvents();
}

void clickLine(controls::ListBox &list, int index)
{
    QListWidgetItem *line = list.item(index);
    ASSERT_NE(line, nullptr) << "no line " << index;
    list.scrollToItem(line);
    // A line wider than the list is clicked on its visible part.
    const QRect visible = list.visualItemRect(line).intersected(list.viewport()->rect());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, visible.center());
    pumpEvents();
}

// Reads each line through List, in index order; an empty list gives no lines.
QStringList listLines(const controls::ListBox &list)
{
    QStringList lines;
    for (int i = 0; i < list.ListCount(); ++i)
        lines << list.List(i);
    return lines;
}

} // namespace caretide::test
