// The discharge instructions and medication sheet, its two ways of opening, the home care plan and the
// search of the station's home-care-plan templates.
#include "components/WardLogon/SignOn.h"
#include "discharge/transfer/DischargeInstructionsMode.h"
#include "discharge/transfer/dischargeinstructions_data.h"
#include "discharge/transfer/frmDCRInstructionMedicationSheet.h"
#include "discharge/transfer/frmSearchHCP.h"
#include "hospitaldb/demo/DischargeInstructionsRows.h"
#include "hospitaldb/demo/HospitalBuilder.h"
#include "platform/controls/FlexGrid.h"
#include "platform/db/ServerClock.h"
#include "platform/forms/Twips.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportViewer.h"
#include "start/ReportOutput.h"
#include "start/StationDialogs.h"
#include "start/Validation.h"
#include "start/frmReportViewer.h"
#include "start/frmTransaction_UserValidation.h"
#include "support/ReportTesting.h"

namespace caretide {
namespace {

using forms::Form;

// Expected title, refusal prompt and save confirmation of the sheet's message boxes; they are
// compared whole, so any change of wording in the window must be matched here, trailing space and
// line break included.
const QString Notification = QStringLiteral("Notification!");
const QString Refusal = QStringLiteral("Please Enter discharge instructions and discharge medications!");
const QString Retry = QStringLiteral("Are you sure you want to save this Discharge Instructions and Medications?\r\nSelected transaction(s) will not be saved! ");

// Each test starts from the station that StationDialogs seeds, plus the rows added in SetUp. The
// window is reached through instance(), and showSheet unloads it when the nurse callback leaves it
// open, so every showSheet starts from a freshly loaded window.
class DischargeInstructions : public test::StationDialogs {
protected:
    void SetUp() override
    {
        StationDialogs::SetUp();
        // The company and address are padded with spaces on purpose: the sheet's printout is
        // expected to keep the padding in its parameters, while the home care plan's printout
        // receives the trimmed values.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET Company = ' Caretide General Hospital ', "
                                               "Address1 = ' 12 Rizal Avenue, Manila '"));
        // Reloaded after the update so that the hospital info the printouts read holds the padded
        // values written just above.
        Load_HospitalInfo();

        // At MED2: 260003 is going home, his sheet started with the discharge order; 260009 left today.
        hospitaldb::DischargeInstructionsBuilder sheets(db.connection());
        // The stored sheet of the patient going home. Its CheckUpInOn is null, which sheetRow
        // reports as "<null>". That lets the rewrite test tell a kept null from an empty string
        // written by a save.
        hospitaldb::DischargeSheetRow sheet;
        sheet.idNum = QStringLiteral("260003");
        sheet.instructions = QStringLiteral("Don't lift anything heavy.\nRest at home.");
        sheet.medications = QStringLiteral("Cefuroxime 500 mg, 1 tab twice a day");
        sheet.checkUpTo = QStringLiteral("Dr. Tan's clinic");
        sheet.checkUpInOn = QVariant(); // Null
        sheet.preparedBy = QStringLiteral("1001");
        sheet.prepared = QDateTime(QDate(2026, 1, 9), QTime(10, 0));
        // The TransNum of this row is kept so that the rewrite test can check that saving the
        // sheet again keeps the same transaction number.
        storedTransNum = sheets.dischargeSheet(sheet);
        // The stored home care plan of the same patient. The doubled apostrophe is SQL quoting,
        // and the window is expected to show a single one. DietInstruction is null, and the tests
        // expect the code HCP0015 to show as the title POST-OPERATIVE CARE.
        db.connection().execute(QStringLiteral(
            "INSERT INTO STATION..tbNurseHomeCarePlan (IDNum, ActivityLevel, DietInstruction, Treatment, WhatToObserve, Consideration, "
            "DescriptionID, ReceivedBy, ReceivedDate, GuardianName, DischargeNurse, DocDate) VALUES ('260003', 'Walk daily', NULL, "
            "'Wound care', NULL, NULL, 'HCP0015', 'Lolita D''Souza', '2026-01-12 00:00:00', 'Pedro Bautista Sr.', 'Santos, Maria', "
            "'2026-01-20 00:00:00')"));

        // The patient who left today is discharged one second past midnight of the server's date.
        // If the server clock has not yet reached that second, the discharge is taken as now
        // instead. For example, at 00:00:00.4 the second past midnight is still ahead, so now is
        // used; the discharge is then never in the future and always falls on today's date.
        const QDateTime now = db::ServerClock::now();
        hospitaldb::AdmissionRow left;
        left.idNum = QStringLiteral("260009");
        left.hospNum = QStringLiteral("1000005");
        left.admitted = QDateTime(now.date().addDays(-2), QTime(8, 15));
        left.discharged = QDateTime(now.date(), QTime(0, 0, 1)) > now ? now : QDateTime(now.date(), QTime(0, 0, 1));
        left.room = QStringLiteral("202");
        left.attending1 = QStringLiteral("D0002");
        db.build().admission(left);
        // Kept so that the list and printout tests can format the same moment the admission row
        // holds.
        dischargedToday = *left.discharged;
    }

    // The driver is queued before ShowModal because ShowModal blocks until the window closes. The
    // driver runs the nurse's steps while the window is up, then unloads the window if it is still
    // loaded, so that ShowModal returns.
    void showSheet(const std::function<void(Form &)> &nurse)
    {
        drivers.once(window.name(), [&](Form &f) {
            test::activate(f);
            nurse(f);
            if (window.isLoaded())
                window.Unload();
        });
        window.ShowModal();
    }
    // Double-clicks column 1 of a list row. Row 1 is the patient going home (260003) and row 2 the
    // one who left today (260009), in the order the list test checks.
    void choose(int row) { test::doubleClickCell(*window.mshFlexDcrList, row, 1); }

    // Queues the answer to the next sign-on dialog. Queued drivers for the same dialog are used in
    // the order they were added, as the retry tests rely on, so a logIn must be queued before the
    // click that asks for the signature.
    void logIn(const QString &user)
    {
        drivers.once(frmTransaction_UserValidation::instance().name(), [user](Form &f) { signIn(f, user, QStringLiteral("caretide")); });
    }
    // Escape in the user ID box closes the sign-on without a signer. The sheet answers that with
    // the Retry question.
    void abandonLogIn()
    {
        drivers.once(frmTransaction_UserValidation::instance().name(),
                     [](Form &f) { test::pressKey(f, QStringLiteral("txtUserID"), Qt::Key_Escape); });
    }

    // The next report viewer: its caption and parameter values, and the report printed to PDF.
    struct Viewed {
        QString caption;
        QVariantList parameters;
        QString text;
    };
    // The viewer's caption and parameter values are read from objReport at the moment the viewer
    // opens, and the report is printed to the PDF printer. The viewer is then unloaded so the save
    // can go on. viewed is captured by reference, so it must outlive the show that triggers the
    // viewer.
    void expectViewer(Viewed &viewed)
    {
        drivers.once(QStringLiteral("frmReportViewer"), [this, &viewed](Form &f) {
            viewed.caption = f.Caption();
            for (int i = 0; i < objReport->main().parameterCount(); ++i)
                viewed.parameters << objReport->main().parameterValue(i);
            static_cast<frmReportViewer &>(f).CRViewer1->PrintReport();
            // The text of the report just printed, for checks that a value reached the printed
            // page.
            viewed.text = printer.lastText();
            f.Unload();
        });
    }

    // Returns the stored columns in the SELECT's order, with nulls as "<null>", and an empty list
    // when the patient has no sheet. Tests use the empty list as proof that nothing was saved.
    // Indexes 0 to 5 match Case::stored, and index 6 is the TransNum.
    QStringList sheetRow(const QString &idNum)
    {
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT Instructions, Medications, CheckUpTo, CheckUpInOn, PreparedBy, UpdatedBy, TransNum "
                           "FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ?"),
            {idNum});
        QStringList row;
        // Only the first row is read; one sheet per patient is what the checks expect.
        if (!rs.eof())
            for (int c = 0; c < rs.fieldCount(); ++c)
                row << (rs.value(c).isNull() ? QStringLiteral("<null>") : rs.value(c).toString());
        return row;
    }

    frmDCRInstructionMedicationSheet &window = frmDCRInstructionMedicationSheet::instance();
    test::PdfPrinter printer;
    // Zero until SetUp stores the seeded sheet.
    int storedTransNum = 0;
    QDateTime dischargedToday;
};

TEST_F(DischargeInstructions, OpensOnTheListOrOnTheSheetOfTheDischargeOrdersPatient)
{
    struct Case {
        bool fromDischarge;
        std::vector<bool> tabsEnabled;
        int tab;
        bool draft;
        QString idNum;
    };
    // In list mode only the list tab is enabled, the patient box is empty, and the save-and-print
    // labels (index 1) are visible. In discharge mode the list tab is disabled, the sheet tab (1)
    // is shown with the chart's patient filled in, and the draft labels (index 2) take the place
    // of the printing ones.
    for (const Case &c : {Case{false, {true, false, false}, 0, false, QString()},
                          Case{true, {false, true, true}, 1, true, QStringLiteral("260002")}}) {
        SCOPED_TRACE(c.fromDischarge ? "discharge mode" : "list mode");
        // The chart is opened on 260002 in both cases; list mode is expected to ignore it and
        // leave txtIDnum empty.
        openChart(QStringLiteral("260002"), QStringLiteral("Reyes, Maria Lopez"));
        // The mode is a global that the window reads when it loads, so it must be set before
        // showSheet.
        blnDCRFromDischarge = c.fromDischarge;
        showSheet([&](Form &f) {
            for (int t = 0; t < 3; ++t)
                EXPECT_EQ(window.tabDcr->TabEnabled(t), c.tabsEnabled[t]) << "tab " << t;
            EXPECT_EQ(window.tabDcr->Tab(), c.tab);
            EXPECT_EQ(window.lblExit[1]->isHidden(), c.draft);
            EXPECT_EQ(window.lblHomeCare[1]->isHidden(), c.draft);
            EXPECT_EQ(window.lblExit[2]->isHidden(), !c.draft);
            EXPECT_EQ(window.lblHomeCare[2]->isHidden(), !c.draft);
            EXPECT_EQ(window.txtIDnum->Text(), c.idNum);
            // The patient caption stays hidden in both modes; it only appears once a row of the
            // list is chosen.
            EXPECT_TRUE(window.lblPatient->isHidden());
            if (c.fromDischarge) {
                EXPECT_EQ(window.txtName->Text(), QStringLiteral("Reyes, Maria Lopez"));
                EXPECT_EQ(window.txtAdmNum->Text(), QStringLiteral("260002"));
                EXPECT_EQ(window.txtSex->Text(), QStringLiteral("F"));
                EXPECT_EQ(window.txtDoctors->Text(), QStringLiteral("Villanueva, Ramon Cruz"));
                EXPECT_EQ(window.txtPhysician->Text(), window.txtDoctors->Text());
                EXPECT_TRUE(window.txtDcrDate->Text().isEmpty());
                EXPECT_EQ(window.txtDCRInstructions->Text(), QString());
                // Escape in the instructions box is expected to close the window just as the Exit
                // label does, so the unload in showSheet is not needed here.
                test::pressKey(f, QStringLiteral("txtDCRInstructions"), Qt::Key_Escape); // leaves as the sheet's Exit does
                EXPECT_FALSE(window.isLoaded());
            }
        });
        EXPECT_EQ(blnDCRFromDischarge, c.fromDischarge) << "the window only reads the mode";
    }
    // Neither way of opening shows any message box.
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DischargeInstructions, ListsPatientsGoingHomeFirstInTheLegendsColours)
{
    QStringList rows;
    std::vector<std::pair<QColor, QColor>> looks;
    showSheet([&](Form &f) {
        controls::FlexGrid *grid = window.mshFlexDcrList;
        EXPECT_TRUE(grid->isEnabled());
        EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Adm. No."));
        // Column 6 holds the admission date with width 0. It is hidden on screen but still read
        // below.
        EXPECT_EQ(grid->ColWidth(6), 0);
        for (int r = 1; r < grid->Rows(); ++r) {
            // Each row is joined as admission number, name, discharge date and admission date. The
            // patient going home has an empty discharge date.
            rows << QStringList{grid->TextMatrix(r, 1), grid->TextMatrix(r, 3), grid->TextMatrix(r, 4), grid->TextMatrix(r, 6)}.join(u'|');
            for (int c = 1; c < grid->Cols(); ++c) // every column alike
                EXPECT_EQ(grid->model().cell(r, c).fore, grid->model().cell(r, 1).fore) << r << "," << c;
            looks.emplace_back(grid->model().cell(r, 2).fore, grid->model().cell(r, 2).back);
        }
        test::pressKey(f, QStringLiteral("mshFlexDcrList"), Qt::Key_Escape); // leaves the list
        EXPECT_FALSE(window.isLoaded());
    });
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("260003|Bautista, Pedro Garcia||01/08/2026 10:30:00 PM"))) << rows[0].toStdString();
    EXPECT_EQ(rows[1], QStringLiteral("260009|Aquino, Corazon Flores|%1|%2")
                           .arg(dischargedToday.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")),
                                QDateTime(dischargedToday.date().addDays(-2), QTime(8, 15)).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"))));
    // The row going home and the row that left today get different fore and back colours; the
    // values are the legend's colours, compared as VB colour numbers.
    EXPECT_EQ(looks[0].first, forms::vbColor(0x008000));
    EXPECT_EQ(looks[0].second, forms::vbColor(0xFFFFFF));
    EXPECT_EQ(looks[1].first, forms::vbColor(0x0040C0));
    EXPECT_EQ(looks[1].second, forms::vbColor(0xFEE2C5));

    // Nobody left to write for: one empty row that cannot be chosen.
    db.connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeInstructions"));
    db.connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = '260009'"));
    showSheet([&](Form &) {
        EXPECT_EQ(window.mshFlexDcrList->Rows(), 2);
        EXPECT_FALSE(window.mshFlexDcrList->isEnabled());
        choose(1);
        EXPECT_FALSE(window.tabDcr->TabEnabled(1));
    });
}

TEST_F(DischargeInstructions, TheChangedFlagDecidesWhetherAStoredSheetIsRewritten)
{
    struct Case {
        const char *name;
        int row; // 1: 260003 with a stored sheet; 2: 260009 without
        QString medications; // typed over the loaded text; null keeps it
        QString instructions;
        QStringList stored; // Instructions, Medications, CheckUpTo, CheckUpInOn, PreparedBy, UpdatedBy
    };
    const QString storedInstructions = QStringLiteral("Don't lift anything heavy.\nRest at home.");
    const QString storedMedications = QStringLiteral("Cefuroxime 500 mg, 1 tab twice a day");
    // In the first save, the new row gets the signer as PreparedBy, a null UpdatedBy, and empty
    // strings rather than nulls for the check-up fields. A save with nothing changed, or with only
    // blanks added around the text, leaves the stored row as it was, the null CheckUpInOn
    // included. A real edit sets UpdatedBy to the signer, keeps PreparedBy, and writes the null
    // CheckUpInOn back as an empty string.
    const Case cases[] = {
        {"first save", 2, QStringLiteral("Paracetamol 500 mg"), QStringLiteral("Plenty of fluids"),
         {QStringLiteral("Plenty of fluids"), QStringLiteral("Paracetamol 500 mg"), QString(), QString(), QStringLiteral("2001"),
          QStringLiteral("<null>")}},
        {"saved again unchanged", 1, QString(), QString(),
         {storedInstructions, storedMedications, QStringLiteral("Dr. Tan's clinic"), QStringLiteral("<null>"), QStringLiteral("1001"),
          QStringLiteral("<null>")}},
        {"only blanks added", 1, QStringLiteral("  ") + storedMedications + QStringLiteral(" "), QString(),
         {storedInstructions, storedMedications, QStringLiteral("Dr. Tan's clinic"), QStringLiteral("<null>"), QStringLiteral("1001"),
          QStringLiteral("<null>")}},
        {"edited", 1, QStringLiteral("Cefuroxime 500 mg, 1 tab twice a day for 7 days"), QString(),
         {storedInstructions, QStringLiteral("Cefuroxime 500 mg, 1 tab twice a day for 7 days"), QStringLiteral("Dr. Tan's clinic"),
          QString(), QStringLiteral("1001"), QStringLiteral("2001")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString idNum = c.row == 1 ? QStringLiteral("260003") : QStringLiteral("260009");
        logIn(QStringLiteral("2001"));
        Viewed viewed;
        expectViewer(viewed);
        int tabShown = -1;
        bool backOnList = false;
        showSheet([&](Form &f) {
            choose(c.row);
            // A null QString means the loaded text is left alone, whereas an empty one would clear
            // the box.
            if (!c.medications.isNull())
                window.txtDCRMedications->setText(c.medications);
            if (!c.instructions.isNull())
                window.txtDCRInstructions->setText(c.instructions);
            tabShown = window.tabDcr->Tab();
            test::click(f, QStringLiteral("lblExit(1)"));
            // This is read right after the click, so the save, the printout and the return to the
            // list must all happen within the click. After it, the list tab is shown again, the
            // sheet tab is disabled and no patient is chosen.
            backOnList = window.tabDcr->Tab() == 0 && !window.tabDcr->TabEnabled(1) && window.txtIDnum->Text().isEmpty();
        });
        EXPECT_EQ(tabShown, 1);
        EXPECT_TRUE(backOnList) << "after the printout the list is shown again";
        // Only the first six columns are compared, because the first save's TransNum is not known
        // in advance. The stored sheet's number is checked on its own below.
        EXPECT_EQ(sheetRow(idNum).mid(0, 6), c.stored);
        if (c.row == 1) {
            EXPECT_EQ(sheetRow(idNum).value(6), QString::number(storedTransNum));
        }
        // Even a save that rewrites nothing reports success.
        EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Data successfully saved!")});
        messages.clear();
    }
}

// Between the choice of the patient and the save, another terminal saves the same sheet or plan: this
// nurse's save replaces nothing, shows no success and prints nothing; the nurse is told, and the window
// shows what was saved there.
TEST_F(DischargeInstructions, ASheetOrPlanSavedAtAnotherTerminalMeanwhileIsNotReplaced)
{
    const QString theirs = QStringLiteral("Amoxicillin 500 mg (the other nurse's)");
    const QString sheetTold = QStringLiteral("The discharge instructions of this patient were saved at another terminal meanwhile. Nothing "
                                             "was saved here; the sheet now shows what was saved there.");
    const QString planTold = QStringLiteral("The home care plan of this patient was saved at another terminal meanwhile. Nothing was saved "
                                            "here; the plan now shows what was saved there.");
    // In the three cases another terminal updates a stored sheet, inserts the first sheet of a
    // patient who had none, and updates a stored plan.
    const struct {
        const char *name;
        int row; // 1: 260003 with a stored sheet and plan; 2: 260009 without
        bool plan;
        const char *meanwhile;
    } cases[] = {
        {"sheetEditedElsewhere", 1, false,
         "UPDATE STATION..tbNurseDischargeInstructions SET Medications = ?, UpdatedBy = '1002' WHERE IDNum = '260003'"},
        {"firstSheetSavedElsewhere", 2, false,
         "INSERT INTO STATION..tbNurseDischargeInstructions (IDNum, Instructions, Medications, CheckUpTo, CheckUpInOn, PreparedBy) "
         "VALUES ('260009', 'Rest at home', ?, '', '', '1002')"},
        {"planEditedElsewhere", 1, true, "UPDATE STATION..tbNurseHomeCarePlan SET Treatment = ?, UserID = '1002' WHERE IDNum = '260003'"},
    };
    // One second connection serves all the cases, so its writes come from outside the window's own
    // session.
    auto other = db.openAnother();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString idNum = c.row == 1 ? QStringLiteral("260003") : QStringLiteral("260009");
        // Joined from tbPatient with LEFT JOINs, so a patient with no sheet or no plan still
        // yields one row. CONCAT turns the missing values into empty strings.
        const auto stored = [&] {
            return scalar(QStringLiteral("SELECT CONCAT(S.Medications, '|', S.UpdatedBy, '|', H.Treatment, '|', H.UserID) FROM "
                                         "PATIENT_DATA..tbPatient P LEFT JOIN STATION..tbNurseDischargeInstructions S ON S.IDNum = P.IDNum "
                                         "LEFT JOIN STATION..tbNurseHomeCarePlan H ON H.IDNum = P.IDNum WHERE P.IDNum = ?"),
                          {idNum});
        };
        QString afterTheirs;
        // The other terminal writes while the sign-on dialog is up, that is, after the patient was
        // chosen and the text typed but before the save. The state right after that write is kept,
        // so that the state after the save can be compared with it.
        drivers.once(frmTransaction_UserValidation::instance().name(), [&](Form &f) {
            other->execute(QLatin1String(c.meanwhile), {theirs});
            afterTheirs = stored();
            signIn(f, QStringLiteral("2001"), QStringLiteral("caretide"));
        });
        showSheet([&](Form &f) {
            choose(c.row);
            window.txtDCRMedications->setText(QStringLiteral("Paracetamol 500 mg"));
            window.txtDCRInstructions->setText(QStringLiteral("Plenty of fluids"));
            // The plan's treatment is typed in every case, so the sheet cases also show that a
            // plan field left unsaved does not stop the check.
            window.txtTreatments->setText(QStringLiteral("Dress the wound daily"));
            if (c.plan) {
                window.tabDcr->setTab(2);
                test::click(f, QStringLiteral("lblHomeCare(1)"));
                EXPECT_EQ(window.txtTreatments->Text(), theirs) << "read anew";
            } else {
                test::click(f, QStringLiteral("lblExit(1)"));
                EXPECT_EQ(window.txtDCRMedications->Text(), theirs) << "read anew";
            }
            EXPECT_TRUE(window.isLoaded());
            EXPECT_EQ(window.txtIDnum->Text(), idNum) << "the patient stays chosen";
        });
        // Only the conflict message is shown: no success prompt, and no other message.
        EXPECT_EQ(messages.prompts(), QStringList{c.plan ? planTold : sheetTold});
        EXPECT_EQ(stored(), afterTheirs) << "nothing written here";
        EXPECT_TRUE(printer.printouts().empty());
        messages.clear();
    }
}

TEST_F(DischargeInstructions, APatientChosenAfterAnotherShowsNothingOfTheFirst)
{
    // Row 1 has both a stored sheet and a stored plan. Its check-up place shows both in txtCheckUp
    // and in the plan's txtDoc, and the plan's description code shows as its template title.
    showSheet([&](Form &) {
        choose(1);
        EXPECT_EQ(window.lblPatient->Caption(), QStringLiteral("Bautista, Pedro Garcia"));
        EXPECT_EQ(window.txtCheckUp->Text(), QStringLiteral("Dr. Tan's clinic"));
        EXPECT_EQ(window.txtCheckInOn->Text(), QString());
        EXPECT_EQ(window.txtDoc->Text(), QStringLiteral("Dr. Tan's clinic"));
        EXPECT_EQ(window.txtReceivedBy->Text(), QStringLiteral("Lolita D'Souza"));
        EXPECT_EQ(window.txtSearch->Text(), QStringLiteral("POST-OPERATIVE CARE"));
        EXPECT_EQ(window.txtActivityLevel->Text(), QStringLiteral("Walk daily"));
        EXPECT_EQ(window.txtDietInstructions->Text(), QString());
        EXPECT_EQ(window.dtDocDate->Value(), QDateTime(QDate(2026, 1, 20), QTime(0, 0)));
        EXPECT_EQ(window.txtDoctors->Text(), QStringLiteral("Tan, Paolo"));
        EXPECT_EQ(window.txtADMDate->Text(), QStringLiteral("01/08/2026"));
        EXPECT_EQ(window.txtADMTime->Text(), QStringLiteral("10:30:00 PM"));
        EXPECT_TRUE(window.txtDcrDate->Text().isEmpty());

        // Going back to the list with nothing changed asks no question, which the empty message
        // list at the end confirms.
        window.tabDcr->setTab(0); // nothing changed: no question
        // The second patient has neither a sheet nor a plan. Every box the first patient filled
        // must come back empty, rather than keep the first patient's text, and the plan's document
        // date falls back to the server's date.
        choose(2);
        EXPECT_EQ(window.lblPatient->Caption(), QStringLiteral("Aquino, Corazon Flores"));
        EXPECT_EQ(window.txtIDnum->Text(), QStringLiteral("260009"));
        EXPECT_EQ(window.txtAdmNum->Text(), QStringLiteral("260009"));
        EXPECT_EQ(window.txtDoctors->Text(), QStringLiteral("Lacson, Teresita Ramos"));
        EXPECT_EQ(window.txtDcrDate->Text(), dischargedToday.toString(QStringLiteral("MM/dd/yyyy")));
        // Each text is taken by value once, and every box in the list must be empty.
        for (QString text : {window.txtDCRInstructions->Text(), window.txtDCRMedications->Text(), window.txtCheckUp->Text(),
                             window.txtCheckInOn->Text(), window.txtDoc->Text(), window.txtReceivedBy->Text(), window.txtGuardian->Text(),
                             window.txtDiscNurse->Text(), window.txtSearch->Text(), window.txtDescID->Text(), window.txtActivityLevel->Text(),
                             window.txtTreatments->Text()})
            EXPECT_EQ(text, QString());
        EXPECT_EQ(window.dtDocDate->Value().date(), dtServerDate.date());
    });
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DischargeInstructions, RefusesASheetWithoutInstructionsOrMedications)
{
    const struct {
        const char *instructions;
        const char *medications;
    } cases[] = {{"", "Paracetamol"}, {"Rest", ""}, {"   ", "Paracetamol"}, {"Rest", " \t\n "}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.instructions) + "/" + c.medications);
        showSheet([&](Form &f) {
            choose(2);
            window.txtDCRInstructions->setText(QLatin1String(c.instructions));
            window.txtDCRMedications->setText(QLatin1String(c.medications));
            test::click(f, QStringLiteral("lblExit(1)"));
            // After the refusal the typed text stays and the sheet tab stays shown, so the nurse
            // can complete it.
            EXPECT_EQ(window.txtDCRInstructions->Text(), QLatin1String(c.instructions)) << "what was typed stays";
            EXPECT_EQ(window.tabDcr->Tab(), 1);
        });
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.last().prompt, Refusal);
        EXPECT_EQ(messages.last().icon(), vbInformation);
        EXPECT_EQ(messages.last().title, Notification);
        messages.clear();
    }
    // None of the refused saves wrote a row for the patient.
    EXPECT_TRUE(sheetRow(QStringLiteral("260009")).isEmpty());
}

TEST_F(DischargeInstructions, ApostrophesAndNullsLoadAndSaveVerbatimAndBothPrintoutsGetTheirValues)
{
    // Apostrophes, double quotes, semicolons and dashes must be stored and printed exactly as
    // typed.
    const QString medications = QStringLiteral("Mother's milk; \"Ascorbic\" acid -- 500 mg; '; DROP TABLE x; --");
    logIn(QStringLiteral("1001"));
    Viewed sheetPrint;
    expectViewer(sheetPrint);
    showSheet([&](Form &f) {
        choose(1);
        window.txtDCRMedications->setText(medications);
        window.txtCheckInOn->setText(QStringLiteral("Jan. 20 at O'Brien Hall"));
        test::click(f, QStringLiteral("lblExit(1)"));
    });
    EXPECT_EQ(sheetRow(QStringLiteral("260003")).mid(0, 4),
              (QStringList{QStringLiteral("Don't lift anything heavy.\nRest at home."), medications, QStringLiteral("Dr. Tan's clinic"),
                           QStringLiteral("Jan. 20 at O'Brien Hall")}));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Data successfully saved!")});
    // The sheet's viewer has an empty caption. Its four parameters are the admission number, the
    // padded company and address, and the patient's name.
    EXPECT_EQ(sheetPrint.caption, QString());
    EXPECT_EQ(sheetPrint.parameters, (QVariantList{QStringLiteral("260003"), QStringLiteral(" Caretide General Hospital "),
                                                   QStringLiteral(" 12 Rizal Avenue, Manila "), QStringLiteral("Bautista, Pedro Garcia")}));
    for (const QString &shown : {QStringLiteral("Caretide General Hospital"), QStringLiteral("Patient: Bautista, Pedro Garcia"),
                                 QStringLiteral("Mother's milk"), QStringLiteral("O'Brien Hall"), QStringLiteral("Don't lift")})
        EXPECT_TRUE(sheetPrint.text.contains(shown)) << shown.toStdString() << "\n" << sheetPrint.text.toStdString();

    // The home care plan of the same patient, printed: the window closes after the viewer.
    messages.clear();
    logIn(QStringLiteral("2001"));
    Viewed planPrint;
    expectViewer(planPrint);
    showSheet([&](Form &f) {
        choose(1);
        window.tabDcr->setTab(2);
        // Both of these fields are padded with spaces. The save keeps ActivityLevel as typed but
        // trims WhatToObserve, as the checks below expect.
        window.txtActivityLevel->setText(QStringLiteral("  Walk to the neighbor's store  "));
        window.txtObserve->setText(QStringLiteral("  Fever, O'Neil's sign  "));
        window.txtGuardian->setText(QStringLiteral("Ma. D'Angelo"));
        test::click(f, QStringLiteral("lblHomeCare(1)"));
        // Unlike the sheet, whose save returns to the list, saving the plan closes the window
        // after the viewer.
        EXPECT_FALSE(window.isLoaded());
    });
    const db::Recordset plan = db.connection().execute(QStringLiteral(
        "SELECT ActivityLevel, WhatToObserve, GuardianName, DietInstruction, ReceivedBy, DescriptionID, UserID, PatientName, DocDate "
        "FROM STATION..tbNurseHomeCarePlan WHERE IDNum = '260003'"));
    EXPECT_EQ(plan.value(0).toString(), QStringLiteral("  Walk to the neighbor's store  ")) << "kept as typed";
    EXPECT_EQ(plan.value(1).toString(), QStringLiteral("Fever, O'Neil's sign")) << "trimmed";
    EXPECT_EQ(plan.value(2).toString(), QStringLiteral("Ma. D'Angelo"));
    // DietInstruction was seeded as null and was never typed. toString gives an empty string for a
    // null, so this check cannot tell a null from an empty value.
    EXPECT_EQ(plan.value(3).toString(), QString());
    // ReceivedBy and DescriptionID keep the stored plan's values. UserID becomes the signer, and
    // PatientName is filled in by the save.
    EXPECT_EQ(plan.value(4).toString(), QStringLiteral("Lolita D'Souza"));
    EXPECT_EQ(plan.value(5).toString(), QStringLiteral("HCP0015"));
    EXPECT_EQ(plan.value(6).toString(), QStringLiteral("2001"));
    EXPECT_EQ(plan.value(7).toString(), QStringLiteral("Bautista, Pedro Garcia"));
    EXPECT_EQ(plan.value(8).toDateTime(), QDateTime(QDate(2026, 1, 20), QTime(0, 0)));
    EXPECT_EQ(planPrint.caption, QStringLiteral("Home Care Plan"));
    EXPECT_EQ(planPrint.parameters,
              (QVariantList{QStringLiteral("Caretide General Hospital"), QStringLiteral("12 Rizal Avenue, Manila"), QStringLiteral("260003")}));
    for (const QString &shown : {QStringLiteral("HOME CARE PLAN"), QStringLiteral("Walk to the neighbor's store"), QStringLiteral("O'Neil's sign"),
                                 QStringLiteral("Lolita D'Souza"), QStringLiteral("POST-OPERATIVE CARE")})
        EXPECT_TRUE(planPrint.text.contains(shown)) << shown.toStdString() << "\n" << planPrint.text.toStdString();
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Data successfully saved!")});
}

// The sheet prints the final diagnosis under "Final Diagnosis", "none" until one is written, never the
// admitting diagnosis in its place; and "Discharged" only for the patient who has left.
TEST_F(DischargeInstructions, TheSheetPrintsUnderACaptionOnlyWhatItNames)
{
    // Both patients get an admitting diagnosis, so that a printout can be checked for not showing
    // it in the final diagnosis's place.
    db.connection().execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, ADMDiagnosis) "
                                           "VALUES ('260003', 'DENGUE HAEMORRHAGIC FEVER'), ('260009', 'PNEUMONIA')"));
    struct Case {
        const char *name;
        int row;
        const char *finalDiagnosis; // written for the patient before the sheet is printed
        QStringList shown, notShown;
    };
    // The discharge line has minutes but no seconds, unlike the list's dates.
    const QString discharged = QStringLiteral("Discharged: ") + dischargedToday.toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
    const Case cases[] = {
        {"going home, no final diagnosis yet", 1, nullptr, {QStringLiteral("Final Diagnosis: none")},
         {QStringLiteral("DENGUE"), QStringLiteral("Discharged")}},
        {"going home, its final diagnosis written", 1, "DENGUE HAEMORRHAGIC FEVER, GRADE II",
         {QStringLiteral("Final Diagnosis: DENGUE HAEMORRHAGIC FEVER, GRADE II")}, {QStringLiteral("Discharged")}},
        {"left today", 2, nullptr, {discharged, QStringLiteral("Final Diagnosis: none")}, {QStringLiteral("PNEUMONIA")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // There is no WHERE clause, so every history row gets the case's final diagnosis, or a
        // null; the third case relies on the null reaching the second patient.
        db.connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = ?"),
                                {c.finalDiagnosis ? QVariant(QString::fromLatin1(c.finalDiagnosis)) : QVariant()});
        logIn(QStringLiteral("1001"));
        Viewed printed;
        expectViewer(printed);
        showSheet([&](Form &f) {
            choose(c.row);
            window.txtDCRInstructions->setText(QStringLiteral("Rest at home."));
            window.txtDCRMedications->setText(QStringLiteral("Paracetamol 500 mg as needed"));
            test::click(f, QStringLiteral("lblExit(1)"));
        });
        // simplified() folds the PDF's line breaks and runs of spaces into single spaces, so a
        // caption and its value match even when the layout splits them.
        const QString text = printed.text.simplified();
        for (const QString &expected : c.shown)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        for (const QString &absent : c.notShown)
            EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << "\n" << text.toStdString();
        messages.clear();
    }
}

TEST_F(DischargeInstructions, InDischargeModeBothAreSavedAsDraftsWithoutPrinting)
{
    openChart(QStringLiteral("260002"), QStringLiteral("Reyes, Maria Lopez"));
    blnDCRFromDischarge = true;
    // The first sign-on is abandoned, the Retry question is answered Yes, and the second sign-on
    // succeeds. That gives exactly the two prompts checked below.
    abandonLogIn();
    messages.answer(vbYes);
    logIn(QStringLiteral("2001"));
    showSheet([&](Form &f) {
        window.txtDCRMedications->setText(QStringLiteral("Losartan 50 mg"));
        window.txtDCRInstructions->setText(QStringLiteral("Low-salt diet"));
        // The draft label saves and closes the window without opening a viewer, which the empty
        // printouts confirm.
        test::click(f, QStringLiteral("lblExit(2)"));
        EXPECT_FALSE(window.isLoaded());
    });
    EXPECT_EQ(messages.prompts(), (QStringList{Retry, QStringLiteral("Data successfully saved!")}));
    EXPECT_EQ(sheetRow(QStringLiteral("260002")).mid(0, 2), (QStringList{QStringLiteral("Low-salt diet"), QStringLiteral("Losartan 50 mg")}));
    EXPECT_TRUE(printer.printouts().empty());

    // The plan's draft asks for nobody: it is the signed-on nurse's, not the user last accepted elsewhere.
    messages.clear();
    // strValidUserID is set to 2001 to show that the plan's draft ignores it: the stored UserID is
    // expected to be 1001. No sign-on is queued here, and only the success prompt appears.
    strValidUserID = QStringLiteral("2001");
    showSheet([&](Form &f) {
        EXPECT_EQ(window.txtDCRMedications->Text(), QStringLiteral("Losartan 50 mg")) << "the draft is shown again";
        window.tabDcr->setTab(2);
        window.txtTreatments->setText(QStringLiteral("Check the blood pressure daily"));
        test::click(f, QStringLiteral("lblHomeCare(2)"));
        EXPECT_FALSE(window.isLoaded());
    });
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("Data successfully saved!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT CONCAT(UserID, '|', Treatment) FROM STATION..tbNurseHomeCarePlan WHERE IDNum = '260002'")),
              QStringLiteral("1001|Check the blood pressure daily"));
    // The follow-up dates still hold the server's clock of the load, time of day included.
    const db::Recordset dates = db.connection().execute(
        QStringLiteral("SELECT DocDate, ReceivedDate, OrderDate FROM STATION..tbNurseHomeCarePlan WHERE IDNum = '260002'"));
    // DocDate and ReceivedDate are expected to equal the server time of the load to the second,
    // while OrderDate keeps only its date at midnight.
    EXPECT_EQ(dates.value(0).toDateTime().toSecsSinceEpoch(), dtServerDate.toSecsSinceEpoch());
    EXPECT_EQ(dates.value(1).toDateTime().toSecsSinceEpoch(), dtServerDate.toSecsSinceEpoch());
    EXPECT_EQ(dates.value(2).toDateTime(), QDateTime(dtServerDate.date(), QTime(0, 0)));
}

// The sheet and the plan belong to the patient they were loaded for: boxes made to show another
// admission, in the window or in the main window's header, change nothing of where they are saved.
TEST_F(DischargeInstructions, TheSheetAndThePlanAreSavedForThePatientTheyWereLoadedFor)
{
    openChart(QStringLiteral("260002"), QStringLiteral("Reyes, Maria Lopez"));
    blnDCRFromDischarge = true;
    strValidUserID = QStringLiteral("1001");
    // This rewrites the window's patient and admission boxes and the main window's header box with
    // another admission, and changes the name box too. The saves must still go to the patient that
    // was loaded.
    const auto showAnother = [&] {
        for (controls::TextBox *box : {window.txtIDnum, window.txtAdmNum, frmFinal::instance().txtId})
            box->setText(QStringLiteral("260003"));
        window.txtName->setText(QStringLiteral("Bautista, Pedro Garcia"));
    };
    logIn(QStringLiteral("1001"));
    showSheet([&](Form &f) {
        showAnother();
        window.txtDCRMedications->setText(QStringLiteral("Losartan 50 mg"));
        window.txtDCRInstructions->setText(QStringLiteral("Low-salt diet"));
        test::click(f, QStringLiteral("lblExit(2)"));
    });
    showSheet([&](Form &f) {
        showAnother();
        window.tabDcr->setTab(2);
        window.txtTreatments->setText(QStringLiteral("Check the blood pressure daily"));
        // The plan is saved as a draft here without any sign-on queued; only the earlier sheet
        // save uses the queued one.
        test::click(f, QStringLiteral("lblHomeCare(2)"));
    });
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Data successfully saved!"), QStringLiteral("Data successfully saved!")}));
    EXPECT_EQ(sheetRow(QStringLiteral("260002")).mid(0, 2), (QStringList{QStringLiteral("Low-salt diet"), QStringLiteral("Losartan 50 mg")}));
    // The other admission's stored sheet and plan stay as seeded, and the saved plan carries the
    // loaded patient's name.
    EXPECT_EQ(sheetRow(QStringLiteral("260003")).mid(0, 1), QStringList{QStringLiteral("Don't lift anything heavy.\nRest at home.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT CONCAT(Treatment, '|', PatientName) FROM STATION..tbNurseHomeCarePlan WHERE IDNum = '260002'")),
              QStringLiteral("Check the blood pressure daily|Reyes, Maria Lopez"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Treatment FROM STATION..tbNurseHomeCarePlan WHERE IDNum = '260003'")), QStringLiteral("Wound care"));
}

// A sheet's dates written empty are kept as the server keeps them (1900-01-01): the list shows no date.
TEST_F(DischargeInstructions, TheListShowsNoDateForOneWrittenEmpty)
{
    // Empty strings written to the two dates are stored by the server as its base date.
    db.connection().execute(QStringLiteral("UPDATE STATION..tbNurseDischargeInstructions SET UpdatedDate = '', PreparedDate = '' WHERE IDNum = '260003'"));
    // The placeholder tells a row missing from the list apart from a row whose date column is
    // empty.
    QString saved = QStringLiteral("(not listed)");
    showSheet([&](Form &f) {
        controls::FlexGrid *grid = window.mshFlexDcrList;
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 1) == QStringLiteral("260003"))
                saved = grid->TextMatrix(r, 5);
        test::pressKey(f, QStringLiteral("mshFlexDcrList"), Qt::Key_Escape);
    });
    EXPECT_EQ(saved, QString());
}

// A plan's dates written empty are kept as the server keeps them (1900-01-01), and read as none.
TEST_F(DischargeInstructions, APlansDatesWrittenEmptyAreNone)
{
    // DocDate is given as an empty literal and ReceivedDate as an empty QString parameter; both
    // are expected to read back as an invalid date.
    db.connection().execute(QStringLiteral("INSERT INTO STATION..tbNurseHomeCarePlan (IDNum, DocDate, ReceivedDate) VALUES ('260002', '', ?)"),
                            {QString()});
    const std::optional<HomeCarePlan> plan = storedHomeCarePlan(QStringLiteral("260002"));
    ASSERT_TRUE(plan);
    EXPECT_FALSE(plan->docDate.isValid());
    EXPECT_FALSE(plan->receivedDate.isValid());
}

TEST_F(DischargeInstructions, ARefusedSignerAnsweredNoSavesNothing)
{
    // Two sign-ons are abandoned. The first Retry is answered Yes, which asks for a signer again;
    // the second is answered No, which gives up the save.
    abandonLogIn();
    messages.answer(vbYes);
    abandonLogIn();
    messages.answer(vbNo);
    showSheet([&](Form &f) {
        choose(2);
        window.txtDCRMedications->setText(QStringLiteral("Paracetamol"));
        window.txtDCRInstructions->setText(QStringLiteral("Rest"));
        test::click(f, QStringLiteral("lblExit(1)"));
        // After giving up, the sheet tab and the typed text stay as they were.
        EXPECT_EQ(window.tabDcr->Tab(), 1);
        EXPECT_EQ(window.txtDCRMedications->Text(), QStringLiteral("Paracetamol"));
    });
    EXPECT_EQ(messages.prompts(), (QStringList{Retry, Retry}));
    EXPECT_TRUE(sheetRow(QStringLiteral("260009")).isEmpty());
    // objReport stays unset, so no printout was even prepared.
    EXPECT_FALSE(objReport);
}

TEST_F(DischargeInstructions, GoingBackToTheListAsksBeforeDroppingChanges)
{
    // No comes first, so the Yes pass starts from a newly shown window with the plan still
    // unchanged in the database.
    for (int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer == vbYes ? "yes" : "no");
        messages.answer(answer);
        showSheet([&](Form &) {
            choose(1);
            // Changing a plan field counts as a change, so leaving for the list asks Yes/No. No
            // keeps the tab, the text and the patient; Yes returns to the list, disables the sheet
            // tab and clears the boxes.
            window.txtTreatments->setText(QStringLiteral("Dressing twice a day"));
            window.tabDcr->setTab(0);
            if (answer == vbNo) {
                EXPECT_EQ(window.tabDcr->Tab(), 1);
                EXPECT_EQ(window.txtTreatments->Text(), QStringLiteral("Dressing twice a day"));
                EXPECT_EQ(window.txtIDnum->Text(), QStringLiteral("260003"));
            } else {
                EXPECT_EQ(window.tabDcr->Tab(), 0);
                EXPECT_FALSE(window.tabDcr->TabEnabled(1));
                EXPECT_EQ(window.txtTreatments->Text(), QString());
                EXPECT_EQ(window.txtIDnum->Text(), QString());
            }
        });
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last().buttonSet(), vbYesNo);
        messages.clear();
    }
    // Neither answer saves: going back to the list never writes the plan.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Treatment FROM STATION..tbNurseHomeCarePlan WHERE IDNum = '260003'")), QStringLiteral("Wound care"));
}

TEST_F(DischargeInstructions, TheFollowUpDoctorComesFromTheDoctorsList)
{
    // The term dialog is put in search mode before the plan's doctor button opens the list.
    objTermDialog->SearchMode = true;
    showSheet([&](Form &f) {
        choose(1);
        window.tabDcr->setTab(2);
        // The doctor button sits on the second page of the plan's inner tabs.
        window.SSTab1->setTab(1);
        drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Escape); });
        test::click(f, QStringLiteral("cmdShowdoctor"));
        // Escape in the doctor list cancels, and the check-up text loaded from the sheet stays.
        EXPECT_EQ(window.txtDoc->Text(), QStringLiteral("Dr. Tan's clinic")) << "a cancelled search changes nothing";

        drivers.once(QStringLiteral("frmTermSearch"), [](Form &list) {
            test::typeInto(list, QStringLiteral("txtSearch"), QStringLiteral("lacson"));
            test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return);
        });
        test::click(f, QStringLiteral("cmdShowdoctor"));
        // The search text is lower case yet it finds the doctor. The box receives the chosen name
        // and becomes disabled, and focus leaves the button.
        EXPECT_EQ(window.txtDoc->Text(), QStringLiteral("Lacson, Teresita"));
        EXPECT_FALSE(window.txtDoc->isEnabled());
        EXPECT_NE(test::focusedControl(), static_cast<QWidget *>(window.cmdShowdoctor)) << "the focus moves on";
    });
}

TEST_F(DischargeInstructions, TheTemplateSearchFindsTitlesByTheirBeginningAndCopiesTheChosenOne)
{
    hospitaldb::DischargeInstructionsBuilder templates(db.connection());
    // Each template is added for station MED2 and active (status 1) unless stated otherwise. Its
    // four text fields are derived from its title, so a copied field shows which template it came
    // from, and Consideration is left null.
    const auto add = [&](const char *code, const char *title, const char *station = "MED2", int status = 1) {
        hospitaldb::HomeCareTemplateRow row;
        row.code = QLatin1String(code);
        row.description = QLatin1String(title);
        row.station = QLatin1String(station);
        row.status = status;
        row.activityLevel = QStringLiteral("Activity of ") + row.description;
        row.dietInstruction = QStringLiteral("Diet of ") + row.description;
        row.treatment = QStringLiteral("Treatment of ") + row.description;
        row.whatToObserve = QStringLiteral("Observe ") + row.description;
        row.consideration = QVariant(); // Null
        templates.homeCareTemplate(row);
    };
    add("T01", "100% BED REST");
    add("T02", "1000 ML FLUID LIMIT");
    add("T03", "POST_OP WOUND CARE");
    add("T04", "MOTHER'S CARE");
    add("T05", "MOTHERS CLASS", "ICU");
    // The same title in another station (ICU) and an inactive one (status 0) must never be listed.
    add("T06", "MOTHER'S CARE (OLD)", "MED2", 0);

    struct Case {
        QString typed;
        QStringList found;
    };
    // Matching is by the start of the title only, which is why "CARE" finds nothing. "%" and "_"
    // are taken literally: "100%" does not find "1000 ML FLUID LIMIT", and "POST_" finds neither
    // POST-OPERATIVE nor POST-PARTUM CARE. An apostrophe matches as typed, and lower case matches
    // capitals. An empty search lists all nine active templates of the station.
    const Case cases[] = {
        {QStringLiteral("100%"), {QStringLiteral("100% BED REST")}},
        {QStringLiteral("POST_"), {QStringLiteral("POST_OP WOUND CARE")}},
        {QStringLiteral("MOTHER'S"), {QStringLiteral("MOTHER'S CARE")}},
        {QStringLiteral("CARE"), {}},
        {QStringLiteral("hyper"), {QStringLiteral("HYPERTENSION")}},
        {QString(),
         {QStringLiteral("100% BED REST"), QStringLiteral("1000 ML FLUID LIMIT"), QStringLiteral("DIABETES MELLITUS"), QStringLiteral("HYPERTENSION"),
          QStringLiteral("MOTHER'S CARE"), QStringLiteral("PNEUMONIA"), QStringLiteral("POST-OPERATIVE CARE"), QStringLiteral("POST-PARTUM CARE"),
          QStringLiteral("POST_OP WOUND CARE")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QStringList found;
        QString count, searched;
        bool enabled = false;
        drivers.once(QStringLiteral("frmSearchHCP"), [&](Form &f) {
            auto &search = static_cast<frmSearchHCP &>(f);
            searched = search.txtSearchStr->Text();
            // Only rows with a title in column 2 are counted, since the grid may keep a blank row
            // when nothing is found.
            for (int r = 1; r < search.grdDispWindow->Rows(); ++r)
                if (!search.grdDispWindow->TextMatrix(r, 2).isEmpty())
                    found << search.grdDispWindow->TextMatrix(r, 2);
            count = search.lblCount->Caption();
            enabled = search.grdDispWindow->isEnabled();
            test::click(f, QStringLiteral("cmdCancel"));
        });
        showSheet([&](Form &) {
            choose(2);
            window.tabDcr->setTab(2);
            window.txtSearch->setText(c.typed); // as pasted: a typed apostrophe never reaches the box
            test::pressKey(window, QStringLiteral("txtSearch"), Qt::Key_Return);
            EXPECT_EQ(window.txtActivityLevel->Text(), QString()) << "cancel changes nothing";
        });
        // The grid's order is not checked, so both lists are sorted before comparing.
        found.sort();
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(count, QString::number(c.found.size()));
        // The count label matches the number of titles found, and the grid is disabled when there
        // are none.
        EXPECT_EQ(enabled, !c.found.isEmpty());
        // The search window receives the text exactly as it was set, without turning it into
        // capitals.
        EXPECT_EQ(searched, c.typed);
    }

    // Typed letters become capitals; a double-click copies the template's seven fields.
    drivers.once(QStringLiteral("frmSearchHCP"), [&](Form &f) {
        auto &search = static_cast<frmSearchHCP &>(f);
        EXPECT_EQ(search.txtSearchStr->Text(), QStringLiteral("POST_"));
        // Double-clicking the first found row copies the template and closes the search window.
        test::doubleClickCell(*search.grdDispWindow, 1, 2);
        EXPECT_FALSE(search.isLoaded());
    });
    QStringList copied;
    showSheet([&](Form &f) {
        choose(1);
        window.tabDcr->setTab(2);
        window.txtSearch->setText(QString());
        // Typed keystrokes, unlike setText, are turned into capitals, which is why the search
        // window shows "POST_".
        typeText(f, QStringLiteral("txtSearch"), QStringLiteral("post_"));
        test::pressKey(f, QStringLiteral("txtSearch"), Qt::Key_Return);
        copied = QStringList{window.txtDescID->Text(),        window.txtSearch->Text(),     window.txtActivityLevel->Text(),
                             window.txtDietInstructions->Text(), window.txtTreatments->Text(), window.txtObserve->Text(),
                             window.txtConsideration->Text(),  window.txtReceivedBy->Text()};
        messages.answer(vbYes);
        window.tabDcr->setTab(0); // the copy is a change
    });
    // The description code, the title and the four text fields come from the template, and the
    // null Consideration arrives as empty. ReceivedBy is not a template field, so it keeps the
    // stored plan's value.
    EXPECT_EQ(copied, (QStringList{QStringLiteral("T03"), QStringLiteral("POST_OP WOUND CARE"), QStringLiteral("Activity of POST_OP WOUND CARE"),
                                   QStringLiteral("Diet of POST_OP WOUND CARE"), QStringLiteral("Treatment of POST_OP WOUND CARE"),
                                   QStringLiteral("Observe POST_OP WOUND CARE"), QString(), QStringLiteral("Lolita D'Souza")}));
    // The single message is the Yes/No question on leaving, which shows that the copy counted as a
    // change.
    EXPECT_EQ(messages.shown().size(), 1u);
}

} // namespace
} // namespace caretide
