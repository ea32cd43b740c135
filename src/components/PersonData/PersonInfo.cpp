/*
 * Loads one admission's patient, room, station and attending doctor into public text fields for
 * display. InitConnect checks that the patient table can be read and keeps the connection.
 * LoadInfo empties every field, runs one query by admission number, and formats the name, sex, age
 * and doctor from its row.
 */
#include "components/PersonData/PersonInfo.h"

#include "components/Component.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"

#include <QDateTime>

namespace caretide::PersonData {

bool PersonInfo::InitConnect(const QString &connectionString)
{
    db::Connection *connection = components::connectionNamed(connectionString);
    return connection && InitConnect(*connection);
}

bool PersonInfo::InitConnect(db::Connection &connection)
{
    // The probe returns no rows; it only shows that the table can be read.
    if (!components::canRead(connection, {"SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE 1 = 0"}))
        return false;
    m_connection = &connection;
    return true;
}

void PersonInfo::clear()
{
    AdmissionNumber.clear();
    HospitalNumber.clear();
    PatientName.clear();
    Doctor.clear();
    RoomNumber.clear();
    Room.clear();
    StationID.clear();
    Station.clear();
    Age.clear();
    Sex.clear();
}

bool PersonInfo::LoadInfo(const QString &idNum)
{
    clear();
    // Without a successful InitConnect, it uses the connection that components::connectionFor
    // gives for an empty name.
    db::Connection &cn = m_connection ? *m_connection : components::connectionFor(QString());
    const db::Recordset rs = cn.execute(
        QStringLiteral("SELECT P.IDNum, P.HospNum, M.LastName, M.FirstName, M.MiddleName, M.Sex, M.BirthDate, P.RoomID,"
                       " R.Description, R.StationID, S.Station, D.Firstname, D.Lastname, GETDATE()"
                       " FROM PATIENT_DATA..tbPatient P"
                       " JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum"
                       " LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID"
                       " LEFT JOIN BUILD_FILE..tbcoStation S ON S.StationID = R.StationID"
                       " LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = P.AttendingDr1"
                       " WHERE P.IDNum = ?"),
        {Trim(idNum)});
    if (rs.eof())
        return false;
    AdmissionNumber = textOf(rs.value(0));
    HospitalNumber = textOf(rs.value(1));
    const QString middle = Trim(textOf(rs.value(4)));
    PatientName = Trim(textOf(rs.value(2))) + QStringLiteral(", ") + Trim(textOf(rs.value(3)));
    if (!middle.isEmpty())
        PatientName += u' ' + middle;
    const QString sex = Trim(textOf(rs.value(5))).toUpper();
    // Codes other than M and F are kept as found, upper-cased.
    Sex = sex == QLatin1String("M") ? QStringLiteral("MALE") : sex == QLatin1String("F") ? QStringLiteral("FEMALE") : sex;
    if (!rs.value(6).isNull()) {
        const QDate born = CDate(rs.value(6)).date();
        // Today is the server's GETDATE, read in the same query, so the age follows the database
        // clock rather than this machine's.
        const QDate today = CDate(rs.value(13)).date();
        int years = today.year() - born.year();
        // The age is one year less when this year's birthday has not come yet. Example: born on
        // the 15th of June, and today is the 14th of June thirty calendar years later: the age is
        // 29.
        if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
            --years;
        // A birth date later than the server's date gives 0, not a negative age. A null birth date
        // leaves Age empty.
        Age = QString::number(std::max(years, 0));
    }
    RoomNumber = Trim(textOf(rs.value(7)));
    Room = Trim(textOf(rs.value(8)));
    StationID = Trim(textOf(rs.value(9)));
    Station = Trim(textOf(rs.value(10)));
    // The outer Trim drops the joining space when either name is missing. With both missing,
    // Doctor stays empty.
    const QString doctor = Trim(Trim(textOf(rs.value(11))) + u' ' + Trim(textOf(rs.value(12))));
    if (!doctor.isEmpty())
        Doctor = QStringLiteral("Dr. ") + doctor;
    return true;
}

} // namespace caretide::PersonData
