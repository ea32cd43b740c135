// The pharmacy transcription notes: the grid's look-ups, the save under one "AS" number, and the list of
// notes with its revocation.
#include "medication/PharmacyEntryTesting.h"
#include "medication/frmTranscription.h"
#include "medication/frmTranscriptionStatus.h"
#include "platform/db/Connection.h"
#include "platform/forms/VbConstants.h"
#include "support/HostileText.h"

namespace caretide {
namespace {

using forms::Form;

class Transcription : public test::PharmacyEntryTest {
protected:
    void SetUp() override
    {
        PharmacyEntryTest::SetUp();
        // Each test starts with room 201 on frmFinal, and every saved note row is expected to
        // carry that value as RoomID.
        frmFinal::instance().txtRoom->setText(QStringLiteral("201"));
    }

    // The driver has to be queued before ShowModal, because ShowModal blocks until the window
    // closes. The window is unloaded afterwards only if it is still loaded, since a successful
    // save already closes it.
    void notesEntry(const std::function<void(Form &)> &nurse)
    {
        drivers.once(QStringLiteral("frmTranscription"), [&](Form &f) {
            nurse(f);
            if (notes.isLoaded())
                notes.Unload();
        });
        notes.ShowModal();
    }
    // Setting the text and pressing Return is how the entry box commits a value to the grid's
    // current cell and moves the cursor on.
    void type(Form &f, const QString &text)
    {
        notes.txtEntry->setText(text);
        test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Return);
    }
    // Columns 1 to 8: Code|Description|Dosage|Quantity|amount|Remarks|generic|unit price.
    QString line(int r) const
    {
        QStringList cells;
        // Reads from CodeCol to UnitPriceCol inclusive, so an empty row gives eight empty cells
        // and seven bars, "|||||||".
        for (int c = frmTranscription::CodeCol; c <= frmTranscription::UnitPriceCol; ++c)
            cells << notes.mshflexEntry->TextMatrix(r, c);
        return cells.join(u'|');
    }
    // Gives "row,col" of the grid's cursor. For example, "1,3" after a code is accepted means the
    // cursor stands on row 1's dosage cell.
    QString cell() const { return QStringLiteral("%1,%2").arg(notes.mshflexEntry->Row()).arg(notes.mshflexEntry->Col()); }
    void fill(const std::vector<QStringList> &rows)
    {
        controls::FlexGrid &grid = *notes.mshflexEntry;
        // Row 0 is the heading, so three lines make four rows. List index c lands in column c + 1.
        grid.setRows(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid.setTextMatrix(r + 1, c + 1, rows[r][c]);
    }
    QStringList stored(const QString &columns)
    {
        // The columns text goes straight into the select list. Rows come back in TransNum order,
        // one joined string per row.
        return rows(QStringLiteral("SELECT %1 FROM STATION..tbNurseTranscriptionNote ORDER BY TransNum").arg(columns));
    }
    // A fresh database holds 1000 here. A save stamps its notes AS1000 and leaves 1001, while a
    // refused or failed save leaves 1000.
    QString counter() { return scalar(QStringLiteral("SELECT AssessmentNum FROM BILLING..tbAssessmentNum")); }

    // The window is a singleton, so the same object carries over between cases and tests.
    frmTranscription &notes = frmTranscription::instance();
};

TEST_F(Transcription, TheCodeDosageAndQuantitySteps)
{
    // Each case is one pass of typing into a fresh window: `typed` holds the code, dosage and
    // quantity steps in order, and `at` is the cursor's cell afterwards.
    struct Case {
        const char *name;
        bool byGeneric;
        QStringList typed;
        int pick; // -1 no list expected, 0 the list closed, 1 its first row chosen
        QString row;
        QString at;
        QStringList prompts;
    };
    const QString none = QStringLiteral("|||||||");
    // Amount is quantity times the unit price of 30: 1.5 gives 45, and the TID step fills 3 and
    // 90. A refused quantity such as "1/2" or "0" leaves those and keeps the cursor on the
    // quantity cell, 1,4.
    const Case cases[] = {
        {"drug by code", false, {QStringLiteral("100020")}, -1, QStringLiteral("100020|NITRORAN|||30||0|30"), QStringLiteral("1,3"), {}},
        {"generic by code", true, {QStringLiteral("90001")}, -1, QStringLiteral("90001|NITROGLYCERIN(CARDIOVASCULAR)|||0||1|0"),
         QStringLiteral("1,3"), {}},
        {"a drug where generics are listed", true, {QStringLiteral("100020")}, -1, QStringLiteral("100020|NITRORAN|PRN|1|30|||30"),
         QStringLiteral("1,3"), {}},
        {"00 skips the code", false, {QStringLiteral("00")}, -1, none, QStringLiteral("1,2"), {}},
        {"name, nothing chosen", false, {QStringLiteral("NITRO")}, 0, none, QStringLiteral("1,1"), {}},
        {"unknown code", false, {QStringLiteral("99999")}, -1, none, QStringLiteral("1,1"), {QStringLiteral("Code does not exist!")}},
        {"dosage and a decimal quantity", false, {QStringLiteral("100020"), QStringLiteral("TID"), QStringLiteral("1.5")}, -1,
         QStringLiteral("100020|NITRORAN|TID|1.5|45||0|30"), QStringLiteral("1,6"), {}},
        {"unknown dosage", false, {QStringLiteral("100020"), QStringLiteral("ZZZZ")}, -1, QStringLiteral("100020|NITRORAN|||30||0|30"),
         QStringLiteral("1,3"), {QStringLiteral("Dosage Code Does not Exist !")}},
        {"a fraction is no quantity", false, {QStringLiteral("100020"), QStringLiteral("TID"), QStringLiteral("1/2")}, -1,
         QStringLiteral("100020|NITRORAN|TID|3|90||0|30"), QStringLiteral("1,4"),
         {QStringLiteral("Type the quantity as a number, such as 1 or 0.5.")}},
        {"zero is no quantity", false, {QStringLiteral("100020"), QStringLiteral("TID"), QStringLiteral("0")}, -1,
         QStringLiteral("100020|NITRORAN|TID|3|90||0|30"), QStringLiteral("1,4"), {QStringLiteral("Quantity should be greater than zero!")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The setting and the name list are switched together so the look-up and the list shown
        // agree with the case.
        settings(QStringLiteral("Bygeneric = %1").arg(c.byGeneric ? 1 : 0));
        useNameList(c.byGeneric);
        messages.clear();
        // The list driver is queued only when a list is expected. Otherwise a stray driver would
        // be left for the next case.
        if (c.pick >= 0)
            drivers.once(QStringLiteral("frmTermSearch"), [c](Form &list) {
                test::pressKey(list, QStringLiteral("txtSearch"), c.pick == 1 ? Qt::Key_Return : Qt::Key_Escape);
            });
        notesEntry([&](Form &f) {
            for (const QString &t : c.typed)
                type(f, t);
            EXPECT_EQ(line(1), c.row);
            EXPECT_EQ(cell(), c.at);
        });
        // Messages are checked after the window has closed, and an empty list means no box was
        // shown at all.
        EXPECT_EQ(messages.prompts(), c.prompts);
    }
}

TEST_F(Transcription, TheSameItemTwiceIsRefusedGenericsToo)
{
    settings(QStringLiteral("Bygeneric = 1"));
    useNameList(true);
    notesEntry([&](Form &f) {
        type(f, QStringLiteral("90001"));
        type(f, QStringLiteral("TID"));
        type(f, QStringLiteral("2"));
        // An empty entry after the quantity leaves the remarks empty and moves the cursor to the
        // next row's code cell, 2,1.
        type(f, QString());
        EXPECT_EQ(cell(), QStringLiteral("2,1"));
        type(f, QStringLiteral("90001"));
        EXPECT_EQ(line(2), QStringLiteral("|||||||"));
        type(f, QStringLiteral("100020"));
        // Row 1's code is typed again with 100020 already on row 2. This is refused as well, and
        // row 1 keeps its generic.
        notes.mshflexEntry->setCell(1, frmTranscription::CodeCol);
        type(f, QStringLiteral("100020"));
        EXPECT_EQ(line(1), QStringLiteral("90001|NITROGLYCERIN(CARDIOVASCULAR)|TID|2|0||1|0"));
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Can't Request the Same Medicine!"), QStringLiteral("Can't Request the Same Medicine!")}));
}

TEST_F(Transcription, CompleteRowsAreSavedUnderOneNumber)
{
    // The notes go out under the signed-on user (1001), without a signature of their own.
    QString remarks = QStringLiteral("AFTER MEALS; O'Hara's");
    notesEntry([&](Form &f) {
        // Row 2 has no dosage and is not stored. Row 4 has an empty generic mark and is stored
        // with it empty. The three stored rows share one number, AS1000.
        fill({{"100001", "FEBRINIL", "TID", "3", "16.5", remarks, "0", "5.5"},
              {"100020", "NITRORAN", "", "1", "30", "", "0", "30"},
              {"90001", "NITRO'GLYCERIN(CARDIOVASCULAR)", "PRN", "1", "0", "", "1", "0"},
              {"100003", "AMOXIRAM", "OD", "0.5", "6", "", "", "12"}});
        // Pressing cmdMedOption(0) saves, and success unloads the window.
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_FALSE(notes.isLoaded());
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("DATA Successfully Save!!")});
    EXPECT_EQ(stored(QStringLiteral("HospNum, IDNum, InOut, ItemID, Amount, Quantity, Dosage, SectionID, RevenueID, DoctorID, UserID, Remarks, "
                                    "Description, StationID, Stat, IsGeneric, AssessNum, RoomID, ISNULL(Status, '')")),
              (QStringList{QStringLiteral("1000002|260002|I|100001|16.5|3|TID| |PH|D0001|1001|AFTER MEALS; O'Hara's|FEBRINIL|MED2|Y|0|AS1000|201|"),
                           QStringLiteral("1000002|260002|I|90001|0|1|PRN| |PH|D0001|1001||NITRO'GLYCERIN(CARDIOVASCULAR)|MED2|Y|1|AS1000|201|"),
                           QStringLiteral("1000002|260002|I|100003|6|0.5|OD| |PH|D0001|1001||AMOXIRAM|MED2|Y||AS1000|201|")}));
    // One save advances the counter by exactly one, however many rows it stores.
    EXPECT_EQ(counter(), QStringLiteral("1001"));

    // Typed remarks of every kind are stored as typed.
    for (const test::HostileText &t : test::hostileTexts()) {
        SCOPED_TRACE(t.name);
        // Emptying the table between cases lets stored() return only this case's row.
        sql(QStringLiteral("DELETE FROM STATION..tbNurseTranscriptionNote"));
        notesEntry([&](Form &f) {
            fill({{"100001", "FEBRINIL", "TID", "3", "16.5", t.text.left(30), "0", "5.5"}});
            test::click(f, QStringLiteral("cmdMedOption(0)"));
        });
        EXPECT_EQ(stored(QStringLiteral("Remarks")), QStringList{t.text.left(30)});
    }
}

TEST_F(Transcription, NothingToSaveOrAFailureKeepsTheRowsAndTheNumber)
{
    notesEntry([&](Form &f) {
        // With no dosage the row is incomplete, so no row is complete and the save stops before
        // any write or any number is taken.
        fill({{"100001", "FEBRINIL", "", "3", "16.5"}});
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_TRUE(notes.isLoaded());
    });
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.prompts()[0].startsWith(QStringLiteral("There is nothing to save")));
    EXPECT_EQ(counter(), QStringLiteral("1000"));

    // The trigger makes the insert of the second row, item 100003, fail. The first row's insert
    // must be undone with it, since the table is expected to stay empty.
    sql(QStringLiteral("CREATE TRIGGER STATION.tgRefuseNote BEFORE INSERT ON tbNurseTranscriptionNote WHEN NEW.ItemID = '100003' "
                       "BEGIN SELECT RAISE(ABORT, 'the pharmacy refused the note'); END"));
    messages.clear();
    notesEntry([&](Form &f) {
        fill({{"100001", "FEBRINIL", "TID", "3", "16.5", "", "0", "5.5"}, {"100003", "AMOXIRAM", "OD", "1", "12", "", "0", "12"}});
        test::click(f, QStringLiteral("cmdMedOption(0)"));
        EXPECT_TRUE(notes.isLoaded());
        EXPECT_EQ(line(2), QStringLiteral("100003|AMOXIRAM|OD|1|12||0|12"));
        // The assessment box stays empty and the counter stays 1000, so a failed save uses up no
        // number.
        EXPECT_TRUE(notes.txtAssessment->Text().isEmpty());
    });
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.prompts()[0].startsWith(QStringLiteral("Error While Saving Transcription Notes  ")));
    EXPECT_TRUE(messages.prompts()[0].contains(QStringLiteral("the pharmacy refused the note")));
    EXPECT_TRUE(stored(QStringLiteral("ItemID")).isEmpty());
    EXPECT_EQ(counter(), QStringLiteral("1000"));
}

// Adds a list window over three notes of admission 260002 under AS400: one pending, one revoked
// and one processed.
class TranscriptionList : public Transcription {
protected:
    void SetUp() override
    {
        Transcription::SetUp();
        const char *statuses[] = {"", "REVOKED", "OR-000123"};
        // The loop gives items 100001, 100002 and 100003, with statuses "", "REVOKED" and
        // "OR-000123" in that order. These become list rows 1 to 3.
        for (int i = 0; i < 3; ++i)
            sql(QStringLiteral("INSERT INTO STATION..tbNurseTranscriptionNote (IDNum, ItemID, Description, AssessNum, Amount, Status) "
                               "VALUES ('260002', ?, 'DRUG', 'AS400', '5', ?)"),
                {QStringLiteral("10000%1").arg(i + 1), QLatin1String(statuses[i])});
    }
    // Follows the same pattern as notesEntry, but for the status window.
    void list(const std::function<void(Form &)> &nurse)
    {
        drivers.once(QStringLiteral("frmTranscriptionStatus"), [&](Form &f) {
            nurse(f);
            if (status.isLoaded())
                status.Unload();
        });
        status.ShowModal();
    }
    frmTranscriptionStatus &status = frmTranscriptionStatus::instance();
};

TEST_F(TranscriptionList, EachStatusAndTheRevocation)
{
    const struct {
        const char *name;
        int row;
        QString refusal;
    } cases[] = {
        {"revoked", 2, QStringLiteral("Can't Revoke this Transcription! It is already been REVOKED..")},
        {"processed", 3, QStringLiteral("Can't Revoke this Transcription! It is already been PROCESSED BY the PHARMACY..")},
        {"pending, declined", 1, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Only the pending note asks for confirmation. The queued No declines it, so each case
        // shows exactly one box.
        if (c.refusal.isEmpty())
            messages.answer(vbNo);
        // A double-click on a row's first cell starts the revocation of that note.
        list([&](Form &) { test::doubleClickCell(*status.MSHFlexAssess, c.row, 1); });
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.prompts()[0], c.refusal.isEmpty() ? QStringLiteral("Are you sure to revoke?") : c.refusal);
    }
    // Neither the refusals nor the declined pending note change any status.
    EXPECT_EQ(stored(QStringLiteral("ISNULL(Status, '')")), (QStringList{QString(), QStringLiteral("REVOKED"), QStringLiteral("OR-000123")}));

    // Yes revokes the pending note; the procedure returns nothing, and the list shows it revoked.
    messages.clear();
    // Here the revocation comes from selecting the row and pressing cmdOption(0), and Yes answers
    // the confirmation.
    messages.answer(vbYes);
    list([&](Form &f) {
        test::clickCell(*status.MSHFlexAssess, 1, 1);
        test::click(f, QStringLiteral("cmdOption(0)"));
        EXPECT_EQ(status.MSHFlexAssess->TextMatrix(1, frmTranscriptionStatus::StatusCol), QStringLiteral("REVOKED"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Are you sure to revoke?")}) << "no refusal";
    EXPECT_EQ(stored(QStringLiteral("Status")).value(0), QStringLiteral("REVOKED"));

    // A note the pharmacy processed while the list stood open (another connection) is left as it is, and
    // the list shows it processed.
    sql(QStringLiteral("UPDATE STATION..tbNurseTranscriptionNote SET Status = '' WHERE ItemID = '100002'"));
    messages.clear();
    messages.answer(vbYes);
    list([&](Form &) {
        // The list was read while the note was still pending. This update lands after that read
        // and before the double-click.
        sql(QStringLiteral("UPDATE STATION..tbNurseTranscriptionNote SET Status = 'OR-000124' WHERE ItemID = '100002'"));
        test::doubleClickCell(*status.MSHFlexAssess, 2, 1);
        // The row now shows the processed status read again, not the pending one loaded with the
        // list.
        EXPECT_EQ(status.MSHFlexAssess->TextMatrix(2, frmTranscriptionStatus::StatusCol), QStringLiteral("OR-000124"));
    });
    // Prompt 0 is the confirmation, and prompt 1 reports the change made in the meantime.
    EXPECT_EQ(messages.prompts().value(1), QStringLiteral("The transcription was processed by the pharmacy meanwhile.\r\n"
                                                          "Nothing was written; the window shows what is true now."));
    EXPECT_EQ(stored(QStringLiteral("ISNULL(Status, '')")).value(1), QStringLiteral("OR-000124"));
}

TEST_F(TranscriptionList, AnAdmissionWithoutNotesCanOnlyBeClosed)
{
    sql(QStringLiteral("DELETE FROM STATION..tbNurseTranscriptionNote"));
    list([&](Form &f) {
        // With no notes, the grid and the revoke button are disabled, and cmdOption(1) only closes
        // the window.
        EXPECT_FALSE(status.MSHFlexAssess->isEnabled());
        EXPECT_FALSE(status.cmdOption[0]->isEnabled());
        test::click(f, QStringLiteral("cmdOption(1)"));
        EXPECT_FALSE(status.isLoaded());
    });
}

} // namespace
} // namespace caretide
