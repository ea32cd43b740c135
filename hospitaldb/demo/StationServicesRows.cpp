#include "hospitaldb/demo/StationServicesRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoCharts.h"
#include "hospitaldb/demo/DemoRandom.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <array>

namespace caretide::hospitaldb {

void StationServicesBuilder::rightItem(const QString &code, const QVariant &description, const QString &status)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserSettings (ItemID, Description, Status) VALUES (?, ?, ?)"),
                         {code, description, status});
}

void StationServicesBuilder::userRights(const QString &employeeId, const QVariant &rightsText)
{
    m_connection.execute(QStringLiteral("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {employeeId});
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)"),
                         {employeeId, rightsText});
}

void StationServicesBuilder::clearance(const QString &idNum, const QString &department, const QVariant &clearDate)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, RevenueID, ClearDate, ClearedBy) "
                                        "VALUES (?, ?, ?, ?)"),
                         {idNum, department, clearDate, clearDate.isNull() ? QVariant() : QVariant(QStringLiteral("9001"))});
}

void StationServicesBuilder::labExam(const LabExamRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabexamID, Description, Isprocedure, Openquantity, MaxQty) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {row.id, row.description, row.isProcedure, row.openQuantity, row.maxQty});
}

void StationServicesBuilder::specimen(const QString &code, const QVariant &description)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabSpecimen (SpecimenID, Description) VALUES (?, ?)"),
                         {code, description});
}

void StationServicesBuilder::examSpecimen(const QString &labExamId, const QString &specimenCode)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExamSpecimen (LabExamID, SpecimenID) VALUES (?, ?)"),
                         {labExamId, specimenCode});
}

void StationServicesBuilder::doctorRate(const QString &doctorId, const QString &rateClass, const QVariant &amount)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES (?, ?, ?)"),
                         {doctorId, rateClass, amount});
}

void StationServicesBuilder::doctorBill(const QString &doctorId, const QString &description, const QVariant &amount, int status)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES (?, ?, ?, ?)"),
                         {doctorId, description, amount, status});
}

void StationServicesBuilder::arCode(const QString &department, const QVariant &item, const QString &kind, const QVariant &code)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoARCode (RevenueID, ItemID, Kind, ARCode) VALUES (?, ?, ?, ?)"),
                         {department, item, kind, code});
}

void StationServicesBuilder::package(const QString &id, const QString &name)
{
    m_connection.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAdmPackage (PackageID, Package) VALUES (?, ?)"), {id, name});
}

void StationServicesBuilder::admissionExtras(const QString &idNum, const QVariant &transplantId, const QVariant &dialysisId,
                                             const QVariant &packageId, const QVariant &vip)
{
    m_connection.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) SELECT ? "
                                        "WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?)"),
                         {idNum, idNum});
    m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = ?, dialysisID = ?, PackageId = ?, VIP = ? "
                                        "WHERE IDNum = ?"),
                         {transplantId, dialysisId, packageId, vip, idNum});
}

void StationServicesBuilder::specialClass(const QString &idNum, const QVariant &isSpecial)
{
    m_connection.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientSpecial (IDNum, isSpecial) VALUES (?, ?)"), {idNum, isSpecial});
}

void StationServicesBuilder::outPatientClass(const QString &idNum, const QString &rateType)
{
    m_connection.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOPDClassification (IDNum, RateType) VALUES (?, ?)"), {idNum, rateType});
}

namespace {

struct RightPlan {
    const char *code;
    const char *description;
    bool everyday; // what every nurse holds; administrators and supervisors hold them all
};

const std::array rights = {
    RightPlan{"1", "Request Examinations, Medicines and Supplies", true},
    RightPlan{"2", "Cancel Requested Examinations", true},
    RightPlan{"3", "Post Charges", true},
    RightPlan{"4", "Discharge Patients", true},
    RightPlan{"5", "Transfer Patients to Another Room", true},
    RightPlan{"6", "Send Discharge Order and Post New Diet", true},
    RightPlan{"8", "Enter Admitting Diagnosis", true},
    RightPlan{"9", "Cash Assessment", true},
    RightPlan{"10", "View Results", true},
    RightPlan{"11", "Update Patient Profile", true},
    RightPlan{"12", "Schedule Operation", true},
    RightPlan{"16", "Print Results", true},
    RightPlan{"17", "Print Statement of Account", false},
    RightPlan{"18", "View Detailed Income Report", false},
    RightPlan{"19", "View Statement of Account", false},
    RightPlan{"21", "View Summary Income Report", false},
    RightPlan{"22", "Cancel Charges and Assessments", false},
};

struct SpecimenPlan {
    const char *code;
    const char *description;
};

const std::array specimens = {
    SpecimenPlan{"WB", "Whole Blood (EDTA)"}, SpecimenPlan{"SER", "Serum"},          SpecimenPlan{"CIT", "Citrated Plasma"},
    SpecimenPlan{"URN", "Urine"},             SpecimenPlan{"STL", "Stool"},          SpecimenPlan{"BLD", "Blood (Culture Bottle)"},
    SpecimenPlan{"SPT", "Sputum"},            SpecimenPlan{"WND", "Wound Swab"},     SpecimenPlan{"CAP", "Capillary Blood"},
    SpecimenPlan{"ART", "Arterial Blood"},
};

struct LabExamPlan {
    const char *id;
    const char *description;
    int isProcedure;
    int openQuantity;
    int maxQty;
    const char *specimens; // codes separated by blanks
};

// A procedure with an open quantity (glucose monitoring, blood gases) may be ordered several times at once.
const std::array labExams = {
    LabExamPlan{"0101", "Complete Blood Count (CBC)", 0, 0, 1, "WB"},
    LabExamPlan{"0102", "Blood Typing", 0, 0, 1, "WB"},
    LabExamPlan{"0103", "Prothrombin Time", 0, 0, 1, "CIT"},
    LabExamPlan{"0201", "Fasting Blood Sugar", 0, 0, 1, "SER"},
    LabExamPlan{"0202", "Creatinine", 0, 0, 1, "SER"},
    LabExamPlan{"0301", "Urinalysis", 0, 0, 1, "URN"},
    LabExamPlan{"0302", "Fecalysis", 0, 0, 1, "STL"},
    LabExamPlan{"0401", "Culture and Sensitivity", 0, 0, 1, "BLD URN SPT WND"},
    LabExamPlan{"0501", "Capillary Blood Glucose", 1, 1, 8, "CAP"},
    LabExamPlan{"0502", "Arterial Blood Gas", 1, 1, 3, "ART"},
    LabExamPlan{"0601", "Blood Transfusion", 1, 0, 4, ""},
};

const std::array rateClasses = {"A", "B", "C", "D", "E", "F", "G", "H"};

const std::array arDepartments = {"LB", "XR", "US", "CT", "HS", "PT", "NU", "NS", "PH", "CS", "OR"};

struct PackagePlan {
    const char *id;
    const char *name;
};
const std::array packages = {
    PackagePlan{"PKG01", "Normal Spontaneous Delivery Package"},
    PackagePlan{"PKG02", "Executive Check-up Package"},
    PackagePlan{"PKG03", "Cesarean Section Package"},
};

QStringList column(db::Connection &connection, const char *sql)
{
    const db::Recordset rs = connection.execute(QLatin1String(sql));
    QStringList values;
    for (int r = 0; r < rs.recordCount(); ++r)
        values << rs.at(r, 0).toString();
    return values;
}

class ServicesGenerator {
public:
    ServicesGenerator(db::Connection &connection, Scale scale)
        : m_connection(connection), m_build(connection), m_requests(connection), m_scale(scale), m_random(0x5E7E + static_cast<int>(scale))
    {
    }

    void run()
    {
        rightsAndUsers();
        laboratory();
        doctors();
        accountsReceivable();
        for (const PackagePlan &p : packages)
            m_build.package(QLatin1String(p.id), QLatin1String(p.name));
        if (m_scale != Scale::Test) {
            admissions();
            requestsAndClearances();
        }
    }

private:
    void rightsAndUsers()
    {
        QString all, everyday;
        for (const RightPlan &r : rights) {
            m_build.rightItem(QLatin1String(r.code), QLatin1String(r.description));
            all += u'|' + QLatin1String(r.code);
            if (r.everyday)
                everyday += u'|' + QLatin1String(r.code);
        }
        // The EDP administrators and the supervisors who serve every station hold every right.
        const db::Recordset users = m_connection.execute(
            QStringLiteral("SELECT EmployeeID, DepartmentCode, StationID FROM BUILD_FILE..tbCoEmployee ORDER BY EmployeeID"));
        for (int r = 0; r < users.recordCount(); ++r) {
            const bool everything = users.at(r, 1).toString() == QLatin1String("07") || users.at(r, 2).toString() == QLatin1String("ALL");
            m_build.userRights(users.at(r, 0).toString(), everything ? all : everyday);
        }
    }

    void laboratory()
    {
        for (const SpecimenPlan &s : specimens)
            m_build.specimen(QLatin1String(s.code), QLatin1String(s.description));
        // Priced as the laboratory's common examinations, so that what the stations request is charged.
        QVariantList rates;
        for (double rate : ratesFrom(300))
            rates << rate;
        for (const LabExamPlan &e : labExams) {
            m_build.labExam({QLatin1String(e.id), QLatin1String(e.description), e.isProcedure, e.openQuantity, e.maxQty});
            m_connection.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET RateA = ?, RateB = ?, RateC = ?, RateD = ?, RateE = ?, "
                                                "RateF = ?, RateG = ?, RateH = ? WHERE LabexamID = ?"),
                                 rates + QVariantList{QLatin1String(e.id)});
            for (const QString &code : QString::fromLatin1(e.specimens).split(u' ', Qt::SkipEmptyParts))
                m_build.examSpecimen(QLatin1String(e.id), code);
        }
    }

    // Every doctor has a fee per rate class; every third one also keeps his own fee list, some of them with
    // several fees or a courtesy fee of zero; a few others keep only fees not in force.
    void doctors()
    {
        const QStringList ids = column(m_connection, "SELECT DoctorID FROM BUILD_FILE..tbCoDoctor ORDER BY DoctorID");
        for (int i = 0; i < ids.size(); ++i) {
            const int base = 400 + 100 * m_random.between(0, 4);
            for (int c = 0; c < static_cast<int>(rateClasses.size()); ++c)
                m_build.doctorRate(ids[i], QLatin1String(rateClasses[c]), base + 150 * c);
            if (i % 3 == 1) {
                m_build.doctorBill(ids[i], QStringLiteral("Professional Fee - Daily Visit"), 1500 + 250 * m_random.between(0, 4), 1);
                m_build.doctorBill(ids[i], QStringLiteral("Professional Fee - Old Rate"), 1000, 0);
                if (i % 6 == 1) {
                    m_build.doctorBill(ids[i], QStringLiteral("Professional Fee - Admission"), 2500 + 500 * (i % 4), 1);
                    m_build.doctorBill(ids[i], QStringLiteral("Professional Fee - Consultation"), 800 + 100 * (i % 5), 1);
                }
                if (i % 9 == 4)
                    m_build.doctorBill(ids[i], QStringLiteral("Professional Fee - Courtesy"), 0, 1);
            } else if (i % 12 == 2) {
                m_build.doctorBill(ids[i], QStringLiteral("Professional Fee - Courtesy"), 0, 1);
                m_build.doctorBill(ids[i], QStringLiteral("Professional Fee - Old Rate"), 1200, 0);
            }
        }
    }

    void accountsReceivable()
    {
        for (const char *d : arDepartments) {
            const QString department = QLatin1String(d);
            m_build.arCode(department, QVariant(), QStringLiteral("1"), QStringLiteral("1131-") + department);
            m_build.arCode(department, QVariant(), QStringLiteral("2"), QStringLiteral("1132-") + department);
            // The cash assessment asks the emergency room's codes by department.
            m_build.arCode(QStringLiteral("ERM"), department, QStringLiteral("1"), QStringLiteral("1133-") + department);
        }
    }

    // A few admissions of the special classes, with packages or VIP; every out-patient visit's rate class.
    void admissions()
    {
        const QStringList confined = column(m_connection, "SELECT IDNum FROM PATIENT_DATA..tbPatient "
                                                          "WHERE DischargeDate IS NULL AND RoomID IS NOT NULL ORDER BY IDNum");
        for (const QString &idNum : confined) {
            if (m_random.chance(2))
                m_build.specialClass(idNum, m_random.chance(50) ? 1 : 9);
            const bool withPackage = m_random.chance(3);
            const bool vip = m_random.chance(2);
            if (withPackage || vip)
                m_build.admissionExtras(idNum, QStringLiteral("0"), QStringLiteral("0"),
                                        withPackage ? QVariant(QLatin1String(m_random.pick(packages).id)) : QVariant(), vip ? 1 : 0);
        }
        // The ninth patient of every station in room order is priced at the special class: the department pick
        // lists take the catalogues' rateF (marked before the charts, which price the stay's examinations so).
        for (const ConfinedPlace &patient : confinedByStation(m_connection))
            if (patient.place == 8) {
                m_connection.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientSpecial WHERE IDNum = ?"), {patient.idNum});
                m_build.specialClass(patient.idNum, 1);
            }
        const QStringList visits = column(m_connection, "SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE IDNum LIKE '%B' ORDER BY IDNum");
        for (const QString &idNum : visits) {
            const int roll = m_random.between(1, 10);
            m_build.outPatientClass(idNum, roll <= 7 ? QStringLiteral("A") : roll <= 9 ? QStringLiteral("B") : QStringLiteral("C"));
        }
    }

    // Today's laboratory work of the confined patients: requests pending, processed and revoked, each with
    // its examination's name and price, and a few patients already cleared for discharge.
    void requestsAndClearances()
    {
        const db::Recordset confined = m_connection.execute(QStringLiteral(
            "SELECT P.IDNum, R.StationID, %1 FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
            "WHERE P.DischargeDate IS NULL ORDER BY P.IDNum").arg(ChartBuilder::rateClassColumn()));
        const QDate today = demoToday();
        int next = 1;
        const auto number = [&next] { return QStringLiteral("R%1").arg(next++, 8, 10, QLatin1Char('0')); };
        for (int r = 0; r < confined.recordCount(); ++r) {
            const QString idNum = confined.at(r, 0).toString();
            const QString station = confined.at(r, 1).toString();
            const QString rateClass = confined.at(r, 2).toString();
            const QDateTime morning(today, QTime(m_random.between(5, 9), m_random.between(0, 59)));
            const auto request = [&](const char *exam) {
                RequestRow row;
                row.requestNum = number();
                row.idNum = idNum;
                row.department = QStringLiteral("LB");
                row.itemId = QLatin1String(exam);
                row.requested = morning;
                row.station = station;
                return row;
            };
            if (m_random.chance(30))
                m_requests.departmentRequest(request("0101"), rateClass, true);
            if (m_random.chance(20)) {
                RequestRow done = request("0201");
                done.status = QStringLiteral("X");
                done.processedBy = QStringLiteral("9001");
                done.processed = morning.addSecs(3600);
                m_requests.departmentRequest(done, rateClass, true);
            }
            if (m_random.chance(10)) {
                RequestRow revoked = request("0301");
                revoked.status = QStringLiteral("R");
                revoked.revokedBy = QStringLiteral("1001");
                revoked.revoked = morning.addSecs(1800);
                m_requests.departmentRequest(revoked, rateClass, true);
            }
            if (m_random.chance(5)) {
                m_build.clearance(idNum, QStringLiteral("LB"), morning.addSecs(7200));
                m_build.clearance(idNum, QStringLiteral("PH"), QVariant());
            }
        }
    }

    db::Connection &m_connection;
    StationServicesBuilder m_build;
    ChartBuilder m_requests;
    Scale m_scale;
    DemoRandom m_random;
};

} // namespace

void generateStationServices(db::Connection &connection, Scale scale)
{
    ServicesGenerator(connection, scale).run();
}

} // namespace caretide::hospitaldb
