#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/ModalSeam.h"
#include "platform/forms/MsgBox.h"
#include "support/QtPrinting.h"
#include "support/Recorded.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace caretide::controls {
class FlexGrid;
class ListBox;
}

namespace caretide::test {

// Answers message and input boxes from a script and records every box shown, in order. A box that
// offers a choice (Yes or No, OK or Cancel, ...) must have its answer scripted: one left unanswered fails
// the test and gets the answer that gives up (No, Cancel, Abort), so that the program under test never
// goes on where the test did not lead it (a retry asked again and again, a station closed). A box with OK
// alone needs no answer.
class ScriptedMessages : public forms::MessageBoxHandler {
public:
    struct Box {
        QString prompt;
        int buttons = 0;
        QString title;
        int answer = 0;
        bool scripted = false;
        int icon() const { return buttons & 0x70; }
        int buttonSet() const { return buttons & 0x7; }
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    void answer(int result) { m_answers.push_back(result); }
    void answerInput(const QString &text) { m_inputs.push_back(text); }

    const Recorded<Box> &shown() const { return m_shown; }
    RecordedTexts prompts() const;
    const Box &last() const;
    void clear() { m_shown.clear(); }

    int messageBox(const QString &prompt, int buttons, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText) override;

private:
    std::deque<int> m_answers;
    std::deque<QString> m_inputs;
    Recorded<Box> m_shown;
};

// Drivers for windows shown modally (see forms::ModalSeam). In every test a modal window without a
// driver, or one its driver leaves open, is closed and fails the test instead of waiting; problems are
// reported when this goes (or at the test's end).
class ModalDrivers {
public:
    ModalDrivers();
    ~ModalDrivers();
    void on(const QString &form, forms::ModalSeam::Driver driver) { forms::ModalSeam::setDriver(form, std::move(driver)); }
    void once(const QString &form, forms::ModalSeam::Driver driver) { forms::ModalSeam::queueDriver(form, std::move(driver)); }
};

// Fails the running test for each modal window shown without a driver or left open by its driver.
void reportModalProblems();

// Timers run on the test clock while one of these lives.
class TestClockScope {
public:
    TestClockScope();
    ~TestClockScope();
    void advance(qint64 milliseconds);
};

// Finding and working controls by name, as a user would (real key and mouse events). A window that is
// not loaded (closed by what the test did) fails the test instead of being loaded afresh.
QWidget *controlOf(forms::Form &form, const QString &name);
template <class T>
T *controlOf(forms::Form &form, const QString &name)
{
    return dynamic_cast<T *>(controlOf(form, name));
}
void typeInto(forms::Form &form, const QString &control, const QString &text);
void pressKey(forms::Form &form, const QString &control, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The roads by which text enters a box without being typed key by key.
enum class TextRoad { CtrlV, ShiftInsert, Menu, Drop, InputMethod };
const char *roadName(TextRoad road);
constexpr TextRoad AllTextRoads[] = {TextRoad::CtrlV, TextRoad::ShiftInsert, TextRoad::Menu, TextRoad::Drop, TextRoad::InputMethod};
// Puts the text into a box (a text box, a multi-line box or an editable combo) by that road, as a user would:
// through the clipboard and a key or the box's own menu, dropped from elsewhere, or committed by an
// input method.
void pasteInto(QWidget *box, const QString &text, TextRoad road = TextRoad::ShiftInsert);
void pasteInto(forms::Form &form, const QString &control, const QString &text, TextRoad road = TextRoad::ShiftInsert);
// The text of a box (a text box, a multi-line or rich-text box, an editable combo), and setting it as code does.
QString boxText(QWidget *box);
void setBoxText(QWidget *box, const QString &text);
void click(forms::Form &form, const QString &control);
void doubleClick(forms::Form &form, const QString &control);
// Clicks on a cell of a grid, where a user would.
void clickCell(controls::FlexGrid &grid, int row, int col);
void doubleClickCell(controls::FlexGrid &grid, int row, int col);
// Clicks on a line of a list, where a user would (in a check-box list this toggles the line's tick).
void clickLine(controls::ListBox &list, int index);
// The lines of a list, in its order.
QStringList listLines(const controls::ListBox &list);
// Lets queued work run (a sent Tab, deferred deletions).
void pumpEvents();
// Makes the window the active one, as a click on it would.
void activate(forms::Form &form);
QWidget *focusedControl();

} // namespace caretide::test
