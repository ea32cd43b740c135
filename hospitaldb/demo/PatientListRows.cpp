#include "hospitaldb/demo/PatientListRows.h"

#include "platform/db/Connection.h"

#include <QStringList>
#include <array>

namespace caretide::hospitaldb {

namespace {

struct Report {
    int type;
    const char *name;
    int offered;
};

// The station reports by number; the last two are kept in the catalogue but not offered.
const std::array reports = {
    Report{0, "Diet List", 1},
    Report{1, "Census Report", 1},
    Report{2, "Discharges for the Day", 1},
    Report{3, "List of Requests / Orders", 1},
    Report{4, "List of Medicines Posted", 1},
    Report{5, "List of Supplies Posted", 1},
    Report{6, "List of Processed Request", 1},
    Report{7, "Discharge Notice Status", 1},
    Report{8, "Income Report (Detailed)", 1},
    Report{9, "Income Report (Summary)", 1},
    Report{10, "Level of Care", 1},
    Report{13, "Census Report (All Stations)", 1},
    Report{14, "Room Transfer (By Date)", 1},
    Report{15, "Room Transfer (By Patient)", 1},
    Report{11, "Monthly Report", 0},
    Report{12, "Audit Report", 0},
};

// The stations (of each building) where verified results wait to be printed.
const std::array stationsWithResults = {"MED2", "ICU", "PEDIA", "SURG3", "PVT4"};

void reportCatalogue(db::Connection &cn)
{
    for (const Report &r : reports)
        cn.execute(QStringLiteral("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (?, ?, ?)"),
                   {r.type, QLatin1String(r.name), r.offered});
}

void chargeSlipCounters(db::Connection &cn)
{
    const db::Recordset stations = cn.execute(QStringLiteral("SELECT StationID FROM BUILD_FILE..tbcoStation ORDER BY StationID"));
    for (int s = 0; s < stations.recordCount(); ++s)
        cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseChargeSlipTerminal (StationID, ChargeSlip) VALUES (?, ?)"),
                   {stations.at(s, 0), 100000 * (s + 1) + 1 + (s * 37) % 500});
}

// Every result has been printed but the last two of the confined patients at a few stations.
void resultsWaiting(db::Connection &cn)
{
    cn.execute(QStringLiteral(
        "UPDATE STATION..tbNurseCommunicationFile SET PrintedDate = strftime('%Y-%m-%d %H:%M:%f', ResultDate, '+1 hour') "
        "WHERE ResultDate IS NOT NULL AND PrintedDate IS NULL"));
    const db::Recordset stations = cn.execute(QStringLiteral("SELECT StationID FROM BUILD_FILE..tbcoStation ORDER BY StationID"));
    for (int s = 0; s < stations.recordCount(); ++s) {
        const QString station = stations.at(s, 0).toString();
        bool chosen = false;
        for (const char *id : stationsWithResults)
            chosen = chosen || station == QLatin1String(id) || station.endsWith(u'-' + QLatin1String(id));
        if (!chosen)
            continue;
        cn.execute(QStringLiteral(
                       "UPDATE STATION..tbNurseCommunicationFile SET PrintedDate = NULL WHERE RequestNum IN ("
                       "SELECT C.RequestNum FROM BUILD_FILE..tbCoRoom R "
                       "JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID AND P.DischargeDate IS NULL "
                       "JOIN STATION..tbNurseCommunicationFile C ON C.IDNum = P.IDNum "
                       "WHERE R.StationID = ? AND C.ResultDate IS NOT NULL AND C.RevenueID IN ('LB', 'XR', 'US', 'CT') "
                       "ORDER BY C.ResultDate DESC, C.RequestNum LIMIT 2)"),
                   {station});
    }
}

// A patient whose bill is ready to be claimed has been billed: the first such patient of each station
// is ready to go home, billed at the time of the bill.
void patientsBilled(db::Connection &cn)
{
    cn.execute(QStringLiteral(
        "UPDATE PATIENT_DATA..tbPatient SET BillingDate = ("
        "SELECT MIN(C.BillDate) FROM BILLING..tbBillClaimSlip C WHERE C.IDNum = tbPatient.IDNum AND C.status IS NULL) "
        "WHERE DischargeDate IS NULL AND IDNum IN ("
        "SELECT MIN(P.IDNum) FROM BILLING..tbBillClaimSlip C "
        "JOIN PATIENT_DATA..tbPatient P ON P.IDNum = C.IDNum AND P.DischargeDate IS NULL "
        "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
        "WHERE C.status IS NULL GROUP BY R.StationID)"));
}

} // namespace

void generatePatientListRows(db::Connection &connection, Scale scale)
{
    reportCatalogue(connection);
    chargeSlipCounters(connection);
    if (scale == Scale::Test)
        return;
    resultsWaiting(connection);
    patientsBilled(connection);
}

} // namespace caretide::hospitaldb
