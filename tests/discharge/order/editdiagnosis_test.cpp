// The final-diagnosis editor: its save read back from the four tables, a failure midway, its refusals,
// and where its grid parts from the discharge order's.
#include "OrderFixture.h"

#include "discharge/order/CaseRateLookups.h"
#include "discharge/order/frmEditDiagnosis.h"
#include "discharge/transfer/frmDischargeMenu.h"
#include "discharge/transfer/DischargeInstructionsMode.h"
#include "platform/compat/Convert.h"
#include "platform/forms/Twips.h"
#include "start/Validation.h"

namespace caretide {
namespace {

// Maps a row to its tag by the back colour of column 3 alone: a colour equal to vbColor(0xC0FFC0)
// reads as "first", vbColor(0xFFFFC0) as "second", and any other colour as "none".
const char *tagOf(controls::FlexGrid &grid, int row)
{
    const QColor back = grid.model().cell(row, 3).back;
    if (back == forms::vbColor(0xC0FFC0))
        return "first";
    if (back == forms::vbColor(0xFFFFC0))
        return "second";
    return "none";
}

// The row as shown: ICD|RVS|description|case rate|hospital fee|professional fee|tag.
QString rowText(controls::FlexGrid &g, int row)
{
    // Column 4 is left out, so a row with every cell empty reads "||||||none", with six empty
    // fields before the tag.
    return QStringList{g.TextMatrix(row, 1), g.TextMatrix(row, 2), g.TextMatrix(row, 3), g.TextMatrix(row, 5),
                       g.TextMatrix(row, 6), g.TextMatrix(row, 7), QLatin1String(tagOf(g, row))}
        .join(u'|');
}

// Paints every column of the row, although tagOf reads only column 3. A row tagged here therefore
// reads back the same through tagOf, and the save sees the whole row coloured.
void tagRow(controls::FlexGrid &grid, int row, unsigned int color)
{
    for (int col = 0; col < grid.Cols(); ++col)
        grid.setCellBackColor(row, col, forms::vbColor(color));
}

// The confirmation asked at each save that gets past the refusals. Several tests expect it as the
// only prompt, or as the first of two.
const char *const SaveQuestion = "You are about to save the final diagnosis of the patient. Continue saving?";

class EditDiagnosis : public test::OrderGridsTest {
protected:
    // Leaves the admission with one history row and one discharge notice, both holding the final
    // diagnosis 'OLD', and the notice in status "S". Each save test compares written() against
    // this known state.
    void SetUp() override
    {
        OrderGridsTest::SetUp();
        // The delete comes before the insert so that the admission never has two history rows,
        // which would show up twice in written().
        db.connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"), {Admission});
        db.connection().execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, FinalDiagnosis) VALUES (?, 'OLD')"), {Admission});
        notice("S");
    }

    void notice(const char *status)
    {
        // Empties the whole notice table, not just this admission's row. Each call therefore
        // leaves exactly one notice, the one with the given status.
        db.connection().execute(QStringLiteral("DELETE FROM STATION..TBNURSEDISCHARGENOTICE"));
        hospitaldb::DischargeNoticeRow row;
        row.idNum = Admission;
        row.recordStatus = QLatin1String(status);
        row.orderedDate = QDateTime(QDate(2026, 1, 12), QTime(7, 45));
        row.billUpTo = QDateTime(QDate(2026, 1, 12), QTime(0, 0));
        row.noticeDate = QDateTime(QDate(2026, 1, 12), QTime(8, 0));
        row.finalDiagnosis = QStringLiteral("OLD");
        orders().notice(row);
    }
    void setting(const char *column, bool on)
    {
        // Sets the flag on every tbHospitalInfo row. Load_HospitalInfo then rereads the settings
        // so that the next form opened sees the new value.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(column)), {on ? 1 : 0});
        Load_HospitalInfo();
    }

    frmEditDiagnosis &openEditor(const QString &idNum = Admission)
    {
        // The chart is opened first because the caption set below is built from main.txtPatient.
        if (!main.isLoaded())
            openChart(Admission);
        // Clearing the messages here means prompts() and last() in the tests only hold what this
        // editor said.
        messages.clear();
        frmEditDiagnosis &editor = frmEditDiagnosis::instance();
        // The admission may differ from the chart's; the anotherAdmission refusal opens the editor
        // on 260001.
        editor.setIDNUM(idNum);
        editor.setCaption(QStringLiteral("Edit Final Diagnosis - ") + main.txtPatient->Text());
        return editor;
    }
    void accepted()
    {
        // Arms only the next user-validation dialog to sign in as 1001. A save that never reaches
        // validation leaves the driver armed.
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this](forms::Form &dialog) { signInAs(dialog, QStringLiteral("1001")); });
    }
    void refused()
    {
        // Closing the dialog without signing in makes the validation fail. The refusal case
        // expects the "invalid user information" message after that.
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [](forms::Form &dialog) { dialog.Unload(); });
    }
    // Command1(0) is the save button; TheDischargeWindowsHiddenButtonOpensTheEditor closes the
    // editor with Command1(2).
    void save(frmEditDiagnosis &editor) { test::click(editor, QStringLiteral("Command1(0)")); }

    // The four tables the save writes, as stored now.
    std::string written()
    {
        // Four row dumps joined by "\n--\n". Each query is ordered on its stored keys, so two
        // dumps of the same data compare equal whatever order the rows were inserted in.
        return rows("SELECT DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ? ORDER BY ORDERNUMBER") +
               "\n--\n" + rows("SELECT CASETYPE, RVS, ICD FROM STATION..tbPxICDRVS WHERE IDNUM = ? ORDER BY RVS, ICD") + "\n--\n" +
               rows("SELECT FinalDiagnosis FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?") + "\n--\n" +
               rows("SELECT FinalDiagnosis FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ?");
    }
    // Row 1 empty, a tagged code whose description carries apostrophes, a code with a procedure, and a
    // procedure without a code.
    void fill(frmEditDiagnosis &editor)
    {
        // Writes only rows 2 and 3 and never touches row 1. A stored diagnosis in row 1 therefore
        // stays part of the save unless the test clears it.
        controls::FlexGrid &icd = *editor.mshflxICD;
        icd.setTextMatrix(2, 1, QStringLiteral("A91"));
        icd.setTextMatrix(2, 3, QStringLiteral("DENGUE, O'NEIL'S WARD"));
        // Coloured 0xFFFFC0, which tagOf reads as "second".
        tagRow(icd, 2, 0xFFFFC0);
        icd.setTextMatrix(3, 1, QStringLiteral("K80.2"));
        icd.setTextMatrix(3, 2, QStringLiteral("47562"));
        // Coloured 0xC0FFC0, which tagOf reads as "first".
        tagRow(icd, 3, 0xC0FFC0);
    }
};

TEST_F(EditDiagnosis, OpensOnTheStoredDiagnosisAndThePostedProcedures)
{
    diagnoses().diagnoses(Admission, {QStringLiteral("J18.9")});
    diagnoses().tag(Admission, QStringLiteral("1"), QString(), QStringLiteral("J18.9"));
    posted("47562", "LAPAROSCOPIC CHOLECYSTECTOMY");
    // Cleared first so that the check below shows that opening the editor sets it.
    blnDCRFromDischarge = false;
    frmEditDiagnosis &editor = openEditor();

    EXPECT_TRUE(blnDCRFromDischarge);
    EXPECT_EQ(editor.Caption(), QStringLiteral("Edit Final Diagnosis - ") + main.txtPatient->Text());
    EXPECT_TRUE(editor.Frame6->isVisibleTo(editor.window()));
    EXPECT_FALSE(editor.Label4->isVisibleTo(editor.window()));
    EXPECT_EQ(editor.flxRVS->TextMatrix(1, 0), QStringLiteral("47562"));
    // Tag "1" was stored for J18.9, so row 1 is coloured first, and its fees come from the case
    // rate.
    EXPECT_EQ(rowText(*editor.mshflxICD, 1), QStringLiteral("J18.9||Pneumonia, moderate risk|PNEUMONIA I (MODERATE RISK)|10,500|4,500|first"));
    // The posted procedure takes the row after the stored diagnosis, with its code in the RVS
    // column.
    EXPECT_EQ(editor.mshflxICD->TextMatrix(2, 2), QStringLiteral("47562"));
    // With only J18.9 tagged, the hospital-fee total is that one row's 10,500.
    EXPECT_EQ(editor.lblHF->Caption(), QStringLiteral("10,500"));

    // Without the coded diagnosis only the posted procedures show, and the save writes nothing.
    editor.Unload();
    // With UseICDNurseDischarge off, the editor hides Frame6, the coded grid, and shows frmNewOR
    // instead.
    setting("UseICDNurseDischarge", false);
    frmEditDiagnosis &plain = openEditor();
    EXPECT_FALSE(plain.Frame6->isVisibleTo(plain.window()));
    EXPECT_TRUE(plain.frmNewOR->isVisibleTo(plain.window()));
    const std::string before = written();
    messages.answer(vbYes);
    accepted();
    save(plain);
    EXPECT_EQ(messages.last().prompt.toStdString(), SaveQuestion);
    EXPECT_FALSE(plain.isLoaded());
    EXPECT_EQ(written(), before);
}

TEST_F(EditDiagnosis, SaveRewritesTheDiagnosisTagsAndBothFinalDiagnosisTexts)
{
    diagnoses().diagnoses(Admission, {QStringLiteral("I10"), QStringLiteral("E11.9")});
    posted("47562", "LAPAROSCOPIC CHOLECYSTECTOMY");
    frmEditDiagnosis &editor = openEditor();
    controls::FlexGrid &icd = *editor.mshflxICD;
    // Every cell from column 1 on is emptied, so only the rows filled below take part in the save.
    for (int row = 1; row < icd.Rows(); ++row)
        for (int col = 1; col < icd.Cols(); ++col)
            icd.setTextMatrix(row, col, QString());
    fill(editor);
    // Row 4 gets a procedure with no ICD code. It is stored below as the row "|44950|", with no
    // case type.
    icd.setTextMatrix(4, 2, QStringLiteral("44950"));

    messages.answer(vbYes);
    accepted();
    save(editor);

    // A successful save closes the editor, and only the save question was asked on the way.
    EXPECT_FALSE(editor.isLoaded());
    EXPECT_EQ(messages.prompts(), QStringList{QLatin1String(SaveQuestion)});
    // Numbered from 1 though row 1 is empty; the paired code is named by its case rate, the other as shown.
    EXPECT_EQ(written(), "A91|1|Y\nK80.2|2|N\n"
                         "--\n"
                         "2||A91\n|44950|\n1|47562|K80.2\n"
                         "--\n"
                         "DENGUE, O'NEIL'S WARD; " +
                             Get_CaseRateDescription(QStringLiteral("K80.2")).toStdString() +
                             "\n--\n"
                             "DENGUE, O'NEIL'S WARD; " +
                             Get_CaseRateDescription(QStringLiteral("K80.2")).toStdString());
}

// Every coded row adds to the final-diagnosis text, which the admission's history keeps in 2000
// characters: a longer one is refused with a plain message, nothing is written, and the grid stays.
TEST_F(EditDiagnosis, AFinalDiagnosisLongerThanItsColumnIsRefused)
{
    frmEditDiagnosis &editor = openEditor();
    controls::FlexGrid &icd = *editor.mshflxICD;
    // Six codes, each given a 340-character description. Joined with "; ", that makes 6 × 340 + 5
    // × 2 = 2050 characters, which is 50 over the 2000 the message names.
    const char *codes[] = {"A91", "I10", "I21.9", "I48", "I50.0", "J15.9"};
    // One heading row plus the six coded rows.
    icd.setRows(7);
    for (int row = 1; row <= 6; ++row) {
        icd.setTextMatrix(row, 1, QLatin1String(codes[row - 1]));
        // The RVS is emptied so that each row adds its own description to the text, not a
        // case-rate name. The 2050 in the message depends on this.
        icd.setTextMatrix(row, 2, QString());
        icd.setTextMatrix(row, 3, QString(340, u'D'));
    }
    const std::string before = written();
    messages.answer(vbYes);
    accepted();
    save(editor);

    EXPECT_EQ(written(), before);
    // The editor stays loaded after the refusal, so the nurse can shorten the rows and save again.
    ASSERT_TRUE(editor.isLoaded());
    EXPECT_EQ(messages.last().prompt, QStringLiteral("The final diagnosis made of the coded diagnoses would have 2050 characters; at most "
                                                     "2000 can be saved. Take out a diagnosis row, then save again."));
    EXPECT_EQ(icd.TextMatrix(6, 1), QStringLiteral("J15.9"));
}

TEST_F(EditDiagnosis, AFailureMidwayWritesNothingAndKeepsTheGrid)
{
    diagnoses().diagnoses(Admission, {QStringLiteral("I21.9")});
    diagnoses().tag(Admission, QStringLiteral("1"), QString(), QStringLiteral("I21.9"));
    frmEditDiagnosis &editor = openEditor();
    fill(editor);
    const std::string before = written();
    // The trigger makes any update of the notice's FinalDiagnosis fail with the given text.
    // Because written() is unchanged afterwards, no table keeps a part of the save.
    db.connection().execute(QStringLiteral("CREATE TRIGGER STATION.trFail BEFORE UPDATE OF FinalDiagnosis ON TBNURSEDISCHARGENOTICE "
                                           "BEGIN SELECT RAISE(ABORT, 'the notice is locked'); END"));
    messages.answer(vbYes);
    accepted();
    save(editor);

    EXPECT_EQ(written(), before);
    ASSERT_TRUE(editor.isLoaded());
    // The message is the fixed lead text, two spaces, and then the database's own error text.
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Error While Saving Final Diagnosis  the notice is locked"));
    EXPECT_EQ(editor.mshflxICD->TextMatrix(2, 1), QStringLiteral("A91"));
    // The stored I21.9 in row 1 and the typed A91 in row 2 are both still shown, so the grid was
    // not reread after the failure.
    EXPECT_EQ(editor.mshflxICD->TextMatrix(1, 1), QStringLiteral("I21.9"));
}

// Between the editor's reading of the order and its save, another terminal rewrites the coded diagnosis
// (the discharge order window, or another editor), or Billing processes the order or computes its
// PhilHealth benefits while the nurse answers the questions: nothing is written over it, the nurse is told
// what changed, and the editor stays open showing the order as stored. Saved again, a diagnosis coded
// elsewhere gives way; an order billing has taken is refused as at the first save. A save with nothing
// changed meanwhile goes through.
TEST_F(EditDiagnosis, AnOrderChangedAtAnotherTerminalMeanwhileIsNotWrittenOver)
{
    const struct {
        const char *name;
        const char *status;    // the order's, at opening
        const char *meanwhile; // "" for none
        const char *told;      // after "... of <patient> "
        const char *shownFirst; // the first row's code once the save is over
        const char *again;     // what a second save is told (%P the patient in capitals); nullptr: it writes
    } cases[] = {
        {"codesReplacedElsewhere", "S", "UPDATE PATIENT_DATA..TBPATIENTDIAGNOSIS SET DIAGNOSISID = 'J18.9' WHERE IDNUM = ?",
         "The final diagnosis of %1 was changed at another terminal meanwhile.", "J18.9", nullptr},
        {"tagAddedElsewhere", "S", "INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD) VALUES (?, '2', '', 'I21.9')",
         "The final diagnosis of %1 was changed at another terminal meanwhile.", "I21.9", nullptr},
        {"processedByBilling", "F", "UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'P' WHERE IDNum = ?",
         "The discharge order of %1 was changed at another terminal meanwhile; it is now processed by Billing.", "I21.9",
         "Sorry, transaction will not proceed. Discharge notice was already processed. Please contact the Billing department."},
        {"benefitsComputed", "F", "INSERT INTO MEDICARE..TBMEDACTUAL (IDNUM, PACKAGEID) VALUES (?, 'P001')",
         "The PhilHealth benefits of %1 were computed at another terminal meanwhile.", "I21.9",
         "Sorry, transaction will not proceed. PhilHealth benefits of %P was already computed. Please contact the Billing department."},
        {"nothingMeanwhile", "F", "", nullptr, nullptr, nullptr},
    };
    // A second connection, so the change made meanwhile comes from another session, as another
    // terminal's would.
    auto other = db.openAnother();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All three tables are emptied for every case, so a change made meanwhile in one case
        // cannot carry over into the next.
        for (const char *table : {"PATIENT_DATA..TBPATIENTDIAGNOSIS", "STATION..tbPxICDRVS", "MEDICARE..TBMEDACTUAL"})
            db.connection().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        notice(c.status);
        // Each case starts from one stored diagnosis, I21.9, which appears in row 1.
        diagnoses().diagnoses(Admission, {QStringLiteral("I21.9")});
        frmEditDiagnosis &editor = openEditor();
        // The patient name is trimmed, as it appears inside the messages; it fills %1 and, in
        // capitals, %P.
        const QString patient = Trim(main.txtPatient->Text());
        fill(editor);
        std::string afterTheirs;
        messages.answer(vbYes);
        // The change runs inside the validation dialog, after the save question is answered and
        // before the save writes. afterTheirs captures the tables with that change made.
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](forms::Form &dialog) {
            // An empty statement means nothing is changed meanwhile.
            if (*c.meanwhile)
                other->execute(QLatin1String(c.meanwhile), {Admission});
            afterTheirs = written();
            signInAs(dialog, QStringLiteral("1001"));
        });
        save(editor);

        // With nothing told, the save must go through: only the question is asked, the editor
        // closes, and the tables differ from afterTheirs.
        if (!c.told) {
            EXPECT_EQ(messages.prompts(), QStringList{QLatin1String(SaveQuestion)});
            EXPECT_FALSE(editor.isLoaded());
            EXPECT_NE(written(), afterTheirs);
            continue;
        }
        // Two prompts: the save question, then what changed, followed by the fixed note that
        // nothing was written.
        EXPECT_EQ(messages.prompts(), (QStringList{QLatin1String(SaveQuestion), QString::fromUtf8(c.told).arg(patient) +
                                                                                    QStringLiteral("\r\nNothing was written; the window "
                                                                                                   "shows what is true now.")}));
        EXPECT_EQ(written(), afterTheirs) << "nothing written";
        ASSERT_TRUE(editor.isLoaded());
        // The grid is reread from the tables. When the codes were replaced elsewhere, row 1 shows
        // J18.9; in every other case it shows I21.9.
        EXPECT_EQ(editor.mshflxICD->TextMatrix(1, 1), QLatin1String(c.shownFirst)) << "read anew";
        // The A91 that fill typed into row 2 is gone, which shows the grid was reloaded rather
        // than kept.
        EXPECT_TRUE(editor.mshflxICD->TextMatrix(2, 1).isEmpty());

        messages.clear();
        fill(editor);
        // No second refusal is expected, so the second save is answered and validated, and it must
        // write.
        if (!c.again) {
            messages.answer(vbYes);
            accepted();
            save(editor);
            EXPECT_FALSE(editor.isLoaded()) << "saved again";
            EXPECT_NE(written(), afterTheirs);
            continue;
        }
        // Nothing is queued for the question and no validation driver is armed. The refusal comes
        // before either, so it is the only prompt.
        save(editor);
        EXPECT_EQ(messages.prompts(), QStringList{QString::fromUtf8(c.again).replace(QStringLiteral("%P"), patient.toUpper())});
        EXPECT_EQ(written(), afterTheirs);
        editor.Unload();
    }
}

TEST_F(EditDiagnosis, Refusals)
{
    // A benefits row for admission 260001 is added once and stays through every case. Only the
    // admission's own row is deleted and added again per case.
    hospitaldb::DischargeOrderBuilder(db.connection()).medActual(QStringLiteral("260001"), QStringLiteral("P001"));
    const struct {
        const char *name;
        const char *status;
        const char *idNum;
        bool required;
        bool benefits;
        const char *firstCode; // over row 2's code
        std::vector<int> answers;
        bool validated; // the validation accepts the nurse
        const char *message;
    } cases[] = {
        {"codeNotInTheCatalogue", "S", "260004", false, false, "ZZ99.9", {}, false, "ZZ99.9 is an invalid ICD. Please double-check the code."},
        {"diagnosisRequired", "S", "260004", true, false, "", {}, false, "Patient's final diagnosis must be entered before discharging patient!"},
        {"anotherAdmission", "S", "260001", false, false, nullptr, {}, false,
         "Sorry, transaction will not proceed. The final diagnosis shown is not that of admission 260001. Please close this window and open "
         "it again from the patient's chart."},
        {"processedByBilling", "P", "260004", false, false, nullptr, {}, false,
         "Sorry, transaction will not proceed. Discharge notice was already processed. Please contact the Billing department."},
        {"benefitsComputed", "F", "260004", false, true, nullptr, {}, false, nullptr},
        {"noAtTheQuestion", "S", "260004", false, false, nullptr, {vbNo}, false, SaveQuestion},
        {"validationRefusedThenNo", "F", "260004", false, false, nullptr, {vbYes, vbNo}, false,
         "You have entered invalid user information! Selected transaction(s) will not be saved! \r\nYou are about to save the final "
         "diagnosis of the patient. Continue saving?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        notice(c.status);
        // With isClearFinalDiag on, a save with no coded diagnosis is refused with the "must be
        // entered" message.
        setting("isClearFinalDiag", c.required);
        db.connection().execute(QStringLiteral("DELETE FROM MEDICARE..TBMEDACTUAL WHERE IDNUM = ?"), {Admission});
        if (c.benefits)
            hospitaldb::DischargeOrderBuilder(db.connection()).medActual(Admission, QStringLiteral("P001"));
        frmEditDiagnosis &editor = openEditor(QLatin1String(c.idNum));
        fill(editor);
        // A given firstCode replaces row 2's A91. An empty one also clears row 3's K80.2, so no
        // row keeps a code.
        if (c.firstCode) {
            editor.mshflxICD->setTextMatrix(2, 1, QLatin1String(c.firstCode));
            if (!*c.firstCode)
                editor.mshflxICD->setTextMatrix(3, 1, QString());
        }
        const std::string before = written();
        for (int answer : c.answers)
            messages.answer(answer);
        // The validation is armed to fail only when the case answers the question, and it is armed
        // after the answers are queued.
        if (!c.answers.empty())
            refused();
        save(editor);

        EXPECT_EQ(written(), before);
        ASSERT_TRUE(editor.isLoaded());
        // A null message stands for the benefits refusal, which names the patient from the chart
        // in capitals.
        const QString expected = c.message ? QLatin1String(c.message)
                                           : QStringLiteral("Sorry, transaction will not proceed. PhilHealth benefits of ") + main.txtPatient->Text().toUpper() +
                                                 QStringLiteral(" was already computed. Please contact the Billing department.");
        EXPECT_EQ(messages.last().prompt, expected);
        // After any refusal, row 2 still shows what was there before the save.
        EXPECT_EQ(editor.mshflxICD->TextMatrix(2, 1), c.firstCode ? QLatin1String(c.firstCode) : QStringLiteral("A91"));
        editor.Unload();
    }
}

// The editor's grid against the discharge order's: a code whose package has no name is no case rate in
// the editor, stored or typed; a code with a named package is the same in both.
TEST_F(EditDiagnosis, GridVariantsAgainstTheDischargeOrder)
{
    // Maps A01.0 to the package NONAME with a description of its own. The file comment says this
    // package has no name, and the grid treats the code as having no case rate.
    orders().diagnosisCaseRate(QStringLiteral("A01.0"), QStringLiteral("NONAME"), QStringLiteral("Typhoid under a package without name"));
    diagnoses().diagnoses(Admission, {QStringLiteral("A01.0"), QStringLiteral("J18.9")});
    // The catalogue's description, trimmed. The editor is expected to show this in place of the
    // mapping's own description.
    const QString typhoid = Get_ICDDescription(QStringLiteral("A01.0")).trimmed();
    const struct {
        const char *name;
        bool editor;
        const char *row1; // the code as loaded
        QString typed;    // typed again into row 3
    } cases[] = {
        {"dischargeOrder", false, "A01.0||Typhoid under a package without name|No case rate.|||none", QStringLiteral("A01.0||Typhoid under a package without name||||none")},
        {"editor", true, nullptr, QStringLiteral("A01.0||") + typhoid + QStringLiteral("|No case rate.|||none")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both forms share CodedDiagnosisForm, so each case runs the same steps on whichever
        // window it opened.
        CodedDiagnosisForm &window = c.editor ? static_cast<CodedDiagnosisForm &>(openEditor()) : openOrder();
        window.Load();
        controls::FlexGrid &grid = *window.mshflxICD;
        if (c.row1)
            EXPECT_EQ(rowText(grid, 1), QLatin1String(c.row1));
        else
            EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("No case rate."));
        EXPECT_EQ(rowText(grid, 2), QStringLiteral("J18.9||Pneumonia, moderate risk|PNEUMONIA I (MODERATE RISK)|10,500|4,500|none"));

        // Row 1's code is cleared first, since a code already in the grid is refused when typed
        // again (see EnteringCodes in the order's tests).
        grid.setTextMatrix(1, 1, QString());
        test::clickCell(grid, 3, 1);
        window.txtDiagEntry->setText(QString());
        test::typeInto(window, QStringLiteral("txtDiagEntry"), QStringLiteral("A01.0"));
        test::pressKey(window, QStringLiteral("txtDiagEntry"), Qt::Key_Return);
        // Typed in again, the discharge order leaves the case-rate cell empty, while the editor
        // writes "No case rate." as it does on loading.
        EXPECT_EQ(rowText(grid, 3), c.typed);
        window.Unload();
    }
}

// Enter on a tagged row's own code confirms it: the tag and the totals stay.
TEST_F(EditDiagnosis, EnterOnATaggedRowKeepsItsTag)
{
    diagnoses().diagnoses(Admission, {QStringLiteral("A91"), QStringLiteral("J18.9")});
    diagnoses().tag(Admission, QStringLiteral("1"), QString(), QStringLiteral("J18.9"));
    frmEditDiagnosis &editor = openEditor();
    controls::FlexGrid &grid = *editor.mshflxICD;
    const QString before = rowText(grid, 2);
    ASSERT_TRUE(before.endsWith(QStringLiteral("|first")));
    const QString total = editor.lblHF->Caption();
    // Clicking the code cell opens the entry box on row 2. Enter is pressed without typing, so the
    // box holds the row's own code.
    test::clickCell(grid, 2, 1);
    test::pressKey(editor, QStringLiteral("txtDiagEntry"), Qt::Key_Return);
    EXPECT_EQ(rowText(grid, 2), before);
    EXPECT_EQ(editor.lblHF->Caption(), total);
    // The grid is enabled again after the entry, as it is after a refused entry in the order.
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(EditDiagnosis, TheDischargeWindowsHiddenButtonOpensTheEditor)
{
    openChart(Admission);
    frmDischargeMenu &menu = frmDischargeMenu::instance();
    menu.Load();
    // cmdOptions[2] is not visible, so the test calls its handler directly.
    EXPECT_FALSE(menu.cmdOptions[2]->isVisibleTo(menu.window()));
    // Runs once the editor is shown from the menu: it checks the caption and the RVS grid, then
    // closes the editor with Command1(2).
    drivers.once(QStringLiteral("frmEditDiagnosis"), [this](forms::Form &form) {
        auto &editor = static_cast<frmEditDiagnosis &>(form);
        EXPECT_EQ(editor.Caption(), QStringLiteral("Edit Final Diagnosis - ") + main.txtPatient->Text());
        // With no posted procedures, the RVS grid has two rows.
        EXPECT_EQ(editor.flxRVS->Rows(), 2);
        test::click(editor, QStringLiteral("Command1(2)"));
    });
    menu.cmdOptions_Click(2);
    // After Command1(2), the editor is no longer loaded.
    EXPECT_FALSE(frmEditDiagnosis::instance().isLoaded());
}

} // namespace
} // namespace caretide
