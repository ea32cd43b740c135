// What the charge and clinical assessment windows work out while one patient's lines are entered goes
// with those lines: the next patient's lines are priced, and saved, as they would be had the window never
// been opened for anyone else.
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "charges/ChargeWindowTesting.h"
#include "charges/frmCharge.h"
#include "components/MedBrowse/BrandRoll.h"
#include "mainwindow/ChartState.h"

namespace caretide {
namespace {

using forms::Form;

// Nurse 1001 at MED2: 260004 (room 202) first, then 260002 (room 201), both rooms of rate class A.
class NextPatient : public test::ChargeChart {
protected:
    void SetUp() override
    {
        ChargeChart::SetUp();
        objBrandRoll = std::make_unique<MedBrowse::BrandRoll>();
        objBrandRoll->InitConnection(sharedConnection());
        sql("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = 'A' WHERE RoomID IN ('201', '202')");
        // A code that begins with letters is picked from the list it seeds; a service line's remarks are
        // left empty; an oxygen reading is closed without one.
        drivers.on(QStringLiteral("frmTermSearch"), [](Form &list) { test::pressKey(list, QStringLiteral("txtSearch"), Qt::Key_Return); });
        drivers.on(QStringLiteral("frmClinicalAssessmentRemarks"), [](Form &d) { test::click(d, QStringLiteral("cmdOption")); });
        drivers.on(QStringLiteral("frmPSIReading"), [](Form &d) { test::click(d, QStringLiteral("lblExit(0)")); });
        // A doctor without a fee list: his rate table's fee, 750 in class A, 900 in class B.
        doctor = scalar(QStringLiteral("SELECT MIN(DoctorID) FROM BUILD_FILE..tbCoDoctor"));
        sql("DELETE FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = ?", {doctor});
        sql("DELETE FROM BUILD_FILE..tbCoDoctorRate WHERE DoctorID = ?", {doctor});
        sql("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES (?, 'A', 750), (?, 'B', 900)", {doctor, doctor});
    }

    // The hospital's settings as the lines are entered: these, and the others as they usually stand.
    void settings(const char *assignments)
    {
        sql("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = 1, IsAllowEditAmount = 0, AllowZeroOnHand = 0, "
            "PSIOxygenComputationType = 0, isstat = 0, IsListCost = 0, isAllowLowerUnitPrice = 0, IsPrintChargeSlip = 0, "
            "IsRateforClinicalAssessmentByAccomodation = 0, RateForClinicalAssessment = 'B'");
        sql((QByteArray("UPDATE PATIENT_DATA..tbHospitalInfo SET ") + assignments).constData());
    }

    void open(const char *idNum, const char *room)
    {
        openChart(QLatin1String(idNum), QStringLiteral("Patient ") + QLatin1String(idNum));
        frmFinal &main = frmFinal::instance();
        main.txtPno->setText(loadedChart().hospNum);
        main.txtRoom->setText(QLatin1String(room));
    }

    // The window opened as the chart menu opens it, the line typed into it and, when asked, saved.
    void enter(bool clinical, const QStringList &line, bool save)
    {
        const auto type = [&](Form &f, controls::TextBox &box) {
            for (const QString &text : line) {
                box.setText(text == QLatin1String("<doctor>") ? doctor : text);
                test::pressKey(f, QStringLiteral("txtEntry"), Qt::Key_Return);
            }
            if (save) {
                drivers.once(QStringLiteral("frmTransaction_UserValidation"),
                             [](Form &v) { signIn(v, QStringLiteral("1001"), QStringLiteral("caretide")); });
                test::click(f, QStringLiteral("Command1(0)"));
            }
        };
        if (!clinical) {
            if (save)
                messages.answer(vbYes); // the entries are true and correct
            test::postCharges(drivers, [&](Form &f) { type(f, *frmCharge::instance().txtEntry); });
            return;
        }
        frmAssessmentClinical &w = frmAssessmentClinical::instance().loaded();
        for (const char *department : {"NS", "OX", "MD"})
            w.lvwDepartments->AddItem(QLatin1String(department));
        w.lblDeptCode->setCaption(QStringLiteral("MED2"));
        w.txtId->setText(loadedChart().idNum);
        w.txtPno->setText(loadedChart().hospNum);
        w.txtRoom->setText(frmFinal::instance().txtRoom->Text());
        drivers.once(w.name(), [&](Form &f) {
            test::activate(f);
            type(f, *w.txtEntry);
            if (w.isLoaded())
                f.Unload(); // lines not saved are dropped
        });
        w.ShowModal();
    }

    QString doctor;
};

struct WorkedOutCase {
    const char *name;
    bool clinical;              // the clinical assessment window, else the charge window
    const char *settings;       // of both openings
    const char *firstAdmission; // what sets the first patient's admission apart, or ""
    QStringList first;          // the first patient's line, typed Enter by Enter ("<doctor>" for the doctor's code)
    QList<int> answers;         // to the first line's questions
    QStringList next;           // the next patient's line
    const char *written;        // the next patient's lines as saved: "item|quantity|amount"
};

TEST_F(NextPatient, IsPricedAsIfTheWindowHadNeverBeenOpenedForAnother)
{
    const WorkedOutCase cases[] = {
        // A typed doctor's fee is ignored while the last oxygen line was answered a PSI oxygen.
        {"charges, the PSI oxygen answer", false, "IsAllowEditAmount = 1, PSIOxygenComputationType = 1", "", {"OX", "OX001", "1"}, {vbYes},
         {"MD", "<doctor>", "2", "1000"}, "<doctor>|2.0|2000"},
        {"clinical assessment, the PSI oxygen answer", true, "IsAllowEditAmount = 1", "", {"OX", "OX001", "1"}, {vbYes},
         {"NS", "NS001", "2", "500"}, "NS001|2.0|1000"},
        // The first patient's admission of type 9 buys stock at cost plus the markup; the next one, with
        // no type recorded, at the selling price.
        {"charges, the list-cost admission", false, "IsListCost = 1",
         "UPDATE PATIENT_DATA..tbPatient2 SET AdmissiontypeID = 9 WHERE IDNum = '260004'", {"CS", "200002"}, {},
         {"CS", "200002", "1"}, "200002|1.0|95"},
        // Another department's line closed the unit price to later lines; a doctor's line of the next
        // patient has its box.
        {"clinical assessment, the unit price closed by another department", true, "IsAllowEditAmount = 0", "", {"NS", "NS001", "1"}, {},
         {"MD", "<doctor>", "2", "1000"}, "<doctor>|2.0|2000"},
    };
    sql("INSERT INTO STATION..tbCoMarkUp (Markup) VALUES (20)");
    sql("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '260002'");
    for (const WorkedOutCase &c : cases) {
        SCOPED_TRACE(c.name);
        settings(c.settings);
        if (*c.firstAdmission)
            sql(c.firstAdmission);
        messages.clear();
        for (int answer : c.answers)
            messages.answer(answer);
        open("260004", "202");
        enter(c.clinical, c.first, false);

        open("260002", "201");
        enter(c.clinical, c.next, true);
        const char *lines = c.clinical ? "SELECT CONCAT(ItemID, '|', Quantity, '|', Amount) FROM STATION..tbNurseAssessment "
                                         "WHERE IDNum = '260002' ORDER BY LineID"
                                       : "SELECT CONCAT(ItemID, '|', Quantity, '|', Amount) FROM BILLING..tbBillDailyBill "
                                         "WHERE IDNum = '260002' AND UserID = '1001' ORDER BY TransDate";
        EXPECT_EQ(rows(lines), QString(QLatin1String(c.written)).replace(QStringLiteral("<doctor>"), doctor).toStdString())
            << messages.prompts().join(u'\n').toStdString();
        sql("DELETE FROM STATION..tbNurseAssessment WHERE IDNum = '260002'");
        sql("DELETE FROM BILLING..tbBillDailyBill WHERE IDNum = '260002' AND UserID = '1001'");
        sql("DELETE FROM INVENTORY..tbInvStockCard WHERE IDNum = '260002' AND UserID = '1001' AND TransType = 1");
        sql("UPDATE PATIENT_DATA..tbPatient2 SET AdmissiontypeID = NULL WHERE IDNum = '260004'");
    }
}

} // namespace
} // namespace caretide
