/*
 * Numbers nurse assessments from one running counter and, outside the test scale, enters three
 * assessments for the patient at place 0 of each station. Each such patient takes three
 * consecutive numbers starting at the counter. The five table lines go through the station's
 * assessment-entry procedure, and an UPDATE then sets the cashier-given and revoked statuses. At
 * every scale the charge-slip counter table is emptied and given one row holding the next free
 * number, which the cash assessments read afterwards.
 */
#include "hospitaldb/demo/AssessmentRows.h"

#include "hospitaldb/demo/DemoCharts.h"
#include "hospitaldb/demo/DemoDay.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"

#include <QDateTime>

namespace caretide::hospitaldb {

namespace {

// The first number handed out; at test scale no patient takes any, so this value itself becomes
// the stored counter.
constexpr qlonglong FirstAssessment = 1001;

struct DemoAssessmentLine {
    int assessment; // lines of one assessment share its number
    const char *department;
    const char *item;
    const char *quantity;
    const char *amount;
    const char *remarks;
    const char *specimen;
};

// Assessment 0 given by the cashier, 1 still open, 2 revoked.
const DemoAssessmentLine lines[] = {
    {0, "LB", "L001", "1", "450", "FASTING", "BLD"},
    {0, "LB", "L004", "1", "380", "", "BLD"},
    {1, "XR", "X001", "1", "650", "PORTABLE, PATIENT ON O2", ""},
    {1, "LB", "L010", "2", "900", "REPEAT IF HEMOLYZED", "0"},
    {2, "US", "U001", "1", "1500", "", ""},
};
// Indexed by assessment 0 to 2: the number of hours before generation time at which that
// assessment was entered.
const int hoursAgo[] = {26, 3, 8};
// An empty status leaves the assessment as the procedure entered it, so assessment 1 stays open.
const char *const statuses[] = {"X", "", "R"};

} // namespace

void generateAssessmentRows(db::Connection &connection, Scale scale)
{
    qlonglong next = FirstAssessment;
    if (scale != Scale::Test) {
        const QDateTime now = generationNow();
        for (const ConfinedPlace &patient : confinedByStation(connection)) {
            if (patient.place != 0)
                continue;
            const db::Recordset name = connection.execute(
                QStringLiteral("SELECT CONCAT(LastName, ', ', FirstName) FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
                {patient.hospNum});
            // A patient without a master row gets an empty name instead of stopping the run.
            const QString patientName = name.eof() ? QString() : name.at(0, 0).toString();
            const qlonglong first = next;
            for (const DemoAssessmentLine &l : lines) {
                // With first = 1001 the lines of assessment 0 both use NS1001, the XR and LB lines
                // share NS1002, and the US line gets NS1003.
                const QString number = QStringLiteral("NS%1").arg(first + l.assessment);
                const QDateTime when = now.addSecs(-3600LL * hoursAgo[l.assessment]);
                connection.call(QStringLiteral("STATION..sp_Nurse_AssessmentEntry"),
                                {patient.hospNum, patient.idNum, patientName, formatDateTime(when, QLatin1String(DateFormat::DateTime)),
                                 QLatin1String(l.item), QLatin1String(l.quantity), number, QLatin1String(l.amount),
                                 QStringLiteral("1001"), QLatin1String(l.department), QLatin1String(l.remarks),
                                 QLatin1String(l.specimen)});
            }
            for (int a = 0; a < 3; ++a) {
                if (!*statuses[a])
                    continue;
                const bool revoked = QLatin1String(statuses[a]) == QLatin1String("R");
                // The status change is dated half an hour after entry; for the revoked assessment
                // that is 8 hours ago plus 1800 seconds, or 7.5 hours before now.
                const QDateTime when = now.addSecs(-3600LL * hoursAgo[a] + 1800);
                connection.execute(QStringLiteral("UPDATE STATION..tbNurseAssessment SET RecordStatus = ?, RevokeBy = ?, RevokeDate = ?, "
                                                  "RevokeReason = ? WHERE AssessNum = ?"),
                                   {QLatin1String(statuses[a]), revoked ? QVariant(QStringLiteral("1001")) : QVariant(),
                                    revoked ? QVariant(when) : QVariant(),
                                    revoked ? QVariant(QStringLiteral("DOCTOR CANCELLED THE EXAMINATION")) : QVariant(),
                                    QStringLiteral("NS%1").arg(first + a)});
            }
            // Moves past the three numbers this patient used, so the next patient starts at
            // NS1004.
            next = first + 3;
        }
    }
    connection.execute(QStringLiteral("DELETE FROM STATION..tbNurseChargeSlip"));
    connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseChargeSlip (AssessNum) VALUES (?)"), {next});
}

} // namespace caretide::hospitaldb
