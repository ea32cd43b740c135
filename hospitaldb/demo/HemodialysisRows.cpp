#include "hospitaldb/demo/HemodialysisRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/DemoCharts.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <array>

namespace caretide::hospitaldb {

void HemodialysisBuilder::dialyzer(const QString &id, const QString &description)
{
    m_connection.execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoDialyzer (DialyzerID, Description) VALUES (?, ?)"),
                         {id, description});
}

int HemodialysisBuilder::notification(const HemodialysisNotificationRow &row)
{
    const bool revoked = row.recordStatus == QLatin1String("R");
    const bool done = row.recordStatus == QLatin1String("X");
    const db::Recordset rs = m_connection.execute(
        QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemo_Communication (HospNum, IDNum, TransDate, StationID, RoomID, PatientClass, "
                       "HemoDate, Duration, AccessType, DialyzerID, ConsultantID, ResidentID, Diagnosis, Dialysate, Heparin, "
                       "ProtamineSulfate, Others, TransactionType, InOut, RecordStatus, ProcessDate, RevokedBy, RevokedDate) "
                       "VALUES (?, ?, ?, ?, ?, 'P', ?, ?, '0', ?, ?, '', ?, '0', '2000 UNITS', '', '', '1', 'I', ?, ?, ?, ?); "
                       "SELECT last_insert_rowid()"),
        {row.hospNum, row.idNum, row.sent, row.station, row.room, row.treatment, row.duration, row.dialyzer, row.consultant,
         row.diagnosis, row.recordStatus, done ? QVariant(row.treatment.addSecs(4 * 3600)) : QVariant(),
         revoked ? QVariant(QStringLiteral("1001")) : QVariant(), revoked ? QVariant(row.sent.addSecs(3600)) : QVariant()});
    return rs.at(0, 0).toInt();
}

namespace {

struct DialyzerPlan {
    const char *id;
    const char *description;
};

const std::array dialyzers = {
    DialyzerPlan{"DZ01", "FX 60 HIGH FLUX 1.4 M2"},   DialyzerPlan{"DZ02", "FX 80 HIGH FLUX 1.8 M2"},
    DialyzerPlan{"DZ03", "F6HPS LOW FLUX 1.3 M2"},    DialyzerPlan{"DZ04", "F8HPS LOW FLUX 1.8 M2"},
    DialyzerPlan{"DZ05", "POLYFLUX 14L 1.4 M2"},      DialyzerPlan{"DZ06", "POLYFLUX 21L 2.1 M2"},
    DialyzerPlan{"DZ07", "REXEED-15L 1.5 M2"},        DialyzerPlan{"DZ08", "ELISIO-17H 1.7 M2"},
};

} // namespace

void generateHemodialysis(db::Connection &connection, Scale scale)
{
    HemodialysisBuilder build(connection);
    for (const DialyzerPlan &d : dialyzers)
        build.dialyzer(QLatin1String(d.id), QLatin1String(d.description));
    if (scale == Scale::Test)
        return;

    // Most patients pay; every fourth admission is a service patient (those whose number ends in 3 or 7).
    connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET PatientClass = "
                                      "CASE WHEN RIGHT(IDNum, 1) IN ('3', '7') THEN 'S' ELSE 'P' END"));

    const db::Recordset nephrologists = connection.execute(
        QStringLiteral("SELECT DoctorID FROM BUILD_FILE..tbCoDoctor ORDER BY DoctorID LIMIT 3"));
    if (nephrologists.recordCount() == 0)
        return;
    const QDateTime now(demoToday(), QTime(8, 0));
    // The fourth to sixth patients of every station: one waiting for the unit, one done, one revoked.
    const std::array<std::pair<int, const char *>, 3> plans = {{{3, ""}, {4, "X"}, {5, "R"}}};
    for (const ConfinedPlace &patient : confinedByStation(connection)) {
        for (const auto &[place, status] : plans) {
            if (patient.place != place)
                continue;
            const db::Recordset room = connection.execute(QStringLiteral("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                                                          {patient.idNum});
            HemodialysisNotificationRow row;
            row.idNum = patient.idNum;
            row.hospNum = patient.hospNum;
            row.station = patient.station;
            row.room = room.eof() ? QString() : room.at(0, 0).toString();
            row.sent = now.addDays(-place + 2);
            row.treatment = row.sent.addDays(1).addSecs(2 * 3600);
            row.dialyzer = QLatin1String(dialyzers[static_cast<size_t>(place) % dialyzers.size()].id);
            row.consultant = nephrologists.at(place % nephrologists.recordCount(), 0).toString();
            row.recordStatus = QLatin1String(status);
            build.notification(row);
        }
    }
}

} // namespace caretide::hospitaldb
