#include "hospitaldb/demo/RequestDetailsRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoCharts.h"
#include "hospitaldb/demo/StationServicesRows.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <array>

namespace caretide::hospitaldb {

namespace {

struct SpecimenPlan {
    const char *exam;
    const char *specimens; // codes separated by blanks; several give the nurse a choice
};

// The specimens already in the laboratory's list (WB, SER, CIT, URN, STL, BLD, SPT, WND, CAP, ART) serve
// the common examinations; those left out take no specimen.
const std::array specimens = {
    SpecimenPlan{"L001", "WB"},      SpecimenPlan{"L002", "WB"},      SpecimenPlan{"L004", "CIT"},
    SpecimenPlan{"L010", "SER"},     SpecimenPlan{"L011", "SER CAP"}, SpecimenPlan{"L013", "SER"},
    SpecimenPlan{"L014", "SER"},     SpecimenPlan{"L015", "SER"},     SpecimenPlan{"L016", "SER"},
    SpecimenPlan{"L017", "SER"},     SpecimenPlan{"L018", "SER"},     SpecimenPlan{"L019", "SER ART"},
    SpecimenPlan{"L020", "SER ART"}, SpecimenPlan{"L024", "SER"},     SpecimenPlan{"L027", "CAP"},
    SpecimenPlan{"L030", "URN"},     SpecimenPlan{"L031", "STL"},     SpecimenPlan{"L044", "SER"},
    SpecimenPlan{"L050", "BLD WND SPT URN"}, SpecimenPlan{"L060", "WB"}, SpecimenPlan{"L061", "WB"},
    SpecimenPlan{"7", "WB"},         SpecimenPlan{"12", "WB"},
};

struct StatPlan {
    const char *exam;
    const char *stat; // "Y" always Stat, "N" never; the others follow the hour and the day
};
const std::array statFlags = {
    StatPlan{"L024", "Y"}, StatPlan{"CARD06", "Y"}, StatPlan{"L027", "Y"}, StatPlan{"L061", "Y"},
    StatPlan{"L013", "N"}, StatPlan{"31", "N"},     StatPlan{"410", "N"},  StatPlan{"8", "N"},
};

class RequestDetailsGenerator {
public:
    explicit RequestDetailsGenerator(db::Connection &connection) : m_connection(connection), m_build(connection), m_chart(connection) {}

    void run()
    {
        laboratory();
        stations();
    }

private:
    void laboratory()
    {
        for (const SpecimenPlan &s : specimens)
            for (const QString &code : QString::fromLatin1(s.specimens).split(u' ', Qt::SkipEmptyParts))
                m_build.examSpecimen(QLatin1String(s.exam), code);
        for (const StatPlan &s : statFlags)
            m_connection.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET stat = ? WHERE LabexamID = ?"),
                                 {QString::fromLatin1(s.stat), QString::fromLatin1(s.exam)});
    }

    // The first confined patients of every station, in room order, each meet one message of the ticks.
    void stations()
    {
        const QDate today = demoToday();
        for (const ConfinedPlace &patient : confinedByStation(m_connection)) {
            const QString &idNum = patient.idNum;
            const QString &hospNum = patient.hospNum;
            const QString &station = patient.station;
            const QDateTime morning(today, QTime(6, 30 + patient.place));
            switch (patient.place) {
            case 0: // a complete blood count and a whole-abdomen ultrasound wait for their departments
                request(idNum, hospNum, station, "LB", "L001", "COMPLETE BLOOD COUNT (CBC)", morning, false);
                request(idNum, hospNum, station, "US", "U001", "WHOLE ABDOMEN ULTRASOUND", morning, false);
                break;
            case 1: // processed this morning: the nurse is asked whether to repeat them
                request(idNum, hospNum, station, "XR", "X001", "CHEST PA", morning, true);
                request(idNum, hospNum, station, "LB", "L010", "FASTING BLOOD SUGAR", morning, true);
                break;
            case 2: // the x-ray department has cleared the patient for discharge
                m_build.clearance(idNum, QStringLiteral("XR"), morning);
                otherInfo(idNum, "1", "0");
                break;
            case 3: // the laboratory wants cash, the ultrasound too (not recorded)
                otherInfo(idNum, "0", "1");
                m_chart.okey(idNum, QStringLiteral("OkeyLab"), false);
                m_chart.okey(idNum, QStringLiteral("OkeyUltra"), QVariant());
                break;
            case 4: // billing has closed the account
                m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = ?"),
                                     {morning, idNum});
                break;
            case 5:
                otherInfo(idNum, "1", "2");
                break;
            default:
                break;
            }
        }
    }

    void request(const QString &idNum, const QString &hospNum, const QString &station, const char *department, const char *item,
                 const char *name, const QDateTime &when, bool processed)
    {
        RequestRow row;
        row.requestNum = QStringLiteral("RD%1").arg(++m_requests, 8, 10, QLatin1Char('0'));
        row.idNum = idNum;
        row.hospNum = hospNum;
        row.department = QLatin1String(department);
        row.itemId = QLatin1String(item);
        row.description = QLatin1String(name);
        row.requested = when;
        row.station = station;
        row.user = QStringLiteral("1001");
        if (processed) {
            row.status = QStringLiteral("X");
            row.processed = when.addSecs(1800);
            row.processedBy = QStringLiteral("9001");
        }
        m_chart.departmentRequest(row, m_chart.rateClassOf(idNum), true);
    }

    void otherInfo(const QString &idNum, const char *transplant, const char *dialysis)
    {
        m_connection.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) SELECT ? "
                                            "WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?)"),
                             {idNum, idNum});
        m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = ?, dialysisID = ? WHERE IDNum = ?"),
                             {QString::fromLatin1(transplant), QString::fromLatin1(dialysis), idNum});
    }

    db::Connection &m_connection;
    StationServicesBuilder m_build;
    ChartBuilder m_chart;
    int m_requests = 0;
};

} // namespace

void generateRequestDetails(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    RequestDetailsGenerator(connection).run();
}

} // namespace caretide::hospitaldb
