/*
 * Exercises the chart finder against a seeded test database: each fixture opens the database,
 * connects a Finder to it in SetUp, and then loads admissions, rooms, patient-master records or
 * out-patient visits by number. A parameterised suite checks the whole graph read for six
 * admissions, and single tests cover doctors, refresh, failed lookups and dates stored empty. The
 * Discharge fixture checks that DischargePatient writes only inside the caller's transaction and
 * writes nothing when it refuses. Lookups go through ValidateAdmission or ValidateRoom before
 * Admission() or Room() is read, and every entry point throws Error when the finder has no
 * connection.
 */
#include "components/ChartFinder/Finder.h"
#include "platform/Error.h"
#include "platform/db/EmbeddedConnection.h"
#include "start/RequestChecks.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

namespace caretide::ChartFinder {
namespace {

// Every test gets a fresh database and a connected finder, so writes made by one test never reach
// the next.
class PatientSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString server = QStringLiteral("localhost");
        // Later tests rely on this connection; if it fails, the test stops here instead of running
        // lookups that would throw.
        ASSERT_TRUE(finder.InitConnection(db.connection(), server));
    }
    // Runs a statement on the same connection the finder reads, so a change made here is visible
    // to the finder's next load or refresh.
    void exec(const QString &sql, const QVariantList &values = {}) { db.connection().execute(sql, values); }
    // Used for one-value queries such as COUNT(*) or a single cast column, where value(0) is the
    // whole answer.
    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        return db.connection().execute(sql, values).value(0);
    }

    // Declared before finder, so the database is built first and destroyed last, outliving the
    // finder that uses its connection.
    test::TestDatabase db;
    Finder finder;
};

// ---- The admission's graph, admission by admission of the test hospital ----

struct AdmissionCase {
    const char *name;
    const char *idNum;
    // Holds the checks for one admission; it gets the loaded Admission only after
    // ValidateAdmission has succeeded for idNum.
    std::function<void(const Admission &)> expect;
};
// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const AdmissionCase &c, std::ostream *os) { *os << c.name; }

const AdmissionCase admissionCases[] = {
    {"InPatientWithEverythingRecorded", "260001",
     [](const Admission &a) {
         EXPECT_EQ(a.IDNumber(), QStringLiteral("260001"));
         EXPECT_EQ(a.HospitalNumber(), QStringLiteral("1000001"));
         EXPECT_EQ(a.AdmissionDate(), QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
         EXPECT_TRUE(a.DischargeDate().isNull());
         EXPECT_TRUE(a.BillingDate().isNull()); // open account
         // All eleven Okey flags of this admission are recorded, so each must read as a QVariant
         // holding true, not merely as non-null.
         for (const QVariant &okey : {a.OkeyLab(), a.OkeyXray(), a.OkeyUltra(), a.OkeyCT(), a.OkeyHS(), a.OkeyNU(), a.OkeyPT(),
                                      a.OkeyRTS(), a.OkeyAU(), a.OkeyCS(), a.OkeyPH()})
             EXPECT_EQ(okey, QVariant(true));
         EXPECT_EQ(a.Room().RoomID, QStringLiteral("ICU-01"));
         EXPECT_EQ(a.Room().text(), QStringLiteral("ICU-01"));
         EXPECT_EQ(a.Room().RoomClassID, QStringLiteral("D"));
         EXPECT_EQ(a.Room().RoomRate, Money::fromDouble(6000));
         EXPECT_EQ(a.RoomRate(), Money::fromDouble(6000));
         EXPECT_EQ(a.Room().Station.Code, QStringLiteral("ICU"));
         EXPECT_EQ(a.Room().Station.Description, QStringLiteral("Intensive Care Unit"));
         EXPECT_EQ(a.Room().Accomodation.Description, QStringLiteral("Intensive Care"));
         const Patient &p = a.Patient();
         EXPECT_EQ(p.Lastname, QStringLiteral("Dela Cruz"));
         EXPECT_EQ(p.FirstName, QStringLiteral("Juan"));
         EXPECT_EQ(p.MiddleName, QStringLiteral("Santos"));
         EXPECT_EQ(p.Sex, QStringLiteral("M"));
         EXPECT_EQ(p.BirthDate.toDateTime().date(), QDate(1958, 4, 12));
         EXPECT_EQ(p.BirthPlace, QStringLiteral("Manila"));
         EXPECT_EQ(a.Age(), QStringLiteral("67 Y"));
         EXPECT_EQ(p.CivilStatus.Description, QStringLiteral("Married"));
         EXPECT_EQ(p.Nationality.Description, QStringLiteral("Filipino"));
         EXPECT_EQ(p.Religion.Description, QStringLiteral("Roman Catholic"));
         EXPECT_EQ(p.Address.CompleteAddress, QStringLiteral("12 Mabini St., San Roque, Manila, Metro Manila"));
         EXPECT_EQ(p.Spouse.SpouseName, QStringLiteral("Dela Cruz, Ana Santos"));
         EXPECT_EQ(p.Father.FatherName, QStringLiteral("Dela Cruz, Jose"));
         EXPECT_EQ(p.Mother.MotherName, QStringLiteral("Santos, Maria"));
         EXPECT_EQ(a.History().admittingdiagnosis, QStringLiteral("ACUTE MYOCARDIAL INFARCTION"));
         EXPECT_EQ(a.History().chiefcomplaint, QStringLiteral("Chest pain"));
         EXPECT_EQ(a.History().AdmittingImpression, QStringLiteral("ACS, rule out STEMI"));
         EXPECT_EQ(a.History().Height, QStringLiteral("170"));
         EXPECT_EQ(a.History().Weight, QStringLiteral("68"));
         EXPECT_EQ(a.HowAdmitted().Description, QStringLiteral("Emergency Room"));
         EXPECT_EQ(a.Account().AccountNumber, QStringLiteral("1000001"));
         EXPECT_EQ(a.Account().Company, QString());
         EXPECT_EQ(a.AttendingDoctor1().CompleteName, QStringLiteral("Lacson, Teresita Ramos"));
     }},
    {"CashBasisKeepsNullApartFromFalse", "260002",
     [](const Admission &a) {
         // A flag with no value stays a null QVariant, while a recorded 0 reads as false, so
         // callers can tell "unknown" from "not okayed".
         EXPECT_TRUE(a.OkeyLab().isNull());
         EXPECT_EQ(a.OkeyXray(), QVariant(false));
         EXPECT_EQ(a.OkeyUltra(), QVariant(true));
         EXPECT_EQ(a.History().chiefcomplaint, QString()); // missing, for the blink
         EXPECT_EQ(a.Patient().Nationality.Description, QString());
     }},
    {"ClosedAccountWhileConfined", "260003",
     [](const Admission &a) {
         // Billing date set while discharge date stays null: the account is closed but the patient
         // is still confined.
         EXPECT_EQ(a.BillingDate().toDateTime(), QDateTime(QDate(2026, 1, 10), QTime(6, 0)));
         EXPECT_TRUE(a.DischargeDate().isNull());
         EXPECT_EQ(a.History().admittingdiagnosis, QString()); // no history row
     }},
    {"CompanyAccount", "260004",
     [](const Admission &a) {
         // For a company account the account number is the company's code, not the hospital
         // number, and the company name is filled in.
         EXPECT_EQ(a.Account().AccountNumber, QStringLiteral("HMO01"));
         EXPECT_EQ(a.Account().Company, QStringLiteral("Tanglaw Health Plans, Inc."));
         EXPECT_EQ(a.Room().Accomodation.Description, QStringLiteral("Semi-Private"));
     }},
    {"Discharged", "250090",
     [](const Admission &a) {
         EXPECT_EQ(a.DischargeDate().toDateTime(), QDateTime(QDate(2025, 12, 8), QTime(16, 30)));
         EXPECT_EQ(a.BillingDate().toDateTime(), QDateTime(QDate(2025, 12, 8), QTime(16, 30)));
         EXPECT_EQ(a.History().FinalDiagnosis, QStringLiteral("DENGUE HAEMORRHAGIC FEVER"));
         EXPECT_EQ(a.Age(), QStringLiteral("76 Y"));
     }},
    {"OutPatientHasNoRoom", "260005B",
     [](const Admission &a) {
         // An out-patient visit has no room row, so every room field is empty and the room rate
         // reads as zero instead of failing.
         EXPECT_EQ(a.Room().RoomID, QString());
         EXPECT_EQ(a.Room().Station.Description, QString());
         EXPECT_EQ(a.RoomRate(), Money::fromDouble(0));
         EXPECT_EQ(a.HowAdmitted().Description, QStringLiteral("Out-Patient Department"));
     }},
};

// Mixing the fixture into the parameterised class gives each admission case its own fresh database
// and connected finder.
class AdmissionGraph : public PatientSearch, public ::testing::WithParamInterface<AdmissionCase> {};

TEST_P(AdmissionGraph, ReadsWhatTheChartShows)
{
    ASSERT_TRUE(finder.ValidateAdmission(QLatin1String(GetParam().idNum)));
    GetParam().expect(finder.Admission());
}

// The case name becomes the test's suffix, so names must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Admissions, AdmissionGraph, ::testing::ValuesIn(admissionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PatientSearch, LoadsTheAdmissionWithItsDoctors)
{
    // The doctor codes are changed before the load, so the load itself must read them.
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = 'D0003', ReferringDr = 'D0001' WHERE IDNum = '260002'"));
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260002")));
    const Admission &a = finder.Admission();
    EXPECT_EQ(a.AttendingDoctor1().Code, QStringLiteral("D0001"));
    EXPECT_EQ(a.AttendingDoctor1().CompleteName, QStringLiteral("Villanueva, Ramon Cruz"));
    EXPECT_EQ(a.AttendingDoctor2().Code, QStringLiteral("D0003"));
    EXPECT_EQ(a.AttendingDoctor2().CompleteName, QStringLiteral("Tan, Paolo"));
    EXPECT_EQ(a.AdmittingDoctor().Code, QStringLiteral("D0001"));
    EXPECT_EQ(a.ReferringDoctor().CompleteName, QStringLiteral("Villanueva, Ramon Cruz"));
}

TEST_F(PatientSearch, ADoctorNotNamedOrNotInTheCatalogueHasNoName)
{
    // A code that matches no doctor keeps its code but gets an empty name, the same as a doctor
    // never named.
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = 'GONE' WHERE IDNum = '260001'"));
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260001")));
    EXPECT_EQ(finder.Admission().AttendingDoctor2().Code, QStringLiteral("GONE"));
    EXPECT_EQ(finder.Admission().AttendingDoctor2().CompleteName, QString());
    // The referring doctor is left unset on this admission, so both its code and its name read
    // empty.
    EXPECT_EQ(finder.Admission().ReferringDoctor().Code, QString());
    EXPECT_EQ(finder.Admission().ReferringDoctor().CompleteName, QString());
}

// Nothing of the admission held before is read as an unknown number's: the component forgets it.
TEST_F(PatientSearch, AnUnknownNumberForgetsTheAdmissionHeldBefore)
{
    QStringList unknown = {QStringLiteral("999999"), QString(), QStringLiteral("   ")};
    for (const test::HostileText &h : test::hostileTexts())
        unknown << h.text;
    for (const QString &number : unknown) {
        SCOPED_TRACE(number.left(40).toStdString());
        // Reloading a real admission at the start of each pass means every check below proves it
        // was cleared, not just never loaded; the padded number also shows surrounding spaces are
        // accepted.
        ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral(" 260001 ")));
        EXPECT_FALSE(finder.ValidateAdmission(number));
        EXPECT_EQ(finder.Admission().IDNumber(), QString());
        EXPECT_EQ(finder.Admission().Patient().Lastname, QString());
        EXPECT_EQ(finder.Admission().AttendingDoctor1().Code, QString());
        EXPECT_EQ(finder.Admission().Room().RoomID, QString());
        EXPECT_TRUE(finder.Admission().OkeyLab().isNull());
        // After a miss, Refresh has no number to reread, so it must not bring back the admission
        // held before.
        finder.Admission().Refresh(); // holding none, it reads nothing
        EXPECT_EQ(finder.Admission().IDNumber(), QString());
    }
    // Seven rows before and after: none of the empty, blank or hostile numbers added or removed a
    // patient row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient")).toInt(), 7);
}

// An admission renumbered at another terminal is no longer found: a refresh forgets it.
TEST_F(PatientSearch, ARefreshForgetsAnAdmissionRenumberedMeanwhile)
{
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260001")));
    // A second connection stands in for another terminal, so the finder's own connection did not
    // make the change it has to notice.
    db.openAnother()->execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET IDNum = '260001Z' WHERE IDNum = '260001'"));
    // Refresh looks the admission up again by the number it holds; with that number gone it clears
    // everything instead of keeping stale data.
    finder.Admission().Refresh();
    EXPECT_EQ(finder.Admission().IDNumber(), QString());
    EXPECT_EQ(finder.Admission().Patient().Lastname, QString());
}

TEST_F(PatientSearch, RefreshReadsTheLoadedAdmissionAgain)
{
    // With nothing loaded, Refresh must return quietly rather than throw.
    finder.Admission().Refresh(); // nothing loaded yet: nothing to do
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260003")));
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr1 = 'D0002', BillingDate = NULL WHERE IDNum = '260003'"));
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IDNum = '260003'"));
    // Changes made after the load are not seen until Refresh: the doctor code still shows the
    // value read at load time.
    EXPECT_EQ(finder.Admission().AttendingDoctor1().Code, QStringLiteral("D0003"));
    // The reread covers both tbPatient (doctor, billing date) and tbPatient2 (the OkeyCS flag).
    finder.Admission().Refresh();
    EXPECT_EQ(finder.Admission().AttendingDoctor1().Code, QStringLiteral("D0002"));
    EXPECT_EQ(finder.Admission().AttendingDoctor1().CompleteName, QStringLiteral("Lacson, Teresita Ramos"));
    EXPECT_TRUE(finder.Admission().BillingDate().isNull());
    EXPECT_EQ(finder.Admission().OkeyCS(), QVariant(false));
}

// The hospital's server keeps a date written empty as 1900-01-01: the admission reads it as no date, as
// it read the empty text, so the account stays open, the patient confined and his age untold.
TEST_F(PatientSearch, ADateWrittenEmptyIsNone)
{
    // One date is written as an empty literal and the other as a bound empty string, so both ways
    // of writing an empty date are covered.
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '', BillingDate = ? WHERE IDNum = '260001'"), {QString()});
    exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET BirthDate = '' WHERE HospNum = '1000001'"));
    // Confirms the server really stored its empty-date value, so the checks below test that value
    // and not a null.
    ASSERT_EQ(scalar(QStringLiteral("SELECT CAST(BillingDate AS TEXT) FROM PATIENT_DATA..tbPatient WHERE IDNum = '260001'")).toString(),
              QStringLiteral("1900-01-01 00:00:00.000"));
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260001")));
    const Admission &a = finder.Admission();
    EXPECT_TRUE(a.DischargeDate().isNull());
    EXPECT_TRUE(a.BillingDate().isNull());
    EXPECT_FALSE(accountClosed(a.BillingDate()));
    // accountClosed treats the server's empty-date value itself as no date, not only a null one.
    EXPECT_FALSE(accountClosed(QDateTime(QDate(1900, 1, 1), QTime(0, 0))));
    EXPECT_TRUE(a.Patient().BirthDate.isNull());
    // With no birth date the age is left empty rather than worked out from the empty-date value.
    EXPECT_EQ(a.Patient().Age, QString());
}

TEST_F(PatientSearch, AConnectionWithoutThePatientTablesIsRefused)
{
    auto other = db.openAnother();
    // Dropping the table on a separate connection leaves the fixture's finder untouched; only the
    // new Finder sees a database without it.
    other->execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbPatient"));
    Finder refused;
    QString server;
    EXPECT_FALSE(refused.InitConnection(*other, server));
    // A failed InitConnection leaves the finder unconnected, so a later lookup throws just as if
    // it had never been connected.
    EXPECT_THROW(refused.ValidateAdmission(QStringLiteral("260001")), Error); // still unconnected
}

TEST_F(PatientSearch, WithoutAConnectionItRaises)
{
    Finder unconnected;
    // Admission, room and patient-master lookups all check for a connection and throw Error
    // without one.
    EXPECT_THROW(unconnected.ValidateAdmission(QStringLiteral("260001")), Error);
    EXPECT_THROW(unconnected.ValidateRoom(QStringLiteral("201")), Error);
    EXPECT_THROW(unconnected.PatientMaster().LoadPatient(QStringLiteral("1000001")), Error);
}

// ---- Rooms, the patient master and out-patient visits ----

TEST_F(PatientSearch, ValidateRoomLoadsTheRoomAndKeepsItOnAMiss)
{
    // Surrounding spaces are accepted here too.
    ASSERT_TRUE(finder.ValidateRoom(QStringLiteral(" 202 ")));
    const Room &room = finder.Room();
    EXPECT_EQ(room.RoomID, QStringLiteral("202"));
    EXPECT_EQ(room.RoomRate, Money::fromDouble(1800));
    // A station's text() gives its code, while Description holds its long name.
    EXPECT_EQ(room.Station.text(), QStringLiteral("MED2"));
    EXPECT_EQ(room.Station.Description, QStringLiteral("Medical Ward - 2nd Floor"));
    QStringList misses = {QStringLiteral("999"), QString()};
    for (const test::HostileText &h : test::hostileTexts())
        misses << h.text;
    for (const QString &miss : misses)
        EXPECT_FALSE(finder.ValidateRoom(miss)) << miss.left(40).toStdString();
    // Unlike an admission, a room that is not found keeps the room loaded before.
    EXPECT_EQ(finder.Room().RoomID, QStringLiteral("202"));
}

TEST_F(PatientSearch, PatientMasterCarriesBloodTypeAddressAndAccount)
{
    ASSERT_TRUE(finder.PatientMaster().LoadPatient(QStringLiteral("1000004")));
    EXPECT_EQ(finder.PatientMaster().BloodType(), QStringLiteral("AB-"));
    EXPECT_EQ(finder.PatientMaster().Address().CompleteAddress, QStringLiteral("Manila, Metro Manila"));
    EXPECT_EQ(finder.PatientMaster().Account().AccountNumber, QStringLiteral("HMO02"));
    EXPECT_EQ(finder.PatientMaster().Account().Company, QStringLiteral("Silangan Wellness Plans"));
    // Each pass loads a real patient first, so the empty fields below prove a failed load clears
    // what was held.
    for (const test::HostileText &h : test::hostileTexts()) {
        ASSERT_TRUE(finder.PatientMaster().LoadPatient(QStringLiteral("1000004")));
        EXPECT_FALSE(finder.PatientMaster().LoadPatient(h.text)) << h.name;
        // Nothing of the patient held before is read as this number's.
        EXPECT_EQ(finder.PatientMaster().BloodType(), QString()) << h.name;
        EXPECT_EQ(finder.PatientMaster().Address().CompleteAddress, QString()) << h.name;
        EXPECT_EQ(finder.PatientMaster().Account().AccountNumber, QString()) << h.name;
    }

    ASSERT_TRUE(finder.PatientMaster().LoadPatient(QStringLiteral("1000002")));
    EXPECT_EQ(finder.PatientMaster().BloodType(), QString());
    // A patient without a company account gets a personal account whose number is the hospital
    // number itself, with no company.
    EXPECT_EQ(finder.PatientMaster().Account().AccountNumber, QStringLiteral("1000002")); // personal
    EXPECT_EQ(finder.PatientMaster().Account().Company, QString());
}

TEST_F(PatientSearch, AnOutPatientVisitOpensByVisitAndPatient)
{
    OutPatient &visit = finder.PatientClass().clsOutPatient;
    // The visit number alone is not enough: the hospital number must belong to that visit's
    // patient, or the open fails.
    EXPECT_FALSE(visit.OpenOutPatient(QStringLiteral("260005B"), QStringLiteral("1000001"))); // another patient's
    ASSERT_TRUE(visit.OpenOutPatient(QStringLiteral("260005B"), QStringLiteral("1000005")));
    EXPECT_EQ(visit.IDNumber(), QStringLiteral("260005B"));
    EXPECT_EQ(visit.HospitalNumber(), QStringLiteral("1000005"));
    EXPECT_EQ(visit.Patient().Lastname, QStringLiteral("Aquino"));
    EXPECT_EQ(visit.Patient().Age, QStringLiteral("76 Y"));
    EXPECT_EQ(visit.Doctor1().CompleteName, QStringLiteral("Villanueva, Ramon Cruz"));
    EXPECT_EQ(visit.OPDHistory().chiefcomplaint, QStringLiteral("Cough for 2 weeks"));
    EXPECT_EQ(visit.OPDHistory().Diagnosis1.Code, QStringLiteral("J20.9"));
    EXPECT_EQ(visit.OPDHistory().Diagnosis1.Description, QStringLiteral("Acute bronchitis, unspecified"));
}

// ---- Discharge ----

class Discharge : public PatientSearch {
protected:
    // Reads the four columns DischargePatient writes; on a missing row it records a failure and
    // returns four nulls so indexes 0 to 3 stay in range.
    QVariantList stored(const char *idNum)
    {
        const db::Recordset rs = db.connection().execute(
            QStringLiteral("SELECT DischargeDate, ResultID, DispositionID, DischargedBy FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
            {QLatin1String(idNum)});
        if (rs.eof()) {
            ADD_FAILURE() << "admission " << idNum << " is not stored";
            return QVariantList(4);
        }
        return rs.rows().front();
    }
};

TEST_F(Discharge, RecordsTheDischargeOnTheCallersConnection)
{
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260002")));
    // Passed by reference: DischargePatient rewrites it in a padded form, checked below.
    QString when = QStringLiteral("1/10/2026 8:05:00 AM");
    {
        // The discharge runs inside the caller's transaction on the fixture's connection; leaving
        // this scope without commit rolls it back.
        db::Transaction transaction(db.connection());
        ASSERT_TRUE(finder.Admission().DischargePatient(QStringLiteral("260002 "), when, QStringLiteral("1"), QStringLiteral("1"),
                                                        QStringLiteral("1001"), QStringLiteral("201"), QStringLiteral("D0001")));
        // A single-digit month and hour are padded to two digits, giving the text form the date
        // was written in.
        EXPECT_EQ(when, QStringLiteral("01/10/2026 08:05:00 AM"));
        EXPECT_EQ(finder.Admission().DischargeDate().toDateTime(), QDateTime(QDate(2026, 1, 10), QTime(8, 5)));
        // another connection does not see it before the caller commits
        EXPECT_TRUE(db.openAnother()->execute(QStringLiteral("SELECT DischargeDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '260002'")).value(0).isNull());
    } // rolled back
    // After the rollback both the discharge date and the result are null again, so nothing was
    // written outside the transaction.
    EXPECT_TRUE(stored("260002")[0].isNull());
    EXPECT_TRUE(stored("260002")[1].isNull());

    {
        db::Transaction transaction(db.connection());
        ASSERT_TRUE(finder.Admission().DischargePatient(QStringLiteral("260002"), when, QStringLiteral("2"), QStringLiteral("5"),
                                                        QStringLiteral("1001"), QStringLiteral("201"), QStringLiteral("D0001")));
        transaction.commit();
    }
    // The arguments land as traced: "2" becomes ResultID, "5" DispositionID and "1001"
    // DischargedBy, with the date stored as parsed.
    EXPECT_EQ(stored("260002"), (QVariantList{QDateTime(QDate(2026, 1, 10), QTime(8, 5)), QStringLiteral("2"), QStringLiteral("5"),
                                              QStringLiteral("1001")}));
}

TEST_F(Discharge, RefusesWithoutWritingAnything)
{
    struct Refusal {
        const char *why;
        const char *idNum;
        const char *when;
    };
    // Each refusal has a distinct reason: unknown number, already discharged, date before
    // admission, unreadable date text, and a number carrying quote characters.
    const Refusal refusals[] = {
        {"unknown admission", "999999", "01/10/2026 08:00:00 AM"},
        {"already discharged", "250090", "01/10/2026 08:00:00 AM"},
        {"before the admission", "260004", "01/08/2026 08:00:00 AM"},
        {"no date", "260004", "soon"},
        {"hostile number", "260004' OR '1'='1", "01/10/2026 08:00:00 AM"},
    };
    for (const Refusal &r : refusals) {
        QString when = QLatin1String(r.when);
        // No admission is loaded beforehand, so each refusal rests on the number and date passed
        // in.
        EXPECT_FALSE(finder.Admission().DischargePatient(QLatin1String(r.idNum), when, QStringLiteral("1"), QStringLiteral("1"),
                                                         QStringLiteral("1001"), QString(), QString()))
            << r.why;
    }
    // Two admissions are stored as discharged, and that count stays two, so none of the refusals
    // set a discharge date.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE DischargeDate IS NOT NULL")).toInt(), 2);
    // The discharged admission keeps its original date, so the refusal did not overwrite it
    // either.
    EXPECT_EQ(stored("250090")[0].toDateTime(), QDateTime(QDate(2025, 12, 8), QTime(16, 30)));
}

} // namespace
} // namespace caretide::ChartFinder
