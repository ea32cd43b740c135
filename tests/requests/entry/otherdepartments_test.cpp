// The other-departments list: the gate, each department's cash basis and the window it opens, and the
// STAT bypass of a cash-basis refusal that a supervisor approves.
#include "mainwindow/MainWindowFixture.h"

#include "requests/entry/ExamListLine.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/RequestValues.h"
#include "requests/entry/frmAudio.h"
#include "requests/entry/frmCTfile.h"
#include "requests/entry/frmHeart.h"
#include "requests/entry/frmNeuRoExams.h"
#include "requests/entry/frmNuclear.h"
#include "requests/entry/frmPTFile.h"
#include "requests/entry/frmRTfile.h"
#include "requests/entry/frmRemarks.h"
#include "requests/entry/frmRequest.h"
#include "start/Validation.h"

#include <functional>

namespace caretide {
namespace {

using test::MainWindowTest;

// Advise is the closing sentence of a refusal by the Billing Officer. Refer is the closing
// sentence of a refusal by the Credit & Collection Officer, as the cases below pair them.
const QString Advise = QStringLiteral("Please advise the patient/watcher to see the Billing staff immediately for further instructions.");
const QString Refer = QStringLiteral("Please refer to Credit & Collection Department for further instructions.");

// Builds a cash-basis refusal as: fixed opening, then '\r', then the charges phrase, then '\r',
// then the closing sentence. For example, the MRI refusal is refusal("for ( MRI Charges ) by the
// Credit & Collection Officer. ", Refer).
QString refusal(const char *charges, const QString &last)
{
    return QStringLiteral("The patient's account has been placed under cash basis \r") + QLatin1String(charges) + u'\r' + last;
}

// Sets one credit column of chart 260004. The column name is spliced into the SQL with arg because
// it cannot be a bound parameter; the value is bound. An empty QVariant writes NULL.
void setFlag(test::TestDatabase &db, const char *column, const QVariant &value)
{
    db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IDNum = '260004'").arg(QLatin1String(column)),
                            {value});
}

class OtherDepartments : public MainWindowTest {
protected:
    // The inserts run only when their row is missing, so a database that already holds EYE CARE or
    // patient 260004 is left as it is. The bypass setting is turned off before the chart opens,
    // and messages from opening the chart are cleared so each test starts its count at zero.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        db.connection().execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName) SELECT 'EC', 'EYE CARE' "
                                               "WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = 'EC')"));
        db.connection().execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) SELECT '260004' "
                                               "WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '260004')"));
        bypassAllowed(false);
        openChart(QStringLiteral("260004"));
        messages.clear();
    }

    // This update has no WHERE, so it sets the bypass flag on every row of tbHospitalInfo.
    void bypassAllowed(bool on)
    {
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowByPassClinicalDepartmentCashBasis = ?"), {on});
    }
    void flag(const char *column, const QVariant &value) { setFlag(db, column, value); }

    // Each line of the others list ends in its two-letter department code, so a line is found by
    // its last two characters. If none matches, the test is marked failed and -1 is returned.
    int lineOf(const QString &department)
    {
        controls::ListBox &list = *main.lstListOthers;
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).right(2) == department)
                return i;
        ADD_FAILURE() << "no line " << department.toStdString();
        return -1;
    }
    bool ticked(const QString &department) { return main.lstListOthers->Selected(lineOf(department)); }
    void click(const QString &department) { test::clickLine(*main.lstListOthers, lineOf(department)); }

    // What the window that opened saw, recorded by its driver, which then closes it.
    struct Opened {
        QString window;
        // The text of the pick window's hidden department box. The driver finds the line through
        // the last two characters of this text, so the box holds the line from the others list.
        QString line;  // a pick list's hidden box
        QString caption, txtDept, Department; // the request entry
        // The value of blnCashBasisBypass while the window was open. The tests check that it is
        // false again once the window has closed.
        bool bypass = false;
        bool lineTicked = false;
    };
    // The tests clear this before a click. After the click it holds one entry per window that
    // opened.
    std::vector<Opened> opened;
    // When set, this runs inside each opened window before the window is closed. When null, the
    // window is closed at once.
    std::function<void(forms::Form &)> whileOpen; // more steps in the opened window

    // Registers a standing driver for each of the seven pick windows and for the request entry.
    // Each driver records what the window shows, runs whileOpen, and then closes the window with
    // its own exit button.
    void recordWindows()
    {
        struct Pick {
            const char *name;
            const char *close;
            std::function<QString()> line;
        };
        const Pick picks[] = {
            {"frmPTFile", "cmdPTExit", [] { return frmPTFile::instance().txtPtDept->Text(); }},
            {"frmCTfile", "cmdCTExit", [] { return frmCTfile::instance().txtCtdept->Text(); }},
            {"frmNuclear", "cmdNUexit", [] { return frmNuclear::instance().txtNUDept->Text(); }},
            {"frmNeuRoExams", "cmdNEexit", [] { return frmNeuRoExams::instance().txtNEDept->Text(); }},
            {"frmHeart", "cmdHSexit", [] { return frmHeart::instance().txtHSDept->Text(); }},
            {"frmAudio", "cmdAUexit", [] { return frmAudio::instance().txtAUDept->Text(); }},
            {"frmRTfile", "cmdRTExit", [] { return frmRTfile::instance().txtRTdept->Text(); }},
        };
        for (const Pick &p : picks)
            drivers.on(QLatin1String(p.name), [this, p](forms::Form &f) {
                Opened o;
                o.window = QLatin1String(p.name);
                o.line = p.line();
                o.bypass = blnCashBasisBypass;
                // This reads whether the department's line is still ticked while its window is
                // open. The tests expect it ticked here and unticked after the click returns.
                o.lineTicked = main.lstListOthers->Selected(lineOf(o.line.right(2)));
                opened.push_back(o);
                if (whileOpen)
                    whileOpen(f);
                test::click(f, QLatin1String(p.close));
            });
        drivers.on(QStringLiteral("frmRequest"), [this](forms::Form &f) {
            frmRequest &entry = static_cast<frmRequest &>(f);
            Opened o;
            o.window = QStringLiteral("frmRequest");
            o.caption = entry.Caption();
            o.txtDept = entry.txtDept->Text();
            o.Department = entry.Department;
            o.bypass = blnCashBasisBypass;
            opened.push_back(o);
            if (whileOpen)
                whileOpen(f);
            // cmdOption(1) closes the request entry.
            test::click(f, QStringLiteral("cmdOption(1)"));
        });
    }
};

TEST_F(OtherDepartments, EachDepartmentOnCreditOpensItsWindowAndEndsUnticked)
{
    struct Case {
        const char *code;
        const char *window;
        const char *caption; // of the request entry; null for the line's own name
    };
    // The first seven departments open their pick window. MR, WC and EC open the request entry: MR
    // and WC under a caption of their own, EC under its line's name.
    const Case cases[] = {
        {"PT", "frmPTFile", nullptr},  {"CT", "frmCTfile", nullptr},    {"NU", "frmNuclear", nullptr},
        {"NE", "frmNeuRoExams", nullptr}, {"HS", "frmHeart", nullptr}, {"AU", "frmAudio", nullptr},
        {"PA", "frmRTfile", nullptr},  {"MR", "frmRequest", "MRI Request Entry"},
        {"WC", "frmRequest", "Centre for Women Request Entry"}, {"EC", "frmRequest", nullptr},
    };
    recordWindows();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QLatin1String(c.code);
        const QString line = main.lstListOthers->List(lineOf(code));
        const QStringList lines = test::listLines(*main.lstListOthers);
        // Set to XR before each click, so the check below can see whether the click changed it.
        strRequestDept = QStringLiteral("XR");
        opened.clear();
        messages.clear();
        click(code);
        EXPECT_EQ(messages.shown().size(), 0u);
        ASSERT_EQ(opened.size(), 1u);
        const Opened &o = opened.front();
        EXPECT_EQ(o.window, QLatin1String(c.window));
        // No refusal happened, so no window ran under the bypass.
        EXPECT_FALSE(o.bypass);
        if (o.window == QLatin1String("frmRequest")) {
            // Without a caption of its own, the request entry takes the line's text minus its
            // two-letter code.
            EXPECT_EQ(o.caption, c.caption ? QLatin1String(c.caption) : line.left(line.size() - 2));
            EXPECT_EQ(o.txtDept, code);
            EXPECT_EQ(o.Department, code);
        } else {
            EXPECT_EQ(o.line, line);
            EXPECT_TRUE(o.lineTicked);
        }
        // A revenue item of its own leaves the department of the request details alone.
        EXPECT_EQ(strRequestDept, code == QLatin1String("EC") ? QStringLiteral("XR") : code);
        // The click leaves the text of every line as it was and only clears the tick.
        EXPECT_EQ(test::listLines(*main.lstListOthers), lines);
        EXPECT_FALSE(ticked(code));
    }
}

TEST_F(OtherDepartments, TheNeurologyCloseBoxClosesAsCloseDoes)
{
    frmNeuRoExams &neurology = frmNeuRoExams::instance();
    drivers.once(QStringLiteral("frmNeuRoExams"), [&](forms::Form &f) {
        // Ticking a neurology line opens the request details dialog, and Command1 accepts them.
        drivers.once(QStringLiteral("frmRemarks"), [](forms::Form &r) { test::click(r, QStringLiteral("Command1")); });
        test::clickLine(*neurology.lstListNeuro, 0);
        // Unload with vbFormControlMenu stands for the close box. The call returns false here.
        EXPECT_FALSE(f.Unload(vbFormControlMenu));
    });
    click(QStringLiteral("NE"));
    EXPECT_FALSE(ticked(QStringLiteral("NE")));
    // After the close box, the window is still loaded but hidden. Its tick and the order it wrote
    // are kept.
    ASSERT_TRUE(neurology.isLoaded());
    EXPECT_FALSE(neurology.Visible());
    EXPECT_TRUE(neurology.lstListNeuro->Selected(0));
    EXPECT_EQ(readOrderRow(*main.mshflexOrders, 1).string, neurology.lstListNeuro->List(0));
}

TEST_F(OtherDepartments, CashBasisRefusesTheDepartmentAndUnticksItsLine)
{
    struct Case {
        const char *code;
        std::function<void(test::TestDatabase &)> cash;
        QString message;
    };
    // Each case refuses only its own department. A false flag and a NULL flag both refuse, as PT
    // and CT show. EC is refused through a row in tbPatientCashBasis that names the revenue code.
    const Case cases[] = {
        {"PT", [](test::TestDatabase &db) { setFlag(db, "OkeyPT", false); },
         refusal("for ( Physical Therapy Charges ) by the Billing Officer. ", Advise)},
        {"CT", [](test::TestDatabase &db) { setFlag(db, "OkeyCT", QVariant()); }, refusal("for ( CT-SCAN Charges ) by the Billing Officer. ", Advise)},
        {"AU", [](test::TestDatabase &db) { setFlag(db, "OkeyAU", false); },
         refusal("for ( Audiometry Charges ) by the Credit & Collection Officer. ", Refer)},
        {"PA", [](test::TestDatabase &db) { setFlag(db, "OkeyRTS", false); }, refusal("for ( PULMONARY Charges ) by the Billing Officer. ", Advise)},
        {"MR", [](test::TestDatabase &db) { setFlag(db, "okeymri", false); },
         refusal("for ( MRI Charges ) by the Credit & Collection Officer. ", Refer)},
        {"WC", [](test::TestDatabase &db) { setFlag(db, "okeymammo", QVariant()); },
         refusal("for ( Center For Women Charges ) by the Credit & Collection Officer. ", Refer)},
        {"EC",
         [](test::TestDatabase &db) {
             db.connection().execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientCashBasis (IDNum, RevenueID) VALUES ('260004', 'EC')"));
         },
         refusal("for ( EYE CARE ) by the Credit & Collection Officer. ", Refer)},
    };
    recordWindows();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // The cases are not undone, so the refusals add up. Each click still shows only its own
        // department's message.
        c.cash(db);
        messages.clear();
        click(QLatin1String(c.code));
        ASSERT_EQ(messages.prompts(), QStringList{c.message});
        EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
        EXPECT_EQ(messages.last().icon(), vbExclamation);
        // A refused click leaves its line unticked, unlike a click refused by the gate.
        EXPECT_FALSE(ticked(QLatin1String(c.code)));
    }
    EXPECT_TRUE(opened.empty());

    // Neurology has no cash basis to test: it opens whatever the other departments say.
    for (const char *column : {"OkeyLab", "OkeyXray", "OkeyUltra", "OkeyCT", "OkeyHS", "OkeyNU", "OkeyPT", "OkeyRTS", "OkeyAU"})
        flag(column, false);
    messages.clear();
    click(QStringLiteral("NE"));
    EXPECT_EQ(messages.shown().size(), 0u);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().window, QStringLiteral("frmNeuRoExams"));

    // Nothing known of the patient's credit: nothing opens and the tick stays.
    db.connection().execute(QStringLiteral("DELETE FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = 'EC'"));
    db.connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '260004'"));
    messages.clear();
    for (const char *code : {"MR", "EC"}) {
        SCOPED_TRACE(code);
        click(QLatin1String(code));
        EXPECT_TRUE(ticked(QLatin1String(code)));
    }
    EXPECT_EQ(messages.shown().size(), 0u);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(OtherDepartments, TheGateRefusesBeforeAnyWindowAndLeavesTheClickAsItWas)
{
    struct Case {
        const char *name;
        const char *code;
        std::function<void(test::TestDatabase &, bool refuse)> set;
        QString message;
        int icon;
    };
    // Each case gives a set function: with refuse true it creates the refusing condition, with
    // false it removes it, so the next case starts clear.
    const Case cases[] = {
        {"no right", "HS",
         [](test::TestDatabase &db, bool refuse) {
             // User 1001's rights list without its "|1" entry refuses. With that entry, requests
             // are allowed.
             hospitaldb::StationServicesBuilder(db.connection()).userRights(QStringLiteral("1001"), refuse ? QStringLiteral("|4|16") : QStringLiteral("|1|4|16"));
         },
         QStringLiteral("Sorry you don't have access right to Request Exams!"), vbInformation},
        {"cleared", "CT",
         [](test::TestDatabase &db, bool refuse) {
             db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseDepartmentClearance WHERE IDNum = '260004'"));
             if (refuse)
                 hospitaldb::StationServicesBuilder(db.connection()).clearance(QStringLiteral("260004"), QStringLiteral("CT"), QDateTime::currentDateTime());
         },
         QStringLiteral("Patient is already cleared by (CT-Scan  Department). \rIf you have requests to make, notify the Billing staff\r"
                        " immediately for further instructions."),
         vbInformation},
        {"closed", "MR",
         [](test::TestDatabase &db, bool refuse) {
             // A billing date marks the account as closed. NULL reopens it.
             db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = '260004'"),
                                       {refuse ? QVariant(QDateTime::currentDateTime()) : QVariant()});
         },
         QStringLiteral("The patient's account is already closed . \rIf you have charges to make, notify the Billing staff\r"
                        " immediately for further instructions."),
         vbExclamation},
    };
    recordWindows();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString code = QLatin1String(c.code);
        c.set(db, true);
        messages.clear();
        click(code);
        ASSERT_EQ(messages.prompts(), QStringList{c.message});
        EXPECT_EQ(messages.last().icon(), c.icon);
        // The gate refuses after the click has already changed the tick, and it leaves the tick as
        // it is.
        EXPECT_TRUE(ticked(code)); // as the click left it
        click(code);                // and so is the untick
        // The untick passes the same gate, so it shows a second message.
        EXPECT_EQ(messages.shown().size(), 2u);
        EXPECT_FALSE(ticked(code));
        c.set(db, false);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(OtherDepartments, ASupervisorLetsAStatRequestPastTheCashBasis)
{
    const QString bypassQuestion =
        QStringLiteral("Note: You can bypass the cash basis condition if the request is really a 'STAT'.\n\r"
                       "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r"
                       "Do you want to Proceed?");
    const QString retryQuestion = QStringLiteral("Selected transaction will not continue! \r\n"
                                                 "Are you sure you want to bypass the cash basis condition if the request is really a 'STAT'?");
    const QString ctRefusal = refusal("for ( CT-SCAN Charges ) by the Billing Officer. ", Advise);
    const QString unauthorized = QStringLiteral("Unauthorized user for this department(MED2-Medical Ward - 2nd Floor)");
    // Queues a one-time driver that signs in to the supervisor access-code window with the given
    // user and password.
    const auto supervisor = [this](const QString &user, const QString &password) {
        drivers.once(QStringLiteral("frmSupervisorAccessCode"), [this, user, password](forms::Form &f) { signInAs(f, user, password); });
    };
    // Queues a one-time driver that cancels the supervisor access-code window through
    // cmdOption(1).
    const auto cancelled = [this] {
        drivers.once(QStringLiteral("frmSupervisorAccessCode"), [](forms::Form &f) { test::click(f, QStringLiteral("cmdOption(1)")); });
    };
    recordWindows();
    bypassAllowed(true);
    flag("OkeyCT", false);

    // The nurse declines the bypass: nothing more.
    messages.answer(vbOK);
    messages.answer(vbNo);
    click(QStringLiteral("CT"));
    EXPECT_EQ(messages.prompts(), (QStringList{ctRefusal, bypassQuestion}));
    EXPECT_TRUE(opened.empty());

    // A refused and a cancelled log-in, and the nurse gives up.
    messages.clear();
    // In order: OK for the refusal, Yes to try the bypass, OK for the unauthorized message after
    // the refused log-in, Yes to retry, then No to the retry question after the cancelled log-in.
    messages.answer(vbOK);
    messages.answer(vbYes);
    supervisor(QStringLiteral("2001"), QStringLiteral("secret"));
    messages.answer(vbOK);
    messages.answer(vbYes);
    cancelled();
    messages.answer(vbNo);
    strValidUserID = QStringLiteral("1001");
    click(QStringLiteral("CT"));
    EXPECT_EQ(messages.prompts(), (QStringList{ctRefusal, bypassQuestion, unauthorized, retryQuestion, retryQuestion}));
    EXPECT_TRUE(opened.empty());
    // The failed log-ins leave the signed-in user as it was.
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
    EXPECT_FALSE(ticked(QStringLiteral("CT")));

    // Accepted after a cancelled try: the window opens under the bypass, its tick is a Stat order and
    // the total follows at once.
    messages.clear();
    messages.answer(vbOK);
    messages.answer(vbYes);
    cancelled();
    messages.answer(vbYes);
    supervisor(QStringLiteral("2001"), QStringLiteral("caretide"));
    QString stat;
    bool statLocked = false;
    whileOpen = [&](forms::Form &) {
        controls::ListBox &list = *frmCTfile::instance().lstListCT;
        drivers.once(QStringLiteral("frmRemarks"), [&](forms::Form &f) {
            frmRemarks &r = static_cast<frmRemarks &>(f);
            // With the bypass in force, the details dialog has the Stat option (index 1) set and
            // option 0 disabled, so the nurse cannot choose a non-Stat order.
            statLocked = r.Option1[1]->Value() && !r.Option1[0]->isEnabled();
            test::click(f, QStringLiteral("Command1"));
        });
        test::clickLine(list, 0);
        stat = readOrderRow(*main.mshflexOrders, 1).stat;
        // The total is checked while the window is still open, so the tick itself must recount.
        EXPECT_EQ(main.lblTotalRequests->Caption(), QStringLiteral("1"));
    };
    click(QStringLiteral("CT"));
    // Only one retry question appears: the cancelled log-in was retried, and the next log-in was
    // accepted.
    EXPECT_EQ(messages.prompts(), (QStringList{ctRefusal, bypassQuestion, retryQuestion}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().window, QStringLiteral("frmCTfile"));
    EXPECT_TRUE(opened.front().bypass);
    EXPECT_TRUE(statLocked);
    EXPECT_EQ(stat, QStringLiteral("Y"));
    // The bypass flag lasts only while the window is open. It is false again once the window has
    // closed.
    EXPECT_FALSE(blnCashBasisBypass);
    // The supervisor signed the bypassed entry only: the user before it is back once it closed.
    EXPECT_EQ(strValidUserID, QStringLiteral("1001"));
    EXPECT_FALSE(ticked(QStringLiteral("CT")));

    // The request entries are opened the same way.
    whileOpen = nullptr;
    opened.clear();
    messages.clear();
    flag("okeymri", false);
    // The first log-in is accepted, so no retry question is asked.
    messages.answer(vbOK);
    messages.answer(vbYes);
    supervisor(QStringLiteral("2001"), QStringLiteral("caretide"));
    click(QStringLiteral("MR"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().caption, QStringLiteral("MRI Request Entry"));
    EXPECT_EQ(opened.front().Department, QStringLiteral("MR"));
    EXPECT_TRUE(opened.front().bypass);
    EXPECT_FALSE(blnCashBasisBypass);

    // With the setting off, a refusal asks nothing.
    bypassAllowed(false);
    messages.clear();
    click(QStringLiteral("CT"));
    EXPECT_EQ(messages.prompts(), QStringList{ctRefusal});
}

} // namespace
} // namespace caretide
