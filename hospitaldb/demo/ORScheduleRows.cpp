#include "hospitaldb/demo/ORScheduleRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/DemoAges.h"
#include "hospitaldb/demo/DemoRandom.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace caretide::hospitaldb {

void ORScheduleBuilder::room(const QString &id, const QString &name, int sortOrder, const QString &status)
{
    m_connection.execute(QStringLiteral("INSERT INTO SCHEDULE..tbORRoom (RoomID, RoomName, SortOrder, Status) VALUES (?, ?, ?, ?)"),
                         {id, name, sortOrder, status});
}

void ORScheduleBuilder::workingDay(const QTime &start, int dayLength, int increment)
{
    m_connection.execute(QStringLiteral("DELETE FROM SCHEDULE..tbORApplication"));
    m_connection.execute(QStringLiteral("INSERT INTO SCHEDULE..tbORApplication (StartTime, DayLength, ScheduleIncrement) VALUES (?, ?, ?)"),
                         {QDateTime(QDate(1900, 1, 1), start), dayLength, increment});
}

void ORScheduleBuilder::category(const QString &id, const QString &name)
{
    m_connection.execute(QStringLiteral("INSERT INTO SCHEDULE..tbORCategory (CategoryID, CategoryName) VALUES (?, ?)"), {id, name});
}

void ORScheduleBuilder::booking(const QString &roomId, const QDateTime &start, int length, const QVariant &description,
                                const QVariant &categoryId, const QVariant &requestNum)
{
    m_connection.execute(QStringLiteral("INSERT INTO SCHEDULE..tbORSchedule (RoomID, ScheduleDate, StartTime, Length, Description, "
                                        "CategoryID, RequestNum) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {roomId, QDateTime(start.date(), QTime(0, 0)), start, length, description, categoryId, requestNum});
}

int ORScheduleBuilder::request(const ORRequestRow &row)
{
    const bool confirmed = row.status.compare(QLatin1String("Confirmed"), Qt::CaseInsensitive) == 0;
    const bool revoked = row.status.compare(QLatin1String("Revoked"), Qt::CaseInsensitive) == 0;
    const QDateTime asked = row.schedule.addDays(-2);
    const db::Recordset rs = m_connection.execute(
        QStringLiteral("INSERT INTO SCHEDULE..tbORScheduleRequest (ScheduleDate, Description, StartTime, IDNum, RequestBy, ProcedureID, "
                       "SurgeonID, AnesthesiologistID, HospNum, StationID, Remarks, Status, RequestDate, ConfirmedBy, ConfirmedDate, "
                       "RevokedBy, RevokedDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?); "
                       "SELECT last_insert_rowid()"),
        {row.schedule, row.description, row.schedule, row.idNum, row.requestBy, row.procedure, row.surgeon,
         row.anesthesiologist.isEmpty() ? QVariant() : QVariant(row.anesthesiologist), row.hospNum, row.station, row.remarks,
         row.status, asked, confirmed ? QVariant(QStringLiteral("9001")) : QVariant(),
         confirmed ? QVariant(asked.addSecs(3 * 3600)) : QVariant(), revoked ? QVariant(row.requestBy) : QVariant(),
         revoked ? QVariant(asked.addSecs(5 * 3600)) : QVariant()});
    return rs.at(0, 0).toInt();
}

QString orRequestDescription(const QString &patient, const QString &procedure, const QString &surgeon,
                             const QString &anesthesiologist)
{
    return QStringLiteral("Patient Name :") + patient + u' ' + QStringLiteral("Procedure :") + procedure + u' ' +
           QStringLiteral("Surgeon:") + surgeon + u' ' + QStringLiteral("Anesthesiologist :") + anesthesiologist + u' ';
}

namespace {

struct RoomPlan {
    const char *id;
    const char *name;
};

const std::array demoRooms = {RoomPlan{"OR1", "OR 1"}, RoomPlan{"OR2", "OR 2"}, RoomPlan{"OR3", "OR 3"},
                              RoomPlan{"OR4", "OR 4 (Minor)"}};

const std::array categories = {RoomPlan{"EL", "Elective"}, RoomPlan{"UR", "Urgent"}, RoomPlan{"EM", "Emergency"}};

const std::array lengths = {60, 90, 120, 120, 180, 240};

const std::array remarks = {"", "", "NPO after midnight", "For frozen section", "With 2 units PRBC on standby",
                            "Patient's consent signed", "Hold aspirin 7 days prior"};

struct Doctor {
    QString id;
    QString name;
};

std::vector<Doctor> doctorsOf(db::Connection &connection, const QString &specialties)
{
    const db::Recordset rs = connection.execute(QStringLiteral("SELECT DoctorID, Lastname, Firstname, Specialty FROM BUILD_FILE..tbCoDoctor "
                                                               "ORDER BY DoctorID"));
    std::vector<Doctor> doctors;
    for (int r = 0; r < rs.recordCount(); ++r)
        if (specialties.split(u'|').contains(rs.at(r, 3).toString()))
            doctors.push_back({rs.at(r, 0).toString(), rs.at(r, 1).toString().trimmed() + QStringLiteral(", ") + rs.at(r, 2).toString().trimmed()});
    return doctors;
}

struct Patient {
    QString idNum;
    QString hospNum;
    QString station;
    QString name;
    int years; // old, today
    bool female;
};

// Whether the operation is one for the patient: the women's operations for women of their age, the
// adults' for adults; a baby has a hernia repaired or a laparotomy, nothing of the charge master.
bool operates(const Doctor &procedure, const Patient &p)
{
    const QString &id = procedure.id;
    if (id == QLatin1String("OR003") || id == QLatin1String("OR006")) // caesarean section, dilatation and curettage
        return p.female && p.years >= 17 && p.years <= 45;
    if (id == QLatin1String("OR005") || id == QLatin1String("OR009")) // hysterectomy, mastectomy
        return p.female && p.years >= 30;
    if (id == QLatin1String("OR002") || id == QLatin1String("OR008")) // cholecystectomy, thyroidectomy
        return p.years >= 18;
    if (id == QLatin1String("OR010")) // tonsillectomy
        return p.years >= 3 && p.years <= 40;
    if (id == QLatin1String("OR001")) // appendectomy
        return p.years >= 2;
    if (id == QLatin1String("OR004") || id == QLatin1String("OR007")) // hernia repair, laparotomy
        return true;
    return p.years >= 1;
}

class ORGenerator {
public:
    ORGenerator(db::Connection &connection, Scale scale)
        : m_connection(connection), m_build(connection), m_random(0x0A5C + static_cast<int>(scale))
    {
    }

    void run()
    {
        for (size_t i = 0; i < demoRooms.size(); ++i)
            m_build.room(QLatin1String(demoRooms[i].id), QLatin1String(demoRooms[i].name), static_cast<int>(i + 1));
        m_build.workingDay(QTime(6, 0), 16 * 60, 30);
        for (const RoomPlan &c : categories)
            m_build.category(QLatin1String(c.id), QLatin1String(c.name));
        loadPeople();
        if (m_patients.empty() || m_surgeons.empty() || m_procedures.empty())
            return;
        week();
        openRequests();
    }

private:
    void loadPeople()
    {
        m_surgeons = doctorsOf(m_connection, QStringLiteral("General Surgery|Orthopedics|Obstetrics and Gynecology|Oncology"));
        m_anesthesiologists = doctorsOf(m_connection, QStringLiteral("Anesthesiology"));
        const db::Recordset procedures = m_connection.execute(
            QStringLiteral("SELECT OtherRevenueID, OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'OR' "
                           "ORDER BY OtherRevenueID"));
        for (int r = 0; r < procedures.recordCount(); ++r)
            m_procedures.push_back({procedures.at(r, 0).toString(), procedures.at(r, 1).toString()});
        // The confined patients, taken in turn from each station so that every station has operations.
        const db::Recordset rs = m_connection.execute(QStringLiteral(
            "SELECT P.IDNum, P.HospNum, R.StationID, M.LastName, M.FirstName, M.MiddleName, M.BirthDate, M.Sex "
            "FROM PATIENT_DATA..tbPatient P "
            "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
            "WHERE P.DischargeDate IS NULL ORDER BY R.StationID, P.IDNum"));
        std::map<QString, std::vector<Patient>> byStation;
        for (int r = 0; r < rs.recordCount(); ++r)
            byStation[rs.at(r, 2).toString()].push_back(
                {rs.at(r, 0).toString(), rs.at(r, 1).toString(), rs.at(r, 2).toString(),
                 rs.at(r, 3).toString() + QStringLiteral(", ") + rs.at(r, 4).toString() + u' ' + rs.at(r, 5).toString(),
                 ageInYears(rs.at(r, 6).toDate(), demoToday()), rs.at(r, 7).toString() == QLatin1String("F")});
        for (size_t round = 0;; ++round) {
            bool any = false;
            for (const auto &[station, patients] : byStation)
                if (round < patients.size()) {
                    m_patients.push_back(patients[round]);
                    any = true;
                }
            if (!any)
                break;
        }
    }

    ORRequestRow requestFor(const Patient &p, const QDateTime &when, const QString &status)
    {
        const Doctor &surgeon = m_random.pick(m_surgeons);
        const Doctor anesthesiologist = m_anesthesiologists.empty() ? Doctor{} : m_random.pick(m_anesthesiologists);
        std::vector<const Doctor *> procedures;
        for (const Doctor &procedure : m_procedures)
            if (operates(procedure, p))
                procedures.push_back(&procedure);
        const Doctor &procedure = *m_random.pick(procedures);
        ORRequestRow row;
        row.schedule = when;
        row.idNum = p.idNum;
        row.hospNum = p.hospNum;
        row.station = p.station;
        row.procedure = procedure.id;
        row.surgeon = surgeon.id;
        row.anesthesiologist = anesthesiologist.id;
        row.description = orRequestDescription(p.name, procedure.name, surgeon.name, anesthesiologist.name);
        row.remarks = QLatin1String(m_random.pick(remarks));
        row.status = status;
        return row;
    }

    const Patient &nextPatient() { return m_patients[m_next++ % m_patients.size()]; }

    // Each room's day from 7 in the morning, operation after operation with short turnovers, for the
    // week from the day the database is made; every booking confirms a station's request.
    void week()
    {
        const QDate today = demoToday();
        for (int day = 0; day < 7; ++day) {
            for (const RoomPlan &room : demoRooms) {
                QDateTime at(today.addDays(day), QTime(7, 0));
                const QDateTime closing(today.addDays(day), QTime(17, 0));
                while (at < closing && m_random.chance(85)) {
                    const int length = m_random.pick(lengths);
                    const ORRequestRow row = requestFor(nextPatient(), at, QStringLiteral("Confirmed"));
                    const int number = m_build.request(row);
                    const int kind = m_random.between(1, 10);
                    m_build.booking(QLatin1String(room.id), at, length, row.description,
                                    QLatin1String(kind <= 7 ? "EL" : kind <= 9 ? "UR" : "EM"), number);
                    at = at.addSecs(60 * (length + 30 * m_random.between(0, 2)));
                }
            }
        }
    }

    // At every station: two requests the operating room has not answered yet and one the station revoked.
    void openRequests()
    {
        std::map<QString, const Patient *> first;
        for (const Patient &p : m_patients)
            first.emplace(p.station, &p);
        const QDate today = demoToday();
        for (const auto &[station, patient] : first) {
            for (int i = 0; i < 2; ++i)
                m_build.request(requestFor(i == 0 ? *patient : nextPatientAt(station), 
                                           QDateTime(today.addDays(m_random.between(1, 6)), QTime(m_random.between(7, 15), 0)),
                                           QStringLiteral("Pending")));
            m_build.request(requestFor(nextPatientAt(station), QDateTime(today.addDays(m_random.between(1, 6)), QTime(9, 0)),
                                       QStringLiteral("Revoked")));
        }
    }

    const Patient &nextPatientAt(const QString &station)
    {
        for (size_t i = 0; i < m_patients.size(); ++i) {
            const Patient &p = nextPatient();
            if (p.station == station)
                return p;
        }
        return nextPatient();
    }

    db::Connection &m_connection;
    ORScheduleBuilder m_build;
    DemoRandom m_random;
    std::vector<Patient> m_patients;
    std::vector<Doctor> m_surgeons;
    std::vector<Doctor> m_anesthesiologists;
    std::vector<Doctor> m_procedures; // code and description
    size_t m_next = 0;
};

// The test hospital's operating room: three rooms, a working day from 7 to 7, and at MED2 one request in
// each status (the confirmed one booked), at the ICU one pending.
void testOperatingRoom(db::Connection &connection)
{
    ORScheduleBuilder build(connection);
    build.room(QStringLiteral("OR1"), QStringLiteral("OR 1"), 1);
    build.room(QStringLiteral("OR2"), QStringLiteral("OR 2"), 2);
    build.room(QStringLiteral("OR3"), QStringLiteral("OR 3 (Minor)"), 3);
    build.workingDay(QTime(7, 0), 12 * 60, 30);
    for (const RoomPlan &c : categories)
        build.category(QLatin1String(c.id), QLatin1String(c.name));

    const auto request = [&](const char *idNum, const char *hospNum, const char *station, const char *patient, QDateTime when,
                             const char *status) {
        ORRequestRow row;
        row.schedule = when;
        row.idNum = QLatin1String(idNum);
        row.hospNum = QLatin1String(hospNum);
        row.station = QLatin1String(station);
        row.procedure = QStringLiteral("OR001");
        row.surgeon = QStringLiteral("D0003");
        row.description = orRequestDescription(QLatin1String(patient), QStringLiteral("APPENDECTOMY"), QStringLiteral("Tan, Paolo"), QString());
        row.status = QLatin1String(status);
        return build.request(row);
    };
    request("260002", "1000002", "MED2", "Reyes, Maria Lopez", QDateTime(QDate(2026, 1, 11), QTime(9, 0)), "Pending");
    const int confirmed = request("260003", "1000003", "MED2", "Bautista, Pedro Garcia", QDateTime(QDate(2026, 1, 11), QTime(13, 0)),
                                  "Confirmed");
    build.booking(QStringLiteral("OR1"), QDateTime(QDate(2026, 1, 11), QTime(13, 0)), 90,
                  orRequestDescription(QStringLiteral("Bautista, Pedro Garcia"), QStringLiteral("APPENDECTOMY"), QStringLiteral("Tan, Paolo"),
                                       QString()),
                  QStringLiteral("EL"), confirmed);
    request("260004", "1000004", "MED2", "Santos, Ana Mendoza", QDateTime(QDate(2026, 1, 12), QTime(8, 0)), "Revoked");
    request("260001", "1000001", "ICU", "Dela Cruz, Juan Santos", QDateTime(QDate(2026, 1, 12), QTime(10, 0)), "Pending");
}

} // namespace

void generateORSchedule(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        testOperatingRoom(connection);
    else
        ORGenerator(connection, scale).run();
}

} // namespace caretide::hospitaldb
