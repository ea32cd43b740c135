// The laboratory request form's reprint: the list of charged examinations, the lines and values rebuilt
// from one charge slip, and the printing window's OK and REPRINT.
#include "mainwindow/MainWindowFixture.h"

#include "platform/compat/Convert.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "requests/flow/frmPrintRequestForm.h"
#include "requests/flow/frmReprintLabForm.h"
#include "requests/flow/sendorders_data.h"
#include "start/ReportOutput.h"
#include "start/SharedLookups.h"
#include "start/frmReportViewer.h"
#include "support/ReportTesting.h"

namespace caretide {
namespace {

using forms::Form;
using test::MainWindowTest;

class LabFormReprint : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openChart(QStringLiteral("260004"));
        messages.clear();
    }

    // Examinations charged together on one slip, requested by nurse 1002: code, STAT, section.
    void chargedSlip(const QString &slip, const std::vector<std::tuple<const char *, const char *, const char *>> &exams,
                     const char *station = "MED2")
    {
        int minute = 0;
        for (const auto &[code, stat, section] : exams) {
            hospitaldb::RequestRow r;
            r.idNum = QStringLiteral("260004");
            r.hospNum = QStringLiteral("1000004");
            r.department = QStringLiteral("LB");
            r.itemId = QLatin1String(code);
            r.description = QStringLiteral("EXAM ") + r.itemId;
            r.section = QLatin1String(section);
            r.requested = QDateTime(QDate(2026, 1, 9), QTime(7, minute++));
            r.user = QStringLiteral("1002");
            r.station = QLatin1String(station);
            r.status = QStringLiteral("X");
            const QString number = chart().request(r);
            db.connection().execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET Stat = ?, Specimen = 'BLD', "
                                                   "TransplantID = '1', DialysisID = '2', ReferenceNum = ? WHERE RequestNum = ?"),
                                    {QLatin1String(stat), slip, number});
            chart().dailyBill({slip, QStringLiteral("260004"), QStringLiteral("LB"), r.itemId, r.description, 1, 300,
                               QDateTime(QDate(2026, 1, 9), QTime(15, 30, 5)), QString(), QStringLiteral("1003")});
        }
    }

    // The next report viewer records what it shows and closes.
    void viewerRecords()
    {
        drivers.once(QStringLiteral("frmReportViewer"), [this](Form &f) {
            ++shown;
            caption = f.Caption();
            values.clear();
            for (int i = 0; i < objReport->main().parameterCount(); ++i)
                values << textOf(objReport->main().parameterValue(i));
            static_cast<frmReportViewer &>(f).CRViewer1->PrintReport();
            text = printer.lastText();
            f.Unload();
        });
    }

    QStringList formLines()
    {
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT ExamID, Priority, RequestedBy, UserID, EncodedBy, DoctorID, SectionID, "
                           "FORMAT(RequestDate, 'MM/dd/yyyy hh:mm:ss tt') FROM LABORATORY..tbLabRequestForm WHERE UserID = '1001' "
                           "ORDER BY RequestNum"));
        QStringList lines;
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << textOf(rs.at(r, c));
            lines << cells.join(u'|');
        }
        return lines;
    }

    int shown = 0;
    QString caption;
    QString text; // the form as printed from the viewer
    QStringList values;
    test::PdfPrinter printer;
};

TEST_F(LabFormReprint, TheListOffersTheStationsChargedExaminations)
{
    frmReprintLabForm &window = frmReprintLabForm::instance();
    window.Load();
    EXPECT_EQ(window.mshflexLabList->Rows(), 2);
    EXPECT_FALSE(window.mshflexLabList->isEnabled());
    EXPECT_FALSE(window.cmdOption[0]->isEnabled());
    window.Unload();

    chargedSlip(QStringLiteral("LB0001"), {{"L001", "N", "HEMA"}, {"L002", "Y", "CHEM"}});
    chargedSlip(QStringLiteral("LB0002"), {{"L003", "N", "CHEM"}}, "ICU"); // another station's
    window.Load();
    const controls::FlexGrid &grid = *window.mshflexLabList;
    EXPECT_TRUE(grid.isEnabled());
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 13);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("L001"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("LB0001")); // the charge slip
    EXPECT_EQ(grid.TextMatrix(2, 4), QStringLiteral("01/09/2026 03:30:05 PM")); // when it was charged
    EXPECT_EQ(grid.TextMatrix(2, 6), QStringLiteral("Y"));
    EXPECT_EQ(grid.TextMatrix(1, 12), QStringLiteral("1003")); // who charged it
    EXPECT_FALSE(window.cmdOption[0]->isEnabled());
    test::clickCell(*window.mshflexLabList, 2, 2);
    EXPECT_TRUE(window.cmdOption[0]->isEnabled());
}

TEST_F(LabFormReprint, TheSlipsLinesKeepTheirOwnPriorityAndTheFormItsValues)
{
    chargedSlip(QStringLiteral("LB0001"), {{"L001", "N", "HEMA"}, {"L002", "Y", "CHEM"}, {"L004", "N", "SERO"}});
    frmReprintLabForm &window = frmReprintLabForm::instance();
    window.Load();
    test::clickCell(*window.mshflexLabList, 3, 2);
    viewerRecords();
    test::click(window, QStringLiteral("cmdOption(0)"));

    ASSERT_EQ(shown, 1) << messages.prompts().join(u'|').toStdString();
    EXPECT_EQ(caption, QStringLiteral("REPRINT LABORATORY REQUEST FORM"));
    const QString doctor = objChartFinder->Admission().AttendingDoctor1().Code;
    const QString charged = QStringLiteral("01/09/2026 03:30:05 PM");
    EXPECT_EQ(formLines(), (QStringList{
                               QStringLiteral("L001|ROUTINE|1002|1001|1001|%1|HEMA|%2").arg(doctor, charged),
                               QStringLiteral("L002|STAT|1002|1001|1001|%1|CHEM|%2").arg(doctor, charged),
                               QStringLiteral("L004|ROUTINE|1002|1001|1001|%1|SERO|%2").arg(doctor, charged),
                           }));
    ASSERT_EQ(values.size(), 18);
    struct Case {
        int value; // counted from 1
        QString expected;
    };
    const Case cases[] = {
        {3, QStringLiteral("1000004")},       {4, QStringLiteral("260004")},    {10, QStringLiteral("LB0001")},
        {11, QString()},                      {12, QStringLiteral("STAT")},     {13, QStringLiteral("Transplant")},
        {14, QStringLiteral("Post-Dialysis")}, {15, main.txtDoctor2->Text()},   {16, QStringLiteral("In-Patient")},
        {17, QStringLiteral("1001")},         {18, QStringLiteral("SERO")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(values[c.value - 1], c.expected);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("REPRINT LABORATORY REQUEST FORM"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("ROUTINE")), 2) << text.toStdString();
}

TEST_F(LabFormReprint, ThePrintingWindowShowsTheFormAgainOnlyOnReprint)
{
    chargedSlip(QStringLiteral("LB0007"), {{"L001", "N", "HEMA"}});
    struct Case {
        const char *reference;
        const char *chargedFor; // the admission of the send that charged it
        const char *button;
        int shown;
    };
    const Case cases[] = {
        {" LB0007 ", "260004", "cmdOption(0)", 0}, // OK: nothing more
        {" LB0007 ", "260004", "cmdOption(1)", 1}, // REPRINT: the form in the viewer
        {"", "", "cmdOption(1)", 0},               // no send charged the laboratory yet: nothing to show
        {" LB0007 ", "260002", "cmdOption(1)", 0}, // the last charging was another admission's: not read here
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button + std::string(c.reference) + c.chargedFor);
        shown = 0;
        strLabReferenceNum = QLatin1String(c.reference);
        strLabChargedIDNum = QLatin1String(c.chargedFor);
        frmPrintRequestForm &window = frmPrintRequestForm::instance();
        window.Load();
        if (c.shown)
            viewerRecords();
        test::click(window, QLatin1String(c.button));
        EXPECT_FALSE(window.isLoaded());
        EXPECT_EQ(shown, c.shown);
    }
    EXPECT_EQ(caption, QStringLiteral("REPRINT LABORATORY REQUEST FORM"));
    EXPECT_TRUE(text.contains(QStringLiteral("Reference #: LB0007"))) << text.toStdString();
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'|').toStdString();
}

} // namespace
} // namespace caretide
