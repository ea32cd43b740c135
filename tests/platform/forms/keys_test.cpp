#include "platform/forms/Keys.h"
#include "platform/forms/VbConstants.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace caretide::forms {
namespace {

// A key's code is the code of the key pressed, whatever character it types: typed punctuation must
// never pass for the arrows, Home, End, Insert or Delete that the entry windows' key handlers act on.
TEST(Keys, PunctuationHasTheCodeOfItsKeyNotOfItsCharacter)
{
    struct Case {
        const char *name;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        int code;
    } const cases[] = {
        {"apostrophe", Qt::Key_Apostrophe, "'", {}, 222},
        {"percent", Qt::Key_Percent, "%", Qt::ShiftModifier, '5'},
        {"ampersand", Qt::Key_Ampersand, "&", Qt::ShiftModifier, '7'},
        {"left parenthesis", Qt::Key_ParenLeft, "(", Qt::ShiftModifier, '9'},
        {"hash", Qt::Key_NumberSign, "#", Qt::ShiftModifier, '3'},
        {"dollar", Qt::Key_Dollar, "$", Qt::ShiftModifier, '4'},
        {"period", Qt::Key_Period, ".", {}, 190},
        {"minus", Qt::Key_Minus, "-", {}, 189},
        {"slash", Qt::Key_Slash, "/", {}, 191},
        {"double quote", Qt::Key_QuoteDbl, "\"", Qt::ShiftModifier, 222},
        {"number pad period", Qt::Key_Period, ".", Qt::KeypadModifier, 110},
        {"number pad minus", Qt::Key_Minus, "-", Qt::KeypadModifier, 109},
        {"letter", Qt::Key_Q, "q", {}, 'Q'},
        {"digit", Qt::Key_7, "7", {}, '7'},
        {"Home", Qt::Key_Home, "", {}, vbKeyHome},
        {"Right", Qt::Key_Right, "", {}, vbKeyRight},
        {"F3", Qt::Key_F3, "", {}, vbKeyF3},
        {"a letter outside ASCII", Qt::Key_unknown, QString::fromUtf8("ñ"), {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(keyCodeOf(event), c.code);
    }
}

} // namespace
} // namespace caretide::forms
