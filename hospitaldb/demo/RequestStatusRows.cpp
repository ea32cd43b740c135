#include "hospitaldb/demo/RequestStatusRows.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoCharts.h"
#include "hospitaldb/demo/DemoDay.h"
#include "platform/db/Connection.h"

#include <QDateTime>

namespace caretide::hospitaldb {

namespace {

struct DemoRequest {
    const char *department;
    const char *item;
    int hoursAgo;
    const char *status; // "" pending, "X" processed, "R" revoked
    bool stat;
    bool resulted;
    bool otherStation;
};

const DemoRequest requests[] = {
    {"LB", "L001", 2, "", false, false, false},  // pending
    {"LB", "L004", 1, "", true, false, false},   // pending, STAT
    {"XR", "X001", 20, "", false, false, true},  // pending, sent before the patient moved here
    {"US", "U001", 9, "X", false, false, false}, // processed
    {"LB", "L010", 30, "X", false, true, false}, // with a result
    {"LB", "L011", 6, "R", false, false, false}, // revoked
};

// One charge slip of three laboratory examinations, one of them STAT.
const std::pair<const char *, bool> chargedExams[] = {{"L013", true}, {"L014", false}, {"L015", false}};

QString labDescription(db::Connection &connection, const QString &item, QString *section)
{
    const db::Recordset rs = connection.execute(
        QStringLiteral("SELECT ISNULL(Description, LabexamID), LabSectionID FROM BUILD_FILE..tbCoLabExam WHERE LabexamID = ?"), {item});
    if (rs.eof())
        return item;
    if (section)
        *section = rs.at(0, 1).toString();
    return rs.at(0, 0).toString();
}

QString itemDescription(db::Connection &connection, const QString &department, const QString &item, QString *section)
{
    if (department == QLatin1String("LB"))
        return labDescription(connection, item, section);
    const db::Recordset rs = connection.execute(
        QStringLiteral("SELECT Description FROM STATION..tbNurseCommunicationFile WHERE ItemID = ? AND Description IS NOT NULL LIMIT 1"),
        {item});
    return rs.eof() ? item : rs.at(0, 0).toString();
}

} // namespace

void generateRequestStatusRows(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    ChartBuilder build(connection);
    const QDateTime now = generationNow();
    for (const ConfinedPlace &patient : confinedByStation(connection)) {
        if (patient.place != 0)
            continue;
        const QString otherStation = patient.station == QLatin1String("ICU") ? QStringLiteral("MED2") : QStringLiteral("ICU");
        for (const DemoRequest &d : requests) {
            RequestRow r;
            r.idNum = patient.idNum;
            r.hospNum = patient.hospNum;
            r.department = QLatin1String(d.department);
            r.itemId = QLatin1String(d.item);
            r.description = itemDescription(connection, r.department, r.itemId, &r.section);
            r.requested = now.addSecs(-3600LL * d.hoursAgo);
            r.doctor = QStringLiteral("D0001");
            r.user = d.otherStation ? QStringLiteral("1002") : QStringLiteral("1001");
            r.station = d.otherStation ? otherStation : patient.station;
            r.status = QLatin1String(d.status);
            if (r.status == QLatin1String("X")) {
                r.processed = r.requested.addSecs(1800);
                r.processedBy = QStringLiteral("2001");
            }
            if (d.resulted) {
                r.resulted = r.requested.addSecs(4 * 3600);
                r.resultBy = QStringLiteral("2001");
            }
            if (r.status == QLatin1String("R")) {
                r.revoked = r.requested.addSecs(600);
                r.revokedBy = QStringLiteral("1001");
            }
            const QString number = build.request(r);
            connection.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET Stat = ?, Specimen = '0' WHERE RequestNum = ?"),
                               {QLatin1String(d.stat ? "Y" : "N"), number});
        }

        // The charged laboratory slip: processed requests with their bill lines, one nurse's send.
        const QDateTime sent = now.addSecs(-5 * 3600);
        QString slip;
        for (const auto &[item, stat] : chargedExams) {
            RequestRow r;
            r.idNum = patient.idNum;
            r.hospNum = patient.hospNum;
            r.department = QStringLiteral("LB");
            r.itemId = QLatin1String(item);
            r.description = labDescription(connection, r.itemId, &r.section);
            r.amount = 450;
            r.requested = sent;
            r.doctor = QStringLiteral("D0001");
            r.user = QStringLiteral("1001");
            r.station = patient.station;
            r.status = QStringLiteral("X");
            r.processed = sent.addSecs(1200);
            r.processedBy = QStringLiteral("2001");
            const QString number = build.request(r);
            if (slip.isEmpty())
                slip = QStringLiteral("LB") + number.mid(2);
            connection.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET Stat = ?, Specimen = '0', TransplantID = '0', "
                                              "DialysisID = '1', ReferenceNum = ? WHERE RequestNum = ?"),
                               {QLatin1String(stat ? "Y" : "N"), slip, number});
            build.dailyBill({slip, patient.idNum, QStringLiteral("LB"), r.itemId, r.description, 1, 450, sent, QStringLiteral("D0001"),
                             QStringLiteral("1001")});
        }

    }
}

} // namespace caretide::hospitaldb
