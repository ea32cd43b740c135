#include "components/ChartFinder/Finder.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace caretide::ChartFinder {

namespace {

// The four doctors of an admission, each read with its name parts from the doctors' catalogue.
const char *const AdmissionStatement =
    "SELECT P.IDNum, P.HospNum, P.AdmDate, "
    "P.AttendingDr1, D1.Lastname AS D1Last, D1.Firstname AS D1First, D1.Middlename AS D1Middle, "
    "P.AttendingDr2, D2.Lastname AS D2Last, D2.Firstname AS D2First, D2.Middlename AS D2Middle, "
    "P.AdmittingDr, DA.Lastname AS DALast, DA.Firstname AS DAFirst, DA.Middlename AS DAMiddle, "
    "P.ReferringDr, DR.Lastname AS DRLast, DR.Firstname AS DRFirst, DR.Middlename AS DRMiddle "
    "FROM PATIENT_DATA..tbPatient P "
    "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D1 ON D1.DoctorID = P.AttendingDr1 "
    "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D2 ON D2.DoctorID = P.AttendingDr2 "
    "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor DA ON DA.DoctorID = P.AdmittingDr "
    "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor DR ON DR.DoctorID = P.ReferringDr "
    "WHERE P.IDNum = ?";

Doctor doctorOf(const db::Recordset &row, const char *codeField, const char *prefix)
{
    const QString p = QLatin1String(prefix);
    Doctor doctor;
    doctor.Code = Trim(textOf(row.value(QLatin1String(codeField))));
    const QString last = Trim(textOf(row.value(p + QStringLiteral("Last"))));
    if (!doctor.Code.isEmpty() && !last.isEmpty()) {
        doctor.CompleteName = QStringLiteral("%1, %2 %3")
                                  .arg(last, Trim(textOf(row.value(p + QStringLiteral("First")))),
                                       Trim(textOf(row.value(p + QStringLiteral("Middle")))))
                                  .trimmed();
    }
    return doctor;
}

} // namespace

// ---- Admission ----

void Admission::Refresh()
{
    if (m_idNumber.isEmpty())
        return;
    const db::Recordset row = m_finder.readAdmission(m_idNumber);
    if (!row.isEmpty())
        load(row);
}

void Admission::load(const db::Recordset &row)
{
    m_idNumber = textOf(row.value(QStringLiteral("IDNum")));
    m_hospitalNumber = textOf(row.value(QStringLiteral("HospNum")));
    m_admissionDate = row.value(QStringLiteral("AdmDate")).toDateTime();
    m_attending1 = doctorOf(row, "AttendingDr1", "D1");
    m_attending2 = doctorOf(row, "AttendingDr2", "D2");
    m_admitting = doctorOf(row, "AdmittingDr", "DA");
    m_referring = doctorOf(row, "ReferringDr", "DR");
}

// ---- Finder ----

Finder::Finder() : m_admission(*this) {}

bool Finder::InitConnection(db::Connection &connection, QString &)
{
    m_connection = &connection;
    return true;
}

db::Connection &Finder::connection() const
{
    if (!m_connection)
        throw db::DbError(db::dberrors::CannotOpen, QStringLiteral("The patient search has no connection."));
    return *m_connection;
}

db::Recordset Finder::readAdmission(const QString &idNum) const
{
    return connection().execute(QLatin1String(AdmissionStatement), {idNum});
}

bool Finder::ValidateAdmission(const QString &idNum)
{
    const QString number = Trim(idNum);
    if (number.isEmpty())
        return false;
    const db::Recordset row = readAdmission(number);
    if (row.isEmpty())
        return false;
    m_admission.load(row);
    return true;
}

} // namespace caretide::ChartFinder
