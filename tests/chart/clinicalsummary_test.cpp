// The clinical-summary tab: the personal information and the confinements, the summary of one
// confinement written run by run, and the summary report.
#include "chart/clinicalsummary_data.h"
#include "mainwindow/MainWindowFixture.h"
#include "platform/controls/RichTextBox.h"
#include "platform/forms/Twips.h"
#include "platform/reports/ReportViewer.h"
#include "platform/reports/Report.h"
#include "start/ReportOutput.h"
#include "start/frmReportViewer.h"
#include "support/ChartDoor.h"
#include "support/ReportTesting.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

namespace caretide {
namespace {

using forms::Form;

// ---- The two writing helpers ----

TEST(ClinicalSummaryText, PadRightAlignsLeftAndNeverCuts)
{
    // Each case gives a text, a column width and what Pad_Right must return. Taken together they
    // show the rule: outer blanks are dropped and the rest is padded on the right to the width. If
    // the trimmed text already fills the column, the text comes back untouched, blanks and all. "
    // Bartolome " trims to nine characters for a width of nine, so it keeps its blanks. A longer
    // text, such as the twenty-character name for fifteen, is never cut.
    const struct {
        const char *text;
        int width;
        const char *padded;
    } cases[] = {{"  Reyes ", 8, "Reyes   "},
                 {"", 3, "   "},
                 {" Bartolome ", 9, " Bartolome "}, // as long as the column: given back as it came
                 {"Dela Cruz-Villanueva", 15, "Dela Cruz-Villanueva"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Pad_Right is called on frmFinal itself, so no window has to be loaded for these cases.
        EXPECT_EQ(frmFinal::Pad_Right(QLatin1String(c.text), c.width), QLatin1String(c.padded));
    }
}

// The blanks put before the hospital's name are half of what is left of eighty characters, and
// ties round to the even number. For 21 characters, 59/2 = 29.5 gives 30. For 23, 28.5 gives 28,
// and for 25, 27.5 also gives 28. A name of eighty characters or more gets no blanks, never a
// negative count.
TEST(ClinicalSummaryText, TheHospitalsNameIsCentredOnEightyCharacters)
{
    // Each case gives a name length and the number of blanks expected before it. The names are
    // made of 'x' only, so nothing but the length counts.
    const struct {
        int length;
        int blanks;
    } cases[] = {{0, 40}, {21, 30}, {23, 28}, {25, 28}, {80, 0}, {81, 0}, {120, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(centringBlanks(QString(c.length, u'x')), c.blanks);
    }
}

// ---- The tab ----

class ClinicalSummary : public test::MainWindowTest {
protected:
    // Opens the chart and moves to tab 6, the clinical summary. The check stops the helper when
    // the tab did not change, so the summary is never checked on the wrong tab.
    void openSummary(const QString &idNum)
    {
        openChart(idNum);
        main.tabSSTab1->setTab(6);
        ASSERT_EQ(main.tabSSTab1->Tab(), 6);
    }

    // listChooses prepares the next chart to open. The open one is closed, and the tab is left for
    // 0 and entered again at 6. As the printing test shows, the list then belongs to the newly
    // opened chart.
    void openNext(const QString &idNum)
    {
        listChooses(idNum);
        main.Close_Chart();
        clock.advance(1);
        main.tabSSTab1->setTab(0);
        main.tabSSTab1->setTab(6);
    }

    // Gives back columns 1 to 4 of a list row: admission number, admitted, discharged, and room.
    // Column 0 is skipped.
    QStringList listRow(int row) const
    {
        QStringList cells;
        for (int c = 1; c <= 4; ++c)
            cells << main.mshflexClin->TextMatrix(row, c);
        return cells;
    }

    // The summary of the confinement in a row of the list, as the nurse asks for it.
    QStringList summaryOf(int row)
    {
        // Clicking a cell makes its row the current one, and "&View" (cmdClinical(0)) composes
        // that row's summary.
        test::clickCell(*main.mshflexClin, row, 1);
        test::click(main, QStringLiteral("cmdClinical(0)"));
        // Blank lines stay as empty entries, so the expected lists must count every gap.
        return main.rtbClinical->Text().split(u'\n');
    }

    // The format of the run that holds the text.
    QTextCharFormat formatOf(const QString &text) const
    {
        // Walks every block and every fragment in it. A fragment is a run of one character format,
        // and the first one holding the text gives its format.
        for (QTextBlock block = main.rtbClinical->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().text().contains(text))
                    return it.fragment().charFormat();
        // When no run holds the text, the failure is recorded and a default format comes back, so
        // the checks on it fail as well.
        ADD_FAILURE() << "no run holds " << text.toStdString();
        return {};
    }

    // leftJustified pads to the width but never cuts, just like Pad_Right does with a long text.
    static QString col(const char *text, int width) { return QString::fromLatin1(text).leftJustified(width); }
    static QString blanks(int n) { return QString(n, u' '); }
};

TEST_F(ClinicalSummary, TheTabListsTheConfinementsAndThePersonalInformationOncePerPatient)
{
    // Blanks are put around the birthplace to show that its label keeps them.
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET BirthPlace = '  Manila ' WHERE HospNum = '1000001'"));
    openSummary(QStringLiteral("260001"));
    // The three rows are the header row and the two confinements of hospital number 1000001.
    EXPECT_EQ(main.mshflexClin->Rows(), 3);
    // The open admission comes first and has no discharge date.
    EXPECT_EQ(listRow(1), (QStringList{QStringLiteral("260001"), QStringLiteral("1/5/2026 9:30:00 AM"), QString(), QStringLiteral("ICU-01")}));
    EXPECT_EQ(listRow(2), (QStringList{QStringLiteral("250091"), QStringLiteral("10/12/2025 11:30:00 AM"),
                                       QStringLiteral("10/17/2025 10:30:00 AM"), QStringLiteral("201")}));
    // The header caption keeps its trailing blanks.
    EXPECT_EQ(main.mshflexClin->TextMatrix(0, 2), QStringLiteral("Admision Date/Time     "));
    EXPECT_EQ(main.mshflexClin->ColWidth(4), 1000);
    EXPECT_TRUE(main.mshflexClin->isEnabled());
    EXPECT_TRUE(main.cmdClinical[0]->isEnabled());
    // Print stays off until a row of the list is clicked.
    EXPECT_FALSE(main.cmdClinicalPrint->isEnabled());

    // Each pair is a label index and its expected caption. Index 12 keeps the blanks written
    // above.
    const std::pair<int, const char *> labels[] = {{9, "12 Mabini St., San Roque, Manila, Metro Manila"}, {12, "  Manila "},
                                                   {13, "Filipino"}, {14, "Roman Catholic"}, {15, "Married"},
                                                   {16, "Dela Cruz, Ana Santos"}, {17, "Dela Cruz, Jose"}, {18, "Santos, Maria"}};
    for (const auto &[index, text] : labels)
        EXPECT_EQ(main.lblClinHEad[static_cast<size_t>(index)]->Caption(), QLatin1String(text)) << index;

    // A second visit keeps what is shown; "Refresh" loads again and empties the summary.
    summaryOf(2);
    const QString summary = main.rtbClinical->Text();
    main.tabSSTab1->setTab(3);
    main.tabSSTab1->setTab(6);
    EXPECT_EQ(main.rtbClinical->Text(), summary);
    // cmdClinical(2) is "Refresh". It empties the summary and reads the list again with the same
    // two confinements.
    test::click(main, QStringLiteral("cmdClinical(2)"));
    EXPECT_EQ(main.rtbClinical->Text(), QString());
    EXPECT_EQ(main.mshflexClin->Rows(), 3);

    // A patient without confinements gets the empty list and no "&View".
    main.txtPno->setText(QStringLiteral("9999999"));
    // The loaded chart keeps its admission number and patient but takes the new hospital number.
    // Refresh reads confinements by that number and finds none.
    setLoadedChart(test::chartAsLoaded(loadedChart().idNum, QStringLiteral("9999999"), loadedChart().patient));
    test::click(main, QStringLiteral("cmdClinical(2)"));
    // With no confinements there are still two rows: the header and one empty row.
    EXPECT_EQ(main.mshflexClin->Rows(), 2);
    EXPECT_EQ(listRow(1), (QStringList{QString(), QString(), QString(), QString()}));
    EXPECT_FALSE(main.mshflexClin->isEnabled());
    EXPECT_FALSE(main.cmdClinical[0]->isEnabled());
    // An empty list is not reported to the nurse.
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ClinicalSummary, AnInPatientsSummaryIsWrittenRunByRun)
{
    openSummary(QStringLiteral("260001"));
    // Row 1 is the open admission, 260001.
    const QStringList lines = summaryOf(1);
    const QStringList expected = {
        QString(),
        blanks(28) + QStringLiteral("San Rafael Medical Center"),
        blanks(19) + QStringLiteral("1480 Rizal Avenue, Santa Cruz, Manila 1014"),
        blanks(62) + QStringLiteral("Clinical Summary"),
        QString(),
        QStringLiteral("Lastname   : Dela Cruz       Age         : 67 Y       Admission Number : 260001"),
        QStringLiteral("Firstname  : Juan            Sex         : Male       Hospital Number  : 1000001"),
        QStringLiteral("Middlename : Santos          Civil Status: Married    Room/Ward Number : ICU-01"),
        QStringLiteral("Birthdate  : 4/12/1958"),
        QString(57, u'_'),
        QString(),
        QStringLiteral("Date Admitted        :     01/05/2026"),
        QStringLiteral("Date Discharged      :     "),
        QStringLiteral("Attending Physician  :     Lacson, Teresita Ramos"),
        QStringLiteral("Admitting Doctor     :     Lacson, Teresita Ramos"),
        QStringLiteral("Admitting Diagnosis  :     ACUTE MYOCARDIAL INFARCTION"),
        QStringLiteral("Chief Complaints     :     Chest pain"),
        QStringLiteral("Final Diagnosis      :     "),
        QString(),
        QStringLiteral("Medications :"),
        blanks(7) + col("Rx Date", 14) + blanks(3) + col("Brand Name", 45) + blanks(5) + col("Dosage", 25) + blanks(5) + col("Qty", 5),
        // The date is longer than its column and pushes the rest of its line to the right.
        QStringLiteral("1/9/2026 5:00:00 AM") + blanks(3) + col("ASPIRIN 80 MG TABLET", 45) + blanks(5) + col("Once a day", 25) +
            blanks(5) + col("7", 5) + blanks(2),
        QString(),
        QString(), // no x-ray read: no heading, only the gap
        QStringLiteral("Ultrasound Examinations :"),
        blanks(10) + QStringLiteral("WHOLE ABDOMEN ULTRASOUND 1/9/2026 8:00:00 AM"),
        QStringLiteral("Normal whole abdomen."),
        QString(),
        QString(),
        QString(), // no CT: nothing after it
    };
    // The strings are compared whole, so a failure prints both texts line by line.
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    // Each run is named by a piece of its text and given the font, point size, colour and italic
    // it must have. The colour is compared through forms::vbColor.
    const struct {
        const char *text;
        const char *font;
        double size;
        unsigned int color;
        bool italic;
    } runs[] = {{"San Rafael Medical Center", "Courier New", 10, 0x000000, false},
                {"Clinical Summary", "Monotype Corsiva", 14, 0xFF0000, false},
                {"Lastname   :", "Courier New", 10, 0xFF0000, false},
                {"Dela Cruz", "Courier New", 10, 0x000000, false},
                {"_____", "Arial", 14, 0x000000, false},
                {"Date Admitted        :", "Courier New", 10, 0xFF0000, true},
                {"01/05/2026", "Arial", 8, 0x000000, false},
                {"Medications :", "Arial", 10, 0xFF0000, true},
                {"ASPIRIN", "Courier New", 8, 0x000000, false},
                {"WHOLE ABDOMEN ULTRASOUND", "Arial", 8, 0xFF0000, false},
                {"Normal whole abdomen.", "Arial", 8, 0x000000, false}};
    for (const auto &r : runs) {
        SCOPED_TRACE(r.text);
        const QTextCharFormat f = formatOf(QLatin1String(r.text));
        EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{QLatin1String(r.font)});
        EXPECT_EQ(f.fontPointSize(), r.size);
        EXPECT_EQ(f.foreground().color(), forms::vbColor(r.color));
        EXPECT_EQ(f.fontItalic(), r.italic);
        // No run of the summary is bold.
        EXPECT_FALSE(f.font().bold());
    }
    // Composing a summary leaves the chart finder on the open admission.
    EXPECT_EQ(objChartFinder->Admission().IDNumber(), QStringLiteral("260001"));
}

TEST_F(ClinicalSummary, AnOlderConfinementIsShownAndTheOpenAdmissionComesBack)
{
    // A lower-case sex and a last name longer than its column are written for the patient, to show
    // how both are set.
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET Sex = 'm', LastName = 'Dela Cruz-Villanueva' "
                                           "WHERE HospNum = '1000001'"));
    openSummary(QStringLiteral("260001"));
    const QStringList lines = summaryOf(2);
    // The twenty-character name overflows its fifteen-wide column, as Pad_Right allows. Only the
    // one blank after the column is left before "Age", so the rest of the line moves right.
    EXPECT_EQ(lines.value(5), QStringLiteral("Lastname   : Dela Cruz-Villanueva Age         : 67 Y       Admission Number : 250091"));
    // The stored 'm' in lower case comes out as Female.
    EXPECT_EQ(lines.value(6), QStringLiteral("Firstname  : Juan            Sex         : Female     Hospital Number  : 1000001"));
    EXPECT_EQ(lines.value(7), QStringLiteral("Middlename : Santos          Civil Status: Married    Room/Ward Number : 201"));
    EXPECT_EQ(lines.value(11), QStringLiteral("Date Admitted        :     10/12/2025"));
    EXPECT_EQ(lines.value(12), QStringLiteral("Date Discharged      :     10/17/2025"));
    EXPECT_EQ(lines.mid(18), QStringList(6, QString())); // no medicine, no reading: only the gaps
    EXPECT_EQ(objChartFinder->Admission().IDNumber(), QStringLiteral("260001"));
    // After composing 250091, whose room is 201, the open admission and its room ICU-01 are back.
    EXPECT_EQ(objChartFinder->Admission().Room().RoomID, QStringLiteral("ICU-01"));
}

TEST_F(ClinicalSummary, AnOutPatientVisitIsSummedUpFromTheOutPatientRecord)
{
    // 260005B is an out-patient visit. Its list shows the visit first and the earlier confinement
    // 250090 second.
    openSummary(QStringLiteral("260005B"));
    ASSERT_EQ(main.mshflexClin->Rows(), 3);
    EXPECT_EQ(listRow(1).value(0), QStringLiteral("260005B"));
    EXPECT_EQ(listRow(2).value(0), QStringLiteral("250090"));

    QStringList lines = summaryOf(1);
    // The room of an out-patient visit is written as ER/OPD.
    EXPECT_EQ(lines.mid(5, 4).join(u'\n').toStdString(), (QStringList{QStringLiteral("Lastname   : Aquino          Age         : 76 Y       Admission Number : 260005B"),
                                            QStringLiteral("Firstname  : Corazon         Sex         : Female     Hospital Number  : 1000005"),
                                            QStringLiteral("Middlename : Flores          Civil Status: Single     Room/Ward Number : ER/OPD"),
                                            QStringLiteral("Birthdate  : 8/30/1949")}).join(u'\n').toStdString());
    // The out-patient record has no admitting doctor or admitting diagnosis. The complaint and the
    // final diagnosis come from the visit.
    EXPECT_EQ(lines.mid(11, 7).join(u'\n').toStdString(), (QStringList{QStringLiteral("Date Admitted        :     01/10/2026"),
                                             QStringLiteral("Date Discharged      :     "),
                                             QStringLiteral("Attending Physician  :     Villanueva, Ramon Cruz"),
                                             QStringLiteral("Admitting Doctor     :     "),
                                             QStringLiteral("Admitting Diagnosis  :     "),
                                             QStringLiteral("Chief Complaints     :     Cough for 2 weeks"),
                                             QStringLiteral("Final Diagnosis      :     Acute bronchitis, unspecified")}).join(u'\n').toStdString());

    // Row 2 is the confinement 250090, with its room ICU-02 and its own final diagnosis.
    lines = summaryOf(2);
    EXPECT_TRUE(lines.value(7).endsWith(QStringLiteral(" Room/Ward Number : ICU-02"))) << lines.value(7).toStdString();
    EXPECT_EQ(lines.value(17), QStringLiteral("Final Diagnosis      :     DENGUE HAEMORRHAGIC FEVER"));
    // 250090 has an x-ray reading. Its heading, its procedure line indented by ten blanks and its
    // reading fill the x-ray section.
    EXPECT_EQ(lines.mid(18), (QStringList{QString(), QString(), QString(), QStringLiteral("Xray Examinations :"),
                                          blanks(10) + QStringLiteral("CHEST PA 12/2/2025 9:00:00 AM"),
                                          QStringLiteral("No active infiltrates."), QString(), QString(), QString(), QString()}));
    // The open admission is still the out-patient visit.
    EXPECT_EQ(objChartFinder->Admission().IDNumber(), QStringLiteral("260005B"));
}

TEST_F(ClinicalSummary, AFailureWhileWritingStillGivesTheOpenAdmissionBack)
{
    openSummary(QStringLiteral("260001"));
    // The CT results table is dropped after the chart is opened, so composing fails at the CT
    // section.
    db.connection().execute(QStringLiteral("DROP TABLE RADIOLOGY..tbCTResult"));
    summaryOf(2);
    // Exactly one message is shown, and it names the missing table.
    ASSERT_EQ(messages.shown().size(), 1u); // the error, shown as every untrapped one is
    EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("tbCTResult"))) << messages.last().prompt.toStdString();
    // Even after the failure, the open admission is given back.
    EXPECT_EQ(objChartFinder->Admission().IDNumber(), QStringLiteral("260001"));
}

TEST_F(ClinicalSummary, AConfinementListThatCannotBeReadIsSaidSoAndLeftEmpty)
{
    openSummary(QStringLiteral("260001"));
    // The patient table is renamed just for the Refresh click, then renamed back at once. Only the
    // list read fails, and later steps find the table again.
    db.connection().execute(QStringLiteral("ALTER TABLE PATIENT_DATA.tbPatient RENAME TO tbPatientAway"));
    test::click(main, QStringLiteral("cmdClinical(2)"));
    db.connection().execute(QStringLiteral("ALTER TABLE PATIENT_DATA.tbPatientAway RENAME TO tbPatient"));
    ASSERT_EQ(messages.shown().size(), 1u);
    // The failed read is reported with the critical icon.
    EXPECT_EQ(messages.last().icon(), vbCritical);
    // The list is left with its header and one empty row, and it is turned off together with
    // "&View".
    EXPECT_EQ(main.mshflexClin->Rows(), 2);
    EXPECT_EQ(main.mshflexClin->TextMatrix(1, 1), QString());
    EXPECT_FALSE(main.mshflexClin->isEnabled());
    EXPECT_FALSE(main.cmdClinical[0]->isEnabled());
    // The labels are still filled, so the personal information was read before the list.
    EXPECT_EQ(main.lblClinHEad[13]->Caption(), QStringLiteral("Filipino")); // the steps before it ran
}

// ---- Printing ----

class ClinicalSummaryPrint : public ClinicalSummary {
protected:
    // Shows the report in the viewer, prints it from there and gives back its text.
    QString printedBy(const std::function<void()> &action)
    {
        // The handler is set before the action, because the viewer opens during it. The handler
        // takes the caption and the report's parameters, presses the viewer's print button, keeps
        // the printed text and unloads the viewer. If no viewer opens, the text stays empty.
        QString text;
        drivers.once(QStringLiteral("frmReportViewer"), [&](Form &f) {
            caption = f.Caption();
            // Without a report object, no parameter is gathered, and parameter() then gives an
            // invalid QVariant.
            for (int i = 0; objReport && i < objReport->main().parameterCount(); ++i)
                parameters << objReport->main().parameterValue(i);
            auto *print = static_cast<frmReportViewer &>(f).CRViewer1->findChild<QToolButton *>(QStringLiteral("cmdPrint"));
            EXPECT_TRUE(print && !print->isHidden());
            if (print)
                print->click();
            // simplified() turns each run of whitespace into one blank. That is why the expected
            // texts are written with single blanks.
            text = printer.lastText().simplified();
            // Unloading the viewer ends its display, so the action can return.
            f.Unload();
        });
        action();
        return text;
    }
    // An index past the gathered parameters gives an invalid QVariant instead of failing.
    QVariant parameter(int index) const { return parameters.value(index); }

    test::PdfPrinter printer;
    QString caption;
    // The parameter values are filled in by printedBy each time a report is shown.
    QVariantList parameters; // the report's, as the viewer showed it
};

// "Print" prints the confinement last clicked in this chart's list: another chart forgets it and turns
// "Print" off until a row of its own list is clicked.
TEST_F(ClinicalSummaryPrint, PrintTakesTheConfinementLastClickedOfThisChartOnly)
{
    openSummary(QStringLiteral("260001"));
    test::clickCell(*main.mshflexClin, 2, 1);
    EXPECT_TRUE(main.cmdClinicalPrint->isEnabled());
    // A click on row 2 turns Print on and stores that row's admission number.
    EXPECT_EQ(main.strClinicalIDNum, QStringLiteral("250091"));

    // "&View" composes the current row, moved by the keyboard; "Print" keeps the row clicked.
    test::pressKey(main, QStringLiteral("mshflexClin"), Qt::Key_Up);
    // The Up key makes row 1 current without clicking it.
    ASSERT_EQ(main.mshflexClin->Row(), 1);
    test::click(main, QStringLiteral("cmdClinical(0)"));
    EXPECT_TRUE(main.rtbClinical->Text().contains(QStringLiteral("Admission Number : 260001")));
    // The keyboard move does not change the number Print will use.
    EXPECT_EQ(main.strClinicalIDNum, QStringLiteral("250091"));

    openNext(QStringLiteral("260002"));
    EXPECT_EQ(listRow(1).value(0), QStringLiteral("260002"));
    // Opening another chart clears the clicked admission and turns Print off again.
    EXPECT_FALSE(main.cmdClinicalPrint->isEnabled());
    EXPECT_EQ(main.strClinicalIDNum, QString());
    test::clickCell(*main.mshflexClin, 1, 1);
    const QString text = printedBy([&] { test::click(main, QStringLiteral("cmdClinicalPrint")); });
    EXPECT_EQ(caption, QStringLiteral("Clinical Summary"));
    // Parameter 0 is the admission number and parameter 1 is the hospital's address.
    EXPECT_EQ(parameter(0).toString(), QStringLiteral("260002"));
    EXPECT_EQ(parameter(1).toString(), QStringLiteral("1480 Rizal Avenue, Santa Cruz, Manila 1014"));
    for (const char *expected : {"San Rafael Medical Center", "Clinical Summary", "Patient: Reyes, Maria Lopez", "Admission Number: 260002"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // Nothing of the earlier chart's patient reaches the paper.
    EXPECT_FALSE(text.contains(QStringLiteral("Dela Cruz")));
    EXPECT_TRUE(messages.shown().empty());
}

// The radiology departments' editors store readings as rich text: the summary prints their words.
TEST_F(ClinicalSummaryPrint, PrintsTheReadingsAsWords)
{
    // An RTF reading with a bold heading. The paper must show only its words.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20\\b FINDINGS:\\b0\\par "
                                       "There's no effusion.\\par}");
    // The result is taken at nine and, from the arguments, given an hour later.
    const QDateTime taken(QDate(2026, 1, 8), QTime(9, 0));
    // An x-ray reading in RTF and an ultrasound reading in plain words are stored for 260001.
    hospitaldb::ChartBuilder(db.connection())
        .radiologyResult(hospitaldb::Radiology::Xray,
                         {QStringLiteral("R100"), QStringLiteral("260001"), QStringLiteral("X001"), taken, taken.addSecs(3600),
                          QStringLiteral("D0001"), rtf});
    hospitaldb::ChartBuilder(db.connection())
        .radiologyResult(hospitaldb::Radiology::Ultrasound,
                         {QStringLiteral("R101"), QStringLiteral("260001"), QStringLiteral("U003"), taken, taken.addSecs(3600),
                          QStringLiteral("D0001"), QStringLiteral("Plain words stay as they are.")});
    services().userRights(QStringLiteral("1001"), QStringLiteral("|11|16")); // the paper prints readings: results
    openChart(QStringLiteral("260001"));
    // Tab 5 holds cmdViewSummary, which prints the open admission.
    main.tabSSTab1->setTab(5);
    const QString text = printedBy([&] { test::click(main, QStringLiteral("cmdViewSummary")); });
    for (const char *expected : {"Xray Examinations", "FINDINGS: There's no effusion.", "Ultrasound Examinations",
                                 "Plain words stay as they are."})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // Neither an RTF control word nor a backslash may reach the paper.
    EXPECT_FALSE(text.contains(QStringLiteral("rtf"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u'\\')) << text.toStdString();
}

// The paper prints under each caption what it names, or leaves the caption out: a confinement still
// running names no discharge; the final diagnosis is the one written for it, "none" until it is, and
// never the admitting one; an earlier confinement without a history names no diagnosis or complaint.
TEST_F(ClinicalSummaryPrint, EachCaptionPrintsWhatItNamesOrIsLeftOut)
{
    struct Case {
        const char *name;
        int row; // of the confinement list
        // nullptr leaves the column NULL.
        const char *finalDiagnosis; // written for 260001 before the paper is printed
        // shown lists the texts that must appear on the paper, and notShown the texts that must
        // not.
        std::vector<const char *> shown, notShown;
    };
    const Case cases[] = {
        {"confined, no final diagnosis yet", 1, nullptr,
         {"Admitted: 01/05/2026 09:30 AM", "Admitting Diagnosis: ACUTE MYOCARDIAL INFARCTION", "Final Diagnosis: none"},
         {"Discharged", "Final Diagnosis: ACUTE"}},
        {"confined, its final diagnosis written", 1, "NSTEMI, KILLIP I",
         {"Admitting Diagnosis: ACUTE MYOCARDIAL INFARCTION", "Final Diagnosis: NSTEMI, KILLIP I"}, {"Discharged"}},
        {"an earlier confinement", 2, nullptr, {"Admitted: 10/12/2025 11:30 AM Discharged: 10/17/2025 10:30 AM", "Final Diagnosis: none"},
         {"Admitting Diagnosis", "Chief Complaints"}},
    };
    openSummary(QStringLiteral("260001"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The final diagnosis is written again for every case, so a case with none sets it back to
        // NULL after the case before it.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = ? WHERE IDNum = '260001'"),
                                {c.finalDiagnosis ? QVariant(QString::fromLatin1(c.finalDiagnosis)) : QVariant()});
        // Clicking the row picks the confinement that Print uses.
        test::clickCell(*main.mshflexClin, c.row, 1);
        const QString text = printedBy([&] { test::click(main, QStringLiteral("cmdClinicalPrint")); });
        for (const char *expected : c.shown)
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
        for (const char *absent : c.notShown)
            EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent << "\n" << text.toStdString();
    }
}

TEST_F(ClinicalSummaryPrint, TheProfileTabsButtonPrintsTheOpenAdmission)
{
    // The rights are set before the chart opens, and the paper they allow prints the readings.
    services().userRights(QStringLiteral("1001"), QStringLiteral("|11|16")); // the paper prints readings: results
    openChart(QStringLiteral("260001"));
    main.tabSSTab1->setTab(5);
    const QString text = printedBy([&] { test::click(main, QStringLiteral("cmdViewSummary")); });
    EXPECT_EQ(caption, QStringLiteral("Clinical Summary"));
    EXPECT_EQ(parameter(0).toString(), QStringLiteral("260001"));
    // On paper the birthdate has two-digit month and day, 04/12/1958, while the screen summary
    // shows 4/12/1958.
    for (const char *expected : {"Patient: Dela Cruz, Juan Santos", "Admission Number: 260001", "Room/Ward Number: ICU-01",
                                 "Sex: Male Civil Status: Married", "Birthdate: 04/12/1958",
                                 "Attending Physician: Lacson, Teresita Ramos",
                                 "Admitting Diagnosis: ACUTE MYOCARDIAL INFARCTION", "Chief Complaints: Chest pain",
                                 "Medications", "ASPIRIN 80 MG TABLET Once a day 7", "Ultrasound Examinations",
                                 "WHOLE ABDOMEN ULTRASOUND Normal whole abdomen."})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // 260001 has no x-ray reading, so the paper leaves that section out.
    EXPECT_FALSE(text.contains(QStringLiteral("Xray Examinations")));
}

} // namespace
} // namespace caretide
