/*
 * Adds cash assessments for the patient at place 0 of each station, continuing from the counter
 * left in tbNurseChargeSlip. It looks up the first non-oxygen inventory item and the first doctor
 * to fill lines whose item code is empty. Each line is entered through the assessment procedure,
 * and OX lines also get an oxygen tank reading. Assessment 0 is then marked given ('X') and
 * assessment 2 revoked. After all patients, the counter row is set past every number taken.
 */
#include "hospitaldb/demo/CashAssessmentRows.h"

#include "hospitaldb/demo/DemoCharts.h"
#include "hospitaldb/demo/DemoDay.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"

#include <QDateTime>

namespace caretide::hospitaldb {

namespace {

struct DemoCashLine {
    int assessment; // lines of one assessment share its number
    const char *department;
    const char *item; // "" for the first medicine or the first doctor of the catalogues
    const char *quantity;
    const char *amount;
    const char *stat;
};

// Assessment 0 given by the cashier, 1 still open, 2 revoked.
const DemoCashLine lines[] = {
    {0, "NS", "NS001", "1", "350", "N"}, {0, "PH", "", "2", "90", "N"},
    {1, "OX", "OX001", "250", "12.5", "N"}, {1, "MD", "", "1", "1650", "Y"},
    {2, "NS", "NS004", "1", "330", "Y"},
};
// Hours before generation time for assessments 0, 1 and 2; the revoked one is dated 15 minutes
// after its entry, 6 hours ago plus 900 seconds.
const int hoursAgo[] = {30, 2, 6};
const char *const statuses[] = {"X", "", "R"};

// Returns the first column of the statement's first row, or an empty string when the statement
// yields no rows.
QString first(db::Connection &connection, const char *statement)
{
    const db::Recordset rs = connection.execute(QLatin1String(statement));
    return rs.eof() ? QString() : rs.at(0, 0).toString();
}

} // namespace

void generateCashAssessmentRows(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    const QString medicine = first(connection, "SELECT ItemID FROM INVENTORY..tbInvMaster WHERE ItemID NOT LIKE 'OX%' ORDER BY ItemID LIMIT 1");
    const QString doctor = first(connection, "SELECT DoctorID FROM BUILD_FILE..tbCoDoctor ORDER BY DoctorID LIMIT 1");
    const QDateTime now = generationNow();
    // Reads the counter row without an eof check, so the row written by generateAssessmentRows
    // must already exist; here it stands past the clinical assessment numbers.
    qlonglong next = connection.execute(QStringLiteral("SELECT AssessNum FROM STATION..tbNurseChargeSlip")).at(0, 0).toLongLong();
    for (const ConfinedPlace &patient : confinedByStation(connection)) {
        if (patient.place != 0)
            continue;
        const db::Recordset name = connection.execute(
            QStringLiteral("SELECT CONCAT(LastName, ', ', FirstName) FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {patient.hospNum});
        const QString shownName = name.eof() ? QString() : name.at(0, 0).toString();
        for (const DemoCashLine &l : lines) {
            const QString number = QStringLiteral("NS%1").arg(next + l.assessment);
            const QString when = formatDateTime(now.addSecs(-3600LL * hoursAgo[l.assessment]), QLatin1String(DateFormat::DateTime));
            const QString department = QLatin1String(l.department);
            // An item code given in the table is used as is; otherwise MD lines take the first
            // doctor and every other blank line takes the first medicine, as the PH line with
            // quantity 2 does.
            const QString item = *l.item ? QLatin1String(l.item) : department == QLatin1String("MD") ? doctor : medicine;
            connection.call(QStringLiteral("STATION..sp_Nurse_AssessmentEntry"),
                            {patient.hospNum, patient.idNum, shownName, when, item, QLatin1String(l.quantity), number,
                             QLatin1String(l.amount), QStringLiteral("1001"), department, QLatin1String(l.stat)});
            // Only the OX line (250 at 12.5) also records a tank reading, falling from 1800 to
            // 1550, under the same assessment number.
            if (department == QLatin1String("OX"))
                connection.call(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
                                {patient.idNum, number, item, 1800, 1550, QLatin1String(l.quantity), QLatin1String(l.amount),
                                 QStringLiteral("12/5"), QStringLiteral("1001"), patient.station});
        }
        for (int a = 0; a < 3; ++a) {
            if (!*statuses[a])
                continue;
            const bool revoked = QLatin1String(statuses[a]) == QLatin1String("R");
            connection.execute(QStringLiteral("UPDATE STATION..tbNurseAssessment SET RecordStatus = ?, RevokeBy = ?, RevokeDate = ?, "
                                              "RevokeReason = ? WHERE AssessNum = ?"),
                               {QLatin1String(statuses[a]), revoked ? QVariant(QStringLiteral("1001")) : QVariant(),
                                revoked ? QVariant(now.addSecs(-3600LL * hoursAgo[a] + 900)) : QVariant(),
                                revoked ? QVariant(QStringLiteral("PATIENT TRANSFERRED TO CHARITY")) : QVariant(),
                                QStringLiteral("NS%1").arg(next + a)});
        }
        // Three numbers per patient: with the counter at 1004, a patient uses NS1004 to NS1006 and
        // leaves 1007 for the next.
        next += 3;
    }
    // Writes the counter back so that whatever numbers assessments next starts after these.
    connection.execute(QStringLiteral("UPDATE STATION..tbNurseChargeSlip SET AssessNum = ?"), {next});
}

} // namespace caretide::hospitaldb
