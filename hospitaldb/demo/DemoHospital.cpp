/*
 * Builds the demo hospital. Generator lays out stations, rooms and beds, doctors and users, then
 * plays the admission history day by day through HospitalBuilder. It draws its values from two
 * DemoRandom streams seeded from the scale, so a scale gets the same draws on each run. The test
 * scale instead gets a small hospital whose rows are written out by hand. generateDemoHospital
 * runs Generator and then the other row generators in a fixed order. longestDemoName and demoUsers
 * give other code the longest names the lists can produce and the fixed logins.
 */
#include "hospitaldb/demo/DemoHospital.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/ChargesRows.h"
#include "hospitaldb/demo/DemoAges.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "hospitaldb/demo/DischargeInstructionsRows.h"
#include "hospitaldb/demo/HemodialysisRows.h"
#include "hospitaldb/demo/DemoRandom.h"
#include "hospitaldb/demo/DemoStaff.h"
#include "hospitaldb/demo/HospitalBuilder.h"
#include "hospitaldb/demo/PackageRows.h"
#include "hospitaldb/demo/AssessmentPackageRows.h"
#include "hospitaldb/demo/PostedChargesRows.h"
#include "hospitaldb/demo/RequestEntryRows.h"
#include "hospitaldb/demo/StationServicesRows.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <array>
#include <queue>
#include <vector>

namespace caretide::hospitaldb {

namespace {

// ---- Names and places: fictitious people with names common in the Philippines ----

const std::array surnames = {
    "Santos",   "Reyes",     "Cruz",      "Bautista",  "Ocampo",   "Garcia",   "Mendoza",   "Torres",   "Tomas",
    "Andrada",  "Castillo",  "Flores",    "Villanueva", "Ramos",   "Castro",   "Rivera",    "Aquino",   "Navarro",
    "Salazar",  "Mercado",   "Dela Cruz", "De Leon",   "Gonzales", "Lopez",    "Hernandez", "Perez",    "Del Rosario",
    "Soriano",  "Aguilar",   "Pascual",   "Dizon",     "Manalo",   "Fernandez", "Domingo",  "Valdez",   "Villareal",
    "Santiago", "Marquez",   "Lim",       "Tan",       "Sy",       "Chua",     "Gatchalian", "Macaraeg", "Panganiban",
    "Dimaculangan", "Magbanua", "Lacson", "Evangelista", "Samonte", "Tolentino", "Cabrera", "Buenaventura",
    "Robles",   "Francisco", "Jimenez",  "Padilla",   "Alvarez",  "Serrano",  "Sarmiento", "Espiritu", "Agustin",
    "Quiambao", "Yap",       "Ong",       "Sison",     "Lagman",   "Abad",     "Galang",    "Villamor", "Bernardo"};

// The first names are read with fromUtf8 in newPatient and longestOf, so an entry may hold
// characters outside Latin-1.
const std::array femaleNames = {
    "Maria",  "Ana",     "Rosario", "Josefina", "Teresita", "Luz",    "Erlinda", "Corazon", "Lourdes", "Remedios",
    "Carmelita", "Gloria", "Jocelyn", "Maricel", "Rowena",  "Sheila", "Kristine", "Angelica", "Princess", "Jasmine",
    "Andrea", "Nicole",  "Camille", "Patricia", "Bea",     "Katrina", "Joy",    "Mylene",  "Divina",  "Imelda"};

const std::array maleNames = {
    "Jose",    "Juan",   "Antonio", "Pedro",   "Ramon",    "Eduardo", "Rodrigo", "Fernando", "Manuel", "Ricardo",
    "Danilo",  "Rolando", "Ernesto", "Rogelio", "Arnel",   "Mark",    "John Paul", "Christian", "Jericho", "Paolo",
    "Miguel",  "Carlo",  "Joshua",  "Renato",  "Bienvenido", "Efren", "Nestor", "Reynaldo", "Virgilio", "Alfredo"};

const std::array middleNames = {"Reyes", "Santos", "Cruz", "Garcia", "Lopez", "Mendoza", "Ramos", "Aquino", "Castro",
                                "Rivera", "Flores", "Torres", "Bautista", "Navarro", "Manalo", "Pascual", "Soriano"};

// Keeps a city with its province, so that an address drawn as one Place never pairs a city with
// the wrong province.
struct Place {
    const char *city;
    const char *province;
};
const std::array places = {
    Place{"Manila", "Metro Manila"},        Place{"Quezon City", "Metro Manila"}, Place{"Caloocan", "Metro Manila"},
    Place{"Pasig", "Metro Manila"},         Place{"Makati", "Metro Manila"},      Place{"Marikina", "Metro Manila"},
    Place{"Antipolo", "Rizal"},             Place{"Bacoor", "Cavite"},            Place{"Malolos", "Bulacan"},
    Place{"San Fernando", "Pampanga"},      Place{"Calamba", "Laguna"},           Place{"Batangas City", "Batangas"},
    Place{"Lucena", "Quezon"},              Place{"Baguio", "Benguet"},           Place{"Dagupan", "Pangasinan"},
    Place{"Cebu City", "Cebu"},             Place{"Iloilo City", "Iloilo"},       Place{"Davao City", "Davao del Sur"}};

// "Santo Niño" holds a non-ASCII letter, which is why newPatient reads the barangay with fromUtf8
// and not QLatin1String.
const std::array barangays = {"Poblacion", "San Isidro", "San Roque", "Santo Niño", "Bagong Silang", "Malanday",
                              "San Jose", "Santa Lucia", "Maligaya", "Bagumbayan", "Pag-asa", "San Antonio"};

const std::array streets = {"Rizal St.", "Mabini St.", "Bonifacio Ave.", "Luna St.", "Del Pilar St.", "Burgos St.",
                            "Aguinaldo Hwy.", "Quezon Blvd.", "Magsaysay Ave.", "Sampaguita St.", "Narra St.",
                            "Acacia Lane"};

const std::array specialties = {"Internal Medicine", "General Surgery", "Pediatrics", "Obstetrics and Gynecology",
                                "Cardiology", "Pulmonology", "Nephrology", "Oncology", "Orthopedics", "Neurology",
                                "Gastroenterology", "Anesthesiology", "Family Medicine", "Infectious Diseases"};

// ---- The hospital's shape ----

struct StationPlan {
    const char *id;
    const char *name;
    // A one-character prefix makes floor-numbered rooms (see roomId); a longer one makes rooms
    // such as "ICU-01".
    const char *roomPrefix;
    // The class letter decides the room's rate through rateOfClass.
    const char *roomClass;
    int rooms;
    int bedsPerRoom;
};

// Twelve stations, 300 beds.
const std::array stations = {
    StationPlan{"ICU", "Intensive Care Unit", "ICU", "D", 12, 1},
    StationPlan{"CCU", "Coronary Care Unit", "CCU", "D", 8, 1},
    StationPlan{"NICU", "Neonatal Intensive Care Unit", "NIC", "D", 10, 1},
    StationPlan{"PEDIA", "Pediatric Ward", "PED", "A", 8, 4},
    StationPlan{"OBGYN", "Obstetrics and Gynecology Ward", "OB", "B", 14, 2},
    StationPlan{"MED2", "Medical Ward - 2nd Floor", "2", "A", 7, 6},
    StationPlan{"SURG3", "Surgical Ward - 3rd Floor", "3", "A", 6, 6},
    StationPlan{"ORTHO", "Orthopedic Ward", "ORT", "B", 12, 2},
    StationPlan{"ONCO", "Oncology Ward", "ONC", "B", 10, 2},
    StationPlan{"PVT4", "Private Wing - 4th Floor", "4", "C", 30, 1},
    StationPlan{"PVT5", "Private Wing - 5th Floor", "5", "C", 30, 1},
    StationPlan{"SUITE6", "Executive Suites - 6th Floor", "6", "E", 28, 1},
};

// Any class other than A to D, such as the suites' E, falls to the last rate.
double rateOfClass(const QString &roomClass)
{
    if (roomClass == QLatin1String("A")) return 800;
    if (roomClass == QLatin1String("B")) return 1800;
    if (roomClass == QLatin1String("C")) return 3500;
    if (roomClass == QLatin1String("D")) return 6000;
    return 9500;
}

// The room number is padded to two digits, for example prefix "2" and number 3 give "203", and
// prefix "ICU" gives "ICU-03". In a hospital of several buildings, building "B2" then gives
// "B2-ICU-03".
QString roomId(const StationPlan &plan, int number, const QString &building)
{
    const bool floorNumbered = QByteArray(plan.roomPrefix).size() == 1; // "2" gives rooms 201, 202, ...
    const QString id = floorNumbered ? QStringLiteral("%1%2").arg(QLatin1String(plan.roomPrefix)).arg(number, 2, 10, QLatin1Char('0'))
                                     : QStringLiteral("%1-%2").arg(QLatin1String(plan.roomPrefix)).arg(number, 2, 10, QLatin1Char('0'));
    return building.isEmpty() ? id : building + u'-' + id;
}

// Each bed is one entry, so a six-bed room appears six times; admissions() schedules stays by the
// entry's index.
struct Bed {
    QString room;
    QString station;
};

// Every row comes from the generator's own draws in a fixed order, so adding, removing or moving a
// draw changes all the rows made after it. The steps must also run in order: admit picks from
// m_doctorIds, and admissions walks m_beds.
class Generator {
public:
    // Each scale seeds both streams differently, so each scale draws its own fixed sequence.
    Generator(db::Connection &connection, const HospitalPlan &plan)
        : m_build(connection), m_plan(plan), m_random(0xC0FFEE + static_cast<int>(plan.scale)),
          m_others(0xA6E5 + static_cast<int>(plan.scale))
    {
    }

    // The hospital info and the cancellation remarks come before the early return, so the test
    // scale gets them too.
    void run()
    {
        m_build.defaultHospitalInfo();
        cancellationRemarks();
        if (m_plan.scale == Scale::Test) {
            testHospital();
            return;
        }
        // A single building keeps plain ids such as "ICU"; several buildings prefix every id with
        // "B1", "B2" and so on.
        const int buildings = m_plan.buildings;
        for (int b = 1; b <= buildings; ++b)
            stationsAndRooms(buildings == 1 ? QString() : QStringLiteral("B%1").arg(b));
        // Doctors must exist before admissions, since admit picks attending doctors from
        // m_doctorIds.
        doctors(80 * buildings);
        users();
        admissions(m_plan.historyDays, m_plan.outPatientsPerDay * buildings);
        otherAttendingDoctors();
    }

private:
    void stationsAndRooms(const QString &building)
    {
        for (const StationPlan &plan : stations) {
            const QString id = building.isEmpty() ? QLatin1String(plan.id) : building + u'-' + QLatin1String(plan.id);
            // building.mid(1) drops the leading "B", so "B2" names the station "Intensive Care
            // Unit (Building 2)".
            const QString name = building.isEmpty() ? QLatin1String(plan.name)
                                                    : QStringLiteral("%1 (Building %2)").arg(QLatin1String(plan.name), building.mid(1));
            m_build.station({id, name});
            m_stationIds << id;
            for (int r = 1; r <= plan.rooms; ++r) {
                const QString room = roomId(plan, r, building);
                const QString roomClass = QLatin1String(plan.roomClass);
                m_build.room({room, id, roomClass, plan.bedsPerRoom, rateOfClass(roomClass), QString()});
                for (int bed = 0; bed < plan.bedsPerRoom; ++bed)
                    m_beds.push_back({room, id});
            }
        }
    }

    // Ids run D0001, D0002, ...; each doctor is female with a 45% chance, and the draws come in
    // the order surname, first name, middle name, specialty.
    void doctors(int count)
    {
        for (int i = 1; i <= count; ++i) {
            const bool female = m_random.chance(45);
            const QString id = QStringLiteral("D%1").arg(i, 4, 10, QLatin1Char('0'));
            m_build.doctor({id, QLatin1String(m_random.pick(surnames)),
                            QLatin1String(female ? m_random.pick(femaleNames) : m_random.pick(maleNames)),
                            QLatin1String(m_random.pick(middleNames)), QLatin1String(m_random.pick(specialties))});
            m_doctorIds << id;
        }
    }

    // Nurse ids count up from 1100 across all stations, four per station, so one building's twelve
    // stations take 1100 to 1147. The first nurse of each station is its head nurse.
    void users()
    {
        fixedUsers();
        // A few staff nurses for every station, all with the demo password.
        int next = 1100;
        for (const QString &station : std::as_const(m_stationIds)) {
            for (int i = 0; i < 4; ++i) {
                const bool female = m_random.chance(80);
                m_build.employee({QString::number(next++), QLatin1String(m_random.pick(surnames)),
                                  QLatin1String(female ? m_random.pick(femaleNames) : m_random.pick(maleNames)),
                                  QLatin1String(m_random.pick(middleNames)), i == 0 ? QStringLiteral("Head Nurse") : QStringLiteral("Staff Nurse"),
                                  QStringLiteral("23"), station, QStringLiteral("caretide")});
            }
        }
    }

    // Each user's `what` holds "last|first|middle|position"; QStringList::value gives an empty
    // string for a missing part, so a short entry still makes a row.
    void fixedUsers()
    {
        for (const DemoUser &u : demoUsers()) {
            EmployeeRow row;
            row.id = QLatin1String(u.id);
            row.password = QLatin1String(u.password);
            row.station = QLatin1String(u.station);
            row.department = QLatin1String(u.department);
            const QStringList name = QString::fromLatin1(u.what).split(u'|');
            row.lastName = name.value(0);
            row.firstName = name.value(1);
            row.middleName = name.value(2);
            row.position = name.value(3);
            m_build.employee(row);
        }
        // The ICU's head nurse also covers the coronary care unit.
        m_build.allowStation(QStringLiteral("1002"), QStringLiteral("CCU"));
    }

    // A patient of the station's age and sex, first admitted at `from`. The values are drawn from `draw`
    // in the same order whatever the station, the age and sex fitted to it afterwards, so that every
    // admission of the history keeps the patient it has always had.
    PatientRow newPatient(const QDate &today, const QDateTime &from, const AgeBand &band, DemoRandom &draw)
    {
        // chance(52) comes first in the || expression, so it is drawn even at a women-only station
        // and the stream stays aligned with the other stations.
        const bool female = draw.chance(52) || band.womenOnly;
        const Place &place = draw.pick(places);
        PatientRow p;
        // The hospital number comes from a counter and not from a draw, so patients made from
        // m_others also take the next number.
        p.hospNum = QString::number(m_nextHospNum++);
        p.lastName = QLatin1String(draw.pick(surnames));
        p.firstName = QString::fromUtf8(female ? draw.pick(femaleNames) : draw.pick(maleNames));
        p.middleName = QLatin1String(draw.pick(middleNames));
        p.sex = female ? QStringLiteral("F") : QStringLiteral("M");
        // The age is drawn in days, 1 to 32850, and band.fit turns it into the station's range.
        // The birth date counts back from the first admission, not from today.
        const int drawnAge = draw.between(1, 90 * 365);
        p.birthDate = from.date().addDays(-band.fit(drawnAge));
        // The birthplace is a second pick of places, unrelated to the address place drawn above.
        p.birthPlace = QLatin1String(draw.pick(places).city);
        // A civil status is drawn for a drawn age of 22 or more; the young are single.
        const bool drawnYoung = today.year() - today.addDays(-drawnAge).year() < 22;
        // M fills three of the six letters, so half of the drawn statuses are M.
        const QChar drawnStatus = drawnYoung ? u'S' : u"SMMMWX"[draw.between(0, 5)];
        // A patient truly under 22 is single whatever was drawn. One whose drawn age was young but
        // whose fitted age is older takes a status from m_others, so that `draw` consumes nothing
        // extra.
        if (ageInYears(p.birthDate, today) < 22)
            p.civilStatus = QStringLiteral("S");
        else
            p.civilStatus = QString(drawnYoung ? QChar(u"SMMMWX"[m_others.between(0, 5)]) : drawnStatus);
        p.street = QStringLiteral("%1 %2").arg(draw.between(1, 2500)).arg(QLatin1String(draw.pick(streets)));
        p.barangay = QStringLiteral("Brgy. ") + QString::fromUtf8(draw.pick(barangays));
        p.city = QLatin1String(place.city);
        p.province = QLatin1String(place.province);
        m_build.patient(p);
        return p;
    }

    // Who comes in at `from` to the station (none for an out-patient) and stays until `until`: one
    // admission in four is a patient who has been here before, is not in the hospital then and is of the
    // station's age and sex; the others are new patients.
    QString someonePatient(const QDate &today, const QDateTime &from, const QDateTime &until, const QString &station)
    {
        const AgeBand band = ageBandOf(station);
        // The 25% chance is drawn only once any patient exists, so the first admission draws one
        // value fewer.
        if (!m_patients.empty() && m_random.chance(25)) {
            Patient &returning = m_patients[static_cast<size_t>(m_random.between(0, static_cast<int>(m_patients.size()) - 1))];
            // A patient still in the hospital is passed over, and the admission falls through to a
            // new patient; the index drawn is spent either way.
            if (returning.busyUntil < from) {
                // busyUntil is set before the age and sex check, so the patient is kept out for
                // this stay even when the station does not admit them.
                returning.busyUntil = until;
                if (band.admits(returning.birthDate, returning.female, from.date()))
                    return returning.hospNum;
                // Not of this station's age or sex: someone new comes instead, drawn apart and never back.
                // The one drawn is kept away for the stay all the same, so that the draws of the rest of
                // the history, and with them every later admission's patient, stay as they were.
                return newPatient(today, from, band, m_others).hospNum;
            }
        }
        // Only patients drawn from m_random go into m_patients; those made from m_others are never
        // picked to return.
        const PatientRow p = newPatient(today, from, band, m_random);
        m_patients.push_back({p.hospNum, until, p.birthDate, p.sex == QLatin1String("F")});
        return p.hospNum;
    }

    // attending2 is picked on its own and may be the same doctor as attending1; the admitting
    // doctor is always attending1, and a billing date is set only for a closed stay.
    void admit(const QString &hospNum, const QString &idNum, const QDateTime &admitted, std::optional<QDateTime> discharged,
               const QString &room)
    {
        AdmissionRow a;
        a.idNum = idNum;
        a.hospNum = hospNum;
        a.admitted = admitted;
        a.discharged = discharged;
        a.room = room;
        a.attending1 = m_random.pick(m_doctorIds);
        if (m_random.chance(30))
            a.attending2 = m_random.pick(m_doctorIds);
        a.admitting = a.attending1;
        if (m_random.chance(20))
            a.referring = m_random.pick(m_doctorIds);
        if (discharged)
            a.billingDate = discharged;
        m_build.admission(a);
    }

    // The hospital's history day by day, so that admission numbers follow the calendar and a patient
    // comes back only after leaving: each bed's stays, one after another, the last one still running in
    // most beds, and the out-patients' visits (admission numbers ending in "B", no room).
    void admissions(int historyDays, int outPatientsPerDay)
    {
        // Stays that would begin at or after 07:00 today are not made; today's running stays end
        // at this `now`.
        const QDate today = demoToday();
        const QDateTime now(today, QTime(7, 0));
        const QDateTime start = now.addDays(-historyDays);
        struct NextStay {
            QDateTime at;
            size_t bed;
            // Ties on time fall to the lower bed index, so the pops come in a fixed order whatever
            // the heap does inside.
            bool operator>(const NextStay &other) const { return at != other.at ? at > other.at : bed > other.bed; }
        };
        // std::greater turns the priority queue into a min-heap, so the earliest next stay comes
        // out first.
        std::priority_queue<NextStay, std::vector<NextStay>, std::greater<>> beds;
        for (size_t b = 0; b < m_beds.size(); ++b)
            beds.push({start.addSecs(m_random.between(0, 72) * 3600), b});
        for (int day = historyDays; day >= 0; --day) {
            // dayEnd is the midnight that closes this day: at day 2 it is midnight at the start of
            // the day before today.
            const QDateTime dayEnd(today.addDays(-day + 1), QTime(0, 0));
            // All the bed stays that begin within this day are made before this day's out-patient
            // visits, which keeps admission numbers in calendar order.
            while (!beds.empty() && beds.top().at < dayEnd && beds.top().at < now) {
                const NextStay next = beds.top();
                beds.pop();
                const Bed &bed = m_beds[next.bed];
                // A stay lasts from 20 hours up to 7 days, or up to 21 days with a 15% chance.
                const int stayHours = m_random.between(20, 24 * (m_random.chance(15) ? 21 : 7));
                const QDateTime out = next.at.addSecs(stayHours * 3600);
                const bool stillConfined = out >= now;
                // A skipped bed is not pushed back, so it stays empty for the rest of the history.
                if (stillConfined && m_random.chance(12))
                    continue; // the bed stands empty today
                // A running stay keeps its patient busy until a year from now, so no later
                // admission in the history picks that patient.
                admit(someonePatient(today, next.at, stillConfined ? now.addYears(1) : out, bed.station), QString::number(m_nextIdNum++),
                      next.at, stillConfined ? std::nullopt : std::optional<QDateTime>(out), bed.room);
                if (!stillConfined)
                    beds.push({out.addSecs(m_random.between(2, 72) * 3600), next.bed});
            }
            // Visits per day range from half to one and a half times the rate: a rate of 40 gives
            // 20 to 60.
            const int visits = m_random.between(outPatientsPerDay / 2, outPatientsPerDay + outPatientsPerDay / 2);
            for (int v = 0; v < visits; ++v) {
                const QDateTime at(today.addDays(-day), QTime(m_random.between(6, 20), m_random.between(0, 59)));
                const QDateTime done = at.addSecs(m_random.between(1, 6) * 3600);
                // Today's visits stay open and keep the patient busy; earlier ones close after 1
                // to 6 hours. Out-patient numbers end in "B" and have no room.
                admit(someonePatient(today, at, day == 0 ? now.addYears(1) : done, QString()), QString::number(m_nextIdNum++) + u'B', at,
                      day == 0 ? std::nullopt : std::optional<QDateTime>(done), QString());
            }
        }
    }

    // A small hospital whose every row is known, for tests: two stations with patients and one without.
    void testHospital()
    {
        m_build.station({QStringLiteral("ICU"), QStringLiteral("Intensive Care Unit")});
        m_build.station({QStringLiteral("MED2"), QStringLiteral("Medical Ward - 2nd Floor")});
        m_build.station({QStringLiteral("PEDIA"), QStringLiteral("Pediatric Ward")});
        m_build.station({QStringLiteral("CCU"), QStringLiteral("Coronary Care Unit")});
        m_build.room({QStringLiteral("ICU-01"), QStringLiteral("ICU"), QStringLiteral("D"), 1, 6000, QString()});
        m_build.room({QStringLiteral("ICU-02"), QStringLiteral("ICU"), QStringLiteral("D"), 1, 6000, QString()});
        m_build.room({QStringLiteral("201"), QStringLiteral("MED2"), QStringLiteral("A"), 6, 800, QString()});
        m_build.room({QStringLiteral("202"), QStringLiteral("MED2"), QStringLiteral("B"), 2, 1800, QString()});
        m_build.room({QStringLiteral("PED-01"), QStringLiteral("PEDIA"), QStringLiteral("A"), 4, 800, QString()});
        m_build.room({QStringLiteral("CCU-01"), QStringLiteral("CCU"), QStringLiteral("D"), 1, 6000, QString()});

        m_build.doctor({QStringLiteral("D0001"), QStringLiteral("Villanueva"), QStringLiteral("Ramon"), QStringLiteral("Cruz"), QStringLiteral("Internal Medicine")});
        m_build.doctor({QStringLiteral("D0002"), QStringLiteral("Lacson"), QStringLiteral("Teresita"), QStringLiteral("Ramos"), QStringLiteral("Cardiology")});
        m_build.doctor({QStringLiteral("D0003"), QStringLiteral("Tan"), QStringLiteral("Paolo"), QString(), QStringLiteral("General Surgery")});
        fixedUsers();

        const auto patient = [&](const char *hospNum, const char *last, const char *first, const char *middle, const char *sex,
                                 QDate birth) {
            PatientRow p;
            p.hospNum = QLatin1String(hospNum);
            p.lastName = QLatin1String(last);
            p.firstName = QLatin1String(first);
            p.middleName = QLatin1String(middle);
            p.sex = QLatin1String(sex);
            p.birthDate = birth;
            p.city = QStringLiteral("Manila");
            p.province = QStringLiteral("Metro Manila");
            m_build.patient(p);
        };
        patient("1000001", "Dela Cruz", "Juan", "Santos", "M", QDate(1958, 4, 12));
        patient("1000002", "Reyes", "Maria", "Lopez", "F", QDate(1972, 11, 3));
        patient("1000003", "Bautista", "Pedro", "Garcia", "M", QDate(1990, 6, 21));
        patient("1000004", "Santos", "Ana", "Mendoza", "F", QDate(1985, 2, 14));
        patient("1000005", "Aquino", "Corazon", "Flores", "F", QDate(1949, 8, 30));

        const QDate base(2026, 1, 10);
        // admitted(5, 9) gives 2026-01-05 09:30.
        const auto admitted = [&](int daysAgo, int hour) { return QDateTime(base.addDays(-daysAgo), QTime(hour, 30)); };
        const auto stay = [&](const char *idNum, const char *hospNum, QDateTime in, std::optional<QDateTime> out,
                              const char *room, const char *doctor) {
            AdmissionRow a;
            a.idNum = QLatin1String(idNum);
            a.hospNum = QLatin1String(hospNum);
            a.admitted = in;
            a.discharged = out;
            a.room = QLatin1String(room);
            a.attending1 = QLatin1String(doctor);
            a.admitting = QLatin1String(doctor);
            if (out)
                a.billingDate = out;
            m_build.admission(a);
        };
        stay("260001", "1000001", admitted(5, 9), std::nullopt, "ICU-01", "D0002");
        stay("260002", "1000002", admitted(3, 14), std::nullopt, "201", "D0001");
        stay("260003", "1000003", admitted(2, 22), std::nullopt, "201", "D0003");
        stay("260004", "1000004", admitted(1, 8), std::nullopt, "202", "D0001");
        stay("250090", "1000005", admitted(40, 10), admitted(33, 16), "ICU-02", "D0002");
        stay("250091", "1000001", admitted(90, 11), admitted(85, 10), "201", "D0001");
        stay("260005B", "1000005", admitted(0, 7), std::nullopt, "", "D0001");
    }

    // The standard remarks the nurse picks for the reason of a cancellation or return (kind 7), and a few
    // of another kind that the stations do not list.
    void cancellationRemarks()
    {
        const char *remarks[] = {"Wrong entry",           "Duplicate request",      "Cancelled by the attending physician",
                                 "Patient refused",       "Patient discharged",     "Item not used",
                                 "Wrong patient charged", "Transferred to another room"};
        int code = 1;
        for (const char *text : remarks)
            m_build.connection().execute(
                QStringLiteral("INSERT INTO STATION..tbNurseCMRemarks (RemarksID, Remarks, RemarksType, Status) VALUES (?, ?, 7, 'A')"),
                {QStringLiteral("CM%1").arg(code++, 2, 10, QLatin1Char('0')), QLatin1String(text)});
        m_build.connection().execute(QStringLiteral(
            "INSERT INTO STATION..tbNurseCMRemarks (RemarksID, Remarks, RemarksType, Status) VALUES "
            "('PH01', 'Expired medicine', 1, 'A'), ('PH02', 'Wrong dosage dispensed', 1, 'A'), "
            "('CM99', 'No longer used', 7, 'I')"));
    }

    // Some confinements have a third to fifth attending doctor.
    void otherAttendingDoctors()
    {
        // This reads the admissions already written, so it must run after admissions().
        const db::Recordset confined = m_build.connection().execute(
            QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE DischargeDate IS NULL AND RoomID IS NOT NULL "
                           "ORDER BY IDNum"));
        for (int row = 0; row < confined.recordCount(); row += 9) {
            const int n = static_cast<int>(m_doctorIds.size());
            m_build.connection().execute(
                QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr5 = ?, AttendingDr6 = ? WHERE IDNum = ?"),
                {m_doctorIds.at((row * 7) % n), row % 2 == 0 ? QVariant(m_doctorIds.at((row * 13 + 5) % n)) : QVariant(),
                 confined.at(row, 0)});
        }
    }

    // A possible returning patient; busyUntil decides whether they are free for a new admission.
    struct Patient {
        QString hospNum;
        QDateTime busyUntil; // when the last stay or visit ends
        QDate birthDate;
        bool female;
    };

    HospitalBuilder m_build;
    HospitalPlan m_plan;
    DemoRandom m_random;
    DemoRandom m_others; // what the history's own draws leave open
    QStringList m_stationIds;
    QStringList m_doctorIds;
    // Only the patients who may come back, which are those drawn from m_random.
    std::vector<Patient> m_patients;
    std::vector<Bed> m_beds;
    // The counters of the generated hospital; the test hospital writes its numbers by hand
    // instead.
    int m_nextHospNum = 1000001;
    int m_nextIdNum = 200001;
};

} // namespace

namespace {
// Length is counted in UTF-16 units after fromUtf8; among equally long entries, max_element keeps
// the first.
template <class List>
QString longestOf(const List &list)
{
    const auto *longest = *std::max_element(list.begin(), list.end(), [](const char *a, const char *b) {
        return QString::fromUtf8(a).size() < QString::fromUtf8(b).size();
    });
    return QString::fromUtf8(longest);
}
} // namespace

DemoName longestDemoName()
{
    // On a tie, the male name wins, since the comparison is strict.
    const QString female = longestOf(femaleNames), male = longestOf(maleNames);
    return {longestOf(surnames), female.size() > male.size() ? female : male, longestOf(middleNames)};
}

// The list is built once on first use; fixedUsers splits each `what` on '|'. Users 1001 and 1002
// belong to MED2 and ICU, and the other two to ALL.
const std::vector<DemoUser> &demoUsers()
{
    // what: last name | first name | middle name | position
    static const std::vector<DemoUser> users = {
        {"1001", "caretide", "MED2", "23", "Santos|Maria|Reyes|Staff Nurse"},
        {"1002", "caretide", "ICU", "23", "Cruz|Jose|Bautista|Head Nurse"},
        {"2001", "caretide", "ALL", "23", "Garcia|Ana|Villanueva|Nurse Supervisor"},
        {"9001", "caretide", "ALL", "07", "Aquino|Ramon|Dizon|EDP Administrator"},
    };
    return users;
}

// Generator runs first, then the other generators in this order; discharge instructions are the
// only step that takes no scale.
void generateDemoHospital(db::Connection &connection, const HospitalPlan &plan)
{
    Generator(connection, plan).run();
    generateStationServices(connection, plan.scale);
    generateDepartmentStaff(connection, plan.scale);
    generateCharges(connection, plan.scale);
    generateDemoInventory(connection, plan.scale);
    generatePostedCharges(connection, plan.scale);
    generatePackages(connection, plan.scale);
    generateAssessmentPackages(connection, plan.scale);
    generateDischargeInstructions(connection);
    generateRequestEntry(connection, plan.scale);
    generateHemodialysis(connection, plan.scale);
}

} // namespace caretide::hospitaldb
