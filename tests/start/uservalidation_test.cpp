/*
 * Tests the user validation dialog, its ValidateWithRetry wrapper and the supervisor access code
 * dialog. Each test queues a driver with drivers.once that acts on the form while ShowModal runs.
 * It then checks the globals the dialog leaves behind (strValidUserID, strValidUserName,
 * strCancelReason, strSupervisorID) and the messages shown. PostOrCancel 1 makes the validation
 * dialog tall, with a reason box, a remark search and OK; it falls back to 0 after one showing.
 * Hostile texts check that IDs, passwords and reasons are matched and handed back as typed, less
 * the apostrophe the boxes refuse.
 */
#include "start/Validation.h"
#include "common/SavedText.h"
#include "start/frmCMRemarks.h"
#include "start/frmSupervisorAccessCode.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modEncryption.h"
#include "StationDialogs.h"
#include "support/HostileText.h"
#include "support/SchemaWidths.h"

#include "platform/forms/Twips.h"

#include <QTest>

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

// The refusal text for the fixture's station; the part in brackets is the station ID, a dash and
// the station name.
const QString Unauthorized = QStringLiteral("Unauthorized user for this department(MED2-Medical Ward - 2nd Floor)");

class UserValidation : public StationDialogs {
protected:
    // One dialog object is shown again and again, so each test checks it is unloaded after its
    // showing.
    frmTransaction_UserValidation &dialog = frmTransaction_UserValidation::instance();

    // Shows the dialog with a driver that signs in; what the driver saw is kept for the test.
    void validate(const QString &user, const QString &password, const std::function<void(Form &)> &more = {})
    {
        // The driver runs on the next showing of the form with this name; user and password are
        // captured by reference, which holds because ShowModal returns before validate does.
        drivers.once(dialog.name(), [&, more](Form &f) {
            signIn(f, user, password);
            if (more)
                more(f);
        });
        dialog.ShowModal();
    }
};

// ---- Who the station accepts ----

struct SignInCase {
    // Shown in the test name through PrintTo.
    const char *name;
    // Set into strStationID before the showing, so the refusal message names this station.
    const char *station;
    const char *stationName;
    QString user;
    QString password;
    QString acceptedID; // empty: refused
    QString acceptedName;
};
void PrintTo(const SignInCase &c, std::ostream *os) { *os << c.name; }

class SignIn : public UserValidation, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignIn, AcceptsOnlyAUserOfTheStationWithTheRightPassword)
{
    const SignInCase &c = GetParam();
    // 3001 belongs to MED2 with the right password but status "I", so the inactiveUser case is
    // refused on status alone.
    db.build().employee({QStringLiteral("3001"), QStringLiteral("Lopez"), QStringLiteral("Rosa"), QString(),
                         QStringLiteral("Staff Nurse"), QStringLiteral("23"), QStringLiteral("MED2"),
                         QStringLiteral("caretide"), QStringLiteral("I")});
    strStationID = QLatin1String(c.station);
    strStationName = QLatin1String(c.stationName);
    validate(c.user, c.password);

    EXPECT_EQ(strValidUserID, c.acceptedID);
    EXPECT_EQ(strValidUserName, c.acceptedName);
    // Both acceptance and refusal close the dialog.
    EXPECT_FALSE(dialog.isLoaded());
    // A refusal shows exactly one information message titled "Notification!"; an acceptance shows
    // none.
    if (c.acceptedID.isEmpty()) {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().prompt, QStringLiteral("Unauthorized user for this department(%1-%2)")
                                              .arg(QLatin1String(c.station), QLatin1String(c.stationName)));
        EXPECT_EQ(messages.last().icon(), vbInformation);
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    } else {
        EXPECT_TRUE(messages.shown().empty());
    }
}

// The name the refusal message carries for MED2.
const char *Med2 = "Medical Ward - 2nd Floor";
// Blanks around the ID are trimmed, and the password is compared case by case. 2001 is accepted at
// any station, while 1002 is accepted at CCU but refused at MED2. The accepted name is "last,
// first middle".
INSTANTIATE_TEST_SUITE_P(
    Cases, SignIn,
    ::testing::Values(
        SignInCase{"ownStation", "MED2", Med2, "1001", "caretide", "1001", "Santos, Maria Reyes"},
        SignInCase{"blanksAroundTheID", "MED2", Med2, "  1001 ", "caretide", "1001", "Santos, Maria Reyes"},
        SignInCase{"anyStation", "MED2", Med2, "2001", "caretide", "2001", "Garcia, Ana Villanueva"},
        SignInCase{"furtherStation", "CCU", "Coronary Care Unit", "1002", "caretide", "1002", "Cruz, Jose Bautista"},
        SignInCase{"wrongPassword", "MED2", Med2, "1001", "caretid", "", ""},
        SignInCase{"passwordInCapitals", "MED2", Med2, "1001", "CARETIDE", "", ""},
        SignInCase{"otherStation", "MED2", Med2, "1002", "caretide", "", ""},
        SignInCase{"unknownUser", "MED2", Med2, "7777", "caretide", "", ""},
        SignInCase{"emptyID", "MED2", Med2, "", "caretide", "", ""},
        SignInCase{"inactiveUser", "MED2", Med2, "3001", "caretide", "", ""}));

// Users whose ID or password is a hostile text (the apostrophe, which cannot be typed, left out) are
// accepted by exactly that text, and a near miss is refused.
// The user check only reads: another station's save under way never makes the nurse wait for it.
TEST_F(UserValidation, ASignInNeverWaitsForAnotherStationsSave)
{
    // A second connection holding an open transaction; with a one-second command timeout, a
    // sign-in that waited on its locks would fail with a message instead of passing.
    auto other = db.openAnother();
    sharedConnection().setCommandTimeout(1);
    // Held open until the test ends, across the whole showing.
    db::Transaction theirs(*other);
    validate(QStringLiteral("1001"), QStringLiteral("caretide"));
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
    // The prompts are joined into the failure output, so a timeout's text is visible.
    EXPECT_TRUE(messages.prompts().isEmpty()) << messages.prompts().join(u'|').toStdString();
}

TEST_F(UserValidation, HostileTextIsMatchedExactly)
{
    // One showing with the given ID and password; returns the validated ID, which is empty on
    // refusal.
    const auto attempt = [&](const QString &user, const QString &password) {
        drivers.once(dialog.name(), [&](Form &f) {
            typeText(f, QStringLiteral("txtUserID"), user);
            typeText(f, QStringLiteral("txtAccessCode"), password);
            // Return in the password box confirms the sign-in.
            test::pressKey(f, QStringLiteral("txtAccessCode"), Qt::Key_Return);
        });
        dialog.ShowModal();
        return strValidUserID;
    };
    int n = 0;
    for (const auto &hostile : test::hostileTexts()) {
        // The apostrophe is removed because the boxes refuse it, so a text containing one could
        // never be typed whole.
        const QString text = QString(hostile.text).remove(u'\'');
        // The ID and the name as long as their columns keep.
        const QString id = test::fitting(text, QStringLiteral("BUILD_FILE..tbCoEmployee.EmployeeID")).trimmed();
        const QString name = test::fitting(text, QStringLiteral("BUILD_FILE..tbCoEmployee.FirstName"));
        // H1, H2, … give each text its own user for the password check.
        const QString byPassword = QStringLiteral("H%1").arg(++n);
        const auto add = [&](const QString &userID, const QString &password) {
            db.build().employee({userID, QStringLiteral("Hostile"), name, QString(), QStringLiteral("Staff Nurse"),
                                 QStringLiteral("23"), QStringLiteral("MED2"), password, QStringLiteral("A")});
        };
        // Two employees per text: one whose ID is the text, one whose password is the text.
        add(id, QStringLiteral("caretide"));
        // A password is no longer than the password column keeps; the box takes no more.
        add(byPassword, text.left(PasswordMaxLength));
        messages.clear();
        EXPECT_EQ(attempt(id, QStringLiteral("caretide")), id) << hostile.name;
        // The name is "last, first middle"; with an empty middle name it ends in a blank, e.g.
        // "Hostile, abc ".
        EXPECT_EQ(strValidUserName, QStringLiteral("Hostile, ") + name + u' ') << hostile.name;
        // The raw text is typed; the box drops its apostrophes and takes no more than the password
        // column, so it matches the stored password.
        EXPECT_EQ(attempt(byPassword, hostile.text), byPassword) << hostile.name;
        // A "y" in front must miss, so the password is not matched as a suffix.
        EXPECT_EQ(attempt(byPassword, u'y' + hostile.text), QString()) << hostile.name;
        EXPECT_EQ(attempt(id + u'x', QStringLiteral("caretide")), QString()) << hostile.name;
        // Exactly the two near misses were refused, since the messages were cleared at the start
        // of each text.
        EXPECT_EQ(messages.prompts(), (QStringList{Unauthorized, Unauthorized})) << hostile.name;
    }
}

TEST_F(UserValidation, TheApostropheCannotBeTyped)
{
    QString typedID;
    // Both boxes drop the apostrophe, so "10'01" and "care'tide" sign in as 1001 with caretide.
    validate(QStringLiteral("10'01"), QStringLiteral("care'tide"));
    EXPECT_EQ(strValidUserID, QStringLiteral("1001")); // both boxes lost the apostrophe

    drivers.once(dialog.name(), [&](Form &f) {
        test::typeInto(f, QStringLiteral("txtUserID"), QStringLiteral("O'Brien"));
        test::typeInto(f, QStringLiteral("txtRemarks"), QStringLiteral("patient's own"));
        // Read while the dialog is still shown, before Esc closes it.
        typedID = dialog.txtUserID->Text();
        EXPECT_EQ(dialog.txtRemarks->Text(), QStringLiteral("patients own"));
        test::pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape);
    });
    // Only the tall dialog shows the reason box, so txtRemarks can be typed into.
    dialog.setPostOrCancel(1); // the reason box is shown
    dialog.ShowModal();
    EXPECT_EQ(typedID, QStringLiteral("OBrien"));
}

TEST_F(UserValidation, EnterInTheIDMovesOnAndEscCancels)
{
    QWidget *focusAfterEnter = nullptr;
    QWidget *passwordBox = nullptr;
    drivers.once(dialog.name(), [&](Form &f) {
        // Activates the window first, so that focus moves can be observed.
        test::activate(f);
        test::typeInto(f, QStringLiteral("txtUserID"), QStringLiteral("1001"));
        test::pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Return);
        // Enter in the ID box only moves focus on; nothing is validated yet.
        focusAfterEnter = test::focusedControl();
        passwordBox = dialog.txtAccessCode;
        EXPECT_EQ(dialog.txtUserID->Text(), QStringLiteral("1001"));
        test::typeInto(f, QStringLiteral("txtAccessCode"), QStringLiteral("caretide"));
        test::pressKey(f, QStringLiteral("txtAccessCode"), Qt::Key_Escape);
    });
    dialog.ShowModal();
    EXPECT_EQ(focusAfterEnter, passwordBox);
    EXPECT_FALSE(dialog.isLoaded());
    // Esc leaves no user and shows no message.
    EXPECT_EQ(strValidUserID, QString());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(UserValidation, TheOKButtonConfirmsAsEnterDoes)
{
    // No reason is required, so OK with an empty reason accepts.
    db.build().setHospitalInfo(QStringLiteral("IsAllowEntryOfReasonForCancellation"), 0);
    dialog.setPostOrCancel(1);
    drivers.once(dialog.name(), [&](Form &f) {
        test::typeInto(f, QStringLiteral("txtUserID"), QStringLiteral("1001"));
        test::typeInto(f, QStringLiteral("txtAccessCode"), QStringLiteral("caretide"));
        test::click(f, QStringLiteral("cmdOK"));
    });
    dialog.ShowModal();
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
}

// ---- The reason of a cancellation ----

TEST_F(UserValidation, APlainValidationIsShortAndLeavesTheReasonAlone)
{
    // Preset, to show that a plain validation (PostOrCancel 0) never touches the reason.
    strCancelReason = QStringLiteral("earlier reason");
    int height = 0;
    drivers.once(dialog.name(), [&](Form &f) {
        height = f.window()->height();
        signIn(f, QStringLiteral("1001"), QStringLiteral("caretide"));
    });
    dialog.ShowModal();
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
    // The short window is 2505 twips high.
    EXPECT_EQ(height, forms::twipsToPixels(2505));
    EXPECT_EQ(strCancelReason, QStringLiteral("earlier reason"));
}

// The short window leaves the reason and OK out: they are hidden, so neither Tab nor a tool finds them
// below its edge; the tall window shows them and Tab goes through them.
TEST_F(UserValidation, TabGoesOnlyThroughWhatTheDialogShows)
{
    for (const short postOrCancel : {0, 1}) {
        SCOPED_TRACE(postOrCancel);
        dialog.setPostOrCancel(postOrCancel);
        QStringList stops;
        // Starts true, so the short case fails if the driver never ran.
        bool reasonShown = true, okShown = true;
        drivers.once(dialog.name(), [&](Form &f) {
            test::activate(f);
            reasonShown = dialog.fraRemarks->isVisibleTo(f.window());
            okShown = dialog.cmdOK->isVisibleTo(f.window());
            dialog.txtUserID->SetFocus();
            // Five Tab presses; in the short window focus only cycles between the ID and the
            // password.
            for (int i = 0; i < 5; ++i) {
                QTest::keyClick(test::focusedControl(), Qt::Key_Tab);
                stops << test::focusedControl()->objectName();
            }
            test::pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape);
        });
        dialog.ShowModal();
        EXPECT_EQ(reasonShown, postOrCancel == 1);
        EXPECT_EQ(okShown, postOrCancel == 1);
        // The tall order runs ID, password, reason, Command1, OK and back to the ID.
        const QStringList expected = postOrCancel == 1 ? QStringList{"txtAccessCode", "txtRemarks", "Command1", "cmdOK", "txtUserID"}
                                                       : QStringList{"txtAccessCode", "txtUserID", "txtAccessCode", "txtUserID", "txtAccessCode"};
        EXPECT_EQ(stops, expected);
    }
}

TEST_F(UserValidation, ARequiredReasonKeepsTheDialogOpenWithoutKeepingThePassword)
{
    // Turned on after the settings were loaded: the dialog reads them again on acceptance.
    db.build().setHospitalInfo(QStringLiteral("IsAllowEntryOfReasonForCancellation"), 1);
    dialog.setPostOrCancel(1);
    int height = 0;
    drivers.once(dialog.name(), [&](Form &f) {
        height = f.window()->height();
        // A reason of one blank counts as missing.
        test::typeInto(f, QStringLiteral("txtRemarks"), QStringLiteral(" "));
        // Return in the reason box starts a new line and does not confirm.
        test::pressKey(f, QStringLiteral("txtRemarks"), Qt::Key_Return);
        signIn(f, QStringLiteral("1001"), QStringLiteral("caretide"));
        // With the reason missing, the dialog stays open after a correct sign-in.
        ASSERT_TRUE(dialog.isLoaded());
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Please enter reason for cancellation.")});
        EXPECT_EQ(messages.last().icon(), vbCritical);
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification"));
        // The password box is emptied, yet OK below accepts 1001 without a new password; with
        // another ID the check runs again.
        EXPECT_EQ(dialog.txtAccessCode->Text(), QString());
        EXPECT_EQ(strCancelReason, QString());
        test::typeInto(f, QStringLiteral("txtRemarks"), QStringLiteral("Wrong entry"));
        test::click(f, QStringLiteral("cmdOK"));
    });
    dialog.ShowModal();
    // The tall window is 4155 twips high.
    EXPECT_EQ(height, forms::twipsToPixels(4155));
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
    EXPECT_EQ(strValidUserName, QStringLiteral("Santos, Maria Reyes"));
    EXPECT_EQ(strCancelReason, QStringLiteral("Wrong entry"));
    EXPECT_EQ(dialog.PostOrCancel(), 0); // for one showing only
}

TEST_F(UserValidation, EscAfterAMissingReasonCancels)
{
    db.build().setHospitalInfo(QStringLiteral("IsAllowEntryOfReasonForCancellation"), 1);
    dialog.setPostOrCancel(1);
    validate(QStringLiteral("1001"), QStringLiteral("caretide"), [&](Form &f) {
        // While the dialog waits for the reason, the user is already set; Esc then clears it.
        EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
        test::pressKey(f, QStringLiteral("txtRemarks"), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(strValidUserID, QString());
}

TEST_F(UserValidation, AnotherUserAfterAMissingReasonIsCheckedAgain)
{
    db.build().setHospitalInfo(QStringLiteral("IsAllowEntryOfReasonForCancellation"), 1);
    dialog.setPostOrCancel(1);
    validate(QStringLiteral("1001"), QStringLiteral("caretide"), [&](Form &f) {
        // The ID is changed after the missing reason, with the password box emptied, so 2001 is
        // refused.
        dialog.txtUserID->setText(QStringLiteral("2001"));
        test::typeInto(f, QStringLiteral("txtRemarks"), QStringLiteral("Wrong entry"));
        test::click(f, QStringLiteral("cmdOK")); // no password for 2001
    });
    EXPECT_EQ(strValidUserID, QString());
    EXPECT_EQ(messages.prompts().last(), Unauthorized);
}

TEST_F(UserValidation, AnEmptyReasonIsAcceptedWhenNotRequired)
{
    db.build().setHospitalInfo(QStringLiteral("IsAllowEntryOfReasonForCancellation"), 0);
    dialog.setPostOrCancel(1);
    // An earlier reason is overwritten with the empty one when PostOrCancel is 1.
    strCancelReason = QStringLiteral("earlier reason");
    validate(QStringLiteral("1001"), QStringLiteral("caretide"));
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
    EXPECT_EQ(strCancelReason, QString());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(UserValidation, AReasonOverTwoLinesBecomesOneLine)
{
    dialog.setPostOrCancel(1);
    drivers.once(dialog.name(), [&](Form &f) {
        // Trace: "  wrong item", then CR LF, then "returned  "; the ends are trimmed and the line
        // break becomes two blanks.
        test::typeInto(f, QStringLiteral("txtRemarks"), QStringLiteral("  wrong item"));
        test::pressKey(f, QStringLiteral("txtRemarks"), Qt::Key_Return); // a new line, not a confirmation
        ASSERT_TRUE(dialog.isLoaded());
        test::typeInto(f, QStringLiteral("txtRemarks"), QStringLiteral("returned  "));
        signIn(f, QStringLiteral("1001"), QStringLiteral("caretide"));
    });
    dialog.ShowModal();
    // the line break was a carriage return and a line feed: two blanks
    EXPECT_EQ(strCancelReason, QStringLiteral("wrong item  returned"));
}

TEST_F(UserValidation, HostileReasonsAreHandedBackAsTyped)
{
    for (const auto &hostile : test::hostileTexts()) {
        const QString reason = hostile.text.left(column::CancellationReason); // the long text as long as kept
        dialog.setPostOrCancel(1);
        drivers.once(dialog.name(), [&](Form &f) {
            typeText(f, QStringLiteral("txtRemarks"), reason);
            signIn(f, QStringLiteral("1001"), QStringLiteral("caretide"));
        });
        dialog.ShowModal();
        // Only the apostrophes, which the box refuses, are missing from the reason handed back.
        EXPECT_EQ(strCancelReason, QString(reason).remove(u'\'')) << hostile.name;
    }
}

TEST_F(UserValidation, SearchCMRemarksAddsThePickedRemarkOnce)
{
    // Queues a driver for the remark list that selects the given row and confirms it with Return.
    const auto pick = [&](int row) {
        drivers.once(QStringLiteral("frmCMRemarks"), [row](Form &f) {
            auto &list = static_cast<frmCMRemarks &>(f);
            list.mshFlexCMRemarks->setRow(row);
            test::pressKey(f, QStringLiteral("mshFlexCMRemarks"), Qt::Key_Return);
        });
    };
    dialog.setPostOrCancel(1);
    QStringList reasons;
    drivers.once(dialog.name(), [&](Form &f) {
        pick(1);
        // Command1 opens the remark list; the picked remark is appended after ", ", and a remark
        // already in the box is not added again.
        test::click(f, QStringLiteral("Command1"));
        reasons << dialog.txtRemarks->Text();
        pick(6);
        test::click(f, QStringLiteral("Command1"));
        reasons << dialog.txtRemarks->Text();
        pick(1);
        test::click(f, QStringLiteral("Command1"));
        reasons << dialog.txtRemarks->Text();
        signIn(f, QStringLiteral("1001"), QStringLiteral("caretide"));
    });
    dialog.ShowModal();
    EXPECT_EQ(reasons, (QStringList{QStringLiteral("Wrong entry"), QStringLiteral("Wrong entry, Item not used"),
                                    QStringLiteral("Wrong entry, Item not used")}));
    EXPECT_EQ(strCancelReason, QStringLiteral("Wrong entry, Item not used"));
}

// ---- Validation with retry ----

TEST_F(UserValidation, RetryYesShowsTheDialogAgain)
{
    // The first showing refuses the user, the second accepts.
    drivers.once(dialog.name(), [&](Form &f) { signIn(f, QStringLiteral("1001"), QStringLiteral("wrong")); });
    drivers.once(dialog.name(), [&](Form &f) { signIn(f, QStringLiteral("1001"), QStringLiteral("caretide")); });
    // Answers are used in order: OK for the refusal message, then Yes for the retry question.
    messages.answer(vbOK);
    messages.answer(vbYes);
    EXPECT_TRUE(ValidateWithRetry(QStringLiteral("Are you sure you want to save this Nurses Notes?")));
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
    ASSERT_EQ(messages.shown().size(), 2u);
    const auto &retry = messages.shown()[1];
    // The prompt is the prefix, CR LF and the question; the prefix defaults to "Unable to continue
    // this transaction! ".
    EXPECT_EQ(retry.prompt, QStringLiteral("Unable to continue this transaction! \r\nAre you sure you want to save this Nurses Notes?"));
    EXPECT_EQ(retry.buttonSet(), vbYesNo);
    EXPECT_EQ(retry.icon(), vbInformation);
    EXPECT_EQ(retry.title, QStringLiteral("Notification!"));
}

TEST_F(UserValidation, RetryNoAbandonsWithNothingAccepted)
{
    // Esc shows no refusal, only the retry question answered Yes; the second showing refuses 9999
    // (OK), and No then ends with false.
    drivers.once(dialog.name(), [&](Form &f) { test::pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape); });
    drivers.once(dialog.name(), [&](Form &f) { signIn(f, QStringLiteral("9999"), QStringLiteral("caretide")); });
    messages.answer(vbYes);
    messages.answer(vbOK);
    messages.answer(vbNo);
    EXPECT_FALSE(ValidateWithRetry(QStringLiteral("Do you want to save and confirm the room transfer?"),
                                   QStringLiteral("Transaction will not be save! ")));
    EXPECT_EQ(strValidUserID, QString());
    EXPECT_EQ(messages.prompts(),
              (QStringList{QStringLiteral("Transaction will not be save! \r\nDo you want to save and confirm the room transfer?"),
                           Unauthorized,
                           QStringLiteral("Transaction will not be save! \r\nDo you want to save and confirm the room transfer?")}));
}

// ---- Supervisor log-in ----

class SupervisorLogIn : public StationDialogs {
protected:
    // The supervisor dialog object, shown again for each way in the tests below.
    frmSupervisorAccessCode &dialog = frmSupervisorAccessCode::instance();
};

TEST_F(SupervisorLogIn, AnAcceptedSupervisorAllowsAndLeavesTheValidatedUserAlone)
{
    // The validated user is set first, to show the supervisor does not replace it.
    strValidUserID = QStringLiteral("1001");
    drivers.once(dialog.name(), [&](Form &f) {
        test::typeInto(f, QStringLiteral("txtUserID"), QStringLiteral(" 2001"));
        test::typeInto(f, QStringLiteral("txtAccessCode"), QStringLiteral("caretide"));
        // cmdOption(0) accepts; cmdOption(1) closes without accepting.
        test::click(f, QStringLiteral("cmdOption(0)"));
    });
    dialog.ShowModal();
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(strSupervisorID, QStringLiteral("2001"));
    // An accepted supervisor leaves "Allowed " as the reason and the supervisor's name in
    // strValidUserName, while strValidUserID keeps 1001.
    EXPECT_EQ(strCancelReason, QStringLiteral("Allowed "));
    EXPECT_EQ(strValidUserName, QStringLiteral("Garcia, Ana Villanueva"));
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SupervisorLogIn, RefusedClosedOrCancelledLeavesNoSupervisor)
{
    const std::vector<std::pair<const char *, std::function<void(Form &)>>> ways = {
        {"wrongPassword", [](Form &f) { signIn(f, QStringLiteral("2001"), QStringLiteral("secret")); }},
        {"apostropheDropped", [](Form &f) { signIn(f, QStringLiteral("2001"), QStringLiteral("'caretide'x")); }},
        {"close", [](Form &f) { test::click(f, QStringLiteral("cmdOption(1)")); }},
        {"esc", [](Form &f) {
             test::typeInto(f, QStringLiteral("txtUserID"), QStringLiteral("2001"));
             test::pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape);
         }},
    };
    for (const auto &[name, way] : ways) {
        // Preset before each way, so that clearing them is seen.
        strSupervisorID = QStringLiteral("2001");
        strCancelReason = QStringLiteral("Allowed ");
        messages.clear();
        drivers.once(dialog.name(), way);
        dialog.ShowModal();
        EXPECT_FALSE(dialog.isLoaded()) << name;
        EXPECT_EQ(strSupervisorID, QString()) << name;
        EXPECT_EQ(strCancelReason, QString()) << name;
        // Only refusals show a message; closing and Esc are silent. "'caretide'x" loses its
        // apostrophes and becomes the wrong password "caretidex".
        const bool refused = std::string(name) == "wrongPassword" || std::string(name) == "apostropheDropped";
        EXPECT_EQ(messages.prompts(), refused ? QStringList{Unauthorized} : QStringList{}) << name;
    }
}

// The nurse signed on at the terminal approves nothing of her own: her ID, however written, is refused
// before any password is checked, and no supervisor is handed back.
TEST_F(SupervisorLogIn, TheSignedOnUserIsNoSupervisor)
{
    // 1001 is the user the fixture signed on; the blanks around it do not hide it.
    for (const QString &typed : {QStringLiteral("1001"), QStringLiteral(" 1001 ")}) {
        SCOPED_TRACE(typed.toStdString());
        messages.clear();
        drivers.once(dialog.name(), [&](Form &f) { signIn(f, typed, QStringLiteral("caretide")); });
        dialog.ShowModal();
        EXPECT_FALSE(dialog.isLoaded());
        EXPECT_EQ(strSupervisorID, QString());
        EXPECT_EQ(strCancelReason, QString());
        // The check on the signed-on user comes first, so the correct password is still refused.
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The supervisor must be another user than the one signed on at this terminal.")});
    }
}

TEST_F(SupervisorLogIn, HostileTextIsRefused)
{
    for (const auto &hostile : test::hostileTexts()) {
        drivers.once(dialog.name(), [&](Form &f) {
            // The raw hostile text is typed into both boxes; none of them is a supervisor.
            typeText(f, QStringLiteral("txtUserID"), hostile.text);
            typeText(f, QStringLiteral("txtAccessCode"), hostile.text);
            test::pressKey(f, QStringLiteral("txtAccessCode"), Qt::Key_Return);
        });
        dialog.ShowModal();
        EXPECT_EQ(strSupervisorID, QString()) << hostile.name;
        // No supervisor's name is left behind in strValidUserName.
        EXPECT_EQ(strValidUserName, QString()) << hostile.name;
    }
    // Exactly one refusal message per text.
    EXPECT_EQ(messages.shown().size(), test::hostileTexts().size());
}

} // namespace
} // namespace caretide
