// Text that enters a box by another road than typing (a paste by key or menu, a drop, an input method)
// passes the same key handlers, character by character, as typed text does.
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"
#include "support/FormTesting.h"

#include <gtest/gtest.h>

namespace caretide::controls {
namespace {

// A window whose preview drops the apostrophe, with a box that takes digits only (and lets the control
// keys through, Ctrl+V among them), a box that upper-cases what it takes, a multi-line box
// that refuses "#" and an editable combo.
class frmRoads : public forms::FormOf<frmRoads> {
public:
    frmRoads() : FormOf("frmRoads") {}
    TextBox *txtDigits = nullptr;
    TextBox *txtUpper = nullptr;
    TextArea *txtNotes = nullptr;
    ComboBox *cboShift = nullptr;
    int digitChanges = 0;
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
        txtNotes->KeyPress = [](int &KeyAscii) {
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

// Each character meets the handler with the box as typing would have left it, and each one typed is a change.
TEST_F(TextRoads, EachCharacterMeetsTheHandlerAsIfTyped)
{
    form.txtDigits->setText(QStringLiteral("9"));
    form.txtDigits->selectAll();
    form.digitChanges = 0;
    form.seen.clear();
    test::pasteInto(form.txtDigits, QStringLiteral("1x2"), test::TextRoad::Drop);
    EXPECT_EQ(form.txtDigits->Text(), QStringLiteral("912"));
    EXPECT_EQ(form.seen, QStringLiteral("9|91|91|"));
    EXPECT_EQ(form.digitChanges, 2);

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

} // namespace
} // namespace caretide::controls
