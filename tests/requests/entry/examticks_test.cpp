// The ticks of the laboratory, x-ray and ultrasound lists: the gate, the pending, processed-today and
// duplicate checks with the nurse's answers, the laboratory profiles, and the order each tick writes.
#include "support/QtPrinting.h"
#include "mainwindow/MainWindowFixture.h"
#include "requests/entry/ExamListTesting.h"

#include "requests/entry/ExamListLine.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmRemarks.h"
#include "support/HostileText.h"

#include <functional>

namespace caretide {
namespace {

using test::MainWindowTest;

enum class Dept { Laboratory, Xray, Ultrasound };

// Main-window fixture with chart 260004 open. The messages raised while opening the chart are
// dropped, so each test counts only the prompts its own clicks raise.
class ExamTicks : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openChart(QStringLiteral("260004"));
        messages.clear();
    }

    controls::ListBox &listOf(Dept d)
    {
        return *(d == Dept::Laboratory ? main.lstListLaboratory : d == Dept::Xray ? main.lstListXray : main.lstListUltra);
    }

    static int lineOf(const controls::ListBox &list, const QString &code) { return test::lineOfCode(list, code); }

    // The nurse clicks the line of that code; when the request details are asked, the driver fills them
    // and presses "Enter".
    void clickCode(controls::ListBox &list, const QString &code)
    {
        test::clickLine(list, lineOf(list, code));
    }
    // Registered before the click, because the details dialog opens during the click.
    void detailsGiven(const std::function<void(frmRemarks &)> &fill = {})
    {
        drivers.once(QStringLiteral("frmRemarks"), [fill](forms::Form &f) {
            if (fill)
                fill(static_cast<frmRemarks &>(f));
            test::click(f, QStringLiteral("Command1"));
        });
    }
    // A tick expected to pass every check, with the details dialog accepted unchanged.
    void tick(controls::ListBox &list, const QString &code)
    {
        detailsGiven();
        clickCode(list, code);
    }

    // Row 0 is skipped and rows with no department are left out, so a blank row is not counted as
    // an order. Each order reads as department, blank, code, such as "XR X001".
    QStringList orderCodes()
    {
        QStringList codes;
        for (int r = 1; r < main.mshflexOrders->Rows(); ++r)
            if (!main.mshflexOrders->TextMatrix(r, OrderRow::Dept).isEmpty())
                codes << main.mshflexOrders->TextMatrix(r, OrderRow::Dept) + u' ' + main.mshflexOrders->TextMatrix(r, OrderRow::Code);
        return codes;
    }
    static QStringList ticked(const controls::ListBox &list) { return test::tickedCodes(list); }

    // Records a request of chart 260004 made early today. An empty status leaves it pending; "X"
    // marks it processed early today.
    void request(const char *dept, const char *code, const QString &status)
    {
        chart().request(test::requestToday(QStringLiteral("260004"), QLatin1String(dept), QLatin1String(code), status));
    }
};

// One refusal gate. set puts the database into or out of the refusing state, and message and icon
// are what a refused click must show.
struct GateCase {
    const char *name;
    Dept dept;
    const char *code;
    std::function<void(test::TestDatabase &, bool refuse)> set; // refuse: put the patient into the case, else out of it
    const char *message;
    int icon;
};

// User 1001's rights switch between two strings, and refuse writes the shorter one.
void rights(test::TestDatabase &db, bool refuse)
{
    hospitaldb::StationServicesBuilder(db.connection()).userRights(QStringLiteral("1001"), refuse ? QStringLiteral("|4|16") : QStringLiteral("|1|4|16"));
}
void cleared(test::TestDatabase &db, const char *dept, bool refuse)
{
    // Any clearance of the patient is deleted first, so refuse false leaves none; refuse true then
    // adds one for the department, stamped now.
    db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseDepartmentClearance WHERE IDNum = '260004'"));
    if (refuse)
        hospitaldb::StationServicesBuilder(db.connection()).clearance(QStringLiteral("260004"), QLatin1String(dept), QDateTime::currentDateTime());
}
void closed(test::TestDatabase &db, bool refuse)
{
    // A billing date of now closes the account, and a null date reopens it.
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = '260004'"),
                            {refuse ? QVariant(QDateTime::currentDateTime()) : QVariant()});
}
void cash(test::TestDatabase &db, const char *flag, const QVariant &refused, bool refuse)
{
    // The okey flag is true when the gate is open and the given refused value otherwise, so both
    // false and null are tried as refusals.
    hospitaldb::ChartBuilder(db.connection()).okey(QStringLiteral("260004"), QLatin1String(flag), refuse ? refused : QVariant(true));
}

TEST_F(ExamTicks, ARefusedClickLeavesTheLineAndItsOrderTogether)
{
    // Prompts are fixed word for word per department, with spacing, spelling and trailing dots
    // included, so any change to a prompt must be made here as well.
    const GateCase cases[] = {
        {"no right, laboratory", Dept::Laboratory, "L001", [](test::TestDatabase &db, bool r) { rights(db, r); },
         "Sorry you don't have access right to Request Laboratory Exams!", vbInformation},
        {"no right, ultrasound", Dept::Ultrasound, "U001", [](test::TestDatabase &db, bool r) { rights(db, r); },
         "Sorry you don't have access right to Request Ultrasound Exams!", vbInformation},
        {"cleared, laboratory", Dept::Laboratory, "L001", [](test::TestDatabase &db, bool r) { cleared(db, "LB", r); },
         "Patient is already cleared by (Laboratory Department). If you have requests to make, notify the Billing staff immediately for further instructions.",
         vbInformation},
        {"cleared, x-ray", Dept::Xray, "X001", [](test::TestDatabase &db, bool r) { cleared(db, "XR", r); },
         "Patient is already cleared by (Xray Department). If you have requests to make, notify the Billing staff immediately for further instructions.....",
         vbInformation},
        {"closed, laboratory", Dept::Laboratory, "L001", [](test::TestDatabase &db, bool r) { closed(db, r); },
         "The patient's account is already closed. If you have charges to make, notify the Billing staff immediately for further instructions.",
         vbExclamation},
        {"closed, ultrasound", Dept::Ultrasound, "U001", [](test::TestDatabase &db, bool r) { closed(db, r); },
         "The patient's account has already been closed . If you have charges to make, notify the Billing staff immediately for further instructions.....",
         vbExclamation},
        {"cash basis, laboratory", Dept::Laboratory, "L001",
         [](test::TestDatabase &db, bool r) { cash(db, "OkeyLab", false, r); },
         "The patient's account has been placed under cash basis for ( Laboratory Charges ) by the Billing Officer. "
         "Please advise the patient/watcher to see the Billing staff immediately for further instructions.",
         vbExclamation},
        {"cash basis not recorded, x-ray", Dept::Xray, "X001",
         [](test::TestDatabase &db, bool r) { cash(db, "OkeyXray", QVariant(), r); },
         "The patient's account has been placed under cash basis for ( Xray Charges ) by the Billing Officer. "
         "Please advice the patient/watcher to see the Billing staff immediately for further instructions.",
         vbExclamation},
        {"cash basis, ultrasound", Dept::Ultrasound, "U001",
         [](test::TestDatabase &db, bool r) { cash(db, "OkeyUltra", false, r); },
         "The patient's account has been placed under cash basis for ( Ultrasound Charges ) by the Billing Officer. "
         "Please advice the patient/watcher to see the Billing staff immediately for further instructions.",
         vbExclamation},
    };
    // The cases share one window and one database. Each case ends with its gate open and its order
    // taken back, so the next case starts with nothing ticked.
    for (const GateCase &c : cases) {
        SCOPED_TRACE(c.name);
        controls::ListBox &list = listOf(c.dept);
        const QString code = QLatin1String(c.code);
        // A snapshot of the list's text, used to show that a refused click leaves every line as it
        // was.
        const QStringList lines = test::listLines(list);
        messages.clear();

        // A tick is taken back: the list is as it was, and no order.
        c.set(db, true);
        clickCode(list, code);
        ASSERT_EQ(messages.prompts(), QStringList{QLatin1String(c.message)});
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
        EXPECT_EQ(messages.last().icon(), c.icon);
        EXPECT_EQ(test::listLines(list), lines);
        EXPECT_EQ(ticked(list), QStringList());
        EXPECT_EQ(orderCodes(), QStringList());

        // Ordered while the gate was open, an untick refused later keeps both its check mark and its order.
        c.set(db, false);
        tick(list, code);
        ASSERT_EQ(orderCodes().size(), 1);
        c.set(db, true);
        clickCode(list, code);
        // Two prompts in all: the earlier refusal and this one, since the allowed tick raised
        // none.
        EXPECT_EQ(messages.shown().size(), 2u);
        EXPECT_EQ(ticked(list), QStringList{code});
        EXPECT_EQ(orderCodes().size(), 1);
        // The total label still counts the order that survived the refused untick.
        EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("1"));

        c.set(db, false);
        // With the gate open again, the untick asks nothing and takes the order away.
        clickCode(list, code);
        EXPECT_EQ(messages.shown().size(), 2u);
        EXPECT_EQ(ticked(list), QStringList());
        EXPECT_EQ(orderCodes(), QStringList());
        EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("0"));
    }
}

TEST_F(ExamTicks, PendingProcessedAndOrderedExaminationsAreRefusedAsTheNurseAnswers)
{
    // L001 has a pending request and X001 has one processed early today, both for this chart.
    request("LB", "L001", QString());
    request("XR", "X001", QStringLiteral("X"));

    // Pending: only its own box, no question.
    clickCode(*main.lstListLaboratory, QStringLiteral("L001"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The same exam had been requested at...")));
    EXPECT_TRUE(messages.last().prompt.endsWith(QStringLiteral("   and it is Pending...")));
    EXPECT_EQ(ticked(*main.lstListLaboratory), QStringList());

    // Processed today: No keeps it out, Yes orders it again.
    messages.clear();
    // The answer is scripted before the click because the question comes during it.
    messages.answer(vbNo);
    clickCode(*main.lstListXray, QStringLiteral("X001"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("This Request has been PROCCESSED TODAY AT ")));
    EXPECT_EQ(ticked(*main.lstListXray), QStringList());
    EXPECT_EQ(orderCodes(), QStringList());
    // Yes lets the tick go on to the details dialog, which tick answers.
    messages.answer(vbYes);
    tick(*main.lstListXray, QStringLiteral("X001"));
    EXPECT_EQ(orderCodes(), QStringList{QStringLiteral("XR X001")});

    // Already ordered (typed in the request entry): refused after the other checks.
    OrderRow typed;
    typed.dept = QStringLiteral("US");
    typed.code = QStringLiteral("U002");
    addOrderRow(*main.mshflexOrders, typed);
    messages.clear();
    clickCode(*main.lstListUltra, QStringLiteral("U002"));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Examination is already in the Orders List!")});
    EXPECT_EQ(messages.last().icon(), vbExclamation);
    EXPECT_EQ(ticked(*main.lstListUltra), QStringList());
    // The typed row stays, placed after the X001 order.
    EXPECT_EQ(orderCodes(), (QStringList{QStringLiteral("XR X001"), QStringLiteral("US U002")}));

    // The same code in another department is another examination.
    const QString shared = QStringLiteral("105");
    tick(*main.lstListXray, shared);
    tick(*main.lstListUltra, shared);
    EXPECT_EQ(orderCodes().mid(2), (QStringList{QStringLiteral("XR 105"), QStringLiteral("US 105")}));
    clickCode(*main.lstListXray, shared); // unticking the x-ray leaves the ultrasound's order
    EXPECT_EQ(orderCodes().mid(2), QStringList{QStringLiteral("US 105")});
    // Three orders remain: XR X001, the typed US U002 and US 105. The total therefore counts grid
    // rows, whatever added them.
    EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("3"));
}

TEST_F(ExamTicks, AProfileTakesItsOrderedMembersAndRefusesThemWhileOrdered)
{
    controls::ListBox &lab = *main.lstListLaboratory;
    // BUN and FBS, both members of P10, are ordered first.
    tick(lab, QStringLiteral("L015"));
    tick(lab, QStringLiteral("L010"));
    messages.clear();
    tick(lab, QStringLiteral("P10")); // urea, sugar, creatinine, uric acid
    ASSERT_EQ(messages.shown().size(), 1u);
    // Only BUN, the first ordered member met, is announced, yet both members are taken out:
    // afterwards only P10 is ticked and ordered.
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The Exam BLOOD UREA NITROGEN in the ORDER LIST is included in this Profile(")));
    EXPECT_EQ(ticked(lab), QStringList{QStringLiteral("P10")});
    EXPECT_EQ(orderCodes(), QStringList{QStringLiteral("LB P10")});

    messages.clear();
    // clickCode rather than tick, because the member is refused before any details dialog, so no
    // driver is needed.
    clickCode(lab, QStringLiteral("L014"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("This Exam CREATININE is included in this Profile(")));
    EXPECT_EQ(ticked(lab), QStringList{QStringLiteral("P10")});

    // Unticking the profile frees its members.
    clickCode(lab, QStringLiteral("P10"));
    EXPECT_EQ(orderCodes(), QStringList());
    messages.clear();
    // With P10 gone, the same member ticks with no prompt.
    tick(lab, QStringLiteral("L014"));
    EXPECT_EQ(messages.shown().size(), 0u);
    EXPECT_EQ(orderCodes(), QStringList{QStringLiteral("LB L014")});
}

TEST_F(ExamTicks, EachTickWritesTheDetailsOfItsOwnDialogIntoItsOrder)
{
    // Every rate column of L002 gets 350.5, so its price does not depend on which rate the
    // patient's class uses. U003's rates are all set to null.
    const QString rates = QStringLiteral("RateA = ?1, RateB = ?1, RateC = ?1, RateD = ?1, RateE = ?1, RateF = ?1, RateG = ?1, RateH = ?1");
    db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET %1 WHERE LabexamID = 'L002'").arg(rates), {350.5});
    db.connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoUltraExam SET %1 WHERE UltraExamID = 'U003'").arg(rates), {QVariant()});
    // Set before any tick; the laboratory order is expected to carry this doctor text.
    strRequestDoctorText = QStringLiteral("D0001");
    // The same text goes into remarks and reason, to show each is stored unchanged.
    const QString hostile = test::hostileTexts().front().text;

    // The laboratory dialog has its specimen label enabled, and choosing Option1(1) makes the
    // order's stat "Y".
    detailsGiven([&](frmRemarks &r) {
        EXPECT_TRUE(r.lblSpecimen[1]->isEnabled());
        r.txtRemarks->setText(hostile);
        r.txtReason->setText(hostile);
        test::click(r, QStringLiteral("Option1(1)"));
    });
    controls::ListBox &lab = *main.lstListLaboratory;
    const int labLine = lineOf(lab, QStringLiteral("L002"));
    // The line's text is read before the click and is expected back in the order's string field.
    const QString labText = lab.List(labLine);
    test::clickLine(lab, labLine);

    // The x-ray dialog opens with its specimen controls disabled, no exam ID and department XR.
    // Only portable is checked.
    detailsGiven([](frmRemarks &r) {
        EXPECT_FALSE(r.lblSpecimen[1]->isEnabled());
        EXPECT_FALSE(r.cmdSpecimen->isEnabled());
        EXPECT_EQ(r.ExamID, QString());
        EXPECT_EQ(r.DeptID, QStringLiteral("XR"));
        test::click(r, QStringLiteral("chkPortable"));
    });
    clickCode(*main.lstListXray, QStringLiteral("X002"));
    tick(*main.lstListUltra, QStringLiteral("U003"));

    ASSERT_EQ(orderCodes(), (QStringList{QStringLiteral("LB L002"), QStringLiteral("XR X002"), QStringLiteral("US U003")}));
    // Row 1 is the first order, since row 0 is the header that orderCodes skips.
    const OrderRow l = readOrderRow(*main.mshflexOrders, 1);
    EXPECT_EQ(l.description, QStringLiteral("Platelet count"));
    EXPECT_EQ(l.qty, QStringLiteral("1"));
    // The amount is written with a leading blank, " 350.5", not as the bare number.
    EXPECT_EQ(l.amount, QStringLiteral(" 350.5"));
    EXPECT_EQ(l.section, QStringLiteral("HE"));
    EXPECT_EQ(l.stat, QStringLiteral("Y"));
    EXPECT_EQ(l.remarks, hostile);
    EXPECT_EQ(l.reason, hostile);
    EXPECT_EQ(l.list, QStringLiteral("lstListLaboratory"));
    EXPECT_EQ(l.string, labText);
    EXPECT_EQ(l.index, QString::number(lineOf(lab, QStringLiteral("L002"))));
    // On a laboratory order the specimen, transplant, dialysis and pick-up flags are "0" and
    // portable is empty, while x-ray and ultrasound orders carry "1" or "0" for portable.
    EXPECT_EQ(l.specimen, QStringLiteral("0"));
    EXPECT_EQ(l.transplant, QStringLiteral("0"));
    EXPECT_EQ(l.dialysis, QStringLiteral("0"));
    EXPECT_EQ(l.amPickUp, QStringLiteral("0"));
    EXPECT_EQ(l.portable, QString());
    EXPECT_EQ(l.doctorText, QStringLiteral("D0001")); // only one client's dialog sets it

    const OrderRow x = readOrderRow(*main.mshflexOrders, 2);
    EXPECT_EQ(x.section, QString());
    EXPECT_EQ(x.stat, QStringLiteral("N"));
    EXPECT_EQ(x.list, QStringLiteral("lstListXray"));
    EXPECT_EQ(x.portable, QStringLiteral("1"));
    EXPECT_FALSE(x.amount.isEmpty());
    const OrderRow u = readOrderRow(*main.mshflexOrders, 3);
    EXPECT_EQ(u.list, QStringLiteral("lstListUltra"));
    EXPECT_EQ(u.portable, QStringLiteral("0"));
    EXPECT_EQ(u.amount, QString()); // no price for the patient's class
    EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("3"));

    // Unticking the x-ray removes only its order; the profile grid is not touched.
    clickCode(*main.lstListXray, QStringLiteral("X002"));
    EXPECT_EQ(orderCodes(), (QStringList{QStringLiteral("LB L002"), QStringLiteral("US U003")}));
}

} // namespace
} // namespace caretide
