// Text that enters a box by another road than typing (a paste by key or menu, a drop, an input method)
// passes the same key handlers, character by character, as typed text does.
#include "platform/controls/AccessibleControls.h"
#include "platform/controls/Controls.h"
#include "platform/controls/RichTextBox.h"
#include "platform/forms/Form.h"
#include "support/FormTesting.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace caretide::controls {
namespace {

// A window whose preview drops the apostrophe, with a box that takes digits only (and lets the control
// keys through, Ctrl+V among them), a box that upper-cases what it takes, a multi-line box and a
// rich-text box that refuse "#", and an editable combo.
class frmRoads : public forms::FormOf<frmRoads> {
public:
    frmRoads() : FormOf("frmRoads") {}
    TextBox *txtDigits = nullptr;
    TextBox *txtUpper = nullptr;
    TextArea *txtNotes = nullptr;
    RichTextBox *rtbNotes = nullptr;
    ComboBox *cboShift = nullptr;
    int digitChanges = 0;
    int notesPresses = 0;
    QString seen; // the digit box's text each time its handler ran

    void Form_KeyPress(int &KeyAscii) override
    {
        if (KeyAscii == '\'')
            KeyAscii = 0;
    }

protected:
    void build(QWidget *window) override
    {
        KeyPreview = true;
        window->resize(400, 300);
        add(txtDigits, QStringLiteral("txtDigits"), window);
        txtDigits->setGeometry(0, 0, 200, 24);
        txtDigits->setMaxLength(6);
        txtDigits->KeyPress = [this](int &KeyAscii) {
            seen += txtDigits->Text() + u'|';
            if (KeyAscii >= 32 && (KeyAscii < '0' || KeyAscii > '9'))
                KeyAscii = 0;
        };
        txtDigits->Change = [this] { ++digitChanges; };
        add(txtUpper, QStringLiteral("txtUpper"), window);
        txtUpper->setGeometry(0, 30, 200, 24);
        txtUpper->KeyPress = [](int &KeyAscii) {
            if (KeyAscii >= 'a' && KeyAscii <= 'z')
                KeyAscii -= 32;
        };
        add(txtNotes, QStringLiteral("txtNotes"), window);
        txtNotes->setGeometry(0, 60, 300, 120);
        txtNotes->KeyPress = [this](int &KeyAscii) {
            ++notesPresses;
            if (KeyAscii == '#')
                KeyAscii = 0;
        };
        add(rtbNotes, QStringLiteral("rtbNotes"), window);
        rtbNotes->setGeometry(0, 220, 300, 70);
        rtbNotes->KeyPress = [](int &KeyAscii) {
            if (KeyAscii == '#')
                KeyAscii = 0;
        };
        add(cboShift, QStringLiteral("cboShift"), window);
        cboShift->setEditable(true);
        cboShift->setGeometry(0, 190, 200, 24);
    }
};

class TextRoads : public ::testing::Test {
protected:
    void SetUp() override { form.Show(); }
    void TearDown() override { forms::Forms::releaseAll(); }

    frmRoads &form = frmRoads::instance().loaded();
};

struct RoadCase {
    const char *name;
    const char *box;
    QString pasted;
    QString held;
};

TEST_F(TextRoads, EveryRoadPassesTheKeyHandlers)
{
    const RoadCase cases[] = {
        {"letters and signs into digits", "txtDigits", QStringLiteral("a-1.5e9"), QStringLiteral("159")},
        {"control characters and a tab", "txtDigits", QStringLiteral("1\x01\t2\x1b" "3"), QStringLiteral("123")},
        {"letters outside ASCII", "txtDigits", QString::fromUtf8("😀ñ7"), QStringLiteral("7")},
        {"no more than the box holds", "txtDigits", QStringLiteral("1234567890"), QStringLiteral("123456")},
        {"replaced characters", "txtUpper", QString::fromUtf8("o'brien ñ"), QString::fromUtf8("OBRIEN ñ")},
        {"a line break in a one-line box", "txtUpper", QStringLiteral("ab\r\ncd\n"), QStringLiteral("ABCD")},
        {"line breaks in a multi-line box", "txtNotes", QStringLiteral("#1 a'b\r\nc\td\u2028e"), QStringLiteral("1 ab\ncd\ne")},
        {"an editable combo", "cboShift", QStringLiteral("7'AM"), QStringLiteral("7AM")},
        // The marks of writing direction and the joiner that makes one emoji of two, as keys type them.
        {"invisible format characters", "txtUpper", QString::fromUtf8("a\u200Fb\u200Ec \U0001F468\u200D\U0001F469"),
         QString::fromUtf8("A\u200FB\u200EC \U0001F468\u200D\U0001F469")},
    };
    for (const test::TextRoad road : test::AllTextRoads) {
        for (const RoadCase &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " by " + test::roadName(road));
            QWidget *box = form.control(QLatin1String(c.box));
            if (auto *line = qobject_cast<QLineEdit *>(box))
                line->clear();
            else if (auto *combo = qobject_cast<QComboBox *>(box))
                combo->setEditText(QString());
            else
                form.txtNotes->setText(QString());
            test::pasteInto(box, c.pasted, road);
            const QString held = box == form.cboShift ? form.cboShift->Text() : box == form.txtNotes ? form.txtNotes->Text()
                                                                                                  : static_cast<TextBox *>(box)->Text();
            EXPECT_EQ(held, c.held);
        }
    }
}

// Each character meets the handler with the box as typing would have left it.
TEST_F(TextRoads, EachCharacterMeetsTheHandlerAsIfTyped)
{
    form.txtDigits->setText(QStringLiteral("9"));
    form.txtDigits->selectAll();
    form.digitChanges = 0;
    form.seen.clear();
    test::pasteInto(form.txtDigits, QStringLiteral("1x2"), test::TextRoad::Drop);
    EXPECT_EQ(form.txtDigits->Text(), QStringLiteral("912"));
    EXPECT_EQ(form.seen, QStringLiteral("9|91|91|"));
    EXPECT_EQ(form.digitChanges, 1); // text that comes at once is one change, as a paste always was

    // Pasted over a selection: the first character that passes replaces it, as a typed one would.
    form.txtDigits->selectAll();
    test::pasteInto(form.txtDigits, QStringLiteral("x5"), test::TextRoad::ShiftInsert);
    EXPECT_EQ(form.txtDigits->Text(), QStringLiteral("5"));
}

// A box only shown, not typed in, takes nothing by any road.
TEST_F(TextRoads, ALockedBoxTakesNothing)
{
    form.txtUpper->setText(QStringLiteral("KEPT"));
    form.txtUpper->setLocked(true);
    form.txtNotes->setText(QStringLiteral("KEPT"));
    form.txtNotes->setLocked(true);
    for (const test::TextRoad road : test::AllTextRoads) {
        SCOPED_TRACE(test::roadName(road));
        test::pasteInto(form.txtUpper, QStringLiteral("more"), road);
        EXPECT_EQ(form.txtUpper->Text(), QStringLiteral("KEPT"));
        test::pasteInto(form.txtNotes, QStringLiteral("more"), road);
        EXPECT_EQ(form.txtNotes->Text(), QStringLiteral("KEPT"));
    }
}


// What an assistive tool (a screen reader, dictation) does to a box's text, through the box's
// accessibility interface.
enum class ToolEdit { SetValue, Insert, Replace, Delete };

void editAsATool(QWidget *box, ToolEdit edit, const QString &text, int start = 0, int end = 0)
{
    if (auto *combo = qobject_cast<QComboBox *>(box))
        box = combo->lineEdit();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(face, nullptr);
    QAccessibleEditableTextInterface *editable = face->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    switch (edit) {
    case ToolEdit::SetValue: face->setText(QAccessible::Value, text); break;
    case ToolEdit::Insert: editable->insertText(start, text); break;
    case ToolEdit::Replace: editable->replaceText(start, end, text); break;
    case ToolEdit::Delete: editable->deleteText(start, end); break;
    }
    test::pumpEvents();
}

constexpr const char *EveryKindOfBox[] = {"txtDigits", "txtUpper", "txtNotes", "rtbNotes", "cboShift"};

TEST_F(TextRoads, AnAssistiveToolTypesAsTheKeysDo)
{
    struct Case {
        const char *name;
        const char *box;
        QString before;
        ToolEdit edit;
        QString text;
        int start, end;
        QString after;
    };
    const Case cases[] = {
        {"letters set into digits", "txtDigits", QStringLiteral("36"), ToolEdit::SetValue, QStringLiteral("abc1"), 0, 0, QStringLiteral("1")},
        {"nothing that passes leaves the box as it was", "txtDigits", QStringLiteral("36"), ToolEdit::SetValue, QStringLiteral("x'y"), 0, 0,
         QStringLiteral("36")},
        {"no more than the box holds", "txtDigits", QString(), ToolEdit::SetValue, QStringLiteral("1234567890"), 0, 0,
         QStringLiteral("123456")},
        {"inserted at a place", "txtDigits", QStringLiteral("12"), ToolEdit::Insert, QStringLiteral("x9"), 1, 1, QStringLiteral("192")},
        {"a range replaced", "txtUpper", QStringLiteral("ABCD"), ToolEdit::Replace, QStringLiteral("x'y"), 1, 3, QStringLiteral("AXYD")},
        {"a range deleted", "txtUpper", QStringLiteral("ABCD"), ToolEdit::Delete, QString(), 0, 2, QStringLiteral("CD")},
        {"offsets beyond the text", "txtUpper", QStringLiteral("AB"), ToolEdit::Insert, QStringLiteral("c"), 99, 99, QStringLiteral("ABC")},
        {"a multi-line box", "txtNotes", QStringLiteral("old"), ToolEdit::SetValue, QStringLiteral("#1 a'b\r\nc"), 0, 0,
         QStringLiteral("1 ab\nc")},
        {"a multi-line box's range", "txtNotes", QStringLiteral("a\nb"), ToolEdit::Replace, QStringLiteral("#x"), 1, 2, QStringLiteral("axb")},
        {"a rich-text box", "rtbNotes", QStringLiteral("old"), ToolEdit::SetValue, QStringLiteral("#x'y"), 0, 0, QStringLiteral("xy")},
        {"a rich-text box's deletion", "rtbNotes", QStringLiteral("abc"), ToolEdit::Delete, QString(), 1, 2, QStringLiteral("ac")},
        {"an editable combo", "cboShift", QString(), ToolEdit::SetValue, QStringLiteral("7'AM"), 0, 0, QStringLiteral("7AM")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *box = form.control(QLatin1String(c.box));
        test::setBoxText(box, c.before);
        editAsATool(box, c.edit, c.text, c.start, c.end);
        EXPECT_EQ(test::boxText(box), c.after);
    }
}

// A box that no key reaches (locked, disabled, hidden) takes nothing from an assistive tool either.
TEST_F(TextRoads, AnAssistiveToolChangesNoBoxTheKeysCannotReach)
{
    struct Keeping {
        const char *name;
        std::function<void(QWidget *)> keep;
    };
    const Keeping keepings[] = {
        {"locked", [](QWidget *box) {
             if (auto *line = dynamic_cast<TextBox *>(box))
                 line->setLocked(true);
             else if (auto *area = dynamic_cast<TextArea *>(box))
                 area->setLocked(true);
             else if (auto *rich = dynamic_cast<RichTextBox *>(box))
                 rich->setLocked(true);
             else
                 box->setEnabled(false); // a combo is never locked
         }},
        {"disabled", [](QWidget *box) { box->setEnabled(false); }},
        {"hidden", [](QWidget *box) { box->hide(); }},
    };
    for (const Keeping &k : keepings) {
        for (const char *name : EveryKindOfBox) {
            for (const ToolEdit edit : {ToolEdit::SetValue, ToolEdit::Insert, ToolEdit::Delete}) {
                SCOPED_TRACE(std::string(k.name) + " " + name + " edit " + std::to_string(static_cast<int>(edit)));
                forms::Forms::releaseAll();
                frmRoads &window = frmRoads::instance().loaded();
                window.Show();
                QWidget *box = window.control(QLatin1String(name));
                test::setBoxText(box, QStringLiteral("17"));
                k.keep(box);
                editAsATool(box, edit, QStringLiteral("2"), 0, 1);
                EXPECT_EQ(test::boxText(box), QStringLiteral("17"));
            }
        }
    }
}

// An assistive tool reads a password box as its stars, one for each character, never its text.
TEST_F(TextRoads, APasswordBoxTellsNoToolItsText)
{
    form.txtUpper->setPasswordChar(QStringLiteral("*"));
    form.txtUpper->setText(QStringLiteral("SECRET"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(form.txtUpper);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("******"));
    EXPECT_TRUE(face->state().passwordEdit);
    EXPECT_EQ(face->textInterface()->text(0, 6), QStringLiteral("******"));
    int start = 0, end = 0;
    EXPECT_EQ(face->textInterface()->textAtOffset(1, QAccessible::LineBoundary, &start, &end), QStringLiteral("******"));
}

// What a password box tells assistive tools as the nurse types, pastes, clears or replaces its text:
// stars, as many as the characters, and never a character of the text. Other boxes tell their text.
namespace heard {
QStringList texts;
void listen(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted: texts << static_cast<QAccessibleTextInsertEvent *>(event)->textInserted(); break;
    case QAccessible::TextRemoved: texts << static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved(); break;
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        texts << updated->textRemoved() << updated->textInserted();
        break;
    }
    default: break;
    }
}
} // namespace heard

TEST_F(TextRoads, APasswordBoxSendsNoTextInItsEvents)
{
    // The toolkit hands its events to the program's filter only while an assistive tool listens, which no
    // tool does here: the filter is given the events the toolkit's line edit sends, with the listener
    // where the platform's bridge to assistive tools would take them.
    const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(heard::listen);
    ASSERT_NE(filter, nullptr) << "no filter stands before the bridge";
    filterEventsForTools();
    form.txtUpper->setPasswordChar(QStringLiteral("*"));
    const auto send = [&](QWidget *box) {
        heard::texts.clear();
        for (const char *typed : {"s", "e", "c"}) { // typed key by key
            QAccessibleTextInsertEvent insert(box, 0, QLatin1String(typed));
            filter(&insert);
        }
        QAccessibleTextInsertEvent pasted(box, 3, QStringLiteral("ret42"));
        filter(&pasted);
        QAccessibleTextRemoveEvent cleared(box, 0, QStringLiteral("secret42"));
        filter(&cleared);
        QAccessibleTextUpdateEvent replaced(box, 0, QStringLiteral("old"), QStringLiteral("new42"));
        filter(&replaced);
        return heard::texts;
    };
    const QStringList toldOfPassword = send(form.txtUpper);
    const QStringList toldOfDigits = send(form.txtDigits);
    QAccessible::installUpdateHandler(nullptr);
    filterEventsForTools();

    EXPECT_EQ(toldOfPassword, (QStringList{"*", "*", "*", "*****", "********", "***", "*****"}));
    EXPECT_EQ(toldOfDigits, (QStringList{"s", "e", "c", "ret42", "secret42", "old", "new42"}));
}

// What the toolkit's line edit tells assistive tools at each insert of a box's text, passed through the
// program's filter while this lives: the piece inserted, told with the box as it is at that moment.
// (No tool listens here, so the toolkit tells nothing itself.)
class InsertsTold {
public:
    explicit InsertsTold(QLineEdit *box)
    {
        const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(heard::listen);
        filterEventsForTools();
        heard::texts.clear();
        m_before = box->text();
        m_watch = QObject::connect(box, &QLineEdit::textChanged, box, [this, box, filter](const QString &now) {
            if (now.size() > m_before.size() && now.startsWith(m_before)) {
                QAccessibleTextInsertEvent inserted(box, static_cast<int>(m_before.size()), now.mid(m_before.size()));
                filter(&inserted);
            }
            m_before = now;
        });
    }
    ~InsertsTold()
    {
        QObject::disconnect(m_watch);
        QAccessible::installUpdateHandler(nullptr);
        filterEventsForTools();
    }

private:
    QString m_before;
    QMetaObject::Connection m_watch;
};

// What the nurse types into a box is told as she types it, by every road; a password box is told as
// stars, whatever road its text takes, and never a character of it.
TEST_F(TextRoads, TypedTextIsToldAsTypedAndAPasswordAsStarsByEveryRoad)
{
    const struct {
        const char *name;
        std::function<void(QWidget *)> type;
    } roads[] = {
        {"keys", [this](QWidget *box) { test::typeInto(form, box->objectName(), QStringLiteral("120")); }},
        {"Ctrl+V", [](QWidget *box) { test::pasteInto(box, QStringLiteral("120"), test::TextRoad::CtrlV); }},
        {"assistive tool", [](QWidget *box) { editAsATool(box, ToolEdit::SetValue, QStringLiteral("120")); }},
    };
    form.txtUpper->setPasswordChar(QStringLiteral("*"));
    const std::pair<TextBox *, QString> boxes[] = {{form.txtDigits, QStringLiteral("120")}, {form.txtUpper, QStringLiteral("***")}};
    for (const auto &road : roads) {
        for (const auto &[box, expected] : boxes) {
            SCOPED_TRACE(std::string(road.name) + " into " + box->objectName().toStdString());
            box->setText(QString());
            const InsertsTold told(box);
            road.type(box);
            EXPECT_EQ(test::boxText(box), QStringLiteral("120"));
            EXPECT_EQ(heard::texts.join(QString()), expected) << heard::texts.join(u'|').toStdString();
        }
    }
}

// A long text that comes at once takes time in proportion to its length, every character still meeting
// the key handlers, and raises one Change.
TEST_F(TextRoads, ALongPasteTakesTimeInProportionToItsLength)
{
    const QString pasted = QString(10000, u'7');
    form.txtUpper->setPasswordChar(QStringLiteral("*"));
    form.txtUpper->setMaxLength(20000);
    int changes = 0;
    form.txtUpper->Change = [&changes] { ++changes; };
    for (const char *name : EveryKindOfBox) {
        if (QLatin1String(name) == QLatin1String("txtDigits"))
            continue; // holds six
        SCOPED_TRACE(name);
        QWidget *box = form.control(QLatin1String(name));
        QElapsedTimer clock;
        clock.start();
        test::pasteInto(box, pasted, test::TextRoad::CtrlV);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(test::boxText(box), pasted);
    }
    EXPECT_EQ(form.notesPresses, 1 + 10000); // Ctrl+V, then each character
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace caretide::controls
