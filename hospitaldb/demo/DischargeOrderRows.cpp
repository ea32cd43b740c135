#include "hospitaldb/demo/DischargeOrderRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/ConfinedPatients.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <array>

namespace caretide::hospitaldb {

void DischargeOrderBuilder::notice(const DischargeNoticeRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNum, UserID, NoticeDate, OrderedDate, BillUpTo, "
                                        "OperationDate, FinalDiagnosis, Procedures, MedicalFees, Remarks, RecordStatus, PatientName, "
                                        "NoticeType, AutoOrderTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'I', 0)"),
                         {row.idNum, row.userId, row.noticeDate, row.orderedDate, row.billUpTo, row.operationDate, row.finalDiagnosis,
                          row.procedures, row.medicalFees, row.remarks, row.recordStatus, row.patientName});
}

void DischargeOrderBuilder::writtenOrder(DischargeNoticeRow row)
{
    // A coded diagnosis is named by its case rate, else by the ICD catalogue; the pieces in the codes' order.
    const db::Recordset coded = m_connection.execute(
        QStringLiteral("SELECT ISNULL((SELECT C.Description FROM Medicare..tbMed_MedicalCaseRates C WHERE C.ICDCode = D.DIAGNOSISID "
                       "ORDER BY C.PackageId LIMIT 1), (SELECT I.Description FROM BUILD_FILE..tbicddiagmain I WHERE I.code = D.DIAGNOSISID)) "
                       "FROM PATIENT_DATA..TBPATIENTDIAGNOSIS D WHERE D.IDNUM = ? ORDER BY D.ORDERNUMBER"),
        {row.idNum});
    QStringList pieces;
    for (const auto &code : coded.rows())
        pieces << code.value(0).toString().trimmed();
    row.finalDiagnosis = pieces.join(QStringLiteral("; "));
    // A fee line is the doctor's name, 15 blanks and the amount as the grid shows it ("#,###", a zero "0").
    const db::Recordset fees = m_connection.execute(
        QStringLiteral("SELECT DoctorName, PF FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ? ORDER BY ORDERNUMBER"), {row.idNum});
    QStringList lines;
    for (const auto &fee : fees.rows()) {
        const QString amount = fee.value(1).toString().remove(u',').trimmed();
        const QString shown = amount == QLatin1String("0") || amount.isEmpty()
                                  ? amount
                                  : QLocale(QLocale::English).toString(qRound64(amount.toDouble()));
        lines << fee.value(0).toString() + QString(15, u' ') + shown;
    }
    row.medicalFees = lines.isEmpty() ? QVariant() : QVariant(lines.join(QStringLiteral("\r\n")));
    notice(row);
}

void DischargeOrderBuilder::package(const CaseRatePackageRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO Medicare..tbmedpackage (packageid, Package, Amount, PF, HCIPercentage, PFPercentage, "
                                        "caseratepercentage, isAllowSecondCR) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {row.packageId, row.package, row.amount, row.pf, row.hciPercentage, row.pfPercentage, row.caseRatePercentage,
                          row.allowSecondCaseRate});
}

void DischargeOrderBuilder::diagnosisCaseRate(const QString &icdCode, const QString &packageId, const QString &description)
{
    m_connection.execute(QStringLiteral("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, PackageId, Description) VALUES (?, ?, ?)"),
                         {icdCode, packageId, description});
}

void DischargeOrderBuilder::procedureCaseRate(const QString &rvsCode, const QString &packageId, const QString &description)
{
    m_connection.execute(QStringLiteral("INSERT INTO Medicare..tbMed_Procedures (rvscode, PackageID, Description) VALUES (?, ?, ?)"),
                         {rvsCode, packageId, description});
}

void DischargeOrderBuilder::rvsUnit(const QString &rvsCode, const QString &description, const QVariant &unit)
{
    m_connection.execute(QStringLiteral("INSERT INTO Medicare..tbmedrvs (node_key, Description, Unit) VALUES (?, ?, ?)"),
                         {rvsCode, description, unit});
}

void DischargeOrderBuilder::medActual(const QString &idNum, const QString &packageId)
{
    m_connection.execute(QStringLiteral("INSERT INTO MEDICARE..TBMEDACTUAL (IDNUM, PackageID, CaseType, ComputedDate) VALUES (?, ?, '1', ?)"),
                         {idNum, packageId, generationNow()});
}

void DischargeOrderBuilder::postedProcedure(const PostedProcedureRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO BILLING..tbBillPostedProcedure (IDNum, RVSCode, Description, OperationDate, PostedDate, "
                                        "UserID, Status) VALUES (?, ?, ?, ?, ?, '2001', ?)"),
                         {row.idNum, row.rvsCode, row.description, row.operationDate, row.operationDate.addSecs(3 * 3600), row.status});
}

namespace {

struct Package {
    const char *id;
    const char *name;
    int amount;
    int pf;
    int hciPercentage; // 0 for Null
    int pfPercentage;  // 0 for Null
    int caseRatePercentage;
    bool secondAllowed;
};

// PhilHealth case-rate packages. The 50-percent packages split a second case rate by their two
// percentages; one has none, and one package may never be a second case rate.
const std::array packages = {
    Package{"P001", "DENGUE I (DENGUE FEVER AND DHF GRADES I AND II)", 10000, 3000, 35, 15, 50, true},
    Package{"P002", "PNEUMONIA I (MODERATE RISK)", 15000, 4500, 35, 15, 50, true},
    Package{"P003", "ESSENTIAL HYPERTENSION", 9000, 2700, 0, 0, 100, true},
    Package{"P004", "ACUTE MYOCARDIAL INFARCTION", 28000, 8400, 35, 15, 50, false},
    Package{"P005", "TYPE 2 DIABETES MELLITUS", 10000, 3000, 0, 0, 50, true},
    Package{"P006", "ACUTE GASTROENTERITIS", 6000, 1800, 35, 15, 50, true},
    Package{"P007", "CEREBRAL INFARCTION (CVA I)", 28000, 8400, 35, 15, 50, false},
    Package{"P008", "CHOLECYSTECTOMY", 31000, 10800, 35, 15, 50, true},
    Package{"P009", "APPENDECTOMY", 24000, 8400, 35, 15, 50, true},
    Package{"P010", "HERNIORRHAPHY", 21000, 6300, 35, 15, 50, true},
    Package{"P011", "CESAREAN SECTION", 19000, 7000, 35, 15, 50, false},
    Package{"P012", "NORMAL SPONTANEOUS DELIVERY", 6500, 2500, 35, 15, 50, false},
    Package{"P013", "OPEN REDUCTION INTERNAL FIXATION, FEMUR", 51000, 15300, 35, 15, 50, true},
    Package{"P014", "ACUTE APPENDICITIS (MEDICAL MANAGEMENT)", 9000, 2700, 35, 15, 50, true},
    Package{"P015", "HEMODIALYSIS", 2600, 350, 0, 0, 100, true},
    Package{"P016", "URINARY TRACT INFECTION", 7000, 2100, 35, 15, 50, true},
};

struct Coded {
    const char *code;
    const char *packageId;
    const char *description;
};

// Diagnoses under a package; acute appendicitis falls under two.
const std::array diagnoses = {
    Coded{"A90", "P001", "Dengue fever"},          Coded{"A91", "P001", "Dengue haemorrhagic fever"},
    Coded{"J18.9", "P002", "Pneumonia, moderate risk"}, Coded{"J15.9", "P002", "Bacterial pneumonia, moderate risk"},
    Coded{"I10", "P003", "Essential hypertension"}, Coded{"I21.9", "P004", "Acute myocardial infarction"},
    Coded{"E11.9", "P005", "Type 2 diabetes mellitus"}, Coded{"A09", "P006", "Acute gastroenteritis"},
    Coded{"I63.9", "P007", "Cerebral infarction"},  Coded{"K80.2", "P008", "Cholelithiasis"},
    Coded{"K35.8", "P009", "Acute appendicitis, surgical"}, Coded{"K35.8", "P014", "Acute appendicitis, medical"},
    Coded{"K40.9", "P010", "Inguinal hernia"},      Coded{"O82", "P011", "Delivery by caesarean section"},
    Coded{"O80", "P012", "Normal spontaneous delivery"}, Coded{"S72.0", "P013", "Fracture of neck of femur"},
    Coded{"N18.5", "P015", "Chronic kidney disease, stage 5"}, Coded{"N39.0", "P016", "Urinary tract infection"},
};

struct Procedure {
    const char *rvs;
    const char *packageId; // empty: no case rate
    const char *description;
    double unit;
};

const std::array procedures = {
    Procedure{"47562", "P008", "LAPAROSCOPIC CHOLECYSTECTOMY", 20},
    Procedure{"47600", "P008", "CHOLECYSTECTOMY, OPEN", 18},
    Procedure{"44950", "P009", "APPENDECTOMY", 12},
    Procedure{"49505", "P010", "REPAIR OF INGUINAL HERNIA", 10},
    Procedure{"59513", "P011", "CESAREAN DELIVERY WITH POSTPARTUM CARE", 16},
    Procedure{"59400", "P012", "VAGINAL DELIVERY WITH ANTEPARTUM AND POSTPARTUM CARE", 12},
    Procedure{"27236", "P013", "OPEN TREATMENT OF FEMORAL NECK FRACTURE", 26},
    Procedure{"90935", "P015", "HEMODIALYSIS, ONE EVALUATION", 2},
    Procedure{"31500", "", "ENDOTRACHEAL INTUBATION, EMERGENCY", 3.5},
};

QVariant percentOrNull(int percentage) { return percentage == 0 ? QVariant() : QVariant(percentage); }

void caseRateCatalogue(DischargeOrderBuilder &build)
{
    for (const Package &p : packages)
        build.package({QLatin1String(p.id), QLatin1String(p.name), p.amount, p.pf, percentOrNull(p.hciPercentage),
                       percentOrNull(p.pfPercentage), p.caseRatePercentage, p.secondAllowed});
    for (const Coded &d : diagnoses)
        build.diagnosisCaseRate(QLatin1String(d.code), QLatin1String(d.packageId), QLatin1String(d.description));
    for (const Procedure &p : procedures) {
        if (*p.packageId)
            build.procedureCaseRate(QLatin1String(p.rvs), QLatin1String(p.packageId), QLatin1String(p.description));
        build.rvsUnit(QLatin1String(p.rvs), QLatin1String(p.description), p.unit);
    }
}

// The admission's requests still pending, cancelled by the ward's nurse before `when` (or, for a later
// one, soon after it was made).
void cancelPendingRequests(db::Connection &connection, const QString &idNum, const QDateTime &when)
{
    const db::Recordset pending = connection.execute(
        QStringLiteral("SELECT RequestNum, RequestDate FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ISNULL(RecordStatus, '') = ''"),
        {idNum});
    ChartBuilder requests(connection);
    for (const auto &row : pending.rows()) {
        const QDateTime requested = row.value(1).toDateTime();
        requests.revokeRequest(row.value(0).toString(), requested < when.addSecs(-900) ? when.addSecs(-900) : requested.addSecs(600),
                               QStringLiteral("1001"));
    }
}

void demoOrders(db::Connection &connection, DischargeOrderBuilder &build)
{
    const QDate today = demoToday();
    const QDateTime morning(today, QTime(8, 30));
    const QStringList med2 = confinedAt(connection, QStringLiteral("MED2"));
    const QStringList surg3 = confinedAt(connection, QStringLiteral("SURG3"));

    // One admission of the medical ward in each status, admitted for what the order says and its coded
    // diagnoses name (generateFinalDiagnosisRows); the others have no order yet. The fourth is the ward's
    // first patient in room order, whose requests are still pending (billing forwarded her order before): the
    // returned order, which the nurse sends again, is the fifth's.
    struct Order {
        const char *status;
        bool operation;
        const char *remarks;
        const char *admitted; // the admitting diagnosis
    };
    const std::array orders = {
        Order{"S", false, "For repeat CBC before discharge", "DENGUE HAEMORRHAGIC FEVER"},
        Order{"F", true, "Take-home medicines released", "CALCULUS OF GALLBLADDER WITHOUT CHOLECYSTITIS"},
        Order{"P", false, "", "PNEUMONIA, UNSPECIFIED"},
        Order{"Y", false, "", "INFECTIOUS GASTROENTERITIS AND COLITIS"},
        Order{"R", false, "Returned by billing: the appendectomy is no longer posted", "ACUTE APPENDICITIS, OTHER AND UNSPECIFIED"},
    };
    for (int i = 0; i < static_cast<int>(orders.size()) && i < med2.size(); ++i) {
        const Order &o = orders[i];
        connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET ADMDiagnosis = ?, AdmittingImpression = ? "
                                          "WHERE IDNum = ?"),
                           {QLatin1String(o.admitted), QLatin1String(o.admitted), med2[i]});
        DischargeNoticeRow n;
        n.idNum = med2[i];
        n.recordStatus = QLatin1String(o.status);
        n.orderedDate = morning.addSecs(-i * 1800);
        n.billUpTo = QDateTime(today, QTime(0, 0));
        n.operationDate = o.operation ? QVariant(QDateTime(today.addDays(-2), QTime(9, 15))) : QVariant();
        n.procedures = o.operation ? QVariant(QStringLiteral("47562 - LAPAROSCOPIC CHOLECYSTECTOMY")) : QVariant(QStringLiteral("NONE"));
        n.remarks = QLatin1String(o.remarks);
        n.noticeDate = morning.addSecs(600 - i * 1800);
        n.patientName = patientName(connection, n.idNum);
        build.writtenOrder(n);
        // A saved, sent or returned order the nurse opens again: it was written with no request pending, the
        // nurse having cancelled those the departments had not taken up.
        if (QByteArray("SFR").contains(o.status))
            cancelPendingRequests(connection, n.idNum, n.orderedDate);
    }
    if (med2.size() > 2)
        build.medActual(med2[2], QStringLiteral("P002"));

    // Procedures posted to the operated patients: the sent order above and a few of the surgical ward.
    const auto post = [&](const QString &idNum, const char *rvs, const char *description, int daysAgo, const char *status = "A") {
        build.postedProcedure({idNum, QLatin1String(rvs), QLatin1String(description), QDateTime(today.addDays(-daysAgo), QTime(9, 15)),
                               QLatin1String(status)});
    };
    if (med2.size() > 1) {
        post(med2[1], "47562", "LAPAROSCOPIC CHOLECYSTECTOMY", 2);
        post(med2[1], "31500", "ENDOTRACHEAL INTUBATION, EMERGENCY", 2);
    }
    const std::array<std::pair<const char *, const char *>, 4> surgeries = {{
        {"44950", "APPENDECTOMY"},
        {"49505", "REPAIR OF INGUINAL HERNIA"},
        {"27236", "OPEN TREATMENT OF FEMORAL NECK FRACTURE"},
        {"47600", "CHOLECYSTECTOMY, OPEN"},
    }};
    for (int i = 0; i < static_cast<int>(surgeries.size()) && i < surg3.size(); ++i)
        post(surg3[i], surgeries[i].first, surgeries[i].second, 1 + i);
    if (!surg3.isEmpty())
        post(surg3[0], "49505", "REPAIR OF INGUINAL HERNIA", 1, "C"); // posted by mistake, cancelled
}

} // namespace

void generateDischargeOrderRows(db::Connection &connection, Scale scale)
{
    DischargeOrderBuilder build(connection);
    caseRateCatalogue(build);
    if (scale != Scale::Test)
        demoOrders(connection, build);
}

} // namespace caretide::hospitaldb
