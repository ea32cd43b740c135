#include "hospitaldb/demo/FinalDiagnosisRows.h"

#include "hospitaldb/demo/ConfinedPatients.h"
#include "hospitaldb/demo/DemoAges.h"
#include "platform/db/Connection.h"

#include <QStringList>
#include <array>

namespace caretide::hospitaldb {

void FinalDiagnosisBuilder::clear(const QString &idNum)
{
    m_connection.execute(QStringLiteral("DELETE FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ?"), {idNum});
    m_connection.execute(QStringLiteral("DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?"), {idNum});
}

void FinalDiagnosisBuilder::diagnoses(const QString &idNum, const QStringList &icdCodes)
{
    for (int i = 0; i < icdCodes.size(); ++i)
        m_connection.execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) "
                                            "VALUES (?, ?, ?, ?)"),
                             {idNum, icdCodes[i], i + 1, i == 0 ? QStringLiteral("Y") : QStringLiteral("N")});
}

void FinalDiagnosisBuilder::tag(const QString &idNum, const QString &caseType, const QString &rvs, const QString &icd)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD) VALUES (?, ?, ?, ?)"),
                         {idNum, caseType, rvs, icd});
}

void FinalDiagnosisBuilder::fee(const QString &idNum, const QString &doctorId, const QString &doctorName, const QString &amount, int orderNumber)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DoctorID, DoctorName, PF, ORDERNUMBER) VALUES (?, ?, ?, ?, ?)"),
                         {idNum, doctorId, doctorName, amount, orderNumber});
}

void FinalDiagnosisBuilder::additionalDoctors(const QString &idNum, const QStringList &doctorIds)
{
    const QVariant none;
    m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr8 = ?, AttendingDr9 = ?, AttendingDr10 = ? WHERE IDNum = ?"),
                         {doctorIds.value(0).isEmpty() ? none : doctorIds.value(0), doctorIds.value(1).isEmpty() ? none : doctorIds.value(1),
                          doctorIds.value(2).isEmpty() ? none : doctorIds.value(2), idNum});
}

namespace {

// The doctors of the master, a few to name as further doctors and on saved fees.
QStringList someDoctors(db::Connection &connection)
{
    const db::Recordset rs = connection.execute(QStringLiteral("SELECT DoctorID FROM BUILD_FILE..tbCoDoctor ORDER BY DoctorID LIMIT 6"));
    QStringList ids;
    for (int row = 0; row < rs.recordCount(); ++row)
        ids << rs.at(row, 0).toString();
    return ids;
}

QString doctorOf(db::Connection &connection, const QString &idNum)
{
    const db::Recordset rs = connection.execute(QStringLiteral("SELECT AttendingDr1 FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {idNum});
    return rs.eof() ? QString() : rs.at(0, 0).toString();
}

// A saved fee keeps the doctor's name as the order's grid showed it.
QString nameOf(db::Connection &connection, const QString &doctorId)
{
    return connection.execute(QStringLiteral("SELECT BUILD_FILE.dbo.fn_GetDoctorsName(?)"), {doctorId}).value(0).toString();
}

void demoRows(db::Connection &connection, FinalDiagnosisBuilder &build)
{
    const QStringList med2 = confinedAt(connection, QStringLiteral("MED2"));
    const QStringList surg3 = confinedAt(connection, QStringLiteral("SURG3"));
    const QStringList doctors = someDoctors(connection);
    if (med2.size() < 5 || surg3.isEmpty() || doctors.size() < 4)
        return;

    // The saved order: dengue as first case rate, a urinary infection as second, and a code without one.
    build.diagnoses(med2[0], {QStringLiteral("A91"), QStringLiteral("N39.0"), QStringLiteral("R50.9")});
    build.tag(med2[0], QStringLiteral("1"), QString(), QStringLiteral("A91"));
    build.tag(med2[0], QStringLiteral("2"), QString(), QStringLiteral("N39.0"));
    build.tag(med2[0], QString(), QString(), QStringLiteral("R50.9"));
    build.fee(med2[0], doctorOf(connection, med2[0]), nameOf(connection, doctorOf(connection, med2[0])), QStringLiteral("5000"), 1);
    build.fee(med2[0], QStringLiteral("0"), QStringLiteral("O'Brien, Sean"), QStringLiteral("0"), 2);

    // The sent order: gallstones paired with the posted cholecystectomy as first case rate; the posted
    // intubation has no case rate.
    build.diagnoses(med2[1], {QStringLiteral("K80.2"), QStringLiteral("I10")});
    build.tag(med2[1], QStringLiteral("1"), QStringLiteral("47562"), QStringLiteral("K80.2"));
    build.tag(med2[1], QString(), QString(), QStringLiteral("I10"));
    build.tag(med2[1], QString(), QStringLiteral("31500"), QString());
    build.fee(med2[1], doctorOf(connection, med2[1]), nameOf(connection, doctorOf(connection, med2[1])), QStringLiteral("35,000"), 1);
    build.fee(med2[1], doctors[3], nameOf(connection, doctors[3]), QStringLiteral("12,000"), 2);

    // Pneumonia first, diabetes second, no fees saved yet: the grid lists the admission's doctors and
    // its further ones, one of whom is also its attending doctor.
    build.diagnoses(med2[2], {QStringLiteral("J18.9"), QStringLiteral("E11.9")});
    build.tag(med2[2], QStringLiteral("1"), QString(), QStringLiteral("J18.9"));
    build.tag(med2[2], QStringLiteral("2"), QString(), QStringLiteral("E11.9"));
    build.additionalDoctors(med2[2], {doctors[2], doctorOf(connection, med2[2]), doctors[1]});

    // The order billing forwarded: gastroenteritis with the volume depletion it brought.
    build.diagnoses(med2[3], {QStringLiteral("A09"), QStringLiteral("E86")});
    build.tag(med2[3], QStringLiteral("1"), QString(), QStringLiteral("A09"));
    build.tag(med2[3], QString(), QString(), QStringLiteral("E86"));

    // The returned order: appendicitis once paired with an appendectomy that is not posted to this account,
    // whose tag is not restored.
    build.diagnoses(med2[4], {QStringLiteral("K35.8"), QStringLiteral("I10")});
    build.tag(med2[4], QStringLiteral("1"), QStringLiteral("44950"), QStringLiteral("K35.8"));
    build.additionalDoctors(med2[4], {doctors[0]});

    // A surgical patient: the posted appendectomy tagged first case rate by its code alone.
    build.diagnoses(surg3[0], {QStringLiteral("K35.8")});
    build.tag(surg3[0], QStringLiteral("1"), QStringLiteral("44950"), QString());
    build.tag(surg3[0], QString(), QString(), QStringLiteral("K35.8"));
    build.fee(surg3[0], doctorOf(connection, surg3[0]), nameOf(connection, doctorOf(connection, surg3[0])), QStringLiteral("30,000"), 1);
}

// One admission in twenty gets a coded diagnosis of up to twelve codes, the first tagged first case rate
// and, from four codes on, the fourth second: an adult's of forty or more, whom such a list fits.
void spreadRows(db::Connection &connection, FinalDiagnosisBuilder &build)
{
    static const std::array codes = {"A91", "J18.9", "I10", "E11.9", "N39.0", "A09", "I21.9", "K80.2", "I63.9", "N18.5", "R50.9", "K35.8"};
    const db::Recordset rs = connection.execute(QStringLiteral("SELECT P.IDNum, P.AdmDate, M.BirthDate FROM PATIENT_DATA..tbPatient P "
                                                               "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum ORDER BY P.IDNum"));
    for (int row = 0; row < rs.recordCount(); row += 20) {
        const QString idNum = rs.at(row, 0).toString();
        if (ageInYears(rs.at(row, 2).toDate(), rs.at(row, 1).toDate()) < 40)
            continue;
        if (!connection.execute(QStringLiteral("SELECT 1 FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ?"), {idNum}).eof())
            continue; // written above, with its own tags
        QStringList list;
        const int count = 1 + (row / 20) % static_cast<int>(codes.size());
        for (int i = 0; i < count; ++i)
            list << QLatin1String(codes[static_cast<size_t>(i)]);
        build.diagnoses(idNum, list);
        build.tag(idNum, QStringLiteral("1"), QString(), list.first());
        if (list.size() > 3)
            build.tag(idNum, QStringLiteral("2"), QString(), list[3]);
    }
}

} // namespace

void generateFinalDiagnosisRows(db::Connection &connection, Scale scale)
{
    FinalDiagnosisBuilder build(connection);
    if (scale == Scale::Test)
        return;
    // The demo hospitals code their final diagnoses on the discharge order.
    connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET UseICDNurseDischarge = 1"));
    if (scale == Scale::Demo)
        demoRows(connection, build);
    spreadRows(connection, build);
}

} // namespace caretide::hospitaldb
