#include "hospitaldb/demo/VerifiedResultsRows.h"

#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

namespace {

// The stations whose newest results wait to be printed, and how many of each department's.
struct Waiting {
    const char *station;
    int laboratory, xray, ct, ultrasound;
};
constexpr Waiting waiting[] = {
    {"MED2", 4, 2, 1, 1},
    {"ICU", 3, 1, 1, 0},
    {"SURG3", 2, 0, 1, 1},
    {"PEDIA", 0, 1, 0, 1},
};

} // namespace

void generateVerifiedResults(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    connection.execute(QStringLiteral(
        "UPDATE STATION..tbNurseCommunicationFile SET PrintedDate = strftime('%Y-%m-%d %H:%M:%f', ResultDate, '+1 hour') "
        "WHERE ResultDate IS NOT NULL AND PrintedDate IS NULL AND RevenueID IN ('LB', 'XR', 'CT', 'US')"));
    const db::Recordset stations = connection.execute(QStringLiteral("SELECT StationID FROM BUILD_FILE..tbcoStation"));
    for (int s = 0; s < stations.recordCount(); ++s) {
        const QString station = stations.at(s, 0).toString();
        for (const Waiting &w : waiting) {
            // The bench hospital's stations carry the demo's codes after a prefix of their own.
            const QString code = QLatin1String(w.station);
            if (station != code && !station.endsWith(u'-' + code))
                continue;
            const std::pair<const char *, int> departments[] = {{"LB", w.laboratory}, {"XR", w.xray}, {"CT", w.ct}, {"US", w.ultrasound}};
            for (const auto &[department, count] : departments)
                if (count > 0)
                    connection.execute(
                        QStringLiteral(
                            "UPDATE STATION..tbNurseCommunicationFile SET PrintedDate = NULL WHERE RequestNum IN ("
                            "SELECT C.RequestNum FROM BUILD_FILE..tbCoRoom R "
                            "JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID AND P.DischargeDate IS NULL "
                            "JOIN STATION..tbNurseCommunicationFile C ON C.IDNum = P.IDNum "
                            "WHERE R.StationID = ? AND C.RevenueID = ? AND C.ResultDate IS NOT NULL "
                            "ORDER BY C.ResultDate DESC, C.RequestNum LIMIT ?)"),
                        {station, QLatin1String(department), count});
        }
    }
}

} // namespace caretide::hospitaldb
