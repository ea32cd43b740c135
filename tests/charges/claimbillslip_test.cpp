/*
 * Drives the bill claim slip window through scripted dialogs against a seeded test database. SetUp
 * writes five slips, rows() reads what the grid shows and marks() reads each slip's status and
 * nurse straight from the table. Each test queues its dialog handlers with drivers.once before the
 * action that opens the dialog, so a login or report viewer handler must be queued before the
 * double-click that brings it up. The tests cover the listing, a declined login, marking and
 * printing every slip of an admission, failures to build or mark a slip, a print made elsewhere
 * meanwhile, a reduced server listing and a failed listing.
 */
#include "charges/frmClaimBillSLip.h"
#include "hospitaldb/demo/ChargesRows.h"
#include "platform/ProgramFolder.h"
#include "platform/reports/Report.h"
#include "start/ReportOutput.h"
#include "start/StationDialogs.h"
#include "start/Validation.h"
#include "start/frmReportViewer.h"
#include "start/frmTransaction_UserValidation.h"
#include "platform/reports/ReportViewer.h"
#include "support/ReportTesting.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <QToolButton>

namespace caretide {
namespace {

using forms::Form;
using test::StationDialogs;

// Expected after the user validation dialog is given up; it is compared exactly, including the
// CRLF.
const QString Question = QStringLiteral("Invalid User Login! \r\nAre you sure you want to print this bill claim slip?");

// Fixture: seeds the slips, then lets each test open the window modally and read back both the
// grid and the table.
class ClaimSlips : public StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        hospitaldb::ChargesBuilder slips(db.connection());
        const QDateTime ready(QDate(2026, 1, 10), QTime(9, 30));
        // Each call writes one slip. The bill date is the base time plus minutesLater minutes, so
        // slip 13 is dated ten minutes after slip 12. A status and nurse left empty mean the slip
        // is still waiting.
        const auto slip = [&](int id, const char *idNum, int minutesLater, double amount, const QVariant &status = {},
                              const QVariant &nurse = {}) {
            hospitaldb::ClaimSlipRow row;
            row.id = id;
            row.idNum = QLatin1String(idNum);
            row.billDate = ready.addSecs(60 * minutesLater);
            row.amount = amount;
            row.status = status;
            row.nurseId = nurse;
            slips.claimSlip(row);
        };
        // At MED2: 260004 (room 202) and two slips of 260002 (room 201); 260003's was printed already.
        // 260001 lies in the ICU.
        slip(11, "260004", 0, 18250.75);
        slip(12, "260002", 0, 25400);
        slip(13, "260002", 10, 26650);
        // Seeded as already printed ('P' by nurse 1002), so admission 260003 must not be listed.
        slip(14, "260003", 0, 9000, QStringLiteral("P"), QStringLiteral("1002"));
        slip(15, "260001", 0, 88000);
    }

    // Skips header row 0 and column 0 (width 0) and joins each line's cells with '|', giving lines
    // such as "260004|1000004|name|202".
    QStringList rows()
    {
        QStringList shown;
        controls::FlexGrid *grid = window.mshflexClaimBillSlip;
        for (int r = 1; r < grid->Rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < grid->Cols(); ++c)
                cells << grid->TextMatrix(r, c);
            shown << cells.join(u'|');
        }
        return shown;
    }

    // Each slip's status and printer, by slip number.
    QStringList marks()
    {
        // ISNULL turns empty fields into '-', so a waiting slip reads "11:-:-" and a printed one
        // "14:P:1002", in slip number order.
        const db::Recordset rs = db.connection().execute(QStringLiteral(
            "SELECT CONCAT(ClaimSlipID, ':', ISNULL(status, '-'), ':', ISNULL(NurseID, '-')) FROM BILLING..tbBillClaimSlip ORDER BY ClaimSlipID"));
        QStringList all;
        for (int r = 0; r < rs.recordCount(); ++r)
            all << rs.at(r, 0).toString();
        return all;
    }

    // The handler activates the form and then runs the test's steps while the window is modal;
    // every test here ends those steps by closing the window.
    void showSlips(const std::function<void(Form &)> &nurse)
    {
        drivers.once(window.name(), [&](Form &f) {
            test::activate(f);
            nurse(f);
        });
        window.ShowModal();
    }

    // Escape in the user ID field gives up the next login.
    void abandonLogIn() { drivers.once(frmTransaction_UserValidation::instance().name(), [](Form &f) { test::pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape); }); }
    void logIn(const QString &user)
    {
        // user is captured by value because the handler runs after logIn has returned. Every user
        // signs in with the same password.
        drivers.once(frmTransaction_UserValidation::instance().name(), [user](Form &f) { signIn(f, user, QStringLiteral("caretide")); });
    }

    frmClaimBillSLip &window = frmClaimBillSLip::instance();
    // Collects what is sent to the printer, so a test can check that nothing went out.
    test::PdfPrinter printer;
};

TEST_F(ClaimSlips, ListsTheSlipsWaitingAtTheStation)
{
    showSlips([&](Form &f) {
        controls::FlexGrid *grid = window.mshflexClaimBillSlip;
        EXPECT_EQ(window.lblInfo->Caption(), QStringLiteral("Print Bill Claim Slip"));
        EXPECT_EQ(window.lblNote->Caption(), QStringLiteral("Note  :   Double Click the List to print the bill claim slip.."));
        EXPECT_TRUE(grid->isEnabled());
        // Column 0 is hidden at width 0; columns 1 to 4 hold the listed fields.
        const int widths[] = {0, 800, 800, 2800, 800};
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(grid->ColWidth(c), widths[c]) << c;
        EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("IDNum"));
        // The second exit label is hidden and disabled, leaving lblExit(0) as the visible way out.
        EXPECT_TRUE(window.lblExit[1]->isHidden());
        EXPECT_FALSE(window.lblExit[1]->isEnabled());
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    // Closing through lblExit(0) unloads the window.
    EXPECT_FALSE(window.isLoaded());
}

TEST_F(ClaimSlips, ShowsEachPatientWithSlipsWaitingByRoom)
{
    QStringList shown;
    showSlips([&](Form &f) {
        shown = rows();
        test::click(f, QStringLiteral("imgLegend(1)"));
    });
    // Only two lines appear: admission 260003 has no waiting slip and 260001 is at another
    // station. Admission 260002 shows once despite having two slips, and the lines come in room
    // order, 201 before 202.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("260002|1000002|Reyes, Maria Lopez|201"), QStringLiteral("260004|1000004|Santos, Ana Mendoza|202")}));
}

// Both commands are tried in turn on an empty slip table.
TEST_F(ClaimSlips, WithoutSlipsOnlyCloseActs)
{
    // With no slips the grid keeps two rows, a header and one blank line, but is disabled, so
    // double-clicking it does nothing.
    db.connection().execute(QStringLiteral("DELETE FROM BILLING..tbBillClaimSlip"));
    for (const char *command : {"lblExit(0)", "imgLegend(1)"}) {
        SCOPED_TRACE(command);
        bool enabled = true;
        int gridRows = 0;
        showSlips([&](Form &f) {
            enabled = window.mshflexClaimBillSlip->isEnabled();
            gridRows = window.mshflexClaimBillSlip->Rows();
            test::doubleClickCell(*window.mshflexClaimBillSlip, 1, 1);
            test::click(f, QStringLiteral("lblExit(1)")); // hidden and idle
            EXPECT_TRUE(window.isLoaded());
            test::click(f, QLatin1String(command));
        });
        EXPECT_FALSE(enabled);
        EXPECT_EQ(gridRows, 2);
        EXPECT_FALSE(window.isLoaded());
    }
    // Neither the empty list nor the ignored clicks raise a message.
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ClaimSlips, ALogInGivenUpAndNotRetriedChangesNothing)
{
    // Giving up the login and then answering No to the question ends the attempt.
    abandonLogIn();
    messages.answer(vbNo);
    showSlips([&](Form &f) {
        test::doubleClickCell(*window.mshflexClaimBillSlip, 1, 2);
        EXPECT_TRUE(window.isLoaded());
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{Question});
    EXPECT_EQ(messages.last().buttonSet(), vbYesNo);
    EXPECT_EQ(messages.last().icon(), vbInformation);
    EXPECT_EQ(messages.last().title, QStringLiteral("Notification!"));
    // All five slips keep their seeded marks.
    EXPECT_EQ(marks(), (QStringList{QStringLiteral("11:-:-"), QStringLiteral("12:-:-"), QStringLiteral("13:-:-"), QStringLiteral("14:P:1002"),
                                    QStringLiteral("15:-:-")}));
    // A null objReport means no report was ever built.
    EXPECT_FALSE(objReport);
}

TEST_F(ClaimSlips, ARetriedLogInMarksAndPrintsEverySlipOfTheChosenAdmission)
{
    // The first login is given up and Yes is answered, so the retried login as 1001 goes ahead.
    abandonLogIn();
    messages.answer(vbYes);
    logIn(QStringLiteral("1001"));
    QString caption, slip;
    bool printable = false;
    // The viewer handler copies the caption, print button state and first page text before
    // unloading the viewer.
    drivers.once(QStringLiteral("frmReportViewer"), [&](Form &f) {
        caption = f.Caption();
        printable = static_cast<frmReportViewer &>(f).CRViewer1->printButton()->isVisible();
        slip = objReport->pages().pages[0].text();
        f.Unload();
    });
    QStringList listAfter;
    showSlips([&](Form &f) {
        test::doubleClickCell(*window.mshflexClaimBillSlip, 1, 3); // 260002, with two slips
        listAfter = rows();
        EXPECT_TRUE(window.isLoaded());
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{Question});
    // Both slips of admission 260002 get 'P' and nurse 1001, while slip 11 of the other admission
    // stays waiting.
    EXPECT_EQ(marks(), (QStringList{QStringLiteral("11:-:-"), QStringLiteral("12:P:1001"), QStringLiteral("13:P:1001"), QStringLiteral("14:P:1002"),
                                    QStringLiteral("15:-:-")}));
    EXPECT_EQ(caption, QStringLiteral("Print Bill Claim Slip"));
    EXPECT_TRUE(printable);
    EXPECT_TRUE(slip.contains(QStringLiteral("BILL CLAIM SLIP"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QStringLiteral("Patient: Reyes, Maria Lopez"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QStringLiteral("Admission #: 260002"))) << slip.toStdString();
    // Both amounts appear on the one page, formatted with thousands separators and two decimals.
    EXPECT_TRUE(slip.contains(QStringLiteral("25,400.00"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QStringLiteral("26,650.00"))) << slip.toStdString();
    EXPECT_FALSE(slip.contains(QStringLiteral("18,250.75"))) << "another admission's slip";
    // The grid still shows both rows after printing.
    EXPECT_EQ(listAfter.size(), 2) << "the list is read once";
}

// First half: no report templates can be found. Second half: the slip table refuses updates. In
// both cases the slips must stay waiting.
TEST_F(ClaimSlips, ASlipThatCannotBeMadeOrMarkedStaysWaiting)
{
    const QString installed = programFolder();
    QTemporaryDir empty;
    setProgramFolder(empty.path()); // no templates here
    logIn(QStringLiteral("1001"));
    showSlips([&](Form &f) {
        test::doubleClickCell(*window.mshflexClaimBillSlip, 1, 1);
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    ASSERT_EQ(messages.shown().size(), 1u);
    // One critical message reports the slip as still waiting.
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The bill claim slip could not be printed, and it is still waiting")))
        << messages.last().prompt.toStdString();
    EXPECT_EQ(messages.last().icon(), vbCritical);
    // mid(1, 2) picks slips 12 and 13, the two slips of admission 260002.
    EXPECT_EQ(marks().mid(1, 2), (QStringList{QStringLiteral("12:-:-"), QStringLiteral("13:-:-")}));

    // The folder is restored so the report can be built and only the marking fails.
    setProgramFolder(installed);
    messages.clear();
    // Every update of the slip table is aborted with this text.
    db.connection().execute(QStringLiteral("CREATE TRIGGER BILLING.trNoMark BEFORE UPDATE ON tbBillClaimSlip "
                                           "BEGIN SELECT RAISE(ABORT, 'the billing database is read only'); END"));
    logIn(QStringLiteral("1001"));
    showSlips([&](Form &f) {
        test::doubleClickCell(*window.mshflexClaimBillSlip, 1, 1);
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    ASSERT_EQ(messages.shown().size(), 1u);
    // Marking is tried before printing: with the mark refused there is no report, no printout, and
    // the database's error text is passed on.
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The bill claim slip could not be marked as printed, so it was not printed.")))
        << messages.last().prompt.toStdString();
    EXPECT_TRUE(messages.last().prompt.contains(QStringLiteral("read only")));
    EXPECT_FALSE(objReport);
    EXPECT_TRUE(printer.printouts().empty());
    EXPECT_EQ(marks().mid(1, 2), (QStringList{QStringLiteral("12:-:-"), QStringLiteral("13:-:-")}));
}

// Another station prints a slip while the nurse logs in to print it: its mark is not written over, nothing
// is printed, the nurse is told and the list is read again. A slip still waiting prints, and a slip this
// opening printed may be printed again, by another nurse.
TEST_F(ClaimSlips, ASlipPrintedAtAnotherStationMeanwhileIsNotMarkedAgain)
{
    // A second connection plays the other station.
    auto other = db.openAnother();
    // The slips of admission 260002 are marked by nurse 1002 during the login, after the
    // double-click but before this window writes its mark.
    drivers.once(frmTransaction_UserValidation::instance().name(), [&](Form &f) {
        other->execute(QStringLiteral("UPDATE BILLING..tbBillClaimSlip SET status = 'P', NurseID = '1002' WHERE IDNum = '260002'"));
        signIn(f, QStringLiteral("1001"), QStringLiteral("caretide"));
    });
    QStringList printed, listAfter, marksBetween;
    // Queues a viewer handler that takes the six characters after "Admission #: " on the first
    // page, for example "260004", and then closes the viewer.
    const auto printedSlip = [&] {
        drivers.once(QStringLiteral("frmReportViewer"), [&](Form &viewer) {
            printed << objReport->pages().pages[0].text().section(QStringLiteral("Admission #: "), 1, 1).left(6);
            viewer.Unload();
        });
    };
    showSlips([&](Form &f) {
        test::doubleClickCell(*window.mshflexClaimBillSlip, 1, 1); // 260002
        listAfter = rows();
        marksBetween = marks();
        // Each login and viewer handler is queued before the double-click that needs it.
        logIn(QStringLiteral("1001"));
        printedSlip();
        test::doubleClickCell(*window.mshflexClaimBillSlip, 1, 1); // 260004, now first
        logIn(QStringLiteral("2001"));
        printedSlip();
        test::doubleClickCell(*window.mshflexClaimBillSlip, 1, 1); // the same again
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("The bill claim slip of admission 260002 was printed at another terminal meanwhile "
                                                             "(by 1002).\r\nNothing was written; the window shows what is true now.")});
    EXPECT_EQ(listAfter, QStringList{QStringLiteral("260004|1000004|Santos, Ana Mendoza|202")}) << "read anew";
    EXPECT_EQ(marksBetween, (QStringList{QStringLiteral("11:-:-"), QStringLiteral("12:P:1002"), QStringLiteral("13:P:1002"),
                                         QStringLiteral("14:P:1002"), QStringLiteral("15:-:-")}));
    EXPECT_EQ(printed, (QStringList{QStringLiteral("260004"), QStringLiteral("260004")}));
    // value(0) is slip 11, the one slip of admission 260004.
    EXPECT_EQ(marks().value(0), QStringLiteral("11:P:2001")) << "printed again here, by another nurse";
}

// Of the hospital's server the dialog relies on the listing's first column, the admission number, and on a
// slip table keyed by it: a server whose listing gives nothing else and whose table has no slip number of
// the demo's marks and prints all the same.
TEST_F(ClaimSlips, OnlyTheAdmissionNumberIsReadOfTheServer)
{
    db::Connection &cn = db.connection();
    // The slip table is rebuilt without a ClaimSlipID column: the rows are copied, the old table
    // is dropped and the copy is renamed.
    cn.execute(QStringLiteral("CREATE TABLE BILLING..[tbServerSlip] (IDNum VARCHAR(15), BillDate DATETIME, Amount MONEY, PreparedBy VARCHAR(60), "
                              "status CHAR(1), NurseID VARCHAR(10))"));
    cn.execute(QStringLiteral("INSERT INTO BILLING..tbServerSlip SELECT IDNum, BillDate, Amount, PreparedBy, status, NurseID "
                              "FROM BILLING..tbBillClaimSlip"));
    cn.execute(QStringLiteral("DROP TABLE BILLING..tbBillClaimSlip"));
    cn.execute(QStringLiteral("ALTER TABLE BILLING..tbServerSlip RENAME TO tbBillClaimSlip"));
    // The listing procedure answers with one column of distinct admission numbers: the waiting
    // slips in rooms of the station passed as the first argument.
    const test::ProcedureStandIn listing(QStringLiteral("STATION..sp_Nurse_Get_Patient_ClaimSlip"), [](db::Connection &c, const QVariantList &args) {
        return c.execute(QStringLiteral("SELECT DISTINCT C.IDNum FROM BILLING..tbBillClaimSlip C JOIN PATIENT_DATA..tbPatient P ON P.IDNum = C.IDNum "
                                        "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID WHERE R.StationID = ? AND C.status IS NULL ORDER BY C.IDNum"),
                         {args.value(0)});
    });
    logIn(QStringLiteral("1001"));
    QString slip;
    drivers.once(QStringLiteral("frmReportViewer"), [&](Form &f) {
        slip = objReport->pages().pages[0].text();
        f.Unload();
    });
    showSlips([&](Form &f) {
        test::doubleClickCell(*window.mshflexClaimBillSlip, 1, 1); // 260002
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    EXPECT_TRUE(messages.shown().empty()) << messages.last().prompt.toStdString();
    // With no slip number, the order comes from IDNum and BillDate, and + builds the text.
    const db::Recordset rs = cn.execute(QStringLiteral("SELECT IDNum + ':' + ISNULL(status, '-') + ':' + ISNULL(NurseID, '-') FROM BILLING..tbBillClaimSlip "
                                                       "WHERE IDNum IN ('260002', '260004') ORDER BY IDNum, BillDate"));
    QStringList marked;
    for (int r = 0; r < rs.recordCount(); ++r)
        marked << rs.at(r, 0).toString();
    // Both slips of 260002 are marked and the other admission's slip is left waiting.
    EXPECT_EQ(marked.join(u' ').toStdString(), "260002:P:1001 260002:P:1001 260004:-:-");
    EXPECT_TRUE(slip.contains(QStringLiteral("Admission #: 260002"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QStringLiteral("26,650.00"))) << slip.toStdString();
}

TEST_F(ClaimSlips, AFailingListIsToldAndLeavesNothingToChoose)
{
    // Without the table the listing query fails when the window opens.
    db.connection().execute(QStringLiteral("DROP TABLE BILLING..tbBillClaimSlip"));
    bool enabled = true;
    showSlips([&](Form &f) {
        enabled = window.mshflexClaimBillSlip->isEnabled();
        test::click(f, QStringLiteral("lblExit(0)"));
    });
    // The grid is disabled, so no row can be chosen, and exactly one message explains why.
    EXPECT_FALSE(enabled);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().prompt.startsWith(QStringLiteral("The bill claim slips could not be listed.")));
}

} // namespace
} // namespace caretide
