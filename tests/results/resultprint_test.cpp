// One result shown and printed: the radiology details and View (the print data written, the report
// shown and read back), the heart station's letters, packages and report rows, the other departments'
// details and the neurology reports, and when View is offered.
#include "mainwindow/MainWindowFixture.h"

#include "hospitaldb/demo/ResultsRows.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/controls/RichTextBox.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "results/ResultLists.h"
#include "start/ReportOutput.h"
#include "start/frmReportViewer.h"
#include "support/ChartDoor.h"
#include "support/ReportTesting.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QToolButton>

namespace caretide {
namespace {

QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, 0));
}

const QString Rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20\\b FINDINGS:\\b0\\par "
                                   "There's no effusion.\\par}");

class ResultPrinting : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        services().userRights(QStringLiteral("1001"), QStringLiteral("|1|10|16"));
        // Every report viewer shown is recorded, printed to PDF when asked, and closed.
        drivers.on(QStringLiteral("frmReportViewer"), [this](forms::Form &f) {
            Viewed v;
            v.caption = f.Caption();
            v.file = QFileInfo(QString(objReport->reportTemplate().path).replace(u'\\', u'/')).fileName();
            for (int i = 0; i < objReport->main().parameterCount(); ++i)
                v.values << objReport->main().parameterValue(i).toString();
            v.printOffered = !static_cast<frmReportViewer &>(f).CRViewer1->printButton()->isHidden();
            if (printViewed) {
                static_cast<frmReportViewer &>(f).CRViewer1->printButton()->click();
                v.text = printer.lastText();
            }
            viewed.push_back(v);
            f.Unload();
        });
    }

    struct Viewed {
        QString caption;
        QString file;
        QStringList values;
        QString text; // read back from the PDF printed
        bool printOffered = false;
    };

    hospitaldb::ResultsBuilder results() { return hospitaldb::ResultsBuilder(db.connection()); }

    void openResults(const QString &idNum, int subTab)
    {
        openChart(idNum);
        main.tabSSTab1->setTab(2);
        main.tabSSTab2->setTab(subTab);
    }

    // The header as the print sends it, with texts that would break a statement built of them; the
    // chart's own name and hospital number as if it had loaded them.
    void hostileHeader()
    {
        main.txtPatient->setText(QStringLiteral("O'Brien, Ma. Luz"));
        main.txtPno->setText(QStringLiteral("H0002"));
        setLoadedChart(test::chartAsLoaded(loadedChart().idNum, main.txtPno->Text(), main.txtPatient->Text()));
        main.txtDoctor2->setText(QStringLiteral("D'Souza, Ana"));
        main.txtStatus->setText(QStringLiteral("M"));
        main.txtAge->setText(QStringLiteral("34"));
        main.txtRoom->setText(QStringLiteral("301"));
        strPatientAddress = QStringLiteral("12 Ma'Ayon St., Quezon City");
    }

    // The admission choosing: the nurse goes back to the list and picks another one.
    void choosePatient(const QString &idNum)
    {
        chooseAnotherPatient(idNum);
        main.tabSSTab1->setTab(2);
    }

    QStringList row(const QString &sql, const QVariantList &params = {})
    {
        const db::Recordset rs = db.connection().execute(sql, params);
        QStringList values;
        if (rs.eof())
            return values;
        for (int i = 0; i < rs.fieldCount(); ++i)
            values << textOf(rs.value(i));
        return values;
    }

    test::PdfPrinter printer;
    bool printViewed = false;
    std::vector<Viewed> viewed;
};

// ---- Radiology ----

struct RadiologyCase {
    const char *name;
    int subTab;
    controls::FlexGrid *frmFinal::*grid;
    controls::RichTextBox *frmFinal::*box;
    QString (*view)(frmFinal &); // the control name of the View button
    int firstValue;              // the strip's value index of "Trans. No."
    void (*click)(frmFinal &);   // the list's click
    std::vector<controls::CommandButton *> frmFinal::*buttons;
};
void PrintTo(const RadiologyCase &c, std::ostream *os) { *os << c.name; }

const RadiologyCase radiologyCases[] = {
    {"xray", 0, &frmFinal::mshflexXray, &frmFinal::txtXrayInterp, [](frmFinal &) { return QStringLiteral("cmdResultX(2)"); }, 6,
     [](frmFinal &f) { f.mshflexXray_Click(); }, &frmFinal::cmdResultX},
    {"ultrasound", 1, &frmFinal::mshflexUltra, &frmFinal::txtUltraInterp, [](frmFinal &) { return QStringLiteral("cmdResultU(2)"); }, 17,
     [](frmFinal &f) { f.mshflexUltra_Click(); }, &frmFinal::cmdResultU},
    {"ct", 2, &frmFinal::mshflexCT, &frmFinal::txtCTInterp, [](frmFinal &) { return QStringLiteral("cmdCTExit(2)"); }, 29,
     [](frmFinal &f) { f.mshflexCT_Click(); }, &frmFinal::cmdCTExit},
    {"mri", 9, &frmFinal::MSHFlexMRI, &frmFinal::txtMRIInterp, [](frmFinal &) { return QStringLiteral("cmdMRIResult(2)"); }, 6,
     [](frmFinal &f) { f.MSHFlexMRI_Click(); }, &frmFinal::cmdMRIResult},
};

class Radiology : public ResultPrinting, public ::testing::WithParamInterface<RadiologyCase> {
protected:
    bool mri() const { return GetParam().subTab == 9; }
    // The x-ray and MRI results name the doctor without a middle name.
    QString middleName() const
    {
        const std::string name = GetParam().name;
        return name == "mri" ? QString() : QStringLiteral("Cruz");
    }

    // Result R100 of admission 260002, read by D0001 and co-signed by D0002, and R099 without a record
    // behind it in the lookup's columns.
    void seed()
    {
        const RadiologyCase &c = GetParam();
        hospitaldb::ChartBuilder chart(db.connection());
        const hospitaldb::RadiologyResultRow r100{QStringLiteral("R100"), QStringLiteral("260002"), QString(), at(8, 9), at(8, 13),
                                                  QStringLiteral("D0001"), Rtf};
        const hospitaldb::RadiologyResultRow r099{QStringLiteral("R099"), QStringLiteral("260002"), QString(), at(7, 9), at(7, 13),
                                                  QStringLiteral("D0003"), QString()};
        QString table;
        switch (c.subTab) {
        case 0:
            table = QStringLiteral("tbXRResult");
            for (auto r : {r100, r099}) {
                r.itemCode = QStringLiteral("X001");
                chart.radiologyResult(hospitaldb::Radiology::Xray, r);
            }
            break;
        case 1:
            table = QStringLiteral("tbUlResult");
            for (auto r : {r100, r099}) {
                r.itemCode = QStringLiteral("U003");
                chart.radiologyResult(hospitaldb::Radiology::Ultrasound, r);
            }
            break;
        case 2:
            table = QStringLiteral("tbCTResult");
            for (auto r : {r100, r099}) {
                r.itemCode = QStringLiteral("C001");
                chart.radiologyResult(hospitaldb::Radiology::CT, r);
            }
            break;
        default:
            table = QStringLiteral("tbMRIResult");
            for (const auto &r : {r100, r099})
                results().readResult(hospitaldb::ReadResult::MRI, {r.requestNum, r.idNum, QStringLiteral("MR001"), r.taken, r.resulted,
                                                                   r.radiologist, r.interpretation});
            break;
        }
        if (mri())
            db.connection().execute(QStringLiteral("UPDATE RADIOLOGY..tbMRIResult SET XrayNum = 'MRI-100', TelNum = 'Local 2156', "
                                                   "ControlNum = 'C-100', Remarks = 'Films with the patient''s chart', "
                                                   "RadCode2 = 'D0002', Encoder = ' Dizon, Marites ' WHERE Requestnum = 'R100'"));
        else
            db.connection().execute(QStringLiteral("UPDATE RADIOLOGY..%1 SET XrayNum = 'XR-100', TelNum = 'Local 2150', ControlNum = "
                                                   "'C-100', Remarks = 'Films with the patient''s chart', Radiologist2 = 'D0002', "
                                                   "Radiologist4 = 'X9' WHERE Requestnum = 'R100'")
                                        .arg(table));
    }

    controls::FlexGrid &grid() { return *(main.*GetParam().grid); }
    controls::RichTextBox &box() { return *(main.*GetParam().box); }
    controls::CommandButton &view() { return *(main.*GetParam().buttons)[2]; }
    QString value(int offset)
    {
        const RadiologyCase &c = GetParam();
        // The ultrasound and CT strips count down from "Trans. No.".
        const int index = c.subTab == 1 || c.subTab == 2 ? c.firstValue - offset : c.firstValue + offset;
        const auto &labels = mri() ? main.lblMRIInfo : main.lblXrayInfo;
        return labels[static_cast<size_t>(index)]->Caption();
    }
};

TEST_P(Radiology, AClickShowsTheResultAndViewWritesItsPrintDataAndShowsItsReport)
{
    seed();
    openResults(QStringLiteral("260002"), GetParam().subTab);
    ASSERT_EQ(grid().Rows(), 3);
    EXPECT_FALSE(view().isEnabled());

    test::clickCell(grid(), 1, 1);
    // Trans. No., Trans. Date, Result Date, Exam Name, the doctor (last , first middle), No. of Films.
    EXPECT_EQ(value(0), QStringLiteral("R100"));
    EXPECT_EQ(value(1), QStringLiteral("1/8/2026 9:00:00 AM"));
    EXPECT_EQ(value(2), QStringLiteral("1/8/2026 1:00:00 PM"));
    EXPECT_EQ(value(5), QStringLiteral("Villanueva , Ramon ") + middleName());
    EXPECT_EQ(value(4), QString());
    // The rich text shows as its words in every box, the MRI's plain box included.
    EXPECT_EQ(box().Text(), QStringLiteral("FINDINGS:\nThere's no effusion."));
    EXPECT_EQ(grid().TextMatrix(1, RadiologyResultRow::Interpretation), QStringLiteral("FINDINGS:\nThere's no effusion."));
    EXPECT_TRUE(view().isEnabled());

    hostileHeader();
    main.txtSex->setText(mri() ? QString() : QStringLiteral("F"));
    // An earlier print of the same user and admission is replaced.
    db.connection().execute(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioResult (UserID, AdmNum, PatientName) VALUES ('1001', '260002', 'old')"));
    printViewed = true;
    test::click(main, GetParam().view(main));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(view().isEnabled()); // each printout takes a new click
    ASSERT_EQ(viewed.size(), 1u);
    const Viewed &v = viewed.front();

    const QString exam = grid().TextMatrix(1, RadiologyResultRow::ExamName);
    // The MRI printout spells the sex out, a blank as "Female"; the others send it as shown.
    const QStringList common{QStringLiteral("O'Brien, Ma. Luz"), QStringLiteral("H0002"), QStringLiteral("D'Souza, Ana"), exam,
                             QStringLiteral("M"), QStringLiteral("34"), mri() ? QStringLiteral("Female") : QStringLiteral("F"),
                             QStringLiteral("260002")};
    // The interpretation goes to the print data as the department stored it; the paper shows its words.
    const QString printed = Rtf;
    const QString doctor = QStringLiteral("Villanueva, Ramon ") + middleName();
    const QString address = QStringLiteral("12 Ma'Ayon St., Quezon City");
    const QString remarks = QStringLiteral("Films with the patient's chart");
    if (mri()) {
        EXPECT_EQ(row(QStringLiteral("SELECT PatientName, HospNum, AttendingDoctor, ExamName, CivilStatus, Age, Sex, IDNum, MRINum, "
                                     "RoomID, TransDate, Interpretation, Radiologist, Address, TelNum, XrayNum, ControlNum, UserID, "
                                     "RadCode2, Remarks FROM RADIOLOGY..tbMRIResultPrint WHERE UserID = '1001'")),
                  (common + QStringList{QStringLiteral("CTNUM"), QStringLiteral("301"), QStringLiteral("1/8/2026 9:00:00 AM"), printed,
                                       doctor, address, QStringLiteral("TELNO"), QStringLiteral("MRI-100"), QStringLiteral("C-100"),
                                       QStringLiteral("1001"), QStringLiteral("D0002"), QStringLiteral("Remarks")}));
        EXPECT_EQ(v.file, QStringLiteral("MRIResult.rpt"));
        EXPECT_EQ(v.caption, QStringLiteral("MRI Result"));
        EXPECT_EQ(v.values, (QStringList{QStringLiteral("MAGNETIC RESONANCE IMAGING"), HospitalInfo.Company.trimmed(),
                                         HospitalInfo.Address1.trimmed(), QStringLiteral("1001"), QStringLiteral("MRI #"),
                                         QStringLiteral("Dizon, Marites"), QStringLiteral("VERIFIER"), QStringLiteral("RADIOLOGIST"),
                                         QString(), QStringLiteral("INTERPRETATION"), QStringLiteral("D0001")}));
        EXPECT_TRUE(v.text.contains(QStringLiteral("Lacson, Teresita Ramos (D0002)"))) << v.text.toStdString();
        // The print data's fixed "CTNUM" is the server's; the paper shows the result's number.
        EXPECT_TRUE(v.text.contains(QStringLiteral("MRI # MRI-100"))) << v.text.toStdString();
        EXPECT_FALSE(v.text.contains(QStringLiteral("CTNUM"))) << v.text.toStdString();
    } else {
        EXPECT_EQ(row(QStringLiteral("SELECT count(*) FROM RADIOLOGY..tbRadioResult")), QStringList{QStringLiteral("1")});
        EXPECT_EQ(row(QStringLiteral("SELECT PatientName, HospNum, AttendingDoctor, ExamName, CivilStatus, Age, Sex, IDNum, XrayNum, "
                                     "RoomID, TransDate, Interpretation, Radiologist, Address, TelNum, FilmNum, ControlNum, UserID, "
                                     "Radiologist2, Remarks, Reserved, RadCode, Radiologist3, Radiologist4 "
                                     "FROM RADIOLOGY..tbRadioResult WHERE UserID = '1001' AND AdmNum = '260002'")),
                  (common + QStringList{QStringLiteral("XR-100"), QStringLiteral("301"), QStringLiteral("1/8/2026 9:00:00 AM"), printed,
                                       doctor, address, QStringLiteral("Local 2150"), QStringLiteral("XR-100"), QStringLiteral("C-100"),
                                       QStringLiteral("1001"), QStringLiteral("D0002"), remarks, QString(),
                                       QStringLiteral("D0001"), QString(), QStringLiteral("X9")}));
        const char *sections[] = {"X-RAY SECTION", "ULTRASOUND SECTION", "C.T. SCAN SECTION"};
        const char *captions[] = {"Xray Result", "ULTRASOUND Result", "CTSCAN Result"};
        // The paper names the department's own number and reader.
        const char *numbers[] = {"X-ray No.: XR-100", "Ultrasound No.: XR-100", "CT Scan No.: XR-100"};
        const char *readers[] = {"Radiologist", "Sonologist", "Radiologist"};
        EXPECT_TRUE(v.text.contains(QLatin1String(numbers[GetParam().subTab]))) << v.text.toStdString();
        EXPECT_TRUE(v.text.contains(QRegularExpression(QStringLiteral("\\n\\s*%1\\n").arg(QLatin1String(readers[GetParam().subTab])))))
            << v.text.toStdString();
        if (GetParam().subTab != 0) {
            EXPECT_FALSE(v.text.contains(QStringLiteral("X-ray"))) << v.text.toStdString();
        }
        EXPECT_EQ(v.file, QStringLiteral("RadioResult.Rpt"));
        EXPECT_EQ(v.caption, QLatin1String(captions[GetParam().subTab]));
        EXPECT_EQ(v.values, (QStringList{QLatin1String(sections[GetParam().subTab]), HospitalInfo.Company.trimmed(),
                                         HospitalInfo.Address1.trimmed(), QStringLiteral("1001"), QStringLiteral("260002")}));
    }
    // The report prints what the station wrote, apostrophes and all, the grid's date in the papers' form.
    // The MRI print data carries fixed texts where the telephone line and the remarks go: its report
    // prints the result's own.
    for (const QString &text : {QStringLiteral("O'Brien, Ma. Luz"), QStringLiteral("There's no effusion."), address, remarks,
                                QStringLiteral("Date: 01/08/2026 09:00 AM"),
                                mri() ? QStringLiteral("Tel. No.: Local 2156") : QStringLiteral("Local 2150"),
                                mri() ? QStringLiteral("Encoded by: Dizon, Marites") : QStringLiteral("Lacson, Teresita Ramos (D0002)"),
                                // The reader, the requesting doctor and the user who prints it, each as every paper names a person.
                                QStringLiteral("Villanueva, Ramon Cruz (D0001)"), QStringLiteral("Requesting Physician: Villanueva, Ramon Cruz (D0001)"),
                                QStringLiteral("by Santos, Maria Reyes (1001)")})
        EXPECT_TRUE(v.text.contains(text)) << text.toStdString() << "\n" << v.text.toStdString();
    for (const QString &text : {QStringLiteral("TELNO"), QStringLiteral("Remarks: Remarks"), QStringLiteral("rtf1"), QStringLiteral("\\par")})
        EXPECT_FALSE(v.text.contains(text)) << text.toStdString() << "\n" << v.text.toStdString();
}

// An MRI result without a telephone line, remarks, verifier or encoder prints none of their captions.
TEST_F(ResultPrinting, TheMRIReportLeavesOutWhatTheResultLacks)
{
    results().readResult(hospitaldb::ReadResult::MRI, {QStringLiteral("R100"), QStringLiteral("260002"), QStringLiteral("MR001"), at(8, 9),
                                                       at(8, 13), QStringLiteral("D0001"), QStringLiteral("Normal study.")});
    db.connection().execute(QStringLiteral("UPDATE RADIOLOGY..tbMRIResult SET XrayNum = 'MRI-100' WHERE Requestnum = 'R100'"));
    openResults(QStringLiteral("260002"), 9);
    printViewed = true;
    test::clickCell(*main.MSHFlexMRI, 1, 1);
    test::click(main, QStringLiteral("cmdMRIResult(2)"));
    ASSERT_EQ(viewed.size(), 1u);
    const QString text = viewed.front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("Normal study."))) << text.toStdString();
    // The reader as every paper names a doctor, above the caption the station passes.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Villanueva, Ramon Cruz \\(D0001\\)\\n\\s*RADIOLOGIST\\n")))) << text.toStdString();
    for (const char *caption : {"Tel. No.", "TELNO", "Remarks", "VERIFIER", "Encoded by"})
        EXPECT_FALSE(text.contains(QLatin1String(caption))) << caption << "\n" << text.toStdString();
}

// A radiology result's paper asks right 16: without it the viewer offers no printing, and a press prints nothing.
TEST_P(Radiology, WithoutThePrintRightTheReportOffersNoPrinting)
{
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|10"));
    seed();
    openResults(QStringLiteral("260002"), GetParam().subTab);
    test::clickCell(grid(), 1, 1);
    printViewed = true;
    test::click(main, GetParam().view(main));
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_FALSE(viewed[0].printOffered);
    EXPECT_TRUE(printer.printouts().empty());
}

TEST_P(Radiology, ViewIsOfferedOnlyForAResultChosenSinceTheLastLoad)
{
    seed();
    openResults(QStringLiteral("260002"), GetParam().subTab);

    // A result whose record is missing offers nothing to print.
    db.connection().execute(QStringLiteral("DELETE FROM RADIOLOGY..%1 WHERE Requestnum = 'R099'")
                                .arg(mri() ? QStringLiteral("tbMRIResult")
                                           : QStringList{QStringLiteral("tbXRResult"), QStringLiteral("tbUlResult"),
                                                         QStringLiteral("tbCTResult")}[GetParam().subTab]));
    test::clickCell(grid(), 2, 1);
    EXPECT_EQ(value(0), QStringLiteral("R099"));
    EXPECT_EQ(box().Text(), QString());
    EXPECT_FALSE(view().isEnabled());

    // A reload takes View away until a result is chosen again.
    test::clickCell(grid(), 1, 1);
    ASSERT_TRUE(view().isEnabled());
    const QString refresh = GetParam().view(main).replace(QStringLiteral("(2)"), QStringLiteral("(0)"));
    test::click(main, refresh);
    EXPECT_FALSE(view().isEnabled());

    // So does another patient, whose list is empty: a click there offers nothing either.
    test::clickCell(grid(), 1, 1);
    ASSERT_TRUE(view().isEnabled());
    choosePatient(QStringLiteral("260003"));
    main.tabSSTab2->setTab(GetParam().subTab);
    EXPECT_FALSE(view().isEnabled());
    ASSERT_EQ(grid().Rows(), 2);
    GetParam().click(main); // the empty list's blank row
    EXPECT_FALSE(view().isEnabled());
    EXPECT_EQ(value(0), QString());
    EXPECT_TRUE(viewed.empty());
}

INSTANTIATE_TEST_SUITE_P(Departments, Radiology, ::testing::ValuesIn(radiologyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ResultPrinting, TheMRIPrintSpellsTheSexOut)
{
    results().readResult(hospitaldb::ReadResult::MRI, {QStringLiteral("R100"), QStringLiteral("260002"), QStringLiteral("MR001"), at(8, 9),
                                                       at(8, 13), QStringLiteral("D0001"), QStringLiteral("Normal study.")});
    openResults(QStringLiteral("260002"), 9);
    const std::pair<const char *, const char *> cases[] = {{"M", "Male"}, {"F", "Female"}, {"", "Female"}, {" M", "Female"}};
    for (const auto &[shown, sent] : cases) {
        SCOPED_TRACE(shown);
        main.txtSex->setText(QLatin1String(shown));
        test::clickCell(*main.MSHFlexMRI, 1, 1);
        test::click(main, QStringLiteral("cmdMRIResult(2)"));
        EXPECT_EQ(row(QStringLiteral("SELECT Sex FROM RADIOLOGY..tbMRIResultPrint WHERE UserID = '1001'")), QStringList{QLatin1String(sent)});
    }
    EXPECT_EQ(viewed.size(), 4u);
}

TEST_F(ResultPrinting, AFailedPrintLeavesTheEarlierPrintDataAndSaysWhy)
{
    hospitaldb::ChartBuilder(db.connection())
        .radiologyResult(hospitaldb::Radiology::Xray, {QStringLiteral("R100"), QStringLiteral("260002"), QStringLiteral("X001"), at(8, 9),
                                                       at(8, 13), QStringLiteral("D0001"), QStringLiteral("Clear.")});
    db.connection().execute(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioResult (UserID, AdmNum, PatientName) VALUES ('1001', '260002', 'earlier')"));
    // The print data can't be written: the work table has lost a column the print fills.
    db.connection().execute(QStringLiteral("ALTER TABLE RADIOLOGY.tbRadioResult RENAME COLUMN Remarks TO RemarksGone"));
    openResults(QStringLiteral("260002"), 0);
    test::clickCell(*main.mshflexXray, 1, 1);
    test::click(main, QStringLiteral("cmdResultX(2)"));

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().icon(), vbCritical);
    EXPECT_TRUE(viewed.empty());
    EXPECT_EQ(row(QStringLiteral("SELECT PatientName FROM RADIOLOGY..tbRadioResult WHERE UserID = '1001'")),
              QStringList{QStringLiteral("earlier")});
    EXPECT_FALSE(main.cmdResultX[2]->isEnabled());
}

// ---- Heart station ----

struct HeartCase {
    const char *name;
    const char *letter;
    const char *echo;
    const char *client;
    const char *firstReader;    // READERID of row 1
    const char *selectedReader; // READERID of the row viewed (row 2)
    std::vector<std::pair<const char *, const char *>> reports; // template and caption, in order
    std::vector<std::vector<const char *>> values;              // each report's values: R request, C company, A address
};

const HeartCase heartCases[] = {
    {"adultEcho", "A", "A", "", "", "", {{"Exam_2DEcho_Adult.rpt", "Echocardiographic Report"}}, {{"R"}}},
    {"pediatricEcho", "A", "B", "", "", "", {{"Exam_2DEcho_Pedia.rpt", "Echocardiographic Report"}}, {{"R"}}},
    {"echoOfNoClass", "A", "C", "", "", "", {}, {}},
    {"aorta", "B", "", "", "", "", {{"AbdominalAorta2.rpt", "Abdominal Aorta Examination"}}, {{"R"}}},
    {"carotid", "C", "", "", "", "", {{"Carotid.rpt", "Carotid Examination"}}, {{"R", nullptr, nullptr}}},
    {"arterialLower", "D", "", "", "", "",
     {{"ArterialLower.rpt", "Arterial Lower Evaluation"}, {"ArterialLower2.rpt", "Arterial Duplex Scan"}}, {{"C", "A", "R"}, {"R"}}},
    {"arterialUpper", "E", "", "", "", "",
     {{"ArterialUpper.rpt", "Arterial Evaluation"}, {"ArterialUpper2.rpt", "Arterial Duplex Scan"}}, {{"R"}, {"R"}}},
    {"carotidWithHospital", "F", "", "", "", "", {{"Carotid.rpt", "Carotid Examination"}}, {{"C", "A", "R"}}},
    {"renalElsewhere", "G", "", "BVN", "D11", "D11", {{"RenalArtery.rpt", "Renal Artery Duplex Scan"}}, {{"C", "A", "R"}}},
    // At "TJQW" the reader of the result viewed chooses, not the first row's.
    {"renalReadByD11", "G", "", "TJQW", "X", "D11", {{"RenalArtery.rpt", "Renal Artery Duplex Scan"}}, {{"R", nullptr, nullptr}}},
    {"renalReadByOther", "G", "", "TJQW", "D11", "X", {{"RenalArtery1.rpt", "Renal Artery Duplex Scan"}}, {{"R"}}},
    {"transcranial", "H", "", "", "", "", {{"Transcranial.rpt", "Transcranial Ultrasonography"}}, {{"R"}}},
    {"ecg", "I", "", "", "", "", {{"ResultECG.rpt", "ECG Examination"}}, {{"R"}}},
    {"hemodynamic", "J", "", "", "", "", {{"Exam_Hemodynamic.rpt", "Hemodynamic Cardiovascular Laboratory"}}, {{"R", "P", "D", "K"}}},
    {"venousUpper", "K", "", "", "", "", {{"VenousUpper.rpt", "Venous Upper Examination"}}, {{"R"}}},
    {"venousLower", "L", "", "", "", "", {{"VenousLower.rpt", "VenousLower"}}, {{"C", "A", "R"}}},
    {"transcranialM", "M", "", "", "", "", {{"Transcranial.rpt", "Transcranial Ultrasonography"}}, {{"R"}}},
    {"stress", "N", "", "", "", "",
     {{"dobustresstest.rpt", "Treadmill Examination"}, {"dobustresstest2.rpt", "Treadmill Examination"}}, {{"C", "A", "R"}, {"C", "A", "R"}}},
    {"treadmill", "T", "", "", "", "", {{"ExamTreadmill.rpt", "Treadmill Examination"}}, {{"C", "A", "R"}}},
    {"lowerCase", "d", "", "", "", "", {}, {}},
    {"unknown", "X", "", "", "", "", {}, {}},
};

class HeartStation : public ResultPrinting {
protected:
    // Two results of 260002; the one viewed is row 2 (HS200, the older).
    void seed(const char *letter, const char *echo, const char *firstReader, const char *selectedReader)
    {
        results().heartStationResult({QStringLiteral("HS300"), QStringLiteral("260002"), QStringLiteral("H001"), at(9, 9), at(9, 13),
                                      QStringLiteral("ECG"), QStringLiteral("D0001"), QStringLiteral("D0002"), QLatin1String(firstReader),
                                      QStringLiteral("I"), QString(), QStringLiteral("Normal.")});
        results().heartStationResult({QStringLiteral("HS200"), QStringLiteral("260002"), QStringLiteral("H002"), at(8, 9), at(8, 13),
                                      QStringLiteral("FORM"), QStringLiteral("D0001"), QStringLiteral("D0002"), QLatin1String(selectedReader),
                                      QLatin1String(letter), QLatin1String(echo), QStringLiteral("Normal study.")});
    }

    // An ECG (HS300) and a pulmonary function test (HS200, read as pulmonary: reader "R") of 260002,
    // each with its reading; the ECG reading has an interpretation of its own.
    void readResults()
    {
        results().heartStationResult({QStringLiteral("HS300"), QStringLiteral("260002"), QStringLiteral("H001"), at(9, 9), at(9, 13),
                                      QStringLiteral("ECG"), QStringLiteral("D0001"), QStringLiteral("D0002"), QStringLiteral("E"),
                                      QStringLiteral("I"), QString(), QStringLiteral("Normal sinus rhythm. Normal ECG.")});
        results().heartStationResult({QStringLiteral("HS200"), QStringLiteral("260002"), QStringLiteral("H002"), at(8, 9), at(8, 13),
                                      QStringLiteral("PULMO"), QStringLiteral("D0001"), QStringLiteral("D0002"), QStringLiteral(" R "),
                                      QStringLiteral("I"), QStringLiteral("B"), QStringLiteral("Mild restrictive pattern.")});
        db.connection().execute(QStringLiteral("INSERT INTO STATION..tbHSECGReading (RequestNum, rhythm, atrial, ventric, pwave, pr_inter, "
                                               "qrs, st_seg, twave, qt_inter, interpret, ExamTime, ResidentID, BP, WT) VALUES ('HS300', "
                                               "'Sinus', '78', '78', 'Normal', '0.16', '0.08', 'Isoelectric', 'Upright', '0.38', "
                                               "'Patient''s ECG is normal', '08:30 AM', NULL, '120/80', '62 kg')"));
        db.connection().execute(QStringLiteral("INSERT INTO STATION..tbHSPulmoReading (RequestNum, Transtime, Height, result) "
                                               "VALUES ('HS200', '09:15 AM', '162 cm', 'Mild restriction')"));
    }

    // A fresh list holding the case's two results, the one to view (row 2) chosen.
    void chooseCase(const HeartCase &c)
    {
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbHSResult"));
        seed(c.letter, c.echo, c.firstReader, c.selectedReader);
        HospitalInfo.Clientname = QLatin1String(c.client);
        viewed.clear();
        test::click(main, QStringLiteral("cmdExitResultE(2)")); // Refresh
        test::clickCell(*main.mshflexHeart, 2, 1);
    }

    QStringList expectedValues(const std::vector<const char *> &codes)
    {
        QStringList values;
        for (const char *code : codes) {
            if (!code) {
                values << QString();
                continue;
            }
            switch (*code) {
            case 'R': values << QStringLiteral("HS200"); break;
            case 'C': values << HospitalInfo.Company; break;
            case 'A': values << HospitalInfo.Address1; break;
            case 'P': values << main.txtPatient->Text(); break;
            case 'D': values << QStringLiteral("Villanueva, Ramon Cruz"); break;
            case 'K': values << QStringLiteral("Lacson, Teresita Ramos"); break;
            }
        }
        return values;
    }
};

TEST_F(HeartStation, ViewPrintsTheResultByItsLetter)
{
    openResults(QStringLiteral("260002"), 4);
    for (const HeartCase &c : heartCases) {
        SCOPED_TRACE(c.name);
        chooseCase(c);
        EXPECT_EQ(main.lblHEart[6]->Caption(), QStringLiteral("HS200"));
        EXPECT_EQ(main.lblHEart[10]->Caption(), QStringLiteral("Villanueva, Ramon Cruz"));
        ASSERT_TRUE(main.cmdExitResultE[1]->isEnabled());
        test::click(main, QStringLiteral("cmdExitResultE(1)"));
        EXPECT_FALSE(main.cmdExitResultE[1]->isEnabled());
        EXPECT_TRUE(messages.shown().empty());

        ASSERT_EQ(viewed.size(), c.reports.size());
        for (size_t i = 0; i < viewed.size(); ++i) {
            EXPECT_EQ(viewed[i].file, QLatin1String(c.reports[i].first));
            EXPECT_EQ(viewed[i].caption, QLatin1String(c.reports[i].second));
            EXPECT_EQ(viewed[i].values, expectedValues(c.values[i]));
        }
    }
}

// Every heart-station paper is a result's: without right 16 none offers printing.
TEST_F(HeartStation, WithoutThePrintRightNoPaperOffersPrinting)
{
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|10"));
    openResults(QStringLiteral("260002"), 4);
    printViewed = true;
    for (const HeartCase &c : heartCases) {
        SCOPED_TRACE(c.name);
        chooseCase(c);
        test::click(main, QStringLiteral("cmdExitResultE(1)"));
        ASSERT_EQ(viewed.size(), c.reports.size());
        for (const Viewed &v : viewed)
            EXPECT_FALSE(v.printOffered) << v.file.toStdString();
    }
    EXPECT_TRUE(printer.printouts().empty());
}

TEST_F(HeartStation, APackagePrintsItsExaminationsOneAfterAnother)
{
    const std::pair<const char *, const char *> members[] = {{"HS201", "B"}, {"HS202", "D"}, {"HS203", "T"}};
    for (const auto &[member, letter] : members)
        results().heartStationResult({QLatin1String(member), QStringLiteral("260002"), QStringLiteral("H002"), at(8, 10), at(8, 14),
                                      QString(), QString(), QString(), QString(), QLatin1String(letter), QString(), QString()});
    results().heartStationResult({QStringLiteral("HS200"), QStringLiteral("260002"), QStringLiteral("H002"), at(8, 9), at(8, 13), QString(),
                                  QString(), QString(), QString(), QString(), QString(), QString()});
    db.connection().execute(QStringLiteral("UPDATE STATION..tbHSResult SET PackageNum = 'HS200' WHERE RequestNum <> 'HS200'"));
    openResults(QStringLiteral("260002"), 4);
    const int packageRow = main.mshflexHeart->TextMatrix(4, 1) == u"HS200" ? 4 : 1;
    ASSERT_EQ(main.mshflexHeart->TextMatrix(packageRow, 1), QStringLiteral("HS200"));

    test::clickCell(*main.mshflexHeart, packageRow, 1);
    test::click(main, QStringLiteral("cmdExitResultE(1)"));
    ASSERT_EQ(viewed.size(), 4u);
    const QStringList files{viewed[0].file, viewed[1].file, viewed[2].file, viewed[3].file};
    EXPECT_EQ(files, (QStringList{QStringLiteral("AbdominalAorta2.rpt"), QStringLiteral("ArterialLower.rpt"), QStringLiteral("ArterialLower2.rpt"),
                                  QStringLiteral("ExamTreadmill.rpt")}));
    EXPECT_EQ(viewed[1].values, (QStringList{QStringLiteral("HS202"), QString(), QString()}));
    EXPECT_EQ(viewed[3].values, (QStringList{QStringLiteral("HS203"), HospitalInfo.Company, HospitalInfo.Address1}));

    // A failure stops the package where it is and says why.
    viewed.clear();
    db.connection().execute(QStringLiteral("ALTER TABLE STATION.tbHSResult RENAME TO tbHSResultGone"));
    test::clickCell(*main.mshflexHeart, packageRow, 1);
    test::click(main, QStringLiteral("cmdExitResultE(1)"));
    EXPECT_TRUE(viewed.empty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification"));
    EXPECT_EQ(messages.last().icon(), vbCritical);
    EXPECT_FALSE(main.cmdExitResultE[1]->isEnabled());
}

// A dobutamine stress echo is titled as itself wherever it prints: viewed alone on its own two papers,
// and inside a package on the treadmill's paper, which keeps the treadmill's title for a treadmill test.
TEST_F(HeartStation, AStressEchoPrintsUnderItsOwnTitleWherever)
{
    const std::pair<const char *, const char *> members[] = {{"HS201", "N"}, {"HS202", "T"}};
    for (const auto &[member, letter] : members)
        results().heartStationResult({QLatin1String(member), QStringLiteral("260002"), QStringLiteral("H002"), at(8, 10), at(8, 14),
                                      QString(), QStringLiteral("D0001"), QStringLiteral("D0002"), QString(), QLatin1String(letter), QString(),
                                      QStringLiteral("Reading of %1.").arg(QLatin1String(member))});
    results().heartStationResult({QStringLiteral("HS200"), QStringLiteral("260002"), QStringLiteral("H002"), at(8, 9), at(8, 13), QString(),
                                  QString(), QString(), QString(), QString(), QString(), QString()});
    db.connection().execute(QStringLiteral("UPDATE STATION..tbHSResult SET PackageNum = 'HS200' WHERE RequestNum <> 'HS200'"));
    openResults(QStringLiteral("260002"), 4);
    printViewed = true;
    const auto rowOf = [&](const char *request) {
        for (int r = 1; r < main.mshflexHeart->Rows(); ++r)
            if (main.mshflexHeart->TextMatrix(r, 1) == QLatin1String(request))
                return r;
        return -1;
    };
    for (const char *request : {"HS200", "HS201"}) {
        test::clickCell(*main.mshflexHeart, rowOf(request), 1);
        test::click(main, QStringLiteral("cmdExitResultE(1)"));
    }
    ASSERT_EQ(viewed.size(), 4u);
    struct Paper {
        const char *file;
        const char *reading;
        const char *title;
    };
    const Paper papers[] = {{"ExamTreadmill.rpt", "Reading of HS201.", "Dobutamine Stress Echocardiography"},
                            {"ExamTreadmill.rpt", "Reading of HS202.", "Treadmill Examination"},
                            {"dobustresstest.rpt", "Reading of HS201.", "Dobutamine Stress Echocardiography"},
                            {"dobustresstest2.rpt", "HS201", "Dobutamine Stress Echocardiography"}};
    for (size_t i = 0; i < viewed.size(); ++i) {
        SCOPED_TRACE(i);
        const QString &text = viewed[i].text;
        EXPECT_EQ(viewed[i].file, QLatin1String(papers[i].file));
        EXPECT_EQ(viewed[i].caption, QStringLiteral("Treadmill Examination")); // the viewer's own caption
        EXPECT_TRUE(text.contains(QLatin1String(papers[i].reading))) << text.toStdString();
        const QString other = QLatin1String(papers[i].title) == u"Treadmill Examination" ? QStringLiteral("Dobutamine Stress Echocardiography")
                                                                                        : QStringLiteral("Treadmill Examination");
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n\\s*%1\\n").arg(QLatin1String(papers[i].title))))) << text.toStdString();
        EXPECT_FALSE(text.contains(other)) << text.toStdString();
    }
}

TEST_F(HeartStation, ViewWaitsForAResultChosenSinceTheLastLoad)
{
    seed("B", "", "", "");
    openResults(QStringLiteral("260002"), 4);
    test::clickCell(*main.mshflexHeart, 1, 1);
    ASSERT_TRUE(main.cmdExitResultE[1]->isEnabled());
    choosePatient(QStringLiteral("260003"));
    main.tabSSTab2->setTab(4);
    EXPECT_FALSE(main.cmdExitResultE[1]->isEnabled());
}

TEST_F(HeartStation, ADoubleClickHandsTheECGOrPulmonaryReportRowOver)
{
    readResults();
    results().heartStationResult({QStringLiteral("HS100"), QStringLiteral("260002"), QStringLiteral("H002"), at(7, 9), at(7, 13),
                                  QStringLiteral("ECHO"), QStringLiteral("D0001"), QStringLiteral("D0002"), QStringLiteral("D11"),
                                  QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("Normal.")});
    openResults(QStringLiteral("260002"), 4);
    hostileHeader();
    main.txtSex->setText(QStringLiteral("F"));

    test::doubleClickCell(*main.mshflexHeart, 1, 1);
    test::doubleClickCell(*main.mshflexHeart, 1, 1); // again: the row takes the place of the first
    test::doubleClickCell(*main.mshflexHeart, 2, 1);
    test::doubleClickCell(*main.mshflexHeart, 3, 1); // read by D11: no report row
    EXPECT_TRUE(messages.shown().empty());

    EXPECT_EQ(row(QStringLiteral("SELECT count(*) FROM STATION..tbHSECGReport")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(row(QStringLiteral("SELECT rhythm, atrial, ventric, pwave, pr_inter, qrs, st_seg, twave, qt_inter, interpret, PatientName, "
                                 "IDNum, Age, ResultDate, ExamTime, RoomID, AttendingDoctor, Cardiologist, ResidentID, BP, WT "
                                 "FROM STATION..tbHSECGReport")),
              (QStringList{QStringLiteral("Sinus "), QStringLiteral("78 "), QStringLiteral("78 "), QStringLiteral("Normal "),
                           QStringLiteral("0.16 "), QStringLiteral("0.08 "), QStringLiteral("Isoelectric "), QStringLiteral("Upright "),
                           QStringLiteral("0.38 "), QStringLiteral("Patient's ECG is normal "), QStringLiteral("O'Brien, Ma. Luz"),
                           QStringLiteral("260002"), QStringLiteral("34"), QStringLiteral("1/9/2026 1:00:00 PM"), QStringLiteral("08:30 AM "),
                           QStringLiteral("301"), QStringLiteral("Villanueva, Ramon Cruz"), QStringLiteral("Lacson, Teresita Ramos"),
                           QStringLiteral(" "), QStringLiteral("120/80 "), QStringLiteral("62 kg ")}));
    EXPECT_EQ(row(QStringLiteral("SELECT PatientName, Age, Classification, RoomID, Sex, AttendingDoctor, Transtime, Height, ResultDate, "
                                 "result, Cardiologist, IDNum FROM STATION..tbHSPulmoReport")),
              (QStringList{QStringLiteral("O'Brien, Ma. Luz"), QStringLiteral("34"), QStringLiteral("B"), QStringLiteral("301"),
                           QStringLiteral("F"), QStringLiteral("Villanueva, Ramon Cruz"), QStringLiteral("09:15 AM "), QStringLiteral("162 cm "),
                           QStringLiteral("1/8/2026 1:00:00 PM"), QStringLiteral("Mild restriction "), QStringLiteral("Lacson, Teresita Ramos"),
                           QStringLiteral("260002")}));
    EXPECT_TRUE(viewed.empty());
}

// The heart station's reading form prints an ECG with its readings and the time they were read, and a
// pulmonary function test with its own, each with the result's interpretation once. A dobutamine stress
// echocardiography prints its reading once under its own title, then the ECG monitored during the test.
TEST_F(HeartStation, TheReadingFormPrintsAnECGOrAPulmonaryFunctionTestWithItsOwnReading)
{
    readResults();
    results().heartStationResult({QStringLiteral("HS400"), QStringLiteral("260002"), QStringLiteral("H002"), at(9, 10), at(9, 14),
                                  QStringLiteral("STRESS"), QStringLiteral("D0001"), QStringLiteral("D0002"), QString(), QStringLiteral("N"),
                                  QString(), QStringLiteral("No inducible ischemia at peak dobutamine dose.")});
    struct Case {
        const char *request;
        QStringList shown, notShown;
        QString interpretation;
        size_t papers = 1;
    };
    const Case cases[] = {
        {"HS300",
         {QStringLiteral("ECG Examination"), QStringLiteral("Time of reading: 08:30 AM"), QStringLiteral("Rhythm: Sinus"),
          QStringLiteral("QT interval: 0.38"), QStringLiteral("Blood pressure: 120/80")},
         {QStringLiteral("Pulmonary Function Test"), QStringLiteral("Time of test"), QStringLiteral("Height:"),
          QStringLiteral("Patient's ECG is normal")},
         QStringLiteral("Normal sinus rhythm. Normal ECG.")},
        {"HS200",
         {QStringLiteral("Pulmonary Function Test"), QStringLiteral("Time of test: 09:15 AM"), QStringLiteral("Height: 162 cm"),
          QStringLiteral("Result: Mild restriction")},
         {QStringLiteral("Rhythm:"), QStringLiteral("Blood pressure:"), QStringLiteral("ECG Examination"), QStringLiteral("Time of reading")},
         QStringLiteral("Mild restrictive pattern.")},
        {"HS400",
         {QStringLiteral("Dobutamine Stress Echocardiography"), QStringLiteral("ECG Monitoring"),
          QStringLiteral("No ECG reading was recorded during the test.")},
         {QStringLiteral("Treadmill Examination")},
         QStringLiteral("No inducible ischemia at peak dobutamine dose."),
         2},
    };
    openResults(QStringLiteral("260002"), 4);
    printViewed = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request);
        viewed.clear();
        int row = 1;
        while (main.mshflexHeart->TextMatrix(row, 1) != QLatin1String(c.request))
            ++row;
        test::clickCell(*main.mshflexHeart, row, 1);
        test::click(main, QStringLiteral("cmdExitResultE(1)"));
        ASSERT_EQ(viewed.size(), c.papers);
        QString text;
        for (const Viewed &v : viewed)
            text += v.text.simplified() + u' ';
        for (const QString &shown : c.shown)
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
        for (const QString &absent : c.notShown)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << "\n" << text.toStdString();
        EXPECT_EQ(text.count(c.interpretation), 1) << text.toStdString();
    }
}

// ---- Rehabilitation, nuclear, pulmonary, neurology ----

TEST_F(ResultPrinting, TheOtherDepartmentsShowTheResultClicked)
{
    results().readResult(hospitaldb::ReadResult::Nuclear, {QStringLiteral("NU100"), QStringLiteral("260002"), QStringLiteral("N001"), at(8, 9),
                                                           at(8, 13), QStringLiteral("D0001"), Rtf});
    results().readResult(hospitaldb::ReadResult::Pulmonary, {QStringLiteral("PA100"), QStringLiteral("260002"), QStringLiteral("R002"),
                                                             at(8, 9), at(8, 13), QString(), Rtf});
    results().rehabilitationResult({QStringLiteral("RF100"), QStringLiteral("PT100"), QStringLiteral("260002"), QStringLiteral("P001"),
                                    at(8, 13), QStringLiteral("Walked 20 m."), QStringLiteral("Weak legs."), QStringLiteral("Continue.")});
    openResults(QStringLiteral("260002"), 6);
    test::clickCell(*main.mshflexNuclear, 1, 1);
    QStringList nuclear;
    for (int i = 5; i <= 9; ++i)
        nuclear << main.lblNuclearInfo[static_cast<size_t>(i)]->Caption();
    EXPECT_EQ(nuclear, (QStringList{QStringLiteral("NU100"), QStringLiteral("1/8/2026 9:00:00 AM"), QStringLiteral("1/8/2026 1:00:00 PM"),
                                    QStringLiteral("THYROID SCAN"), QStringLiteral("Villanueva , Ramon Cruz")}));
    EXPECT_EQ(main.txtNucInterp->Text(), QStringLiteral("FINDINGS:\nThere's no effusion."));

    main.tabSSTab2->setTab(7);
    test::clickCell(*main.mshflexPulmo, 1, 1);
    EXPECT_EQ(main.lblPulmoInfo[9]->Caption(), QStringLiteral(" ,  ")); // no doctor
    EXPECT_EQ(main.txtPulmoInterpretation->Text(), QStringLiteral("FINDINGS:\nThere's no effusion."));

    main.tabSSTab2->setTab(5);
    test::clickCell(*main.mshflexPT, 1, 1);
    EXPECT_EQ((QStringList{main.txtPT[0]->Text(), main.txtPT[1]->Text(), main.txtPT[2]->Text()}),
              (QStringList{QStringLiteral("Walked 20 m."), QStringLiteral("Weak legs."), QStringLiteral("Continue.")}));
}

TEST_F(ResultPrinting, NeurologyViewPrintsTheStudyBySection)
{
    db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNeuroStudy (FileNumber, HospNum, StudyDate, NeurologistID, Findings, "
                                           "Impression) SELECT 'F1', HospNum, NULL, 'D0001', 'Alpha rhythm, patient''s eyes closed.', "
                                           "'Normal EEG.' FROM PATIENT_DATA..tbPatient WHERE IDNum = '260002'"));
    db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNeuroNCVData (FileNumber, Line, Nerve, Site, Latency, Amplitude, Velocity) "
                                           "VALUES ('F1', 1, 'Median (motor), right', 'Wrist', '5.8', '4.1', '44')"));
    db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNeuroEMGData (FileNumber, Line, Muscle, Insertional, Fibrillation, "
                                           "Fasciculation, MUAP, Recruitment) VALUES ('F1', 1, 'Biceps brachii, right', 'Normal', 'None', "
                                           "'None', 'Normal', 'Full')"));
    struct Case {
        const char *section;
        const char *file;
    };
    // The section is one character; a blank after it is no other section.
    const Case cases[] = {{"A", "EEGReport.Rpt"}, {"A ", "EEGReport.Rpt"}, {"a", "EMG-NCVReport.Rpt"}, {"", "EMG-NCVReport.Rpt"}};
    for (int n = 0; n < 4; ++n)
        results().neurologyResult({QStringLiteral("NE10%1").arg(n), QStringLiteral("260002"), QStringLiteral("NE001"), QStringLiteral("EEG"),
                                   at(8, 9 + n), QString(), QLatin1String(cases[n].section), QStringLiteral(" F1 ")});
    openResults(QStringLiteral("260002"), 8);
    printViewed = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.section);
        int r = 1;
        while (main.mshflexNeuro->TextMatrix(r, 6) != QLatin1String(c.section))
            ++r;
        viewed.clear();
        test::clickCell(*main.mshflexNeuro, r, 1);
        ASSERT_TRUE(main.cmdNeuro[1]->isEnabled());
        test::click(main, QStringLiteral("cmdNeuro(1)"));
        ASSERT_EQ(viewed.size(), 1u);
        EXPECT_EQ(viewed[0].file, QLatin1String(c.file));
        EXPECT_EQ(viewed[0].caption, QStringLiteral("Neurology Results Viewing"));
        EXPECT_EQ(viewed[0].values, QStringList{QStringLiteral("F1")});
        EXPECT_TRUE(viewed[0].text.contains(QStringLiteral("Alpha rhythm, patient's eyes closed."))) << viewed[0].text.toStdString();
        const bool measured = viewed[0].text.contains(QStringLiteral("Median (motor), right"));
        EXPECT_EQ(measured, QLatin1String(c.file) == u"EMG-NCVReport.Rpt");
        EXPECT_EQ(viewed[0].text.contains(QStringLiteral("Biceps brachii, right")), measured);
        EXPECT_TRUE(main.cmdNeuro[1]->isEnabled());
    }
    // A reload asks for a study to be chosen again.
    test::click(main, QStringLiteral("cmdNeuro(0)"));
    EXPECT_FALSE(main.cmdNeuro[1]->isEnabled());
}

// ---- Every heart-station template prints its result ----

TEST_F(ResultPrinting, EveryHeartStationTemplatePrintsItsResult)
{
    results().heartStationResult({QStringLiteral("HS200"), QStringLiteral("260002"), QStringLiteral("H002"), at(8, 9), at(8, 13),
                                  QStringLiteral("FORM"), QStringLiteral("D0001"), QStringLiteral("D0002"), QStringLiteral("E"),
                                  QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("The patient's heart is normal.")});
    // The templates that are given the request number alone, and those given it after or before the
    // hospital's name and address as well.
    const char *alone[] = {"Exam_2DEcho_Adult.rpt", "Exam_2DEcho_Pedia.rpt", "AbdominalAorta2.rpt", "ArterialLower2.rpt",
                           "ArterialUpper.rpt",     "ArterialUpper2.rpt",    "RenalArtery1.rpt",    "Transcranial.rpt",
                           "ResultECG.rpt",         "Exam_Hemodynamic.rpt",  "VenousUpper.rpt"};
    const char *withHospital[] = {"Carotid.rpt", "ArterialLower.rpt", "RenalArtery.rpt", "VenousLower.rpt", "dobustresstest.rpt",
                                  "dobustresstest2.rpt", "ExamTreadmill.rpt"};
    const QString request = QStringLiteral("HS200");
    std::vector<std::pair<QString, QVariantList>> prints;
    for (const char *file : alone)
        prints.push_back({QLatin1String(file), {request}});
    for (const char *file : withHospital)
        for (const QVariantList &values : {QVariantList{request}, QVariantList{HospitalInfo.Company, HospitalInfo.Address1, request},
                                           QVariantList{request, HospitalInfo.Company, HospitalInfo.Address1}})
            prints.push_back({QLatin1String(file), values});
    for (const auto &[file, values] : prints) {
        SCOPED_TRACE(file.toStdString() + " given " + std::to_string(values.size()) + " values");
        Open_Report(programFolder() + QStringLiteral("\\Reports\\") + file, values);
        Show_Report(false, QStringLiteral("Heart Station"), true);
        const QString text = printer.lastText();
        // The stress test's second paper gives the ECG monitored during it, not the reading again.
        const QString reading = file == u"dobustresstest2.rpt" ? QStringLiteral("No ECG reading was recorded during the test.")
                                                               : QStringLiteral("The patient's heart is normal.");
        EXPECT_TRUE(text.contains(reading)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("HS200")));
    }
}

} // namespace
} // namespace caretide
