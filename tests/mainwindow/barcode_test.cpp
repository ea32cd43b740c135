// The bar-code scan: the header emptied, the half second after the last key, a number of the station
// opening its chart marked as scanned, and every other number refused.
#include "MainWindowFixture.h"

#include "mainwindow/frmBarcode.h"
#include "support/HostileText.h"

namespace caretide {
namespace {

using forms::Form;

class BarcodeScan : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openChart(QStringLiteral("260001"));
        main.tabSSTab1->setTab(2);
        messages.clear();
    }

    frmBarcode &scan = frmBarcode::instance();

    // Types the number key by key, the given milliseconds apart.
    void scanIn(Form &f, const QString &number, int gapMs)
    {
        for (QChar c : number) {
            test::typeInto(f, QStringLiteral("txtIdNum"), QString(c));
            clock.advance(gapMs);
        }
    }
};

TEST_F(BarcodeScan, OpeningEmptiesTheHeaderAndShowsTheFirstTab)
{
    drivers.once(scan.name(), [&](Form &f) {
        EXPECT_EQ(main.tabSSTab1->Tab(), 0);
        for (controls::TextBox *box : {main.txtId, main.txtPno, main.txtPatient, main.txtDoctor2, main.txtDateAdmitted, main.txtRoom,
                                       main.txtDob, main.txtStatus, main.txtAdiet, main.txtAge, main.txtWt, main.txtHt, main.txtSex,
                                       main.txtBloodType})
            EXPECT_EQ(box->Text(), QString()) << box->objectName().toStdString();
        EXPECT_EQ(main.txtDiagnosis->Text(), QString());
        EXPECT_EQ(main.lblPhilhealth[1]->Caption(), QString());
        EXPECT_FALSE(scan.Timer1->Enabled());
        EXPECT_EQ(scan.txtIdNum->echoMode(), QLineEdit::Password);
        test::pressKey(f, QStringLiteral("txtIdNum"), Qt::Key_Escape);
    });
    scan.ShowModal();
    EXPECT_FALSE(scan.isLoaded());
    EXPECT_EQ(main.txtId->Text(), QString());
    EXPECT_FALSE(main.Timer1->Enabled());
    EXPECT_EQ(strScanMark, QString());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(BarcodeScan, TheWholeNumberIsCheckedOnceHalfASecondAfterItsLastKey)
{
    drivers.once(scan.name(), [&](Form &f) {
        // Keys 400 ms apart: no check of a part of the number.
        scanIn(f, QStringLiteral("260004"), 400);
        EXPECT_TRUE(scan.isLoaded());
        EXPECT_TRUE(messages.shown().empty());
        clock.advance(99);
        EXPECT_TRUE(scan.isLoaded());
        clock.advance(1);
    });
    scan.ShowModal();
    EXPECT_FALSE(scan.isLoaded());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(main.txtId->Text(), QStringLiteral("260004"));
    EXPECT_EQ(strScannedAdmission, QStringLiteral("260004"));
    EXPECT_EQ(strScanMark, QStringLiteral("SCANNED"));
    EXPECT_EQ(main.tabSSTab1->Tab(), 3);
    EXPECT_TRUE(main.Timer1->Enabled()); // the patient step comes next
}

// The mark goes with the chart the scan chose: a reading saved on any chart opened another way, the same
// patient's later included, is unmarked.
TEST_F(BarcodeScan, OnlyTheChartTheScanChoseSavesItsReadingsAsScanned)
{
    const auto scanAndOpen = [&](const QString &number, const QString &chosenInTheList) {
        drivers.once(scan.name(), [&, number](Form &f) {
            scanIn(f, number, 0);
            clock.advance(500);
        });
        scan.ShowModal();
        listChooses(chosenInTheList);
        clock.advance(1); // the patient step opens the chart
    };
    const auto savedMark = [&] {
        const QString idNum = main.txtId->Text();
        db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseVitalSigns WHERE IDNum = ?"), {idNum});
        main.cmbProfile->setListIndex(0);
        const std::pair<controls::TextBox *, const char *> reading[] = {
            {main.txtBloodPressure[0], "120"}, {main.txtBloodPressure[1], "80"}, {main.txtTemperature, "37.5"},
            {main.txtRespiratoryrate, "18"},   {main.txtPulserate, "76"},        {main.txtO2Sat, "98"}};
        for (const auto &[box, value] : reading)
            box->setText(QLatin1String(value));
        main.cmdSaveVitalSign_Click();
        const db::Recordset rs =
            db.connection().execute(QStringLiteral("SELECT ScanMark FROM STATION..tbNurseVitalSigns WHERE IDNum = ?"), {idNum});
        return rs.eof() ? QStringLiteral("<not saved>") : rs.value(0).toString();
    };

    scanAndOpen(QStringLiteral("260004"), QStringLiteral("260004"));
    EXPECT_EQ(savedMark(), QStringLiteral("SCANNED"));
    chooseAnotherPatient(QStringLiteral("260004")); // the same patient, chosen from the list
    EXPECT_EQ(savedMark(), QString());
    scanAndOpen(QStringLiteral("260004"), QStringLiteral("260002")); // scanned, then another chosen
    EXPECT_EQ(main.txtId->Text(), QStringLiteral("260002"));
    EXPECT_EQ(savedMark(), QString());
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'|').toStdString();
}

struct RefusedCase {
    const char *name;
    QString number;
};
void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class RefusedScan : public BarcodeScan, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedScan, SaysSoAndWaitsForTheNextScan)
{
    const RefusedCase &c = GetParam();
    strScanMark = QStringLiteral("SCANNED"); // an earlier scan of this run
    drivers.once(scan.name(), [&](Form &f) {
        scan.txtIdNum->setText(c.number);
        test::pressKey(f, QStringLiteral("txtIdNum"), Qt::Key_End);
        clock.advance(500);
        EXPECT_TRUE(scan.isLoaded());
        EXPECT_EQ(scan.txtIdNum->Text(), QString());
        EXPECT_EQ(test::focusedControl(), scan.txtIdNum);
        EXPECT_FALSE(scan.Timer1->Enabled());
        clock.advance(5000);
        EXPECT_EQ(messages.shown().size(), 1u); // no further check until a key
        test::pressKey(f, QStringLiteral("txtIdNum"), Qt::Key_Escape);
    });
    scan.ShowModal();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Invalid Admission Number for this Station"));
    EXPECT_EQ(messages.last().icon(), vbCritical);
    EXPECT_EQ(messages.last().title, QStringLiteral("Information"));
    EXPECT_EQ(strScannedAdmission, c.number);
    EXPECT_EQ(main.txtId->Text(), QString());
    EXPECT_EQ(strScanMark, QStringLiteral("SCANNED"));
}

std::vector<RefusedCase> refusedCases()
{
    std::vector<RefusedCase> cases = {{"anotherStation", QStringLiteral("260001")},
                                      {"discharged", QStringLiteral("250091")},
                                      {"unknown", QStringLiteral("999999")},
                                      {"partOfANumber", QStringLiteral("2600")}};
    for (const auto &hostile : test::hostileTexts())
        cases.push_back({hostile.name, hostile.text});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedScan, ::testing::ValuesIn(refusedCases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace caretide
