#include "hospitaldb/demo/RequestStatusRows.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoCharts.h"
#include "hospitaldb/demo/DemoDay.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <iterator>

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
    {"LB", "L010", 4, "X", false, true, false},  // with its result this morning, not printed yet
    {"LB", "L011", 6, "R", false, false, false}, // revoked
};

// One charge slip of three laboratory examinations, one of them STAT.
const std::pair<const char *, bool> chargedExams[] = {{"L013", true}, {"L014", false}, {"L015", false}};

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
        const QString rateClass = build.rateClassOf(patient.idNum);
        const QString otherStation = patient.station == QLatin1String("ICU") ? QStringLiteral("MED2") : QStringLiteral("ICU");
        for (const DemoRequest &d : requests) {
            RequestRow r;
            r.idNum = patient.idNum;
            r.hospNum = patient.hospNum;
            r.department = QLatin1String(d.department);
            r.itemId = QLatin1String(d.item);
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
                r.resulted = r.requested.addSecs(3 * 3600);
                r.resultBy = QStringLiteral("2001");
            }
            // A revoked one was sent, and charged if its department charges on sending, before the nurse cancelled it.
            const bool revoked = r.status == QLatin1String("R");
            if (revoked)
                r.status.clear();
            const QString number = build.departmentRequest(r, rateClass, true);
            if (revoked)
                build.revokeRequest(number, r.requested.addSecs(600), QStringLiteral("1001"));
            if (r.resulted) // a request listed with its result has the laboratory's result
                build.labResult({number, r.idNum, r.itemId, r.resulted, QStringLiteral("LB") + number.mid(2), QStringLiteral("5.3 mmol/L"),
                                 QStringLiteral("3.9 - 6.1 mmol/L")});
            connection.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET Stat = ?, Specimen = '0' WHERE RequestNum = ?"),
                               {QLatin1String(d.stat ? "Y" : "N"), number});
        }

        // The charged laboratory slip: one nurse's send of three examinations, processed since, on one slip
        // numbered after the send's last request, as the laboratory numbers it.
        const QDateTime sent = now.addSecs(-5 * 3600);
        const int first = build.nextRequestNumber().mid(2).toInt();
        const auto numbered = [](int n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')); };
        const QString slip = QStringLiteral("LB") + numbered(first + static_cast<int>(std::size(chargedExams)) - 1);
        int next = first;
        for (const auto &[item, stat] : chargedExams) {
            RequestRow r;
            r.requestNum = QStringLiteral("NS") + numbered(next++);
            r.idNum = patient.idNum;
            r.hospNum = patient.hospNum;
            r.department = QStringLiteral("LB");
            r.itemId = QLatin1String(item);
            r.requested = sent;
            r.doctor = QStringLiteral("D0001");
            r.user = QStringLiteral("1001");
            r.station = patient.station;
            r.status = QStringLiteral("X");
            r.processed = sent.addSecs(1200);
            r.processedBy = QStringLiteral("2001");
            const QString number = build.departmentRequest(r, rateClass, true, slip);
            connection.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET Stat = ?, Specimen = '0', TransplantID = '0', "
                                              "DialysisID = '1' WHERE RequestNum = ?"),
                               {QLatin1String(stat ? "Y" : "N"), number});
        }
    }
}

} // namespace caretide::hospitaldb
