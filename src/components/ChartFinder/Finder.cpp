/*
 * Reads admissions, patient master records, out-patient visits and rooms from the hospital's
 * patient tables, and copies each found row into the plain structs the Finder hands out. Finder
 * owns the connection set by InitConnection, and Admission, PatientMaster and OutPatient reach it
 * through connection(), which raises while none is set. The patient, code-list and doctor parts of
 * the statements are shared between the admission and out-patient queries through the helpers
 * below, and the row readers pick the columns back by alias. First load and Refresh both read an
 * admission through readAdmission, so both see the same columns.
 */
#include "components/ChartFinder/Finder.h"

#include "components/Component.h"

#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QStringList>

namespace caretide::ChartFinder {

namespace {

// The columns of a patient and the code lists that describe him; the statements below join them as M.
const char *const PatientColumns =
    "M.LastName, M.FirstName, M.MiddleName, M.Sex, M.BirthDate, M.BirthPlace, "
    "M.CivilStatus, CS.Description AS CivilStatusName, M.NationalityID, NA.Description AS Nationality, "
    "M.ReligionID, RE.Description AS Religion, M.HouseStreet, M.Barangay, M.City, M.Province, "
    "M.SpouseName, M.FatherName, M.MotherName";
// These are left outer joins, so a patient whose code is unknown or empty still comes back, with
// an empty description.
const char *const PatientJoins =
    "LEFT OUTER JOIN BUILD_FILE..tbCoCivilStatus CS ON CS.CivilStatusID = M.CivilStatus "
    "LEFT OUTER JOIN BUILD_FILE..tbCoNationality NA ON NA.NationalityID = M.NationalityID "
    "LEFT OUTER JOIN BUILD_FILE..tbCoReligion RE ON RE.ReligionID = M.ReligionID ";

// For "P.AttendingDr1" and "D1" this gives "P.AttendingDr1, D1.Lastname AS D1Last, D1.Firstname AS
// D1First, D1.Middlename AS D1Middle"; doctorOf reads these back by the same alias.
QString doctorColumns(const char *codeColumn, const char *alias)
{
    return QStringLiteral("%1, %2.Lastname AS %2Last, %2.Firstname AS %2First, %2.Middlename AS %2Middle")
        .arg(QLatin1String(codeColumn), QLatin1String(alias));
}

// Each doctor gets its own alias, so the four doctors of an admission can join the same table side
// by side.
QString doctorJoin(const char *codeColumn, const char *alias)
{
    return QStringLiteral("LEFT OUTER JOIN BUILD_FILE..tbCoDoctor %2 ON %2.DoctorID = %1 ")
        .arg(QLatin1String(codeColumn), QLatin1String(alias));
}

const QString &admissionStatement()
{
    // The statement is built on the first call and kept for later ones, since it does not change.
    static const QString sql =
        QStringLiteral("SELECT P.IDNum, P.HospNum, P.AdmDate, P.DischargeDate, P.BillingDate, P.AccountNum, "
                       "P.RoomRate AS AdmissionRoomRate, P.HowAdmittedID, HA.Description AS HowAdmitted, "
                       "CO.Company, P.RoomID, R.RoomClassID, R.RoomRate, R.StationID, S.Station, "
                       "R.AccomodationID, AC.Description AS Accomodation, ")
        + QLatin1String(PatientColumns)
        + QStringLiteral(", H.ADMDiagnosis, H.ChiefComplaint, H.AdmittingImpression, H.FinalDiagnosis, H.Height, H.Weight, "
                         "P2.OkeyLab, P2.OkeyXray, P2.OkeyUltra, P2.OkeyCT, P2.OkeyHS, P2.OkeyNU, P2.OkeyPT, "
                         "P2.OkeyRTS, P2.OkeyAU, P2.OkeyCS, P2.OkeyPH, ")
        + doctorColumns("P.AttendingDr1", "D1") + QStringLiteral(", ") + doctorColumns("P.AttendingDr2", "D2")
        + QStringLiteral(", ") + doctorColumns("P.AdmittingDr", "DA") + QStringLiteral(", ") + doctorColumns("P.ReferringDr", "DR")
        + QStringLiteral(" FROM PATIENT_DATA..tbPatient P "
                         "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                         "LEFT OUTER JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum "
                         "LEFT OUTER JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = P.IDNum "
                         "LEFT OUTER JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                         "LEFT OUTER JOIN BUILD_FILE..tbcoStation S ON S.StationID = R.StationID "
                         "LEFT OUTER JOIN BUILD_FILE..tbCoAccomodation AC ON AC.AccomodationID = R.AccomodationID "
                         "LEFT OUTER JOIN BUILD_FILE..tbCoHowAdmitted HA ON HA.HowAdmittedID = P.HowAdmittedID "
                         "LEFT OUTER JOIN BUILD_FILE..tbCoCompany CO ON CO.CompanyID = P.AccountNum ")
        + QLatin1String(PatientJoins) + doctorJoin("P.AttendingDr1", "D1") + doctorJoin("P.AttendingDr2", "D2")
        + doctorJoin("P.AdmittingDr", "DA") + doctorJoin("P.ReferringDr", "DR") + QStringLiteral("WHERE P.IDNum = ?");
    return sql;
}

QString text(const db::Recordset &row, const char *field)
{
    return textOf(row.value(QLatin1String(field)));
}

// codeField is the column name without its table prefix ("AttendingDr1"), since that is how the
// row names it. A name is made only when there is both a code and a last name, so a code matching
// no doctor leaves CompleteName empty. trimmed drops the space left behind an empty middle name.
Doctor doctorOf(const db::Recordset &row, const char *codeField, const char *alias)
{
    const QString a = QLatin1String(alias);
    Doctor doctor;
    doctor.Code = Trim(text(row, codeField));
    const QString last = Trim(textOf(row.value(a + QStringLiteral("Last"))));
    if (!doctor.Code.isEmpty() && !last.isEmpty()) {
        doctor.CompleteName = QStringLiteral("%1, %2 %3")
                                  .arg(last, Trim(textOf(row.value(a + QStringLiteral("First")))),
                                       Trim(textOf(row.value(a + QStringLiteral("Middle")))))
                                  .trimmed();
    }
    return doctor;
}

// Age on a day, in whole years; under a year in months, under a month in days.
QString ageOn(const QVariant &birth, const QDate &day)
{
    if (birth.isNull() || !day.isValid())
        return {};
    const QDate born = birth.toDateTime().date();
    if (!born.isValid() || born > day)
        return {};
    // Counts whole months, one fewer when the day of the month has not yet reached the birth
    // day's. Take a birth on day 15 measured on day 10 of the same month 67 years on: 804 months
    // minus one is 803, shown as "66 Y". Eleven months show as "11 M", and under a month the days
    // are counted.
    int months = (day.year() - born.year()) * 12 + day.month() - born.month();
    if (day.day() < born.day())
        --months;
    if (months >= 12)
        return QStringLiteral("%1 Y").arg(months / 12);
    if (months >= 1)
        return QStringLiteral("%1 M").arg(months);
    return QStringLiteral("%1 D").arg(born.daysTo(day));
}

QString completeAddress(const db::Recordset &row)
{
    QStringList parts;
    // Empty parts are left out, so no doubled commas appear; with all four empty the address is
    // empty.
    for (const char *field : {"HouseStreet", "Barangay", "City", "Province"}) {
        const QString part = Trim(text(row, field));
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

Patient patientOf(const db::Recordset &row, const QDate &day)
{
    Patient p;
    p.Lastname = text(row, "LastName");
    p.FirstName = text(row, "FirstName");
    p.MiddleName = text(row, "MiddleName");
    p.Sex = text(row, "Sex");
    p.BirthDate = dateOrNull(row.value(QStringLiteral("BirthDate")));
    p.BirthPlace = text(row, "BirthPlace");
    // The age is taken as of the day passed in, the admission or visit date, not as of today.
    p.Age = ageOn(p.BirthDate, day);
    p.CivilStatus = {text(row, "CivilStatus"), text(row, "CivilStatusName")};
    p.Nationality = {text(row, "NationalityID"), text(row, "Nationality")};
    p.Religion = {text(row, "ReligionID"), text(row, "Religion")};
    p.Address.CompleteAddress = completeAddress(row);
    p.Spouse.SpouseName = text(row, "SpouseName");
    p.Father.FatherName = text(row, "FatherName");
    p.Mother.MotherName = text(row, "MotherName");
    return p;
}

Room roomOf(const db::Recordset &row)
{
    Room room;
    room.RoomID = text(row, "RoomID");
    room.RoomClassID = text(row, "RoomClassID");
    room.RoomRate = Money::fromVariant(row.value(QStringLiteral("RoomRate")));
    room.Station = {text(row, "StationID"), text(row, "Station")};
    room.Accomodation = {text(row, "AccomodationID"), text(row, "Accomodation")};
    return room;
}

// A personal account carries the patient's hospital number, or no number at all.
Account accountOf(const QString &accountNum, const QString &hospNum, const QString &company)
{
    // With no account number, the hospital number stands in. The company name is dropped whenever
    // the number equals the hospital number: account "" with hospital number "12345" gives
    // {"12345", ""}, while account "C01" keeps the company read for it.
    const QString number = Trim(accountNum).isEmpty() ? hospNum : accountNum;
    return {number, Trim(number) == Trim(hospNum) ? QString() : company};
}

} // namespace

// ---- Admission ----

void Admission::Refresh()
{
    if (m_idNumber.isEmpty())
        return;
    const db::Recordset row = m_finder.readAdmission(m_idNumber);
    // If the admission's row is gone, everything is cleared rather than left holding the old
    // admission.
    if (row.isEmpty())
        forget();
    else
        load(row);
}

void Admission::forget()
{
    m_idNumber.clear();
    m_hospitalNumber.clear();
    m_admissionDate = {};
    for (QVariant *value : {&m_dischargeDate, &m_billingDate, &m_okeyLab, &m_okeyXray, &m_okeyUltra, &m_okeyCT, &m_okeyHS,
                            &m_okeyNU, &m_okeyPT, &m_okeyRTS, &m_okeyAU, &m_okeyCS, &m_okeyPH})
        *value = QVariant();
    m_room = {};
    m_roomRate = {};
    m_patient = {};
    m_history = {};
    m_account = {};
    m_howAdmitted = {};
    m_attending1 = m_attending2 = m_admitting = m_referring = {};
}

void Admission::load(const db::Recordset &row)
{
    m_idNumber = text(row, "IDNum");
    m_hospitalNumber = text(row, "HospNum");
    m_admissionDate = row.value(QStringLiteral("AdmDate")).toDateTime();
    // A date the hospital's server keeps for none (written empty) is none here too.
    m_dischargeDate = dateOrNull(row.value(QStringLiteral("DischargeDate")));
    m_billingDate = dateOrNull(row.value(QStringLiteral("BillingDate")));

    m_okeyLab = row.value(QStringLiteral("OkeyLab"));
    m_okeyXray = row.value(QStringLiteral("OkeyXray"));
    m_okeyUltra = row.value(QStringLiteral("OkeyUltra"));
    m_okeyCT = row.value(QStringLiteral("OkeyCT"));
    m_okeyHS = row.value(QStringLiteral("OkeyHS"));
    m_okeyNU = row.value(QStringLiteral("OkeyNU"));
    m_okeyPT = row.value(QStringLiteral("OkeyPT"));
    m_okeyRTS = row.value(QStringLiteral("OkeyRTS"));
    m_okeyAU = row.value(QStringLiteral("OkeyAU"));
    m_okeyCS = row.value(QStringLiteral("OkeyCS"));
    m_okeyPH = row.value(QStringLiteral("OkeyPH"));

    m_room = roomOf(row);
    const QVariant charged = row.value(QStringLiteral("AdmissionRoomRate"));
    // The admission's own room rate is used when it has one; a Null there falls back to the room's
    // catalogue rate.
    m_roomRate = charged.isNull() ? m_room.RoomRate : Money::fromVariant(charged);
    m_patient = patientOf(row, m_admissionDate.date());
    // The history's fields are filled in declaration order: admitting diagnosis, chief complaint,
    // impression, final diagnosis, height, weight.
    m_history = {text(row, "ADMDiagnosis"), text(row, "ChiefComplaint"), text(row, "AdmittingImpression"),
                 text(row, "FinalDiagnosis"), text(row, "Height"), text(row, "Weight")};
    m_account = accountOf(text(row, "AccountNum"), m_hospitalNumber, text(row, "Company"));
    m_howAdmitted = {text(row, "HowAdmittedID"), text(row, "HowAdmitted")};

    m_attending1 = doctorOf(row, "AttendingDr1", "D1");
    m_attending2 = doctorOf(row, "AttendingDr2", "D2");
    m_admitting = doctorOf(row, "AdmittingDr", "DA");
    m_referring = doctorOf(row, "ReferringDr", "DR");
}

bool Admission::DischargePatient(const QString &idNum, QString &dischargeDateTime, const QString &resultCode,
                                 const QString &dispositionCode, const QString &user, const QString &, const QString &)
{
    // A text that does not parse ends the call before anything is written.
    const auto moment = parseDateTimeText(Trim(dischargeDateTime));
    if (!moment)
        return false;
    const QString number = Trim(idNum);
    db::Connection &connection = m_finder.connection();
    // These conditions make the update write nothing for a discharged admission, an unknown number
    // or a moment before the admission. The moment is bound twice: as the new date and as the
    // limit.
    connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = ?, ResultID = ?, "
                                      "DispositionID = ?, DischargedBy = ? "
                                      "WHERE IDNum = ? AND DischargeDate IS NULL AND AdmDate <= ?"),
                       {*moment, Trim(resultCode), Trim(dispositionCode), Trim(user), number, *moment});
    // Anything other than exactly one updated row counts as failure.
    if (connection.rowsAffected() != 1)
        return false;
    // The parsed moment is written back in the program's date-time form, so the caller holds what
    // was stored.
    dischargeDateTime = formatDateTime(*moment, QLatin1String(DateFormat::DateTime));
    // The admission is re-read only when it is the one loaded, so its DischargeDate stops being
    // Null.
    if (Trim(m_idNumber) == number)
        Refresh();
    return true;
}

// ---- PatientMaster ----

bool PatientMaster::LoadPatient(const QString &hospNum)
{
    const QString number = Trim(hospNum);
    // Clears all three fields and answers false, so both failure paths leave no patient loaded.
    const auto forget = [this] {
        m_bloodType.clear();
        m_address = {};
        m_account = {};
        return false;
    };
    if (number.isEmpty())
        return forget();
    const db::Recordset row = m_finder.connection().execute(
        QStringLiteral("SELECT M.HospNum, M.BloodType, M.AccountNum, CO.Company, M.HouseStreet, M.Barangay, M.City, "
                       "M.Province FROM PATIENT_DATA..tbMaster M "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoCompany CO ON CO.CompanyID = M.AccountNum "
                       "WHERE M.HospNum = ?"),
        {number});
    if (row.isEmpty())
        return forget();
    m_bloodType = text(row, "BloodType");
    m_address.CompleteAddress = completeAddress(row);
    m_account = accountOf(text(row, "AccountNum"), text(row, "HospNum"), text(row, "Company"));
    return true;
}

// ---- OutPatient ----

bool OutPatient::OpenOutPatient(const QString &idNum, const QString &hospNum)
{
    const QString number = Trim(idNum);
    if (number.isEmpty())
        return false;
    // Because of the inner join on the master record, a visit without one is not found, and the
    // visit must also belong to hospNum. On failure nothing is assigned, so the earlier visit
    // stays.
    const db::Recordset row = m_finder.connection().execute(
        QStringLiteral("SELECT P.IDNum, P.HospNum, P.AdmDate, ") + QLatin1String(PatientColumns)
            + QStringLiteral(", H.ChiefComplaint, H.Diagnosis1, I.Description AS Diagnosis1Name, ")
            + doctorColumns("P.AttendingDr1", "D1")
            + QStringLiteral(" FROM PATIENT_DATA..tbPatient P "
                             "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                             "LEFT OUTER JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = P.IDNum "
                             "LEFT OUTER JOIN BUILD_FILE..tbicddiagmain I ON I.code = H.Diagnosis1 ")
            + QLatin1String(PatientJoins) + doctorJoin("P.AttendingDr1", "D1")
            + QStringLiteral("WHERE P.IDNum = ? AND P.HospNum = ?"),
        {number, Trim(hospNum)});
    if (row.isEmpty())
        return false;
    m_idNumber = text(row, "IDNum");
    m_hospitalNumber = text(row, "HospNum");
    m_patient = patientOf(row, row.value(QStringLiteral("AdmDate")).toDateTime().date());
    m_doctor1 = doctorOf(row, "AttendingDr1", "D1");
    m_history.chiefcomplaint = text(row, "ChiefComplaint");
    m_history.Diagnosis1 = {text(row, "Diagnosis1"), text(row, "Diagnosis1Name")};
    return true;
}

// ---- Finder ----

Finder::Finder() : m_admission(*this), m_patientMaster(*this), m_patientClass(*this) {}

bool Finder::InitConnection(db::Connection &connection, QString &)
{
    // The probe statement returns no rows; it only tests that the patient table can be read. The
    // connection is kept only when it can.
    if (!components::canRead(connection, {"SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE 1 = 0"}))
        return false;
    m_connection = &connection;
    return true;
}

db::Connection &Finder::connection() const
{
    // Raises rather than handing back a reference while InitConnection has not succeeded.
    if (!m_connection)
        throw db::DbError(db::dberrors::CannotOpen, QStringLiteral("The patient search has no connection."));
    return *m_connection;
}

db::Recordset Finder::readAdmission(const QString &idNum) const
{
    return connection().execute(admissionStatement(), {idNum});
}

bool Finder::ValidateAdmission(const QString &idNum)
{
    const QString number = Trim(idNum);
    // An empty number skips the query and is treated as unknown.
    const db::Recordset row = number.isEmpty() ? db::Recordset() : readAdmission(number);
    if (row.isEmpty()) {
        m_admission.forget();
        return false;
    }
    m_admission.load(row);
    return true;
}

bool Finder::ValidateRoom(const QString &roomId)
{
    const QString id = Trim(roomId);
    if (id.isEmpty())
        return false;
    const db::Recordset row = connection().execute(
        QStringLiteral("SELECT R.RoomID, R.RoomClassID, R.RoomRate, R.StationID, S.Station, R.AccomodationID, "
                       "AC.Description AS Accomodation FROM BUILD_FILE..tbCoRoom R "
                       "LEFT OUTER JOIN BUILD_FILE..tbcoStation S ON S.StationID = R.StationID "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoAccomodation AC ON AC.AccomodationID = R.AccomodationID "
                       "WHERE R.RoomID = ?"),
        {id});
    if (row.isEmpty())
        return false;
    m_room = roomOf(row);
    return true;
}

} // namespace caretide::ChartFinder
