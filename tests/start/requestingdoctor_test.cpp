/*
 * Drives the requesting-doctor dialog through scripted form drivers, each run once while the modal
 * dialog is shown, to type, press keys and click. After ShowModal returns, each test checks the
 * globals strReqDoctorCode and strReqDoctorName that the dialog hands back, and the message boxes
 * it recorded. txtRequestingDoctor[1] holds the code and [0] the name. Code 0 unlocks the name box
 * for a name typed by hand.
 */
#include "start/Validation.h"
#include "common/SavedText.h"
#include "start/frmRequestingDoctor.h"
#include "StationDialogs.h"
#include "support/HostileText.h"

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

const QString NoSuchCode = QStringLiteral("Doctor code does not exist!");
const QString NameWanted = QStringLiteral("Please Enter the Name of the requesting Doctor!");

class RequestingDoctor : public StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        objTermDialog->SearchMode = false;
        // The earlier values let the tests see that loading the dialog empties these globals
        // before any OK.
        strReqDoctorCode = QStringLiteral("earlier");
        strReqDoctorName = QStringLiteral("earlier");
    }

    // The dialog is a shared instance, so loading and unloading it is observed through isLoaded().
    frmRequestingDoctor &dialog = frmRequestingDoctor::instance();
    controls::TextBox *code() { return dialog.txtRequestingDoctor[1]; }
    controls::TextBox *name() { return dialog.txtRequestingDoctor[0]; }
};

TEST_F(RequestingDoctor, ProposesTheAttendingDoctorAndOKHandsItBack)
{
    strAttendingDoctor1 = QStringLiteral("D0001");
    // The driver runs once when the dialog with this name is shown. Its click on cmdOption accepts
    // the dialog and unloads it.
    drivers.once(dialog.name(), [&](Form &f) {
        EXPECT_EQ(strReqDoctorCode, QString()); // emptied when it loads
        EXPECT_EQ(code()->Text(), QStringLiteral("D0001"));
        EXPECT_EQ(name()->Text(), QStringLiteral("Villanueva, Ramon"));
        EXPECT_FALSE(name()->isEnabled());
        test::click(f, QStringLiteral("cmdOption"));
    });
    dialog.ShowModal();
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(strReqDoctorCode, QStringLiteral("D0001"));
    EXPECT_EQ(strReqDoctorName, QStringLiteral("Villanueva, Ramon"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RequestingDoctor, CannotBeLeftWithoutADoctor)
{
    strAttendingDoctor1.clear();
    drivers.once(dialog.name(), [&](Form &f) {
        test::activate(f);
        EXPECT_EQ(code()->Text(), QString());
        EXPECT_EQ(name()->Text(), QString());
        // Clicking cmdReqDoc with an empty code shows the one NoSuchCode message. The Escape key
        // and closing the window after it leave the dialog loaded and show nothing more.
        test::click(f, QStringLiteral("cmdReqDoc")); // an empty code is no doctor
        test::pressKey(f, QStringLiteral("cmdReqDoc"), Qt::Key_Escape);
        dialog.window()->close();
        EXPECT_TRUE(dialog.isLoaded());
        // The typed lower-case code is turned to capitals, so d0002 is looked up as D0002.
        test::typeInto(f, QStringLiteral("txtRequestingDoctor(1)"), QStringLiteral("d0002"));
        test::pressKey(f, QStringLiteral("txtRequestingDoctor(1)"), Qt::Key_Return);
        EXPECT_EQ(code()->Text(), QStringLiteral("D0002"));
        EXPECT_EQ(name()->Text(), QStringLiteral("Lacson, Teresita"));
        test::click(f, QStringLiteral("cmdOption"));
    });
    dialog.ShowModal();
    EXPECT_EQ(messages.prompts(), QStringList{NoSuchCode});
    EXPECT_EQ(strReqDoctorCode, QStringLiteral("D0002"));
    EXPECT_EQ(strReqDoctorName, QStringLiteral("Lacson, Teresita"));
}

TEST_F(RequestingDoctor, CodeZeroTakesANameTypedByHandInCapitals)
{
    strAttendingDoctor1 = QStringLiteral("D0001");
    drivers.once(dialog.name(), [&](Form &f) {
        test::activate(f);
        code()->clear();
        test::typeInto(f, QStringLiteral("txtRequestingDoctor(1)"), QStringLiteral("0"));
        test::pressKey(f, QStringLiteral("txtRequestingDoctor(1)"), Qt::Key_Return);
        EXPECT_TRUE(name()->isEnabled());
        EXPECT_EQ(test::focusedControl(), name());
        // With code 0 the name box is enabled and focused, and the name proposed from the
        // attending doctor is gone.
        EXPECT_EQ(name()->Text(), QString()); // Enter emptied the attending doctor's name first
        test::click(f, QStringLiteral("cmdOption"));
        EXPECT_TRUE(dialog.isLoaded()); // no name yet
        // The typed name is turned to capitals and loses its apostrophe: "dr. jose o'rizal"
        // becomes "DR. JOSE ORIZAL".
        test::typeInto(f, QStringLiteral("txtRequestingDoctor(0)"), QStringLiteral("dr. jose o'rizal"));
        test::pressKey(f, QStringLiteral("txtRequestingDoctor(0)"), Qt::Key_Return);
        test::click(f, QStringLiteral("cmdOption"));
    });
    dialog.ShowModal();
    ASSERT_GE(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].prompt, NameWanted);
    EXPECT_EQ(messages.shown()[0].icon(), vbExclamation);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Notification!"));
    EXPECT_EQ(strReqDoctorCode, QStringLiteral("0"));
    EXPECT_EQ(strReqDoctorName, QStringLiteral("DR. JOSE ORIZAL"));
}

TEST_F(RequestingDoctor, AnUnknownCodeKeepsTheFocusAndLeavesNoName)
{
    strAttendingDoctor1 = QStringLiteral("D0001");
    drivers.once(dialog.name(), [&](Form &f) {
        test::activate(f);
        code()->clear();
        test::typeInto(f, QStringLiteral("txtRequestingDoctor(1)"), QStringLiteral("x9"));
        test::pressKey(f, QStringLiteral("txtRequestingDoctor(1)"), Qt::Key_Return);
        EXPECT_EQ(name()->Text(), QString());
        EXPECT_EQ(test::focusedControl(), code());
        // The code box is validated when focus leaves it. Clicking OK therefore repeats NoSuchCode
        // and keeps the focus, which gives the two prompts expected below.
        test::click(f, QStringLiteral("cmdOption")); // leaving the box checks it again, and stays
        EXPECT_TRUE(dialog.isLoaded());
        EXPECT_EQ(test::focusedControl(), code());
        // setText skips the typing path, but the code is still checked when focus moves to OK, and
        // D0003 is accepted.
        code()->setText(QStringLiteral("D0003"));
        test::click(f, QStringLiteral("cmdOption")); // checked on leaving, then OK
    });
    dialog.ShowModal();
    EXPECT_EQ(messages.prompts(), (QStringList{NoSuchCode, NoSuchCode}));
    EXPECT_EQ(messages.last().icon(), vbInformation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification"));
    EXPECT_EQ(strReqDoctorCode, QStringLiteral("D0003"));
    EXPECT_EQ(strReqDoctorName, QStringLiteral("Tan, Paolo"));
}

TEST_F(RequestingDoctor, HostileTextIsNoCodeButIsAName)
{
    for (const auto &hostile : test::hostileTexts()) {
        messages.clear();
        strAttendingDoctor1.clear();
        drivers.once(dialog.name(), [&](Form &f) {
            test::activate(f);
            typeText(f, QStringLiteral("txtRequestingDoctor(1)"), hostile.text);
            test::pressKey(f, QStringLiteral("txtRequestingDoctor(1)"), Qt::Key_Return);
            EXPECT_EQ(name()->Text(), QString()) << hostile.name;
            // After the hostile code is rejected, code 0 switches to a hand-typed name, and the
            // same hostile text becomes that name.
            code()->setText(QStringLiteral("0"));
            test::pressKey(f, QStringLiteral("txtRequestingDoctor(1)"), Qt::Key_Return);
            typeText(f, QStringLiteral("txtRequestingDoctor(0)"), hostile.text);
            test::click(f, QStringLiteral("cmdOption"));
        });
        dialog.ShowModal();
        // Typed keys come in capitals and without the apostrophe, also the letters an input method
        // puts in (a lower-case letter whose capital is one character).
        QString expected;
        // Builds the stored name from the hostile text: apostrophes are dropped, and a lower-case
        // letter is changed only when its capital is a single character.
        for (QChar c : hostile.text) {
            if (c == u'\'')
                continue;
            const QString upper = QString(c).toUpper();
            expected += c.isLower() && upper.size() == 1 ? upper : QString(c);
        }
        EXPECT_EQ(messages.prompts(), (QStringList{NoSuchCode, NameWanted})) << hostile.name;
        EXPECT_EQ(strReqDoctorCode, QStringLiteral("0")) << hostile.name;
        // The result is cut to column::RequestDoctorName characters, so a longer hostile text is
        // truncated rather than refused.
        EXPECT_EQ(strReqDoctorName, expected.left(column::RequestDoctorName)) << hostile.name; // no more than its column keeps
    }
}

} // namespace
} // namespace caretide
