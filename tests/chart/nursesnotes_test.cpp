// The nurses'-notes tab: the loader with its shift preset, a new note in its transaction, the past notes
// that only their writer may correct, and the printouts.
#include "ChartTabFixture.h"

#include "components/WardLogon/SignOn.h"
#include "hospitaldb/demo/NursingRecordsRows.h"
#include "platform/db/DbError.h"
#include "platform/reports/Report.h"
#include "start/Validation.h"
#include "support/HostileText.h"

#include <QAccessible>

namespace caretide {
namespace {

using forms::Form;
using test::ChartTabTest;

// Position of the notes tab in tabSSTab1. VitalSignsTab below is the tab used to switch away and
// back.
constexpr int NotesTab = 4;
// Display name the tests expect for user 2001, who writes the notes used in several tests.
const QString Garcia = QStringLiteral("Garcia, Ana Villanueva");

class NursesNotes : public ChartTabTest {
protected:
    void SetUp() override
    {
        ChartTabTest::SetUp();
        // Every test starts with admission 260002 open on the notes tab.
        openOnTab(QStringLiteral("260002"), NotesTab);
    }

    // Inserts a note for 260002 at MED2 directly in the database and returns its TransNum. The tab
    // shows it only after reload().
    int note(const QString &user, const QDateTime &written, const QString &text, const QString &shift = QStringLiteral("6AM-2PM"))
    {
        return hospitaldb::NursingRecordsBuilder(db.connection())
            .note({QStringLiteral("260002"), written, shift, text, user, QStringLiteral("MED2")});
    }

    // Switching to another tab and back makes the notes tab load again. That reads the list again
    // and presets the new-note fields from the server's clock.
    void reload()
    {
        main.tabSSTab1->setTab(VitalSignsTab);
        main.tabSSTab1->setTab(NotesTab);
    }

    QString stored(int transNum, const char *column)
    {
        // The column name is spliced into the query text, and the note's number is bound as a
        // parameter.
        return scalar(QStringLiteral("SELECT %1 FROM STATION..tbNurseNotes WHERE TransNum = ?").arg(QLatin1String(column)), {transNum});
    }
    // Counts notes of every admission, not only this patient's.
    int notes() { return scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseNotes")).toInt(); }

    // cmdSaveNotes(0) saves a new note. cmdSaveNotes(1) opens the chosen past note for correction
    // after a validation. cmdSaveNotes(2) writes the correction.
    void save() { test::click(main, QStringLiteral("cmdSaveNotes(0)")); }
    // Clicking column 1 of a row loads that note into the past-note fields.
    void choose(int row) { test::clickCell(*main.mshflexPrevNotes, row, 1); }

    static constexpr int VitalSignsTab = 3;
};

// ---- Loading the tab ----

TEST_F(NursesNotes, TheShiftIsProposedByTheServersHour)
{
    // The proposed shift changes at 15:00, 23:00 and 6:00, an hour after the start in each shift's
    // name. At 14:59, for example, "6AM-2PM" is still proposed.
    const struct {
        QTime at;
        const char *shift;
    } cases[] = {{QTime(14, 59), "6AM-2PM"},  {QTime(15, 0), "2PM-10PM"},  {QTime(22, 59), "2PM-10PM"}, {QTime(23, 0), "10PM-6AM"},
                 {QTime(0, 30), "10PM-6AM"}, {QTime(5, 59), "10PM-6AM"}, {QTime(6, 0), "6AM-2PM"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at.toString().toStdString());
        const QDateTime moment(QDate(2026, 1, 10), c.at);
        db::ServerClock::setFixed(moment);
        // Typed text and an enabled correction button are set first, so the reload is seen
        // replacing the one and disabling the other.
        main.cboShift[0]->setText(QStringLiteral("typed"));
        main.cmdSaveNotes[1]->setEnabled(true);
        reload();
        EXPECT_EQ(main.cboShift[0]->Text(), QLatin1String(c.shift));
        EXPECT_EQ(main.dtpNotes[0]->MinDate(), QDate(2026, 1, 7)) << "the admission's day";
        EXPECT_EQ(main.dtpNotes[0]->MaxDate(), QDate(2026, 1, 10));
        EXPECT_EQ(main.dtpNotes[0]->date(), QDate(2026, 1, 10));
        // The time picker takes the server's time, so the date and time of a new note default to
        // the moment the tab loads.
        EXPECT_EQ(main.dtpNotes[1]->time(), c.at);
        EXPECT_FALSE(main.cmdSaveNotes[1]->isEnabled());
    }
}

TEST_F(NursesNotes, TheListShowsTheAdmissionsNotesLatestFirst)
{
    controls::FlexGrid &list = *main.mshflexPrevNotes;
    // With no notes, the grid still has a heading row and one blank row, and it is disabled so
    // that the blank row cannot be chosen.
    EXPECT_EQ(list.Rows(), 2);
    EXPECT_FALSE(list.isEnabled());

    const int older = note(QStringLiteral("2001"), QDateTime(QDate(2026, 1, 8), QTime(9, 15)), QStringLiteral("first"));
    const int newer = note(QStringLiteral("1001"), QDateTime(QDate(2026, 1, 9), QTime(16, 40)), QStringLiteral("second"),
                           QStringLiteral("2PM-10PM"));
    reload();
    EXPECT_TRUE(list.isEnabled());
    ASSERT_EQ(list.Rows(), 3);
    const QStringList headings = {"Date / Time", "Day Shift", "Entered By", "User ID"};
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(list.TextMatrix(0, c), headings[c - 1]);
    // Row 1 is the newest note. Column 5 carries its TransNum, which is how a row is tied to its
    // stored note.
    EXPECT_EQ((QStringList{list.TextMatrix(1, 1), list.TextMatrix(1, 2), list.TextMatrix(1, 3), list.TextMatrix(1, 4), list.TextMatrix(1, 5)}),
              (QStringList{"01/09/2026 04:40 PM", "2PM-10PM", "Santos, Maria Reyes", "1001", QString::number(newer)}));
    EXPECT_EQ(list.TextMatrix(2, 3), Garcia);
    EXPECT_EQ(list.TextMatrix(2, 5), QString::number(older));
    EXPECT_EQ(list.ColWidth(5), 0) << "the note's number stays out of sight";
}

// ---- A new note ----

TEST_F(NursesNotes, ANoteIsStoredVerbatimUnderTheValidatedNurseWithTheDateShown)
{
    for (const test::HostileText &hostile : test::hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        // Each text is saved into an emptied table, so the query below finds exactly this round's
        // row.
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseNotes"));
        messages.clear();
        main.SSNotebookNotes->setTab(0);
        main.txtNotesEntry->setText(hostile.text); // pasted
        EXPECT_TRUE(main.cmdSaveNotes[0]->isEnabled());
        main.dtpNotes[0]->setDate(QDate(2026, 1, 9));
        main.dtpNotes[1]->setTime(QTime(21, 15, 30));
        main.cboShift[0]->setText(QStringLiteral("2PM-10PM"));
        // The stored UserID follows the nurse who validates the save, not the one signed on.
        validates(QStringLiteral("2001")); // not the nurse signed on
        save();
        EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();

        const db::Recordset row = db.connection().execute(
            QStringLiteral("SELECT IDNum, TransDate, Notes, Dayshift, UserID, StationID, TransNum FROM STATION..tbNurseNotes"));
        ASSERT_EQ(row.recordCount(), 1);
        EXPECT_EQ(row.value(0).toString(), QStringLiteral("260002"));
        // TransDate joins the date picker and the time picker, seconds included, rather than the
        // time of the save.
        EXPECT_EQ(row.value(1).toDateTime(), QDateTime(QDate(2026, 1, 9), QTime(21, 15, 30)));
        EXPECT_EQ(row.value(2).toString(), hostile.text) << "kept whole, as written";
        EXPECT_EQ(row.value(3).toString(), QStringLiteral("2PM-10PM"));
        EXPECT_EQ(row.value(4).toString(), QStringLiteral("2001"));
        EXPECT_EQ(row.value(5).toString(), QStringLiteral("MED2"));

        // The box is emptied and the form set for the next note; the list shows this one as written.
        EXPECT_TRUE(main.txtNotesEntry->Text().isEmpty());
        // After a save the form is preset again as on loading: the date is today, and the shift is
        // the one proposed for the server's hour.
        EXPECT_EQ(main.dtpNotes[0]->date(), QDate(2026, 1, 10));
        EXPECT_EQ(main.cboShift[0]->Text(), QStringLiteral("6AM-2PM"));
        main.SSNotebookNotes->setTab(1);
        EXPECT_EQ(main.mshflexPrevNotes->TextMatrix(1, 5), row.value(6).toString());
        choose(1);
        EXPECT_EQ(main.txtPrevNotes->Text(), hostile.text);
        // The writer's name is shown with a trailing space.
        EXPECT_EQ(main.lblInfo[13]->Caption(), Garcia + u' ');
        EXPECT_EQ(main.cboShift[1]->Text(), QStringLiteral("2PM-10PM"));
        EXPECT_EQ(main.dtpNotes[2]->date(), QDate(2026, 1, 9));
        EXPECT_EQ(main.dtpNotes[3]->time(), QTime(21, 15, 30));
        // Choosing a note allows opening it for correction and printing it. Writing a correction
        // stays off until a validation opens the note.
        EXPECT_TRUE(main.cmdSaveNotes[1]->isEnabled());
        EXPECT_TRUE(main.cmdNotesPrint->isEnabled());
        EXPECT_FALSE(main.cmdSaveNotes[2]->isEnabled());
    }
}

TEST_F(NursesNotes, AnEmptyOrOverlongNoteOrAnAbandonedValidationWritesNothing)
{
    // The box is filled and then emptied. Saving with nothing typed gives a plain message with no
    // icon and leaves Save disabled.
    main.txtNotesEntry->setText(QStringLiteral("x"));
    main.txtNotesEntry->setText(QString());
    save();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("No Data to Save?"));
    EXPECT_EQ(messages.last().icon(), 0);
    EXPECT_FALSE(main.cmdSaveNotes[0]->isEnabled());

    // One character more than a note holds: refused before any validation, the text kept whole.
    messages.clear();
    // One character over the 4000 that a note holds. The message gives the actual count, and no
    // validation is asked for.
    const QString overlong(4001, u'x');
    main.txtNotesEntry->setText(overlong);
    save();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt,
              QStringLiteral("The text in \"Notes\" has 4001 characters; at most 4000 can be saved. Please shorten it before saving."));
    EXPECT_EQ(messages.last().icon(), vbExclamation);
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(main.txtNotesEntry->Text(), overlong);

    messages.clear();
    main.txtNotesEntry->setText(QStringLiteral("Slept at intervals."));
    // Queued before the save: the first validation dialog is left and answered Yes to try again,
    // then the second is left and answered No. That makes two prompts, nothing written, and the
    // text kept.
    validationLeft();
    messages.answer(vbYes); // try again
    validationLeft();
    messages.answer(vbNo);
    save();
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.last().prompt,
              QStringLiteral("Unable to continue this transaction! \r\nAre you sure you want to save this Nurses Notes?"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(main.txtNotesEntry->Text(), QStringLiteral("Slept at intervals."));
}

TEST_F(NursesNotes, ASaveThatFailsWritesNothingKeepsTheNoteAndSaysSo)
{
    // Every write to tbNurseNotes fails. The prompt is the save's heading, two spaces, then the
    // database's error text.
    failWritesTo(QStringLiteral("STATION"), QStringLiteral("tbNurseNotes"));
    main.txtNotesEntry->setText(QStringLiteral("Due medications given as ordered."));
    validates(QStringLiteral("1001"));
    save();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Error While Saving Nurses Notes  The table is out of order."));
    EXPECT_EQ(messages.last().icon(), vbCritical);
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(main.txtNotesEntry->Text(), QStringLiteral("Due medications given as ordered."));
    EXPECT_TRUE(main.cmdSaveNotes[0]->isEnabled()) << "the nurse can try again";
}

// While the validation dialog of a save is open, the window's Save tells an assistive tool it is
// unavailable and takes no press from it: one validation saves one note.
TEST_F(NursesNotes, OneValidationSavesOneNote)
{
    main.txtNotesEntry->setText(QStringLiteral("Slept well."));
    // The press comes through the accessibility interface, as an assistive tool would send it, not
    // as a mouse click.
    QAccessibleInterface *saveButton = QAccessible::queryAccessibleInterface(main.cmdSaveNotes[0]);
    bool unavailable = false;
    // While the validation dialog is up, this records the button's state, presses it, then signs
    // in. A single stored note shows that the press started no second save.
    drivers.once(frmTransaction_UserValidation::instance().name(), [&](Form &dialog) {
        unavailable = saveButton->state().disabled;
        saveButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        signInAs(dialog, QStringLiteral("1001"));
    });
    save();
    EXPECT_TRUE(unavailable);
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
    EXPECT_EQ(notes(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Notes FROM STATION..tbNurseNotes")), QStringLiteral("Slept well."));
}

// Another station's save holds the database past this one's wait: the note is not written, the nurse is
// told in plain words under the save's own heading, and the note stays for another try.
TEST_F(NursesNotes, ASaveThatWaitsTooLongForAnotherStationWritesNothingAndSaysSo)
{
    // A second connection holds a transaction open while this one saves. A one-second command
    // timeout makes the save give up quickly.
    auto other = db.openAnother();
    sharedConnection().setCommandTimeout(1);
    main.txtNotesEntry->setText(QStringLiteral("Due medications given as ordered."));
    validates(QStringLiteral("1001"));
    {
        // The other connection's transaction is open only inside this block, so it ends once the
        // save has returned.
        db::Transaction theirs(*other);
        save();
    }
    // The lock conflict is reported under the same heading as any other failed save.
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Error While Saving Nurses Notes  ") + db::LockConflictMessage});
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(main.txtNotesEntry->Text(), QStringLiteral("Due medications given as ordered."));
    EXPECT_TRUE(main.cmdSaveNotes[0]->isEnabled());
}

// ---- Past notes ----

TEST_F(NursesNotes, OnlyTheNurseWhoWroteANoteMayCorrectIt)
{
    const int number = note(QStringLiteral("2001"), QDateTime(QDate(2026, 1, 9), QTime(8, 0)), QStringLiteral("Afebrile."));
    reload();
    main.SSNotebookNotes->setTab(1);
    choose(1);

    // Another nurse is refused.
    validates(QStringLiteral("1001"));
    // Opening the note after validating as 1001 is refused because the note's writer is 2001.
    // Every correction field stays disabled.
    test::click(main, QStringLiteral("cmdSaveNotes(1)"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("You are not allowed to edit this notes entered by: ") + Garcia);
    EXPECT_EQ(messages.last().icon(), vbCritical);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    EXPECT_FALSE(main.cmdSaveNotes[1]->isEnabled());
    EXPECT_FALSE(main.txtPrevNotes->isEnabled());
    EXPECT_FALSE(main.cmdSaveNotes[2]->isEnabled());

    // The writer may.
    messages.clear();
    choose(1);
    validates(QStringLiteral("2001"));
    test::click(main, QStringLiteral("cmdSaveNotes(1)"));
    EXPECT_TRUE(messages.shown().empty());
    // Once the writer validates, the date, time, shift and text are all editable and the
    // correction can be written.
    for (QWidget *field : std::initializer_list<QWidget *>{main.dtpNotes[2], main.dtpNotes[3], main.cboShift[1], main.txtPrevNotes})
        EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_FALSE(main.txtPrevNotes->Locked());
    ASSERT_TRUE(main.cmdSaveNotes[2]->isEnabled());

    // A validation of another nurse since the edit began is the one the update asks about.
    strValidUserID = QStringLiteral("1001");
    // The write checks the writer against the current strValidUserID, not the validation that
    // opened the edit, so setting it to 1001 now gets the correction refused.
    main.txtPrevNotes->setText(QStringLiteral("Afebrile, O'Brien's watcher at bedside."));
    test::click(main, QStringLiteral("cmdSaveNotes(2)"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("You are not allowed to edit this notes entered by: ") + Garcia);
    EXPECT_EQ(stored(number, "Notes"), QStringLiteral("Afebrile."));

    // The writer's correction is refused, not cut, when it grows past what a note holds.
    messages.clear();
    strValidUserID = QStringLiteral("2001");
    // An over-long correction gets the exclamation message and leaves the stored text alone, and
    // the edit stays open.
    main.txtPrevNotes->setText(QString(4001, u'x'));
    test::click(main, QStringLiteral("cmdSaveNotes(2)"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().icon(), vbExclamation);
    EXPECT_EQ(stored(number, "Notes"), QStringLiteral("Afebrile."));
    EXPECT_TRUE(main.cmdSaveNotes[2]->isEnabled()) << "still open for a shorter correction";

    messages.clear();
    main.txtPrevNotes->setText(QStringLiteral("Afebrile, O'Brien's watcher at bedside."));
    main.cboShift[1]->setText(QStringLiteral("2PM-10PM"));
    // Only the time changes. The date stays that of the note, and TransDate is read back as text
    // in the scalar's format.
    main.dtpNotes[3]->setTime(QTime(15, 30));
    test::click(main, QStringLiteral("cmdSaveNotes(2)"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Nurses Notes Successfully Updated!"));
    EXPECT_EQ(messages.last().icon(), vbInformation);
    // Apostrophes are stored as typed.
    EXPECT_EQ(stored(number, "Notes"), QStringLiteral("Afebrile, O'Brien's watcher at bedside."));
    EXPECT_EQ(stored(number, "Dayshift"), QStringLiteral("2PM-10PM"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TransDate FROM STATION..tbNurseNotes WHERE TransNum = ?"), {number}),
              QStringLiteral("1/9/2026 3:30:00 PM"));
    // A written correction locks the fields again and reloads the list, whose row 1 now shows the
    // new shift.
    EXPECT_FALSE(main.txtPrevNotes->isEnabled());
    EXPECT_TRUE(main.txtPrevNotes->Locked());
    EXPECT_FALSE(main.cmdSaveNotes[1]->isEnabled());
    EXPECT_FALSE(main.cmdSaveNotes[2]->isEnabled());
    EXPECT_EQ(main.mshflexPrevNotes->TextMatrix(1, 2), QStringLiteral("2PM-10PM"));
}

TEST_F(NursesNotes, AReloadDuringAnEditNeverPointsTheUpdateAtAnotherNote)
{
    const int newer = note(QStringLiteral("1001"), QDateTime(QDate(2026, 1, 9), QTime(9, 0)), QStringLiteral("newer"));
    const int older = note(QStringLiteral("1001"), QDateTime(QDate(2026, 1, 8), QTime(9, 0)), QStringLiteral("older"));
    reload();
    main.SSNotebookNotes->setTab(1);
    // Row 2 is the older note, since the list runs latest first.
    choose(2);
    validates(QStringLiteral("1001"));
    test::click(main, QStringLiteral("cmdSaveNotes(1)"));
    ASSERT_TRUE(main.cmdSaveNotes[2]->isEnabled());

    reload(); // the nurse looks at another tab and back: the list is read again, its first row current
    main.txtPrevNotes->setText(QStringLiteral("older, corrected"));
    test::click(main, QStringLiteral("cmdSaveNotes(2)"));
    // The correction reaches the note that was opened even though row 1 is current after the
    // reload. The edit keeps its own TransNum.
    EXPECT_EQ(stored(older, "Notes"), QStringLiteral("older, corrected"));
    EXPECT_EQ(stored(newer, "Notes"), QStringLiteral("newer"));
    EXPECT_EQ(main.txtPrevNotes->Text(), QStringLiteral("older, corrected")) << "the fields keep the note across the reload";
}

// The writer corrects a note at two terminals: the correction made at the other one meanwhile is not
// written over; the nurse is told and the fields show the note as stored now. Corrections one after the
// other at one terminal are never refused.
TEST_F(NursesNotes, ACorrectionMadeAtAnotherTerminalMeanwhileIsNotWrittenOver)
{
    const int number = note(QStringLiteral("1001"), QDateTime(QDate(2026, 1, 9), QTime(8, 0)), QStringLiteral("Afebrile."));
    reload();
    main.SSNotebookNotes->setTab(1);
    // Two corrections in a row at one terminal both succeed. The final nullptr round opens the
    // note again without writing, leaving an edit open for the conflict below.
    for (const char *text : std::initializer_list<const char *>{"Afebrile, resting.", "Afebrile, resting comfortably.", nullptr}) {
        choose(1);
        validates(QStringLiteral("1001"));
        test::click(main, QStringLiteral("cmdSaveNotes(1)"));
        if (!text)
            break;
        messages.clear();
        main.txtPrevNotes->setText(QLatin1String(text));
        test::click(main, QStringLiteral("cmdSaveNotes(2)"));
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Nurses Notes Successfully Updated!")});
        EXPECT_EQ(stored(number, "Notes"), QLatin1String(text));
    }

    auto other = db.openAnother();
    // The note is changed on another connection after this terminal opened it.
    other->execute(QStringLiteral("UPDATE STATION..tbNurseNotes SET Notes = 'Afebrile; seen by Dr. Tan.' WHERE TransNum = ?"), {number});
    messages.clear();
    main.txtPrevNotes->setText(QStringLiteral("Afebrile, asleep."));
    test::click(main, QStringLiteral("cmdSaveNotes(2)"));
    // The write is refused, the fields are read anew from the stored note, and the edit is closed.
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("This note was corrected at another terminal meanwhile.\r\n"
                                                             "Nothing was written; the window shows what is true now.")});
    EXPECT_EQ(stored(number, "Notes"), QStringLiteral("Afebrile; seen by Dr. Tan.")) << "nothing written";
    EXPECT_EQ(main.txtPrevNotes->Text(), QStringLiteral("Afebrile; seen by Dr. Tan.")) << "read anew";
    EXPECT_FALSE(main.cmdSaveNotes[2]->isEnabled());
    EXPECT_TRUE(main.txtPrevNotes->Locked());
}

TEST_F(NursesNotes, ANoteTypedOrOpenedForCorrectionGoesWithItsChart)
{
    note(QStringLiteral("1001"), QDateTime(QDate(2026, 1, 9), QTime(9, 0)), QStringLiteral("Slept well."));
    reload();
    main.SSNotebookNotes->setTab(1);
    choose(1);
    validates(QStringLiteral("1001"));
    test::click(main, QStringLiteral("cmdSaveNotes(1)"));
    ASSERT_TRUE(main.cmdSaveNotes[2]->isEnabled());
    main.txtNotesEntry->setText(QStringLiteral("Typed for 260002, never saved."));

    // Moving to another patient drops both the unsaved new text and the open correction, and
    // leaves every save, print and correction control off.
    chooseAnotherPatient(QStringLiteral("260004"));
    main.tabSSTab1->setTab(NotesTab);
    EXPECT_EQ(main.txtNotesEntry->Text(), QString());
    EXPECT_EQ(main.txtPrevNotes->Text(), QString());
    EXPECT_EQ(main.lblInfo[13]->Caption(), QString());
    for (int button : {0, 1, 2})
        EXPECT_FALSE(main.cmdSaveNotes[static_cast<size_t>(button)]->isEnabled()) << button;
    EXPECT_FALSE(main.cmdNotesPrint->isEnabled());
    EXPECT_FALSE(main.txtPrevNotes->isEnabled());
}

TEST_F(NursesNotes, PrintOneNoteOrAllOfThem)
{
    // The hospital's address is stored and loaded, so the single-note print can pass it as its
    // third parameter.
    db.build().setHospitalInfo(QStringLiteral("Address1"), QStringLiteral("12 Rizal Ave., Manila"));
    Load_HospitalInfo();
    note(QStringLiteral("2001"), QDateTime(QDate(2026, 1, 8), QTime(9, 0)), QStringLiteral("Received patient awake."));
    const int second = note(QStringLiteral("1001"), QDateTime(QDate(2026, 1, 9), QTime(22, 30)), QStringLiteral("Slept at intervals."),
                            QStringLiteral("10PM-6AM"));
    reload();
    main.SSNotebookNotes->setTab(1);
    // Row 1 is the newest note, the 10PM-6AM one, so the single print covers only that note.
    choose(1);

    QString caption, page;
    QVariantList values;
    // Arms a one-shot callback for the report viewer. It captures the caption, every parameter
    // value and the first page's text, then closes the viewer. Because it fires once, it is armed
    // again before each print.
    const auto viewer = [&] {
        drivers.once(QStringLiteral("frmReportViewer"), [&](Form &f) {
            caption = f.Caption();
            values.clear();
            for (int i = 0; i < objReport->main().parameterCount(); ++i)
                values << objReport->main().parameterValue(i);
            page = objReport->pages().pages[0].text();
            f.Unload();
        });
    };
    viewer();
    test::click(main, QStringLiteral("cmdNotesPrint"));
    EXPECT_EQ(caption, QStringLiteral("Nurses Notes"));
    // The single print takes the admission, the note's TransNum and the address.
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0].toString(), QStringLiteral("260002"));
    EXPECT_EQ(values[1].toInt(), second);
    EXPECT_EQ(values[2].toString(), QStringLiteral("12 Rizal Ave., Manila"));
    // The page carries the heading, the address, the patient's name, the note's time on a 12-hour
    // clock, its text and its writer.
    for (const char *text : {"NURSES' NOTES", "12 Rizal Ave., Manila", "Reyes, Maria", "01/09/2026 10:30 PM", "Slept at intervals.",
                             "Santos, Maria Reyes"})
        EXPECT_TRUE(page.contains(QLatin1String(text))) << text << "\n" << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("Received patient awake.")));

    viewer();
    test::click(main, QStringLiteral("cmdPrintAll"));
    EXPECT_EQ(caption, QStringLiteral("Nurses Notes"));
    // Printing all notes takes the admission and the signed-on employee's name, which appears as
    // "Printed by".
    EXPECT_EQ(values, (QVariantList{QStringLiteral("260002"), objSignOn->employeename}));
    for (const char *text : {"Received patient awake.", "Slept at intervals.", "Garcia, Ana Villanueva"})
        EXPECT_TRUE(page.contains(QLatin1String(text))) << text << "\n" << page.toStdString();
    // The all-notes print runs oldest first, the reverse of the list on screen.
    EXPECT_TRUE(page.indexOf(QStringLiteral("Received patient awake.")) < page.indexOf(QStringLiteral("Slept at intervals.")));
    EXPECT_TRUE(page.contains(QStringLiteral("Printed by: ") + objSignOn->employeename)) << page.toStdString();
}

TEST_F(NursesNotes, CloseLeavesThePatientOnlyWhenOneIsOpen)
{
    // A patient field holding only a space counts as no patient open, so the exit leaves Timer1
    // off.
    main.txtPatient->setText(QStringLiteral(" "));
    main.Timer1->setEnabled(false);
    test::click(main, QStringLiteral("cmdNotesExit"));
    EXPECT_FALSE(main.Timer1->Enabled());

    // With a patient's name present, the exit turns Timer1 on.
    main.txtPatient->setText(QStringLiteral("Reyes, Maria Lopez"));
    test::click(main, QStringLiteral("cmdNotesExit"));
    EXPECT_TRUE(main.Timer1->Enabled());
}

} // namespace
} // namespace caretide
