/*
 * Tests for the clinical assessment window's list: revoking an assessment, reprinting its slip and
 * saving a new one from the entry grid. Each test queues scripted answers, sign-ins and
 * report-viewer drivers first, then opens the window modally through openAssessments, whose driver
 * runs the test's steps and closes the window. Results are checked three ways: the message boxes
 * shown, the rows left in STATION..tbNurseAssessment, and the parameters and PDF text the report
 * viewer received.
 */
#include "assessments/AssessmentGlobals.h"
#include "assessments/AssessmentRevoke.h"
#include "assessments/AssessmentTesting.h"
#include "assessments/frmAssessmentClinical.h"
#include "platform/controls/FlexGrid.h"

namespace caretide {
namespace {

using forms::Form;

// Three clinical assessments of 260002: NS0501 open (three lines, the second without remarks), NS0502
// given by the cashier, NS0503 revoked; and an open one of another admission under the same number
// range. The window opens on 260002 with its list.
class AssessmentList : public test::AssessmentFixture {
protected:
    void SetUp() override
    {
        AssessmentFixture::SetUp();
        // Slips are switched on again after the base fixture turned them off, so reprints reach
        // the report viewer; single tests switch them off where they expect nothing printed.
        setting("IsPrintChargeSlip", true);
        // All three NS0501 lines share one TransDate, which the reprint shows in 12-hour form,
        // e.g. "2026-01-09 14:05:09" becomes "01/09/2026 02:05:09 PM".
        line("NS0501", "2026-01-09 14:05:09", "LB", "L001", "FASTING");
        line("NS0501", "2026-01-09 14:05:09", "XR", "X001", "");
        line("NS0501", "2026-01-09 14:05:09", "LB", "L004", "AFTER LUNCH");
        line("NS0502", "2026-01-10 08:00:00", "LB", "L010", "");
        line("NS0503", "2026-01-10 09:00:00", "US", "U001", "");
        // NS0504 belongs to admission 260003 under the same hospital number; every expected status
        // list leaves it unchanged, so a revoke of 260002 must not reach it.
        line("NS0504", "2026-01-10 10:00:00", "LB", "L001", "", QStringLiteral("260003"));
        // 'X' marks an assessment the cashier has processed and 'R' a revoked one; statuses()
        // prints these letters.
        sql("UPDATE STATION..tbNurseAssessment SET RecordStatus = 'X' WHERE AssessNum = 'NS0502'");
        sql("UPDATE STATION..tbNurseAssessment SET RecordStatus = 'R' WHERE AssessNum = 'NS0503'");
        // Signer 1001 gets the extra entry 22 that 2001 lacks; that difference alone separates the
        // cash case "a user without the right" from the signed cases.
        sql("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3|22' WHERE EmployeeID = '1001'");
        sql("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3' WHERE EmployeeID = '2001'");
    }

    // Inserts one assessment line with quantity 1, amount 100, assessor 1001 and type 'C'; the
    // department goes into RevenueID.
    void line(const char *number, const char *when, const char *dept, const char *item, const char *remarks,
              const QString &idNum = QStringLiteral("260002"))
    {
        sql("INSERT INTO STATION..tbNurseAssessment (HospNum, IDNum, TransDate, ItemID, Quantity, AssessNum, Amount, UserID, RevenueID, "
            "Remarks, AssessType) VALUES ('1000002', ?, ?, ?, 1, ?, 100, '1001', ?, ?, 'C')",
            {idNum, QLatin1String(when), QLatin1String(item), QLatin1String(number), QLatin1String(dept), QLatin1String(remarks)});
    }

    // The window as the chart menu opens it for 260002; the nurse works in it, then it is closed.
    void openAssessments(const std::function<void(Form &)> &nurse)
    {
        // The driver must be queued before ShowModal, which blocks until the window unloads.
        // Capturing by reference is sound because the driver runs inside this call. Unloading only
        // if still loaded lets a step that closes the window itself finish without a second
        // Unload.
        drivers.once(window.name(), [&](Form &f) {
            test::activate(f);
            nurse(f);
            if (window.isLoaded())
                window.Unload();
        });
        window.loaded();
        const AssessmentPatient p = patient();
        window.txtPatient->setText(p.patientName);
        window.txtPno->setText(p.hospNum);
        window.txtId->setText(p.idNum);
        window.txtAge->setText(p.age);
        window.txtSex->setText(p.sex);
        window.txtRoom->setText(p.room);
        window.txtDoctor2->setText(p.attendingDoctor);
        // MED2 is the hospital station the fixture sets up.
        window.lblDeptCode->setCaption(QStringLiteral("MED2"));
        window.ShowModal();
    }

    // The list row of the assessment number's first line.
    int rowOf(const char *number)
    {
        // Row 0 is skipped as the header; column 6 holds the assessment number, and the first
        // match is returned. For NS0501, rowOf gives its first line and rowOf + 1 its second, the
        // line without remarks.
        const controls::FlexGrid &list = *window.mshflexList;
        for (int r = 1; r < list.Rows(); ++r)
            if (list.TextMatrix(r, 6) == QLatin1String(number))
                return r;
        // On a miss the failure is recorded and row 1 returned, so the test goes on and reports
        // its other mismatches too.
        ADD_FAILURE() << number << " is not listed";
        return 1;
    }
    // One line per assessment line in LineID order, with "-" for NULL, e.g. "NS0502 X - -".
    std::string statuses() { return rows("SELECT CONCAT(AssessNum, ' ', ISNULL(RecordStatus, '-'), ' ', ISNULL(RevokeBy, '-'), ' ', "
                                          "ISNULL(RevokeReason, '-')) FROM STATION..tbNurseAssessment ORDER BY LineID"); }

    frmAssessmentClinical &window = frmAssessmentClinical::instance();
};

// The seeded state exactly as statuses() prints it.
const std::string Untouched = "NS0501 - - -\nNS0501 - - -\nNS0501 - - -\nNS0502 X - -\nNS0503 R - -\nNS0504 - - -";

// The clinical revoke asks one question and names no signer, right or reason; the cash window's revoke,
// run on the same list, asks for all three. Both refuse an assessment given or revoked; the clinical one
// also meanwhile. The cash revoke's write, which re-reads the cash list, is driven in its own window.
TEST_F(AssessmentList, RevokesAnOpenAssessment)
{
    const QString confirm = QStringLiteral("Are you sure you want to Cancel this Assessment?");
    const QString transaction = QStringLiteral("Are you sure you want to Cancel Transaction?");
    const QString given = QStringLiteral("The assessment was processed by the cashier meanwhile.\r\n"
                                         "Nothing was written; the window shows what is true now.");
    const QString revokedElsewhere = QStringLiteral("The assessment was revoked at another terminal meanwhile.\r\n"
                                                    "Nothing was written; the window shows what is true now.");
    // Marks NS0501 as given by the cashier while the window still lists it as open.
    const char *givenMeanwhile = "UPDATE STATION..tbNurseAssessment SET RecordStatus = 'X' WHERE AssessNum = 'NS0501'";
    const std::string givenAfter = "NS0501 X - -\nNS0501 X - -\nNS0501 X - -\nNS0502 X - -\nNS0503 R - -\nNS0504 - - -";
    struct Case {
        const char *name;
        AssessmentForm form;
        const char *number;
        const char *user; // who signs (cash); nullptr: the dialog is not reached
        std::vector<int> answers;
        const char *meanwhile; // run before the revoke (clinical) or while the dialog is open (cash), or ""
        QStringList messages;
        std::string after;
    };
    const auto clinical = AssessmentForm::Clinical;
    const auto cash = AssessmentForm::Cash;
    const Case cases[] = {
        {"given by the cashier", clinical, "NS0502", nullptr, {}, "",
         {QStringLiteral("Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER..")}, Untouched},
        {"already revoked", clinical, "NS0503", nullptr, {}, "", {QStringLiteral("Can't Revoke this Assessment! It is already been REVOKED..")},
         Untouched},
        {"the question answered No", clinical, "NS0501", nullptr, {vbNo}, "", {transaction}, Untouched},
        {"given meanwhile at the cashier", clinical, "NS0501", nullptr, {vbYes}, givenMeanwhile, {transaction, given}, givenAfter},
        {"revoked meanwhile at another terminal", clinical, "NS0501", nullptr, {vbYes},
         "UPDATE STATION..tbNurseAssessment SET RecordStatus = 'R', RevokeBy = '2001' WHERE AssessNum = 'NS0501'", {transaction, revokedElsewhere},
         "NS0501 R 2001 -\nNS0501 R 2001 -\nNS0501 R 2001 -\nNS0502 X - -\nNS0503 R - -\nNS0504 - - -"},
        {"revoked", clinical, "NS0501", nullptr, {vbYes}, "", {transaction},
         "NS0501 R - -\nNS0501 R - -\nNS0501 R - -\nNS0502 X - -\nNS0503 R - -\nNS0504 - - -"},
        {"cash: given by the cashier", cash, "NS0502", nullptr, {}, "",
         {QStringLiteral("Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER..")}, Untouched},
        {"cash: the first question answered No", cash, "NS0501", nullptr, {vbNo}, "", {confirm}, Untouched},
        {"cash: a user without the right", cash, "NS0501", "2001", {vbYes}, "",
         {confirm, QStringLiteral("Sorry you don't have access right to Cancel Assessment(s)!")}, Untouched},
        {"cash: the last question answered No", cash, "NS0501", "1001", {vbYes, vbNo}, "", {confirm, transaction}, Untouched},
    };
    // Each case resets NS0501 and NS0504 so an earlier case's revoke does not carry over; NS0502
    // and NS0503 keep their X and R.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE STATION..tbNurseAssessment SET RecordStatus = NULL, RevokeBy = NULL, RevokeReason = NULL "
            "WHERE AssessNum IN ('NS0501', 'NS0504')");
        // Answers are queued in the order the questions come; a case with fewer answers than
        // questions has no answer left for the extra box.
        messages.clear();
        for (int a : c.answers)
            messages.answer(a);
        // Only cash cases that get past the first question reach the validation dialog. There the
        // meanwhile statement runs while the dialog is open, then remarks are typed and the user
        // signs.
        if (c.user) {
            drivers.once(QStringLiteral("frmTransaction_UserValidation"), [&](Form &dialog) {
                if (*c.meanwhile)
                    sql(c.meanwhile);
                test::typeInto(dialog, QStringLiteral("txtRemarks"), QStringLiteral("WRONG PATIENT, ORDER OF DR. CRUZ"));
                signIn(dialog, QLatin1String(c.user), QStringLiteral("caretide"));
            });
        }
        QString statusShown;
        bool cancelEnabled = true;
        openAssessments([&](Form &f) {
            controls::FlexGrid &list = *window.mshflexList;
            test::clickCell(list, rowOf(c.number), 2);
            if (c.form == cash) {
                // The cash revoke is called directly on the clinical window's list; its own
                // window, which re-reads the cash list, is not opened here.
                Revoke_ListedAssessment(window.txtId->Text(), list, rowOf(c.number), cash);
                return;
            }
            // The change lands after the row is selected but before Cancel is pressed, so the list
            // still shows the old status. The expected "after" keeps only the other terminal's
            // change, proving the revoke wrote nothing.
            if (*c.meanwhile)
                sql(c.meanwhile);
            test::click(f, QStringLiteral("cmdOption(1)"));
            // Read while the window is still open; column 11 shows the status text.
            statusShown = list.TextMatrix(rowOf(c.number), 11);
            cancelEnabled = window.cmdOption[1]->isEnabled();
        });
        EXPECT_EQ(messages.prompts(), c.messages);
        EXPECT_EQ(statuses(), c.after);
        // The box checks apply only where the clinical question was asked; it is always the first
        // box shown in those cases.
        if (c.form == clinical && std::find(c.messages.begin(), c.messages.end(), transaction) != c.messages.end()) {
            const test::ScriptedMessages::Box &question = messages.shown().front();
            EXPECT_EQ(question.title, QStringLiteral("Notification!"));
            EXPECT_EQ(question.buttonSet(), vbYesNo);
            EXPECT_EQ(question.icon(), vbInformation);
        }
        // Only a successful revoke shows the re-read list and the disabled Cancel button.
        if (QLatin1String(c.name) == QLatin1String("revoked")) {
            EXPECT_EQ(statusShown, QStringLiteral("REVOKED")) << "the list is read again";
            EXPECT_FALSE(cancelEnabled);
        }
    }
}

TEST_F(AssessmentList, ReprintsTheSlipWithTheListsDateAndRemarksButNotARevokedOne)
{
    // A revoked assessment is refused before anyone signs.
    openAssessments([&](Form &) {
        // No sign-in is queued, so the refusal must come before the validation dialog, and
        // objReport stays null.
        test::clickCell(*window.mshflexList, rowOf("NS0503"), 2);
        test::click(window, QStringLiteral("cmdOption(0)"));
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("You can't print this assessment. This assessment is already REVOKED.")});
    EXPECT_EQ(objReport, nullptr);

    messages.clear();
    signs("1001");
    Viewed seen;
    viewSlip(seen);
    openAssessments([&](Form &) {
        // The second NS0501 line is selected, yet the slip joins the remarks of all three lines,
        // the empty one included, as parameter 16.
        test::clickCell(*window.mshflexList, rowOf("NS0501") + 1, 2);
        test::click(window, QStringLiteral("cmdOption(0)"));
    });
    EXPECT_TRUE(messages.shown().empty()) << messages.prompts().join(u'\n').toStdString();
    EXPECT_EQ(seen.caption, QStringLiteral("Reprint Assessment Slip"));
    // Parameter 13 joins the signer's number with the name the validation stored in
    // strValidUserName.
    ASSERT_EQ(seen.values.size(), 17);
    EXPECT_EQ(seen.values[0], QStringLiteral("NS0501"));
    EXPECT_EQ(seen.values[8], QStringLiteral("01/09/2026 02:05:09 PM"));
    EXPECT_EQ(seen.values[9], QStringLiteral("01/09/2026 02:05:09 PM"));
    EXPECT_EQ(seen.values[13], QStringLiteral("(1001) ") + strValidUserName);
    EXPECT_EQ(seen.values[15], QStringLiteral("REPRINTED COPY"));
    EXPECT_EQ(seen.values[16], QStringLiteral("FOR LB: FASTING, FOR XR: , FOR LB: AFTER LUNCH"));
    EXPECT_TRUE(seen.printed.contains(QLatin1String("REPRINTED COPY"))) << seen.printed.toStdString();
    // The count matches the three lines seeded for NS0501.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM STATION..tbNurseAssessPrint WHERE AssessNum = 'NS0501'"), "3");

    // With slips switched off, the signer is asked and nothing prints.
    resetReportOutput();
    messages.clear();
    signs("1001");
    openAssessments([&](Form &) {
        test::clickCell(*window.mshflexList, rowOf("NS0502"), 2);
        // The setting is switched off after the window has opened, so it only takes effect if the
        // window reads it at print time; the sign-in is still consumed.
        setting("IsPrintChargeSlip", false);
        test::click(window, QStringLiteral("cmdOption(0)"));
    });
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(objReport, nullptr);
}

// A reprint by another user names who assessed it and when as the assessment has them, and who reprinted
// it and when as such; an assessment the cashier has processed asks for no payment.
TEST_F(AssessmentList, AReprintNamesTheAssessorAndTheReprinterAndWhetherItIsPaid)
{
    struct Case {
        const char *number;
        QStringList printed;
        const char *notPrinted;
    };
    const Case cases[] = {
        {"NS0501",
         {QStringLiteral("Assessed by: Santos, Maria Reyes (1001)"), QStringLiteral("Assessed on: 01/09/2026 02:05 PM"),
          QStringLiteral("Please pay this assessment at the cashier.")},
         "Paid at the cashier."},
        {"NS0502",
         {QStringLiteral("Assessed by: Santos, Maria Reyes (1001)"), QStringLiteral("Assessed on: 01/10/2026 08:00 AM"),
          QStringLiteral("Paid at the cashier.")},
         "Please pay"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        // The reprint is signed by 2001, not the assessor 1001, so the slip must keep the two
        // names apart.
        signs("2001");
        Viewed seen;
        viewSlip(seen);
        openAssessments([&](Form &) {
            test::clickCell(*window.mshflexList, rowOf(c.number), 2);
            test::click(window, QStringLiteral("cmdOption(0)"));
        });
        // simplified() collapses line breaks and runs of spaces in the PDF text, so a phrase split
        // across lines still matches.
        const QString printed = seen.printed.simplified();
        for (const QString &text : c.printed + QStringList{QStringLiteral("Reprinted by: Garcia, Ana Villanueva (2001)"),
                                                          QStringLiteral("Reprinted on: ")})
            EXPECT_TRUE(printed.contains(text)) << text.toStdString() << "\n" << printed.toStdString();
        // Besides each case's unwanted text, the reprinter's name must never appear as the
        // assessor.
        for (const char *text : {c.notPrinted, "Assessed by: Garcia"})
            EXPECT_FALSE(printed.contains(QLatin1String(text))) << text << "\n" << printed.toStdString();
    }
}

TEST_F(AssessmentList, SavingFromTheWindowListsTheNewAssessmentAndStartsAFreshGrid)
{
    // Slips are off so the save opens no report viewer.
    setting("IsPrintChargeSlip", false);
    signs("1001");
    openAssessments([&](Form &f) {
        controls::FlexGrid &grid = *window.mshflexEntry;
        // Fills row 1 of the entry grid from column 1 on; the remarks FASTING land in column 15.
        const QStringList cells = QStringLiteral("LB|L001|CBC|1|450|450|||||||||BLD|FASTING").split(u'|');
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(1, c + 1, cells[c]);
        // A second row holding only a number in column 0; after the save the grid must be back to
        // two rows with row 1 empty.
        grid.setRows(3);
        grid.setTextMatrix(2, 0, QStringLiteral("2"));
        test::click(f, QStringLiteral("Command1(0)"));
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_TRUE(grid.TextMatrix(1, 1).isEmpty());
        const controls::FlexGrid &list = *window.mshflexList;
        // The new number matches the 1001 the fixture put in tbNurseChargeSlip.
        EXPECT_EQ(list.TextMatrix(list.Rows() - 1, 6), QStringLiteral("NS1001"));
        EXPECT_EQ(list.TextMatrix(list.Rows() - 1, 12), QStringLiteral("FASTING"));
    });
    // The remarks follow the same "FOR dept: remarks" form the reprint's parameter 16 uses.
    EXPECT_EQ(strAssessRemarks, QStringLiteral("FOR LB: FASTING"));
}

} // namespace
} // namespace caretide
