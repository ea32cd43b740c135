#include "hospitaldb/demo/SendOrdersRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/DemoCharts.h"
#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

void generateSendOrdersRows(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsLBDirectCharging = 1, IsXRDirectCharging = 1"));
    bool lastSend = false;
    for (const ConfinedPlace &patient : confinedByStation(connection)) {
        if (patient.place == 9)
            connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyNS = 0 WHERE IDNum = ?"), {patient.idNum});
        if (patient.place != 0 || patient.station != QLatin1String("MED2") || lastSend)
            continue;
        lastSend = true;
        const std::pair<const char *, const char *> exams[] = {{"L001", "Y"}, {"L004", "N"}};
        for (const auto &[exam, stat] : exams) {
            connection.execute(QStringLiteral("INSERT INTO STATION..tbNurse_StatRequest (UserID, ExamID, SpecimenID, SectionID, Stat, "
                                              "StationID, RequestDate) VALUES ('1001', ?, '0', 'CH', ?, 'MED2', ?)"),
                               {QLatin1String(exam), QLatin1String(stat), generationNow()});
            connection.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabRequestForm (ServiceCode, ExamID, SpecimenID, UserID, SectionID, "
                                              "RequestedBy, Priority, AccountNum, RequestNum, DoctorID, RequestDate, EncodedBy) "
                                              "VALUES ('NS', ?, '0', '1001', 'CH', '1001', ?, ?, '', 'D0001', ?, '1001')"),
                               {QLatin1String(exam), QLatin1String(*stat == 'Y' ? "STAT" : "ROUTINE"), patient.hospNum, generationNow()});
        }
    }
}

} // namespace caretide::hospitaldb
