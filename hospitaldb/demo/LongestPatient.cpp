#include "hospitaldb/demo/LongestPatient.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoCharts.h"
#include "hospitaldb/demo/DemoHospital.h"
#include "hospitaldb/demo/FinalDiagnosisRows.h"
#include "hospitaldb/demo/HospitalBuilder.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace caretide::hospitaldb {

namespace {
// The code of the longest description of a code list.
QString longestCode(db::Connection &connection, const QString &select)
{
    const db::Recordset rs = connection.execute(select);
    QString code, longest;
    for (const auto &row : rs.rows()) {
        if (row.value(1).toString().size() > longest.size()) {
            code = row.value(0).toString();
            longest = row.value(1).toString();
        }
    }
    return code;
}
} // namespace

LongestPatient admitLongestPatient(db::Connection &connection, const QString &room)
{
    const DemoName name = longestDemoName();
    const DemoChartValues chart = longestDemoChartValues();
    LongestPatient p{QStringLiteral("269999"), QStringLiteral("1999999"), QStringLiteral("D9999"),
                     QStringLiteral("%1, %2 %3").arg(name.last, name.first, name.middle)};

    HospitalBuilder build(connection);
    build.doctor({p.doctorId, name.last, name.first, name.middle, QStringLiteral("Obstetrics and Gynecology")});

    PatientRow patient;
    patient.hospNum = p.hospNum;
    patient.lastName = name.last;
    patient.firstName = name.first;
    patient.middleName = name.middle;
    patient.sex = QStringLiteral("M");
    // Admitted late on a December night, 88 years old: the widest date, time and age the header shows.
    const QDateTime admitted(QDate(2025, 12, 28), QTime(22, 48, 38));
    patient.birthDate = QDate(1937, 8, 28);
    patient.civilStatus = longestCode(connection, QStringLiteral("SELECT CivilStatusID, Description FROM BUILD_FILE..tbCoCivilStatus"));
    patient.birthPlace = QStringLiteral("Batangas City");
    patient.street = QStringLiteral("2488 Aguinaldo Hwy.");
    patient.barangay = QStringLiteral("Brgy. Bagong Silang");
    patient.city = QStringLiteral("Batangas City");
    patient.province = QStringLiteral("Batangas");
    build.patient(patient);

    AdmissionRow a;
    a.idNum = p.idNum;
    a.hospNum = p.hospNum;
    a.admitted = admitted;
    a.room = room;
    a.attending1 = a.attending2 = a.admitting = a.referring = p.doctorId;
    build.admission(a);

    ChartBuilder charts(connection);
    charts.history(p.idNum, {chart.diagnosis, chart.complaint, chart.diagnosis, QString(), QStringLiteral("182"),
                             QStringLiteral("95"), QString()});
    charts.patientDetails(p.hospNum, {QStringLiteral("FIL"), QStringLiteral("RC"), QStringLiteral("AB+"), QString(), QString(),
                                      QString(), QString()});
    charts.admissionDiet(p.idNum, longestCode(connection, QStringLiteral("SELECT DietID, Diet FROM BUILD_FILE..tbCoDiet")));
    charts.membership(p.idNum, chart.membership, 1);
    FinalDiagnosisBuilder(connection).diagnoses(p.idNum, chart.diagnosisCodes);
    return p;
}

} // namespace caretide::hospitaldb
