#include "start/doctors_data.h"

#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

std::optional<OtherAttendingDoctors> readOtherAttendingDoctors(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().execute(QStringLiteral(
        "SELECT ISNULL(A.AttendingDr5, '') AS ADr3Code, ISNULL(A.AttendingDr6, '') AS ADr4Code, "
        "ISNULL(A.AttendingDr7, '') AS ADr5Code, "
        "CASE WHEN ISNULL(A.AttendingDr5, '') = '' THEN '' ELSE ISNULL(D3.Lastname, '') + ', ' + "
        "ISNULL(D3.Firstname, '') + ' ' + ISNULL(D3.Middlename, '') END AS ADr3Name, "
        "CASE WHEN ISNULL(A.AttendingDr6, '') = '' THEN '' ELSE ISNULL(D4.Lastname, '') + ', ' + "
        "ISNULL(D4.Firstname, '') + ' ' + ISNULL(D4.Middlename, '') END AS ADr4Name, "
        "CASE WHEN ISNULL(A.AttendingDr7, '') = '' THEN '' ELSE ISNULL(D5.Lastname, '') + ', ' + "
        "ISNULL(D5.Firstname, '') + ' ' + ISNULL(D5.Middlename, '') END AS ADr5Name, "
        "ISNULL(A.AttendingDr8, '') AS ADr6Code, ISNULL(A.AttendingDr9, '') AS ADr7Code, "
        "ISNULL(A.AttendingDr10, '') AS ADr8Code, "
        "CASE WHEN ISNULL(A.AttendingDr8, '') = '' THEN '' ELSE ISNULL(D6.Lastname, '') + ', ' + "
        "ISNULL(D6.Firstname, '') + ' ' + ISNULL(D6.Middlename, '') END AS ADr6Name, "
        "CASE WHEN ISNULL(A.AttendingDr9, '') = '' THEN '' ELSE ISNULL(D7.Lastname, '') + ', ' + "
        "ISNULL(D7.Firstname, '') + ' ' + ISNULL(D7.Middlename, '') END AS ADr7Name, "
        "CASE WHEN ISNULL(A.AttendingDr10, '') = '' THEN '' ELSE ISNULL(D8.Lastname, '') + ', ' + "
        "ISNULL(D8.Firstname, '') + ' ' + ISNULL(D8.Middlename, '') END AS ADr8Name "
        "FROM PATIENT_DATA..tbPatient A "
        "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D3 ON D3.DoctorID = A.AttendingDr5 "
        "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D4 ON D4.DoctorID = A.AttendingDr6 "
        "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D5 ON D5.DoctorID = A.AttendingDr7 "
        "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D6 ON D6.DoctorID = A.AttendingDr8 "
        "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D7 ON D7.DoctorID = A.AttendingDr9 "
        "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D8 ON D8.DoctorID = A.AttendingDr10 "
        "WHERE A.IDNum = ?"),
        {Trim(idNum)});
    if (rs.eof())
        return std::nullopt;
    OtherAttendingDoctors doctors;
    for (int i = 0; i < OtherAttendingDoctors::Count; ++i) {
        doctors.codes[static_cast<size_t>(i)] = textOf(rs.value(QStringLiteral("ADr%1Code").arg(i + 3)));
        doctors.names[static_cast<size_t>(i)] = textOf(rs.value(QStringLiteral("ADr%1Name").arg(i + 3)));
    }
    return doctors;
}

void updatePatientDoctors(const ChartToWrite &chart, const QStringList &codes)
{
    QVariantList args{Trim(chart.idNum())};
    for (const QString &code : codes)
        args << Trim(code);
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Update_Patient_Doctors"), args);
}

} // namespace caretide
