// Sending the orders: the log-book entry, a whole send read back from the database, a failure midway,
// direct charging per department, the supervisor's bill notes and the laboratory request form.
#include "mainwindow/MainWindowFixture.h"

#include "components/TermFind/TermDialog.h"
#include "hospitaldb/demo/ChartBuilder.h"
#include "platform/ProgramFolder.h"
#include "platform/compat/Convert.h"
#include "platform/compat/Money.h"
#include "platform/forms/AccessibleNames.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPageView.h"
#include "platform/reports/ReportViewer.h"
#include "requests/entry/CashBasisBypass.h"
#include "requests/entry/ExamListTesting.h"
#include "requests/entry/OrderRow.h"
#include "requests/flow/NurseLogBook.h"
#include "requests/flow/sendorders_data.h"
#include "start/ReportOutput.h"
#include "start/Validation.h"
#include "start/frmReportViewer.h"
#include "support/ChartDoor.h"
#include "support/ReportTesting.h"

#include <QAccessible>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace caretide {
namespace {

using test::MainWindowTest;

TEST(NurseLogBook, ValuesStandInTheProcedureOrderWithItsFixedValues)
{
    NurseLogBookEntry entry;
    entry.ItemID = QStringLiteral("L001");
    entry.Remarks = QStringLiteral("patient's fasting");
    entry.AMPickUp = 1;
    const QVariantList values =
        entry.values(test::chartThroughTheDoor({QStringLiteral("260004"), QStringLiteral(" 1000004"), QStringLiteral("Santos, Jose"),
                                                QStringLiteral("202"), QStringLiteral("MED2")}));
    ASSERT_EQ(values.size(), 28);
    struct Case {
        int value; // counted from 1
        QVariant expected;
    };
    const Case cases[] = {
        {1, QStringLiteral(" 1000004")}, // as it stands
        {3, QStringLiteral("I")},      {4, QStringLiteral("L001")},   {7, QStringLiteral(" ")},
        {12, QStringLiteral(" ")},     {14, QStringLiteral("patient's fasting")},
        {18, QStringLiteral("0")},     {22, 1},                       {24, 0},
        {25, 0},                       {26, QString()},               {28, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(values[c.value - 1], c.expected);
    }
}

class SendOrders : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        objTermDialog = std::make_unique<TermFind::TermDialog>();
        objTermDialog->setConnection(&sharedConnection());
        objTermDialog->SearchMode = false;
        services().userRights(QStringLiteral("1001"), QStringLiteral("|1|2|3"));
        setting("IsLBDirectCharging", false);
        for (const char *s : {"IsXRDirectCharging", "IsUSDirectCharging", "IsCTDirectCharging", "IsHSDirectCharging"})
            setting(s, false);
        openChart(QStringLiteral("260004"));
        firstNew = scalar("SELECT ISNULL(MAX(RequestNum), '') FROM STATION..tbNurseCommunicationFile");
        messages.clear();
    }

    void setting(const char *name, const QVariant &on)
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(name)), {on});
    }
    QString scalar(const char *sql, const QVariantList &values = {})
    {
        return textOf(db.connection().execute(QLatin1String(sql), values).value(0));
    }

    static OrderRow order(const char *dept, const char *code, const char *stat = "N")
    {
        OrderRow row;
        row.dept = QLatin1String(dept);
        row.code = QLatin1String(code);
        row.description = QStringLiteral("EXAM ") + row.code;
        row.qty = QStringLiteral("1");
        row.amount = QStringLiteral(" 150");
        row.stat = QLatin1String(stat);
        row.amPickUp = QStringLiteral("0");
        return row;
    }
    void put(const std::vector<OrderRow> &rows)
    {
        for (const OrderRow &row : rows)
            addOrderRow(*main.mshflexOrders, row);
    }

    // The requesting doctor is the one proposed, the user 1001 signs, and the form's viewer (when it
    // opens) is printed and closed, or worked by the nurse given.
    void send(forms::ModalSeam::Driver nurse = {})
    {
        signTheSend(std::move(nurse));
        main.cmdSave_Click();
    }
    void signTheSend(forms::ModalSeam::Driver nurse = {})
    {
        drivers.once(QStringLiteral("frmRequestingDoctor"), [](forms::Form &f) {
            test::click(f, QStringLiteral("cmdOption"));
            strReqDoctorName = QStringLiteral("O'Neil, Ann");
        });
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this](forms::Form &f) { signInAs(f, QStringLiteral("1001")); });
        form = Form();
        drivers.once(QStringLiteral("frmReportViewer"), [this, nurse = std::move(nurse)](forms::Form &f) {
            form.shown = true;
            form.caption = f.Caption();
            for (int i = 0; i < objReport->main().parameterCount(); ++i)
                form.values << textOf(objReport->main().parameterValue(i));
            if (nurse) {
                nurse(f);
                return;
            }
            static_cast<frmReportViewer &>(f).CRViewer1->PrintReport();
            form.text = printer.lastText();
            f.Unload();
        });
    }
    // On 260002's chart, which pays the laboratory in cash, supervisor 2001 lets a STAT blood count past
    // the cash basis: the entry opened under the bypass puts its line into the orders, as its save does.
    void statBloodCountPastTheCashBasis()
    {
        messages.answer(vbOK);  // the cash-basis refusal
        messages.answer(vbYes); // bypass it
        drivers.once(QStringLiteral("frmSupervisorAccessCode"), [this](forms::Form &f) { signInAs(f, QStringLiteral("2001")); });
        drivers.once(QStringLiteral("frmRequest"), [this](forms::Form &f) {
            main.addOrder(order("LB", "L001", "Y"));
            f.Unload();
        });
        main.cmdLabMore_Click();
    }

    // Every request of the admission fails to reach its department.
    void refuseEveryRequest()
    {
        db.connection().execute(QStringLiteral("CREATE TRIGGER STATION.tgRefuseAll BEFORE INSERT ON tbNurseCommunicationFile "
                                               "BEGIN SELECT RAISE(ABORT, 'the log book is closed'); END"));
    }

    // The requests this test sent, in order: department, code and the values read back.
    QStringList sent(const char *columns)
    {
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT %1 FROM STATION..tbNurseCommunicationFile WHERE RequestNum > ? ORDER BY RequestNum").arg(QLatin1String(columns)),
            {firstNew});
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << textOf(rs.at(r, c));
            rows << cells.join(u'|');
        }
        return rows;
    }
    static std::string lines(const QStringList &rows) { return rows.join(u'\n').toStdString(); }
    int count(const char *sql, const QVariantList &values = {}) { return scalar(sql, values).toInt(); }
    int charged(const QString &dept)
    {
        return count("SELECT COUNT(DISTINCT c.RequestNum) FROM BILLING..tbBillDailyBill b JOIN STATION..tbNurseCommunicationFile c ON c.ReferenceNum = b.RefNum "
                     "AND c.ItemID = b.ItemID WHERE c.RequestNum > ? AND b.RevenueID = ?",
                     {firstNew, dept});
    }

    void tick(controls::ListBox &list, const QString &code);

    struct Form {
        bool shown = false;
        QString caption;
        QStringList values;
        QString text;
    };
    Form form;
    test::PdfPrinter printer;
    QString firstNew;
};

TEST_F(SendOrders, AWholeSendReachesTheLogBookTheLaboratoryAndTheForm)
{
    setting("IsLBDirectCharging", true);
    setting("IsXRDirectCharging", true);
    OrderRow lab = order("LB", "L001", "Y");
    lab.remarks = QStringLiteral("  patient's fasting  ");
    lab.section = QStringLiteral("CHEM");
    lab.amPickUp = QStringLiteral("1");
    lab.specimen = QStringLiteral("0"); // none chosen
    OrderRow xray = order("XR", "X001");
    xray.portable = QStringLiteral("1");
    xray.reason = QStringLiteral("r/o pneumonia; 'urgent'");
    xray.onCall = QStringLiteral("Dr. D'Souza");
    OrderRow lab2 = order("LB", "L002");
    lab2.section = QStringLiteral("HEMA");
    lab2.specimen = QStringLiteral("WB");
    put({lab, xray, lab2});

    send();

    EXPECT_EQ(lines(sent("RevenueID, ItemID, IDNum, HospNum, UserID, StationID, Stat, Remarks, SectionID, AMPickUp, Portable, Reason, "
                   "OnCall, ReqDoctorName, DoctorID")),
              lines(QStringList{
                  QStringLiteral("LB|L001|260004|1000004|1001|MED2|Y|patient's fasting|CHEM|1|0|||O'Neil, Ann|D0001"),
                  QStringLiteral("XR|X001|260004|1000004|1001|MED2|N|||0|1|r/o pneumonia; 'urgent'|Dr. D'Souza|O'Neil, Ann|D0001"),
                  QStringLiteral("LB|L002|260004|1000004|1001|MED2|N||HEMA|0|0|||O'Neil, Ann|D0001"),
              }));
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest WHERE UserID = '1001'"), 2);
    EXPECT_EQ(charged(QStringLiteral("LB")), 2);
    EXPECT_EQ(charged(QStringLiteral("XR")), 1);
    EXPECT_FALSE(strLabReferenceNum.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE IDNum = '260004'"), 0);

    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(ExamID || ':' || Priority || ':' || ISNULL(RequestNum, '-'), ',') FROM LABORATORY..tbLabRequestForm "
                     "WHERE UserID = '1001'"),
              QStringLiteral("L001:STAT:%1,L002:ROUTINE:%2").arg(sent("RequestNum")[0], sent("RequestNum")[2]));
    ASSERT_TRUE(form.shown) << messages.prompts().join(u'|').toStdString();
    EXPECT_EQ(form.caption, QStringLiteral("LABORATORY REQUEST FORM"));
    ASSERT_EQ(form.values.size(), 18);
    EXPECT_EQ(form.values[2], QStringLiteral("1000004"));
    EXPECT_EQ(form.values[3], QStringLiteral("260004"));
    EXPECT_EQ(form.values[9], strLabReferenceNum);
    EXPECT_EQ(form.values[11], QStringLiteral("STAT"));
    EXPECT_EQ(form.values[14], QStringLiteral("O'Neil, Ann"));
    EXPECT_EQ(form.values[15], QStringLiteral("In-Patient"));
    EXPECT_EQ(form.values[16], QStringLiteral("1001"));
    EXPECT_EQ(form.values[17], QStringLiteral("HEMA"));
    EXPECT_TRUE(form.text.contains(QStringLiteral("LABORATORY REQUEST FORM")));
    EXPECT_TRUE(form.text.contains(strLabReferenceNum));
    // What each value is, in words: the specimens by name ("None" when none was chosen), the transplant
    // state under its label, and who requested it by name.
    for (const char *shown : {"None", "Whole Blood (EDTA)", "Transplant: Non_Transplant", "Requested by: Santos, Maria Reyes"})
        EXPECT_TRUE(form.text.contains(QLatin1String(shown))) << shown << " in\n" << form.text.toStdString();

    EXPECT_TRUE(isOrdersGridEmpty(*main.mshflexOrders));
    EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("0"));
    EXPECT_TRUE(main.cmdSave->isEnabled());
    EXPECT_TRUE(blnSkipPatientList);
}

// The form the send waits for reads, to a screen reader, as it prints: a document named by the paper,
// with the keys on it as it opens, whose lines are the printed page's, top to bottom.
TEST_F(SendOrders, AScreenReaderReadsTheLaboratoryFormAsItPrints)
{
    OrderRow lab = order("LB", "L001", "Y");
    lab.specimen = QStringLiteral("WB");
    put({lab});
    QStringList heard;
    std::vector<QStringList> printed;
    send([&](forms::Form &f) {
        test::activate(f);
        QAccessibleInterface *page = test::focusedInterface(f.window());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->role(), QAccessible::Document);
        EXPECT_EQ(page->text(QAccessible::Name), QStringLiteral("LABORATORY REQUEST FORM"));
        EXPECT_EQ(page->text(QAccessible::Description), QStringLiteral("Page 1 of 1"));
        // The control that shows it is named by the paper too, not by its code name.
        EXPECT_EQ(forms::accessibleNameOf(static_cast<frmReportViewer &>(f).CRViewer1), QStringLiteral("Viewer, LABORATORY REQUEST FORM"));
        heard = test::readAloud(page);
        static_cast<frmReportViewer &>(f).CRViewer1->PrintReport();
        printed = test::printedPages(printer.lastText());
        f.Unload();
    });
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(heard.join(u'\n').toStdString(), printed[0].join(u'\n').toStdString());
    const QString text = heard.join(u'\n');
    ASSERT_EQ(sent("RequestNum").size(), 1);
    for (const QString &shown : {QStringLiteral("LABORATORY REQUEST FORM"), QStringLiteral("Patient: Santos, Ana Mendoza"), sent("RequestNum")[0],
                                 QStringLiteral("Whole Blood (EDTA)"), QStringLiteral("Requested by: Santos, Maria Reyes")})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in\n" << text.toStdString();
}

// Keys leave the form the send waits for: Esc on its page, or Tab past the page buttons to its Close and
// Space or Return on it. The send goes on as when the window is closed: the orders are gone from the grid.
TEST_F(SendOrders, KeysLeaveTheLaboratoryFormAndTheSendGoesOn)
{
    struct Road {
        const char *name;
        Qt::Key key;
        bool tabToClose;
        const char *exam; // one each: a pending examination is not sent again
    } const roads[] = {{"Esc on the page", Qt::Key_Escape, false, "L001"},
                       {"Space on Close", Qt::Key_Space, true, "L002"},
                       {"Return on Close", Qt::Key_Return, true, "L003"}};
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        put({order("LB", road.exam)});
        QStringList stops;
        bool left = false;
        send([&](forms::Form &f) {
            test::activate(f);
            reports::ReportViewer &viewer = *static_cast<frmReportViewer &>(f).CRViewer1;
            ASSERT_EQ(test::focusedControl(), viewer.pageView());
            EXPECT_FALSE(isOrdersGridEmpty(*main.mshflexOrders)) << "the send waits for the form";
            for (int tabs = 0; road.tabToClose && tabs < 12 && test::focusedControl() != viewer.closeButton(); ++tabs) {
                QTest::keyClick(test::focusedControl(), Qt::Key_Tab);
                stops << forms::accessibleNameOf(test::focusedControl());
            }
            QTest::keyClick(test::focusedControl(), road.key);
            test::pumpEvents();
            left = !f.isLoaded();
            f.Unload(); // when it was not left, the next send still starts afresh
        });
        EXPECT_TRUE(left) << messages.prompts().join(u'|').toStdString();
        if (road.tabToClose) {
            EXPECT_EQ(stops.join(u'|'), QStringLiteral("Print Report|First Page|Previous Page|Next Page|Last Page|Zoom level|Close"));
        }
        EXPECT_FALSE(objReport);
        EXPECT_TRUE(isOrdersGridEmpty(*main.mshflexOrders));
    }
    EXPECT_EQ(sent("ItemID").size(), 3);
}

// The nurse ticks the examination in the chart's list and presses "Enter" in its request details.
void SendOrders::tick(controls::ListBox &list, const QString &code)
{
    drivers.once(QStringLiteral("frmRemarks"), [](forms::Form &f) { test::click(f, QStringLiteral("Command1")); });
    test::clickLine(list, test::lineOfCode(list, code));
}

const QString StatusChanged = QStringLiteral("The patient's transplant or dialysis status was changed at another terminal meanwhile; it "
                                             "stays as stored there.\r\nNothing was written; the window shows what is true now.");

// A patient with a transplant and dialysis status: the send's reset puts the request values back to "0",
// yet the second, third and fourth examination of the chart compare with the codes as last read from the
// database, and each send carries the patient's own codes. A change made at another station after a send
// is still told, and kept.
TEST_F(SendOrders, EveryExaminationAfterASendKeepsThePatientsTransplantAndDialysisStatus)
{
    services().admissionExtras(QStringLiteral("260004"), QStringLiteral("1"), QStringLiteral("2"), QVariant(), 0);
    main.Load_PatientChart();
    const char *const codes = "SELECT transplantID || '|' || dialysisID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '260004'";
    for (const char *code : {"X001", "X002", "X003"}) {
        SCOPED_TRACE(code);
        tick(*main.lstListXray, QLatin1String(code));
        EXPECT_EQ(messages.prompts(), QStringList{}) << "no change was made anywhere";
        send();
        EXPECT_EQ(sent("ItemID, TransplantID, DialysisID").constLast(), QLatin1String(code) + QStringLiteral("|1|2"));
        EXPECT_EQ(scalar(codes), QStringLiteral("1|2"));
        messages.clear();
    }

    db.openAnother()->execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET dialysisID = '1' WHERE IDNum = '260004'"));
    tick(*main.lstListXray, QStringLiteral("X004"));
    EXPECT_EQ(messages.prompts(), QStringList{StatusChanged});
    EXPECT_EQ(scalar(codes), QStringLiteral("1|1")) << "not written over";
    messages.clear();
    send();
    EXPECT_EQ(sent("ItemID, TransplantID, DialysisID").constLast(), QStringLiteral("X004|1|1"));
}

// A row carries the specimen its own request details showed: an x-ray ticked after a laboratory
// examination sends none of the laboratory's specimen.
TEST_F(SendOrders, EachRowCarriesOnlyTheSpecimenItsDetailsShowed)
{
    services().examSpecimen(QStringLiteral("L001"), QStringLiteral("WB"));
    tick(*main.lstListLaboratory, QStringLiteral("L001"));
    tick(*main.lstListXray, QStringLiteral("X001"));
    send();
    EXPECT_EQ(lines(sent("ItemID, Specimen")), lines(QStringList{QStringLiteral("L001|WB"), QStringLiteral("X001|0")}));
}

TEST_F(SendOrders, AFailureMidwaySendsNothingAndKeepsEveryRow)
{
    setting("IsLBDirectCharging", true);
    db.connection().execute(QStringLiteral("CREATE TRIGGER STATION.tgRefuseX002 BEFORE INSERT ON tbNurseCommunicationFile "
                                           "WHEN NEW.ItemID = 'X002' BEGIN SELECT RAISE(ABORT, 'the x-ray desk is closed'); END"));
    put({order("LB", "L001"), order("XR", "X002"), order("US", "U001")});

    send();

    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("Error While Saving Request  ")));
    EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("the x-ray desk is closed")));
    EXPECT_TRUE(sent("ItemID").isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest WHERE UserID = '1001'"), 0);
    EXPECT_FALSE(form.shown);
    EXPECT_EQ(orderCount(*main.mshflexOrders), 3);
    EXPECT_EQ(readOrderRow(*main.mshflexOrders, 2).code, QStringLiteral("X002"));
    EXPECT_TRUE(main.cmdSave->isEnabled());
}

// The laboratory form fails after the commit: the requests went out, and the nurse is told so (and not
// that the send failed, which would have them sent twice); the form can be tried again.
TEST_F(SendOrders, AFormThatFailsAfterTheSendSaysTheRequestsWereSent)
{
    const QTemporaryDir empty;
    const QString installed = programFolder();
    setProgramFolder(empty.path()); // no templates here
    put({order("LB", "L001"), order("XR", "X001")});
    messages.answer(vbYes); // try the form again
    messages.answer(vbNo);  // and give up

    signTheSend();
    const bool sent = main.cmdSave_Click();
    setProgramFolder(installed);

    EXPECT_TRUE(sent);
    ASSERT_EQ(messages.shown().size(), 2u) << messages.prompts().join(u'|').toStdString();
    for (const auto &box : messages.shown()) {
        EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("The request(s) were sent; do not send them again.\r\n"
                                                         "Only the laboratory request form could not be shown: ")))
            << box.prompt.toStdString();
        EXPECT_TRUE(box.prompt.endsWith(QStringLiteral("\r\nDo you want to show the form again?")));
        EXPECT_EQ(box.buttonSet(), vbYesNo);
    }
    EXPECT_EQ(this->sent("ItemID"), (QStringList{QStringLiteral("L001"), QStringLiteral("X001")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM LABORATORY..tbLabRequestForm WHERE UserID = '1001'"), 1);
    EXPECT_TRUE(isOrdersGridEmpty(*main.mshflexOrders));
}

// Leaving the chart with orders the nurse chose to send: when the send fails, the chart stays with the
// orders in the list, as the error message says, instead of resetting them away.
struct LeaveRoad {
    const char *name;
    std::function<void(frmFinal &)> take;
};
void PrintTo(const LeaveRoad &r, std::ostream *os) { *os << r.name; }

class LeavingWithOrders : public SendOrders, public ::testing::WithParamInterface<LeaveRoad> {};

TEST_P(LeavingWithOrders, AFailedSendKeepsTheChartAndItsOrders)
{
    put({order("LB", "L001"), order("XR", "X001")});
    refuseEveryRequest();
    messageAnswers(true);
    signTheSend();
    const int shown = listShown;

    GetParam().take(main);
    clock.advance(1);

    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.last().prompt, QStringLiteral("Error While Saving Request  the log book is closed\r\n"
                                                     "Nothing was sent; the requests stay in the list."));
    EXPECT_TRUE(sent("ItemID").isEmpty());
    ASSERT_TRUE(main.isLoaded()) << "the chart was closed";
    EXPECT_EQ(orderCount(*main.mshflexOrders), 2);
    EXPECT_EQ(readOrderRow(*main.mshflexOrders, 2).code, QStringLiteral("X001"));
    EXPECT_EQ(main.txtId->Text(), QStringLiteral("260004"));
    EXPECT_FALSE(main.Timer1->Enabled());
    EXPECT_EQ(listShown, shown) << "the patient list did not open";
}

INSTANTIATE_TEST_SUITE_P(
    Roads, LeavingWithOrders,
    ::testing::Values(LeaveRoad{"Esc", [](frmFinal &m) { test::pressKey(m, QStringLiteral("txtMannerOfAdmission"), Qt::Key_Escape); }},
                      LeaveRoad{"PatientList", [](frmFinal &m) { test::click(m, QStringLiteral("cmdMenu(12)")); }},
                      LeaveRoad{"ExitStation", [](frmFinal &m) { test::click(m, QStringLiteral("cmdMenu(13)")); }}),
    [](const auto &info) { return std::string(info.param.name); });

// The laboratory charging of a send bills the send's request alone, under that request's own number,
// though the admission has laboratory requests pending that were never charged: one of the same nurse
// numbered in another series, one that another nurse's earlier send still names in her work lines.
TEST_F(SendOrders, TheLaboratoryChargingBillsOnlyTheRequestSentUnderItsOwnNumber)
{
    setting("IsLBDirectCharging", true);
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    hospitaldb::ChartBuilder build(db.connection());
    struct Pending {
        const char *number, *item, *user;
    };
    for (const Pending &p : {Pending{"RD00000099", "L003", "1001"}, Pending{"NS00000900", "L002", "1002"}}) {
        hospitaldb::RequestRow r;
        r.requestNum = QLatin1String(p.number);
        r.idNum = QStringLiteral("260004");
        r.hospNum = QStringLiteral("1000004");
        r.department = QStringLiteral("LB");
        r.itemId = QLatin1String(p.item);
        r.description = QStringLiteral("EXAM ") + r.itemId;
        r.amount = 200;
        r.requested = yesterday;
        r.doctor = QStringLiteral("D0001");
        r.user = QLatin1String(p.user);
        r.station = QStringLiteral("MED2");
        build.request(r);
    }
    db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNurse_StatRequest (UserID, ExamID, StationID, RequestDate) "
                                           "VALUES ('1002', 'L002', 'MED2', ?)"),
                            {yesterday});
    put({order("LB", "L001")});

    send();

    const QString number = scalar("SELECT MAX(RequestNum) FROM STATION..tbNurseCommunicationFile WHERE IDNum = '260004' AND ItemID = 'L001'");
    const QString slip = QStringLiteral("LB") + number.mid(2);
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(RefNum || '|' || ItemID || '|' || Amount || '|' || DoctorID, ',') FROM BILLING..tbBillDailyBill "
                     "WHERE IDNum = '260004' AND RevenueID = 'LB'"),
              slip + QStringLiteral("|L001|150|D0001"));
    EXPECT_EQ(scalar("SELECT ReferenceNum FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?", {number}), slip);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RequestNum IN ('RD00000099', 'NS00000900') "
                    "AND ReferenceNum IS NOT NULL"),
              0);
    EXPECT_EQ(strLabReferenceNum, slip) << "the form shows the slip";
}

// A send's laboratory request form names only the slip that send charged: once the laboratory is no
// longer charged at once, the same chart's next send and another patient's send print no slip and look
// their requests up by none, where both printed the first patient's slip; the reference's caption goes
// with it.
TEST_F(SendOrders, AFormNamesOnlyTheSlipItsOwnSendCharged)
{
    const auto formLines = [this] {
        return scalar("SELECT GROUP_CONCAT(ExamID || ':' || RequestNum, ',') FROM LABORATORY..tbLabRequestForm WHERE UserID = '1001'");
    };
    const auto lastRequest = [this](const char *idNum, const char *exam) {
        return scalar("SELECT MAX(RequestNum) FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ItemID = ?",
                      {QLatin1String(idNum), QLatin1String(exam)});
    };
    setting("IsLBDirectCharging", true);
    put({order("LB", "L001")});
    send();
    ASSERT_TRUE(form.shown) << messages.prompts().join(u'|').toStdString();
    const QString slip = form.values[9];
    ASSERT_TRUE(slip.startsWith(QStringLiteral("LB"))) << slip.toStdString();
    EXPECT_TRUE(form.text.contains(QStringLiteral("Reference #: ") + slip)) << form.text.toStdString();

    setting("IsLBDirectCharging", false);
    struct Send {
        const char *name, *idNum, *exam;
    };
    for (const Send &s : {Send{"the same chart", "260004", "L002"}, Send{"another patient", "260002", "L003"}}) {
        SCOPED_TRACE(s.name);
        if (loadedChart().idNum != QLatin1String(s.idNum))
            chooseAnotherPatient(QLatin1String(s.idNum));
        ASSERT_EQ(loadedChart().idNum, QLatin1String(s.idNum));
        put({order("LB", s.exam)});
        send();
        ASSERT_TRUE(form.shown) << messages.prompts().join(u'|').toStdString();
        EXPECT_EQ(form.values[3], QLatin1String(s.idNum));
        EXPECT_EQ(form.values[9], QString());
        EXPECT_FALSE(form.text.contains(QStringLiteral("Reference #:"))) << "an empty reference has no caption\n"
                                                                         << form.text.toStdString();
        EXPECT_FALSE(form.text.contains(slip)) << form.text.toStdString();
        EXPECT_EQ(formLines(), QLatin1String(s.exam) + u':' + lastRequest(s.idNum, s.exam));
    }
}

// A request its department charged when it was sent leaves the bill when it is cancelled: its own line
// gets its cancellation under the same slip, and the rest of a laboratory slip stays billed.
TEST_F(SendOrders, ACancelledChargedRequestLeavesTheBill)
{
    setting("IsLBDirectCharging", true);
    setting("IsXRDirectCharging", true);
    put({order("LB", "L001"), order("LB", "L002"), order("XR", "X001")});
    send();
    const QStringList requests = sent("RequestNum");
    ASSERT_EQ(requests.size(), 3);
    auto billed = [this](const QString &requestNum) {
        return scalar("SELECT ISNULL(SUM(b.Amount), 0) || '/' || COUNT(*) FROM BILLING..tbBillDailyBill b "
                      "JOIN STATION..tbNurseCommunicationFile c ON c.ReferenceNum = b.RefNum AND c.ItemID = b.ItemID "
                      "WHERE c.RequestNum = ?",
                      {requestNum});
    };
    ASSERT_EQ(billed(requests[0]), QStringLiteral("150/1"));

    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|2|3"));
    for (const QString &number : {requests[0], requests[2]}) {
        main.Get_CanPenProc();
        controls::FlexGrid &pending = *main.mshflexProcessed[1];
        int row = 1;
        while (row < pending.Rows() && Trim(pending.TextMatrix(row, pending.Cols() - 1)) != number)
            ++row;
        ASSERT_LT(row, pending.Rows()) << number.toStdString();
        messages.answer(vbYes);
        drivers.once(QStringLiteral("frmTransaction_UserValidation"), [this](forms::Form &f) { signInAs(f, QStringLiteral("2001")); });
        test::doubleClickCell(pending, row, 1);
    }

    EXPECT_EQ(billed(requests[0]), QStringLiteral("0/2"));
    EXPECT_EQ(billed(requests[1]), QStringLiteral("150/1")) << "the rest of the slip stays billed";
    EXPECT_EQ(billed(requests[2]), QStringLiteral("0/2"));
    EXPECT_EQ(scalar("SELECT b.EntrySide || '|' || b.Quantity || '|' || b.UserID FROM BILLING..tbBillDailyBill b "
                     "JOIN STATION..tbNurseCommunicationFile c ON c.ReferenceNum = b.RefNum AND c.ItemID = b.ItemID "
                     "WHERE c.RequestNum = ? AND b.Amount < 0",
                     {requests[2]}),
              QStringLiteral("C|-1.0|2001"));
    // Revoked already: a second revoke neither changes the request nor reverses the line again.
    db.connection().call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {requests[0], QStringLiteral("1001")});
    EXPECT_EQ(billed(requests[0]), QStringLiteral("0/2"));
    EXPECT_EQ(scalar("SELECT RevokeBy FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?", {requests[0]}), QStringLiteral("2001"));
}

// Another terminal sends the same x-ray for the admission after it was ticked here: the send checks every
// order again in its transaction and sends nothing, so that nothing is requested or charged twice.
TEST_F(SendOrders, AnExamSentAtAnotherTerminalSinceItWasTickedIsNotSentAgain)
{
    setting("IsLBDirectCharging", true);
    setting("IsXRDirectCharging", true);
    put({order("LB", "L001"), order("XR", "X001")});
    hospitaldb::RequestRow theirs;
    theirs.idNum = QStringLiteral("260004");
    theirs.hospNum = QStringLiteral("1000004");
    theirs.department = QStringLiteral("XR");
    theirs.itemId = QStringLiteral("X001");
    theirs.description = QStringLiteral("EXAM X001");
    theirs.requested = QDateTime(QDate(2026, 1, 9), QTime(10, 5));
    theirs.station = QStringLiteral("MED2");
    theirs.user = QStringLiteral("1002");
    const QString theirNumber = hospitaldb::ChartBuilder(db.connection()).request(theirs);

    send();

    EXPECT_EQ(messages.last().prompt, QStringLiteral("EXAM X001 was requested for the patient at another terminal meanwhile (at "
                                                     "01/09/2026 10:05:00 AM) and is pending. Remove it from the list to send the others.\r\n"
                                                     "Nothing was written; the window shows what is true now."));
    EXPECT_EQ(messages.last().icon(), vbExclamation);
    EXPECT_EQ(sent("RequestNum"), QStringList{theirNumber}) << "nothing of this send";
    EXPECT_EQ(charged(QStringLiteral("LB")) + charged(QStringLiteral("XR")), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest WHERE UserID = '1001'"), 0);
    EXPECT_FALSE(form.shown);
    EXPECT_EQ(orderCount(*main.mshflexOrders), 2) << "the orders stay as ticked";
    EXPECT_TRUE(main.cmdSave->isEnabled());
    const controls::FlexGrid &pending = *main.mshflexProcessed[1];
    QStringList listed;
    for (int r = 1; r < pending.Rows(); ++r)
        listed << pending.TextMatrix(r, pending.Cols() - 1);
    EXPECT_TRUE(listed.contains(theirNumber)) << "the pending list shows the other terminal's request";
}

// The re-check reads the admission's pending requests at once: only the same department and item of the
// same admission stops the send.
TEST_F(SendOrders, APendingRequestOfAnotherItemOrAnotherPatientLetsTheSendGoOn)
{
    put({order("LB", "L001"), order("XR", "X001")});
    struct Theirs {
        const char *idNum, *hospNum, *department, *itemId;
    };
    for (const Theirs &t : {Theirs{"260004", "1000004", "XR", "X002"}, Theirs{"260004", "1000004", "LB", "X001"},
                            Theirs{"260002", "1000002", "XR", "X001"}}) {
        hospitaldb::RequestRow theirs;
        theirs.idNum = QLatin1String(t.idNum);
        theirs.hospNum = QLatin1String(t.hospNum);
        theirs.department = QLatin1String(t.department);
        theirs.itemId = QLatin1String(t.itemId);
        theirs.description = QStringLiteral("EXAM ") + theirs.itemId;
        theirs.requested = QDateTime(QDate(2026, 1, 9), QTime(10, 5));
        theirs.station = QStringLiteral("MED2");
        theirs.user = QStringLiteral("1002");
        hospitaldb::ChartBuilder(db.connection()).request(theirs);
    }
    firstNew = scalar("SELECT ISNULL(MAX(RequestNum), '') FROM STATION..tbNurseCommunicationFile");

    send();

    EXPECT_FALSE(messages.prompts().join(u'\n').contains(QStringLiteral("meanwhile"))) << messages.prompts().join(u'\n').toStdString();
    EXPECT_EQ(sent("IDNum, RevenueID, ItemID"), (QStringList{QStringLiteral("260004|LB|L001"), QStringLiteral("260004|XR|X001")}));
    EXPECT_EQ(orderCount(*main.mshflexOrders), 0);
}

TEST_F(SendOrders, DirectChargingFollowsEachDepartmentsSetting)
{
    struct Case {
        const char *setting;
        const char *dept;
    };
    const Case cases[] = {{nullptr, nullptr},
                          {"IsLBDirectCharging", "LB"},
                          {"IsXRDirectCharging", "XR"},
                          {"IsUSDirectCharging", "US"},
                          {"IsCTDirectCharging", "CT"},
                          {"IsHSDirectCharging", "HS"}};
    const QStringList departments{QStringLiteral("LB"), QStringLiteral("XR"), QStringLiteral("US"), QStringLiteral("CT"),
                                  QStringLiteral("HS"), QStringLiteral("MR")};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "none");
        if (c.setting)
            setting(c.setting, true);
        firstNew = scalar("SELECT ISNULL(MAX(RequestNum), '') FROM STATION..tbNurseCommunicationFile");
        put({order("LB", "L001"), order("XR", "X001"), order("US", "U001"), order("CT", "C001"), order("HS", "H001"), order("MR", "M001")});
        send();
        EXPECT_EQ(sent("ItemID").size(), 6);
        for (const QString &dept : departments)
            EXPECT_EQ(charged(dept), c.dept && dept == QLatin1String(c.dept) ? 1 : 0) << dept.toStdString();
        EXPECT_TRUE(form.shown) << messages.prompts().join(u'|').toStdString(); // the laboratory form, charged or not
        EXPECT_EQ(form.values.value(11), QStringLiteral("ROUTINE"));
        if (c.setting)
            setting(c.setting, false);
        // Worked by the departments: the same examinations may be sent again.
        db.connection().execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RequestNum > ?"),
                                {firstNew});
    }
}

// The approval belongs to the row entered under it: a row added beside it without one gets no note.
TEST_F(SendOrders, ASupervisorsBypassNotesOnlyTheRowsItApproved)
{
    // As the supervisor dialog leaves them; the entry opened under the bypass puts its STAT line in.
    strSupervisorID = QStringLiteral("2001");
    strCancelReason = QStringLiteral("Allowed ");
    OrderRow lab = order("LB", "L001", "Y");
    lab.qty = QStringLiteral("3");
    {
        const CashBasisBypass bypass;
        main.addOrder(lab);
    }
    main.addOrder(order("MR", "M001"));
    send();
    const QStringList requests = sent("RequestNum");
    ASSERT_EQ(requests.size(), 2);
    const db::Recordset notes = db.connection().execute(
        QStringLiteral("SELECT RevenueID, ItemID, Amount, SupervisorID, Quantity, Refnum, Remarks FROM BILLING..tbBillAdjustInfo "
                       "WHERE IDNum = '260004' ORDER BY Refnum"));
    ASSERT_EQ(notes.recordCount(), 1);
    EXPECT_EQ(textOf(notes.at(0, 0)), QStringLiteral("LB"));
    EXPECT_EQ(textOf(notes.at(0, 1)), QStringLiteral("L001"));
    EXPECT_EQ(Money::fromVariant(notes.at(0, 2)), Money::fromDouble(150));
    EXPECT_EQ(textOf(notes.at(0, 3)), QStringLiteral("2001"));
    EXPECT_EQ(notes.at(0, 4).toDouble(), 1.0);
    EXPECT_EQ(textOf(notes.at(0, 5)), requests[0]);
    EXPECT_EQ(textOf(notes.at(0, 6)), QStringLiteral("Allowed Note: By pass Cash Basis Condition For STAT Request."));

    // The next send is an ordinary one, though the supervisor's sign-on is still there.
    main.addOrder(order("XR", "X001"));
    send();
    EXPECT_EQ(count("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE IDNum = '260004'"), 1);
}

TEST_F(SendOrders, AStatBypassLeftUnsentNotesNothingOfTheNextPatientsSend)
{
    // 260002 pays the laboratory in cash; a supervisor lets a STAT blood count past it.
    setting("IsAllowByPassClinicalDepartmentCashBasis", true);
    chooseAnotherPatient(QStringLiteral("260002"));
    statBloodCountPastTheCashBasis();
    ASSERT_EQ(orderCount(*main.mshflexOrders), 1);

    // Left without sending; the next patient's ordinary blood count goes out without a note.
    messageAnswers(false);
    chooseAnotherPatient(QStringLiteral("260004"));
    put({order("LB", "L001")});
    send();
    EXPECT_EQ(sent("IDNum"), QStringList{QStringLiteral("260004")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE IDNum = '260004'"), 0);
}

// A supervisor lets a STAT blood count past 260002's laboratory cash basis, and the nurse deletes it again.
// Whatever road she then takes to a plain request, on this chart or the next patient's, the request goes
// out without a note: the approval went with its row.
class ABypassDeleted;
struct RoadAfterABypass {
    const char *name;
    const char *chart; // whose plain request is sent
    std::function<void(ABypassDeleted &)> take;
};
void PrintTo(const RoadAfterABypass &r, std::ostream *os) { *os << r.name; }

class ABypassDeleted : public SendOrders, public ::testing::WithParamInterface<RoadAfterABypass> {
public:
    using SendOrders::clock;
    using SendOrders::drivers;
    using SendOrders::listChooses;
    using SendOrders::main;
    using SendOrders::messages;
    using SendOrders::signInAs;
};

TEST_P(ABypassDeleted, LeavesNoNoteOnAPlainRequestByAnyRoad)
{
    const RoadAfterABypass &road = GetParam();
    setting("IsAllowByPassClinicalDepartmentCashBasis", true);
    setting("IsValidateRoomTransfer", false);
    services().userRights(QStringLiteral("1001"), QStringLiteral("|1|2|3|4|5"));
    objStrokeFilter = std::make_unique<StrokeGuard::StrokeFilter>(); // the transfer's room box
    chooseAnotherPatient(QStringLiteral("260002"));
    statBloodCountPastTheCashBasis();
    ASSERT_EQ(orderCount(*main.mshflexOrders), 1);
    main.mshflexOrders->setRow(1);
    test::click(main, QStringLiteral("cmdDelete"));
    ASSERT_EQ(orderCount(*main.mshflexOrders), 0);

    road.take(*this);
    ASSERT_EQ(loadedChart().idNum, QLatin1String(road.chart));
    main.addOrder(order("XR", "X001"));
    send();
    EXPECT_EQ(sent("IDNum"), QStringList{QLatin1String(road.chart)});
    EXPECT_EQ(count("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ABypassDeleted,
    ::testing::Values(
        RoadAfterABypass{"deleteThenSend", "260002", [](ABypassDeleted &) {}},
        RoadAfterABypass{"roomTransferThenAnotherPatient", "260004",
                         [](ABypassDeleted &t) {
                             t.drivers.once(QStringLiteral("frmDischargeMenu"), [&t](forms::Form &f) {
                                 qobject_cast<QTabWidget *>(f.control(QStringLiteral("SSTab1")))->setCurrentIndex(1); // the room transfer page
                                 test::typeInto(f, QStringLiteral("txtNewRoom"), QStringLiteral("202"));
                                 t.messages.answer(vbYes); // transfer to 202
                                 t.drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                                                [&t](forms::Form &v) { t.signInAs(v, QStringLiteral("1001")); });
                                 test::click(f, QStringLiteral("cmdTransfer(0)"));
                             });
                             test::pressKey(t.main, QStringLiteral("tabSSTab1"), Qt::Key_F8);
                             ASSERT_TRUE(t.messages.prompts().contains(QStringLiteral("Patient Successfully Transfered to 202")))
                                 << t.messages.prompts().join(u'\n').toStdString();
                             t.listChooses(QStringLiteral("260004"));
                             t.clock.advance(1);
                         }},
        RoadAfterABypass{"f5ThenAnotherPatient", "260004",
                         [](ABypassDeleted &t) {
                             t.listChooses(QStringLiteral("260004"));
                             test::pressKey(t.main, QStringLiteral("tabSSTab1"), Qt::Key_F5);
                             t.clock.advance(1);
                         }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SendOrders, ASupervisorAcceptedForAnythingElseNotesNothing)
{
    // A charge cancelled with a supervisor's approval just before, on the same chart.
    strSupervisorID = QStringLiteral("2001");
    strCancelReason = QStringLiteral("Allowed ");
    put({order("LB", "L001")});
    send();
    EXPECT_EQ(sent("IDNum").size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE IDNum = '260004'"), 0);
}

TEST_F(SendOrders, RefusalsBeforeTheSend)
{
    // Nothing to send.
    main.cmdSave_Click();
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("No data to save! Please enter your requests.")});

    // The patient moved: the orders are dropped and nobody is asked to sign.
    messages.clear();
    put({order("LB", "L001")});
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = '201' WHERE IDNum = '260004'"));
    bool asked = false;
    drivers.once(QStringLiteral("frmRequestingDoctor"), [&asked](forms::Form &f) {
        asked = true;
        f.Unload();
    });
    main.cmdSave_Click();
    EXPECT_FALSE(asked);
    EXPECT_TRUE(messages.prompts().contains(QStringLiteral("Patient is transfered to room 201  -MED2")));
    EXPECT_TRUE(sent("ItemID").isEmpty());
    EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("0"));
}

TEST_F(SendOrders, TheTwoChecksNothingCalls)
{
    EXPECT_FALSE(Count_StatRequests(QStringLiteral("1001")));
    put({order("XR", "L001"), order("LB", "L002")});
    EXPECT_FALSE(main.Check_LabOrderExists(QStringLiteral("L001")));
    EXPECT_TRUE(main.Check_LabOrderExists(QStringLiteral(" L002 ")));
    send();
    EXPECT_TRUE(Count_StatRequests(QStringLiteral("1001")));
}

} // namespace
} // namespace caretide
