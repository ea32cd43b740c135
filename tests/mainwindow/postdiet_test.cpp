// Diet posting: the window's start from the current diet, the three roads to a diet of the catalogue, the
// save with its station log in one transaction, a refused validation, a failure midway, hostile text.
#include "MainWindowFixture.h"

#include "common/SavedText.h"
#include "components/StrokeGuard/StrokeFilter.h"
#include "components/TermFind/TermDialog.h"
#include "mainwindow/frmPostDiet.h"
#include "platform/db/ServerClock.h"
#include "start/Validation.h"
#include "support/HostileText.h"
#include "support/SchemaWidths.h"

namespace caretide {
namespace {

using forms::Form;

// Fixture that opens admission 260004's chart and reads back what a diet save writes.
class PostDiet : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The term dialog gets the shared connection so that its diet lookups see the test
        // database. The stroke filter is created so the window's key filtering is in place.
        objTermDialog = std::make_unique<TermFind::TermDialog>();
        objTermDialog->setConnection(&sharedConnection());
        objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>();
        // A fixed server clock makes the order time written by a save exactly known, shown as
        // 02:05:09 PM in the expected order row.
        db::ServerClock::setFixed(QDateTime(QDate(2026, 1, 10), QTime(14, 5, 9)));
        // 260004 is given remarks so the window has both a diet and remarks to open with.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = 'No pork' WHERE IDNum = '260004'"));
        openChart(QStringLiteral("260004"));
        // Messages raised while opening the chart are cleared, so each test sees only its own.
        messages.clear();
    }

    // The tests drive the one shared instance of the window.
    frmPostDiet &window = frmPostDiet::instance();

    // Queues a single driver for the user validation dialog that signs in as the given user. The
    // log's UserID is expected to be that ID, 1001 by default.
    void validation(const QString &user = QStringLiteral("1001"))
    {
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this, user](Form &f) { signInAs(f, user); });
    }
    // The admission's diet and remarks as stored.
    QStringList stored(const QString &idNum = QStringLiteral("260004"))
    {
        // ISNULL turns NULL into '-', so a missing diet or missing remarks can be told apart from
        // an empty string.
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT ISNULL(DietID, '-'), ISNULL(DietRemarks, '-') FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum});
        return {rs.value(0).toString(), rs.value(1).toString()};
    }
    QStringList orders()
    {
        // Gives one text per posted order, its fields joined by '|' and the order time in 12-hour
        // form. ExtraMeal is last, so an order without an extra meal ends in '|'.
        const db::Recordset rs = db.connection().execute(QStringLiteral(
            "SELECT CONCAT(IDNum, '|', HospNum, '|', DietID, '|', FORMAT(OrderDate, 'MM/dd/yyyy hh:mm:ss tt'), '|', Remarks, '|', "
            "OrderedBy, '|', ExtraMeal) FROM STATION..tbNurseDietOrders ORDER BY DietOrderID"));
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r)
            rows << rs.at(r, 0).toString();
        return rows;
    }
    QStringList logs()
    {
        // Gives one text per station log row, in the order written, with the station in the last
        // field.
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT CONCAT(IDNum, '|', LogText, '|', UserID, '|', StationID) FROM STATION..tbNurseStationLogs ORDER BY LogID"));
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r)
            rows << rs.at(r, 0).toString();
        return rows;
    }
};

// The window starts from the stored diet: the old diet name is locked, its code REG sits in a
// hidden box, and the remarks are loaded. Closing the frame does not unload the window; only
// Command1(1) does, and it posts nothing.
TEST_F(PostDiet, OpensWithTheCurrentDietAndItsRemarks)
{
    drivers.once(window.name(), [&](Form &f) {
        EXPECT_EQ(window.txtOldDiet->Text(), QStringLiteral("REGULAR DIET"));
        EXPECT_TRUE(window.txtOldDiet->Locked());
        EXPECT_EQ(window.txtNewDiet->Text(), QString());
        EXPECT_EQ(window.txtDietCode->Text(), QStringLiteral("REG"));
        EXPECT_TRUE(window.txtDietCode->isHidden());
        EXPECT_EQ(window.txtRemarks->Text(), QStringLiteral("No pork"));
        EXPECT_EQ(window.chkExtraMeal->Value(), 0);
        // No control box: only "&Close" or a save closes it.
        window.window()->close();
        EXPECT_TRUE(window.isLoaded());
        test::click(f, QStringLiteral("Command1(1)"));
    });
    window.ShowModal();
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(orders(), QStringList{});
}

// One way of choosing a diet, together with the three box texts expected after it.
struct ChoiceCase {
    const char *name;
    std::function<void(Form &, test::ModalDrivers &)> choose;
    // The expected texts, in order: the new diet, the code, and the remarks.
    QStringList shown; // new diet, code, remarks
};
void PrintTo(const ChoiceCase &c, std::ostream *os) { *os << c.name; }

class DietChoice : public PostDiet, public ::testing::WithParamInterface<ChoiceCase> {};

// The remarks are set to "typed remarks" first, to show whether a catalogue hit replaces them.
TEST_P(DietChoice, FillsTheNameTheCodeAndTheCataloguesRemarks)
{
    const ChoiceCase &c = GetParam();
    QStringList shown;
    drivers.once(window.name(), [&](Form &f) {
        // A hit always replaces the remarks, even with the catalogue's empty remarks for SOFT. An
        // unknown name leaves the remarks and the code REG as they were.
        window.txtRemarks->setText(QStringLiteral("typed remarks"));
        c.choose(f, drivers);
        shown << window.txtNewDiet->Text() << window.txtDietCode->Text() << window.txtRemarks->Text();
        test::click(f, QStringLiteral("Command1(1)"));
    });
    window.ShowModal();
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, DietChoice,
    ::testing::Values(
        ChoiceCase{"enterInTheBox",
                   [](Form &f, test::ModalDrivers &) {
                       test::typeInto(f, QStringLiteral("txtNewDiet"), QStringLiteral("renal"));
                       test::pressKey(f, QStringLiteral("txtNewDiet"), Qt::Key_Return);
                   },
                   {QStringLiteral("RENAL DIET"), QStringLiteral("RENAL"), QStringLiteral("Low potassium")}},
        ChoiceCase{"leavingTheBox",
                   [](Form &f, test::ModalDrivers &) {
                       test::typeInto(f, QStringLiteral("txtNewDiet"), QStringLiteral("soft"));
                       static_cast<frmPostDiet &>(f).txtRemarks->setFocus();
                       test::pumpEvents();
                   },
                   {QStringLiteral("SOFT DIET"), QStringLiteral("SOFT"), QString()}},
        ChoiceCase{"theSearchButton",
                   [](Form &f, test::ModalDrivers &drivers) {
                       // SearchMode sends the search button to the term search list. Its driver
                       // types "clear" and presses Enter, which picks CLEAR LIQUID with code CL.
                       objTermDialog->SearchMode = true;
                       drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) {
                           test::typeInto(list, QStringLiteral("txtSearch"), QStringLiteral("clear"));
                           test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return);
                       });
                       test::click(f, QStringLiteral("cmdSearchDiet"));
                   },
                   {QStringLiteral("CLEAR LIQUID"), QStringLiteral("CL"), QStringLiteral("No milk")}},
        // A name the catalogue lacks changes nothing and says nothing.
        ChoiceCase{"anUnknownName",
                   [](Form &f, test::ModalDrivers &) {
                       test::typeInto(f, QStringLiteral("txtNewDiet"), QStringLiteral("keto"));
                       test::pressKey(f, QStringLiteral("txtNewDiet"), Qt::Key_Return);
                   },
                   {QStringLiteral("KETO"), QStringLiteral("REG"), QStringLiteral("typed remarks")}}),
    [](const auto &info) { return std::string(info.param.name); });

// One save updates the admission's diet and remarks and adds an order row. The order row carries
// the hospital number, the fixed time, the validated user's name and Y for the extra meal. The
// save also adds a log line of old and new values, updates the header's diet, and reports success.
TEST_F(PostDiet, SavePostsTheDietAndItsLogAndShowsItInTheHeader)
{
    drivers.once(window.name(), [&](Form &f) {
        test::typeInto(f, QStringLiteral("txtNewDiet"), QStringLiteral("renal"));
        test::pressKey(f, QStringLiteral("txtNewDiet"), Qt::Key_Return);
        window.txtRemarks->setText(QStringLiteral("Low potassium, no bananas"));
        test::click(f, QStringLiteral("chkExtraMeal"));
        validation();
        test::click(f, QStringLiteral("Command1(0)"));
    });
    window.ShowModal();
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Successfully updated patient's diet.")});
    EXPECT_EQ(messages.last().icon(), vbInformation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("RENAL"), QStringLiteral("Low potassium, no bananas")}));
    ASSERT_FALSE(strValidUserName.isEmpty());
    EXPECT_EQ(orders(), QStringList{QStringLiteral("260004|1000004|RENAL|01/10/2026 02:05:09 PM|Low potassium, no bananas|") +
                                    strValidUserName + QStringLiteral("|Y")});
    EXPECT_EQ(logs(), QStringList{QStringLiteral("260004|OLDDIET:REGULAR DIET OLDREMARKS:No pork NEWDIET:RENAL DIET "
                                                 "NEWREMARKS:Low potassium, no bananas|1001|MED2")});
    EXPECT_EQ(main.txtAdiet->Text(), QStringLiteral("RENAL DIET"));
}

// Without a new diet, or with a name typed but never looked up (the buttons do not validate the box),
// the diet code chosen last is posted again; the log and the header take the box as it stands.
struct AgainCase {
    // A save made without looking up a new diet. The box text is posted as it stands; the header
    // must show the same text.
    const char *name;
    QString typed;
    QString header;
};
void PrintTo(const AgainCase &c, std::ostream *os) { *os << c.name; }

class PostAgain : public PostDiet, public ::testing::WithParamInterface<AgainCase> {};

// The stored code stays REG with its remarks, and one order is posted without an extra meal. The
// log's NEWDIET and the header take the box exactly: empty when nothing was typed, and "SOFT" when
// "soft" was typed.
TEST_P(PostAgain, PostsTheCurrentCodeWithTheRemarksAsTheyStand)
{
    const AgainCase &c = GetParam();
    drivers.once(window.name(), [&](Form &f) {
        test::typeInto(f, QStringLiteral("txtNewDiet"), c.typed);
        validation();
        test::click(f, QStringLiteral("Command1(0)"));
    });
    window.ShowModal();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("REG"), QStringLiteral("No pork")}));
    ASSERT_EQ(orders().size(), 1);
    EXPECT_TRUE(orders().value(0).endsWith(u'|')); // no extra meal
    EXPECT_EQ(logs(), QStringList{QStringLiteral("260004|OLDDIET:REGULAR DIET OLDREMARKS:No pork NEWDIET:") + c.header +
                                  QStringLiteral(" NEWREMARKS:No pork|1001|MED2")});
    EXPECT_EQ(main.txtAdiet->Text(), c.header);
}

INSTANTIATE_TEST_SUITE_P(Cases, PostAgain,
                         ::testing::Values(AgainCase{"noNewDiet", QString(), QString()},
                                           AgainCase{"typedNotLookedUp", QStringLiteral("soft"), QStringLiteral("SOFT")}),
                         [](const auto &info) { return std::string(info.param.name); });

// Patient 260002 has no diet, so the window opens with an empty code.
TEST_F(PostDiet, WithoutADietCodeSaveOpensTheListInstead)
{
    listChooses(QStringLiteral("260002")); // no diet
    test::click(main, QStringLiteral("cmdMenu(12)"));
    clock.advance(1);
    objTermDialog->SearchMode = true;
    drivers.once(window.name(), [&](Form &f) {
        EXPECT_EQ(window.txtDietCode->Text(), QString());
        // With no code, Save opens the term search list instead of the validation dialog. Escape
        // there leaves the window open with nothing posted and no message.
        drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Escape); });
        test::click(f, QStringLiteral("Command1(0)")); // no validation is asked
        EXPECT_TRUE(window.isLoaded());
        test::click(f, QStringLiteral("Command1(1)"));
    });
    window.ShowModal();
    EXPECT_EQ(orders(), QStringList{});
    EXPECT_TRUE(messages.shown().empty());
}

// Escape in the validation dialog writes nothing and keeps the window open. The stored diet, the
// orders, the log and the header stay as they were.
TEST_F(PostDiet, ARefusedValidationWritesNothingAndKeepsTheWindow)
{
    drivers.once(window.name(), [&](Form &f) {
        test::typeInto(f, QStringLiteral("txtNewDiet"), QStringLiteral("npo"));
        test::pressKey(f, QStringLiteral("txtNewDiet"), Qt::Key_Return);
        drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                     [](Form &v) { test::pressKey(v, QStringLiteral("txtUserID"), Qt::Key_Escape); });
        test::click(f, QStringLiteral("Command1(0)"));
        EXPECT_TRUE(window.isLoaded());
        test::click(f, QStringLiteral("Command1(1)"));
    });
    window.ShowModal();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("REG"), QStringLiteral("No pork")}));
    EXPECT_EQ(orders(), QStringList{});
    EXPECT_EQ(logs(), QStringList{});
    EXPECT_EQ(main.txtAdiet->Text(), QStringLiteral("REGULAR DIET"));
}

// The trigger aborts the log insert, which runs after the diet update. Since the diet row and the
// order are unchanged afterwards, the whole save must be undone.
TEST_F(PostDiet, AFailureMidwayWritesNothingAndSaysSo)
{
    // The station log, written after the diet, refuses.
    db.connection().execute(QStringLiteral("CREATE TRIGGER STATION.tgRefuseLog BEFORE INSERT ON tbNurseStationLogs "
                                           "BEGIN SELECT RAISE(ABORT, 'the station log refused the row'); END"));
    drivers.once(window.name(), [&](Form &f) {
        test::typeInto(f, QStringLiteral("txtNewDiet"), QStringLiteral("npo"));
        test::pressKey(f, QStringLiteral("txtNewDiet"), Qt::Key_Return);
        validation();
        test::click(f, QStringLiteral("Command1(0)"));
        EXPECT_TRUE(window.isLoaded());
        test::click(f, QStringLiteral("Command1(1)"));
    });
    window.ShowModal();
    ASSERT_EQ(messages.shown().size(), 1u);
    // The one message joins a fixed text and the database's error with two spaces, and has icon 0.
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Error While Saving New Diet  the station log refused the row"));
    EXPECT_EQ(messages.last().icon(), 0);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("REG"), QStringLiteral("No pork")}));
    EXPECT_EQ(orders(), QStringList{});
    EXPECT_EQ(main.txtAdiet->Text(), QStringLiteral("REGULAR DIET"));
}

// Another station posts a diet or changes its remarks while the nurse validates: nothing is written over
// it, the nurse is told, and the window (and the header) show the diet as stored now; a save then posts
// over it and logs it as the old diet. A diet posted elsewhere before the window opened is the old diet
// the window shows and logs, whatever the header still shows.
TEST_F(PostDiet, ADietChangedAtAnotherStationIsNotWrittenOver)
{
    // Each case names another station's change before the window opens or during validation, and
    // gives what the window must show once it reads the record anew.
    const struct {
        const char *name;
        const char *before;    // another station's change before the window opens, or ""
        const char *meanwhile; // ... while the nurse validates, or ""
        QStringList shown;     // old diet, code and remarks, once read anew
    } cases[] = {
        {"dietPostedMeanwhile", "", "UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'SOFT', DietRemarks = 'Minced' WHERE IDNum = '260004'",
         {"SOFT DIET", "SOFT", "Minced"}},
        {"remarksChangedMeanwhile", "", "UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = 'No beef' WHERE IDNum = '260004'",
         {"REGULAR DIET", "REG", "No beef"}},
        {"dietPostedBeforeTheWindowOpened", "UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'SOFT', DietRemarks = 'Minced' WHERE IDNum = '260004'",
         "", {"SOFT DIET", "SOFT", "Minced"}},
    };
    // A second connection stands for the other terminal, so its writes come from outside the
    // window's own connection.
    auto other = db.openAnother();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The record, the orders, the log, the header and the messages are reset for each case,
        // since all cases share one admission.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'REG', DietRemarks = 'No pork' WHERE IDNum = '260004'"));
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseDietOrders"));
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseStationLogs"));
        main.txtAdiet->setText(QStringLiteral("REGULAR DIET"));
        messages.clear();
        if (*c.before)
            other->execute(QLatin1String(c.before));
        QStringList shown, theirs;
        drivers.once(window.name(), [&](Form &f) {
            const auto read = [&] { return QStringList{window.txtOldDiet->Text(), window.txtDietCode->Text(), window.txtRemarks->Text()}; };
            const auto chooseRenal = [&] {
                test::typeInto(f, QStringLiteral("txtNewDiet"), QStringLiteral("renal"));
                test::pressKey(f, QStringLiteral("txtNewDiet"), Qt::Key_Return);
            };
            shown = read();
            chooseRenal();
            if (*c.meanwhile) {
                // The other terminal writes while the validation dialog is open, after the window
                // has read the record but before the save. theirs keeps what was stored then, to
                // prove the refused save left it alone.
                drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &dialog) {
                    other->execute(QLatin1String(c.meanwhile));
                    theirs = stored();
                    signInAs(dialog, QStringLiteral("1001"));
                });
                test::click(f, QStringLiteral("Command1(0)"));
                ASSERT_TRUE(window.isLoaded());
                EXPECT_EQ(stored(), theirs) << "nothing written";
                EXPECT_EQ(orders(), QStringList{});
                EXPECT_EQ(logs(), QStringList{});
                EXPECT_EQ(main.txtAdiet->Text(), c.shown[0]);
                EXPECT_EQ(window.txtNewDiet->Text(), QString());
                // After the refusal, the window has reloaded the stored diet and emptied the
                // new-diet box, so renal is chosen again before the second save, which succeeds.
                shown = read();
                chooseRenal();
            }
            validation();
            test::click(f, QStringLiteral("Command1(0)"));
        });
        window.ShowModal();
        QStringList prompts;
        if (*c.meanwhile)
            prompts << QStringLiteral("The diet of this patient was changed at another terminal meanwhile.\r\n"
                                      "Nothing was written; the window shows what is true now.");
        EXPECT_EQ(messages.prompts(), prompts << QStringLiteral("Successfully updated patient's diet."));
        EXPECT_EQ(shown, c.shown) << "the diet as stored";
        EXPECT_EQ(stored(), (QStringList{QStringLiteral("RENAL"), QStringLiteral("Low potassium")}));
        EXPECT_EQ(orders().size(), 1);
        // The logged old diet and remarks are the ones read anew, not those shown when the window
        // first opened.
        EXPECT_EQ(logs(), QStringList{QStringLiteral("260004|OLDDIET:") + c.shown[0] + QStringLiteral(" OLDREMARKS:") + c.shown[2] +
                                      QStringLiteral(" NEWDIET:RENAL DIET NEWREMARKS:Low potassium|1001|MED2")});
    }
}

// Each hostile text is posted as both the new diet and the remarks. The stored remarks, the log
// line and the header must hold them unchanged.
TEST_F(PostDiet, HostileTextIsStoredAndLoggedVerbatim)
{
    for (const auto &hostile : test::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseStationLogs"));
        // The long text as long as the columns keep: the remarks their own, the diet a catalogue diet's.
        const QString remarks = hostile.text.left(column::DietRemarks);
        const QString diet = test::fitting(hostile.text, QStringLiteral("BUILD_FILE..tbCoDiet.Diet"));
        drivers.once(window.name(), [&](Form &f) {
            window.txtNewDiet->setText(diet);
            window.txtRemarks->setText(remarks);
            validation();
            test::click(f, QStringLiteral("Command1(0)"));
        });
        window.ShowModal();
        EXPECT_EQ(stored().value(1), remarks);
        EXPECT_TRUE(logs().value(0).contains(QStringLiteral("NEWDIET:") + diet + QStringLiteral(" NEWREMARKS:") + remarks));
        EXPECT_EQ(main.txtAdiet->Text(), diet);
    }
    // Orders are never cleared inside the loop, so exactly one order per hostile text must exist.
    EXPECT_EQ(orders().size(), static_cast<qsizetype>(test::hostileTexts().size()));
}

// The change is logged in one line of the old and the new diet and remarks: a line longer than the log
// keeps is refused before anything is asked or written, and the window keeps what was entered.
TEST_F(PostDiet, ALogLineLongerThanTheLogKeepsIsRefusedBeforeTheSave)
{
    // An 800-character diet plus remarks of full column width push the log line past 1000
    // characters. The save is refused before validation, which is why no validation driver is
    // queued, and the entered text stays in the boxes.
    const QString diet(800, u'D');
    const QString remarks(column::DietRemarks, u'r');
    const QStringList before = stored();
    drivers.once(window.name(), [&](Form &f) {
        window.txtNewDiet->setText(diet);
        window.txtRemarks->setText(remarks);
        test::click(f, QStringLiteral("Command1(0)"));
        EXPECT_TRUE(window.isLoaded());
        EXPECT_EQ(window.txtNewDiet->Text(), diet);
        test::click(f, QStringLiteral("Command1(1)"));
    });
    window.ShowModal();
    ASSERT_EQ(messages.shown().size(), 1u) << messages.prompts().join(u'\n').toStdString();
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The station log's line of this diet change would have ")))
        << messages.last().prompt.toStdString();
    EXPECT_TRUE(messages.last().prompt.endsWith(QStringLiteral("at most 1000 can be saved. Shorten the new diet or its remarks, then save again.")))
        << messages.last().prompt.toStdString();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(orders(), QStringList());
    EXPECT_EQ(logs(), QStringList());
}

// The apostrophe is dropped while typing in both boxes. The new-diet box also shows its text in
// capitals, so "o'b" becomes "OB".
TEST_F(PostDiet, TheApostropheKeyIsDroppedInEveryBox)
{
    drivers.once(window.name(), [&](Form &f) {
        window.txtRemarks->clear();
        test::typeInto(f, QStringLiteral("txtRemarks"), QStringLiteral("O'Brien"));
        test::typeInto(f, QStringLiteral("txtNewDiet"), QStringLiteral("o'b"));
        EXPECT_EQ(window.txtRemarks->Text(), QStringLiteral("OBrien"));
        EXPECT_EQ(window.txtNewDiet->Text(), QStringLiteral("OB"));
        test::click(f, QStringLiteral("Command1(1)"));
    });
    window.ShowModal();
}

} // namespace
} // namespace caretide
